"""Class, subclass and race features of D&D 5 (SRD 5.1)."""
from dnd_feature_rows import *  # noqa: F401,F403


CLASSES_5 = {
    "barbarian": [
        rage("long_rest"), UNARMORED_CON,
        passive(2, "reckless_attack", ("Reckless Attack", "Безрассудная атака", "Ataque temerario"),
                ("When you make your first attack on your turn, you can attack recklessly: your melee weapon attack "
                 "rolls using Strength have advantage during this turn, but attack rolls against you have advantage "
                 "until your next turn.",
                 "Совершая первую атаку в свой ход, вы можете атаковать безрассудно: в этот ход ваши броски "
                 "рукопашных атак оружием с использованием Силы совершаются с преимуществом, но и броски атаки по "
                 "вам совершаются с преимуществом до вашего следующего хода.",
                 "Cuando haces tu primer ataque en tu turno, puedes atacar temerariamente: tus tiradas de ataque "
                 "cuerpo a cuerpo con arma que usan Fuerza tienen ventaja durante este turno, pero las tiradas de "
                 "ataque contra ti tienen ventaja hasta tu siguiente turno.")),
        passive(2, "danger_sense", ("Danger Sense", "Чувство опасности", "Sentir el peligro"),
                ("You have advantage on Dexterity saving throws against effects you can see, such as traps and "
                 "spells, unless you are Blinded, Deafened or Incapacitated.",
                 "У вас преимущество на спасброски Ловкости от эффектов, которые вы видите, например ловушек и "
                 "заклинаний, если вы не ослеплённый, не оглохший и не недееспособный.",
                 "Tienes ventaja en las tiradas de salvación de Destreza contra efectos que puedas ver, como trampas "
                 "y conjuros, salvo que estés cegado, ensordecido o incapacitado.")),
        EXTRA_ATTACK,
        passive(5, "fast_movement", ("Fast Movement", "Быстрое передвижение", "Movimiento rápido"),
                ("Your speed increases by 10 feet while you aren't wearing heavy armor.",
                 "Ваша скорость увеличивается на 10 футов, пока на вас нет тяжёлого доспеха.",
                 "Tu velocidad aumenta 10 pies mientras no lleves armadura pesada.")),
        passive(9, "brutal_critical", ("Brutal Critical", "Сильный критический удар", "Crítico brutal"),
                ("When you score a critical hit with a melee weapon attack, roll one additional weapon damage die "
                 "for the critical's extra damage; two additional dice from level 13 and three from 17.",
                 "Получив критическое попадание рукопашной атакой оружием, бросьте одну дополнительную кость урона "
                 "оружия; с 13 уровня — две, с 17 — три.",
                 "Cuando consigues un crítico con un ataque cuerpo a cuerpo con arma, tira un dado de daño del arma "
                 "adicional; dos desde el nivel 13 y tres desde el 17.")),
        passive(11, "relentless_rage", ("Relentless Rage", "Непреклонная ярость", "Furia implacable"),
                ("If you drop to 0 hit points while raging and don't die outright, you can make a DC 10 Constitution "
                 "saving throw; on a success you drop to 1 hit point instead. Each later use raises the DC by 5, and "
                 "it goes back to 10 after a Short or Long Rest.",
                 "Если в ярости ваши хиты опускаются до 0, но вы не умираете сразу, можно пройти спасбросок "
                 "Телосложения Сл 10; при успехе у вас остаётся 1 хит. Каждое следующее использование повышает Сл "
                 "на 5, а после короткого или долгого отдыха она снова равна 10.",
                 "Si quedas a 0 puntos de golpe en furia y no mueres en el acto, puedes hacer una tirada de salvación "
                 "de Constitución CD 10; si la superas, te quedas con 1 punto de golpe. Cada uso posterior sube la CD "
                 "en 5, y vuelve a 10 tras un descanso corto o largo.")),
    ],
    "bard": [
        bardic(5),
        passive(2, "jack_of_all_trades", ("Jack of All Trades", "Мастер на все руки", "Aprendiz de todo"),
                ("Add half your proficiency bonus, rounded down, to any ability check that doesn't already include "
                 "your proficiency bonus.",
                 "Добавляйте половину бонуса мастерства (с округлением вниз) к любой проверке характеристики, "
                 "в которую ещё не входит бонус мастерства.",
                 "Suma la mitad de tu bonificador por competencia, redondeando hacia abajo, a cualquier prueba de "
                 "característica que aún no lo incluya.")),
        passive(2, "song_of_rest", ("Song of Rest", "Песнь отдыха", "Canción de descanso"),
                ("If you perform during a Short Rest, you and friendly creatures who hear you and spend Hit Dice at "
                 "its end regain an extra 1d6 hit points each (1d8 from level 9, 1d10 from 13, 1d12 from 17).",
                 "Если вы выступаете во время короткого отдыха, вы и дружественные существа, которые слышат вас и "
                 "тратят кости хитов в его конце, восстанавливаете дополнительно по 1к6 хитов (1к8 с 9 уровня, "
                 "1к10 с 13, 1к12 с 17).",
                 "Si actúas durante un descanso corto, tú y las criaturas amistosas que te oigan y gasten dados de "
                 "golpe al final recuperáis 1d6 puntos de golpe adicionales cada uno (1d8 desde el nivel 9, 1d10 "
                 "desde el 13, 1d12 desde el 17).")),
        expertise(3), expertise(10, "expertise_2"),
        passive(6, "countercharm", ("Countercharm", "Контрочарование", "Contraencantamiento"),
                ("As an action, start a performance that lasts until the end of your next turn. During it, you and "
                 "friendly creatures within 30 feet that can hear you have advantage on saving throws against being "
                 "Frightened or Charmed. It ends early if you are Incapacitated or silenced, or if you stop it (no "
                 "action).",
                 "Действием начните выступление, которое длится до конца вашего следующего хода. Пока оно идёт, вы "
                 "и дружественные существа в пределах 30 футов, которые слышат вас, совершаете с преимуществом "
                 "спасброски от испуга и очарования. Оно заканчивается раньше, если вы становитесь недееспособным "
                 "или лишаетесь голоса либо прекращаете его (без действия).",
                 "Como acción, empieza una interpretación que dura hasta el final de tu siguiente turno. Mientras "
                 "dura, tú y las criaturas amistosas a 30 pies o menos que puedan oírte tenéis ventaja en las tiradas "
                 "de salvación contra quedar asustados o hechizados. Acaba antes si quedas incapacitado o silenciado, "
                 "o si la detienes (sin acción).")),
        (10, "magical_secrets", "text", ("Magical Secrets", "Тайны магии", "Secretos mágicos"),
         ("Learn two spells from any class's list (cantrips or spells of a level you can cast); they count as bard "
          "spells and as spells you know. You learn two more at level 14 and two at 18. Note them here.",
          "Выучите два заклинания из списка любого класса (заговоры или заклинания доступного вам уровня); они "
          "считаются заклинаниями барда и входят в число известных. Ещё по два вы учите на 14 и 18 уровнях. "
          "Запишите их здесь.",
          "Aprende dos conjuros de la lista de cualquier clase (trucos o conjuros de un nivel que puedas lanzar); "
          "cuentan como conjuros de bardo y como conjuros conocidos. Aprendes dos más a nivel 14 y otros dos a "
          "nivel 18. Anótalos aquí."), {}),
    ],
    "cleric": [
        channel(2, table((2, 1), (6, 2), (18, 3)), "short_rest"),
        passive(5, "destroy_undead", ("Destroy Undead", "Уничтожение нежити", "Destruir muertos vivientes"),
                ("When an undead fails its saving throw against your Turn Undead, it is destroyed outright if its "
                 "challenge rating is 1/2 or lower. The limit rises to CR 1 at level 8, CR 2 at 11, CR 3 at 14 and "
                 "CR 4 at 17.",
                 "Когда нежить проваливает спасбросок от вашего Изгнания нежити, она сразу уничтожается, если её "
                 "показатель опасности 1/2 или ниже. Предел растёт до ПО 1 на 8 уровне, ПО 2 на 11, ПО 3 на 14 и "
                 "ПО 4 на 17.",
                 "Cuando un muerto viviente falla su tirada de salvación contra tu Expulsar muertos vivientes, queda "
                 "destruido al instante si su valor de desafío es 1/2 o menor. El límite sube a VD 1 a nivel 8, VD 2 "
                 "a nivel 11, VD 3 a nivel 14 y VD 4 a nivel 17.")),
        limited(10, "divine_intervention", ("Divine Intervention", "Божественное вмешательство", "Intervención divina"),
                ("As an action, describe the help you seek and roll percentile dice: if the result is no higher than "
                 "your cleric level, your deity intervenes as the GM decides. After a success you must wait 7 days "
                 "to try again; after a failure you can try again after a Long Rest. From level 20 the call always "
                 "succeeds.",
                 "Действием опишите, какой помощи просите, и бросьте процентные кости: если результат не больше "
                 "вашего уровня жреца, божество вмешивается так, как решит мастер. После успеха следующая попытка "
                 "возможна только через 7 дней, после неудачи — после долгого отдыха. С 20 уровня призыв всегда "
                 "успешен.",
                 "Como acción, describe la ayuda que pides y tira dados de porcentaje: si el resultado no supera tu "
                 "nivel de clérigo, tu deidad interviene como decida el máster. Tras un éxito debes esperar 7 días "
                 "para volver a intentarlo; tras un fallo, puedes repetir tras un descanso largo. Desde el nivel 20 "
                 "la llamada siempre tiene éxito."), fixed(1), "long_rest"),
    ],
    "druid": [
        DRUIDIC,
        limited(2, "wild_shape", ("Wild Shape", "Дикий облик", "Forma salvaje"),
                ("As an action, take the shape of a beast you have seen, for up to half your druid level in hours. "
                 "The beast can have a challenge rating of at most 1/4 and no flying or swimming speed; from level 4, "
                 "CR 1/2 and no flying speed; from level 8, CR 1.\n\n"
                 "You use the beast's statistics and hit points but keep your personality and your Intelligence, "
                 "Wisdom and Charisma; you can't cast spells. You return to your form when the time runs out, when "
                 "you fall unconscious, when the beast's hit points drop to 0 (extra damage carries over to you) or "
                 "as a bonus action. Two uses, returned after a Short or Long Rest.",
                 "Действием примите облик зверя, которого вы видели, на срок до половины уровня друида в часах. "
                 "Показатель опасности зверя — не выше 1/4, без скорости полёта и плавания; с 4 уровня — ПО 1/2 "
                 "без скорости полёта; с 8 уровня — ПО 1.\n\n"
                 "Вы используете характеристики и хиты зверя, но сохраняете личность, Интеллект, Мудрость и "
                 "Харизму; накладывать заклинания нельзя. Вы возвращаетесь в свой облик, когда срок истекает, когда "
                 "теряете сознание, когда хиты зверя опускаются до 0 (избыточный урон переходит на вас) или "
                 "бонусным действием. Два использования, возвращаются после короткого или долгого отдыха.",
                 "Como acción, adopta la forma de una bestia que hayas visto, hasta la mitad de tu nivel de druida "
                 "en horas. La bestia puede tener como máximo valor de desafío 1/4 y sin velocidad de vuelo ni de "
                 "nado; desde el nivel 4, VD 1/2 y sin velocidad de vuelo; desde el nivel 8, VD 1.\n\n"
                 "Usas las estadísticas y los puntos de golpe de la bestia, pero conservas tu personalidad, tu "
                 "Inteligencia, Sabiduría y Carisma; no puedes lanzar conjuros. Vuelves a tu forma cuando acaba el "
                 "tiempo, cuando quedas inconsciente, cuando los puntos de golpe de la bestia llegan a 0 (el daño "
                 "sobrante pasa a ti) o como acción adicional. Dos usos, que vuelven tras un descanso corto o "
                 "largo."), fixed(2), "short_rest"),
        passive(18, "timeless_body", ("Timeless Body", "Вечное тело", "Cuerpo atemporal"),
                ("Your body ages only 1 year for every 10 years that pass.",
                 "За каждые 10 прошедших лет ваше тело стареет лишь на 1 год.",
                 "Tu cuerpo solo envejece 1 año por cada 10 que pasan.")),
    ],
    "fighter": [
        fighting_style(1, STYLES_5),
        limited(1, "second_wind", ("Second Wind", "Второе дыхание", "Tomar aliento"),
                ("On your turn, as a bonus action, regain 1d10 + your fighter level hit points. The use returns "
                 "after a Short or Long Rest.",
                 "В свой ход бонусным действием восстановите 1к10 + уровень воина хитов. Способность возвращается "
                 "после короткого или долгого отдыха.",
                 "En tu turno, como acción adicional, recupera 1d10 + tu nivel de guerrero en puntos de golpe. El uso "
                 "vuelve tras un descanso corto o largo."),
                fixed(1), "short_rest"),
        ACTION_SURGE, EXTRA_ATTACK, INDOMITABLE,
    ],
    "monk": [
        UNARMORED_WIS,
        passive(1, "martial_arts", ("Martial Arts", "Боевые искусства", "Artes marciales"),
                ("While you are unarmed or wield only monk weapons (shortswords and simple melee weapons without the "
                 "two-handed or heavy property) and wear no armor or shield:\n\n"
                 "- you can use Dexterity instead of Strength for their attack and damage rolls;\n"
                 "- you can roll your martial arts die in place of their normal damage: d4, d6 from level 5, d8 "
                 "from 11, d10 from 17;\n"
                 "- when you take the Attack action with them, you can make one unarmed strike as a bonus action.",
                 "Пока вы безоружны или держите только оружие монаха (короткие мечи и простое рукопашное оружие без "
                 "свойств «двуручное» и «тяжёлое») и не носите доспех и щит:\n\n"
                 "- вы можете использовать Ловкость вместо Силы для бросков атаки и урона ими;\n"
                 "- вместо обычного урона можно бросать кость боевых искусств: к4, к6 с 5 уровня, к8 с 11, к10 с "
                 "17;\n"
                 "- совершив ими действие Атака, вы можете бонусным действием нанести один безоружный удар.",
                 "Mientras vas desarmado o empuñas solo armas de monje (espadas cortas y armas cuerpo a cuerpo "
                 "simples sin las propiedades a dos manos ni pesada) y no llevas armadura ni escudo:\n\n"
                 "- puedes usar Destreza en lugar de Fuerza para sus tiradas de ataque y daño;\n"
                 "- puedes tirar tu dado de artes marciales en lugar de su daño normal: d4, d6 desde el nivel 5, d8 "
                 "desde el 11, d10 desde el 17;\n"
                 "- cuando realizas la acción de Atacar con ellas, puedes hacer un golpe sin armas como acción "
                 "adicional.")),
        limited(2, "ki", ("Ki", "Ци", "Ki"),
                ("You have ki points equal to your monk level; they return after a Short or Long Rest. A ki feature "
                 "that calls for a saving throw uses DC 8 + your proficiency bonus + your Wisdom modifier.\n\n"
                 "- Flurry of Blows: right after you take the Attack action, spend 1 ki to make two unarmed strikes "
                 "as a bonus action.\n"
                 "- Patient Defense: spend 1 ki to take the Dodge action as a bonus action.\n"
                 "- Step of the Wind: spend 1 ki to take the Disengage or Dash action as a bonus action; your jump "
                 "distance is doubled this turn.",
                 "У вас есть очки ци, равные уровню монаха; они возвращаются после короткого или долгого отдыха. "
                 "Умение ци, требующее спасброска, использует Сл 8 + бонус мастерства + модификатор Мудрости.\n\n"
                 "- Шквал ударов: сразу после действия Атака потратьте 1 ци, чтобы бонусным действием нанести два "
                 "безоружных удара.\n"
                 "- Терпеливая оборона: потратьте 1 ци, чтобы бонусным действием совершить действие Уклонение.\n"
                 "- Поступь ветра: потратьте 1 ци, чтобы бонусным действием совершить действие Отход или Рывок; "
                 "дальность ваших прыжков в этот ход удваивается.",
                 "Tienes puntos de ki iguales a tu nivel de monje; vuelven tras un descanso corto o largo. Un rasgo "
                 "de ki que pida una tirada de salvación usa CD 8 + tu bonificador por competencia + tu modificador "
                 "de Sabiduría.\n\n"
                 "- Ráfaga de golpes: justo después de realizar la acción de Atacar, gasta 1 ki para hacer dos golpes "
                 "sin armas como acción adicional.\n"
                 "- Defensa paciente: gasta 1 ki para realizar la acción de Esquivar como acción adicional.\n"
                 "- Paso del viento: gasta 1 ki para realizar la acción de Retirarse o Correr como acción adicional; "
                 "la distancia de tus saltos se duplica este turno."),
                per_level(1), "short_rest"),
        passive(3, "deflect_missiles", ("Deflect Missiles", "Отражение снарядов", "Desviar proyectiles"),
                ("When a ranged weapon attack hits you, you can use your reaction to reduce its damage by 1d10 + "
                 "your Dexterity modifier + your monk level. If the damage drops to 0 and you have a hand free, you "
                 "catch the missile and can spend 1 ki to throw it back as part of the same reaction (range 20/60 "
                 "feet, with proficiency, using your martial arts).",
                 "Когда по вам попадает дальнобойная атака оружием, вы можете реакцией уменьшить её урон на 1к10 + "
                 "модификатор Ловкости + уровень монаха. Если урон стал 0 и у вас есть свободная рука, вы ловите "
                 "снаряд и можете потратить 1 ци, чтобы в рамках той же реакции метнуть его обратно (дистанция "
                 "20/60 футов, с владением, как оружие монаха).",
                 "Cuando te impacta un ataque con arma a distancia, puedes usar tu reacción para reducir su daño en "
                 "1d10 + tu modificador de Destreza + tu nivel de monje. Si el daño queda en 0 y tienes una mano "
                 "libre, atrapas el proyectil y puedes gastar 1 ki para devolverlo en la misma reacción (alcance "
                 "20/60 pies, con competencia, como arma de monje).")),
        EXTRA_ATTACK,
        passive(5, "stunning_strike", ("Stunning Strike", "Оглушающий удар", "Golpe aturdidor"),
                ("When you hit a creature with a melee weapon attack, you can spend 1 ki point: the target makes a "
                 "Constitution saving throw against your ki save DC or is Stunned until the end of your next turn.",
                 "Попав по существу рукопашной атакой оружием, вы можете потратить 1 очко ци: цель проходит "
                 "спасбросок Телосложения против Сл ваших умений ци или становится ошеломлённой до конца вашего "
                 "следующего хода.",
                 "Cuando impactas a una criatura con un ataque cuerpo a cuerpo con arma, puedes gastar 1 punto de ki: "
                 "el objetivo hace una tirada de salvación de Constitución contra tu CD de ki o queda aturdido hasta "
                 "el final de tu siguiente turno.")),
        EVASION,
    ],
    "paladin": [
        limited(1, "divine_sense", ("Divine Sense", "Божественное чувство", "Sentido divino"),
                ("As an action, until the end of your next turn you know the location and type of every celestial, "
                 "fiend or undead within 60 feet that isn't behind total cover, and you sense consecrated or "
                 "desecrated places and objects there. Uses: 1 + your Charisma modifier, returned after a Long Rest.",
                 "Действием до конца вашего следующего хода вы знаете, где находится и к какому виду относится "
                 "каждый небожитель, исчадие или нежить в пределах 60 футов, если он не за полным укрытием, и "
                 "чувствуете там освящённые или осквернённые места и предметы. Использований: 1 + модификатор "
                 "Харизмы; они возвращаются после долгого отдыха.",
                 "Como acción, hasta el final de tu siguiente turno sabes dónde está y de qué tipo es cada "
                 "celestial, infernal o muerto viviente a 60 pies o menos que no tenga cobertura total, y percibes "
                 "allí lugares y objetos consagrados o profanados. Usos: 1 + tu modificador de Carisma, que vuelven "
                 "tras un descanso largo."), ability("cha", 1), "long_rest"),
        LAY_ON_HANDS, fighting_style(2, STYLES_5),
        passive(2, "divine_smite", ("Divine Smite", "Божественная кара", "Castigo divino"),
                ("When you hit a creature with a melee weapon attack, you can expend a spell slot to deal extra "
                 "radiant damage: 2d8 with a slot of level 1, plus 1d8 for each slot level above 1, up to 5d8. "
                 "Against an undead or a fiend the damage rises by another 1d8.",
                 "Попав по существу рукопашной атакой оружием, вы можете потратить ячейку заклинаний, чтобы нанести "
                 "дополнительный урон излучением: 2к8 за ячейку 1 уровня и ещё 1к8 за каждый уровень ячейки выше "
                 "1, не больше 5к8. Против нежити и исчадий урон больше ещё на 1к8.",
                 "Cuando impactas a una criatura con un ataque cuerpo a cuerpo con arma, puedes gastar un espacio de "
                 "conjuro para hacer daño radiante adicional: 2d8 con un espacio de nivel 1, más 1d8 por cada nivel "
                 "del espacio por encima de 1, hasta 5d8. Contra muertos vivientes o infernales, el daño aumenta "
                 "otros 1d8.")),
        channel(3, fixed(1), "short_rest"), EXTRA_ATTACK,
        passive(6, "aura_of_protection", ("Aura of Protection", "Аура защиты", "Aura de protección"),
                ("While you are conscious, you and friendly creatures within 10 feet of you add your Charisma "
                 "modifier (minimum +1) to saving throws. The aura reaches 30 feet from level 18.",
                 "Пока вы в сознании, вы и дружественные существа в пределах 10 футов от вас добавляете ваш "
                 "модификатор Харизмы (минимум +1) к спасброскам. С 18 уровня аура достигает 30 футов.",
                 "Mientras estés consciente, tú y las criaturas amistosas a 10 pies o menos de ti sumáis tu "
                 "modificador de Carisma (mínimo +1) a las tiradas de salvación. Desde el nivel 18 el aura alcanza "
                 "30 pies.")),
        limited(14, "cleansing_touch", ("Cleansing Touch", "Очищающее касание", "Toque purificador"),
                ("As an action, end one spell on yourself or on a willing creature you touch. Uses equal your "
                 "Charisma modifier (minimum 1) and return after a Long Rest.",
                 "Действием окончите одно заклинание на себе или на согласном существе, которого касаетесь. Число "
                 "использований равно модификатору Харизмы (минимум 1); они возвращаются после долгого отдыха.",
                 "Como acción, termina un conjuro sobre ti o sobre una criatura voluntaria que toques. Los usos "
                 "equivalen a tu modificador de Carisma (mínimo 1) y vuelven tras un descanso largo."),
                ability("cha"), "long_rest"),
    ],
    "ranger": [
        (1, "favored_enemy", "text", ("Favored Enemy", "Избранный враг", "Enemigo predilecto"),
         ("Choose a type of favored enemy (such as beasts, fey or undead) or two races of humanoids; you choose "
          "another at levels 6 and 14. You have advantage on Wisdom (Survival) checks to track them and on "
          "Intelligence checks to recall information about them, and you learn one language they speak. Note them "
          "here.",
          "Выберите вид избранных врагов (например, звери, феи или нежить) или две расы гуманоидов; ещё по одному "
          "выбору на 6 и 14 уровнях. У вас преимущество на проверки Мудрости (Выживание), чтобы выследить их, и на "
          "проверки Интеллекта, чтобы вспомнить сведения о них; вы также учите один их язык. Запишите их здесь.",
          "Elige un tipo de enemigo predilecto (como bestias, feéricos o muertos vivientes) o dos razas de "
          "humanoides; eliges otro a los niveles 6 y 14. Tienes ventaja en las pruebas de Sabiduría "
          "(Supervivencia) para rastrearlos y en las de Inteligencia para recordar información sobre ellos, y "
          "aprendes un idioma que hablen. Anótalos aquí."), {}),
        (1, "natural_explorer", "one_from_list", ("Natural Explorer", "Исследователь природы", "Explorador nato"),
         ("Choose a favored terrain (another at levels 6 and 10). In it, your proficiency bonus is doubled for "
          "Intelligence and Wisdom checks with skills you are proficient in. After an hour or more of travel there, "
          "difficult terrain doesn't slow your group, you can't become lost except by magic, you stay alert to "
          "danger while foraging or navigating, you can move stealthily alone at a normal pace, you find twice as "
          "much food, and tracking tells you the creatures' exact number, their sizes and how long ago they passed.",
          "Выберите излюбленную местность (ещё по одной на 6 и 10 уровнях). В ней бонус мастерства удваивается "
          "для проверок Интеллекта и Мудрости с навыками, которыми вы владеете. Когда вы путешествуете там час или "
          "дольше, труднопроходимая местность не замедляет группу, заблудиться можно только из-за магии, вы "
          "остаётесь начеку, пока добываете пищу или прокладываете путь, в одиночку крадётесь с обычной "
          "скоростью, находите вдвое больше пищи, а выслеживая существ, узнаёте их точное число, размеры и как "
          "давно они прошли.",
          "Elige un terreno predilecto (otro a los niveles 6 y 10). En él, tu bonificador por competencia se "
          "duplica en las pruebas de Inteligencia y Sabiduría con habilidades en las que seas competente. Tras una "
          "hora o más de viaje por él, el terreno difícil no ralentiza a tu grupo, solo la magia puede hacer que os "
          "perdáis, sigues alerta al peligro mientras buscas comida u orientas al grupo, puedes moverte sigilosamente "
          "a paso normal si vas solo, encuentras el doble de comida y, al rastrear, sabes el número exacto de "
          "criaturas, sus tamaños y hace cuánto pasaron."), {"options": TERRAINS}),
        fighting_style(2, STYLES_5), EXTRA_ATTACK,
    ],
    "rogue": [
        expertise(1), SNEAK,
        passive(1, "thieves_cant", ("Thieves' Cant", "Воровской жаргон", "Jerga de ladrones"),
                ("You know thieves' cant, a mix of dialect, jargon and code that hides a message inside ordinary "
                 "talk; only another speaker of it understands. Such a message takes four times as long to say. You "
                 "also read the secret signs and symbols that mark, for example, danger or a safe house.",
                 "Вы знаете воровской жаргон — смесь диалекта, жаргона и шифра, прячущую послание в обычной речи; "
                 "понять его может только тот, кто тоже его знает. Такое послание произносится вчетверо дольше. Вы "
                 "также понимаете тайные знаки и символы, отмечающие, например, опасность или убежище.",
                 "Conoces la jerga de ladrones, una mezcla de dialecto, argot y código que oculta un mensaje en una "
                 "conversación normal; solo quien la conoce lo entiende. Decir un mensaje así lleva cuatro veces más "
                 "tiempo. También lees las señales y símbolos secretos que marcan, por ejemplo, un peligro o un "
                 "refugio.")),
        CUNNING, UNCANNY, expertise(6, "expertise_2"), EVASION,
        passive(11, "reliable_talent", ("Reliable Talent", "Надёжный талант", "Talento fiable"),
                ("Whenever you make an ability check that adds your proficiency bonus, treat a d20 roll of 9 or "
                 "lower as a 10.",
                 "В любой проверке характеристики, к которой вы добавляете бонус мастерства, результат 9 или ниже "
                 "на к20 считается равным 10.",
                 "Siempre que hagas una prueba de característica que sume tu bonificador por competencia, trata una "
                 "tirada de 9 o menos en el d20 como un 10.")),
        STROKE,
    ],
    "sorcerer": [
        limited(2, "font_of_magic", ("Font of Magic", "Источник магии", "Fuente de magia"),
                ("You have sorcery points equal to your sorcerer level; they return after a Long Rest. As a bonus "
                 "action you can turn a spell slot into sorcery points equal to its level, or spend points to create "
                 "a slot of level 5 or lower: 2 points for level 1, 3 for level 2, 5 for level 3, 6 for level 4, 7 "
                 "for level 5. A created slot vanishes after a Long Rest.",
                 "У вас есть единицы чародейства, равные уровню чародея; они возвращаются после долгого отдыха. "
                 "Бонусным действием вы можете превратить ячейку заклинаний в единицы чародейства по её уровню или "
                 "потратить единицы, чтобы создать ячейку не выше 5 уровня: 2 единицы за 1 уровень, 3 за 2, 5 за 3, "
                 "6 за 4, 7 за 5. Созданная ячейка исчезает после долгого отдыха.",
                 "Tienes puntos de hechicería iguales a tu nivel de hechicero; vuelven tras un descanso largo. Como "
                 "acción adicional puedes convertir un espacio de conjuro en tantos puntos como su nivel, o gastar "
                 "puntos para crear un espacio de nivel 5 o inferior: 2 puntos para nivel 1, 3 para nivel 2, 5 para "
                 "nivel 3, 6 para nivel 4 y 7 para nivel 5. Un espacio creado desaparece tras un descanso largo."),
                per_level(1), "long_rest"),
        (3, "metamagic", "many_from_list", ("Metamagic", "Метамагия", "Metamagia"),
         ("You know two options (three from level 10, four from 17). Each costs the sorcery points in brackets; "
          "only one applies to a spell unless an option says otherwise.\n\n"
          "- Careful Spell (1): up to your Charisma modifier of creatures automatically pass the spell's save.\n"
          "- Distant Spell (1): double the spell's range, or make a touch spell reach 30 feet.\n"
          "- Empowered Spell (1): reroll up to your Charisma modifier of damage dice; usable with another option.\n"
          "- Extended Spell (1): double a duration of 1 minute or more, up to 24 hours.\n"
          "- Heightened Spell (3): one target has disadvantage on its first saving throw against the spell.\n"
          "- Quickened Spell (2): cast a spell with a casting time of 1 action as a bonus action.\n"
          "- Subtle Spell (1): cast without verbal or somatic components.\n"
          "- Twinned Spell (the spell's level, 1 for a cantrip): a spell that targets only one creature and can't "
          "target more at that level targets a second creature.",
          "Вы знаете два варианта метамагии, третий на 10 уровне и четвёртый на 17. Каждый стоит единиц "
          "чародейства (в скобках), и к одному заклинанию можно применить только один вариант, если вариант не "
          "говорит иное.\n\n"
          "- Аккуратное заклинание (1): существа числом до модификатора Харизмы автоматически преуспевают в "
          "спасброске от заклинания.\n"
          "- Дальнее заклинание (1): дистанция заклинания удваивается, а заклинание касания действует на 30 "
          "футов.\n"
          "- Усиленное заклинание (1): перебросьте кости урона числом до модификатора Харизмы; сочетается с "
          "другим вариантом.\n"
          "- Продлённое заклинание (1): длительность от 1 минуты удваивается, но не больше 24 часов.\n"
          "- Повышенное заклинание (3): одна цель совершает первый спасбросок от заклинания с помехой.\n"
          "- Ускоренное заклинание (2): заклинание со временем накладывания 1 действие накладывается бонусным "
          "действием.\n"
          "- Неприметное заклинание (1): без вербального и соматического компонентов.\n"
          "- Сдвоенное заклинание (уровень заклинания, 1 для заговора): заклинание, нацеленное только на одно "
          "существо и не способное на этом уровне нацелиться на большее число, получает вторую цель.",
          "Conoces dos opciones de metamagia, una tercera a nivel 10 y una cuarta a nivel 17. Cada una cuesta "
          "puntos de hechicería (entre paréntesis) y solo puedes usar una por conjuro, salvo que la opción diga lo "
          "contrario.\n\n"
          "- Conjuro cuidadoso (1): hasta tu modificador de Carisma en criaturas superan automáticamente la tirada "
          "de salvación del conjuro.\n"
          "- Conjuro distante (1): duplica el alcance del conjuro, o haz que uno de toque llegue a 30 pies.\n"
          "- Conjuro potenciado (1): repite hasta tu modificador de Carisma en dados de daño; se combina con otra "
          "opción.\n"
          "- Conjuro extendido (1): duplica una duración de 1 minuto o más, hasta 24 horas.\n"
          "- Conjuro intensificado (3): un objetivo tiene desventaja en su primera tirada de salvación contra el "
          "conjuro.\n"
          "- Conjuro acelerado (2): lanza como acción adicional un conjuro con tiempo de lanzamiento de 1 acción.\n"
          "- Conjuro sutil (1): lánzalo sin componentes verbales ni somáticos.\n"
          "- Conjuro duplicado (el nivel del conjuro, 1 para un truco): un conjuro que solo apunta a una criatura y "
          "no puede apuntar a más a ese nivel apunta a una segunda."), {"options": METAMAGIC}),
    ],
    "warlock": [
        (2, "eldritch_invocations", "text", ("Eldritch Invocations", "Таинственные воззвания", "Invocaciones sobrenaturales"),
         ("You know two eldritch invocations, and more as you level: three at 5, four at 7, five at 9, six at 12, "
          "seven at 15 and eight at 18. Some have prerequisites. Whenever you gain a warlock level, you can replace "
          "one you know. Note them here.",
          "Вы знаете два таинственных воззвания, а с уровнями больше: три на 5, четыре на 7, пять на 9, шесть на "
          "12, семь на 15 и восемь на 18. У некоторых есть требования. Получая уровень колдуна, вы можете заменить "
          "одно известное воззвание. Запишите их здесь.",
          "Conoces dos invocaciones sobrenaturales, y más al subir de nivel: tres a nivel 5, cuatro a nivel 7, "
          "cinco a nivel 9, seis a nivel 12, siete a nivel 15 y ocho a nivel 18. Algunas tienen requisitos. Cada "
          "vez que subes de nivel de brujo, puedes cambiar una que conozcas. Anótalas aquí."), {}),
        (3, "pact_boon", "one_from_list", ("Pact Boon", "Предмет договора", "Don del pacto"),
         ("Your patron grants one boon:\n\n"
          "- Pact of the Chain: you learn find familiar and can cast it as a ritual; your familiar can also be an "
          "imp, pseudodragon, quasit or sprite, and when you take the Attack action you can forgo one attack to let "
          "it attack with its reaction.\n"
          "- Pact of the Blade: as an action, create a pact weapon of a melee form you choose in your empty hand; "
          "you are proficient with it and it counts as magical. A 1-hour ritual can make a magic weapon your pact "
          "weapon.\n"
          "- Pact of the Tome: you get a Book of Shadows with three cantrips from any class's lists, which you can "
          "cast at will while you carry the book.",
          "Покровитель даёт вам один дар:\n\n"
          "- Договор цепи: вы учите поиск фамильяра и можете накладывать его как ритуал; фамильяр может быть и "
          "бесом, псевдодраконом, квазитом или спрайтом, а совершая действие Атака, вы можете отказаться от одной "
          "атаки, чтобы фамильяр атаковал реакцией.\n"
          "- Договор клинка: действием создайте в пустой руке оружие договора выбранного рукопашного вида; вы им "
          "владеете, и оно считается магическим. Ритуал длиной 1 час может сделать оружием договора магическое "
          "оружие.\n"
          "- Договор гримуара: вы получаете Книгу теней с тремя заговорами из списков любых классов; пока книга "
          "при вас, вы накладываете их неограниченно.",
          "Tu patrón te concede un don:\n\n"
          "- Pacto de la cadena: aprendes encontrar familiar y puedes lanzarlo como ritual; tu familiar también "
          "puede ser un diablillo, un seudodragón, un quasit o un duendecillo, y cuando realizas la acción de Atacar "
          "puedes renunciar a un ataque para que él ataque con su reacción.\n"
          "- Pacto del filo: como acción, crea en tu mano vacía un arma de pacto cuerpo a cuerpo de la forma que "
          "elijas; eres competente con ella y cuenta como mágica. Un ritual de 1 hora puede convertir un arma "
          "mágica en tu arma de pacto.\n"
          "- Pacto del tomo: obtienes un Libro de las sombras con tres trucos de las listas de cualquier clase, que "
          "puedes lanzar a voluntad mientras lleves el libro."),
         {"options": {"chain": ("Pact of the Chain", "Договор цепи", "Pacto de la cadena"),
                      "blade": ("Pact of the Blade", "Договор клинка", "Pacto del filo"),
                      "tome": ("Pact of the Tome", "Договор гримуара", "Pacto del tomo")}}),
        (11, "mystic_arcanum", "text", ("Mystic Arcanum", "Таинственный арканум", "Arcano místico"),
         ("Choose one 6th-level warlock spell: you can cast it once without a spell slot and again after a Long "
          "Rest. You add a 7th-level spell at level 13, an 8th-level one at 15 and a 9th-level one at 17, each "
          "with its own use. Note them here.",
          "Выберите одно заклинание колдуна 6 уровня: вы можете наложить его один раз без ячейки и снова после "
          "долгого отдыха. На 13 уровне добавляется заклинание 7 уровня, на 15 — 8 уровня, на 17 — 9 уровня, у "
          "каждого своё использование. Запишите их здесь.",
          "Elige un conjuro de brujo de nivel 6: puedes lanzarlo una vez sin espacio de conjuro y de nuevo tras un "
          "descanso largo. Añades uno de nivel 7 a nivel 13, uno de nivel 8 a nivel 15 y uno de nivel 9 a nivel "
          "17, cada uno con su propio uso. Anótalos aquí."), {}),
        limited(20, "eldritch_master", ("Eldritch Master", "Таинственный мастер", "Maestro sobrenatural"),
                ("Spend 1 minute entreating your patron to regain all your expended Pact Magic spell slots. The use "
                 "returns after a Long Rest.",
                 "Потратьте 1 минуту на мольбу к покровителю, чтобы восстановить все потраченные ячейки магии "
                 "договора. Способность возвращается после долгого отдыха.",
                 "Dedica 1 minuto a suplicar a tu patrón para recuperar todos tus espacios de conjuro de magia del "
                 "pacto gastados. El uso vuelve tras un descanso largo."), fixed(1), "long_rest"),
    ],
    "wizard": [
        ARCANE_RECOVERY,
        (18, "spell_mastery", "text", ("Spell Mastery", "Мастерство заклинаний", "Dominio de conjuros"),
         ("Choose a 1st-level and a 2nd-level wizard spell in your spellbook. While you have them prepared, you "
          "can cast each at its lowest level without expending a spell slot; casting one at a higher level uses a "
          "slot as usual. After 8 hours of study you can swap either choice. Note them here.",
          "Выберите заклинание волшебника 1 уровня и заклинание 2 уровня из своей книги. Пока они подготовлены, "
          "вы можете накладывать каждое на его минимальном уровне без траты ячейки; на более высоком уровне оно "
          "тратит ячейку как обычно. После 8 часов изучения можно заменить любой из выборов. Запишите их здесь.",
          "Elige un conjuro de mago de nivel 1 y otro de nivel 2 de tu libro. Mientras los tengas preparados, "
          "puedes lanzar cada uno a su nivel mínimo sin gastar un espacio de conjuro; lanzarlo a un nivel superior "
          "gasta un espacio como siempre. Tras 8 horas de estudio puedes cambiar cualquiera de los dos. Anótalos "
          "aquí."), {}),
    ],
    "artificer": [
        passive(1, "magical_tinkering", ("Magical Tinkering", "Магическая мастерская", "Chapuzas mágicas"),
                ("With thieves' tools or artisan's tools in hand, touch a Tiny nonmagical object as an action and "
                 "give it one property: it sheds bright light in a 5-foot radius and dim light 5 feet beyond; it "
                 "plays a recorded message of up to 6 seconds when tapped; it gives off an odor or a nonverbal "
                 "sound; or it shows a still image or up to 25 words of text. You can keep as many such objects as "
                 "your Intelligence modifier (minimum 1); a new one ends the oldest.",
                 "Держа воровские инструменты или инструменты ремесленника, действием коснитесь крохотного "
                 "немагического предмета и дайте ему одно свойство: он испускает яркий свет в радиусе 5 футов и "
                 "тусклый ещё на 5 футов; воспроизводит записанное послание до 6 секунд, если по нему постучать; "
                 "издаёт запах или невербальный звук; или показывает неподвижное изображение либо до 25 слов "
                 "текста. Таких предметов может быть не больше модификатора Интеллекта (минимум 1); новый отменяет "
                 "самый старый.",
                 "Con herramientas de ladrón o de artesano en la mano, toca como acción un objeto Diminuto no mágico "
                 "y dale una propiedad: emite luz brillante en un radio de 5 pies y tenue 5 pies más allá; reproduce "
                 "un mensaje grabado de hasta 6 segundos al tocarlo; desprende un olor o un sonido no verbal; o "
                 "muestra una imagen fija o hasta 25 palabras de texto. Puedes mantener tantos objetos así como tu "
                 "modificador de Inteligencia (mínimo 1); uno nuevo anula el más antiguo.")),
        (2, "infuse_item", "text", ("Infuse Item", "Инфузия предметов", "Infundir objeto"),
         ("You know artificer infusions: four at level 2, six at 6, eight at 10, ten at 14 and twelve at 18. After "
          "a Long Rest you can touch nonmagical objects and turn them into magic items with your infusions. At "
          "most two items are infused at once at level 2, three at 6, four at 10, five at 14 and six at 18; "
          "infusing one more ends the oldest. Note your infusions here.",
          "Вы знаете инфузии изобретателя: четыре на 2 уровне, шесть на 6, восемь на 10, десять на 14 и "
          "двенадцать на 18. После долгого отдыха вы можете касанием превращать немагические предметы в "
          "магические с помощью инфузий. Одновременно наполненных предметов не больше двух на 2 уровне, трёх на "
          "6, четырёх на 10, пяти на 14 и шести на 18; ещё одна инфузия отменяет самую старую. Запишите инфузии "
          "здесь.",
          "Conoces infusiones de artífice: cuatro a nivel 2, seis a nivel 6, ocho a nivel 10, diez a nivel 14 y "
          "doce a nivel 18. Tras un descanso largo puedes tocar objetos no mágicos y convertirlos en objetos "
          "mágicos con tus infusiones. Como máximo tienes dos objetos infundidos a la vez a nivel 2, tres a nivel "
          "6, cuatro a nivel 10, cinco a nivel 14 y seis a nivel 18; infundir uno más anula el más antiguo. Anota "
          "tus infusiones aquí."), {}),
        limited(7, "flash_of_genius", ("Flash of Genius", "Проблеск гениальности", "Destello de genio"),
                ("When you or another creature you can see within 30 feet makes an ability check or a saving throw, "
                 "you can use your reaction to add your Intelligence modifier to the roll. Uses equal your "
                 "Intelligence modifier (minimum 1) and return after a Long Rest.",
                 "Когда вы или другое видимое вами существо в пределах 30 футов совершает проверку характеристики "
                 "или спасбросок, вы можете реакцией добавить к броску модификатор Интеллекта. Число использований "
                 "равно модификатору Интеллекта (минимум 1); они возвращаются после долгого отдыха.",
                 "Cuando tú u otra criatura que puedas ver a 30 pies o menos hace una prueba de característica o una "
                 "tirada de salvación, puedes usar tu reacción para sumar tu modificador de Inteligencia a la "
                 "tirada. Los usos equivalen a tu modificador de Inteligencia (mínimo 1) y vuelven tras un descanso "
                 "largo."), ability("int"), "long_rest"),
    ],
}

# Subclass features of dnd5: the first each subclass gets (level 1, 2 or 3).
SUBCLASSES_5 = {
    "path_of_the_berserker": [passive(3, "frenzy", ("Frenzy", "Бешенство", "Frenesí"),
                                      ("When you rage, you can go into a frenzy: for the rest of that rage you can make "
                                       "one melee weapon attack as a bonus action on each of your turns after this "
                                       "one. When the rage ends, you suffer one level of Exhaustion.",
                                       "Впадая в ярость, вы можете войти в бешенство: до конца этой ярости в каждый "
                                       "свой следующий ход вы можете бонусным действием совершить одну рукопашную "
                                       "атаку оружием. Когда ярость заканчивается, вы получаете одну степень "
                                       "истощения.",
                                       "Cuando entras en furia, puedes entrar en frenesí: durante el resto de esa furia "
                                       "puedes hacer un ataque cuerpo a cuerpo con arma como acción adicional en cada "
                                       "uno de tus turnos posteriores. Cuando la furia acaba, sufres un nivel de "
                                       "cansancio."))],
    "path_of_the_totem_warrior": [(3, "totem_spirit", "one_from_list", ("Totem Spirit", "Тотемный дух", "Espíritu tótem"),
                                   ("Choose a totem animal; its spirit strengthens your rage:\n\n"
                                    "- Bear: while raging you have resistance to all damage except psychic.\n"
                                    "- Eagle: while raging without heavy armor, other creatures have disadvantage on "
                                    "opportunity attacks against you, and you can take the Dash action as a bonus "
                                    "action.\n"
                                    "- Wolf: while raging, your friends have advantage on melee attack rolls against "
                                    "any creature hostile to you within 5 feet of you.",
                                    "Выберите тотемное животное; его дух усиливает вашу ярость:\n\n"
                                    "- Медведь: в ярости у вас сопротивление всем видам урона, кроме урона "
                                    "психической энергией.\n"
                                    "- Орёл: в ярости без тяжёлого доспеха другие существа совершают атаки по "
                                    "возможности по вам с помехой, а вы можете совершать действие Рывок бонусным "
                                    "действием.\n"
                                    "- Волк: пока вы в ярости, ваши друзья совершают с преимуществом рукопашные "
                                    "атаки по любому враждебному вам существу в пределах 5 футов от вас.",
                                    "Elige un animal tótem; su espíritu refuerza tu furia:\n\n"
                                    "- Oso: en furia tienes resistencia a todo el daño salvo el psíquico.\n"
                                    "- Águila: en furia sin armadura pesada, las demás criaturas tienen desventaja "
                                    "en los ataques de oportunidad contra ti y puedes realizar la acción de Correr "
                                    "como acción adicional.\n"
                                    "- Lobo: mientras estás en furia, tus amigos tienen ventaja en las tiradas de "
                                    "ataque cuerpo a cuerpo contra cualquier criatura hostil a ti que esté a 5 pies "
                                    "o menos de ti."), {"options": ANIMALS})],
    "college_of_lore": [passive(3, "cutting_words", ("Cutting Words", "Острые слова", "Palabras cortantes"),
                                ("When a creature you can see within 60 feet makes an attack roll, an ability check "
                                 "or a damage roll, you can use your reaction and expend one use of Bardic "
                                 "Inspiration: roll the die and subtract the number from that roll, which can turn "
                                 "a success into a failure.",
                                 "Когда видимое вами существо в пределах 60 футов совершает бросок атаки, проверку "
                                 "характеристики или бросок урона, вы можете реакцией потратить одно использование "
                                 "вдохновения барда: бросьте кость и вычтите результат из этого броска, что может "
                                 "превратить успех в провал.",
                                 "Cuando una criatura que puedas ver a 60 pies o menos hace una tirada de ataque, una "
                                 "prueba de característica o una tirada de daño, puedes usar tu reacción y gastar un "
                                 "uso de Inspiración bárdica: tira el dado y resta el resultado de esa tirada, lo que "
                                 "puede convertir un éxito en un fallo."))],
    "college_of_valor": [passive(3, "combat_inspiration", ("Combat Inspiration", "Боевое вдохновение", "Inspiración de combate"),
                                 ("A creature holding your Bardic Inspiration die can also spend it in two more ways: "
                                  "right after it hits with a weapon attack, it rolls the die and adds the number to "
                                  "the damage; or, when an attack roll is made against it, it uses its reaction to "
                                  "roll the die and add the number to its AC against that attack.",
                                  "Существо с вашей костью вдохновения барда может потратить её ещё двумя способами: "
                                  "сразу после попадания атакой оружием бросить кость и добавить результат к урону; "
                                  "или, когда по нему совершают бросок атаки, реакцией бросить кость и добавить "
                                  "результат к своему КД против этой атаки.",
                                  "Una criatura con tu dado de Inspiración bárdica puede gastarlo de dos formas más: "
                                  "justo después de impactar con un ataque con arma, tira el dado y suma el resultado "
                                  "al daño; o, cuando se hace una tirada de ataque contra ella, usa su reacción para "
                                  "tirar el dado y sumar el resultado a su CA contra ese ataque."))],
    "college_of_whispers": [passive(3, "psychic_blades", ("Psychic Blades", "Психические клинки", "Filos psíquicos"),
                                    ("When you hit a creature with a weapon attack, you can expend one use of Bardic "
                                     "Inspiration to deal it an extra 2d6 psychic damage (3d6 from level 5, 5d6 from "
                                     "10, 8d6 from 15). You can do this once per round, on your turn.",
                                     "Попав по существу атакой оружием, вы можете потратить одно использование "
                                     "вдохновения барда, чтобы нанести ему дополнительно 2к6 урона психической "
                                     "энергией (3к6 с 5 уровня, 5к6 с 10, 8к6 с 15). Это можно делать раз в раунд, в "
                                     "свой ход.",
                                     "Cuando impactas a una criatura con un ataque con arma, puedes gastar un uso de "
                                     "Inspiración bárdica para hacerle 2d6 de daño psíquico adicional (3d6 desde el "
                                     "nivel 5, 5d6 desde el 10, 8d6 desde el 15). Puedes hacerlo una vez por asalto, "
                                     "en tu turno."))],
    "knowledge_domain": [passive(1, "blessings_of_knowledge", ("Blessings of Knowledge", "Благословение знаний", "Bendiciones del conocimiento"),
                                 ("You learn two languages and become proficient in two of Arcana, History, Nature "
                                  "or Religion; your proficiency bonus is doubled for ability checks with those two "
                                  "skills.",
                                  "Вы учите два языка и получаете владение двумя навыками из Магии, Истории, "
                                  "Природы и Религии; бонус мастерства в проверках этих двух навыков удваивается.",
                                  "Aprendes dos idiomas y obtienes competencia en dos de Conocimiento arcano, "
                                  "Historia, Naturaleza o Religión; tu bonificador por competencia se duplica en las "
                                  "pruebas con esas dos habilidades."))],
    "life_domain": [passive(1, "disciple_of_life", ("Disciple of Life", "Поборник жизни", "Discípulo de la vida"),
                            ("When you cast a spell of level 1 or higher that restores hit points, each creature it "
                             "heals regains an extra 2 + the spell's level hit points.",
                             "Когда вы накладываете заклинание 1 уровня или выше, восстанавливающее хиты, каждое "
                             "исцеляемое им существо восстанавливает дополнительно 2 + уровень заклинания хитов.",
                             "Cuando lanzas un conjuro de nivel 1 o superior que restaura puntos de golpe, cada "
                             "criatura que cura recupera 2 + el nivel del conjuro puntos de golpe adicionales."))],
    "light_domain": [limited(1, "warding_flare", ("Warding Flare", "Защитная вспышка", "Destello protector"),
                             ("When a creature you can see within 30 feet attacks you, you can use your reaction to "
                              "impose disadvantage on the attack roll before it hits or misses. A creature that can't "
                              "be Blinded is unaffected. Uses equal your Wisdom modifier (minimum 1) and return after "
                              "a Long Rest.",
                              "Когда видимое вами существо в пределах 30 футов атакует вас, вы можете реакцией "
                              "наложить помеху на бросок атаки, пока не известно, попала ли она. На существо, "
                              "которое не может стать ослеплённым, это не действует. Число использований равно "
                              "модификатору Мудрости (минимум 1); они возвращаются после долгого отдыха.",
                              "Cuando una criatura que puedas ver a 30 pies o menos te ataca, puedes usar tu reacción "
                              "para imponer desventaja a la tirada de ataque antes de saber si impacta. No afecta a "
                              "una criatura que no pueda quedar cegada. Los usos equivalen a tu modificador de "
                              "Sabiduría (mínimo 1) y vuelven tras un descanso largo."), ability("wis"), "long_rest")],
    "nature_domain": [passive(1, "acolyte_of_nature", ("Acolyte of Nature", "Послушник природы", "Acólito de la naturaleza"),
                              ("You learn one druid cantrip and become proficient in one of Animal Handling, Nature or "
                               "Survival.",
                               "Вы учите один заговор друида и получаете владение одним навыком из Ухода за "
                               "животными, Природы и Выживания.",
                               "Aprendes un truco de druida y obtienes competencia en una de Trato con animales, "
                               "Naturaleza o Supervivencia."))],
    "tempest_domain": [limited(1, "wrath_of_the_storm", ("Wrath of the Storm", "Гнев бури", "Ira de la tormenta"),
                               ("When a creature within 5 feet that you can see hits you with an attack, you can use "
                                "your reaction: it makes a Dexterity saving throw, taking 2d8 lightning or thunder "
                                "damage (your choice) on a failure, or half as much on a success. Uses equal your "
                                "Wisdom modifier (minimum 1) and return after a Long Rest.",
                                "Когда видимое вами существо в пределах 5 футов попадает по вам атакой, вы можете "
                                "реакцией заставить его пройти спасбросок Ловкости: при провале оно получает 2к8 "
                                "урона электричеством или звуком (на ваш выбор), при успехе — половину. Число "
                                "использований равно модификатору Мудрости (минимум 1); они возвращаются после "
                                "долгого отдыха.",
                                "Cuando una criatura que puedas ver a 5 pies o menos te impacta con un ataque, puedes "
                                "usar tu reacción: hace una tirada de salvación de Destreza y recibe 2d8 de daño de "
                                "relámpago o de trueno (a tu elección) si falla, o la mitad si la supera. Los usos "
                                "equivalen a tu modificador de Sabiduría (mínimo 1) y vuelven tras un descanso "
                                "largo."), ability("wis"), "long_rest")],
    "trickery_domain": [passive(1, "blessing_of_the_trickster", ("Blessing of the Trickster", "Благословение обманщика", "Bendición del embaucador"),
                                ("As an action, touch a willing creature other than you: it has advantage on "
                                 "Dexterity (Stealth) checks for 1 hour or until you use this feature again.",
                                 "Действием коснитесь согласного существа, кроме себя: у него преимущество на "
                                 "проверки Ловкости (Скрытность) в течение 1 часа или пока вы снова не используете "
                                 "это умение.",
                                 "Como acción, toca a una criatura voluntaria que no seas tú: tiene ventaja en las "
                                 "pruebas de Destreza (Sigilo) durante 1 hora o hasta que vuelvas a usar este "
                                 "rasgo."))],
    "war_domain": [limited(1, "war_priest", ("War Priest", "Боевой священник", "Sacerdote de guerra"),
                           ("When you take the Attack action, you can make one weapon attack as a bonus action. Uses "
                            "equal your Wisdom modifier (minimum 1) and return after a Long Rest.",
                            "Совершая действие Атака, вы можете бонусным действием совершить одну атаку оружием. "
                            "Число использований равно модификатору Мудрости (минимум 1); они возвращаются после "
                            "долгого отдыха.",
                            "Cuando realizas la acción de Atacar, puedes hacer un ataque con arma como acción "
                            "adicional. Los usos equivalen a tu modificador de Sabiduría (mínimo 1) y vuelven tras un "
                            "descanso largo."), ability("wis"), "long_rest")],
    "circle_of_the_land": [
        limited(2, "natural_recovery", ("Natural Recovery", "Естественное восстановление", "Recuperación natural"),
                ("When you finish a Short Rest, you can recover expended spell slots whose levels add up to no more "
                 "than half your druid level (rounded up); none of them can be level 6 or higher. You can do this "
                 "again after a Long Rest.",
                 "Закончив короткий отдых, вы можете восстановить потраченные ячейки заклинаний с суммарным уровнем "
                 "не больше половины уровня друида (с округлением вверх); ни одна из них не может быть 6 уровня или "
                 "выше. Снова это можно сделать после долгого отдыха.",
                 "Al terminar un descanso corto, puedes recuperar espacios de conjuro gastados cuyos niveles sumen "
                 "como máximo la mitad de tu nivel de druida (redondeando hacia arriba); ninguno puede ser de nivel 6 "
                 "o superior. Puedes volver a hacerlo tras un descanso largo."), fixed(1), "long_rest"),
        (3, "circle_land", "one_from_list", ("Circle Spells", "Заклинания круга", "Conjuros del círculo"),
         ("Choose the land where you became a druid. It gives you two circle spells at each of levels 3, 5, 7 and 9; "
          "they are always prepared, don't count against the spells you prepare, and are druid spells for you.",
          "Выберите местность, где вы стали друидом. Она даёт по два заклинания круга на 3, 5, 7 и 9 уровнях; они "
          "всегда подготовлены, не входят в число подготавливаемых заклинаний и считаются для вас заклинаниями "
          "друида.",
          "Elige la tierra donde te hiciste druida. Te da dos conjuros del círculo a cada uno de los niveles 3, 5, 7 "
          "y 9; siempre están preparados, no cuentan para los conjuros que preparas y son conjuros de druida para "
          "ti."), {"options": TERRAINS})],
    "circle_of_the_moon": [passive(2, "combat_wild_shape", ("Combat Wild Shape", "Боевой дикий облик", "Forma salvaje de combate"),
                                   ("You can use Wild Shape as a bonus action, and while transformed you can expend a "
                                    "spell slot as a bonus action to regain 1d8 hit points per level of the slot. Your "
                                    "beasts can have a challenge rating up to 1 (the Wild Shape limits on swimming and "
                                    "flying speeds still apply); from level 6 the limit is your druid level divided by "
                                    "3, rounded down.",
                                    "Вы можете использовать дикий облик бонусным действием, а в облике зверя — тратить "
                                    "бонусным действием ячейку заклинаний, чтобы восстановить 1к8 хитов за каждый её "
                                    "уровень. Показатель опасности ваших зверей может достигать 1 (ограничения дикого "
                                    "облика на скорости плавания и полёта сохраняются); с 6 уровня предел равен "
                                    "уровню друида, делённому на 3, с округлением вниз.",
                                    "Puedes usar Forma salvaje como acción adicional y, transformado, gastar un espacio "
                                    "de conjuro como acción adicional para recuperar 1d8 puntos de golpe por cada nivel "
                                    "del espacio. Tus bestias pueden tener valor de desafío hasta 1 (siguen los límites "
                                    "de Forma salvaje sobre velocidad de nado y de vuelo); desde el nivel 6 el límite es "
                                    "tu nivel de druida dividido entre 3, redondeando hacia abajo."))],
    "battle_master": [SUPERIORITY],
    "champion": [IMPROVED_CRITICAL],
    "eldritch_knight": [passive(3, "weapon_bond", ("Weapon Bond", "Связь с оружием", "Vínculo con el arma"),
                                ("Through a 1-hour ritual, which can be done during a Short Rest, you bond with a "
                                 "weapon within reach. You can't be disarmed of a bonded weapon unless you are "
                                 "Incapacitated, and while it is on the same plane of existence you can summon it as "
                                 "a bonus action, teleporting it to your hand. You can have two bonded weapons; "
                                 "bonding a third breaks one of them.",
                                 "С помощью ритуала длиной 1 час, который можно провести во время короткого отдыха, "
                                 "вы связываете себя с оружием в пределах досягаемости. Связанное оружие нельзя "
                                 "выбить у вас, если вы не недееспособны, а пока оно на том же плане существования, "
                                 "вы можете бонусным действием призвать его, телепортировав себе в руку. Связанных "
                                 "предметов оружия может быть два; связь с третьим разрывает одну из них.",
                                 "Mediante un ritual de 1 hora, que puedes hacer durante un descanso corto, te "
                                 "vinculas a un arma a tu alcance. No pueden desarmarte de un arma vinculada salvo "
                                 "que estés incapacitado, y mientras esté en el mismo plano de existencia puedes "
                                 "invocarla como acción adicional, teletransportándola a tu mano. Puedes tener dos "
                                 "armas vinculadas; vincular una tercera rompe uno de los vínculos."))],
    "way_of_the_open_hand": [passive(3, "open_hand_technique", ("Open Hand Technique", "Техника открытой ладони", "Técnica de la mano abierta"),
                                     ("Whenever you hit a creature with an attack from Flurry of Blows, you can impose "
                                      "one effect on it (saves against your ki save DC):\n\n"
                                      "- it makes a Dexterity saving throw or is knocked Prone;\n"
                                      "- it makes a Strength saving throw or is pushed up to 15 feet away from you;\n"
                                      "- it can't take reactions until the end of your next turn.",
                                      "Каждый раз, попадая по существу атакой Шквала ударов, вы можете наложить на него "
                                      "один эффект (Сл спасброска ваших умений ци):\n\n"
                                      "- оно проходит спасбросок Ловкости или становится сбитым с ног;\n"
                                      "- оно проходит спасбросок Силы или отталкивается от вас на расстояние до 15 "
                                      "футов;\n"
                                      "- оно не может совершать реакции до конца вашего следующего хода.",
                                      "Cada vez que impactas a una criatura con un ataque de Ráfaga de golpes, puedes "
                                      "imponerle un efecto (salvaciones contra tu CD de ki):\n\n"
                                      "- hace una tirada de salvación de Destreza o queda derribada;\n"
                                      "- hace una tirada de salvación de Fuerza o es empujada hasta 15 pies lejos de "
                                      "ti;\n"
                                      "- no puede realizar reacciones hasta el final de tu siguiente turno."))],
    "way_of_shadow": [passive(3, "shadow_arts", ("Shadow Arts", "Искусство тени", "Artes sombrías"),
                              ("As an action, spend 2 ki points to cast darkness, darkvision, pass without trace or "
                               "silence without material components. You also learn the minor illusion cantrip if you "
                               "don't already know it.",
                               "Действием потратьте 2 очка ци, чтобы наложить тьму, тёмное зрение, бесследное "
                               "передвижение или тишину без материальных компонентов. Вы также учите заговор малая "
                               "иллюзия, если ещё не знаете его.",
                               "Como acción, gasta 2 puntos de ki para lanzar oscuridad, visión en la oscuridad, pasar "
                               "sin rastro o silencio sin componentes materiales. También aprendes el truco ilusión "
                               "menor si aún no lo conoces."))],
    "way_of_the_four_elements": [(3, "disciple_of_the_elements", "text", ("Disciple of the Elements", "Последователь стихий", "Discípulo de los elementos"),
                                  ("You know Elemental Attunement and one more elemental discipline, and learn another "
                                   "at levels 6, 11 and 17; each time you learn one, you can also replace one you "
                                   "know. A discipline's spell costs ki, needs no material components and uses your "
                                   "ki save DC; you can spend extra ki to cast it at a higher level, up to 2 ki in "
                                   "total per spell, 3 from level 5, 4 from 9, 5 from 13 and 6 from 17. Note your "
                                   "disciplines here.",
                                   "Вы знаете Стихийную настройку и ещё одну стихийную практику и учите по одной на 6, "
                                   "11 и 17 уровнях; изучая новую, можно заменить одну известную. Заклинание практики "
                                   "стоит ци, не требует материальных компонентов и использует Сл ваших умений ци; "
                                   "потратив больше ци, его можно наложить на более высоком уровне — всего до 2 ци за "
                                   "заклинание, 3 с 5 уровня, 4 с 9, 5 с 13 и 6 с 17. Запишите ваши практики здесь.",
                                   "Conoces Sintonía elemental y otra disciplina elemental, y aprendes otra a los "
                                   "niveles 6, 11 y 17; cada vez que aprendes una, puedes cambiar otra que conozcas. "
                                   "El conjuro de una disciplina cuesta ki, no necesita componentes materiales y usa "
                                   "tu CD de ki; puedes gastar ki adicional para lanzarlo a un nivel superior, hasta 2 "
                                   "ki en total por conjuro, 3 desde el nivel 5, 4 desde el 9, 5 desde el 13 y 6 desde "
                                   "el 17. Anota tus disciplinas aquí."), {})],
    "oath_of_devotion": [passive(3, "sacred_weapon", ("Sacred Weapon", "Священное оружие", "Arma sagrada"),
                                 ("As an action, spend a use of Channel Divinity to imbue a weapon you hold for 1 "
                                  "minute: you add your Charisma modifier (minimum +1) to its attack rolls, it counts "
                                  "as magical, and it sheds bright light in a 20-foot radius and dim light 20 feet "
                                  "beyond. It ends early if you let go of the weapon or fall unconscious; you can also "
                                  "end it on your turn as part of any other action.",
                                  "Действием потратьте использование божественного канала, чтобы на 1 минуту "
                                  "наполнить силой оружие в руке: вы добавляете модификатор Харизмы (минимум +1) к "
                                  "броскам атаки им, оно считается магическим и испускает яркий свет в радиусе 20 "
                                  "футов и тусклый ещё на 20 футов. Эффект кончается раньше, если вы выпускаете "
                                  "оружие или теряете сознание; также его можно прекратить в свой ход в рамках любого "
                                  "другого действия.",
                                  "Como acción, gasta un uso de Canalizar divinidad para imbuir durante 1 minuto un "
                                  "arma que sostienes: sumas tu modificador de Carisma (mínimo +1) a sus tiradas de "
                                  "ataque, cuenta como mágica y emite luz brillante en un radio de 20 pies y tenue 20 "
                                  "pies más allá. Acaba antes si sueltas el arma o quedas inconsciente; también puedes "
                                  "terminarlo en tu turno como parte de cualquier otra acción."))],
    "oath_of_the_ancients": [passive(3, "natures_wrath", ("Nature's Wrath", "Гнев природы", "Ira de la naturaleza"),
                                     ("As an action, spend a use of Channel Divinity: spectral vines reach for a "
                                      "creature you can see within 10 feet. It makes a Strength or Dexterity saving "
                                      "throw (its choice) or is Restrained, repeating the save at the end of each of "
                                      "its turns and breaking free on a success.",
                                      "Действием потратьте использование божественного канала: призрачные лозы "
                                      "тянутся к видимому вами существу в пределах 10 футов. Оно проходит спасбросок "
                                      "Силы или Ловкости (на свой выбор) или становится опутанным; оно повторяет "
                                      "спасбросок в конце каждого своего хода и при успехе освобождается.",
                                      "Como acción, gasta un uso de Canalizar divinidad: enredaderas espectrales se "
                                      "lanzan hacia una criatura que veas a 10 pies o menos. Hace una tirada de "
                                      "salvación de Fuerza o de Destreza (a su elección) o queda apresada; repite la "
                                      "salvación al final de cada uno de sus turnos y se libera si la supera."))],
    "oath_of_vengeance": [passive(3, "vow_of_enmity", ("Vow of Enmity", "Клятва вражды", "Voto de enemistad"),
                                  ("As a bonus action, spend a use of Channel Divinity to vow enmity against a "
                                   "creature you can see within 10 feet: you have advantage on attack rolls against it "
                                   "for 1 minute or until it drops to 0 hit points or falls unconscious.",
                                   "Бонусным действием потратьте использование божественного канала, чтобы "
                                   "поклясться во вражде видимому существу в пределах 10 футов: у вас преимущество на "
                                   "броски атаки по нему в течение 1 минуты или пока его хиты не опустятся до 0 или "
                                   "оно не потеряет сознание.",
                                   "Como acción adicional, gasta un uso de Canalizar divinidad para jurar enemistad a "
                                   "una criatura que veas a 10 pies o menos: tienes ventaja en las tiradas de ataque "
                                   "contra ella durante 1 minuto o hasta que quede a 0 puntos de golpe o "
                                   "inconsciente."))],
    "hunter": [(3, "hunters_prey", "one_from_list", ("Hunter's Prey", "Добыча охотника", "Presa del cazador"),
                ("Choose one way to hunt your prey:\n\n"
                 "- Colossus Slayer: once per turn, when you hit with a weapon a creature that is below its hit point "
                 "maximum, it takes an extra 1d8 damage.\n"
                 "- Giant Killer: when a Large or larger creature you can see within 5 feet hits or misses you with "
                 "an attack, you can use your reaction to attack it right after.\n"
                 "- Horde Breaker: once on each of your turns, when you make a weapon attack, you can make another "
                 "attack with the same weapon against a different creature within 5 feet of the first target and "
                 "within your range.",
                 "Выберите один способ охоты на добычу:\n\n"
                 "- Убийца колоссов: раз в ход, попав оружием по существу, у которого хитов меньше максимума, вы "
                 "наносите ему дополнительно 1к8 урона.\n"
                 "- Убийца великанов: когда видимое вами существо размера Большой или больше в пределах 5 футов "
                 "попадает или промахивается по вам атакой, вы можете реакцией сразу атаковать его.\n"
                 "- Сокрушитель орд: раз в каждый свой ход, совершая атаку оружием, вы можете совершить ещё одну "
                 "атаку тем же оружием по другому существу в пределах 5 футов от первой цели и в пределах "
                 "досягаемости.",
                 "Elige una forma de cazar a tu presa:\n\n"
                 "- Asesino de colosos: una vez por turno, cuando impactas con un arma a una criatura que no tiene "
                 "todos sus puntos de golpe, recibe 1d8 de daño adicional.\n"
                 "- Matagigantes: cuando una criatura Grande o mayor que puedas ver a 5 pies o menos te impacta o "
                 "falla con un ataque, puedes usar tu reacción para atacarla justo después.\n"
                 "- Rompehordas: una vez en cada uno de tus turnos, cuando haces un ataque con arma, puedes hacer otro "
                 "ataque con la misma arma contra otra criatura a 5 pies o menos del primer objetivo y a tu "
                 "alcance."),
                {"options": {"colossus_slayer": ("Colossus Slayer", "Убийца колоссов", "Asesino de colosos"),
                             "giant_killer": ("Giant Killer", "Убийца великанов", "Matagigantes"),
                             "horde_breaker": ("Horde Breaker", "Сокрушитель орд", "Rompehordas")}})],
    "beast_master": [(3, "rangers_companion", "text", ("Ranger's Companion", "Спутник следопыта", "Compañero del explorador"),
                      ("Your companion is a beast of Medium size or smaller with a challenge rating of 1/4 or lower. "
                       "Add your proficiency bonus to its AC, attack and damage rolls, and the saving throws and "
                       "skills it is proficient in; its hit point maximum is its normal maximum or four times your "
                       "ranger level, whichever is higher. It acts on your turn: you tell it where to move, and you "
                       "use your action to order it to Attack, Dash, Disengage, Dodge or Help. If it dies, 8 hours of "
                       "bonding with another suitable beast gives you a new one. Note it here.",
                       "Ваш спутник — зверь размера Средний или меньше с показателем опасности 1/4 или ниже. "
                       "Добавляйте бонус мастерства к его КД, броскам атаки и урона, а также к спасброскам и навыкам, "
                       "которыми он владеет; его максимум хитов — обычный или четыре уровня следопыта, смотря что "
                       "больше. Он действует в ваш ход: вы говорите, куда ему двигаться, и своим действием "
                       "приказываете ему совершить Атаку, Рывок, Отход, Уклонение или Помощь. Если он погибнет, 8 часов "
                       "сближения с другим подходящим зверем дадут вам нового. Запишите его здесь.",
                       "Tu compañero es una bestia Mediana o menor con valor de desafío 1/4 o inferior. Suma tu "
                       "bonificador por competencia a su CA, sus tiradas de ataque y daño y las tiradas de salvación y "
                       "habilidades en las que sea competente; sus puntos de golpe máximos son los normales o cuatro "
                       "veces tu nivel de explorador, lo que sea mayor. Actúa en tu turno: le dices adónde moverse y "
                       "usas tu acción para ordenarle Atacar, Correr, Retirarse, Esquivar o Ayudar. Si muere, 8 horas "
                       "de vínculo con otra bestia adecuada te dan una nueva. Anótala aquí."), {})],
    "thief": [passive(3, "fast_hands", ("Fast Hands", "Быстрые руки", "Manos rápidas"),
                      ("Your Cunning Action bonus action can also make a Dexterity (Sleight of Hand) check, use "
                       "thieves' tools to disarm a trap or open a lock, or use an object.",
                       "Бонусным действием Хитрого действия вы также можете совершить проверку Ловкости (Ловкость "
                       "рук), использовать воровские инструменты, чтобы обезвредить ловушку или открыть замок, или "
                       "использовать предмет.",
                       "Con la acción adicional de Acción astuta también puedes hacer una prueba de Destreza (Juego de "
                       "manos), usar herramientas de ladrón para desactivar una trampa o abrir una cerradura, o usar "
                       "un objeto."))],
    "assassin": [passive(3, "assassinate", ("Assassinate", "Убийство", "Asesinar"),
                         ("You have advantage on attack rolls against any creature that hasn't taken a turn in the "
                          "combat yet, and every hit you score against a Surprised creature is a critical hit.",
                          "У вас преимущество на броски атаки по любому существу, которое ещё не сделало ход в этом "
                          "бою, а каждое ваше попадание по застигнутому врасплох существу — критическое.",
                          "Tienes ventaja en las tiradas de ataque contra cualquier criatura que aún no haya tenido su "
                          "turno en el combate, y cada impacto que logras contra una criatura sorprendida es un "
                          "crítico."))],
    "arcane_trickster": [passive(3, "mage_hand_legerdemain", ("Mage Hand Legerdemain", "Ловкость рук мага", "Prestidigitación de mano de mago"),
                                 ("When you cast mage hand, you can make the spectral hand invisible and control it "
                                  "as a bonus action. Through it you can stow an object in, or take one from, a "
                                  "container another creature wears or carries, and use thieves' tools to pick locks "
                                  "and disarm traps at range. A Dexterity (Sleight of Hand) check against the "
                                  "creature's Wisdom (Perception) lets you do it unnoticed.",
                                  "Накладывая волшебную руку, вы можете сделать призрачную руку невидимой и управлять "
                                  "ею бонусным действием. Ею можно положить предмет в контейнер, который носит другое "
                                  "существо, или достать его оттуда, а также на расстоянии вскрывать замки и "
                                  "обезвреживать ловушки воровскими инструментами. Проверка Ловкости (Ловкость рук) "
                                  "против Мудрости (Внимательность) существа позволяет сделать это незаметно.",
                                  "Cuando lanzas mano de mago, puedes hacer invisible la mano espectral y controlarla "
                                  "como acción adicional. Con ella puedes guardar un objeto en un contenedor que lleve "
                                  "otra criatura o sacarlo de él, y usar herramientas de ladrón para abrir cerraduras "
                                  "y desactivar trampas a distancia. Una prueba de Destreza (Juego de manos) contra la "
                                  "Sabiduría (Percepción) de la criatura te permite hacerlo sin que lo note."))],
    "draconic_bloodline": [(1, "dragon_ancestor", "one_from_list", ("Dragon Ancestor", "Драконий предок", "Ancestro dracónico"),
                            ("Choose your dragon ancestor; its damage type matters for later bloodline features. You "
                             "speak, read and write Draconic, and your proficiency bonus is doubled on Charisma checks "
                             "when you deal with dragons.\n\n"
                             "Your hit point maximum rises by 1 per sorcerer level, and while you wear no armor your "
                             "AC is 13 + your Dexterity modifier.",
                             "Выберите драконьего предка; его вид урона важен для следующих умений родословной. Вы "
                             "говорите, читаете и пишете на драконьем, а бонус мастерства в проверках Харизмы при "
                             "общении с драконами удваивается.\n\n"
                             "Максимум хитов растёт на 1 за каждый уровень чародея, а без доспеха ваш КД равен 13 + "
                             "модификатор Ловкости.",
                             "Elige tu ancestro dracónico; su tipo de daño importa para rasgos posteriores del linaje. "
                             "Hablas, lees y escribes dracónico, y tu bonificador por competencia se duplica en las "
                             "pruebas de Carisma al tratar con dragones.\n\n"
                             "Tus puntos de golpe máximos aumentan en 1 por nivel de hechicero y, sin armadura, tu CA "
                             "es 13 + tu modificador de Destreza."), {"options": DRAGONS})],
    "wild_magic": [limited(1, "tides_of_chaos", ("Tides of Chaos", "Поток хаоса", "Mareas de caos"),
                           ("Gain advantage on one attack roll, ability check or saving throw. The use returns after "
                            "a Long Rest; before then, the GM can have you roll on the Wild Magic Surge table right "
                            "after you cast a sorcerer spell of level 1 or higher, which also restores the use.",
                            "Получите преимущество на один бросок атаки, проверку характеристики или спасбросок. "
                            "Способность возвращается после долгого отдыха; до тех пор мастер может велеть вам "
                            "бросить по таблице волн дикой магии сразу после того, как вы наложите заклинание чародея "
                            "1 уровня или выше, и это тоже возвращает способность.",
                            "Gana ventaja en una tirada de ataque, prueba de característica o tirada de salvación. El "
                            "uso vuelve tras un descanso largo; antes de eso, el máster puede hacerte tirar en la tabla "
                            "de oleadas de magia salvaje justo después de lanzar un conjuro de hechicero de nivel 1 o "
                            "superior, lo que también te devuelve el uso."), fixed(1), "long_rest")],
    "the_archfey": [limited(1, "fey_presence", ("Fey Presence", "Присутствие феи", "Presencia feérica"),
                            ("As an action, each creature in a 10-foot cube originating from you makes a Wisdom "
                             "saving throw against your warlock spell save DC; each that fails is Charmed or "
                             "Frightened by you (your choice) until the end of your next turn. The use returns after a "
                             "Short or Long Rest.",
                             "Действием заставьте каждое существо в кубе с ребром 10 футов, исходящем от вас, пройти "
                             "спасбросок Мудрости против Сл ваших заклинаний колдуна; провалившие становятся "
                             "очарованными или испуганными вами (на ваш выбор) до конца вашего следующего хода. "
                             "Способность возвращается после короткого или долгого отдыха.",
                             "Como acción, cada criatura en un cubo de 10 pies que parte de ti hace una tirada de "
                             "salvación de Sabiduría contra tu CD de conjuros de brujo; las que fallan quedan "
                             "hechizadas o asustadas por ti (a tu elección) hasta el final de tu siguiente turno. El uso "
                             "vuelve tras un descanso corto o largo."), fixed(1), "short_rest")],
    "the_fiend": [passive(1, "dark_ones_blessing", ("Dark One's Blessing", "Благословение тёмного", "Bendición del oscuro"),
                          ("When you reduce a hostile creature to 0 hit points, you gain temporary hit points equal to "
                           "your Charisma modifier + your warlock level (minimum 1).",
                           "Когда вы опускаете хиты враждебного существа до 0, вы получаете временные хиты, равные "
                           "модификатору Харизмы + уровень колдуна (минимум 1).",
                           "Cuando dejas a una criatura hostil a 0 puntos de golpe, ganas puntos de golpe temporales "
                           "iguales a tu modificador de Carisma + tu nivel de brujo (mínimo 1)."))],
    "the_great_old_one": [passive(1, "awakened_mind", ("Awakened Mind", "Пробуждённый разум", "Mente despierta"),
                                  ("You can speak telepathically to any creature you can see within 30 feet. You "
                                   "don't need to share a language, but it must understand at least one language.",
                                   "Вы можете телепатически говорить с любым видимым вами существом в пределах 30 "
                                   "футов. Общий язык не нужен, но существо должно понимать хотя бы один язык.",
                                   "Puedes hablar telepáticamente con cualquier criatura que veas a 30 pies o menos. No "
                                   "necesitáis compartir idioma, pero debe entender al menos uno."))],
    "school_of_abjuration": [passive(2, "arcane_ward", ("Arcane Ward", "Магическая защита", "Custodia arcana"),
                                     ("When you cast an abjuration spell of level 1 or higher, you can create a ward on "
                                      "yourself that lasts until you finish a Long Rest; you can create it once per "
                                      "Long Rest. Its hit point maximum is twice your wizard level + your Intelligence "
                                      "modifier. Damage you take hits the ward first, and what it can't absorb carries "
                                      "over to you. Each later abjuration spell of level 1 or higher restores twice the "
                                      "spell's level in ward hit points.",
                                      "Накладывая заклинание ограждения 1 уровня или выше, вы можете создать на себе "
                                      "защиту, которая держится до конца долгого отдыха; создать её можно раз за "
                                      "долгий отдых. Её максимум хитов равен удвоенному уровню волшебника + "
                                      "модификатор Интеллекта. Получаемый вами урон сначала принимает защита, а то, "
                                      "что она не поглотила, переходит на вас. Каждое следующее заклинание ограждения "
                                      "1 уровня или выше восстанавливает защите хиты, равные удвоенному уровню "
                                      "заклинания.",
                                      "Cuando lanzas un conjuro de abjuración de nivel 1 o superior, puedes crear sobre "
                                      "ti una custodia que dura hasta que terminas un descanso largo; puedes crearla "
                                      "una vez por descanso largo. Sus puntos de golpe máximos son el doble de tu nivel "
                                      "de mago + tu modificador de Inteligencia. El daño que recibes golpea primero la "
                                      "custodia, y lo que no absorbe pasa a ti. Cada conjuro de abjuración posterior de "
                                      "nivel 1 o superior le devuelve el doble del nivel del conjuro en puntos de "
                                      "golpe."))],
    "school_of_conjuration": [passive(2, "minor_conjuration", ("Minor Conjuration", "Малый призыв", "Conjuración menor"),
                                      ("As an action, conjure an inanimate object in your hand or on the ground within "
                                       "10 feet. It must be a nonmagical object you have seen, no larger than 3 feet "
                                       "on a side and no heavier than 10 pounds. It is visibly magical, sheds dim light "
                                       "within 5 feet, and vanishes after 1 hour, when you use this again, or when it "
                                       "takes or deals any damage.",
                                       "Действием призовите неодушевлённый предмет себе в руку или на землю в пределах "
                                       "10 футов. Это должен быть виденный вами немагический предмет не больше 3 "
                                       "футов по любой стороне и не тяжелее 10 фунтов. Он явно магический, испускает "
                                       "тусклый свет в пределах 5 футов и исчезает через 1 час, при новом "
                                       "использовании умения или если он получает либо наносит урон.",
                                       "Como acción, conjura un objeto inanimado en tu mano o en el suelo a 10 pies o "
                                       "menos. Debe ser un objeto no mágico que hayas visto, de no más de 3 pies por "
                                       "lado y no más de 10 libras. Es visiblemente mágico, emite luz tenue a 5 pies y "
                                       "desaparece al cabo de 1 hora, cuando vuelves a usar este rasgo o cuando recibe "
                                       "o causa daño."))],
    "school_of_divination": [limited(2, "portent", ("Portent", "Предзнаменование", "Presagio"),
                                     ("When you finish a Long Rest, roll two d20s and record them. Before an attack "
                                      "roll, saving throw or ability check made by you or a creature you can see, you "
                                      "can replace that d20 with one of your recorded rolls, at most once per turn. "
                                      "Each recorded roll is used once, and unused ones are lost at your next Long "
                                      "Rest.",
                                      "Закончив долгий отдых, бросьте две к20 и запишите результаты. Перед броском "
                                      "атаки, спасброском или проверкой характеристики, которые совершаете вы или "
                                      "видимое вами существо, можно заменить к20 одним из записанных результатов, не "
                                      "больше одного раза за ход. Каждый результат используется один раз, а "
                                      "неиспользованные пропадают при следующем долгом отдыхе.",
                                      "Al terminar un descanso largo, tira dos d20 y anota los resultados. Antes de una "
                                      "tirada de ataque, tirada de salvación o prueba de característica tuya o de una "
                                      "criatura que puedas ver, puedes sustituir ese d20 por uno de tus resultados, "
                                      "como máximo una vez por turno. Cada resultado se usa una vez, y los que no uses "
                                      "se pierden en tu siguiente descanso largo."), fixed(2), "long_rest")],
    "school_of_enchantment": [passive(2, "hypnotic_gaze", ("Hypnotic Gaze", "Гипнотический взгляд", "Mirada hipnótica"),
                                      ("As an action, choose a creature you can see within 5 feet that can see or hear "
                                       "you. It makes a Wisdom saving throw against your wizard spell save DC or is "
                                       "Charmed by you until the end of your next turn, Incapacitated and with a speed "
                                       "of 0. On later turns you can use your action to extend this to the end of your "
                                       "next turn. It ends if you move more than 5 feet away, if the creature can no "
                                       "longer see or hear you, or if it takes damage. Once it succeeds or the effect "
                                       "ends, you can't use this on it again until after a Long Rest.",
                                       "Действием выберите видимое вами существо в пределах 5 футов, которое видит или "
                                       "слышит вас. Оно проходит спасбросок Мудрости против Сл ваших заклинаний "
                                       "волшебника или становится очарованным вами до конца вашего следующего хода, "
                                       "недееспособным и со скоростью 0. В следующие ходы вы можете действием "
                                       "продлевать это до конца своего следующего хода. Эффект кончается, если вы "
                                       "отходите дальше чем на 5 футов, если существо перестаёт вас видеть и слышать "
                                       "или получает урон. Когда существо преуспело или эффект кончился, применить это "
                                       "к нему снова можно только после долгого отдыха.",
                                       "Como acción, elige una criatura que veas a 5 pies o menos y que pueda verte u "
                                       "oírte. Hace una tirada de salvación de Sabiduría contra tu CD de conjuros de "
                                       "mago o queda hechizada por ti hasta el final de tu siguiente turno, "
                                       "incapacitada y con velocidad 0. En turnos posteriores puedes usar tu acción "
                                       "para prolongarlo hasta el final de tu siguiente turno. Acaba si te alejas más "
                                       "de 5 pies, si la criatura deja de verte y oírte o si recibe daño. Cuando supera "
                                       "la salvación o el efecto acaba, no puedes volver a usarlo contra ella hasta "
                                       "después de un descanso largo."))],
    "school_of_evocation": [passive(2, "sculpt_spells", ("Sculpt Spells", "Формирование заклинаний", "Esculpir conjuros"),
                                    ("When you cast an evocation spell that affects other creatures you can see, choose "
                                     "up to 1 + the spell's level of them. They automatically succeed on their saving "
                                     "throws against it, and take no damage where a success would halve it.",
                                     "Накладывая заклинание воплощения, действующее на других видимых вами существ, "
                                     "выберите из них до 1 + уровень заклинания. Они автоматически преуспевают в "
                                     "спасбросках от него и не получают урона там, где успех уменьшал бы его вдвое.",
                                     "Cuando lanzas un conjuro de evocación que afecta a otras criaturas que puedes "
                                     "ver, elige hasta 1 + el nivel del conjuro de ellas. Superan automáticamente sus "
                                     "tiradas de salvación contra él y no reciben daño cuando superarla lo reduciría a "
                                     "la mitad."))],
    "school_of_illusion": [passive(2, "improved_minor_illusion", ("Improved Minor Illusion", "Улучшенная малая иллюзия", "Ilusión menor mejorada"),
                                   ("You learn the minor illusion cantrip if you don't know it (it doesn't count "
                                    "against your cantrips), and one casting of it can create both a sound and an "
                                    "image.",
                                    "Вы учите заговор малая иллюзия, если не знаете его (он не входит в число ваших "
                                    "заговоров), и одно его накладывание может создать и звук, и образ.",
                                    "Aprendes el truco ilusión menor si no lo conoces (no cuenta para tus trucos), y un "
                                    "solo lanzamiento puede crear a la vez un sonido y una imagen."))],
    "school_of_necromancy": [passive(2, "grim_harvest", ("Grim Harvest", "Мрачная жатва", "Cosecha macabra"),
                                     ("Once per turn, when you kill one or more creatures with a spell of level 1 or "
                                      "higher, you regain hit points equal to twice the spell's level, or three times "
                                      "if it is a necromancy spell. Killing constructs or undead doesn't count.",
                                      "Раз в ход, убив одно или несколько существ заклинанием 1 уровня или выше, вы "
                                      "восстанавливаете хиты, равные удвоенному уровню заклинания, или утроенному, "
                                      "если это заклинание некромантии. Убийство конструктов и нежити не считается.",
                                      "Una vez por turno, cuando matas a una o más criaturas con un conjuro de nivel 1 "
                                      "o superior, recuperas puntos de golpe iguales al doble del nivel del conjuro, o "
                                      "el triple si es de nigromancia. Matar constructos o muertos vivientes no "
                                      "cuenta."))],
    "school_of_transmutation": [passive(2, "minor_alchemy", ("Minor Alchemy", "Малая алхимия", "Alquimia menor"),
                                        ("Spend 10 minutes working on an object made entirely of wood, stone (not "
                                         "gemstone), iron, copper or silver to turn it into another of those "
                                         "materials; each 10 minutes changes up to 1 cubic foot. It reverts after 1 "
                                         "hour or if you lose your concentration, as if concentrating on a spell.",
                                         "Потратьте 10 минут на работу с предметом целиком из дерева, камня (не "
                                         "драгоценного), железа, меди или серебра, чтобы превратить его в другой из "
                                         "этих материалов; каждые 10 минут меняют до 1 кубического фута. Через 1 час "
                                         "или при потере концентрации (как на заклинании) материал становится "
                                         "прежним.",
                                         "Dedica 10 minutos a un objeto hecho por completo de madera, piedra (no "
                                         "gemas), hierro, cobre o plata para convertirlo en otro de esos materiales; "
                                         "cada 10 minutos cambia hasta 1 pie cúbico. Vuelve a su material al cabo de "
                                         "1 hora o si pierdes la concentración, como si te concentraras en un "
                                         "conjuro."))],
    "alchemist": [limited(3, "experimental_elixir", ("Experimental Elixir", "Экспериментальный эликсир", "Elixir experimental"),
                          ("After each Long Rest, with alchemist's supplies, you make an elixir in an empty flask and "
                           "roll for its effect; two elixirs from level 6 and three from 15. An elixir lasts until "
                           "drunk or until your next Long Rest, and drinking or giving it takes an action. You can "
                           "also make another by spending a spell slot of level 1 or higher, choosing the effect:\n\n"
                           "- Healing: regain 2d4 + your Intelligence modifier hit points.\n"
                           "- Swiftness: +10 feet of walking speed for 1 hour.\n"
                           "- Resilience: +1 to AC for 10 minutes.\n"
                           "- Boldness: for 1 minute, add 1d4 to attack rolls and saving throws.\n"
                           "- Flight: a flying speed of 10 feet for 10 minutes.\n"
                           "- Transformation: the effect of alter self for 10 minutes.",
                           "После каждого долгого отдыха с принадлежностями алхимика вы создаёте эликсир в пустой "
                           "колбе и бросаете кость на его эффект; с 6 уровня — два эликсира, с 15 — три. Эликсир "
                           "хранится, пока его не выпьют, но не дольше вашего следующего долгого отдыха; выпить его или "
                           "дать другому — действие. Можно создать ещё один, потратив ячейку 1 уровня или выше, и "
                           "выбрать эффект:\n\n"
                           "- Исцеление: восстановите 2к4 + модификатор Интеллекта хитов.\n"
                           "- Скорость: +10 футов к скорости ходьбы на 1 час.\n"
                           "- Стойкость: +1 к КД на 10 минут.\n"
                           "- Смелость: на 1 минуту добавляйте 1к4 к броскам атаки и спасброскам.\n"
                           "- Полёт: скорость полёта 10 футов на 10 минут.\n"
                           "- Превращение: эффект заклинания смена обличья на 10 минут.",
                           "Tras cada descanso largo, con suministros de alquimista, haces un elixir en un frasco vacío "
                           "y tiras para ver su efecto; dos elixires desde el nivel 6 y tres desde el 15. Un elixir "
                           "dura hasta que se bebe o hasta tu siguiente descanso largo, y beberlo o darlo es una "
                           "acción. También puedes hacer otro gastando un espacio de conjuro de nivel 1 o superior y "
                           "eligiendo el efecto:\n\n"
                           "- Curación: recupera 2d4 + tu modificador de Inteligencia en puntos de golpe.\n"
                           "- Rapidez: +10 pies de velocidad caminando durante 1 hora.\n"
                           "- Resistencia: +1 a la CA durante 10 minutos.\n"
                           "- Valentía: durante 1 minuto, suma 1d4 a las tiradas de ataque y de salvación.\n"
                           "- Vuelo: velocidad de vuelo de 10 pies durante 10 minutos.\n"
                           "- Transformación: el efecto de alterar el propio aspecto durante 10 minutos."),
                          table((3, 1), (6, 2), (15, 3)), "long_rest")],
}

ORIGINS_5 = {
    "race": {
        "human": [passive(1, "versatility", ("Ability Score Increase", "Увеличение характеристик", "Mejora de características"),
                          ("Each of your six ability scores increases by 1.",
                           "Каждая из ваших шести характеристик увеличивается на 1.",
                           "Cada una de tus seis puntuaciones de característica aumenta en 1."))],
        "dwarf": [DARKVISION, passive(1, "dwarven_resilience", ("Dwarven Resilience", "Дварфийская устойчивость", "Resistencia enana"),
                                      ("You have advantage on saving throws against poison and resistance to poison "
                                       "damage.",
                                       "У вас преимущество на спасброски от яда и сопротивление урону ядом.",
                                       "Tienes ventaja en las tiradas de salvación contra veneno y resistencia al daño "
                                       "de veneno."))],
        "elf": [DARKVISION, FEY_ANCESTRY, TRANCE],
        "halfling": [passive(1, "lucky", ("Lucky", "Везучий", "Afortunado"),
                             ("When you roll a 1 on the d20 for an attack roll, ability check or saving throw, you can "
                              "reroll the die and must use the new roll.",
                              "Когда на к20 при броске атаки, проверке характеристики или спасброске выпадает 1, вы "
                              "можете перебросить кость и должны использовать новый результат.",
                              "Cuando sacas un 1 en el d20 de una tirada de ataque, prueba de característica o tirada "
                              "de salvación, puedes repetir el dado y debes usar el nuevo resultado.")),
                     passive(1, "brave", ("Brave", "Храбрый", "Valiente"),
                             ("You have advantage on saving throws against being Frightened.",
                              "У вас преимущество на спасброски от состояния испуганный.",
                              "Tienes ventaja en las tiradas de salvación contra quedar asustado."))],
        "dragonborn": [(1, "draconic_ancestry", "one_from_list", ("Draconic Ancestry", "Драконье происхождение", "Ascendencia dracónica"),
                        ("Choose a dragon type: it sets your breath weapon's damage type and area, and you have "
                         "resistance to that damage type.\n\n"
                         "- Black, blue, brass, bronze, copper: a 5 by 30 foot line, Dexterity saving throw.\n"
                         "- Gold, red: a 15-foot cone, Dexterity saving throw.\n"
                         "- Green, silver, white: a 15-foot cone, Constitution saving throw.",
                         "Выберите вид дракона: он определяет вид урона и область вашего оружия дыхания, и у вас "
                         "есть сопротивление этому виду урона.\n\n"
                         "- Чёрный, синий, латунный, бронзовый, медный: линия 5 на 30 футов, спасбросок Ловкости.\n"
                         "- Золотой, красный: конус 15 футов, спасбросок Ловкости.\n"
                         "- Зелёный, серебряный, белый: конус 15 футов, спасбросок Телосложения.",
                         "Elige un tipo de dragón: define el tipo de daño y el área de tu arma de aliento, y tienes "
                         "resistencia a ese tipo de daño.\n\n"
                         "- Negro, azul, latón, bronce, cobre: una línea de 5 por 30 pies, tirada de salvación de "
                         "Destreza.\n"
                         "- Oro, rojo: un cono de 15 pies, tirada de salvación de Destreza.\n"
                         "- Verde, plata, blanco: un cono de 15 pies, tirada de salvación de Constitución."),
                        {"options": DRAGONS}),
                       limited(1, "breath_weapon", ("Breath Weapon", "Оружие дыхания", "Arma de aliento"),
                               ("As an action, exhale energy in the area your ancestry sets. Each creature in it "
                                "makes the saving throw against DC 8 + your Constitution modifier + your proficiency "
                                "bonus, taking 2d6 damage of your ancestry's type on a failure or half as much on a "
                                "success. The damage is 3d6 from level 6, 4d6 from 11 and 5d6 from 16. The use "
                                "returns after a Short or Long Rest.",
                                "Действием выдохните энергию в области, которую задаёт ваше происхождение. Каждое "
                                "существо в ней проходит спасбросок со Сл 8 + модификатор Телосложения + бонус "
                                "мастерства и при провале получает 2к6 урона вида вашего предка, а при успехе — "
                                "половину. Урон равен 3к6 с 6 уровня, 4к6 с 11 и 5к6 с 16. Способность возвращается "
                                "после короткого или долгого отдыха.",
                                "Como acción, exhala energía en el área que fija tu ascendencia. Cada criatura en ella "
                                "hace la tirada de salvación contra CD 8 + tu modificador de Constitución + tu "
                                "bonificador por competencia, y recibe 2d6 de daño del tipo de tu ancestro si falla, o "
                                "la mitad si la supera. El daño es 3d6 desde el nivel 6, 4d6 desde el 11 y 5d6 desde "
                                "el 16. El uso vuelve tras un descanso corto o largo."), fixed(1), "short_rest")],
        "gnome": [DARKVISION, passive(1, "gnome_cunning", ("Gnome Cunning", "Гномья хитрость", "Astucia gnoma"),
                                      ("You have advantage on all Intelligence, Wisdom and Charisma saving throws "
                                       "against magic.",
                                       "У вас преимущество на все спасброски Интеллекта, Мудрости и Харизмы от магии.",
                                       "Tienes ventaja en todas las tiradas de salvación de Inteligencia, Sabiduría y "
                                       "Carisma contra la magia."))],
        "half_elf": [DARKVISION, FEY_ANCESTRY],
        "half_orc": [DARKVISION, RELENTLESS,
                     passive(1, "savage_attacks", ("Savage Attacks", "Свирепые атаки", "Ataques salvajes"),
                             ("When you score a critical hit with a melee weapon attack, roll one of the weapon's "
                              "damage dice one more time and add it to the critical's extra damage.",
                              "Получив критическое попадание рукопашной атакой оружием, бросьте одну из костей урона "
                              "оружия ещё раз и добавьте её к дополнительному урону критического попадания.",
                              "Cuando consigues un crítico con un ataque cuerpo a cuerpo con arma, tira una vez más "
                              "uno de los dados de daño del arma y súmalo al daño adicional del crítico."))],
        "tiefling": [DARKVISION, passive(1, "hellish_resistance", ("Hellish Resistance", "Адское сопротивление", "Resistencia infernal"),
                                         ("You have resistance to fire damage.", "У вас сопротивление урону огнём.",
                                          "Tienes resistencia al daño de fuego."))],
    },
    "subrace": {
        "mountain_dwarf": [passive(1, "dwarven_armor_training", ("Dwarven Armor Training", "Владение дварфийскими доспехами", "Entrenamiento enano con armaduras"),
                                   ("You are proficient with light and medium armor.",
                                    "Вы владеете лёгкими и средними доспехами.",
                                    "Eres competente con armaduras ligeras y medias."))],
        "hill_dwarf": [passive(1, "dwarven_toughness", ("Dwarven Toughness", "Дварфийская выдержка", "Dureza enana"),
                               ("Your hit point maximum increases by 1, and by 1 more every time you gain a level.",
                                "Ваш максимум хитов увеличивается на 1 и ещё на 1 с каждым новым уровнем.",
                                "Tus puntos de golpe máximos aumentan en 1, y en 1 más cada vez que subes de "
                                "nivel."))],
        "high_elf": [(1, "cantrip", "text", ("Cantrip", "Заговор", "Truco"),
                      ("You know one cantrip of your choice from the wizard spell list; Intelligence is your "
                       "spellcasting ability for it. Note it here.",
                       "Вы знаете один заговор на выбор из списка волшебника; базовая характеристика для него — "
                       "Интеллект. Запишите его здесь.",
                       "Conoces un truco a tu elección de la lista de mago; tu característica para lanzarlo es "
                       "Inteligencia. Anótalo aquí."), {})],
        "wood_elf": [passive(1, "mask_of_the_wild", ("Mask of the Wild", "Маскировка в дикой местности", "Máscara de la naturaleza"),
                             ("You can try to hide even when you are only lightly obscured by foliage, heavy rain, "
                              "falling snow, mist or other natural phenomena.",
                              "Вы можете пытаться спрятаться, даже если вас лишь слегка заслоняют листва, сильный "
                              "дождь, снегопад, туман или другие природные явления.",
                              "Puedes intentar esconderte aunque solo te oculten ligeramente el follaje, la lluvia "
                              "intensa, la nieve, la niebla u otros fenómenos naturales."))],
        "drow": [passive(1, "superior_darkvision", ("Superior Darkvision", "Превосходное тёмное зрение", "Visión en la oscuridad superior"),
                         ("Your darkvision reaches 120 feet: within that range you see in dim light as if it were "
                          "bright and in darkness as if it were dim, in shades of gray.",
                          "Ваше тёмное зрение достигает 120 футов: в этих пределах вы видите в тусклом свете как при "
                          "ярком, а в темноте как при тусклом, в оттенках серого.",
                          "Tu visión en la oscuridad llega a 120 pies: en ese alcance ves con luz tenue como si fuera "
                          "brillante y en la oscuridad como si fuera tenue, en tonos de gris."))],
        "lightfoot": [passive(1, "naturally_stealthy", ("Naturally Stealthy", "Естественная скрытность", "Sigiloso por naturaleza"),
                              ("You can try to hide even when you are obscured only by a creature at least one size "
                               "larger than you.",
                               "Вы можете пытаться спрятаться, даже если вас заслоняет только существо хотя бы на "
                               "один размер больше вас.",
                               "Puedes intentar esconderte aunque solo te oculte una criatura al menos un tamaño mayor "
                               "que tú."))],
        "stout": [passive(1, "stout_resilience", ("Stout Resilience", "Устойчивость коренастых", "Resistencia robusta"),
                          ("You have advantage on saving throws against poison and resistance to poison damage.",
                           "У вас преимущество на спасброски от яда и сопротивление урону ядом.",
                           "Tienes ventaja en las tiradas de salvación contra veneno y resistencia al daño de "
                           "veneno."))],
        "forest_gnome": [passive(1, "speak_with_small_beasts", ("Speak with Small Beasts", "Разговор с маленькими зверями", "Hablar con bestias pequeñas"),
                                 ("Through sounds and gestures you can communicate simple ideas with Small or smaller "
                                  "beasts.",
                                  "Звуками и жестами вы можете передавать простые мысли зверям размера Маленький или "
                                  "меньше.",
                                  "Mediante sonidos y gestos puedes comunicar ideas sencillas a bestias Pequeñas o "
                                  "menores."))],
        "rock_gnome": [passive(1, "tinker", ("Tinker", "Жестянщик", "Manitas"),
                               ("With tinker's tools, spend 1 hour and 10 gp of materials to build a Tiny clockwork "
                                "device (AC 5, 1 hit point): a toy that moves 5 feet in a random direction each of "
                                "your turns, a fire starter, or a music box that plays one song. It works for 24 "
                                "hours unless you spend 1 hour repairing it, and you can take it apart to recover the "
                                "materials. You can have up to three such devices at a time.",
                                "С инструментами жестянщика потратьте 1 час и материалы на 10 зм, чтобы собрать "
                                "крохотное заводное устройство (КД 5, 1 хит): игрушку, которая в каждый ваш ход "
                                "проходит 5 футов в случайном направлении, огниво или музыкальную шкатулку с одной "
                                "мелодией. Оно работает 24 часа, если не потратить 1 час на ремонт, и его можно "
                                "разобрать, вернув материалы. Одновременно у вас может быть до трёх таких "
                                "устройств.",
                                "Con herramientas de hojalatero, dedica 1 hora y 10 po de materiales a construir un "
                                "artilugio de relojería Diminuto (CA 5, 1 punto de golpe): un juguete que avanza 5 "
                                "pies en una dirección al azar en cada uno de tus turnos, un encendedor o una caja de "
                                "música que toca una canción. Funciona 24 horas salvo que dediques 1 hora a "
                                "repararlo, y puedes desmontarlo para recuperar los materiales. Puedes tener hasta "
                                "tres artilugios a la vez."))],
    },
}

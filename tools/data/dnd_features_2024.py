"""Class, subclass and species features of D&D 2024 (SRD 5.2)."""
from dnd_feature_rows import *  # noqa: F401,F403
from dnd_features_5 import CLASSES_5, ORIGINS_5, SUBCLASSES_5  # noqa: F401 (rows both editions share)


CLASSES_2024 = {
    "barbarian": [
        rage("one_at_short_rest"), UNARMORED_CON, WEAPON_MASTERY,
        passive(2, "reckless_attack", ("Reckless Attack", "Безрассудная атака", "Ataque temerario"),
                ("When you make your first attack roll on your turn, you can attack recklessly: until the start of "
                 "your next turn you have advantage on attack rolls that use Strength, and attack rolls against you "
                 "have advantage as well.",
                 "Делая первый бросок атаки в свой ход, вы можете атаковать безрассудно: до начала вашего следующего "
                 "хода у вас преимущество на броски атаки, использующие Силу, но и броски атаки по вам совершаются "
                 "с преимуществом.",
                 "Al hacer tu primera tirada de ataque en tu turno puedes atacar de forma temeraria: hasta el inicio "
                 "de tu siguiente turno tienes ventaja en las tiradas de ataque que usan Fuerza, pero las tiradas de "
                 "ataque contra ti también tienen ventaja.")),
        passive(2, "danger_sense", ("Danger Sense", "Чувство опасности", "Sentir el peligro"),
                ("You have advantage on every Dexterity saving throw unless you have the Incapacitated condition.",
                 "У вас преимущество на каждый спасбросок Ловкости, кроме случаев, когда вы недееспособны.",
                 "Tienes ventaja en toda tirada de salvación de Destreza salvo si estás incapacitado.")),
        EXTRA_ATTACK,
        passive(5, "fast_movement", ("Fast Movement", "Быстрое передвижение", "Movimiento rápido"),
                ("Your Speed increases by 10 feet while you aren't wearing Heavy armor.",
                 "Пока на вас нет тяжёлого доспеха, ваша скорость увеличивается на 10 футов.",
                 "Tu velocidad aumenta 10 pies mientras no lleves armadura pesada.")),
        passive(9, "brutal_strike", ("Brutal Strike", "Жестокий удар", "Golpe brutal"),
                ("When you use Reckless Attack, you can give up advantage on one Strength-based attack roll on that "
                 "turn (the roll must not have disadvantage). If it hits, the target takes an extra 1d10 damage of "
                 "the weapon's or Unarmed Strike's type, and you apply one effect:\n\n"
                 "- Forceful Blow: the target is pushed 15 feet straight away from you, and you can move up to half "
                 "your Speed toward it without provoking Opportunity Attacks.\n"
                 "- Hamstring Blow: the target's Speed drops by 15 feet until the start of your next turn (only the "
                 "most recent Hamstring Blow counts).\n\n"
                 "At barbarian level 13 you add Staggering Blow (disadvantage on the target's next saving throw, and "
                 "it can't make Opportunity Attacks until the start of your next turn) and Sundering Blow (the next "
                 "attack roll another creature makes against the target before then gains +5). At level 17 the "
                 "extra damage is 2d10 and you apply two different effects.",
                 "Используя Безрассудную атаку, вы можете отказаться от преимущества на один бросок атаки Силой в "
                 "этот ход (у броска не должно быть помехи). При попадании цель получает дополнительно 1к10 урона "
                 "того же вида, что у оружия или безоружного удара, и вы применяете один эффект:\n\n"
                 "- Мощный удар: цель отталкивается на 15 футов прямо от вас, а вы можете переместиться к ней на "
                 "половину скорости, не провоцируя атак по возможности.\n"
                 "- Подрезающий удар: скорость цели уменьшается на 15 футов до начала вашего следующего хода "
                 "(действует только последний такой удар).\n\n"
                 "С 13 уровня варвара добавляются Ошеломляющий удар (помеха на следующий спасбросок цели, и до "
                 "начала вашего следующего хода она не совершает атак по возможности) и Раскалывающий удар "
                 "(следующий бросок атаки другого существа по цели до того момента получает +5). С 17 уровня "
                 "дополнительный урон равен 2к10, и вы применяете два разных эффекта.",
                 "Cuando usas Ataque temerario, puedes renunciar a la ventaja en una tirada de ataque de Fuerza de "
                 "ese turno (la tirada no debe tener desventaja). Si impacta, el objetivo recibe 1d10 de daño extra "
                 "del tipo del arma o del golpe sin armas, y aplicas un efecto:\n\n"
                 "- Golpe contundente: empujas al objetivo 15 pies en línea recta alejándolo de ti, y puedes moverte "
                 "hasta la mitad de tu velocidad hacia él sin provocar ataques de oportunidad.\n"
                 "- Golpe al tendón: la velocidad del objetivo se reduce 15 pies hasta el inicio de tu siguiente "
                 "turno (solo cuenta el golpe al tendón más reciente).\n\n"
                 "A nivel 13 de bárbaro se añaden Golpe tambaleante (desventaja en la siguiente tirada de salvación "
                 "del objetivo, que no puede hacer ataques de oportunidad hasta el inicio de tu siguiente turno) y "
                 "Golpe demoledor (la siguiente tirada de ataque de otra criatura contra el objetivo antes de ese "
                 "momento gana +5). A nivel 17 el daño extra es 2d10 y aplicas dos efectos distintos.")),
        passive(11, "relentless_rage", ("Relentless Rage", "Непреклонная ярость", "Furia implacable"),
                ("If you drop to 0 Hit Points while your Rage is active and don't die outright, make a DC 10 "
                 "Constitution saving throw. On a success your Hit Points become twice your barbarian level instead. "
                 "Each later use raises the DC by 5; it returns to 10 when you finish a Short or Long Rest.",
                 "Если в ярости ваши хиты опускаются до 0, но вы не умираете сразу, совершите спасбросок "
                 "Телосложения Сл 10. При успехе ваши хиты вместо этого становятся равны удвоенному уровню варвара. "
                 "Каждое следующее использование повышает Сл на 5; после короткого или долгого отдыха она снова "
                 "равна 10.",
                 "Si caes a 0 puntos de golpe con la furia activa y no mueres en el acto, haz una tirada de salvación "
                 "de Constitución CD 10. Si la superas, tus puntos de golpe pasan a ser el doble de tu nivel de "
                 "bárbaro. Cada uso posterior sube la CD en 5; vuelve a 10 al terminar un descanso corto o largo.")),
    ],
    "bard": [
        bardic_2024(5), expertise(2),
        passive(2, "jack_of_all_trades", ("Jack of All Trades", "Мастер на все руки", "Aprendiz de todo"),
                ("Add half your Proficiency Bonus (round down) to any ability check that uses a skill you aren't "
                 "proficient in and that doesn't already include your Proficiency Bonus.",
                 "Добавляйте половину бонуса мастерства (с округлением вниз) к любой проверке характеристики с "
                 "навыком, которым вы не владеете, если бонус мастерства к ней ещё не добавлен.",
                 "Suma la mitad de tu bonificador por competencia (redondeando hacia abajo) a cualquier prueba de "
                 "característica con una habilidad en la que no seas competente y que no incluya ya ese "
                 "bonificador.")),
        passive(7, "countercharm", ("Countercharm", "Контрочарование", "Contraencantamiento"),
                ("When you or a creature within 30 feet of you fails a saving throw against an effect that applies "
                 "or ends the Charmed or Frightened condition, you can take a Reaction to have the save rerolled; "
                 "the new roll has advantage.",
                 "Когда вы или существо в пределах 30 футов от вас проваливает спасбросок против эффекта, который "
                 "накладывает или оканчивает состояние «очарованный» или «испуганный», вы можете реакцией заставить "
                 "перебросить спасбросок; новый бросок совершается с преимуществом.",
                 "Cuando tú o una criatura a 30 pies o menos de ti falláis una tirada de salvación contra un efecto "
                 "que aplica o termina el estado hechizado o asustado, puedes usar tu reacción para que se repita la "
                 "tirada con ventaja.")),
        expertise(9, "expertise_2"),
        (10, "magical_secrets", "text", ("Magical Secrets", "Тайны магии", "Secretos mágicos"),
         ("Whenever you gain new prepared bard spells or replace one, you may take it from the bard, cleric, druid "
          "or wizard list; spells chosen this way count as bard spells for you. Note them here.",
          "Получая новые подготовленные заклинания барда или заменяя их, вы можете брать их из списков барда, "
          "жреца, друида или волшебника; выбранные так заклинания считаются для вас заклинаниями барда. "
          "Запишите их здесь.",
          "Cuando obtienes nuevos conjuros de bardo preparados o reemplazas uno, puedes tomarlo de las listas de "
          "bardo, clérigo, druida o mago; los conjuros elegidos así cuentan como conjuros de bardo para ti. "
          "Anótalos aquí."), {}),
    ],
    "cleric": [
        (1, "divine_order", "one_from_list", ("Divine Order", "Божественный порядок", "Orden divina"),
         ("Choose your sacred role:\n\n"
          "- Protector: proficiency with Martial weapons and training with Heavy armor.\n"
          "- Thaumaturge: one extra cleric cantrip, and you add your Wisdom modifier (minimum +1) to your "
          "Intelligence (Arcana or Religion) checks.",
          "Выберите свою священную роль:\n\n"
          "- Защитник: владение воинским оружием и тяжёлыми доспехами.\n"
          "- Чудотворец: один дополнительный заговор жреца, а к проверкам Интеллекта (Магия или Религия) вы "
          "добавляете модификатор Мудрости (минимум +1).",
          "Elige tu papel sagrado:\n\n"
          "- Protector: competencia con armas marciales y entrenamiento con armadura pesada.\n"
          "- Taumaturgo: un truco de clérigo adicional, y sumas tu modificador de Sabiduría (mínimo +1) a tus "
          "pruebas de Inteligencia (Conocimiento arcano o Religión)."),
         {"options": {"protector": ("Protector", "Защитник", "Protector"),
                      "thaumaturge": ("Thaumaturge", "Чудотворец", "Taumaturgo")}}),
        channel(2, table((2, 2), (6, 3), (18, 4)), "one_at_short_rest"),
        passive(5, "sear_undead", ("Sear Undead", "Испепеление нежити", "Abrasar muertos vivientes"),
                ("When you use Turn Undead, roll a number of d8s equal to your Wisdom modifier (minimum one). Each "
                 "Undead that fails its save against it takes the total as radiant damage; the damage doesn't end "
                 "the turning.",
                 "Используя Изгнание нежити, бросьте к8 в количестве, равном модификатору Мудрости (минимум одну). "
                 "Каждая нежить, проваливающая спасбросок, получает сумму как урон излучением; этот урон не "
                 "прекращает изгнание.",
                 "Cuando usas Expulsar muertos vivientes, tira tantos d8 como tu modificador de Sabiduría (mínimo "
                 "uno). Cada muerto viviente que falle la salvación recibe el total como daño radiante; ese daño no "
                 "pone fin a la expulsión.")),
        limited(10, "divine_intervention", ("Divine Intervention", "Божественное вмешательство", "Intervención divina"),
                ("As a Magic action, cast any cleric spell of level 5 or lower that isn't cast as a Reaction, without "
                 "expending a spell slot and without Material components. You can't do so again until you finish a "
                 "Long Rest.",
                 "Действием Магия сотворите любое заклинание жреца 5 уровня или ниже, которое не накладывается "
                 "реакцией, не тратя ячейку и без материальных компонентов. Снова вы сможете сделать это только "
                 "после долгого отдыха.",
                 "Como acción de Magia, lanza cualquier conjuro de clérigo de nivel 5 o inferior que no se lance como "
                 "reacción, sin gastar un espacio de conjuro ni componentes materiales. No puedes volver a hacerlo "
                 "hasta terminar un descanso largo."), fixed(1), "long_rest"),
    ],
    "druid": [
        DRUIDIC_2024,
        (1, "primal_order", "one_from_list", ("Primal Order", "Изначальный порядок", "Orden primigenia"),
         ("Choose your primal role:\n\n"
          "- Magician: one extra druid cantrip, and you add your Wisdom modifier (minimum +1) to your Intelligence "
          "(Arcana or Nature) checks.\n"
          "- Warden: proficiency with Martial weapons and training with Medium armor.",
          "Выберите свою изначальную роль:\n\n"
          "- Маг: один дополнительный заговор друида, а к проверкам Интеллекта (Магия или Природа) вы добавляете "
          "модификатор Мудрости (минимум +1).\n"
          "- Хранитель: владение воинским оружием и средними доспехами.",
          "Elige tu papel primigenio:\n\n"
          "- Mago: un truco de druida adicional, y sumas tu modificador de Sabiduría (mínimo +1) a tus pruebas de "
          "Inteligencia (Conocimiento arcano o Naturaleza).\n"
          "- Guardián: competencia con armas marciales y entrenamiento con armadura media."),
         {"options": {"magician": ("Magician", "Маг", "Mago"), "warden": ("Warden", "Хранитель", "Guardián")}}),
        limited(2, "wild_shape", ("Wild Shape", "Дикий облик", "Forma salvaje"),
                ("As a Bonus Action you take the shape of a Beast form you know: 4 forms of Challenge Rating up to "
                 "1/4 and without a Fly Speed at druid level 2, 6 forms up to CR 1/2 at level 4, 8 forms up to CR 1 "
                 "(flying allowed) at level 8. You gain temporary Hit Points equal to your druid level. The form "
                 "lasts a number of hours equal to half your druid level, or until you use Wild Shape again, are "
                 "Incapacitated or die; you can leave it early as a Bonus Action.\n\n"
                 "You keep your Hit Points, Hit Dice, Intelligence, Wisdom and Charisma, class features and "
                 "languages, take the beast's other statistics, and can't cast spells (Concentration isn't broken). "
                 "You have 2 uses, 3 at level 6 and 4 at level 17; you regain one when you finish a Short Rest and "
                 "all of them on a Long Rest.",
                 "Бонусным действием вы принимаете известный вам облик зверя: 4 облика с показателем опасности до "
                 "1/4 и без скорости полёта на 2 уровне друида, 6 обликов до ПО 1/2 на 4 уровне, 8 обликов до ПО 1 "
                 "(полёт разрешён) на 8 уровне. Вы получаете временные хиты, равные уровню друида. Облик держится "
                 "число часов, равное половине уровня друида, или пока вы снова не используете Дикий облик, не "
                 "станете недееспособным или не умрёте; выйти из него раньше можно бонусным действием.\n\n"
                 "Вы сохраняете хиты, кости хитов, Интеллект, Мудрость и Харизму, умения класса и языки, берёте "
                 "остальные параметры зверя и не можете творить заклинания (концентрация не прерывается). У вас 2 "
                 "использования, 3 с 6 уровня и 4 с 17 уровня; после короткого отдыха восстанавливается одно, после "
                 "долгого отдыха — все.",
                 "Como acción adicional adoptas una forma de bestia que conozcas: 4 formas de valor de desafío hasta "
                 "1/4 y sin velocidad de vuelo a nivel 2 de druida, 6 formas hasta VD 1/2 a nivel 4, 8 formas hasta "
                 "VD 1 (con vuelo) a nivel 8. Ganas puntos de golpe temporales iguales a tu nivel de druida. La forma "
                 "dura tantas horas como la mitad de tu nivel de druida, o hasta que vuelvas a usar Forma salvaje, "
                 "quedes incapacitado o mueras; puedes dejarla antes como acción adicional.\n\n"
                 "Conservas tus puntos de golpe, dados de golpe, Inteligencia, Sabiduría y Carisma, rasgos de clase e "
                 "idiomas, tomas el resto de estadísticas de la bestia y no puedes lanzar conjuros (la concentración "
                 "no se rompe). Tienes 2 usos, 3 a nivel 6 y 4 a nivel 17; recuperas uno al terminar un descanso "
                 "corto y todos al terminar un descanso largo."),
                table((2, 2), (6, 3), (17, 4)), "one_at_short_rest"),
        passive(2, "wild_companion", ("Wild Companion", "Дикий спутник", "Compañero salvaje"),
                ("As a Magic action, expend a spell slot or a use of Wild Shape to cast Find Familiar without "
                 "Material components. The familiar is a Fey and vanishes when you finish a Long Rest.",
                 "Действием Магия потратьте ячейку или использование Дикого облика, чтобы сотворить Поиск фамильяра "
                 "без материальных компонентов. Фамильяр — фея и исчезает, когда вы заканчиваете долгий отдых.",
                 "Como acción de Magia, gasta un espacio de conjuro o un uso de Forma salvaje para lanzar Encontrar "
                 "familiar sin componentes materiales. El familiar es un feérico y desaparece al terminar un "
                 "descanso largo.")),
        passive(5, "wild_resurgence", ("Wild Resurgence", "Дикое возрождение", "Resurgir salvaje"),
                ("Once on each of your turns, if you have no Wild Shape uses left, you can expend a spell slot (no "
                 "action) to regain one use. You can also expend a Wild Shape use (no action) to gain a level 1 spell "
                 "slot; you can't do that again until you finish a Long Rest.",
                 "Раз в свой ход, если у вас не осталось использований Дикого облика, вы можете потратить ячейку "
                 "(без действия), чтобы вернуть одно использование. Также можно потратить использование Дикого "
                 "облика (без действия), чтобы получить ячейку 1 уровня; снова так можно сделать только после "
                 "долгого отдыха.",
                 "Una vez en cada uno de tus turnos, si no te quedan usos de Forma salvaje, puedes gastar un espacio "
                 "de conjuro (sin acción) para recuperar uno. También puedes gastar un uso de Forma salvaje (sin "
                 "acción) para obtener un espacio de conjuro de nivel 1; no puedes repetirlo hasta terminar un "
                 "descanso largo.")),
    ],
    "fighter": [
        fighting_style(1, STYLES_2024),
        limited(1, "second_wind", ("Second Wind", "Второе дыхание", "Tomar aliento"),
                ("As a Bonus Action you regain Hit Points equal to 1d10 + your fighter level. You have 2 uses, 3 at "
                 "fighter level 4 and 4 at level 10; you regain one when you finish a Short Rest and all of them "
                 "when you finish a Long Rest.",
                 "Бонусным действием вы восстанавливаете 1к10 + уровень воина хитов. У вас 2 использования, 3 с 4 "
                 "уровня воина и 4 с 10 уровня; после короткого отдыха восстанавливается одно, после долгого "
                 "отдыха — все.",
                 "Como acción adicional recuperas 1d10 + tu nivel de guerrero en puntos de golpe. Tienes 2 usos, 3 a "
                 "nivel 4 de guerrero y 4 a nivel 10; recuperas uno al terminar un descanso corto y todos al terminar "
                 "un descanso largo."),
                table((1, 2), (4, 3), (10, 4)), "one_at_short_rest"),
        WEAPON_MASTERY, ACTION_SURGE_2024,
        passive(2, "tactical_mind", ("Tactical Mind", "Тактический ум", "Mente táctica"),
                ("When you fail an ability check, you can expend a use of Second Wind to roll 1d10 and add it to the "
                 "check, possibly turning it into a success. If the check still fails, the use isn't spent.",
                 "Провалив проверку характеристики, вы можете потратить использование Второго дыхания, чтобы бросить "
                 "1к10 и добавить результат к проверке, возможно превратив её в успех. Если проверка всё равно "
                 "провалена, использование не тратится.",
                 "Cuando fallas una prueba de característica, puedes gastar un uso de Tomar aliento para tirar 1d10 "
                 "y sumarlo a la prueba, lo que puede convertirla en un éxito. Si aun así falla, el uso no se gasta.")),
        EXTRA_ATTACK, INDOMITABLE_2024,
    ],
    "monk": [
        passive(1, "martial_arts", ("Martial Arts", "Боевые искусства", "Artes marciales"),
                ("While you are unarmed or wield only Monk weapons (Simple Melee weapons and Martial Melee weapons "
                 "with the Light property) and wear no armor and no Shield:\n\n"
                 "- you can make one Unarmed Strike as a Bonus Action;\n"
                 "- you can roll your Martial Arts die in place of the normal damage of your Unarmed Strikes and "
                 "Monk weapons: 1d6, 1d8 at monk level 5, 1d10 at 11, 1d12 at 17;\n"
                 "- you can use Dexterity instead of Strength for their attack and damage rolls and for the save DC "
                 "of your Grapple and Shove.",
                 "Пока вы без оружия или используете только оружие монаха (простое рукопашное и воинское рукопашное "
                 "со свойством «лёгкое») и не носите ни доспеха, ни щита:\n\n"
                 "- вы можете совершить один безоружный удар бонусным действием;\n"
                 "- вместо обычного урона безоружных ударов и оружия монаха вы можете бросать кость боевых искусств: "
                 "1к6, 1к8 с 5 уровня монаха, 1к10 с 11, 1к12 с 17;\n"
                 "- для их бросков атаки и урона, а также для Сл захвата и толчка вы можете использовать Ловкость "
                 "вместо Силы.",
                 "Mientras estés desarmado o empuñes solo armas de monje (armas sencillas cuerpo a cuerpo y armas "
                 "marciales cuerpo a cuerpo con la propiedad ligera) y no lleves armadura ni escudo:\n\n"
                 "- puedes hacer un golpe sin armas como acción adicional;\n"
                 "- puedes tirar tu dado de artes marciales en lugar del daño normal de tus golpes sin armas y armas "
                 "de monje: 1d6, 1d8 a nivel 5 de monje, 1d10 a nivel 11, 1d12 a nivel 17;\n"
                 "- puedes usar Destreza en lugar de Fuerza en sus tiradas de ataque y de daño y en la CD de tus "
                 "agarres y empujones.")),
        UNARMORED_WIS,
        limited(2, "monks_focus", ("Monk's Focus", "Сосредоточенность монаха", "Concentración del monje"),
                ("You have Focus Points equal to your monk level and regain all of them when you finish a Short or "
                 "Long Rest. Saves against your monk features use DC 8 + your Wisdom modifier + Proficiency Bonus.\n\n"
                 "- Flurry of Blows: spend 1 point to make two Unarmed Strikes as a Bonus Action.\n"
                 "- Patient Defense: take the Disengage action as a Bonus Action, or spend 1 point to take both "
                 "Disengage and Dodge with it.\n"
                 "- Step of the Wind: take the Dash action as a Bonus Action, or spend 1 point to take both "
                 "Disengage and Dash with it and double your jump distance for the turn.",
                 "У вас есть очки сосредоточенности в количестве, равном уровню монаха; все они восстанавливаются "
                 "после короткого или долгого отдыха. Спасброски против ваших умений монаха совершаются со Сл 8 + "
                 "модификатор Мудрости + бонус мастерства.\n\n"
                 "- Шквал ударов: потратьте 1 очко, чтобы бонусным действием совершить два безоружных удара.\n"
                 "- Терпеливая оборона: совершите Отход бонусным действием или потратьте 1 очко, чтобы совершить им "
                 "и Отход, и Уклонение.\n"
                 "- Поступь ветра: совершите Рывок бонусным действием или потратьте 1 очко, чтобы совершить им и "
                 "Отход, и Рывок, а дальность прыжков в этот ход удвоить.",
                 "Tienes puntos de concentración iguales a tu nivel de monje y los recuperas todos al terminar un "
                 "descanso corto o largo. Las salvaciones contra tus rasgos de monje usan CD 8 + tu modificador de "
                 "Sabiduría + tu bonificador por competencia.\n\n"
                 "- Ráfaga de golpes: gasta 1 punto para hacer dos golpes sin armas como acción adicional.\n"
                 "- Defensa paciente: realiza la acción de Retirada como acción adicional, o gasta 1 punto para "
                 "realizar con ella Retirada y Esquivar.\n"
                 "- Paso del viento: realiza la acción de Carrera como acción adicional, o gasta 1 punto para "
                 "realizar con ella Retirada y Carrera y duplicar tu distancia de salto ese turno."),
                per_level(1), "short_rest"),
        limited(2, "uncanny_metabolism", ("Uncanny Metabolism", "Необычный метаболизм", "Metabolismo asombroso"),
                ("When you roll Initiative, you can regain all expended Focus Points and regain Hit Points equal to "
                 "one roll of your Martial Arts die + your monk level. You can't do so again until you finish a Long "
                 "Rest.",
                 "Бросая инициативу, вы можете восстановить все потраченные очки сосредоточенности и хиты в "
                 "количестве броска кости боевых искусств + уровень монаха. Снова это можно сделать только после "
                 "долгого отдыха.",
                 "Al tirar iniciativa puedes recuperar todos los puntos de concentración gastados y tantos puntos de "
                 "golpe como una tirada de tu dado de artes marciales + tu nivel de monje. No puedes volver a "
                 "hacerlo hasta terminar un descanso largo."), fixed(1), "long_rest"),
        passive(3, "deflect_attacks", ("Deflect Attacks", "Отражение атак", "Desviar ataques"),
                ("When an attack roll hits you and its damage includes bludgeoning, piercing or slashing damage, "
                 "you can take a Reaction to reduce the attack's total damage by 1d10 + your Dexterity modifier + "
                 "your monk level.\n\n"
                 "If that brings the damage to 0, you can spend 1 Focus Point to redirect the blow at a creature you "
                 "can see within 5 feet (for a melee attack) or within 60 feet and not behind Total Cover (for a "
                 "ranged one). It makes a Dexterity saving throw against your monk DC or takes two rolls of your "
                 "Martial Arts die + your Dexterity modifier, of the attack's damage type.",
                 "Когда бросок атаки попадает по вам и её урон включает дробящий, колющий или рубящий урон, вы можете "
                 "реакцией уменьшить весь урон атаки на 1к10 + модификатор Ловкости + уровень монаха.\n\n"
                 "Если урон стал 0, вы можете потратить 1 очко сосредоточенности и перенаправить удар в видимое вами "
                 "существо в пределах 5 футов (для рукопашной атаки) или в пределах 60 футов без полного укрытия "
                 "(для дальнобойной). Оно совершает спасбросок Ловкости против Сл ваших умений монаха, иначе "
                 "получает урон двух бросков кости боевых искусств + модификатор Ловкости того же вида, что у атаки.",
                 "Cuando una tirada de ataque te impacta y su daño incluye daño contundente, perforante o cortante, "
                 "puedes usar tu reacción para reducir el daño total del ataque en 1d10 + tu modificador de Destreza "
                 "+ tu nivel de monje.\n\n"
                 "Si así lo dejas en 0, puedes gastar 1 punto de concentración para desviar el golpe hacia una "
                 "criatura que veas a 5 pies o menos (si el ataque era cuerpo a cuerpo) o a 60 pies o menos y sin "
                 "cobertura total (si era a distancia). Hace una tirada de salvación de Destreza contra tu CD de "
                 "monje o recibe dos tiradas de tu dado de artes marciales + tu modificador de Destreza, del tipo de "
                 "daño del ataque.")),
        EXTRA_ATTACK,
        passive(5, "stunning_strike", ("Stunning Strike", "Оглушающий удар", "Golpe aturdidor"),
                ("Once per turn, when you hit a creature with a Monk weapon or an Unarmed Strike, you can spend 1 "
                 "Focus Point. The target makes a Constitution saving throw against your monk DC. On a failure it has "
                 "the Stunned condition until the start of your next turn; on a success its Speed is halved until "
                 "then, and the next attack roll against it before then has advantage.",
                 "Раз в ход, попав по существу оружием монаха или безоружным ударом, вы можете потратить 1 очко "
                 "сосредоточенности. Цель совершает спасбросок Телосложения против Сл ваших умений монаха. При "
                 "провале она ошеломлённая до начала вашего следующего хода; при успехе её скорость до того момента "
                 "уменьшена вдвое, а следующий бросок атаки по ней до того момента совершается с преимуществом.",
                 "Una vez por turno, cuando impactas a una criatura con un arma de monje o un golpe sin armas, puedes "
                 "gastar 1 punto de concentración. El objetivo hace una tirada de salvación de Constitución contra tu "
                 "CD de monje. Si falla, queda aturdido hasta el inicio de tu siguiente turno; si la supera, su "
                 "velocidad se reduce a la mitad hasta entonces y la siguiente tirada de ataque contra él antes de "
                 "ese momento tiene ventaja.")),
        EVASION_2024,
    ],
    "paladin": [
        LAY_ON_HANDS_2024, WEAPON_MASTERY, fighting_style(2, STYLES_2024),
        limited(2, "paladins_smite", ("Paladin's Smite", "Кара паладина", "Castigo del paladín"),
                ("You always have Divine Smite prepared, and you can cast it once without expending a spell slot; "
                 "you regain that use when you finish a Long Rest. Divine Smite is a Bonus Action right after you "
                 "hit with a Melee weapon or an Unarmed Strike: the target takes an extra 2d8 radiant damage (+1d8 "
                 "per slot level above 1, and +1d8 against a Fiend or an Undead).",
                 "Божественная кара всегда у вас подготовлена, и один раз вы можете сотворить её, не тратя ячейку; "
                 "это использование возвращается после долгого отдыха. Божественная кара — бонусное действие сразу "
                 "после попадания рукопашным оружием или безоружным ударом: цель получает дополнительно 2к8 урона "
                 "излучением (+1к8 за каждый уровень ячейки выше 1 и +1к8 против исчадия или нежити).",
                 "Siempre tienes preparado Castigo divino y puedes lanzarlo una vez sin gastar un espacio de conjuro; "
                 "recuperas ese uso al terminar un descanso largo. Castigo divino es una acción adicional justo "
                 "después de impactar con un arma cuerpo a cuerpo o un golpe sin armas: el objetivo recibe 2d8 de "
                 "daño radiante extra (+1d8 por cada nivel del espacio por encima de 1, y +1d8 contra un infernal o "
                 "un muerto viviente)."), fixed(1), "long_rest"),
        channel(3, table((3, 2), (11, 3)), "one_at_short_rest"), EXTRA_ATTACK,
        passive(6, "aura_of_protection", ("Aura of Protection", "Аура защиты", "Aura de protección"),
                ("While you aren't Incapacitated, you and your allies in a 10-foot Emanation around you add your "
                 "Charisma modifier (minimum +1) to saving throws. A creature gains this bonus from only one such "
                 "aura at a time. At paladin level 18 the aura reaches 30 feet.",
                 "Пока вы дееспособны, вы и ваши союзники в эманации 10 футов вокруг вас добавляют ваш модификатор "
                 "Харизмы (минимум +1) к спасброскам. Существо получает этот бонус только от одной такой ауры "
                 "одновременно. С 18 уровня паладина аура достигает 30 футов.",
                 "Mientras no estés incapacitado, tú y tus aliados en una emanación de 10 pies a tu alrededor sumáis "
                 "tu modificador de Carisma (mínimo +1) a las tiradas de salvación. Una criatura solo obtiene este "
                 "bonificador de un aura así a la vez. A nivel 18 de paladín el aura alcanza 30 pies.")),
    ],
    "ranger": [
        limited(1, "favored_enemy", ("Favored Enemy", "Избранный враг", "Enemigo predilecto"),
                ("You always have Hunter's Mark prepared and can cast it without expending a spell slot: twice, 3 "
                 "times at ranger level 5, 4 at 9, 5 at 13 and 6 at 17. You regain these uses when you finish a Long "
                 "Rest.",
                 "Метка охотника всегда у вас подготовлена, и вы можете сотворить её, не тратя ячейку: дважды, 3 "
                 "раза с 5 уровня следопыта, 4 с 9, 5 с 13 и 6 с 17. Эти использования восстанавливаются после "
                 "долгого отдыха.",
                 "Siempre tienes preparada Marca del cazador y puedes lanzarla sin gastar un espacio de conjuro: dos "
                 "veces, 3 a nivel 5 de explorador, 4 a nivel 9, 5 a nivel 13 y 6 a nivel 17. Recuperas estos usos "
                 "al terminar un descanso largo."),
                table((1, 2), (5, 3), (9, 4), (13, 5), (17, 6)), "long_rest"),
        WEAPON_MASTERY, expertise(2, "deft_explorer"), fighting_style(2, STYLES_2024), EXTRA_ATTACK,
        expertise(9, "expertise"),
        limited(10, "tireless", ("Tireless", "Неутомимый", "Incansable"),
                ("As a Magic action, you gain temporary Hit Points equal to 1d8 + your Wisdom modifier (minimum 1). "
                 "You can do this a number of times equal to your Wisdom modifier (minimum once) and regain the uses "
                 "when you finish a Long Rest. In addition, each time you finish a Short Rest your Exhaustion level "
                 "drops by 1.",
                 "Действием Магия вы получаете временные хиты, равные 1к8 + модификатор Мудрости (минимум 1). Число "
                 "использований равно модификатору Мудрости (минимум одно); они восстанавливаются после долгого "
                 "отдыха. Кроме того, после каждого короткого отдыха ваше истощение уменьшается на 1 уровень.",
                 "Como acción de Magia ganas puntos de golpe temporales iguales a 1d8 + tu modificador de Sabiduría "
                 "(mínimo 1). Puedes hacerlo tantas veces como tu modificador de Sabiduría (mínimo una) y recuperas "
                 "los usos al terminar un descanso largo. Además, cada vez que terminas un descanso corto tu nivel de "
                 "cansancio baja en 1."), ability("wis"), "long_rest"),
        limited(14, "natures_veil", ("Nature's Veil", "Покров природы", "Velo natural"),
                ("As a Bonus Action, you have the Invisible condition until the end of your next turn. You can do "
                 "this a number of times equal to your Wisdom modifier (minimum once) and regain the uses when you "
                 "finish a Long Rest.",
                 "Бонусным действием вы становитесь невидимым до конца своего следующего хода. Число использований "
                 "равно модификатору Мудрости (минимум одно); они восстанавливаются после долгого отдыха.",
                 "Como acción adicional quedas invisible hasta el final de tu siguiente turno. Puedes hacerlo tantas "
                 "veces como tu modificador de Sabiduría (mínimo una) y recuperas los usos al terminar un descanso "
                 "largo."), ability("wis"), "long_rest"),
    ],
    "rogue": [
        expertise(1), SNEAK,
        passive(1, "thieves_cant", ("Thieves' Cant", "Воровской жаргон", "Jerga de ladrones"),
                ("You know Thieves' Cant, a secret mix of dialect, jargon and code for hiding messages in ordinary "
                 "talk, and one other language of your choice.",
                 "Вы знаете воровской жаргон — тайную смесь диалекта, жаргона и шифра, позволяющую прятать послания "
                 "в обычном разговоре, — и ещё один язык на выбор.",
                 "Conoces la jerga de ladrones, una mezcla secreta de dialecto, argot y código para esconder mensajes "
                 "en una conversación corriente, y otro idioma a tu elección.")),
        WEAPON_MASTERY, CUNNING,
        passive(3, "steady_aim", ("Steady Aim", "Точное прицеливание", "Puntería firme"),
                ("As a Bonus Action, if you haven't moved this turn, you gain advantage on your next attack roll "
                 "this turn; your Speed becomes 0 until the end of the turn.",
                 "Если в этот ход вы ещё не перемещались, бонусным действием получите преимущество на следующий "
                 "бросок атаки в этом ходу; до конца хода ваша скорость равна 0.",
                 "Como acción adicional, si no te has movido en este turno, obtienes ventaja en tu siguiente tirada "
                 "de ataque de este turno; tu velocidad pasa a 0 hasta el final del turno.")),
        passive(5, "cunning_strike", ("Cunning Strike", "Хитрый удар", "Golpe astuto"),
                ("When you deal Sneak Attack damage, you can give up some of its dice (before rolling) to add an "
                 "effect; saves use DC 8 + your Dexterity modifier + Proficiency Bonus.\n\n"
                 "- Poison (cost 1d6): the target makes a Constitution saving throw or has the Poisoned condition "
                 "for 1 minute, repeating the save at the end of each of its turns; you need a Poisoner's Kit.\n"
                 "- Trip (cost 1d6): a Large or smaller target makes a Dexterity saving throw or has the Prone "
                 "condition.\n"
                 "- Withdraw (cost 1d6): right after the attack you move up to half your Speed without provoking "
                 "Opportunity Attacks.",
                 "Нанося урон Скрытой атакой, вы можете отказаться от части её костей (до броска) ради эффекта; Сл "
                 "спасбросков равна 8 + модификатор Ловкости + бонус мастерства.\n\n"
                 "- Яд (цена 1к6): цель совершает спасбросок Телосложения или становится отравленной на 1 минуту, "
                 "повторяя спасбросок в конце каждого своего хода; нужен набор отравителя.\n"
                 "- Подсечка (цена 1к6): цель размером не больше Большого совершает спасбросок Ловкости или "
                 "оказывается сбитой с ног.\n"
                 "- Отступление (цена 1к6): сразу после атаки вы перемещаетесь на половину скорости, не провоцируя "
                 "атак по возможности.",
                 "Cuando infliges daño de Ataque furtivo, puedes renunciar a parte de sus dados (antes de tirar) para "
                 "añadir un efecto; las salvaciones usan CD 8 + tu modificador de Destreza + tu bonificador por "
                 "competencia.\n\n"
                 "- Veneno (cuesta 1d6): el objetivo hace una tirada de salvación de Constitución o queda envenenado "
                 "durante 1 minuto, y repite la tirada al final de cada uno de sus turnos; necesitas un kit de "
                 "envenenador.\n"
                 "- Derribo (cuesta 1d6): un objetivo Grande o menor hace una tirada de salvación de Destreza o queda "
                 "derribado.\n"
                 "- Retirada (cuesta 1d6): justo después del ataque te mueves hasta la mitad de tu velocidad sin "
                 "provocar ataques de oportunidad.")),
        UNCANNY, expertise(6, "expertise_2"), EVASION_2024,
        passive(7, "reliable_talent", ("Reliable Talent", "Надёжный талант", "Talento fiable"),
                ("Whenever you make an ability check that uses one of your skill or tool proficiencies, you can treat "
                 "a d20 roll of 9 or lower as a 10.",
                 "Совершая проверку характеристики с навыком или инструментом, которым владеете, вы можете считать "
                 "результат 9 или ниже на к20 равным 10.",
                 "Cuando haces una prueba de característica con una habilidad o herramienta en la que eres "
                 "competente, puedes tratar un resultado de 9 o menos en el d20 como un 10.")),
        STROKE_2024,
    ],
    "sorcerer": [
        limited(1, "innate_sorcery", ("Innate Sorcery", "Врождённое чародейство", "Hechicería innata"),
                ("As a Bonus Action you unleash your magic for 1 minute: the spell save DC of your sorcerer spells "
                 "rises by 1, and you have advantage on the attack rolls of sorcerer spells you cast. You have 2 uses "
                 "and regain them when you finish a Long Rest.",
                 "Бонусным действием вы высвобождаете магию на 1 минуту: Сл спасбросков ваших заклинаний чародея "
                 "растёт на 1, а броски атаки заклинаниями чародея вы совершаете с преимуществом. У вас 2 "
                 "использования; они восстанавливаются после долгого отдыха.",
                 "Como acción adicional liberas tu magia durante 1 minuto: la CD de salvación de tus conjuros de "
                 "hechicero sube en 1 y tienes ventaja en las tiradas de ataque de los conjuros de hechicero que "
                 "lances. Tienes 2 usos y los recuperas al terminar un descanso largo."),
                fixed(2), "long_rest", continious=True),
        limited(2, "font_of_magic", ("Font of Magic", "Источник магии", "Fuente de magia"),
                ("You have Sorcery Points equal to your sorcerer level and regain them all when you finish a Long "
                 "Rest.\n\n"
                 "- Slot into points: expend a spell slot (no action) to gain points equal to its level.\n"
                 "- Points into a slot: as a Bonus Action, spend 2 points for a level 1 slot, 3 for level 2, 5 for "
                 "level 3, 6 for level 4 or 7 for level 5 (a level 2 to 5 slot needs sorcerer level 3, 5, 7 or 9). "
                 "Slots made this way vanish when you finish a Long Rest.",
                 "У вас есть единицы чародейства в количестве, равном уровню чародея; все они восстанавливаются после "
                 "долгого отдыха.\n\n"
                 "- Ячейка в единицы: потратьте ячейку (без действия) и получите единицы по её уровню.\n"
                 "- Единицы в ячейку: бонусным действием потратьте 2 единицы на ячейку 1 уровня, 3 на 2 уровень, 5 "
                 "на 3, 6 на 4 или 7 на 5 (ячейке 2–5 уровня нужен 3, 5, 7 или 9 уровень чародея). Созданные так "
                 "ячейки исчезают после долгого отдыха.",
                 "Tienes puntos de hechicería iguales a tu nivel de hechicero y los recuperas todos al terminar un "
                 "descanso largo.\n\n"
                 "- Espacio a puntos: gasta un espacio de conjuro (sin acción) para ganar tantos puntos como su "
                 "nivel.\n"
                 "- Puntos a espacio: como acción adicional, gasta 2 puntos para un espacio de nivel 1, 3 para nivel "
                 "2, 5 para nivel 3, 6 para nivel 4 o 7 para nivel 5 (un espacio de nivel 2 a 5 exige nivel 3, 5, 7 "
                 "o 9 de hechicero). Los espacios creados así desaparecen al terminar un descanso largo."),
                per_level(1), "long_rest"),
        (2, "metamagic", "many_from_list", ("Metamagic", "Метамагия", "Metamagia"),
         ("You know two Metamagic options, and two more at sorcerer level 10 and again at 17; whenever you gain a "
          "sorcerer level you can swap one. When you cast a spell you can apply one option you know by spending its "
          "cost in Sorcery Points: 2 for Heightened and Quickened Spell, 1 for the others. Only one option applies "
          "to a spell unless an option says otherwise.",
          "Вы знаете два варианта метамагии и получаете ещё два на 10 и на 17 уровне чародея; с каждым новым "
          "уровнем чародея один вариант можно заменить. Творя заклинание, вы применяете известный вариант, тратя "
          "его цену в единицах чародейства: 2 за Повышенное и Ускоренное заклинание, 1 за остальные. К одному "
          "заклинанию применяется лишь один вариант, если сам вариант не разрешает иного.",
          "Conoces dos opciones de metamagia, y dos más a nivel 10 de hechicero y otras dos a nivel 17; cada vez que "
          "subes de nivel de hechicero puedes cambiar una. Al lanzar un conjuro puedes aplicar una opción que "
          "conozcas gastando su coste en puntos de hechicería: 2 para Conjuro intensificado y Conjuro acelerado, 1 "
          "para las demás. Solo se aplica una opción por conjuro salvo que la propia opción diga otra cosa."),
         {"options": METAMAGIC}),
        limited(5, "sorcerous_restoration", ("Sorcerous Restoration", "Чародейское восстановление", "Restauración hechicera"),
                ("When you finish a Short Rest, you can regain expended Sorcery Points up to half your sorcerer level "
                 "(round down). You can't do so again until you finish a Long Rest.",
                 "Закончив короткий отдых, вы можете восстановить потраченные единицы чародейства, но не больше "
                 "половины уровня чародея (с округлением вниз). Снова это можно сделать только после долгого отдыха.",
                 "Al terminar un descanso corto puedes recuperar puntos de hechicería gastados, hasta la mitad de tu "
                 "nivel de hechicero (redondeando hacia abajo). No puedes volver a hacerlo hasta terminar un descanso "
                 "largo."), fixed(1), "long_rest"),
    ],
    "warlock": [
        (1, "eldritch_invocations", "text", ("Eldritch Invocations", "Таинственные воззвания", "Invocaciones sobrenaturales"),
         ("You know one invocation at warlock level 1, three at level 2, five at 5, six at 7, seven at 9, eight at "
          "12, nine at 15 and ten at 18. Some require a minimum warlock level or another invocation. Whenever you "
          "gain a warlock level, you can replace one invocation you know. Write yours here.",
          "Вы знаете одно воззвание на 1 уровне колдуна, три на 2, пять на 5, шесть на 7, семь на 9, восемь на 12, "
          "девять на 15 и десять на 18. Некоторым нужен минимальный уровень колдуна или другое воззвание. С каждым "
          "новым уровнем колдуна одно известное воззвание можно заменить. Запишите свои здесь.",
          "Conoces una invocación a nivel 1 de brujo, tres a nivel 2, cinco a nivel 5, seis a nivel 7, siete a "
          "nivel 9, ocho a nivel 12, nueve a nivel 15 y diez a nivel 18. Algunas exigen un nivel mínimo de brujo u "
          "otra invocación. Cada vez que subes de nivel de brujo puedes sustituir una que conozcas. Anota las tuyas "
          "aquí."), {}),
        limited(2, "magical_cunning", ("Magical Cunning", "Магическая хитрость", "Astucia mágica"),
                ("With a 1-minute rite you regain expended Pact Magic spell slots, up to half your maximum (round "
                 "up). You can't do so again until you finish a Long Rest.",
                 "Проведя обряд длиной в 1 минуту, вы восстанавливаете потраченные ячейки магии договора, но не "
                 "больше половины их максимума (с округлением вверх). Снова это можно сделать только после долгого "
                 "отдыха.",
                 "Con un rito de 1 minuto recuperas espacios de conjuro de Magia del pacto gastados, hasta la mitad "
                 "de tu máximo (redondeando hacia arriba). No puedes volver a hacerlo hasta terminar un descanso "
                 "largo."), fixed(1), "long_rest"),
        limited(9, "contact_patron", ("Contact Patron", "Связь с покровителем", "Contactar con el patrón"),
                ("You always have Contact Other Plane prepared. Once per Long Rest you can cast it without a spell "
                 "slot to reach your patron, and you automatically succeed on the spell's saving throw.",
                 "Связь с иным планом всегда у вас подготовлена. Раз за долгий отдых вы можете сотворить её без "
                 "ячейки, чтобы обратиться к покровителю, и автоматически преуспеваете в спасброске заклинания.",
                 "Siempre tienes preparado Contactar con otro plano. Una vez por descanso largo puedes lanzarlo sin "
                 "espacio de conjuro para hablar con tu patrón, y superas automáticamente la tirada de salvación del "
                 "conjuro."), fixed(1), "long_rest"),
        (11, "mystic_arcanum", "text", ("Mystic Arcanum", "Таинственный арканум", "Arcano místico"),
         ("Choose a level 6 warlock spell as your arcanum; you add a level 7 one at warlock level 13, level 8 at 15 "
          "and level 9 at 17. You cast each arcanum once without a spell slot and regain that use when you finish a "
          "Long Rest. Whenever you gain a warlock level, you can swap an arcanum for another warlock spell of the "
          "same level.",
          "Выберите заклинание колдуна 6 уровня своим арканумом; на 13 уровне колдуна добавляется заклинание 7 "
          "уровня, на 15 — 8, на 17 — 9. Каждый арканум вы творите один раз без ячейки, и это использование "
          "возвращается после долгого отдыха. С каждым новым уровнем колдуна арканум можно заменить другим "
          "заклинанием колдуна того же уровня.",
          "Elige un conjuro de brujo de nivel 6 como arcano; a nivel 13 de brujo añades uno de nivel 7, a nivel 15 "
          "uno de nivel 8 y a nivel 17 uno de nivel 9. Lanzas cada arcano una vez sin espacio de conjuro y recuperas "
          "ese uso al terminar un descanso largo. Cada vez que subes de nivel de brujo puedes cambiar un arcano por "
          "otro conjuro de brujo del mismo nivel."), {}),
    ],
    "wizard": [
        passive(1, "ritual_adept", ("Ritual Adept", "Адепт ритуалов", "Adepto de rituales"),
                ("You can cast any spell in your spellbook that has the Ritual tag as a Ritual without having it "
                 "prepared; you read it from the book as you cast.",
                 "Любое заклинание из своей книги с пометкой «ритуал» вы можете сотворить как ритуал, не "
                 "подготавливая его; при этом вы читаете его из книги.",
                 "Puedes lanzar como ritual cualquier conjuro de tu libro que tenga la etiqueta de ritual sin tenerlo "
                 "preparado; lo lees del libro al lanzarlo.")),
        ARCANE_RECOVERY,
        (2, "scholar", "one_from_list", ("Scholar", "Учёный", "Erudito"),
         ("Choose one of these skills in which you have proficiency: you gain Expertise in it, doubling your "
          "Proficiency Bonus for its checks.",
          "Выберите один из этих навыков, которым владеете: вы получаете в нём компетентность, и бонус мастерства "
          "для его проверок удваивается.",
          "Elige una de estas habilidades en la que seas competente: obtienes pericia en ella y tu bonificador por "
          "competencia se duplica en sus pruebas."),
         {"options": {k: SKILLS[k] for k in ("arcana", "history", "investigation", "medicine", "nature", "religion")},
          "effect": "expertise"}),
        passive(5, "memorize_spell", ("Memorize Spell", "Запоминание заклинания", "Memorizar conjuro"),
                ("Whenever you finish a Short Rest, you can study your spellbook and replace one prepared wizard "
                 "spell of level 1 or higher with another spell of level 1 or higher from the book.",
                 "После каждого короткого отдыха вы можете изучить книгу заклинаний и заменить одно подготовленное "
                 "заклинание волшебника 1 уровня или выше другим заклинанием 1 уровня или выше из книги.",
                 "Cada vez que terminas un descanso corto puedes estudiar tu libro de conjuros y cambiar un conjuro "
                 "de mago preparado de nivel 1 o superior por otro de nivel 1 o superior del libro.")),
    ],
    "artificer": [
        limited(1, "tinkers_magic", ("Tinker's Magic", "Магия жестянщика", "Magia del manitas"),
                ("As a Magic action while holding Tinker's Tools, you create one piece of ordinary adventuring gear "
                 "from a short list (such as a rope, a torch, a crowbar, a lamp or caltrops) in an unoccupied space "
                 "within 5 feet. It lasts until you finish a Long Rest. You can do this a number of times equal to "
                 "your Intelligence modifier (minimum once) and regain the uses when you finish a Long Rest.",
                 "Действием Магия, держа инструменты ремонтника, вы создаёте один обычный предмет снаряжения из "
                 "короткого списка (например, верёвку, факел, ломик, лампу или колючки) в свободном пространстве в "
                 "пределах 5 футов. Он существует, пока вы не закончите долгий отдых. Число использований равно "
                 "модификатору Интеллекта (минимум одно); они восстанавливаются после долгого отдыха.",
                 "Como acción de Magia, mientras sostienes herramientas de manitas, creas un objeto de equipo común "
                 "de una lista breve (como una cuerda, una antorcha, una palanca, una lámpara o abrojos) en un "
                 "espacio libre a 5 pies o menos. Dura hasta que terminas un descanso largo. Puedes hacerlo tantas "
                 "veces como tu modificador de Inteligencia (mínimo una) y recuperas los usos al terminar un descanso "
                 "largo."), ability("int"), "long_rest"),
        (2, "replicate_magic_item", "text", ("Replicate Magic Item", "Копирование магического предмета", "Replicar objeto mágico"),
         ("You know a number of magic item plans that grows with your artificer level. When you finish a Long Rest "
          "with Tinker's Tools in hand, you can make magic items from plans you know; only a limited number can "
          "exist at once, and making one past that limit makes the oldest vanish. Write the plans you know here.",
          "Вы знаете чертежи магических предметов; их число растёт с уровнем изобретателя. Закончив долгий отдых с "
          "инструментами ремонтника в руках, вы можете изготовить магические предметы по известным чертежам; "
          "одновременно их может существовать ограниченное число, и лишний предмет заставляет исчезнуть самый "
          "старый. Запишите известные чертежи здесь.",
          "Conoces planos de objetos mágicos, y su número crece con tu nivel de artífice. Al terminar un descanso "
          "largo con herramientas de manitas en la mano puedes fabricar objetos mágicos a partir de planos que "
          "conozcas; solo puede existir un número limitado a la vez, y crear uno de más hace desaparecer el más "
          "antiguo. Anota aquí los planos que conoces."), {}),
        limited(7, "flash_of_genius", ("Flash of Genius", "Проблеск гениальности", "Destello de genio"),
                ("When you or a creature you can see within 30 feet fails an ability check or a saving throw, you can "
                 "take a Reaction to add your Intelligence modifier (minimum +1) to the roll, possibly turning it "
                 "into a success. You can do this a number of times equal to your Intelligence modifier (minimum "
                 "once) and regain the uses when you finish a Long Rest.",
                 "Когда вы или видимое вами существо в пределах 30 футов проваливает проверку характеристики или "
                 "спасбросок, вы можете реакцией добавить к броску модификатор Интеллекта (минимум +1), возможно "
                 "превратив провал в успех. Число использований равно модификатору Интеллекта (минимум одно); они "
                 "восстанавливаются после долгого отдыха.",
                 "Cuando tú o una criatura que veas a 30 pies o menos falláis una prueba de característica o una "
                 "tirada de salvación, puedes usar tu reacción para sumar tu modificador de Inteligencia (mínimo +1) "
                 "a la tirada, lo que puede convertirla en un éxito. Puedes hacerlo tantas veces como tu modificador "
                 "de Inteligencia (mínimo una) y recuperas los usos al terminar un descanso largo."),
                ability("int"), "long_rest"),
    ],
}

PSIONIC_DICE = ("You have Psionic Energy Dice: 4 at level 3 of your class, 6 at 5, 8 at 9, 10 at 13 and 12 at 17. They "
                "are d6s, becoming d8s at level 5, d10s at 11 and d12s at 17. You regain one die when you finish a "
                "Short Rest and all of them when you finish a Long Rest.",
                "У вас есть кости псионической энергии: 4 на 3 уровне класса, 6 на 5, 8 на 9, 10 на 13 и 12 на 17. "
                "Это к6, с 5 уровня к8, с 11 к10, с 17 к12. После короткого отдыха возвращается одна кость, после "
                "долгого отдыха — все.",
                "Tienes dados de energía psiónica: 4 a nivel 3 de tu clase, 6 a nivel 5, 8 a nivel 9, 10 a nivel 13 y "
                "12 a nivel 17. Son d6, que pasan a d8 a nivel 5, a d10 a nivel 11 y a d12 a nivel 17. Recuperas un "
                "dado al terminar un descanso corto y todos al terminar un descanso largo.")


def psionic(texts):
    # Both psionic subclasses share the dice; only what the dice buy differs.
    return tuple(f"{dice}\n\n{uses}" for dice, uses in zip(PSIONIC_DICE, texts))


SUBCLASSES_2024 = {
    "path_of_the_berserker": [FRENZY_2024],
    "path_of_the_wild_heart": [(3, "rage_of_the_wilds", "one_from_list", ("Rage of the Wilds", "Ярость дикой природы", "Furia de lo salvaje"),
                                ("Whenever you activate your Rage, choose one animal's power; it lasts as long as the "
                                 "Rage:\n\n"
                                 "- Bear: resistance to every damage type except force, necrotic, psychic and "
                                 "radiant.\n"
                                 "- Eagle: when you activate the Rage you can also take the Disengage and Dash actions "
                                 "as part of that Bonus Action, and while raging you can take both as a Bonus Action.\n"
                                 "- Wolf: your allies have advantage on attack rolls against any enemy of yours within "
                                 "5 feet of you.",
                                 "Каждый раз, впадая в ярость, выберите силу одного животного; она действует, пока "
                                 "длится ярость:\n\n"
                                 "- Медведь: сопротивление всем видам урона, кроме урона силовым полем, некротической "
                                 "энергией, психической энергией и излучением.\n"
                                 "- Орёл: впадая в ярость, вы тем же бонусным действием можете совершить Отход и "
                                 "Рывок, а в ярости — совершать оба бонусным действием.\n"
                                 "- Волк: ваши союзники совершают с преимуществом броски атаки по любому вашему врагу "
                                 "в пределах 5 футов от вас.",
                                 "Cada vez que activas tu furia, elige el poder de un animal; dura mientras dure la "
                                 "furia:\n\n"
                                 "- Oso: resistencia a todos los tipos de daño salvo de fuerza, necrótico, psíquico y "
                                 "radiante.\n"
                                 "- Águila: al activar la furia también puedes realizar Retirada y Carrera con esa "
                                 "misma acción adicional, y en furia puedes realizar ambas como acción adicional.\n"
                                 "- Lobo: tus aliados tienen ventaja en las tiradas de ataque contra cualquier enemigo "
                                 "tuyo que esté a 5 pies o menos de ti."), {"options": ANIMALS})],
    "path_of_the_world_tree": [passive(3, "vitality_of_the_tree", ("Vitality of the Tree", "Жизненная сила древа", "Vitalidad del árbol"),
                                       ("When you activate your Rage, you gain temporary Hit Points equal to your "
                                        "barbarian level.\n\n"
                                        "At the start of each of your turns while raging, you can choose another "
                                        "creature within 10 feet: it gains temporary Hit Points equal to a roll of as "
                                        "many d6s as your Rage Damage bonus. Any of these left when your Rage ends "
                                        "vanish.",
                                        "Впадая в ярость, вы получаете временные хиты, равные уровню варвара.\n\n"
                                        "В начале каждого своего хода в ярости вы можете выбрать другое существо в "
                                        "пределах 10 футов: оно получает временные хиты, равные броску стольких к6, "
                                        "каков ваш бонус урона ярости. Оставшиеся после конца ярости такие хиты "
                                        "исчезают.",
                                        "Al activar tu furia ganas puntos de golpe temporales iguales a tu nivel de "
                                        "bárbaro.\n\n"
                                        "Al inicio de cada uno de tus turnos en furia puedes elegir a otra criatura a "
                                        "10 pies o menos: gana puntos de golpe temporales iguales a una tirada de "
                                        "tantos d6 como tu bonificador de daño de furia. Los que queden al terminar "
                                        "la furia desaparecen."))],
    "path_of_the_zealot": [passive(3, "divine_fury", ("Divine Fury", "Божественная ярость", "Furia divina"),
                                   ("While your Rage is active, the first creature you hit on each of your turns with "
                                    "a weapon or an Unarmed Strike takes extra damage equal to 1d6 + half your "
                                    "barbarian level (round down); you choose necrotic or radiant each time.",
                                    "Пока вы в ярости, первое существо, по которому вы попадаете в каждый свой ход "
                                    "оружием или безоружным ударом, получает дополнительный урон 1к6 + половина уровня "
                                    "варвара (с округлением вниз); каждый раз выбирайте урон некротической энергией "
                                    "или излучением.",
                                    "Mientras tu furia está activa, la primera criatura que impactas en cada uno de "
                                    "tus turnos con un arma o un golpe sin armas recibe daño extra igual a 1d6 + la "
                                    "mitad de tu nivel de bárbaro (redondeando hacia abajo); eliges cada vez si es "
                                    "necrótico o radiante."))],
    "college_of_dance": [passive(3, "dazzling_footwork", ("Dazzling Footwork", "Ослепительная поступь", "Juego de pies deslumbrante"),
                                 ("While you wear no armor and wield no Shield:\n\n"
                                  "- you have advantage on Charisma (Performance) checks that involve dancing;\n"
                                  "- your base AC is 10 + your Dexterity and Charisma modifiers;\n"
                                  "- when you expend a Bardic Inspiration die as part of an action, Bonus Action or "
                                  "Reaction, you can make one Unarmed Strike as part of it;\n"
                                  "- your Unarmed Strikes can use Dexterity for attack rolls and can deal bludgeoning "
                                  "damage equal to a roll of your Bardic Inspiration die + your Dexterity modifier "
                                  "(this roll doesn't expend the die).",
                                  "Пока на вас нет доспеха и щита:\n\n"
                                  "- у вас преимущество на проверки Харизмы (Выступление), связанные с танцем;\n"
                                  "- ваш базовый КД равен 10 + модификаторы Ловкости и Харизмы;\n"
                                  "- тратя кость бардовского вдохновения в рамках действия, бонусного действия или "
                                  "реакции, вы можете в их рамках совершить один безоружный удар;\n"
                                  "- для атак безоружными ударами можно использовать Ловкость, а их дробящий урон "
                                  "может равняться броску кости вдохновения + модификатор Ловкости (кость при этом "
                                  "не тратится).",
                                  "Mientras no lleves armadura ni empuñes un escudo:\n\n"
                                  "- tienes ventaja en las pruebas de Carisma (Interpretación) en las que bailes;\n"
                                  "- tu CA base es 10 + tus modificadores de Destreza y Carisma;\n"
                                  "- cuando gastas un dado de Inspiración bárdica como parte de una acción, acción "
                                  "adicional o reacción, puedes hacer un golpe sin armas como parte de ella;\n"
                                  "- tus golpes sin armas pueden usar Destreza en la tirada de ataque y hacer daño "
                                  "contundente igual a una tirada de tu dado de Inspiración bárdica + tu modificador "
                                  "de Destreza (esa tirada no gasta el dado)."))],
    "college_of_glamour": [limited(3, "beguiling_magic", ("Beguiling Magic", "Чарующая магия", "Magia cautivadora"),
                                   ("You always have Charm Person and Mirror Image prepared. Right after you cast an "
                                    "Enchantment or Illusion spell with a spell slot, you can force a creature you can "
                                    "see within 60 feet to make a Wisdom saving throw against your spell save DC. On "
                                    "a failure it has the Charmed or Frightened condition (your choice) for 1 minute, "
                                    "repeating the save at the end of each of its turns. The use returns when you "
                                    "finish a Long Rest, or when you expend a Bardic Inspiration die (no action).",
                                    "Очарование личности и Зеркальное отражение всегда у вас подготовлены. Сразу после "
                                    "того как вы сотворили заклинание очарования или иллюзии с ячейкой, вы можете "
                                    "заставить видимое вами существо в пределах 60 футов совершить спасбросок "
                                    "Мудрости против Сл ваших заклинаний. При провале оно очарованное или испуганное "
                                    "(на ваш выбор) на 1 минуту и повторяет спасбросок в конце каждого своего хода. "
                                    "Использование возвращается после долгого отдыха или когда вы тратите кость "
                                    "бардовского вдохновения (без действия).",
                                    "Siempre tienes preparados Hechizar persona e Imagen múltiple. Justo después de "
                                    "lanzar un conjuro de encantamiento o ilusión con un espacio de conjuro, puedes "
                                    "obligar a una criatura que veas a 60 pies o menos a hacer una tirada de salvación "
                                    "de Sabiduría contra tu CD de conjuros. Si falla, queda hechizada o asustada (a tu "
                                    "elección) durante 1 minuto y repite la tirada al final de cada uno de sus turnos. "
                                    "Recuperas el uso al terminar un descanso largo o al gastar un dado de Inspiración "
                                    "bárdica (sin acción)."), fixed(1), "long_rest")],
    "college_of_lore": SUBCLASSES_5["college_of_lore"],
    "college_of_valor": SUBCLASSES_5["college_of_valor"],
    "life_domain": [passive(3, "disciple_of_life", ("Disciple of Life", "Поборник жизни", "Discípulo de la vida"),
                            ("When a spell you cast with a spell slot restores Hit Points to a creature, that creature "
                             "regains extra Hit Points equal to 2 + the slot's level on the turn you cast it.",
                             "Когда заклинание, сотворённое вами с ячейкой, восстанавливает существу хиты, оно в ход "
                             "сотворения восстанавливает дополнительно 2 + уровень ячейки хитов.",
                             "Cuando un conjuro que lanzas con un espacio de conjuro devuelve puntos de golpe a una "
                             "criatura, esta recupera en el turno en que lo lanzas 2 + el nivel del espacio puntos de "
                             "golpe adicionales."))],
    "light_domain": [limited(3, "warding_flare", ("Warding Flare", "Защитная вспышка", "Destello protector"),
                             ("When a creature you can see within 30 feet makes an attack roll, you can take a "
                              "Reaction to impose disadvantage on it before it hits or misses. You can do this a "
                              "number of times equal to your Wisdom modifier (minimum once) and regain the uses when "
                              "you finish a Long Rest.",
                              "Когда видимое вами существо в пределах 30 футов совершает бросок атаки, вы можете "
                              "реакцией наложить на него помеху, пока не известно, попала ли атака. Число "
                              "использований равно модификатору Мудрости (минимум одно); они восстанавливаются после "
                              "долгого отдыха.",
                              "Cuando una criatura que veas a 30 pies o menos hace una tirada de ataque, puedes usar "
                              "tu reacción para imponerle desventaja antes de saber si impacta. Puedes hacerlo tantas "
                              "veces como tu modificador de Sabiduría (mínimo una) y recuperas los usos al terminar "
                              "un descanso largo."), ability("wis"), "long_rest")],
    "trickery_domain": [passive(3, "blessing_of_the_trickster", ("Blessing of the Trickster", "Благословение обманщика", "Bendición del embaucador"),
                                ("As a Magic action, you give yourself or a willing creature within 30 feet advantage "
                                 "on Dexterity (Stealth) checks until you finish a Long Rest or use this feature "
                                 "again.",
                                 "Действием Магия вы даёте себе или согласному существу в пределах 30 футов "
                                 "преимущество на проверки Ловкости (Скрытность), пока вы не закончите долгий отдых "
                                 "или снова не используете это умение.",
                                 "Como acción de Magia, tú o una criatura voluntaria a 30 pies o menos obtenéis "
                                 "ventaja en las pruebas de Destreza (Sigilo) hasta que termines un descanso largo o "
                                 "vuelvas a usar este rasgo."))],
    "war_domain": [limited(3, "war_priest", ("War Priest", "Боевой священник", "Sacerdote de guerra"),
                           ("As a Bonus Action, you make one attack with a weapon or an Unarmed Strike. You can do "
                            "this a number of times equal to your Wisdom modifier (minimum once) and regain the uses "
                            "when you finish a Short or Long Rest.",
                            "Бонусным действием вы совершаете одну атаку оружием или безоружным ударом. Число "
                            "использований равно модификатору Мудрости (минимум одно); они восстанавливаются после "
                            "короткого или долгого отдыха.",
                            "Como acción adicional haces un ataque con un arma o un golpe sin armas. Puedes hacerlo "
                            "tantas veces como tu modificador de Sabiduría (mínimo una) y recuperas los usos al "
                            "terminar un descanso corto o largo."), ability("wis"), "short_rest")],
    "circle_of_the_land": [(3, "circle_land", "one_from_list", ("Circle of the Land Spells", "Заклинания круга земли", "Conjuros del círculo de la tierra"),
                            ("Whenever you finish a Long Rest, choose a land; you always have its spells prepared from "
                             "the druid level shown:\n\n"
                             "- Arid: Blur, Burning Hands and Fire Bolt (3), Fireball (5), Blight (7), Wall of Stone "
                             "(9).\n"
                             "- Polar: Fog Cloud, Hold Person and Ray of Frost (3), Sleet Storm (5), Ice Storm (7), "
                             "Cone of Cold (9).\n"
                             "- Temperate: Misty Step, Shocking Grasp and Sleep (3), Lightning Bolt (5), Freedom of "
                             "Movement (7), Tree Stride (9).\n"
                             "- Tropical: Acid Splash, Ray of Sickness and Web (3), Stinking Cloud (5), Polymorph (7), "
                             "Insect Plague (9).",
                             "После каждого долгого отдыха выберите местность; её заклинания всегда у вас подготовлены "
                             "начиная с указанного уровня друида:\n\n"
                             "- Засушливая: Размытый образ, Огненные ладони и Огненный снаряд (3), Огненный шар (5), "
                             "Усыхание (7), Каменная стена (9).\n"
                             "- Полярная: Туманное облако, Удержание личности и Луч холода (3), Метель (5), Град (7), "
                             "Конус холода (9).\n"
                             "- Умеренная: Туманный шаг, Электрошок и Усыпление (3), Молния (5), Свобода перемещения "
                             "(7), Древесный путь (9).\n"
                             "- Тропическая: Брызги кислоты, Луч болезни и Паутина (3), Зловонное облако (5), "
                             "Превращение (7), Нашествие насекомых (9).",
                             "Cada vez que terminas un descanso largo, elige una tierra; tienes siempre preparados sus "
                             "conjuros a partir del nivel de druida indicado:\n\n"
                             "- Árida: Difuminarse, Manos ardientes y Descarga de fuego (3), Bola de fuego (5), "
                             "Marchitar (7), Muro de piedra (9).\n"
                             "- Polar: Nube de niebla, Inmovilizar persona y Rayo de escarcha (3), Tormenta de "
                             "aguanieve (5), Tormenta de hielo (7), Cono de frío (9).\n"
                             "- Templada: Paso brumoso, Agarre electrizante y Dormir (3), Relámpago (5), Libertad de "
                             "movimiento (7), Zancada arbórea (9).\n"
                             "- Tropical: Salpicadura de ácido, Rayo de enfermedad y Telaraña (3), Nube apestosa (5), "
                             "Polimorfar (7), Plaga de insectos (9)."),
                            {"options": {"arid": ("Arid", "Засушливая", "Árida"), "polar": ("Polar", "Полярная", "Polar"),
                                         "temperate": ("Temperate", "Умеренная", "Templada"),
                                         "tropical": ("Tropical", "Тропическая", "Tropical")}})],
    "circle_of_the_moon": [passive(3, "circle_forms", ("Circle Forms", "Облики круга", "Formas del círculo"),
                                   ("Your Wild Shape can take a Beast form with a Challenge Rating up to your druid "
                                    "level divided by 3 (round down). In a form, your AC is 13 + your Wisdom modifier "
                                    "if that is higher than the beast's, and when you assume it you gain temporary "
                                    "Hit Points equal to three times your druid level.",
                                    "Дикий облик может принимать облик зверя с показателем опасности до трети уровня "
                                    "друида (с округлением вниз). В облике ваш КД равен 13 + модификатор Мудрости, "
                                    "если это выше КД зверя, а принимая облик, вы получаете временные хиты, равные "
                                    "утроенному уровню друида.",
                                    "Tu Forma salvaje puede adoptar una bestia de valor de desafío hasta tu nivel de "
                                    "druida dividido entre 3 (redondeando hacia abajo). En esa forma tu CA es 13 + tu "
                                    "modificador de Sabiduría si supera la de la bestia, y al adoptarla ganas puntos "
                                    "de golpe temporales iguales al triple de tu nivel de druida."))],
    "circle_of_the_sea": [passive(3, "wrath_of_the_sea", ("Wrath of the Sea", "Гнев моря", "Ira del mar"),
                                  ("As a Bonus Action, expend a use of Wild Shape to wrap yourself in a 5-foot "
                                   "Emanation of ocean spray for 10 minutes. When it appears, and as a Bonus Action on "
                                   "later turns, choose another creature you can see in it: it makes a Constitution "
                                   "saving throw against your spell save DC. On a failure it takes cold damage equal "
                                   "to a roll of as many d6s as your Wisdom modifier (minimum one) and, if it is "
                                   "Large or smaller, is pushed up to 15 feet away from you. The spray ends early if "
                                   "you are Incapacitated, dismiss it or call it again. The Wild Shape use returns as "
                                   "usual: one on a Short Rest, all on a Long Rest.",
                                   "Бонусным действием потратьте использование Дикого облика, чтобы на 10 минут "
                                   "окружить себя эманацией морских брызг радиусом 5 футов. При её появлении и "
                                   "бонусным действием в следующие ходы выберите другое видимое вами существо в ней: "
                                   "оно совершает спасбросок Телосложения против Сл ваших заклинаний. При провале оно "
                                   "получает урон холодом, равный броску стольких к6, каков модификатор Мудрости "
                                   "(минимум одна), и если оно Большое или меньше, отталкивается от вас на расстояние "
                                   "до 15 футов. Брызги исчезают раньше, если вы недееспособны, отпускаете их или "
                                   "вызываете снова. Использование Дикого облика возвращается как обычно: одно после "
                                   "короткого отдыха, все после долгого отдыха.",
                                   "Como acción adicional, gasta un uso de Forma salvaje para rodearte durante 10 "
                                   "minutos de una emanación de espuma marina de 5 pies. Al aparecer, y como acción "
                                   "adicional en turnos posteriores, elige a otra criatura que veas en ella: hace una "
                                   "tirada de salvación de Constitución contra tu CD de conjuros. Si falla, recibe "
                                   "daño de frío igual a una tirada de tantos d6 como tu modificador de Sabiduría "
                                   "(mínimo uno) y, si es Grande o menor, es empujada hasta 15 pies lejos de ti. La "
                                   "espuma termina antes si quedas incapacitado, la disipas o la vuelves a invocar. "
                                   "El uso de Forma salvaje vuelve como siempre: uno tras un descanso corto y todos "
                                   "tras un descanso largo."))],
    "circle_of_the_stars": [limited(3, "star_map", ("Star Map", "Звёздная карта", "Mapa estelar"),
                                    ("You own a star chart, a Tiny object you can use as your spellcasting focus. "
                                     "While holding it you know the Guidance cantrip and have Guiding Bolt prepared, "
                                     "and you can cast Guiding Bolt without a spell slot a number of times equal to "
                                     "your Wisdom modifier (minimum once), regaining the uses when you finish a Long "
                                     "Rest. A lost map can be replaced with a 1-hour ceremony during a rest.",
                                     "У вас есть звёздная карта — крошечный предмет, который служит заклинательной "
                                     "фокусировкой. Пока вы держите её, вы знаете заговор Указание, Направленный "
                                     "снаряд у вас подготовлен, и вы можете сотворить его без ячейки число раз, равное "
                                     "модификатору Мудрости (минимум один); использования восстанавливаются после "
                                     "долгого отдыха. Потерянную карту можно заменить часовым обрядом во время "
                                     "отдыха.",
                                     "Tienes un mapa estelar, un objeto Diminuto que puedes usar como canalizador "
                                     "mágico. Mientras lo sostienes conoces el truco Orientación y tienes preparada "
                                     "Saeta guía, que puedes lanzar sin espacio de conjuro tantas veces como tu "
                                     "modificador de Sabiduría (mínimo una); recuperas los usos al terminar un "
                                     "descanso largo. Si pierdes el mapa, puedes sustituirlo con una ceremonia de 1 "
                                     "hora durante un descanso."), ability("wis"), "long_rest")],
    "battle_master": [SUPERIORITY],
    "champion": [IMPROVED_CRITICAL],
    "eldritch_knight": SUBCLASSES_5["eldritch_knight"],
    "psi_warrior": [limited(3, "psionic_power", ("Psionic Power", "Псионическая сила", "Poder psiónico"),
                            psionic((
                                "- Protective Field: when you or a creature you can see within 30 feet takes damage, "
                                "take a Reaction and expend a die: the damage drops by the roll + your Intelligence "
                                "modifier (minimum 1).\n"
                                "- Psionic Strike: once per turn, right after you hit a target within 30 feet with an "
                                "attack and deal damage, expend a die to deal extra force damage equal to the roll + "
                                "your Intelligence modifier.\n"
                                "- Telekinetic Movement: as a Magic action, move a Large or smaller unattended object "
                                "or a willing creature other than you up to 30 feet to an unoccupied space you can "
                                "see; once free per Short or Long Rest, then by expending a die.",
                                "- Защитное поле: когда вы или видимое вами существо в пределах 30 футов получает "
                                "урон, реакцией потратьте кость: урон уменьшается на результат + модификатор "
                                "Интеллекта (минимум на 1).\n"
                                "- Псионический удар: раз в ход, сразу после того как вы попали атакой по цели в "
                                "пределах 30 футов и нанесли урон, потратьте кость, чтобы нанести дополнительно урон "
                                "силовым полем, равный результату + модификатор Интеллекта.\n"
                                "- Телекинетическое перемещение: действием Магия переместите Большой или меньший "
                                "никем не несомый предмет или согласное существо, кроме себя, на расстояние до 30 "
                                "футов в видимое свободное пространство; раз за короткий или долгий отдых бесплатно, "
                                "затем за кость.",
                                "- Campo protector: cuando tú o una criatura que veas a 30 pies o menos recibís daño, "
                                "usa tu reacción y gasta un dado: el daño se reduce en el resultado + tu modificador "
                                "de Inteligencia (mínimo 1).\n"
                                "- Golpe psiónico: una vez por turno, justo después de impactar con un ataque a un "
                                "objetivo a 30 pies o menos y hacerle daño, gasta un dado para causar daño de fuerza "
                                "extra igual al resultado + tu modificador de Inteligencia.\n"
                                "- Movimiento telequinético: como acción de Magia, mueve un objeto Grande o menor que "
                                "nadie lleve o a una criatura voluntaria que no seas tú hasta 30 pies a un espacio "
                                "libre que veas; una vez gratis por descanso corto o largo, y después gastando un "
                                "dado.")),
                            ENERGY_DICE, "one_at_short_rest")],
    "warrior_of_mercy": [passive(3, "hand_of_harm", ("Hand of Harm", "Рука вреда", "Mano dañina"),
                                 ("Once per turn, when you hit a creature with an Unarmed Strike and deal damage, you "
                                  "can spend 1 Focus Point to deal extra necrotic damage equal to one roll of your "
                                  "Martial Arts die + your Wisdom modifier.",
                                  "Раз в ход, попав по существу безоружным ударом и нанеся урон, вы можете потратить 1 "
                                  "очко сосредоточенности, чтобы нанести дополнительно урон некротической энергией, "
                                  "равный броску кости боевых искусств + модификатор Мудрости.",
                                  "Una vez por turno, cuando impactas a una criatura con un golpe sin armas y le haces "
                                  "daño, puedes gastar 1 punto de concentración para causarle daño necrótico extra "
                                  "igual a una tirada de tu dado de artes marciales + tu modificador de Sabiduría."))],
    "warrior_of_shadow": [passive(3, "shadow_arts", ("Shadow Arts", "Искусство тени", "Artes sombrías"),
                                  ("You can spend 1 Focus Point to cast Darkness without components. You can see "
                                   "within its area, and while it lasts you can move it to a space within 60 feet at "
                                   "the start of each of your turns. You also gain Darkvision out to 60 feet (or 60 "
                                   "feet more if you already have it) and know the Minor Illusion cantrip, cast with "
                                   "Wisdom.",
                                   "Потратив 1 очко сосредоточенности, вы можете сотворить Тьму без компонентов. Вы "
                                   "видите внутри неё, а пока она длится, в начале каждого своего хода можете "
                                   "переместить её в пространство в пределах 60 футов. Также вы получаете тёмное "
                                   "зрение на 60 футов (или +60 футов, если оно уже есть) и знаете заговор Малая "
                                   "иллюзия, используя для него Мудрость.",
                                   "Puedes gastar 1 punto de concentración para lanzar Oscuridad sin componentes. Ves "
                                   "dentro de su área y, mientras dura, al inicio de cada uno de tus turnos puedes "
                                   "moverla a un espacio a 60 pies o menos. Además obtienes visión en la oscuridad a "
                                   "60 pies (o 60 pies más si ya la tenías) y conoces el truco Ilusión menor, que "
                                   "lanzas con Sabiduría."))],
    "warrior_of_the_elements": [limited(3, "elemental_attunement", ("Elemental Attunement", "Стихийная настройка", "Sintonía elemental"),
                                        ("At the start of your turn, you can spend 1 Focus Point to fill yourself with "
                                         "elemental energy for 10 minutes or until you are Incapacitated. Meanwhile "
                                         "your Unarmed Strikes have 10 feet more reach and can deal acid, cold, fire, "
                                         "lightning or thunder damage instead of their usual type; when one deals such "
                                         "damage, you can force a Strength saving throw against your monk DC and, on "
                                         "a failure, move the target up to 10 feet toward or away from you. You also "
                                         "know the Elementalism cantrip, cast with Wisdom. Focus Points return when "
                                         "you finish a Short or Long Rest.",
                                         "В начале своего хода вы можете потратить 1 очко сосредоточенности, чтобы "
                                         "наполнить себя стихийной энергией на 10 минут или пока не станете "
                                         "недееспособным. Всё это время досягаемость ваших безоружных ударов на 10 "
                                         "футов больше, и они могут наносить урон кислотой, холодом, огнём, "
                                         "электричеством или звуком вместо обычного; нанеся такой урон, вы можете "
                                         "потребовать спасбросок Силы против Сл ваших умений монаха и при провале "
                                         "переместить цель на расстояние до 10 футов к себе или от себя. Также вы "
                                         "знаете заговор Стихийность, используя для него Мудрость. Очки "
                                         "сосредоточенности возвращаются после короткого или долгого отдыха.",
                                         "Al inicio de tu turno puedes gastar 1 punto de concentración para llenarte "
                                         "de energía elemental durante 10 minutos o hasta quedar incapacitado. "
                                         "Mientras tanto tus golpes sin armas tienen 10 pies más de alcance y pueden "
                                         "hacer daño de ácido, frío, fuego, relámpago o trueno en lugar del habitual; "
                                         "cuando causan ese daño, puedes exigir una tirada de salvación de Fuerza "
                                         "contra tu CD de monje y, si falla, mover al objetivo hasta 10 pies hacia ti "
                                         "o lejos de ti. Además conoces el truco Elementalismo, que lanzas con "
                                         "Sabiduría. Los puntos de concentración vuelven al terminar un descanso "
                                         "corto o largo."),
                                        fixed(0), "long_rest", continious=True)],
    "warrior_of_the_open_hand": [OPEN_HAND_2024],
    "oath_of_devotion": [SACRED_WEAPON_2024],
    "oath_of_glory": [passive(3, "peerless_athlete", ("Peerless Athlete", "Несравненный атлет", "Atleta sin par"),
                              ("As a Bonus Action, expend a use of Channel Divinity: for 1 hour you have advantage on "
                               "Strength (Athletics) and Dexterity (Acrobatics) checks, and your Long Jump and High "
                               "Jump distances increase by 10 feet (the extra distance costs movement as usual).",
                               "Бонусным действием потратьте использование Божественного канала: на 1 час у вас "
                               "преимущество на проверки Силы (Атлетика) и Ловкости (Акробатика), а дальность прыжков в "
                               "длину и в высоту растёт на 10 футов (лишнее расстояние тратит перемещение как обычно).",
                               "Como acción adicional, gasta un uso de Canalizar divinidad: durante 1 hora tienes "
                               "ventaja en las pruebas de Fuerza (Atletismo) y Destreza (Acrobacias), y la distancia de "
                               "tus saltos de longitud y de altura aumenta 10 pies (la distancia extra cuesta "
                               "movimiento de forma normal)."))],
    "oath_of_the_ancients": [NATURES_WRATH_2024],
    "oath_of_vengeance": [VOW_OF_ENMITY_2024],
    "beast_master": [(3, "primal_companion", "one_from_list", ("Primal Companion", "Первобытный спутник", "Compañero primigenio"),
                      ("A primal beast serves you; it uses your Proficiency Bonus and acts on your turn. Choose its "
                       "form (the rest is in its stat block):\n\n"
                       "- Beast of the Land: walks and climbs; a charge adds damage and can knock the target Prone.\n"
                       "- Beast of the Sea: swims and breathes water; its strike can grapple.\n"
                       "- Beast of the Sky: flies, and leaving an enemy's reach provokes no Opportunity Attacks.\n\n"
                       "It takes only the Dodge action unless you command it with a Bonus Action, or you give up one "
                       "of your attacks to have it make its Beast's Strike. If it died within the last hour, touch it "
                       "and expend a spell slot as a Magic action: it returns with all its Hit Points after 1 minute. "
                       "After a Long Rest you can summon a different form.",
                       "Вам служит первобытный зверь; он использует ваш бонус мастерства и действует в ваш ход. "
                       "Выберите его облик (остальное — в его параметрах):\n\n"
                       "- Зверь земли: ходит и лазает; разбег добавляет урон и может сбить цель с ног.\n"
                       "- Зверь моря: плавает и дышит под водой; его удар может схватить цель.\n"
                       "- Зверь неба: летает, и выход из досягаемости врага не провоцирует атак по возможности.\n\n"
                       "Он совершает только Уклонение, если вы не командуете им бонусным действием или не жертвуете "
                       "одной из своих атак ради его Удара зверя. Если он погиб в течение последнего часа, "
                       "коснитесь его и действием Магия потратьте ячейку: через 1 минуту он оживает со всеми хитами. "
                       "После долгого отдыха можно призвать другой облик.",
                       "Te sirve una bestia primigenia; usa tu bonificador por competencia y actúa en tu turno. Elige "
                       "su forma (el resto está en su bloque de estadísticas):\n\n"
                       "- Bestia de tierra: camina y trepa; una carga añade daño y puede derribar al objetivo.\n"
                       "- Bestia de mar: nada y respira bajo el agua; su golpe puede agarrar.\n"
                       "- Bestia del cielo: vuela, y salir del alcance de un enemigo no provoca ataques de "
                       "oportunidad.\n\n"
                       "Solo realiza la acción de Esquivar salvo que la mandes con una acción adicional o renuncies a "
                       "uno de tus ataques para que haga su Golpe de bestia. Si murió en la última hora, tócala y gasta "
                       "un espacio de conjuro como acción de Magia: vuelve con todos sus puntos de golpe tras 1 "
                       "minuto. Tras un descanso largo puedes invocar otra forma."),
                      {"options": {"land": ("Beast of the Land", "Зверь земли", "Bestia de tierra"),
                                   "sea": ("Beast of the Sea", "Зверь моря", "Bestia de mar"),
                                   "sky": ("Beast of the Sky", "Зверь неба", "Bestia del cielo")}})],
    "fey_wanderer": [passive(3, "dreadful_strikes", ("Dreadful Strikes", "Ужасающие удары", "Golpes temibles"),
                             ("When you hit a creature with a weapon, you can deal an extra 1d4 psychic damage to it; a "
                              "creature takes this damage only once per turn. The die becomes 1d6 at ranger level 11.",
                              "Попав по существу оружием, вы можете нанести ему дополнительно 1к4 урона психической "
                              "энергией; существо получает этот урон не больше раза за ход. С 11 уровня следопыта "
                              "кость становится 1к6.",
                              "Cuando impactas a una criatura con un arma, puedes causarle 1d4 de daño psíquico extra; "
                              "una criatura solo recibe este daño una vez por turno. A nivel 11 de explorador el dado "
                              "pasa a 1d6."))],
    "gloom_stalker": [limited(3, "dread_ambusher", ("Dread Ambusher", "Ужасный засадник", "Emboscador temible"),
                              ("You gain three benefits:\n\n"
                               "- Ambusher's Leap: at the start of your first turn of each combat, your Speed increases "
                               "by 10 feet until the end of that turn.\n"
                               "- Dreadful Strike: when you hit a creature with a weapon, you can deal an extra 2d6 "
                               "psychic damage, once per turn; you have uses equal to your Wisdom modifier (minimum "
                               "one) and regain them when you finish a Long Rest.\n"
                               "- Initiative Bonus: you add your Wisdom modifier to your Initiative rolls.",
                               "Вы получаете три преимущества:\n\n"
                               "- Прыжок из засады: в начале вашего первого хода в каждом бою скорость растёт на 10 "
                               "футов до конца этого хода.\n"
                               "- Ужасающий удар: попав по существу оружием, вы можете раз в ход нанести дополнительно "
                               "2к6 урона психической энергией; число использований равно модификатору Мудрости "
                               "(минимум одно), они восстанавливаются после долгого отдыха.\n"
                               "- Бонус инициативы: вы добавляете модификатор Мудрости к броскам инициативы.",
                               "Obtienes tres beneficios:\n\n"
                               "- Salto del emboscador: al inicio de tu primer turno de cada combate tu velocidad "
                               "aumenta 10 pies hasta el final de ese turno.\n"
                               "- Golpe temible: cuando impactas a una criatura con un arma, puedes causarle 2d6 de "
                               "daño psíquico extra, una vez por turno; tienes tantos usos como tu modificador de "
                               "Sabiduría (mínimo uno) y los recuperas al terminar un descanso largo.\n"
                               "- Bonificador de iniciativa: sumas tu modificador de Sabiduría a tus tiradas de "
                               "iniciativa."), ability("wis"), "long_rest")],
    "hunter": [(3, "hunters_prey", "one_from_list", ("Hunter's Prey", "Добыча охотника", "Presa del cazador"),
                ("Choose one benefit; you can swap it whenever you finish a Short or Long Rest:\n\n"
                 "- Colossus Slayer: once per turn, when you hit a creature that is missing any of its Hit Points "
                 "with a weapon, it takes an extra 1d8 damage.\n"
                 "- Horde Breaker: once on each of your turns when you attack with a weapon, you can make another "
                 "attack with the same weapon against a different creature within 5 feet of the first target and "
                 "within range that you haven't attacked this turn.",
                 "Выберите одно преимущество; его можно сменить после каждого короткого или долгого отдыха:\n\n"
                 "- Убийца колоссов: раз в ход, попав оружием по существу, у которого хиты ниже максимума, вы "
                 "наносите дополнительно 1к8 урона.\n"
                 "- Сокрушитель орд: раз в каждый свой ход, атакуя оружием, вы можете совершить ещё одну атаку тем "
                 "же оружием по другому существу в пределах 5 футов от первой цели и в пределах дистанции, которое вы "
                 "ещё не атаковали в этот ход.",
                 "Elige un beneficio; puedes cambiarlo cada vez que terminas un descanso corto o largo:\n\n"
                 "- Asesino de colosos: una vez por turno, cuando impactas con un arma a una criatura a la que le "
                 "faltan puntos de golpe, recibe 1d8 de daño extra.\n"
                 "- Rompehordas: una vez en cada uno de tus turnos, al atacar con un arma, puedes hacer otro ataque "
                 "con la misma arma contra otra criatura a 5 pies o menos del primer objetivo, dentro del alcance, a "
                 "la que no hayas atacado este turno."),
                {"options": {"colossus_slayer": ("Colossus Slayer", "Убийца колоссов", "Asesino de colosos"),
                             "horde_breaker": ("Horde Breaker", "Сокрушитель орд", "Rompehordas")}})],
    "arcane_trickster": SUBCLASSES_5["arcane_trickster"],
    "assassin": [ASSASSINATE_2024],
    "soulknife": [limited(3, "psionic_power", ("Psionic Power", "Псионическая сила", "Poder psiónico"),
                          psionic((
                              "- Psi-Bolstered Knack: when you fail an ability check that uses a skill or tool "
                              "proficiency, roll a die and add it, possibly succeeding; the die is spent only if the "
                              "check then succeeds.\n"
                              "- Psychic Whispers: as a Magic action, choose creatures you can see, up to your "
                              "Proficiency Bonus, and roll a die; for that many hours each can speak telepathically "
                              "with you within 1 mile. Your first use after each Long Rest costs no die.",
                              "- Псионическая сноровка: провалив проверку характеристики с навыком или инструментом, "
                              "которым владеете, бросьте кость и добавьте результат, возможно превратив провал в "
                              "успех; кость тратится, только если проверка удалась.\n"
                              "- Психический шёпот: действием Магия выберите видимых вами существ в количестве до "
                              "бонуса мастерства и бросьте кость; столько часов каждое может говорить с вами "
                              "телепатически на расстоянии до 1 мили. Первое использование после каждого долгого "
                              "отдыха не тратит кость.",
                              "- Destreza psiónica: cuando fallas una prueba de característica con una habilidad o "
                              "herramienta en la que eres competente, tira un dado y súmalo, lo que puede darte el "
                              "éxito; el dado solo se gasta si la prueba tiene éxito.\n"
                              "- Susurros psíquicos: como acción de Magia, elige criaturas que veas, hasta tu "
                              "bonificador por competencia, y tira un dado; durante ese número de horas cada una "
                              "puede hablar telepáticamente contigo a 1 milla o menos. El primer uso tras cada "
                              "descanso largo no gasta dado.")),
                          ENERGY_DICE, "one_at_short_rest")],
    "thief": SUBCLASSES_5["thief"],
    "aberrant_sorcery": [passive(3, "telepathic_speech", ("Telepathic Speech", "Телепатическая речь", "Habla telepática"),
                                 ("As a Bonus Action, choose a creature you can see within 30 feet. For a number of "
                                  "minutes equal to your sorcerer level, you and it can speak telepathically while "
                                  "within a number of miles equal to your Charisma modifier (minimum 1) of each other; "
                                  "each of you must use a language the other knows. Linking to another creature ends "
                                  "the earlier link.",
                                  "Бонусным действием выберите видимое вами существо в пределах 30 футов. На число "
                                  "минут, равное уровню чародея, вы и оно можете общаться телепатически, пока вас "
                                  "разделяет не больше миль, чем ваш модификатор Харизмы (минимум 1); каждый должен "
                                  "говорить на языке, известном другому. Связь с другим существом обрывает прежнюю.",
                                  "Como acción adicional, elige una criatura que veas a 30 pies o menos. Durante "
                                  "tantos minutos como tu nivel de hechicero, tú y ella podéis hablar telepáticamente "
                                  "mientras estéis a tantas millas o menos como tu modificador de Carisma (mínimo 1); "
                                  "cada uno debe usar un idioma que el otro conozca. Conectar con otra criatura "
                                  "termina el vínculo anterior."))],
    "clockwork_sorcery": [limited(3, "restore_balance", ("Restore Balance", "Восстановление равновесия", "Restaurar el equilibrio"),
                                  ("When a creature you can see within 60 feet is about to roll a d20 with advantage or "
                                   "disadvantage, you can take a Reaction so that neither applies to that roll. You can "
                                   "do this a number of times equal to your Charisma modifier (minimum once) and regain "
                                   "the uses when you finish a Long Rest.",
                                   "Когда видимое вами существо в пределах 60 футов собирается бросить к20 с "
                                   "преимуществом или помехой, вы можете реакцией отменить и то и другое для этого "
                                   "броска. Число использований равно модификатору Харизмы (минимум одно); они "
                                   "восстанавливаются после долгого отдыха.",
                                   "Cuando una criatura que veas a 60 pies o menos va a tirar un d20 con ventaja o "
                                   "desventaja, puedes usar tu reacción para que esa tirada no tenga ninguna de las "
                                   "dos. Puedes hacerlo tantas veces como tu modificador de Carisma (mínimo una) y "
                                   "recuperas los usos al terminar un descanso largo."), ability("cha"), "long_rest")],
    "draconic_sorcery": [(3, "draconic_resilience", "one_from_list", ("Draconic Resilience", "Драконья стойкость", "Resistencia dracónica"),
                          ("Your Hit Point maximum increases by 3 and by 1 more with each later sorcerer level. While "
                           "you wear no armor, your base AC is 10 + your Dexterity and Charisma modifiers. Choose your "
                           "dragon: it sets the damage type of your later draconic features.",
                           "Ваш максимум хитов растёт на 3 и ещё на 1 с каждым следующим уровнем чародея. Пока на вас "
                           "нет доспеха, ваш базовый КД равен 10 + модификаторы Ловкости и Харизмы. Выберите своего "
                           "дракона: он задаёт вид урона для ваших последующих драконьих умений.",
                           "Tus puntos de golpe máximos aumentan en 3, y en 1 más con cada nivel de hechicero "
                           "posterior. Mientras no lleves armadura, tu CA base es 10 + tus modificadores de Destreza y "
                           "Carisma. Elige tu dragón: fija el tipo de daño de tus rasgos dracónicos posteriores."),
                          {"options": DRAGONS})],
    "wild_magic_sorcery": [TIDES_OF_CHAOS_2024],
    "archfey_patron": [limited(3, "steps_of_the_fey", ("Steps of the Fey", "Шаги фей", "Pasos feéricos"),
                               ("You can cast Misty Step without a spell slot a number of times equal to your Charisma "
                                "modifier (minimum once) and regain the uses when you finish a Long Rest. Each time "
                                "you cast it, you can add one effect:\n\n"
                                "- Refreshing Step: you or a creature you can see within 10 feet gains 1d10 temporary "
                                "Hit Points.\n"
                                "- Taunting Step: creatures within 5 feet of the space you left make a Wisdom saving "
                                "throw against your spell save DC; on a failure they have disadvantage on attack rolls "
                                "against creatures other than you until the start of your next turn.",
                                "Вы можете сотворить Туманный шаг без ячейки число раз, равное модификатору Харизмы "
                                "(минимум один); использования восстанавливаются после долгого отдыха. Сотворяя его, "
                                "можно добавить один эффект:\n\n"
                                "- Освежающий шаг: вы или видимое вами существо в пределах 10 футов получает 1к10 "
                                "временных хитов.\n"
                                "- Дразнящий шаг: существа в пределах 5 футов от покинутого вами места совершают "
                                "спасбросок Мудрости против Сл ваших заклинаний; при провале до начала вашего "
                                "следующего хода они атакуют с помехой всех, кроме вас.",
                                "Puedes lanzar Paso brumoso sin espacio de conjuro tantas veces como tu modificador de "
                                "Carisma (mínimo una) y recuperas los usos al terminar un descanso largo. Cada vez que "
                                "lo lanzas, puedes añadir un efecto:\n\n"
                                "- Paso vigorizante: tú o una criatura que veas a 10 pies o menos ganáis 1d10 puntos de "
                                "golpe temporales.\n"
                                "- Paso provocador: las criaturas a 5 pies o menos del espacio que dejas hacen una "
                                "tirada de salvación de Sabiduría contra tu CD de conjuros; si fallan, tienen "
                                "desventaja en las tiradas de ataque contra criaturas que no seas tú hasta el inicio "
                                "de tu siguiente turno."), ability("cha"), "long_rest")],
    "celestial_patron": [limited(3, "healing_light", ("Healing Light", "Исцеляющий свет", "Luz sanadora"),
                                 ("You have a pool of d6s equal to 1 + your warlock level. As a Bonus Action, you heal "
                                  "a creature you can see within 60 feet (you included): spend dice from the pool, up "
                                  "to your Charisma modifier (minimum one), roll them, and it regains that many Hit "
                                  "Points. The pool refills when you finish a Long Rest.",
                                  "У вас есть запас к6, равный уровню колдуна + 1. Бонусным действием вы лечите "
                                  "видимое вами существо в пределах 60 футов (в том числе себя): потратьте кости из "
                                  "запаса, не больше модификатора Харизмы (минимум одну), бросьте их, и существо "
                                  "восстанавливает столько хитов. Запас пополняется после долгого отдыха.",
                                  "Tienes una reserva de d6 igual a 1 + tu nivel de brujo. Como acción adicional curas "
                                  "a una criatura que veas a 60 pies o menos (tú incluido): gasta dados de la reserva, "
                                  "hasta tu modificador de Carisma (mínimo uno), tíralos, y la criatura recupera esos puntos de "
                                  "golpe. La reserva se llena al terminar un descanso largo."), per_level(1, 1), "long_rest")],
    "fiend_patron": [passive(3, "dark_ones_blessing", ("Dark One's Blessing", "Благословение тёмного", "Bendición del oscuro"),
                             ("When you reduce an enemy to 0 Hit Points, or someone else reduces an enemy within 10 "
                              "feet of you to 0, you gain temporary Hit Points equal to your Charisma modifier + your "
                              "warlock level (minimum 1).",
                              "Когда вы опускаете хиты врага до 0 или кто-то другой опускает до 0 хиты врага в "
                              "пределах 10 футов от вас, вы получаете временные хиты, равные модификатору Харизмы + "
                              "уровень колдуна (минимум 1).",
                              "Cuando reduces a 0 los puntos de golpe de un enemigo, o alguien reduce a 0 los de un "
                              "enemigo a 10 pies o menos de ti, ganas puntos de golpe temporales iguales a tu "
                              "modificador de Carisma + tu nivel de brujo (mínimo 1)."))],
    "great_old_one_patron": [passive(3, "awakened_mind", ("Awakened Mind", "Пробуждённый разум", "Mente despierta"),
                                     ("As a Bonus Action, you link minds with a creature you can see within 30 feet. "
                                      "For a number of minutes equal to your warlock level, you and it can speak "
                                      "telepathically while within a number of miles equal to your Charisma modifier "
                                      "(minimum 1) of each other. Linking to another creature ends the earlier link.",
                                      "Бонусным действием вы связываете разумы с видимым вами существом в пределах 30 "
                                      "футов. На число минут, равное уровню колдуна, вы и оно можете общаться "
                                      "телепатически, пока вас разделяет не больше миль, чем ваш модификатор Харизмы "
                                      "(минимум 1). Связь с другим существом обрывает прежнюю.",
                                      "Como acción adicional conectas tu mente con una criatura que veas a 30 pies o "
                                      "menos. Durante tantos minutos como tu nivel de brujo, tú y ella podéis hablar "
                                      "telepáticamente mientras estéis a tantas millas o menos como tu modificador de "
                                      "Carisma (mínimo 1). Conectar con otra criatura termina el vínculo anterior."))],
    "abjurer": [passive(3, "arcane_ward", ("Arcane Ward", "Магическая защита", "Custodia arcana"),
                        ("When you cast an Abjuration spell with a spell slot, you can create a ward on yourself that "
                         "lasts until you finish a Long Rest; you can't create another until then. Its Hit Point "
                         "maximum is twice your wizard level + your Intelligence modifier. Damage you take hits the "
                         "ward first, and any excess carries over to you; at 0 Hit Points it absorbs nothing but "
                         "remains. Each Abjuration spell you cast with a slot restores twice the slot's level to it, "
                         "and as a Bonus Action you can expend a slot to restore twice that slot's level.",
                         "Сотворив заклинание ограждения с ячейкой, вы можете создать на себе защиту, которая держится "
                         "до конца вашего долгого отдыха; до тех пор новую создать нельзя. Её максимум хитов равен "
                         "удвоенному уровню волшебника + модификатор Интеллекта. Получаемый вами урон сначала "
                         "принимает защита, а излишек достаётся вам; при 0 хитов она ничего не поглощает, но "
                         "сохраняется. Каждое заклинание ограждения с ячейкой восстанавливает ей удвоенный уровень "
                         "ячейки, а бонусным действием можно потратить ячейку и восстановить ей удвоенный уровень "
                         "этой ячейки.",
                         "Cuando lanzas un conjuro de abjuración con un espacio de conjuro, puedes crear sobre ti una "
                         "custodia que dura hasta que terminas un descanso largo; no puedes crear otra hasta entonces. "
                         "Sus puntos de golpe máximos son el doble de tu nivel de mago + tu modificador de "
                         "Inteligencia. El daño que recibes lo absorbe primero la custodia y el exceso pasa a ti; a 0 "
                         "puntos de golpe no absorbe nada, pero persiste. Cada conjuro de abjuración que lanzas con un "
                         "espacio le devuelve el doble del nivel del espacio, y como acción adicional puedes gastar un "
                         "espacio para devolverle el doble de su nivel."))],
    "diviner": [limited(3, "portent", ("Portent", "Предзнаменование", "Presagio"),
                        ("When you finish a Long Rest, roll two d20s and record them. You can replace any D20 Test "
                         "made by you or a creature you can see with one of these rolls, choosing before the roll and "
                         "no more than once per turn; each recorded roll can be used once. Rolls you don't use are lost at your next Long Rest.",
                         "Закончив долгий отдых, бросьте две к20 и запишите результаты. Любое испытание к20, которое "
                         "совершаете вы или видимое вами существо, вы можете заменить одним из этих результатов, "
                         "решив это до броска и не чаще раза за ход; каждый записанный результат используется один раз. Неиспользованные "
                         "пропадают на следующем долгом отдыхе.",
                         "Al terminar un descanso largo, tira dos d20 y anota los resultados. Puedes sustituir "
                         "cualquier prueba de d20 que hagas tú o una criatura que veas por uno de ellos, decidiéndolo "
                         "antes de la tirada y no más de una vez por turno; cada resultado anotado se usa una vez. Los que no uses se pierden en tu "
                         "siguiente descanso largo."), fixed(2), "long_rest")],
    "evoker": [passive(3, "sculpt_spells", ("Sculpt Spells", "Формирование заклинаний", "Esculpir conjuros"),
                       ("When you cast an Evocation spell that affects other creatures you can see, choose up to 1 + "
                        "the spell's level of them. They automatically succeed on their saving throws against it and "
                        "take no damage where a success would normally halve it.",
                        "Сотворяя заклинание воплощения, действующее на других видимых вами существ, выберите среди "
                        "них до 1 + уровень заклинания. Они автоматически преуспевают в спасбросках против него и не "
                        "получают урона там, где успех обычно уменьшает его вдвое.",
                        "Cuando lanzas un conjuro de evocación que afecta a otras criaturas que ves, elige entre ellas "
                        "hasta 1 + el nivel del conjuro. Superan automáticamente sus tiradas de salvación contra él y "
                        "no reciben daño cuando una salvación superada normalmente lo reduciría a la mitad."))],
    "illusionist": [passive(3, "improved_illusions", ("Improved Illusions", "Улучшенные иллюзии", "Ilusiones mejoradas"),
                            ("You cast Illusion spells without Verbal components, and an Illusion spell with a range "
                             "of 10 feet or more reaches 60 feet farther. You know Minor Illusion, can cast it as a "
                             "Bonus Action, and create both a sound and an image with a single casting.",
                             "Вы творите заклинания иллюзии без словесных компонентов, а заклинание иллюзии с "
                             "дистанцией 10 футов или больше достаёт на 60 футов дальше. Вы знаете заговор Малая "
                             "иллюзия, можете творить его бонусным действием и создавать одним сотворением и звук, и "
                             "образ.",
                             "Lanzas conjuros de ilusión sin componentes verbales, y un conjuro de ilusión con alcance "
                             "de 10 pies o más llega 60 pies más lejos. Conoces el truco Ilusión menor, puedes lanzarlo "
                             "como acción adicional y crear con un solo lanzamiento un sonido y una imagen."))],
    "alchemist": [limited(3, "experimental_elixir", ("Experimental Elixir", "Экспериментальный эликсир", "Elixir experimental"),
                          ("When you finish a Long Rest, you can magically produce elixirs in empty flasks while "
                           "holding Alchemist's Supplies: 2 at artificer level 3, 3 at 5, 4 at 9 and 5 at 15. Each "
                           "one's effect is rolled on the elixir table (such as healing, extra speed, a bonus to AC, "
                           "flight or a change of shape) and applies to the creature that drinks it. An elixir loses "
                           "its magic if nobody drinks it before your next Long Rest. You can make more by expending a "
                           "spell slot for each one.",
                           "Закончив долгий отдых и держа инструменты алхимика, вы можете магически создать эликсиры в "
                           "пустых флягах: 2 на 3 уровне изобретателя, 3 на 5, 4 на 9 и 5 на 15. Эффект каждого "
                           "определяется броском по таблице эликсиров (например, лечение, прибавка к скорости, бонус "
                           "к КД, полёт или смена облика) и действует на выпившее его существо. Эликсир теряет силу, "
                           "если его не выпили до вашего следующего долгого отдыха. Больше эликсиров можно создать, "
                           "тратя по ячейке на каждый.",
                           "Al terminar un descanso largo, mientras sostienes suministros de alquimista, puedes crear "
                           "mágicamente elixires en frascos vacíos: 2 a nivel 3 de artífice, 3 a nivel 5, 4 a nivel 9 "
                           "y 5 a nivel 15. El efecto de cada uno se tira en la tabla de elixires (como curación, más "
                           "velocidad, un bonificador a la CA, vuelo o un cambio de forma) y se aplica a quien lo "
                           "bebe. Un elixir pierde su magia si nadie lo bebe antes de tu siguiente descanso largo. "
                           "Puedes crear más gastando un espacio de conjuro por cada uno."),
                          table((3, 2), (5, 3), (9, 4), (15, 5)), "long_rest")],
    "armorer": [(3, "arcane_armor", "one_from_list", ("Armor Model", "Модель доспеха", "Modelo de armadura"),
                 ("Choose the model of your Arcane Armor; with Smith's Tools you can change it when you finish a "
                  "Short or Long Rest:\n\n"
                  "- Guardian: Thunder Gauntlets deal 1d8 thunder damage, and a creature they hit has disadvantage "
                  "on attack rolls against targets other than you until the start of your next turn. Defensive "
                  "Field: as a Bonus Action you gain temporary Hit Points equal to your artificer level, a number of "
                  "times equal to your Proficiency Bonus per Long Rest.\n"
                  "- Infiltrator: a Lightning Launcher (ranged, 90/300 feet) deals 1d6 lightning damage, plus an "
                  "extra 1d6 lightning once on each of your turns when it hits; your Speed rises by 5 feet and you "
                  "have advantage on Dexterity (Stealth) checks.",
                  "Выберите модель магического доспеха; с инструментами кузнеца её можно сменить после короткого "
                  "или долгого отдыха:\n\n"
                  "- Страж: громовые перчатки наносят 1к8 урона звуком, а существо, по которому они попали, до "
                  "начала вашего следующего хода атакует с помехой всех, кроме вас. Защитное поле: бонусным "
                  "действием вы получаете временные хиты, равные уровню изобретателя, число раз, равное бонусу "
                  "мастерства, за долгий отдых.\n"
                  "- Лазутчик: молниемёт (дальнобойный, 90/300 футов) наносит 1к6 урона электричеством и ещё 1к6 "
                  "урона электричеством раз в ваш ход при попадании; ваша скорость растёт на 5 футов, и у вас "
                  "преимущество на проверки Ловкости (Скрытность).",
                  "Elige el modelo de tu armadura arcana; con herramientas de herrero puedes cambiarlo al terminar un "
                  "descanso corto o largo:\n\n"
                  "- Guardián: los guanteletes de trueno causan 1d8 de daño de trueno, y la criatura a la que "
                  "impactan tiene desventaja en las tiradas de ataque contra objetivos que no seas tú hasta el inicio "
                  "de tu siguiente turno. Campo defensivo: como acción adicional ganas puntos de golpe temporales "
                  "iguales a tu nivel de artífice, tantas veces como tu bonificador por competencia por descanso "
                  "largo.\n"
                  "- Infiltrador: un lanzador de relámpagos (a distancia, 90/300 pies) causa 1d6 de daño de "
                  "relámpago, más 1d6 de relámpago extra una vez en cada uno de tus turnos al impactar; tu velocidad "
                  "aumenta 5 pies y tienes ventaja en las pruebas de Destreza (Sigilo)."),
                 {"options": {"guardian": ("Guardian", "Страж", "Guardián"),
                              "infiltrator": ("Infiltrator", "Лазутчик", "Infiltrador")}})],
}

GIANT_USES = ("You can do this a number of times equal to your Proficiency Bonus and regain the uses when you finish a "
              "Long Rest.",
              "Число использований равно бонусу мастерства; они восстанавливаются после долгого отдыха.",
              "Puedes hacerlo tantas veces como tu bonificador por competencia y recuperas los usos al terminar un "
              "descanso largo.")

# The level 3 and level 5 spells of elven lineages and fiendish legacies follow one rule.
LEGACY_SPELLS = ("You can cast each of the level 3 and level 5 spells once without a spell slot, regaining that use when "
                 "you finish a Long Rest, and also with any spell slots you have. Intelligence, Wisdom or Charisma "
                 "(chosen when you take the legacy) is your spellcasting ability for these spells.",
                 "Заклинания 3 и 5 уровня можно сотворить по разу без ячейки (это использование возвращается после "
                 "долгого отдыха), а также с помощью имеющихся ячеек. Заклинательная характеристика для них — "
                 "Интеллект, Мудрость или Харизма (выбирается вместе с наследием).",
                 "Puedes lanzar cada conjuro de nivel 3 y de nivel 5 una vez sin espacio de conjuro, y recuperas ese "
                 "uso al terminar un descanso largo; también puedes lanzarlos con tus espacios. Tu aptitud mágica para "
                 "ellos es Inteligencia, Sabiduría o Carisma (elegida al tomar el legado).")


def joined(text, tail):
    return tuple(f"{t} {rest}" for t, rest in zip(text, tail))


def giant(suffix, title, text):
    return limited(1, suffix, title, joined(text, GIANT_USES), proficiency(), "long_rest")


def fiendish(text):
    return passive(1, "fiendish_legacy", ("Fiendish Legacy", "Наследие исчадий", "Legado infernal"),
                   joined(text, LEGACY_SPELLS))


def lineage(text):
    return passive(1, "elven_lineage", ("Elven Lineage", "Эльфийская родословная", "Linaje élfico"),
                   joined(text, LEGACY_SPELLS))


def gnomish(text):
    return passive(1, "gnomish_lineage", ("Gnomish Lineage", "Гномья родословная", "Linaje gnomo"), text)


ORIGINS_2024 = {
    "species": {
        "human": [passive(1, "resourceful", ("Resourceful", "Находчивый", "Ingenioso"),
                          ("You gain Heroic Inspiration whenever you finish a Long Rest; spend it to reroll any die "
                           "right after rolling it, keeping the new roll.",
                           "Вы получаете героическое вдохновение каждый раз, когда заканчиваете долгий отдых; потратив "
                           "его, вы сразу перебрасываете любую кость и берёте новый результат.",
                           "Obtienes Inspiración heroica cada vez que terminas un descanso largo; gástala para repetir "
                           "cualquier dado justo después de tirarlo y quédate con el nuevo resultado.")),
                  passive(1, "versatile", ("Versatile", "Разносторонний", "Versátil"),
                          ("You gain an Origin feat of your choice.",
                           "Вы получаете черту происхождения на свой выбор.",
                           "Obtienes una dote de origen a tu elección."))],
        "dwarf": [DARKVISION_120_2024,
                  passive(1, "dwarven_resilience", ("Dwarven Resilience", "Дварфийская устойчивость", "Resistencia enana"),
                          ("You have resistance to poison damage and advantage on saving throws to avoid or end the "
                           "Poisoned condition.",
                           "У вас сопротивление урону ядом и преимущество на спасброски, чтобы избежать состояния "
                           "«отравленный» или прекратить его.",
                           "Tienes resistencia al daño de veneno y ventaja en las tiradas de salvación para evitar o "
                           "terminar el estado envenenado.")),
                  passive(1, "dwarven_toughness", ("Dwarven Toughness", "Дварфийская выдержка", "Dureza enana"),
                          ("Your Hit Point maximum increases by 1, and by 1 more each time you gain a level.",
                           "Ваш максимум хитов увеличивается на 1 и ещё на 1 с каждым новым уровнем.",
                           "Tus puntos de golpe máximos aumentan en 1, y en 1 más cada vez que subes de nivel.")),
                  limited(1, "stonecunning", ("Stonecunning", "Знание камня", "Afinidad con la piedra"),
                          ("As a Bonus Action, you gain Tremorsense with a range of 60 feet for 10 minutes; you must be "
                           "on a stone surface or touching one. You can do this a number of times equal to your "
                           "Proficiency Bonus and regain the uses when you finish a Long Rest.",
                           "Бонусным действием вы получаете чувство вибрации в радиусе 60 футов на 10 минут; для этого "
                           "нужно стоять на каменной поверхности или касаться её. Число использований равно бонусу "
                           "мастерства; они восстанавливаются после долгого отдыха.",
                           "Como acción adicional obtienes sentido de la vibración con alcance de 60 pies durante 10 "
                           "minutos; debes estar sobre una superficie de piedra o tocarla. Puedes hacerlo tantas veces "
                           "como tu bonificador por competencia y recuperas los usos al terminar un descanso largo."),
                          proficiency(), "long_rest")],
        "elf": [DARKVISION, FEY_ANCESTRY, TRANCE_2024,
                passive(1, "keen_senses", ("Keen Senses", "Обострённые чувства", "Sentidos agudos"),
                        ("You gain proficiency in your choice of Insight, Perception or Survival.",
                         "Вы получаете владение на выбор: Проницательность, Внимательность или Выживание.",
                         "Obtienes competencia, a tu elección, en Perspicacia, Percepción o Supervivencia."))],
        "halfling": [passive(1, "brave", ("Brave", "Храбрый", "Valiente"),
                             ("You have advantage on saving throws to avoid or end the Frightened condition.",
                              "У вас преимущество на спасброски, чтобы избежать состояния «испуганный» или прекратить "
                              "его.",
                              "Tienes ventaja en las tiradas de salvación para evitar o terminar el estado asustado.")),
                     passive(1, "luck", ("Luck", "Удача", "Suerte"),
                             ("When you roll a 1 on the d20 of a D20 Test, you can reroll the die, and you must use the "
                              "new roll.",
                              "Когда на к20 в испытании к20 выпадает 1, вы можете перебросить кость и должны взять "
                              "новый результат.",
                              "Cuando sacas un 1 en el d20 de una prueba de d20, puedes repetir la tirada y debes usar "
                              "el nuevo resultado.")),
                     passive(1, "naturally_stealthy", ("Naturally Stealthy", "Естественная скрытность", "Sigiloso por naturaleza"),
                             ("You can take the Hide action even when the only thing obscuring you is a creature at "
                              "least one size larger than you.",
                              "Вы можете совершить действие Засада, даже если вас заслоняет только существо как "
                              "минимум на размер крупнее вас.",
                              "Puedes realizar la acción de Esconderse aunque solo te oculte una criatura al menos una "
                              "categoría de tamaño mayor que tú."))],
        "dragonborn": [(1, "draconic_ancestry", "one_from_list", ("Draconic Ancestry", "Драконье происхождение", "Ascendencia dracónica"),
                        ("Choose a kind of dragon. Its damage type is the one your Breath Weapon deals, and you have "
                         "resistance to that damage.",
                         "Выберите вид дракона. Его вид урона наносит ваше оружие дыхания, и к этому урону у вас есть "
                         "сопротивление.",
                         "Elige un tipo de dragón. Tu arma de aliento causa su tipo de daño, y tienes resistencia a ese "
                         "daño."), {"options": DRAGONS}),
                       limited(1, "breath_weapon", ("Breath Weapon", "Оружие дыхания", "Arma de aliento"),
                               ("When you take the Attack action, you can replace one attack with an exhalation in a "
                                "15-foot Cone or a 30-foot Line 5 feet wide (your choice each time). Each creature in "
                                "the area makes a Dexterity saving throw (DC 8 + your Constitution modifier + "
                                "Proficiency Bonus), taking 1d10 damage of your ancestry's type on a failure or half as "
                                "much on a success. The damage becomes 2d10 at character level 5, 3d10 at 11 and 4d10 "
                                "at 17. You can do this a number of times equal to your Proficiency Bonus and regain "
                                "the uses when you finish a Long Rest.",
                                "Совершая действие Атака, вы можете заменить одну атаку выдохом 15-футовым конусом или "
                                "линией длиной 30 футов и шириной 5 футов (выбор каждый раз). Каждое существо в области "
                                "совершает спасбросок Ловкости (Сл 8 + модификатор Телосложения + бонус мастерства) и "
                                "при провале получает 1к10 урона вида вашего предка, а при успехе — половину. Урон "
                                "растёт до 2к10 на 5 уровне персонажа, 3к10 на 11 и 4к10 на 17. Число использований "
                                "равно бонусу мастерства; они восстанавливаются после долгого отдыха.",
                                "Cuando realizas la acción de Atacar, puedes sustituir un ataque por una exhalación en "
                                "un cono de 15 pies o una línea de 30 pies de largo y 5 de ancho (eliges cada vez). "
                                "Cada criatura del área hace una tirada de salvación de Destreza (CD 8 + tu modificador "
                                "de Constitución + tu bonificador por competencia) y recibe 1d10 de daño del tipo de tu "
                                "ascendencia si falla, o la mitad si la supera. El daño sube a 2d10 a nivel 5 de "
                                "personaje, 3d10 a nivel 11 y 4d10 a nivel 17. Puedes hacerlo tantas veces como tu "
                                "bonificador por competencia y recuperas los usos al terminar un descanso largo."),
                               proficiency(), "long_rest"),
                       DARKVISION,
                       limited(5, "draconic_flight", ("Draconic Flight", "Драконий полёт", "Vuelo dracónico"),
                               ("As a Bonus Action, you sprout spectral wings for 10 minutes and gain a Fly Speed equal "
                                "to your Speed. The wings vanish early if you retract them (no action needed) or "
                                "are Incapacitated. You can't do so again until you finish a Long Rest.",
                                "Бонусным действием вы отращиваете призрачные крылья на 10 минут и получаете скорость "
                                "полёта, равную своей скорости. Крылья исчезают раньше, если вы убираете их (без "
                                "действия) или становитесь недееспособным. Снова это можно сделать только после "
                                "долгого отдыха.",
                                "Como acción adicional te brotan alas espectrales durante 10 minutos y obtienes una "
                                "velocidad de vuelo igual a tu velocidad. Las alas desaparecen antes si las retraes "
                                "(sin acción) o quedas incapacitado. No puedes volver a hacerlo hasta terminar un "
                                "descanso largo."), fixed(1), "long_rest", continious=True)],
        "gnome": [DARKVISION, passive(1, "gnomish_cunning", ("Gnomish Cunning", "Гномья хитрость", "Astucia gnoma"),
                                      ("You have advantage on Intelligence, Wisdom and Charisma saving throws.",
                                       "У вас преимущество на спасброски Интеллекта, Мудрости и Харизмы.",
                                       "Tienes ventaja en las tiradas de salvación de Inteligencia, Sabiduría y "
                                       "Carisma."))],
        "orc": [limited(1, "adrenaline_rush", ("Adrenaline Rush", "Выброс адреналина", "Subidón de adrenalina"),
                        ("You can take the Dash action as a Bonus Action; when you do, you gain temporary Hit Points "
                         "equal to your Proficiency Bonus. You can do this a number of times equal to your Proficiency "
                         "Bonus and regain the uses when you finish a Short or Long Rest.",
                         "Вы можете совершить Рывок бонусным действием и при этом получаете временные хиты, равные "
                         "бонусу мастерства. Число использований равно бонусу мастерства; они восстанавливаются после "
                         "короткого или долгого отдыха.",
                         "Puedes realizar la acción de Carrera como acción adicional y, al hacerlo, ganas puntos de "
                         "golpe temporales iguales a tu bonificador por competencia. Puedes hacerlo tantas veces como "
                         "tu bonificador por competencia y recuperas los usos al terminar un descanso corto o largo."),
                        proficiency(), "short_rest"),
                DARKVISION_120_2024, RELENTLESS],
        "tiefling": [DARKVISION, passive(1, "otherworldly_presence", ("Otherworldly Presence", "Потустороннее присутствие", "Presencia de otro mundo"),
                                         ("You know the Thaumaturgy cantrip and cast it with the spellcasting ability "
                                          "you chose for your Fiendish Legacy.",
                                          "Вы знаете заговор Чудотворство и творите его той же заклинательной "
                                          "характеристикой, что выбрали для наследия исчадий.",
                                          "Conoces el truco Taumaturgia y lo lanzas con la aptitud mágica que elegiste "
                                          "para tu legado infernal."))],
        "aasimar": [passive(1, "celestial_resistance", ("Celestial Resistance", "Небесное сопротивление", "Resistencia celestial"),
                            ("You have resistance to necrotic and radiant damage.",
                             "У вас сопротивление урону некротической энергией и урону излучением.",
                             "Tienes resistencia al daño necrótico y al radiante.")),
                    DARKVISION,
                    limited(1, "healing_hands", ("Healing Hands", "Исцеляющие руки", "Manos sanadoras"),
                            ("As a Magic action, you touch a creature and roll a number of d4s equal to your "
                             "Proficiency Bonus; it regains that many Hit Points. You can't do so again until you "
                             "finish a Long Rest.",
                             "Действием Магия вы касаетесь существа и бросаете к4 в количестве, равном бонусу "
                             "мастерства; оно восстанавливает столько хитов. Снова это можно сделать только после "
                             "долгого отдыха.",
                             "Como acción de Magia tocas a una criatura y tiras tantos d4 como tu bonificador por "
                             "competencia; recupera esos puntos de golpe. No puedes volver a hacerlo hasta terminar un "
                             "descanso largo."), fixed(1), "long_rest"),
                    limited(3, "celestial_revelation", ("Celestial Revelation", "Небесное откровение", "Revelación celestial"),
                            ("As a Bonus Action, you transform for 1 minute (you can end it early, no action needed) "
                             "into one of the forms below. Once on each of your turns while transformed, when you deal "
                             "damage to a target with an attack or a spell, you can deal it extra necrotic or radiant "
                             "damage equal to your Proficiency Bonus.\n\n"
                             "- Heavenly Wings: you gain a Fly Speed equal to your Speed.\n"
                             "- Inner Radiance: you shed Bright Light in a 10-foot radius and Dim Light for 10 more "
                             "feet, and at the end of each of your turns each creature within 10 feet takes radiant "
                             "damage equal to your Proficiency Bonus.\n"
                             "- Necrotic Shroud: each creature other than your allies within 10 feet makes a Charisma "
                             "saving throw (DC 8 + your Charisma modifier + Proficiency Bonus) or has the Frightened "
                             "condition until the end of your next turn.\n\n"
                             "You can't transform again until you finish a Long Rest.",
                             "Бонусным действием вы преображаетесь на 1 минуту (можно закончить раньше без действия) в "
                             "один из обликов ниже. Раз в каждый свой ход в преображении, нанося цели урон атакой или "
                             "заклинанием, вы можете нанести ей дополнительно урон некротической энергией или "
                             "излучением, равный бонусу мастерства.\n\n"
                             "- Небесные крылья: вы получаете скорость полёта, равную своей скорости.\n"
                             "- Внутреннее сияние: вы испускаете яркий свет в радиусе 10 футов и тусклый ещё на 10 "
                             "футов, а в конце каждого вашего хода каждое существо в пределах 10 футов получает урон "
                             "излучением, равный бонусу мастерства.\n"
                             "- Некротический покров: каждое существо, кроме ваших союзников, в пределах 10 футов "
                             "совершает спасбросок Харизмы (Сл 8 + модификатор Харизмы + бонус мастерства), иначе "
                             "становится испуганным до конца вашего следующего хода.\n\n"
                             "Снова преобразиться можно только после долгого отдыха.",
                             "Como acción adicional te transformas durante 1 minuto (puedes terminarlo antes sin "
                             "acción) en una de las formas siguientes. Una vez en cada uno de tus turnos mientras estás "
                             "transformado, cuando dañas a un objetivo con un ataque o un conjuro, puedes causarle daño "
                             "necrótico o radiante extra igual a tu bonificador por competencia.\n\n"
                             "- Alas celestiales: obtienes una velocidad de vuelo igual a tu velocidad.\n"
                             "- Resplandor interior: emites luz brillante en un radio de 10 pies y luz tenue 10 pies "
                             "más, y al final de cada uno de tus turnos cada criatura a 10 pies o menos recibe daño "
                             "radiante igual a tu bonificador por competencia.\n"
                             "- Manto necrótico: cada criatura que no sea aliada tuya a 10 pies o menos hace una tirada "
                             "de salvación de Carisma (CD 8 + tu modificador de Carisma + tu bonificador por "
                             "competencia) o queda asustada hasta el final de tu siguiente turno.\n\n"
                             "No puedes volver a transformarte hasta terminar un descanso largo."), fixed(1), "long_rest",
                            continious=True)],
        "goliath": [limited(5, "large_form", ("Large Form", "Большой облик", "Forma grande"),
                            ("As a Bonus Action, if there is room, you become Large for 10 minutes or until you end it "
                             "(no action needed). Meanwhile you have advantage on Strength checks and your Speed increases "
                             "by 10 feet. You can't do so again until you finish a Long Rest.",
                             "Бонусным действием, если хватает места, вы становитесь Большим на 10 минут или пока не "
                             "прекратите это (без действия). В это время у вас преимущество на проверки Силы, а "
                             "скорость растёт на 10 футов. Снова это можно сделать только после долгого отдыха.",
                             "Como acción adicional, si hay espacio, te vuelves Grande durante 10 minutos o hasta que "
                             "lo termines (sin acción). Mientras tanto tienes ventaja en las pruebas de Fuerza y "
                             "tu velocidad aumenta 10 pies. No puedes volver a hacerlo hasta terminar un descanso "
                             "largo."), fixed(1), "long_rest", continious=True),
                    passive(1, "powerful_build", ("Powerful Build", "Мощное телосложение", "Constitución poderosa"),
                            ("You have advantage on any ability check you make to end the Grappled condition, and you "
                             "count as one size larger when working out your carrying capacity.",
                             "У вас преимущество на проверки, чтобы освободиться из состояния «схваченный», а при "
                             "расчёте грузоподъёмности вы считаетесь на размер больше.",
                             "Tienes ventaja en las pruebas de característica para terminar el estado agarrado, y "
                             "cuentas como una categoría de tamaño mayor para calcular tu capacidad de carga."))],
    },
    "legacy": {
        "high_elf": [lineage(("You know Prestidigitation and can swap it for another wizard cantrip whenever you "
                              "finish a Long Rest. You always have Detect Magic prepared from character level 3 and "
                              "Misty Step from level 5.",
                              "Вы знаете заговор Фокусы и после каждого долгого отдыха можете заменить его другим "
                              "заговором волшебника. С 3 уровня персонажа у вас всегда подготовлено Обнаружение магии, "
                              "а с 5 уровня — Туманный шаг.",
                              "Conoces Prestidigitación y puedes cambiarlo por otro truco de mago cada vez que terminas "
                              "un descanso largo. Desde el nivel 3 de personaje tienes siempre preparado Detectar magia "
                              "y desde el nivel 5, Paso brumoso."))],
        "wood_elf": [lineage(("Your Speed is 35 feet. You know Druidcraft, and you always have Longstrider prepared "
                              "from character level 3 and Pass without Trace from level 5.",
                              "Ваша скорость 35 футов. Вы знаете заговор Искусство друидов; с 3 уровня персонажа у вас "
                              "всегда подготовлен Скороход, а с 5 уровня — Бесследное передвижение.",
                              "Tu velocidad es de 35 pies. Conoces Druidismo y desde el nivel 3 de personaje tienes "
                              "siempre preparada Zancada prodigiosa y desde el nivel 5, Pasar sin rastro."))],
        "drow": [lineage(("Your Darkvision reaches 120 feet. You know Dancing Lights, and you always have Faerie Fire "
                          "prepared from character level 3 and Darkness from level 5.",
                          "Ваше тёмное зрение достигает 120 футов. Вы знаете заговор Пляшущие огоньки; с 3 уровня "
                          "персонажа у вас всегда подготовлен Огонь фей, а с 5 уровня — Тьма.",
                          "Tu visión en la oscuridad alcanza 120 pies. Conoces Luces danzantes y desde el nivel 3 de "
                          "personaje tienes siempre preparado Fuego feérico y desde el nivel 5, Oscuridad."))],
        "forest_gnome": [gnomish(("You know Minor Illusion, and you always have Speak with Animals prepared: you can "
                                  "cast it without a spell slot a number of times equal to your Proficiency Bonus, "
                                  "regaining the uses when you finish a Long Rest, and also with spell slots. "
                                  "Intelligence, Wisdom or Charisma (chosen with the lineage) is your spellcasting "
                                  "ability for them.",
                                  "Вы знаете заговор Малая иллюзия, и Разговор с животными всегда у вас подготовлен: "
                                  "его можно сотворить без ячейки число раз, равное бонусу мастерства (использования "
                                  "возвращаются после долгого отдыха), а также с помощью ячеек. Заклинательная "
                                  "характеристика для них — Интеллект, Мудрость или Харизма (выбирается вместе с "
                                  "родословной).",
                                  "Conoces Ilusión menor y tienes siempre preparado Hablar con los animales: puedes "
                                  "lanzarlo sin espacio de conjuro tantas veces como tu bonificador por competencia, "
                                  "recuperando los usos al terminar un descanso largo, y también con espacios. Tu "
                                  "aptitud mágica para ellos es Inteligencia, Sabiduría o Carisma (elegida con el "
                                  "linaje)."))],
        "rock_gnome": [gnomish(("You know Mending and Prestidigitation. By spending 10 minutes casting "
                                "Prestidigitation, you build a Tiny clockwork device (AC 5, 1 Hit Point) that produces "
                                "one Prestidigitation effect of your choice when a creature touches it as a Bonus "
                                "Action. You can have three devices at once; each falls apart after 8 hours or when "
                                "you dismantle it with a touch as a Utilize action.",
                                "Вы знаете заговоры Починка и Фокусы. Потратив 10 минут на сотворение Фокусов, вы "
                                "собираете крошечное заводное устройство (КД 5, 1 хит), которое производит один "
                                "выбранный эффект Фокусов, когда существо касается его бонусным действием. "
                                "Одновременно у вас может быть три устройства; каждое разваливается через 8 часов или "
                                "когда вы разбираете его касанием действием Использование.",
                                "Conoces Remendar y Prestidigitación. Si pasas 10 minutos lanzando Prestidigitación, "
                                "construyes un artilugio de relojería Diminuto (CA 5, 1 punto de golpe) que produce un "
                                "efecto de Prestidigitación a tu elección cuando una criatura lo toca como acción "
                                "adicional. Puedes tener tres a la vez; cada uno se desmonta tras 8 horas o cuando lo "
                                "desarmas tocándolo con la acción de Usar."))],
        "abyssal": [fiendish(("You have resistance to poison damage and know Poison Spray. You always have Ray of "
                              "Sickness prepared from character level 3 and Hold Person from level 5.",
                              "У вас сопротивление урону ядом, и вы знаете заговор Ядовитые брызги. С 3 уровня "
                              "персонажа у вас всегда подготовлен Луч болезни, а с 5 уровня — Удержание личности.",
                              "Tienes resistencia al daño de veneno y conoces Rociada venenosa. Desde el nivel 3 de "
                              "personaje tienes siempre preparado Rayo de enfermedad y desde el nivel 5, Inmovilizar "
                              "persona."))],
        "chthonic": [fiendish(("You have resistance to necrotic damage and know Chill Touch. You always have False "
                               "Life prepared from character level 3 and Ray of Enfeeblement from level 5.",
                               "У вас сопротивление урону некротической энергией, и вы знаете заговор Леденящее "
                               "прикосновение. С 3 уровня персонажа у вас всегда подготовлена Псевдожизнь, а с 5 "
                               "уровня — Луч слабости.",
                               "Tienes resistencia al daño necrótico y conoces Toque gélido. Desde el nivel 3 de "
                               "personaje tienes siempre preparado Falsa vida y desde el nivel 5, Rayo debilitador."))],
        "infernal": [fiendish(("You have resistance to fire damage and know Fire Bolt. You always have Hellish Rebuke "
                               "prepared from character level 3 and Darkness from level 5.",
                               "У вас сопротивление урону огнём, и вы знаете заговор Огненный снаряд. С 3 уровня "
                               "персонажа у вас всегда подготовлено Адское возмездие, а с 5 уровня — Тьма.",
                               "Tienes resistencia al daño de fuego y conoces Descarga de fuego. Desde el nivel 3 de "
                               "personaje tienes siempre preparada Reprensión infernal y desde el nivel 5, "
                               "Oscuridad."))],
        "cloud_giant": [giant("clouds_jaunt", ("Cloud's Jaunt", "Облачный скачок", "Salto de nube"),
                              ("As a Bonus Action, you teleport up to 30 feet to an unoccupied space you can see.",
                               "Бонусным действием вы телепортируетесь на расстояние до 30 футов в видимое вами "
                               "свободное пространство.",
                               "Como acción adicional te teletransportas hasta 30 pies a un espacio libre que veas."))],
        "fire_giant": [giant("fires_burn", ("Fire's Burn", "Огненный ожог", "Quemadura de fuego"),
                             ("When you hit a target with an attack roll and deal damage to it, you can also deal it "
                              "1d10 fire damage.",
                              "Попав по цели броском атаки и нанеся ей урон, вы можете нанести ей ещё 1к10 урона "
                              "огнём.",
                              "Cuando impactas a un objetivo con una tirada de ataque y le haces daño, puedes causarle "
                              "también 1d10 de daño de fuego."))],
        "frost_giant": [giant("frosts_chill", ("Frost's Chill", "Морозный холод", "Escalofrío de escarcha"),
                              ("When you hit a target with an attack roll and deal damage to it, you can also deal it "
                               "1d6 cold damage and reduce its Speed by 10 feet until the start of your next turn.",
                               "Попав по цели броском атаки и нанеся ей урон, вы можете нанести ей ещё 1к6 урона "
                               "холодом и уменьшить её скорость на 10 футов до начала вашего следующего хода.",
                               "Cuando impactas a un objetivo con una tirada de ataque y le haces daño, puedes causarle "
                               "también 1d6 de daño de frío y reducir su velocidad 10 pies hasta el inicio de tu "
                               "siguiente turno."))],
        "hill_giant": [giant("hills_tumble", ("Hill's Tumble", "Холмовой удар", "Derribo de colina"),
                             ("When you hit a Large or smaller creature with an attack roll and deal damage to it, you "
                              "can give it the Prone condition.",
                              "Попав броском атаки по существу Большого или меньшего размера и нанеся ему урон, вы "
                              "можете сбить его с ног.",
                              "Cuando impactas a una criatura Grande o menor con una tirada de ataque y le haces daño, "
                              "puedes dejarla derribada."))],
        "stone_giant": [giant("stones_endurance", ("Stone's Endurance", "Каменная стойкость", "Aguante de piedra"),
                              ("When you take damage, you can take a Reaction to roll 1d12 and reduce the damage by "
                               "the roll + your Constitution modifier.",
                               "Получая урон, вы можете реакцией бросить 1к12 и уменьшить урон на результат + "
                               "модификатор Телосложения.",
                               "Cuando recibes daño, puedes usar tu reacción para tirar 1d12 y reducir el daño en el "
                               "resultado + tu modificador de Constitución."))],
        "storm_giant": [giant("storms_thunder", ("Storm's Thunder", "Гром бури", "Trueno de tormenta"),
                              ("When a creature within 60 feet of you deals damage to you, you can take a Reaction to "
                               "deal it 1d8 thunder damage.",
                               "Когда существо в пределах 60 футов от вас наносит вам урон, вы можете реакцией нанести "
                               "ему 1к8 урона звуком.",
                               "Cuando una criatura a 60 pies o menos de ti te hace daño, puedes usar tu reacción para "
                               "causarle 1d8 de daño de trueno."))],
    },
}

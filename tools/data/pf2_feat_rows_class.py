"""Class feats of the Pathfinder 2 catalogue; see pf2_feats.py for the row layout."""

CASTERS = ["bard", "cleric", "druid", "witch", "wizard"]

# Fighter.
ROWS = [
    ("double_slice", "class", 1, ["fighter"], [], 2, None, False,
     ("Double Slice", "Двойной разрез", "Doble tajo"),
     ("Wielding two melee weapons, one in each hand, you Strike the same target with each, both at your current "
      "multiple attack penalty. The second Strike takes a -2 penalty unless its weapon is agile. If both hit, "
      "add their damage together before applying resistances and weaknesses. The two Strikes count toward your "
      "multiple attack penalty only after both are made.",
      "Держа по рукопашному оружию в каждой руке, вы наносите Удар каждым по одной цели, оба с текущим штрафом "
      "за множественную атаку. Второй Удар получает штраф -2, если его оружие не проворное. Если оба попали, "
      "сложите урон до применения сопротивлений и слабостей. Штраф за множественную атаку растёт только после "
      "обоих Ударов.",
      "Empuñando un arma cuerpo a cuerpo en cada mano, das un Golpe con cada una al mismo objetivo, ambos con "
      "tu penalizador por ataque múltiple actual. El segundo Golpe sufre un penalizador -2 salvo que su arma "
      "sea ágil. Si ambos impactan, suma el daño antes de aplicar resistencias y debilidades. El penalizador por "
      "ataque múltiple solo aumenta tras ambos Golpes."), []),
    ("reactive_shield", "class", 1, ["fighter"], [], "reaction", None, False,
     ("Reactive Shield", "Реактивный щит", "Escudo reactivo"),
     ("**Trigger** An enemy hits you with a melee Strike while you wield a shield.\n\n"
      "You Raise a Shield, gaining its circumstance bonus to AC against the triggering attack. If the bonus "
      "would make the attack miss, it misses.",
      "**Триггер** Враг попадает по вам рукопашным Ударом, пока у вас в руке щит.\n\n"
      "Вы Поднимаете щит и получаете его бонус обстоятельства к КБ против этой атаки. Если с бонусом атака "
      "промахивается, она промахивается.",
      "**Desencadenante** Un enemigo te impacta con un Golpe cuerpo a cuerpo mientras empuñas un escudo.\n\n"
      "Alzas el escudo y obtienes su bonificador de circunstancia a la CA contra el ataque desencadenante. Si "
      "con él el ataque fallaría, falla."), []),
    ("snagging_strike", "class", 1, ["fighter"], [], 1, None, False,
     ("Snagging Strike", "Цепляющий удар", "Golpe enganchador"),
     ("With one hand free and the target within reach of that hand, you Strike with a weapon held in your "
      "other hand. On a hit the target is off-guard until the start of your next turn.",
      "Имея свободную руку, до которой цель может дотянуться, вы наносите Удар оружием в другой руке. При "
      "попадании цель застигнута врасплох до начала вашего следующего хода.",
      "Con una mano libre y el objetivo al alcance de esa mano, das un Golpe con el arma de la otra mano. Si "
      "impactas, el objetivo queda desprevenido hasta el inicio de tu siguiente turno."), []),
    ("sudden_charge", "class", 1, ["fighter"], ["flourish"], 2, None, False,
     ("Sudden Charge", "Внезапный рывок", "Carga súbita"),
     ("You Stride twice. If you end your movement within melee reach of at least one enemy, you Strike one of "
      "them with a melee weapon.",
      "Вы дважды Перемещаетесь. Если в конце движения хотя бы один враг в пределах вашей рукопашной досягаемости, "
      "вы наносите Удар одному из них рукопашным оружием.",
      "Das dos Zancadas. Si terminas el movimiento con al menos un enemigo a tu alcance cuerpo a cuerpo, das "
      "un Golpe a uno de ellos con un arma cuerpo a cuerpo."), []),
    ("vicious_swing", "class", 1, ["fighter"], ["flourish"], 2, None, False,
     ("Vicious Swing", "Яростный замах", "Tajo brutal"),
     ("You Strike with a melee weapon, adding one extra weapon damage die. The Strike counts as two attacks for "
      "your multiple attack penalty.\n\nAt level 10 it adds two extra dice, and at level 18 three.",
      "Вы наносите Удар рукопашным оружием с одной дополнительной костью урона оружия. Для штрафа за "
      "множественную атаку Удар считается двумя атаками.\n\nНа 10 уровне добавляются две кости, на 18 — три.",
      "Das un Golpe con un arma cuerpo a cuerpo que suma un dado de daño de arma adicional. Para el "
      "penalizador por ataque múltiple el Golpe cuenta como dos ataques.\n\nA nivel 10 suma dos dados y a "
      "nivel 18, tres."), []),
    ("point_blank_stance", "class", 1, ["fighter"], ["stance"], 1, None, False,
     ("Point Blank Stance", "Стойка в упор", "Postura a quemarropa"),
     ("While you are in this stance and wield a ranged weapon, a volley weapon takes no volley penalty, and any "
      "other ranged weapon gains a +2 circumstance bonus to damage against targets within its first range "
      "increment.",
      "Пока вы в этой стойке и держите дальнобойное оружие, залповое оружие не получает штрафа залпа, а любое "
      "другое дальнобойное оружие получает бонус обстоятельства +2 к урону по целям в пределах первого шага "
      "дистанции.",
      "Mientras estás en esta postura y empuñas un arma a distancia, un arma de andanada no sufre su "
      "penalizador de andanada y cualquier otra arma a distancia obtiene un bonificador de circunstancia +2 al "
      "daño contra objetivos en su primer incremento de rango."), []),
    ("aggressive_block", "class", 2, ["fighter"], [], "free", None, False,
     ("Aggressive Block", "Агрессивный блок", "Bloqueo agresivo"),
     ("**Trigger** You Shield Block a melee attack from an adjacent enemy.\n\n"
      "You shove back: either push the attacker 5 feet away from you, if it is no more than one size larger "
      "than you, or make it off-guard until the start of your next turn. It chooses which if you cannot push "
      "it.",
      "**Триггер** Вы совершаете Блок щитом против рукопашной атаки соседнего врага.\n\n"
      "Вы толкаете в ответ: либо отталкиваете атакующего на 5 футов, если он больше вас не более чем на один "
      "размер, либо делаете его застигнутым врасплох до начала вашего следующего хода.",
      "**Desencadenante** Usas Bloqueo con escudo contra un ataque cuerpo a cuerpo de un enemigo adyacente.\n\n"
      "Respondes empujando: o bien alejas al atacante 5 pies, si no es más de un tamaño mayor que tú, o bien "
      "queda desprevenido hasta el inicio de tu siguiente turno."), []),
    ("brutish_shove", "class", 2, ["fighter"], ["press"], 1, None, False,
     ("Brutish Shove", "Грубый толчок", "Empujón brutal"),
     ("Wielding a two-handed melee weapon, you Strike. If you hit a target your size or smaller, it is "
      "off-guard until the end of your current turn and you can Shove it automatically, with the critical "
      "success effect of Shove if the Strike was a critical hit. Following it does not trigger reactions.",
      "Держа двуручное рукопашное оружие, вы наносите Удар. Если вы попали по цели вашего размера или меньше, "
      "она застигнута врасплох до конца текущего хода, и вы автоматически Толкаете её, с эффектом "
      "критического успеха Толчка, если Удар был критическим попаданием. Движение следом за ней не вызывает "
      "реакций.",
      "Empuñando un arma cuerpo a cuerpo a dos manos, das un Golpe. Si impactas a un objetivo de tu tamaño o "
      "menor, queda desprevenido hasta el final de tu turno actual y puedes Empujarlo automáticamente, con el "
      "efecto de éxito crítico de Empujar si el Golpe fue un impacto crítico. Seguirlo no provoca reacciones."),
     []),
    ("intimidating_strike", "class", 2, ["fighter"], ["emotion", "fear", "mental"], 2, None, False,
     ("Intimidating Strike", "Устрашающий удар", "Golpe intimidante"),
     ("You Strike with a melee weapon. On a hit the target is frightened 1, or frightened 2 on a critical hit.",
      "Вы наносите Удар рукопашным оружием. При попадании цель становится напуганной 1, при критическом "
      "попадании — напуганной 2.",
      "Das un Golpe con un arma cuerpo a cuerpo. Si impactas, el objetivo queda asustado 1, o asustado 2 con un "
      "impacto crítico."), []),
    ("lunge", "class", 2, ["fighter"], [], 1, None, False,
     ("Lunge", "Выпад", "Estocada"),
     ("Wielding a melee weapon, you Strike with your reach increased by 5 feet for this Strike.",
      "Держа рукопашное оружие, вы наносите Удар, и досягаемость этого Удара увеличена на 5 футов.",
      "Empuñando un arma cuerpo a cuerpo, das un Golpe con tu alcance aumentado en 5 pies para ese Golpe."), []),
    ("dueling_parry", "class", 2, ["fighter"], [], 1, None, False,
     ("Dueling Parry", "Дуэльное парирование", "Parada de duelista"),
     ("Wielding a one-handed melee weapon with your other hand free, you gain a +2 circumstance bonus to AC "
      "until the start of your next turn. You lose it if you stop meeting these conditions.",
      "Держа одноручное рукопашное оружие при свободной второй руке, вы получаете бонус обстоятельства +2 к КБ "
      "до начала следующего хода. Бонус пропадает, если условия перестают выполняться.",
      "Empuñando un arma cuerpo a cuerpo a una mano con la otra libre, obtienes un bonificador de circunstancia "
      "+2 a la CA hasta el inicio de tu siguiente turno. Lo pierdes si dejas de cumplir estas condiciones."),
     []),
    ("double_shot", "class", 4, ["fighter"], ["flourish"], 2, None, False,
     ("Double Shot", "Двойной выстрел", "Disparo doble"),
     ("Wielding a ranged weapon with reload 0, you Strike two different targets within range, each Strike with "
      "a -2 penalty. Both count toward your multiple attack penalty, which rises only after both are made.",
      "Держа дальнобойное оружие с перезарядкой 0, вы наносите Удар двум разным целям в пределах дистанции, "
      "каждый со штрафом -2. Штраф за множественную атаку растёт только после обоих Ударов.",
      "Empuñando un arma a distancia de recarga 0, das un Golpe a dos objetivos distintos dentro del rango, "
      "cada uno con un penalizador -2. El penalizador por ataque múltiple aumenta solo tras ambos Golpes."), []),
    ("knockdown", "class", 4, ["fighter"], ["flourish"], 2, None, False,
     ("Knockdown", "Сбивающий удар", "Derribo"),
     ("You Strike with a melee weapon. If it hits, you also attempt an Athletics check to Trip the same "
      "creature at the same multiple attack penalty. With a free hand you Trip with it; otherwise you can "
      "use the weapon. Both attacks count toward your multiple attack penalty afterwards.",
      "Вы наносите Удар рукопашным оружием. При попадании вы также совершаете проверку Атлетики, чтобы Сбить "
      "с ног это существо, с тем же штрафом за множественную атаку. Свободной рукой вы сбиваете ею, иначе можно "
      "использовать оружие. После этого обе атаки учитываются в штрафе за множественную атаку.",
      "Das un Golpe con un arma cuerpo a cuerpo. Si impacta, también haces una prueba de Atletismo para "
      "Derribar a la misma criatura con el mismo penalizador por ataque múltiple. Con una mano libre derribas "
      "con ella; si no, puedes usar el arma. Después ambos ataques cuentan para el penalizador."), []),
    ("swipe", "class", 4, ["fighter"], ["flourish"], 2, None, False,
     ("Swipe", "Размашистый удар", "Barrido"),
     ("You make one melee Strike against up to two foes that are adjacent to each other and both within your "
      "reach, comparing a single attack roll with each foe's AC. A weapon with the sweep trait adds its "
      "bonus. The Strike counts as two attacks for your multiple attack penalty.",
      "Вы совершаете один рукопашный Удар по двум врагам, стоящим рядом друг с другом и оба в вашей "
      "досягаемости, сравнивая один бросок атаки с КБ каждого. Оружие с признаком «размах» добавляет свой "
      "бонус. Для штрафа за множественную атаку Удар считается двумя атаками.",
      "Das un solo Golpe cuerpo a cuerpo contra hasta dos enemigos adyacentes entre sí y ambos a tu alcance, "
      "comparando una única tirada de ataque con la CA de cada uno. Un arma con el rasgo barrido suma su "
      "bonificador. El Golpe cuenta como dos ataques para el penalizador por ataque múltiple."), []),
    ("twin_parry", "class", 4, ["fighter", "ranger"], [], 1, None, False,
     ("Twin Parry", "Двойное парирование", "Parada doble"),
     ("Wielding two melee weapons, one in each hand, you gain a +1 circumstance bonus to AC until the start of "
      "your next turn, or +2 if either weapon has the parry trait. You lose it if you stop wielding both.",
      "Держа по рукопашному оружию в каждой руке, вы получаете бонус обстоятельства +1 к КБ до начала "
      "следующего хода, или +2, если у одного из них есть признак «парирование». Бонус пропадает, если вы "
      "перестаёте держать оба.",
      "Empuñando un arma cuerpo a cuerpo en cada mano, obtienes un bonificador de circunstancia +1 a la CA "
      "hasta el inicio de tu siguiente turno, o +2 si alguna tiene el rasgo parada. Lo pierdes si dejas de "
      "empuñar ambas."), []),
]

# Rogue and ranger.
ROWS += [
    ("nimble_dodge", "class", 1, ["rogue"], [], "reaction", None, False,
     ("Nimble Dodge", "Ловкое уклонение", "Esquiva ágil"),
     ("**Trigger** A creature targets you with an attack and you can see it, while you are not encumbered.\n\n"
      "You gain a +2 circumstance bonus to AC against the triggering attack.",
      "**Триггер** Видимое вам существо выбирает вас целью атаки, а вы не перегружены.\n\n"
      "Вы получаете бонус обстоятельства +2 к КБ против этой атаки.",
      "**Desencadenante** Una criatura que ves te elige como objetivo de un ataque y no estás impedido.\n\n"
      "Obtienes un bonificador de circunstancia +2 a la CA contra el ataque desencadenante."), []),
    ("trap_finder", "class", 1, ["rogue"], [], None, None, False,
     ("Trap Finder", "Искатель ловушек", "Buscador de trampas"),
     ("You gain a +1 circumstance bonus to Perception checks to find traps, to AC against attacks made by traps "
      "and to saves against traps. You can find traps that need a Search even when you are not Searching. As a "
      "master of Thievery the bonus becomes +2.",
      "Вы получаете бонус обстоятельства +1 к проверкам Восприятия для поиска ловушек, к КБ против атак ловушек "
      "и к спасброскам против ловушек. Вы можете заметить ловушки, требующие Поиска, даже не Ища. У мастера "
      "Воровства бонус становится +2.",
      "Obtienes un bonificador de circunstancia +1 a las pruebas de Percepción para encontrar trampas, a la CA "
      "contra ataques de trampas y a las salvaciones contra trampas. Puedes encontrar trampas que requieren "
      "Buscar aunque no estés Buscando. Como maestro en Latrocinio el bonificador pasa a +2."), []),
    ("twin_feint", "class", 1, ["rogue"], [], 2, None, False,
     ("Twin Feint", "Двойной финт", "Finta doble"),
     ("Wielding two melee weapons, one in each hand, you Strike the same target with each. It is off-guard "
      "against the second Strike. Apply your multiple attack penalty to each Strike as usual.",
      "Держа по рукопашному оружию в каждой руке, вы наносите Удар каждым по одной цели. Против второго Удара "
      "цель застигнута врасплох. Штраф за множественную атаку применяется к каждому Удару как обычно.",
      "Empuñando un arma cuerpo a cuerpo en cada mano, das un Golpe con cada una al mismo objetivo. Contra el "
      "segundo Golpe el objetivo está desprevenido. Aplica el penalizador por ataque múltiple a cada Golpe como "
      "de costumbre."), []),
    ("youre_next", "class", 1, ["rogue"], ["emotion", "fear", "mental"], "reaction",
     {"skills": {"intimidation": 1}}, False,
     ("You're Next", "Ты следующий", "Tú eres el siguiente"),
     ("**Trigger** You reduce an enemy to 0 Hit Points.\n\n"
      "You Demoralize one creature you can see within 60 feet, with a +2 circumstance bonus to the check.",
      "**Триггер** Вы опускаете ОЗ врага до 0.\n\n"
      "Вы Деморализуете одно видимое существо в пределах 60 футов с бонусом обстоятельства +2 к проверке.",
      "**Desencadenante** Reduces a un enemigo a 0 Puntos de Golpe.\n\n"
      "Desmoralizas a una criatura que veas a 60 pies o menos, con un bonificador de circunstancia +2 a la "
      "prueba."), []),
    ("brutal_beating", "class", 2, ["rogue"], [], None, None, False,
     ("Brutal Beating", "Жестокое избиение", "Paliza brutal"),
     ("When you score a critical hit with a Strike and deal damage, the target is frightened 1.",
      "Когда вы наносите критическое попадание Ударом и причиняете урон, цель становится напуганной 1.",
      "Cuando logras un impacto crítico con un Golpe y haces daño, el objetivo queda asustado 1."), []),
    ("mobility", "class", 2, ["rogue"], [], None, None, False,
     ("Mobility", "Подвижность", "Movilidad"),
     ("When you Stride half your Speed or less, that movement does not trigger reactions that respond to "
      "movement.",
      "Когда вы Перемещаетесь не более чем на половину Скорости, это движение не вызывает реакций на "
      "передвижение.",
      "Cuando das una Zancada de la mitad de tu Velocidad o menos, ese movimiento no provoca reacciones "
      "desencadenadas por el movimiento."), []),
    ("quick_draw", "class", 2, ["ranger", "rogue"], [], 1, None, False,
     ("Quick Draw", "Быстрое выхватывание", "Desenvainado rápido"),
     ("You Interact to draw a weapon, then Strike with it.",
      "Вы Взаимодействуете, чтобы выхватить оружие, затем наносите им Удар.",
      "Interactúas para desenvainar un arma y después das un Golpe con ella."), []),
    ("unbalancing_blow", "class", 2, ["rogue"], [], None, None, False,
     ("Unbalancing Blow", "Выбивающий из равновесия удар", "Golpe desequilibrante"),
     ("When you score a critical hit with a Strike and deal damage, the target is off-guard until the end of "
      "your next turn.",
      "Когда вы наносите критическое попадание Ударом и причиняете урон, цель застигнута врасплох до конца "
      "вашего следующего хода.",
      "Cuando logras un impacto crítico con un Golpe y haces daño, el objetivo queda desprevenido hasta el "
      "final de tu siguiente turno."), []),
    ("minor_magic", "class", 2, ["rogue"], [], None, None, False,
     ("Minor Magic", "Малая магия", "Magia menor"),
     ("Choose arcane, divine, occult or primal. You learn two cantrips of that tradition and cast them as "
      "innate spells, using Charisma as your spellcasting attribute.",
      "Выберите тайную, сакральную, оккультную или природную традицию. Вы узнаёте два её заговора и накладываете "
      "их как врождённые заклинания, используя Харизму как заклинательную характеристику.",
      "Elige arcana, divina, ocultista o primigenia. Aprendes dos trucos de esa tradición y los lanzas como "
      "conjuros innatos, usando Carisma como atributo de lanzamiento."), []),
    ("dread_striker", "class", 4, ["rogue"], [], None, None, False,
     ("Dread Striker", "Ужасающий боец", "Atacante pavoroso"),
     ("Creatures that are frightened are off-guard to you.",
      "Напуганные существа застигнуты врасплох для ваших атак.",
      "Las criaturas asustadas están desprevenidas ante ti."), []),
    ("poison_weapon", "class", 4, ["rogue"], ["manipulate"], 1, None, False,
     ("Poison Weapon", "Отравленное оружие", "Arma envenenada"),
     ("With a free hand, you apply an injury poison to a piercing or slashing weapon you wield.\n\n"
      "During your daily preparations you also make a number of simple injury poisons equal to your level. "
      "They last until your next preparations, work only for you and deal 1d4 poison damage.",
      "Свободной рукой вы наносите яд, действующий при ранении, на своё колющее или рубящее оружие.\n\n"
      "Во время ежедневных приготовлений вы также готовите столько простых ядов для оружия, каков ваш уровень. "
      "Они действуют до следующих приготовлений, годятся только для вас и наносят 1к4 урона ядом.",
      "Con una mano libre aplicas un veneno de herida a un arma perforante o cortante que empuñas.\n\n"
      "En tus preparativos diarios también elaboras tantos venenos de herida sencillos como tu nivel. Duran "
      "hasta tus siguientes preparativos, solo te sirven a ti e infligen 1d4 de daño por veneno."), ["1d4"]),
    ("hunted_shot", "class", 1, ["ranger"], ["flourish"], 1, None, False,
     ("Hunted Shot", "Выстрел по добыче", "Disparo a la presa"),
     ("Wielding a ranged weapon with reload 0, you Strike your hunted prey twice. If both hit, add their damage "
      "together before applying resistances and weaknesses. Each Strike applies your multiple attack penalty "
      "as usual.",
      "Держа дальнобойное оружие с перезарядкой 0, вы дважды наносите Удар по своей добыче. Если оба попали, "
      "сложите урон до применения сопротивлений и слабостей. Штраф за множественную атаку применяется как "
      "обычно.",
      "Empuñando un arma a distancia de recarga 0, das dos Golpes a tu presa. Si ambos impactan, suma el daño "
      "antes de aplicar resistencias y debilidades. El penalizador por ataque múltiple se aplica como de "
      "costumbre."), []),
    ("twin_takedown", "class", 1, ["ranger"], ["flourish"], 1, None, False,
     ("Twin Takedown", "Двойной удар по добыче", "Derribo doble"),
     ("Wielding two melee weapons, one in each hand, you Strike your hunted prey with each. If both hit, add "
      "their damage together before applying resistances and weaknesses. Each Strike applies your multiple "
      "attack penalty as usual.",
      "Держа по рукопашному оружию в каждой руке, вы наносите каждым Удар по своей добыче. Если оба попали, "
      "сложите урон до применения сопротивлений и слабостей. Штраф за множественную атаку применяется как "
      "обычно.",
      "Empuñando un arma cuerpo a cuerpo en cada mano, das un Golpe a tu presa con cada una. Si ambos impactan, "
      "suma el daño antes de aplicar resistencias y debilidades. El penalizador por ataque múltiple se aplica "
      "como de costumbre."), []),
    ("animal_companion", "class", 1, ["druid", "ranger"], [], None, None, False,
     ("Animal Companion", "Животное-спутник", "Compañero animal"),
     ("You gain a young animal companion that travels with you and obeys your commands. Once per turn you can "
      "spend an action to Command it, and it then takes two actions.",
      "Вы получаете молодое животное-спутника, которое путешествует с вами и слушается ваших команд. Раз в ход "
      "вы можете потратить действие, чтобы Скомандовать ему, и тогда оно совершает два действия.",
      "Obtienes un compañero animal joven que viaja contigo y obedece tus órdenes. Una vez por turno puedes "
      "gastar una acción en Ordenarle algo y entonces realiza dos acciones."), []),
    ("monster_hunter", "class", 1, ["ranger"], [], None, None, False,
     ("Monster Hunter", "Охотник на чудовищ", "Cazador de monstruos"),
     ("As part of the action you use to Hunt Prey, you can Recall Knowledge about that prey. On a critical "
      "success you and your allies gain a +1 circumstance bonus to the next attack roll each of you makes "
      "against it. You can give this bonus only once per day against a given creature.",
      "В рамках действия Выслеживания добычи вы можете Вспомнить информацию о ней. При критическом успехе вы и "
      "ваши союзники получаете бонус обстоятельства +1 к следующему броску атаки каждого по ней. Этот бонус "
      "можно дать против одного и того же существа лишь раз в день.",
      "Como parte de la acción de Cazar presa puedes Recordar conocimiento sobre ella. Con un éxito crítico, "
      "tú y tus aliados obtenéis un bonificador de circunstancia +1 a la siguiente tirada de ataque de cada uno "
      "contra ella. Solo puedes conceder este bonificador una vez al día contra una misma criatura."), []),
    ("hunters_aim", "class", 2, ["ranger"], ["concentrate"], 2, None, False,
     ("Hunter's Aim", "Прицел охотника", "Puntería del cazador"),
     ("You make a ranged Strike against your hunted prey with a +2 circumstance bonus to the attack roll, "
      "ignoring the prey's concealed condition.",
      "Вы наносите дальнобойный Удар по своей добыче с бонусом обстоятельства +2 к броску атаки, игнорируя её "
      "состояние «скрытый».",
      "Das un Golpe a distancia contra tu presa con un bonificador de circunstancia +2 a la tirada de ataque, "
      "ignorando su estado oculto."), []),
    ("monster_warden", "class", 2, ["ranger"], [], None, {"feats": ["monster_hunter"]}, False,
     ("Monster Warden", "Страж от чудовищ", "Guardián contra monstruos"),
     ("When you grant bonuses with Monster Hunter, you and your allies also gain a +1 circumstance bonus to "
      "your next saving throw against that creature and to AC against its next attack.",
      "Давая бонусы Охотником на чудовищ, вы и союзники также получаете бонус обстоятельства +1 к следующему "
      "спасброску против этого существа и к КБ против его следующей атаки.",
      "Cuando concedes bonificadores con Cazador de monstruos, tú y tus aliados también obtenéis un "
      "bonificador de circunstancia +1 a la siguiente salvación contra esa criatura y a la CA contra su "
      "siguiente ataque."), []),
]

# Spellcasters.
ROWS += [
    ("reach_spell", "class", 1, CASTERS, ["concentrate", "spellshape"], 1, None, False,
     ("Reach Spell", "Дальнее заклинание", "Conjuro de alcance"),
     ("If your next action is to cast a spell with a range, its range increases by 30 feet. A spell with a "
      "range of touch gets a range of 30 feet instead.",
      "Если следующим действием вы накладываете заклинание с дистанцией, она увеличивается на 30 футов. "
      "Заклинание с дистанцией касания получает дистанцию 30 футов.",
      "Si tu siguiente acción es lanzar un conjuro con rango, este aumenta en 30 pies. Un conjuro de rango de "
      "toque pasa a tener un rango de 30 pies."), []),
    ("widen_spell", "class", 1, ["druid", "witch", "wizard"], ["spellshape", "manipulate"], 1, None, False,
     ("Widen Spell", "Расширенное заклинание", "Conjuro ampliado"),
     ("If your next action is to cast a spell with a burst, cone or line area and no duration, the area grows:\n\n"
      "- a burst with a radius of at least 10 feet gains 5 feet of radius;\n"
      "- a cone or line of 15 feet or less gains 5 feet of length;\n"
      "- a longer cone or line gains 10 feet of length.",
      "Если следующим действием вы накладываете заклинание с областью взрыва, конуса или линии и без длительности, область растёт:\n\n"
      "- радиус взрыва не меньше 10 футов увеличивается на 5 футов;\n"
      "- конус или линия длиной до 15 футов удлиняются на 5 футов;\n"
      "- более длинные конус или линия удлиняются на 10 футов.",
      "Si tu siguiente acción es lanzar un conjuro con área de explosión, cono o línea y sin duración, el área crece:\n\n"
      "- una explosión de al menos 10 pies de radio gana 5 pies de radio;\n"
      "- un cono o línea de 15 pies o menos gana 5 pies de longitud;\n"
      "- un cono o línea más largo gana 10 pies de longitud."), []),
    ("cantrip_expansion", "class", 2, ["bard", "cleric", "witch", "wizard"], [], None, None, True,
     ("Cantrip Expansion", "Больше заговоров", "Ampliación de trucos"),
     ("You add two more cantrips of your tradition to your repertoire, or, if you prepare spells, you can "
      "prepare two more cantrips each day. You can take this feat more than once.",
      "Вы добавляете в репертуар ещё два заговора своей традиции, а если вы готовите заклинания, то можете "
      "ежедневно готовить на два заговора больше. Черту можно брать несколько раз.",
      "Añades a tu repertorio dos trucos más de tu tradición o, si preparas conjuros, puedes preparar dos "
      "trucos más cada día. Puedes tomar esta dote varias veces."), []),
    ("counterspell", "class", 1, ["witch", "wizard"], [], "reaction", None, False,
     ("Counterspell", "Контрзаклинание", "Contraconjuro"),
     ("**Trigger** A creature casts a spell that you have prepared.\n\n"
      "You spend that prepared spell to try to counteract the triggering spell with it.",
      "**Триггер** Существо накладывает заклинание, которое у вас подготовлено.\n\n"
      "Вы тратите это подготовленное заклинание, пытаясь им противодействовать вызвавшему реакцию заклинанию.",
      "**Desencadenante** Una criatura lanza un conjuro que tienes preparado.\n\n"
      "Gastas ese conjuro preparado para intentar contrarrestar con él el conjuro desencadenante."), []),
    ("enhanced_familiar", "class", 2, ["druid", "witch", "wizard"], [], None, None, False,
     ("Enhanced Familiar", "Усиленный фамильяр", "Familiar mejorado"),
     ("Each day you choose four familiar or master abilities for your familiar instead of two.",
      "Каждый день вы выбираете для фамильяра четыре способности фамильяра или хозяина вместо двух.",
      "Cada día eliges cuatro capacidades de familiar o de amo para tu familiar en lugar de dos."), []),
    ("versatile_performance", "class", 1, ["bard"], [], None, None, False,
     ("Versatile Performance", "Разностороннее выступление", "Interpretación versátil"),
     ("You can use Performance in place of Diplomacy to Make an Impression, in place of Intimidation to "
      "Demoralize, and in place of Deception to Impersonate, choosing a kind of performance that fits.",
      "Вы можете использовать Выступление вместо Дипломатии, чтобы Произвести впечатление, вместо Запугивания, "
      "чтобы Деморализовать, и вместо Обмана, чтобы Выдать себя за другого, выбирая подходящий вид выступления.",
      "Puedes usar Interpretación en lugar de Diplomacia para Causar impresión, en lugar de Intimidación para "
      "Desmoralizar y en lugar de Engaño para Suplantar, eligiendo un tipo de interpretación adecuado."), []),
    ("lingering_composition", "class", 1, ["bard"], [], None, None, False,
     ("Lingering Composition", "Затяжная композиция", "Composición persistente"),
     ("You learn the lingering composition focus spell and gain 1 Focus Point. With it, a composition cantrip "
      "that lasts 1 round can be made to last longer, depending on your Performance check.",
      "Вы изучаете фокусное заклинание «затяжная композиция» и получаете 1 очко фокусировки. С ним "
      "композиционный заговор длительностью 1 раунд может длиться дольше, в зависимости от проверки "
      "Выступления.",
      "Aprendes el conjuro de foco composición persistente y obtienes 1 Punto de Foco. Con él, un truco de "
      "composición que dura 1 asalto puede durar más, según tu prueba de Interpretación."), []),
    ("esoteric_polymath", "class", 2, ["bard"], [], None, None, False,
     ("Esoteric Polymath", "Эзотерический эрудит", "Polímata esotérico"),
     ("You keep a book of occult spells. During your daily preparations you can choose one spell from it; if it "
      "is in your repertoire it counts as a signature spell for the day, and otherwise you may add it to your "
      "repertoire until your next preparations.",
      "Вы ведёте книгу оккультных заклинаний. Во время ежедневных приготовлений вы можете выбрать из неё одно "
      "заклинание: если оно в вашем репертуаре, на этот день оно становится коронным, а иначе вы можете "
      "добавить его в репертуар до следующих приготовлений.",
      "Llevas un libro de conjuros ocultistas. En tus preparativos diarios puedes elegir un conjuro de él: si "
      "está en tu repertorio cuenta como conjuro distintivo ese día y, si no, puedes añadirlo a tu repertorio "
      "hasta tus siguientes preparativos."), []),
    ("deadly_simplicity", "class", 1, ["cleric"], [], None, None, False,
     ("Deadly Simplicity", "Смертоносная простота", "Simplicidad letal"),
     ("Your deity's favored weapon must be a simple weapon or an unarmed attack. Its damage die increases by "
      "one step when you wield it, and an unarmed attack with a d4 damage die uses a d6 instead.",
      "Излюбленное оружие вашего божества должно быть простым оружием или безоружной атакой. Когда вы его "
      "используете, его кость урона увеличивается на одну ступень, а безоружная атака с костью к4 использует к6.",
      "El arma predilecta de tu dios debe ser un arma sencilla o un ataque desarmado. Su dado de daño aumenta "
      "un paso cuando la empuñas, y un ataque desarmado con dado d4 usa un d6."), []),
    ("domain_initiate", "class", 1, ["cleric"], [], None, None, True,
     ("Domain Initiate", "Посвящённый домена", "Iniciado de dominio"),
     ("Choose one of your deity's domains. You gain its initial domain spell as a focus spell, and your focus "
      "pool grows by 1 Focus Point, to at most 3. You can take this feat more than once, for a different "
      "domain each time.",
      "Выберите один из доменов вашего божества. Вы получаете его начальное доменное заклинание как фокусное, "
      "а ваш запас фокусировки растёт на 1 очко, но не выше 3. Черту можно брать несколько раз, каждый раз для "
      "другого домена.",
      "Elige uno de los dominios de tu dios. Obtienes su conjuro de dominio inicial como conjuro de foco y tu "
      "reserva de foco aumenta en 1 Punto de Foco, hasta un máximo de 3. Puedes tomar esta dote varias veces, "
      "cada vez para un dominio distinto."), []),
    ("healing_hands", "class", 1, ["cleric"], [], None, None, False,
     ("Healing Hands", "Исцеляющие руки", "Manos curativas"),
     ("When you cast heal, you roll d10s instead of d8s.",
      "Накладывая «исцеление», вы бросаете к10 вместо к8.",
      "Cuando lanzas curar, tiras d10 en lugar de d8."), []),
    ("harming_hands", "class", 1, ["cleric"], [], None, None, False,
     ("Harming Hands", "Вредящие руки", "Manos dañinas"),
     ("When you cast harm, you roll d10s instead of d8s.",
      "Накладывая «вред», вы бросаете к10 вместо к8.",
      "Cuando lanzas dañar, tiras d10 en lugar de d8."), []),
    ("communal_healing", "class", 2, ["cleric"], [], None, None, False,
     ("Communal Healing", "Общее исцеление", "Curación comunal"),
     ("When you cast heal to restore Hit Points to a single creature other than yourself, you regain Hit Points "
      "equal to the spell's rank.",
      "Когда вы накладываете «исцеление», восстанавливая ОЗ одному существу, кроме себя, вы восстанавливаете "
      "столько ОЗ, каков ранг заклинания.",
      "Cuando lanzas curar para restaurar Puntos de Golpe a una sola criatura que no seas tú, recuperas tantos "
      "Puntos de Golpe como el rango del conjuro."), []),
    ("directed_channel", "class", 4, ["cleric"], [], None, None, False,
     ("Directed Channel", "Направленный поток", "Canalización dirigida"),
     ("When you cast the three-action version of heal or harm, you can make it a 60-foot cone instead of an emanation.",
      "Накладывая «исцеление» или «вред» за три действия, вы можете сделать её конусом в 60 футов вместо эманации.",
      "Cuando lanzas la versión de tres acciones de curar o dañar, puedes convertirla en un cono de 60 pies en lugar de "
      "una emanación."), []),
    ("channel_smite", "class", 4, ["cleric"], [], 2, None, False,
     ("Channel Smite", "Карающий поток", "Castigo canalizado"),
     ("You spend a heal or harm spell you could cast and make a melee Strike, adding the spell's damage to the "
      "Strike's damage: vitality damage from heal, void damage from harm. The spell is spent with no effect if "
      "the Strike misses or hits a creature that energy does not damage.",
      "Вы тратите доступное вам «исцеление» или «вред» и совершаете рукопашный Удар, добавляя урон заклинания "
      "к урону Удара: урон жизненной силой от «исцеления», урон пустотой от «вреда». Заклинание тратится без "
      "эффекта, если Удар промахнулся или попал по существу, которому эта энергия не вредит.",
      "Gastas un conjuro de curar o dañar que podrías lanzar y das un Golpe cuerpo a cuerpo, sumando el daño "
      "del conjuro al del Golpe: daño de vitalidad con curar y de vacío con dañar. El conjuro se gasta sin "
      "efecto si el Golpe falla o impacta a una criatura a la que esa energía no daña."), []),
]

ROWS += [
    ("call_of_the_wild", "class", 2, ["druid"], [], None, None, False,
     ("Call of the Wild", "Зов дикой природы", "Llamada de lo salvaje"),
     ("You can spend 10 minutes in concentration to swap one of your prepared druid spells for summon animal "
      "or summon plant or fungus of the same rank.",
      "Вы можете потратить 10 минут на сосредоточение, чтобы заменить одно подготовленное заклинание друида "
      "на «призыв животного» или «призыв растения или гриба» того же ранга.",
      "Puedes pasar 10 minutos concentrándote para cambiar uno de tus conjuros de druida preparados por "
      "convocar animal o convocar planta u hongo del mismo rango."), []),
    ("mature_animal_companion", "class", 4, ["druid"], [], None, {"feats": ["animal_companion"]}, False,
     ("Mature Animal Companion", "Взрослое животное-спутник", "Compañero animal maduro"),
     ("Your animal companion grows up and becomes a mature animal companion, gaining its improved statistics. "
      "On a turn when you do not Command it, it can still Stride or Strike once on its own.",
      "Ваше животное-спутник взрослеет и становится взрослым спутником с улучшенными характеристиками. В ход, "
      "когда вы ему не Командуете, оно всё равно может один раз Переместиться или нанести Удар само.",
      "Tu compañero animal crece y se vuelve un compañero animal maduro, con sus estadísticas mejoradas. En un "
      "turno en que no le Ordenas nada, aun así puede dar una Zancada o un Golpe por su cuenta."), []),
    ("cauldron", "class", 1, ["witch"], [], None, None, False,
     ("Cauldron", "Котёл", "Caldero"),
     ("You can Craft oils and potions as if you had Alchemical Crafting, and you learn the formulas of four "
      "common level 1 oils or potions. During your daily preparations you can brew one temporary oil or potion "
      "from your formulas, of your level or lower, that loses its power at your next preparations.",
      "Вы можете Изготавливать масла и зелья, как будто у вас есть Алхимическое ремесло, и узнаёте формулы "
      "четырёх распространённых масел или зелий 1 уровня. Во время ежедневных приготовлений вы можете сварить "
      "одно временное масло или зелье по своим формулам, не выше своего уровня, которое теряет силу при "
      "следующих приготовлениях.",
      "Puedes Fabricar aceites y pociones como si tuvieras Fabricación alquímica, y aprendes las fórmulas de "
      "cuatro aceites o pociones comunes de nivel 1. En tus preparativos diarios puedes elaborar un aceite o "
      "poción temporal de tus fórmulas, de tu nivel o inferior, que pierde su poder en tus siguientes "
      "preparativos."), []),
    ("spellbook_prodigy", "class", 1, ["wizard"], [], None, {"skills": {"arcana": 1}}, False,
     ("Spellbook Prodigy", "Вундеркинд книги заклинаний", "Prodigio del libro de conjuros"),
     ("When you Learn a Spell, a success counts as a critical success, so it costs half the usual materials, and "
      "a critical failure counts as a failure, so you can try again once you gain a level.",
      "Когда вы Изучаете заклинание, успех считается критическим успехом, и вы тратите половину обычных "
      "материалов, а критический провал считается провалом, и повторить попытку можно после повышения уровня.",
      "Cuando Aprendes un conjuro, un éxito cuenta como éxito crítico, de modo que gastas la mitad de los "
      "materiales habituales, y un fallo crítico cuenta como fallo, así que puedes reintentarlo al subir de "
      "nivel."), []),
]

"""Pathfinder 2 focus spells, each bound to the class that casts it. See pf2_spells.spell() for the row order.

Focus spells belong to no tradition list: a class casts them with its own tradition, so the rows keep
the tradition string empty and name the class instead.
"""
from pf2_spells import spell

ROWS = [
    spell("courageous-anthem", ("Courageous Anthem", "Гимн отваги", "Himno valeroso"), 0, "",
          "auditory cantrip composition emotion focus mental", 1, "self", "1,r", "", [],
          "Your song spurs you and your allies in a 60-foot emanation: until the start of your next turn you "
          "gain a **+1 status bonus** to attack rolls, damage rolls and saves against fear.",
          "Ваша песнь воодушевляет вас и союзников в эманации 60 футов: до начала вашего следующего хода вы "
          "получаете **бонус состояния +1** к броскам атаки, броскам урона и спасброскам против страха.",
          "Tu canción os anima a ti y a tus aliados en una emanación de 60 pies: hasta el inicio de tu "
          "siguiente turno obtenéis un **bonificador de estado +1** a las tiradas de ataque, de daño y a las "
          "salvaciones contra el miedo.",
          focus="bard"),
    spell("counter-performance", ("Counter Performance", "Контрвыступление", "Contraactuación"), 1, "",
          "composition focus fortune mental", "r", "self", "instant", "", [],
          "**Trigger:** you or an ally within 60 feet attempts a save against an auditory or visual effect.\n\n"
          "Attempt a Performance check (auditory for an auditory effect, visual for a visual one). You and "
          "allies in a 60-foot emanation may use its result in place of their saves against that effect.",
          "**Триггер:** вы или союзник в пределах 60 футов совершаете спасбросок против слухового или "
          "визуального эффекта.\n\nСовершите проверку Выступления (слуховую против слухового эффекта, "
          "визуальную — против визуального). Вы и союзники в эманации 60 футов можете использовать её "
          "результат вместо своих спасбросков против этого эффекта.",
          "**Desencadenante:** tú o un aliado a 60 pies o menos hacéis una salvación contra un efecto auditivo o "
          "visual.\n\nHaz una prueba de Interpretación (auditiva contra un efecto auditivo, visual contra uno "
          "visual). Tú y los aliados en una emanación de 60 pies podéis usar su resultado en lugar de vuestras "
          "salvaciones contra ese efecto.",
          focus="bard"),
    spell("evil-eye", ("Evil Eye", "Дурной глаз", "Mal de ojo"), 0, "",
          "cantrip emotion fear focus hex mental", 1, "30,ft", "1,r", "will", [],
          "You fix one creature with a baleful stare; it attempts a Will save.\n\n"
          "- **Success:** unaffected.\n- **Failure:** frightened 1.\n- **Critical failure:** frightened 2.\n\n"
          "While you sustain the spell, the target's frightened value cannot drop below 1.",
          "Вы сверлите существо зловещим взглядом; оно совершает спасбросок Воли.\n\n"
          "- **Успех:** без эффекта.\n- **Провал:** напугано 1.\n- **Критический провал:** напугано 2.\n\n"
          "Пока вы поддерживаете заклинание, значение испуга цели не опускается ниже 1.",
          "Clavas en una criatura una mirada funesta; hace una salvación de Voluntad.\n\n"
          "- **Éxito:** sin efecto.\n- **Fallo:** asustada 1.\n- **Fallo crítico:** asustada 2.\n\n"
          "Mientras mantengas el conjuro, el valor de asustado del objetivo no puede bajar de 1.",
          sustained=True, focus="witch"),
    spell("fire-ray", ("Fire Ray", "Огненный луч", "Rayo de fuego"), 1, "", "attack fire focus", 2, "60,ft",
          "instant", "ac", ["2d6", "1d4"],
          "A ray of flame strikes one creature. Make a spell attack roll against its AC.\n\n"
          "- **Critical success:** double damage and **1d4 persistent fire** damage.\n"
          "- **Success:** **2d6 fire** damage.",
          "Луч пламени бьёт одно существо. Совершите бросок атаки заклинанием против его КБ.\n\n"
          "- **Критический успех:** двойной урон и **1к4 продолжительного урона огнём**.\n"
          "- **Успех:** **2к6 урона огнём**.",
          "Un rayo de llamas golpea a una criatura. Haz una tirada de ataque de conjuro contra su CA.\n\n"
          "- **Éxito crítico:** daño doble y **1d4 de daño persistente por fuego**.\n"
          "- **Éxito:** **2d6 de daño por fuego**.",
          up=[("+1", "The damage increases by 2d6 and the persistent fire damage by 1d4.",
               "Урон увеличивается на 2к6, а продолжительный урон огнём — на 1к4.",
               "El daño aumenta en 2d6 y el daño persistente por fuego en 1d4.")], focus="cleric"),
    spell("cry-of-destruction", ("Cry of Destruction", "Крик разрушения", "Grito de destrucción"), 1, "",
          "focus sonic", 2, "self", "instant", "fortitude", ["1d8"],
          "A ruinous shout fills a 15-foot cone. Each creature in it takes **1d8 sonic** damage with a basic "
          "Fortitude save. If you already dealt damage to an enemy this turn, the damage dice are d12s instead.",
          "Разрушительный крик заполняет конус длиной 15 футов. Каждое существо в нём получает **1к8 урона "
          "звуком** (базовый спасбросок Стойкости). Если в этот ход вы уже нанесли урон врагу, кости урона — "
          "к12.",
          "Un grito ruinoso llena un cono de 15 pies. Cada criatura en él sufre **1d8 de daño sónico** con una "
          "salvación básica de Fortaleza. Si ya infligiste daño a un enemigo este turno, los dados de daño son "
          "d12.",
          up=[("+1", "The damage increases by 1d8 (1d12 when the dice are d12s).",
               "Урон увеличивается на 1к8 (на 1к12, если кости — к12).",
               "El daño aumenta en 1d8 (1d12 si los dados son d12).")], focus="cleric"),
    spell("protectors-sacrifice", ("Protector's Sacrifice", "Жертва защитника", "Sacrificio del protector"), 1,
          "", "focus", "r", "30,ft", "instant", "", [],
          "**Trigger:** an ally in range would take damage.\n\nReduce the damage the ally takes by 3; you take "
          "that 3 damage instead, and nothing about it can be reduced or prevented.",
          "**Триггер:** союзник в пределах дистанции должен получить урон.\n\nУменьшите урон союзнику на 3; "
          "вместо него эти 3 урона получаете вы, и их нельзя уменьшить или предотвратить.",
          "**Desencadenante:** un aliado dentro del alcance va a sufrir daño.\n\nReduce en 3 el daño que sufre "
          "el aliado; tú sufres esos 3 de daño en su lugar, sin que puedan reducirse ni evitarse.",
          up=[("+1", "The damage you take in the ally's place increases by 3.",
               "Урон, который вы принимаете вместо союзника, увеличивается на 3.",
               "El daño que sufres en lugar del aliado aumenta en 3.")], focus="cleric"),
    spell("heal-animal", ("Heal Animal", "Исцеление зверя", "Curar animal"), 1, "", "focus healing vitality", 1,
          "30,ft", "instant", "", ["1d8"],
          "Cast it with 1 or 2 actions to heal one animal.\n\n- **1 action** (touch): it regains **1d8** Hit "
          "Points.\n- **2 actions** (30 feet): it regains 1d8+8 Hit Points.",
          "Сотворяется за 1 или 2 действия и лечит одно животное.\n\n- **1 действие** (касание): оно "
          "восстанавливает **1к8** Очков здоровья.\n- **2 действия** (30 футов): оно восстанавливает 1к8+8.",
          "Se lanza con 1 o 2 acciones y cura a un animal.\n\n- **1 acción** (toque): recupera **1d8** Puntos de "
          "Golpe.\n- **2 acciones** (30 pies): recupera 1d8+8 Puntos de Golpe.",
          up=[("+1", "The healing increases by 1d8, and the extra healing of the 2-action version by 8.",
               "Лечение увеличивается на 1к8, а добавка версии за 2 действия — на 8.",
               "La curación aumenta en 1d8, y la curación adicional de la versión de 2 acciones en 8.")],
          focus="druid"),
]

ROWS += [
    spell("hand-of-the-apprentice", ("Hand of the Apprentice", "Рука ученика", "Mano del aprendiz"), 1, "",
          "attack focus", 1, "500,ft", "instant", "ac", [],
          "You hurl the melee weapon you are holding at a creature in range and make a spell attack roll "
          "against its AC. On a hit it deals the weapon's damage as a Strike would, adding your spellcasting "
          "attribute modifier in place of Strength; on a critical hit double the damage and add the weapon's "
          "critical specialization effect. The weapon then flies back to your hand.",
          "Вы метаете оружие ближнего боя, которое держите, в существо в пределах дистанции, и совершаете "
          "бросок атаки заклинанием против его КБ. При попадании оно наносит урон оружия как при «Ударе», но к "
          "нему прибавляется модификатор вашей заклинательной характеристики вместо Силы; при критическом "
          "попадании урон удваивается и добавляется эффект критической специализации оружия. Затем оружие "
          "возвращается вам в руку.",
          "Lanzas el arma cuerpo a cuerpo que empuñas contra una criatura dentro del alcance y haces una tirada "
          "de ataque de conjuro contra su CA. Si impactas, inflige el daño del arma como un Golpe, sumando tu "
          "modificador de atributo de lanzamiento en lugar de Fuerza; con un impacto crítico, el daño se dobla "
          "y se añade el efecto de especialización crítica del arma. Después el arma vuelve a tu mano.",
          focus="wizard"),
]

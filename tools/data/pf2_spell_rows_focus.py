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

ROWS += [
    spell("dirge-of-doom", ("Dirge of Doom", "Похоронная песнь", "Endecha de perdición"), 0, "",
          "auditory cantrip composition emotion fear focus mental", 1, "self", "1,r", "", [],
          "Your mournful song fills a 30-foot emanation. Enemies in it are **frightened 1**, and while they stay "
          "inside, their frightened value can't drop below 1. The effect lasts until the start of your next turn.",
          "Ваша скорбная песнь заполняет эманацию 30 футов. Враги в ней **напуганы 1**, и пока они внутри, "
          "значение испуга не опускается ниже 1. Эффект длится до начала вашего следующего хода.",
          "Tu canto fúnebre llena una emanación de 30 pies. Los enemigos en ella quedan **asustados 1** y, "
          "mientras sigan dentro, su valor de asustado no puede bajar de 1. Dura hasta el inicio de tu siguiente "
          "turno.",
          focus="bard"),
    spell("healers-blessing", ("Healer's Blessing", "Благословение целителя", "Bendición del sanador"), 1, "",
          "focus healing", 1, "30,ft", "1,m", "", [],
          "For the duration, whenever the willing living target regains Hit Points from a healing spell, it "
          "regains **2 extra** Hit Points.",
          "На время действия каждый раз, когда согласная живая цель восстанавливает очки здоровья от "
          "исцеляющего заклинания, она восстанавливает **на 2 больше**.",
          "Mientras dura, cada vez que el objetivo vivo y voluntario recupera Puntos de Golpe de un conjuro de "
          "curación, recupera **2 más**.",
          up=[("+1", "The extra healing increases by 2.", "Дополнительное исцеление увеличивается на 2.",
               "La curación adicional aumenta en 2.")], focus="cleric"),
    spell("tempest-surge", ("Tempest Surge", "Всплеск бури", "Oleada tempestuosa"), 1, "",
          "electricity focus", 2, "30,ft", "instant", "reflex", ["1d12"],
          "A knot of storm wraps one creature, which takes **1d12 electricity** damage with a basic Reflex save. "
          "On a failure it is also **clumsy 2** for 1 round and takes 1 persistent electricity damage.",
          "Сгусток бури окутывает существо: оно получает **1к12 урона электричеством** (базовый спасбросок "
          "Реакции). При провале оно также **неуклюже 2** на 1 раунд и получает 1 продолжительный урон "
          "электричеством.",
          "Un nudo de tormenta envuelve a una criatura, que sufre **1d12 de daño por electricidad** con una "
          "salvación básica de Reflejos. Si falla, además queda **torpe 2** durante 1 asalto y sufre 1 de daño "
          "persistente por electricidad.",
          up=[("+1", "The damage increases by 1d12 and the persistent damage by 1.",
               "Урон увеличивается на 1к12, а продолжительный урон — на 1.",
               "El daño aumenta en 1d12 y el daño persistente en 1.")], focus="druid"),
    spell("cornucopia", ("Cornucopia", "Рог изобилия", "Cornucopia"), 1, "", "focus healing plant vitality", 2,
          "touch", "10,m", "", ["1d6"],
          "A magical berry grows in your hand. A creature that eats it (an Interact action) regains **1d6+4** Hit "
          "Points and is nourished as by a full meal. The berry withers at the end of the duration.",
          "В вашей руке вырастает волшебная ягода. Съевшее её существо (действие Взаимодействия) "
          "восстанавливает **1к6+4** очков здоровья и насыщается, как от полной трапезы. По окончании действия "
          "ягода увядает.",
          "Una baya mágica crece en tu mano. La criatura que se la coma (una acción de Interactuar) recupera "
          "**1d6+4** Puntos de Golpe y queda alimentada como con una comida completa. La baya se marchita al "
          "terminar la duración.",
          up=[("+1", "One more berry grows.", "Вырастает ещё одна ягода.", "Crece una baya más.")],
          focus="druid"),
    spell("force-bolt", ("Force Bolt", "Силовой снаряд", "Proyectil de fuerza"), 1, "", "force focus manipulate",
          1, "30,ft", "instant", "", ["1d4"],
          "A dart of force flies unerringly at one creature you can see and deals **1d4+1 force** damage; no "
          "attack roll or save.",
          "Снаряд силы без промаха летит в видимое вами существо и наносит **1к4+1 урона силой**; без броска "
          "атаки и спасброска.",
          "Un dardo de fuerza vuela certero hacia una criatura que veas e inflige **1d4+1 de daño por fuerza**; "
          "sin tirada de ataque ni salvación.",
          up=[("+2", "The damage increases by 1d4+1.", "Урон увеличивается на 1к4+1.",
               "El daño aumenta en 1d4+1.")], focus="wizard"),
    spell("charming-push", ("Charming Push", "Чарующий толчок", "Empujón encantador"), 1, "",
          "incapacitation focus mental", 1, "30,ft", "instant", "will", [],
          "You nudge one creature's mind against harming you; it attempts a Will save.\n\n"
          "- **Critical success:** unaffected.\n- **Success:** –1 circumstance penalty to attack and damage "
          "rolls against you until the end of its next turn.\n- **Failure:** it can't use hostile actions "
          "against you until the end of its next turn.\n- **Critical failure:** as failure, and it is also "
          "stunned 1.",
          "Вы подталкиваете разум существа не вредить вам; оно совершает спасбросок Воли.\n\n"
          "- **Критический успех:** без эффекта.\n- **Успех:** штраф обстоятельства –1 к броскам атаки и урона "
          "против вас до конца его следующего хода.\n- **Провал:** до конца своего следующего хода оно не может "
          "совершать враждебных действий против вас.\n- **Критический провал:** как провал, и оно также "
          "оглушено 1.",
          "Empujas la mente de una criatura a no hacerte daño; hace una salvación de Voluntad.\n\n"
          "- **Éxito crítico:** sin efecto.\n- **Éxito:** penalizador de circunstancia –1 a las tiradas de ataque "
          "y de daño contra ti hasta el final de su siguiente turno.\n- **Fallo:** no puede usar acciones "
          "hostiles contra ti hasta el final de su siguiente turno.\n- **Fallo crítico:** como fallo, y además "
          "queda aturdida 1.",
          focus="wizard"),
    spell("phase-familiar", ("Phase Familiar", "Призрачный фамильяр", "Familiar etéreo"), 1, "", "focus hex", "r",
          "60,ft", "instant", "", [],
          "**Trigger:** your familiar in range would take damage.\n\nYour familiar turns briefly incorporeal: "
          "against the triggering damage it gains **resistance 5** to all damage and is immune to precision "
          "damage.",
          "**Триггер:** ваш фамильяр в пределах дистанции должен получить урон.\n\nФамильяр на миг становится "
          "бестелесным: против этого урона он получает **сопротивление 5** ко всему урону и невосприимчивость к "
          "урону точности.",
          "**Desencadenante:** tu familiar dentro del alcance va a sufrir daño.\n\nTu familiar se vuelve "
          "incorpóreo un instante: contra el daño desencadenante obtiene **resistencia 5** a todo daño e "
          "inmunidad al daño de precisión.",
          up=[("+1", "The resistance increases by 2.", "Сопротивление увеличивается на 2.",
               "La resistencia aumenta en 2.")], focus="witch"),
]

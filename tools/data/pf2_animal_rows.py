"""Young animal companions of the Pathfinder 2 catalogue; see pf2_animals.animal() for the row order.

Every support benefit lasts until the start of your next turn once you Command the companion to
Support you; the texts say so once each, since that is what a player checks at the table.
"""
from pf2_animals import animal, attack

LOW_LIGHT_SCENT = ("Low-light vision, imprecise scent 30 feet", "Сумеречное зрение, неточный нюх 30 футов",
                   "Visión en la penumbra, olfato impreciso 30 pies")
LOW_LIGHT = ("Low-light vision", "Сумеречное зрение", "Visión en la penumbra")
UNTIL = ("Until the start of your next turn, ", "До начала вашего следующего хода ",
         "Hasta el inicio de tu siguiente turno, ")


def support(en, ru, es):
    return (UNTIL[0] + en, UNTIL[1] + ru, UNTIL[2] + es)


ANIMALS = {
    "ape": animal(
        ("Ape", "Обезьяна", "Simio"), "small", 8, (3, 2, 1, -4, 1, 0), 25, {"climb": 20}, "athletics", LOW_LIGHT,
        [attack("fist", "1d6", "bludgeoning", "agile")],
        support("each creature you hit and damage within your ape's reach becomes **frightened 1**.",
                "каждое существо в досягаемости обезьяны, которому вы нанесли урон ударом, становится "
                "**напуганным 1**.",
                "cada criatura al alcance de tu simio a la que impactes y dañes queda **asustada 1**."),
        ("**Frightening Display** (1 action): the ape beats its chest; one creature within 30 feet attempts a "
         "Will save against your spell or class DC or becomes frightened.",
         "**Устрашающий показ** (1 действие): обезьяна бьёт себя в грудь; одно существо в пределах 30 футов "
         "совершает спасбросок Воли против вашего КС заклинаний или класса, иначе становится напуганным.",
         "**Exhibición aterradora** (1 acción): el simio se golpea el pecho; una criatura a 30 pies o menos hace "
         "una salvación de Voluntad contra tu CD de conjuros o de clase o queda asustada.")),
    "arboreal_sapling": animal(
        ("Arboreal Sapling", "Древесный росток", "Retoño arbóreo"), "small", 6, (3, 1, 2, -4, 1, 0), 20, {},
        "athletics", LOW_LIGHT, [attack("branch", "1d6", "bludgeoning", "reach")],
        support("each creature you hit and damage within the sapling's reach takes a **–10-foot status penalty** "
                "to its Speeds as roots snag its legs.",
                "каждое существо в досягаемости ростка, которому вы нанесли урон, получает **штраф состояния "
                "–10 футов** к Скоростям: корни цепляются за ноги.",
                "cada criatura al alcance del retoño a la que impactes y dañes sufre un **penalizador de estado "
                "de –10 pies** a sus Velocidades, pues las raíces le atrapan las piernas."),
        ("**Lashing Branches** (2 actions): the sapling Strikes every foe within its reach, each at the same "
         "multiple attack penalty.",
         "**Хлёсткие ветви** (2 действия): росток наносит Удар каждому врагу в досягаемости, всем с одинаковым "
         "штрафом за множественную атаку.",
         "**Ramas azotadoras** (2 acciones): el retoño da un Golpe a cada enemigo a su alcance, todos con el "
         "mismo penalizador por ataque múltiple.")),
    "badger": animal(
        ("Badger", "Барсук", "Tejón"), "small", 8, (2, 2, 2, -4, 1, 0), 25, {"burrow": 10, "climb": 10},
        "survival", LOW_LIGHT_SCENT,
        [attack("jaws", "1d8", "piercing"), attack("claw", "1d6", "slashing", "agile")],
        support("each creature you hit and damage within your badger's reach can't Step or use reactions to "
                "move away, as the badger worries at its feet.",
                "каждое существо в досягаемости барсука, которому вы нанесли урон, не может Шагнуть или отойти "
                "реакцией: барсук вцепляется ему в ноги.",
                "cada criatura al alcance de tu tejón a la que impactes y dañes no puede Dar un paso ni alejarse "
                "con reacciones, porque el tejón le muerde los pies."),
        ("**Badger Rage** (1 action): for 1 minute the badger gains +4 damage with its attacks and takes a –1 "
         "penalty to AC; it can't use concentrate actions.",
         "**Ярость барсука** (1 действие): на 1 минуту барсук получает +4 к урону атаками и штраф –1 к КБ; он "
         "не может совершать действия концентрации.",
         "**Furia del tejón** (1 acción): durante 1 minuto el tejón obtiene +4 al daño de sus ataques y sufre "
         "un penalizador –1 a la CA; no puede usar acciones de concentrar.")),
    "bat": animal(
        ("Bat", "Летучая мышь", "Murciélago"), "small", 6, (1, 3, 1, -4, 2, 0), 20, {"fly": 30}, "stealth",
        ("Echolocation (precise hearing 40 feet), low-light vision",
         "Эхолокация (точный слух 40 футов), сумеречное зрение",
         "Ecolocalización (oído preciso 40 pies), visión en la penumbra"),
        [attack("jaws", "1d6", "piercing", "finesse"), attack("wing", "1d4", "slashing", "agile", "finesse")],
        support("each creature you hit and damage within your bat's reach takes a **–1 circumstance penalty** "
                "to attack rolls as the bat flaps at its face.",
                "каждое существо в досягаемости летучей мыши, которому вы нанесли урон, получает **штраф "
                "обстоятельства –1** к броскам атаки: мышь бьёт его крыльями по лицу.",
                "cada criatura al alcance de tu murciélago a la que impactes y dañes sufre un **penalizador de "
                "circunstancia –1** a las tiradas de ataque, pues el murciélago le aletea en la cara."),
        ("**Wing Thrash** (2 actions): the bat Flies and makes a wing Strike against each creature within reach "
         "at any point of that movement.",
         "**Взмах крыльев** (2 действия): мышь Летит и наносит Удар крылом каждому существу, оказавшемуся в "
         "досягаемости во время полёта.",
         "**Azote de alas** (2 acciones): el murciélago Vuela y da un Golpe de ala a cada criatura a su alcance "
         "en cualquier punto del movimiento.")),
    "bear": animal(
        ("Bear", "Медведь", "Oso"), "small", 8, (3, 2, 2, -4, 1, 0), 35, {}, "intimidation", LOW_LIGHT_SCENT,
        [attack("jaws", "1d8", "piercing"), attack("claw", "1d6", "slashing", "agile")],
        support("each time you hit and damage a creature within your bear's reach, it takes an extra **1d8 "
                "slashing** damage (2d8 once the bear is nimble or savage).",
                "каждый раз, когда вы наносите урон существу в досягаемости медведя, оно получает "
                "дополнительно **1к8 рубящего урона** (2к8, когда медведь проворный или свирепый).",
                "cada vez que impactes y dañes a una criatura al alcance de tu oso, sufre **1d8 de daño "
                "cortante** adicional (2d8 cuando el oso es ágil o salvaje)."),
        ("**Bear Hug** (1 action): after hitting the same creature with a claw this turn, the bear makes another "
         "claw Strike; on a hit the target is grabbed.",
         "**Медвежья хватка** (1 действие): если медведь уже попал по существу когтем в этот ход, он наносит ещё "
         "один Удар когтем; при попадании цель схвачена.",
         "**Abrazo de oso** (1 acción): si el oso ya impactó a la criatura con una garra este turno, da otro "
         "Golpe de garra; si impacta, el objetivo queda agarrado.")),
    "bird": animal(
        ("Bird", "Птица", "Ave"), "small", 4, (2, 3, 1, -4, 2, 0), 10, {"fly": 60}, "stealth", LOW_LIGHT,
        [attack("jaws", "1d6", "piercing", "finesse"), attack("talon", "1d4", "slashing", "agile", "finesse")],
        support("each creature you hit and damage within your bird's reach takes **1d4 persistent bleed** "
                "damage and is **dazzled** as the bird pecks at its eyes.",
                "каждое существо в досягаемости птицы, которому вы нанесли урон, получает **1к4 продолжительного "
                "урона кровотечением** и **ослеплено светом**: птица клюёт его в глаза.",
                "cada criatura al alcance de tu ave a la que impactes y dañes sufre **1d4 de daño persistente "
                "por sangrado** y queda **deslumbrada**, pues el ave le picotea los ojos."),
        ("**Flyby Attack** (1 action): the bird Flies and makes a talon Strike at any point of the move.",
         "**Атака на лету** (1 действие): птица Летит и в любой точке полёта наносит Удар когтями.",
         "**Ataque al vuelo** (1 acción): el ave Vuela y da un Golpe de garra en cualquier punto del "
         "movimiento.")),
    "boar": animal(
        ("Boar", "Кабан", "Jabalí"), "small", 8, (3, 1, 2, -4, 1, 0), 35, {}, "survival", LOW_LIGHT_SCENT,
        [attack("tusk", "1d8", "piercing")],
        support("each creature you hit and damage within your boar's reach takes **1d6 persistent bleed** "
                "damage (2d6 once the boar is nimble or savage).",
                "каждое существо в досягаемости кабана, которому вы нанесли урон, получает **1к6 "
                "продолжительного урона кровотечением** (2к6, когда кабан проворный или свирепый).",
                "cada criatura al alcance de tu jabalí a la que impactes y dañes sufre **1d6 de daño persistente "
                "por sangrado** (2d6 cuando el jabalí es ágil o salvaje)."),
        ("**Boar Charge** (2 actions): the boar Strides twice in a straight line and makes a tusk Strike with a "
         "+2 circumstance bonus to the attack roll.",
         "**Натиск кабана** (2 действия): кабан дважды Перемещается по прямой и наносит Удар клыком с бонусом "
         "обстоятельства +2 к броску атаки.",
         "**Carga del jabalí** (2 acciones): el jabalí Avanza dos veces en línea recta y da un Golpe de colmillo "
         "con un bonificador de circunstancia +2 a la tirada de ataque.")),
    "cat": animal(
        ("Cat", "Кошка", "Felino"), "small", 4, (2, 3, 1, -4, 2, 0), 35, {}, "stealth", LOW_LIGHT_SCENT,
        [attack("jaws", "1d6", "piercing", "finesse"), attack("claw", "1d4", "slashing", "agile", "finesse")],
        support("each creature you hit and damage within your cat's reach is **off-guard** until the end of "
                "your next turn.",
                "каждое существо в досягаемости кошки, которому вы нанесли урон, **застигнуто врасплох** до "
                "конца вашего следующего хода.",
                "cada criatura al alcance de tu felino a la que impactes y dañes queda **desprevenida** hasta el "
                "final de tu siguiente turno."),
        ("**Cat Pounce** (1 action): the cat Strides and then Strikes; if it started undetected, it stays "
         "undetected until the attack.",
         "**Кошачий прыжок** (1 действие): кошка Перемещается и наносит Удар; если она была незамеченной, то "
         "остаётся такой до атаки.",
         "**Salto felino** (1 acción): el felino Avanza y da un Golpe; si empezó sin ser detectado, sigue así "
         "hasta el ataque.")),
    "crocodile": animal(
        ("Crocodile", "Крокодил", "Cocodrilo"), "small", 8, (3, 1, 2, -4, 1, 0), 20, {"swim": 25}, "athletics",
        ("Low-light vision, holds its breath for 2 hours", "Сумеречное зрение, задерживает дыхание на 2 часа",
         "Visión en la penumbra, aguanta la respiración 2 horas"),
        [attack("jaws", "1d8", "piercing"), attack("tail", "1d6", "bludgeoning", "agile")],
        support("each creature you hit and damage within your crocodile's reach takes a **–10-foot status "
                "penalty** to its Speeds as the crocodile snaps at it.",
                "каждое существо в досягаемости крокодила, которому вы нанесли урон, получает **штраф состояния "
                "–10 футов** к Скоростям: крокодил щёлкает пастью у его ног.",
                "cada criatura al alcance de tu cocodrilo a la que impactes y dañes sufre un **penalizador de "
                "estado de –10 pies** a sus Velocidades, pues el cocodrilo le lanza dentelladas."),
        ("**Death Roll** (1 action): the crocodile rolls with a creature it has grabbed in its jaws; the target "
         "takes jaws damage and is knocked prone unless it succeeds at a Fortitude save.",
         "**Смертельный крен** (1 действие): крокодил перекатывается с существом, схваченным челюстями; цель "
         "получает урон челюстей и падает ничком, если не преуспеет в спасброске Стойкости.",
         "**Giro mortal** (1 acción): el cocodrilo rueda con una criatura agarrada entre sus fauces; el "
         "objetivo sufre el daño de las fauces y cae derribado salvo que supere una salvación de Fortaleza.")),
    "dromaeosaur": animal(
        ("Dromaeosaur", "Дромеозавр", "Dromeosaurio"), "small", 6, (2, 3, 2, -4, 1, 0), 50, {}, "stealth",
        LOW_LIGHT_SCENT,
        [attack("jaws", "1d8", "piercing", "finesse"), attack("talon", "1d6", "slashing", "agile", "finesse")],
        support("each creature you hit and damage within your dromaeosaur's reach is **off-guard** as the "
                "dromaeosaur darts around it.",
                "каждое существо в досягаемости дромеозавра, которому вы нанесли урон, **застигнуто врасплох**: "
                "ящер мечется вокруг него.",
                "cada criatura al alcance de tu dromeosaurio a la que impactes y dañes queda **desprevenida**, "
                "pues el dromeosaurio la rodea a toda velocidad."),
        ("**Darting Attack** (1 action): the dromaeosaur Steps up to 10 feet and Strikes, or Strikes and then "
         "Steps up to 10 feet.",
         "**Стремительная атака** (1 действие): дромеозавр Шагает до 10 футов и наносит Удар или наносит Удар и "
         "Шагает до 10 футов.",
         "**Ataque veloz** (1 acción): el dromeosaurio da un Paso de hasta 10 pies y un Golpe, o un Golpe y "
         "luego un Paso de hasta 10 pies.")),
    "horse": animal(
        ("Horse", "Лошадь", "Caballo"), "medium", 8, (3, 2, 2, -4, 1, 0), 40, {}, "survival", LOW_LIGHT_SCENT,
        [attack("hoof", "1d6", "bludgeoning", "agile")],
        support("if you moved at least 10 feet on the action before a Strike, add a circumstance bonus to its "
                "damage equal to twice the weapon's damage dice (three times with a jousting weapon). A horse "
                "can be ridden as a mount.",
                "если перед Ударом вы своим действием переместились хотя бы на 10 футов, добавьте к урону бонус "
                "обстоятельства, равный удвоенному числу костей урона оружия (утроенному для турнирного). На "
                "лошади можно ездить верхом.",
                "si en la acción anterior a un Golpe te moviste al menos 10 pies, añade a su daño un "
                "bonificador de circunstancia igual al doble de dados de daño del arma (el triple con un arma de "
                "justa). El caballo puede servir de montura."),
        ("**Gallop** (2 actions): the horse Strides twice with a +10-foot circumstance bonus to its Speed.",
         "**Галоп** (2 действия): лошадь дважды Перемещается с бонусом обстоятельства +10 футов к Скорости.",
         "**Galope** (2 acciones): el caballo Avanza dos veces con un bonificador de circunstancia de +10 pies "
         "a su Velocidad.")),
    "riding_drake": animal(
        ("Riding Drake", "Ездовой дрейк", "Draco de monta"), "medium", 8, (3, 1, 2, -4, 1, 0), 25, {},
        "intimidation", ("Darkvision", "Тёмное зрение", "Visión en la oscuridad"),
        [attack("jaws", "1d8", "piercing"), attack("tail", "1d6", "bludgeoning", "agile")],
        support("each creature you hit and damage within your drake's reach takes **1d6 fire** damage as the "
                "drake breathes sparks on it. A riding drake can be ridden as a mount.",
                "каждое существо в досягаемости дрейка, которому вы нанесли урон, получает **1к6 урона огнём**: "
                "дрейк обдаёт его искрами. На ездовом дрейке можно ездить верхом.",
                "cada criatura al alcance de tu draco a la que impactes y dañes sufre **1d6 de daño por fuego**, "
                "pues el draco le escupe chispas. El draco de monta puede servir de montura."),
        ("**Breath Gust** (2 actions): the drake breathes a 15-foot cone of flame dealing **1d6 fire** damage "
         "per 2 levels (basic Reflex save against your class or spell DC); it can't do so again for 1d4 rounds.",
         "**Огненный выдох** (2 действия): дрейк выдыхает конус пламени 15 футов, нанося **1к6 урона огнём** за "
         "каждые 2 уровня (базовый спасбросок Реакции против вашего КС класса или заклинаний); повторить можно "
         "через 1к4 раунда.",
         "**Aliento ígneo** (2 acciones): el draco exhala un cono de llamas de 15 pies que causa **1d6 de daño "
         "por fuego** cada 2 niveles (salvación básica de Reflejos contra tu CD de clase o de conjuros); no "
         "puede repetirlo durante 1d4 asaltos.")),
    "scorpion": animal(
        ("Scorpion", "Скорпион", "Escorpión"), "small", 6, (3, 2, 1, -4, 1, 0), 40, {}, "stealth",
        ("Darkvision, imprecise tremorsense 30 feet", "Тёмное зрение, неточное чувство вибрации 30 футов",
         "Visión en la oscuridad, sentido del temblor impreciso 30 pies"),
        [attack("pincer", "1d6", "slashing", "agile"), attack("stinger", "1d8", "piercing")],
        support("each creature you hit and damage within your scorpion's reach takes **1d6 persistent poison** "
                "damage from its sting.",
                "каждое существо в досягаемости скорпиона, которому вы нанесли урон, получает **1к6 "
                "продолжительного урона ядом** от жала.",
                "cada criatura al alcance de tu escorpión a la que impactes y dañes sufre **1d6 de daño "
                "persistente por veneno** de su aguijón."),
        ("**Grasping Pincers** (1 action): after a pincer hit, the scorpion grabs the target and makes a "
         "stinger Strike against it.",
         "**Хватка клешнями** (1 действие): после попадания клешнёй скорпион хватает цель и наносит ей Удар "
         "жалом.",
         "**Pinzas atenazadoras** (1 acción): tras impactar con una pinza, el escorpión agarra al objetivo y "
         "le da un Golpe de aguijón.")),
    "shark": animal(
        ("Shark", "Акула", "Tiburón"), "small", 8, (3, 2, 1, -4, 1, 0), 0, {"swim": 50}, "athletics",
        ("Imprecise scent 100 feet in water; breathes only water", "Неточный нюх 100 футов в воде; дышит "
         "только водой", "Olfato impreciso 100 pies en el agua; solo respira agua"),
        [attack("jaws", "1d8", "piercing")],
        support("each creature you hit and damage within your shark's reach takes **1d6 persistent bleed** "
                "damage.",
                "каждое существо в досягаемости акулы, которому вы нанесли урон, получает **1к6 "
                "продолжительного урона кровотечением**.",
                "cada criatura al alcance de tu tiburón a la que impactes y dañes sufre **1d6 de daño "
                "persistente por sangrado**."),
        ("**Feeding Frenzy** (1 action): the shark Strikes a bleeding creature twice, both at its current "
         "multiple attack penalty.",
         "**Кормёжка** (1 действие): акула дважды наносит Удар кровоточащему существу, оба с текущим штрафом за "
         "множественную атаку.",
         "**Frenesí** (1 acción): el tiburón da dos Golpes a una criatura que sangra, ambos con su penalizador "
         "por ataque múltiple actual.")),
    "snake": animal(
        ("Snake", "Змея", "Serpiente"), "small", 6, (2, 3, 1, -4, 1, 0), 20, {"climb": 20, "swim": 20},
        "stealth", LOW_LIGHT_SCENT, [attack("jaws", "1d8", "piercing", "finesse")],
        support("each creature you hit and damage within your snake's reach takes a **–10-foot circumstance "
                "penalty** to its Speeds as the snake coils around it.",
                "каждое существо в досягаемости змеи, которому вы нанесли урон, получает **штраф обстоятельства "
                "–10 футов** к Скоростям: змея обвивает его.",
                "cada criatura al alcance de tu serpiente a la que impactes y dañes sufre un **penalizador de "
                "circunstancia de –10 pies** a sus Velocidades, pues la serpiente se le enrosca."),
        ("**Constrict** (1 action): the snake squeezes a creature it has grabbed for bludgeoning damage equal to "
         "its level plus its Strength modifier (basic Fortitude save).",
         "**Удушение** (1 действие): змея сжимает схваченное существо, нанося дробящий урон, равный её уровню "
         "плюс модификатор Силы (базовый спасбросок Стойкости).",
         "**Constreñir** (1 acción): la serpiente aprieta a una criatura agarrada y le causa daño contundente "
         "igual a su nivel más su modificador de Fuerza (salvación básica de Fortaleza).")),
    "wolf": animal(
        ("Wolf", "Волк", "Lobo"), "small", 6, (2, 3, 2, -4, 1, 0), 40, {}, "survival", LOW_LIGHT_SCENT,
        [attack("jaws", "1d8", "piercing", "finesse")],
        support("each creature you hit and damage within your wolf's reach is **off-guard**.",
                "каждое существо в досягаемости волка, которому вы нанесли урон, **застигнуто врасплох**.",
                "cada criatura al alcance de tu lobo a la que impactes y dañes queda **desprevenida**."),
        ("**Knockdown** (2 actions): the wolf makes a jaws Strike; if it hits, it also Trips the target, and the "
         "two count as one attack for the multiple attack penalty.",
         "**Сбивание с ног** (2 действия): волк наносит Удар челюстями; при попадании он ещё и Сбивает цель с "
         "ног, и оба действия считаются одной атакой для штрафа за множественную атаку.",
         "**Derribo** (2 acciones): el lobo da un Golpe de fauces; si impacta, además Derriba al objetivo, y "
         "ambos cuentan como un solo ataque para el penalizador por ataque múltiple.")),
}

"""Daggerheart beastforms. See dh_beastforms.form() for the row order."""
from dh_beastforms import form

ADVANTAGES = {
    "attack": ("attack", "атака", "atacar"),
    "climb": ("climb", "лазание", "trepar"),
    "deceive": ("deceive", "обман", "engañar"),
    "dig": ("dig", "рытьё", "excavar"),
    "distract": ("distract", "отвлечение", "distraer"),
    "intimidate": ("intimidate", "запугивание", "intimidar"),
    "leap": ("leap", "прыжки", "saltar"),
    "locate": ("locate", "поиск", "localizar"),
    "navigate": ("navigate", "ориентирование", "orientarse"),
    "protect": ("protect", "защита", "proteger"),
    "scare": ("scare", "устрашение", "asustar"),
    "sneak": ("sneak", "скрытность", "sigilo"),
    "sprint": ("sprint", "рывок", "esprintar"),
    "swim": ("swim", "плавание", "nadar"),
    "track": ("track", "выслеживание", "rastrear"),
}

# key -> ((name en, ru, es), rule en, rule ru, rule es)
FEATURES = {
    "agile": (("Agile", "Проворный", "Ágil"),
              "Your movement is silent; spend a Hope to move up to Far range without a roll.",
              "Вы двигаетесь бесшумно; потратьте Надежду, чтобы переместиться на дальнюю дистанцию без броска.",
              "Te mueves en silencio; gasta una Esperanza para moverte hasta distancia lejana sin tirar."),
    "fragile": (("Fragile", "Хрупкий", "Frágil"),
                "When you take Major damage or worse, you drop out of Beastform.",
                "Получив средний урон или больше, вы выходите из Звериного облика.",
                "Cuando sufres daño mayor o peor, abandonas la Forma bestial."),
    "companion": (("Companion", "Друг", "Compañero"),
                  "When you Help an Ally, you may roll a d8 as your advantage die.",
                  "Помогая союзнику, вы можете бросать к8 как куб преимущества.",
                  "Cuando Ayudas a un aliado, puedes tirar un d8 como dado de ventaja."),
    "elusive_prey": (("Elusive Prey", "Ускользающая добыча", "Presa esquiva"),
                     "When an attack would hit you, mark a Stress and roll a d4: add it to your Evasion against "
                     "that attack.",
                     "Когда атака должна попасть по вам, отметьте Стресс и бросьте к4: прибавьте результат к "
                     "Уклонению против этой атаки.",
                     "Cuando un ataque fuera a impactarte, marca un Estrés y tira un d4: súmalo a tu Evasión "
                     "contra ese ataque."),
    "pack_hunting": (("Pack Hunting", "Стайная охота", "Caza en manada"),
                     "When you hit the same target as the ally who acted just before you, add a d8 to the damage.",
                     "Попав по той же цели, что и союзник, действовавший прямо перед вами, добавьте к8 к урону.",
                     "Cuando impactas al mismo objetivo que el aliado que actuó justo antes que tú, suma un d8 "
                     "al daño."),
    "hobbling_strike": (("Hobbling Strike", "Подсекающий удар", "Golpe lisiante"),
                        "After a successful attack on a target within Melee range, mark a Stress to make it "
                        "temporarily Vulnerable.",
                        "После успешной атаки по цели в ближнем бою отметьте Стресс, чтобы сделать её временно "
                        "Уязвимой.",
                        "Tras un ataque con éxito contra un objetivo cuerpo a cuerpo, marca un Estrés para "
                        "dejarlo Vulnerable temporalmente."),
    "aquatic": (("Aquatic", "Водный", "Acuático"),
                "You breathe and move naturally underwater.",
                "Вы свободно дышите и двигаетесь под водой.",
                "Respiras y te mueves con naturalidad bajo el agua."),
    "venomous_bite": (("Venomous Bite", "Ядовитый укус", "Mordisco venenoso"),
                      "A target you hit within Melee range is temporarily Poisoned: it takes 1d10 direct "
                      "physical damage each time it acts.",
                      "Цель, по которой вы попали в ближнем бою, временно Отравлена: каждый раз, когда она "
                      "действует, она получает 1к10 прямого физического урона.",
                      "Un objetivo al que impactas cuerpo a cuerpo queda Envenenado temporalmente: sufre 1d10 de "
                      "daño físico directo cada vez que actúa."),
    "webslinger": (("Webslinger", "Паутинник", "Tejedor de telas"),
                   "You spin strong webbing; win a Finesse Roll against a target within Close range to "
                   "temporarily Restrain it.",
                   "Вы плетёте прочную паутину; выиграв бросок Изящества против цели в пределах близкой "
                   "дистанции, вы временно Обездвиживаете её.",
                   "Tejes telaraña resistente; supera una tirada de Finura contra un objetivo a distancia cercana "
                   "para Inmovilizarlo temporalmente."),
    "armored_shell": (("Armored Shell", "Бронированный панцирь", "Caparazón blindado"),
                      "You resist physical damage. Mark an Armor Slot to withdraw into your shell: physical "
                      "damage is further lowered by your Armor Score, but you can do nothing else until you come "
                      "out.",
                      "У вас сопротивление физическому урону. Отметьте ячейку доспеха, чтобы спрятаться в "
                      "панцирь: физический урон дополнительно снижается на вашу Защиту, но вы ничего не можете "
                      "делать, пока не выйдете.",
                      "Resistes el daño físico. Marca una Casilla de armadura para meterte en el caparazón: el "
                      "daño físico baja además en tu Puntuación de armadura, pero no puedes hacer nada más hasta "
                      "salir."),
    "cannonball": (("Cannonball", "Ядро", "Bala de cañón"),
                   "Mark a Stress to let an ally hurl you at an adversary within Close range with an Agility or "
                   "Strength attack roll; on a hit it takes d12+2 physical damage using the thrower's "
                   "Proficiency. Spend a Hope to also hit a second adversary within Very Close range of it for "
                   "half that damage.",
                   "Отметьте Стресс, чтобы союзник метнул вас в противника в пределах близкой дистанции броском "
                   "атаки Проворства или Силы; при попадании тот получает к12+2 физического урона, используя "
                   "Мастерство бросающего. Потратьте Надежду, чтобы задеть и второго противника в пределах очень "
                   "близкой дистанции от первого на половину урона.",
                   "Marca un Estrés para que un aliado te lance contra un adversario a distancia cercana con una "
                   "tirada de ataque de Agilidad o Fuerza; si impacta, sufre d12+2 de daño físico usando la "
                   "Competencia de quien lanza. Gasta una Esperanza para golpear también a un segundo adversario a "
                   "distancia muy cercana del primero con la mitad del daño."),
    "rampage": (("Rampage", "Буйство", "Arrasar"),
                "When a damage die shows 1, roll a d10 and add it. Before an attack roll, mark a Stress for +1 "
                "Proficiency on that attack.",
                "Когда на кубе урона выпадает 1, бросьте к10 и прибавьте его. Перед броском атаки отметьте "
                "Стресс, чтобы получить +1 к Мастерству на эту атаку.",
                "Cuando un dado de daño muestre 1, tira un d10 y súmalo. Antes de una tirada de ataque, marca un "
                "Estrés para +1 a la Competencia en ese ataque."),
    "thick_hide": (("Thick Hide", "Толстая шкура", "Piel gruesa"),
                   "Your damage thresholds are 2 higher.",
                   "Ваши пороги урона выше на 2.",
                   "Tus umbrales de daño aumentan en 2."),
    "carrier": (("Carrier", "Носильщик", "Porteador"),
                "You can carry up to two willing allies when you move.",
                "Перемещаясь, вы можете нести до двух согласных союзников.",
                "Al moverte puedes llevar hasta dos aliados voluntarios."),
    "trample": (("Trample", "Топот", "Arrollar"),
                "Mark a Stress to charge up to Close range in a straight line, attacking every target within "
                "Melee range of your path; those you beat take d8+1 physical damage using your Proficiency and "
                "are temporarily Vulnerable.",
                "Отметьте Стресс, чтобы промчаться по прямой до близкой дистанции, атакуя все цели в ближнем "
                "бою от пути; побеждённые получают к8+1 физического урона, используя Мастерство, и временно "
                "Уязвимы.",
                "Marca un Estrés para cargar en línea recta hasta distancia cercana atacando a todo objetivo "
                "cuerpo a cuerpo de tu trayecto; los que superes sufren d8+1 de daño físico usando tu "
                "Competencia y quedan Vulnerables temporalmente."),
    "venomous_strike": (("Venomous Strike", "Ядовитый бросок", "Golpe venenoso"),
                        "Attack any number of targets within Very Close range; each you hit is temporarily "
                        "Poisoned and takes 1d10 direct physical damage each time it acts.",
                        "Атакуйте любое число целей в пределах очень близкой дистанции; каждая поражённая "
                        "временно Отравлена и получает 1к10 прямого физического урона каждый раз, когда "
                        "действует.",
                        "Ataca a cualquier número de objetivos a distancia muy cercana; cada uno que impactes "
                        "queda Envenenado temporalmente y sufre 1d10 de daño físico directo cada vez que actúa."),
    "warning_hiss": (("Warning Hiss", "Угрожающее шипение", "Siseo de advertencia"),
                     "Mark a Stress to force any number of targets within Melee range back to Very Close range.",
                     "Отметьте Стресс, чтобы заставить любое число целей в ближнем бою отступить на очень "
                     "близкую дистанцию.",
                     "Marca un Estrés para obligar a los objetivos que quieras cuerpo a cuerpo a retroceder a "
                     "distancia muy cercana."),
    "fleet": (("Fleet", "Стремительность", "Veloz"),
              "Spend a Hope to move up to Far range without a roll.",
              "Потратьте Надежду, чтобы переместиться на дальнюю дистанцию без броска.",
              "Gasta una Esperanza para moverte hasta distancia lejana sin tirar."),
    "takedown": (("Takedown", "Бросок на добычу", "Derribo"),
                 "When you move into Melee range and attack in the same action, mark a Stress for +2 Proficiency "
                 "on that attack; targets you hit mark a Stress.",
                 "Сблизившись в ближний бой и атакуя тем же действием, отметьте Стресс, чтобы получить +2 к "
                 "Мастерству на эту атаку; поражённые цели отмечают Стресс.",
                 "Cuando entras en cuerpo a cuerpo y atacas en la misma acción, marca un Estrés para +2 a la "
                 "Competencia en ese ataque; los objetivos impactados marcan un Estrés."),
    "birds_eye_view": (("Bird's-Eye View", "С высоты птичьего полёта", "Vista de pájaro"),
                       "You fly at will. Once per rest while aloft, ask the GM a question about the scene below "
                       "without rolling; the first roll anyone makes acting on the answer has advantage.",
                       "Вы летаете по желанию. Раз за отдых, находясь в воздухе, задайте ведущему вопрос о сцене "
                       "внизу без броска; первый бросок, сделанный по этим сведениям, совершается с "
                       "преимуществом.",
                       "Vuelas a voluntad. Una vez por descanso, en el aire, haz al DJ una pregunta sobre la "
                       "escena de abajo sin tirar; la primera tirada que alguien haga usando la respuesta tiene "
                       "ventaja."),
    "hollow_bones": (("Hollow Bones", "Полые кости", "Huesos huecos"),
                     "Your damage thresholds are 2 lower.",
                     "Ваши пороги урона ниже на 2.",
                     "Tus umbrales de daño bajan en 2."),
    "vicious_maul": (("Vicious Maul", "Свирепая трёпка", "Zarpazo feroz"),
                     "After a successful attack, spend a Hope to make the target temporarily Vulnerable and deal "
                     "an extra 1d8 damage.",
                     "После успешной атаки потратьте Надежду, чтобы сделать цель временно Уязвимой и нанести "
                     "дополнительно 1к8 урона.",
                     "Tras un ataque con éxito, gasta una Esperanza para dejar al objetivo Vulnerable "
                     "temporalmente e infligir 1d8 de daño extra."),
    "physical_defense": (("Physical Defense", "Крепкая защита", "Defensa física"),
                         "Your damage thresholds are 3 higher.",
                         "Ваши пороги урона выше на 3.",
                         "Tus umbrales de daño aumentan en 3."),
    "snapping_strike": (("Snapping Strike", "Хватка челюстей", "Dentellada"),
                        "After hitting a target within Melee range, spend a Hope to clamp it in your jaws: it is "
                        "temporarily Restrained and Vulnerable.",
                        "Попав по цели в ближнем бою, потратьте Надежду, чтобы сжать её челюстями: она временно "
                        "Обездвижена и Уязвима.",
                        "Tras impactar a un objetivo cuerpo a cuerpo, gasta una Esperanza para atraparlo entre "
                        "tus fauces: queda Inmovilizado y Vulnerable temporalmente."),
    "demolish": (("Demolish", "Сокрушение", "Demoler"),
                 "Spend a Hope to charge up to Far range in a straight line, attacking every target within Melee "
                 "range of your path; those you beat take d8+10 physical damage using your Proficiency and are "
                 "temporarily Vulnerable.",
                 "Потратьте Надежду, чтобы промчаться по прямой до дальней дистанции, атакуя все цели в ближнем "
                 "бою от пути; побеждённые получают к8+10 физического урона, используя Мастерство, и временно "
                 "Уязвимы.",
                 "Gasta una Esperanza para cargar en línea recta hasta distancia lejana atacando a todo objetivo "
                 "cuerpo a cuerpo de tu trayecto; los que superes sufren d8+10 de daño físico usando tu "
                 "Competencia y quedan Vulnerables temporalmente."),
    "undaunted": (("Undaunted", "Неустрашимый", "Impertérrito"),
                  "All your damage thresholds are 2 higher.",
                  "Все ваши пороги урона выше на 2.",
                  "Todos tus umbrales de daño aumentan en 2."),
    "devastating_strikes": (("Devastating Strikes", "Опустошительные удары", "Golpes devastadores"),
                            "When you deal Severe damage to a target within Melee range, mark a Stress to make it "
                            "mark one more Hit Point.",
                            "Нанеся тяжёлый урон цели в ближнем бою, отметьте Стресс, чтобы она отметила ещё "
                            "одну Рану.",
                            "Cuando inflijas daño grave a un objetivo cuerpo a cuerpo, marca un Estrés para que "
                            "marque un Punto de Golpe más."),
    "massive_stride": (("Massive Stride", "Исполинский шаг", "Zancada enorme"),
                       "You move up to Far range without a roll and ignore rough terrain your size lets you "
                       "cross.",
                       "Вы перемещаетесь на дальнюю дистанцию без броска и не замечаете труднопроходимой "
                       "местности, которую позволяет пересечь ваш рост.",
                       "Te mueves hasta distancia lejana sin tirar e ignoras el terreno difícil que tu tamaño "
                       "te permite cruzar."),
    "deadly_raptor": (("Deadly Raptor", "Смертоносный хищник", "Rapaz letal"),
                      "You fly at will and can move up to Far range as part of your action. When you dive in a "
                      "straight line from at least Close range into Melee range and attack in the same action, "
                      "reroll every damage die that shows less than your Proficiency.",
                      "Вы летаете по желанию и можете переместиться на дальнюю дистанцию в рамках действия. "
                      "Спикировав по прямой хотя бы с близкой дистанции в ближний бой и атакуя тем же действием, "
                      "перебросьте все кубы урона, на которых выпало меньше вашего Мастерства.",
                      "Vuelas a voluntad y puedes moverte hasta distancia lejana como parte de tu acción. Cuando "
                      "te lanzas en línea recta desde al menos distancia cercana a cuerpo a cuerpo y atacas en la "
                      "misma acción, repite todo dado de daño que muestre menos que tu Competencia."),
    "ocean_master": (("Ocean Master", "Владыка океана", "Señor del océano"),
                     "You breathe and move naturally underwater; a target you hit within Melee range can be "
                     "temporarily Restrained.",
                     "Вы свободно дышите и двигаетесь под водой; цель, по которой вы попали в ближнем бою, можно "
                     "временно Обездвижить.",
                     "Respiras y te mueves con naturalidad bajo el agua; puedes Inmovilizar temporalmente a un "
                     "objetivo al que impactes cuerpo a cuerpo."),
    "unyielding": (("Unyielding", "Непреклонный", "Inflexible"),
                   "When you would mark an Armor Slot, roll a d6; on 5 or more the damage drops one threshold "
                   "without marking the slot.",
                   "Когда вы должны отметить ячейку доспеха, бросьте к6; при 5 или больше урон снижается на один "
                   "порог без отметки ячейки.",
                   "Cuando fueras a marcar una Casilla de armadura, tira un d6; con 5 o más el daño baja un umbral "
                   "sin marcar la casilla."),
    "evolved": (("Evolved", "Эволюция формы", "Evolucionado"),
                "Become a larger, mightier version of a base form: keep all its traits and features, and gain "
                "the bonuses of this form to damage, to the form's trait and to Evasion.",
                "Станьте более крупной и могучей версией базового облика: сохраните все его характеристики и "
                "умения и получите бонусы этой формы к урону, к характеристике облика и к Уклонению.",
                "Conviértete en una versión más grande y poderosa de una forma base: conservas todos sus rasgos "
                "y características y ganas los bonos de esta forma al daño, al rasgo de la forma y a la Evasión."),
    "mythic_evolved": (("Mythic Evolution", "Мифическая эволюция", "Evolución mítica"),
                       "As Evolved, with the bonuses of this form; the base form's damage die also grows one "
                       "size (d6 becomes d8, and so on).",
                       "Как эволюция формы, с бонусами этой формы; кроме того, куб урона базового облика "
                       "увеличивается на один размер (к6 становится к8 и так далее).",
                       "Como Evolucionado, con los bonos de esta forma; además el dado de daño de la forma base "
                       "sube un tamaño (d6 pasa a d8, etc.)."),
    "hybrid": (("Hybrid", "Гибрид", "Híbrido"),
               "Mark an extra Stress to transform. Combine two base forms of tier 2 or lower and pick four "
               "advantages and two features from them.",
               "Для превращения отметьте дополнительный Стресс. Совместите два базовых облика ранга 2 или ниже и "
               "выберите из них четыре преимущества и два умения.",
               "Marca un Estrés adicional para transformarte. Combina dos formas base de grado 2 o inferior y "
               "elige de ellas cuatro ventajas y dos características."),
    "mythic_hybrid": (("Mythic Hybrid", "Мифический гибрид", "Híbrido mítico"),
                      "Mark 2 extra Stress to transform. Combine three base forms of tier 3 or lower and pick five "
                      "advantages and three features from them.",
                      "Для превращения отметьте 2 дополнительных Стресса. Совместите три базовых облика ранга 3 "
                      "или ниже и выберите из них пять преимуществ и три умения.",
                      "Marca 2 de Estrés adicionales para transformarte. Combina tres formas base de grado 3 o "
                      "inferior y elige de ellas cinco ventajas y tres características."),
}

FORMS = [
    # Tier 1
    form("agile_scout", ("Agile Scout", "Ловкий разведчик", "Explorador ágil"), 1,
         ("Fox, mouse, weasel", "Лиса, мышь, ласка", "Zorro, ratón, comadreja"),
         {"agi": 1}, 2, ("agi", "melee", "d4", 0, "physical"), ["deceive", "locate", "sneak"],
         ["agile", "fragile"]),
    form("household_friend", ("Household Friend", "Домашний любимец", "Amigo doméstico"), 1,
         ("Cat, dog, rabbit", "Кошка, собака, кролик", "Gato, perro, conejo"),
         {"ins": 1}, 2, ("ins", "melee", "d6", 0, "physical"), ["climb", "locate", "protect"],
         ["companion", "fragile"]),
    form("nimble_grazer", ("Nimble Grazer", "Резвый травоядный", "Herbívoro ágil"), 1,
         ("Deer, gazelle, goat", "Олень, газель, коза", "Ciervo, gacela, cabra"),
         {"agi": 1}, 3, ("agi", "melee", "d6", 0, "physical"), ["leap", "sneak", "sprint"],
         ["elusive_prey", "fragile"]),
    form("pack_predator", ("Pack Predator", "Стайный хищник", "Depredador de manada"), 1,
         ("Coyote, hyena, wolf", "Койот, гиена, волк", "Coyote, hiena, lobo"),
         {"str": 2}, 1, ("str", "melee", "d8", 2, "physical"), ["attack", "sneak", "sprint"],
         ["pack_hunting", "hobbling_strike"]),
    form("aquatic_scout", ("Aquatic Scout", "Водный разведчик", "Explorador acuático"), 1,
         ("Eel, fish, octopus", "Угорь, рыба, осьминог", "Anguila, pez, pulpo"),
         {"agi": 1}, 2, ("agi", "melee", "d4", 0, "physical"), ["navigate", "sneak", "swim"],
         ["aquatic", "fragile"]),
    form("stalking_arachnid", ("Stalking Arachnid", "Паук-охотник", "Arácnido acechador"), 1,
         ("Tarantula, wolf spider", "Тарантул, паук-волк", "Tarántula, araña lobo"),
         {"fin": 1}, 2, ("fin", "melee", "d6", 1, "physical"), ["attack", "climb", "sneak"],
         ["venomous_bite", "webslinger"]),
    # Tier 2
    form("armored_sentry", ("Armored Sentry", "Бронированный страж", "Centinela acorazado"), 2,
         ("Armadillo, pangolin, turtle", "Броненосец, панголин, черепаха", "Armadillo, pangolín, tortuga"),
         {"str": 1}, 1, ("str", "melee", "d8", 2, "physical"), ["dig", "locate", "protect"],
         ["armored_shell", "cannonball"]),
    form("powerful_beast", ("Powerful Beast", "Могучий зверь", "Bestia poderosa"), 2,
         ("Bear, bull, moose", "Медведь, бык, лось", "Oso, toro, alce"),
         {"str": 1}, 3, ("str", "melee", "d10", 4, "physical"), ["navigate", "intimidate", "protect"],
         ["rampage", "thick_hide"]),
    form("mighty_strider", ("Mighty Strider", "Могучий скакун", "Corcel poderoso"), 2,
         ("Camel, horse, zebra", "Верблюд, лошадь, зебра", "Camello, caballo, cebra"),
         {"agi": 1}, 2, ("agi", "melee", "d8", 1, "physical"), ["leap", "navigate", "sprint"],
         ["carrier", "trample"]),
    form("striking_serpent", ("Striking Serpent", "Жалящий змей", "Serpiente veloz"), 2,
         ("Cobra, rattlesnake, viper", "Кобра, гремучая змея, гадюка", "Cobra, serpiente de cascabel, víbora"),
         {"fin": 1}, 2, ("fin", "very close", "d8", 4, "physical"), ["climb", "deceive", "sprint"],
         ["venomous_strike", "warning_hiss"]),
    form("pouncing_predator", ("Pouncing Predator", "Прыгучий хищник", "Depredador al acecho"), 2,
         ("Cheetah, lion, panther", "Гепард, лев, пантера", "Guepardo, león, pantera"),
         {"ins": 1}, 3, ("ins", "melee", "d8", 6, "physical"), ["attack", "climb", "sneak"],
         ["fleet", "takedown"]),
    form("winged_beast", ("Winged Beast", "Крылатый зверь", "Bestia alada"), 2,
         ("Hawk, owl, raven", "Ястреб, сова, ворон", "Halcón, búho, cuervo"),
         {"fin": 1}, 3, ("fin", "melee", "d4", 2, "physical"), ["deceive", "locate", "scare"],
         ["birds_eye_view", "hollow_bones"]),
    # Tier 3
    form("great_predator", ("Great Predator", "Великий хищник", "Gran depredador"), 3,
         ("Dire wolf, velociraptor, sabertooth tiger", "Лютоволк, велоцираптор, саблезубый тигр",
          "Lobo terrible, velocirraptor, tigre dientes de sable"),
         {"str": 2}, 2, ("str", "melee", "d12", 8, "physical"), ["attack", "sneak", "sprint"],
         ["carrier", "vicious_maul"]),
    form("mighty_lizard", ("Mighty Lizard", "Могучий ящер", "Lagarto poderoso"), 3,
         ("Alligator, crocodile, gila monster", "Аллигатор, крокодил, ядозуб", "Caimán, cocodrilo, monstruo de Gila"),
         {"ins": 2}, 1, ("ins", "melee", "d10", 7, "physical"), ["attack", "sneak", "track"],
         ["physical_defense", "snapping_strike"]),
    form("great_winged_beast", ("Great Winged Beast", "Великий крылатый зверь", "Gran bestia alada"), 3,
         ("Giant eagle, falcon", "Гигантский орёл, сокол", "Águila gigante, halcón"),
         {"fin": 2}, 3, ("fin", "melee", "d8", 6, "physical"), ["deceive", "distract", "locate"],
         ["birds_eye_view", "carrier"]),
    form("aquatic_predator", ("Aquatic Predator", "Морской хищник", "Depredador acuático"), 3,
         ("Dolphin, orca, shark", "Дельфин, косатка, акула", "Delfín, orca, tiburón"),
         {"agi": 2}, 4, ("agi", "melee", "d10", 6, "physical"), ["attack", "swim", "track"],
         ["aquatic", "vicious_maul"]),
    form("legendary_beast", ("Legendary Beast", "Легендарный зверь", "Bestia legendaria"), 3, None,
         {}, 0, None, [], ["evolved"],
         {"base_max_tier": 1, "forms": 1, "damage_bonus": 6, "trait_bonus": 1, "evasion_bonus": 2}),
    form("legendary_hybrid", ("Legendary Hybrid", "Легендарный гибрид", "Híbrido legendario"), 3, None,
         {"str": 2}, 3, ("str", "melee", "d10", 8, "physical"), [], ["hybrid"],
         {"base_max_tier": 2, "forms": 2, "extra_stress": 1, "advantages": 4, "features": 2}),
    # Tier 4
    form("massive_behemoth", ("Massive Behemoth", "Исполинский бегемот", "Behemot colosal"), 4,
         ("Elephant, mammoth, rhinoceros", "Слон, мамонт, носорог", "Elefante, mamut, rinoceronte"),
         {"str": 3}, 1, ("str", "melee", "d12", 12, "physical"), ["locate", "protect", "scare", "sprint"],
         ["carrier", "demolish", "undaunted"]),
    form("terrible_lizard", ("Terrible Lizard", "Ужасный ящер", "Lagarto terrible"), 4,
         ("Brachiosaurus, tyrannosaurus", "Брахиозавр, тираннозавр", "Braquiosaurio, tiranosaurio"),
         {"str": 3}, 2, ("str", "melee", "d12", 10, "physical"), ["attack", "deceive", "scare", "track"],
         ["devastating_strikes", "massive_stride"]),
    form("mythic_aerial_hunter", ("Mythic Aerial Hunter", "Мифический небесный охотник", "Cazador aéreo mítico"), 4,
         ("Dragon, pterodactyl, roc, wyvern", "Дракон, птеродактиль, рух, виверна",
          "Dragón, pterodáctilo, roc, guiverno"),
         {"fin": 3}, 4, ("fin", "melee", "d10", 11, "physical"), ["attack", "deceive", "locate", "navigate"],
         ["carrier", "deadly_raptor"]),
    form("epic_aquatic_beast", ("Epic Aquatic Beast", "Эпическое морское чудище", "Bestia acuática épica"), 4,
         ("Giant squid, whale", "Гигантский кальмар, кит", "Calamar gigante, ballena"),
         {"agi": 3}, 3, ("agi", "melee", "d10", 10, "physical"), ["locate", "protect", "scare", "track"],
         ["ocean_master", "unyielding"]),
    form("mythic_beast", ("Mythic Beast", "Мифический зверь", "Bestia mítica"), 4, None,
         {}, 0, None, [], ["mythic_evolved"],
         {"base_max_tier": 2, "forms": 1, "damage_bonus": 9, "trait_bonus": 2, "evasion_bonus": 3,
          "die_steps": 1}),
    form("mythic_hybrid", ("Mythic Hybrid", "Мифический гибрид", "Híbrido mítico"), 4, None,
         {"str": 3}, 2, ("str", "melee", "d12", 10, "physical"), [], ["mythic_hybrid"],
         {"base_max_tier": 3, "forms": 3, "extra_stress": 2, "advantages": 5, "features": 3}),
]

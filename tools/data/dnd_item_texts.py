"""What the D&D gear with an effect does at the table, by item slug: (English, Russian, Spanish).

Plain sentences, one paragraph: the item window shows them as they stand.
"""

TEXTS = {
    "shield": (
        "Carried in one hand, a shield adds 2 to your Armor Class. You gain the benefit only if you are trained "
        "with shields, and you can benefit from one shield at a time. Donning or doffing it takes an action.",
        "Щит держат в одной руке; он добавляет 2 к КД. Бонус действует, только если вы обучены щитам, и лишь от "
        "одного щита одновременно. Надеть или снять щит — действие.",
        "Un escudo se lleva en una mano y suma 2 a tu CA. Solo obtienes el beneficio si estás entrenado con "
        "escudos, y solo de un escudo a la vez. Ponértelo o quitártelo cuesta una acción."),
    "component_pouch": (
        "A spellcasting focus for material components: it stands in for any component that has no listed cost "
        "and is not consumed by the spell.",
        "Заклинательная фокусировка для материальных компонентов: заменяет любой компонент без указанной цены, "
        "который заклинание не расходует.",
        "Canalizador para componentes materiales: sustituye a cualquier componente sin coste indicado que el "
        "conjuro no consuma."),
    "potion_of_healing": (
        "Drinking the potion, or giving it to another creature, restores 2d4 + 2 hit points. Drinking it yourself "
        "takes a Bonus Action; feeding it to someone else takes an action.",
        "Выпивший зелье восстанавливает 2к4 + 2 хита. Выпить его самому — бонусное действие; напоить другое "
        "существо — действие.",
        "Quien bebe la poción recupera 2d4 + 2 puntos de golpe. Beberla tú mismo cuesta una acción adicional; "
        "dársela a otra criatura, una acción."),
    "antitoxin": (
        "When you drink it (a Bonus Action), you have advantage on saving throws against the Poisoned condition "
        "and against poison for 1 hour.",
        "Выпив его (бонусное действие), вы в течение 1 часа совершаете с преимуществом спасброски от яда и от "
        "состояния «отравленный».",
        "Al beberla (acción adicional), durante 1 hora tienes ventaja en las tiradas de salvación contra el veneno "
        "y contra el estado envenenado."),
    "acid": (
        "As an action, throw the vial at a creature or object within 20 feet, shattering it. The target makes a "
        "Dexterity saving throw against DC 8 + your Dexterity modifier + your Proficiency Bonus; on a failure it "
        "takes 2d6 acid damage.",
        "Действием бросьте флакон в существо или предмет в пределах 20 футов, разбив его. Цель совершает "
        "спасбросок Ловкости со Сл 8 + ваш модификатор Ловкости + бонус мастерства; при провале она получает 2к6 "
        "урона кислотой.",
        "Como acción, lanza el vial contra una criatura u objeto a 20 pies o menos y rómpelo. El objetivo hace "
        "una tirada de salvación de Destreza con CD 8 + tu modificador por Destreza + tu bonificador por "
        "competencia; si falla, recibe 2d6 de daño de ácido."),
    "alchemists_fire": (
        "As an action, throw the flask at a creature or object within 20 feet. The target makes a Dexterity "
        "saving throw against DC 8 + your Dexterity modifier + your Proficiency Bonus; on a failure it takes 1d4 "
        "fire damage and starts burning, taking 1d4 fire damage at the start of each of its turns until it or "
        "someone within reach puts the flames out with an action.",
        "Действием бросьте флягу в существо или предмет в пределах 20 футов. Цель совершает спасбросок Ловкости "
        "со Сл 8 + ваш модификатор Ловкости + бонус мастерства; при провале она получает 1к4 урона огнём и "
        "загорается: в начале каждого своего хода она получает 1к4 урона огнём, пока она сама или кто-то рядом "
        "не потушит пламя действием.",
        "Como acción, lanza el frasco contra una criatura u objeto a 20 pies o menos. El objetivo hace una "
        "tirada de salvación de Destreza con CD 8 + tu modificador por Destreza + tu bonificador por competencia; "
        "si falla, recibe 1d4 de daño de fuego y empieza a arder: sufre 1d4 de daño de fuego al inicio de cada "
        "uno de sus turnos hasta que él u otra criatura a su alcance apague las llamas con una acción."),
    "holy_water": (
        "As an action, throw the flask at a creature within 20 feet. The target makes a Dexterity saving throw "
        "against DC 8 + your Dexterity modifier + your Proficiency Bonus; on a failure a Fiend or Undead takes "
        "2d8 radiant damage. Other creatures are unharmed.",
        "Действием бросьте флягу в существо в пределах 20 футов. Цель совершает спасбросок Ловкости со Сл 8 + ваш "
        "модификатор Ловкости + бонус мастерства; при провале исчадие или нежить получает 2к8 урона излучением. "
        "Другим существам вода не вредит.",
        "Como acción, lanza el frasco contra una criatura a 20 pies o menos. El objetivo hace una tirada de "
        "salvación de Destreza con CD 8 + tu modificador por Destreza + tu bonificador por competencia; si falla "
        "y es un infernal o un muerto viviente, recibe 2d8 de daño radiante. Al resto de criaturas no les afecta."),
    "basic_poison": (
        "As a Bonus Action, coat one weapon or up to three pieces of ammunition. For 1 minute, or until it deals "
        "damage, a coated weapon or piece of ammunition deals an extra 1d4 poison damage on a hit.",
        "Бонусным действием нанесите яд на одно оружие или до трёх единиц боеприпасов. В течение 1 минуты или "
        "до первого нанесённого урона оружие или боеприпас при попадании наносит дополнительно 1к4 урона ядом.",
        "Como acción adicional, unta un arma o hasta tres piezas de munición. Durante 1 minuto, o hasta que haga "
        "daño, el arma o la munición untada inflige 1d4 de daño de veneno adicional al impactar."),
    "ball_bearings": (
        "As an action, spill the bearings to cover a level 10-foot square within 10 feet. A creature entering "
        "that area for the first time on a turn makes a DC 10 Dexterity saving throw or falls Prone. Picking the "
        "bearings up again takes 10 minutes.",
        "Действием рассыпьте шарики, покрыв ровный квадрат 10 на 10 футов в пределах 10 футов. Существо, впервые "
        "за ход входящее в эту область, совершает спасбросок Ловкости Сл 10, иначе падает и становится сбитым с "
        "ног. Собрать шарики — 10 минут.",
        "Como acción, esparce las bolas por un cuadrado llano de 10 pies a 10 pies o menos. Una criatura que "
        "entre en esa zona por primera vez en un turno hace una tirada de salvación de Destreza CD 10 o queda "
        "derribada. Recogerlas lleva 10 minutos."),
    "caltrops": (
        "As an action, scatter the caltrops to cover a 5-foot square within 5 feet. A creature entering that "
        "square makes a DC 15 Dexterity saving throw; on a failure it takes 1 piercing damage and its Speed "
        "drops to 0 until the start of its next turn. Gathering them takes 10 minutes.",
        "Действием разбросайте калтропы по квадрату 5 на 5 футов в пределах 5 футов. Существо, входящее в этот "
        "квадрат, совершает спасбросок Ловкости Сл 15; при провале оно получает 1 колющий урон, а его скорость "
        "до начала его следующего хода равна 0. Собрать калтропы — 10 минут.",
        "Como acción, esparce los abrojos por un cuadrado de 5 pies a 5 pies o menos. Una criatura que entre en "
        "esa casilla hace una tirada de salvación de Destreza CD 15; si falla, recibe 1 de daño perforante y su "
        "velocidad baja a 0 hasta el inicio de su siguiente turno. Recogerlos lleva 10 minutos."),
    "healers_kit": (
        "Ten uses. As an action, spend one use to stabilize a creature at 0 hit points without a Wisdom "
        "(Medicine) check.",
        "Десять применений. Действием потратьте одно, чтобы стабилизировать существо с 0 хитов без проверки "
        "Мудрости (Медицина).",
        "Diez usos. Como acción, gasta uno para estabilizar a una criatura a 0 puntos de golpe sin prueba de "
        "Sabiduría (Medicina)."),
    "hunting_trap": (
        "Set with an action. A creature stepping on it makes a DC 13 Dexterity saving throw or takes 1d4 "
        "piercing damage and cannot move farther than the trap's chain (10 feet) until it escapes: a DC 13 "
        "Strength (Athletics) check as an action, by the creature or anyone within reach. Each failed escape "
        "attempt deals the caught creature 1 piercing damage.",
        "Устанавливается действием. Наступившее на капкан существо совершает спасбросок Ловкости Сл 13, иначе "
        "получает 1к4 колющего урона и не может отойти дальше длины цепи (10 футов), пока не освободится: "
        "действием и проверкой Силы (Атлетика) Сл 13 — само или кто-то рядом. Каждая неудачная попытка наносит "
        "пойманному 1 колющий урон.",
        "Se arma con una acción. Una criatura que lo pise hace una tirada de salvación de Destreza CD 13 o "
        "recibe 1d4 de daño perforante y no puede alejarse más que la cadena (10 pies) hasta liberarse: una "
        "prueba de Fuerza (Atletismo) CD 13 como acción, suya o de alguien a su alcance. Cada intento fallido "
        "le hace 1 de daño perforante."),
    "oil": (
        "As an action, douse a creature within 5 feet or throw the flask up to 20 feet to cover a 5-foot square. "
        "If the oiled creature or square takes fire damage before the oil dries (1 minute), it takes an extra 5 "
        "fire damage from the burning oil. A flask also fuels a lamp or lantern for 6 hours.",
        "Действием облейте существо в пределах 5 футов или бросьте флягу на расстояние до 20 футов, покрыв "
        "квадрат 5 на 5 футов. Если облитое существо или квадрат получит урон огнём, пока масло не высохло "
        "(1 минута), горящее масло наносит дополнительно 5 урона огнём. Фляги хватает лампе или фонарю на 6 часов.",
        "Como acción, empapa a una criatura a 5 pies o lanza el frasco a 20 pies para cubrir un cuadrado de 5 "
        "pies. Si la criatura o la casilla reciben daño de fuego antes de que el aceite se seque (1 minuto), el "
        "aceite ardiendo inflige 5 de daño de fuego adicional. Un frasco alimenta una lámpara o linterna 6 horas."),
    "manacles": (
        "As an action, bind a Small or Medium creature that is Grappled, Incapacitated or Restrained. Escaping takes a DC 20 Dexterity (Sleight of Hand) check; "
        "breaking them, a DC 25 Strength (Athletics) check. The key opens them; without it, picking the lock is a "
        "DC 15 Dexterity check with thieves' tools.",
        "Действием закуйте существо Маленького или Среднего размера, если оно схвачено, недееспособно или "
        "опутано. Выскользнуть — проверка Ловкости (Ловкость рук) Сл 20; разорвать — проверка Силы (Атлетика) "
        "Сл 25. Ключ открывает кандалы; без него взлом — проверка Ловкости Сл 15 с воровскими инструментами.",
        "Como acción, encadena a una criatura Pequeña o Mediana que esté agarrada, incapacitada o apresada. "
        "Escapar exige una prueba de Destreza (Juego de manos) CD 20; romperlas, de Fuerza (Atletismo) CD 25. "
        "La llave las abre; sin ella, forzarlas es una prueba de Destreza CD 15 con herramientas de ladrón."),
    "torch": (
        "Burns for 1 hour, shedding bright light in a 20-foot radius and dim light for 20 feet beyond. It can be "
        "swung as a simple melee weapon that deals 1 fire damage on a hit.",
        "Горит 1 час, давая яркий свет радиусом 20 футов и тусклый ещё на 20 футов. Им можно ударить как простым "
        "рукопашным оружием: при попадании 1 урон огнём.",
        "Arde 1 hora y da luz brillante en un radio de 20 pies y luz tenue 20 pies más allá. Puede usarse como "
        "arma sencilla cuerpo a cuerpo que inflige 1 de daño de fuego al impactar."),
    "lamp": (
        "Burning a flask of oil for 6 hours, it sheds bright light in a 15-foot radius and dim light for 30 feet "
        "beyond.",
        "Сжигая флягу масла за 6 часов, даёт яркий свет радиусом 15 футов и тусклый ещё на 30 футов.",
        "Con un frasco de aceite arde 6 horas y da luz brillante en un radio de 15 pies y luz tenue 30 pies más "
        "allá."),
    "bullseye_lantern": (
        "Burning a flask of oil for 6 hours, it sheds bright light in a 60-foot cone and dim light for 60 feet "
        "beyond.",
        "Сжигая флягу масла за 6 часов, даёт яркий свет 60-футовым конусом и тусклый ещё на 60 футов.",
        "Con un frasco de aceite arde 6 horas y da luz brillante en un cono de 60 pies y luz tenue 60 pies más "
        "allá."),
    "hooded_lantern": (
        "Burning a flask of oil for 6 hours, it sheds bright light in a 30-foot radius and dim light for 30 feet "
        "beyond. As an action you can lower the hood, dimming it to dim light in a 5-foot radius, or raise it "
        "again.",
        "Сжигая флягу масла за 6 часов, даёт яркий свет радиусом 30 футов и тусклый ещё на 30 футов. Действием "
        "можно опустить заслонку, оставив лишь тусклый свет радиусом 5 футов, или поднять её снова.",
        "Con un frasco de aceite arde 6 horas y da luz brillante en un radio de 30 pies y luz tenue 30 pies más "
        "allá. Como acción puedes bajar la pantalla, dejando solo luz tenue en un radio de 5 pies, o subirla."),
    "climbers_kit": (
        "As an action, anchor yourself with the kit's pitons and harness: you cannot fall more than 25 feet from "
        "the anchor point, and cannot climb more than 25 feet away from it without undoing it.",
        "Действием закрепитесь с помощью шлямбуров и обвязки набора: вы не можете упасть более чем на 25 футов от "
        "точки крепления и не можете отойти от неё дальше 25 футов, не сняв крепление.",
        "Como acción, asegúrate con los pitones y el arnés del equipo: no puedes caer más de 25 pies desde el "
        "punto de anclaje ni alejarte más de 25 pies de él sin soltarlo."),
    "portable_ram": (
        "Used to break open doors: it gives +4 to the Strength check. If another creature helps you hold it, "
        "you have advantage on the check.",
        "Для выбивания дверей: даёт +4 к проверке Силы. Если другое существо помогает держать таран, проверка "
        "совершается с преимуществом.",
        "Sirve para derribar puertas: da +4 a la prueba de Fuerza. Si otra criatura te ayuda a sujetarlo, "
        "tienes ventaja en la prueba."),
    "spyglass": (
        "Objects seen through it appear twice as large (magnified ×2).",
        "Предметы, видимые через трубу, кажутся вдвое больше (увеличение ×2).",
        "Los objetos vistos a través de él parecen el doble de grandes (aumento ×2)."),
    "magnifying_glass": (
        "Gives advantage on ability checks to appraise or inspect a small or highly detailed item. In bright "
        "sunlight it can light a fire in about 5 minutes.",
        "Даёт преимущество на проверки характеристик, чтобы оценить или осмотреть маленький или очень детальный "
        "предмет. На ярком солнце позволяет развести огонь примерно за 5 минут.",
        "Da ventaja en las pruebas de característica para tasar o examinar un objeto pequeño o muy detallado. "
        "Con sol intenso permite encender fuego en unos 5 minutos."),
    "tinderbox": (
        "Lights a torch, lamp or anything with exposed fuel as a Bonus Action; lighting any other fire takes "
        "1 minute.",
        "Бонусным действием зажигает факел, лампу или любое открытое топливо; развести другой огонь — 1 минута.",
        "Enciende una antorcha, una lámpara o cualquier combustible expuesto como acción adicional; cualquier "
        "otro fuego lleva 1 minuto."),
    "rations": (
        "A day's food for one creature: eating less than this risks exhaustion over the following days.",
        "Еда одного существа на день: питаясь меньше, вы рискуете получить истощение в следующие дни.",
        "La comida de un día para una criatura: comer menos expone al cansancio en los días siguientes."),
}

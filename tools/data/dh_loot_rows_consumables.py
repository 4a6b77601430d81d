"""Daggerheart loot table: consumables, rolls 1-60. See dh_loot.entry() for the row order."""
from dh_loot import entry

TRAITS = {
    "agi": ("Agility", "Проворству", "Agilidad"),
    "str": ("Strength", "Силе", "Fuerza"),
    "fin": ("Finesse", "Изяществу", "Finura"),
    "ins": ("Instinct", "Инстинкту", "Instinto"),
    "pre": ("Presence", "Присутствию", "Presencia"),
    "know": ("Knowledge", "Знанию", "Conocimiento"),
}


def trait_potion(roll, slug, name, trait, major=False):
    en, ru, es = TRAITS[trait]
    if major:
        return entry(roll, slug, name, f"Drink to gain +1 {en} until your next long rest.",
                     f"Выпейте, чтобы получить +1 к {ru} до следующего долгого отдыха.",
                     f"Bébela para tener +1 a {es} hasta tu siguiente descanso largo.")
    return entry(roll, slug, name, f"Drink to gain +1 {en} until your next rest.",
                 f"Выпейте, чтобы получить +1 к {ru} до следующего отдыха.",
                 f"Bébela para tener +1 a {es} hasta tu siguiente descanso.")


ROWS = [
    trait_potion(1, "stride_potion", ("Stride Potion", "Зелье шага", "Poción de zancada"), "agi"),
    trait_potion(2, "bolster_potion", ("Bolster Potion", "Зелье мощи", "Poción de vigor"), "str"),
    trait_potion(3, "control_potion", ("Control Potion", "Зелье контроля", "Poción de control"), "fin"),
    trait_potion(4, "attune_potion", ("Attune Potion", "Зелье чуткости", "Poción de sintonía"), "ins"),
    trait_potion(5, "charm_potion", ("Charm Potion", "Зелье обаяния", "Poción de encanto"), "pre"),
    trait_potion(6, "enlighten_potion", ("Enlighten Potion", "Зелье просвещения", "Poción de iluminación"), "know"),
    entry(7, "minor_health_potion", ("Minor Health Potion", "Малое зелье здоровья", "Poción menor de salud"),
          "Drink to clear 1d4 Hit Points.",
          "Выпейте, чтобы снять 1к4 Ран.",
          "Bébela para quitar 1d4 Puntos de Golpe."),
    entry(8, "minor_stamina_potion", ("Minor Stamina Potion", "Малое зелье бодрости", "Poción menor de aguante"),
          "Drink to clear 1d4 Stress.",
          "Выпейте, чтобы снять 1к4 Стресса.",
          "Bébela para quitar 1d4 de Estrés."),
    entry(9, "grindletooth_venom", ("Grindletooth Venom", "Яд скрежетозуба", "Veneno de rechinadiente"),
          "Coat a physical weapon: your next damage roll with it adds a d6.",
          "Нанесите на физическое оружие: следующий бросок урона им добавляет к6.",
          "Unta un arma física: tu siguiente tirada de daño con ella suma un d6."),
    entry(10, "varik_leaves", ("Varik Leaves", "Листья варика", "Hojas de varik"),
          "Eat a pair to gain 2 Hope at once.",
          "Съешьте пару, чтобы сразу получить 2 Надежды.",
          "Come un par para ganar 2 de Esperanza al instante."),
    entry(11, "vial_of_moondrip", ("Vial of Moondrip", "Флакон лунной капели", "Vial de gota lunar"),
          "Drink to see in total darkness until your next rest.",
          "Выпейте, чтобы видеть в полной темноте до следующего отдыха.",
          "Bébelo para ver en la oscuridad total hasta tu siguiente descanso."),
    entry(12, "unstable_arcane_shard",
          ("Unstable Arcane Shard", "Нестабильный тайный осколок", "Esquirla arcana inestable"),
          "Throw it with a Finesse Roll at a point within Far range: creatures within Very Close range of it "
          "take 1d20 magic damage.",
          "Метните его броском Изящества в точку в пределах дальней дистанции: существа в пределах очень близкой "
          "дистанции от неё получают 1к20 магического урона.",
          "Lánzala con una tirada de Finura a un punto a distancia lejana: las criaturas a distancia muy cercana "
          "de él sufren 1d20 de daño mágico."),
    entry(13, "potion_of_stability", ("Potion of Stability", "Зелье устойчивости", "Poción de estabilidad"),
          "Drink to take one extra downtime move.",
          "Выпейте, чтобы выбрать дополнительный ход отдыха.",
          "Bébela para hacer un movimiento de descanso adicional."),
    entry(14, "improved_grindletooth_venom",
          ("Improved Grindletooth Venom", "Улучшенный яд скрежетозуба", "Veneno de rechinadiente mejorado"),
          "Coat a physical weapon: your next damage roll with it adds a d8.",
          "Нанесите на физическое оружие: следующий бросок урона им добавляет к8.",
          "Unta un arma física: tu siguiente tirada de daño con ella suma un d8."),
    entry(15, "morphing_clay", ("Morphing Clay", "Изменчивая глина", "Arcilla moldeable"),
          "Spend a Hope to reshape your face beyond recognition until your next rest.",
          "Потратьте Надежду, чтобы изменить лицо до неузнаваемости до следующего отдыха.",
          "Gasta una Esperanza para cambiar tu cara hasta hacerla irreconocible hasta tu siguiente descanso."),
    entry(16, "vial_of_darksmoke", ("Vial of Darksmoke", "Флакон тёмного дыма", "Vial de humo oscuro"),
          "When an adversary attacks you, roll d6s equal to your Agility and add the highest to your Evasion "
          "against that attack.",
          "Когда противник атакует вас, бросьте к6 по числу Проворства и прибавьте наибольший к Уклонению "
          "против этой атаки.",
          "Cuando un adversario te ataque, tira tantos d6 como tu Agilidad y suma el mayor a tu Evasión contra "
          "ese ataque."),
    entry(17, "jumping_root", ("Jumping Root", "Прыгучий корень", "Raíz saltarina"),
          "Eat it to leap once anywhere within Far range without a roll.",
          "Съешьте, чтобы один раз прыгнуть в любую точку в пределах дальней дистанции без броска.",
          "Cómela para saltar una vez a cualquier punto a distancia lejana sin tirar."),
    entry(18, "snap_powder", ("Snap Powder", "Бодрящий порошок", "Polvo chasqueante"),
          "Mark a Stress to clear a Hit Point.",
          "Отметьте Стресс, чтобы снять Рану.",
          "Marca un Estrés para quitar un Punto de Golpe."),
    entry(19, "health_potion", ("Health Potion", "Зелье здоровья", "Poción de salud"),
          "Drink to clear 1d4+1 Hit Points.",
          "Выпейте, чтобы снять 1к4+1 Ран.",
          "Bébela para quitar 1d4+1 Puntos de Golpe."),
    entry(20, "stamina_potion", ("Stamina Potion", "Зелье бодрости", "Poción de aguante"),
          "Drink to clear 1d4+1 Stress.",
          "Выпейте, чтобы снять 1к4+1 Стресса.",
          "Bébela para quitar 1d4+1 de Estrés."),
    entry(21, "armor_stitcher", ("Armor Stitcher", "Латальщик доспеха", "Zurcidor de armaduras"),
          "Spend any number of Hope to clear that many Armor Slots.",
          "Потратьте любое число Надежды, чтобы снять отметки со стольких же ячеек доспеха.",
          "Gasta las Esperanzas que quieras para liberar otras tantas Casillas de armadura."),
    entry(22, "gill_salve", ("Gill Salve", "Жаберная мазь", "Ungüento de branquias"),
          "Rub it on your neck to breathe underwater for minutes equal to your level.",
          "Натрите шею, чтобы дышать под водой столько минут, каков ваш уровень.",
          "Úntalo en el cuello para respirar bajo el agua tantos minutos como tu nivel."),
    entry(23, "replication_parchment", ("Replication Parchment", "Копирующий пергамент", "Pergamino replicante"),
          "Touch it to a page to make a perfect copy.",
          "Приложите к странице, чтобы получить её точную копию.",
          "Tócalo con una página para obtener una copia perfecta."),
    entry(24, "improved_arcane_shard",
          ("Improved Arcane Shard", "Улучшенный тайный осколок", "Esquirla arcana mejorada"),
          "Throw it with a Finesse Roll at a point within Far range: creatures within Very Close range of it "
          "take 2d20 magic damage.",
          "Метните его броском Изящества в точку в пределах дальней дистанции: существа в пределах очень близкой "
          "дистанции от неё получают 2к20 магического урона.",
          "Lánzala con una tirada de Finura a un punto a distancia lejana: las criaturas a distancia muy cercana "
          "de él sufren 2d20 de daño mágico."),
    trait_potion(25, "major_stride_potion", ("Major Stride Potion", "Большое зелье шага", "Poción mayor de zancada"),
                 "agi", major=True),
    trait_potion(26, "major_bolster_potion", ("Major Bolster Potion", "Большое зелье мощи", "Poción mayor de vigor"),
                 "str", major=True),
    trait_potion(27, "major_control_potion",
                 ("Major Control Potion", "Большое зелье контроля", "Poción mayor de control"), "fin", major=True),
    trait_potion(28, "major_attune_potion",
                 ("Major Attune Potion", "Большое зелье чуткости", "Poción mayor de sintonía"), "ins", major=True),
    trait_potion(29, "major_charm_potion", ("Major Charm Potion", "Большое зелье обаяния", "Poción mayor de encanto"),
                 "pre", major=True),
    trait_potion(30, "major_enlighten_potion",
                 ("Major Enlighten Potion", "Большое зелье просвещения", "Poción mayor de iluminación"), "know",
                 major=True),
    entry(31, "blood_of_the_yorgi", ("Blood of the Yorgi", "Кровь йорги", "Sangre de yorgi"),
          "Drink to teleport to a point you can see within Very Far range.",
          "Выпейте, чтобы телепортироваться в видимую точку в пределах очень дальней дистанции.",
          "Bébela para teletransportarte a un punto que veas a distancia muy lejana."),
    entry(32, "homets_secret_potion", ("Homet's Secret Potion", "Тайное зелье Хомета", "Poción secreta de Homet"),
          "After drinking, your next successful attack is a critical success.",
          "После того как вы его выпьете, ваша следующая успешная атака становится критическим успехом.",
          "Tras beberla, tu siguiente ataque con éxito es un éxito crítico."),
    entry(33, "redthorn_saliva", ("Redthorn Saliva", "Слюна красношипа", "Saliva de espinarroja"),
          "Coat a weapon: your next damage roll with it adds a d12.",
          "Нанесите на оружие: следующий бросок урона им добавляет к12.",
          "Unta un arma: tu siguiente tirada de daño con ella suma un d12."),
    entry(34, "channelstone", ("Channelstone", "Камень-проводник", "Piedra canalizadora"),
          "Use it to move a spell or grimoire card from your vault to your loadout without paying its recall "
          "cost.",
          "Используйте, чтобы перенести карту заклинания или гримуара из хранилища в набор без оплаты возврата.",
          "Úsala para pasar una carta de conjuro o grimorio de tu bóveda a tu equipo sin pagar su coste de "
          "recuperación."),
    entry(35, "mind_crystal", ("Mind Crystal", "Кристалл разума", "Cristal mental"),
          "Crush it during a rest to take one extra downtime move focused on study or planning.",
          "Раздавите его на отдыхе, чтобы выбрать дополнительный ход отдыха, посвящённый учёбе или планам.",
          "Tritúralo durante un descanso para hacer un movimiento de descanso adicional dedicado al estudio o "
          "a planear."),
    entry(36, "bottle_of_storms", ("Bottle of Storms", "Бутыль бурь", "Botella de tormentas"),
          "Uncork it to release a storm: creatures within Very Close range of you take 2d6 magic damage and "
          "are temporarily Vulnerable.",
          "Откупорьте, чтобы выпустить бурю: существа в пределах очень близкой дистанции от вас получают 2к6 "
          "магического урона и временно Уязвимы.",
          "Destápala para liberar una tormenta: las criaturas a distancia muy cercana de ti sufren 2d6 de daño "
          "mágico y quedan Vulnerables temporalmente."),
    entry(37, "dripfang_poison", ("Dripfang Poison", "Яд капезуба", "Veneno de goteacolmillo"),
          "Slip it into food or drink: whoever consumes it takes 3d10 direct magic damage.",
          "Подмешайте в еду или питьё: тот, кто их употребит, получает 3к10 прямого магического урона.",
          "Échalo en comida o bebida: quien la consuma sufre 3d10 de daño mágico directo."),
    entry(38, "major_health_potion", ("Major Health Potion", "Большое зелье здоровья", "Poción mayor de salud"),
          "Drink to clear 1d4+2 Hit Points.",
          "Выпейте, чтобы снять 1к4+2 Ран.",
          "Bébela para quitar 1d4+2 Puntos de Golpe."),
    entry(39, "major_stamina_potion", ("Major Stamina Potion", "Большое зелье бодрости", "Poción mayor de aguante"),
          "Drink to clear 1d4+2 Stress.",
          "Выпейте, чтобы снять 1к4+2 Стресса.",
          "Bébela para quitar 1d4+2 de Estrés."),
    entry(40, "ogre_musk", ("Ogre Musk", "Мускус огра", "Almizcle de ogro"),
          "Wear it and no one can track you, by mundane or magical means, until your next rest.",
          "Пока он на вас, никто не может выследить вас ни обычными, ни магическими средствами до следующего "
          "отдыха.",
          "Mientras lo lleves, nadie puede rastrearte, ni por medios corrientes ni mágicos, hasta tu siguiente "
          "descanso."),
    entry(41, "wingsprout", ("Wingsprout", "Росток крыльев", "Brote alado"),
          "Eat it to grow wings and fly for minutes equal to your level.",
          "Съешьте, чтобы отрастить крылья и летать столько минут, каков ваш уровень.",
          "Cómelo para que te broten alas y volar tantos minutos como tu nivel."),
    entry(42, "jar_of_lost_voices", ("Jar of Lost Voices", "Кувшин потерянных голосов", "Tarro de voces perdidas"),
          "Open it to unleash a roar of echoing voices: every creature within Far range makes a Reaction Roll "
          "(15) or is deafened until your next rest.",
          "Откройте, чтобы высвободить рёв чужих голосов: каждое существо в пределах дальней дистанции "
          "совершает бросок реакции (15) или глохнет до вашего следующего отдыха.",
          "Ábrelo para liberar un estruendo de voces: toda criatura a distancia lejana hace una tirada de "
          "reacción (15) o queda sorda hasta tu siguiente descanso."),
    entry(43, "dragonbloom_tea", ("Dragonbloom Tea", "Чай драконьего цвета", "Té de flor de dragón"),
          "Drink it, then breathe fire: attack every adversary in front of you within Close range, dealing d20 "
          "physical damage using your Proficiency to those you hit.",
          "Выпейте и дохните огнём: атакуйте всех противников перед собой в пределах близкой дистанции, нанося "
          "поражённым к20 физического урона, используя Мастерство.",
          "Bébelo y exhala fuego: ataca a todos los adversarios frente a ti a distancia cercana e inflige d20 de "
          "daño físico usando tu Competencia a los que impactes."),
    entry(44, "bridge_seed", ("Bridge Seed", "Семя моста", "Semilla de puente"),
          "Plant it to grow thick vines into a bridge up to Far range long.",
          "Посадите, чтобы вырастить из толстых лоз мост длиной до дальней дистанции.",
          "Plántala para que crezcan enredaderas gruesas en un puente de hasta distancia lejana."),
    entry(45, "sleeping_sap", ("Sleeping Sap", "Сонный сок", "Savia somnífera"),
          "Drink to fall into a deep sleep and take a full rest's worth of downtime moves.",
          "Выпейте, чтобы погрузиться в глубокий сон и получить ходы полноценного отдыха.",
          "Bébela para caer en un sueño profundo y hacer los movimientos de un descanso completo."),
    entry(46, "feast_of_xuria", ("Feast of Xuria", "Пир Ксурии", "Festín de Xuria"),
          "Eat it to gain your maximum Hope and clear all Stress and Hit Points.",
          "Съешьте, чтобы получить максимум Надежды и снять весь Стресс и все Раны.",
          "Cómelo para llegar a tu máximo de Esperanza y quitar todo el Estrés y los Puntos de Golpe."),
    entry(47, "bonding_honey", ("Bonding Honey", "Связующий мёд", "Miel adhesiva"),
          "Smear it between two objects to glue them together for good.",
          "Намажьте между двумя предметами, чтобы навсегда склеить их.",
          "Úntala entre dos objetos para pegarlos para siempre."),
    entry(48, "shrinking_potion", ("Shrinking Potion", "Зелье уменьшения", "Poción menguante"),
          "Drink to shrink to half your size until you choose to end it or your next rest; meanwhile +2 "
          "Agility and −1 Proficiency.",
          "Выпейте, чтобы уменьшиться вдвое, пока не решите прекратить это или до следующего отдыха; в это время "
          "+2 к Проворству и −1 к Мастерству.",
          "Bébela para encoger a la mitad de tu tamaño hasta que decidas terminarlo o hasta tu siguiente "
          "descanso; mientras, +2 a la Agilidad y −1 a la Competencia."),
    entry(49, "growing_potion", ("Growing Potion", "Зелье роста", "Poción creciente"),
          "Drink to grow to twice your size until you choose to end it or your next rest; meanwhile +2 "
          "Strength and +1 Proficiency.",
          "Выпейте, чтобы вырасти вдвое, пока не решите прекратить это или до следующего отдыха; в это время +2 "
          "к Силе и +1 к Мастерству.",
          "Bébela para crecer al doble de tu tamaño hasta que decidas terminarlo o hasta tu siguiente descanso; "
          "mientras, +2 a la Fuerza y +1 a la Competencia."),
    entry(50, "knowledge_stone", ("Knowledge Stone", "Камень знаний", "Piedra del saber"),
          "If you die holding it, an ally can take one of your domain cards to hold its power in your place.",
          "Если вы умрёте, держа его, союзник может взять одну из ваших карт доменов, сохранив её силу.",
          "Si mueres sosteniéndola, un aliado puede tomar una de tus cartas de dominio y conservar su poder."),
    entry(51, "sweet_moss", ("Sweet Moss", "Сладкий мох", "Musgo dulce"),
          "Eat it to clear 1d10 Hit Points or 1d10 Stress.",
          "Съешьте, чтобы снять 1к10 Ран или 1к10 Стресса.",
          "Cómelo para quitar 1d10 Puntos de Golpe o 1d10 de Estrés."),
    entry(52, "blinding_orb", ("Blinding Orb", "Ослепляющая сфера", "Orbe cegador"),
          "Throw it: every creature within Close range of where it lands is Vulnerable until it marks a Hit "
          "Point.",
          "Бросьте её: все существа в пределах близкой дистанции от места падения Уязвимы, пока не отметят Рану.",
          "Lánzalo: toda criatura a distancia cercana de donde cae queda Vulnerable hasta que marque un Punto "
          "de Golpe."),
    entry(53, "death_tea", ("Death Tea", "Чай смерти", "Té de la muerte"),
          "After drinking, a critical success on an attack kills its target outright; if you score none before "
          "your next long rest, you die.",
          "После этого чая критический успех атаки сразу убивает цель; если до следующего долгого отдыха "
          "такого успеха не было, умираете вы.",
          "Tras beberlo, un éxito crítico en un ataque mata al objetivo en el acto; si no logras ninguno antes de "
          "tu siguiente descanso largo, mueres tú."),
    entry(54, "mirror_of_marigold", ("Mirror of Marigold", "Зеркало Мариголд", "Espejo de Marigold"),
          "When you would take damage, spend a Hope to negate it; the mirror then shatters.",
          "Когда вы должны получить урон, потратьте Надежду, чтобы свести его на нет; затем зеркало разбивается.",
          "Cuando fueras a sufrir daño, gasta una Esperanza para anularlo; después el espejo se rompe."),
    entry(55, "acidpaste", ("Acidpaste", "Кислотная паста", "Pasta ácida"),
          "Spread it on wood or metal to eat through it over a few minutes.",
          "Нанесите на дерево или металл, чтобы за несколько минут проесть его насквозь.",
          "Extiéndela sobre madera o metal para corroerlo en unos minutos."),
    entry(56, "hopehold_flare", ("Hopehold Flare", "Сигнальный огонь надежды", "Bengala de esperanza"),
          "Light it: until the fight ends, allies within Close range roll a d6 when they spend a Hope and get "
          "it back on a 6.",
          "Зажгите его: до конца боя союзники в пределах близкой дистанции, тратя Надежду, бросают к6 и при 6 "
          "возвращают её.",
          "Enciéndela: hasta el final del combate, los aliados a distancia cercana tiran un d6 al gastar una "
          "Esperanza y la recuperan con un 6."),
    entry(57, "circle_of_the_void", ("Circle of the Void", "Круг пустоты", "Círculo del vacío"),
          "Mark a Stress to open a void around you out to Close range in which no magic can be cast.",
          "Отметьте Стресс, чтобы открыть вокруг себя пустоту до близкой дистанции, в которой нельзя творить "
          "магию.",
          "Marca un Estrés para abrir a tu alrededor un vacío hasta distancia cercana en el que no se puede "
          "lanzar magia."),
    entry(58, "mythic_dust", ("Mythic Dust", "Мифическая пыль", "Polvo mítico"),
          "Sprinkle it on a weapon: your next damage roll with it adds a d20.",
          "Посыпьте оружие: следующий бросок урона им добавляет к20.",
          "Espolvoréala sobre un arma: tu siguiente tirada de daño con ella suma un d20."),
    entry(59, "stardrop", ("Stardrop", "Звездопад", "Gota de estrella"),
          "Call down a storm of falling stars: every target within Very Far range takes 8d20 physical damage.",
          "Обрушьте ливень падающих звёзд: каждая цель в пределах очень дальней дистанции получает 8к20 "
          "физического урона.",
          "Invoca una lluvia de estrellas: cada objetivo a distancia muy lejana sufre 8d20 de daño físico."),
    entry(60, "essence_of_the_wild", ("Essence of the Wild", "Эссенция дикости", "Esencia salvaje"),
          "Drink to gain advantage on every roll to survive in the wilderness until your next long rest.",
          "Выпейте, чтобы до следующего долгого отдыха получать преимущество на все броски выживания в дикой "
          "местности.",
          "Bébela para tener ventaja en todas las tiradas de supervivencia en la naturaleza hasta tu siguiente "
          "descanso largo."),
]

"""Daggerheart loot table: items, rolls 1-60. See dh_loot.entry() for the row order."""
from dh_loot import entry


def relic(roll, slug, name, trait):
    en, ru, es = trait
    return entry(roll, slug, name,
                 f"+1 to your {en}. You can carry only one relic.",
                 f"+1 к характеристике {ru}. Носить можно только одну реликвию.",
                 f"+1 a tu {es}. Solo puedes llevar una reliquia.")


def gem(roll, slug, name, trait):
    en, ru, es = trait
    return entry(roll, slug, name,
                 f"Set into a weapon, it lets you attack with that weapon using your {en}.",
                 f"Вставленный в оружие, позволяет атаковать этим оружием с характеристикой {ru}.",
                 f"Engastada en un arma, te permite atacar con ella usando tu {es}.")


ROWS = [
    entry(1, "premium_bedroll", ("Premium Bedroll", "Отличный спальник", "Petate de calidad"),
          "During downtime you clear a Stress automatically.",
          "Во время отдыха вы автоматически снимаете Стресс.",
          "Durante el descanso quitas un Estrés automáticamente."),
    entry(2, "piper_whistle", ("Piper Whistle", "Свисток дудочника", "Silbato del flautista"),
          "A handmade whistle whose piercing note carries a mile in every direction.",
          "Самодельный свисток, чей пронзительный звук слышен на милю вокруг.",
          "Un silbato artesanal cuyo sonido agudo se oye a una milla a la redonda."),
    entry(3, "charging_quiver", ("Charging Quiver", "Заряжающий колчан", "Carcaj cargado"),
          "When you hit with an arrow from this quiver, add your tier to the damage.",
          "Попав стрелой из этого колчана, прибавьте свой ранг к урону.",
          "Cuando impactas con una flecha de este carcaj, suma tu grado al daño."),
    entry(4, "alistairs_torch", ("Alistair's Torch", "Факел Алистера", "Antorcha de Alistair"),
          "Lights at will and floods even a large cave with daylight.",
          "Зажигается по желанию и заливает дневным светом даже большую пещеру.",
          "Se enciende a voluntad e ilumina como el día incluso una gran cueva."),
    entry(5, "speaking_orbs", ("Speaking Orbs", "Говорящие сферы", "Orbes parlantes"),
          "A pair of orbs; whoever holds them can talk to each other at any distance.",
          "Пара сфер; их владельцы могут говорить друг с другом на любом расстоянии.",
          "Un par de orbes; quienes los sostienen pueden hablar entre sí a cualquier distancia."),
    entry(6, "manacles", ("Manacles", "Кандалы", "Grilletes"),
          "A pair of locking cuffs with their key.",
          "Пара запирающихся оков с ключом.",
          "Un par de esposas con cerradura y su llave."),
    entry(7, "arcane_cloak", ("Arcane Cloak", "Тайный плащ", "Capa arcana"),
          "A wearer with a Spellcast trait can change its colour, texture and size at will.",
          "Носитель с характеристикой заклинаний может по желанию менять его цвет, фактуру и размер.",
          "Quien la lleve y tenga rasgo de lanzamiento puede cambiar su color, textura y tamaño a voluntad."),
    entry(8, "woven_net", ("Woven Net", "Плетёная сеть", "Red tejida"),
          "Make a Finesse Roll to trap a small creature; it breaks free with an attack roll (16).",
          "Совершите бросок Изящества, чтобы поймать маленькое существо; оно вырывается броском атаки (16).",
          "Haz una tirada de Finura para atrapar a una criatura pequeña; se libera con una tirada de ataque "
          "(16)."),
    entry(9, "fire_jar", ("Fire Jar", "Кувшин огня", "Tarro de fuego"),
          "Pour out its strange liquid to make fire at once; it refills at your next rest.",
          "Вылейте странную жидкость, чтобы мгновенно получить огонь; кувшин наполняется к следующему отдыху.",
          "Vierte su extraño líquido para crear fuego al instante; se rellena en tu siguiente descanso."),
    entry(10, "suspended_rod", ("Suspended Rod", "Парящий жезл", "Vara suspendida"),
          "A rune-carved rod that, once activated, hangs fixed in the air until switched off.",
          "Жезл с рунами: после активации неподвижно висит в воздухе, пока его не отключат.",
          "Una vara con runas que, al activarla, queda fija en el aire hasta que la desactives."),
    entry(11, "glamour_stone", ("Glamour Stone", "Камень личины", "Piedra de apariencia"),
          "Memorise the look of someone you can see; spend a Hope to wear it as an illusion.",
          "Запомните облик видимого существа; потратьте Надежду, чтобы принять его как иллюзию.",
          "Memoriza el aspecto de alguien que veas; gasta una Esperanza para adoptarlo como ilusión."),
    entry(12, "empty_chest", ("Empty Chest", "Пустой сундук", "Cofre vacío"),
          "Looks empty; only with its trigger word or action do the stored items show.",
          "Кажется пустым; вещи внутри видны лишь после условного слова или действия.",
          "Parece vacío; solo con su palabra o gesto de activación se ve lo guardado."),
    entry(13, "companion_case", ("Companion Case", "Переноска компаньона", "Estuche de compañero"),
          "Holds a small animal companion; while inside, it and the case are immune to all harm.",
          "Вмещает маленького зверя-спутника; пока он внутри, он и переноска неуязвимы.",
          "Alberga a un pequeño compañero animal; mientras está dentro, él y el estuche son inmunes a todo daño."),
    entry(14, "piercing_arrows", ("Piercing Arrows", "Бронебойные стрелы", "Flechas perforantes"),
          "Three times per rest, when you hit with one, add your Proficiency to the damage.",
          "Три раза за отдых, попав такой стрелой, прибавьте Мастерство к урону.",
          "Tres veces por descanso, al impactar con una, suma tu Competencia al daño."),
    entry(15, "valorstone", ("Valorstone", "Камень доблести", "Piedra de valor"),
          "Fit to armour without a feature; it gains Resilient: before you mark your last Armor Slot, roll a "
          "d6, and on 6 the damage drops one threshold without marking it.",
          "Вставляется в доспех без свойства; тот получает «Живучесть»: перед отметкой последней ячейки "
          "доспеха бросьте к6, и при 6 урон снижается на порог без отметки.",
          "Se engasta en una armadura sin rasgo; gana Resistente: antes de marcar tu última Casilla de "
          "armadura, tira un d6, y con 6 el daño baja un umbral sin marcarla."),
    entry(16, "skeleton_key", ("Skeleton Key", "Отмычка-универсал", "Llave maestra"),
          "Gives advantage on the Finesse Roll to open a locked door.",
          "Даёт преимущество на бросок Изящества, чтобы открыть запертую дверь.",
          "Da ventaja en la tirada de Finura para abrir una puerta cerrada."),
    entry(17, "arcane_prism", ("Arcane Prism", "Тайная призма", "Prisma arcano"),
          "Set and activate it: allies within Close range get +1 to Spellcast Rolls. It can't be moved while "
          "active and, once switched off, not again before your next long rest.",
          "Установите и активируйте: союзники в пределах близкой дистанции получают +1 к броскам заклинаний. "
          "Пока она активна, её нельзя сдвинуть, а после отключения — снова включить до долгого отдыха.",
          "Colócalo y actívalo: los aliados a distancia cercana tienen +1 a las tiradas de lanzamiento. No se "
          "puede mover mientras está activo y, una vez apagado, no se reactiva hasta tu descanso largo."),
    entry(18, "minor_stamina_potion_recipe",
          ("Minor Stamina Potion Recipe", "Рецепт малого зелья бодрости", "Receta de poción menor de aguante"),
          "As a downtime move, turn a creature's bone into a Minor Stamina Potion.",
          "Ходом отдыха превратите кость существа в малое зелье бодрости.",
          "Como movimiento de descanso, convierte el hueso de una criatura en una poción menor de aguante."),
    entry(19, "minor_health_potion_recipe",
          ("Minor Health Potion Recipe", "Рецепт малого зелья здоровья", "Receta de poción menor de salud"),
          "As a downtime move, turn a vial of blood into a Minor Health Potion.",
          "Ходом отдыха превратите флакон крови в малое зелье здоровья.",
          "Como movimiento de descanso, convierte un vial de sangre en una poción menor de salud."),
    entry(20, "homing_compasses", ("Homing Compasses", "Парные компасы", "Brújulas gemelas"),
          "Two compasses that always point at each other, however far apart.",
          "Два компаса, всегда указывающие друг на друга, как бы далеко они ни были.",
          "Dos brújulas que siempre se señalan entre sí, por lejos que estén."),
    entry(21, "corrector_sprite", ("Corrector Sprite", "Дух-подсказчик", "Duende corrector"),
          "A tiny sprite in your ear whispers advice in battle: once per short rest, make an attack roll with "
          "advantage.",
          "Крошечный дух в ухе шепчет советы в бою: раз за короткий отдых совершите бросок атаки с "
          "преимуществом.",
          "Un duende diminuto en tu oído te susurra consejos en combate: una vez por descanso corto, haz una "
          "tirada de ataque con ventaja."),
    entry(22, "gecko_gloves", ("Gecko Gloves", "Перчатки геккона", "Guantes de geco"),
          "You can climb walls and cross ceilings.",
          "Вы можете лазать по стенам и ходить по потолку.",
          "Puedes trepar por paredes y recorrer techos."),
    entry(23, "lorekeeper", ("Lorekeeper", "Хранитель знаний", "Guardasaber"),
          "Record up to three hostile creatures in this book; you get +1 to action rolls against them.",
          "Запишите в эту книгу до трёх враждебных существ; у вас +1 к броскам действий против них.",
          "Anota en este libro hasta tres criaturas hostiles; tienes +1 a las tiradas de acción contra ellas."),
    entry(24, "vial_of_darksmoke_recipe",
          ("Vial of Darksmoke Recipe", "Рецепт флакона тёмного дыма", "Receta de vial de humo oscuro"),
          "As a downtime move, mark a Stress to make a Vial of Darksmoke.",
          "Ходом отдыха отметьте Стресс, чтобы изготовить флакон тёмного дыма.",
          "Como movimiento de descanso, marca un Estrés para fabricar un vial de humo oscuro."),
    entry(25, "bloodstone", ("Bloodstone", "Кровавик", "Piedra de sangre"),
          "Fit to a weapon without a feature; it gains Brutal: a damage die showing its maximum rolls one more "
          "die.",
          "Вставляется в оружие без свойства; оно получает «Жестокость»: куб урона с максимумом добавляет ещё "
          "один куб.",
          "Se engasta en un arma sin rasgo; gana Brutal: un dado de daño con su máximo añade otro dado."),
    entry(26, "greatstone", ("Greatstone", "Великий камень", "Gran piedra"),
          "Fit to a weapon without a feature; it gains Powerful: on a hit, roll one more damage die and drop "
          "the lowest.",
          "Вставляется в оружие без свойства; оно получает «Мощь»: при попадании бросьте лишний куб урона и "
          "отбросьте наименьший.",
          "Se engasta en un arma sin rasgo; gana Poderosa: al impactar, tira un dado de daño más y descarta el "
          "menor."),
    entry(27, "glider", ("Glider", "Планер", "Planeador"),
          "While falling, mark a Stress to open this small canopy and glide safely down.",
          "Падая, отметьте Стресс, чтобы раскрыть маленький купол и плавно спуститься.",
          "Al caer, marca un Estrés para desplegar este pequeño paracaídas y planear a salvo."),
    entry(28, "ring_of_silence", ("Ring of Silence", "Кольцо тишины", "Anillo del silencio"),
          "Spend a Hope: your footsteps make no sound until your next rest.",
          "Потратьте Надежду: ваши шаги беззвучны до следующего отдыха.",
          "Gasta una Esperanza: tus pasos no hacen ruido hasta tu siguiente descanso."),
    entry(29, "calming_pendant", ("Calming Pendant", "Успокаивающий кулон", "Colgante calmante"),
          "When you would mark your last Stress, roll a d6; on 5 or more you don't mark it.",
          "Когда вы должны отметить последний Стресс, бросьте к6; при 5 или больше вы его не отмечаете.",
          "Cuando fueras a marcar tu último Estrés, tira un d6; con 5 o más no lo marcas."),
    entry(30, "dual_flask", ("Dual Flask", "Двойная фляга", "Frasco doble"),
          "Holds two liquids; a small switch chooses which one pours.",
          "Вмещает две жидкости; маленький рычажок выбирает, какая льётся.",
          "Contiene dos líquidos; un pequeño interruptor elige cuál sale."),
    entry(31, "bag_of_ficklesand", ("Bag of Ficklesand", "Мешочек капризного песка", "Bolsa de arena voluble"),
          "A Finesse Roll (10) makes the bag much heavier or lighter, or blows sand in a target's face to make "
          "it temporarily Vulnerable.",
          "Бросок Изящества (10) делает мешочек гораздо тяжелее или легче либо бросает песок в лицо цели, "
          "делая её временно Уязвимой.",
          "Una tirada de Finura (10) hace la bolsa mucho más pesada o ligera, o lanza arena a la cara de un "
          "objetivo para dejarlo Vulnerable temporalmente."),
    entry(32, "ring_of_resistance", ("Ring of Resistance", "Кольцо сопротивления", "Anillo de resistencia"),
          "Once per long rest, after an attack hits you, halve its damage.",
          "Раз за долгий отдых, после попадания атаки по вам, уменьшите её урон вдвое.",
          "Una vez por descanso largo, tras impactarte un ataque, reduce su daño a la mitad."),
    entry(33, "phoenix_feather", ("Phoenix Feather", "Перо феникса", "Pluma de fénix"),
          "Carrying one when you fall unconscious gives +1 to the roll that decides whether you gain a scar.",
          "Если при потере сознания у вас есть такое перо, +1 к броску, решающему, получите ли вы шрам.",
          "Si llevas una al caer inconsciente, tienes +1 a la tirada que decide si ganas una cicatriz."),
    entry(34, "box_of_many_goods", ("Box of Many Goods", "Шкатулка всякой всячины", "Caja de muchos bienes"),
          "Once per long rest, open it and roll a d12: 1-6 empty; 7-10 one random common consumable; 11-12 "
          "two.",
          "Раз за долгий отдых откройте её и бросьте к12: 1-6 — пусто; 7-10 — один случайный обычный "
          "расходник; 11-12 — два.",
          "Una vez por descanso largo, ábrela y tira un d12: 1-6 vacía; 7-10 un consumible común al azar; "
          "11-12 dos."),
    entry(35, "airblade_charm", ("Airblade Charm", "Оберег воздушного клинка", "Amuleto de filo de aire"),
          "Fit to a Melee weapon; three times per rest, attack with it a target within Close range.",
          "Крепится к оружию ближнего боя; три раза за отдых атакуйте им цель в пределах близкой дистанции.",
          "Se fija a un arma cuerpo a cuerpo; tres veces por descanso, ataca con ella a un objetivo a distancia "
          "cercana."),
    entry(36, "portal_seed", ("Portal Seed", "Семя портала", "Semilla de portal"),
          "Plant it to grow a portal ready in 24 hours, linked to every other planted portal; any magic damage "
          "destroys it.",
          "Посадите его, и через 24 часа вырастет портал, связанный со всеми другими посаженными; любой "
          "магический урон уничтожает его.",
          "Plántala para que crezca un portal listo en 24 horas, unido a todos los demás plantados; cualquier "
          "daño mágico lo destruye."),
    entry(37, "paragons_chain", ("Paragon's Chain", "Цепь праведника", "Cadena del paragón"),
          "As a downtime move, bind a principle you hold dear to the chain; once per long rest, spend a Hope to "
          "roll a d20 as your Hope Die on a roll that serves it.",
          "Ходом отдыха свяжите с цепью дорогой вам принцип; раз за долгий отдых потратьте Надежду, чтобы "
          "бросить к20 как куб Надежды на бросок, служащий ему.",
          "Como movimiento de descanso, une a la cadena un principio que aprecias; una vez por descanso largo, "
          "gasta una Esperanza para tirar un d20 como Dado de Esperanza en una tirada que lo sirva."),
    entry(38, "elusive_amulet", ("Elusive Amulet", "Амулет неуловимости", "Amuleto esquivo"),
          "Once per long rest, become Hidden until you move, unseen even where foes would normally spot you.",
          "Раз за долгий отдых станьте Скрытым, пока не сдвинетесь, невидимым даже там, где враги обычно вас "
          "заметили бы.",
          "Una vez por descanso largo, quedas Oculto hasta que te muevas, invisible incluso donde los enemigos "
          "normalmente te verían."),
    entry(39, "hopekeeper_locket", ("Hopekeeper Locket", "Медальон надежды", "Relicario de esperanza"),
          "On a long rest with 6 Hope, spend one to fill the locket; later, with 0 Hope, empty it to gain a "
          "Hope.",
          "На долгом отдыхе с 6 Надеждами потратьте одну, чтобы наполнить медальон; позже, без Надежды, "
          "опустошите его и получите Надежду.",
          "En un descanso largo con 6 de Esperanza, gasta una para llenar el relicario; más tarde, con 0 de "
          "Esperanza, vacíalo para ganar una Esperanza."),
    entry(40, "infinite_bag", ("Infinite Bag", "Бездонная сумка", "Bolsa infinita"),
          "Stores items in a pocket dimension that never fills; take any of them out at any time.",
          "Хранит вещи в карманном измерении, которое никогда не заполняется; доставайте любую в любой момент.",
          "Guarda objetos en una dimensión de bolsillo que nunca se llena; saca cualquiera cuando quieras."),
    relic(41, "stride_relic", ("Stride Relic", "Реликвия шага", "Reliquia de zancada"),
          ("Agility", "Проворство", "Agilidad")),
    relic(42, "bolster_relic", ("Bolster Relic", "Реликвия мощи", "Reliquia de vigor"),
          ("Strength", "Сила", "Fuerza")),
    relic(43, "control_relic", ("Control Relic", "Реликвия контроля", "Reliquia de control"),
          ("Finesse", "Изящество", "Finura")),
    relic(44, "attune_relic", ("Attune Relic", "Реликвия чуткости", "Reliquia de sintonía"),
          ("Instinct", "Инстинкт", "Instinto")),
    relic(45, "charm_relic", ("Charm Relic", "Реликвия обаяния", "Reliquia de encanto"),
          ("Presence", "Присутствие", "Presencia")),
    relic(46, "enlighten_relic", ("Enlighten Relic", "Реликвия просвещения", "Reliquia de iluminación"),
          ("Knowledge", "Знание", "Conocimiento")),
    entry(47, "honing_relic", ("Honing Relic", "Реликвия оттачивания", "Reliquia de afinado"),
          "+1 to an Experience of your choice. You can carry only one relic.",
          "+1 к выбранному Умению. Носить можно только одну реликвию.",
          "+1 a una Experiencia de tu elección. Solo puedes llevar una reliquia."),
    entry(48, "flickerfly_pendant", ("Flickerfly Pendant", "Кулон мотылька", "Colgante de luciérnaga"),
          "Your physical Melee weapons gain a gossamer sheen and reach targets within Very Close range.",
          "Ваше физическое оружие ближнего боя приобретает паутинный блеск и достаёт до целей в пределах очень "
          "близкой дистанции.",
          "Tus armas físicas cuerpo a cuerpo adquieren un brillo sutil y alcanzan objetivos a distancia muy "
          "cercana."),
    entry(49, "shard_of_memory", ("Shard of Memory", "Осколок памяти", "Fragmento de memoria"),
          "Once per long rest, spend 2 Hope to move a domain card from your vault to your loadout instead of "
          "paying its recall cost.",
          "Раз за долгий отдых потратьте 2 Надежды, чтобы перенести карту домена из хранилища в набор вместо "
          "оплаты её стоимости возврата.",
          "Una vez por descanso largo, gasta 2 de Esperanza para pasar una carta de dominio de tu bóveda a tu "
          "equipo en lugar de pagar su coste de recuperación."),
    gem(50, "gem_of_alacrity", ("Gem of Alacrity", "Самоцвет быстроты", "Gema de presteza"),
        ("Agility", "Проворство", "Agilidad")),
    gem(51, "gem_of_might", ("Gem of Might", "Самоцвет силы", "Gema de poderío"), ("Strength", "Сила", "Fuerza")),
    gem(52, "gem_of_precision", ("Gem of Precision", "Самоцвет точности", "Gema de precisión"),
        ("Finesse", "Изящество", "Finura")),
    gem(53, "gem_of_insight", ("Gem of Insight", "Самоцвет прозрения", "Gema de perspicacia"),
        ("Instinct", "Инстинкт", "Instinto")),
    gem(54, "gem_of_audacity", ("Gem of Audacity", "Самоцвет дерзости", "Gema de audacia"),
        ("Presence", "Присутствие", "Presencia")),
    gem(55, "gem_of_sagacity", ("Gem of Sagacity", "Самоцвет мудрости", "Gema de sagacidad"),
        ("Knowledge", "Знание", "Conocimiento")),
    entry(56, "ring_of_unbreakable_resolve",
          ("Ring of Unbreakable Resolve", "Кольцо несокрушимой воли", "Anillo de voluntad inquebrantable"),
          "Once per session, when the GM spends a Fear, spend 4 Hope to cancel what that Fear did.",
          "Раз за сессию, когда ведущий тратит Страх, потратьте 4 Надежды, чтобы отменить его действие.",
          "Una vez por sesión, cuando el DJ gaste un Miedo, gasta 4 de Esperanza para anular su efecto."),
    entry(57, "clay_companion", ("Clay Companion", "Глиняный друг", "Compañero de arcilla"),
          "Sculpt the clay into a small animal; it comes alive and behaves as that animal until you reshape it.",
          "Вылепите из глины маленького зверя; он оживает и ведёт себя как этот зверь, пока вы его не "
          "перелепите.",
          "Modela la arcilla como un animal pequeño; cobra vida y se comporta como tal hasta que la remodeles."),
    entry(58, "mythic_dust_recipe", ("Mythic Dust Recipe", "Рецепт мифической пыли", "Receta de polvo mítico"),
          "As a downtime move, grind a handful of fine gold into Mythic Dust.",
          "Ходом отдыха перетрите горсть чистого золота в мифическую пыль.",
          "Como movimiento de descanso, muele un puñado de oro fino hasta obtener polvo mítico."),
    entry(59, "crown_of_command", ("Crown of Command", "Венец повеления", "Corona de mando"),
          "Speak a command to a creature within Close range who can hear you; spend a Hope and it obeys one "
          "simple order that does not harm it.",
          "Отдайте приказ слышащему вас существу в пределах близкой дистанции; потратьте Надежду, и оно "
          "выполнит один простой приказ, не вредящий ему.",
          "Da una orden a una criatura a distancia cercana que te oiga; gasta una Esperanza y obedecerá una "
          "orden sencilla que no la dañe."),
    entry(60, "belt_of_unity", ("Belt of Unity", "Пояс единства", "Cinturón de unidad"),
          "Once per session, spend 5 Hope to lead a Tag Team Roll with three characters instead of two.",
          "Раз за сессию потратьте 5 Надежд, чтобы провести совместный бросок с тремя персонажами вместо двух.",
          "Una vez por sesión, gasta 5 de Esperanza para dirigir una tirada en equipo con tres personajes en "
          "lugar de dos."),
]

"""Ancestry feats of the Pathfinder 2 catalogue; see pf2_feats.py for the row layout."""


def weapon_familiarity(ancestry, weapons, titles):
    """The familiarity feats of every ancestry follow one pattern: trained with its listed weapons, and
    weapons of its own trait one category simpler."""
    en, ru, es = weapons
    return (f"{ancestry}_weapon_familiarity", "ancestry", 1, [ancestry], [], None, None, False, titles,
            (f"You are trained with {en}. For you, martial weapons with the {ancestry} trait count as simple "
             "weapons and advanced ones as martial weapons.",
             f"Вы обучены владению: {ru}. Для вас воинское оружие с признаком вашего народа считается простым, "
             "а улучшенное — воинским.",
             f"Estás entrenado con {es}. Para ti, las armas marciales con el rasgo de tu ascendencia cuentan como "
             "sencillas y las avanzadas como marciales."), [])


def weapon_expertise(ancestry, weapons, titles):
    en, ru, es = weapons
    return (f"{ancestry}_weapon_expertise", "ancestry", 5, [ancestry], [], None,
            {"feats": [f"{ancestry}_weapon_familiarity"]}, False, titles,
            (f"When you score a critical hit with {en} or a weapon with the {ancestry} trait, you apply the "
             "weapon's critical specialization effect.",
             f"Нанося критическое попадание ({ru} или оружием с признаком вашего народа), вы применяете эффект "
             "критической специализации этого оружия.",
             f"Cuando logras un impacto crítico con {es} o con un arma con el rasgo de tu ascendencia, aplicas el "
             "efecto de especialización crítica del arma."), [])


def lore(ancestry, skills, titles):
    en, ru, es = skills
    return (f"{ancestry}_lore", "ancestry", 1, [ancestry], [], None, None, False, titles,
            (f"You become trained in {en}, and in the Lore of your people. If you were already trained in one of "
             "these skills, you become trained in another skill of your choice.",
             f"Вы получаете обучение навыкам: {ru}, а также Знаниям своего народа. Если вы уже были обучены "
             "одному из этих навыков, вы становитесь обученным другому навыку на выбор.",
             f"Pasas a estar entrenado en {es} y en el Saber de tu pueblo. Si ya lo estabas en alguna de estas "
             "habilidades, te entrenas en otra habilidad a tu elección."), [])


ROWS = [
    lore("dwarf", ("Crafting and Religion", "Ремесло и Религия", "Artesanía y Religión"),
         ("Dwarven Lore", "Знания дварфов", "Saber enano")),
    weapon_familiarity("dwarf", ("the battle axe, pick and warhammer", "боевой топор, кирка и боевой молот",
                                 "el hacha de batalla, el pico y el martillo de guerra"),
                       ("Dwarven Weapon Familiarity", "Знакомство с оружием дварфов",
                        "Familiaridad con armas enanas")),
    ("rock_runner", "ancestry", 1, ["dwarf"], [], None, None, False,
     ("Rock Runner", "Бегущий по камням", "Corredor de rocas"),
     ("You ignore difficult terrain made by rubble and uneven ground of stone and earth. When you Balance on "
      "narrow or uneven stone or earth you are not off-guard, and a success counts as a critical success.",
      "Вы игнорируете труднопроходимую местность из обломков и неровной каменистой или земляной почвы. "
      "Балансируя на узком или неровном камне или земле, вы не застигнуты врасплох, а успех считается "
      "критическим успехом.",
      "Ignoras el terreno difícil causado por escombros y suelo irregular de piedra o tierra. Cuando Mantienes "
      "el equilibrio sobre piedra o tierra estrecha o irregular no estás desprevenido, y un éxito cuenta como "
      "éxito crítico."), []),
    ("unburdened_iron", "ancestry", 1, ["dwarf"], [], None, None, False,
     ("Unburdened Iron", "Необременённое железо", "Hierro sin carga"),
     ("You ignore the Speed reduction from armor, and any other Speed penalty you suffer is reduced by 5 feet, "
      "such as from being encumbered.",
      "Вы игнорируете снижение Скорости от доспехов, а любые другие штрафы к Скорости, например от перегрузки, "
      "уменьшаются на 5 футов.",
      "Ignoras la reducción de Velocidad por armadura, y cualquier otro penalizador a la Velocidad, como el de "
      "estar impedido, se reduce en 5 pies."), []),
    weapon_expertise("dwarf", ("a battle axe, pick or warhammer", "боевым топором, киркой, боевым молотом",
                               "un hacha de batalla, un pico o un martillo de guerra"),
                     ("Dwarven Weapon Cunning", "Мастерство оружия дварфов", "Astucia con armas enanas")),

    ("ancestral_longevity", "ancestry", 1, ["elf"], [], None, None, False,
     ("Ancestral Longevity", "Вековое долголетие", "Longevidad ancestral"),
     ("During your daily preparations you become trained in one skill of your choice until your next "
      "preparations.",
      "Во время ежедневных приготовлений вы становитесь обученным одному выбранному навыку до следующих "
      "приготовлений.",
      "En tus preparativos diarios pasas a estar entrenado en una habilidad a tu elección hasta tus siguientes "
      "preparativos."), []),
    lore("elf", ("Arcana and Nature", "Аркана и Природа", "Arcanos y Naturaleza"),
         ("Elven Lore", "Знания эльфов", "Saber élfico")),
    weapon_familiarity("elf", ("longbows, composite longbows, longswords, rapiers, shortbows and composite "
                               "shortbows",
                               "длинные луки, составные длинные луки, длинные мечи, рапиры, короткие луки и "
                               "составные короткие луки",
                               "arcos largos, arcos largos compuestos, espadas largas, estoques, arcos cortos y "
                               "arcos cortos compuestos"),
                       ("Elven Weapon Familiarity", "Знакомство с эльфийским оружием",
                        "Familiaridad con armas élficas")),
    ("nimble_elf", "ancestry", 1, ["elf"], [], None, None, False,
     ("Nimble Elf", "Проворный эльф", "Elfo ágil"),
     ("Your Speed increases by 5 feet.", "Ваша Скорость увеличивается на 5 футов.",
      "Tu Velocidad aumenta en 5 pies."), []),
    ("otherworldly_magic", "ancestry", 1, ["elf"], [], None, None, False,
     ("Otherworldly Magic", "Потусторонняя магия", "Magia de otro mundo"),
     ("Choose one arcane cantrip. You can cast it at will as an arcane innate spell, heightened to half your "
      "level rounded up.",
      "Выберите один тайный заговор. Вы можете произвольно накладывать его как врождённое тайное заклинание, "
      "усиленное до половины вашего уровня с округлением вверх.",
      "Elige un truco arcano. Puedes lanzarlo a voluntad como conjuro innato arcano, potenciado a la mitad de "
      "tu nivel redondeando hacia arriba."), []),
    weapon_expertise("elf", ("a longbow, composite longbow, longsword, rapier, shortbow or composite shortbow",
                             "длинным луком, составным длинным луком, длинным мечом, рапирой, коротким луком, "
                             "составным коротким луком",
                             "un arco largo, arco largo compuesto, espada larga, estoque, arco corto o arco "
                             "corto compuesto"),
                     ("Elven Weapon Elegance", "Изящество эльфийского оружия", "Elegancia con armas élficas")),

    ("animal_accomplice", "ancestry", 1, ["gnome"], [], None, None, False,
     ("Animal Accomplice", "Звериный сообщник", "Cómplice animal"),
     ("You gain a familiar, usually a burrowing animal that shares your tastes.",
      "Вы получаете фамильяра, обычно роющего зверька со схожими вкусами.",
      "Obtienes un familiar, normalmente un animal excavador con gustos parecidos a los tuyos."), []),
    ("first_world_magic", "ancestry", 1, ["gnome"], [], None, None, False,
     ("First World Magic", "Магия Первого мира", "Magia del Primer Mundo"),
     ("Choose one primal cantrip. You can cast it at will as a primal innate spell, heightened to half your "
      "level rounded up.",
      "Выберите один природный заговор. Вы можете произвольно накладывать его как врождённое природное "
      "заклинание, усиленное до половины вашего уровня с округлением вверх.",
      "Elige un truco primigenio. Puedes lanzarlo a voluntad como conjuro innato primigenio, potenciado a la "
      "mitad de tu nivel redondeando hacia arriba."), []),
    ("gnome_obsession", "ancestry", 1, ["gnome"], [], None, None, False,
     ("Gnome Obsession", "Гномья одержимость", "Obsesión gnoma"),
     ("Choose a Lore skill. You become trained in it, then an expert at level 2, a master at level 7 and a "
      "legend at level 15.",
      "Выберите раздел Знаний. Вы становитесь обученным ему, экспертом на 2 уровне, мастером на 7 и легендой "
      "на 15.",
      "Elige una habilidad de Saber. Pasas a estar entrenado en ella, experto a nivel 2, maestro a nivel 7 y "
      "legendario a nivel 15."), []),
    weapon_familiarity("gnome", ("the glaive and kukri", "глефа и кукри", "la guja y el kukri"),
                       ("Gnome Weapon Familiarity", "Знакомство с гномьим оружием",
                        "Familiaridad con armas gnomas")),
    ("illusion_sense", "ancestry", 1, ["gnome"], [], None, None, False,
     ("Illusion Sense", "Чутьё на иллюзии", "Sentido de ilusiones"),
     ("You gain a +1 circumstance bonus to Perception checks and Will saves against illusions. When you come "
      "within 10 feet of an illusion you could disbelieve, the GM rolls a secret check for you to disbelieve "
      "it, even if you did not Seek or interact with it.",
      "Вы получаете бонус обстоятельства +1 к проверкам Восприятия и спасброскам Воли против иллюзий. Когда "
      "вы оказываетесь в 10 футах от иллюзии, в которую можно не поверить, Мастер тайно бросает за вас проверку "
      "неверия, даже если вы не Искали и не взаимодействовали с ней.",
      "Obtienes un bonificador de circunstancia +1 a las pruebas de Percepción y a las salvaciones de Voluntad "
      "contra ilusiones. Cuando te acercas a 10 pies o menos de una ilusión que podrías descreer, el DJ tira en "
      "secreto una prueba para que la descreas, aunque no la hayas Buscado ni tocado."), []),
    weapon_expertise("gnome", ("a glaive or kukri", "глефой или кукри", "una guja o un kukri"),
                     ("Gnome Weapon Innovator", "Новатор гномьего оружия", "Innovador con armas gnomas")),

    ("burn_it", "ancestry", 1, ["goblin"], [], None, None, False,
     ("Burn It!", "Сжечь!", "¡Quemadlo!"),
     ("Your fire spells and alchemical items gain a status bonus to fire damage: half the spell's rank for "
      "spells, +1 for alchemical items. Persistent fire damage you deal also gains a +1 status bonus.",
      "Ваши огненные заклинания и алхимические предметы получают бонус состояния к урону огнём: половина ранга "
      "для заклинаний и +1 для алхимических предметов. Продолжительный урон огнём от вас также получает бонус "
      "состояния +1.",
      "Tus conjuros y objetos alquímicos de fuego obtienen un bonificador de estado al daño por fuego: la mitad "
      "del rango para conjuros y +1 para objetos alquímicos. El daño persistente por fuego que infliges también "
      "obtiene un bonificador de estado +1."), []),
    lore("goblin", ("Nature and Stealth", "Природа и Скрытность", "Naturaleza y Sigilo"),
         ("Goblin Lore", "Знания гоблинов", "Saber goblin")),
    ("goblin_scuttle", "ancestry", 1, ["goblin"], [], "reaction", None, False,
     ("Goblin Scuttle", "Гоблинская перебежка", "Escabullida goblin"),
     ("**Trigger** An ally ends a move action adjacent to you.\n\nYou Step.",
      "**Триггер** Союзник заканчивает действие перемещения рядом с вами.\n\nВы совершаете Шаг.",
      "**Desencadenante** Un aliado termina una acción de movimiento adyacente a ti.\n\nDas un Paso."), []),
    ("goblin_song", "ancestry", 1, ["goblin"], ["auditory", "concentrate", "emotion", "mental"], 1, None, False,
     ("Goblin Song", "Гоблинская песня", "Canción goblin"),
     ("You sing an irritating goblin ditty. Attempt a Performance check against the Will DC of one enemy within "
      "30 feet.\n\n"
      "- **Critical success** It takes a -1 status penalty to Perception checks and Will saves for 1 minute.\n"
      "- **Success** The same penalty for 1 round.\n"
      "- **Critical failure** It is immune to your Goblin Song for 1 hour.",
      "Вы поёте назойливую гоблинскую песенку. Совершите проверку Выступления против КС Воли одного врага в "
      "пределах 30 футов.\n\n"
      "- **Критический успех** Он получает штраф состояния -1 к проверкам Восприятия и спасброскам Воли на 1 "
      "минуту.\n"
      "- **Успех** Тот же штраф на 1 раунд.\n"
      "- **Критический провал** Он невосприимчив к вашей Гоблинской песне на 1 час.",
      "Cantas una irritante cancioncilla goblin. Haz una prueba de Interpretación contra la CD de Voluntad de "
      "un enemigo a 30 pies o menos.\n\n"
      "- **Éxito crítico** Sufre un penalizador de estado -1 a las pruebas de Percepción y a las salvaciones "
      "de Voluntad durante 1 minuto.\n"
      "- **Éxito** El mismo penalizador durante 1 asalto.\n"
      "- **Fallo crítico** Es inmune a tu Canción goblin durante 1 hora."), []),
    weapon_familiarity("goblin", ("the dogslicer and horsechopper", "собакорез и конерез",
                                  "el cortaperros y el cortacaballos"),
                       ("Goblin Weapon Familiarity", "Знакомство с гоблинским оружием",
                        "Familiaridad con armas goblin")),
    ("very_sneaky", "ancestry", 1, ["goblin"], [], None, None, False,
     ("Very Sneaky", "Очень скрытный", "Muy sigiloso"),
     ("When you Sneak you can move 5 feet farther, up to your Speed. While you keep Sneaking and succeeding at "
      "your Stealth checks, you do not become observed for lacking cover or concealment at the end of a Sneak, "
      "as long as you have it at the end of your turn.",
      "Крадясь, вы можете пройти на 5 футов больше, но не больше Скорости. Пока вы продолжаете Красться и "
      "преуспевать в проверках Скрытности, вы не становитесь замеченным из-за отсутствия укрытия или "
      "маскировки в конце действия, если они есть у вас в конце хода.",
      "Cuando Avanzas sigilosamente puedes moverte 5 pies más, hasta tu Velocidad. Mientras sigas Avanzando "
      "sigilosamente y superando las pruebas de Sigilo, no pasas a estar observado por no tener cobertura ni "
      "ocultación al final de la acción, siempre que la tengas al final de tu turno."), []),
    weapon_expertise("goblin", ("a dogslicer or horsechopper", "собакорезом или конерезом",
                                "un cortaperros o un cortacaballos"),
                     ("Goblin Weapon Frenzy", "Гоблинское оружейное безумие", "Frenesí con armas goblin")),
]

ROWS += [
    ("distracting_shadows", "ancestry", 1, ["halfling"], [], None, None, False,
     ("Distracting Shadows", "Отвлекающие тени", "Sombras que distraen"),
     ("You can use creatures at least one size larger than you as cover for the Hide and Sneak actions, though "
      "not for other uses such as the bonus to AC.",
      "Вы можете использовать существ хотя бы на один размер больше вас как укрытие для действий Спрятаться и "
      "Красться, но не для других целей, например не для бонуса к КБ.",
      "Puedes usar a criaturas de al menos un tamaño más que tú como cobertura para las acciones de Esconderse "
      "y Avanzar sigilosamente, pero no para otros fines como el bonificador a la CA."), []),
    lore("halfling", ("Acrobatics and Stealth", "Акробатика и Скрытность", "Acrobacias y Sigilo"),
         ("Halfling Lore", "Знания полуросликов", "Saber mediano")),
    ("halfling_luck", "ancestry", 1, ["halfling"], ["fortune"], "free", None, False,
     ("Halfling Luck", "Удача полурослика", "Suerte del mediano"),
     ("**Trigger** You fail a skill check or saving throw.\n\n"
      "You reroll the check and must use the second result. You can use this once per day.",
      "**Триггер** Вы проваливаете проверку навыка или спасбросок.\n\n"
      "Вы перебрасываете проверку и должны использовать второй результат. Используется раз в день.",
      "**Desencadenante** Fallas una prueba de habilidad o una salvación.\n\n"
      "Repites la tirada y debes usar el segundo resultado. Puedes usarlo una vez al día."), []),
    weapon_familiarity("halfling", ("the sling, halfling sling staff and shortsword",
                                    "праща, праща-посох полуросликов и короткий меч",
                                    "la honda, la vara honda mediana y la espada corta"),
                       ("Halfling Weapon Familiarity", "Знакомство с оружием полуросликов",
                        "Familiaridad con armas medianas")),
    ("sure_feet", "ancestry", 1, ["halfling"], [], None, None, False,
     ("Sure Feet", "Твёрдая поступь", "Pies seguros"),
     ("When you Balance or Climb, a success counts as a critical success. You are not off-guard while you "
      "Balance or Climb.",
      "Когда вы Балансируете или Лазаете, успех считается критическим успехом. Пока вы Балансируете или "
      "Лазаете, вы не застигнуты врасплох.",
      "Cuando Mantienes el equilibrio o Trepas, un éxito cuenta como éxito crítico. No estás desprevenido "
      "mientras Mantienes el equilibrio o Trepas."), []),
    weapon_expertise("halfling", ("a sling, halfling sling staff or shortsword",
                                  "пращой, пращой-посохом полуросликов, коротким мечом",
                                  "una honda, una vara honda mediana o una espada corta"),
                     ("Halfling Weapon Trickster", "Оружейный трюкач полуросликов", "Truquero con armas medianas")),

    ("adapted_cantrip", "ancestry", 1, ["human"], [], None, None, False,
     ("Adapted Cantrip", "Приспособленный заговор", "Truco adaptado"),
     ("You need a spellcasting class feature. Choose a cantrip from a tradition other than yours: you add it to "
      "your spellbook, repertoire or prepared options and cast it as a spell of your own tradition.",
      "Нужна классовая способность сотворения заклинаний. Выберите заговор чужой традиции: вы добавляете его в "
      "книгу заклинаний, репертуар или список для подготовки и накладываете как заклинание своей традиции.",
      "Necesitas un rasgo de clase de lanzamiento de conjuros. Elige un truco de una tradición distinta de la "
      "tuya: lo añades a tu libro de conjuros, repertorio u opciones de preparación y lo lanzas como conjuro "
      "de tu propia tradición."), []),
    ("cooperative_nature", "ancestry", 1, ["human"], [], None, None, False,
     ("Cooperative Nature", "Дружелюбная натура", "Naturaleza cooperativa"),
     ("You gain a +4 circumstance bonus to checks to Aid.",
      "Вы получаете бонус обстоятельства +4 к проверкам Помощи.",
      "Obtienes un bonificador de circunstancia +4 a las pruebas para Ayudar."), []),
    ("general_training", "ancestry", 1, ["human"], [], None, None, True,
     ("General Training", "Общая подготовка", "Entrenamiento general"),
     ("You gain a level 1 general feat. You can take this feat more than once, choosing a different general "
      "feat each time.",
      "Вы получаете общую черту 1 уровня. Черту можно брать несколько раз, каждый раз выбирая другую общую "
      "черту.",
      "Obtienes una dote general de nivel 1. Puedes tomar esta dote varias veces, eligiendo una dote general "
      "distinta cada vez."), []),
    ("natural_ambition", "ancestry", 1, ["human"], [], None, None, False,
     ("Natural Ambition", "Врождённое честолюбие", "Ambición natural"),
     ("You gain a level 1 class feat of your class.",
      "Вы получаете классовую черту 1 уровня своего класса.",
      "Obtienes una dote de clase de nivel 1 de tu clase."), []),
    ("natural_skill", "ancestry", 1, ["human"], [], None, None, False,
     ("Natural Skill", "Врождённый талант", "Habilidad natural"),
     ("You become trained in two skills of your choice.",
      "Вы становитесь обученным двум навыкам на выбор.",
      "Pasas a estar entrenado en dos habilidades a tu elección."), []),
    ("clever_improviser", "ancestry", 5, ["human"], [], None, None, False,
     ("Clever Improviser", "Находчивый импровизатор", "Improvisador astuto"),
     ("You gain the Untrained Improvisation general feat, and you can use skill actions that require being "
      "trained even in skills you are untrained in.",
      "Вы получаете общую черту «Импровизация без обучения» и можете использовать действия навыков, требующие "
      "обучения, даже для навыков, которым вы не обучены.",
      "Obtienes la dote general Improvisación sin entrenamiento y puedes usar acciones de habilidad que exigen "
      "estar entrenado incluso en habilidades en que no lo estás."), []),

    ("undaunted", "ancestry", 1, ["leshy"], [], None, None, False,
     ("Undaunted", "Неустрашимый", "Impertérrito"),
     ("Your emotions run shallow. You gain a +1 circumstance bonus to saving throws against emotion effects, "
      "and when you roll a success against one you get a critical success instead.",
      "Ваши чувства неглубоки. Вы получаете бонус обстоятельства +1 к спасброскам против эффектов эмоций, а "
      "успех против них становится критическим успехом.",
      "Tus emociones son poco profundas. Obtienes un bonificador de circunstancia +1 a las salvaciones contra "
      "efectos de emoción, y un éxito contra ellos se convierte en éxito crítico."), []),

    ("iron_fists", "ancestry", 1, ["orc"], [], None, None, False,
     ("Iron Fists", "Железные кулаки", "Puños de hierro"),
     ("Your fists lose the nonlethal trait and gain the shove trait.",
      "Ваши кулаки теряют признак «несмертельный» и получают признак «толчок».",
      "Tus puños pierden el rasgo no letal y ganan el rasgo empujar."), []),
    ("orc_ferocity", "ancestry", 1, ["orc"], [], "reaction", None, False,
     ("Orc Ferocity", "Орочья свирепость", "Ferocidad orca"),
     ("**Trigger** You would be reduced to 0 Hit Points but not immediately killed.\n\n"
      "You avoid being knocked out and stay at 1 Hit Point, and your wounded condition increases by 1. You "
      "can use this once per day.",
      "**Триггер** Ваши ОЗ должны опуститься до 0, но вы не погибаете сразу.\n\n"
      "Вы не теряете сознание и остаётесь с 1 ОЗ, а ваше состояние «ранен» увеличивается на 1. Используется раз "
      "в день.",
      "**Desencadenante** Vas a quedar a 0 Puntos de Golpe sin morir de inmediato.\n\n"
      "Evitas quedar inconsciente y te quedas con 1 Punto de Golpe, y tu estado herido aumenta en 1. Puedes "
      "usarlo una vez al día."), []),
    weapon_familiarity("orc", ("the falchion and greataxe", "фальшион и секира", "el bracamarte y la gran hacha"),
                       ("Orc Weapon Familiarity", "Знакомство с орочьим оружием", "Familiaridad con armas orcas")),
    weapon_expertise("orc", ("a falchion or greataxe", "фальшионом или секирой", "un bracamarte o una gran hacha"),
                     ("Orc Weapon Carnage", "Орочья оружейная бойня", "Carnicería con armas orcas")),
]

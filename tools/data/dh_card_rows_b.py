"""Daggerheart domain cards of levels 1-4: Midnight, Sage, Splendor, Valor. See dh_domain_cards.card()."""
from dh_domain_cards import card

ROWS = [
    # Midnight
    card("pick-and-pull", ("Pick and Pull", "Взлом и кража", "Forzar y birlar"), "midnight", 1, "ability", 0,
         "You have advantage on action rolls to pick mundane locks, disarm mechanical traps, or lift an item "
         "(a bag, pouch or other container) from someone within Melee range.",
         "У вас преимущество на броски действий, чтобы вскрыть немагический замок, обезвредить механическую "
         "ловушку или стащить предмет (сумку, кошель или иную ёмкость) у кого-то в пределах ближнего боя.",
         "Tienes ventaja en las tiradas de acción para forzar cerraduras no mágicas, desactivar trampas "
         "mecánicas o sustraer un objeto (bolsa, saquito u otro recipiente) de alguien cuerpo a cuerpo."),
    card("rain-of-blades", ("Rain of Blades", "Дождь клинков", "Lluvia de cuchillas"), "midnight", 1, "spell", 1,
         "Spend a Hope and make a Spellcast Roll against every target within Very Close range as conjured "
         "blades fly out. Targets you beat take d8+2 magic damage using your Proficiency; a Vulnerable target "
         "takes an extra 1d8.",
         "Потратьте Надежду и совершите бросок заклинания против всех целей в пределах очень близкой дистанции: "
         "во все стороны летят призрачные клинки. Побеждённые получают к8+2 магического урона, используя ваше "
         "Мастерство; Уязвимая цель получает ещё 1к8.",
         "Gasta una Esperanza y haz una tirada de lanzamiento contra todos los objetivos a distancia muy cercana "
         "mientras vuelan cuchillas conjuradas. Los que superes sufren d8+2 de daño mágico usando tu "
         "Competencia; un objetivo Vulnerable sufre 1d8 más."),
    card("uncanny-disguise", ("Uncanny Disguise", "Жуткая личина", "Disfraz asombroso"), "midnight", 1, "spell",
         0,
         "With a few minutes to prepare, mark a Stress to take on the look of any humanoid you picture clearly. "
         "While disguised you have advantage on Presence Rolls to pass scrutiny. Put tokens equal to your "
         "Spellcast trait on this card and spend one per action you take; after the action that spends the "
         "last, the disguise falls.",
         "Подготовившись несколько минут, отметьте Стресс, чтобы принять облик любого гуманоида, которого вы "
         "ясно представляете. Под личиной у вас преимущество на броски Присутствия, чтобы не вызвать подозрений. "
         "Положите на карту жетоны по значению характеристики заклинаний и тратьте по одному за каждое ваше "
         "действие; после действия, потратившего последний, личина спадает.",
         "Con unos minutos de preparación, marca un Estrés para adoptar el aspecto de cualquier humanoide que "
         "imagines con claridad. Disfrazado tienes ventaja en las tiradas de Presencia para no levantar "
         "sospechas. Pon en la carta fichas iguales a tu rasgo de lanzamiento y gasta una por acción; tras la "
         "acción que gasta la última, el disfraz cae."),
    card("midnight-spirit", ("Midnight Spirit", "Полуночный дух", "Espíritu de medianoche"), "midnight", 2,
         "spell", 1,
         "Spend a Hope to summon a human-sized spirit that moves and carries things for you until your next "
         "rest. You can send it to attack: Spellcast Roll against a target within Very Far range; on a success "
         "it rushes to the target and deals magic damage equal to d6s rolled for your Spellcast trait, then "
         "fades. One spirit at a time.",
         "Потратьте Надежду, чтобы призвать дух размером с человека, который передвигается и носит вещи за вас "
         "до следующего отдыха. Его можно послать в атаку: бросок заклинания против цели в пределах очень "
         "дальней дистанции; при успехе он бросается к ней и наносит магический урон, равный сумме к6 по числу "
         "характеристики заклинаний, после чего рассеивается. Только один дух за раз.",
         "Gasta una Esperanza para invocar un espíritu de tamaño humano que se mueve y carga cosas por ti hasta "
         "tu siguiente descanso. Puedes mandarlo a atacar: tirada de lanzamiento contra un objetivo a distancia "
         "muy lejana; si tienes éxito se lanza contra él e inflige daño mágico igual a tantos d6 como tu rasgo de "
         "lanzamiento, y se disipa. Solo un espíritu a la vez."),
    card("shadowbind", ("Shadowbind", "Теневые путы", "Atadura de sombras"), "midnight", 2, "spell", 0,
         "Make a Spellcast Roll against every adversary within Very Close range. Those you beat are temporarily "
         "Restrained, their shadows pinned to the ground.",
         "Совершите бросок заклинания против всех противников в пределах очень близкой дистанции. Побеждённые "
         "временно Обездвижены: их тени пригвождены к земле.",
         "Haz una tirada de lanzamiento contra todos los adversarios a distancia muy cercana. Los que superes "
         "quedan Inmovilizados temporalmente, con sus sombras clavadas al suelo."),
    card("chokehold", ("Chokehold", "Удушающий захват", "Llave de estrangulamiento"), "midnight", 3, "ability", 1,
         "From behind a creature about your size, mark a Stress to catch it in a chokehold: it is temporarily "
         "Vulnerable, and attacks against it while held this way deal an extra 2d6 damage.",
         "Оказавшись за спиной существа примерно вашего размера, отметьте Стресс, чтобы взять его в удушающий "
         "захват: оно временно Уязвимо, а атаки по нему, пока оно так удерживается, наносят дополнительно 2к6 "
         "урона.",
         "Desde detrás de una criatura de tu tamaño aproximado, marca un Estrés para atraparla en una llave: "
         "queda Vulnerable temporalmente, y los ataques contra ella mientras está así sujeta infligen 2d6 de "
         "daño extra."),
    card("veil-of-night", ("Veil of Night", "Покров ночи", "Velo nocturno"), "midnight", 3, "spell", 1,
         "Make a Spellcast Roll (13). On a success raise a curtain of darkness between two points within Far "
         "range that only you can see through: you are Hidden from adversaries beyond it and attack through it "
         "with advantage. It lasts until you cast another spell.",
         "Совершите бросок заклинания (13). При успехе создайте завесу тьмы между двумя точками в пределах "
         "дальней дистанции, сквозь которую видите только вы: вы Скрыты от противников по ту сторону и "
         "атакуете сквозь неё с преимуществом. Она держится, пока вы не сотворите другое заклинание.",
         "Haz una tirada de lanzamiento (13). Si tienes éxito alza una cortina de oscuridad entre dos puntos a "
         "distancia lejana a través de la cual solo tú ves: estás Oculto para los adversarios del otro lado y "
         "atacas a través de ella con ventaja. Dura hasta que lances otro conjuro."),
    card("glyph-of-nightfall", ("Glyph of Nightfall", "Знак сумерек", "Glifo del ocaso"), "midnight", 4, "spell",
         1,
         "Make a Spellcast Roll against a target within Very Close range. On a success spend a Hope to brand it "
         "with a dark glyph that lays bare its weak points: its Difficulty is temporarily lowered by your "
         "Knowledge (at least 1).",
         "Совершите бросок заклинания против цели в пределах очень близкой дистанции. При успехе потратьте "
         "Надежду, чтобы выжечь на ней тёмный знак, обнажающий слабые места: её Сложность временно снижается на "
         "значение вашего Знания (не меньше 1).",
         "Haz una tirada de lanzamiento contra un objetivo a distancia muy cercana. Si tienes éxito, gasta una "
         "Esperanza para marcarlo con un glifo oscuro que revela sus puntos débiles: su Dificultad baja "
         "temporalmente en tu Conocimiento (mínimo 1)."),
    card("stealth-expertise", ("Stealth Expertise", "Мастер скрытности", "Experto en sigilo"), "midnight", 4,
         "ability", 0,
         "When you roll with Fear while sneaking through a dangerous place, mark a Stress to turn it into a "
         "roll with Hope. You can do the same for an ally within Close range who is sneaking with you.",
         "Если при попытке незаметно пройти через опасное место вы бросили со Страхом, отметьте Стресс, чтобы "
         "это стал бросок с Надеждой. То же можно сделать для союзника в пределах близкой дистанции, крадущегося "
         "вместе с вами.",
         "Cuando saques Miedo mientras te mueves a hurtadillas por un lugar peligroso, marca un Estrés para "
         "convertirlo en una tirada con Esperanza. Puedes hacer lo mismo por un aliado a distancia cercana que "
         "se esconda contigo."),

    # Sage
    card("gifted-tracker", ("Gifted Tracker", "Прирождённый следопыт", "Rastreador dotado"), "sage", 1, "ability",
         0,
         "When tracking a creature or group by its trail, spend any number of Hope to ask the GM that many of: "
         "which way they went; how long ago they passed; what they did here; how many there were. Against "
         "creatures you tracked this way you have +1 Evasion.",
         "Выслеживая существо или группу по следам, потратьте любое число Надежды и задайте ведущему столько же "
         "вопросов: куда они ушли; как давно прошли; что здесь делали; сколько их было. Против выслеженных так "
         "существ у вас +1 к Уклонению.",
         "Al rastrear a una criatura o grupo por su rastro, gasta las Esperanzas que quieras y haz al DJ otras "
         "tantas preguntas: hacia dónde fueron; hace cuánto pasaron; qué hicieron aquí; cuántos eran. Contra las "
         "criaturas rastreadas así tienes +1 a la Evasión."),
    card("natures-tongue", ("Nature's Tongue", "Язык природы", "Lengua de la naturaleza"), "sage", 1, "ability",
         0,
         "You speak with plants and animals: make an Instinct Roll (12) and on a success they share what they "
         "know (with Fear, little or at a price). Before an attack roll in a natural setting, spend a Hope for +2 "
         "to the roll.",
         "Вы говорите с растениями и животными: совершите бросок Инстинкта (12), и при успехе они расскажут, что "
         "знают (со Страхом — мало или за плату). Перед броском атаки на природе потратьте Надежду, чтобы "
         "получить +2 к броску.",
         "Hablas con plantas y animales: haz una tirada de Instinto (12) y si tienes éxito te cuentan lo que "
         "saben (con Miedo, poco o a cambio de algo). Antes de una tirada de ataque en un entorno natural, gasta "
         "una Esperanza para +2 a la tirada."),
    card("vicious-entangle", ("Vicious Entangle", "Злые путы", "Enredo feroz"), "sage", 1, "spell", 1,
         "Make a Spellcast Roll against a target within Far range. On a success roots and vines deal 1d8+1 "
         "physical damage and temporarily Restrain it; spend a Hope to also Restrain another adversary within "
         "Very Close range of it.",
         "Совершите бросок заклинания против цели в пределах дальней дистанции. При успехе корни и лозы наносят "
         "1к8+1 физического урона и временно Обездвиживают её; потратьте Надежду, чтобы Обездвижить и другого "
         "противника в пределах очень близкой дистанции от неё.",
         "Haz una tirada de lanzamiento contra un objetivo a distancia lejana. Si tienes éxito, raíces y "
         "enredaderas le infligen 1d8+1 de daño físico y lo Inmovilizan temporalmente; gasta una Esperanza para "
         "Inmovilizar también a otro adversario a distancia muy cercana de él."),
    card("conjure-swarm", ("Conjure Swarm", "Призыв роя", "Conjurar enjambre"), "sage", 2, "spell", 1,
         "**Tekaira Armored Beetles:** mark a Stress to surround yourself with armored beetles; the next damage "
         "you take drops one threshold in severity. Spend a Hope to keep them after that.\n"
         "**Fire Flies:** Spellcast Roll against every adversary within Close range; spend a Hope to deal "
         "2d8+3 magic damage to those you beat.",
         "**Бронированные жуки текайра:** отметьте Стресс, чтобы окружить себя бронированными жуками; следующий "
         "полученный урон снижается на один порог. Потратьте Надежду, чтобы они остались и после этого.\n"
         "**Огненные мухи:** бросок заклинания против всех противников в пределах близкой дистанции; потратьте "
         "Надежду, чтобы нанести побеждённым 2к8+3 магического урона.",
         "**Escarabajos acorazados tekaira:** marca un Estrés para rodearte de escarabajos acorazados; el "
         "siguiente daño que sufras baja un umbral de gravedad. Gasta una Esperanza para conservarlos después.\n"
         "**Moscas de fuego:** tirada de lanzamiento contra todos los adversarios a distancia cercana; gasta una "
         "Esperanza para infligir 2d8+3 de daño mágico a los que superes."),
    card("natural-familiar", ("Natural Familiar", "Лесной фамильяр", "Familiar natural"), "sage", 2, "spell", 1,
         "Spend a Hope to summon a small nature spirit or forest critter (one more Hope for one that flies) "
         "until your next rest, until you cast this again or until it is attacked. You can talk to it, command "
         "simple tasks with a Spellcast Roll and mark a Stress to see through its eyes. Add a d6 to damage "
         "against adversaries within Melee range of it.",
         "Потратьте Надежду, чтобы призвать маленького духа природы или лесного зверька (ещё Надежда — за "
         "летающего) до следующего отдыха, повторного сотворения или пока его не атакуют. Вы можете говорить с "
         "ним, поручать простые дела броском заклинания и, отметив Стресс, смотреть его глазами. Добавляйте к6 к "
         "урону по противникам в ближнем бою с ним.",
         "Gasta una Esperanza para invocar un pequeño espíritu de la naturaleza o animalillo del bosque (una "
         "Esperanza más si vuela) hasta tu siguiente descanso, hasta que lo lances de nuevo o hasta que lo "
         "ataquen. Puedes hablarle, ordenarle tareas sencillas con una tirada de lanzamiento y marcar un Estrés "
         "para ver por sus ojos. Suma un d6 al daño contra adversarios cuerpo a cuerpo con él."),
    card("corrosive-projectile", ("Corrosive Projectile", "Едкий снаряд", "Proyectil corrosivo"), "sage", 3,
         "spell", 1,
         "Make a Spellcast Roll against a target within Far range. On a success deal d6+4 magic damage using "
         "your Proficiency; mark 2 Stress to leave it permanently Corroded (−1 Difficulty, stacking).",
         "Совершите бросок заклинания против цели в пределах дальней дистанции. При успехе нанесите к6+4 "
         "магического урона, используя Мастерство; отметьте 2 Стресса, чтобы она стала навсегда Разъеденной "
         "(−1 к Сложности, складывается).",
         "Haz una tirada de lanzamiento contra un objetivo a distancia lejana. Si tienes éxito, inflige d6+4 de "
         "daño mágico usando tu Competencia; marca 2 de Estrés para dejarlo Corroído de forma permanente (−1 a "
         "la Dificultad, acumulable)."),
    card("towering-stalk", ("Towering Stalk", "Исполинский стебель", "Tallo imponente"), "sage", 3, "spell", 1,
         "Once per rest, raise a thick twisting stalk within Close range that is easy to climb and grows up to "
         "Far range tall. Mark a Stress to use it as an attack: Spellcast Roll against adversaries within Close "
         "range; those you beat are flung up and dropped for d8 physical damage using your Proficiency.",
         "Раз за отдых вырастите в пределах близкой дистанции толстый витой стебель, по которому легко "
         "взобраться, высотой до дальней дистанции. Отметьте Стресс, чтобы использовать его для атаки: бросок "
         "заклинания против противников в пределах близкой дистанции; побеждённых подбрасывает и роняет, нанося "
         "к8 физического урона, используя Мастерство.",
         "Una vez por descanso, haz brotar a distancia cercana un tallo grueso y retorcido, fácil de escalar, de "
         "hasta distancia lejana de altura. Marca un Estrés para atacar con él: tirada de lanzamiento contra "
         "adversarios a distancia cercana; a los que superes los lanza al aire y los deja caer, con d8 de daño "
         "físico usando tu Competencia."),
    card("death-grip", ("Death Grip", "Мёртвая хватка", "Agarre mortal"), "sage", 4, "spell", 1,
         "Make a Spellcast Roll against a target within Close range and pick one: pull it (or yourself) into "
         "Melee range; constrict it so it marks 2 Stress; or lash every adversary between you, who must make a "
         "Reaction Roll (13) or take 3d6+2 physical damage. On a success vines carry out the choice and "
         "temporarily Restrain the target.",
         "Совершите бросок заклинания против цели в пределах близкой дистанции и выберите: притянуть её (или "
         "себя) в ближний бой; сдавить её, чтобы она отметила 2 Стресса; или хлестнуть всех противников между "
         "вами — они совершают бросок реакции (13) или получают 3к6+2 физического урона. При успехе лозы "
         "исполняют выбор и временно Обездвиживают цель.",
         "Haz una tirada de lanzamiento contra un objetivo a distancia cercana y elige: atraerlo (o atraerte) a "
         "cuerpo a cuerpo; estrujarlo para que marque 2 de Estrés; o azotar a todo adversario entre vosotros, "
         "que hace una tirada de reacción (13) o sufre 3d6+2 de daño físico. Si tienes éxito, las enredaderas "
         "cumplen la opción e Inmovilizan temporalmente al objetivo."),
    card("healing-field", ("Healing Field", "Целебное поле", "Campo sanador"), "sage", 4, "spell", 2,
         "Once per long rest, make the ground within Close range burst into healing growth: you and every ally "
         "there clear a Hit Point, or 2 Hit Points each if you spend 2 Hope.",
         "Раз за долгий отдых заставьте землю в пределах близкой дистанции покрыться целебной зеленью: вы и все "
         "союзники там снимаете по Ране или по 2 Раны, если вы потратите 2 Надежды.",
         "Una vez por descanso largo, haz que el suelo a distancia cercana brote con plantas sanadoras: tú y cada "
         "aliado allí quitáis un Punto de Golpe, o 2 cada uno si gastas 2 de Esperanza."),

    # Splendor
    card("bolt-beacon", ("Bolt Beacon", "Лучевой маяк", "Faro de rayo"), "splendor", 1, "spell", 1,
         "Make a Spellcast Roll against a target within Far range. On a success spend a Hope to strike it with "
         "shimmering light for d8+2 magic damage using your Proficiency; it becomes temporarily Vulnerable and "
         "glows brightly until that clears.",
         "Совершите бросок заклинания против цели в пределах дальней дистанции. При успехе потратьте Надежду, "
         "чтобы поразить её мерцающим светом на к8+2 магического урона, используя Мастерство; она временно "
         "Уязвима и ярко светится, пока состояние не снято.",
         "Haz una tirada de lanzamiento contra un objetivo a distancia lejana. Si tienes éxito, gasta una "
         "Esperanza para golpearlo con luz resplandeciente por d8+2 de daño mágico usando tu Competencia; queda "
         "Vulnerable temporalmente y brilla con fuerza hasta que se le quite."),
    card("mending-touch", ("Mending Touch", "Целительное касание", "Toque reparador"), "splendor", 1, "spell", 1,
         "Given a few minutes with a creature, spend 2 Hope to clear a Hit Point or a Stress on it. Once per "
         "long rest, if you use the time to learn something new about it or share something about yourself, "
         "clear 2 Hit Points or 2 Stress instead.",
         "Уделив существу несколько минут, потратьте 2 Надежды, чтобы снять с него Рану или Стресс. Раз за "
         "долгий отдых, если за это время вы узнали о нём что-то новое или рассказали что-то о себе, снимите "
         "вместо этого 2 Раны или 2 Стресса.",
         "Si dedicas unos minutos a una criatura, gasta 2 de Esperanza para quitarle un Punto de Golpe o un "
         "Estrés. Una vez por descanso largo, si aprovechas para descubrir algo nuevo de ella o contarle algo de "
         "ti, quita en su lugar 2 Puntos de Golpe o 2 de Estrés."),
    card("reassurance", ("Reassurance", "Ободрение", "Tranquilidad"), "splendor", 1, "ability", 0,
         "Once per rest, after an ally makes an action roll but before its outcome, offer help or kind words: "
         "they may reroll their dice.",
         "Раз за отдых, после броска действия союзника, но до его последствий, предложите помощь или доброе "
         "слово: он может перебросить кубы.",
         "Una vez por descanso, después de que un aliado haga una tirada de acción pero antes de sus "
         "consecuencias, ofrécele ayuda o ánimo: puede repetir sus dados."),
    card("final-words", ("Final Words", "Последние слова", "Últimas palabras"), "splendor", 2, "spell", 1,
         "Give a corpse a moment of life and make a Spellcast Roll (13). With Hope it answers up to three "
         "questions, with Fear one, truthfully and only with what it knew in life. On a failure, or after the "
         "last answer, it crumbles to dust.",
         "Вдохните в труп мгновение жизни и совершите бросок заклинания (13). С Надеждой он ответит на три "
         "вопроса, со Страхом — на один, правдиво и лишь тем, что знал при жизни. При провале или после "
         "последнего ответа тело рассыпается прахом.",
         "Da a un cadáver un instante de vida y haz una tirada de lanzamiento (13). Con Esperanza responde hasta "
         "tres preguntas, con Miedo una, con la verdad y solo con lo que sabía en vida. Si fallas, o tras la "
         "última respuesta, se deshace en polvo."),
    card("healing-hands", ("Healing Hands", "Исцеляющие руки", "Manos sanadoras"), "splendor", 2, "spell", 1,
         "Make a Spellcast Roll (13) on a creature other than you within Melee range. On a success mark a Stress "
         "to clear 2 Hit Points or 2 Stress on it; on a failure mark a Stress to clear 1 of either. The same "
         "creature can't be healed this way again before your next long rest.",
         "Совершите бросок заклинания (13) на существо в пределах ближнего боя, кроме себя. При успехе отметьте "
         "Стресс, чтобы снять с него 2 Раны или 2 Стресса; при провале отметьте Стресс, чтобы снять 1 Рану или "
         "1 Стресс. То же существо нельзя лечить так до вашего следующего долгого отдыха.",
         "Haz una tirada de lanzamiento (13) sobre una criatura que no seas tú a distancia cuerpo a cuerpo. Si "
         "tienes éxito, marca un Estrés para quitarle 2 Puntos de Golpe o 2 de Estrés; si fallas, marca un Estrés "
         "para quitarle 1 de cualquiera. No puedes curar así a la misma criatura hasta tu siguiente descanso "
         "largo."),
    card("second-wind", ("Second Wind", "Второе дыхание", "Segundo aliento"), "splendor", 3, "ability", 2,
         "Once per rest, after a successful attack on an adversary, clear 3 Stress or a Hit Point. If you "
         "succeeded with Hope, an ally within Close range clears the same.",
         "Раз за отдых после успешной атаки по противнику снимите 3 Стресса или Рану. Если успех был с "
         "Надеждой, союзник в пределах близкой дистанции снимает столько же.",
         "Una vez por descanso, tras un ataque con éxito contra un adversario, quita 3 de Estrés o un Punto de "
         "Golpe. Si el éxito fue con Esperanza, un aliado a distancia cercana quita lo mismo."),
    card("voice-of-reason", ("Voice of Reason", "Голос разума", "Voz de la razón"), "splendor", 3, "ability", 1,
         "You have advantage on action rolls to calm a violent situation or to get someone to follow your lead. "
         "While all your Stress slots are marked, you have +1 Proficiency on damage rolls.",
         "У вас преимущество на броски действий, чтобы унять насилие или убедить кого-то следовать за вами. "
         "Пока все ваши ячейки Стресса отмечены, у вас +1 к Мастерству на броски урона.",
         "Tienes ventaja en las tiradas de acción para calmar una situación violenta o para que alguien siga tu "
         "liderazgo. Mientras todas tus casillas de Estrés estén marcadas, tienes +1 a la Competencia en las "
         "tiradas de daño."),
    card("divination", ("Divination", "Прорицание", "Adivinación"), "splendor", 4, "spell", 1,
         "Once per long rest, spend 3 Hope to ask one yes-or-no question about an event, person, place or "
         "situation in the near future, and glimpse the answer.",
         "Раз за долгий отдых потратьте 3 Надежды, чтобы задать один вопрос с ответом «да» или «нет» о событии, "
         "человеке, месте или положении дел в ближайшем будущем, и увидеть ответ.",
         "Una vez por descanso largo, gasta 3 de Esperanza para hacer una pregunta de sí o no sobre un suceso, "
         "persona, lugar o situación del futuro cercano, y vislumbrar la respuesta."),
    card("life-ward", ("Life Ward", "Оберег жизни", "Guarda vital"), "splendor", 4, "spell", 1,
         "Spend 3 Hope to set a glowing sigil on an ally within Close range. When that ally would make a death "
         "move, they clear a Hit Point instead. The sigil fades after saving them, when you cast this again or "
         "at your long rest.",
         "Потратьте 3 Надежды, чтобы нанести на союзника в пределах близкой дистанции светящийся знак. Когда он "
         "должен совершить ход смерти, он вместо этого снимает Рану. Знак гаснет, спасши его, при повторном "
         "сотворении или на вашем долгом отдыхе.",
         "Gasta 3 de Esperanza para poner un sello brillante sobre un aliado a distancia cercana. Cuando fuera a "
         "hacer un movimiento de muerte, quita en su lugar un Punto de Golpe. El sello se apaga tras salvarlo, al "
         "lanzarlo de nuevo o en tu descanso largo."),

    # Valor
    card("bare-bones", ("Bare Bones", "Голые кости", "En los huesos"), "valor", 1, "ability", 0,
         "Without armor, your base Armor Score is 3 + your Strength and your base damage thresholds are: tier 1 "
         "9/19, tier 2 11/24, tier 3 13/31, tier 4 15/38.",
         "Без доспеха ваша базовая Защита равна 3 + Сила, а базовые пороги урона: ранг 1 — 9/19, ранг 2 — "
         "11/24, ранг 3 — 13/31, ранг 4 — 15/38.",
         "Sin armadura, tu Puntuación de armadura base es 3 + tu Fuerza y tus umbrales de daño base son: "
         "grado 1 9/19, grado 2 11/24, grado 3 13/31, grado 4 15/38."),
    card("forceful-push", ("Forceful Push", "Мощный толчок", "Empujón contundente"), "valor", 1, "ability", 0,
         "Attack a target within Melee range with your primary weapon. On a success deal damage and knock it back "
         "to Close range; with Hope, add a d6 to the damage. You can also spend a Hope to make it temporarily "
         "Vulnerable.",
         "Атакуйте основным оружием цель в пределах ближнего боя. При успехе нанесите урон и отбросьте её на "
         "близкую дистанцию; с Надеждой добавьте к6 к урону. Также можно потратить Надежду, чтобы сделать её "
         "временно Уязвимой.",
         "Ataca con tu arma principal a un objetivo cuerpo a cuerpo. Si tienes éxito, inflige daño y empújalo a "
         "distancia cercana; con Esperanza, suma un d6 al daño. También puedes gastar una Esperanza para dejarlo "
         "Vulnerable temporalmente."),
    card("i-am-your-shield", ("I Am Your Shield", "Я твой щит", "Soy tu escudo"), "valor", 1, "ability", 1,
         "When an ally within Very Close range would take damage, mark a Stress to step in and become the "
         "attack's target. You may mark any number of Armor Slots against that damage.",
         "Когда союзник в пределах очень близкой дистанции должен получить урон, отметьте Стресс, чтобы "
         "заслонить его и стать целью атаки. Против этого урона вы можете отметить любое число ячеек доспеха.",
         "Cuando un aliado a distancia muy cercana fuera a sufrir daño, marca un Estrés para interponerte y "
         "convertirte en el objetivo. Puedes marcar cualquier número de Casillas de armadura contra ese daño."),
    card("body-basher", ("Body Basher", "Всем телом", "Golpe con todo el cuerpo"), "valor", 2, "ability", 1,
         "On a successful attack with a Melee weapon, add your Strength to the damage roll.",
         "При успешной атаке оружием ближнего боя прибавьте Силу к броску урона.",
         "En un ataque con éxito con un arma cuerpo a cuerpo, suma tu Fuerza a la tirada de daño."),
    card("bold-presence", ("Bold Presence", "Смелый вид", "Presencia audaz"), "valor", 2, "ability", 0,
         "When you make a Presence Roll, spend a Hope to add your Strength. Once per rest, when you would gain a "
         "condition, describe how your boldness helps and avoid it.",
         "Совершая бросок Присутствия, потратьте Надежду, чтобы прибавить Силу. Раз за отдых, когда вы должны "
         "получить состояние, опишите, как смелость помогает вам, и избегните его.",
         "Al hacer una tirada de Presencia, gasta una Esperanza para sumar tu Fuerza. Una vez por descanso, "
         "cuando fueras a sufrir un estado, describe cómo te ayuda tu audacia y evítalo."),
    card("critical-inspiration", ("Critical Inspiration", "Вдохновляющий удар", "Inspiración crítica"), "valor",
         3, "ability", 1,
         "Once per rest, when you critically succeed on an attack, every ally within Very Close range clears a "
         "Stress or gains a Hope.",
         "Раз за отдых при критическом успехе атаки каждый союзник в пределах очень близкой дистанции снимает "
         "Стресс или получает Надежду.",
         "Una vez por descanso, cuando logras un éxito crítico en un ataque, cada aliado a distancia muy cercana "
         "quita un Estrés o gana una Esperanza."),
    card("lean-on-me", ("Lean on Me", "Обопрись на меня", "Apóyate en mí"), "valor", 3, "ability", 1,
         "Once per long rest, when you console or rally an ally who failed an action roll, you both clear 2 "
         "Stress.",
         "Раз за долгий отдых, утешая или подбадривая союзника, провалившего бросок действия, вы оба снимаете "
         "2 Стресса.",
         "Una vez por descanso largo, cuando consuelas o animas a un aliado que falló una tirada de acción, ambos "
         "quitáis 2 de Estrés."),
    card("goad-them-on", ("Goad Them On", "Раззадорить", "Azuzar"), "valor", 4, "ability", 1,
         "Taunt a target within Close range and make a Presence Roll against it. On a success it marks a Stress, "
         "and the next time the GM spotlights it, it must attack you, with disadvantage.",
         "Поддразните цель в пределах близкой дистанции и совершите против неё бросок Присутствия. При успехе "
         "она отмечает Стресс, а когда ведущий в следующий раз передаст ей ход, она должна атаковать вас, с "
         "помехой.",
         "Provoca a un objetivo a distancia cercana y haz una tirada de Presencia contra él. Si tienes éxito, "
         "marca un Estrés, y la próxima vez que el DJ le dé protagonismo debe atacarte, con desventaja."),
    card("support-tank", ("Support Tank", "Опора отряда", "Tanque de apoyo"), "valor", 4, "ability", 2,
         "When an ally within Close range fails a roll, spend 2 Hope to let them reroll their Hope Die or their "
         "Fear Die.",
         "Когда союзник в пределах близкой дистанции проваливает бросок, потратьте 2 Надежды, чтобы он "
         "перебросил куб Надежды или куб Страха.",
         "Cuando un aliado a distancia cercana falla una tirada, gasta 2 de Esperanza para que repita su Dado de "
         "Esperanza o su Dado de Miedo."),
]

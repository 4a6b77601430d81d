"""Features of the Pathfinder 2 classes (levels 1-5) and their subclasses; see pf2_features.feature()."""
from pf2_features import feature


def spellcasting(klass, tradition, title, prepared, key_en, key_ru, key_es):
    en_how = ("You prepare spells each morning from your list" if prepared
              else "You cast spells from your repertoire, choosing which known spell fills a slot as you cast")
    ru_how = ("Каждое утро вы готовите заклинания из своего списка" if prepared
              else "Вы творите заклинания из своего репертуара, выбирая известное заклинание при сотворении")
    es_how = ("Cada mañana preparas conjuros de tu lista" if prepared
              else "Lanzas conjuros de tu repertorio, eligiendo qué conjuro conocido ocupa un espacio al lanzarlo")
    return feature(f"{klass}-spellcasting", klass, 1, title,
                   f"You cast {tradition[0]} spells using **{key_en}**. {en_how}. At 1st level you have five "
                   "cantrips and two 1st-rank slots; new ranks open at every odd level (2nd rank at 3rd level, "
                   "3rd rank at 5th). Cantrips heighten to half your level, rounded up.",
                   f"Вы творите {tradition[1]} заклинания с помощью **{key_ru}**. {ru_how}. На 1-м уровне у вас пять "
                   "заговоров и две ячейки 1-го ранга; новые ранги открываются на каждом нечётном уровне (2-й ранг "
                   "на 3-м уровне, 3-й — на 5-м). Заговоры усиливаются до половины вашего уровня с округлением вверх.",
                   f"Lanzas conjuros {tradition[2]} con **{key_es}**. {es_how}. A 1.er nivel tienes cinco trucos y "
                   "dos espacios de rango 1; cada nivel impar abre un rango nuevo (rango 2 a 3.er nivel, rango 3 a "
                   "5.º). Los trucos se potencian a la mitad de tu nivel, redondeando hacia arriba.")


NOMINATIVE = {"Стойкости": "Стойкость", "Восприятии": "Восприятие", "Воле": "Воля", "Реакции": "Реакция"}


def expertise(slug, klass, level, save_en, save_ru, save_es, extra=("", "", "")):
    return feature(slug, klass, level,
                   (f"{save_en} Expertise", f"{NOMINATIVE[save_ru]}: эксперт", f"Pericia en {save_es}"),
                   f"Your proficiency rank for {save_en} increases to **expert**.{extra[0]}",
                   f"Ваш ранг мастерства в {save_ru} повышается до **эксперта**.{extra[1]}",
                   f"Tu rango de competencia en {save_es} sube a **experto**.{extra[2]}")


ROWS = [
    # Bard
    spellcasting("bard", ("occult", "оккультные", "ocultos"), ("Occult Spellcasting", "Оккультное колдовство",
                                                               "Lanzamiento de conjuros ocultos"),
                 False, "Charisma", "Харизмы", "Carisma"),
    feature("bard-composition-spells", "bard", 1, ("Composition Spells", "Композиции", "Conjuros de composición"),
            "You have a focus pool of **1 Focus Point**, refilled by a 10-minute Refocus. You know the composition "
            "cantrip *courageous anthem* and the focus spell *counter performance*. You can cast only one "
            "composition per turn, and a new one ends the last.",
            "У вас запас фокуса в **1 очко фокуса**, восполняемый 10-минутной Перефокусировкой. Вы знаете "
            "композицию-заговор *гимн отваги* и фокусное заклинание *контрвыступление*. За ход можно сотворить "
            "только одну композицию, и новая прекращает предыдущую.",
            "Tienes una reserva de foco de **1 Punto de Foco**, que recuperas con 10 minutos de Reenfocar. Conoces "
            "el truco de composición *himno valeroso* y el conjuro de foco *contraactuación*. Solo puedes lanzar "
            "una composición por turno, y una nueva termina la anterior."),
    feature("bard-signature-spells", "bard", 3, ("Signature Spells", "Коронные заклинания", "Conjuros distintivos"),
            "Pick one spell of each rank you can cast as a signature spell: you can cast it heightened to any rank "
            "you have slots for without learning it at that rank.",
            "Выберите по одному коронному заклинанию каждого доступного ранга: его можно творить усиленным до "
            "любого ранга, для которого у вас есть ячейки, не изучая его на этом ранге.",
            "Elige un conjuro distintivo de cada rango que puedas lanzar: puedes lanzarlo potenciado a cualquier "
            "rango del que tengas espacios sin aprenderlo a ese rango."),
    feature("bard-muse-warrior", "bard/warrior", 1, ("Warrior Muse", "Муза-воитель", "Musa guerrera"),
            "You gain the Martial Performance bard feat and add *fear* to your repertoire, so your "
            "songs carry into the thick of melee.",
            "Вы получаете черту барда «Боевое выступление» и добавляете *страх* в репертуар: ваши песни "
            "звучат в самой гуще схватки.",
            "Obtienes la dote de bardo Actuación marcial y añades *miedo* a tu repertorio: tus canciones "
            "resuenan en plena refriega."),
    feature("bard-muse-maestro", "bard/maestro", 1, ("Maestro Muse", "Муза-маэстро", "Musa maestra"),
            "You gain the Lingering Composition bard feat (extend a composition cantrip to 3 rounds with a "
            "Performance check, spending a Focus Point) and add *soothe* to your repertoire.",
            "Вы получаете черту барда «Затяжная композиция» (продлевает композицию-заговор до 3 раундов при "
            "проверке Выступления, тратя очко фокуса) и добавляете *успокоение* в репертуар.",
            "Obtienes la dote de bardo Composición persistente (alarga un truco de composición a 3 asaltos con una "
            "prueba de Interpretación, gastando un Punto de Foco) y añades *calmar* a tu repertorio."),
    feature("bard-muse-enigma", "bard/enigma", 1, ("Enigma Muse", "Муза-загадка", "Musa enigmática"),
            "You gain the Bardic Lore bard feat (Recall Knowledge on any topic with a special Lore) and add "
            "*sure strike* to your repertoire.",
            "Вы получаете черту барда «Бардовские знания» (Вспомнить знания на любую тему особым Знанием) и "
            "добавляете *верный удар* в репертуар.",
            "Obtienes la dote de bardo Saber bárdico (Recordar conocimiento sobre cualquier tema con un Saber "
            "especial) y añades *golpe certero* a tu repertorio."),
    feature("bard-muse-polymath", "bard/polymath", 1, ("Polymath Muse", "Муза-эрудит", "Musa polímata"),
            "You gain the Versatile Performance bard feat (use Performance in place of Diplomacy, Intimidation or "
            "Deception for the matching acts) and add *phantasmal minion* to your repertoire.",
            "Вы получаете черту барда «Разностороннее выступление» (Выступление вместо Дипломатии, Запугивания "
            "или Обмана в подходящих действиях) и добавляете *призрачного слугу* в репертуар.",
            "Obtienes la dote de bardo Interpretación versátil (Interpretación en lugar de Diplomacia, "
            "Intimidación o Engaño en los actos adecuados) y añades *esbirro fantasmal* a tu repertorio."),
    # Cleric
    spellcasting("cleric", ("divine", "божественные", "divinos"), ("Divine Spellcasting", "Божественное колдовство",
                                                                   "Lanzamiento de conjuros divinos"),
                 True, "Wisdom", "Мудрости", "Sabiduría"),
    feature("cleric-deity", "cleric", 1, ("Deity", "Божество", "Deidad"),
            "You serve a deity: you follow its edicts and avoid its anathema, become trained in its divine skill "
            "and its favoured weapon, and gain its granted domain spells and sanctification.",
            "Вы служите божеству: соблюдаете его заветы и избегаете его табу, становитесь обученным его "
            "божественному навыку и излюбленному оружию и получаете его домены и освящение.",
            "Sirves a una deidad: sigues sus edictos y evitas sus anatemas, te entrenas en su habilidad divina y "
            "su arma predilecta y obtienes sus dominios y su santificación."),
    feature("cleric-divine-font", "cleric", 1, ("Divine Font", "Божественный источник", "Fuente divina"),
            "Your deity fills **4 extra slots** of your highest rank each day with *heal* or *harm*, as your deity "
            "allows. At 5th level the count rises to 5.",
            "Божество каждый день даёт вам **4 дополнительные ячейки** высшего ранга для *исцеления* или *вреда*, "
            "как оно дозволяет. На 5-м уровне их становится 5.",
            "Tu deidad te da cada día **4 espacios adicionales** de tu rango más alto para *curar* o *dañar*, "
            "según permita. A 5.º nivel pasan a ser 5."),
    feature("cleric-divine-font-5", "cleric", 5, ("Divine Font: 5 Slots", "Божественный источник: 5 ячеек",
                                                  "Fuente divina: 5 espacios"),
            "Your divine font grants **5 extra slots** each day.",
            "Божественный источник даёт **5 дополнительных ячеек** в день.",
            "Tu fuente divina concede **5 espacios adicionales** al día."),
    feature("cleric-doctrine-cloistered", "cleric/cloistered_cleric", 1,
            ("Cloistered Doctrine", "Доктрина затворника", "Doctrina enclaustrada"),
            "You gain the Domain Initiate cleric feat: one domain spell of your deity and a focus pool of "
            "**1 Focus Point**. Your Fortitude is trained and Will expert; your spell attacks and DCs rise sooner "
            "than a warpriest's.",
            "Вы получаете черту жреца «Посвящение в домен»: одно доменное заклинание божества и запас фокуса в "
            "**1 очко фокуса**. Стойкость у вас обучена, Воля — эксперт; атаки и КС заклинаний растут раньше, "
            "чем у боевого жреца.",
            "Obtienes la dote de clérigo Iniciado de dominio: un conjuro de dominio de tu deidad y una reserva de "
            "**1 Punto de Foco**. Tu Fortaleza es entrenada y tu Voluntad experta; tus ataques y CD de conjuro "
            "mejoran antes que los de un sacerdote de guerra."),
    feature("cleric-doctrine-warpriest", "cleric/warpriest", 1,
            ("Warpriest Doctrine", "Доктрина боевого жреца", "Doctrina del sacerdote de guerra"),
            "You are trained in light and medium armour and become an expert in Fortitude. You gain the Shield "
            "Block general feat, and Deadly Simplicity if your deity's favoured weapon is simple or unarmed.",
            "Вы обучены лёгким и средним доспехам и становитесь экспертом в Стойкости. Вы получаете общую черту "
            "«Блок щитом» и «Смертоносную простоту», если излюбленное оружие божества простое или безоружное.",
            "Estás entrenado en armadura ligera e intermedia y pasas a experto en Fortaleza. Obtienes la dote "
            "general Bloqueo con escudo, y Simplicidad letal si el arma predilecta de tu deidad es sencilla o sin "
            "armas."),
    # Druid
    spellcasting("druid", ("primal", "природные", "primigenios"), ("Primal Spellcasting", "Природное колдовство",
                                                                   "Lanzamiento de conjuros primigenios"),
                 True, "Wisdom", "Мудрости", "Sabiduría"),
    feature("druid-anathema-wildsong", "druid", 1, ("Anathema and Wildsong", "Табу и Дикая песнь",
                                                    "Anatema y Cantosalvaje"),
            "You must not despoil natural places or teach Wildsong to non-druids; breaking these costs you your "
            "primal spells until you atone. You speak Wildsong, the druids' secret tongue.",
            "Вам нельзя губить природные места и учить Дикой песни не-друидов; нарушив это, вы теряете "
            "природные заклинания до искупления. Вы говорите на Дикой песни — тайном языке "
            "друидов.",
            "No debes destruir lugares naturales ni enseñar Cantosalvaje a quien no sea druida; si lo haces, "
            "pierdes tus conjuros primigenios hasta expiar. Hablas Cantosalvaje, la lengua "
            "secreta de los druidas."),
    feature("druid-shield-block", "druid", 1, ("Shield Block", "Блок щитом", "Bloqueo con escudo"),
            "**Reaction.** Trigger: while your shield is raised, you would take physical damage from an attack. "
            "The shield reduces the damage by its Hardness; you and the shield each take the rest.",
            "**Реакция.** Триггер: щит поднят, и атака должна нанести вам физический урон. Щит снижает урон на "
            "свою Твёрдость; остаток получаете и вы, и щит.",
            "**Reacción.** Desencadenante: con el escudo alzado, un ataque te va a causar daño físico. El escudo "
            "reduce el daño en su Dureza; tú y el escudo sufrís cada uno el resto."),
    expertise("druid-fortitude-expertise", "druid", 3, "Fortitude", "Стойкости", "Fortaleza"),
    expertise("druid-perception-expertise", "druid", 5, "Perception", "Восприятии", "Percepción"),
    feature("druid-order-untamed", "druid/untamed", 1, ("Untamed Order", "Орден неукротимых", "Orden indómita"),
            "You gain the Untamed Form druid feat and the order spell *untamed form*: spend a Focus Point to "
            "polymorph into an animal battle form. Your focus pool holds **1 Focus Point**. You are trained in "
            "Intimidation.",
            "Вы получаете черту друида «Неукротимый облик» и орденское заклинание *неукротимый облик*: потратьте "
            "очко фокуса, чтобы превратиться в боевую форму зверя. Запас фокуса — **1 очко**. Вы обучены "
            "Запугиванию.",
            "Obtienes la dote de druida Forma indómita y el conjuro de orden *forma indómita*: gasta un Punto de "
            "Foco para transformarte en una forma de combate animal. Tu reserva tiene **1 Punto de Foco**. Estás "
            "entrenado en Intimidación."),
    feature("druid-order-storm", "druid/storm", 1, ("Storm Order", "Орден бури", "Orden de la tormenta"),
            "You gain the Storm Born druid feat (no penalties from weather) and the order spell *tempest surge* "
            "(**1d12 electricity**, basic Reflex save, 30 feet). Your focus pool holds **1 Focus Point**. You are "
            "trained in Acrobatics.",
            "Вы получаете черту друида «Дитя бури» (непогода не даёт штрафов) и орденское заклинание *всплеск "
            "бури* (**1к12 урона электричеством**, базовый спасбросок Реакции, 30 футов). Запас фокуса — **1 очко**. "
            "Вы обучены Акробатике.",
            "Obtienes la dote de druida Hijo de la tormenta (el clima no te penaliza) y el conjuro de orden "
            "*oleada tempestuosa* (**1d12 por electricidad**, salvación básica de Reflejos, 30 pies). Tu reserva "
            "tiene **1 Punto de Foco**. Estás entrenado en Acrobacias.", dice=["1d12"]),
    feature("druid-order-animal", "druid/animal", 1, ("Animal Order", "Орден зверей", "Orden animal"),
            "You gain the Animal Companion druid feat and the order spell *heal animal* (restores **1d8** Hit "
            "Points to an animal, more when cast with two actions). Your focus pool holds **1 Focus Point**. You "
            "are trained in Athletics.",
            "Вы получаете черту друида «Спутник-зверь» и орденское заклинание *исцеление зверя* (восстанавливает "
            "зверю **1к8** очков здоровья, больше при сотворении двумя действиями). Запас фокуса — **1 очко**. Вы "
            "обучены Атлетике.",
            "Obtienes la dote de druida Compañero animal y el conjuro de orden *curar animal* (restaura **1d8** "
            "Puntos de Golpe a un animal, más si lo lanzas con dos acciones). Tu reserva tiene **1 Punto de "
            "Foco**. Estás entrenado en Atletismo.", dice=["1d8"]),
    feature("druid-order-leaf", "druid/leaf", 1, ("Leaf Order", "Орден листа", "Orden de la hoja"),
            "You gain the Leshy Familiar druid feat and the order spell *cornucopia*: grow a berry that heals "
            "**1d6+4** Hit Points when eaten. Your focus pool holds **1 Focus Point**. You are trained in "
            "Diplomacy.",
            "Вы получаете черту друида «Фамильяр-леший» и орденское заклинание *рог изобилия*: вырастите ягоду, "
            "которая при поедании восстанавливает **1к6+4** очков здоровья. Запас фокуса — **1 очко**. Вы "
            "обучены Дипломатии.",
            "Obtienes la dote de druida Familiar leshy y el conjuro de orden *cornucopia*: haces crecer una baya "
            "que cura **1d6+4** Puntos de Golpe al comerla. Tu reserva tiene **1 Punto de Foco**. Estás entrenado "
            "en Diplomacia.", dice=["1d6"]),
    # Fighter
    feature("fighter-reactive-strike", "fighter", 1, ("Reactive Strike", "Ответный удар", "Golpe reactivo"),
            "**Reaction.** Trigger: a creature within your reach uses a manipulate or move action, makes a ranged "
            "attack or leaves a square while moving. Make a melee Strike against it; it doesn't count toward your "
            "multiple attack penalty. On a critical hit against a manipulate action, you disrupt that action.",
            "**Реакция.** Триггер: существо в пределах вашей досягаемости совершает действие манипуляции или "
            "перемещения, дальнобойную атаку или покидает клетку при движении. Нанесите ему рукопашный Удар; он "
            "не учитывается в штрафе за множественную атаку. Критическое попадание прерывает действие "
            "манипуляции.",
            "**Reacción.** Desencadenante: una criatura a tu alcance usa una acción de manipular o de movimiento, "
            "hace un ataque a distancia o sale de una casilla al moverse. Haz un Golpe cuerpo a cuerpo contra "
            "ella; no cuenta para tu penalizador por ataque múltiple. Con un impacto crítico contra una acción de "
            "manipular, la interrumpes."),
    feature("fighter-shield-block", "fighter", 1, ("Shield Block", "Блок щитом", "Bloqueo con escudo"),
            "**Reaction.** Trigger: while your shield is raised, you would take physical damage from an attack. "
            "The shield reduces the damage by its Hardness; you and the shield each take the rest.",
            "**Реакция.** Триггер: щит поднят, и атака должна нанести вам физический урон. Щит снижает урон на "
            "свою Твёрдость; остаток получаете и вы, и щит.",
            "**Reacción.** Desencadenante: con el escudo alzado, un ataque te va a causar daño físico. El escudo "
            "reduce el daño en su Dureza; tú y el escudo sufrís cada uno el resto."),
    feature("fighter-weapon-training", "fighter", 1, ("Combat Proficiency", "Боевая выучка", "Formación marcial"),
            "You start **expert** with simple and martial weapons and unarmed attacks, trained with advanced "
            "weapons, and gain an extra fighter feat at 1st level.",
            "Вы с начала игры **эксперт** в простом и воинском оружии и безоружных атаках, обучены продвинутому "
            "оружию и получаете дополнительную черту воина на 1-м уровне.",
            "Empiezas siendo **experto** en armas sencillas, marciales y ataques sin armas, entrenado en armas "
            "avanzadas, y obtienes una dote de guerrero adicional a 1.er nivel."),
    feature("fighter-bravery", "fighter", 3, ("Bravery", "Храбрость", "Valentía"),
            "Your Will becomes **expert**, and a success on a Will save against fear becomes a critical success. "
            "Whenever you become frightened, reduce its value by 1.",
            "Ваша Воля повышается до **эксперта**, а успех в спасброске Воли против страха становится "
            "критическим. Каждый раз, становясь напуганным, уменьшайте значение испуга на 1.",
            "Tu Voluntad sube a **experto**, y un éxito en una salvación de Voluntad contra el miedo se convierte "
            "en éxito crítico. Siempre que quedes asustado, reduce su valor en 1."),
    feature("fighter-weapon-mastery", "fighter", 5, ("Fighter Weapon Mastery", "Мастерство воина с оружием",
                                                     "Maestría con armas del guerrero"),
            "Choose one weapon group: you become a **master** with its simple and martial weapons and an expert "
            "with its advanced ones, and gain their critical specialization effects.",
            "Выберите группу оружия: вы становитесь **мастером** в её простом и воинском оружии, экспертом в "
            "продвинутом и получаете эффекты критической специализации этого оружия.",
            "Elige un grupo de armas: pasas a **maestro** con sus armas sencillas y marciales y a experto con las "
            "avanzadas, y obtienes sus efectos de especialización crítica."),
    # Ranger
    feature("ranger-hunt-prey", "ranger", 1, ("Hunt Prey", "Выслеживание добычи", "Cazar presa"),
            "**1 action.** Designate one creature you can see or hear as your prey. You gain a **+2 circumstance "
            "bonus** to Perception checks to Seek it and to Survival checks to Track it, and you ignore the "
            "penalty for your second range increment against it. You have one prey at a time.",
            "**1 действие.** Назначьте добычей одно существо, которое видите или слышите. Вы получаете **бонус "
            "обстоятельства +2** к проверкам Восприятия для его Поиска и Выживания для Выслеживания и "
            "игнорируете штраф второго шага дистанции против него. Добыча может быть только одна.",
            "**1 acción.** Designa como presa a una criatura que veas u oigas. Obtienes un **bonificador de "
            "circunstancia +2** a Percepción para Buscarla y a Supervivencia para Rastrearla, e ignoras el "
            "penalizador del segundo incremento de rango contra ella. Solo tienes una presa a la vez."),
    feature("ranger-hunters-edge", "ranger", 1, ("Hunter's Edge", "Охотничье преимущество", "Ventaja del cazador"),
            "Choose one edge against your prey:\n\n- **Flurry:** your multiple attack penalty is -3/-6 (-2/-4 "
            "with agile weapons).\n- **Precision:** your first hit each round deals **1d8 precision** damage "
            "extra.\n- **Outwit:** **+2 circumstance bonus** to Deception, Intimidation, Stealth and Recall "
            "Knowledge against it, and **+1 circumstance bonus** to AC against its attacks.",
            "Выберите преимущество против добычи:\n\n- **Шквал:** штраф за множественную атаку -3/-6 (-2/-4 с "
            "проворным оружием).\n- **Точность:** первое попадание за раунд наносит дополнительно **1к8 урона "
            "точности**.\n- **Хитрость:** **бонус обстоятельства +2** к Обману, Запугиванию, Скрытности и "
            "Вспоминанию знаний против неё и **бонус обстоятельства +1** к КБ против её атак.",
            "Elige una ventaja contra tu presa:\n\n- **Ráfaga:** tu penalizador por ataque múltiple es -3/-6 "
            "(-2/-4 con armas ágiles).\n- **Precisión:** tu primer impacto de cada asalto inflige **1d8 de daño "
            "de precisión** adicional.\n- **Astucia:** **bonificador de circunstancia +2** a Engaño, "
            "Intimidación, Sigilo y Recordar conocimiento contra ella, y **+1 de circunstancia** a la CA contra "
            "sus ataques.", dice=["1d8"]),
    expertise("ranger-will-expertise", "ranger", 3, "Will", "Воле", "Voluntad"),
    feature("ranger-weapon-expertise", "ranger", 5, ("Ranger Weapon Expertise", "Оружейный опыт следопыта",
                                                     "Pericia con armas del explorador"),
            "You become an **expert** with simple and martial weapons and unarmed attacks, and gain their "
            "critical specialization effects against your hunted prey.",
            "Вы становитесь **экспертом** в простом и воинском оружии и безоружных атаках и получаете эффекты "
            "их критической специализации против своей добычи.",
            "Pasas a **experto** en armas sencillas y marciales y ataques sin armas, y obtienes sus efectos de "
            "especialización crítica contra tu presa."),
    feature("ranger-trackless-journey", "ranger", 5, ("Trackless Journey", "Путь без следа", "Viaje sin rastro"),
            "You leave no trail: you count as always Covering Tracks while moving at full Speed, and you ignore "
            "non-magical difficult terrain while exploring.",
            "Вы не оставляете следов: при движении на полной Скорости вы всегда Заметаете следы и игнорируете "
            "немагическую труднопроходимую местность во время исследования.",
            "No dejas rastro: cuentas como si siempre Ocultaras el rastro al moverte a Velocidad completa, e "
            "ignoras el terreno difícil no mágico durante la exploración."),
    # Rogue
    feature("rogue-sneak-attack", "rogue", 1, ("Sneak Attack", "Скрытая атака", "Ataque furtivo"),
            "When you Strike an off-guard creature with an agile or finesse melee weapon, an unarmed attack or a "
            "ranged weapon, you deal **1d6 precision** damage extra. At 5th level it rises to **2d6**.",
            "Нанося Удар застигнутому врасплох существу проворным или изящным рукопашным оружием, безоружной "
            "атакой или дальнобойным оружием, вы наносите дополнительно **1к6 урона точности**. На 5-м уровне — "
            "**2к6**.",
            "Cuando das un Golpe a una criatura desprevenida con un arma cuerpo a cuerpo ágil o sutil, un ataque "
            "sin armas o un arma a distancia, infliges **1d6 de daño de precisión** adicional. A 5.º nivel sube "
            "a **2d6**.", dice=["1d6", "2d6"]),
    feature("rogue-surprise-attack", "rogue", 1, ("Surprise Attack", "Внезапная атака", "Ataque sorpresa"),
            "In the first round of combat, if you rolled Deception or Stealth for initiative, creatures that "
            "haven't acted yet are off-guard to you.",
            "В первом раунде боя, если вы бросали инициативу Обманом или Скрытностью, существа, ещё не "
            "действовавшие, застигнуты вами врасплох.",
            "En el primer asalto de combate, si tiraste Engaño o Sigilo para la iniciativa, las criaturas que aún "
            "no han actuado están desprevenidas ante ti."),
    feature("rogue-deny-advantage", "rogue", 3, ("Deny Advantage", "Отказ в преимуществе", "Negar ventaja"),
            "You aren't off-guard to hidden, undetected or flanking creatures of your level or lower, or to "
            "creatures of your level or lower using surprise attack.",
            "Вы не застигнуты врасплох спрятанными, незамеченными или фланкирующими существами вашего уровня или "
            "ниже, а также внезапной атакой таких существ.",
            "No estás desprevenido ante criaturas escondidas, no detectadas o que te flanquean de tu nivel o "
            "inferior, ni ante su ataque sorpresa."),
    feature("rogue-weapon-tricks", "rogue", 5, ("Weapon Tricks", "Хитрости с оружием", "Trucos con armas"),
            "You become an **expert** with simple weapons, rapiers, saps, shortbows, shortswords and unarmed "
            "attacks, and you gain their critical specialization effects against off-guard foes.",
            "Вы становитесь **экспертом** в простом оружии, рапирах, дубинках, коротких луках, коротких мечах и "
            "безоружных атаках и получаете их эффекты критической специализации против застигнутых врасплох.",
            "Pasas a **experto** con armas sencillas, estoques, porras, arcos cortos, espadas cortas y ataques sin "
            "armas, y obtienes sus efectos de especialización crítica contra enemigos desprevenidos."),
    feature("rogue-racket-thief", "rogue/thief", 1, ("Thief Racket", "Промысел вора", "Artimaña de ladrón"),
            "When you Strike with a finesse melee weapon, you add your **Dexterity** modifier to damage instead "
            "of Strength. You are trained in Thievery.",
            "Ударяя изящным рукопашным оружием, вы добавляете к урону модификатор **Ловкости** вместо Силы. Вы "
            "обучены Воровству.",
            "Cuando das un Golpe con un arma cuerpo a cuerpo sutil, sumas tu modificador de **Destreza** al daño "
            "en lugar de Fuerza. Estás entrenado en Latrocinio."),
    feature("rogue-racket-ruffian", "rogue/ruffian", 1, ("Ruffian Racket", "Промысел громилы", "Artimaña de rufián"),
            "You can deal sneak attack with any simple weapon, and gain its critical specialization when you "
            "critically hit an off-guard foe with a simple weapon of d8 damage or less. You are trained in medium "
            "armour and Intimidation.",
            "Вы можете наносить скрытую атаку любым простым оружием и получаете его критическую специализацию, "
            "критически попадая по застигнутому врасплох простым оружием с костью урона не больше к8. Вы обучены "
            "средним доспехам и Запугиванию.",
            "Puedes hacer ataque furtivo con cualquier arma sencilla y obtienes su especialización crítica al "
            "hacer un crítico a un enemigo desprevenido con un arma sencilla de d8 de daño o menos. Estás "
            "entrenado en armadura intermedia e Intimidación."),
    feature("rogue-racket-mastermind", "rogue/mastermind", 1, ("Mastermind Racket", "Промысел кукловода",
                                                                "Artimaña de cerebro"),
            "When you succeed at Recall Knowledge to identify a creature, it is off-guard to your attacks until "
            "the start of your next turn (1 minute on a critical success). You are trained in Society and one "
            "Lore; Intelligence can be your key attribute.",
            "Если вы успешно Вспоминаете знания, чтобы опознать существо, оно застигнуто вами врасплох до начала "
            "вашего следующего хода (на 1 минуту при критическом успехе). Вы обучены Обществу и одному Знанию; "
            "ключевой характеристикой может быть Интеллект.",
            "Cuando tienes éxito al Recordar conocimiento para identificar a una criatura, queda desprevenida "
            "ante tus ataques hasta el inicio de tu siguiente turno (1 minuto con un éxito crítico). Estás "
            "entrenado en Sociedad y un Saber; la Inteligencia puede ser tu atributo clave."),
    feature("rogue-racket-scoundrel", "rogue/scoundrel", 1, ("Scoundrel Racket", "Промысел проходимца",
                                                              "Artimaña de sinvergüenza"),
            "When you Feint successfully, the target is off-guard to all your melee attacks until the end of your "
            "next turn (a critical success: to everyone's). You are trained in Deception and Diplomacy.",
            "Успешный Финт делает цель застигнутой врасплох для всех ваших рукопашных атак до конца вашего "
            "следующего хода (при критическом успехе — для атак всех). Вы обучены Обману и Дипломатии.",
            "Cuando tienes éxito al Fintar, el objetivo queda desprevenido ante todos tus ataques cuerpo a cuerpo "
            "hasta el final de tu siguiente turno (con un éxito crítico, ante los de todos). Estás entrenado en "
            "Engaño y Diplomacia."),
    # Witch
    feature("witch-spellcasting", "witch", 1, ("Witch Spellcasting", "Ведьмовское колдовство",
                                               "Lanzamiento de conjuros de bruja"),
            "You cast spells of your patron's tradition using **Intelligence**, preparing them each morning by "
            "communing with your familiar. At 1st level you have five cantrips and two 1st-rank slots; new ranks "
            "open at every odd level (3rd rank at 5th).",
            "Вы творите заклинания традиции покровителя с помощью **Интеллекта**, готовя их каждое утро через "
            "общение с фамильяром. На 1-м уровне у вас пять заговоров и две ячейки 1-го ранга; новые ранги "
            "открываются на каждом нечётном уровне (3-й ранг — на 5-м).",
            "Lanzas conjuros de la tradición de tu patrón con **Inteligencia** y los preparas cada mañana "
            "comulgando con tu familiar. A 1.er nivel tienes cinco trucos y dos espacios de rango 1; cada nivel "
            "impar abre un rango nuevo (rango 3 a 5.º)."),
    feature("witch-familiar", "witch", 1, ("Witch's Familiar", "Фамильяр ведьмы", "Familiar de bruja"),
            "Your patron sends a familiar that stores your spells: it knows every spell you prepare from. It has "
            "one extra familiar ability; losing it means a week of rites to call it back.",
            "Покровитель посылает фамильяра, хранящего ваши заклинания: он знает все, что вы готовите. У него на "
            "одну способность фамильяра больше; потеряв его, вы неделю проводите обряды, чтобы призвать вновь.",
            "Tu patrón te envía un familiar que guarda tus conjuros: conoce todos los que preparas. Tiene una "
            "habilidad de familiar adicional; si lo pierdes, necesitas una semana de ritos para recuperarlo."),
    feature("witch-hexes", "witch", 1, ("Hexes", "Порчи", "Maleficios"),
            "You have a focus pool of **1 Focus Point** and learn your patron's hex cantrip and the hex "
            "*patron's puppet*. You can cast only one hex per turn.",
            "У вас запас фокуса в **1 очко фокуса**, вы знаете заговор-порчу покровителя и порчу *марионетка "
            "покровителя*. За ход можно сотворить только одну порчу.",
            "Tienes una reserva de **1 Punto de Foco** y conoces el truco de maleficio de tu patrón y el "
            "maleficio *títere del patrón*. Solo puedes lanzar un maleficio por turno."),
    expertise("witch-fortitude-expertise", "witch", 5, "Fortitude", "Стойкости", "Fortaleza"),
]

PATRONS = [
    ("starless_shadow", ("Starless Shadow", "Беззвёздная тень", "Sombra sin estrellas"),
     ("occult", "оккультная", "oculta"), ("Occultism", "Оккультизм", "Ocultismo"),
     ("*shroud of night*", "*покров ночи*", "*manto de la noche*"),
     ("wraps a foe in darkness that dims its sight", "окутывает врага тьмой, мешающей видеть",
      "envuelve a un enemigo en una oscuridad que le nubla la vista")),
    ("the_resentment", ("The Resentment", "Обида", "El Resentimiento"), ("occult", "оккультная", "oculta"),
     ("Occultism", "Оккультизм", "Ocultismo"), ("*evil eye*", "*дурной глаз*", "*mal de ojo*"),
     ("keeps a foe frightened while you sustain it", "держит врага напуганным, пока вы её поддерживаете",
      "mantiene asustado a un enemigo mientras lo mantienes")),
    ("silence_in_snow", ("Silence in Snow", "Тишина в снегу", "Silencio en la nieve"),
     ("primal", "природная", "primigenia"), ("Nature", "Природа", "Naturaleza"),
     ("*clinging ice*", "*цепкий лёд*", "*hielo adherente*"),
     ("deals cold damage and slows a foe's steps", "наносит урон холодом и сковывает шаги врага",
      "causa daño por frío y entorpece los pasos del enemigo")),
    ("the_inscribed_one", ("The Inscribed One", "Начертанный", "El Inscrito"), ("arcane", "арканная", "arcana"),
     ("Arcana", "Аркана", "Arcanos"), ("*discern secrets*", "*раскрытие тайн*", "*discernir secretos*"),
     ("helps an ally Recall Knowledge or Seek", "помогает союзнику Вспомнить знания или Искать",
      "ayuda a un aliado a Recordar conocimiento o Buscar")),
    ("wilding_steward", ("Wilding Steward", "Хранитель дикой природы", "Custodio de lo salvaje"),
     ("primal", "природная", "primigenia"), ("Nature", "Природа", "Naturaleza"),
     ("*wilding word*", "*слово дикости*", "*palabra salvaje*"),
     ("makes animals and plants balk at attacking you", "заставляет зверей и растения медлить с атакой на вас",
      "hace que animales y plantas duden en atacarte")),
    ("spinner_of_threads", ("Spinner of Threads", "Прядильщица нитей", "Hilandera de destinos"),
     ("occult", "оккультная", "oculta"), ("Occultism", "Оккультизм", "Ocultismo"),
     ("*nudge fate*", "*толчок судьбы*", "*empujar el destino*"),
     ("adds a small status bonus to an ally's next check", "даёт союзнику небольшой бонус состояния к следующей "
      "проверке", "da a un aliado un pequeño bonificador de estado a su siguiente prueba")),
    ("faith_flamekeeper", ("Faith's Flamekeeper", "Хранитель пламени веры", "Guardián de la llama de la fe"),
     ("divine", "божественная", "divina"), ("Religion", "Религия", "Religión"),
     ("*stoke the heart*", "*разжечь сердце*", "*avivar el corazón*"),
     ("fires an ally's attacks with extra damage", "разжигает атаки союзника дополнительным уроном",
      "enardece los ataques de un aliado con daño adicional")),
]

for key, title, tradition, skill, hex_name, hex_effect in PATRONS:
    ROWS.append(feature(
        f"witch-patron-{key.replace('_', '-')}", f"witch/{key}", 1,
        (f"Patron: {title[0]}", f"Покровитель: {title[1]}", f"Patrón: {title[2]}"),
        f"Your spells come from the **{tradition[0]}** tradition and you are trained in {skill[0]}. Your hex "
        f"cantrip is {hex_name[0]}, which {hex_effect[0]}.",
        f"Ваша традиция заклинаний — **{tradition[1]}**, вы обучены навыку {skill[1]}. Ваш заговор-порча — "
        f"{hex_name[1]}: он {hex_effect[1]}.",
        f"Tus conjuros son de la tradición **{tradition[2]}** y estás entrenado en {skill[2]}. Tu truco de "
        f"maleficio es {hex_name[2]}, que {hex_effect[2]}."))

ROWS += [
    # Wizard
    spellcasting("wizard", ("arcane", "арканные", "arcanos"), ("Arcane Spellcasting", "Арканное колдовство",
                                                               "Lanzamiento de conjuros arcanos"),
                 True, "Intelligence", "Интеллекта", "Inteligencia"),
    feature("wizard-spellbook", "wizard", 1, ("Spellbook", "Книга заклинаний", "Libro de conjuros"),
            "Your spellbook holds ten arcane cantrips and five 1st-rank spells; you prepare only spells written in "
            "it. Each new level adds two spells of a rank you can cast, and you can Learn more in downtime.",
            "В вашей книге заклинаний десять арканных заговоров и пять заклинаний 1-го ранга; готовить можно "
            "только записанные в ней. Каждый новый уровень добавляет два заклинания доступного ранга, а в "
            "свободное время можно Изучить ещё.",
            "Tu libro de conjuros contiene diez trucos arcanos y cinco conjuros de rango 1; solo preparas los que "
            "están en él. Cada nivel nuevo añade dos conjuros de un rango que puedas lanzar, y puedes Aprender más "
            "en tiempo libre."),
    feature("wizard-arcane-bond", "wizard", 1, ("Arcane Bond", "Арканная связь", "Vínculo arcano"),
            "**Drain Bonded Item (free action, once per day):** during your turn, before casting a spell, draw on "
            "your bonded item to recast a spell you already cast today without spending a slot.",
            "**Опустошить связанный предмет (свободное действие, раз в день):** в свой ход, перед сотворением, "
            "возьмите силу из связанного предмета и повторно сотворите уже сотворённое сегодня заклинание без "
            "ячейки.",
            "**Drenar objeto vinculado (acción gratuita, una vez al día):** en tu turno, antes de lanzar un "
            "conjuro, usa tu objeto vinculado para volver a lanzar un conjuro que ya lanzaste hoy sin gastar "
            "espacio.", limit=1),
    feature("wizard-arcane-thesis", "wizard", 1, ("Arcane Thesis", "Арканный тезис", "Tesis arcana"),
            "Your studies earned a thesis: Experimental Spellshaping, Improved Familiar Attunement, Spell "
            "Blending, Spell Substitution or Staff Nexus, each bending your spellcasting its own way.",
            "Ваши исследования завершились тезисом: экспериментальное формирование, улучшенная связь с "
            "фамильяром, смешение заклинаний, замена заклинаний или средоточие посоха — каждый по-своему меняет "
            "колдовство.",
            "Tus estudios culminaron en una tesis: Moldeado experimental, Sintonía mejorada con el familiar, "
            "Mezcla de conjuros, Sustitución de conjuros o Nexo del bastón, cada una altera tu magia a su modo."),
    expertise("wizard-reflex-expertise", "wizard", 5, "Reflex", "Реакции", "Reflejos"),
]

SCHOOLS = [
    ("ars_grammatica", ("Ars Grammatica", "Арс грамматика", "Ars grammatica"),
     ("*protective wards*", "*защитные обереги*", "*salvaguardas protectoras*"),
     ("runes, words and the structure of magic itself", "руны, слова и саму структуру магии",
      "las runas, las palabras y la estructura misma de la magia")),
    ("battle_magic", ("Battle Magic", "Боевая магия", "Magia de batalla"),
     ("*force bolt*", "*силовой снаряд*", "*proyectil de fuerza*"),
     ("spells that win fights", "заклинания, выигрывающие бои", "los conjuros que ganan combates")),
    ("unified_magical_theory", ("Unified Magical Theory", "Единая теория магии", "Teoría mágica unificada"),
     ("*hand of the apprentice*", "*рука ученика*", "*mano del aprendiz*"),
     ("the whole arcane list without favourites; you gain no curriculum slot but can Drain your bonded item "
      "twice", "весь арканный список без предпочтений; ячеек учебной программы нет, зато связанный предмет "
      "можно Опустошать дважды", "toda la lista arcana sin favoritos; no tienes espacio de plan de estudios, "
      "pero puedes Drenar el objeto vinculado dos veces")),
    ("protean_form", ("Protean Form", "Изменчивая форма", "Forma proteica"),
     ("*scramble body*", "*смятение плоти*", "*revolver el cuerpo*"),
     ("change of shape and flesh", "изменение формы и плоти", "el cambio de forma y de carne")),
    ("the_boundary", ("The Boundary", "Граница", "El Límite"),
     ("*fortify summoning*", "*укрепление призыва*", "*fortalecer convocación*"),
     ("the borders between worlds, summoning and the dead", "границы миров, призыв и мёртвых",
      "las fronteras entre mundos, la convocación y los muertos")),
    ("mentalism", ("Mentalism", "Ментализм", "Mentalismo"),
     ("*charming push*", "*чарующий толчок*", "*empujón encantador*"),
     ("minds, memory and illusion", "разум, память и иллюзии", "la mente, la memoria y la ilusión")),
    ("civic_wizardary", ("Civic Wizardry", "Гражданская магия", "Magia cívica"),
     ("*earthworks*", "*земляные работы*", "*movimiento de tierras*"),
     ("magic that builds and serves communities", "магию, что строит и служит обществу",
      "la magia que construye y sirve a la comunidad")),
]

CURRICULUM_SLOT = ("one extra slot of each rank for its curriculum spells, ",
                   "одну дополнительную ячейку каждого ранга для заклинаний её программы, ",
                   "un espacio adicional de cada rango para los conjuros de su plan de estudios, ")

for key, title, spell_name, focus in SCHOOLS:
    # Unified theory trades the curriculum slot for a second drain of the bonded item, said in its focus text.
    slot = ("", "", "") if key == "unified_magical_theory" else CURRICULUM_SLOT
    ROWS.append(feature(
        f"wizard-school-{key.replace('_', '-')}", f"wizard/{key}", 1,
        (f"School: {title[0]}", f"Школа: {title[1]}", f"Escuela: {title[2]}"),
        f"Your school studies {focus[0]}. You gain {slot[0]}a focus pool of **1 Focus Point** and the school "
        f"spell {spell_name[0]}.",
        f"Ваша школа изучает {focus[1]}. Вы получаете {slot[1]}запас фокуса в **1 очко фокуса** и школьное "
        f"заклинание {spell_name[1]}.",
        f"Tu escuela estudia {focus[2]}. Obtienes {slot[2]}una reserva de **1 Punto de Foco** y el conjuro de "
        f"escuela {spell_name[2]}."))

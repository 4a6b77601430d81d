"""General and skill feats of the Pathfinder 2 catalogue; see pf2_feats.py for the row layout."""

ROWS = [
    ("adopted_ancestry", "general", 1, [], [], None, None, False,
     ("Adopted Ancestry", "Приёмное происхождение", "Ascendencia adoptiva"),
     ("You grew up among people of another common ancestry. Choose it: from now on you may take its ancestry "
      "feats as long as they do not depend on that ancestry's body or senses.",
      "Вы выросли среди народа другого распространённого происхождения. Выберите его: теперь вы можете брать "
      "его черты происхождения, если они не зависят от тела или чувств этого народа.",
      "Creciste entre gentes de otra ascendencia común. Elígela: a partir de ahora puedes tomar sus dotes de "
      "ascendencia siempre que no dependan del cuerpo o los sentidos de esa ascendencia."), []),
    ("armor_proficiency", "general", 1, [], [], None, None, True,
     ("Armor Proficiency", "Владение доспехами", "Competencia con armadura"),
     ("You become trained in the next armor category you lack: light armor first, then medium, then heavy. "
      "When your class raises your unarmored defense to expert, these categories rise with it.\n\n"
      "You can take this feat more than once, each time for the next category.",
      "Вы становитесь обученным следующей категорией доспехов, которой ещё не владеете: сначала лёгкими, затем "
      "средними, затем тяжёлыми. Когда класс поднимает вашу защиту без доспехов до эксперта, эти категории "
      "растут вместе с ней.\n\nЧерту можно брать несколько раз, каждый раз для следующей категории.",
      "Pasas a estar entrenado en la siguiente categoría de armadura que te falte: primero ligera, luego media "
      "y luego pesada. Cuando tu clase sube tu defensa sin armadura a experto, estas categorías suben con ella."
      "\n\nPuedes tomar esta dote varias veces, cada vez para la categoría siguiente."), []),
    ("breath_control", "general", 1, [], [], None, None, False,
     ("Breath Control", "Контроль дыхания", "Control de la respiración"),
     ("You can hold your breath 25 times longer than usual before you begin to suffocate.\n\n"
      "You gain a +1 circumstance bonus to saving throws against inhaled threats such as inhaled poisons, and "
      "when you roll a success against one you get a critical success instead.",
      "Вы можете задерживать дыхание в 25 раз дольше обычного, прежде чем начнёте задыхаться.\n\n"
      "Вы получаете бонус обстоятельства +1 к спасброскам против вдыхаемых угроз, например вдыхаемых ядов, а "
      "успех против них становится критическим успехом.",
      "Puedes contener la respiración 25 veces más de lo normal antes de empezar a asfixiarte.\n\n"
      "Obtienes un bonificador de circunstancia +1 a las salvaciones contra amenazas inhaladas, como venenos "
      "inhalados, y un éxito contra ellas se convierte en éxito crítico."), []),
    ("canny_acumen", "general", 1, [], [], None, None, True,
     ("Canny Acumen", "Проницательность", "Perspicacia astuta"),
     ("Choose Fortitude, Reflex, Will or Perception. You become an expert in it; at level 17 you become a "
      "master. You can take this feat more than once, choosing a different option each time.",
      "Выберите Стойкость, Реакцию, Волю или Восприятие. Вы становитесь в нём экспертом, а на 17 уровне — "
      "мастером. Черту можно брать несколько раз, каждый раз выбирая другое.",
      "Elige Fortaleza, Reflejos, Voluntad o Percepción. Pasas a ser experto en ella y, a nivel 17, maestro. "
      "Puedes tomar esta dote varias veces, eligiendo una opción distinta cada vez."), []),
    ("diehard", "general", 1, [], [], None, None, False,
     ("Diehard", "Несгибаемый", "Duro de pelar"),
     ("You die when your dying value reaches 5 instead of 4.",
      "Вы умираете, когда значение состояния «при смерти» достигает 5, а не 4.",
      "Mueres cuando tu valor de moribundo llega a 5 en lugar de a 4."), []),
    ("fast_recovery", "general", 1, [], [], None, None, False,
     ("Fast Recovery", "Быстрое восстановление", "Recuperación rápida"),
     ("You regain twice as many Hit Points from a night's rest.\n\n"
      "Each success at a Fortitude save against an ongoing disease or poison lowers its stage by 2 (1 if it is "
      "virulent), and each critical success lowers it by 3 (2 if virulent).",
      "Ночной отдых восстанавливает вам вдвое больше очков здоровья.\n\n"
      "Каждый успех спасброска Стойкости против продолжающейся болезни или яда снижает её стадию на 2 (на 1, "
      "если она вирулентна), а каждый критический успех — на 3 (на 2 для вирулентной).",
      "Recuperas el doble de Puntos de Golpe al descansar una noche.\n\n"
      "Cada éxito en una salvación de Fortaleza contra una enfermedad o veneno en curso reduce su fase en 2 "
      "(1 si es virulento) y cada éxito crítico la reduce en 3 (2 si es virulento)."), []),
    ("feather_step", "general", 1, [], [], None, None, False,
     ("Feather Step", "Лёгкий шаг", "Paso de pluma"),
     ("You can Step into difficult terrain.",
      "Вы можете совершать Шаг в труднопроходимую местность.",
      "Puedes dar un Paso hacia terreno difícil."), []),
    ("fleet", "general", 1, [], [], None, None, False,
     ("Fleet", "Быстроногий", "Veloz"),
     ("Your Speed increases by 5 feet.",
      "Ваша Скорость увеличивается на 5 футов.",
      "Tu Velocidad aumenta en 5 pies."), []),
    ("incredible_initiative", "general", 1, [], [], None, None, False,
     ("Incredible Initiative", "Невероятная инициатива", "Iniciativa increíble"),
     ("You gain a +2 circumstance bonus to initiative rolls.",
      "Вы получаете бонус обстоятельства +2 к броскам инициативы.",
      "Obtienes un bonificador de circunstancia +2 a las tiradas de iniciativa."), []),
    ("shield_block", "general", 1, [], [], "reaction", None, False,
     ("Shield Block", "Блок щитом", "Bloqueo con escudo"),
     ("**Trigger** While your shield is raised, you would take physical damage from an attack.\n\n"
      "The shield takes the blow: the damage is reduced by the shield's Hardness, and you and the shield each "
      "take whatever damage remains.",
      "**Триггер** Пока ваш щит поднят, вы должны получить физический урон от атаки.\n\n"
      "Щит принимает удар: урон уменьшается на Твёрдость щита, а остаток урона получаете и вы, и щит.",
      "**Desencadenante** Con el escudo alzado, vas a recibir daño físico de un ataque.\n\n"
      "El escudo recibe el golpe: el daño se reduce en la Dureza del escudo, y tanto tú como el escudo recibís "
      "el daño restante."), []),
    ("toughness", "general", 1, [], [], None, None, False,
     ("Toughness", "Стойкость к ранам", "Dureza"),
     ("Your maximum Hit Points increase by your level. The DC of your recovery checks is 9 + your dying value "
      "instead of 10 + your dying value.",
      "Ваш максимум очков здоровья увеличивается на ваш уровень. КС ваших проверок восстановления равна 9 + "
      "значение «при смерти», а не 10 + это значение.",
      "Tus Puntos de Golpe máximos aumentan en tu nivel. La CD de tus pruebas de recuperación es 9 + tu valor "
      "de moribundo en lugar de 10 + ese valor."), []),
    ("weapon_proficiency", "general", 1, [], [], None, None, True,
     ("Weapon Proficiency", "Владение оружием", "Competencia con arma"),
     ("You become trained in all martial weapons. If you already are, you instead become trained in one "
      "advanced weapon of your choice. Your rank with them rises when your class raises your rank with simple "
      "weapons.\n\nYou can take this feat more than once, each time for another advanced weapon.",
      "Вы становитесь обученным всем воинским оружием. Если вы уже им владеете, вместо этого вы становитесь "
      "обученным одному выбранному улучшенному оружию. Ваш ранг с ними растёт, когда класс поднимает ранг с "
      "простым оружием.\n\nЧерту можно брать несколько раз, каждый раз для другого улучшенного оружия.",
      "Pasas a estar entrenado en todas las armas marciales. Si ya lo estás, en su lugar te entrenas en un arma "
      "avanzada a tu elección. Tu rango con ellas sube cuando tu clase sube tu rango con las armas sencillas."
      "\n\nPuedes tomar esta dote varias veces, cada vez para otra arma avanzada."), []),
    ("ride", "general", 1, [], [], None, None, False,
     ("Ride", "Верховая езда", "Montar"),
     ("You automatically succeed when you Mount a willing creature. When you Command an Animal that is your "
      "mount to take a move action, such as Stride, you succeed automatically instead of rolling.",
      "Вы автоматически преуспеваете, садясь верхом на согласное существо. Когда вы Командуете животным, "
      "которое служит вам скакуном, совершить действие перемещения, например Перемещение, вы преуспеваете "
      "автоматически, без броска.",
      "Tienes éxito automático al Montar en una criatura dispuesta. Cuando Ordenas a un animal que es tu "
      "montura que haga una acción de movimiento, como Zancada, tienes éxito automático sin tirar."), []),
    ("ancestral_paragon", "general", 3, [], [], None, None, False,
     ("Ancestral Paragon", "Образец своего народа", "Paragón ancestral"),
     ("You gain a level 1 ancestry feat.",
      "Вы получаете черту происхождения 1 уровня.",
      "Obtienes una dote de ascendencia de nivel 1."), []),
    ("untrained_improvisation", "general", 3, [], [], None, None, False,
     ("Untrained Improvisation", "Импровизация без обучения", "Improvisación sin entrenamiento"),
     ("Your proficiency bonus to skill checks you are untrained in equals half your level instead of +0. From "
      "level 7 it equals your full level. You still cannot use actions that require being trained.",
      "Ваш бонус мастерства к проверкам навыков, которым вы не обучены, равен половине вашего уровня, а не +0. "
      "С 7 уровня он равен вашему уровню. Действия, требующие обучения, по-прежнему недоступны.",
      "Tu bonificador por competencia a las pruebas de habilidad en que no estás entrenado es la mitad de tu "
      "nivel en lugar de +0. Desde nivel 7 es igual a tu nivel. Sigues sin poder usar acciones que exijan "
      "estar entrenado."), []),
]

# Skill feats.
ROWS += [
    ("assurance", "skill", 1, [], ["fortune"], None, None, True,
     ("Assurance", "Гарантия", "Seguridad"),
     ("Choose a skill you are trained in. Instead of rolling a check with it, you can take a result of 10 + your "
      "proficiency bonus, adding no other bonuses, penalties or modifiers.\n\n"
      "You can take this feat more than once, for a different skill each time.",
      "Выберите навык, которому вы обучены. Вместо броска проверки этого навыка вы можете взять результат 10 + "
      "ваш бонус мастерства, без прочих бонусов, штрафов и модификаторов.\n\n"
      "Черту можно брать несколько раз, каждый раз для другого навыка.",
      "Elige una habilidad en la que estés entrenado. En lugar de tirar una prueba de ella puedes tomar un "
      "resultado de 10 + tu bonificador por competencia, sin sumar ningún otro bonificador, penalizador ni "
      "modificador.\n\nPuedes tomar esta dote varias veces, cada vez para otra habilidad."), []),
    ("battle_medicine", "skill", 1, [], ["healing", "manipulate"], 1, {"skills": {"medicine": 1}}, False,
     ("Battle Medicine", "Полевая медицина", "Medicina de combate"),
     ("Holding or wearing a healer's toolkit, you patch up yourself or an adjacent ally in the middle of a "
      "fight. Attempt a Medicine check with the DC and results of Treat Wounds, but the target does not lose "
      "the wounded condition.\n\n"
      "- **Critical success** The target regains 4d8 Hit Points.\n"
      "- **Success** The target regains 2d8 Hit Points.\n"
      "- **Critical failure** The target takes 1d8 damage.\n\n"
      "DC 15 when trained; as an expert you may choose DC 20 for 10 more Hit Points, as a master DC 30 for 30 "
      "more, as a legend DC 40 for 50 more. The target is then immune to your Battle Medicine for 1 day.",
      "Держа или нося набор лекаря, вы подлатываете себя или соседнего союзника прямо в бою. Совершите "
      "проверку Медицины с КС и результатами Лечения ран, но цель не теряет состояние «ранен».\n\n"
      "- **Критический успех** Цель восстанавливает 4к8 ОЗ.\n"
      "- **Успех** Цель восстанавливает 2к8 ОЗ.\n"
      "- **Критический провал** Цель получает 1к8 урона.\n\n"
      "КС 15 для обученного; эксперт может выбрать КС 20 ради ещё 10 ОЗ, мастер — КС 30 ради ещё 30, легенда — "
      "КС 40 ради ещё 50. После этого цель невосприимчива к вашей Полевой медицине на 1 день.",
      "Con un botiquín de sanador en la mano o encima, curas en plena lucha a ti mismo o a un aliado "
      "adyacente. Haz una prueba de Medicina con la CD y los resultados de Tratar heridas, pero el objetivo no "
      "pierde el estado herido.\n\n"
      "- **Éxito crítico** El objetivo recupera 4d8 Puntos de Golpe.\n"
      "- **Éxito** El objetivo recupera 2d8 Puntos de Golpe.\n"
      "- **Fallo crítico** El objetivo sufre 1d8 de daño.\n\n"
      "CD 15 si estás entrenado; como experto puedes elegir CD 20 para 10 PG más, como maestro CD 30 para 30 "
      "más y como legendario CD 40 para 50 más. Después el objetivo es inmune a tu Medicina de combate 1 día."),
     ["4d8", "2d8", "1d8"]),
    ("cat_fall", "skill", 1, [], [], None, {"skills": {"acrobatics": 1}}, False,
     ("Cat Fall", "Кошачье падение", "Caída felina"),
     ("You treat falls as 10 feet shorter. As an expert in Acrobatics they count as 25 feet shorter, as a "
      "master 50 feet shorter, and as a legend you always land on your feet and take no damage from a fall.",
      "Вы считаете любое падение на 10 футов короче. Эксперт в Акробатике считает его на 25 футов короче, "
      "мастер — на 50, а легенда всегда приземляется на ноги и не получает урона от падения.",
      "Tratas las caídas como si fueran 10 pies más cortas. Como experto en Acrobacias cuentan 25 pies menos, "
      "como maestro 50 pies menos y, como legendario, siempre caes de pie y no sufres daño por caída."), []),
    ("combat_climber", "skill", 1, [], [], None, {"skills": {"athletics": 1}}, False,
     ("Combat Climber", "Боевой скалолаз", "Escalador de combate"),
     ("You can Climb with your hands full, and you are not off-guard while you Climb.",
      "Вы можете Лазать с занятыми руками и не становитесь застигнутым врасплох, пока Лазаете.",
      "Puedes Trepar con las manos ocupadas y no estás desprevenido mientras Trepas."), []),
    ("dubious_knowledge", "skill", 1, [], [], None, None, False,
     ("Dubious Knowledge", "Сомнительные знания", "Conocimiento dudoso"),
     ("When you fail (but do not critically fail) a check to Recall Knowledge with a skill you are trained in, "
      "you still learn one true fact and one false one, without knowing which is which.",
      "Когда вы проваливаете (но не критически) проверку Вспомнить информацию навыком, которому обучены, вы всё "
      "равно узнаёте один верный и один ложный факт, не зная, какой из них какой.",
      "Cuando fallas (sin fallo crítico) una prueba de Recordar conocimiento con una habilidad en que estás "
      "entrenado, aun así obtienes un dato cierto y otro falso, sin saber cuál es cuál."), []),
    ("experienced_smuggler", "skill", 1, [], [], None, {"skills": {"stealth": 1}}, False,
     ("Experienced Smuggler", "Опытный контрабандист", "Contrabandista experimentado"),
     ("When you use Stealth to hide a small object on yourself, a die roll below 10 counts as 10. As a master "
      "a roll below 15 counts as 15, and as a legend you always succeed.",
      "Когда вы скрываете на себе небольшой предмет с помощью Скрытности, выпавшее на кости значение меньше 10 "
      "считается 10. У мастера меньше 15 считается 15, а легенда всегда преуспевает.",
      "Cuando usas Sigilo para ocultar un objeto pequeño encima, una tirada de dado inferior a 10 cuenta como "
      "10. Como maestro, una inferior a 15 cuenta como 15, y como legendario siempre tienes éxito."), []),
    ("forager", "skill", 1, [], [], None, {"skills": {"survival": 1}}, False,
     ("Forager", "Добытчик", "Forrajeador"),
     ("When you Subsist, a failure counts as a success. A success feeds you and four more creatures (8 as an "
      "expert, 16 as a master, 32 as a legend); a critical success feeds twice that many.",
      "Когда вы Добываете пропитание, провал считается успехом. Успех кормит вас и ещё четырёх существ (8 у "
      "эксперта, 16 у мастера, 32 у легенды); критический успех кормит вдвое больше.",
      "Cuando Subsistes, un fallo cuenta como éxito. Un éxito te alimenta a ti y a cuatro criaturas más (8 "
      "como experto, 16 como maestro, 32 como legendario); un éxito crítico alimenta al doble."), []),
    ("hefty_hauler", "skill", 1, [], [], None, {"skills": {"athletics": 1}}, False,
     ("Hefty Hauler", "Силач-носильщик", "Porteador fornido"),
     ("Both your maximum Bulk and the Bulk at which you become encumbered increase by 2.",
      "И ваш предельный Вес, и Вес, с которого вы становитесь перегруженным, увеличиваются на 2.",
      "Tanto tu Impedimenta máxima como la Impedimenta a la que quedas impedido aumentan en 2."), []),
    ("intimidating_glare", "skill", 1, [], [], None, {"skills": {"intimidation": 1}}, False,
     ("Intimidating Glare", "Устрашающий взгляд", "Mirada intimidatoria"),
     ("You can Demoralize with a look alone. The action loses the auditory trait and gains the visual one, and "
      "you take no penalty when the target does not understand your language.",
      "Вы можете Деморализовать одним взглядом. Действие теряет признак «слуховой» и получает «визуальный», и вы "
      "не получаете штрафа, если цель не понимает вашего языка.",
      "Puedes Desmoralizar con una sola mirada. La acción pierde el rasgo auditivo y gana el visual, y no "
      "sufres penalizador si el objetivo no entiende tu idioma."), []),
    ("lie_to_me", "skill", 1, [], [], None, {"skills": {"deception": 1}}, False,
     ("Lie to Me", "Меня не обманешь", "Miénteme"),
     ("When someone tries to Lie to you in a conversation you take part in, they roll against your Deception "
      "DC if it is higher than your Perception DC.",
      "Когда кто-то пытается Солгать вам в разговоре, в котором вы участвуете, он бросает против вашего КС "
      "Обмана, если тот выше вашего КС Восприятия.",
      "Cuando alguien intenta Mentirte en una conversación en la que participas, tira contra tu CD de Engaño si "
      "es mayor que tu CD de Percepción."), []),
    ("multilingual", "skill", 1, [], [], None, {"skills": {"society": 1}}, True,
     ("Multilingual", "Полиглот", "Políglota"),
     ("You learn two new languages. As a master of Society you learn one more, and as a legend another one. "
      "You can take this feat more than once.",
      "Вы выучиваете два новых языка. Мастер Общества выучивает ещё один, легенда — ещё один. Черту можно брать "
      "несколько раз.",
      "Aprendes dos idiomas nuevos. Como maestro en Sociedad aprendes uno más, y como legendario otro. Puedes "
      "tomar esta dote varias veces."), []),
    ("natural_medicine", "skill", 1, [], [], None, {"skills": {"nature": 1}}, False,
     ("Natural Medicine", "Природная медицина", "Medicina natural"),
     ("You can use Nature instead of Medicine to Treat Wounds.",
      "Вы можете использовать Природу вместо Медицины для Лечения ран.",
      "Puedes usar Naturaleza en lugar de Medicina para Tratar heridas."), []),
    ("pickpocket", "skill", 1, [], [], None, {"skills": {"thievery": 1}}, False,
     ("Pickpocket", "Карманник", "Carterista"),
     ("You can Steal an object that is closely guarded, such as one in a pocket, without the usual -5 penalty. "
      "As a master of Thievery you can Steal from a creature that is in combat or on guard by spending 2 actions.",
      "Вы можете Украсть тщательно охраняемый предмет, например лежащий в кармане, без обычного штрафа -5. "
      "Мастер Воровства может Украсть у существа, которое сражается или настороже, потратив 2 действия.",
      "Puedes Robar un objeto bien guardado, como uno que está en un bolsillo, sin el penalizador habitual de "
      "-5. Como maestro en Latrocinio puedes Robar a una criatura en combate o en guardia gastando 2 acciones."),
     []),
    ("quick_identification", "skill", 1, [], [], None, None, False,
     ("Quick Identification", "Быстрое опознание", "Identificación rápida"),
     ("You need trained rank in Arcana, Nature, Occultism or Religion. You Identify Magic in 1 minute instead "
      "of 10; as a master it takes 3 actions, and as a legend a single action.",
      "Нужно быть обученным Аркане, Природе, Оккультизму или Религии. Вы Опознаёте магию за 1 минуту вместо 10; "
      "мастер тратит на это 3 действия, а легенда — одно действие.",
      "Necesitas estar entrenado en Arcanos, Naturaleza, Ocultismo o Religión. Identificas magia en 1 minuto "
      "en lugar de 10; como maestro tardas 3 acciones y como legendario una sola acción."), []),
    ("quick_jump", "skill", 1, [], [], None, {"skills": {"athletics": 1}}, False,
     ("Quick Jump", "Быстрый прыжок", "Salto rápido"),
     ("High Jump and Long Jump each cost you 1 action instead of 2, and you do not need to Stride first. If "
      "you skip the Stride, the jump does not fail for lack of a running start.",
      "Прыжок в высоту и Прыжок в длину стоят вам 1 действие вместо 2, и Перемещаться перед ними не нужно. "
      "Без разбега прыжок не проваливается автоматически.",
      "El Salto de altura y el Salto de longitud te cuestan 1 acción en lugar de 2, y no necesitas Zancada "
      "previa. Sin carrerilla el salto no falla automáticamente."), []),
    ("quick_repair", "skill", 1, [], [], None, {"skills": {"crafting": 1}}, False,
     ("Quick Repair", "Быстрый ремонт", "Reparación rápida"),
     ("You Repair an item in 1 minute instead of 10. As a master it takes 3 actions, and as a legend a single "
      "action.",
      "Вы Чините предмет за 1 минуту вместо 10. Мастер тратит на это 3 действия, легенда — одно действие.",
      "Reparas un objeto en 1 minuto en lugar de 10. Como maestro tardas 3 acciones y como legendario una "
      "sola acción."), []),
    ("recognize_spell", "skill", 1, [], ["secret"], "reaction", None, False,
     ("Recognize Spell", "Распознать заклинание", "Reconocer conjuro"),
     ("You need trained rank in Arcana, Nature, Occultism or Religion. **Trigger** A creature you can see casts "
      "a spell you do not have prepared or in your repertoire.\n\n"
      "You know common spells of rank 2 or lower on sight (rank 4 as an expert, 6 as a master, 10 as a "
      "legend). For any other spell, attempt a secret check to Recall Knowledge with the skill of its tradition.\n\n"
      "- **Critical success** You recognize the spell and gain a +1 circumstance bonus to your save or AC "
      "against it.\n"
      "- **Success** You recognize the spell.\n"
      "- **Failure** You do not recognize it.\n"
      "- **Critical failure** You take it for another spell of the GM's choice.",
      "Нужно быть обученным Аркане, Природе, Оккультизму или Религии. **Триггер** Видимое вам существо "
      "накладывает заклинание, которого нет среди ваших подготовленных или в репертуаре.\n\n"
      "Распространённые заклинания 2 ранга и ниже вы узнаёте с первого взгляда (4 ранга эксперт, 6 мастер, "
      "10 легенда). Для прочих совершите тайную проверку Вспомнить информацию навыком его традиции.\n\n"
      "- **Критический успех** Вы узнаёте заклинание и получаете бонус обстоятельства +1 к спасброску или КБ "
      "против него.\n"
      "- **Успех** Вы узнаёте заклинание.\n"
      "- **Провал** Вы не узнаёте его.\n"
      "- **Критический провал** Вы принимаете его за другое заклинание по выбору Мастера.",
      "Necesitas estar entrenado en Arcanos, Naturaleza, Ocultismo o Religión. **Desencadenante** Una criatura "
      "que ves lanza un conjuro que no tienes preparado ni en tu repertorio.\n\n"
      "Reconoces a simple vista los conjuros comunes de rango 2 o inferior (rango 4 como experto, 6 como "
      "maestro, 10 como legendario). Para los demás, haz una prueba secreta de Recordar conocimiento con la "
      "habilidad de su tradición.\n\n"
      "- **Éxito crítico** Reconoces el conjuro y obtienes un bonificador de circunstancia +1 a tu salvación "
      "o CA contra él.\n"
      "- **Éxito** Reconoces el conjuro.\n"
      "- **Fallo** No lo reconoces.\n"
      "- **Fallo crítico** Lo confundes con otro conjuro a elección del DJ."), []),
    ("snare_crafting", "skill", 1, [], [], None, {"skills": {"crafting": 1}}, False,
     ("Snare Crafting", "Изготовление ловушек", "Fabricar trampas"),
     ("You can Craft snares and learn the formulas for four common snares.",
      "Вы можете Изготавливать силки и ловушки и узнаёте формулы четырёх распространённых ловушек.",
      "Puedes Fabricar trampas de lazo y aprendes las fórmulas de cuatro trampas comunes."), []),
    ("steady_balance", "skill", 1, [], [], None, {"skills": {"acrobatics": 1}}, False,
     ("Steady Balance", "Устойчивое равновесие", "Equilibrio firme"),
     ("When you Balance, a success counts as a critical success. You are not off-guard while Balancing on "
      "narrow surfaces or uneven ground, and you can use Acrobatics instead of a Reflex save to Grab an Edge.",
      "Когда вы Балансируете, успех считается критическим успехом. Вы не застигнуты врасплох, Балансируя на "
      "узкой поверхности или неровной земле, и можете использовать Акробатику вместо спасброска Реакции, чтобы "
      "Ухватиться за край.",
      "Cuando Mantienes el equilibrio, un éxito cuenta como éxito crítico. No estás desprevenido al Mantener "
      "el equilibrio sobre superficies estrechas o terreno irregular, y puedes usar Acrobacias en lugar de una "
      "salvación de Reflejos para Agarrarte a un borde."), []),
    ("streetwise", "skill", 1, [], [], None, {"skills": {"society": 1}}, False,
     ("Streetwise", "Знаток улиц", "Callejero"),
     ("You can use Society instead of Diplomacy to Gather Information. In a settlement you know well you can "
      "Recall Knowledge about it as a single action.",
      "Вы можете использовать Общество вместо Дипломатии, чтобы Собирать сведения. В хорошо знакомом поселении "
      "вы можете Вспомнить информацию о нём за одно действие.",
      "Puedes usar Sociedad en lugar de Diplomacia para Reunir información. En un asentamiento que conoces bien "
      "puedes Recordar conocimiento sobre él con una sola acción."), []),
    ("titan_wrestler", "skill", 1, [], [], None, {"skills": {"athletics": 1}}, False,
     ("Titan Wrestler", "Борец с титанами", "Luchador contra titanes"),
     ("You can Disarm, Grapple, Reposition, Shove or Trip creatures up to two sizes larger than you, or up to "
      "three sizes larger as a legend in Athletics.",
      "Вы можете Обезоружить, Схватить, Переместить, Толкнуть или Сбить с ног существ больше вас на два размера, "
      "а легенда Атлетики — на три.",
      "Puedes Desarmar, Presar, Reposicionar, Empujar o Derribar a criaturas hasta dos tamaños mayores que tú, "
      "o hasta tres si eres legendario en Atletismo."), []),
    ("train_animal", "skill", 1, [], ["downtime", "manipulate"], None, {"skills": {"nature": 1}}, False,
     ("Train Animal", "Дрессировка", "Adiestrar animal"),
     ("You spend a week of downtime teaching an animal a basic action, such as Stride or Strike, that it will "
      "perform when you Command it. Attempt a Nature check against a DC the GM sets: on a success it "
      "learns the action.",
      "Вы тратите неделю свободного времени, обучая животное простому действию, например Перемещению или "
      "Удару, которое оно выполнит по вашей Команде. Совершите проверку Природы против КС, назначенного Мастером: "
      "при успехе оно усваивает действие.",
      "Dedicas una semana de tiempo libre a enseñar a un animal una acción básica, como Zancada o Golpe, que "
      "realizará cuando le Ordenes. Haz una prueba de Naturaleza contra una CD que fija el DJ: con un "
      "éxito aprende la acción."), []),
    ("trick_magic_item", "skill", 1, [], ["manipulate"], 1, None, False,
     ("Trick Magic Item", "Обман магического предмета", "Engañar objeto mágico"),
     ("You need trained rank in Arcana, Nature, Occultism or Religion. You try to activate a magic item meant "
      "for a tradition you do not have, rolling the skill that matches the item's tradition against its DC. "
      "On a success you can use it this turn; on a critical failure you cannot try again until your next "
      "daily preparations.",
      "Нужно быть обученным Аркане, Природе, Оккультизму или Религии. Вы пытаетесь активировать магический "
      "предмет чужой традиции, бросая навык этой традиции против КС предмета. При успехе вы можете использовать "
      "его в этот ход; при критическом провале вы не можете повторить попытку до следующих ежедневных "
      "приготовлений.",
      "Necesitas estar entrenado en Arcanos, Naturaleza, Ocultismo o Religión. Intentas activar un objeto "
      "mágico de una tradición que no tienes, tirando la habilidad de esa tradición contra su CD. Con un éxito "
      "puedes usarlo este turno; con un fallo crítico no puedes reintentarlo hasta tus siguientes "
      "preparativos diarios."), []),
    ("underwater_marauder", "skill", 1, [], [], None, {"skills": {"athletics": 1}}, False,
     ("Underwater Marauder", "Подводный налётчик", "Merodeador subacuático"),
     ("You are not off-guard while in water, and you take no penalties for using bludgeoning or slashing melee "
      "weapons underwater.",
      "Вы не застигнуты врасплох, находясь в воде, и не получаете штрафов за рукопашное дробящее или рубящее "
      "оружие под водой.",
      "No estás desprevenido en el agua y no sufres penalizadores por usar armas cuerpo a cuerpo contundentes "
      "o cortantes bajo el agua."), []),
    ("virtuosic_performer", "skill", 1, [], [], None, {"skills": {"performance": 1}}, True,
     ("Virtuosic Performer", "Виртуоз", "Intérprete virtuoso"),
     ("Choose a kind of performance, such as singing, dance or an instrument. You gain a +1 circumstance bonus "
      "to Performance checks with it.",
      "Выберите вид выступления, например пение, танец или инструмент. Вы получаете бонус обстоятельства +1 к "
      "проверкам Выступления этим видом.",
      "Elige un tipo de interpretación, como canto, danza o un instrumento. Obtienes un bonificador de "
      "circunstancia +1 a las pruebas de Interpretación con él."), []),
    ("additional_lore", "skill", 1, [], [], None, None, True,
     ("Additional Lore", "Дополнительные знания", "Saber adicional"),
     ("You become trained in a Lore subcategory of your choice, then an expert at level 3, a master at level 7 "
      "and a legend at level 15. You can take this feat more than once, for a different Lore each time.",
      "Вы становитесь обученным выбранному разделу Знаний, экспертом на 3 уровне, мастером на 7 и легендой на "
      "15. Черту можно брать несколько раз, каждый раз для другого раздела Знаний.",
      "Pasas a estar entrenado en una subcategoría de Saber a tu elección, experto a nivel 3, maestro a nivel 7 "
      "y legendario a nivel 15. Puedes tomar esta dote varias veces, cada vez para otro Saber."), []),
    ("alchemical_crafting", "skill", 1, [], [], None, {"skills": {"crafting": 1}}, False,
     ("Alchemical Crafting", "Алхимическое ремесло", "Fabricación alquímica"),
     ("You can Craft alchemical items, and you learn the formulas for four common level 1 alchemical items.",
      "Вы можете Изготавливать алхимические предметы и узнаёте формулы четырёх распространённых алхимических "
      "предметов 1 уровня.",
      "Puedes Fabricar objetos alquímicos y aprendes las fórmulas de cuatro objetos alquímicos comunes de nivel 1."),
     []),
    ("arcane_sense", "skill", 1, [], [], None, {"skills": {"arcana": 1}}, False,
     ("Arcane Sense", "Тайное чутьё", "Sentido arcano"),
     ("You can cast the detect magic cantrip at will as an arcane innate spell. As a master of Arcana you cast "
      "it as a rank 3 spell, and as a legend as a rank 4 spell.",
      "Вы можете произвольно накладывать заговор «обнаружение магии» как врождённое тайное заклинание. Мастер "
      "Арканы накладывает его 3 ранга, легенда — 4 ранга.",
      "Puedes lanzar a voluntad el truco detectar magia como conjuro innato arcano. Como maestro en Arcanos lo "
      "lanzas como conjuro de rango 3 y como legendario de rango 4."), []),
    ("specialty_crafting", "skill", 1, [], [], None, {"skills": {"crafting": 1}}, True,
     ("Specialty Crafting", "Ремесленная специализация", "Fabricación especializada"),
     ("Choose a specialty such as blacksmithing, leatherworking or woodworking. You gain a +1 circumstance "
      "bonus to Crafting checks for items of that specialty, or +2 as a master of Crafting.",
      "Выберите специализацию, например кузнечное, кожевенное или столярное дело. Вы получаете бонус "
      "обстоятельства +1 к проверкам Ремесла для предметов этой специализации, а мастер Ремесла — +2.",
      "Elige una especialidad, como herrería, curtido o carpintería. Obtienes un bonificador de circunstancia +1 "
      "a las pruebas de Artesanía para objetos de esa especialidad, o +2 si eres maestro en Artesanía."), []),
    ("fascinating_performance", "skill", 1, [], [], None, {"skills": {"performance": 1}}, False,
     ("Fascinating Performance", "Завораживающее выступление", "Interpretación fascinante"),
     ("When you Perform, compare your check to the Will DC of one observer. On a success it is fascinated by "
      "you for 1 round. An observer caught up in something urgent, such as combat, is fascinated only on a "
      "critical success, and the performance then has the incapacitation trait. As an "
      "expert you can target up to 4 observers, as a master 10, and as a legend any number.",
      "Когда вы Выступаете, сравните результат проверки с КС Воли одного зрителя. При успехе он очарован вами на "
      "1 раунд. Зритель, занятый чем-то срочным, например боем, очарован только при критическом успехе, и "
      "тогда выступление получает признак «недееспособность». Эксперт может выбрать до 4 зрителей, "
      "мастер — 10, легенда — любое число.",
      "Cuando Actúas, compara tu prueba con la CD de Voluntad de un espectador. Con un éxito queda fascinado por "
      "ti 1 asalto. Un espectador ocupado en algo urgente, como un combate, solo queda fascinado con un éxito "
      "crítico, y entonces la actuación tiene el rasgo incapacitación. Como experto puedes elegir "
      "hasta 4 espectadores, como maestro 10 y como legendario cualquier número."), []),
    ("group_impression", "skill", 1, [], [], None, {"skills": {"diplomacy": 1}}, False,
     ("Group Impression", "Впечатление на толпу", "Impresión de grupo"),
     ("When you Make an Impression, you compare your check to the Will DCs of two targets. As an expert you "
      "can affect up to 4 targets, as a master 10, and as a legend 25.",
      "Когда вы Производите впечатление, вы сравниваете проверку с КС Воли двух целей. Эксперт может повлиять "
      "на 4 цели, мастер — на 10, легенда — на 25.",
      "Cuando Causas impresión, comparas tu prueba con la CD de Voluntad de dos objetivos. Como experto puedes "
      "afectar hasta a 4, como maestro a 10 y como legendario a 25."), []),
    ("rapid_mantel", "skill", 2, [], [], None, {"skills": {"athletics": 2}}, False,
     ("Rapid Mantel", "Быстрый подъём", "Encaramado rápido"),
     ("When you Grab an Edge, you can pull yourself up onto that surface and stand. You can also use Athletics "
      "instead of a Reflex save to Grab an Edge.",
      "Ухватившись за край, вы можете сразу подтянуться на эту поверхность и встать. Вы также можете "
      "использовать Атлетику вместо спасброска Реакции, чтобы Ухватиться за край.",
      "Cuando te Agarras a un borde puedes encaramarte a esa superficie y ponerte en pie. También puedes usar "
      "Atletismo en lugar de una salvación de Reflejos para Agarrarte a un borde."), []),
    ("powerful_leap", "skill", 2, [], [], None, {"skills": {"athletics": 2}}, False,
     ("Powerful Leap", "Мощный прыжок", "Salto poderoso"),
     ("When you Leap, you can jump 5 feet up, and you jump 5 feet farther horizontally.",
      "Когда вы Прыгаете, вы можете подпрыгнуть на 5 футов вверх, а по горизонтали прыгаете на 5 футов дальше.",
      "Cuando Saltas, puedes elevarte 5 pies y saltas 5 pies más en horizontal."), []),
    ("magical_crafting", "skill", 2, [], [], None, {"skills": {"crafting": 2}}, False,
     ("Magical Crafting", "Магическое ремесло", "Fabricación mágica"),
     ("You can Craft magic items, and you learn the formulas for four common magic items of level 2 or lower.",
      "Вы можете Изготавливать магические предметы и узнаёте формулы четырёх распространённых магических "
      "предметов 2 уровня или ниже.",
      "Puedes Fabricar objetos mágicos y aprendes las fórmulas de cuatro objetos mágicos comunes de nivel 2 o "
      "inferior."), []),
]

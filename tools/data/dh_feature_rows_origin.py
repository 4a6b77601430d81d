"""Daggerheart heritage and community features. See dh_features.feature() for the row order."""
from dh_features import feature


def anc(heritage, slug, title, en, ru, es, **extra):
    return feature("ancestry", heritage, slug, title, en, ru, es, **extra)


def com(community, slug, title, en, ru, es, **extra):
    return feature("community", community, slug, title, en, ru, es, **extra)


ROWS = [
    anc("clank", "purposeful_design", ("Purposeful Design", "Продуманная конструкция", "Diseño con propósito"),
        "Pick one Experience that fits the purpose you were built for; it has a permanent +1.",
        "Выберите одно Умение, подходящее к цели, ради которой вас создали; оно навсегда получает +1.",
        "Elige una Experiencia acorde al propósito para el que te construyeron; tiene +1 permanente.",
        kind="text"),
    anc("clank", "efficient", ("Efficient", "Экономичность", "Eficiente"),
        "On a short rest you may take a long-rest downtime move instead of a short-rest one.",
        "На коротком отдыхе вы можете выбрать ход долгого отдыха вместо хода короткого.",
        "En un descanso corto puedes elegir un movimiento de descanso largo en lugar de uno de descanso corto."),
    anc("drakona", "scales", ("Scales", "Чешуя", "Escamas"),
        "When you would take Severe damage, mark a Stress to mark 1 fewer Hit Point.",
        "Получая тяжёлый урон, отметьте Стресс, чтобы отметить на одну Рану меньше.",
        "Cuando fueras a sufrir daño grave, marca un Estrés para marcar un Punto de Golpe menos.",
        price={"stress": 1}),
    anc("drakona", "elemental_breath", ("Elemental Breath", "Стихийное дыхание", "Aliento elemental"),
        "Choose the element of your breath. You can use it as an Instinct weapon against a target within Very "
        "Close range, dealing d8 magic damage using your Proficiency.",
        "Выберите стихию своего дыхания. Его можно использовать как оружие Инстинкта против цели в пределах "
        "очень близкой дистанции: к8 магического урона, используя Мастерство.",
        "Elige el elemento de tu aliento. Puedes usarlo como arma de Instinto contra un objetivo a distancia muy "
        "cercana, infligiendo d8 de daño mágico usando tu Competencia.", kind="text"),
    anc("dwarf", "thick_skin", ("Thick Skin", "Толстая кожа", "Piel gruesa"),
        "When you take Minor damage, you may mark 2 Stress instead of a Hit Point.",
        "Получая лёгкий урон, вы можете отметить 2 Стресса вместо Раны.",
        "Cuando sufres daño leve, puedes marcar 2 de Estrés en lugar de un Punto de Golpe."),
    anc("dwarf", "increased_fortitude", ("Increased Fortitude", "Повышенная стойкость", "Fortaleza aumentada"),
        "Spend 3 Hope to halve incoming physical damage.",
        "Потратьте 3 Надежды, чтобы вдвое уменьшить входящий физический урон.",
        "Gasta 3 de Esperanza para reducir a la mitad el daño físico entrante.", price={"hope": 3}),
    anc("elf", "quick_reactions", ("Quick Reactions", "Быстрая реакция", "Reflejos rápidos"),
        "Mark a Stress to make a reaction roll with advantage.",
        "Отметьте Стресс, чтобы совершить бросок реакции с преимуществом.",
        "Marca un Estrés para hacer una tirada de reacción con ventaja.", price={"stress": 1}),
    anc("elf", "celestial_trance", ("Celestial Trance", "Небесный транс", "Trance celestial"),
        "During a rest you can sink into a trance and take one extra downtime move.",
        "Во время отдыха вы можете погрузиться в транс и выбрать ещё один ход отдыха.",
        "Durante un descanso puedes entrar en trance y hacer un movimiento de descanso adicional."),
    anc("faerie", "luckbender", ("Luckbender", "Искривитель удачи", "Doblegasuertes"),
        "Once per session, after you or a willing ally within Close range makes an action roll, spend 3 Hope to "
        "reroll the Duality Dice.",
        "Раз за сессию, после броска действия вашего или согласного союзника в пределах близкой дистанции, "
        "потратьте 3 Надежды, чтобы перебросить кубы Двойственности.",
        "Una vez por sesión, después de que tú o un aliado voluntario a distancia cercana hagáis una tirada de "
        "acción, gasta 3 de Esperanza para repetir los Dados de Dualidad.",
        price={"hope": 3}, limit=1, refresh="session"),
    anc("faerie", "wings", ("Wings", "Крылья", "Alas"),
        "You can fly. While flying, after an adversary attacks you, mark a Stress for +2 Evasion against that "
        "attack.",
        "Вы умеете летать. В полёте, когда противник атакует вас, отметьте Стресс, чтобы получить +2 к "
        "Уклонению против этой атаки.",
        "Puedes volar. En vuelo, cuando un adversario te ataque, marca un Estrés para tener +2 a la Evasión "
        "contra ese ataque."),
    anc("faun", "caprine_leap", ("Caprine Leap", "Козлиный прыжок", "Salto caprino"),
        "You can leap anywhere within Close range as ordinary movement, clearing obstacles, gaps and walls.",
        "Вы можете прыгнуть в любую точку в пределах близкой дистанции обычным перемещением, минуя "
        "препятствия, провалы и стены.",
        "Puedes saltar a cualquier punto a distancia cercana como movimiento normal, salvando obstáculos, "
        "huecos y muros."),
    anc("faun", "kick", ("Kick", "Удар копытом", "Coz"),
        "After a successful attack on a target within Melee range, mark a Stress to kick off it: deal an extra "
        "2d6 damage and push yourself or the target to Very Close range.",
        "После успешной атаки по цели в ближнем бою отметьте Стресс, чтобы оттолкнуться от неё ногами: "
        "нанесите дополнительно 2к6 урона и отбросьте себя или цель на очень близкую дистанцию.",
        "Tras un ataque con éxito contra un objetivo cuerpo a cuerpo, marca un Estrés para impulsarte con una "
        "coz: inflige 2d6 de daño extra y lleva a ti o al objetivo a distancia muy cercana.",
        price={"stress": 1}),
    anc("firbolg", "charge", ("Charge", "Натиск", "Embestida"),
        "When an Agility Roll carries you from Far or Very Far range into Melee range of one or more targets, "
        "mark a Stress to deal 1d12 physical damage to every target within Melee range.",
        "Когда бросок Проворства переносит вас с дальней или очень дальней дистанции в ближний бой с одной или "
        "несколькими целями, отметьте Стресс, чтобы нанести 1к12 физического урона всем целям в ближнем бою.",
        "Cuando una tirada de Agilidad te lleva desde distancia lejana o muy lejana a cuerpo a cuerpo con uno o "
        "más objetivos, marca un Estrés para infligir 1d12 de daño físico a todos los objetivos cuerpo a cuerpo.",
        price={"stress": 1}),
    anc("firbolg", "unshakable", ("Unshakable", "Непоколебимость", "Inquebrantable"),
        "When you would mark a Stress, roll a d6; on a 6 you don't mark it.",
        "Когда вы должны отметить Стресс, бросьте к6; при 6 вы его не отмечаете.",
        "Cuando fueras a marcar un Estrés, tira un d6; con un 6 no lo marcas."),
    anc("fungril", "fungril_network", ("Fungril Network", "Грибница", "Red fungril"),
        "Make an Instinct Roll (12) to reach others of your kind through your mycelium; on a success you can "
        "talk with them at any distance.",
        "Совершите бросок Инстинкта (12), чтобы связаться с сородичами через грибницу; при успехе вы можете "
        "говорить с ними на любом расстоянии.",
        "Haz una tirada de Instinto (12) para contactar con los tuyos a través de tu micelio; si tienes éxito, "
        "puedes hablar con ellos a cualquier distancia."),
    anc("fungril", "death_connection", ("Death Connection", "Связь со смертью", "Vínculo con la muerte"),
        "Touching a recently dead body, mark a Stress to draw out one memory tied to an emotion or sensation you "
        "name.",
        "Касаясь недавно умершего, отметьте Стресс, чтобы извлечь одно воспоминание, связанное с названным вами "
        "чувством или ощущением.",
        "Tocando un cadáver reciente, marca un Estrés para extraer un recuerdo ligado a una emoción o sensación "
        "que nombres.", price={"stress": 1}),
    anc("galapa", "shell", ("Shell", "Панцирь", "Caparazón"),
        "Add your Proficiency to your damage thresholds.",
        "Прибавьте Мастерство к своим порогам урона.",
        "Suma tu Competencia a tus umbrales de daño.", kind="update_result"),
    anc("galapa", "retract", ("Retract", "Втянуться в панцирь", "Replegarse"),
        "Mark a Stress to pull into your shell: you resist physical damage but roll action rolls with "
        "disadvantage and cannot move until you come out.",
        "Отметьте Стресс, чтобы спрятаться в панцирь: у вас сопротивление физическому урону, но броски "
        "действий с помехой и вы не можете двигаться, пока не выйдете.",
        "Marca un Estrés para meterte en tu caparazón: resistes el daño físico, pero tus tiradas de acción "
        "tienen desventaja y no puedes moverte hasta salir.", price={"stress": 1}),
    anc("giant", "endurance", ("Endurance", "Выносливость", "Aguante"),
        "You gain one extra Hit Point slot at character creation.",
        "При создании персонажа вы получаете дополнительную ячейку Ран.",
        "Obtienes una casilla de Punto de Golpe adicional al crear el personaje.", kind="update_result"),
    anc("giant", "reach", ("Reach", "Длинные руки", "Alcance"),
        "Your weapons, abilities, spells and other features with Melee range reach Very Close range instead.",
        "Ваши оружие, способности, заклинания и другие умения с дистанцией ближнего боя действуют на очень "
        "близкой дистанции.",
        "Tus armas, habilidades, conjuros y demás rasgos con alcance cuerpo a cuerpo llegan a distancia muy "
        "cercana."),
    anc("goblin", "surefooted", ("Surefooted", "Твёрдая поступь", "Paso firme"),
        "You ignore disadvantage on Agility Rolls.",
        "Вы игнорируете помеху на броски Проворства.",
        "Ignoras la desventaja en las tiradas de Agilidad."),
    anc("goblin", "danger_sense", ("Danger Sense", "Чувство опасности", "Sentido del peligro"),
        "Once per rest, mark a Stress to make an adversary reroll an attack against you or an ally within Very "
        "Close range.",
        "Раз за отдых отметьте Стресс, чтобы противник перебросил атаку против вас или союзника в пределах "
        "очень близкой дистанции.",
        "Una vez por descanso, marca un Estrés para que un adversario repita un ataque contra ti o un aliado a "
        "distancia muy cercana.", price={"stress": 1}, limit=1, refresh="short_rest"),
    anc("halfling", "luckbringer", ("Luckbringer", "Приносящий удачу", "Portador de suerte"),
        "At the start of each session everyone in your party gains a Hope.",
        "В начале каждой сессии каждый в вашем отряде получает Надежду.",
        "Al empezar cada sesión, todos los miembros de tu grupo ganan una Esperanza."),
    anc("halfling", "internal_compass", ("Internal Compass", "Внутренний компас", "Brújula interior"),
        "When your Hope Die shows 1, you may reroll it.",
        "Когда на кубе Надежды выпадает 1, вы можете перебросить его.",
        "Cuando tu Dado de Esperanza muestra un 1, puedes repetirlo."),
    anc("human", "high_stamina", ("High Stamina", "Большой запас сил", "Gran resistencia"),
        "You gain one extra Stress slot at character creation.",
        "При создании персонажа вы получаете дополнительную ячейку Стресса.",
        "Obtienes una casilla de Estrés adicional al crear el personaje.", kind="update_result"),
    anc("human", "adaptability", ("Adaptability", "Приспособляемость", "Adaptabilidad"),
        "When you fail a roll that used one of your Experiences, mark a Stress to reroll it.",
        "Провалив бросок, в котором использовалось ваше Умение, отметьте Стресс, чтобы перебросить его.",
        "Cuando falles una tirada en la que usaste una Experiencia, marca un Estrés para repetirla.",
        price={"stress": 1}),
    anc("infernis", "fearless", ("Fearless", "Бесстрашие", "Intrépido"),
        "When you roll with Fear, mark 2 Stress to make it a roll with Hope.",
        "Бросив со Страхом, отметьте 2 Стресса, чтобы это стал бросок с Надеждой.",
        "Cuando saques Miedo, marca 2 de Estrés para que sea una tirada con Esperanza.", price={"stress": 2}),
    anc("infernis", "dread_visage", ("Dread Visage", "Жуткий облик", "Semblante aterrador"),
        "You have advantage on rolls to intimidate hostile creatures.",
        "У вас преимущество на броски запугивания враждебных существ.",
        "Tienes ventaja en las tiradas para intimidar a criaturas hostiles."),
    anc("katari", "feline_instincts", ("Feline Instincts", "Кошачьи инстинкты", "Instintos felinos"),
        "On an Agility Roll, spend 2 Hope to reroll your Hope Die.",
        "При броске Проворства потратьте 2 Надежды, чтобы перебросить куб Надежды.",
        "En una tirada de Agilidad, gasta 2 de Esperanza para repetir tu Dado de Esperanza.", price={"hope": 2}),
    anc("katari", "retracting_claws", ("Retracting Claws", "Втяжные когти", "Garras retráctiles"),
        "Make an Agility Roll to claw a target within Melee range; on a success it is temporarily Vulnerable.",
        "Совершите бросок Проворства, чтобы полоснуть когтями цель в ближнем бою; при успехе она временно "
        "Уязвима.",
        "Haz una tirada de Agilidad para arañar a un objetivo cuerpo a cuerpo; si tienes éxito, queda "
        "Vulnerable temporalmente."),
    anc("orc", "sturdy", ("Sturdy", "Крепость", "Robusto"),
        "While only one of your Hit Point slots is unmarked, attacks against you have disadvantage.",
        "Пока у вас остаётся лишь одна неотмеченная ячейка Ран, атаки против вас совершаются с помехой.",
        "Mientras solo te quede una casilla de Punto de Golpe sin marcar, los ataques contra ti tienen desventaja."),
    anc("orc", "tusks", ("Tusks", "Клыки", "Colmillos"),
        "After a successful attack on a target within Melee range, spend a Hope to gore it for an extra 1d6 "
        "damage.",
        "После успешной атаки по цели в ближнем бою потратьте Надежду, чтобы пропороть её клыками: "
        "дополнительно 1к6 урона.",
        "Tras un ataque con éxito contra un objetivo cuerpo a cuerpo, gasta una Esperanza para cornearlo con los "
        "colmillos: 1d6 de daño extra.", price={"hope": 1}),
    anc("ribbet", "amphibious", ("Amphibious", "Земноводный", "Anfibio"),
        "You breathe and move naturally underwater.",
        "Вы свободно дышите и двигаетесь под водой.",
        "Respiras y te mueves con naturalidad bajo el agua."),
    anc("ribbet", "long_tongue", ("Long Tongue", "Длинный язык", "Lengua larga"),
        "Your tongue grabs things within Close range. Mark a Stress to use it as a Finesse weapon with Close "
        "range dealing d12 physical damage using your Proficiency.",
        "Языком можно хватать предметы в пределах близкой дистанции. Отметьте Стресс, чтобы использовать его "
        "как оружие Изящества с близкой дистанцией: к12 физического урона, используя Мастерство.",
        "Tu lengua agarra cosas a distancia cercana. Marca un Estrés para usarla como arma de Finura a "
        "distancia cercana que inflige d12 de daño físico usando tu Competencia.", price={"stress": 1}),
    anc("simiah", "natural_climber", ("Natural Climber", "Прирождённый верхолаз", "Trepador nato"),
        "You have advantage on Agility Rolls to balance and climb.",
        "У вас преимущество на броски Проворства, связанные с равновесием и лазанием.",
        "Tienes ventaja en las tiradas de Agilidad para mantener el equilibrio y trepar."),
    anc("simiah", "nimble", ("Nimble", "Юркость", "Ágil"),
        "You gain a permanent +1 to Evasion at character creation.",
        "При создании персонажа вы навсегда получаете +1 к Уклонению.",
        "Al crear el personaje obtienes +1 permanente a la Evasión.", kind="update_result"),

    com("highborne", "privilege", ("Privilege", "Привилегия", "Privilegio"),
        "You have advantage on rolls to mingle with nobles, haggle over prices or use your reputation to get "
        "what you want.",
        "У вас преимущество на броски, чтобы общаться со знатью, торговаться или пользоваться репутацией ради "
        "своей цели.",
        "Tienes ventaja en las tiradas para codearte con nobles, regatear precios o usar tu reputación para "
        "conseguir lo que quieres."),
    com("loreborne", "well_read", ("Well-Read", "Начитанность", "Leído"),
        "You have advantage on rolls about the history, culture or politics of a notable person or place.",
        "У вас преимущество на броски, касающиеся истории, культуры или политики известного лица или места.",
        "Tienes ventaja en las tiradas sobre la historia, la cultura o la política de una persona o lugar "
        "notable."),
    com("orderborne", "dedicated", ("Dedicated", "Преданность", "Entregado"),
        "Write down three sayings or values your upbringing taught you. Once per rest, when your action "
        "embodies one of them, you may roll a d20 as your Hope Die.",
        "Запишите три изречения или ценности, привитые воспитанием. Раз за отдых, когда ваше действие "
        "воплощает одну из них, вы можете бросить к20 как куб Надежды.",
        "Anota tres dichos o valores que te inculcó tu crianza. Una vez por descanso, cuando tu acción encarne "
        "uno de ellos, puedes tirar un d20 como Dado de Esperanza.",
        kind="text", limit=1, refresh="short_rest"),
    com("ridgeborne", "steady", ("Steady", "Устойчивость", "Firme"),
        "You have advantage on rolls to cross dangerous cliffs and ledges, get through harsh country and use "
        "your survival know-how.",
        "У вас преимущество на броски, чтобы преодолевать опасные скалы и уступы, пробираться через суровую "
        "местность и применять навыки выживания.",
        "Tienes ventaja en las tiradas para atravesar acantilados y cornisas peligrosos, moverte por terreno "
        "hostil y usar tus conocimientos de supervivencia."),
    com("seaborne", "know_the_tide", ("Know the Tide", "Чувство прилива", "Conocer la marea"),
        "When you roll with Fear, put a token on this card (at most your level). Before an action roll, spend "
        "any number of tokens for +1 each. Unspent tokens are cleared at the end of the session.",
        "Бросив со Страхом, положите жетон на эту карту (не больше вашего уровня). Перед броском действия "
        "потратьте любое число жетонов: +1 за каждый. В конце сессии неиспользованные жетоны сбрасываются.",
        "Cuando saques Miedo, pon una ficha en esta carta (como máximo tu nivel). Antes de una tirada de "
        "acción, gasta las fichas que quieras para +1 cada una. Las sobrantes se retiran al final de la sesión."),
    com("slyborne", "scoundrel", ("Scoundrel", "Проходимец", "Sinvergüenza"),
        "You have advantage on rolls to deal with criminals, spot lies or find a safe place to hide.",
        "У вас преимущество на броски, чтобы договориться с преступниками, распознать ложь или найти надёжное "
        "укрытие.",
        "Tienes ventaja en las tiradas para tratar con criminales, detectar mentiras o encontrar un escondite "
        "seguro."),
    com("underborne", "low_light_living", ("Low-Light Living", "Жизнь в полумраке", "Vida en penumbra"),
        "In dim light or deep shadow you have advantage on rolls to hide, investigate or notice details there.",
        "В полумраке или густой тени у вас преимущество на броски, чтобы прятаться, исследовать или замечать "
        "детали.",
        "En penumbra o sombra densa tienes ventaja en las tiradas para esconderte, investigar o percibir "
        "detalles."),
    com("wanderborne", "nomadic_pack", ("Nomadic Pack", "Кочевой мешок", "Petate nómada"),
        "You carry a Nomadic Pack. Once per session, spend a Hope to pull from it an ordinary item that suits "
        "the moment.",
        "У вас есть кочевой мешок. Раз за сессию потратьте Надежду, чтобы достать из него обычный предмет, "
        "подходящий к случаю.",
        "Llevas un petate nómada. Una vez por sesión, gasta una Esperanza para sacar de él un objeto corriente "
        "útil para la situación.", price={"hope": 1}, limit=1, refresh="session"),
    com("wildborne", "lightfoot", ("Lightfoot", "Лёгкая поступь", "Pies ligeros"),
        "Your steps make no sound; you have advantage on rolls to move without being heard.",
        "Вы ступаете бесшумно; у вас преимущество на броски, чтобы двигаться неслышно.",
        "Tus pasos no hacen ruido; tienes ventaja en las tiradas para moverte sin ser oído."),
]

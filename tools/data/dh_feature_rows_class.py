"""Daggerheart class features (the hope feature first) and each subclass's foundation features.
See dh_features.feature() for the row order."""
from dh_features import feature


def hope(cls, slug, title, en, ru, es, **extra):
    return feature("class", cls, slug, title, en, ru, es, price={"hope": 3}, hope_feature=True, **extra)


def cls_(cls, slug, title, en, ru, es, **extra):
    return feature("class", cls, slug, title, en, ru, es, **extra)


def sub(subclass, slug, title, en, ru, es, **extra):
    return feature("subclass", subclass, slug, title, en, ru, es, **extra)


ROWS = [
    # Bard
    hope("bard", "make_a_scene", ("Make a Scene", "Устроить сцену", "Montar una escena"),
         "Spend 3 Hope to temporarily Distract a target within Close range: its Difficulty is 2 lower.",
         "Потратьте 3 Надежды, чтобы временно Отвлечь цель в пределах близкой дистанции: её Сложность ниже на 2.",
         "Gasta 3 de Esperanza para Distraer temporalmente a un objetivo a distancia cercana: su Dificultad baja "
         "en 2."),
    cls_("bard", "rally", ("Rally", "Сплочение", "Arenga"),
         "Once per session, rally the party: you and each ally get a Rally Die (a d6, a d8 from level 5). Roll it "
         "to add the result to an action, reaction or damage roll, or to clear that much Stress. Unspent Rally "
         "Dice are cleared at the end of the session.",
         "Раз за сессию воодушевите отряд: вы и каждый союзник получаете куб Сплочения (к6, с 5-го уровня — к8). "
         "Бросьте его, чтобы прибавить результат к броску действия, реакции или урона либо снять столько "
         "Стресса. В конце сессии неиспользованные кубы сбрасываются.",
         "Una vez por sesión, arenga al grupo: tú y cada aliado recibís un Dado de arenga (un d6, un d8 desde el "
         "nivel 5). Tíralo para sumar el resultado a una tirada de acción, reacción o daño, o para quitar ese "
         "Estrés. Los dados sin usar se retiran al final de la sesión.", limit=1, refresh="session"),
    # Druid
    hope("druid", "evolution", ("Evolution", "Эволюция", "Evolución"),
         "Spend 3 Hope to take a Beastform without marking a Stress; raise one trait by 1 until you leave that "
         "form.",
         "Потратьте 3 Надежды, чтобы принять Звериный облик без отметки Стресса; одна характеристика получает "
         "+1, пока вы не покинете облик.",
         "Gasta 3 de Esperanza para adoptar una Forma bestial sin marcar Estrés; sube un rasgo en 1 hasta que "
         "abandones la forma."),
    cls_("druid", "beastform", ("Beastform", "Звериный облик", "Forma bestial"),
         "Mark a Stress to turn into a creature of your tier or lower from the beastform list. You keep your "
         "traits plus the form's bonus, use the form's attack and Evasion bonus, can't use weapons or cast "
         "domain-card spells, and drop out when you choose or when you mark your last Hit Point.",
         "Отметьте Стресс, чтобы превратиться в существо вашего ранга или ниже из списка обликов. Ваши "
         "характеристики остаются с бонусом облика, вы пользуетесь его атакой и бонусом к Уклонению, не можете "
         "брать оружие и творить заклинания с карт доменов и выходите из облика по желанию или отметив "
         "последнюю Рану.",
         "Marca un Estrés para convertirte en una criatura de tu grado o inferior de la lista de formas. "
         "Conservas tus rasgos más el bono de la forma, usas su ataque y su bono de Evasión, no puedes usar "
         "armas ni lanzar conjuros de cartas de dominio y la abandonas cuando quieras o al marcar tu último "
         "Punto de Golpe.", price={"stress": 1}),
    cls_("druid", "wildtouch", ("Wildtouch", "Касание дикой природы", "Toque salvaje"),
         "At will, you produce small harmless natural effects: make a flower bloom, call a breeze, and the like.",
         "По желанию вы создаёте мелкие безобидные природные эффекты: распускаете цветок, вызываете ветерок и "
         "тому подобное.",
         "A voluntad produces pequeños efectos naturales inofensivos: hacer florecer una flor, levantar una brisa "
         "y similares."),
    # Guardian
    hope("guardian", "frontline_tank", ("Frontline Tank", "Передовой щит", "Primera línea"),
         "Spend 3 Hope to clear 2 Armor Slots.",
         "Потратьте 3 Надежды, чтобы снять отметки с 2 ячеек доспеха.",
         "Gasta 3 de Esperanza para liberar 2 Casillas de armadura."),
    cls_("guardian", "unstoppable", ("Unstoppable", "Неудержимый", "Imparable"),
         "Once per long rest, become Unstoppable: put an Unstoppable Die (a d4, a d6 from level 5) at 1 and "
         "raise it by one each time you make an adversary mark Hit Points; it ends when the die would pass its "
         "maximum or the scene ends. Meanwhile physical damage to you drops one threshold, and you can't be "
         "Restrained or Vulnerable.",
         "Раз за долгий отдых станьте Неудержимым: положите куб Неудержимости (к4, с 5-го уровня — к6) "
         "значением 1 и увеличивайте его на один каждый раз, когда противник по вашей вине отмечает Раны; "
         "состояние кончается, когда значение должно превысить максимум куба или сцена заканчивается. Пока оно "
         "длится, физический урон по вам снижается на один порог, и вас нельзя Обездвижить или сделать Уязвимым.",
         "Una vez por descanso largo, vuélvete Imparable: pon un Dado imparable (un d4, un d6 desde el nivel 5) "
         "en 1 y súbelo en uno cada vez que hagas que un adversario marque Puntos de Golpe; termina cuando el "
         "dado fuera a superar su máximo o al acabar la escena. Mientras dura, el daño físico que sufres baja un "
         "umbral y no puedes quedar Inmovilizado ni Vulnerable.", limit=1, refresh="long_rest"),
    # Ranger
    hope("ranger", "hold_them_off", ("Hold Them Off", "Сдержать их", "Contenerlos"),
         "Spend 3 Hope after a successful weapon attack to use the same roll against two more adversaries "
         "within range.",
         "Потратьте 3 Надежды после успешной атаки оружием, чтобы применить тот же бросок к ещё двум "
         "противникам в пределах дистанции.",
         "Gasta 3 de Esperanza tras un ataque con arma con éxito para usar la misma tirada contra otros dos "
         "adversarios en alcance."),
    cls_("ranger", "rangers_focus", ("Ranger's Focus", "Цель следопыта", "Foco del explorador"),
         "Spend a Hope and attack a target; on a success it also becomes your Focus. Until you pick another "
         "Focus or the effect ends: you always know its direction, it marks a Stress whenever you damage it, and "
         "when you miss it you may end the Focus to reroll your Duality Dice.",
         "Потратьте Надежду и атакуйте цель; при успехе она ещё и становится вашей Целью. Пока вы не выберете "
         "другую или эффект не закончится: вы всегда знаете, в какой она стороне, она отмечает Стресс каждый "
         "раз, когда вы наносите ей урон, а промахнувшись по ней, вы можете завершить эффект и перебросить кубы "
         "Двойственности.",
         "Gasta una Esperanza y ataca a un objetivo; si tienes éxito, además se convierte en tu Foco. Hasta que "
         "elijas otro o termine el efecto: siempre sabes en qué dirección está, marca un Estrés cada vez que lo "
         "dañas y, si fallas contra él, puedes terminar el Foco para repetir los Dados de Dualidad.",
         price={"hope": 1}),
    # Rogue
    hope("rogue", "rogues_dodge", ("Rogue's Dodge", "Увёртка плута", "Esquiva del pícaro"),
         "Spend 3 Hope for +2 Evasion until an attack succeeds against you or until your next rest.",
         "Потратьте 3 Надежды, чтобы получить +2 к Уклонению, пока атака против вас не увенчается успехом или "
         "до следующего отдыха.",
         "Gasta 3 de Esperanza para tener +2 a la Evasión hasta que un ataque contra ti tenga éxito o hasta tu "
         "siguiente descanso."),
    cls_("rogue", "cloaked", ("Cloaked", "Под покровом", "Encubierto"),
         "Whenever you would be Hidden you are Cloaked instead: besides being Hidden, you stay unseen even if "
         "you stand in plain view of adversaries, until you move to where they would see you, attack, or act in "
         "a way that reveals you.",
         "Всякий раз, когда вы становитесь Скрытым, вы вместо этого Под покровом: кроме преимуществ Скрытого, "
         "вас не видно, даже если противник смотрит прямо на вас, пока вы не выйдете на виду, не атакуете или "
         "не выдадите себя иначе.",
         "Siempre que fueras a quedar Oculto quedas Encubierto: además de estar Oculto, no se te ve aunque estés "
         "a plena vista de los adversarios, hasta que te muevas adonde te verían, ataques o te delates."),
    cls_("rogue", "sneak_attack", ("Sneak Attack", "Скрытая атака", "Ataque furtivo"),
         "When you hit while Cloaked, or while an ally is within Melee range of your target, add d6s equal to "
         "your tier to the damage roll.",
         "Попав, пока вы Под покровом или пока союзник находится в ближнем бою с целью, добавьте к урону "
         "столько к6, каков ваш ранг.",
         "Cuando impactas estando Encubierto, o con un aliado cuerpo a cuerpo con tu objetivo, suma al daño "
         "tantos d6 como tu grado."),
    # Seraph
    hope("seraph", "life_support", ("Life Support", "Поддержка жизни", "Soporte vital"),
         "Spend 3 Hope to clear a Hit Point on an ally within Close range.",
         "Потратьте 3 Надежды, чтобы снять Рану с союзника в пределах близкой дистанции.",
         "Gasta 3 de Esperanza para quitar un Punto de Golpe a un aliado a distancia cercana."),
    cls_("seraph", "prayer_dice", ("Prayer Dice", "Кубы молитвы", "Dados de plegaria"),
         "At the start of each session roll d4s equal to your subclass's Spellcast trait and keep them. Spend "
         "any of them to help yourself or an ally within Far range: lower incoming damage by the result, add it "
         "to a roll after rolling, or gain that much Hope. Unspent dice are cleared at the end of the session.",
         "В начале каждой сессии бросьте к4 по значению характеристики заклинаний подкласса и сохраните их. "
         "Тратьте любые, чтобы помочь себе или союзнику в пределах дальней дистанции: уменьшить входящий урон на "
         "результат, прибавить его к уже сделанному броску или получить столько Надежды. В конце сессии "
         "неиспользованные кубы сбрасываются.",
         "Al empezar cada sesión tira tantos d4 como el rasgo de lanzamiento de tu subclase y guárdalos. Gasta "
         "los que quieras para ayudarte a ti o a un aliado a distancia lejana: reducir el daño entrante en el "
         "resultado, sumarlo a una tirada ya hecha o ganar esa Esperanza. Los sobrantes se retiran al final de "
         "la sesión."),
    # Sorcerer
    hope("sorcerer", "volatile_magic", ("Volatile Magic", "Буйная магия", "Magia volátil"),
         "Spend 3 Hope to reroll any number of damage dice of an attack that deals magic damage.",
         "Потратьте 3 Надежды, чтобы перебросить любые кубы урона атаки, наносящей магический урон.",
         "Gasta 3 de Esperanza para repetir los dados de daño que quieras de un ataque de daño mágico."),
    cls_("sorcerer", "arcane_sense", ("Arcane Sense", "Чутьё магии", "Sentido arcano"),
         "You sense magical people and objects within Close range.",
         "Вы чувствуете магических существ и предметы в пределах близкой дистанции.",
         "Percibes a las personas y objetos mágicos a distancia cercana."),
    cls_("sorcerer", "minor_illusion", ("Minor Illusion", "Малая иллюзия", "Ilusión menor"),
         "Make a Spellcast Roll (10) to create a visual illusion no larger than you within Close range that "
         "looks real to anyone who sees it.",
         "Совершите бросок заклинания (10), чтобы создать зрительную иллюзию не больше вас в пределах близкой "
         "дистанции, которая выглядит настоящей для всякого, кто её видит.",
         "Haz una tirada de lanzamiento (10) para crear una ilusión visual no mayor que tú a distancia cercana "
         "que parece real a quien la ve."),
    cls_("sorcerer", "channel_raw_power", ("Channel Raw Power", "Необузданная сила", "Canalizar poder puro"),
         "Once per long rest, move a domain card from your loadout to your vault and either gain Hope equal to "
         "its level or add twice its level to the damage of a damaging spell.",
         "Раз за долгий отдых переложите карту домена из набора в хранилище и либо получите Надежду по её "
         "уровню, либо прибавьте удвоенный уровень карты к урону заклинания.",
         "Una vez por descanso largo, pasa una carta de dominio de tu equipo a tu bóveda y gana Esperanza igual "
         "a su nivel o suma el doble de su nivel al daño de un conjuro dañino.", limit=1, refresh="long_rest"),
    # Warrior
    hope("warrior", "no_mercy", ("No Mercy", "Без пощады", "Sin piedad"),
         "Spend 3 Hope for +1 to attack rolls until your next rest.",
         "Потратьте 3 Надежды, чтобы получить +1 к броскам атаки до следующего отдыха.",
         "Gasta 3 de Esperanza para tener +1 a las tiradas de ataque hasta tu siguiente descanso."),
    cls_("warrior", "attack_of_opportunity", ("Attack of Opportunity", "Атака вдогонку", "Ataque de oportunidad"),
         "When an adversary within Melee range tries to leave, make a reaction roll with a trait of your choice "
         "against its Difficulty. On a success pick one, on a critical success two: it can't move away; it takes "
         "your primary weapon's damage; you move along with it.",
         "Когда противник в ближнем бою пытается уйти, совершите бросок реакции с выбранной характеристикой "
         "против его Сложности. При успехе выберите одно, при критическом — два: он не может уйти; он получает "
         "урон вашего основного оружия; вы перемещаетесь вместе с ним.",
         "Cuando un adversario cuerpo a cuerpo intente alejarse, haz una tirada de reacción con el rasgo que "
         "elijas contra su Dificultad. Con éxito elige una opción, con crítico dos: no puede alejarse; sufre el "
         "daño de tu arma principal; te mueves con él."),
    cls_("warrior", "combat_training", ("Combat Training", "Боевая выучка", "Entrenamiento de combate"),
         "You ignore burden when equipping weapons, and you add your level to physical damage you deal.",
         "Вы не учитываете нагрузку при экипировке оружия и прибавляете свой уровень к наносимому физическому "
         "урону.",
         "Ignoras la carga al equipar armas y sumas tu nivel al daño físico que infliges."),
    # Wizard
    hope("wizard", "not_this_time", ("Not This Time", "Не в этот раз", "Esta vez no"),
         "Spend 3 Hope to make an adversary within Far range reroll an attack or damage roll.",
         "Потратьте 3 Надежды, чтобы противник в пределах дальней дистанции перебросил бросок атаки или урона.",
         "Gasta 3 de Esperanza para que un adversario a distancia lejana repita una tirada de ataque o de daño."),
    cls_("wizard", "prestidigitation", ("Prestidigitation", "Фокусы", "Prestidigitación"),
         "At will, you produce small harmless magical effects: change a colour, make a sound, light a candle.",
         "По желанию вы создаёте мелкие безобидные магические эффекты: меняете цвет, издаёте звук, зажигаете "
         "свечу.",
         "A voluntad produces pequeños efectos mágicos inofensivos: cambiar un color, hacer un sonido, encender "
         "una vela."),
    cls_("wizard", "strange_patterns", ("Strange Patterns", "Странные закономерности", "Patrones extraños"),
         "Pick a number from 1 to 12. When a Duality Die shows it, gain a Hope or clear a Stress. You may change "
         "the number on a long rest.",
         "Выберите число от 1 до 12. Когда оно выпадает на кубе Двойственности, получите Надежду или снимите "
         "Стресс. Число можно сменить на долгом отдыхе.",
         "Elige un número del 1 al 12. Cuando lo saque un Dado de Dualidad, gana una Esperanza o quita un "
         "Estrés. Puedes cambiarlo en un descanso largo.", kind="text"),

    # Subclass foundations
    sub("troubadour", "gifted_performer", ("Gifted Performer", "Одарённый исполнитель", "Artista dotado"),
        "You know three songs, each usable once per long rest: Relaxing Song, you and allies within Close range "
        "clear a Hit Point; Epic Song, a target within Close range becomes temporarily Vulnerable; "
        "Heartbreaking Song, you and allies within Close range gain a Hope.",
        "Вы знаете три песни, каждая раз за долгий отдых: Умиротворяющая — вы и союзники в пределах близкой "
        "дистанции снимаете Рану; Эпическая — цель в пределах близкой дистанции временно Уязвима; Душераздирающая "
        "— вы и союзники в пределах близкой дистанции получаете Надежду.",
        "Conoces tres canciones, cada una una vez por descanso largo: Canción relajante, tú y los aliados a "
        "distancia cercana quitáis un Punto de Golpe; Canción épica, un objetivo a distancia cercana queda "
        "Vulnerable temporalmente; Canción desgarradora, tú y los aliados a distancia cercana ganáis una "
        "Esperanza."),
    sub("wordsmith", "rousing_speech", ("Rousing Speech", "Пламенная речь", "Discurso enardecedor"),
        "Once per long rest, give a heartfelt speech: every ally within Far range clears 2 Stress.",
        "Раз за долгий отдых произнесите проникновенную речь: каждый союзник в пределах дальней дистанции "
        "снимает 2 Стресса.",
        "Una vez por descanso largo, pronuncia un discurso sentido: cada aliado a distancia lejana quita 2 de "
        "Estrés.", limit=1, refresh="long_rest"),
    sub("wordsmith", "heart_of_a_poet", ("Heart of a Poet", "Сердце поэта", "Corazón de poeta"),
        "After an action roll to impress, persuade or offend someone, spend a Hope to add a d4.",
        "После броска действия, чтобы впечатлить, убедить или задеть кого-то, потратьте Надежду, чтобы добавить "
        "к4.",
        "Tras una tirada de acción para impresionar, persuadir u ofender a alguien, gasta una Esperanza para "
        "sumar un d4.", price={"hope": 1}),
    sub("warden_of_the_elements", "elemental_incarnation",
        ("Elemental Incarnation", "Воплощение стихии", "Encarnación elemental"),
        "Mark a Stress to channel an element until you take Severe damage or your next rest. Fire: adversaries "
        "within Melee range that hit you take 1d10 magic damage. Earth: add your Proficiency to your damage "
        "thresholds. Water: when you damage an adversary within Melee range, every other adversary within Very "
        "Close range marks a Stress. Air: you hover and have advantage on Agility Rolls.",
        "Отметьте Стресс, чтобы воплотить стихию до получения тяжёлого урона или следующего отдыха. Огонь: "
        "противники в ближнем бою, попавшие по вам, получают 1к10 магического урона. Земля: прибавьте Мастерство "
        "к порогам урона. Вода: когда вы раните противника в ближнем бою, все остальные противники в пределах "
        "очень близкой дистанции отмечают Стресс. Воздух: вы парите и получаете преимущество на броски "
        "Проворства.",
        "Marca un Estrés para canalizar un elemento hasta que sufras daño grave o hasta tu siguiente descanso. "
        "Fuego: los adversarios cuerpo a cuerpo que te golpeen sufren 1d10 de daño mágico. Tierra: suma tu "
        "Competencia a tus umbrales de daño. Agua: cuando dañas a un adversario cuerpo a cuerpo, los demás "
        "adversarios a distancia muy cercana marcan un Estrés. Aire: flotas y tienes ventaja en las tiradas de "
        "Agilidad.", kind="text", price={"stress": 1}),
    sub("warden_of_renewal", "clarity_of_nature", ("Clarity of Nature", "Ясность природы", "Claridad natural"),
        "Once per long rest, shape a calm natural space within Close range. Resting there for a few minutes, "
        "clear Stress equal to your Instinct, shared as you like between you and your allies.",
        "Раз за долгий отдых создайте тихий природный уголок в пределах близкой дистанции. Отдохнув там "
        "несколько минут, снимите Стресс в количестве, равном Инстинкту, распределив его между собой и "
        "союзниками.",
        "Una vez por descanso largo, crea un rincón natural sereno a distancia cercana. Si descansáis allí unos "
        "minutos, quita Estrés igual a tu Instinto, repartido como quieras entre tú y tus aliados.",
        limit=1, refresh="long_rest"),
    sub("warden_of_renewal", "regeneration", ("Regeneration", "Регенерация", "Regeneración"),
        "Touch a creature and spend 3 Hope to clear 1d4 of its Hit Points.",
        "Коснитесь существа и потратьте 3 Надежды, чтобы снять с него 1к4 Ран.",
        "Toca a una criatura y gasta 3 de Esperanza para quitarle 1d4 Puntos de Golpe.", price={"hope": 3}),
    sub("stalwart", "unwavering", ("Unwavering", "Несгибаемость", "Firmeza"),
        "Your damage thresholds are 1 higher.",
        "Ваши пороги урона выше на 1.",
        "Tus umbrales de daño aumentan en 1.", kind="update_result"),
    sub("stalwart", "iron_will", ("Iron Will", "Железная воля", "Voluntad de hierro"),
        "When you take physical damage, you may mark one extra Armor Slot to reduce its severity.",
        "Получая физический урон, вы можете отметить ещё одну ячейку доспеха, чтобы снизить его тяжесть.",
        "Cuando sufres daño físico, puedes marcar una Casilla de armadura más para reducir su gravedad."),
    sub("vengeance", "at_ease", ("At Ease", "Невозмутимость", "Tranquilo"),
        "You gain one extra Stress slot.",
        "Вы получаете дополнительную ячейку Стресса.",
        "Obtienes una casilla de Estrés adicional.", kind="update_result"),
    sub("vengeance", "revenge", ("Revenge", "Месть", "Revancha"),
        "When an adversary within Melee range hits you, mark 2 Stress to make it mark a Hit Point.",
        "Когда противник в ближнем бою попадает по вам, отметьте 2 Стресса, чтобы он отметил Рану.",
        "Cuando un adversario cuerpo a cuerpo te golpee, marca 2 de Estrés para que marque un Punto de Golpe.",
        price={"stress": 2}),
    sub("beastbound", "companion", ("Companion", "Компаньон", "Compañero"),
        "An animal companion of your choice fights at your side. It has its own sheet (the Companion tab) with "
        "Stress, Evasion, a damage die and range, Experiences and training that grows with your level.",
        "На вашей стороне сражается выбранный вами зверь-Компаньон. У него свой лист (вкладка компаньона) со "
        "Стрессом, Уклонением, кубом урона и дистанцией, Умениями и дрессировкой, растущей с вашим уровнем.",
        "Un compañero animal de tu elección lucha a tu lado. Tiene su propia hoja (pestaña de compañero) con "
        "Estrés, Evasión, dado de daño y alcance, Experiencias y adiestramiento que crece con tu nivel.",
        kind="text"),
    sub("wayfinder", "ruthless_predator", ("Ruthless Predator", "Безжалостный хищник", "Depredador despiadado"),
        "On a damage roll, mark a Stress for +1 Proficiency. An adversary you deal Severe damage to also marks a "
        "Stress.",
        "При броске урона отметьте Стресс, чтобы получить +1 к Мастерству. Противник, получивший от вас "
        "тяжёлый урон, также отмечает Стресс.",
        "En una tirada de daño, marca un Estrés para tener +1 a la Competencia. Un adversario al que inflijas "
        "daño grave también marca un Estrés.", price={"stress": 1}),
    sub("wayfinder", "path_forward", ("Path Forward", "Путь вперёд", "Camino adelante"),
        "Heading for a place you have been, or carrying something that has been there, you know the shortest "
        "direct way to it.",
        "Направляясь туда, где вы уже бывали, или неся вещь, побывавшую там, вы знаете кратчайший прямой путь.",
        "Si vas a un lugar donde ya estuviste, o llevas algo que estuvo allí, conoces el camino más corto y "
        "directo."),
    sub("nightwalker", "shadow_stepper", ("Shadow Stepper", "Шаг сквозь тень", "Paso de sombra"),
        "When you step into darkness or a shadow cast by a creature or object, mark a Stress to vanish and "
        "reappear in another shadow within Far range; you arrive Cloaked.",
        "Войдя во тьму или в тень от существа либо предмета, отметьте Стресс, чтобы исчезнуть и появиться в "
        "другой тени в пределах дальней дистанции; вы появляетесь Под покровом.",
        "Al entrar en la oscuridad o en la sombra de una criatura u objeto, marca un Estrés para desaparecer y "
        "reaparecer en otra sombra a distancia lejana; llegas Encubierto.", price={"stress": 1}),
    sub("syndicate", "well_connected", ("Well-Connected", "Полезные знакомства", "Bien relacionado"),
        "In any notable town or place you know someone who lives there. Name them, say how they could help and "
        "pick one: they owe you a favour but are hard to find; they will want something in return; they are "
        "always in deep trouble; you used to be together; you parted on bad terms.",
        "В любом заметном городе или месте у вас есть знакомый из местных. Назовите его, скажите, чем он может "
        "помочь, и выберите одно: он у вас в долгу, но его трудно найти; он попросит что-то взамен; он вечно в "
        "беде; когда-то вы были вместе; вы расстались не по-хорошему.",
        "En cualquier ciudad o lugar notable conoces a alguien que vive allí. Dale un nombre, di cómo podría "
        "ayudar y elige una: te debe un favor pero es difícil de encontrar; pedirá algo a cambio; siempre está "
        "metido en líos; estuvisteis juntos; no os despedisteis en buenos términos.", kind="text"),
    sub("divine_wielder", "spirit_weapon", ("Spirit Weapon", "Оружие духа", "Arma espiritual"),
        "Your equipped weapon with Melee or Very Close range can fly from your hand to attack an adversary "
        "within Close range and return. Mark a Stress to hit one more adversary in range with the same roll.",
        "Ваше экипированное оружие ближнего боя или очень близкой дистанции может слететь с руки, атаковать "
        "противника в пределах близкой дистанции и вернуться. Отметьте Стресс, чтобы тем же броском поразить "
        "ещё одного противника в пределах дистанции.",
        "Tu arma equipada de alcance cuerpo a cuerpo o muy cercano puede volar de tu mano para atacar a un "
        "adversario a distancia cercana y volver. Marca un Estrés para alcanzar con la misma tirada a otro "
        "adversario en alcance."),
    sub("divine_wielder", "sparing_touch", ("Sparing Touch", "Бережное касание", "Toque compasivo"),
        "Once per long rest, touch a creature to clear 2 of its Hit Points or 2 of its Stress.",
        "Раз за долгий отдых коснитесь существа, чтобы снять с него 2 Раны или 2 Стресса.",
        "Una vez por descanso largo, toca a una criatura para quitarle 2 Puntos de Golpe o 2 de Estrés.",
        limit=1, refresh="long_rest"),
    sub("winged_sentinel", "wings_of_light", ("Wings of Light", "Крылья света", "Alas de luz"),
        "You can fly. While flying, mark a Stress to carry a willing creature about your size or smaller, or "
        "spend a Hope to deal an extra 1d8 damage on a successful attack.",
        "Вы умеете летать. В полёте отметьте Стресс, чтобы нести согласное существо вашего размера или меньше, "
        "или потратьте Надежду, чтобы успешная атака нанесла дополнительно 1к8 урона.",
        "Puedes volar. En vuelo, marca un Estrés para llevar a una criatura voluntaria de tu tamaño o menor, o "
        "gasta una Esperanza para que un ataque con éxito inflija 1d8 de daño extra."),
    sub("elemental_origin", "elementalist", ("Elementalist", "Повелитель стихии", "Elementalista"),
        "Choose air, earth, fire, lightning or water; you can shape it into harmless effects. Spend a Hope and "
        "describe how it helps an action roll you are about to make: +2 to the roll or +3 to its damage.",
        "Выберите воздух, землю, огонь, молнию или воду; вы можете придавать стихии безобидные формы. Потратьте "
        "Надежду и опишите, как она помогает предстоящему броску действия: +2 к броску или +3 к его урону.",
        "Elige aire, tierra, fuego, rayo o agua; puedes darle formas inofensivas. Gasta una Esperanza y describe "
        "cómo ayuda a una tirada de acción que vas a hacer: +2 a la tirada o +3 a su daño.", kind="text"),
    sub("Primal_origin", "manipulate_magic", ("Manipulate Magic", "Управление магией", "Manipular la magia"),
        "After casting a spell or attacking with a weapon that deals magic damage, mark a Stress to: extend its "
        "range by one step; add +2 to the action roll; double one damage die; or hit one more target in range.",
        "Сотворив заклинание или атаковав оружием с магическим уроном, отметьте Стресс, чтобы: увеличить "
        "дистанцию на одну ступень; получить +2 к броску действия; удвоить один куб урона; или поразить ещё "
        "одну цель в пределах дистанции.",
        "Tras lanzar un conjuro o atacar con un arma de daño mágico, marca un Estrés para: ampliar el alcance un "
        "paso; sumar +2 a la tirada de acción; duplicar un dado de daño; o alcanzar a otro objetivo en alcance.",
        price={"stress": 1}),
    sub("call_of_the_brave", "courage", ("Courage", "Отвага", "Coraje"),
        "When you fail a roll with Fear, you gain a Hope.",
        "Провалив бросок со Страхом, вы получаете Надежду.",
        "Cuando fallas una tirada con Miedo, ganas una Esperanza."),
    sub("call_of_the_brave", "battle_ritual", ("Battle Ritual", "Боевой ритуал", "Ritual de batalla"),
        "Once per long rest, before something very dangerous or a foe clearly stronger than you, describe your "
        "ritual or preparation: clear 2 Stress and gain 2 Hope.",
        "Раз за долгий отдых перед чем-то очень опасным или явно более сильным врагом опишите свой ритуал или "
        "подготовку: снимите 2 Стресса и получите 2 Надежды.",
        "Una vez por descanso largo, antes de algo muy peligroso o de un enemigo claramente superior, describe "
        "tu ritual o preparación: quita 2 de Estrés y gana 2 de Esperanza.", limit=1, refresh="long_rest"),
    sub("call_of_the_slayer", "slayer", ("Slayer", "Истребитель", "Matador"),
        "On a roll with Hope you may put a d6 on this card instead of gaining Hope; hold up to your Proficiency "
        "in Slayer Dice. Spend any of them on an attack or damage roll and add their result. At the end of the "
        "session clear the unspent ones and gain a Hope for each.",
        "При броске с Надеждой вы можете положить на эту карту к6 вместо получения Надежды; кубов Истребителя "
        "может быть не больше Мастерства. Тратьте любые на бросок атаки или урона и прибавляйте их результат. В "
        "конце сессии сбросьте неиспользованные и получите Надежду за каждый.",
        "En una tirada con Esperanza puedes poner un d6 en esta carta en lugar de ganar Esperanza; guarda hasta "
        "tu Competencia en Dados de matador. Gasta los que quieras en una tirada de ataque o daño y suma su "
        "resultado. Al final de la sesión retira los sobrantes y gana una Esperanza por cada uno."),
    sub("school_of_knowledge", "prepared", ("Prepared", "Подготовленность", "Preparado"),
        "Take one extra domain card of your level or lower from a domain you can use.",
        "Возьмите дополнительную карту домена вашего уровня или ниже из доступного вам домена.",
        "Toma una carta de dominio adicional de tu nivel o inferior de un dominio al que tengas acceso."),
    sub("school_of_knowledge", "adept", ("Adept", "Знаток", "Experto"),
        "When you Utilize an Experience, you may mark a Stress instead of spending a Hope; if you do, its "
        "modifier counts double on that roll.",
        "Применяя Умение, вы можете отметить Стресс вместо траты Надежды; тогда его модификатор на этот бросок "
        "удваивается.",
        "Cuando Uses una Experiencia, puedes marcar un Estrés en lugar de gastar una Esperanza; si lo haces, su "
        "modificador cuenta doble en esa tirada."),
    sub("school_of_war", "battlemage", ("Battlemage", "Боевой маг", "Mago de batalla"),
        "You gain one extra Hit Point slot.",
        "Вы получаете дополнительную ячейку Ран.",
        "Obtienes una casilla de Punto de Golpe adicional.", kind="update_result"),
    sub("school_of_war", "face_your_fear", ("Face Your Fear", "Взгляни в лицо страху", "Afronta tu miedo"),
        "When you succeed with Fear on an attack roll, deal an extra 1d10 magic damage.",
        "Преуспев со Страхом на броске атаки, нанесите дополнительно 1к10 магического урона.",
        "Cuando tienes éxito con Miedo en una tirada de ataque, inflige 1d10 de daño mágico extra."),
]

"""Daggerheart domain cards of levels 1-4: Arcana, Blade, Bone, Codex, Grace. See dh_domain_cards.card()."""
from dh_domain_cards import card

ROWS = [
    # Arcana
    card("rune-ward", ("Rune Ward", "Рунический оберег", "Guarda rúnica"), "arcana", 1, "spell", 0,
         "You carry a personal trinket that holds a protective ward; you or an ally can hold it. Its holder can "
         "spend a Hope to reduce incoming damage by 1d8. If the die shows 8, the ward is spent after this "
         "reduction until it is recharged for free at your next rest.",
         "У вас есть личная безделушка с защитным оберегом; держать её можете вы или союзник. Владелец может "
         "потратить Надежду, чтобы уменьшить входящий урон на 1к8. Если на кубе выпало 8, оберег иссякает после "
         "этого снижения и бесплатно восстанавливается на вашем следующем отдыхе.",
         "Llevas un abalorio personal que guarda una protección; puedes sostenerlo tú o un aliado. Quien lo "
         "sostiene puede gastar una Esperanza para reducir el daño entrante en 1d8. Si el dado muestra 8, la "
         "guarda se agota tras esa reducción hasta que se recarga gratis en tu siguiente descanso."),
    card("unleash-chaos", ("Unleash Chaos", "Высвобождение хаоса", "Desatar el caos"), "arcana", 1, "spell", 1,
         "At the start of a session put tokens equal to your Spellcast trait on this card. Make a Spellcast Roll "
         "against a target within Far range and spend any number of tokens: on a success it takes magic damage "
         "equal to that many d10s. Mark a Stress to refill the card up to your Spellcast trait. Unspent tokens "
         "are cleared at the end of the session.",
         "В начале сессии положите на карту жетоны по значению вашей характеристики заклинаний. Совершите бросок "
         "заклинания против цели в пределах дальней дистанции и потратьте любое число жетонов: при успехе цель "
         "получает магический урон, равный сумме стольких же к10. Отметьте Стресс, чтобы пополнить карту до "
         "значения характеристики заклинаний. В конце сессии неиспользованные жетоны сбрасываются.",
         "Al empezar una sesión coloca en esta carta fichas iguales a tu rasgo de lanzamiento. Haz una tirada de "
         "lanzamiento contra un objetivo a distancia lejana y gasta las fichas que quieras: si tienes éxito, "
         "sufre daño mágico igual a tantos d10. Marca un Estrés para rellenar la carta hasta tu rasgo de "
         "lanzamiento. Las fichas sin usar se retiran al final de la sesión."),
    card("wall-walk", ("Wall Walk", "Хождение по стенам", "Caminar por muros"), "arcana", 1, "spell", 1,
         "Spend a Hope: a creature you touch can climb walls and ceilings as easily as walking on the ground, "
         "until the scene ends or you cast this spell again.",
         "Потратьте Надежду: существо, которого вы касаетесь, может ходить по стенам и потолкам так же легко, "
         "как по земле, до конца сцены или пока вы не сотворите это заклинание снова.",
         "Gasta una Esperanza: una criatura que tocas puede trepar por paredes y techos tan fácilmente como "
         "camina por el suelo, hasta el final de la escena o hasta que vuelvas a lanzar este conjuro."),
    card("cinder-grasp", ("Cinder Grasp", "Пепельная хватка", "Garra de ceniza"), "arcana", 2, "spell", 1,
         "Make a Spellcast Roll against a target within Melee range. On a success it bursts into flame, takes "
         "1d20+3 magic damage and is temporarily On Fire: each time it acts while still burning at the end of "
         "that action, it takes another 2d6 magic damage.",
         "Совершите бросок заклинания против цели в пределах ближнего боя. При успехе она вспыхивает, получает "
         "1к20+3 магического урона и временно Горит: каждый раз, когда она действует и всё ещё горит в конце "
         "действия, она получает ещё 2к6 магического урона.",
         "Haz una tirada de lanzamiento contra un objetivo a distancia cuerpo a cuerpo. Si tienes éxito, estalla "
         "en llamas, sufre 1d20+3 de daño mágico y queda En llamas temporalmente: cada vez que actúa y sigue "
         "ardiendo al final de la acción, sufre otros 2d6 de daño mágico."),
    card("floating-eye", ("Floating Eye", "Парящий глаз", "Ojo flotante"), "arcana", 2, "spell", 0,
         "Spend a Hope to make a small floating orb that you move anywhere within Very Far range. You can see "
         "through it and switch freely between its view and your own. The spell ends if the orb takes damage "
         "or leaves that range.",
         "Потратьте Надежду, чтобы создать маленькую парящую сферу, которую вы двигаете в пределах очень дальней "
         "дистанции. Вы видите её глазами и свободно переключаетесь между её взглядом и своим. Заклинание "
         "заканчивается, если сфера получает урон или выходит за эту дистанцию.",
         "Gasta una Esperanza para crear un pequeño orbe flotante que mueves a cualquier punto a distancia muy "
         "lejana. Puedes ver a través de él y alternar libremente con tu propia vista. El conjuro termina si el "
         "orbe sufre daño o sale de ese alcance."),
    card("counterspell", ("Counterspell", "Контрзаклинание", "Contraconjuro"), "arcana", 3, "spell", 2,
         "Interrupt a magical effect as it happens with a reaction roll using your Spellcast trait. On a "
         "success the effect stops with none of its consequences, and this card goes to your vault.",
         "Прервите магический эффект в момент его действия броском реакции с характеристикой заклинаний. При "
         "успехе эффект прекращается без последствий, а эта карта отправляется в ваше хранилище.",
         "Interrumpe un efecto mágico mientras sucede con una tirada de reacción con tu rasgo de lanzamiento. Si "
         "tienes éxito, el efecto se detiene sin consecuencias y esta carta pasa a tu bóveda."),
    card("flight", ("Flight", "Полёт", "Vuelo"), "arcana", 3, "spell", 1,
         "Make a Spellcast Roll (15). On a success put tokens equal to your Agility (at least 1) on this card "
         "and fly. Spend a token for each action roll you make while flying; after the action that spends the "
         "last one, you sink to the ground below.",
         "Совершите бросок заклинания (15). При успехе положите на карту жетоны по значению Проворства (не "
         "меньше 1) и летите. Тратьте жетон за каждый бросок действия в полёте; после действия, потратившего "
         "последний, вы опускаетесь на землю под собой.",
         "Haz una tirada de lanzamiento (15). Si tienes éxito, pon en esta carta fichas iguales a tu Agilidad "
         "(mínimo 1) y vuela. Gasta una ficha por cada tirada de acción en vuelo; tras la acción que gasta la "
         "última, desciendes al suelo que tienes debajo."),
    card("blink-out", ("Blink Out", "Мгновенный шаг", "Parpadeo"), "arcana", 4, "spell", 1,
         "Make a Spellcast Roll (12). On a success spend a Hope to teleport to a point you can see within Far "
         "range. Each willing creature within Very Close range can come along for one more Hope each.",
         "Совершите бросок заклинания (12). При успехе потратьте Надежду, чтобы телепортироваться в видимую "
         "точку в пределах дальней дистанции. Каждое согласное существо в пределах очень близкой дистанции "
         "может отправиться с вами за ещё одну Надежду.",
         "Haz una tirada de lanzamiento (12). Si tienes éxito, gasta una Esperanza para teletransportarte a un "
         "punto que veas a distancia lejana. Cada criatura voluntaria a distancia muy cercana puede ir contigo "
         "por una Esperanza más cada una."),
    card("preservation-blast", ("Preservation Blast", "Охранный взрыв", "Estallido protector"), "arcana", 4,
         "spell", 2,
         "Make a Spellcast Roll against every target within Melee range. Those you succeed against are hurled "
         "back to Far range and take d8+3 magic damage using your Spellcast trait.",
         "Совершите бросок заклинания против всех целей в пределах ближнего боя. Те, против кого вы преуспели, "
         "отброшены на дальнюю дистанцию и получают к8+3 магического урона, используя характеристику заклинаний.",
         "Haz una tirada de lanzamiento contra todos los objetivos a distancia cuerpo a cuerpo. Los que superes "
         "salen despedidos a distancia lejana y sufren d8+3 de daño mágico usando tu rasgo de lanzamiento."),

    # Blade
    card("get-back-up", ("Get Back Up", "Снова на ногах", "Levántate"), "blade", 1, "ability", 1,
         "When you take Severe damage, mark a Stress to lower its severity by one threshold.",
         "Получив тяжёлый урон, отметьте Стресс, чтобы снизить его тяжесть на один порог.",
         "Cuando sufras daño grave, marca un Estrés para reducir su gravedad en un umbral."),
    card("not-good-enough", ("Not Good Enough", "Недостаточно хорошо", "No es suficiente"), "blade", 1,
         "ability", 1,
         "When you roll damage dice, you may reroll every die that shows 1 or 2.",
         "Бросая кубы урона, вы можете перебросить все кубы, на которых выпало 1 или 2.",
         "Al tirar los dados de daño, puedes repetir todos los que muestren 1 o 2."),
    card("whirlwind", ("Whirlwind", "Вихрь", "Torbellino"), "blade", 1, "ability", 0,
         "After a successful attack on a target within Very Close range, spend a Hope to use the same attack "
         "against every other target within Very Close range; the extra targets you beat take half damage.",
         "После успешной атаки по цели в пределах очень близкой дистанции потратьте Надежду, чтобы применить ту "
         "же атаку ко всем остальным целям в пределах очень близкой дистанции; побеждённые так цели получают "
         "половину урона.",
         "Tras un ataque con éxito contra un objetivo a distancia muy cercana, gasta una Esperanza para usar el "
         "mismo ataque contra todos los demás objetivos a distancia muy cercana; los adicionales que superes "
         "sufren la mitad del daño."),
    card("a-soldiers-bond", ("A Soldier's Bond", "Солдатское братство", "Lazo de soldado"), "blade", 2,
         "ability", 1,
         "Once per long rest, when you praise someone or ask about something they excel at, you both gain 3 Hope.",
         "Раз за долгий отдых, когда вы хвалите кого-то или расспрашиваете о том, в чём он силён, вы оба "
         "получаете 3 Надежды.",
         "Una vez por descanso largo, cuando elogias a alguien o le preguntas por algo en lo que destaca, ambos "
         "ganáis 3 de Esperanza."),
    card("reckless", ("Reckless", "Безрассудство", "Temerario"), "blade", 2, "ability", 1,
         "Mark a Stress to make an attack with advantage.",
         "Отметьте Стресс, чтобы совершить атаку с преимуществом.",
         "Marca un Estrés para atacar con ventaja."),
    card("scramble", ("Scramble", "Увернуться", "Escabullirse"), "blade", 3, "ability", 1,
         "Once per rest, when a creature within Melee range would damage you, avoid the attack and move safely "
         "out of its Melee range.",
         "Раз за отдых, когда существо в пределах ближнего боя должно нанести вам урон, избегите атаки и "
         "безопасно выйдите из его ближнего боя.",
         "Una vez por descanso, cuando una criatura a distancia cuerpo a cuerpo fuera a dañarte, evita el ataque "
         "y sal con seguridad de su alcance cuerpo a cuerpo."),
    card("versatile-fighter", ("Versatile Fighter", "Разносторонний боец", "Luchador versátil"), "blade", 3,
         "ability", 1,
         "You may attack with an equipped weapon using a trait other than the one it calls for. When you deal "
         "damage, mark a Stress to take the maximum of one damage die instead of rolling it.",
         "Вы можете атаковать экипированным оружием с другой характеристикой вместо указанной. Нанося урон, "
         "отметьте Стресс, чтобы взять максимум одного куба урона вместо броска.",
         "Puedes atacar con un arma equipada usando otro rasgo en lugar del que pide. Al infligir daño, marca un "
         "Estrés para tomar el máximo de un dado de daño en vez de tirarlo."),
    card("deadly-focus", ("Deadly Focus", "Смертельная сосредоточенность", "Concentración letal"), "blade", 4,
         "ability", 2,
         "Once per rest, focus fully on one target: until you attack another creature, defeat it or the battle "
         "ends, you have +1 Proficiency.",
         "Раз за отдых полностью сосредоточьтесь на одной цели: пока вы не атакуете другое существо, не "
         "победите её или не закончится бой, ваше Мастерство получает +1.",
         "Una vez por descanso, céntrate por completo en un objetivo: hasta que ataques a otra criatura, lo "
         "derrotes o acabe la batalla, tienes +1 a la Competencia."),
    card("fortified-armor", ("Fortified Armor", "Укреплённая броня", "Armadura reforzada"), "blade", 4,
         "ability", 0,
         "While you wear armor, your damage thresholds are 2 higher.",
         "Пока на вас доспех, ваши пороги урона выше на 2.",
         "Mientras llevas armadura, tus umbrales de daño aumentan en 2."),

    # Bone
    card("deft-maneuvers", ("Deft Maneuvers", "Ловкие манёвры", "Maniobras hábiles"), "bone", 1, "ability", 0,
         "Once per rest, mark a Stress to sprint anywhere within Far range without an Agility Roll. If you stop "
         "within Melee range of an adversary and attack it at once, add +1 to that attack roll.",
         "Раз за отдых отметьте Стресс, чтобы рвануть в любую точку в пределах дальней дистанции без броска "
         "Проворства. Если вы остановились в ближнем бою с противником и сразу атакуете его, к броску атаки +1.",
         "Una vez por descanso, marca un Estrés para correr a cualquier punto a distancia lejana sin tirada de "
         "Agilidad. Si terminas cuerpo a cuerpo con un adversario y lo atacas enseguida, +1 a esa tirada."),
    card("i-see-it-coming", ("I See It Coming", "Вижу насквозь", "Lo veo venir"), "bone", 1, "ability", 1,
         "When an attack from beyond Melee range targets you, mark a Stress and roll a d4: add the result to "
         "your Evasion against that attack.",
         "Когда вас атакуют из-за пределов ближнего боя, отметьте Стресс и бросьте к4: прибавьте результат к "
         "Уклонению против этой атаки.",
         "Cuando te ataquen desde más allá de cuerpo a cuerpo, marca un Estrés y tira un d4: suma el resultado "
         "a tu Evasión contra ese ataque."),
    card("untouchable", ("Untouchable", "Неуловимый", "Intocable"), "bone", 1, "ability", 1,
         "Add half your Agility to your Evasion.",
         "Прибавьте половину Проворства к Уклонению.",
         "Suma la mitad de tu Agilidad a tu Evasión."),
    card("ferocity", ("Ferocity", "Свирепость", "Ferocidad"), "bone", 2, "ability", 2,
         "When you make an adversary mark Hit Points, spend 2 Hope to raise your Evasion by the number they "
         "marked until the next attack against you has been made.",
         "Когда вы заставляете противника отметить Раны, потратьте 2 Надежды, чтобы повысить Уклонение на их "
         "число до конца следующей атаки против вас.",
         "Cuando haces que un adversario marque Puntos de Golpe, gasta 2 de Esperanza para subir tu Evasión en "
         "ese número hasta que se resuelva el siguiente ataque contra ti."),
    card("strategic-approach", ("Strategic Approach", "Стратегический подход", "Enfoque estratégico"), "bone",
         2, "ability", 1,
         "After a long rest put tokens equal to your Knowledge (at least 1) on this card. The first time you "
         "move within Close range of an adversary and attack it, spend a token for one option: attack with "
         "advantage; clear a Stress on an ally within Melee range; or add a d8 to the damage roll.",
         "После долгого отдыха положите на карту жетоны по значению Знания (не меньше 1). Впервые сблизившись "
         "с противником до близкой дистанции и атакуя его, потратьте жетон на один вариант: атака с "
         "преимуществом; снять Стресс с союзника в ближнем бою; или добавить к8 к урону.",
         "Tras un descanso largo pon en esta carta fichas iguales a tu Conocimiento (mínimo 1). La primera vez "
         "que te acerques a distancia cercana de un adversario y lo ataques, gasta una ficha para una opción: "
         "atacar con ventaja; quitar un Estrés a un aliado cuerpo a cuerpo; o sumar un d8 al daño."),
    card("brace", ("Brace", "Упор", "Aguantar"), "bone", 3, "ability", 1,
         "When you mark an Armor Slot to reduce damage, mark a Stress to mark one more Armor Slot.",
         "Отмечая ячейку доспеха для снижения урона, отметьте Стресс, чтобы отметить ещё одну ячейку доспеха.",
         "Cuando marcas una Casilla de armadura para reducir daño, marca un Estrés para marcar una casilla más."),
    card("tactician", ("Tactician", "Тактик", "Táctico"), "bone", 3, "ability", 1,
         "When you Help an Ally, they can spend a Hope to add one of your Experiences to the roll besides your "
         "advantage die. In a Tag Team Roll you may roll a d20 as your Hope Die.",
         "Когда вы помогаете союзнику, он может потратить Надежду, чтобы добавить к броску одно ваше Умение "
         "помимо вашего куба преимущества. В совместном броске вы можете бросать к20 как куб Надежды.",
         "Cuando Ayudas a un aliado, puede gastar una Esperanza para sumar una de tus Experiencias además de tu "
         "dado de ventaja. En una tirada en equipo puedes tirar un d20 como Dado de Esperanza."),
    card("boost", ("Boost", "Подсадка", "Impulso"), "bone", 4, "ability", 1,
         "Mark a Stress to launch off a willing ally within Close range and attack a target within Far range "
         "from the air, with advantage and an extra d10 damage; you land within Melee range of the target.",
         "Отметьте Стресс, чтобы оттолкнуться от согласного союзника в пределах близкой дистанции и атаковать "
         "цель в пределах дальней дистанции с воздуха, с преимуществом и дополнительным к10 урона; вы "
         "приземляетесь в ближнем бою с целью.",
         "Marca un Estrés para impulsarte en un aliado voluntario a distancia cercana y atacar desde el aire a "
         "un objetivo a distancia lejana, con ventaja y un d10 extra de daño; aterrizas cuerpo a cuerpo con él."),
    card("redirect", ("Redirect", "Перенаправление", "Redirigir"), "bone", 4, "ability", 1,
         "When an attack against you from beyond Melee range misses, roll d6s equal to your Proficiency. On "
         "any 6, mark a Stress to turn that attack on an adversary within Very Close range.",
         "Когда атака против вас из-за пределов ближнего боя промахивается, бросьте к6 по числу Мастерства. "
         "Если выпала хоть одна 6, отметьте Стресс, чтобы обратить эту атаку на противника в пределах очень "
         "близкой дистанции.",
         "Cuando falla un ataque contra ti desde más allá de cuerpo a cuerpo, tira tantos d6 como tu "
         "Competencia. Con algún 6, marca un Estrés para desviar ese ataque a un adversario a distancia muy "
         "cercana."),

    # Codex
    card("book-of-ava", ("Book of Ava", "Книга Авы", "Libro de Ava"), "codex", 1, "grimoire", 2,
         "**Power Push:** Spellcast Roll against a target within Melee range; on a success it is knocked back "
         "to Far range and takes d10+2 magic damage using your Proficiency.\n"
         "**Tava's Armor:** spend a Hope to give a creature you touch +1 Armor Score until its next rest or "
         "until you cast this again.\n"
         "**Ice Spike:** Spellcast Roll (12) to raise a large ice spike within Far range; used as a weapon, roll "
         "against the target's Difficulty instead and deal d6 physical damage using your Proficiency.",
         "**Мощный толчок:** бросок заклинания против цели в пределах ближнего боя; при успехе она отброшена "
         "на дальнюю дистанцию и получает к10+2 магического урона, используя Мастерство.\n"
         "**Доспех Тавы:** потратьте Надежду, чтобы дать существу, которого касаетесь, +1 к Защите до его "
         "следующего отдыха или пока вы не сотворите это снова.\n"
         "**Ледяной шип:** бросок заклинания (12), чтобы поднять большой ледяной шип в пределах дальней "
         "дистанции; как оружие — бросок против Сложности цели и к6 физического урона, используя Мастерство.",
         "**Empujón de poder:** tirada de lanzamiento contra un objetivo cuerpo a cuerpo; si tienes éxito, sale "
         "despedido a distancia lejana y sufre d10+2 de daño mágico usando tu Competencia.\n"
         "**Armadura de Tava:** gasta una Esperanza para dar +1 a la Puntuación de armadura de una criatura que "
         "tocas hasta su siguiente descanso o hasta que lo lances de nuevo.\n"
         "**Pico de hielo:** tirada de lanzamiento (12) para alzar un gran pico de hielo a distancia lejana; como "
         "arma, tira contra la Dificultad del objetivo e inflige d6 de daño físico usando tu Competencia."),
    card("book-of-illiat", ("Book of Illiat", "Книга Иллиата", "Libro de Illiat"), "codex", 1, "grimoire", 2,
         "**Slumber:** Spellcast Roll against a target within Very Close range; on a success it is Asleep until "
         "it takes damage or the GM spends a Fear on its turn to wake it.\n"
         "**Arcane Barrage:** once per rest, spend any number of Hope to strike a target within Close range for "
         "magic damage equal to that many d6s.\n"
         "**Telepathy:** spend a Hope to open a mental link with one creature you can see, lasting until you "
         "end it or cast this again.",
         "**Дрёма:** бросок заклинания против цели в пределах очень близкой дистанции; при успехе она Спит, "
         "пока не получит урон или ведущий не потратит Страх в её ход, чтобы разбудить её.\n"
         "**Тайный залп:** раз за отдых потратьте любое число Надежды, чтобы поразить цель в пределах близкой "
         "дистанции магическим уроном, равным стольким же к6.\n"
         "**Телепатия:** потратьте Надежду, чтобы открыть мысленную связь с видимым существом; она длится, пока "
         "вы её не прервёте или не сотворите это снова.",
         "**Sopor:** tirada de lanzamiento contra un objetivo a distancia muy cercana; si tienes éxito, queda "
         "Dormido hasta que sufra daño o el DJ gaste un Miedo en su turno para despertarlo.\n"
         "**Andanada arcana:** una vez por descanso, gasta las Esperanzas que quieras para golpear a un objetivo "
         "a distancia cercana con daño mágico igual a tantos d6.\n"
         "**Telepatía:** gasta una Esperanza para abrir un vínculo mental con una criatura que veas, hasta que lo "
         "cierres o lo lances de nuevo."),
    card("book-of-tyfar", ("Book of Tyfar", "Книга Тифара", "Libro de Tyfar"), "codex", 1, "grimoire", 2,
         "**Wild Flame:** Spellcast Roll against up to three adversaries within Melee range; those you beat take "
         "2d6 magic damage and mark a Stress.\n"
         "**Magic Hand:** conjure a floating hand as big and strong as your own within Far range.\n"
         "**Mysterious Mist:** Spellcast Roll (13) to fill a fixed area within Very Close range with thick fog "
         "that heavily obscures everything in it.",
         "**Дикое пламя:** бросок заклинания против не более чем трёх противников в пределах ближнего боя; "
         "побеждённые получают 2к6 магического урона и отмечают Стресс.\n"
         "**Волшебная рука:** создайте парящую руку размером и силой с вашу в пределах дальней дистанции.\n"
         "**Таинственный туман:** бросок заклинания (13), чтобы заполнить неподвижную область в пределах очень "
         "близкой дистанции густым туманом, сильно скрывающим всё внутри.",
         "**Llama salvaje:** tirada de lanzamiento contra hasta tres adversarios cuerpo a cuerpo; los que "
         "superes sufren 2d6 de daño mágico y marcan un Estrés.\n"
         "**Mano mágica:** conjura una mano flotante del tamaño y la fuerza de la tuya a distancia lejana.\n"
         "**Niebla misteriosa:** tirada de lanzamiento (13) para llenar un área fija a distancia muy cercana con "
         "una niebla espesa que oculta por completo lo que hay dentro."),
    card("book-of-sitil", ("Book of Sitil", "Книга Ситила", "Libro de Sitil"), "codex", 2, "grimoire", 2,
         "**Adjust Appearance:** change your looks and clothes by magic to avoid being recognised.\n"
         "**Parallela:** spend 2 Hope on yourself or an ally within Close range; their next attack also strikes "
         "one more target within range with the same roll. Only one Parallela per creature at a time.\n"
         "**Illusion:** Spellcast Roll (14) to create a visual illusion no bigger than you within Close range, "
         "lasting while you look at it; an onlooker who studies it closely can tell it is false.",
         "**Смена облика:** магией измените внешность и одежду, чтобы вас не узнали.\n"
         "**Параллела:** потратьте 2 Надежды на себя или союзника в пределах близкой дистанции; его следующая "
         "атака тем же броском поражает ещё одну цель в пределах дистанции. На существе одновременно может быть "
         "только одна Параллела.\n"
         "**Иллюзия:** бросок заклинания (14), чтобы создать зрительную иллюзию не больше вас в пределах близкой "
         "дистанции; она держится, пока вы на неё смотрите, а внимательный наблюдатель распознает обман.",
         "**Ajustar apariencia:** cambia tu aspecto y tu ropa con magia para que no te reconozcan.\n"
         "**Parallela:** gasta 2 de Esperanza en ti o en un aliado a distancia cercana; su siguiente ataque "
         "alcanza también a otro objetivo en alcance con la misma tirada. Solo una Parallela por criatura a la "
         "vez.\n"
         "**Ilusión:** tirada de lanzamiento (14) para crear una ilusión visual no mayor que tú a distancia "
         "cercana, que dura mientras la mires; quien la examine con atención descubre el engaño."),
    card("book-of-vagras", ("Book of Vagras", "Книга Ваграса", "Libro de Vagras"), "codex", 2, "grimoire", 2,
         "**Runic Lock:** Spellcast Roll (15) on an object with a lock within Very Close range; runes seal it so "
         "that only you can open it until the seal is broken by force.\n"
         "**Arcane Door:** with no adversary within Melee range, Spellcast Roll (13); on a success spend a Hope "
         "to open a portal to a point you can see within Far range.\n"
         "**Reveal:** Spellcast Roll; anything magically hidden within Close range is revealed.",
         "**Рунный замок:** бросок заклинания (15) на предмет с замком в пределах очень близкой дистанции; руны "
         "запечатывают его так, что открыть его можете только вы, пока печать не сломают силой.\n"
         "**Тайная дверь:** если рядом в ближнем бою нет противников, бросок заклинания (13); при успехе "
         "потратьте Надежду, чтобы открыть портал в видимую точку в пределах дальней дистанции.\n"
         "**Раскрытие:** бросок заклинания; всё магически скрытое в пределах близкой дистанции становится явным.",
         "**Cerrojo rúnico:** tirada de lanzamiento (15) sobre un objeto con cerradura a distancia muy cercana; "
         "las runas lo sellan de modo que solo tú puedes abrirlo hasta que alguien rompa el sello por la fuerza.\n"
         "**Puerta arcana:** sin adversarios cuerpo a cuerpo, tirada de lanzamiento (13); si tienes éxito, gasta "
         "una Esperanza para abrir un portal a un punto que veas a distancia lejana.\n"
         "**Revelar:** tirada de lanzamiento; todo lo oculto por magia a distancia cercana queda a la vista."),
    card("book-of-korvax", ("Book of Korvax", "Книга Корвакса", "Libro de Korvax"), "codex", 3, "grimoire", 2,
         "**Levitation:** Spellcast Roll to lift a target you can see into the air and move it within Close "
         "range of where it was.\n"
         "**Recant:** spend a Hope; a target within Melee range makes a Reaction Roll (15) or forgets the last "
         "minute of your conversation.\n"
         "**Rune Circle:** mark a Stress to draw a circle where you stand; adversaries within or entering Melee "
         "range take 2d12+4 magic damage and are pushed back to Very Close range.",
         "**Левитация:** бросок заклинания, чтобы поднять видимую цель в воздух и переместить её в пределах "
         "близкой дистанции от исходного места.\n"
         "**Отречение:** потратьте Надежду; цель в пределах ближнего боя совершает бросок реакции (15) или "
         "забывает последнюю минуту вашего разговора.\n"
         "**Рунный круг:** отметьте Стресс, чтобы начертить круг под собой; противники в ближнем бою или "
         "входящие в него получают 2к12+4 магического урона и отброшены на очень близкую дистанцию.",
         "**Levitación:** tirada de lanzamiento para alzar en el aire a un objetivo que veas y moverlo a "
         "distancia cercana de donde estaba.\n"
         "**Retractación:** gasta una Esperanza; un objetivo cuerpo a cuerpo hace una tirada de reacción (15) o "
         "olvida el último minuto de vuestra conversación.\n"
         "**Círculo rúnico:** marca un Estrés para trazar un círculo donde estás; los adversarios cuerpo a cuerpo "
         "o que entren en ese alcance sufren 2d12+4 de daño mágico y retroceden a distancia muy cercana."),
    card("book-of-norai", ("Book of Norai", "Книга Норай", "Libro de Norai"), "codex", 3, "grimoire", 2,
         "**Mystic Tether:** Spellcast Roll against a target within Far range; on a success it is temporarily "
         "Restrained and marks a Stress; a flying target is pulled down to the ground.\n"
         "**Fireball:** Spellcast Roll against a target within Very Far range; it and every creature within "
         "Very Close range of it make a Reaction Roll (13): those who fail take d20+5 magic damage using your "
         "Proficiency, the others half.",
         "**Мистическая привязь:** бросок заклинания против цели в пределах дальней дистанции; при успехе она "
         "временно Обездвижена и отмечает Стресс; летающая цель притянута к земле.\n"
         "**Огненный шар:** бросок заклинания против цели в пределах очень дальней дистанции; она и все "
         "существа в пределах очень близкой дистанции от неё совершают бросок реакции (13): провалившие "
         "получают к20+5 магического урона, используя ваше Мастерство, остальные — половину.",
         "**Atadura mística:** tirada de lanzamiento contra un objetivo a distancia lejana; si tienes éxito queda "
         "Inmovilizado temporalmente y marca un Estrés; un objetivo que vuela cae al suelo.\n"
         "**Bola de fuego:** tirada de lanzamiento contra un objetivo a distancia muy lejana; él y toda criatura "
         "a distancia muy cercana hacen una tirada de reacción (13): quienes fallan sufren d20+5 de daño mágico "
         "usando tu Competencia, los demás la mitad."),
    card("book-of-exota", ("Book of Exota", "Книга Экзоты", "Libro de Exota"), "codex", 4, "grimoire", 3,
         "**Repudiate:** interrupt a magical effect with a reaction roll using your Spellcast trait; once per "
         "rest, on a success, it stops with none of its consequences.\n"
         "**Create Construct:** spend a Hope to animate a heap of nearby objects into a construct that obeys "
         "simple orders (Spellcast Roll to command it). It shares your Evasion and traits, its attacks deal "
         "2d10+3 physical damage, and it falls apart when damaged. Only one at a time.",
         "**Отказ:** прервите магический эффект броском реакции с характеристикой заклинаний; раз за отдых при "
         "успехе он прекращается без последствий.\n"
         "**Создание конструкта:** потратьте Надежду, чтобы оживить груду окружающих предметов в конструкт, "
         "выполняющий простые приказы (бросок заклинания для команды). У него ваше Уклонение и характеристики, "
         "его атаки наносят 2к10+3 физического урона, и он рассыпается от любого урона. Только один за раз.",
         "**Repudio:** interrumpe un efecto mágico con una tirada de reacción con tu rasgo de lanzamiento; una "
         "vez por descanso, si tienes éxito, se detiene sin consecuencias.\n"
         "**Crear constructo:** gasta una Esperanza para animar un montón de objetos cercanos como un constructo "
         "que obedece órdenes sencillas (tirada de lanzamiento para mandarlo). Comparte tu Evasión y rasgos, sus "
         "ataques infligen 2d10+3 de daño físico y se deshace al sufrir daño. Solo uno a la vez."),
    card("book-of-grynn", ("Book of Grynn", "Книга Гринна", "Libro de Grynn"), "codex", 4, "grimoire", 2,
         "**Arcane Deflection:** once per long rest, spend a Hope to cancel the damage of an attack on you or "
         "an ally within Very Close range.\n"
         "**Time Lock:** an object within Far range freezes in place until your next rest; when a creature tries "
         "to move it, make a Spellcast Roll against it to hold the spell.\n"
         "**Wall of Flame:** Spellcast Roll (15) to raise a wall of fire between two points within Far range; "
         "creatures in its path pick a side, and anything crossing it later takes 4d10+3 magic damage.",
         "**Тайное отражение:** раз за долгий отдых потратьте Надежду, чтобы отменить урон атаки по вам или "
         "союзнику в пределах очень близкой дистанции.\n"
         "**Замок времени:** предмет в пределах дальней дистанции застывает на месте до вашего следующего "
         "отдыха; когда существо пытается его сдвинуть, совершите против него бросок заклинания, чтобы удержать "
         "чары.\n"
         "**Стена пламени:** бросок заклинания (15), чтобы воздвигнуть огненную стену между двумя точками в "
         "пределах дальней дистанции; существа на её пути выбирают сторону, а всё, что пересечёт её позже, "
         "получает 4к10+3 магического урона.",
         "**Desvío arcano:** una vez por descanso largo, gasta una Esperanza para anular el daño de un ataque "
         "contra ti o un aliado a distancia muy cercana.\n"
         "**Bloqueo temporal:** un objeto a distancia lejana queda congelado en su sitio hasta tu siguiente "
         "descanso; cuando una criatura intente moverlo, haz una tirada de lanzamiento contra ella para "
         "mantener el conjuro.\n"
         "**Muro de llamas:** tirada de lanzamiento (15) para alzar un muro de fuego entre dos puntos a distancia "
         "lejana; las criaturas en su camino eligen lado, y lo que lo cruce después sufre 4d10+3 de daño mágico."),

    # Grace
    card("deft-deceiver", ("Deft Deceiver", "Искусный обманщик", "Embaucador hábil"), "grace", 1, "ability", 0,
         "Spend a Hope for advantage on a roll to make someone believe a lie or fall for a trick.",
         "Потратьте Надежду, чтобы получить преимущество на бросок, заставляющий кого-то поверить в ложь или "
         "попасться на уловку.",
         "Gasta una Esperanza para tener ventaja en una tirada para que alguien crea una mentira o caiga en un "
         "engaño."),
    card("enrapture", ("Enrapture", "Очарование", "Embelesar"), "grace", 1, "spell", 0,
         "Make a Spellcast Roll against a target within Close range. On a success it is temporarily Enraptured: "
         "its attention is fixed on you and it hears little but your voice. Once per rest on a success, mark a "
         "Stress to make it mark a Stress too.",
         "Совершите бросок заклинания против цели в пределах близкой дистанции. При успехе она временно "
         "Зачарована: её внимание приковано к вам, и она почти не слышит ничего, кроме вашего голоса. Раз за "
         "отдых при успехе отметьте Стресс, чтобы и она отметила Стресс.",
         "Haz una tirada de lanzamiento contra un objetivo a distancia cercana. Si tienes éxito queda Embelesado "
         "temporalmente: su atención se fija en ti y apenas oye otra cosa que tu voz. Una vez por descanso, con "
         "éxito, marca un Estrés para que también marque un Estrés."),
    card("inspirational-words", ("Inspirational Words", "Вдохновляющие слова", "Palabras inspiradoras"), "grace",
         1, "ability", 1,
         "After a long rest put tokens equal to your Presence on this card. When you talk with an ally, spend a "
         "token so they clear a Stress, clear a Hit Point or gain a Hope. Unspent tokens are cleared at your "
         "next long rest.",
         "После долгого отдыха положите на карту жетоны по значению Присутствия. Разговаривая с союзником, "
         "потратьте жетон, чтобы он снял Стресс, снял Рану или получил Надежду. Неиспользованные жетоны "
         "сбрасываются на следующем долгом отдыхе.",
         "Tras un descanso largo pon en esta carta fichas iguales a tu Presencia. Al hablar con un aliado, gasta "
         "una ficha para que quite un Estrés, quite un Punto de Golpe o gane una Esperanza. Las fichas sin usar "
         "se retiran en el siguiente descanso largo."),
    card("tell-no-lies", ("Tell No Lies", "Ни слова лжи", "No mentirás"), "grace", 2, "spell", 1,
         "Make a Spellcast Roll against a target within Very Close range. On a success it cannot lie to you "
         "while within Close range, though it may stay silent; refusing to answer a question makes it mark a "
         "Stress and ends the spell. It rarely notices the spell until the truth slips out.",
         "Совершите бросок заклинания против цели в пределах очень близкой дистанции. При успехе она не может "
         "лгать вам, пока находится в пределах близкой дистанции, но может молчать; отказ отвечать на вопрос "
         "заставляет её отметить Стресс и заканчивает заклинание. Обычно она замечает чары, лишь когда правда "
         "уже сказана.",
         "Haz una tirada de lanzamiento contra un objetivo a distancia muy cercana. Si tienes éxito no puede "
         "mentirte mientras esté a distancia cercana, aunque puede callar; negarse a responder le hace marcar un "
         "Estrés y acaba el conjuro. Rara vez lo nota hasta que se le escapa la verdad."),
    card("troublemaker", ("Troublemaker", "Задира", "Alborotador"), "grace", 2, "ability", 2,
         "Taunt or provoke a target within Far range and make a Presence Roll against it. Once per rest on a "
         "success, roll d4s equal to your Proficiency: the target marks Stress equal to the highest die.",
         "Подначьте или спровоцируйте цель в пределах дальней дистанции и совершите против неё бросок "
         "Присутствия. Раз за отдых при успехе бросьте к4 по числу Мастерства: цель отмечает Стресс, равный "
         "наибольшему кубу.",
         "Provoca o pincha a un objetivo a distancia lejana y haz una tirada de Presencia contra él. Una vez por "
         "descanso, con éxito, tira tantos d4 como tu Competencia: el objetivo marca Estrés igual al dado más "
         "alto."),
    card("hypnotic-shimmer", ("Hypnotic Shimmer", "Гипнотическое мерцание", "Destello hipnótico"), "grace", 3,
         "spell", 1,
         "Make a Spellcast Roll against every adversary in front of you within Close range. Once per rest on a "
         "success, flashing lights Stun those you beat and make them mark a Stress; a Stunned creature takes no "
         "actions or reactions until the condition clears.",
         "Совершите бросок заклинания против всех противников перед вами в пределах близкой дистанции. Раз за "
         "отдых при успехе вспышки света Оглушают побеждённых и заставляют их отметить Стресс; Оглушённый не "
         "совершает действий и реакций, пока состояние не снято.",
         "Haz una tirada de lanzamiento contra todos los adversarios frente a ti a distancia cercana. Una vez por "
         "descanso, con éxito, destellos de luz Aturden a los que superes y les hacen marcar un Estrés; un "
         "Aturdido no actúa ni reacciona hasta que se le quite el estado."),
    card("invisibility", ("Invisibility", "Невидимость", "Invisibilidad"), "grace", 3, "spell", 1,
         "Make a Spellcast Roll (10). On a success mark a Stress: you or an ally within Melee range becomes "
         "Invisible (seen only by magic, attacks against it have disadvantage). Put tokens equal to your "
         "Spellcast trait on this card and spend one each time the invisible creature acts; after the action "
         "that spends the last, it reappears. One creature at a time.",
         "Совершите бросок заклинания (10). При успехе отметьте Стресс: вы или союзник в пределах ближнего боя "
         "становитесь Невидимым (виден только магией, атаки против него с помехой). Положите на карту жетоны "
         "по значению характеристики заклинаний и тратьте жетон каждый раз, когда невидимый действует; после "
         "действия, потратившего последний, он снова видим. Только одно существо за раз.",
         "Haz una tirada de lanzamiento (10). Si tienes éxito, marca un Estrés: tú o un aliado cuerpo a cuerpo os "
         "volvéis Invisibles (solo se os ve con magia y los ataques contra vosotros tienen desventaja). Pon en "
         "la carta fichas iguales a tu rasgo de lanzamiento y gasta una cada vez que la criatura invisible "
         "actúe; tras la acción que gasta la última, vuelve a ser visible. Una criatura a la vez."),
    card("soothing-speech", ("Soothing Speech", "Утешающая речь", "Palabras sanadoras"), "grace", 4, "ability", 1,
         "During a short rest, when you comfort a character while tending their wounds, they clear one more "
         "Hit Point, and you clear 2 Hit Points yourself.",
         "Во время короткого отдыха, когда вы утешаете персонажа, перевязывая его раны, он снимает ещё одну "
         "Рану, а вы сами снимаете 2 Раны.",
         "Durante un descanso corto, cuando consuelas a un personaje mientras tratas sus heridas, quita un Punto "
         "de Golpe más, y tú quitas 2 Puntos de Golpe."),
    card("through-your-eyes", ("Through Your Eyes", "Твоими глазами", "A través de tus ojos"), "grace", 4,
         "spell", 1,
         "Choose a target within Very Far range: you see through its eyes and hear through its ears, switching "
         "freely with your own senses until you cast another spell or take your next rest.",
         "Выберите цель в пределах очень дальней дистанции: вы видите её глазами и слышите её ушами, свободно "
         "переключаясь на свои чувства, пока не сотворите другое заклинание или не отдохнёте.",
         "Elige un objetivo a distancia muy lejana: ves por sus ojos y oyes por sus oídos, alternando libremente "
         "con tus sentidos hasta que lances otro conjuro o descanses."),
]

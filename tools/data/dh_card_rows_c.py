"""Daggerheart domain cards of level 5, all nine domains. See dh_domain_cards.card()."""
from dh_domain_cards import card

ROWS = [
    card("chain-lightning", ("Chain Lightning", "Цепная молния", "Relámpago en cadena"), "arcana", 5, "spell", 1,
         "Mark 2 Stress and make a Spellcast Roll against every target within Close range. Each one you beat "
         "makes a Reaction Roll against your result or takes 2d8+4 magic damage. The lightning then jumps: "
         "adversaries within Close range of a damaged target who were not yet struck make the same Reaction "
         "Roll or take 2d8+4 magic damage, and so on until no new adversary is in reach.",
         "Отметьте 2 Стресса и совершите бросок заклинания против всех целей в пределах близкой дистанции. "
         "Каждая побеждённая совершает бросок реакции против вашего результата или получает 2к8+4 магического "
         "урона. Затем молния перескакивает: ещё не задетые противники в пределах близкой дистанции от "
         "раненой цели совершают тот же бросок реакции или получают 2к8+4 магического урона, и так далее, пока "
         "новых противников в досягаемости не останется.",
         "Marca 2 de Estrés y haz una tirada de lanzamiento contra todos los objetivos a distancia cercana. Cada "
         "uno que superes hace una tirada de reacción contra tu resultado o sufre 2d8+4 de daño mágico. Después "
         "el rayo salta: los adversarios aún no alcanzados a distancia cercana de un objetivo dañado hacen la "
         "misma tirada o sufren 2d8+4 de daño mágico, y así hasta que no quede ningún adversario nuevo al "
         "alcance."),
    card("premonition", ("Premonition", "Предчувствие", "Premonición"), "arcana", 5, "spell", 2,
         "Once per long rest, right after the GM tells you the outcome of one of your rolls, undo that move and "
         "its consequences as if they never happened and choose a different move.",
         "Раз за долгий отдых, сразу после того как ведущий описал последствия вашего броска, отмените этот ход "
         "и его последствия, будто их не было, и выберите другой ход.",
         "Una vez por descanso largo, justo después de que el DJ cuente las consecuencias de una de tus "
         "tiradas, deshaz ese movimiento y sus consecuencias como si no hubieran ocurrido y elige otro."),
    card("champions-edge", ("Champion's Edge", "Преимущество чемпиона", "Filo del campeón"), "blade", 5,
         "ability", 1,
         "When you critically succeed on an attack, spend up to 3 Hope, each on a different option: clear a Hit "
         "Point; clear an Armor Slot; the target marks one more Hit Point.",
         "При критическом успехе атаки потратьте до 3 Надежд, каждую на свой вариант: снять Рану; снять "
         "отметку с ячейки доспеха; цель отмечает ещё одну Рану.",
         "Cuando logres un éxito crítico en un ataque, gasta hasta 3 de Esperanza, cada una en una opción "
         "distinta: quitar un Punto de Golpe; liberar una Casilla de armadura; el objetivo marca un Punto de "
         "Golpe más."),
    card("vitality", ("Vitality", "Жизненная сила", "Vitalidad"), "blade", 5, "ability", 0,
         "When you take this card, permanently gain two of: one Stress slot; one Hit Point slot; +2 to your "
         "damage thresholds. Then put it in your vault for good.",
         "Взяв эту карту, навсегда получите два из: ячейку Стресса; ячейку Ран; +2 к порогам урона. Затем "
         "навсегда уберите её в хранилище.",
         "Al elegir esta carta, gana de forma permanente dos de estas: una casilla de Estrés; una casilla de "
         "Punto de Golpe; +2 a tus umbrales de daño. Después déjala en tu bóveda para siempre."),
    card("know-thy-enemy", ("Know Thy Enemy", "Знай врага", "Conoce a tu enemigo"), "bone", 5, "ability", 1,
         "Watching a creature, make an Instinct Roll against it. On a success spend a Hope to learn one set: its "
         "unmarked Hit Points and Stress; its Difficulty and thresholds; its tactics and standard attack dice; "
         "or its features and Experiences. Also on a success, mark a Stress to remove a Fear from the GM's pool.",
         "Наблюдая за существом, совершите против него бросок Инстинкта. При успехе потратьте Надежду, чтобы "
         "узнать одно: его неотмеченные Раны и Стресс; его Сложность и пороги; его тактику и кубы обычной атаки; "
         "или его умения и опыт. Также при успехе отметьте Стресс, чтобы убрать один Страх из запаса ведущего.",
         "Observando a una criatura, haz una tirada de Instinto contra ella. Si tienes éxito, gasta una "
         "Esperanza para saber una cosa: sus Puntos de Golpe y Estrés sin marcar; su Dificultad y umbrales; su "
         "táctica y dados de ataque habituales; o sus rasgos y Experiencias. También con éxito, marca un Estrés "
         "para quitar un Miedo de la reserva del DJ."),
    card("signature-move", ("Signature Move", "Коронный приём", "Movimiento característico"), "bone", 5,
         "ability", 1,
         "Name and describe your signature move. Once per rest, when you use it as part of an action, roll a "
         "d20 as your Hope Die; on a success, clear a Stress.",
         "Назовите и опишите свой коронный приём. Раз за отдых, применяя его в действии, бросьте к20 как куб "
         "Надежды; при успехе снимите Стресс.",
         "Ponle nombre y describe tu movimiento característico. Una vez por descanso, al usarlo en una acción, "
         "tira un d20 como Dado de Esperanza; si tienes éxito, quita un Estrés."),
    card("book-of-homet", ("Book of Homet", "Книга Хомета", "Libro de Homet"), "codex", 5, "grimoire", 0,
         "**Pass Through:** Spellcast Roll (13); once per rest on a success, you and everyone touching you pass "
         "through a wall or door within Close range.\n"
         "**Plane Gate:** Spellcast Roll (14); once per long rest on a success, open a gate to a place on "
         "another plane you have visited; it stays open until your next rest.",
         "**Сквозь стену:** бросок заклинания (13); раз за отдых при успехе вы и все, кто вас касается, проходите "
         "сквозь стену или дверь в пределах близкой дистанции.\n"
         "**Врата планов:** бросок заклинания (14); раз за долгий отдых при успехе откройте врата в знакомое вам "
         "место на другом плане; они открыты до следующего отдыха.",
         "**Atravesar:** tirada de lanzamiento (13); una vez por descanso, con éxito, tú y quienes te toquen "
         "atravesáis un muro o una puerta a distancia cercana.\n"
         "**Portal planar:** tirada de lanzamiento (14); una vez por descanso largo, con éxito, abre un portal a "
         "un lugar de otro plano que ya visitaste; dura hasta tu siguiente descanso."),
    card("codex-touched", ("Codex-Touched", "Отмеченный Кодексом", "Tocado por el códice"), "codex", 5, "ability",
         2,
         "While 4 or more cards in your loadout are Codex cards: mark a Stress to add your Proficiency to a "
         "Spellcast Roll; and once per rest, swap this card for any card in your vault without paying its "
         "recall cost.",
         "Пока в вашем наборе 4 или больше карт Кодекса: отметьте Стресс, чтобы прибавить Мастерство к броску "
         "заклинания; и раз за отдых замените эту карту любой картой из хранилища без оплаты возврата.",
         "Mientras tengas 4 o más cartas de Códice en tu equipo: marca un Estrés para sumar tu Competencia a "
         "una tirada de lanzamiento; y una vez por descanso, cambia esta carta por cualquiera de tu bóveda sin "
         "pagar su coste de recuperación."),
    card("thought-delver", ("Thought Delver", "Чтец мыслей", "Explorador de mentes"), "grace", 5, "spell", 2,
         "Spend a Hope to read the vague surface thoughts of a target within Far range; make a Spellcast Roll "
         "against it to reach deeper, hidden ones. On a roll with Fear it may notice the intrusion.",
         "Потратьте Надежду, чтобы прочесть смутные поверхностные мысли цели в пределах дальней дистанции; "
         "совершите против неё бросок заклинания, чтобы добраться до глубоких, скрытых. При броске со Страхом "
         "она может заметить вторжение.",
         "Gasta una Esperanza para leer los pensamientos superficiales y vagos de un objetivo a distancia "
         "lejana; haz una tirada de lanzamiento contra él para llegar a los profundos y ocultos. Con Miedo, "
         "puede notar la intrusión."),
    card("words-of-discord", ("Words of Discord", "Слова раздора", "Palabras de discordia"), "grace", 5, "spell",
         1,
         "Whisper to an adversary within Melee range and make a Spellcast Roll (13). On a success it marks a "
         "Stress and attacks another adversary instead of you or your allies, then realises what happened. "
         "Your next casting on the same target has −5 to the roll.",
         "Шепните противнику в пределах ближнего боя и совершите бросок заклинания (13). При успехе он отмечает "
         "Стресс и атакует другого противника вместо вас или союзников, после чего понимает, что произошло. "
         "Следующее ваше сотворение на ту же цель получает −5 к броску.",
         "Susurra a un adversario cuerpo a cuerpo y haz una tirada de lanzamiento (13). Si tienes éxito, marca "
         "un Estrés y ataca a otro adversario en lugar de a ti o a tus aliados, y luego se da cuenta. Tu "
         "siguiente lanzamiento sobre el mismo objetivo tiene −5 a la tirada."),
    card("hush", ("Hush", "Тишина", "Silencio"), "midnight", 5, "spell", 1,
         "Make a Spellcast Roll against a target within Close range. On a success spend a Hope to wrap it in "
         "silence that covers Very Close range around it and moves with it: everything inside is Silenced (no "
         "sound, no spells) until the GM spends a Fear on its turn, you cast this again or you take Major "
         "damage.",
         "Совершите бросок заклинания против цели в пределах близкой дистанции. При успехе потратьте Надежду, "
         "чтобы окутать её тишиной на очень близкую дистанцию вокруг, движущейся вместе с ней: всё внутри "
         "Безмолвно (ни звука, ни заклинаний), пока ведущий не потратит Страх в её ход, вы не сотворите это "
         "снова или не получите средний урон.",
         "Haz una tirada de lanzamiento contra un objetivo a distancia cercana. Si tienes éxito, gasta una "
         "Esperanza para envolverlo en un silencio que abarca distancia muy cercana a su alrededor y se mueve "
         "con él: todo lo de dentro queda Silenciado (sin sonido ni conjuros) hasta que el DJ gaste un Miedo en "
         "su turno, lo lances de nuevo o sufras daño mayor."),
    card("phantom-retreat", ("Phantom Retreat", "Призрачное отступление", "Retirada fantasmal"), "midnight", 5,
         "spell", 2,
         "Spend a Hope to mark the spot where you stand. Before your next rest, spend another Hope at any time "
         "to vanish and reappear there; the spell then ends.",
         "Потратьте Надежду, чтобы отметить место, где вы стоите. До следующего отдыха в любой момент потратьте "
         "ещё Надежду, чтобы исчезнуть и появиться там; после этого заклинание заканчивается.",
         "Gasta una Esperanza para marcar el punto donde estás. Antes de tu siguiente descanso, gasta otra en "
         "cualquier momento para desaparecer y reaparecer allí; entonces el conjuro termina."),
    card("thorn-skin", ("Thorn Skin", "Шипастая кожа", "Piel de espinas"), "sage", 5, "spell", 1,
         "Once per rest, spend a Hope to grow thorns and put tokens equal to your Spellcast trait on this card. "
         "When you take damage, spend tokens to roll that many d6s and reduce the damage by the total; an "
         "attacker within Melee range takes that much damage back. Unspent tokens are cleared at your rest.",
         "Раз за отдых потратьте Надежду, чтобы покрыться шипами, и положите на карту жетоны по значению "
         "характеристики заклинаний. Получая урон, тратьте жетоны, бросайте столько же к6 и уменьшайте урон на "
         "сумму; атакующий в ближнем бою получает столько же урона в ответ. На отдыхе жетоны сбрасываются.",
         "Una vez por descanso, gasta una Esperanza para cubrirte de espinas y pon en esta carta fichas iguales "
         "a tu rasgo de lanzamiento. Al sufrir daño, gasta fichas para tirar otros tantos d6 y reducir el daño "
         "en la suma; un atacante cuerpo a cuerpo sufre ese mismo daño. Las fichas se retiran al descansar."),
    card("wild-fortress", ("Wild Fortress", "Дикая крепость", "Fortaleza salvaje"), "sage", 5, "spell", 1,
         "Make a Spellcast Roll (13). On a success spend 2 Hope to grow a dome of living wood that shelters you "
         "and one ally: no one inside can attack or be attacked, and attacks on the dome always hit. The dome has "
         "thresholds 15/30 and falls after marking 3 Hit Points (track them with tokens on this card).",
         "Совершите бросок заклинания (13). При успехе потратьте 2 Надежды, чтобы вырастить купол из живого "
         "дерева, укрывающий вас и одного союзника: внутри никто не может атаковать и быть атакованным, а атаки "
         "по куполу всегда попадают. У купола пороги 15/30, и он рушится, отметив 3 Раны (отмечайте жетонами на "
         "карте).",
         "Haz una tirada de lanzamiento (13). Si tienes éxito, gasta 2 de Esperanza para hacer crecer una cúpula "
         "de madera viva que os protege a ti y a un aliado: dentro nadie puede atacar ni ser atacado, y los "
         "ataques a la cúpula siempre impactan. Tiene umbrales 15/30 y cae al marcar 3 Puntos de Golpe (llévalos "
         "con fichas en esta carta)."),
    card("shape-material", ("Shape Material", "Лепка материала", "Moldear material"), "splendor", 5, "spell", 1,
         "Spend a Hope to reshape natural material you touch (stone, ice, wood), no larger than you, into what "
         "you need, such as a crude tool or a doorway.",
         "Потратьте Надежду, чтобы придать нужную форму природному материалу, которого касаетесь (камень, лёд, "
         "дерево), объёмом не больше вас, например сделать грубый инструмент или проход.",
         "Gasta una Esperanza para dar la forma que necesites a un material natural que toques (piedra, hielo, "
         "madera), no mayor que tú, como una herramienta tosca o un paso."),
    card("smite", ("Smite", "Кара", "Castigo"), "splendor", 5, "spell", 2,
         "Once per rest, spend 3 Hope to charge a smite: your next successful weapon attack deals double its "
         "damage roll, as magic damage whatever the weapon.",
         "Раз за отдых потратьте 3 Надежды, чтобы зарядить кару: следующая успешная атака оружием наносит "
         "удвоенный бросок урона, причём магического, каким бы ни было оружие.",
         "Una vez por descanso, gasta 3 de Esperanza para cargar un castigo: tu siguiente ataque con arma con "
         "éxito duplica su tirada de daño, que es mágico sea cual sea el arma."),
    card("armorer", ("Armorer", "Бронник", "Armero"), "valor", 5, "ability", 1,
         "While wearing armor you have +1 Armor Score. When you repair armor during a rest, your allies also "
         "clear an Armor Slot.",
         "Пока на вас доспех, у вас +1 к Защите. Когда вы чините доспехи на отдыхе, союзники тоже снимают "
         "отметку с ячейки доспеха.",
         "Mientras llevas armadura tienes +1 a la Puntuación de armadura. Cuando reparas armaduras en un "
         "descanso, tus aliados también liberan una Casilla de armadura."),
    card("rousing-strike", ("Rousing Strike", "Воодушевляющий удар", "Golpe enardecedor"), "valor", 5, "ability",
         1,
         "Once per rest, when you critically succeed on an attack, you and every ally who can see or hear you "
         "clear a Hit Point or 1d4 Stress.",
         "Раз за отдых при критическом успехе атаки вы и каждый союзник, который видит или слышит вас, "
         "снимаете Рану или 1к4 Стресса.",
         "Una vez por descanso, cuando logres un éxito crítico en un ataque, tú y cada aliado que pueda verte u "
         "oírte quitáis un Punto de Golpe o 1d4 de Estrés."),
]

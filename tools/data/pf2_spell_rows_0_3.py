"""Pathfinder 2 cantrips and spells of ranks 1 to 3. See pf2_spells.spell() for the row order."""
from pf2_spells import spell

ROWS = [
    # Cantrips: their heightening counts from rank 1, so "+1" means each rank above the first.
    spell("electric-arc", ("Electric Arc", "Электрическая дуга", "Arco eléctrico"), 0, "ap",
          "cantrip electricity", 2, "30,ft", "instant", "reflex", ["2d4"],
          "An arc of lightning leaps between one or two creatures in range. Each takes **2d4 electricity** "
          "damage with a basic Reflex save.",
          "Разряд молнии бьёт одно или два существа в пределах дистанции. Каждое получает **2к4 урона "
          "электричеством** (базовый спасбросок Реакции).",
          "Un arco de relámpago salta entre una o dos criaturas dentro del alcance. Cada una sufre **2d4 de daño "
          "por electricidad** con una salvación básica de Reflejos.",
          up=[("+1", "The damage increases by 1d4.", "Урон увеличивается на 1к4.", "El daño aumenta en 1d4.")]),
    spell("ignition", ("Ignition", "Воспламенение", "Ignición"), 0, "ap", "attack cantrip fire", 2, "30,ft",
          "instant", "ac", ["2d4", "2d6", "1d4"],
          "Make a spell attack roll against the target's AC with a flame thrown from your hand; the target takes "
          "**2d4 fire** damage. If you instead touch an adjacent target, it is a melee spell attack and the "
          "damage is **2d6 fire**.\n\n- **Critical success:** double damage and **1d4 persistent fire** damage.\n"
          "- **Success:** full damage.",
          "Совершите бросок атаки заклинанием против КБ цели, метнув пламя с ладони: цель получает **2к4 урона "
          "огнём**. Если вместо этого вы касаетесь соседней цели, это рукопашная атака заклинанием, а урон "
          "составляет **2к6 огнём**.\n\n- **Критический успех:** двойной урон и **1к4 продолжительного урона "
          "огнём**.\n- **Успех:** полный урон.",
          "Haz una tirada de ataque de conjuro contra la CA del objetivo lanzando una llama desde tu mano; sufre "
          "**2d4 de daño por fuego**. Si en cambio tocas a un objetivo adyacente, es un ataque de conjuro cuerpo "
          "a cuerpo y el daño es **2d6 por fuego**.\n\n- **Éxito crítico:** daño doble y **1d4 de daño "
          "persistente por fuego**.\n- **Éxito:** daño completo.",
          up=[("+1", "The initial damage increases by 1d4 (1d6 when you touch the target), and the persistent "
               "damage on a critical hit by 1d4.",
               "Начальный урон увеличивается на 1к4 (на 1к6 при касании), а продолжительный урон при "
               "критическом попадании — на 1к4.",
               "El daño inicial aumenta en 1d4 (1d6 si tocas al objetivo) y el daño persistente de un impacto "
               "crítico en 1d4.")]),
    spell("frostbite", ("Frostbite", "Обморожение", "Congelación"), 0, "ap", "cantrip cold", 2, "60,ft",
          "instant", "fortitude", ["2d4"],
          "Biting cold grips one creature: it takes **2d4 cold** damage with a basic Fortitude save. On a "
          "critical failure it also gains weakness 1 to bludgeoning until the start of your next turn.",
          "Пронизывающий холод охватывает одно существо: оно получает **2к4 урона холодом** (базовый спасбросок "
          "Стойкости). При критическом провале оно также получает слабость 1 к дробящему урону до начала "
          "вашего следующего хода.",
          "Un frío cortante atenaza a una criatura: sufre **2d4 de daño por frío** con una salvación básica de "
          "Fortaleza. Con un fallo crítico, además obtiene debilidad 1 al daño contundente hasta el inicio de "
          "tu siguiente turno.",
          up=[("+1", "The damage increases by 1d4 and the weakness by 1.",
               "Урон увеличивается на 1к4, а слабость — на 1.",
               "El daño aumenta en 1d4 y la debilidad en 1.")]),
    spell("telekinetic-projectile", ("Telekinetic Projectile", "Телекинетический снаряд", "Proyectil telecinético"),
          0, "ao", "attack cantrip", 2, "30,ft", "instant", "ac", ["2d6"],
          "Hurl a loose, unattended object in range at a creature. Make a spell attack roll against its AC; the "
          "object deals **2d6** bludgeoning, piercing or slashing damage, as suits the object.\n\n"
          "- **Critical success:** double damage.\n- **Success:** full damage.",
          "Метните незакреплённый предмет, который никто не держит, в существо. Совершите бросок атаки "
          "заклинанием против его КБ; предмет наносит **2к6** дробящего, колющего или рубящего урона, в "
          "зависимости от предмета.\n\n- **Критический успех:** двойной урон.\n- **Успех:** полный урон.",
          "Lanza contra una criatura un objeto suelto y desatendido que esté dentro del alcance. Haz una tirada "
          "de ataque de conjuro contra su CA; el objeto inflige **2d6** de daño contundente, perforante o "
          "cortante, según el objeto.\n\n- **Éxito crítico:** daño doble.\n- **Éxito:** daño completo.",
          up=[("+1", "The damage increases by 1d6.", "Урон увеличивается на 1к6.", "El daño aumenta en 1d6.")]),
    spell("divine-lance", ("Divine Lance", "Божественное копьё", "Lanza divina"), 0, "d",
          "attack cantrip spirit", 2, "30,ft", "instant", "ac", ["2d4"],
          "A beam of your deity's power strikes one creature. Make a spell attack roll against its AC; the beam "
          "deals **2d4 spirit** damage. The spell takes the holy or unholy trait to match your deity.\n\n"
          "- **Critical success:** double damage.\n- **Success:** full damage.",
          "Луч силы вашего божества бьёт одно существо. Совершите бросок атаки заклинанием против его КБ; луч "
          "наносит **2к4 урона духом**. Заклинание получает признак святого или нечестивого по вашему "
          "божеству.\n\n- **Критический успех:** двойной урон.\n- **Успех:** полный урон.",
          "Un haz del poder de tu deidad golpea a una criatura. Haz una tirada de ataque de conjuro contra su CA; "
          "el haz inflige **2d4 de daño espiritual**. El conjuro tiene el rasgo sagrado o sacrílego según tu "
          "deidad.\n\n- **Éxito crítico:** daño doble.\n- **Éxito:** daño completo.",
          up=[("+1", "The damage increases by 1d4.", "Урон увеличивается на 1к4.", "El daño aumenta en 1d4.")]),
    spell("void-warp", ("Void Warp", "Искажение пустотой", "Distorsión del vacío"), 0, "ado", "cantrip void", 2,
          "30,ft", "instant", "fortitude", ["2d4"],
          "The void drains one living creature: it takes **2d4 void** damage with a basic Fortitude save. On a "
          "critical failure it is also enfeebled 1 until the start of your next turn.",
          "Пустота высасывает силы из живого существа: оно получает **2к4 урона пустотой** (базовый спасбросок "
          "Стойкости). При критическом провале оно также ослаблено 1 до начала вашего следующего хода.",
          "El vacío consume a una criatura viva: sufre **2d4 de daño por vacío** con una salvación básica de "
          "Fortaleza. Con un fallo crítico, además queda debilitada 1 hasta el inicio de tu siguiente turno.",
          up=[("+1", "The damage increases by 1d4.", "Урон увеличивается на 1к4.", "El daño aumenta en 1d4.")]),
    spell("vitality-lash", ("Vitality Lash", "Бич жизненной силы", "Latigazo de vitalidad"), 0, "dp",
          "cantrip vitality", 2, "30,ft", "instant", "fortitude", ["2d6"],
          "Living energy lashes one undead or other creature harmed by vitality: it takes **2d6 vitality** damage "
          "with a basic Fortitude save. On a critical failure it is also enfeebled 1 until the start of your "
          "next turn.",
          "Жизненная сила хлещет нежить или другое существо, которому она вредит: оно получает **2к6 урона "
          "жизненной силой** (базовый спасбросок Стойкости). При критическом провале оно также ослаблено 1 до "
          "начала вашего следующего хода.",
          "La energía vital azota a un muerto viviente u otra criatura a la que dañe la vitalidad: sufre **2d6 "
          "de daño por vitalidad** con una salvación básica de Fortaleza. Con un fallo crítico, además queda "
          "debilitada 1 hasta el inicio de tu siguiente turno.",
          up=[("+1", "The damage increases by 1d6.", "Урон увеличивается на 1к6.", "El daño aumenta en 1d6.")]),
    spell("daze", ("Daze", "Оглушение", "Aturdir"), 0, "ado", "cantrip mental nonlethal", 2, "60,ft", "1,r",
          "will", ["1d6"],
          "A jolt to one creature's mind deals **1d6 mental** damage with a basic Will save. On a critical "
          "failure the creature is also stunned 1.",
          "Удар по разуму существа наносит **1к6 ментального урона** (базовый спасбросок Воли). При "
          "критическом провале существо также оглушено 1.",
          "Una sacudida en la mente de una criatura inflige **1d6 de daño mental** con una salvación básica de "
          "Voluntad. Con un fallo crítico, además queda aturdida 1.",
          up=[("+2", "The damage increases by 1d6.", "Урон увеличивается на 1к6.", "El daño aumenta en 1d6.")]),
    spell("gouging-claw", ("Gouging Claw", "Рвущий коготь", "Garra desgarradora"), 0, "ap",
          "attack cantrip morph", 2, "touch", "instant", "ac", ["2d6"],
          "Your limb turns into a claw or spine for a melee spell attack against an adjacent creature's AC, "
          "dealing **2d6** slashing or piercing damage (your choice).\n\n- **Critical success:** double damage "
          "and 2 persistent bleed damage.\n- **Success:** full damage.",
          "Ваша конечность превращается в коготь или шип: совершите рукопашную атаку заклинанием против КБ "
          "соседнего существа; она наносит **2к6** рубящего или колющего урона (на ваш выбор).\n\n"
          "- **Критический успех:** двойной урон и 2 продолжительного урона кровотечением.\n"
          "- **Успех:** полный урон.",
          "Tu extremidad se vuelve una garra o una púa: haz un ataque de conjuro cuerpo a cuerpo contra la CA de "
          "una criatura adyacente, que inflige **2d6** de daño cortante o perforante (a tu elección).\n\n"
          "- **Éxito crítico:** daño doble y 2 de daño persistente por sangrado.\n- **Éxito:** daño completo.",
          up=[("+1", "The damage increases by 1d6 and the persistent bleed on a critical hit by 1.",
               "Урон увеличивается на 1к6, а кровотечение при критическом попадании — на 1.",
               "El daño aumenta en 1d6 y el sangrado persistente de un impacto crítico en 1.")]),
    spell("caustic-blast", ("Caustic Blast", "Едкий взрыв", "Explosión cáustica"), 0, "ap", "acid cantrip", 2,
          "30,ft", "instant", "reflex", ["2d8"],
          "A glob of acid bursts in a 5-foot burst. Each creature there takes **2d8 acid** damage with a basic "
          "Reflex save; on a critical failure it also takes 1 persistent acid damage.",
          "Сгусток кислоты разрывается во взрыве радиусом 5 футов. Каждое существо в нём получает **2к8 урона "
          "кислотой** (базовый спасбросок Реакции); при критическом провале — ещё 1 продолжительного урона "
          "кислотой.",
          "Un pegote de ácido estalla en una explosión de 5 pies. Cada criatura en ella sufre **2d8 de daño por "
          "ácido** con una salvación básica de Reflejos; con un fallo crítico, además sufre 1 de daño "
          "persistente por ácido.",
          up=[("+2", "The damage increases by 1d8 and the persistent acid damage by 1.",
               "Урон увеличивается на 1к8, а продолжительный урон кислотой — на 1.",
               "El daño aumenta en 1d8 y el daño persistente por ácido en 1.")]),
    spell("needle-darts", ("Needle Darts", "Игольчатые дротики", "Dardos de aguja"), 0, "ap",
          "attack cantrip metal", 2, "60,ft", "instant", "ac", ["3d4"],
          "Metal needles fly at one creature. Make a spell attack roll against its AC; the needles deal **3d4 "
          "piercing** damage.\n\n- **Critical success:** double damage and 1 persistent bleed damage.\n"
          "- **Success:** full damage.",
          "Металлические иглы летят в существо. Совершите бросок атаки заклинанием против его КБ; иглы наносят "
          "**3к4 колющего урона**.\n\n- **Критический успех:** двойной урон и 1 продолжительного урона "
          "кровотечением.\n- **Успех:** полный урон.",
          "Agujas de metal vuelan hacia una criatura. Haz una tirada de ataque de conjuro contra su CA; las "
          "agujas infligen **3d4 de daño perforante**.\n\n- **Éxito crítico:** daño doble y 1 de daño "
          "persistente por sangrado.\n- **Éxito:** daño completo.",
          up=[("+1", "The damage increases by 1d4 and the bleed on a critical hit by 1.",
               "Урон увеличивается на 1к4, а кровотечение при критическом попадании — на 1.",
               "El daño aumenta en 1d4 y el sangrado de un impacto crítico en 1.")]),
    spell("shield", ("Shield", "Щит", "Escudo"), 0, "ado", "cantrip concentrate force", 1, "self", "1,r", "", [],
          "A shield of force appears in front of you until the start of your next turn, giving a **+1 "
          "circumstance bonus to AC**. While it lasts you can use the Shield Block reaction with it: it has "
          "Hardness 5. After you block with it, the shield is gone and you cannot cast this spell again for "
          "10 minutes.",
          "До начала вашего следующего хода перед вами висит щит из силы, дающий **бонус обстоятельства +1 к "
          "КБ**. Пока он есть, вы можете использовать им реакцию «Блок щитом»: его твёрдость 5. После блока щит "
          "исчезает, и вы не можете снова сотворить это заклинание 10 минут.",
          "Hasta el inicio de tu siguiente turno aparece ante ti un escudo de fuerza que da un **bonificador de "
          "circunstancia +1 a la CA**. Mientras dura puedes usar con él la reacción Bloquear con el escudo: "
          "tiene Dureza 5. Tras bloquear, el escudo desaparece y no puedes volver a lanzar este conjuro durante "
          "10 minutos.",
          up=[("+2", "The shield's Hardness increases by 5.", "Твёрдость щита увеличивается на 5.",
               "La Dureza del escudo aumenta en 5.")]),
    spell("prestidigitation", ("Prestidigitation", "Фокусы", "Prestidigitación"), 0, "adop", "cantrip", 2,
          "10,ft", "1,r", "", [],
          "Perform small magical tricks: cook, chill or warm an unattended object of light Bulk or less, lift "
          "one slowly, make a simple trinket of 1 Bulk or less that is plainly magical, or clean or soil an "
          "object or a creature. None of these can deal damage or hinder anyone.",
          "Вы творите мелкие чудеса: греете, остужаете или готовите незакреплённый предмет лёгкой массы или "
          "меньше, медленно поднимаете его, создаёте простую явно магическую безделушку массой не более 1 или "
          "чистите либо пачкаете предмет или существо. Ничто из этого не наносит урона и никому не мешает.",
          "Realizas pequeños trucos mágicos: cocinar, enfriar o calentar un objeto desatendido de Impedimenta "
          "ligera o menos, levantarlo despacio, crear una baratija simple de Impedimenta 1 o menos, claramente "
          "mágica, o limpiar o ensuciar un objeto o una criatura. Nada de ello inflige daño ni estorba a nadie.",
          sustained=True),
    spell("guidance", ("Guidance", "Наставление", "Guía"), 0, "dop", "cantrip concentrate", 1, "30,ft", "1,r",
          "", [],
          "One creature gains a **+1 status bonus** to one attack roll, Perception check, saving throw or skill "
          "check it makes before the start of your next turn; it chooses which roll when it makes it. It "
          "cannot benefit from this spell again for 1 hour.",
          "Одно существо получает **бонус состояния +1** к одному броску атаки, проверке Восприятия, "
          "спасброску или проверке навыка до начала вашего следующего хода; оно выбирает бросок, когда "
          "совершает его. Снова получить это заклинание оно сможет лишь через 1 час.",
          "Una criatura obtiene un **bonificador de estado +1** a una tirada de ataque, prueba de Percepción, "
          "salvación o prueba de habilidad que haga antes del inicio de tu siguiente turno; elige cuál al "
          "tirar. No puede volver a beneficiarse de este conjuro durante 1 hora."),
    spell("stabilize", ("Stabilize", "Стабилизация", "Estabilizar"), 0, "dp", "cantrip healing vitality", 2,
          "30,ft", "instant", "", [],
          "One living creature at 0 Hit Points loses the dying condition. It stays unconscious at 0 Hit Points "
          "and its wounded value rises as usual when dying ends.",
          "Живое существо с 0 Очков здоровья теряет состояние «при смерти». Оно остаётся без сознания с 0 Очков "
          "здоровья, а его значение ранения растёт как обычно при выходе из этого состояния.",
          "Una criatura viva a 0 Puntos de Golpe pierde el estado moribundo. Sigue inconsciente a 0 Puntos de "
          "Golpe y su valor de herido aumenta como es habitual al dejar de estar moribunda."),
    spell("message", ("Message", "Послание", "Mensaje"), 0, "ado", "auditory cantrip concentrate illusion "
          "linguistic mental", 1, "120,ft", "instant", "", [],
          "Whisper a short message to one creature in range; only it hears you. It may spend a reaction to "
          "whisper a short answer back, heard only by you.",
          "Прошепчите короткое послание одному существу в пределах дистанции; слышит только оно. Оно может "
          "потратить реакцию, чтобы прошептать короткий ответ, который услышите только вы.",
          "Susurra un mensaje breve a una criatura dentro del alcance; solo ella te oye. Puede gastar una "
          "reacción para susurrarte una respuesta breve que solo oyes tú.",
          up=[("3", "The range becomes 500 feet.", "Дистанция становится 500 футов.",
               "El alcance pasa a ser de 500 pies.")]),
    spell("figment", ("Figment", "Мираж", "Figmento"), 0, "ao", "cantrip illusion", 2, "30,ft", "1,r", "", [],
          "Create a simple illusory sound or image no larger than a 5-foot cube; it cannot speak intelligibly. "
          "Anyone who uses the Seek action or touches the figment can attempt to disbelieve it. Sustaining the "
          "spell lets you move or change the illusion.",
          "Создайте простой иллюзорный звук или образ не больше куба со стороной 5 футов; внятно говорить он не "
          "может. Тот, кто совершает действие «Поиск» или касается миража, может попытаться распознать "
          "иллюзию. Поддерживая заклинание, вы можете двигать или менять образ.",
          "Crea un sonido o una imagen ilusoria simple que no exceda un cubo de 5 pies; no puede hablar de forma "
          "inteligible. Quien use la acción Buscar o toque el figmento puede intentar descreerlo. Al mantener el "
          "conjuro puedes mover o cambiar la ilusión.",
          sustained=True),
    spell("forbidding-ward", ("Forbidding Ward", "Запретный оберег", "Salvaguarda prohibitiva"), 0, "do",
          "cantrip", 2, "30,ft", "1,m", "", [],
          "Choose one ally and one enemy in range. The ally gains a **+1 status bonus to AC and saving throws** "
          "against that enemy's attacks, spells and other effects while you sustain the spell.",
          "Выберите союзника и врага в пределах дистанции. Пока вы поддерживаете заклинание, союзник получает "
          "**бонус состояния +1 к КБ и спасброскам** против атак, заклинаний и других эффектов этого врага.",
          "Elige un aliado y un enemigo dentro del alcance. Mientras mantengas el conjuro, el aliado obtiene un "
          "**bonificador de estado +1 a la CA y a las salvaciones** contra los ataques, conjuros y otros "
          "efectos de ese enemigo.",
          up=[("6", "The status bonus becomes +2.", "Бонус состояния становится +2.",
               "El bonificador de estado pasa a ser +2.")], sustained=True),
]

ROWS += [
    spell("force-barrage", ("Force Barrage", "Силовой залп", "Andanada de fuerza"), 1, "ao", "force", 1,
          "120,ft", "instant", "", ["1d4"],
          "Cast it with 1 to 3 actions (the concentrate and manipulate traits as usual for the actions spent). "
          "For each action you fire one shard of force that never misses and deals **1d4+1 force** damage; "
          "split the shards among creatures you can see in range, or send them all at one.",
          "Сотворяется за 1–3 действия. За каждое потраченное действие вы выпускаете один осколок силы, который "
          "не промахивается и наносит **1к4+1 урона силой**; распределите осколки между видимыми существами в "
          "пределах дистанции или направьте все в одно.",
          "Se lanza con 1 a 3 acciones. Por cada acción disparas un fragmento de fuerza que nunca falla e "
          "inflige **1d4+1 de daño por fuerza**; repártelos entre las criaturas que veas dentro del alcance o "
          "envíalos todos contra una.",
          up=[("+2", "Each action fires one more shard.", "Каждое действие выпускает на один осколок больше.",
               "Cada acción dispara un fragmento más.")]),
    spell("heal", ("Heal", "Исцеление", "Curar"), 1, "dp", "healing vitality", 1, "30,ft", "instant",
          "fortitude", ["1d8"],
          "Cast it with 1 to 3 actions. A living target regains Hit Points; an undead target instead takes that "
          "much **vitality** damage with a basic Fortitude save.\n\n"
          "- **1 action** (touch): **1d8** Hit Points.\n- **2 actions** (30 feet): 1d8+8.\n"
          "- **3 actions**: every living and undead creature in a 30-foot emanation, 1d8 each.",
          "Сотворяется за 1–3 действия. Живая цель восстанавливает Очки здоровья; нежить вместо этого получает "
          "столько же **урона жизненной силой** (базовый спасбросок Стойкости).\n\n"
          "- **1 действие** (касание): **1к8** Очков здоровья.\n- **2 действия** (30 футов): 1к8+8.\n"
          "- **3 действия**: каждое живое существо и нежить в эманации 30 футов, по 1к8.",
          "Se lanza con 1 a 3 acciones. Un objetivo vivo recupera Puntos de Golpe; un muerto viviente sufre esa "
          "cantidad de **daño por vitalidad** con una salvación básica de Fortaleza.\n\n"
          "- **1 acción** (toque): **1d8** Puntos de Golpe.\n- **2 acciones** (30 pies): 1d8+8.\n"
          "- **3 acciones**: cada criatura viva y muerta viviente en una emanación de 30 pies, 1d8 cada una.",
          up=[("+1", "The healing or damage increases by 1d8, and the extra healing of the 2-action version by 8.",
               "Лечение или урон увеличиваются на 1к8, а добавка к лечению версии за 2 действия — на 8.",
               "La curación o el daño aumentan en 1d8, y la curación adicional de la versión de 2 acciones en 8.")]),
    spell("harm", ("Harm", "Вред", "Dañar"), 1, "d", "void", 1, "30,ft", "instant", "fortitude", ["1d8"],
          "Cast it with 1 to 3 actions. A living target takes **void** damage with a basic Fortitude save; an "
          "undead target instead regains that many Hit Points.\n\n"
          "- **1 action** (touch): **1d8**.\n- **2 actions** (30 feet): 1d8+8 to an undead target.\n"
          "- **3 actions**: every creature in a 30-foot emanation, 1d8 each.",
          "Сотворяется за 1–3 действия. Живая цель получает **урон пустотой** (базовый спасбросок Стойкости); "
          "нежить вместо этого восстанавливает столько же Очков здоровья.\n\n"
          "- **1 действие** (касание): **1к8**.\n- **2 действия** (30 футов): 1к8+8 для нежити.\n"
          "- **3 действия**: каждое существо в эманации 30 футов, по 1к8.",
          "Se lanza con 1 a 3 acciones. Un objetivo vivo sufre **daño por vacío** con una salvación básica de "
          "Fortaleza; un muerto viviente recupera esa cantidad de Puntos de Golpe.\n\n"
          "- **1 acción** (toque): **1d8**.\n- **2 acciones** (30 pies): 1d8+8 a un muerto viviente.\n"
          "- **3 acciones**: cada criatura en una emanación de 30 pies, 1d8 cada una.",
          up=[("+1", "The damage or healing increases by 1d8, and the extra healing of the 2-action version by 8.",
               "Урон или лечение увеличиваются на 1к8, а добавка к лечению версии за 2 действия — на 8.",
               "El daño o la curación aumentan en 1d8, y la curación adicional de la versión de 2 acciones en 8.")]),
    spell("breathe-fire", ("Breathe Fire", "Огненное дыхание", "Aliento de fuego"), 1, "ap", "fire", 2, "self",
          "instant", "reflex", ["2d6"],
          "You exhale a 15-foot cone of flame. Each creature in it takes **2d6 fire** damage with a basic Reflex "
          "save.",
          "Вы выдыхаете конус пламени длиной 15 футов. Каждое существо в нём получает **2к6 урона огнём** "
          "(базовый спасбросок Реакции).",
          "Exhalas un cono de llamas de 15 pies. Cada criatura en él sufre **2d6 de daño por fuego** con una "
          "salvación básica de Reflejos.",
          up=[("+1", "The damage increases by 2d6.", "Урон увеличивается на 2к6.", "El daño aumenta en 2d6.")]),
    spell("thunderstrike", ("Thunderstrike", "Громовой удар", "Golpe de trueno"), 1, "ap", "electricity sonic",
          2, "120,ft", "instant", "reflex", ["1d12", "1d4"],
          "Lightning strikes one creature, dealing **1d12 electricity** and **1d4 sonic** damage with a basic "
          "Reflex save. A target wearing metal armour or made of metal takes a –1 circumstance penalty to the "
          "save.",
          "Молния бьёт одно существо и наносит **1к12 урона электричеством** и **1к4 урона звуком** (базовый "
          "спасбросок Реакции). Цель в металлическом доспехе или из металла получает штраф обстоятельства –1 "
          "к спасброску.",
          "Un rayo golpea a una criatura e inflige **1d12 de daño por electricidad** y **1d4 de daño sónico** "
          "con una salvación básica de Reflejos. Un objetivo con armadura metálica o hecho de metal sufre un "
          "penalizador de circunstancia –1 a la salvación.",
          up=[("+1", "The damage increases by 1d12 electricity and 1d4 sonic.",
               "Урон увеличивается на 1к12 электричеством и 1к4 звуком.",
               "El daño aumenta en 1d12 por electricidad y 1d4 sónico.")]),
    spell("hydraulic-push", ("Hydraulic Push", "Водяной толчок", "Empujón hidráulico"), 1, "ap", "attack water",
          2, "60,ft", "instant", "ac", ["3d6"],
          "A blast of water strikes one creature. Make a spell attack roll against its AC.\n\n"
          "- **Critical success:** double damage, and the target is pushed 10 feet away from you.\n"
          "- **Success:** **3d6 bludgeoning** damage, and the target is pushed 5 feet.",
          "Струя воды бьёт одно существо. Совершите бросок атаки заклинанием против его КБ.\n\n"
          "- **Критический успех:** двойной урон, цель отталкивается от вас на 10 футов.\n"
          "- **Успех:** **3к6 дробящего урона**, цель отталкивается на 5 футов.",
          "Un chorro de agua golpea a una criatura. Haz una tirada de ataque de conjuro contra su CA.\n\n"
          "- **Éxito crítico:** daño doble y el objetivo es empujado 10 pies lejos de ti.\n"
          "- **Éxito:** **3d6 de daño contundente** y el objetivo es empujado 5 pies.",
          up=[("+1", "The damage increases by 2d6.", "Урон увеличивается на 2к6.", "El daño aumenta en 2d6.")]),
    spell("fear", ("Fear", "Страх", "Miedo"), 1, "adop", "emotion fear mental", 2, "30,ft", "instant", "will", [],
          "One creature is gripped by terror and attempts a Will save.\n\n- **Critical success:** unaffected.\n"
          "- **Success:** frightened 1.\n- **Failure:** frightened 2.\n"
          "- **Critical failure:** frightened 3 and fleeing for 1 round.",
          "Одно существо охватывает ужас; оно совершает спасбросок Воли.\n\n- **Критический успех:** без "
          "эффекта.\n- **Успех:** напуган 1.\n- **Провал:** напуган 2.\n"
          "- **Критический провал:** напуган 3 и убегает 1 раунд.",
          "El terror atenaza a una criatura, que hace una salvación de Voluntad.\n\n- **Éxito crítico:** sin "
          "efecto.\n- **Éxito:** asustada 1.\n- **Fallo:** asustada 2.\n"
          "- **Fallo crítico:** asustada 3 y huyendo durante 1 asalto.",
          up=[("3", "You can target up to five creatures.", "Можно выбрать до пяти целей.",
               "Puedes elegir hasta cinco objetivos.")]),
    spell("command", ("Command", "Приказ", "Orden imperiosa"), 1, "ado", "auditory linguistic mental", 2,
          "30,ft", "1,r", "will", [],
          "Give one creature a one-word order: approach, run away, release what it holds, drop prone or stand "
          "up. It attempts a Will save.\n\n- **Success:** unaffected.\n"
          "- **Failure:** it spends its first action on its next turn obeying.\n"
          "- **Critical failure:** it spends all its actions on its next turn obeying.",
          "Отдайте одному существу приказ из одного слова: подойти, бежать, отпустить то, что оно держит, лечь "
          "ничком или встать. Оно совершает спасбросок Воли.\n\n- **Успех:** без эффекта.\n"
          "- **Провал:** первое действие своего следующего хода оно тратит на исполнение.\n"
          "- **Критический провал:** все действия своего следующего хода оно тратит на исполнение.",
          "Da a una criatura una orden de una palabra: acércate, huye, suelta lo que sostienes, túmbate o "
          "levántate. Hace una salvación de Voluntad.\n\n- **Éxito:** sin efecto.\n"
          "- **Fallo:** gasta la primera acción de su siguiente turno en obedecer.\n"
          "- **Fallo crítico:** gasta todas las acciones de su siguiente turno en obedecer.",
          up=[("5", "You can target up to 10 creatures.", "Можно выбрать до 10 целей.",
               "Puedes elegir hasta 10 objetivos.")]),
    spell("soothe", ("Soothe", "Успокоение", "Calmar"), 1, "o", "emotion healing mental", 2, "30,ft", "1,m", "",
          ["1d10"],
          "One willing living creature regains **1d10+4** Hit Points and gains a **+2 status bonus** to saves "
          "against mental effects for the duration.",
          "Одно согласное живое существо восстанавливает **1к10+4** Очков здоровья и на время действия получает "
          "**бонус состояния +2** к спасброскам против ментальных эффектов.",
          "Una criatura viva voluntaria recupera **1d10+4** Puntos de Golpe y obtiene un **bonificador de estado "
          "+2** a las salvaciones contra efectos mentales mientras dura.",
          up=[("+1", "The healing increases by 1d10+4.", "Лечение увеличивается на 1к10+4.",
               "La curación aumenta en 1d10+4.")]),
    spell("bless", ("Bless", "Благословение", "Bendecir"), 1, "do", "aura mental", 2, "self", "1,m", "", [],
          "You and allies in a 15-foot emanation around you gain a **+1 status bonus to attack rolls**. Each "
          "time you sustain the spell you can widen the emanation by 10 feet.",
          "Вы и союзники в эманации 15 футов вокруг вас получаете **бонус состояния +1 к броскам атаки**. "
          "Каждый раз, поддерживая заклинание, вы можете расширить эманацию на 10 футов.",
          "Tú y los aliados en una emanación de 15 pies a tu alrededor obtenéis un **bonificador de estado +1 a "
          "las tiradas de ataque**. Cada vez que mantienes el conjuro puedes ampliar la emanación 10 pies.",
          sustained=True),
    spell("sure-strike", ("Sure Strike", "Верный удар", "Golpe certero"), 1, "ao", "concentrate fortune", 1,
          "self", "1,r", "", [],
          "The next attack roll you make before the end of your turn is rolled twice, and you use the higher "
          "result.",
          "Следующий бросок атаки, который вы совершаете до конца своего хода, бросается дважды, и вы берёте "
          "лучший результат.",
          "Tu siguiente tirada de ataque antes del final de tu turno se tira dos veces y usas el resultado "
          "más alto."),
]

ROWS += [
    spell("invisibility", ("Invisibility", "Невидимость", "Invisibilidad"), 2, "ao", "illusion", 2, "touch", "10,m", "", [],
          "The touched creature becomes **invisible**. If it uses a hostile action, the spell ends once that "
          "action is done.",
          "Существо, которого вы касаетесь, становится **невидимым**. Если оно совершает враждебное действие, "
          "заклинание заканчивается после этого действия.",
          "La criatura que tocas se vuelve **invisible**. Si usa una acción hostil, el conjuro termina al "
          "completarse esa acción.",
          up=[("4", "The spell lasts 1 minute and does not end when the target uses a hostile action.",
               "Заклинание длится 1 минуту и не заканчивается от враждебных действий цели.",
               "El conjuro dura 1 minuto y no termina cuando el objetivo usa una acción hostil.")]),
    spell("dispel-magic", ("Dispel Magic", "Рассеивание магии", "Disipar magia"), 2, "adop", "", 2, "120,ft",
          "instant", "", [],
          "Try to end one spell effect or suppress the magic of one unattended item for 10 minutes: attempt a "
          "counteract check against it. An artifact or similar item is not affected.",
          "Попытайтесь закончить эффект одного заклинания или подавить магию одного бесхозного предмета на "
          "10 минут: совершите проверку противодействия. Артефакты и подобные им предметы не затрагиваются.",
          "Intenta terminar un efecto de conjuro o suprimir durante 10 minutos la magia de un objeto "
          "desatendido: haz una prueba de contrarrestar contra él. Los artefactos y objetos similares no se "
          "ven afectados."),
    spell("see-the-unseen", ("See the Unseen", "Увидеть незримое", "Ver lo invisible"), 2, "ado", "revelation", 2,
          "self", "10,m", "", [],
          "You can see invisible creatures and objects: they appear to you as translucent shapes and are merely "
          "concealed to you.",
          "Вы видите невидимые существа и предметы: они предстают полупрозрачными силуэтами и для вас лишь "
          "замаскированы.",
          "Ves criaturas y objetos invisibles: te parecen siluetas translúcidas y para ti solo están ocultos.",
          up=[("5", "The spell becomes a 20-foot emanation, granting the same sight to allies in it.",
               "Заклинание становится эманацией 20 футов и даёт то же зрение союзникам в ней.",
               "El conjuro se convierte en una emanación de 20 pies que da la misma vista a los aliados en ella.")]),
    spell("water-breathing", ("Water Breathing", "Подводное дыхание", "Respirar bajo el agua"), 2, "adp", "", 2,
          "30,ft", "1,h", "", [],
          "Up to five creatures in range can breathe underwater for the duration.",
          "До пяти существ в пределах дистанции на время действия могут дышать под водой.",
          "Hasta cinco criaturas dentro del alcance pueden respirar bajo el agua mientras dura.",
          up=[("3", "The duration becomes 8 hours.", "Длительность становится 8 часов.",
               "La duración pasa a ser de 8 horas."),
              ("4", "The duration lasts until your next daily preparations.",
               "Действует до ваших следующих ежедневных приготовлений.",
               "Dura hasta tus siguientes preparativos diarios.")]),
]

ROWS += [
    spell("fireball", ("Fireball", "Огненный шар", "Bola de fuego"), 3, "ap", "fire", 2, "500,ft", "instant",
          "reflex", ["6d6"],
          "A roaring blast fills a 20-foot burst. Each creature in it takes **6d6 fire** damage with a basic "
          "Reflex save.",
          "Ревущий взрыв заполняет область радиусом 20 футов. Каждое существо в ней получает **6к6 урона "
          "огнём** (базовый спасбросок Реакции).",
          "Una explosión rugiente llena una explosión de 20 pies. Cada criatura en ella sufre **6d6 de daño por "
          "fuego** con una salvación básica de Reflejos.",
          up=[("+1", "The damage increases by 2d6.", "Урон увеличивается на 2к6.", "El daño aumenta en 2d6.")]),
    spell("lightning-bolt", ("Lightning Bolt", "Удар молнии", "Relámpago"), 3, "ap", "electricity", 2, "self",
          "instant", "reflex", ["4d12"],
          "A bolt of lightning fills a 120-foot line. Each creature in it takes **4d12 electricity** damage with "
          "a basic Reflex save.",
          "Разряд молнии проходит по линии длиной 120 футов. Каждое существо на ней получает **4к12 урона "
          "электричеством** (базовый спасбросок Реакции).",
          "Un rayo recorre una línea de 120 pies. Cada criatura en ella sufre **4d12 de daño por electricidad** "
          "con una salvación básica de Reflejos.",
          up=[("+1", "The damage increases by 1d12.", "Урон увеличивается на 1к12.", "El daño aumenta en 1d12.")]),
    spell("haste", ("Haste", "Ускорение", "Acelerar"), 3, "aop", "", 2, "30,ft", "1,m", "", [],
          "One creature is **quickened** for the duration; it can use the extra action only to Stride or Strike.",
          "Одно существо на время действия **ускорено**; дополнительное действие оно может тратить только на "
          "«Перемещение» или «Удар».",
          "Una criatura queda **acelerada** mientras dura; solo puede usar la acción adicional para Zancada o "
          "Golpe.",
          up=[("7", "You can target up to six creatures.", "Можно выбрать до шести целей.",
               "Puedes elegir hasta seis objetivos.")]),
    spell("slow", ("Slow", "Замедление", "Lentitud"), 3, "aop", "", 2, "30,ft", "1,m", "fortitude", [],
          "One creature's time drags; it attempts a Fortitude save.\n\n- **Critical success:** unaffected.\n"
          "- **Success:** slowed 1 for 1 round.\n- **Failure:** slowed 1 for 1 minute.\n"
          "- **Critical failure:** slowed 2 for 1 minute.",
          "Время одного существа тянется; оно совершает спасбросок Стойкости.\n\n- **Критический успех:** без "
          "эффекта.\n- **Успех:** замедлено 1 на 1 раунд.\n- **Провал:** замедлено 1 на 1 минуту.\n"
          "- **Критический провал:** замедлено 2 на 1 минуту.",
          "El tiempo de una criatura se arrastra; hace una salvación de Fortaleza.\n\n- **Éxito crítico:** sin "
          "efecto.\n- **Éxito:** lentificada 1 durante 1 asalto.\n- **Fallo:** lentificada 1 durante 1 minuto.\n"
          "- **Fallo crítico:** lentificada 2 durante 1 minuto.",
          up=[("6", "You can target up to 10 creatures.", "Можно выбрать до 10 целей.",
               "Puedes elegir hasta 10 objetivos.")]),
    spell("heroism", ("Heroism", "Героизм", "Heroísmo"), 3, "do", "mental", 2, "touch", "10,m", "", [],
          "The touched creature gains a **+1 status bonus** to attack rolls, Perception checks, saving throws "
          "and skill checks.",
          "Существо, которого вы касаетесь, получает **бонус состояния +1** к броскам атаки, проверкам "
          "Восприятия, спасброскам и проверкам навыков.",
          "La criatura que tocas obtiene un **bonificador de estado +1** a las tiradas de ataque, pruebas de "
          "Percepción, salvaciones y pruebas de habilidad.",
          up=[("6", "The status bonus becomes +2.", "Бонус состояния становится +2.",
               "El bonificador de estado pasa a ser +2."),
              ("9", "The status bonus becomes +3.", "Бонус состояния становится +3.",
               "El bonificador de estado pasa a ser +3.")]),
    spell("blindness", ("Blindness", "Слепота", "Ceguera"), 3, "adop", "incapacitation", 2, "30,ft", "instant",
          "fortitude", [],
          "One creature's eyes are clouded; it attempts a Fortitude save.\n\n"
          "- **Critical success:** unaffected.\n- **Success:** blinded until the end of its next turn.\n"
          "- **Failure:** blinded for 1 minute.\n- **Critical failure:** blinded permanently.",
          "Глаза одного существа застилает пеленой; оно совершает спасбросок Стойкости.\n\n"
          "- **Критический успех:** без эффекта.\n- **Успех:** ослеплено до конца своего следующего хода.\n"
          "- **Провал:** ослеплено на 1 минуту.\n- **Критический провал:** ослеплено навсегда.",
          "Los ojos de una criatura se nublan; hace una salvación de Fortaleza.\n\n"
          "- **Éxito crítico:** sin efecto.\n- **Éxito:** cegada hasta el final de su siguiente turno.\n"
          "- **Fallo:** cegada durante 1 minuto.\n- **Fallo crítico:** cegada permanentemente."),
]

ROWS += [
    spell("telekinetic-hand", ("Telekinetic Hand", "Телекинетическая рука", "Mano telecinética"), 0, "ao",
          "cantrip", 2, "30,ft", "1,r", "", [],
          "An invisible hand moves one unattended object of light Bulk or less up to 20 feet each time you "
          "sustain the spell. It cannot attack or manipulate the object finely.",
          "Невидимая рука перемещает незакреплённый предмет лёгкой массы или меньше на расстояние до 20 футов "
          "каждый раз, когда вы поддерживаете заклинание. Атаковать или тонко работать с предметом она не "
          "может.",
          "Una mano invisible mueve un objeto desatendido de Impedimenta ligera o menos hasta 20 pies cada vez "
          "que mantienes el conjuro. No puede atacar ni manipular el objeto con precisión.",
          up=[("3", "The object can be of 1 Bulk or less.", "Масса предмета может быть до 1.",
               "El objeto puede ser de Impedimenta 1 o menos."),
              ("5", "The range becomes 60 feet.", "Дистанция становится 60 футов.",
               "El alcance pasa a ser de 60 pies."),
              ("7", "The object can be of 2 Bulk or less.", "Масса предмета может быть до 2.",
               "El objeto puede ser de Impedimenta 2 o menos.")], sustained=True),
]

ROWS += [
    spell("grim-tendrils", ("Grim Tendrils", "Мрачные щупальца", "Zarcillos lúgubres"), 1, "ao", "void", 2,
          "self", "instant", "fortitude", ["2d4"],
          "Tendrils of darkness fill a 30-foot line. Each living creature in it takes **2d4 void** damage and 1 "
          "persistent bleed damage, with a Fortitude save.\n\n"
          "- **Critical success:** unaffected.\n- **Success:** half the void damage, no bleed.\n"
          "- **Failure:** full damage and the bleed.\n- **Critical failure:** double damage and double bleed.",
          "Щупальца тьмы заполняют линию длиной 30 футов. Каждое живое существо на ней получает **2к4 урона "
          "пустотой** и 1 продолжительного урона кровотечением (спасбросок Стойкости).\n\n"
          "- **Критический успех:** без эффекта.\n- **Успех:** половина урона пустотой, без кровотечения.\n"
          "- **Провал:** полный урон и кровотечение.\n- **Критический провал:** двойной урон и двойное "
          "кровотечение.",
          "Zarcillos de oscuridad llenan una línea de 30 pies. Cada criatura viva en ella sufre **2d4 de daño "
          "por vacío** y 1 de daño persistente por sangrado, con una salvación de Fortaleza.\n\n"
          "- **Éxito crítico:** sin efecto.\n- **Éxito:** mitad del daño por vacío, sin sangrado.\n"
          "- **Fallo:** daño completo y el sangrado.\n- **Fallo crítico:** daño doble y sangrado doble.",
          up=[("+1", "The void damage increases by 2d4 and the bleed by 1.",
               "Урон пустотой увеличивается на 2к4, а кровотечение — на 1.",
               "El daño por vacío aumenta en 2d4 y el sangrado en 1.")]),
    spell("phantom-pain", ("Phantom Pain", "Фантомная боль", "Dolor fantasma"), 1, "o", "illusion mental", 2,
          "30,ft", "1,m", "will", ["2d4", "1d4"],
          "Imagined wounds torment one creature; it attempts a Will save.\n\n"
          "- **Critical success:** unaffected.\n- **Success:** **2d4 mental** damage.\n"
          "- **Failure:** 2d4 mental damage, **1d4 persistent mental** damage and sickened 1; the persistent "
          "damage lasts as long as it stays sickened.\n"
          "- **Critical failure:** as failure, but sickened 2.",
          "Воображаемые раны терзают одно существо; оно совершает спасбросок Воли.\n\n"
          "- **Критический успех:** без эффекта.\n- **Успех:** **2к4 ментального урона**.\n"
          "- **Провал:** 2к4 ментального урона, **1к4 продолжительного ментального урона** и тошнота 1; "
          "продолжительный урон длится, пока существо страдает от тошноты.\n"
          "- **Критический провал:** как при провале, но тошнота 2.",
          "Heridas imaginarias atormentan a una criatura; hace una salvación de Voluntad.\n\n"
          "- **Éxito crítico:** sin efecto.\n- **Éxito:** **2d4 de daño mental**.\n"
          "- **Fallo:** 2d4 de daño mental, **1d4 de daño mental persistente** e indispuesta 1; el daño "
          "persistente dura mientras siga indispuesta.\n"
          "- **Fallo crítico:** como el fallo, pero indispuesta 2.",
          up=[("+1", "The damage increases by 2d4 and the persistent damage by 1d4.",
               "Урон увеличивается на 2к4, а продолжительный урон — на 1к4.",
               "El daño aumenta en 2d4 y el daño persistente en 1d4.")]),
    spell("ant-haul", ("Ant Haul", "Муравьиная ноша", "Carga de hormiga"), 1, "ap", "", 2, "touch", "8,h", "", [],
          "The touched creature can carry more: its maximum Bulk and its encumbered threshold each rise by 3.",
          "Существо, которого вы касаетесь, может нести больше: его предельная масса и порог перегрузки "
          "увеличиваются на 3.",
          "La criatura que tocas puede cargar más: su Impedimenta máxima y su umbral de impedido aumentan en 3."),
    spell("gentle-landing", ("Gentle Landing", "Мягкое приземление", "Aterrizaje suave"), 1, "ap", "", "r",
          "60,ft", "1,m", "", [],
          "**Trigger:** a creature in range is falling.\n\nThe creature falls only 60 feet per round and takes "
          "no damage from the fall. The spell ends when it lands.",
          "**Триггер:** существо в пределах дистанции падает.\n\nОно падает лишь на 60 футов за раунд и не "
          "получает урона от падения. Заклинание заканчивается, когда оно приземляется.",
          "**Desencadenante:** una criatura dentro del alcance está cayendo.\n\nCae solo 60 pies por asalto y no "
          "sufre daño por la caída. El conjuro termina cuando aterriza."),
    spell("air-bubble", ("Air Bubble", "Воздушный пузырь", "Burbuja de aire"), 1, "adp", "air", "r", "60,ft",
          "1,m", "", [],
          "**Trigger:** a creature in range enters a place without breathable air.\n\nA bubble of clean air "
          "surrounds its head, letting it breathe normally for the duration.",
          "**Триггер:** существо в пределах дистанции попадает туда, где нельзя дышать.\n\nВокруг его головы "
          "появляется пузырь чистого воздуха, и на время действия оно дышит как обычно.",
          "**Desencadenante:** una criatura dentro del alcance entra en un lugar sin aire respirable.\n\nUna "
          "burbuja de aire limpio le rodea la cabeza y le permite respirar con normalidad mientras dura."),
    spell("fleet-step", ("Fleet Step", "Быстрый шаг", "Paso veloz"), 1, "ap", "", 2, "self", "1,m", "", [],
          "You gain a **+30-foot status bonus** to your Speed.",
          "Вы получаете **бонус состояния +30 футов** к Скорости.",
          "Obtienes un **bonificador de estado de +30 pies** a tu Velocidad."),
]

ROWS += [
    spell("resist-energy", ("Resist Energy", "Сопротивление энергии", "Resistir energía"), 2, "adp", "", 2,
          "touch", "10,m", "", [],
          "Choose acid, cold, electricity, fire or sonic. The touched creature gains **resistance 5** to that "
          "damage type.",
          "Выберите кислоту, холод, электричество, огонь или звук. Существо, которого вы касаетесь, получает "
          "**сопротивление 5** к этому типу урона.",
          "Elige ácido, frío, electricidad, fuego o sónico. La criatura que tocas obtiene **resistencia 5** a "
          "ese tipo de daño.",
          up=[("4", "Resistance 10, and you can touch up to two creatures.",
               "Сопротивление 10; можно коснуться до двух существ.",
               "Resistencia 10 y puedes tocar hasta a dos criaturas."),
              ("7", "Resistance 15, and you can touch up to five creatures.",
               "Сопротивление 15; можно коснуться до пяти существ.",
               "Resistencia 15 y puedes tocar hasta a cinco criaturas.")]),
    spell("spider-climb", ("Spider Climb", "Паучье лазание", "Trepar como una araña"), 2, "ap", "", 2, "touch",
          "10,m", "", [],
          "The touched creature gains a **climb Speed** equal to its Speed and can cling to walls and ceilings "
          "with its hands free.",
          "Существо, которого вы касаетесь, получает **скорость лазания**, равную своей Скорости, и держится "
          "на стенах и потолке со свободными руками.",
          "La criatura que tocas obtiene una **Velocidad de trepar** igual a su Velocidad y se sujeta a paredes "
          "y techos con las manos libres.",
          up=[("5", "The duration becomes 1 hour.", "Длительность становится 1 час.",
               "La duración pasa a ser de 1 hora.")]),
    spell("enlarge", ("Enlarge", "Увеличение", "Agrandar"), 2, "ap", "polymorph", 2, "30,ft", "5,m", "", [],
          "One willing creature grows to Large size. Its reach increases by 5 feet, it gains a **+2 status "
          "bonus** to melee damage and it is clumsy 1.",
          "Одно согласное существо становится Большим. Его досягаемость растёт на 5 футов, оно получает "
          "**бонус состояния +2** к урону в ближнем бою и неуклюже 1.",
          "Una criatura voluntaria crece hasta tamaño Grande. Su alcance aumenta 5 pies, obtiene un "
          "**bonificador de estado +2** al daño cuerpo a cuerpo y queda torpe 1.",
          up=[("4", "It becomes Huge instead: reach +10 feet, a +4 status bonus to melee damage, still clumsy 1.",
               "Вместо этого оно становится Огромным: досягаемость +10 футов, бонус состояния +4 к урону в "
               "ближнем бою, по-прежнему неуклюже 1.",
               "En su lugar se vuelve Enorme: alcance +10 pies, bonificador de estado +4 al daño cuerpo a cuerpo, "
               "y sigue torpe 1."),
              ("6", "As the 4th-rank version, for up to 10 creatures.", "Как на 4-м ранге, для до 10 существ.",
               "Como la versión de rango 4, para hasta 10 criaturas.")]),
    spell("laughing-fit", ("Laughing Fit", "Приступ смеха", "Ataque de risa"), 2, "ao", "emotion mental", 2,
          "30,ft", "1,m", "will", [],
          "One creature is seized by laughter; it attempts a Will save.\n\n- **Critical success:** unaffected.\n"
          "- **Success:** it cannot use reactions.\n- **Failure:** slowed 1 and it cannot use reactions.\n"
          "- **Critical failure:** it falls prone, slowed 1 and it cannot use reactions.",
          "Существо охватывает смех; оно совершает спасбросок Воли.\n\n- **Критический успех:** без эффекта.\n"
          "- **Успех:** не может использовать реакции.\n- **Провал:** замедлено 1 и не может использовать "
          "реакции.\n- **Критический провал:** падает ничком, замедлено 1 и не может использовать реакции.",
          "A una criatura le da un ataque de risa; hace una salvación de Voluntad.\n\n- **Éxito crítico:** sin "
          "efecto.\n- **Éxito:** no puede usar reacciones.\n- **Fallo:** lentificada 1 y no puede usar "
          "reacciones.\n- **Fallo crítico:** cae tumbada, lentificada 1 y no puede usar reacciones.",
          sustained=True),
]

ROWS += [
    spell("vampiric-feast", ("Vampiric Feast", "Вампирский пир", "Festín vampírico"), 3, "ado", "death void", 2,
          "touch", "instant", "fortitude", ["6d6"],
          "Your touch drains the life of one living creature: it takes **6d6 void** damage with a basic "
          "Fortitude save. You gain temporary Hit Points equal to half the damage it takes, for 1 minute.",
          "Ваше касание высасывает жизнь из живого существа: оно получает **6к6 урона пустотой** (базовый "
          "спасбросок Стойкости). Вы получаете временные Очки здоровья, равные половине полученного им урона, "
          "на 1 минуту.",
          "Tu toque drena la vida de una criatura viva: sufre **6d6 de daño por vacío** con una salvación básica "
          "de Fortaleza. Obtienes Puntos de Golpe temporales iguales a la mitad del daño que sufre, durante 1 "
          "minuto.",
          up=[("+1", "The damage increases by 2d6.", "Урон увеличивается на 2к6.", "El daño aumenta en 2d6.")]),
    spell("paralyze", ("Paralyze", "Паралич", "Paralizar"), 3, "ao", "incapacitation mental", 2, "30,ft",
          "instant", "will", [],
          "One creature's body locks up; it attempts a Will save.\n\n- **Critical success:** unaffected.\n"
          "- **Success:** stunned 1.\n- **Failure:** paralyzed for 1 round.\n"
          "- **Critical failure:** paralyzed for 4 rounds; at the end of each of its turns it attempts a new "
          "Will save, cutting the time left by 1 round on a success or ending it on a critical success.",
          "Тело существа сковывает; оно совершает спасбросок Воли.\n\n- **Критический успех:** без эффекта.\n"
          "- **Успех:** оглушено 1.\n- **Провал:** парализовано на 1 раунд.\n"
          "- **Критический провал:** парализовано на 4 раунда; в конце каждого своего хода оно совершает новый "
          "спасбросок Воли: успех сокращает оставшееся время на 1 раунд, критический успех снимает эффект.",
          "El cuerpo de una criatura se agarrota; hace una salvación de Voluntad.\n\n"
          "- **Éxito crítico:** sin efecto.\n- **Éxito:** aturdida 1.\n- **Fallo:** paralizada durante 1 "
          "asalto.\n- **Fallo crítico:** paralizada durante 4 asaltos; al final de cada uno de sus turnos hace "
          "una nueva salvación de Voluntad: un éxito reduce el tiempo restante en 1 asalto y un éxito crítico "
          "pone fin al efecto.",
          up=[("7", "You can target up to 10 creatures.", "Можно выбрать до 10 целей.",
               "Puedes elegir hasta 10 objetivos.")]),
]

ROWS += [
    spell("enfeeble", ("Enfeeble", "Ослабление", "Debilitar"), 1, "ado", "", 2, "30,ft", "1,m", "fortitude", [],
          "One creature's strength ebbs; it attempts a Fortitude save.\n\n- **Critical success:** unaffected.\n"
          "- **Success:** enfeebled 1 until the start of your next turn.\n- **Failure:** enfeebled 2 for 1 "
          "minute.\n- **Critical failure:** enfeebled 3 for 1 minute.",
          "Силы существа убывают; оно совершает спасбросок Стойкости.\n\n- **Критический успех:** без "
          "эффекта.\n- **Успех:** ослаблено 1 до начала вашего следующего хода.\n- **Провал:** ослаблено 2 на "
          "1 минуту.\n- **Критический провал:** ослаблено 3 на 1 минуту.",
          "La fuerza de una criatura mengua; hace una salvación de Fortaleza.\n\n- **Éxito crítico:** sin "
          "efecto.\n- **Éxito:** debilitada 1 hasta el inicio de tu siguiente turno.\n- **Fallo:** debilitada 2 "
          "durante 1 minuto.\n- **Fallo crítico:** debilitada 3 durante 1 minuto."),
    spell("spirit-link", ("Spirit Link", "Связь духов", "Vínculo espiritual"), 1, "do", "healing", 2, "30,ft",
          "10,m", "", [],
          "You bind your life to one willing creature. At the start of each of your turns, if it is below its "
          "maximum Hit Points, it regains 2 Hit Points and you lose 2; this loss cannot be reduced.",
          "Вы связываете свою жизнь с согласным существом. В начале каждого вашего хода, если у него меньше "
          "максимума Очков здоровья, оно восстанавливает 2 Очка здоровья, а вы теряете 2; эту потерю нельзя "
          "уменьшить.",
          "Unes tu vida a la de una criatura voluntaria. Al inicio de cada uno de tus turnos, si está por debajo "
          "de sus Puntos de Golpe máximos, recupera 2 Puntos de Golpe y tú pierdes 2; esta pérdida no puede "
          "reducirse.",
          up=[("+1", "The Hit Points passed on increase by 2.", "Передаваемые Очки здоровья увеличиваются на 2.",
               "Los Puntos de Golpe transferidos aumentan en 2.")]),
]

ROWS += [
    spell("hypercognition", ("Hypercognition", "Гиперпознание", "Hipercognición"), 3, "ao", "concentrate", 1,
          "self", "instant", "", [],
          "Your mind races: you instantly use up to six Recall Knowledge actions. Bonuses and penalties you "
          "have apply to each check.",
          "Ваш разум ускоряется: вы мгновенно совершаете до шести действий «Вспомнить знания». Ваши бонусы и "
          "штрафы применяются к каждой проверке.",
          "Tu mente se acelera: usas al instante hasta seis acciones de Recordar conocimiento. Tus "
          "bonificadores y penalizadores se aplican a cada prueba."),
]

ROWS += [
    spell("blur", ("Blur", "Размытие", "Desenfoque"), 2, "aop", "illusion visual", 2, "touch", "1,m", "", [],
          "The touched creature's outline wavers: it is **concealed** for the duration, so attacks against it "
          "need a DC 5 flat check. Effects that see through illusions ignore it.",
          "Очертания существа, которого вы касаетесь, дрожат: на время действия оно **скрыто**, и атакам по нему "
          "нужна чистая проверка КС 5. Эффекты, видящие сквозь иллюзии, это игнорируют.",
          "El contorno de la criatura que tocas tiembla: queda **oculta** mientras dura, así que los ataques "
          "contra ella requieren una prueba plana CD 5. Los efectos que ven a través de ilusiones lo ignoran."),
    spell("mirror-image", ("Mirror Image", "Зеркальные отражения", "Imagen múltiple"), 2, "ao", "illusion visual",
          2, "self", "1,m", "", [],
          "Three images of you surround you. Each attack against you picks its target at random among you and "
          "the remaining images (roll a die); an attack that would hit an image destroys it instead, and the "
          "spell ends when no image is left.",
          "Вас окружают три ваших отражения. Каждая атака против вас выбирает цель случайно среди вас и "
          "оставшихся отражений (бросьте кость); попадание по отражению уничтожает его, а когда отражений не "
          "остаётся, заклинание заканчивается.",
          "Tres imágenes tuyas te rodean. Cada ataque contra ti elige su objetivo al azar entre tú y las imágenes "
          "que queden (tira un dado); un ataque que impactaría a una imagen la destruye, y el conjuro termina "
          "cuando no queda ninguna."),
    spell("acid-grip", ("Acid Grip", "Кислотная хватка", "Garra ácida"), 2, "ap", "acid", 2, "120,ft", "instant",
          "reflex", ["2d8", "1d6"],
          "A claw of acid seizes one creature, which takes **2d8 acid** damage and attempts a Reflex save.\n\n"
          "- **Critical success:** no damage.\n- **Success:** half damage.\n"
          "- **Failure:** full damage, **1d6 persistent acid** damage and a –10-foot status penalty to its "
          "Speeds for 1 round.\n- **Critical failure:** as failure, but double damage.",
          "Кислотная лапа хватает существо: оно получает **2к8 урона кислотой** и совершает спасбросок "
          "Реакции.\n\n- **Критический успех:** без урона.\n- **Успех:** половина урона.\n"
          "- **Провал:** полный урон, **1к6 продолжительного урона кислотой** и штраф состояния –10 футов к "
          "Скоростям на 1 раунд.\n- **Критический провал:** как провал, но двойной урон.",
          "Una garra de ácido atrapa a una criatura, que sufre **2d8 de daño por ácido** y hace una salvación de "
          "Reflejos.\n\n- **Éxito crítico:** sin daño.\n- **Éxito:** mitad de daño.\n"
          "- **Fallo:** daño completo, **1d6 de daño persistente por ácido** y un penalizador de estado de –10 "
          "pies a sus Velocidades durante 1 asalto.\n- **Fallo crítico:** como fallo, pero daño doble.",
          up=[("+2", "The damage increases by 2d8 and the persistent acid damage by 1d6.",
               "Урон увеличивается на 2к8, а продолжительный урон кислотой — на 1к6.",
               "El daño aumenta en 2d8 y el daño persistente por ácido en 1d6.")]),
    spell("calm", ("Calm", "Умиротворение", "Calma"), 2, "do", "emotion incapacitation mental", 2, "30,ft",
          "1,m", "will", [],
          "Creatures in a 10-foot burst attempt a Will save.\n\n- **Critical success:** unaffected.\n"
          "- **Success:** emotion effects on it are suppressed, and it can't use hostile actions, for 1 round.\n"
          "- **Failure:** as success, for the whole duration.\n- **Critical failure:** as failure, and a hostile "
          "act against it doesn't end the effect.\n\nOn a success or failure, the effect ends for a creature "
          "that is attacked or harmed.",
          "Существа в области радиусом 10 футов совершают спасбросок Воли.\n\n- **Критический успех:** без "
          "эффекта.\n- **Успех:** эмоциональные эффекты на нём подавлены, и оно не может совершать враждебных "
          "действий 1 раунд.\n- **Провал:** как успех, на всё время действия.\n- **Критический провал:** как "
          "провал, и враждебные действия против него не прекращают эффект.\n\nПри успехе или провале эффект "
          "заканчивается для существа, которое атаковали или ранили.",
          "Las criaturas en una explosión de 10 pies hacen una salvación de Voluntad.\n\n- **Éxito crítico:** "
          "sin efecto.\n- **Éxito:** los efectos de emoción sobre ella quedan suprimidos y no puede usar "
          "acciones hostiles durante 1 asalto.\n- **Fallo:** como éxito, durante toda la duración.\n"
          "- **Fallo crítico:** como fallo, y una acción hostil contra ella no termina el efecto.\n\nCon un éxito "
          "o un fallo, el efecto termina para una criatura que sea atacada o dañada.",
          sustained=True),
    spell("earthbind", ("Earthbind", "Притяжение земли", "Atadura terrestre"), 3, "ap", "", 2, "120,ft", "instant",
          "fortitude", [],
          "You drag a flying creature toward the ground; it attempts a Fortitude save.\n\n"
          "- **Critical success:** unaffected.\n- **Success:** it descends safely up to 120 feet.\n"
          "- **Failure:** it descends safely to the ground and can't fly, levitate or leave the ground for 1 "
          "round.\n- **Critical failure:** as failure, for 1 minute.",
          "Вы тянете летящее существо к земле; оно совершает спасбросок Стойкости.\n\n"
          "- **Критический успех:** без эффекта.\n- **Успех:** оно безопасно опускается до 120 футов.\n"
          "- **Провал:** оно безопасно опускается на землю и не может летать, левитировать или отрываться от "
          "земли 1 раунд.\n- **Критический провал:** как провал, на 1 минуту.",
          "Arrastras a una criatura voladora hacia el suelo; hace una salvación de Fortaleza.\n\n"
          "- **Éxito crítico:** sin efecto.\n- **Éxito:** desciende sin daño hasta 120 pies.\n"
          "- **Fallo:** desciende sin daño hasta el suelo y no puede volar, levitar ni despegarse del suelo "
          "durante 1 asalto.\n- **Fallo crítico:** como fallo, durante 1 minuto."),
    spell("stinking-cloud", ("Stinking Cloud", "Зловонное облако", "Nube apestosa"), 3, "ap", "poison", 2,
          "60,ft", "1,m", "fortitude", [],
          "A 20-foot burst of foul vapour fills the area and makes creatures in it **concealed**. A creature "
          "that starts its turn in the cloud or enters it attempts a Fortitude save.\n\n"
          "- **Success:** unaffected.\n- **Failure:** sickened 1.\n- **Critical failure:** sickened 2 and "
          "slowed 1 while it remains inside.",
          "Зловонный пар заполняет область радиусом 20 футов, делая существ в ней **скрытыми**. Существо, "
          "начинающее ход в облаке или входящее в него, совершает спасбросок Стойкости.\n\n"
          "- **Успех:** без эффекта.\n- **Провал:** тошнота 1.\n- **Критический провал:** тошнота 2 и "
          "замедление 1, пока оно внутри.",
          "Un vapor fétido llena una explosión de 20 pies y deja **ocultas** a las criaturas dentro. Una criatura "
          "que empiece su turno en la nube o entre en ella hace una salvación de Fortaleza.\n\n"
          "- **Éxito:** sin efecto.\n- **Fallo:** indispuesta 1.\n- **Fallo crítico:** indispuesta 2 y "
          "ralentizada 1 mientras siga dentro."),
]

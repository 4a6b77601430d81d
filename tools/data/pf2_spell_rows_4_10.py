"""Pathfinder 2 spells of ranks 4 to 10. See pf2_spells.spell() for the row order."""
from pf2_spells import spell

ROWS = [
    spell("fly", ("Fly", "Полёт", "Volar"), 4, "aop", "", 2, "touch", "5,m", "", [],
          "The touched creature gains a **fly Speed** equal to its Speed or 20 feet, whichever is greater.",
          "Существо, которого вы касаетесь, получает **скорость полёта**, равную своей Скорости или 20 футам — "
          "что больше.",
          "La criatura que tocas obtiene una **Velocidad de vuelo** igual a su Velocidad o a 20 pies, lo que sea "
          "mayor.",
          up=[("7", "The duration becomes 1 hour.", "Длительность становится 1 час.",
               "La duración pasa a ser de 1 hora.")]),
    spell("translocate", ("Translocate", "Транслокация", "Traslocación"), 4, "ao",
          "teleportation", 2, "120,ft", "instant", "", [],
          "You teleport yourself and your gear to a spot in range that you can see; the spot must have room for "
          "you.",
          "Вы телепортируетесь со снаряжением в видимое место в пределах дистанции, где вы помещаетесь.",
          "Te teletransportas con tu equipo a un lugar que veas dentro del alcance y en el que quepas.",
          up=[("5", "The range becomes 1 mile, and you need not see the spot if you know it well.",
               "Дистанция становится 1 миля; видеть место не нужно, если вы хорошо его знаете.",
               "El alcance pasa a ser de 1 milla y no necesitas ver el lugar si lo conoces bien.")]),
    spell("confusion", ("Confusion", "Замешательство", "Confusión"), 4, "ao", "emotion mental", 2, "30,ft",
          "1,m", "will", [],
          "One creature's thoughts tangle; it attempts a Will save.\n\n- **Critical success:** unaffected.\n"
          "- **Success:** confused for 1 round.\n- **Failure:** confused for 1 minute.\n"
          "- **Critical failure:** confused for 1 minute, and it cannot use the flat check that ends confusion "
          "when it takes damage.",
          "Мысли существа путаются; оно совершает спасбросок Воли.\n\n- **Критический успех:** без эффекта.\n"
          "- **Успех:** в замешательстве 1 раунд.\n- **Провал:** в замешательстве 1 минуту.\n"
          "- **Критический провал:** в замешательстве 1 минуту и не может совершать чистую проверку, которая "
          "снимает замешательство при получении урона.",
          "Los pensamientos de una criatura se enredan; hace una salvación de Voluntad.\n\n"
          "- **Éxito crítico:** sin efecto.\n- **Éxito:** confundida durante 1 asalto.\n"
          "- **Fallo:** confundida durante 1 minuto.\n"
          "- **Fallo crítico:** confundida durante 1 minuto, sin la prueba plana que pone fin a la confusión al "
          "sufrir daño.",
          up=[("8", "You can target up to 10 creatures.", "Можно выбрать до 10 целей.",
               "Puedes elegir hasta 10 objetivos.")]),
    spell("wall-of-fire", ("Wall of Fire", "Стена огня", "Muro de fuego"), 4, "ap", "fire", 2, "120,ft", "1,m",
          "", ["4d6"],
          "Raise a wall of flame, either a line up to 60 feet long or a 10-foot-radius ring, 10 feet high and 5 "
          "feet thick; it blocks sight. A creature that crosses it or ends its turn in it takes **4d6 fire** "
          "damage, at most once per round.",
          "Вы поднимаете стену пламени — линию длиной до 60 футов или кольцо радиусом 10 футов, высотой 10 "
          "футов и толщиной 5 футов; она закрывает обзор. Существо, которое пересекает её или заканчивает в ней "
          "ход, получает **4к6 урона огнём**, не чаще раза за раунд.",
          "Alzas un muro de llamas, una línea de hasta 60 pies o un anillo de 10 pies de radio, de 10 pies de "
          "alto y 5 de grosor, que bloquea la visión. Una criatura que lo cruce o termine su turno en él sufre "
          "**4d6 de daño por fuego**, como mucho una vez por asalto.",
          up=[("+1", "The damage increases by 1d6.", "Урон увеличивается на 1к6.", "El daño aumenta en 1d6.")]),
    spell("hydraulic-torrent", ("Hydraulic Torrent", "Водяной поток", "Torrente hidráulico"), 4, "ap", "water",
          2, "self", "instant", "reflex", ["8d6"],
          "A torrent of water fills a 60-foot line. Each creature in it takes **8d6 bludgeoning** damage with a "
          "Reflex save; on a failure it is also pushed 5 feet along the line (10 feet on a critical failure).",
          "Поток воды проходит по линии длиной 60 футов. Каждое существо на ней получает **8к6 дробящего урона** "
          "(спасбросок Реакции); при провале оно также отталкивается на 5 футов вдоль линии (на 10 при "
          "критическом провале).",
          "Un torrente de agua recorre una línea de 60 pies. Cada criatura en ella sufre **8d6 de daño "
          "contundente** con una salvación de Reflejos; con un fallo, además es empujada 5 pies a lo largo de la "
          "línea (10 con un fallo crítico).",
          up=[("+1", "The damage increases by 2d6.", "Урон увеличивается на 2к6.", "El daño aumenta en 2d6.")]),
    spell("cone-of-cold", ("Cone of Cold", "Конус холода", "Cono de frío"), 5, "ap", "cold", 2, "self",
          "instant", "reflex", ["12d6"],
          "Freezing wind fills a 60-foot cone. Each creature in it takes **12d6 cold** damage with a basic "
          "Reflex save.",
          "Ледяной ветер заполняет конус длиной 60 футов. Каждое существо в нём получает **12к6 урона холодом** "
          "(базовый спасбросок Реакции).",
          "Un viento helado llena un cono de 60 pies. Cada criatura en él sufre **12d6 de daño por frío** con "
          "una salvación básica de Reflejos.",
          up=[("+1", "The damage increases by 2d6.", "Урон увеличивается на 2к6.", "El daño aumenta en 2d6.")]),
    spell("banishment", ("Banishment", "Изгнание", "Destierro"), 5, "ado", "incapacitation teleportation", 2,
          "30,ft", "instant", "will", [],
          "Send one creature that is not on its home plane back there. It attempts a Will save (with a –2 "
          "penalty if you spend an extra action presenting something it hates).\n\n"
          "- **Critical success:** unaffected, and you are stunned 1.\n- **Success:** unaffected.\n"
          "- **Failure:** it is sent back to its home plane.\n"
          "- **Critical failure:** as failure, and it cannot return to your plane by its own magic for 1 week.",
          "Отправьте существо, находящееся не на своём родном плане, обратно туда. Оно совершает спасбросок "
          "Воли.\n\n- **Критический успех:** без эффекта, а вы оглушены 1.\n- **Успех:** без эффекта.\n"
          "- **Провал:** оно возвращается на родной план.\n"
          "- **Критический провал:** как при провале, и 1 неделю оно не может вернуться на ваш план своей "
          "магией.",
          "Devuelve a su plano natal a una criatura que no esté en él. Hace una salvación de Voluntad.\n\n"
          "- **Éxito crítico:** sin efecto, y tú quedas aturdido 1.\n- **Éxito:** sin efecto.\n"
          "- **Fallo:** vuelve a su plano natal.\n"
          "- **Fallo crítico:** como el fallo, y no puede volver a tu plano con su propia magia durante 1 "
          "semana.",
          up=[("9", "You can target up to 10 creatures.", "Можно выбрать до 10 целей.",
               "Puedes elegir hasta 10 objetivos.")]),
    spell("chain-lightning", ("Chain Lightning", "Цепная молния", "Cadena de relámpagos"), 6, "ap", "electricity",
          2, "500,ft", "instant", "reflex", ["8d12"],
          "Lightning strikes one creature, then leaps to another creature within 30 feet of the last, never "
          "the same one twice. Each takes **8d12 electricity** damage with a basic Reflex save. The chain stops "
          "after a creature critically succeeds at its save or when no new creature is in reach.",
          "Молния бьёт одно существо и перескакивает на другое в пределах 30 футов от предыдущего, никогда не "
          "поражая одно и то же дважды. Каждое получает **8к12 урона электричеством** (базовый спасбросок "
          "Реакции). Цепь обрывается, когда существо критически преуспевает в спасброске или рядом нет новой "
          "цели.",
          "Un relámpago golpea a una criatura y salta a otra a 30 pies o menos de la anterior, sin repetir "
          "ninguna. Cada una sufre **8d12 de daño por electricidad** con una salvación básica de Reflejos. La "
          "cadena se detiene cuando una criatura obtiene un éxito crítico en su salvación o no queda otra al "
          "alcance.",
          up=[("+1", "The damage increases by 1d12.", "Урон увеличивается на 1к12.", "El daño aumenta en 1d12.")]),
    spell("disintegrate", ("Disintegrate", "Распад", "Desintegrar"), 6, "a", "attack", 2, "120,ft", "instant",
          "fortitude", ["12d10"],
          "A ray unmakes one creature or object. Make a spell attack roll against the target's AC; on a hit it "
          "takes **12d10** untyped damage with a basic Fortitude save (on a critical hit, it treats the save "
          "result as one degree worse). A creature reduced to 0 Hit Points turns to dust.",
          "Луч распыляет существо или предмет. Совершите бросок атаки заклинанием против КБ цели; при попадании "
          "она получает **12к10** урона без типа (базовый спасбросок Стойкости; при критическом попадании "
          "результат спасброска на одну ступень хуже). Существо, у которого остаётся 0 Очков здоровья, "
          "рассыпается в прах.",
          "Un rayo deshace a una criatura u objeto. Haz una tirada de ataque de conjuro contra la CA del "
          "objetivo; si impactas, sufre **12d10** de daño sin tipo con una salvación básica de Fortaleza (con "
          "un impacto crítico, el resultado de la salvación es un grado peor). Una criatura reducida a 0 Puntos "
          "de Golpe se convierte en polvo.",
          up=[("+1", "The damage increases by 2d10.", "Урон увеличивается на 2к10.", "El daño aumenta en 2d10.")]),
    spell("meteor-swarm", ("Meteor Swarm", "Метеоритный дождь", "Lluvia de meteoritos"), 9, "ap", "fire", 2,
          "500,ft", "instant", "reflex", ["6d10", "14d6"],
          "Four meteors fall on points in range. Each meteor deals **6d10 bludgeoning** damage in a 10-foot "
          "burst and **14d6 fire** damage in a 40-foot burst around the same point; a creature caught in "
          "several bursts takes the damage only once. Each creature attempts one basic Reflex save for all of "
          "it.",
          "Четыре метеорита падают в точки в пределах дистанции. Каждый наносит **6к10 дробящего урона** в "
          "радиусе 10 футов и **14к6 урона огнём** в радиусе 40 футов от той же точки; существо, попавшее в "
          "несколько областей, получает урон лишь один раз. Каждое существо совершает один базовый спасбросок "
          "Реакции против всего урона.",
          "Cuatro meteoritos caen en puntos dentro del alcance. Cada uno inflige **6d10 de daño contundente** en "
          "una explosión de 10 pies y **14d6 de daño por fuego** en una explosión de 40 pies alrededor del mismo "
          "punto; una criatura en varias áreas sufre el daño una sola vez. Cada criatura hace una única "
          "salvación básica de Reflejos contra todo ello.",
          up=[("+1", "The bludgeoning damage increases by 1d10 and the fire damage by 2d6.",
               "Дробящий урон увеличивается на 1к10, а урон огнём — на 2к6.",
               "El daño contundente aumenta en 1d10 y el daño por fuego en 2d6.")]),
]

ROWS += [
    spell("vampiric-exsanguination", ("Vampiric Exsanguination", "Вампирское обескровливание",
                                      "Exsanguinación vampírica"), 6, "ado", "death void", 2, "self", "instant",
          "fortitude", ["12d6"],
          "You draw blood and life from a 30-foot cone. Each living creature in it takes **12d6 void** damage "
          "with a basic Fortitude save. You gain temporary Hit Points equal to half the damage the most harmed "
          "creature takes, for 1 minute.",
          "Вы вытягиваете кровь и жизнь из конуса длиной 30 футов. Каждое живое существо в нём получает **12к6 "
          "урона пустотой** (базовый спасбросок Стойкости). Вы получаете временные Очки здоровья, равные "
          "половине урона, полученного самым пострадавшим существом, на 1 минуту.",
          "Extraes sangre y vida de un cono de 30 pies. Cada criatura viva en él sufre **12d6 de daño por "
          "vacío** con una salvación básica de Fortaleza. Obtienes Puntos de Golpe temporales iguales a la mitad "
          "del daño que sufre la criatura más dañada, durante 1 minuto.",
          up=[("+1", "The damage increases by 2d6.", "Урон увеличивается на 2к6.", "El daño aumenta en 2d6.")]),
    spell("horrid-wilting", ("Horrid Wilting", "Ужасное увядание", "Marchitamiento horrendo"), 8, "adp", "void", 2,
          "500,ft", "instant", "fortitude", ["10d10"],
          "Moisture is torn from living bodies in a 30-foot burst. Each living creature there takes **10d10 "
          "void** damage with a basic Fortitude save; plant and water creatures take a –2 circumstance penalty "
          "to the save.",
          "Влага вырывается из живых тел в области радиусом 30 футов. Каждое живое существо там получает "
          "**10к10 урона пустотой** (базовый спасбросок Стойкости); растения и водные существа получают штраф "
          "обстоятельства –2 к спасброску.",
          "La humedad es arrancada de los cuerpos vivos en una explosión de 30 pies. Cada criatura viva allí "
          "sufre **10d10 de daño por vacío** con una salvación básica de Fortaleza; las criaturas planta y de "
          "agua sufren un penalizador de circunstancia –2 a la salvación.",
          up=[("+1", "The damage increases by 1d10.", "Урон увеличивается на 1к10.", "El daño aumenta en 1d10.")]),
]

ROWS += [
    spell("dimensional-anchor", ("Dimensional Anchor", "Пространственный якорь", "Ancla dimensional"), 4, "adop",
          "", 2, "30,ft", "instant", "will", [],
          "You pin one creature to its plane; it attempts a Will save against being teleported or leaving the "
          "plane by any magic.\n\n- **Critical success:** unaffected.\n- **Success:** anchored for 1 minute.\n"
          "- **Failure:** anchored for 10 minutes.\n- **Critical failure:** anchored for 1 hour.",
          "Вы приковываете существо к его плану; оно совершает спасбросок Воли, иначе не может телепортироваться "
          "или покинуть план никакой магией.\n\n- **Критический успех:** без эффекта.\n- **Успех:** якорь на 1 "
          "минуту.\n- **Провал:** якорь на 10 минут.\n- **Критический провал:** якорь на 1 час.",
          "Fijas a una criatura a su plano; hace una salvación de Voluntad para no quedar impedida de "
          "teletransportarse o dejar el plano mediante magia.\n\n- **Éxito crítico:** sin efecto.\n"
          "- **Éxito:** anclada durante 1 minuto.\n- **Fallo:** anclada durante 10 minutos.\n"
          "- **Fallo crítico:** anclada durante 1 hora."),
    spell("suggestion", ("Suggestion", "Внушение", "Sugestión"), 4, "ao", "incapacitation linguistic mental", 2,
          "30,ft", "instant", "will", [],
          "You suggest a reasonable course of action to one creature; it attempts a Will save.\n\n"
          "- **Critical success:** unaffected, and it knows you tried to control it.\n"
          "- **Success:** unaffected; it thinks you were simply talking.\n"
          "- **Failure:** it follows the suggestion for 1 minute or until it is done or harmful.\n"
          "- **Critical failure:** as failure, for 1 hour.",
          "Вы внушаете существу разумный образ действий; оно совершает спасбросок Воли.\n\n"
          "- **Критический успех:** без эффекта, и оно знает, что вы пытались им управлять.\n"
          "- **Успех:** без эффекта; оно думает, что вы просто говорили.\n"
          "- **Провал:** оно следует внушению 1 минуту или пока не выполнит его или оно не станет вредным.\n"
          "- **Критический провал:** как провал, на 1 час.",
          "Sugieres a una criatura un curso de acción razonable; hace una salvación de Voluntad.\n\n"
          "- **Éxito crítico:** sin efecto, y sabe que intentaste controlarla.\n"
          "- **Éxito:** sin efecto; cree que solo estabas hablando.\n"
          "- **Fallo:** sigue la sugerencia durante 1 minuto o hasta cumplirla o que resulte dañina.\n"
          "- **Fallo crítico:** como fallo, durante 1 hora.",
          up=[("8", "You can target up to 10 creatures.", "Можно выбрать до 10 целей.",
               "Puedes elegir hasta 10 objetivos.")]),
    spell("wall-of-stone", ("Wall of Stone", "Каменная стена", "Muro de piedra"), 5, "ap", "earth", 3, "120,ft",
          "instant", "", [],
          "A permanent wall of stone rises: up to 120 feet long, 20 feet high and 1 inch thick, in any shape "
          "along the ground. Each 10-by-10-foot section has AC 10, Hardness 14 and 50 Hit Points.",
          "Поднимается постоянная каменная стена длиной до 120 футов, высотой 20 футов и толщиной 1 дюйм, "
          "любой формы вдоль земли. Каждая секция 10 на 10 футов имеет КБ 10, Твёрдость 14 и 50 очков здоровья.",
          "Se alza un muro de piedra permanente de hasta 120 pies de largo, 20 de alto y 1 pulgada de grosor, con "
          "cualquier forma a lo largo del suelo. Cada sección de 10 por 10 pies tiene CA 10, Dureza 14 y 50 "
          "Puntos de Golpe.",
          up=[("+2", "Each section gains 15 more Hit Points.", "Каждая секция получает на 15 очков здоровья "
               "больше.", "Cada sección gana 15 Puntos de Golpe más.")]),
    spell("synaptic-pulse", ("Synaptic Pulse", "Синаптический импульс", "Pulso sináptico"), 5, "o",
          "incapacitation mental", 2, "self", "instant", "will", [],
          "A pulse scrambles the minds of every enemy in a 30-foot emanation; each attempts a Will save.\n\n"
          "- **Critical success:** unaffected.\n- **Success:** stunned 1.\n- **Failure:** stunned 2.\n"
          "- **Critical failure:** stunned 3.",
          "Импульс путает мысли всех врагов в эманации 30 футов; каждый совершает спасбросок Воли.\n\n"
          "- **Критический успех:** без эффекта.\n- **Успех:** оглушение 1.\n- **Провал:** оглушение 2.\n"
          "- **Критический провал:** оглушение 3.",
          "Un pulso desordena la mente de cada enemigo en una emanación de 30 pies; cada uno hace una salvación "
          "de Voluntad.\n\n- **Éxito crítico:** sin efecto.\n- **Éxito:** aturdido 1.\n- **Fallo:** aturdido 2.\n"
          "- **Fallo crítico:** aturdido 3."),
    spell("truesight", ("Truesight", "Истинное зрение", "Visión verdadera"), 6, "adop", "revelation", 2, "self",
          "10,m", "", [],
          "You see things as they are. The GM rolls a secret counteract check against every illusion and "
          "transformation you look at; on a success you see through it, though it doesn't end.",
          "Вы видите вещи такими, какие они есть. Мастер тайно совершает проверку противодействия против каждой "
          "иллюзии и превращения, на которые вы смотрите; при успехе вы видите их насквозь, но они не "
          "прекращаются.",
          "Ves las cosas tal como son. El DJ hace en secreto una prueba de contrarrestar contra cada ilusión y "
          "transformación que mires; si tiene éxito, ves a través de ella, aunque no termina."),
    spell("sunburst", ("Sunburst", "Солнечный взрыв", "Estallido solar"), 7, "dp", "fire light vitality", 2,
          "500,ft", "instant", "reflex", ["8d10"],
          "A globe of sunlight explodes in a 60-foot burst. Each creature in it takes **8d10 fire** damage with a "
          "basic Reflex save; undead also take **8d10 vitality** damage with the same save. A creature that "
          "fails is blinded for 1 round; on a critical failure, permanently. Magical darkness of 7th rank or "
          "lower in the area is counteracted.",
          "Шар солнечного света взрывается в области радиусом 60 футов. Каждое существо в ней получает **8к10 "
          "урона огнём** (базовый спасбросок Реакции); нежить также получает **8к10 урона жизненной силой** с тем "
          "же спасброском. Провалившее спасбросок существо ослеплено на 1 раунд, при критическом провале — "
          "навсегда. Магическая тьма 7-го ранга или ниже в области подавляется.",
          "Un globo de luz solar estalla en una explosión de 60 pies. Cada criatura en ella sufre **8d10 de daño "
          "por fuego** con una salvación básica de Reflejos; los muertos vivientes sufren además **8d10 de daño "
          "por vitalidad** con la misma salvación. Quien falle queda cegado 1 asalto; con un fallo crítico, para "
          "siempre. Se contrarresta la oscuridad mágica de rango 7 o inferior en el área.",
          up=[("+1", "The fire damage and the vitality damage each increase by 1d10.",
               "Урон огнём и урон жизненной силой увеличиваются на 1к10 каждый.",
               "El daño por fuego y el daño por vitalidad aumentan en 1d10 cada uno.")]),
    spell("warp-mind", ("Warp Mind", "Искажение разума", "Retorcer la mente"), 7, "ao",
          "emotion incapacitation mental", 2, "120,ft", "instant", "will", [],
          "You twist one creature's thoughts into chaos; it attempts a Will save.\n\n"
          "- **Critical success:** unaffected.\n- **Success:** it spends its first action on its next turn "
          "confused.\n- **Failure:** confused for 1 minute.\n- **Critical failure:** permanently confused.",
          "Вы превращаете мысли существа в хаос; оно совершает спасбросок Воли.\n\n"
          "- **Критический успех:** без эффекта.\n- **Успех:** первое действие следующего хода оно проводит в "
          "замешательстве.\n- **Провал:** замешательство на 1 минуту.\n- **Критический провал:** замешательство "
          "навсегда.",
          "Retuerces los pensamientos de una criatura hasta el caos; hace una salvación de Voluntad.\n\n"
          "- **Éxito crítico:** sin efecto.\n- **Éxito:** pasa confundida su primera acción de su siguiente "
          "turno.\n- **Fallo:** confundida durante 1 minuto.\n- **Fallo crítico:** confundida para siempre."),
    spell("energy-aegis", ("Energy Aegis", "Энергетическая эгида", "Égida de energía"), 7, "adop", "", 2, "touch",
          "24,h", "", [],
          "The touched creature gains **resistance 5** to acid, cold, electricity, fire, force and sonic damage "
          "for the duration.",
          "Существо, которого вы касаетесь, получает **сопротивление 5** к урону кислотой, холодом, "
          "электричеством, огнём, силой и звуком на время действия.",
          "La criatura que tocas obtiene **resistencia 5** al daño por ácido, frío, electricidad, fuego, fuerza "
          "y sónico mientras dura.",
          up=[("9", "The resistances become 10.", "Сопротивления становятся 10.",
               "Las resistencias pasan a ser 10.")]),
    spell("polar-ray", ("Polar Ray", "Полярный луч", "Rayo polar"), 8, "ap", "attack cold", 2, "120,ft",
          "instant", "ac", ["10d8"],
          "A ray of killing cold strikes one creature. Make a spell attack roll against its AC.\n\n"
          "- **Critical success:** double damage and **drained 2**.\n"
          "- **Success:** **10d8 cold** damage and **drained 2**.",
          "Луч убийственного холода бьёт одно существо. Совершите бросок атаки заклинанием против его КБ.\n\n"
          "- **Критический успех:** двойной урон и **истощение 2**.\n"
          "- **Успех:** **10к8 урона холодом** и **истощение 2**.",
          "Un rayo de frío mortal golpea a una criatura. Haz una tirada de ataque de conjuro contra su CA.\n\n"
          "- **Éxito crítico:** daño doble y **drenada 2**.\n"
          "- **Éxito:** **10d8 de daño por frío** y **drenada 2**.",
          up=[("+1", "The damage increases by 2d8.", "Урон увеличивается на 2к8.", "El daño aumenta en 2d8.")]),
    spell("uncontrollable-dance", ("Uncontrollable Dance", "Неудержимый танец", "Danza irresistible"), 8, "ao",
          "incapacitation mental", 2, "touch", "1,m", "will", [],
          "The touched creature is seized by a wild dance; it attempts a Will save. While dancing it is "
          "off-guard and can't use reactions.\n\n- **Critical success:** unaffected.\n"
          "- **Success:** dances for 3 rounds, spending 1 action each turn on it.\n"
          "- **Failure:** dances for 1 minute, spending 2 actions each turn on it.\n"
          "- **Critical failure:** dances for 1 minute and can take no other actions.",
          "Существо, которого вы касаетесь, охватывает безумный танец; оно совершает спасбросок Воли. Пока оно "
          "танцует, оно застигнуто врасплох и не может использовать реакции.\n\n- **Критический успех:** без "
          "эффекта.\n- **Успех:** танцует 3 раунда, тратя на это 1 действие каждый ход.\n"
          "- **Провал:** танцует 1 минуту, тратя 2 действия каждый ход.\n"
          "- **Критический провал:** танцует 1 минуту и не может делать ничего другого.",
          "Una danza desenfrenada se apodera de la criatura que tocas; hace una salvación de Voluntad. Mientras "
          "baila está desprevenida y no puede usar reacciones.\n\n- **Éxito crítico:** sin efecto.\n"
          "- **Éxito:** baila 3 asaltos, gastando 1 acción en ello cada turno.\n"
          "- **Fallo:** baila 1 minuto, gastando 2 acciones cada turno.\n"
          "- **Fallo crítico:** baila 1 minuto y no puede hacer nada más."),
    spell("implosion", ("Implosion", "Имплозия", "Implosión"), 9, "ado", "", 2, "30,ft", "1,m", "fortitude", [],
          "One creature collapses in on itself and takes **75 damage** with a basic Fortitude save. Each time "
          "you Sustain the spell, choose a new creature in range that hasn't been targeted yet.",
          "Существо сжимается внутрь себя и получает **75 урона** (базовый спасбросок Стойкости). Каждый раз, "
          "поддерживая заклинание, выберите новое существо в пределах дистанции, которое ещё не было целью.",
          "Una criatura se colapsa sobre sí misma y sufre **75 de daño** con una salvación básica de Fortaleza. "
          "Cada vez que Mantengas el conjuro, elige otra criatura dentro del alcance que aún no haya sido "
          "objetivo.",
          up=[("+1", "The damage increases by 10.", "Урон увеличивается на 10.", "El daño aumenta en 10.")],
          sustained=True),
    spell("foresight", ("Foresight", "Предвидение", "Presciencia"), 9, "ado", "mental prediction", 3, "touch",
          "1,h", "", [],
          "The touched creature gains a **+2 status bonus** to initiative and isn't off-guard against undetected "
          "or flanking foes. Once per round, as a reaction when it is about to roll a check, it rolls twice and "
          "uses the higher result; or, when a foe attacks it, the foe rolls twice and uses the lower.",
          "Существо, которого вы касаетесь, получает **бонус состояния +2** к инициативе и не застигнуто "
          "врасплох незамеченными или фланкирующими врагами. Раз в раунд реакцией, перед своей проверкой, оно "
          "бросает дважды и берёт лучший результат; или, когда его атакует враг, тот бросает дважды и берёт "
          "худший.",
          "La criatura que tocas obtiene un **bonificador de estado +2** a la iniciativa y no está desprevenida "
          "ante enemigos no detectados o que la flanquean. Una vez por asalto, como reacción antes de una prueba "
          "suya, tira dos veces y usa el mejor resultado; o, cuando un enemigo la ataca, este tira dos veces y "
          "usa el peor."),
    spell("cataclysm", ("Cataclysm", "Катаклизм", "Cataclismo"), 10, "ap", "acid cold electricity fire", 3,
          "1000,ft", "instant", "reflex", ["3d10", "9d10"],
          "Every calamity of nature strikes a 60-foot burst at once. Each creature in it takes **3d10 acid**, "
          "**3d10 cold**, **3d10 electricity**, **3d10 fire** and **9d10 bludgeoning** damage (quake, flood and "
          "wind) with one basic Reflex save. Resistances apply to each kind separately.",
          "Все бедствия природы разом обрушиваются на область радиусом 60 футов. Каждое существо в ней получает "
          "**3к10 урона кислотой**, **3к10 холодом**, **3к10 электричеством**, **3к10 огнём** и **9к10 "
          "дробящего урона** (землетрясение, потоп и ураган) с одним базовым спасброском Реакции. "
          "Сопротивления применяются к каждому виду отдельно.",
          "Todas las calamidades de la naturaleza golpean a la vez una explosión de 60 pies. Cada criatura en "
          "ella sufre **3d10 de daño por ácido**, **3d10 por frío**, **3d10 por electricidad**, **3d10 por "
          "fuego** y **9d10 contundente** (terremoto, inundación y viento) con una sola salvación básica de "
          "Reflejos. Las resistencias se aplican a cada tipo por separado."),
    spell("indestructibility", ("Indestructibility", "Неуязвимость", "Indestructibilidad"), 10, "adop", "", 1,
          "self", "1,r", "", [],
          "Until the start of your next turn you are **immune to all damage** and to every effect and condition "
          "you don't choose to accept, and nothing can move you against your will. Effects of artifacts and "
          "deities still apply.",
          "До начала вашего следующего хода вы **невосприимчивы к любому урону** и ко всем эффектам и "
          "состояниям, которые не принимаете сами, и ничто не может сдвинуть вас против воли. Эффекты "
          "артефактов и божеств всё же действуют.",
          "Hasta el inicio de tu siguiente turno eres **inmune a todo daño** y a todo efecto o estado que no "
          "aceptes, y nada puede moverte contra tu voluntad. Los efectos de artefactos y deidades siguen "
          "aplicándose."),
]

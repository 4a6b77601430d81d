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

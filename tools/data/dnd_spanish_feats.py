"""Spanish names and summaries of the D&D feats and the druid's beastforms, by slug."""

# slug: (name, summary)
FEATS = {
    "alert": ("Alerta",
              "Cuando tiras iniciativa, suma tu bonificador por competencia a la tirada.\n\n"
              "Justo después de tirar iniciativa, puedes intercambiar tu iniciativa con un aliado voluntario del mismo "
              "combate, salvo que alguno de los dos esté incapacitado."),
    "magic_initiate": ("Iniciado en la magia",
                       "Elige la lista de conjuros de clérigo, druida o mago, e Inteligencia, Sabiduría o Carisma como "
                       "característica para lanzar los conjuros de esta dote. Aprendes dos trucos de esa lista y un "
                       "conjuro de nivel 1, que siempre tienes preparado: puedes lanzarlo una vez sin espacio de "
                       "conjuro y de nuevo tras un descanso largo, y también con cualquier espacio que tengas.\n\n"
                       "Cada vez que subes de nivel, puedes cambiar uno de estos conjuros por otro del mismo nivel de "
                       "la lista. Puedes elegir esta dote más de una vez, con una lista distinta cada vez."),
    "savage_attacker": ("Atacante salvaje",
                        "Una vez por turno, cuando impactas a un objetivo con un arma, puedes tirar dos veces los "
                        "dados de daño del arma y usar cualquiera de las dos tiradas contra él."),
    "skilled": ("Habilidoso",
                "Obtienes competencia en tres habilidades o herramientas, en cualquier combinación. Puedes elegir "
                "esta dote más de una vez."),
    "ability_score_improvement": ("Mejora de característica",
                                  "Aumenta una puntuación de característica en 2, o dos puntuaciones en 1 cada una. No "
                                  "puede superar 20."),
    "grappler": ("Luchador",
                 "Aumenta tu Fuerza o tu Destreza en 1, hasta un máximo de 20.\n\n"
                 "- Golpear y agarrar: una vez por turno, cuando impactas con un golpe sin armas como parte de la "
                 "acción de Atacar, puedes a la vez hacer daño y agarrar al objetivo.\n"
                 "- Ventaja al atacar: tienes ventaja en las tiradas de ataque contra una criatura que tengas "
                 "agarrada.\n"
                 "- Luchador rápido: mover a una criatura agarrada de tu tamaño o menor no te cuesta movimiento "
                 "adicional."),
    "archery": ("Combate con arco", "Obtienes un bonificador de +2 a las tiradas de ataque con armas a distancia."),
    "defense": ("Defensa", "Mientras llevas armadura ligera, media o pesada, obtienes +1 a la CA."),
    "great_weapon_fighting": ("Combate con armas grandes",
                              "Cuando tiras el daño de un ataque con un arma cuerpo a cuerpo que sostienes a dos "
                              "manos, trata cualquier 1 o 2 en un dado de daño como un 3. El arma debe tener la "
                              "propiedad a dos manos o versátil."),
    "two_weapon_fighting": ("Combate con dos armas",
                            "Cuando haces el ataque adicional que concede atacar con un arma ligera, puedes sumar tu "
                            "modificador de característica al daño de ese ataque si aún no lo sumas."),
    "boon_of_combat_prowess": ("Don de la destreza en combate",
                               "Aumenta una puntuación de característica en 1, hasta un máximo de 30.\n\n"
                               "Cuando fallas una tirada de ataque, puedes impactar en su lugar. Después no puedes "
                               "volver a hacerlo hasta el inicio de tu siguiente turno."),
    "boon_of_dimensional_travel": ("Don del viaje dimensional",
                                   "Aumenta una puntuación de característica en 1, hasta un máximo de 30.\n\n"
                                   "Justo después de realizar la acción de Atacar o la acción de Magia, puedes "
                                   "teletransportarte hasta 30 pies a un espacio desocupado que puedas ver."),
    "boon_of_fate": ("Don del destino",
                     "Aumenta una puntuación de característica en 1, hasta un máximo de 30.\n\n"
                     "Cuando tú u otra criatura a 60 pies o menos de ti supera o falla una prueba de d20, puedes tirar "
                     "2d4 y sumar o restar el total a la tirada del d20. Después no puedes volver a hacerlo hasta que "
                     "tires iniciativa o termines un descanso corto o largo."),
    "boon_of_irresistible_offense": ("Don de la ofensiva irresistible",
                                     "Aumenta tu Fuerza o tu Destreza en 1, hasta un máximo de 30.\n\n"
                                     "El daño contundente, perforante y cortante que haces siempre ignora la "
                                     "resistencia. Cuando sacas un 20 en el d20 de una tirada de ataque, puedes hacer "
                                     "daño adicional igual a la puntuación de característica que aumentó esta dote, "
                                     "del mismo tipo que el del ataque."),
    "boon_of_spell_recall": ("Don de la evocación de conjuros",
                             "Aumenta tu Inteligencia, Sabiduría o Carisma en 1, hasta un máximo de 30.\n\n"
                             "Cada vez que lanzas un conjuro con un espacio de conjuro de nivel 1 a 4, tira 1d4: si el "
                             "resultado es igual al nivel del espacio, no lo gastas."),
    "boon_of_the_night_spirit": ("Don del espíritu nocturno",
                                 "Aumenta una puntuación de característica en 1, hasta un máximo de 30.\n\n"
                                 "Mientras estés en luz tenue u oscuridad, puedes volverte invisible como acción "
                                 "adicional; acaba justo después de que realices una acción, una acción adicional o "
                                 "una reacción. En luz tenue u oscuridad también tienes resistencia a todo el daño "
                                 "salvo el psíquico y el radiante."),
    "boon_of_truesight": ("Don de la visión verdadera",
                          "Aumenta una puntuación de característica en 1, hasta un máximo de 30.\n\n"
                          "Tienes visión verdadera con un alcance de 60 pies."),
}

# slug: (name, [(feature name, feature description) in the row's order])
BEASTFORMS = {
    "boar": ("Jabalí", [
        ("Colmillo", "Ataque cuerpo a cuerpo contra un objetivo a 5 pies o menos; si impacta, recibe 1d6 + 1 de daño "
                     "cortante."),
        ("Furia ensangrentada", "Mientras tengas la mitad de tus puntos de golpe o menos (maltrecho), tienes ventaja "
                                "en las tiradas de ataque."),
    ]),
    "wolf": ("Lobo", [
        ("Mordisco", "Ataque cuerpo a cuerpo contra un objetivo a 5 pies o menos; si impacta, recibe 1d6 + 2 de daño "
                     "perforante, y un objetivo Mediano o menor queda derribado."),
        ("Tácticas de manada", "Tienes ventaja en una tirada de ataque contra una criatura si al menos uno de tus "
                               "aliados está a 5 pies o menos de ella y no está incapacitado."),
    ]),
    "spider": ("Araña", [
        ("Mordisco", "Ataque cuerpo a cuerpo contra un objetivo a 5 pies o menos; si impacta, recibe 1 de daño "
                     "perforante más 1d4 de daño de veneno."),
        ("Trepar cual arácnido", "Puedes trepar por superficies difíciles, incluso boca abajo por el techo, sin "
                                 "hacer pruebas de característica."),
    ]),
    "panther": ("Pantera", [
        ("Desgarrar", "Ataque cuerpo a cuerpo contra un objetivo a 5 pies o menos; si impacta, recibe 1d6 + 3 de "
                      "daño cortante."),
        ("Huida ágil", "Puedes realizar la acción de Retirarse o de Esconderse como acción adicional."),
    ]),
    "draft_horse": ("Caballo de tiro", [
        ("Cascos", "Ataque cuerpo a cuerpo contra un objetivo a 5 pies o menos; si impacta, recibe 1d4 + 4 de daño "
                   "contundente."),
    ]),
}

"""Spanish names and summaries of the D&D feats and the druid's beastforms, by slug."""

# slug: (name, summary)
FEATS = {
    "alert": ("Alerta",
              "Suma tu bonificador por competencia a la iniciativa e intercambia tu iniciativa con un aliado "
              "que esté dispuesto."),
    "magic_initiate": ("Iniciado en la magia",
                       "Aprende dos trucos y un conjuro de nivel 1 de la lista del clérigo, del druida o del mago."),
    "savage_attacker": ("Atacante salvaje",
                        "Una vez por turno, tira dos veces los dados de daño de un arma y usa cualquiera de las "
                        "tiradas."),
    "skilled": ("Habilidoso",
                "Obtén competencia con tres habilidades o herramientas, en cualquier combinación."),
    "ability_score_improvement": ("Mejora de característica",
                                  "Aumenta una puntuación de característica en 2, o dos en 1 (hasta un máximo de 20)."),
    "grappler": ("Luchador",
                 "Golpea y agarra en un solo movimiento; ventaja contra las criaturas que tengas agarradas."),
    "archery": ("Combate con arco", "+2 a las tiradas de ataque con armas a distancia."),
    "defense": ("Defensa", "+1 a la clase de armadura mientras lleves armadura."),
    "great_weapon_fighting": ("Combate con armas grandes",
                              "Trata un 1 o un 2 en los dados de daño de las armas a dos manos como un 3."),
    "two_weapon_fighting": ("Combate con dos armas",
                            "Suma tu modificador de característica al daño del ataque adicional."),
    "boon_of_combat_prowess": ("Don de la destreza en combate",
                               "Una vez por turno, convierte un fallo en un impacto."),
    "boon_of_dimensional_travel": ("Don del viaje dimensional",
                                   "Teletranspórtate hasta 30 pies tras un ataque o una acción de magia."),
    "boon_of_fate": ("Don del destino", "Suma o resta 2d4 a una prueba de d20 que puedas ver."),
    "boon_of_irresistible_offense": ("Don de la ofensiva irresistible",
                                     "Tu daño ignora la resistencia; un 20 inflige daño adicional."),
    "boon_of_spell_recall": ("Don de la evocación de conjuros",
                             "Lanza un conjuro de nivel 1 a 4 una vez por descanso largo sin gastar espacio."),
    "boon_of_the_night_spirit": ("Don del espíritu nocturno",
                                 "Vuélvete invisible en luz tenue u oscuridad; allí resistes casi todo el daño."),
    "boon_of_truesight": ("Don de la visión verdadera", "Obtén visión verdadera hasta 60 pies."),
}

# slug: (name, [(feature name, feature description) in the row's order])
BEASTFORMS = {
    "boar": ("Jabalí", [
        ("Colmillo", "Ataque cuerpo a cuerpo, 1d6 + 1 de daño cortante."),
        ("Furia ensangrentada", "Ventaja en los ataques mientras está maltrecho."),
    ]),
    "wolf": ("Lobo", [
        ("Mordisco", "Ataque cuerpo a cuerpo, 1d6 + 2 de daño perforante; un objetivo Mediano o menor puede "
                     "quedar derribado."),
        ("Tácticas de manada", "Ventaja en los ataques cuando un aliado está junto al objetivo."),
    ]),
    "spider": ("Araña", [
        ("Mordisco", "Ataque cuerpo a cuerpo, 1 de daño perforante más 1d4 de daño de veneno."),
        ("Trepar cual arácnido", "Trepa por paredes y techos."),
    ]),
    "panther": ("Pantera", [
        ("Desgarrar", "Ataque cuerpo a cuerpo, 1d6 + 3 de daño cortante."),
        ("Huida ágil", "Retirarse o Esconderse como acción adicional."),
    ]),
    "draft_horse": ("Caballo de tiro", [
        ("Cascos", "Ataque cuerpo a cuerpo, 1d4 + 4 de daño contundente."),
    ]),
}

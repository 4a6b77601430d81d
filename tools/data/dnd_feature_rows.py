"""Class, subclass and origin features of both D&D editions (our own short
summaries of the System Reference Documents 5.1 and 5.2).

A row: (level, slug suffix, kind, title (en, ru, es), description (en, ru, es), extras).
The slug is "<origin value>_<suffix>". `kind` is "update_result" (passive),
"static" (counted uses, no choice), "one_from_list", "many_from_list" or "text". Extras may hold:
  limit    a rule: fixed(n), table((level, n), ...), ability("cha"), per_level(k), proficiency()
  refresh  "short_rest", "long_rest", "one_at_short_rest"; refresh_table gives a later one by level
  options  key -> (en, ru, es)
  continious, effect ("expertise", "fighting_style")
Origin features (race, species ...) count the character's level; class and
subclass features the level of their class.
"""


def fixed(n):
    return {"fixed": n}


def table(*steps):
    return {"table": [list(s) for s in steps]}


def ability(key, plus=0):
    rule = {"ability": key, "min": 1}
    if plus:
        rule["plus"] = plus
    return rule


def per_level(k, plus=0):
    rule = {"per_level": k}
    if plus:
        rule["plus"] = plus
    return rule


def proficiency():
    return {"proficiency": True}


SKILLS = {
    "acrobatics": ("Acrobatics", "Акробатика", "Acrobacias"),
    "animal": ("Animal Handling", "Уход за животными", "Trato con animales"),
    "arcana": ("Arcana", "Магия", "Conocimiento arcano"),
    "athletics": ("Athletics", "Атлетика", "Atletismo"),
    "deception": ("Deception", "Обман", "Engaño"),
    "history": ("History", "История", "Historia"),
    "insight": ("Insight", "Проницательность", "Perspicacia"),
    "intimidation": ("Intimidation", "Запугивание", "Intimidación"),
    "investigation": ("Investigation", "Анализ", "Investigación"),
    "medicine": ("Medicine", "Медицина", "Medicina"),
    "nature": ("Nature", "Природа", "Naturaleza"),
    "perception": ("Perception", "Внимательность", "Percepción"),
    "performance": ("Performance", "Выступление", "Interpretación"),
    "persuasion": ("Persuasion", "Убеждение", "Persuasión"),
    "religion": ("Religion", "Религия", "Religión"),
    "sleight": ("Sleight of Hands", "Ловкость рук", "Juego de manos"),
    "stealth": ("Stealth", "Скрытность", "Sigilo"),
    "survival": ("Survival", "Выживание", "Supervivencia"),
}

STYLES_2024 = {
    "defense": ("Defense", "Оборона", "Defensa"),
    "dueling": ("Dueling", "Дуэлянт", "Duelo"),
    "protection": ("Protection", "Защита", "Protección"),
    "interception": ("Interception", "Перехват", "Intercepción"),
    "great_weapon_fighting": ("Great Weapon Fighting", "Сражение большим оружием", "Combate con armas grandes"),
    "blind_fighting": ("Blind Fighting", "Слепой бой", "Combate a ciegas"),
    "unarmed_fighting": ("Unarmed Fighting", "Безоружный бой", "Combate sin armas"),
    "two_weapon_fighting": ("Two-Weapon Fighting", "Сражение двумя оружиями", "Combate con dos armas"),
    "thrown_weapon_fighting": ("Thrown Weapon Fighting", "Метательное оружие", "Combate con armas arrojadizas"),
    "archery": ("Archery", "Стрельба", "Tiro con arco"),
}
STYLES_5 = {k: STYLES_2024[k] for k in
            ("archery", "defense", "dueling", "great_weapon_fighting", "protection", "two_weapon_fighting")}

DRAGONS = {
    "black": ("Black (acid)", "Чёрный (кислота)", "Negro (ácido)"),
    "blue": ("Blue (lightning)", "Синий (электричество)", "Azul (relámpago)"),
    "brass": ("Brass (fire)", "Латунный (огонь)", "Latón (fuego)"),
    "bronze": ("Bronze (lightning)", "Бронзовый (электричество)", "Bronce (relámpago)"),
    "copper": ("Copper (acid)", "Медный (кислота)", "Cobre (ácido)"),
    "gold": ("Gold (fire)", "Золотой (огонь)", "Oro (fuego)"),
    "green": ("Green (poison)", "Зелёный (яд)", "Verde (veneno)"),
    "red": ("Red (fire)", "Красный (огонь)", "Rojo (fuego)"),
    "silver": ("Silver (cold)", "Серебряный (холод)", "Plata (frío)"),
    "white": ("White (cold)", "Белый (холод)", "Blanco (frío)"),
}

METAMAGIC = {
    "careful": ("Careful Spell", "Аккуратное заклинание", "Conjuro cuidadoso"),
    "distant": ("Distant Spell", "Дальнее заклинание", "Conjuro distante"),
    "empowered": ("Empowered Spell", "Усиленное заклинание", "Conjuro potenciado"),
    "extended": ("Extended Spell", "Продлённое заклинание", "Conjuro extendido"),
    "heightened": ("Heightened Spell", "Повышенное заклинание", "Conjuro intensificado"),
    "quickened": ("Quickened Spell", "Ускоренное заклинание", "Conjuro acelerado"),
    "subtle": ("Subtle Spell", "Неприметное заклинание", "Conjuro sutil"),
    "twinned": ("Twinned Spell", "Сдвоенное заклинание", "Conjuro duplicado"),
}

ANIMALS = {
    "bear": ("Bear", "Медведь", "Oso"),
    "eagle": ("Eagle", "Орёл", "Águila"),
    "wolf": ("Wolf", "Волк", "Lobo"),
}

EXPERTISE = ("Expertise", "Компетентность", "Pericia")
EXPERTISE_TEXT = ("Choose skills you are proficient in: two each time you gain this feature, unless your class gives "
                  "another number. Your proficiency bonus is doubled for every ability check you make with them.",
                  "Выберите навыки, которыми владеете: по два каждый раз, когда получаете это умение, если класс не "
                  "даёт другого числа. Бонус мастерства удваивается во всех проверках характеристик с этими навыками.",
                  "Elige habilidades en las que seas competente: dos cada vez que obtienes este rasgo, salvo que tu "
                  "clase indique otro número. Tu bonificador por competencia se duplica en todas las pruebas de "
                  "característica que hagas con ellas.")


def expertise(level, suffix="expertise"):
    return (level, suffix, "many_from_list", EXPERTISE, EXPERTISE_TEXT, {"options": SKILLS, "effect": "expertise"})


STYLE_TEXT_5 = (
    "Choose one fighting style. You can never take the same style twice, even when another feature offers "
    "a new one.\n\n"
    "- Archery: +2 to attack rolls with ranged weapons.\n"
    "- Defense: +1 to AC while you wear armor.\n"
    "- Dueling: +2 to damage rolls with a melee weapon held in one hand while you wield no other weapon.\n"
    "- Great Weapon Fighting: when you roll a 1 or 2 on a damage die of a melee weapon you hold in two hands, "
    "reroll that die once and keep the new roll.\n"
    "- Protection: while you hold a shield, use your reaction to impose disadvantage on an attack roll against "
    "a creature other than you within 5 feet of you.\n"
    "- Two-Weapon Fighting: add your ability modifier to the damage of the second attack when you fight "
    "with two weapons.",
    "Выберите один боевой стиль. Один и тот же стиль нельзя взять дважды, даже если другое умение даёт "
    "новый стиль.\n\n"
    "- Стрельба: +2 к броскам атаки дальнобойным оружием.\n"
    "- Оборона: +1 к КД, пока вы носите доспех.\n"
    "- Дуэлянт: +2 к урону рукопашным оружием в одной руке, если у вас нет другого оружия.\n"
    "- Сражение большим оружием: если на кости урона рукопашного оружия, которое вы держите двумя руками, "
    "выпало 1 или 2, перебросьте её один раз и возьмите новый результат.\n"
    "- Защита: если у вас есть щит, реакцией наложите помеху на бросок атаки по существу, кроме вас, "
    "в пределах 5 футов от вас.\n"
    "- Сражение двумя оружиями: добавляйте модификатор характеристики к урону второй атаки, когда "
    "сражаетесь двумя оружиями.",
    "Elige un estilo de combate. Nunca puedes elegir el mismo estilo dos veces, aunque otro rasgo te "
    "ofrezca uno nuevo.\n\n"
    "- Tiro con arco: +2 a las tiradas de ataque con armas a distancia.\n"
    "- Defensa: +1 a la CA mientras llevas armadura.\n"
    "- Duelo: +2 a las tiradas de daño con un arma cuerpo a cuerpo en una mano si no empuñas otra arma.\n"
    "- Combate con armas grandes: si sacas 1 o 2 en un dado de daño de un arma cuerpo a cuerpo que sostienes "
    "a dos manos, repite ese dado una vez y quédate con el nuevo resultado.\n"
    "- Protección: mientras sostienes un escudo, usa tu reacción para imponer desventaja a una tirada de "
    "ataque contra una criatura que no seas tú a 5 pies o menos de ti.\n"
    "- Combate con dos armas: suma tu modificador de característica al daño del segundo ataque cuando "
    "luchas con dos armas.")
STYLE_TEXT_2024 = (
    "Choose one Fighting Style feat; it works as the feat of that name. For example, Archery gives +2 to "
    "attack rolls with ranged weapons and Defense +1 to AC while you wear armor. A fighter can replace the "
    "choice with another Fighting Style feat each time they gain a fighter level.",
    "Выберите одну черту боевого стиля; она действует как одноимённая черта. Например, Стрельба даёт +2 к "
    "броскам атаки дальнобойным оружием, а Оборона +1 к КД, пока вы носите доспех. Воин может заменить выбор "
    "другой чертой боевого стиля каждый раз, когда получает уровень воина.",
    "Elige una dote de estilo de combate; funciona como la dote del mismo nombre. Por ejemplo, Tiro con arco "
    "da +2 a las tiradas de ataque con armas a distancia y Defensa +1 a la CA mientras llevas armadura. Un "
    "guerrero puede cambiarla por otra dote de estilo de combate cada vez que sube de nivel de guerrero.")


def fighting_style(level, styles):
    # The 2024 rules made the styles feats, and only their list has Interception.
    text = STYLE_TEXT_2024 if "interception" in styles else STYLE_TEXT_5
    return (level, "fighting_style", "one_from_list", ("Fighting Style", "Боевой стиль", "Estilo de combate"),
            text, {"options": styles, "effect": "fighting_style"})


def passive(level, suffix, title, text):
    return (level, suffix, "update_result", title, text, {})


# Counted features are no passive ones: the player spends their uses, so the
# panel shows them by default.
def limited(level, suffix, title, text, limit, refresh, **extra):
    return (level, suffix, "static", title, text, {"limit": limit, "refresh": refresh, **extra})


EXTRA_ATTACK = passive(5, "extra_attack", ("Extra Attack", "Дополнительная атака", "Ataque adicional"),
                       ("When you take the Attack action on your turn, you attack twice instead of once. A fighter "
                        "attacks three times from level 11 and four times from level 20.",
                        "Совершая в свой ход действие Атака, вы атакуете дважды, а не один раз. Воин атакует трижды "
                        "с 11 уровня и четырежды с 20 уровня.",
                        "Cuando realizas la acción de Atacar en tu turno, atacas dos veces en lugar de una. Un "
                        "guerrero ataca tres veces a partir del nivel 11 y cuatro a partir del nivel 20."))
EVASION_TEXT = ("When an effect lets you make a Dexterity saving throw to take only half damage, you take no damage "
                "if you succeed and only half the damage if you fail.",
                "Когда эффект позволяет пройти спасбросок Ловкости, чтобы получить лишь половину урона, при успехе "
                "вы не получаете урона, а при провале получаете половину.",
                "Cuando un efecto te permite hacer una tirada de salvación de Destreza para recibir solo la mitad "
                "del daño, no recibes daño si la superas y solo la mitad si la fallas.")
EVASION = passive(7, "evasion", ("Evasion", "Увёртливость", "Evasión"), EVASION_TEXT)
EVASION_2024 = passive(7, "evasion", ("Evasion", "Увёртливость", "Evasión"),
                       (EVASION_TEXT[0] + " You can't use this while Incapacitated.",
                        EVASION_TEXT[1] + " Пока вы недееспособный, это не работает.",
                        EVASION_TEXT[2] + " No puedes usarlo mientras estés incapacitado."))
UNARMORED_CON = passive(1, "unarmored_defense", ("Unarmored Defense", "Защита без доспехов", "Defensa sin armadura"),
                        ("While you wear no armor, your AC equals 10 + your Dexterity modifier + your Constitution "
                         "modifier. A shield still adds its bonus.",
                         "Пока на вас нет доспеха, ваш КД равен 10 + модификатор Ловкости + модификатор "
                         "Телосложения. Щит по-прежнему добавляет свой бонус.",
                         "Mientras no llevas armadura, tu CA es 10 + tu modificador de Destreza + tu modificador de "
                         "Constitución. Un escudo sigue sumando su bonificador."))
UNARMORED_WIS = passive(1, "unarmored_defense", ("Unarmored Defense", "Защита без доспехов", "Defensa sin armadura"),
                        ("While you wear no armor and carry no shield, your AC equals 10 + your Dexterity modifier "
                         "+ your Wisdom modifier.",
                         "Пока на вас нет доспеха и вы не держите щит, ваш КД равен 10 + модификатор Ловкости + "
                         "модификатор Мудрости.",
                         "Mientras no llevas armadura ni escudo, tu CA es 10 + tu modificador de Destreza + tu "
                         "modificador de Sabiduría."))
WEAPON_MASTERY = passive(1, "weapon_mastery", ("Weapon Mastery", "Оружейное мастерство", "Maestría con armas"),
                         ("Choose kinds of weapons you are proficient with (your class may narrow the choice): you "
                          "can use the mastery property of each. How many kinds you choose depends on your class and "
                          "level. Whenever you finish a Long Rest, you can swap one choice for another.",
                          "Выберите виды оружия, которым владеете (класс может сузить выбор): вы можете использовать "
                          "свойство мастерства каждого из них. Сколько видов выбирать, зависит от класса и уровня. "
                          "После каждого долгого отдыха можно заменить один выбранный вид другим.",
                          "Elige tipos de armas con los que seas competente (tu clase puede limitar la elección): "
                          "puedes usar la propiedad de maestría de cada uno. Cuántos eliges depende de tu clase y "
                          "nivel. Cada vez que terminas un descanso largo, puedes cambiar una elección por otra."))
SNEAK = passive(1, "sneak_attack", ("Sneak Attack", "Скрытая атака", "Ataque furtivo"),
                ("Once per turn, when you hit a creature with an attack using a finesse or ranged weapon, you deal "
                 "extra damage if you have advantage on the roll, or if another enemy of the target that isn't "
                 "incapacitated is within 5 feet of it and you don't have disadvantage.\n\n"
                 "The extra damage is 1d6 at level 1 and grows by 1d6 at every odd rogue level (10d6 at level 19).",
                 "Раз в ход, попав по существу атакой фехтовальным или дальнобойным оружием, вы наносите "
                 "дополнительный урон, если у вас было преимущество на бросок или если в пределах 5 футов от цели "
                 "есть другой её враг, который не является недееспособным, а у вас нет помехи.\n\n"
                 "Дополнительный урон — 1к6 на 1 уровне и ещё 1к6 на каждом нечётном уровне плута (10к6 на 19 "
                 "уровне).",
                 "Una vez por turno, cuando impactas a una criatura con un ataque con un arma sutil o a distancia, "
                 "infliges daño adicional si tienes ventaja en la tirada, o si otro enemigo del objetivo que no esté "
                 "incapacitado está a 5 pies o menos de él y tú no tienes desventaja.\n\n"
                 "El daño adicional es 1d6 a nivel 1 y aumenta 1d6 en cada nivel impar de pícaro (10d6 a nivel 19)."))
CUNNING = passive(2, "cunning_action", ("Cunning Action", "Хитрое действие", "Acción astuta"),
                  ("On each of your turns you can take the Dash, Disengage or Hide action as a bonus action.",
                   "В каждый свой ход вы можете бонусным действием совершить действие Рывок, Отход или Засада.",
                   "En cada uno de tus turnos puedes realizar la acción de Correr, Retirarse o Esconderse como "
                   "acción adicional."))
UNCANNY = passive(5, "uncanny_dodge", ("Uncanny Dodge", "Невероятное уклонение", "Esquiva asombrosa"),
                  ("When an attacker you can see hits you with an attack, you can use your reaction to halve that "
                   "attack's damage against you.",
                   "Когда видимый вами противник попадает по вам атакой, вы можете реакцией уменьшить вдвое урон "
                   "от этой атаки.",
                   "Cuando un atacante que puedes ver te impacta con un ataque, puedes usar tu reacción para reducir "
                   "a la mitad el daño que te hace ese ataque."))
STROKE = limited(20, "stroke_of_luck", ("Stroke of Luck", "Удача", "Golpe de suerte"),
                 ("If your attack misses a target within range, you can turn the miss into a hit; or if you fail an "
                  "ability check, you can treat the d20 roll as a 20. The use returns after a Short or Long Rest.",
                  "Если ваша атака промахивается по цели в пределах дистанции, вы можете превратить промах в "
                  "попадание; или, провалив проверку характеристики, считать результат к20 равным 20. Способность "
                  "возвращается после короткого или долгого отдыха.",
                  "Si fallas un ataque contra un objetivo a tu alcance, puedes convertir el fallo en un impacto; o, "
                  "si fallas una prueba de característica, puedes tratar la tirada del d20 como un 20. El uso vuelve "
                  "tras un descanso corto o largo."), fixed(1), "short_rest")
STROKE_2024 = limited(20, "stroke_of_luck", ("Stroke of Luck", "Удача", "Golpe de suerte"),
                      ("If you fail a D20 Test, you can turn the d20 roll into a 20. The use returns after a Short "
                       "or Long Rest.",
                       "Провалив испытание к20, вы можете превратить результат к20 в 20. Способность возвращается "
                       "после короткого или долгого отдыха.",
                       "Si fallas una prueba de d20, puedes convertir la tirada del d20 en un 20. El uso vuelve tras "
                       "un descanso corto o largo."), fixed(1), "short_rest")
ARCANE_RECOVERY = limited(1, "arcane_recovery", ("Arcane Recovery", "Магическое восстановление", "Recuperación arcana"),
                          ("When you finish a Short Rest, you can recover expended spell slots whose levels add up to "
                           "no more than half your wizard level (rounded up); none of them can be level 6 or higher. "
                           "You can do this again after a Long Rest.",
                           "Закончив короткий отдых, вы можете восстановить потраченные ячейки заклинаний с суммарным "
                           "уровнем не больше половины уровня волшебника (с округлением вверх); ни одна из них не "
                           "может быть 6 уровня или выше. Снова это можно сделать после долгого отдыха.",
                           "Al terminar un descanso corto, puedes recuperar espacios de conjuro gastados cuyos niveles "
                           "sumen como máximo la mitad de tu nivel de mago (redondeando hacia arriba); ninguno puede "
                           "ser de nivel 6 o superior. Puedes volver a hacerlo tras un descanso largo."),
                          fixed(1), "long_rest")
DRUIDIC = passive(1, "druidic", ("Druidic", "Друидический язык", "Druídico"),
                  ("You know Druidic, the druids' secret language, and can leave hidden messages in it. Others "
                   "notice such a message with a successful DC 15 Wisdom (Perception) check but can't read it "
                   "without magic.",
                   "Вы знаете друидический — тайный язык друидов — и можете оставлять на нём скрытые послания. "
                   "Остальные замечают такое послание успешной проверкой Мудрости (Внимательность) Сл 15, но "
                   "прочесть его без магии не могут.",
                   "Conoces el druídico, la lengua secreta de los druidas, y puedes dejar mensajes ocultos en ella. "
                   "Los demás notan uno de esos mensajes con una prueba de Sabiduría (Percepción) CD 15 superada, "
                   "pero no pueden leerlo sin magia."))
DRUIDIC_2024 = passive(1, "druidic", ("Druidic", "Друидический язык", "Druídico"),
                       ("You know Druidic, the druids' secret language, and can leave hidden messages in it. Others "
                        "notice such a message with a successful DC 15 Intelligence (Investigation) check but can't "
                        "read it without magic. You always have the Speak with Animals spell prepared.",
                        "Вы знаете друидический — тайный язык друидов — и можете оставлять на нём скрытые послания. "
                        "Остальные замечают такое послание успешной проверкой Интеллекта (Анализ) Сл 15, но прочесть "
                        "его без магии не могут. Заклинание Разговор с животными у вас всегда подготовлено.",
                        "Conoces el druídico, la lengua secreta de los druidas, y puedes dejar mensajes ocultos en "
                        "ella. Los demás notan uno de esos mensajes con una prueba de Inteligencia (Investigación) "
                        "CD 15 superada, pero no pueden leerlo sin magia. Siempre tienes preparado el conjuro Hablar "
                        "con los animales."))
TERRAINS = {
    "arctic": ("Arctic", "Арктика", "Ártico"), "coast": ("Coast", "Побережье", "Costa"),
    "desert": ("Desert", "Пустыня", "Desierto"), "forest": ("Forest", "Лес", "Bosque"),
    "grassland": ("Grassland", "Луга", "Pradera"), "mountain": ("Mountain", "Горы", "Montaña"),
    "swamp": ("Swamp", "Болото", "Pantano"), "underdark": ("Underdark", "Подземье", "Infraoscuridad"),
}


def darkvision_text(feet):
    return (f"Within {feet} feet of you, you see in dim light as if it were bright light and in darkness as if it "
            "were dim light. In darkness you see only shades of gray.",
            f"В пределах {feet} футов вы видите в тусклом свете как при ярком, а в темноте как при тусклом. В "
            "темноте вы различаете только оттенки серого.",
            f"A {feet} pies o menos de ti, ves con luz tenue como si fuera brillante y en la oscuridad como si "
            "fuera luz tenue. En la oscuridad solo distingues tonos de gris.")


DARKVISION = passive(1, "darkvision", ("Darkvision", "Тёмное зрение", "Visión en la oscuridad"), darkvision_text(60))
# 2024 dwarves and orcs see twice as far in the dark.
DARKVISION_120_2024 = passive(1, "darkvision", ("Darkvision", "Тёмное зрение", "Visión en la oscuridad"),
                              darkvision_text(120))
FEY_ANCESTRY = passive(1, "fey_ancestry", ("Fey Ancestry", "Наследие фей", "Linaje feérico"),
                       ("You have advantage on saving throws to avoid or end the Charmed condition, and magic can't "
                        "put you to sleep.",
                        "У вас преимущество на спасброски, чтобы избежать состояния очарованный или закончить его, и "
                        "магия не может вас усыпить.",
                        "Tienes ventaja en las tiradas de salvación para evitar o terminar la condición de hechizado, "
                        "y la magia no puede dormirte."))
TRANCE = passive(1, "trance", ("Trance", "Транс", "Trance"),
                 ("You don't need to sleep. Instead you meditate in a semiconscious trance for 4 hours a day, which "
                  "gives you what 8 hours of sleep give a human.",
                  "Вам не нужно спать. Вместо сна вы 4 часа в день медитируете в полусознательном трансе, и это "
                  "даёт вам то же, что человеку 8 часов сна.",
                  "No necesitas dormir. En su lugar meditas en un trance semiconsciente 4 horas al día, lo que te "
                  "da lo mismo que 8 horas de sueño a un humano."))
TRANCE_2024 = passive(1, "trance", ("Trance", "Транс", "Trance"),
                      ("You don't need to sleep, and magic can't put you to sleep. You can finish a Long Rest in 4 "
                       "hours if you spend them in a trancelike meditation, during which you stay conscious.",
                       "Вам не нужно спать, и магия не может вас усыпить. Вы можете закончить долгий отдых за 4 "
                       "часа, если проведёте их в медитации, похожей на транс, оставаясь в сознании.",
                       "No necesitas dormir y la magia no puede dormirte. Puedes terminar un descanso largo en 4 "
                       "horas si las pasas en una meditación parecida al trance, durante la que sigues consciente."))
RELENTLESS = limited(1, "relentless_endurance", ("Relentless Endurance", "Непоколебимая стойкость", "Aguante incansable"),
                     ("When you drop to 0 hit points but aren't killed outright, you can drop to 1 hit point instead. "
                      "The use returns after a Long Rest.",
                      "Когда ваши хиты опускаются до 0, но вы не убиты сразу, вы можете вместо этого остаться с 1 "
                      "хитом. Способность возвращается после долгого отдыха.",
                      "Cuando quedas a 0 puntos de golpe pero no mueres en el acto, puedes quedarte con 1 punto de "
                      "golpe en su lugar. El uso vuelve tras un descanso largo."), fixed(1), "long_rest")

CHANNEL_TEXT_5 = (
    "Spend a use to create a Channel Divinity effect; an effect that calls for a saving throw uses your spell save "
    "DC. All uses return after a Short or Long Rest.\n\n"
    "A cleric starts with Turn Undead: as an action, each undead within 30 feet that can see or hear you makes a "
    "Wisdom saving throw. On a failure it is turned for 1 minute or until it takes damage: it spends its turns "
    "moving away from you and can't take reactions. Other effects come from the cleric's domain or the "
    "paladin's oath.",
    "Потратьте использование, чтобы создать эффект божественного канала; эффект, требующий спасброска, "
    "использует вашу Сл спасброска от заклинаний. Все использования возвращаются после короткого или долгого "
    "отдыха.\n\n"
    "У жреца с самого начала есть Изгнание нежити: действием вы заставляете каждую нежить в пределах 30 футов, "
    "которая видит или слышит вас, пройти спасбросок Мудрости. При провале она изгнана на 1 минуту или пока не "
    "получит урон: она тратит ходы на то, чтобы удалиться от вас, и не может совершать реакции. Другие эффекты "
    "дают домен жреца или клятва паладина.",
    "Gasta un uso para crear un efecto de Canalizar divinidad; un efecto que pida una tirada de salvación usa tu "
    "CD de salvación de conjuros. Todos los usos vuelven tras un descanso corto o largo.\n\n"
    "Un clérigo empieza con Expulsar muertos vivientes: como acción, cada muerto viviente a 30 pies o menos que "
    "pueda verte u oírte hace una tirada de salvación de Sabiduría. Si falla, queda expulsado durante 1 minuto o "
    "hasta que reciba daño: pasa sus turnos alejándose de ti y no puede realizar reacciones. Otros efectos "
    "provienen del dominio del clérigo o del juramento del paladín.")
CHANNEL_TEXT_2024 = (
    "Spend a use to create a Channel Divinity effect; an effect that calls for a saving throw uses your spell save "
    "DC. One expended use returns after a Short Rest, and all of them after a Long Rest.\n\n"
    "- Divine Spark (cleric): as a Magic action, choose a creature within 30 feet and roll 1d8 + your Wisdom "
    "modifier (2d8 from level 7, 3d8 from 13, 4d8 from 18). It regains that many hit points, or takes that much "
    "radiant or necrotic damage, halved by a successful Constitution saving throw.\n"
    "- Turn Undead (cleric): as a Magic action, undead of your choice within 30 feet make a Wisdom saving throw; "
    "on a failure each is Frightened and Incapacitated for 1 minute or until it takes damage.\n"
    "- Divine Sense (paladin): as a bonus action, for 10 minutes you know where celestials, fiends and undead "
    "within 60 feet are.\n\n"
    "Your subclass adds more effects.",
    "Потратьте использование, чтобы создать эффект божественного канала; эффект, требующий спасброска, "
    "использует вашу Сл спасброска от заклинаний. Одно потраченное использование возвращается после короткого "
    "отдыха, все — после долгого отдыха.\n\n"
    "- Божественная искра (жрец): действием Магия выберите существо в пределах 30 футов и бросьте 1к8 + "
    "модификатор Мудрости (2к8 с 7 уровня, 3к8 с 13, 4к8 с 18). Существо восстанавливает столько хитов или "
    "получает столько урона излучением или некротической энергией; успешный спасбросок Телосложения вдвое "
    "уменьшает урон.\n"
    "- Изгнание нежити (жрец): действием Магия заставьте выбранную нежить в пределах 30 футов пройти "
    "спасбросок Мудрости; провалившая становится испуганной и недееспособной на 1 минуту или пока не получит "
    "урон.\n"
    "- Божественное чувство (паладин): бонусным действием вы на 10 минут узнаёте, где находятся небожители, "
    "исчадия и нежить в пределах 60 футов.\n\n"
    "Подкласс добавляет другие эффекты.",
    "Gasta un uso para crear un efecto de Canalizar divinidad; un efecto que pida una tirada de salvación usa tu "
    "CD de salvación de conjuros. Un uso gastado vuelve tras un descanso corto y todos tras un descanso largo.\n\n"
    "- Chispa divina (clérigo): como acción de Magia, elige una criatura a 30 pies o menos y tira 1d8 + tu "
    "modificador de Sabiduría (2d8 desde el nivel 7, 3d8 desde el 13, 4d8 desde el 18). Recupera esos puntos de "
    "golpe o recibe ese daño radiante o necrótico; una tirada de salvación de Constitución superada lo reduce a "
    "la mitad.\n"
    "- Expulsar muertos vivientes (clérigo): como acción de Magia, los muertos vivientes que elijas a 30 pies o "
    "menos hacen una tirada de salvación de Sabiduría; si fallan, quedan asustados e incapacitados durante 1 "
    "minuto o hasta que reciban daño.\n"
    "- Sentido divino (paladín): como acción adicional, durante 10 minutos sabes dónde están los celestiales, "
    "infernales y muertos vivientes a 60 pies o menos.\n\n"
    "Tu subclase añade más efectos.")


def channel(level, limit, refresh):
    # Only the 2024 rows give back one use at a short rest, so the refresh tells the editions apart.
    text = CHANNEL_TEXT_2024 if refresh == "one_at_short_rest" else CHANNEL_TEXT_5
    return limited(level, "channel_divinity", ("Channel Divinity", "Божественный канал", "Canalizar divinidad"),
                   text, limit, refresh)


def bardic_text(level_short, edition):
    if edition == "2024":
        who = ("another creature within 60 feet that can see or hear you",
               "другое существо в пределах 60 футов, которое видит или слышит вас",
               "otra criatura a 60 pies o menos que pueda verte u oírte")
        use = ("Within the next hour, when it fails a D20 Test, it can roll the die and add the number, possibly "
               "turning the failure into a success.",
               "В течение следующего часа, провалив испытание к20, оно может бросить эту кость и добавить результат, "
               "возможно превратив провал в успех.",
               "Durante la hora siguiente, cuando falle una prueba de d20, puede tirar el dado y sumar el resultado, "
               "quizá convirtiendo el fallo en un éxito.")
    else:
        who = ("one creature other than you within 60 feet that can hear you",
               "одно существо, кроме вас, в пределах 60 футов, которое слышит вас",
               "una criatura que no seas tú a 60 pies o menos que pueda oírte")
        use = ("Within the next 10 minutes it can roll the die once and add it to an ability check, attack roll or "
               "saving throw, after seeing its d20 but before knowing the result.",
               "В течение следующих 10 минут оно может один раз бросить эту кость и добавить её к проверке "
               "характеристики, броску атаки или спасброску — увидев результат к20, но до того, как узнает исход.",
               "Durante los 10 minutos siguientes puede tirar el dado una vez y sumarlo a una prueba de "
               "característica, una tirada de ataque o una tirada de salvación, tras ver su d20 pero antes de "
               "saber el resultado.")
    return (f"As a bonus action, give {who[0]} a Bardic Inspiration die: a d6, which becomes a d8 at level 5, a d10 "
            f"at 10 and a d12 at 15. {use[0]} A creature holds only one such die at a time.\n\n"
            f"Uses equal your Charisma modifier (minimum 1) and return after a Long Rest; from level {level_short} "
            "they return after a Short or Long Rest.",
            f"Бонусным действием выберите {who[1]}: оно получает кость вдохновения барда — к6, которая становится к8 на 5 "
            f"уровне, к10 на 10 и к12 на 15. {use[1]} У существа может быть только одна такая кость.\n\n"
            f"Число использований равно модификатору Харизмы (минимум 1); они возвращаются после долгого отдыха, а "
            f"с {level_short} уровня — после короткого или долгого отдыха.",
            f"Como acción adicional, elige a {who[2]}: recibe un dado de Inspiración bárdica, un d6 que pasa a d8 a nivel 5, a "
            f"d10 a nivel 10 y a d12 a nivel 15. {use[2]} Una criatura solo puede tener uno de estos dados a la "
            "vez.\n\n"
            f"Los usos equivalen a tu modificador de Carisma (mínimo 1) y vuelven tras un descanso largo; desde el "
            f"nivel {level_short} vuelven tras un descanso corto o largo.")


def bardic(level_short, edition="5"):
    return limited(1, "bardic_inspiration", ("Bardic Inspiration", "Вдохновение барда", "Inspiración bárdica"),
                   bardic_text(level_short, edition),
                   ability("cha"), "long_rest", refresh_table=[[level_short, "short_rest"]])


def bardic_2024(level_short):
    return bardic(level_short, "2024")


RAGE_TEXT_5 = (
    "As a bonus action, if you aren't wearing heavy armor, you rage for 1 minute. While raging you have advantage "
    "on Strength checks and Strength saving throws, add +2 to the damage of melee weapon attacks that use "
    "Strength (+3 from level 9, +4 from 16), and have resistance to bludgeoning, piercing and slashing damage. You "
    "can't cast spells or concentrate on them.\n\n"
    "The rage ends early if you are knocked unconscious or if your turn ends without you having attacked a hostile "
    "creature or taken damage since your last turn; you can also end it as a bonus action. Uses return after a "
    "Long Rest.",
    "Бонусным действием, если на вас нет тяжёлого доспеха, вы впадаете в ярость на 1 минуту. В ярости у вас "
    "преимущество на проверки и спасброски Силы, +2 к урону рукопашных атак оружием с использованием Силы (+3 с 9 "
    "уровня, +4 с 16) и сопротивление дробящему, колющему и рубящему урону. Вы не можете накладывать заклинания и "
    "концентрироваться на них.\n\n"
    "Ярость заканчивается раньше, если вы теряете сознание или если ваш ход закончился, а с прошлого хода вы не "
    "атаковали враждебное существо и не получали урон; также её можно прекратить бонусным действием. "
    "Использования возвращаются после долгого отдыха.",
    "Como acción adicional, si no llevas armadura pesada, entras en furia durante 1 minuto. En furia tienes "
    "ventaja en las pruebas y tiradas de salvación de Fuerza, sumas +2 al daño de los ataques con arma cuerpo a "
    "cuerpo que usan Fuerza (+3 desde el nivel 9, +4 desde el 16) y tienes resistencia al daño contundente, "
    "perforante y cortante. No puedes lanzar conjuros ni concentrarte en ellos.\n\n"
    "La furia acaba antes si quedas inconsciente o si tu turno termina sin que hayas atacado a una criatura hostil "
    "ni recibido daño desde tu último turno; también puedes acabarla como acción adicional. Los usos vuelven tras "
    "un descanso largo.")
RAGE_TEXT_2024 = (
    "As a bonus action, if you aren't wearing heavy armor, you rage. While raging you have advantage on Strength "
    "checks and Strength saving throws, add +2 to the damage of attacks that use Strength with a weapon or an "
    "unarmed strike (+3 from level 9, +4 from 16), and have resistance to bludgeoning, piercing and slashing "
    "damage. You can't cast spells or keep concentration.\n\n"
    "The rage lasts until the end of your next turn and is extended each turn in which you attack an enemy, force "
    "an enemy to make a saving throw or use a bonus action to extend it, up to 10 minutes. It ends if you don "
    "heavy armor or are Incapacitated. One expended use returns after a Short Rest, all of them after a Long Rest.",
    "Бонусным действием, если на вас нет тяжёлого доспеха, вы впадаете в ярость. В ярости у вас преимущество на "
    "проверки и спасброски Силы, +2 к урону атак с использованием Силы оружием или безоружным ударом (+3 с 9 "
    "уровня, +4 с 16) и сопротивление дробящему, колющему и рубящему урону. Вы не можете накладывать заклинания "
    "и поддерживать концентрацию.\n\n"
    "Ярость длится до конца вашего следующего хода и продлевается на каждый ход, в котором вы атакуете врага, "
    "заставляете врага пройти спасбросок или тратите бонусное действие на продление, — не дольше 10 минут. Она "
    "заканчивается, если вы надеваете тяжёлый доспех или становитесь недееспособным. Одно потраченное "
    "использование возвращается после короткого отдыха, все — после долгого отдыха.",
    "Como acción adicional, si no llevas armadura pesada, entras en furia. En furia tienes ventaja en las pruebas "
    "y tiradas de salvación de Fuerza, sumas +2 al daño de los ataques que usan Fuerza con un arma o un golpe "
    "sin armas (+3 desde el nivel 9, +4 desde el 16) y tienes resistencia al daño contundente, perforante y "
    "cortante. No puedes lanzar conjuros ni mantener la concentración.\n\n"
    "La furia dura hasta el final de tu siguiente turno y se prolonga cada turno en que atacas a un enemigo, "
    "obligas a un enemigo a hacer una tirada de salvación o usas una acción adicional para prolongarla, hasta 10 "
    "minutos. Acaba si te pones armadura pesada o quedas incapacitado. Un uso gastado vuelve tras un descanso "
    "corto y todos tras un descanso largo.")


def rage(refresh):
    # The 2024 rows give back one use at a short rest; the 5 ones only at a long rest.
    text = RAGE_TEXT_2024 if refresh == "one_at_short_rest" else RAGE_TEXT_5
    return limited(1, "rage", ("Rage", "Ярость", "Furia"), text,
                   table((1, 2), (3, 3), (6, 4), (12, 5), (17, 6)), refresh, continious=True)


def pool(level, suffix, title, text, limit, refresh):
    return limited(level, suffix, title, text, limit, refresh)


LAY_ON_HANDS = pool(1, "lay_on_hands", ("Lay on Hands", "Наложение рук", "Imposición de manos"),
                    ("You have a pool of healing equal to 5 × your paladin level. As an action, touch a creature and "
                     "restore any number of hit points left in the pool. Or spend 5 points to cure it of one disease "
                     "or neutralize one poison; one touch can cure several, paying 5 for each. This has no effect on "
                     "undead and constructs. The pool refills after a Long Rest.",
                     "У вас есть запас исцеления, равный 5 × уровень паладина. Действием коснитесь существа и "
                     "восстановите ему любое количество хитов из оставшегося запаса. Или потратьте 5 единиц, чтобы "
                     "излечить его от одной болезни или нейтрализовать один яд; одно касание может излечить "
                     "несколько, по 5 за каждое. На нежить и конструктов это не действует. Запас восполняется после "
                     "долгого отдыха.",
                     "Tienes una reserva de curación igual a 5 × tu nivel de paladín. Como acción, toca a una "
                     "criatura y devuélvele cualquier cantidad de puntos de golpe que quede en la reserva. O gasta 5 "
                     "puntos para curarle una enfermedad o neutralizar un veneno; un toque puede curar varios, "
                     "pagando 5 por cada uno. No afecta a muertos vivientes ni a constructos. La reserva se llena tras "
                     "un descanso largo."), per_level(5), "long_rest")
LAY_ON_HANDS_2024 = pool(1, "lay_on_hands", ("Lay on Hands", "Наложение рук", "Imposición de manos"),
                         ("You have a pool of healing equal to 5 × your paladin level. As a bonus action, touch a "
                          "creature (yourself included) and restore any number of hit points left in the pool, or "
                          "spend 5 points to remove the Poisoned condition from it. The pool refills after a Long "
                          "Rest.",
                          "У вас есть запас исцеления, равный 5 × уровень паладина. Бонусным действием коснитесь "
                          "существа (можно себя) и восстановите ему любое количество хитов из оставшегося запаса или "
                          "потратьте 5 единиц, чтобы снять с него состояние отравленный. Запас восполняется после "
                          "долгого отдыха.",
                          "Tienes una reserva de curación igual a 5 × tu nivel de paladín. Como acción adicional, "
                          "toca a una criatura (tú incluido) y devuélvele cualquier cantidad de puntos de golpe que "
                          "quede en la reserva, o gasta 5 puntos para quitarle la condición de envenenado. La reserva "
                          "se llena tras un descanso largo."), per_level(5), "long_rest")


def action_surge_text(extra=("", "", "")):
    return (f"On your turn you can take one additional action{extra[0]}. From level 17 you have two uses, but you can "
            "spend only one per turn. Uses return after a Short or Long Rest.",
            f"В свой ход вы можете совершить одно дополнительное действие{extra[1]}. С 17 уровня у вас два "
            "использования, но за ход можно потратить только одно. Использования возвращаются после короткого или "
            "долгого отдыха.",
            f"En tu turno puedes realizar una acción adicional{extra[2]}. Desde el nivel 17 tienes dos usos, pero "
            "solo puedes gastar uno por turno. Los usos vuelven tras un descanso corto o largo.")


ACTION_SURGE = limited(2, "action_surge", ("Action Surge", "Всплеск действий", "Oleada de acción"),
                       action_surge_text(), table((2, 1), (17, 2)), "short_rest")
ACTION_SURGE_2024 = limited(2, "action_surge", ("Action Surge", "Всплеск действий", "Oleada de acción"),
                            action_surge_text((" other than the Magic action", " (кроме действия Магия)",
                                               " que no sea la acción de Magia")),
                            table((2, 1), (17, 2)), "short_rest")


def indomitable_text(bonus=("", "", "")):
    return (f"When you fail a saving throw, you can reroll it{bonus[0]}, and you must use the new roll. One use, two "
            "from level 13, three from 17; they return after a Long Rest.",
            f"Провалив спасбросок, вы можете перебросить его{bonus[1]} и обязаны использовать новый результат. "
            "Одно использование, два с 13 уровня, три с 17; они возвращаются после долгого отдыха.",
            f"Cuando fallas una tirada de salvación, puedes repetirla{bonus[2]} y debes usar el nuevo resultado. Un "
            "uso, dos desde el nivel 13 y tres desde el 17; vuelven tras un descanso largo.")


INDOMITABLE = limited(9, "indomitable", ("Indomitable", "Упорный", "Indomable"), indomitable_text(),
                      table((9, 1), (13, 2), (17, 3)), "long_rest")
INDOMITABLE_2024 = limited(9, "indomitable", ("Indomitable", "Упорный", "Indomable"),
                           indomitable_text((" adding your fighter level to the new roll",
                                             ", добавив к новому броску уровень воина,",
                                             " sumando tu nivel de guerrero a la nueva tirada")),
                           table((9, 1), (13, 2), (17, 3)), "long_rest")
SUPERIORITY = limited(3, "combat_superiority", ("Combat Superiority", "Превосходство в бою", "Superioridad en combate"),
                      ("You learn maneuvers (three at level 3, two more at levels 7, 10 and 15) fueled by superiority "
                       "dice: four d8s, five from level 7 and six from 15; they become d10s at level 10 and d12s at "
                       "18. A maneuver spends one die, and you can use only one maneuver per attack. A maneuver's "
                       "saving throw has DC 8 + your proficiency bonus + your Strength or Dexterity modifier (your "
                       "choice). All dice return after a Short or Long Rest.",
                       "Вы изучаете приёмы (три на 3 уровне и ещё по два на 7, 10 и 15 уровнях), которые питают кости "
                       "превосходства: четыре к8, пять с 7 уровня и шесть с 15; на 10 уровне они становятся к10, на "
                       "18 — к12. Приём тратит одну кость, и на одну атаку можно применить только один приём. Сл "
                       "спасброска от приёма равна 8 + бонус мастерства + модификатор Силы или Ловкости (на ваш "
                       "выбор). Все кости возвращаются после короткого или долгого отдыха.",
                       "Aprendes maniobras (tres a nivel 3 y dos más a los niveles 7, 10 y 15) que se alimentan de "
                       "dados de superioridad: cuatro d8, cinco desde el nivel 7 y seis desde el 15; pasan a d10 a "
                       "nivel 10 y a d12 a nivel 18. Una maniobra gasta un dado y solo puedes usar una maniobra por "
                       "ataque. La tirada de salvación de una maniobra tiene CD 8 + tu bonificador por competencia + "
                       "tu modificador de Fuerza o Destreza (a tu elección). Todos los dados vuelven tras un descanso "
                       "corto o largo."),
                      table((3, 4), (7, 5), (15, 6)), "short_rest")
IMPROVED_CRITICAL = passive(3, "improved_critical", ("Improved Critical", "Улучшенный критический удар", "Crítico mejorado"),
                            ("Your attack rolls with weapons and unarmed strikes score a critical hit on a roll of 19 "
                             "or 20.",
                             "Ваши броски атаки оружием и безоружными ударами дают критическое попадание при "
                             "результате 19 или 20.",
                             "Tus tiradas de ataque con armas y golpes sin armas son críticos con un 19 o un 20."))
ENERGY_DICE = table((3, 4), (5, 6), (9, 8), (13, 10), (17, 12))

# 2024 wordings of subclass rows the 5 catalogue defines: where the rules changed
# too much for one text, the 2024 catalogue takes these instead.
FRENZY_2024 = passive(3, "frenzy", ("Frenzy", "Бешенство", "Frenesí"),
                      ("If you use Reckless Attack while raging, the first target you hit on your turn with an attack "
                       "using Strength takes extra damage: a number of d6s equal to your Rage damage bonus, of the "
                       "same type as the weapon or unarmed strike.",
                       "Если вы используете Безрассудную атаку в ярости, первая цель, по которой вы попадаете в свой "
                       "ход атакой с использованием Силы, получает дополнительный урон: столько к6, каков ваш бонус "
                       "урона ярости, того же вида, что у оружия или безоружного удара.",
                       "Si usas Ataque temerario mientras estás en furia, el primer objetivo al que impactas en tu "
                       "turno con un ataque que use Fuerza recibe daño adicional: tantos d6 como tu bonificador de "
                       "daño de furia, del mismo tipo que el arma o el golpe sin armas."))
OPEN_HAND_2024 = passive(3, "open_hand_technique", ("Open Hand Technique", "Техника открытой ладони", "Técnica de la mano abierta"),
                         ("Whenever you hit a creature with an attack from Flurry of Blows, you can impose one "
                          "effect on it (saves against DC 8 + your Wisdom modifier + proficiency bonus):\n\n"
                          "- Addle: it can't make opportunity attacks until the start of its next turn.\n"
                          "- Push: it makes a Strength saving throw or is pushed up to 15 feet away from you.\n"
                          "- Topple: it makes a Dexterity saving throw or is knocked Prone.",
                          "Каждый раз, попадая по существу атакой Шквала ударов, вы можете наложить на него один "
                          "эффект (Сл спасброска 8 + модификатор Мудрости + бонус мастерства):\n\n"
                          "- Замешательство: до начала своего следующего хода оно не может совершать атаки по "
                          "возможности.\n"
                          "- Толчок: оно проходит спасбросок Силы или отталкивается от вас на расстояние до 15 футов.\n"
                          "- Опрокидывание: оно проходит спасбросок Ловкости или становится сбитым с ног.",
                          "Cada vez que impactas a una criatura con un ataque de Ráfaga de golpes, puedes imponerle un "
                          "efecto (CD 8 + tu modificador de Sabiduría + tu bonificador por competencia):\n\n"
                          "- Desconcertar: no puede hacer ataques de oportunidad hasta el inicio de su siguiente turno.\n"
                          "- Empujar: hace una tirada de salvación de Fuerza o es empujada hasta 15 pies lejos de ti.\n"
                          "- Derribar: hace una tirada de salvación de Destreza o queda derribada."))
SACRED_WEAPON_2024 = passive(3, "sacred_weapon", ("Sacred Weapon", "Священное оружие", "Arma sagrada"),
                             ("When you take the Attack action, you can spend a use of Channel Divinity to imbue a "
                              "melee weapon you hold for 10 minutes. You add your Charisma modifier (minimum +1) to "
                              "its attack rolls, each hit with it can deal radiant damage instead of its normal type, "
                              "and it sheds bright light in a 20-foot radius and dim light 20 feet beyond. It ends "
                              "early if you stop carrying the weapon or end it (no action).",
                              "Совершая действие Атака, вы можете потратить использование божественного канала, чтобы "
                              "на 10 минут наполнить силой рукопашное оружие в руке. Вы добавляете модификатор Харизмы "
                              "(минимум +1) к броскам атаки им, каждое попадание может наносить урон излучением вместо "
                              "обычного вида, а оружие испускает яркий свет в радиусе 20 футов и тусклый ещё на 20 "
                              "футов. Эффект кончается раньше, если вы перестаёте нести оружие или прекращаете его "
                              "(без действия).",
                              "Cuando realizas la acción de Atacar, puedes gastar un uso de Canalizar divinidad para "
                              "imbuir durante 10 minutos un arma cuerpo a cuerpo que sostienes. Sumas tu modificador "
                              "de Carisma (mínimo +1) a sus tiradas de ataque, cada impacto puede hacer daño radiante "
                              "en lugar de su tipo normal y emite luz brillante en un radio de 20 pies y tenue 20 pies "
                              "más allá. Acaba antes si dejas de llevar el arma o lo terminas (sin acción)."))
NATURES_WRATH_2024 = passive(3, "natures_wrath", ("Nature's Wrath", "Гнев природы", "Ira de la naturaleza"),
                             ("As a Magic action, spend a use of Channel Divinity: each creature of your choice "
                              "within 15 feet of you makes a Strength saving throw or is Restrained for 1 minute. A "
                              "Restrained creature repeats the save at the end of each of its turns, ending the "
                              "effect on a success.",
                              "Действием Магия потратьте использование божественного канала: каждое выбранное вами "
                              "существо в пределах 15 футов проходит спасбросок Силы или становится опутанным на 1 "
                              "минуту. Опутанное существо повторяет спасбросок в конце каждого своего хода и при "
                              "успехе освобождается.",
                              "Como acción de Magia, gasta un uso de Canalizar divinidad: cada criatura que elijas a "
                              "15 pies o menos de ti hace una tirada de salvación de Fuerza o queda apresada durante "
                              "1 minuto. Una criatura apresada repite la salvación al final de cada uno de sus turnos "
                              "y se libera si la supera."))
VOW_OF_ENMITY_2024 = passive(3, "vow_of_enmity", ("Vow of Enmity", "Клятва вражды", "Voto de enemistad"),
                             ("When you take the Attack action, you can spend a use of Channel Divinity to vow enmity "
                              "against a creature you can see within 30 feet: you have advantage on attack rolls "
                              "against it for 1 minute or until you use this feature again. If it drops to 0 hit "
                              "points before the vow ends, you can move the vow to another creature within 30 feet "
                              "(no action).",
                              "Совершая действие Атака, вы можете потратить использование божественного канала, чтобы "
                              "поклясться во вражде видимому существу в пределах 30 футов: у вас преимущество на "
                              "броски атаки по нему в течение 1 минуты или пока вы не используете это умение снова. "
                              "Если его хиты опускаются до 0 раньше, вы можете перенести клятву на другое существо в "
                              "пределах 30 футов (без действия).",
                              "Cuando realizas la acción de Atacar, puedes gastar un uso de Canalizar divinidad para "
                              "jurar enemistad a una criatura que veas a 30 pies o menos: tienes ventaja en las "
                              "tiradas de ataque contra ella durante 1 minuto o hasta que vuelvas a usar este rasgo. "
                              "Si queda a 0 puntos de golpe antes, puedes pasar el voto a otra criatura a 30 pies o "
                              "menos (sin acción)."))
ASSASSINATE_2024 = passive(3, "assassinate", ("Assassinate", "Убийство", "Asesinar"),
                           ("You have advantage on Initiative rolls and on attack rolls against any creature that "
                            "hasn't taken a turn in the combat yet. During the first round of a combat, a creature "
                            "you hit with Sneak Attack takes extra damage equal to your rogue level, of the "
                            "weapon's type.",
                            "У вас преимущество на броски Инициативы и на броски атаки по любому существу, которое "
                            "ещё не сделало ход в этом бою. В первом раунде боя существо, по которому вы попали "
                            "Скрытой атакой, получает дополнительный урон, равный уровню плута, того же вида, что у "
                            "оружия.",
                            "Tienes ventaja en las tiradas de iniciativa y en las tiradas de ataque contra cualquier "
                            "criatura que aún no haya tenido su turno en el combate. Durante el primer asalto de un "
                            "combate, una criatura a la que impactas con Ataque furtivo recibe daño adicional igual a "
                            "tu nivel de pícaro, del tipo del arma."))
TIDES_OF_CHAOS_2024 = limited(3, "tides_of_chaos", ("Tides of Chaos", "Поток хаоса", "Mareas de caos"),
                              ("Before you make a D20 Test, you can give yourself advantage on it. The use returns "
                               "after a Long Rest, or earlier when you cast a sorcerer spell with a spell slot; casting "
                               "such a spell while the use is spent also makes you roll on the Wild Magic Surge table.",
                               "Перед испытанием к20 вы можете дать себе преимущество на него. Способность "
                               "возвращается после долгого отдыха или раньше, когда вы накладываете заклинание "
                               "чародея с помощью ячейки; такое заклинание, наложенное, пока способность потрачена, "
                               "также заставляет вас бросить по таблице волн дикой магии.",
                               "Antes de hacer una prueba de d20, puedes darte ventaja en ella. El uso vuelve tras un "
                               "descanso largo, o antes cuando lanzas un conjuro de hechicero con un espacio de "
                               "conjuro; lanzar ese conjuro mientras el uso está gastado también te hace tirar en la "
                               "tabla de oleadas de magia salvaje."), fixed(1), "long_rest")

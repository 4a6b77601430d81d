"""Checks that a catalogue description states the mechanics its row has.

A player opens a spell or a feature at the table: a text that leaves out the
damage dice, the saving throw or what a higher slot adds sends them back to the
rulebook. Each check reads the row's own figures and looks for them in the
English, Russian and Spanish text; every function returns a list of problems.
"""
import re

LANGUAGES = ("en", "ru", "es")

SAVES = {
    "str": ("Strength saving throw", "спасбросок Силы", "tirada de salvación de Fuerza"),
    "dex": ("Dexterity saving throw", "спасбросок Ловкости", "tirada de salvación de Destreza"),
    "con": ("Constitution saving throw", "спасбросок Телосложения", "tirada de salvación de Constitución"),
    "int": ("Intelligence saving throw", "спасбросок Интеллекта", "tirada de salvación de Inteligencia"),
    "wis": ("Wisdom saving throw", "спасбросок Мудрости", "tirada de salvación de Sabiduría"),
    "cha": ("Charisma saving throw", "спасбросок Харизмы", "tirada de salvación de Carisma"),
}

# Word stems, so that any case or number of the word counts.
DAMAGE_TYPES = {
    "acid": (r"acid", r"кислот", r"ácido"),
    "cold": (r"cold", r"холод", r"frío"),
    "fire": (r"fire", r"огн|огон", r"fuego"),
    "force": (r"force", r"силов", r"fuerza"),
    "lighting": (r"lightning", r"электричеств|молни", r"relámpago"),
    "lightning": (r"lightning", r"электричеств|молни", r"relámpago"),
    "necrotic": (r"necrotic", r"некротическ", r"necrótic"),
    "poison": (r"poison", r"яд", r"veneno"),
    "psychic": (r"psychic", r"психическ", r"psíquic"),
    "radiant": (r"radiant", r"излучени", r"radiante"),
    "thunder": (r"thunder", r"звук|гром", r"trueno"),
    "bludgeoning": (r"bludgeoning", r"дробящ", r"contundente"),
    "piercing": (r"piercing", r"колющ", r"perforante"),
    "slashing": (r"slashing", r"рубящ", r"cortante"),
}

SPELL_ATTACK = (r"spell attack", r"атак\w*\s+заклинани", r"ataque de conjuro")
SLOT = (r"slot", r"ячейк", r"espacio")
REST = {
    "short_rest": (r"short (or long )?rest", r"коротк\w* (или (долг|продолжительн)\w* )?отдых", r"descanso corto"),
    "long_rest": (r"long rest", r"(долг|продолжительн)\w* отдых", r"descanso (corto o )?largo"),
}
REST["one_at_short_rest"] = REST["short_rest"]
# Russian dice use the Cyrillic letter; "2d6" in a Russian text is a slip from the English one.
LATIN_DICE = re.compile(r"\d+d\d+")


def dice_in(language, dice):
    return dice.replace("d", "к") if language == "ru" else dice


def has(pattern, text):
    return re.search(pattern, text, re.IGNORECASE) is not None


def missing_text(what, texts):
    if not isinstance(texts, dict):
        return [f"{what}: no description"]
    return [f"{what}: no {language} description" for language in LANGUAGES
            if not isinstance(texts.get(language), str) or not texts[language].strip()]


def russian_dice(what, texts):
    if LATIN_DICE.search(texts["ru"]):
        return [f"{what}: the Russian text writes dice with a Latin d ({LATIN_DICE.search(texts['ru']).group(0)})"]
    return []


def spell_problems(spell, fixed_damage):
    """`fixed_damage`: slugs of damage spells whose damage does not grow with a higher slot."""
    what = f"spell {spell['slug']}"
    texts = spell["description"]
    problems = missing_text(what, texts)
    if problems:
        return problems
    problems += russian_dice(what, texts)
    damage = [effect.split(",") for effect in spell["effects"] if effect.startswith("damage,")]
    for index, language in enumerate(LANGUAGES):
        text = texts[language]
        for _, kind, dice in damage:
            if dice_in(language, dice) not in text:
                problems.append(f"{what}: the {language} text does not give the damage dice {dice}")
            if not has(DAMAGE_TYPES[kind][index], text):
                problems.append(f"{what}: the {language} text does not name the {kind} damage")
        if spell["dc"] and SAVES[spell["dc"]][index].lower() not in text.lower():
            problems.append(f"{what}: the {language} text does not say \"{SAVES[spell['dc']][index]}\"")
        if spell["hit"] and not has(SPELL_ATTACK[index], text):
            problems.append(f"{what}: the {language} text does not say it is a spell attack")
        if spell["damage_up"] and not all(re.search(rf"\b{n}\b", text) for n in ("5", "11", "17")):
            problems.append(f"{what}: the {language} text does not say how it grows at levels 5, 11 and 17")
        upcast = damage and 1 <= spell["level"] <= 8 and spell["slug"] not in fixed_damage
        if upcast and not has(SLOT[index], text):
            problems.append(f"{what}: the {language} text does not say what a higher slot adds")
    return problems


def feature_problems(what, feature):
    texts = feature["description"]
    problems = missing_text(what, texts)
    if problems:
        return problems
    problems += russian_dice(what, texts)
    rests = [feature["limit_refresh"]] if "limit_refresh" in feature else []
    rests += [refresh for _, refresh in feature.get("refresh_table", [])]
    for rest in dict.fromkeys(rests):
        for index, language in enumerate(LANGUAGES):
            if not has(REST[rest][index], texts[language]):
                problems.append(f"{what}: the {language} text does not say its uses return on a "
                                f"{rest.replace('one_at_', '').replace('_', ' ')}")
    return problems


def described_problems(what, texts):
    """For rows whose mechanics are not in structured figures (feats, beastform features, items)."""
    problems = missing_text(what, texts)
    return problems or russian_dice(what, texts)

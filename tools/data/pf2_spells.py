#!/usr/bin/env python3
"""Writes the Pathfinder 2 spell catalogue, service/data/pathfinder2/spells.json.

Run from anywhere: python3 tools/data/pf2_spells.py
With --check it only lists the rows whose texts fall short and writes nothing.

The rows live in pf2_spell_rows_*.py; each row is built with `spell()` below, so
a row reads as the spell's stat block followed by its three texts.
"""
import importlib
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

OUTPUT = HERE.parent.parent / "service" / "data" / "pathfinder2" / "spells.json"
ROW_MODULES = ("pf2_spell_rows_0_3", "pf2_spell_rows_4_10", "pf2_spell_rows_focus")
LANGUAGES = ("en", "ru", "es")
TRADITIONS = {"a": "arcane", "d": "divine", "o": "occult", "p": "primal"}
# The class keys of client/systems/pathfinder2/reference.json that cast focus spells.
# A focus spell takes the tradition of the class casting it; a witch's comes from the patron, so none.
FOCUS_TRADITIONS = {"bard": ["occult"], "cleric": ["divine"], "druid": ["primal"], "witch": [], "wizard": ["arcane"]}
DEFENSES = {"", "ac", "fortitude", "reflex", "will"}

TRAITS = {
    "acid": ("Acid", "Кислота", "Ácido"),
    "air": ("Air", "Воздух", "Aire"),
    "attack": ("Attack", "Атака", "Ataque"),
    "auditory": ("Auditory", "Слуховой", "Auditivo"),
    "aura": ("Aura", "Аура", "Aura"),
    "cantrip": ("Cantrip", "Заговор", "Truco"),
    "cold": ("Cold", "Холод", "Frío"),
    "composition": ("Composition", "Композиция", "Composición"),
    "concentrate": ("Concentrate", "Концентрация", "Concentrar"),
    "curse": ("Curse", "Проклятие", "Maldición"),
    "darkness": ("Darkness", "Тьма", "Oscuridad"),
    "death": ("Death", "Смерть", "Muerte"),
    "detection": ("Detection", "Обнаружение", "Detección"),
    "earth": ("Earth", "Земля", "Tierra"),
    "electricity": ("Electricity", "Электричество", "Electricidad"),
    "emotion": ("Emotion", "Эмоция", "Emoción"),
    "fear": ("Fear", "Страх", "Miedo"),
    "fire": ("Fire", "Огонь", "Fuego"),
    "focus": ("Focus", "Фокус", "Foco"),
    "force": ("Force", "Сила", "Fuerza"),
    "fortune": ("Fortune", "Удача", "Fortuna"),
    "healing": ("Healing", "Исцеление", "Curación"),
    "hex": ("Hex", "Порча", "Maleficio"),
    "illusion": ("Illusion", "Иллюзия", "Ilusión"),
    "incapacitation": ("Incapacitation", "Выведение из строя", "Incapacitación"),
    "light": ("Light", "Свет", "Luz"),
    "linguistic": ("Linguistic", "Языковой", "Lingüístico"),
    "manipulate": ("Manipulate", "Манипуляция", "Manipular"),
    "mental": ("Mental", "Ментальный", "Mental"),
    "metal": ("Metal", "Металл", "Metal"),
    "misfortune": ("Misfortune", "Неудача", "Infortunio"),
    "morph": ("Morph", "Изменение облика", "Metamorfosis"),
    "nonlethal": ("Nonlethal", "Несмертельный", "No letal"),
    "plant": ("Plant", "Растение", "Planta"),
    "poison": ("Poison", "Яд", "Veneno"),
    "polymorph": ("Polymorph", "Превращение", "Polimorfia"),
    "prediction": ("Prediction", "Предсказание", "Predicción"),
    "revelation": ("Revelation", "Откровение", "Revelación"),
    "scrying": ("Scrying", "Наблюдение", "Escudriñamiento"),
    "sleep": ("Sleep", "Сон", "Sueño"),
    "sonic": ("Sonic", "Звук", "Sónico"),
    "spirit": ("Spirit", "Дух", "Espíritu"),
    "teleportation": ("Teleportation", "Телепортация", "Teletransporte"),
    "uncommon": ("Uncommon", "Необычный", "Infrecuente"),
    "visual": ("Visual", "Визуальный", "Visual"),
    "vitality": ("Vitality", "Жизненная сила", "Vitalidad"),
    "void": ("Void", "Пустота", "Vacío"),
    "water": ("Water", "Вода", "Agua"),
    "wood": ("Wood", "Дерево", "Madera"),
}

# How each text names the defense; stems, so that any grammatical case counts.
DEFENSE_WORDS = {
    "ac": (r"\bAC\b", r"\bКБ\b", r"\bCA\b"),
    "fortitude": (r"Fortitude", r"Стойкост", r"Fortaleza"),
    "reflex": (r"Reflex", r"Реакци", r"Reflejos"),
    "will": (r"\bWill\b", r"\bВол[яеиюь]", r"Voluntad"),
}
HEIGHTENING_WORDS = (r"Heighten", r"Усилени|усилени|ранге? выше|рангом выше", r"Potenciad|potenciad|rango superior")
LATIN_DICE = re.compile(r"\d+d\d+")


def spell(slug, title, rank, traditions, traits, price, rng, duration, defense, damage, en, ru, es,
          up=None, sustained=False, focus=None):
    """One catalogue row.

    `price`: an action count (1-3), "r" for a reaction or "f" for a free action.
    `damage`: the dice the texts must give, e.g. ["2d4"].
    `up`: the heightened entries as (step, en, ru, es) with step "+1" or a rank "3";
    "text" when the description itself says how the spell heightens; None when it does not.
    """
    return {"slug": slug, "title": title, "rank": rank, "traditions": traditions, "traits": traits.split(),
            "price": price, "range": rng, "duration": duration, "defense": defense, "damage": damage,
            "texts": (en, ru, es), "up": up, "sustained": sustained, "focus": focus}


def localized(en, ru, es):
    return {"en": en, "ru": ru, "es": es}


def ordinal(rank, language):
    if language == "ru":
        return f"{rank}-й"
    if language == "es":
        return f"{rank}.º"
    suffix = {1: "st", 2: "nd", 3: "rd"}.get(rank, "th")
    return f"{rank}{suffix}"


def enhancement(step, en, ru, es):
    label = {language: step if step.startswith("+") else ordinal(int(step), language) for language in LANGUAGES}
    return {"name": localized(f"Heightened ({label['en']})", f"Усиление ({label['ru']})",
                              f"Potenciado ({label['es']})"),
            "description": localized(en, ru, es), "time": "", "concentrate": False}


def price_of(price):
    if price in ("r", "f"):
        return {price: 1}
    return {"a": price}


def record(row):
    traits = list(row["traits"])
    if isinstance(row["price"], int) and row["price"] >= 2:
        traits += [t for t in ("concentrate", "manipulate") if t not in traits]
    document = {
        "id": row["slug"],
        "title": localized(*row["title"]),
        "original_title": row["title"][0],
        "origin_value": [TRADITIONS[letter] for letter in row["traditions"]]
        if row["traditions"] else FOCUS_TRADITIONS.get(row["focus"], []),
        "origin_values": [localized(*TRAITS[t]) for t in traits],
        "price": price_of(row["price"]),
        "description": localized(*row["texts"]),
        "info": {"level": row["rank"], "range": row["range"], "duration": row["duration"],
                 "defense": row["defense"], "sustained": row["sustained"],
                 "enhancements": [enhancement(*entry) for entry in row["up"]]
                 if isinstance(row["up"], list) else []},
    }
    if row["focus"]:
        document["focus_for"] = row["focus"]
    return document


def shape_problems(row):
    what = f"spell {row['slug']}"
    problems = []
    if not re.fullmatch(r"[a-z0-9]+(-[a-z0-9]+)*", row["slug"]):
        problems.append(f"{what}: the id is not a slug")
    if not 0 <= row["rank"] <= 10:
        problems.append(f"{what}: rank {row['rank']} is outside 0-10")
    if row["focus"]:
        if row["focus"] not in FOCUS_TRADITIONS:
            problems.append(f"{what}: focus spell of an unknown class {row['focus']}")
        if "focus" not in row["traits"]:
            problems.append(f"{what}: a focus spell without the focus trait")
    elif not row["traditions"]:
        problems.append(f"{what}: a spell without a tradition")
    if set(row["traditions"]) - set(TRADITIONS):
        problems.append(f"{what}: traditions '{row['traditions']}' are not a subset of 'adop'")
    if set(row["traits"]) - set(TRAITS):
        problems.append(f"{what}: unknown traits {sorted(set(row['traits']) - set(TRAITS))}")
    if ("cantrip" in row["traits"]) != (row["rank"] == 0):
        problems.append(f"{what}: the cantrip trait and rank 0 disagree")
    if row["price"] not in (1, 2, 3, "r", "f"):
        problems.append(f"{what}: price {row['price']!r} is not 1-3 actions, 'r' or 'f'")
    if not re.fullmatch(r"self|touch|none|\d+,(ft|mile)", row["range"]):
        problems.append(f"{what}: range '{row['range']}' is not encoded")
    if not re.fullmatch(r"instant|\d+,[rmhd]", row["duration"]):
        problems.append(f"{what}: duration '{row['duration']}' is not encoded")
    if row["defense"] not in DEFENSES:
        problems.append(f"{what}: defense '{row['defense']}' is unknown")
    return problems


def missing_languages(what, texts):
    return [f"{what}: no {language} text" for language, text in zip(LANGUAGES, texts)
            if not isinstance(text, str) or not text.strip()]


def text_problems(row):
    """A player reads the card at the table: a text without its dice, save or heightening
    sends them back to the book, so such a row is refused like a missing translation."""
    what = f"spell {row['slug']}"
    problems = missing_languages(f"{what} title", row["title"]) + missing_languages(what, row["texts"])
    if isinstance(row["up"], list):
        if not row["up"]:
            problems.append(f"{what}: an empty heightening list")
        for step, *texts in row["up"]:
            if not re.fullmatch(r"\+\d|\d+", step):
                problems.append(f"{what}: heightening step '{step}' is neither +N nor a rank")
            problems += missing_languages(f"{what} heightened {step}", texts)
            if len(texts) == 3 and texts[1] and LATIN_DICE.search(texts[1]):
                problems.append(f"{what} heightened {step}: the Russian text writes dice with a Latin d")
    if problems:
        return problems
    if LATIN_DICE.search(row["texts"][1]):
        problems.append(f"{what}: the Russian text writes dice with a Latin d")
    for index, (language, text) in enumerate(zip(LANGUAGES, row["texts"])):
        for dice in row["damage"]:
            shown = dice.replace("d", "к") if language == "ru" else dice
            if shown not in text:
                problems.append(f"{what}: the {language} text does not give the dice {shown}")
        if row["defense"] and not re.search(DEFENSE_WORDS[row["defense"]][index], text):
            problems.append(f"{what}: the {language} text does not name its defense ({row['defense']})")
        if row["up"] == "text" and not re.search(HEIGHTENING_WORDS[index], text):
            problems.append(f"{what}: the {language} text does not say how it heightens")
    return problems


def load_rows():
    rows, problems = [], []
    for name in ROW_MODULES:
        try:
            rows += importlib.import_module(name).ROWS
        except ImportError as error:
            problems.append(f"rows: {name} cannot be loaded ({error})")
    seen = set()
    for row in rows:
        if row["slug"] in seen:
            problems.append(f"spell {row['slug']}: listed twice")
        seen.add(row["slug"])
    return rows, problems


def main():
    only_check = "--check" in sys.argv[1:]
    rows, problems = load_rows()
    for row in rows:
        problems += shape_problems(row) + text_problems(row)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(f"pf2_spells: {len(problems)} problems in the rows")
    if only_check:
        print(f"pf2_spells: {len(rows)} rows pass")
        return
    spells = [record(row) for row in sorted(rows, key=lambda r: (r["rank"], r["slug"]))]
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    OUTPUT.write_text(json.dumps({"spells": spells}, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the Pathfinder 2 animal companion catalogue service/data/pathfinder2/animals.json.

Run from anywhere: python3 tools/data/pf2_animals.py
With --check it only lists the rows that fall short and writes nothing.

Each kind carries its young companion's statistics; the service adds the character's level and
proficiency, and maturing, on top of them.
"""
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))

REFERENCE = ROOT / "client" / "systems" / "pathfinder2" / "reference.json"
OUTPUT = ROOT / "service" / "data" / "pathfinder2" / "animals.json"
LANGUAGES = ("en", "ru", "es")
KINDS = ("ape", "arboreal_sapling", "badger", "bat", "bear", "bird", "boar", "cat", "crocodile", "dromaeosaur",
         "horse", "riding_drake", "scorpion", "shark", "snake", "wolf")
SIZES = ("small", "medium", "large")
ABILITIES = ("str", "dex", "con", "int", "wis", "cha")
SPEEDS = ("swim", "fly", "climb", "burrow")
DAMAGE_TYPES = ("piercing", "slashing", "bludgeoning")
LATIN_DICE = re.compile(r"\d+d\d+")

TRAITS = {
    "agile": ("Agile", "Проворное", "Ágil"),
    "finesse": ("Finesse", "Изящное", "Sutil"),
    "unarmed": ("Unarmed", "Безоружное", "Sin armas"),
    "reach": ("Reach 10 feet", "Досягаемость 10 футов", "Alcance 10 pies"),
}
ATTACK_NAMES = {
    "jaws": ("Jaws", "Челюсти", "Fauces"),
    "claw": ("Claw", "Коготь", "Garra"),
    "fist": ("Fist", "Кулак", "Puño"),
    "branch": ("Branch", "Ветвь", "Rama"),
    "wing": ("Wing", "Крыло", "Ala"),
    "talon": ("Talon", "Коготь", "Garra"),
    "tusk": ("Tusk", "Клык", "Colmillo"),
    "tail": ("Tail", "Хвост", "Cola"),
    "hoof": ("Hoof", "Копыто", "Casco"),
    "pincer": ("Pincer", "Клешня", "Pinza"),
    "stinger": ("Stinger", "Жало", "Aguijón"),
}


def attack(name, damage, damage_type, *traits):
    """`traits` are keys of TRAITS; the unarmed trait is every companion attack's, so it is added here."""
    return {"name": name, "damage": damage, "damage_type": damage_type, "traits": ["unarmed", *traits]}


def animal(name, size, hit_points, abilities, speed, speeds, skill, senses, attacks, support, maneuver):
    """`abilities`: the six modifiers in the order str dex con int wis cha."""
    return {"name": name, "size": size, "hit_points": hit_points, "abilities": dict(zip(ABILITIES, abilities)),
            "speed": speed, "speeds": speeds, "skill": skill, "senses": senses, "attacks": attacks,
            "support": support, "advanced_maneuver": maneuver}


def localized(texts):
    return dict(zip(LANGUAGES, texts))


def text_problems(what, texts):
    if not isinstance(texts, tuple) or len(texts) != 3:
        return [f"{what}: not a text in three languages"]
    problems = [f"{what}: no {language} text" for language, text in zip(LANGUAGES, texts)
                if not isinstance(text, str) or not text.strip()]
    if not problems and LATIN_DICE.search(texts[1]):
        problems.append(f"{what}: the Russian text writes dice with a Latin d")
    return problems


def row_problems(kind, row, reference):
    what = f"animal {kind}"
    problems = []
    if row["size"] not in SIZES:
        problems.append(f"{what}: size {row['size']} is not one of {SIZES}")
    if not isinstance(row["hit_points"], int) or not 1 <= row["hit_points"] <= 20:
        problems.append(f"{what}: young companions have 1-20 Hit Points, not {row['hit_points']}")
    if len(row["abilities"]) != len(ABILITIES) or not all(isinstance(v, int) and -5 <= v <= 6
                                                         for v in row["abilities"].values()):
        problems.append(f"{what}: the abilities must be six modifiers between -5 and +6")
    if not isinstance(row["speed"], int) or row["speed"] < 0:
        problems.append(f"{what}: the land Speed must be a whole number of feet")
    for mode, feet in row["speeds"].items():
        if mode not in SPEEDS or not isinstance(feet, int) or feet <= 0:
            problems.append(f"{what}: the {mode} Speed {feet} is not a known movement in feet")
    if row["speed"] == 0 and not row["speeds"]:
        problems.append(f"{what}: a companion that cannot move")
    if row["skill"] not in reference["skills"]:
        problems.append(f"{what}: {row['skill']} is not a skill of the reference table")
    if not row["attacks"]:
        problems.append(f"{what}: a companion without an attack")
    for entry in row["attacks"]:
        if entry["name"] not in ATTACK_NAMES:
            problems.append(f"{what}: the attack {entry['name']} has no name in three languages")
        if not re.fullmatch(r"[1-9]d(4|6|8|10|12)", entry["damage"]):
            problems.append(f"{what}: the damage {entry['damage']} is not one die expression")
        if entry["damage_type"] not in DAMAGE_TYPES:
            problems.append(f"{what}: the damage type {entry['damage_type']} is unknown")
        problems += [f"{what}: the trait {t} has no label" for t in entry["traits"] if t not in TRAITS]
    for part in ("name", "senses", "support", "advanced_maneuver"):
        problems += text_problems(f"{what} {part}", row[part])
    return problems


def record(row):
    document = {"name": localized(row["name"]), "size": row["size"], "hit_points": row["hit_points"],
                "abilities": row["abilities"], "speed": row["speed"], "speeds": row["speeds"],
                "skill": row["skill"], "senses": localized(row["senses"]), "attacks": [],
                "support": localized(row["support"]), "advanced_maneuver": localized(row["advanced_maneuver"])}
    for entry in row["attacks"]:
        written = {"name": localized(ATTACK_NAMES[entry["name"]]), "damage": entry["damage"],
                   "damage_type": entry["damage_type"],
                   "traits": [localized(TRAITS[t]) for t in entry["traits"]]}
        if "finesse" in entry["traits"]:
            written["finesse"] = True
        document["attacks"].append(written)
    return document


def all_problems(animals, reference):
    problems = [f"animals: the kind {kind} is missing" for kind in KINDS if kind not in animals]
    problems += [f"animals: {kind} is not a companion kind" for kind in animals if kind not in KINDS]
    for kind, row in animals.items():
        problems += row_problems(kind, row, reference)
    return problems


def main():
    from pf2_animal_rows import ANIMALS
    only_check = "--check" in sys.argv[1:]
    reference = json.loads(REFERENCE.read_text(encoding="utf-8"))
    problems = all_problems(ANIMALS, reference)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(f"pf2_animals: {len(problems)} problems in the rows")
    if only_check:
        print(f"pf2_animals: {len(ANIMALS)} kinds pass")
        return
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    document = {"animals": {kind: record(ANIMALS[kind]) for kind in KINDS}}
    OUTPUT.write_text(json.dumps(document, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()

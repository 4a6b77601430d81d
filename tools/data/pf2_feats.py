#!/usr/bin/env python3
"""Writes the Pathfinder 2 feat catalogue service/data/pathfinder2/feats.json from the rows beside this script.

Run from anywhere: python3 tools/data/pf2_feats.py
With --check it only lists the rows that fall short and writes nothing.

A row is (id, kind, level, keys, traits, actions, prerequisites, multiple, title, description, dice):
- kind: ancestry, class, general or skill;
- keys: the ancestry or class keys of the reference table the feat belongs to (empty for general and skill feats);
- traits: the feat's other traits; the kind and the keys become traits of their own;
- actions: 1, 2, 3, "reaction", "free" or None for a feat that is always on;
- prerequisites: {"skills": {skill key: rank 1-4}, "feats": [feat ids]}, either part may be left out;
- title and description: (en, ru, es);
- dice: the dice expressions the description must name, written the English way.
"""
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))
import pf2_feat_rows_ancestry  # noqa: E402
import pf2_feat_rows_class  # noqa: E402
import pf2_feat_rows_general  # noqa: E402

REFERENCE = ROOT / "client" / "systems" / "pathfinder2" / "reference.json"
OUTPUT = ROOT / "service" / "data" / "pathfinder2" / "feats.json"
LANGUAGES = ("en", "ru", "es")
KINDS = ("ancestry", "class", "general", "skill")
ACTIONS = (1, 2, 3, "reaction", "free", None)
LATIN_DICE = re.compile(r"\d+d\d+")
RANKS = {1: ("trained", "обучен", "entrenado"), 2: ("expert", "эксперт", "experto"),
         3: ("master", "мастер", "maestro"), 4: ("legendary", "легенда", "legendario")}
PREREQUISITES = ("Prerequisites", "Требования", "Requisitos")

# Labels of the traits that are neither an ancestry nor a class: the choice dialog filters by them.
TRAITS = {
    "general": ("General", "Общая", "General"),
    "skill": ("Skill", "Навык", "Habilidad"),
    "attack": ("Attack", "Атака", "Ataque"),
    "auditory": ("Auditory", "Слуховой", "Auditivo"),
    "concentrate": ("Concentrate", "Концентрация", "Concentrar"),
    "downtime": ("Downtime", "Свободное время", "Tiempo libre"),
    "emotion": ("Emotion", "Эмоция", "Emoción"),
    "exploration": ("Exploration", "Исследование", "Exploración"),
    "fear": ("Fear", "Страх", "Miedo"),
    "flourish": ("Flourish", "Росчерк", "Floritura"),
    "fortune": ("Fortune", "Удача", "Fortuna"),
    "healing": ("Healing", "Лечение", "Curación"),
    "linguistic": ("Linguistic", "Лингвистический", "Lingüístico"),
    "manipulate": ("Manipulate", "Манипуляция", "Manipular"),
    "mental": ("Mental", "Ментальный", "Mental"),
    "move": ("Move", "Перемещение", "Movimiento"),
    "press": ("Press", "Натиск", "Presionar"),
    "secret": ("Secret", "Тайный", "Secreto"),
    "spellshape": ("Spellshape", "Формирование заклинания", "Moldear conjuro"),
    "stance": ("Stance", "Стойка", "Postura"),
    "visual": ("Visual", "Визуальный", "Visual"),
}


def localized(texts):
    return dict(zip(LANGUAGES, texts))


def text_problems(what, texts, dice):
    if not isinstance(texts, dict):
        return [f"{what}: not a text in three languages"]
    problems = [f"{what}: no {language} text" for language in LANGUAGES
                if not isinstance(texts.get(language), str) or not texts[language].strip()]
    if problems:
        return problems
    if LATIN_DICE.search(texts["ru"]):
        problems.append(f"{what}: the Russian text writes dice with a Latin d ({LATIN_DICE.search(texts['ru']).group(0)})")
    for expression in dice:
        for language in LANGUAGES:
            written = expression.replace("d", "к") if language == "ru" else expression
            if not re.search(rf"(?<!\d){re.escape(written)}(?!\d)", texts[language]):
                problems.append(f"{what}: the {language} text does not name the dice {written}")
    return problems


def prerequisite_text(prerequisites, reference, titles):
    """The prerequisites as the player reads them, built from the same figures the eligibility rules read."""
    parts = {language: [] for language in LANGUAGES}
    for skill, rank in sorted(prerequisites.get("skills", {}).items()):
        name = reference["skills"][skill]["name"]
        written = (f"{RANKS[rank][0]} in {name['en']}", f"{name['ru']}: {RANKS[rank][1]}",
                   f"{RANKS[rank][2]} en {name['es']}")
        for language, text in zip(LANGUAGES, written):
            parts[language].append(text)
    for feat_id in prerequisites.get("feats", []):
        for language in LANGUAGES:
            parts[language].append(titles[feat_id][language])
    if not any(parts.values()):
        return None
    return {language: f"**{PREREQUISITES[index]}:** {'; '.join(parts[language])}"
            for index, language in enumerate(LANGUAGES)}


def row_problems(row, reference, ids):
    feat_id, kind, level, keys, traits, actions, prerequisites, multiple, title, description, dice = row
    what = f"feat {feat_id}"
    problems = []
    if kind not in KINDS:
        problems.append(f"{what}: unknown kind {kind}")
    if not isinstance(level, int) or not 1 <= level <= 20:
        problems.append(f"{what}: level {level} is outside 1-20")
    if actions not in ACTIONS:
        problems.append(f"{what}: unknown action cost {actions}")
    table = {"ancestry": "races", "class": "classes"}.get(kind)
    if table and not keys:
        problems.append(f"{what}: an {kind} feat names no {kind}")
    if not table and keys:
        problems.append(f"{what}: a {kind} feat belongs to no ancestry or class")
    for key in keys:
        if table and key not in reference[table]:
            problems.append(f"{what}: {key} is not a key of the reference {table}")
    for trait in traits:
        if trait not in TRAITS:
            problems.append(f"{what}: the trait {trait} has no label")
    for skill, rank in (prerequisites or {}).get("skills", {}).items():
        if skill not in reference["skills"] or rank not in RANKS:
            problems.append(f"{what}: the prerequisite {skill} rank {rank} is not a skill and rank")
    for needed in (prerequisites or {}).get("feats", []):
        if needed not in ids:
            problems.append(f"{what}: the prerequisite feat {needed} is not in the catalogue")
    problems += text_problems(f"{what} title", localized(title) if len(title) == 3 else None, [])
    problems += text_problems(f"{what} description", localized(description) if len(description) == 3 else None, dice)
    return problems


def feat_tags(kind, keys, traits):
    # Skill feats carry the general trait too: the rules let a general slot take one.
    base = ["general", "skill"] if kind == "skill" else ["general"] if kind == "general" else []
    return list(dict.fromkeys(base + list(keys) + list(traits)))


def document(rows, reference):
    titles = {row[0]: localized(row[8]) for row in rows}
    feats, used = [], set()
    for feat_id, kind, level, keys, traits, actions, prerequisites, multiple, title, description, dice in rows:
        tags = feat_tags(kind, keys, traits)
        used.update(tags)
        conditions = {"level": level}
        conditions.update({part: value for part, value in (prerequisites or {}).items() if value})
        info = {"multiple": multiple, "kind": kind, "level": level, "actions": actions}
        if keys:
            info["keys"] = list(keys)
        text = prerequisite_text(prerequisites or {}, reference, titles)
        if text:
            info["prerequisites"] = text
        feats.append({"id": feat_id, "title": titles[feat_id], "description": localized(description),
                      "origin_values": tags, "info": info, "conditions": conditions})
    tags = {}
    for tag in sorted(used):
        if tag in reference["races"]:
            tags[tag] = reference["races"][tag]["name"]
        elif tag in reference["classes"]:
            tags[tag] = reference["classes"][tag]["name"]
        else:
            tags[tag] = localized(TRAITS[tag])
    return {"tags": tags, "feats": feats}


def main():
    only_check = "--check" in sys.argv[1:]
    reference = json.loads(REFERENCE.read_text(encoding="utf-8"))
    rows = pf2_feat_rows_ancestry.ROWS + pf2_feat_rows_class.ROWS + pf2_feat_rows_general.ROWS
    ids = [row[0] for row in rows]
    problems = [f"feat {feat_id}: listed twice" for feat_id in sorted({i for i in ids if ids.count(i) > 1})]
    problems += [p for row in rows for p in row_problems(row, reference, set(ids))]
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(f"pf2_feats: {len(problems)} rows fall short")
    if only_check:
        print(f"pf2_feats: {len(rows)} rows pass")
        return
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    OUTPUT.write_text(json.dumps(document(rows, reference), ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()

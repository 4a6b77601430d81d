#!/usr/bin/env python3
"""Writes the Pathfinder 2 background catalogue service/data/pathfinder2/backgrounds.json.

Run from anywhere: python3 tools/data/pf2_backgrounds.py
With --check it only lists the rows that fall short and writes nothing.

A row is key: (boosts, skills, lore, feat, story):
- boosts: the two attributes the background offers; the character takes one of them plus a free boost;
- skills: the skill keys it trains (a background that offers a choice lists the usual pick first);
- lore: the Lore skill it trains, (en, ru, es);
- feat: a feat id of feats.json, or the title (en, ru, es) of a skill feat the catalogue lacks: the text
  still names it, while the record's `feat` stays empty so the service never grants an unknown feat;
- story: one or two sentences of who the character was, (en, ru, es).
The description shown to the player is the story followed by what the background grants, built from the
same figures the service reads so the two cannot drift apart.
"""
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))

REFERENCE = ROOT / "client" / "systems" / "pathfinder2" / "reference.json"
FEATS = ROOT / "service" / "data" / "pathfinder2" / "feats.json"
OUTPUT = ROOT / "service" / "data" / "pathfinder2" / "backgrounds.json"
LANGUAGES = ("en", "ru", "es")
ABILITIES = ("str", "dex", "con", "int", "wis", "cha")


def feat_title(feat, titles):
    return tuple(titles[feat][language] for language in LANGUAGES) if isinstance(feat, str) else feat


def granted_text(row, reference, titles, language):
    boosts, skills, lore, feat, _ = row
    ability = [reference["abilities"][key]["name"][language] for key in boosts]
    skill = [reference["skills"][key]["name"][language] for key in skills]
    index = LANGUAGES.index(language)
    title = feat_title(feat, titles)[index]
    if language == "ru":
        return (f"**Повышение:** {ability[0]} или {ability[1]}, плюс одно свободное. **Обучение:** "
                f"{', '.join(skill)} и {lore[1]}. **Навыковая черта:** {title}.")
    if language == "es":
        return (f"**Mejora:** {ability[0]} o {ability[1]}, más una libre. **Entrenado en:** "
                f"{', '.join(skill)} y {lore[2]}. **Dote de habilidad:** {title}.")
    return (f"**Boost:** {ability[0]} or {ability[1]}, plus one free boost. **Trained in:** "
            f"{', '.join(skill)} and {lore[0]}. **Skill feat:** {title}.")


def row_problems(key, row, reference, titles):
    what = f"background {key}"
    problems = []
    if key not in reference["backgrounds"]:
        problems.append(f"{what}: not a background of the reference table")
    boosts, skills, lore, feat, story = row
    if len(boosts) != 2 or len(set(boosts)) != 2 or set(boosts) - set(ABILITIES):
        problems.append(f"{what}: the boosts {boosts} are not two different attributes")
    if not skills or set(skills) - set(reference["skills"]):
        problems.append(f"{what}: the skills {skills} are not skills of the reference table")
    if isinstance(feat, str) and feat not in titles:
        problems.append(f"{what}: the feat {feat} is not in the feat catalogue")
        return problems
    for part, texts in (("lore", lore), ("feat title", feat_title(feat, titles)), ("story", story)):
        problems += [f"{what} {part}: no {language} text" for language, text in zip(LANGUAGES, texts)
                     if not isinstance(text, str) or not text.strip()]
    if not re.search(r"Lore", lore[0]) or not re.search(r"Знани", lore[1]) or not re.search(r"Saber", lore[2]):
        problems.append(f"{what}: the lore is not named as a Lore skill in every language")
    return problems


def all_problems(rows, reference, titles):
    problems = [f"backgrounds: {key} has no row" for key in reference["backgrounds"] if key not in rows]
    for key, row in rows.items():
        problems += row_problems(key, row, reference, titles)
    return problems


def record(row, reference, titles):
    boosts, skills, lore, feat, story = row
    return {"boosts": list(boosts), "skills": list(skills), "lore": dict(zip(LANGUAGES, lore)),
            "feat": feat if isinstance(feat, str) else "",
            "description": {language: f"{story[index]}\n\n{granted_text(row, reference, titles, language)}"
                            for index, language in enumerate(LANGUAGES)}}


def main():
    from pf2_background_rows import ROWS
    only_check = "--check" in sys.argv[1:]
    reference = json.loads(REFERENCE.read_text(encoding="utf-8"))
    titles = {feat["id"]: feat["title"] for feat in json.loads(FEATS.read_text(encoding="utf-8"))["feats"]}
    problems = all_problems(ROWS, reference, titles)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(f"pf2_backgrounds: {len(problems)} problems in the rows")
    if only_check:
        print(f"pf2_backgrounds: {len(ROWS)} rows pass")
        return
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    document = {"backgrounds": {key: record(ROWS[key], reference, titles) for key in reference["backgrounds"]}}
    OUTPUT.write_text(json.dumps(document, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()

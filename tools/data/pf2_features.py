#!/usr/bin/env python3
"""Writes the Pathfinder 2 feature catalogue service/data/pathfinder2/features.json.

Run from anywhere: python3 tools/data/pf2_features.py
With --check it only lists the rows that fall short and writes nothing.

A feature is what an ancestry, heritage, class or subclass grants without a choice of feat. Each row is
built with `feature()` below; its origin follows from the owner: "dwarf" is an ancestry, "dwarf/rock_dwarf"
one of its heritages, "fighter" a class and "bard/maestro" one of its subclasses.
"""
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))

REFERENCE = ROOT / "client" / "systems" / "pathfinder2" / "reference.json"
OUTPUT = ROOT / "service" / "data" / "pathfinder2" / "features.json"
ROW_MODULES = ("pf2_feature_rows_ancestry", "pf2_feature_rows_class")
LANGUAGES = ("en", "ru", "es")
LATIN_DICE = re.compile(r"\d+d\d+")
# The sheet reads features up to this level; a class row above it would never be shown.
TOP_LEVEL = 5


def feature(slug, owner, level, title, en, ru, es, limit=None, dice=()):
    """One catalogue row. `limit` is the number of uses per day; `dice` the dice every text must name."""
    return {"slug": slug, "owner": owner, "level": level, "title": title, "texts": (en, ru, es),
            "limit": limit, "dice": list(dice)}


def localized(texts):
    return dict(zip(LANGUAGES, texts))


def origin_of(owner, reference):
    head, _, tail = owner.partition("/")
    if head in reference["races"]:
        if not tail:
            return "static_race"
        return "static_subrace" if tail in reference["races"][head].get("subraces", {}) else None
    if head in reference["classes"]:
        if not tail:
            return "static_class"
        return "static_subclass" if tail in reference["classes"][head].get("subclasses", {}) else None
    return None


def text_problems(what, texts, dice):
    problems = [f"{what}: no {language} text" for language, text in zip(LANGUAGES, texts)
                if not isinstance(text, str) or not text.strip()]
    if problems:
        return problems
    if LATIN_DICE.search(texts[1]):
        problems.append(f"{what}: the Russian text writes dice with a Latin d")
    for expression in dice:
        for language, text in zip(LANGUAGES, texts):
            written = expression.replace("d", "к") if language == "ru" else expression
            if not re.search(rf"(?<!\d){re.escape(written)}(?!\d)", text):
                problems.append(f"{what}: the {language} text does not name the dice {written}")
    return problems


def row_problems(row, reference):
    what = f"feature {row['slug']}"
    problems = []
    if not re.fullmatch(r"[a-z0-9]+(-[a-z0-9]+)*", row["slug"]):
        problems.append(f"{what}: the slug is not lower-case words joined by hyphens")
    if origin_of(row["owner"], reference) is None:
        problems.append(f"{what}: the owner {row['owner']} is not a key of the reference table")
    if not isinstance(row["level"], int) or not 1 <= row["level"] <= TOP_LEVEL:
        problems.append(f"{what}: level {row['level']} is outside 1-{TOP_LEVEL}")
    if row["limit"] is not None and (not isinstance(row["limit"], int) or row["limit"] < 1):
        problems.append(f"{what}: a use limit must be a positive whole number")
    problems += text_problems(f"{what} title", row["title"], [])
    problems += text_problems(what, row["texts"], row["dice"])
    return problems


def coverage_problems(rows, reference):
    """Every ancestry, heritage and class, and every subclass, must grant at least one feature; a
    heritage without a row would leave the sheet silent about the one thing the player picked it for."""
    owners = {row["owner"] for row in rows}
    wanted = []
    for race, entry in reference["races"].items():
        wanted += [race] + [f"{race}/{sub}" for sub in entry.get("subraces", {})]
    for klass, entry in reference["classes"].items():
        wanted += [klass] + [f"{klass}/{sub}" for sub in entry.get("subclasses", {})]
    problems = [f"features: {owner} grants nothing" for owner in wanted if owner not in owners]
    for klass in reference["classes"]:
        if not any(row["owner"] == klass and row["level"] == 1 for row in rows):
            problems.append(f"features: the class {klass} has no 1st-level feature")
    return problems


def load_rows():
    import importlib
    rows = []
    for name in ROW_MODULES:
        rows += importlib.import_module(name).ROWS
    return rows


def all_problems(rows, reference):
    slugs = [row["slug"] for row in rows]
    problems = [f"feature {slug}: listed twice" for slug in sorted({s for s in slugs if slugs.count(s) > 1})]
    problems += [p for row in rows for p in row_problems(row, reference)]
    return problems + coverage_problems(rows, reference)


def record(row, reference):
    document = {"slug": row["slug"], "origin": origin_of(row["owner"], reference), "owner": row["owner"],
                "level": row["level"], "title": localized(row["title"]), "description": localized(row["texts"])}
    if row["limit"] is not None:
        document["limit"] = row["limit"]
        document["limit_refresh"] = "day"
    return document


def main():
    only_check = "--check" in sys.argv[1:]
    reference = json.loads(REFERENCE.read_text(encoding="utf-8"))
    rows = load_rows()
    problems = all_problems(rows, reference)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(f"pf2_features: {len(problems)} problems in the rows")
    if only_check:
        print(f"pf2_features: {len(rows)} rows pass")
        return
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    features = [record(row, reference) for row in rows]
    OUTPUT.write_text(json.dumps({"features": features}, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()

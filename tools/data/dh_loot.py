#!/usr/bin/env python3
"""Writes the Daggerheart loot tables, service/data/daggerheart/loot.json and consumables.json.

Run from anywhere: python3 tools/data/dh_loot.py
With --check it only lists the rows that fall short and writes nothing.

A table is rolled as the sum of 1 to 5 d12s (common 1-2 dice, uncommon 2-3, rare 3-4, legendary
4-5), so it must name an item for every total from 1 to 60. The rows live in dh_loot_rows_items.py
and dh_loot_rows_consumables.py, each built with `entry()` below.

Output shape of both files (POST /frontend/daggerheart/loots.json?type=item|consumables&dices=N rolls
N d12s, sums them and answers with the entry of that roll as `item`):

    {"type": "item",                    # "item" for loot.json, "consumables" for consumables.json
     "die": 12, "max_dice": 5, "min_roll": 1, "max_roll": 60,
     "entries": [
       {"roll": 1,                      # every total min_roll..max_roll exactly once, ascending
        "slug": "premium_bedroll",
        "kind": "item",                 # the equipment kind the rolled item is added as
        "name": {"en", "ru", "es"[, "ru-DHM"]},
        "description": {"en", "ru", "es"[, "ru-DHM"]}}
     ]}
"""
import importlib
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from dh_common import duplicates, finish, localized, missing_texts, write_json  # noqa: E402

DIE, MAX_DICE = 12, 5
MIN_ROLL, MAX_ROLL = 1, DIE * MAX_DICE
TABLES = {"item": ("dh_loot_rows_items", "loot.json"), "consumables": ("dh_loot_rows_consumables", "consumables.json")}


def entry(roll, slug, name, en, ru, es):
    """One table row: the roll total, the item's slug, its (en, ru, es) name and three descriptions."""
    return {"roll": roll, "slug": slug, "name": name, "texts": (en, ru, es)}


def table_problems(kind, rows):
    """Rows of one table: each complete, the rolls covering MIN_ROLL..MAX_ROLL with no gap or repeat."""
    what = f"{kind} table"
    problems = duplicates(f"{what} roll", [row.get("roll") for row in rows])
    problems += duplicates(f"{what} item", [row.get("slug") for row in rows])
    for row in rows:
        label = f"{what} roll {row.get('roll')}"
        if not isinstance(row.get("slug"), str) or not re.fullmatch(r"[a-z0-9]+(_[a-z0-9]+)*", row["slug"]):
            problems.append(f"{label}: the slug is not lower-case words joined by underscores")
        problems += missing_texts(f"{label} name", row.get("name"))
        problems += missing_texts(label, row.get("texts"))
    rolls = {row.get("roll") for row in rows}
    gaps = [roll for roll in range(MIN_ROLL, MAX_ROLL + 1) if roll not in rolls]
    if gaps:
        problems.append(f"{what}: no item for the rolls {gaps}")
    outside = sorted(r for r in rolls if not isinstance(r, int) or not MIN_ROLL <= r <= MAX_ROLL)
    if outside:
        problems.append(f"{what}: rolls {outside} are outside {MIN_ROLL}-{MAX_ROLL}")
    return problems


def document(kind, rows):
    return {"type": kind, "die": DIE, "max_dice": MAX_DICE, "min_roll": MIN_ROLL, "max_roll": MAX_ROLL,
            "entries": [{"roll": row["roll"], "slug": row["slug"], "kind": kind, "name": localized(*row["name"]),
                         "description": localized(*row["texts"])}
                        for row in sorted(rows, key=lambda r: r["roll"])]}


def load_tables():
    return {kind: importlib.import_module(module).ROWS for kind, (module, _) in TABLES.items()}


def build(tables):
    """file name -> document, from tables that passed table_problems()"""
    return {TABLES[kind][1]: document(kind, rows) for kind, rows in tables.items()}


def main():
    tables = load_tables()
    problems = []
    for kind, rows in tables.items():
        problems += table_problems(kind, rows)

    def write():
        for name, built in build(tables).items():
            write_json(name, built)

    finish("dh_loot", problems, write)


if __name__ == "__main__":
    main()

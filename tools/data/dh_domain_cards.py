#!/usr/bin/env python3
"""Writes the Daggerheart domain card catalogue, service/data/daggerheart/domain_cards.json.

Run from anywhere: python3 tools/data/dh_domain_cards.py
With --check it only lists the rows that fall short and writes nothing.

The rows live in dh_card_rows_*.py (a, b: levels 1-4; c: level 5), each built with `card()` below.

Output shape (what GET /frontend/daggerheart/spells.json serves, after filtering by `max_level`
and picking the reader's language from each text record):

    {"spells": [
      {"id": "rune-ward",                 # stable; equal to the slug
       "slug": "rune-ward",
       "title": {"en", "ru", "es"[, "ru-DHM"]},
       "description": {"en", "ru", "es"[, "ru-DHM"]},   # Markdown-light: **bold** and line breaks
       "origin_value": "arcana",          # domain key of the reference data
       "conditions": {"level": 1},        # card level 1-10
       "info": {"type": "spell",          # "ability", "spell" or "grimoire"
                "recall": 0}}             # Hope cost to move the card from the vault to the loadout
    ]}

Cards are sorted by domain (reference order), then level, then slug.
"""
import importlib
import re
import sys
import pathlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from dh_common import DOMAINS, duplicates, finish, localized, missing_texts, write_json  # noqa: E402

ROW_MODULES = ("dh_card_rows_a", "dh_card_rows_b", "dh_card_rows_c")
TYPES = ("ability", "spell", "grimoire")


def card(slug, title, domain, level, kind, recall, en, ru, es):
    """One catalogue row: `title` is (en, ru, es); `kind` is ability, spell or grimoire."""
    return {"slug": slug, "title": title, "domain": domain, "level": level, "type": kind, "recall": recall,
            "texts": (en, ru, es)}


def row_problems(row):
    what = f"card {row.get('slug')}"
    problems = []
    if not isinstance(row.get("slug"), str) or not re.fullmatch(r"[a-z0-9]+(-[a-z0-9]+)*", row["slug"]):
        problems.append(f"{what}: the slug is not lower-case words joined by hyphens")
    if row.get("domain") not in DOMAINS:
        problems.append(f"{what}: unknown domain {row.get('domain')!r}")
    level = row.get("level")
    if not isinstance(level, int) or isinstance(level, bool) or not 1 <= level <= 10:
        problems.append(f"{what}: level {level!r} is outside 1-10")
    if row.get("type") not in TYPES:
        problems.append(f"{what}: type {row.get('type')!r} is not one of {TYPES}")
    recall = row.get("recall")
    if not isinstance(recall, int) or isinstance(recall, bool) or not 0 <= recall <= 10:
        problems.append(f"{what}: recall cost {recall!r} is not 0-10")
    problems += missing_texts(f"{what} title", row.get("title"))
    problems += missing_texts(what, row.get("texts"))
    return problems


def record(row):
    return {"id": row["slug"], "slug": row["slug"], "title": localized(*row["title"]),
            "description": localized(*row["texts"]), "origin_value": row["domain"],
            "conditions": {"level": row["level"]}, "info": {"type": row["type"], "recall": row["recall"]}}


def check(rows):
    problems = duplicates("card", [row.get("slug") for row in rows])
    for row in rows:
        problems += row_problems(row)
    return problems


def load_rows():
    rows = []
    for name in ROW_MODULES:
        rows += importlib.import_module(name).ROWS
    return rows


def build(rows):
    """file name -> document, from rows that passed check()"""
    ordered = sorted(rows, key=lambda r: (DOMAINS.index(r["domain"]), r["level"], r["slug"]))
    return {"domain_cards.json": {"spells": [record(row) for row in ordered]}}


def main():
    rows = load_rows()

    def write():
        for name, document in build(rows).items():
            write_json(name, document)

    finish("dh_domain_cards", check(rows), write)


if __name__ == "__main__":
    main()

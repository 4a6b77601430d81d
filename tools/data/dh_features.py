#!/usr/bin/env python3
"""Writes the Daggerheart feature catalogue, service/data/daggerheart/features.json.

Run from anywhere: python3 tools/data/dh_features.py
With --check it only lists the rows that fall short and writes nothing.

The rows live in dh_feature_rows_*.py, each built with `feature()` below. The generator checks them
against the client's reference table (client/systems/daggerheart/reference.json): every heritage
has its two features under the table's slugs, in the table's order, and every community, class and
subclass key of the table has its features.

Output shape:

    {"features": [
      {"slug": "purposeful_design",     # heritage features use the reference table's slugs
       "origin": "ancestry",            # "ancestry", "community", "class" or "subclass"
       "origin_value": "clank",         # heritage, community, class or subclass key
       "position": "main",              # ancestry only: "main" (first) or "secondary" (second)
       "class": "sorcerer",             # subclass only: the class the subclass belongs to
       "level": 1,
       "kind": "static",                # "static" (read and used at the table), "update_result" (a number
                                        #   the service applies, shown as passive) or "text" (the player
                                        #   writes down a choice)
       "title": {"en", "ru", "es"[, "ru-DHM"]},
       "description": {"en", "ru", "es"[, "ru-DHM"]},
       "price": {"hope": 3},            # optional: cost to use (hope, stress)
       "limit": 1, "limit_refresh": "long_rest",   # optional: uses and when they return
       "info": {"hope_feature": true}}  # class hope features; subclass rows carry
    ]}                                   #   {"mastery": "foundation", "spellcast": "pre" or null}

Rows keep the reference table's order: heritages, communities, classes, then subclasses.
"""
import importlib
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from dh_common import TRAITS, duplicates, finish, localized, missing_texts, write_json  # noqa: E402

REFERENCE = HERE.parent.parent / "client" / "systems" / "daggerheart" / "reference.json"
ROW_MODULES = ("dh_feature_rows_origin", "dh_feature_rows_class")
ORIGINS = ("ancestry", "community", "class", "subclass")
KINDS = ("static", "update_result", "text")
REFRESH = ("one_at_short_rest", "short_rest", "long_rest", "session", "combat")
PRICES = ("hope", "stress")


def feature(origin, origin_value, slug, title, en, ru, es, kind="static", price=None, limit=None,
            refresh=None, hope_feature=False):
    """One feature row: `title` is (en, ru, es); `price` maps hope/stress to an amount."""
    return {"origin": origin, "origin_value": origin_value, "slug": slug, "title": title, "texts": (en, ru, es),
            "kind": kind, "price": price, "limit": limit, "refresh": refresh, "hope_feature": hope_feature}


def load_reference():
    return json.loads(REFERENCE.read_text(encoding="utf-8"))


def subclass_table(reference):
    """subclass key -> (class key, spellcast trait)"""
    return {sub: (cls, entry["spellcast"]) for cls, data in reference["classes"].items()
            for sub, entry in data["subclasses"].items()}


def row_problems(row, reference):
    what = f"feature {row.get('slug')}"
    problems = []
    if not isinstance(row.get("slug"), str) or not re.fullmatch(r"[a-z0-9]+(_[a-z0-9]+)*", row["slug"]):
        problems.append(f"{what}: the slug is not lower-case words joined by underscores")
    origin, value = row.get("origin"), row.get("origin_value")
    tables = {"ancestry": reference["heritages"], "community": reference["communities"],
              "class": reference["classes"], "subclass": subclass_table(reference)}
    if origin not in ORIGINS:
        problems.append(f"{what}: unknown origin {origin!r}")
    elif value not in tables[origin]:
        problems.append(f"{what}: {value!r} is not a {origin} key of the reference table")
    if row.get("kind") not in KINDS:
        problems.append(f"{what}: kind {row.get('kind')!r} is not one of {KINDS}")
    price = row.get("price") or {}
    if set(price) - set(PRICES) or not all(isinstance(v, int) and v > 0 for v in price.values()):
        problems.append(f"{what}: price {price!r} is not positive hope/stress amounts")
    if (row.get("limit") is None) != (row.get("refresh") is None):
        problems.append(f"{what}: a use limit needs its refresh, and a refresh its limit")
    if row.get("refresh") is not None and row["refresh"] not in REFRESH:
        problems.append(f"{what}: refresh {row['refresh']!r} is not one of {REFRESH}")
    if row.get("hope_feature") and (origin != "class" or price.get("hope") != 3):
        problems.append(f"{what}: a hope feature belongs to a class and costs 3 Hope")
    problems += missing_texts(f"{what} title", row.get("title"))
    problems += missing_texts(what, row.get("texts"))
    return problems


def coverage_problems(rows, reference):
    """Every key of the reference table has its features, heritages exactly their two slugs in order."""
    problems = []
    by_origin = {}
    for row in rows:
        by_origin.setdefault((row.get("origin"), row.get("origin_value")), []).append(row)
    for key, heritage in reference["heritages"].items():
        expected = [entry["slug"] for entry in heritage["features"]]
        found = [row["slug"] for row in by_origin.get(("ancestry", key), [])]
        if found != expected:
            problems.append(f"heritage {key}: features {found} instead of {expected}")
    for key in reference["communities"]:
        if len(by_origin.get(("community", key), [])) != 1:
            problems.append(f"community {key}: needs exactly one feature")
    for key in reference["classes"]:
        rows_of = by_origin.get(("class", key), [])
        if sum(1 for row in rows_of if row["hope_feature"]) != 1:
            problems.append(f"class {key}: needs exactly one hope feature")
        if not any(not row["hope_feature"] for row in rows_of):
            problems.append(f"class {key}: has no class feature")
    for key in subclass_table(reference):
        if not by_origin.get(("subclass", key)):
            problems.append(f"subclass {key}: has no foundation feature")
    return problems


def record(row, reference):
    document = {"slug": row["slug"], "origin": row["origin"], "origin_value": row["origin_value"]}
    if row["origin"] == "ancestry":
        slugs = [entry["slug"] for entry in reference["heritages"][row["origin_value"]]["features"]]
        document["position"] = "main" if slugs.index(row["slug"]) == 0 else "secondary"
    info = {}
    if row["origin"] == "subclass":
        cls, spellcast = subclass_table(reference)[row["origin_value"]]
        document["class"] = cls
        info = {"mastery": "foundation", "spellcast": spellcast}
        assert spellcast is None or spellcast in TRAITS
    if row["hope_feature"]:
        info = {"hope_feature": True}
    document.update({"level": 1, "kind": row["kind"], "title": localized(*row["title"]),
                     "description": localized(*row["texts"])})
    if row["price"]:
        document["price"] = dict(row["price"])
    if row["limit"] is not None:
        document["limit"], document["limit_refresh"] = row["limit"], row["refresh"]
    document["info"] = info
    return document


def check(rows, reference):
    problems = duplicates("feature", [row.get("slug") for row in rows])
    for row in rows:
        problems += row_problems(row, reference)
    return problems or coverage_problems(rows, reference)


def load_rows():
    rows = []
    for name in ROW_MODULES:
        rows += importlib.import_module(name).ROWS
    return rows


def build(rows, reference):
    """file name -> document, from rows that passed check()"""
    return {"features.json": {"features": [record(row, reference) for row in rows]}}


def main():
    reference, rows = load_reference(), load_rows()

    def write():
        for name, document in build(rows, reference).items():
            write_json(name, document)

    finish("dh_features", check(rows, reference), write)


if __name__ == "__main__":
    main()

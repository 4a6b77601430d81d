#!/usr/bin/env python3
"""Writes the Daggerheart beastform catalogue, service/data/daggerheart/beastforms.json.

Run from anywhere: python3 tools/data/dh_beastforms.py
With --check it only lists the rows that fall short and writes nothing.

The rows live in dh_beastform_rows.py: ADVANTAGES and FEATURES are shared tables, FORMS the forms
built with `form()` below.

Output shape (what GET /frontend/daggerheart/config/beastforms.json serves):

    {"beastforms": {
       "agile_scout": {
         "name": {"en", "ru", "es"[, "ru-DHM"]},
         "tier": 1,                                    # 1-4; a character sees forms up to its tier
         "examples": {...},                            # text record; absent on the four special forms
         "traits": {"agi": 1},                         # trait bonus while in the form
         "evasion": 2,                                 # Evasion bonus
         "attack": {"trait": "agi", "range": "melee", "damage": "d4", "damage_bonus": 0,
                    "damage_type": "physical"},        # null on the upgraded beasts (they use the base form's)
         "advantages": ["deceive", "locate", "sneak"], # absent on the special forms
         "features": {"agile": {...}, "fragile": {...}},   # feature key -> text record "Name: rule"
         "rules": {...}}                               # special forms only, see below
     },
     "advantages": {"deceive": {"en", "ru", "es"}, ...}}

Special forms, keyed legendary_beast, mythic_beast, legendary_hybrid, mythic_hybrid, carry `rules`:
    {"base_max_tier": 1,        # base forms are forms with advantages of this tier or lower
     "forms": 1,                # how many base forms it is built from
     "damage_bonus": 6, "trait_bonus": 1, "evasion_bonus": 2, "die_steps": 0,   # upgraded beasts
     "extra_stress": 1, "advantages": 4, "features": 2}                           # hybrids: picks
Absent members count as 0.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from dh_common import (DAMAGE_TYPES, RANGES, TRAITS, duplicates, finish, localized, missing_texts,  # noqa: E402
                       write_json)

# Base-form ceiling of each special form; the client filters base forms with the same numbers.
SPECIAL = {"legendary_beast": 1, "mythic_beast": 2, "legendary_hybrid": 2, "mythic_hybrid": 3}
RULE_KEYS = ("base_max_tier", "forms", "damage_bonus", "trait_bonus", "evasion_bonus", "die_steps",
             "extra_stress", "advantages", "features")
DIE = re.compile(r"d(4|6|8|10|12|20)")


def form(key, name, tier, examples, traits, evasion, attack, advantages, features, rules=None):
    """One beastform. `name` and `examples` are (en, ru, es); `attack` is
    (trait, range, die, bonus, damage type) or None; `features` lists keys of the FEATURES table."""
    return {"key": key, "name": name, "tier": tier, "examples": examples, "traits": traits, "evasion": evasion,
            "attack": attack, "advantages": advantages, "features": features, "rules": rules}


def form_problems(row, advantages, features):
    what = f"beastform {row.get('key')}"
    problems = []
    tier = row.get("tier")
    if not isinstance(tier, int) or isinstance(tier, bool) or not 1 <= tier <= 4:
        problems.append(f"{what}: tier {tier!r} is outside 1-4")
    problems += missing_texts(f"{what} name", row.get("name"))
    special = row.get("key") in SPECIAL
    if special:
        rules = row.get("rules") or {}
        if rules.get("base_max_tier") != SPECIAL[row["key"]]:
            problems.append(f"{what}: base forms up to tier {SPECIAL[row['key']]} expected")
        if set(rules) - set(RULE_KEYS):
            problems.append(f"{what}: unknown rules {sorted(set(rules) - set(RULE_KEYS))}")
        if row.get("advantages"):
            problems.append(f"{what}: a special form takes its advantages from its base forms")
    else:
        if row.get("rules"):
            problems.append(f"{what}: only the special forms carry rules")
        problems += missing_texts(f"{what} examples", row.get("examples"))
        if not row.get("advantages"):
            problems.append(f"{what}: a base form needs its advantages")
    for trait in row.get("traits") or {}:
        if trait not in TRAITS:
            problems.append(f"{what}: unknown trait {trait!r}")
    attack = row.get("attack")
    if attack is not None:
        trait, rng, die, bonus, kind = attack
        if trait not in TRAITS or rng not in RANGES or kind not in DAMAGE_TYPES or not DIE.fullmatch(die) \
                or not isinstance(bonus, int):
            problems.append(f"{what}: attack {attack!r} is not (trait, range, die, bonus, damage type)")
    elif row.get("key") not in ("legendary_beast", "mythic_beast"):
        problems.append(f"{what}: needs an attack")
    for key in row.get("advantages") or []:
        if key not in advantages:
            problems.append(f"{what}: unknown advantage {key!r}")
    if not row.get("features"):
        problems.append(f"{what}: has no features")
    for key in row.get("features") or []:
        if key not in features:
            problems.append(f"{what}: unknown feature {key!r}")
    return problems


def check(forms, advantages, features):
    problems = duplicates("beastform", [row.get("key") for row in forms])
    for key, texts in advantages.items():
        problems += missing_texts(f"advantage {key}", texts)
    for key, (title, *texts) in features.items():
        problems += missing_texts(f"feature {key} name", title) + missing_texts(f"feature {key}", texts)
    for row in forms:
        problems += form_problems(row, advantages, features)
    missing = set(SPECIAL) - {row.get("key") for row in forms}
    if missing:
        problems.append(f"special forms missing: {sorted(missing)}")
    return problems


def feature_text(title, en, ru, es):
    return localized(f"{title[0]}: {en}", f"{title[1]}: {ru}", f"{title[2]}: {es}")


def record(row, features):
    document = {"name": localized(*row["name"]), "tier": row["tier"]}
    if row["examples"]:
        document["examples"] = localized(*row["examples"])
    document["traits"] = dict(row["traits"])
    document["evasion"] = row["evasion"]
    if row["attack"]:
        trait, rng, die, bonus, kind = row["attack"]
        document["attack"] = {"trait": trait, "range": rng, "damage": die, "damage_bonus": bonus,
                              "damage_type": kind}
    else:
        document["attack"] = None
    if row["advantages"]:
        document["advantages"] = list(row["advantages"])
    document["features"] = {key: feature_text(*features[key]) for key in row["features"]}
    if row["rules"]:
        document["rules"] = dict(row["rules"])
    return document


def build(forms, advantages, features):
    """file name -> document, from rows that passed check()"""
    ordered = sorted(forms, key=lambda r: r["tier"])
    return {"beastforms.json": {
        "beastforms": {row["key"]: record(row, features) for row in ordered},
        "advantages": {key: localized(*texts) for key, texts in advantages.items()}}}


def main():
    import dh_beastform_rows as rows

    def write():
        for name, document in build(rows.FORMS, rows.ADVANTAGES, rows.FEATURES).items():
            write_json(name, document)

    finish("dh_beastforms", check(rows.FORMS, rows.ADVANTAGES, rows.FEATURES), write)


if __name__ == "__main__":
    main()

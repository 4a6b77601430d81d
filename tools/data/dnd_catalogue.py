#!/usr/bin/env python3
"""Writes the D&D catalogues under service/data/ from the rows beside this script.

Run from anywhere: python3 tools/data/dnd_catalogue.py
With --check it only lists the rows whose texts fall short and writes nothing.
"""
import importlib
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import dnd_features  # noqa: E402
import dnd_feats  # noqa: E402
import dnd_items  # noqa: E402
import dnd_spells  # noqa: E402
import dnd_spanish_feats  # noqa: E402
import dnd_spanish_items  # noqa: E402
import dnd_spanish_spells  # noqa: E402
import dnd_item_texts  # noqa: E402
import dnd_text_checks  # noqa: E402

DATA = HERE.parent.parent / "service" / "data"
CLASS_LETTERS = {"b": "bard", "c": "cleric", "d": "druid", "p": "paladin", "r": "ranger", "s": "sorcerer",
                 "k": "warlock", "w": "wizard", "a": "artificer"}


# The spell descriptions, split by spell level so that each file stays readable.
SPELL_TEXT_MODULES = ("dnd_spell_texts_0_2", "dnd_spell_texts_3_9")


def spell_texts():
    texts, fixed, problems = {}, set(), []
    for name in SPELL_TEXT_MODULES:
        try:
            module = importlib.import_module(name)
        except ImportError as error:
            problems.append(f"spell texts: {name} cannot be loaded ({error})")
            continue
        for slug in set(texts) & set(module.TEXTS):
            problems.append(f"spell {slug}: described twice")
        texts.update(module.TEXTS)
        fixed |= set(module.FIXED)
    return texts, fixed, problems


def names(en, ru, es):
    return {"en": en, "ru": ru, "es": es}


def spanish(table, slug, what):
    # Every row needs its Spanish text: a row added without one must stop the build of the data,
    # not quietly show English to Spanish readers.
    if slug not in table:
        sys.exit(f"dnd_catalogue: the {what} '{slug}' has no Spanish entry")
    return table[slug]


def check_no_orphans(table, slugs, what):
    orphans = sorted(set(table) - set(slugs))
    if orphans:
        sys.exit(f"dnd_catalogue: Spanish {what} entries without a row: {', '.join(orphans)}")


def weapon(row, edition):
    slug, en, ru, skill, kind, damage, damage_type, weight, price, props, dist, mastery = row
    info = {"weapon_skill": skill, "type": kind, "damage": damage, "damage_type": damage_type,
            "caption": {p: True for p in props}}
    if dist:
        info["dist"] = dist
    if edition == "dnd2024" and mastery:
        info["mastery"] = mastery
    es = spanish(dnd_spanish_items.NAMES, slug, "item")
    return {"slug": slug, "name": names(en, ru, es), "kind": "weapon", "data": {"weight": weight, "price": price},
            "info": info}


def armor(row):
    slug, en, ru, skill, ac, max_dex, strength, stealth, weight, price = row
    info = {"armor_skill": skill, "ac": ac, "stealth": not stealth}
    if max_dex is not None:
        info["max_dex"] = max_dex
    if strength:
        info["str_req"] = strength
    es = spanish(dnd_spanish_items.NAMES, slug, "item")
    return {"slug": slug, "name": names(en, ru, es), "kind": "armor", "data": {"weight": weight, "price": price},
            "info": info}


def gear(row):
    slug, en, ru, kind, weight, price = row
    info = {"ac": 2} if kind == "shield" else {}
    if kind == "potion":
        info["consume"] = True
    es = spanish(dnd_spanish_items.NAMES, slug, "item")
    item = {"slug": slug, "name": names(en, ru, es), "kind": kind, "data": {"weight": weight, "price": price},
            "info": info}
    if slug in dnd_item_texts.TEXTS:
        item["description"] = names(*dnd_item_texts.TEXTS[slug])
    return item


def spell(row, texts):
    (slug, en, ru, level, classes, time, rng, duration, components, flags, dc, effects) = row
    es = spanish(dnd_spanish_spells.SPELLS, slug, "spell")
    return {"slug": slug, "name": names(en, ru, es), "level": level,
            "classes": [CLASS_LETTERS[c] for c in classes],
            "time": time, "range": rng, "duration": duration, "components": components,
            "ritual": "r" in flags, "concentration": "c" in flags, "hit": "h" in flags,
            "damage_up": "u" in flags, "dc": dc, "effects": effects,
            "description": names(*texts[slug]) if slug in texts else None}


def feat(row):
    slug, en, ru, origin, multiple, conditions, boosts, points, text_en, text_ru = row
    es, text_es = spanish(dnd_spanish_feats.FEATS, slug, "feat")
    return {"slug": slug, "name": names(en, ru, es), "origin_value": origin, "multiple": multiple,
            "conditions": {"ability": conditions},
            "info": {"rewrite": {"ability_boosts": boosts}, "ability_points": points},
            "description": names(text_en, text_ru, text_es)}


def beastform(row):
    slug, en, ru, ac, speed, speeds, features = row
    es, features_es = spanish(dnd_spanish_feats.BEASTFORMS, slug, "beastform")
    if len(features_es) != len(features):
        sys.exit(f"dnd_catalogue: the beastform '{slug}' has {len(features)} features but "
                 f"{len(features_es)} Spanish ones")
    return {"slug": slug, "name": names(en, ru, es), "ac": ac, "speed": speed, "speeds": speeds,
            "features": [{"name": names(fen, fru, fes), "description": names(den, dru, des)}
                         for (fen, fru, den, dru), (fes, des) in zip(features, features_es)]}


def write(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def text_problems(spells, feats, features, beastforms, items, fixed_damage):
    problems = [p for s in spells for p in dnd_text_checks.spell_problems(s, fixed_damage)]
    problems += [p for f in feats for p in dnd_text_checks.described_problems(f"feat {f['slug']}", f["description"])]
    for edition, rows in features.items():
        problems += [p for f in rows for p in dnd_text_checks.feature_problems(f"{edition} feature {f['slug']}", f)]
    for form in beastforms:
        for trait in form["features"]:
            what = f"beastform {form['slug']} feature {trait['name']['en']}"
            problems += dnd_text_checks.described_problems(what, trait["description"])
    for item in items:
        if item["kind"] == "potion" or "description" in item:
            problems += dnd_text_checks.described_problems(f"item {item['slug']}", item.get("description"))
    return problems


def main():
    only_check = "--check" in sys.argv[1:]
    check_no_orphans(dnd_spanish_items.NAMES,
                     [r[0] for r in dnd_items.WEAPONS + dnd_items.ARMOR + dnd_items.GEAR], "item")
    check_no_orphans(dnd_spanish_spells.SPELLS, [r[0] for r in dnd_spells.S], "spell")
    check_no_orphans(dnd_spanish_feats.FEATS, [r[0] for r in dnd_feats.FEATS], "feat")
    check_no_orphans(dnd_spanish_feats.BEASTFORMS, [r[0] for r in dnd_feats.BEASTFORMS], "beastform")
    texts, fixed_damage, problems = spell_texts()
    check_no_orphans(texts, [r[0] for r in dnd_spells.S], "spell text")
    check_no_orphans(dnd_item_texts.TEXTS, [r[0] for r in dnd_items.GEAR], "item text")
    items = {edition: [weapon(r, edition) for r in dnd_items.WEAPONS] + [armor(r) for r in dnd_items.ARMOR]
             + [gear(r) for r in dnd_items.GEAR] for edition in ("dnd5", "dnd2024")}
    spells = [spell(r, texts) for r in dnd_spells.S]
    feats = [feat(r) for r in dnd_feats.FEATS]
    features = dnd_features.document()
    beastforms = [beastform(r) for r in dnd_feats.BEASTFORMS]
    # A text that leaves out its row's mechanics stops the data as a missing translation does.
    problems += text_problems(spells, feats, features, beastforms, items["dnd5"], fixed_damage)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(f"dnd_catalogue: {len(problems)} texts fall short of their rows")
    if only_check:
        return
    for edition, edition_items in items.items():
        write(DATA / "items" / f"{edition}.json", {"items": edition_items})
    write(DATA / "dnd" / "spells.json", {"spells": spells})
    write(DATA / "dnd" / "feats.json", {"feats": feats})
    write(DATA / "dnd" / "features.json", features)
    write(DATA / "dnd" / "beastforms.json", {"beastforms": beastforms})
    tools = [{"slug": tool, "items": [{"slug": s, "output_per_day": n} for s, n in made]}
             for tool, made in dnd_items.CRAFT.items()]
    write(DATA / "dnd" / "craft.json", {"tools": tools})


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the Daggerheart craft recipes, service/data/daggerheart/craft.json.

Run from anywhere: python3 tools/data/dh_craft.py
With --check it only lists the rows that fall short and writes nothing.

A recipe is learnt from a recipe item (loot table or equipment catalogue) and turns what it needs
into one or more items. Every made item must exist in the consumables table
(dh_loot_rows_consumables.py) or in service/data/items/daggerheart.json, so that crafting can add
a real item to the character; its name and description are copied from there.

Output shape (GET /frontend/daggerheart/characters/<id>/craft.json answers with the recipes the
character holds under `tools`; POST crafts `amount` of `item_id`):

    {"tools": [
      {"id": "minor_health_potion_recipe", "slug": "minor_health_potion_recipe",
       "recipe_items": ["minor_health_potion_recipe"],   # item slugs that teach this recipe
       "name": {"en", "ru", "es"[, "ru-DHM"]},
       "description": {...},                             # what it takes and when, for the table
       "needs": {"downtime": true,                       # takes a downtime move
                 "long_rest": false,                     # only during a long rest
                 "stress": 0, "hope": 0,                 # marked/spent per item made
                 "materials": {...} or null},            # text record of the ingredients
       "items": [{"id": "minor_health_potion", "slug": "minor_health_potion", "amount": 1,
                  "name": {...}, "description": {...}}]}
    ]}
"""
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from dh_common import duplicates, finish, localized, missing_texts, write_json  # noqa: E402

ITEMS = HERE.parent.parent / "service" / "data" / "items" / "daggerheart.json"


def recipe(slug, name, en, ru, es, makes, recipe_items, materials=None, stress=0, hope=0, downtime=True,
           long_rest=False):
    """`makes` maps item slug -> amount made per craft; `materials` is (en, ru, es) or None."""
    return {"slug": slug, "name": name, "texts": (en, ru, es), "makes": makes, "recipe_items": recipe_items,
            "materials": materials, "stress": stress, "hope": hope, "downtime": downtime, "long_rest": long_rest}


RECIPES = [
    recipe("minor_health_potion_recipe",
           ("Minor Health Potion Recipe", "Рецепт малого зелья здоровья", "Receta de poción menor de salud"),
           "As a downtime move, brew a Minor Health Potion from a vial of blood.",
           "Ходом отдыха сварите малое зелье здоровья из флакона крови.",
           "Como movimiento de descanso, elabora una poción menor de salud con un vial de sangre.",
           {"minor_health_potion": 1}, ["minor_health_potion_recipe"],
           materials=("A vial of blood", "Флакон крови", "Un vial de sangre")),
    recipe("minor_stamina_potion_recipe",
           ("Minor Stamina Potion Recipe", "Рецепт малого зелья бодрости", "Receta de poción menor de aguante"),
           "As a downtime move, brew a Minor Stamina Potion from a creature's bone.",
           "Ходом отдыха сварите малое зелье бодрости из кости существа.",
           "Como movimiento de descanso, elabora una poción menor de aguante con el hueso de una criatura.",
           {"minor_stamina_potion": 1}, ["minor_stamina_potion_recipe"],
           materials=("The bone of a creature", "Кость существа", "El hueso de una criatura")),
    recipe("vial_of_darksmoke_recipe",
           ("Vial of Darksmoke Recipe", "Рецепт флакона тёмного дыма", "Receta de vial de humo oscuro"),
           "As a downtime move, mark a Stress to make a Vial of Darksmoke.",
           "Ходом отдыха отметьте Стресс, чтобы изготовить флакон тёмного дыма.",
           "Como movimiento de descanso, marca un Estrés para fabricar un vial de humo oscuro.",
           {"vial_of_darksmoke": 1}, ["vial_of_darksmoke_recipe"], stress=1),
    recipe("mythic_dust_recipe",
           ("Mythic Dust Recipe", "Рецепт мифической пыли", "Receta de polvo mítico"),
           "As a downtime move, grind a handful of fine gold into Mythic Dust.",
           "Ходом отдыха перетрите горсть чистого золота в мифическую пыль.",
           "Como movimiento de descanso, muele un puñado de oro fino hasta obtener polvo mítico.",
           {"mythic_dust": 1}, ["mythic_dust_recipe"],
           materials=("A handful of fine gold", "Горсть чистого золота", "Un puñado de oro fino")),
    recipe("healing_draught",
           ("Healing Draught", "Лечебный отвар", "Brebaje curativo"),
           "During a long rest, brew a Health Potion; a downtime move spent on it yields one potion.",
           "Во время долгого отдыха сварите зелье здоровья; ход отдыха, потраченный на это, даёт одно зелье.",
           "Durante un descanso largo, elabora una poción de salud; un movimiento de descanso dedicado a ello da "
           "una poción.",
           {"health_potion": 1}, ["healing_draught_recipe"], long_rest=True),
]


def known_items():
    """slug -> (name record, description record or None) of every item a recipe may make."""
    import dh_loot_rows_consumables
    known = {row["slug"]: (localized(*row["name"]), localized(*row["texts"]))
             for row in dh_loot_rows_consumables.ROWS}
    for item in json.loads(ITEMS.read_text(encoding="utf-8"))["items"]:
        if item["slug"] not in known:
            features = (item.get("info") or {}).get("features") or []
            known[item["slug"]] = (item["name"], features[0] if features else None)
    return known


def recipe_items():
    import dh_loot_rows_items
    slugs = {row["slug"] for row in dh_loot_rows_items.ROWS}
    slugs |= {item["slug"] for item in json.loads(ITEMS.read_text(encoding="utf-8"))["items"]
              if item["kind"] == "recipe"}
    return slugs


def check(recipes, known, teachers):
    problems = duplicates("recipe", [row.get("slug") for row in recipes])
    if len(recipes) < 2:
        problems.append("craft: fewer than two recipes")
    for row in recipes:
        what = f"recipe {row.get('slug')}"
        if not isinstance(row.get("slug"), str) or not re.fullmatch(r"[a-z0-9]+(_[a-z0-9]+)*", row["slug"]):
            problems.append(f"{what}: the slug is not lower-case words joined by underscores")
        problems += missing_texts(f"{what} name", row.get("name")) + missing_texts(what, row.get("texts"))
        if row.get("materials") is not None:
            problems += missing_texts(f"{what} materials", row["materials"])
        if not row.get("makes"):
            problems.append(f"{what}: makes nothing")
        for slug, amount in (row.get("makes") or {}).items():
            if slug not in known:
                problems.append(f"{what}: makes {slug!r}, which no catalogue holds")
            if not isinstance(amount, int) or amount < 1:
                problems.append(f"{what}: amount {amount!r} of {slug} is not a positive integer")
        for slug in row.get("recipe_items") or []:
            if slug not in teachers:
                problems.append(f"{what}: taught by {slug!r}, which is no loot or recipe item")
        if not row.get("recipe_items"):
            problems.append(f"{what}: no item teaches it")
        for key in ("stress", "hope"):
            if not isinstance(row.get(key), int) or row[key] < 0:
                problems.append(f"{what}: {key} cost {row.get(key)!r} is not a whole number")
    return problems


def record(row, known):
    items = []
    for slug, amount in row["makes"].items():
        name, description = known[slug]
        item = {"id": slug, "slug": slug, "amount": amount, "name": name}
        if description:
            item["description"] = description
        items.append(item)
    return {"id": row["slug"], "slug": row["slug"], "recipe_items": list(row["recipe_items"]),
            "name": localized(*row["name"]), "description": localized(*row["texts"]),
            "needs": {"downtime": row["downtime"], "long_rest": row["long_rest"], "stress": row["stress"],
                      "hope": row["hope"],
                      "materials": localized(*row["materials"]) if row["materials"] else None},
            "items": items}


def build(recipes, known):
    """file name -> document, from recipes that passed check()"""
    return {"craft.json": {"tools": [record(row, known) for row in recipes]}}


def main():
    known = known_items()

    def write():
        for name, document in build(RECIPES, known).items():
            write_json(name, document)

    finish("dh_craft", check(RECIPES, known, recipe_items()), write)


if __name__ == "__main__":
    main()

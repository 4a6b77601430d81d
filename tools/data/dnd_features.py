"""Both editions' features as the catalogue document; the rows live in dnd_features_5 and
dnd_features_2024, their building blocks in dnd_feature_rows."""
from dnd_features_5 import CLASSES_5, ORIGINS_5, SUBCLASSES_5
from dnd_features_2024 import CLASSES_2024, ORIGINS_2024, SUBCLASSES_2024

ORIGINS = {"dnd5": ("race", "subrace"), "dnd2024": ("species", "legacy")}
CATALOGUE = {
    "dnd5": ({"race": ORIGINS_5["race"], "subrace": ORIGINS_5["subrace"]}, CLASSES_5, SUBCLASSES_5),
    "dnd2024": ({"species": ORIGINS_2024["species"], "legacy": ORIGINS_2024["legacy"]}, CLASSES_2024, SUBCLASSES_2024),
}


def localized(texts):
    en, ru, es = texts
    return {"en": en, "ru": ru, "es": es}


def entry(origin, origin_value, row):
    level, suffix, kind, title, text, extras = row
    out = {"slug": f"{origin_value}_{suffix}", "origin": origin, "origin_value": origin_value, "level": level,
           "kind": kind, "title": localized(title), "description": localized(text)}
    if "options" in extras:
        out["options"] = {key: localized(names) for key, names in extras["options"].items()}
    if "limit" in extras:
        out["limit"] = extras["limit"]
        out["limit_refresh"] = extras["refresh"]
        if "refresh_table" in extras:
            out["refresh_table"] = extras["refresh_table"]
    if extras.get("continious"):
        out["continious"] = True
    if "effect" in extras:
        out["effect"] = extras["effect"]
    return out


def features(edition):
    origins, classes, subclasses = CATALOGUE[edition]
    out = []
    for origin, table_ in origins.items():
        for key, rows in table_.items():
            out += [entry(origin, key, row) for row in rows]
    for key, rows in classes.items():
        out += [entry("class", key, row) for row in rows]
    for key, rows in subclasses.items():
        out += [entry("subclass", key, row) for row in rows]
    slugs = [f["slug"] for f in out]
    duplicates = {s for s in slugs if slugs.count(s) > 1}
    if duplicates:
        raise SystemExit(f"{edition}: duplicate feature slugs {sorted(duplicates)}")
    return out


def document():
    return {edition: features(edition) for edition in ("dnd5", "dnd2024")}

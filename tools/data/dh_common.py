"""Shared pieces of the Daggerheart catalogue generators (dh_*.py).

A text record in every output file is {"en": ..., "ru": ..., "es": ...} plus "ru-DHM" when the
Daggerheart translation variant of Russian words the text differently; readers fall back from
"ru-DHM" to "ru" and then to "en". The variant text is derived here from the Russian one through
VARIANT_TERMS, so that a row is written once and the two Russian namings never drift apart.
"""
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
OUTPUT_DIR = HERE.parent.parent / "service" / "data" / "daggerheart"
LANGUAGES = ("en", "ru", "es")
DOMAINS = ("arcana", "blade", "bone", "codex", "grace", "midnight", "sage", "splendor", "valor")
TRAITS = ("agi", "str", "fin", "ins", "pre", "know")
RANGES = ("melee", "very close", "close", "far", "very far")
DAMAGE_TYPES = ("physical", "magic")
LATIN_DICE = re.compile(r"\d*d\d+")
CYRILLIC_DICE = re.compile(r"\d*к\d+")

# Russian game terms that the variant names differently, with their inflected forms. Each pair is a
# regular expression over the plain Russian text and its variant replacement; capitalised terms only,
# so that an ordinary word ("знание" of something) is never touched.
VARIANT_TERMS = (
    (r"\bИнстинкт\b", "Чутьё"), (r"\bИнстинкта\b", "Чутья"), (r"\bИнстинкту\b", "Чутью"),
    (r"\bИнстинктом\b", "Чутьём"), (r"\bИнстинкте\b", "Чутье"),
    (r"\bИзящество\b", "Ловкость"), (r"\bИзящества\b", "Ловкости"), (r"\bИзяществу\b", "Ловкости"),
    (r"\bИзяществом\b", "Ловкостью"),
    (r"\bПрисутствие\b", "Обаяние"), (r"\bПрисутствия\b", "Обаяния"), (r"\bПрисутствию\b", "Обаянию"),
    (r"\bПрисутствием\b", "Обаянием"),
    (r"\bЗнание\b", "Эрудиция"), (r"\bЗнания\b", "Эрудиции"), (r"\bЗнанию\b", "Эрудиции"),
    (r"\bЗнанием\b", "Эрудицией"),
    (r"\bОбездвижен(а|о|ы|ным|ной|ными|ного|ных)?\b", r"Скован\1"),
    (r"\bОбездвиживает\b", "Сковывает"), (r"\bОбездвижить\b", "Сковать"),
    (r"\bЗвериный облик\b", "Облик зверя"), (r"\bЗвериного облика\b", "Облика зверя"),
    (r"\bЗверином облике\b", "Облике зверя"), (r"\bЗвериным обликом\b", "Обликом зверя"),
    (r"\bЗвериный облик\b", "Облик зверя"),
    (r"\bКомпаньон\b", "Спутник"), (r"\bКомпаньона\b", "Спутника"), (r"\bКомпаньону\b", "Спутнику"),
    (r"\bКомпаньоном\b", "Спутником"),
    (r"\bАрканы\b", "Тайны"), (r"\bАркана\b", "Тайна"),
)


def variant(ru):
    for pattern, replacement in VARIANT_TERMS:
        ru = re.sub(pattern, replacement, ru)
    return ru


def localized(en, ru, es):
    """A text record; the variant key appears only when the variant reads differently."""
    text = {"en": en, "ru": ru, "es": es}
    dhm = variant(ru)
    if dhm != ru:
        text["ru-DHM"] = dhm
    return text


def missing_texts(what, texts):
    """Problems for a (en, ru, es) triple: each must be a non-blank string, the Russian one writing
    dice with the Cyrillic letter, the others with the Latin one, and all three giving the same dice."""
    if not isinstance(texts, (tuple, list)) or len(texts) != 3:
        return [f"{what}: needs its three texts (en, ru, es)"]
    problems = [f"{what}: no {language} text" for language, text in zip(LANGUAGES, texts)
                if not isinstance(text, str) or not text.strip()]
    if problems:
        return problems
    en, ru, es = texts
    if LATIN_DICE.search(ru):
        problems.append(f"{what}: the Russian text writes dice with a Latin d")
    dice = sorted(LATIN_DICE.findall(en))
    if sorted(d.replace("к", "d") for d in CYRILLIC_DICE.findall(ru)) != dice:
        problems.append(f"{what}: the Russian text gives other dice than the English one {dice}")
    if sorted(LATIN_DICE.findall(es)) != dice:
        problems.append(f"{what}: the Spanish text gives other dice than the English one {dice}")
    return problems


def duplicates(what, keys):
    seen, problems = set(), []
    for key in keys:
        if key in seen:
            problems.append(f"{what} {key}: listed twice")
        seen.add(key)
    return problems


def finish(name, problems, write):
    """Prints the problems and stops, or calls `write` unless --check was given."""
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(f"{name}: {len(problems)} problems in the rows")
    if "--check" in sys.argv[1:]:
        print(f"{name}: rows pass")
        return
    write()


def write_json(file_name, document):
    OUTPUT_DIR.mkdir(parents=True, exist_ok=True)
    path = OUTPUT_DIR / file_name
    path.write_text(json.dumps(document, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    return path

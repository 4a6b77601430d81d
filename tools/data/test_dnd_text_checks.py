"""The description checks refuse texts that leave out their row's mechanics, and every
catalogue row passes them. Run: python3 -m unittest discover -s tools/data -p 'test_*.py'"""
import pathlib
import subprocess
import sys
import unittest

import dnd_text_checks as checks

FIREBALL = {
    "slug": "fireball", "level": 3, "dc": "dex", "hit": False, "damage_up": False,
    "effects": ["damage,fire,8d6"],
    "description": {
        "en": "Each creature in a 20-foot sphere makes a Dexterity saving throw, taking 8d6 fire damage on a "
              "failure or half on a success. Each slot level above 3 adds 1d6.",
        "ru": "Каждое существо в сфере радиусом 20 футов совершает спасбросок Ловкости и получает 8к6 урона огнём "
              "при провале или половину при успехе. Каждый уровень ячейки выше 3 добавляет 1к6.",
        "es": "Cada criatura en una esfera de 20 pies hace una tirada de salvación de Destreza y recibe 8d6 de "
              "daño de fuego si falla, o la mitad si tiene éxito. Cada nivel de espacio por encima de 3 suma 1d6.",
    },
}
FIRE_BOLT = {
    "slug": "fire_bolt", "level": 0, "dc": "", "hit": True, "damage_up": True, "effects": ["damage,fire,1d10"],
    "description": {
        "en": "Make a ranged spell attack: 1d10 fire damage. The damage becomes 2d10 at level 5, 3d10 at 11, 4d10 at 17.",
        "ru": "Дальнобойная атака заклинанием: 1к10 урона огнём. Урон растёт до 2к10 на 5 уровне, 3к10 на 11, 4к10 на 17.",
        "es": "Haz un ataque de conjuro a distancia: 1d10 de daño de fuego. Sube a 2d10 a nivel 5, 3d10 a 11 y 4d10 a 17.",
    },
}


def spoiled(spell, language, old, new):
    copy = {**spell, "description": dict(spell["description"])}
    copy["description"][language] = copy["description"][language].replace(old, new)
    assert copy["description"][language] != spell["description"][language], (language, old)
    return copy


class SpellTexts(unittest.TestCase):
    def test_complete_texts_pass(self):
        self.assertEqual(checks.spell_problems(FIREBALL, set()), [])
        self.assertEqual(checks.spell_problems(FIRE_BOLT, set()), [])

    def test_a_text_missing_a_mechanic_is_refused(self):
        cases = [
            (FIREBALL, "en", "8d6", "eight dice", "damage dice 8d6"),
            (FIREBALL, "ru", "8к6", "8d6", "Latin d"),
            (FIREBALL, "es", "de fuego", "ardiente", "fire damage"),
            (FIREBALL, "ru", "спасбросок Ловкости", "проверку", "спасбросок Ловкости"),
            (FIREBALL, "en", "Each slot level above 3 adds 1d6.", "", "higher slot"),
            (FIRE_BOLT, "es", "ataque de conjuro", "ataque", "spell attack"),
            (FIRE_BOLT, "en", "4d10 at 17", "4d10 later", "levels 5, 11 and 17"),
        ]
        for spell, language, old, new, expected in cases:
            with self.subTest(language=language, old=old):
                problems = checks.spell_problems(spoiled(spell, language, old, new), set())
                self.assertTrue(any(expected in p for p in problems), problems)

    def test_a_spell_whose_damage_does_not_grow_needs_no_slot_sentence(self):
        fixed = spoiled(FIREBALL, "en", "Each slot level above 3 adds 1d6.", "")
        self.assertEqual(checks.spell_problems(fixed, {"fireball"}), [])

    def test_a_missing_language_is_refused(self):
        spell = {**FIREBALL, "description": {"en": "x", "ru": " ", "es": None}}
        self.assertEqual(checks.spell_problems(spell, set()),
                         ["spell fireball: no ru description", "spell fireball: no es description"])


class FeatureTexts(unittest.TestCase):
    TEXT = {"en": "Regain it when you finish a Short or Long Rest.",
            "ru": "Восстанавливается после короткого или долгого отдыха.",
            "es": "Se recupera tras un descanso corto o largo."}

    def test_the_rest_that_restores_uses_is_named(self):
        feature = {"description": self.TEXT, "limit_refresh": "short_rest", "refresh_table": [[5, "long_rest"]]}
        self.assertEqual(checks.feature_problems("f", feature), [])
        only_long = {"description": {"en": "Once per Long Rest.", "ru": "Раз за долгий отдых.",
                                     "es": "Una vez por descanso largo."}, "limit_refresh": "short_rest"}
        self.assertEqual(len(checks.feature_problems("f", only_long)), 3)

    def test_a_feature_without_uses_needs_only_its_three_texts(self):
        self.assertEqual(checks.feature_problems("f", {"description": self.TEXT}), [])
        self.assertEqual(checks.feature_problems("f", {"description": None}), ["f: no description"])


class Catalogue(unittest.TestCase):
    def test_every_catalogue_row_passes(self):
        script = pathlib.Path(__file__).with_name("dnd_catalogue.py")
        run = subprocess.run([sys.executable, "-B", str(script), "--check"], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr[-4000:])


if __name__ == "__main__":
    unittest.main()

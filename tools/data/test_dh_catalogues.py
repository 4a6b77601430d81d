"""The Daggerheart catalogue generators: committed rows pass, committed JSON is current, bad rows are refused."""
import json
import pathlib
import subprocess
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import dh_beastform_rows  # noqa: E402
import dh_beastforms  # noqa: E402
import dh_common  # noqa: E402
import dh_craft  # noqa: E402
import dh_domain_cards  # noqa: E402
import dh_features  # noqa: E402
import dh_loot  # noqa: E402

GENERATORS = ("dh_domain_cards.py", "dh_features.py", "dh_beastforms.py", "dh_loot.py", "dh_craft.py")


def good_card(**changes):
    row = dh_domain_cards.card("test-card", ("Test", "Тест", "Prueba"), "arcana", 1, "spell", 1,
                               "Deal 1d8 magic damage.", "Нанесите 1к8 магического урона.",
                               "Inflige 1d8 de daño mágico.")
    row.update(changes)
    return row


def loot_rows(rolls):
    return [dh_loot.entry(roll, f"thing_{roll}", ("Thing", "Вещь", "Cosa"), "A thing.", "Вещь.", "Una cosa.")
            for roll in rolls]


class CommittedData(unittest.TestCase):
    def test_every_row_passes(self):
        for script in GENERATORS:
            with self.subTest(script=script):
                run = subprocess.run([sys.executable, "-B", str(HERE / script), "--check"], capture_output=True,
                                     text=True)
                self.assertEqual(run.returncode, 0, run.stderr[-4000:])

    def test_committed_files_match_the_rows(self):
        """A row edited without rerunning its generator leaves the service serving the old text."""
        built = {}
        built.update(dh_domain_cards.build(dh_domain_cards.load_rows()))
        built.update(dh_features.build(dh_features.load_rows(), dh_features.load_reference()))
        built.update(dh_beastforms.build(dh_beastform_rows.FORMS, dh_beastform_rows.ADVANTAGES,
                                         dh_beastform_rows.FEATURES))
        built.update(dh_loot.build(dh_loot.load_tables()))
        built.update(dh_craft.build(dh_craft.RECIPES, dh_craft.known_items()))
        for name, document in built.items():
            with self.subTest(file=name):
                path = dh_common.OUTPUT_DIR / name
                self.assertTrue(path.exists(), f"{name} is not written; run its generator")
                self.assertEqual(json.loads(path.read_text(encoding="utf-8")), document,
                                 f"{name} is stale; run its generator")

    def test_every_domain_has_its_cards_of_levels_1_to_4(self):
        cards = dh_domain_cards.load_rows()
        for domain in dh_common.DOMAINS:
            levels = sorted(row["level"] for row in cards if row["domain"] == domain and row["level"] <= 4)
            self.assertEqual(levels, [1, 1, 1, 2, 2, 3, 3, 4, 4], domain)


class Texts(unittest.TestCase):
    def test_text_triples_are_refused_when_incomplete_or_with_wrong_dice(self):
        cases = {
            "missing Spanish": ("Roll 1d6.", "Бросьте 1к6.", ""),
            "only two texts": ("Roll 1d6.", "Бросьте 1к6."),
            "Latin dice in Russian": ("Roll 1d6.", "Бросьте 1d6.", "Tira 1d6."),
            "Russian dice differ": ("Roll 1d6.", "Бросьте 1к8.", "Tira 1d6."),
            "Spanish dice differ": ("Roll 2d6.", "Бросьте 2к6.", "Tira 1d6."),
        }
        for case, texts in cases.items():
            with self.subTest(case=case):
                self.assertTrue(dh_common.missing_texts("row", texts))
        self.assertEqual(dh_common.missing_texts("row", ("Roll d20+5.", "Бросьте к20+5.", "Tira d20+5.")), [])

    def test_variant_text_appears_only_where_the_variant_differs(self):
        plain = dh_common.localized("Agility", "Бросок Проворства", "Agilidad")
        self.assertNotIn("ru-DHM", plain)
        changed = dh_common.localized("Instinct", "Бросок Инстинкта; цель Обездвижена", "Instinto")
        self.assertEqual(changed["ru-DHM"], "Бросок Чутья; цель Скована")
        self.assertEqual(changed["ru"], "Бросок Инстинкта; цель Обездвижена")
        self.assertNotIn("ru-DHM", dh_common.localized("k", "знание местности", "k"),
                         "a lower-case common word is not a trait name")


class Refusals(unittest.TestCase):
    def test_cards_outside_the_rules_are_refused(self):
        self.assertEqual(dh_domain_cards.row_problems(good_card()), [])
        cases = {
            "level 0": {"level": 0}, "level 11": {"level": 11}, "level as text": {"level": "1"},
            "unknown domain": {"domain": "dread"}, "unknown type": {"type": "ritual"},
            "negative recall": {"recall": -1}, "title without Russian": {"title": ("Test", "", "Prueba")},
            "description without English": {"texts": ("", "Текст к6.", "Texto d6.")},
        }
        for case, change in cases.items():
            with self.subTest(case=case):
                self.assertTrue(dh_domain_cards.row_problems(good_card(**change)))

    def test_a_card_listed_twice_is_refused(self):
        self.assertTrue(dh_domain_cards.check([good_card(), good_card()]))

    def test_beastforms_outside_tiers_1_to_4_are_refused(self):
        base = dict(next(row for row in dh_beastform_rows.FORMS if row["key"] == "agile_scout"))
        args = (dh_beastform_rows.ADVANTAGES, dh_beastform_rows.FEATURES)
        self.assertEqual(dh_beastforms.form_problems(base, *args), [])
        cases = {"tier 0": {"tier": 0}, "tier 5": {"tier": 5}, "no tier": {"tier": None},
                 "unknown advantage": {"advantages": ["fly"]}, "unknown feature": {"features": ["laser"]},
                 "unknown range": {"attack": ("agi", "adjacent", "d4", 0, "physical")},
                 "no advantages on a base form": {"advantages": []}}
        for case, change in cases.items():
            with self.subTest(case=case):
                self.assertTrue(dh_beastforms.form_problems({**base, **change}, *args))

    def test_a_special_form_with_the_wrong_base_ceiling_is_refused(self):
        hybrid = next(row for row in dh_beastform_rows.FORMS if row["key"] == "mythic_hybrid")
        wrong = {**hybrid, "rules": {**hybrid["rules"], "base_max_tier": 2}}
        self.assertTrue(dh_beastforms.form_problems(wrong, dh_beastform_rows.ADVANTAGES, dh_beastform_rows.FEATURES))
        forms = [row for row in dh_beastform_rows.FORMS if row["key"] != "legendary_beast"]
        self.assertTrue(dh_beastforms.check(forms, dh_beastform_rows.ADVANTAGES, dh_beastform_rows.FEATURES))

    def test_loot_tables_with_a_gap_repeat_or_overflow_are_refused(self):
        self.assertEqual(dh_loot.table_problems("item", loot_rows(range(1, 61))), [])
        cases = {
            "gap at 37": [r for r in range(1, 61) if r != 37],
            "missing the lowest roll": range(2, 61),
            "missing the highest roll": range(1, 60),
            "roll 61": list(range(1, 61)) + [61],
        }
        for case, rolls in cases.items():
            with self.subTest(case=case):
                self.assertTrue(dh_loot.table_problems("item", loot_rows(rolls)))
        repeated = loot_rows(range(1, 61)) + loot_rows([5])
        repeated[-1]["slug"] = "other"
        self.assertTrue(dh_loot.table_problems("item", repeated))

    def test_features_must_match_the_reference_table(self):
        reference = dh_features.load_reference()
        rows = dh_features.load_rows()
        self.assertEqual(dh_features.check(rows, reference), [])
        swapped = list(rows)
        first, second = (i for i, row in enumerate(rows) if row["origin_value"] == "clank")
        swapped[first], swapped[second] = swapped[second], swapped[first]
        self.assertTrue(dh_features.check(swapped, reference), "heritage features out of the table's order")
        without = [row for row in rows if row["origin_value"] != "wildborne"]
        self.assertTrue(dh_features.check(without, reference), "a community without its feature")
        unknown = dh_features.feature("ancestry", "dragonborn", "breath", ("B", "Д", "A"), "x", "х", "x")
        self.assertTrue(dh_features.row_problems(unknown, reference))
        untranslated = dh_features.feature("community", "wildborne", "lightfoot", ("L", "Л", "L"), "x", "х", " ")
        self.assertTrue(dh_features.row_problems(untranslated, reference))

    def test_recipes_must_make_a_known_item(self):
        known, teachers = dh_craft.known_items(), dh_craft.recipe_items()
        self.assertEqual(dh_craft.check(dh_craft.RECIPES, known, teachers), [])
        broken = dict(dh_craft.RECIPES[0], makes={"philosophers_stone": 1})
        self.assertTrue(dh_craft.check([broken, dh_craft.RECIPES[1]], known, teachers))
        self.assertTrue(dh_craft.check(dh_craft.RECIPES[:1], known, teachers), "fewer than two recipes")


if __name__ == "__main__":
    unittest.main()

"""Every committed Pathfinder 2 catalogue row passes its generator's checks, and the checks catch faults."""
import copy
import importlib
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
REFERENCE = json.loads((HERE.parent.parent / "client" / "systems" / "pathfinder2" / "reference.json")
                       .read_text(encoding="utf-8"))
GENERATORS = ("pf2_spells", "pf2_feats", "pf2_features", "pf2_pet_feats", "pf2_animals", "pf2_backgrounds")


class Catalogues(unittest.TestCase):
    def test_every_row_passes(self):
        for name in GENERATORS:
            with self.subTest(script=name):
                run = subprocess.run([sys.executable, "-B", str(HERE / f"{name}.py"), "--check"],
                                     capture_output=True, text=True)
                self.assertEqual(run.returncode, 0, run.stderr[-4000:])

    def test_committed_files_match_their_generators(self):
        # A row edited without rerunning its generator would ship texts the checks never saw.
        for name in GENERATORS:
            module = importlib.import_module(name)
            with self.subTest(script=name), tempfile.TemporaryDirectory() as folder:
                written = pathlib.Path(folder) / module.OUTPUT.name
                with mock.patch.object(module, "OUTPUT", written), mock.patch.object(sys, "argv", [name]):
                    module.main()
                committed = json.loads(module.OUTPUT.read_text(encoding="utf-8"))
                self.assertEqual(json.loads(written.read_text(encoding="utf-8")), committed)


class FeatureChecks(unittest.TestCase):
    def setUp(self):
        import pf2_features
        self.features = pf2_features
        self.rows = pf2_features.load_rows()

    def test_origin_follows_the_owner(self):
        cases = {"dwarf": "static_race", "dwarf/rock_dwarf": "static_subrace", "fighter": "static_class",
                 "bard/maestro": "static_subclass", "dwarf/maestro": None, "bard/rock_dwarf": None, "dragon": None}
        for owner, origin in cases.items():
            with self.subTest(owner=owner):
                self.assertEqual(self.features.origin_of(owner, REFERENCE), origin)

    def test_a_heritage_without_a_feature_is_refused(self):
        rows = [row for row in self.rows if row["owner"] != "gnome/umbral"]
        self.assertIn("features: gnome/umbral grants nothing", self.features.all_problems(rows, REFERENCE))

    def test_faulty_rows_are_refused(self):
        base = next(row for row in self.rows if row["slug"] == "rogue-sneak-attack")
        faults = {
            "listed twice": [base, base],
            "Latin d": [dict(base, texts=(base["texts"][0], "1d6 урона", base["texts"][2]))],
            "does not name the dice": [dict(base, dice=["3d6"])],
            "outside 1-5": [dict(base, level=6)],
            "not a key": [dict(base, owner="rogue/assassin")],
            "no es text": [dict(base, texts=(base["texts"][0], base["texts"][1], " "))],
        }
        others = [row for row in self.rows if row["slug"] != base["slug"]]
        for fault, broken in faults.items():
            with self.subTest(fault=fault):
                problems = self.features.all_problems(others + broken, REFERENCE)
                self.assertTrue(any(fault in problem for problem in problems), problems)

    def test_limited_features_refresh_daily(self):
        records = [self.features.record(row, REFERENCE) for row in self.rows]
        limited = [r for r in records if "limit" in r]
        self.assertTrue(limited)
        self.assertTrue(all(r["limit_refresh"] == "day" for r in limited))
        self.assertTrue(all("limit_refresh" not in r for r in records if "limit" not in r))


class AnimalChecks(unittest.TestCase):
    def setUp(self):
        import pf2_animal_rows
        import pf2_animals
        self.animals = pf2_animals
        self.rows = pf2_animal_rows.ANIMALS

    def test_faulty_kinds_are_refused(self):
        wolf = self.rows["wolf"]
        faults = {
            "kind bear is missing": {k: v for k, v in self.rows.items() if k != "bear"},
            "not a companion kind": dict(self.rows, dragon=wolf),
            "not one die expression": dict(self.rows, wolf=dict(wolf, attacks=[dict(wolf["attacks"][0], damage="d8")])),
            "not a skill": dict(self.rows, wolf=dict(wolf, skill="tracking")),
            "size huge": dict(self.rows, wolf=dict(wolf, size="huge")),
            "cannot move": dict(self.rows, wolf=dict(wolf, speed=0, speeds={})),
        }
        for fault, animals in faults.items():
            with self.subTest(fault=fault):
                problems = self.animals.all_problems(animals, REFERENCE)
                self.assertTrue(any(fault in problem for problem in problems), problems)

    def test_finesse_flag_follows_the_trait(self):
        for kind, row in self.rows.items():
            for written, entry in zip(self.animals.record(row)["attacks"], row["attacks"]):
                with self.subTest(kind=kind, attack=entry["name"]):
                    self.assertEqual(written.get("finesse", False), "finesse" in entry["traits"])


class PetFeatChecks(unittest.TestCase):
    def test_master_abilities_are_marked_and_only_for_familiars(self):
        import pf2_pet_feats
        master = next(row for row in pf2_pet_feats.ROWS if row[2])
        written = pf2_pet_feats.record(master)
        self.assertTrue(written["title"]["ru"].endswith("(хозяин)"))
        self.assertTrue(written["description"]["es"].startswith("**Habilidad del amo.**"))
        problems = pf2_pet_feats.all_problems([(master[0], "pet", True, master[3], master[4])])
        self.assertIn(f"pet feat {master[0]}: only a familiar has master abilities", problems)


class BackgroundChecks(unittest.TestCase):
    def setUp(self):
        import pf2_background_rows
        import pf2_backgrounds
        self.backgrounds = pf2_backgrounds
        self.rows = pf2_background_rows.ROWS
        feats = json.loads(pf2_backgrounds.FEATS.read_text(encoding="utf-8"))["feats"]
        self.titles = {feat["id"]: feat["title"] for feat in feats}

    def test_faulty_rows_are_refused(self):
        acolyte = self.rows["acolyte"]
        faults = {
            "scholar has no row": {k: v for k, v in self.rows.items() if k != "scholar"},
            "not in the feat catalogue": dict(self.rows, acolyte=acolyte[:3] + ("student_of_the_canon",) + acolyte[4:]),
            "not two different attributes": dict(self.rows, acolyte=(("int", "int"),) + acolyte[1:]),
            "not skills": dict(self.rows, acolyte=(acolyte[0], ["scribing"]) + acolyte[2:]),
        }
        for fault, rows in faults.items():
            with self.subTest(fault=fault):
                problems = self.backgrounds.all_problems(rows, REFERENCE, self.titles)
                self.assertTrue(any(fault in problem for problem in problems), problems)

    def test_the_description_names_what_the_record_grants(self):
        row = copy.deepcopy(self.rows["warrior"])
        written = self.backgrounds.record(row, REFERENCE, self.titles)
        self.assertEqual(written["feat"], "intimidating_glare")
        self.assertIn("Устрашающий взгляд", written["description"]["ru"])
        self.assertIn("Strength or Constitution", written["description"]["en"])
        uncatalogued = self.backgrounds.record(self.rows["acolyte"], REFERENCE, self.titles)
        self.assertEqual(uncatalogued["feat"], "")
        self.assertIn("Estudioso del canon", uncatalogued["description"]["es"])


if __name__ == "__main__":
    unittest.main()

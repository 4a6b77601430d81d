"""Every committed Pathfinder 2 catalogue row passes its generator's checks."""
import pathlib
import subprocess
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent


class Catalogues(unittest.TestCase):
    def test_every_row_passes(self):
        for script in ("pf2_spells.py", "pf2_feats.py"):
            with self.subTest(script=script):
                run = subprocess.run([sys.executable, "-B", str(HERE / script), "--check"], capture_output=True, text=True)
                self.assertEqual(run.returncode, 0, run.stderr[-4000:])


if __name__ == "__main__":
    unittest.main()

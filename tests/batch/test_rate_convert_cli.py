#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""zelk-batch --rate-convert from the outside: text and JSON figures against
the textbook formulas, joined option values, and the refusals."""
import json
import math
import os
import subprocess
import sys
import unittest

BATCH = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "zelk-batch"


def run(args):
    return subprocess.run([BATCH, *args], capture_output=True, timeout=60)


def as_json(args):
    r = run(["--rate-convert", *args, "--json"])
    assert r.returncode == 0 and r.stderr == b"", r
    return json.loads(r.stdout)


class Figures(unittest.TestCase):
    def test_text_lines(self):
        r = run(["--rate-convert", "--nominal", "6", "--compounding", "12", "--payments", "4"])
        self.assertEqual((r.returncode, r.stderr), (0, b""))
        lines = r.stdout.decode().splitlines()
        self.assertEqual([line.split()[0] for line in lines],
                         ["NOMINAL", "EFFECTIVE", "CONTINUOUS", "PER"])
        self.assertEqual(lines[0], "NOMINAL 6 % a year, compounded 12 times a year")
        self.assertTrue(lines[1].startswith("EFFECTIVE 6.16778118644"), lines[1])
        self.assertTrue(lines[1].endswith(" % a year"))
        self.assertTrue(lines[3].startswith("PER PAYMENT 1.5075"), lines[3])
        self.assertTrue(lines[3].endswith(" % a period, 4 payments a year"), lines[3])

    def test_json_against_the_formulas(self):
        cases = [
            (["--nominal", "6", "--compounding", "12"], 6, 12, None),
            (["--effective", "5", "--compounding", "365", "--payments", "12"], None, 365, 12),
            (["--continuous", "5"], None, 1, None),
            # Without --compounding the nominal rate is compounded per payment.
            (["--effective", "8", "--payments", "4"], None, 4, 4),
            (["--nominal", "-20", "--compounding", "2"], -20, 2, None),
        ]
        for args, nominal, m, p in cases:
            with self.subTest(args=args):
                got = as_json(args)
                kind, rate = args[0], float(args[1])
                if kind == "--nominal":
                    cont = m * math.log1p(rate / 100 / m)
                elif kind == "--effective":
                    cont = math.log1p(rate / 100)
                else:
                    cont = rate / 100
                want = {"nominal": m * math.expm1(cont / m) * 100,
                        "effective": math.expm1(cont) * 100, "continuous": cont * 100}
                if p is not None:
                    want["per_payment"] = math.expm1(cont / p) * 100
                self.assertEqual(sorted(got), sorted(want))
                for key, value in want.items():
                    self.assertAlmostEqual(got[key], value, delta=1e-12 * max(1, abs(value)))
        self.assertAlmostEqual(as_json(["--nominal", "6", "--compounding", "12"])["effective"],
                               6.1678, delta=5e-5)
        self.assertAlmostEqual(as_json(["--continuous", "5"])["effective"], 5.1271, delta=5e-5)

    def test_joined_values_and_any_order(self):
        spread = run(["--rate-convert", "--nominal", "6", "--compounding", "12", "--payments",
                      "4", "--json"])
        joined = run(["--json", "--payments=4", "--compounding=12", "--nominal=6",
                      "--rate-convert"])
        self.assertEqual((spread.returncode, joined.returncode), (0, 0))
        self.assertEqual(joined.stdout, spread.stdout)


class Refusals(unittest.TestCase):
    def test_refused_with_one_line(self):
        cases = [
            (["--effective", "-100"], b"an effective rate must be above -100 %"),
            (["--effective", "-150"], b"an effective rate must be above -100 %"),
            (["--nominal", "-1200", "--compounding", "12"], b"at or below -100 % effective"),
            (["--continuous", "-5000"], b"-100 % effective"),
            (["--nominal", "6", "--compounding", "0"], b"compoundings a year must be a whole"),
            (["--nominal", "6", "--compounding", "2.5"], b"compoundings a year must be a whole"),
            (["--effective", "6", "--payments", "0.5"], b"payments a year must be a whole"),
            (["--effective", "6", "--payments", "-4"], b"payments a year must be a whole"),
            (["--nominal", "6", "--effective", "5", "--compounding", "2"],
             b"give one rate, not both --nominal and --effective"),
            (["--effective", "5", "--continuous", "5"], b"give one rate"),
            ([], b"--rate-convert needs a rate"),
            (["--payments", "12"], b"--rate-convert needs a rate"),
            (["--nominal", "6"], b"--nominal needs --compounding"),
            (["--effective", "x"], b"--effective needs a number, not \"x\""),
            (["--effective"], b"--effective needs a value"),
            (["--effective", "5", "--rate", "3"], b"--rate does not go with --rate-convert"),
            (["--effective", "5", "--effective", "6"], b"--effective is given twice"),
        ]
        for args, needle in cases:
            with self.subTest(args=args):
                r = run(["--rate-convert", *args])
                self.assertEqual((r.returncode, r.stdout), (2, b""))
                lines = r.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, r.stderr)
                self.assertTrue(lines[0].startswith("zelk-batch: "), lines[0])
                self.assertIn(needle.decode(), lines[0])
        r = run(["--rate-convert=1", "--effective", "5"])
        self.assertEqual((r.returncode, r.stdout), (2, b""))
        self.assertIn(b"--rate-convert takes no value", r.stderr)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=1)

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""zelk-batch --cash-flows with a dated file: text and JSON results against
the spreadsheets' published example, the file shapes, and the refusal of a
file that mixes dated and undated rows."""
import datetime
import json
import os
import subprocess
import sys
import tempfile
import unittest

BATCH = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "zelk-batch"

# The spreadsheets' XNPV and XIRR help example: XNPV(9 %) = 2086.6476,
# XIRR = 37.3362535 %.
FUND = (b"# a fund\nDate,Amount\n2008-01-01,-10000\n2008-03-01,2750\n"
        b"2008-10-30,4250\n2009-02-15,3250\n2009-04-01,2750\n")
FUND_ROWS = [("2008-01-01", -10000), ("2008-03-01", 2750), ("2008-10-30", 4250),
             ("2009-02-15", 3250), ("2009-04-01", 2750)]


def run(args, stdin=b""):
    return subprocess.run([BATCH, *args], input=stdin, capture_output=True, timeout=120)


def xnpv(rows, rate):
    first = datetime.date.fromisoformat(rows[0][0])
    return sum(a / (1 + rate / 100) ** ((datetime.date.fromisoformat(d) - first).days / 365)
               for d, a in rows)


class DatedFiles(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def write(self, data):
        path = os.path.join(self.dir.name, "dated.csv")
        with open(path, "wb") as f:
            f.write(data)
        return path

    def ok(self, args, stdin=b""):
        r = run(args, stdin)
        self.assertEqual((r.returncode, r.stderr), (0, b""))
        return r.stdout.decode()

    def test_text_lines(self):
        out = self.ok(["--cash-flows", self.write(FUND), "--rate", "9"])
        lines = [line.split(" ", 1) for line in out.splitlines()]
        self.assertEqual([name for name, _ in lines], ["NPV", "IRR", "MIRR", "PAYBACK"])
        values = dict(lines)
        self.assertAlmostEqual(float(values["NPV"]), 2086.6476, delta=5e-5)
        self.assertAlmostEqual(float(values["NPV"]), xnpv(FUND_ROWS, 9), delta=1e-9)
        self.assertAlmostEqual(float(values["IRR"]), 37.3362535, delta=1e-6)
        self.assertEqual(values["MIRR"], "none: not defined for dated flows, which have no periods")
        self.assertEqual(values["PAYBACK"], "2009-04-01")

    def test_json(self):
        out = self.ok(["--cash-flows", self.write(FUND), "--rate=9", "--json"])
        result = json.loads(out)
        self.assertEqual(sorted(result), ["irr", "npv", "payback"])
        self.assertAlmostEqual(result["npv"], xnpv(FUND_ROWS, 9), delta=1e-9)
        self.assertEqual(len(result["irr"]), 1)
        self.assertAlmostEqual(xnpv(FUND_ROWS, result["irr"][0]), 0, delta=1e-9)
        self.assertEqual(result["payback"], "2009-04-01")
        # Never paid back: null.
        never = self.ok(["--cash-flows", "-", "--rate", "5", "--json"],
                        b"2020-01-01,-100\n2021-01-01,50\n2022-01-01,-10\n")
        self.assertIsNone(json.loads(never)["payback"])
        self.assertEqual(json.loads(never)["irr"], [])

    def test_irr_alone_and_two_roots(self):
        # -100, +230, -132 a year apart (365 days): 10 % and 20 % a year.
        out = self.ok(["--cash-flows", "-"], b"2001-01-01,-100\n2002-01-01,230\n2003-01-01,-132\n")
        name, *rates = out.split()
        self.assertEqual(name, "IRR")
        self.assertEqual(len(rates), 2)
        for got, want in zip(map(float, rates), [10, 20]):
            self.assertLess(abs(got - want), 1e-10 * want)
        as_json = json.loads(self.ok(["--cash-flows", "-", "--json"],
                                     b"2001-01-01,-100\n2002-01-01,230\n2003-01-01,-132\n"))
        self.assertEqual(as_json, {"irr": [float(r) for r in rates]})

    def test_spreadsheet_shapes_give_the_same_results(self):
        want = self.ok(["--cash-flows", self.write(FUND), "--rate", "9", "--json"])
        shapes = {
            "semicolons": b"Datum;Betrag\n" + b"".join(
                d.encode() + b";" + str(a).encode() + b"\n" for d, a in FUND_ROWS),
            "tabs and CRLF": b"".join(
                d.encode() + b"\t" + str(a).encode() + b"\r\n" for d, a in FUND_ROWS),
            "quoted, unsorted": b"\"2008-01-01\",\"-10,000\"\n\"2009-04-01\",\"2,750\"\n"
                                b"\"2008-10-30\",\"4,250\"\n\"2008-03-01\",2750\n"
                                b"\"2009-02-15\",3250\n",
        }
        for name, data in shapes.items():
            with self.subTest(shape=name):
                got = json.loads(self.ok(["--cash-flows", "-", "--rate", "9", "--json"], data))
                self.assertAlmostEqual(got["npv"], json.loads(want)["npv"], delta=1e-9)
                self.assertEqual(got["irr"], json.loads(want)["irr"])
                self.assertEqual(got["payback"], "2009-04-01")

    def test_refusals(self):
        cases = [
            (b"2020-01-01,-100\n# note\n250\n",
             b"zelk-batch: standard input: line 3: this row has no date and the rows above have "
             b"one: dated and undated rows do not mix (the line reads: 250)\n"),
            (b"-100\n2020-06-01,250\n",
             b"zelk-batch: standard input: line 2: this row has a date and the rows above have "
             b"none: dated and undated rows do not mix (the line reads: 2020-06-01,250)\n"),
            (b"2020-01-01,-100\n2021-02-29,250\n",
             b"zelk-batch: standard input: line 2: 2021-02-29 is not a date: February 2021 has "
             b"28 days (the line reads: 2021-02-29,250)\n"),
            (b"1500-01-01,-100\n",
             b"zelk-batch: standard input: line 1: 1500-01-01 is outside the calendar: dates "
             b"start at 1582-10-15 (the line reads: 1500-01-01,-100)\n"),
        ]
        for data, message in cases:
            with self.subTest(data=data):
                r = run(["--cash-flows", "-", "--rate", "5"], data)
                self.assertEqual((r.returncode, r.stdout, r.stderr), (2, b"", message))
        r = run(["--cash-flows", self.write(FUND), "--rate", "5", "--reinvest-rate", "3"])
        self.assertEqual((r.returncode, r.stdout), (2, b""))
        self.assertIn(b"--reinvest-rate does not go with dated flows", r.stderr)

    def test_undated_files_unchanged(self):
        out = self.ok(["--cash-flows", "-", "--rate", "5"], b"-100\n230\n-132\n")
        self.assertEqual([line.split()[0] for line in out.splitlines()],
                         ["NPV", "NFV", "IRR", "MIRR", "PAYBACK"])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=1)

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""zelk-batch --bond from the outside: the spreadsheet help's PRICE and
YIELD bonds as text lines and JSON, figures against a price summed here
from the coupon dates, options in any order and joined, and the refusals
with their exit status."""
import json
import os
import subprocess
import sys
import unittest

BATCH = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "zelk-batch"
KEYS = ["price", "yield", "accrued", "dirty", "duration", "mduration"]


def run(args):
    return subprocess.run([BATCH, *args], capture_output=True, timeout=60)


def as_json(args):
    r = run(["--bond", *args, "--json"])
    assert r.returncode == 0 and r.stderr == b"", r
    return json.loads(r.stdout)


def summed_price(coupon, yield_, periods, first, accrued_fraction, frequency=2, redemption=100):
    """The clean price summed payment by payment: `periods` coupons, the
    first `first` of a period away."""
    c = 100 * coupon / 100 / frequency
    v = 1 + yield_ / 100 / frequency
    dirty = sum(c / v ** (k + first) for k in range(periods)) + redemption / v ** (periods - 1 + first)
    return dirty - c * accrued_fraction


class Figures(unittest.TestCase):
    def test_text_lines_at_full_precision(self):
        r = run(["--bond", "2008-02-15", "2017-11-15", "--coupon", "5.75", "--yield", "6.5"])
        self.assertEqual((r.returncode, r.stderr), (0, b""))
        lines = r.stdout.decode().splitlines()
        self.assertEqual([line.split(" ")[0] for line in lines], KEYS)
        values = {line.split(" ")[0]: line.split(" ")[1] for line in lines}
        # PRICE = 94.63436162 in the spreadsheet help; every digit printed
        # reads back to the double.
        self.assertTrue(values["price"].startswith("94.634361621"), values["price"])
        self.assertGreaterEqual(len(values["price"]), 16)
        self.assertEqual(values["yield"], "6.5")
        self.assertEqual(values["accrued"], "1.4375")  # 90 of 180 days of 2.875
        self.assertEqual(repr(float(values["price"])), values["price"])

    def test_json_against_a_summed_price(self):
        # 2008-02-15 to 2017-11-15 on 30/360: 20 coupons, the first 90 of
        # 180 days away, half a period accrued.
        got = as_json(["2008-02-15", "2017-11-15", "--coupon", "5.75", "--yield", "6.5"])
        self.assertEqual(sorted(got), sorted(KEYS))
        self.assertAlmostEqual(got["price"], summed_price(5.75, 6.5, 20, 0.5, 0.5), delta=1e-11)
        self.assertAlmostEqual(got["dirty"], got["price"] + got["accrued"], delta=1e-12)
        self.assertAlmostEqual(got["mduration"], got["duration"] / 1.0325, delta=1e-12)
        # DURATION of the help's 30-year bond: 10.9191453.
        long_bond = as_json(["2018-07-01", "2048-01-01", "--coupon", "8", "--yield", "9",
                             "--basis", "1"])
        self.assertAlmostEqual(long_bond["duration"], 10.9191453, delta=5e-8)

    def test_yield_from_a_price(self):
        # YIELD = 6.5 % for the help's price 95.04287.
        got = as_json(["2008-02-15", "2016-11-15", "--price", "95.04287", "--coupon", "5.75"])
        self.assertAlmostEqual(got["yield"], 6.5, delta=1e-6)
        self.assertEqual(got["price"], 95.04287)
        # Quarterly, actual/365, redeemed at 102: back to the yield it came from.
        args = ["2023-11-10", "2026-02-28", "--coupon", "3", "--redemption", "102",
                "--frequency", "4", "--basis", "3"]
        forward = as_json([*args, "--yield", "4.5"])
        back = as_json([*args, "--price", repr(forward["price"])])
        self.assertAlmostEqual(back["yield"], 4.5, delta=1e-10)

    def test_options_in_any_order_and_joined(self):
        spread = run(["--bond", "2024-01-10", "2034-01-10", "--coupon", "5", "--yield", "4",
                      "--frequency", "1", "--basis", "2", "--redemption", "101"])
        joined = run(["--basis=2", "--redemption=101", "--bond=2024-01-10", "2034-01-10",
                      "--yield=4", "--frequency=1", "--coupon=5"])
        self.assertEqual((spread.returncode, joined.returncode), (0, 0))
        self.assertEqual(joined.stdout, spread.stdout)


class Refusals(unittest.TestCase):
    def test_refused_with_one_line_and_status_2(self):
        good = ["2024-01-10", "2034-01-10", "--coupon", "5"]
        cases = [
            (["2034-01-10", "2024-01-10", "--coupon", "5", "--yield", "4"],
             "--bond SETTLEMENT: settlement must come before maturity"),
            (["2023-02-29", "2034-01-10", "--coupon", "5", "--yield", "4"],
             "--bond SETTLEMENT: 2023-02-29 is not a date"),
            (["2024-01-10", "10000-01-01", "--coupon", "5", "--yield", "4"],
             "--bond MATURITY: "),
            (["2024-01-10"], "--bond needs two dates"),
            ([*good[:2], "--yield", "4"], "--bond needs --coupon"),
            (good, "--bond needs --yield PCT or --price PRICE"),
            ([*good, "--yield", "4", "--price", "99"], "give one of --yield and --price"),
            ([*good, "--yield", "-200"], "--yield: the yield must be above -100 %"),
            ([*good, "--yield", "nan"], "--yield: "),
            ([*good, "--price", "0"], "--price: the price must be above 0"),
            ([*good, "--price", "abc"], "--price needs a number, not \"abc\""),
            ([*good, "--yield", "4", "--frequency", "12"], "--frequency: coupons a year"),
            ([*good, "--yield", "4", "--frequency", "2.5"], "--frequency needs a whole number"),
            ([*good, "--yield", "4", "--basis", "5"], "--basis: the day-count basis must be 0 to 4"),
            ([*good, "--yield", "4", "--redemption", "-1"], "--redemption: "),
            (["2024-01-10", "2034-01-10", "--coupon", "-5", "--yield", "4"], "--coupon: "),
            ([*good, "--yield", "4", "--yield", "5"], "--yield is given twice"),
            ([*good, "--yield", "4", "--rate", "5"], "--rate does not go with --bond"),
            ([*good, "--yield"], "--yield needs a value"),
            # The last period's price at -100 % a period is the most it can be.
            (["2024-01-10", "2024-05-31", "--coupon", "4", "--price", "500"], "--price: no yield"),
        ]
        for args, needle in cases:
            with self.subTest(args=args):
                r = run(["--bond", *args])
                self.assertEqual((r.returncode, r.stdout), (2, b""))
                lines = r.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, r.stderr)
                self.assertTrue(lines[0].startswith("zelk-batch: "), lines[0])
                self.assertIn(needle, lines[0])
        r = run(["--bond", "2024-01-10", "2034-01-10", "--coupon", "5", "--yield", "4",
                 "--json=1"])
        self.assertEqual((r.returncode, r.stdout), (2, b""))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=1)

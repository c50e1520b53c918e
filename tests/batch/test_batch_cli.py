#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""zelk-batch from the outside: options, refusals, bad bytes, long input,
and the JSON it writes."""
import json
import math
import os
import re
import resource
import subprocess
import sys
import tempfile
import unittest

BATCH = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "zelk-batch"


def run(args, stdin=b""):
    return subprocess.run([BATCH, *args], input=stdin, capture_output=True, timeout=120)


def peak_kib(args, stdin):
    """Peak resident memory of one run, from the child's rusage."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    result = run(args, stdin)
    after = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    return result, max(after, before)


class Options(unittest.TestCase):
    def test_help_and_version(self):
        for option in ("--help", "-h"):
            r = run([option])
            self.assertEqual(r.returncode, 0, option)
            self.assertIn(b"Usage: zelk-batch", r.stdout, option)
        r = run(["--version"])
        self.assertEqual(r.returncode, 0)
        self.assertRegex(r.stdout.decode(), r"^zelk-batch \d+\.\d+")

    def test_unknown_option_is_refused(self):
        r = run(["--frobnicate", "1"])
        self.assertEqual(r.returncode, 2)
        self.assertEqual(r.stdout, b"")
        self.assertIn(b"--frobnicate", r.stderr)

    def test_joined_values_read_as_spread_ones(self):
        with tempfile.TemporaryDirectory() as tmp:
            flows = os.path.join(tmp, "flows.csv")
            with open(flows, "w") as f:
                f.write("-100\n230\n-132\n")
            state = os.path.join(tmp, "state.json")
            for joined, spread in (
                (["--days=2026-01-01", "2026-03-01"], ["--days", "2026-01-01", "2026-03-01"]),
                (["--date-add=2026-01-31", "30"], ["--date-add", "2026-01-31", "30"]),
                (["--cash-flows=" + flows, "--rate=5"], ["--cash-flows", flows, "--rate", "5"]),
                (["--cash-flows", flows, "--rate=5", "--reinvest-rate=3"],
                 ["--cash-flows", flows, "--rate", "5", "--reinvest-rate", "3"]),
                (["--state=" + state, "--display", "2"], ["--state", state, "--display", "2"]),
            ):
                a, b = run(joined), run(spread)
                self.assertEqual((a.returncode, a.stdout, a.stderr),
                                 (b.returncode, b.stdout, b.stderr), joined)
                self.assertEqual(a.returncode, 0, a.stderr)

    def test_one_output_only(self):
        for args in (["--json", "--display", "1"], ["--display", "--schedule", "1"],
                     ["--schedule", "--json", "1"]):
            r = run(args)
            self.assertEqual(r.returncode, 2, args)
            self.assertEqual(r.stdout, b"", args)
            self.assertIn(b"choose one output", r.stderr, args)
        self.assertEqual(run(["--json", "--json", "1"]).returncode, 0)

    def test_joined_value_to_a_plain_option_is_refused(self):
        r = run(["--json=yes", "1"])
        self.assertEqual(r.returncode, 2)
        self.assertIn(b"--json takes no value", r.stderr)


class Refusals(unittest.TestCase):
    def check_refused(self, args, stdin=b"", needle=b""):
        r = run(args, stdin)
        self.assertEqual(r.returncode, 2, r.stderr)
        self.assertEqual(r.stdout, b"")
        self.assertEqual(r.stderr.count(b"\n"), 1, "one line on standard error")
        self.assertIn(needle, r.stderr)

    def test_character_without_key(self):
        self.check_refused(["12", "3Q"], needle=b"'Q' at argument 2, position 2")

    def test_bytes_from_stdin(self):
        for bad, name in ((b"\x00", b"0x00"), (b"\xff\xfe", b"0xFF"), (b"\xc3\xa9", b"0xC3"),
                          (b"N", b"'N'"), (b"\x1b", b"0x1B")):
            with self.subTest(bad=bad):
                self.check_refused([], b"12+" + bad + b"3", needle=name)

    def test_invalid_utf8_argument(self):
        self.check_refused(["1\n2+", b"12\xc3\x28"], needle=b"0xC3 at argument 2, position 3")

    def test_refused_after_many_good_keys(self):
        self.check_refused([], b"1\n2+" * 100000 + b"?", needle=b"byte 400001")


class Runs(unittest.TestCase):
    def test_stdin_and_crlf(self):
        r = run([], b"6\r\n3-")
        self.assertEqual(r.returncode, 0)
        self.assertEqual(r.stdout.decode().split(), ["0.00", "6", "3", "3.00"])

    def test_error_is_printed_then_told(self):
        r = run(["--display", "1\n0/"])
        self.assertEqual((r.returncode, r.stdout), (1, b"ERROR\n"))
        self.assertEqual(r.stderr.count(b"\n"), 1)

    def test_million_keys_in_flat_memory(self):
        small, small_kib = peak_kib([], b"12+" * 3000)
        big, big_kib = peak_kib([], b"12+" * 340000)
        self.assertEqual(small.returncode, 0)
        self.assertEqual(big.returncode, 0)
        lines = big.stdout.decode().splitlines()
        self.assertEqual(lines[-1].strip(), f"{12 * 340000:,.2f}".replace(",", ""))
        self.assertLess(big_kib - small_kib, 4096, "memory grew with the input")

    def test_million_keys_as_arguments(self):
        # One argument holds at most 128 KiB on Linux: ten of 100,002 keys.
        # Each gap between arguments ends the entry, so each sums on its own.
        arg = "12+" * 33334
        small, small_kib = peak_kib([arg[:3000]], b"")
        big, big_kib = peak_kib([arg] * 10, b"")
        self.assertEqual(small.returncode, 0)
        self.assertEqual(big.returncode, 0, big.stderr)
        lines = big.stdout.decode().splitlines()
        self.assertEqual(lines[-1].strip(), f"{12 * 33334 * 10:.2f}")
        self.assertLess(big_kib - small_kib, 4096, "memory grew with the input")


class Json(unittest.TestCase):
    def test_fields(self):
        r = run(["--json", "5\n3+", "7m.2", "tb"])
        self.assertEqual(r.returncode, 0)
        j = json.loads(r.stdout)
        self.assertEqual(j["x"], 7)
        self.assertEqual(j["y"], 8)
        self.assertEqual(j["regs"][12], 7)
        self.assertEqual(len(j["regs"]), 20)
        self.assertEqual(set(j["fin"]), {"n", "i", "pv", "pmt", "fv"})
        self.assertEqual(j["display"], "          7.00")
        self.assertFalse(j["error"])
        self.assertEqual(j["decimals"], 2)
        self.assertEqual(j["prompt"], 0)
        self.assertEqual(j["tape"][-1], "7")

    def test_numbers_read_back_exactly(self):
        r = run(["--json", "1\n3/", "2\n3/"])
        j = json.loads(r.stdout)
        self.assertEqual(j["x"], 2 / 3)
        self.assertEqual(j["y"], 1 / 3)

    def test_error_and_entry(self):
        j = json.loads(run(["--json", "1\n0/"]).stdout)
        self.assertTrue(j["error"])
        self.assertEqual(j["display"], " ERROR ")
        self.assertEqual(j["error_number"], 1)
        j = json.loads(run(["--json", "1.5x"]).stdout)
        self.assertTrue(j["entry"])
        self.assertEqual(j["display"], "         1.5E+")

    def test_infinity_as_string(self):
        j = json.loads(run(["--json", "1x999"]).stdout)
        self.assertEqual(j["x"], "inf")
        self.assertTrue(math.isinf(float(j["x"])))


class Schedule(unittest.TestCase):
    def test_csv_of_a_loan(self):
        r = run(["--schedule", "30bn", "6.5bi", "200000v", "ppp"])
        self.assertEqual(r.returncode, 0)
        rows = r.stdout.decode().split("\r\n")
        self.assertEqual(rows[0], "period,payment,interest,principal,balance,cumulative_interest")
        self.assertEqual(len(rows), 362)  # header, 360 rows, the empty end
        self.assertTrue(rows[1].startswith("1,1264.14,1083.33,"))
        self.assertTrue(rows[360].startswith("360,"))

    def test_money_in_cents(self):
        # The 30-year loan of 200,000 at 6.5 % a year, paid monthly: every
        # amount a plain decimal with exactly two places, as the table shows.
        r = run(["--schedule", "30bn", "6.5bi", "200000v", "p"])
        self.assertEqual(r.returncode, 0)
        rows = [line.split(",") for line in r.stdout.decode().split("\r\n")[1:-1]]
        self.assertEqual(len(rows), 360)
        money = re.compile(r"-?(0|[1-9][0-9]*)\.[0-9]{2}")
        balance = 200000.0
        interest_sum = 0
        for k, (period, payment, interest, principal, left, cumulative) in enumerate(rows, 1):
            self.assertEqual(period, str(k))
            for value in (payment, interest, principal, left, cumulative):
                self.assertTrue(money.fullmatch(value), f"period {k}: {value}")
            self.assertEqual(payment, "1264.14")
            # Interest is whole cents, so the printed sum is exact.
            interest_sum += round(float(interest) * 100)
            self.assertEqual(round(float(cumulative) * 100), interest_sum, f"period {k}")
            # Each rounded to the nearest cent on its own: within a cent.
            self.assertAlmostEqual(float(payment), float(interest) + float(principal), delta=0.011)
            self.assertAlmostEqual(balance - float(principal), float(left), delta=0.011)
            balance = float(left)
        self.assertLess(abs(balance), 1.0, "the loan is paid off at the end")

    def test_no_loan_is_refused(self):
        r = run(["--schedule", "12n"])
        self.assertEqual(r.returncode, 2)
        self.assertEqual(r.stdout, b"")
        self.assertEqual(r.stderr.count(b"\n"), 1)
        self.assertIn(b"no amortization schedule", r.stderr)


class State(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.dir.name, "state.json")

    def tearDown(self):
        self.dir.cleanup()

    def test_continues_across_calls(self):
        self.assertEqual(run(["--state", self.path, "30bn", "6.5bi", "200000v"]).returncode, 0)
        r = run(["--state", self.path, "--display", "ppp"])
        self.assertEqual(r.stdout, b"1264.14\n")
        j = json.loads(run(["--state", self.path, "--json"]).stdout)
        self.assertEqual(j["fin"]["n"], 360)
        self.assertEqual(j["tape"][-1], "1264.14")

    def test_entry_is_ended_before_keeping(self):
        run(["--state", self.path, "12"])
        j = json.loads(run(["--state", self.path, "--json", "3"]).stdout)
        self.assertEqual((j["x"], j["y"]), (3, 12))

    def test_window_worksheets_ride_along(self):
        # The window's cash-flow and bond worksheets come back unchanged
        # after keys pressed here.
        run(["--state", self.path, "1"])
        kept = json.load(open(self.path))
        kept["flows"] = {"rows": [[-1000, 1], [600, 2]], "rate": 10, "reinvest": None}
        kept["bond"] = {"settlement": "2008-02-15", "maturity": "2017-11-15", "coupon": 5.75,
                        "redemption": 100, "frequency": 4, "basis": 3, "given": "price",
                        "value": 97.5}
        with open(self.path, "w") as f:
            json.dump(kept, f)
        self.assertEqual(run(["--state", self.path, "2+"]).returncode, 0)
        after = json.load(open(self.path))
        self.assertEqual(after["stack"][0], 3)
        self.assertEqual((after["flows"], after["bond"]), (kept["flows"], kept["bond"]))

    def test_bad_file_is_refused_and_untouched(self):
        with open(self.path, "w") as f:
            f.write('{"format": "zelk-state", "version": 1, "stack": [')
        before = open(self.path, "rb").read()
        r = run(["--state", self.path, "5\n"])
        self.assertEqual(r.returncode, 2)
        self.assertEqual(r.stdout, b"")
        self.assertIn(b"not usable", r.stderr)
        self.assertEqual(open(self.path, "rb").read(), before)

    def test_without_option_nothing_is_written(self):
        cwd = os.getcwd()
        os.chdir(self.dir.name)
        try:
            run(["5\n"])
        finally:
            os.chdir(cwd)
        self.assertEqual(os.listdir(self.dir.name), [])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=1)

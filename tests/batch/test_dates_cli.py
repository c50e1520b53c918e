#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""zelk-batch --days and --date-add from the outside: plain and JSON output,
negative day counts, reversed dates, and refusals."""
import datetime
import json
import os
import subprocess
import sys
import tempfile
import unittest

BATCH = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "zelk-batch"


def run(args):
    return subprocess.run([BATCH, *args], capture_output=True, timeout=60)


def python_days(first, second):
    return (datetime.date.fromisoformat(second) - datetime.date.fromisoformat(first)).days


class Days(unittest.TestCase):
    def test_plain_and_json(self):
        # (first, second, 30/360 days); actual days come from Python's calendar.
        cases = (
            ("2024-01-31", "2024-03-31", 60),
            ("2024-01-15", "2024-03-31", 76),
            ("2023-02-28", "2023-03-31", 33),
            ("2024-03-31", "2024-01-15", -75),
            ("2001-01-01", "2000-01-01", -360),
            ("1582-10-15", "9999-12-31", 3030196),
        )
        for first, second, basis360 in cases:
            with self.subTest(first=first, second=second):
                actual = python_days(first, second)
                r = run(["--days", first, second])
                self.assertEqual((r.returncode, r.stderr), (0, b""))
                self.assertEqual(r.stdout.decode(), f"{actual} {basis360}\n")
                r = run(["--json", "--days", first, second])
                self.assertEqual(r.returncode, 0)
                self.assertEqual(json.loads(r.stdout), {"actual": actual, "days360": basis360})
                self.assertEqual(r.stdout.decode(),
                                 f'{{"actual": {actual}, "days360": {basis360}}}\n')


class DateAdd(unittest.TestCase):
    def test_plain_and_json(self):
        cases = (("2026-12-31", "60"), ("2024-03-01", "-1"), ("2024-01-01", "-30"),
                 ("2000-02-28", "+1"), ("9999-12-30", "1"), ("1582-10-16", "-1"),
                 ("1582-10-15", "3074323"), ("2024-06-15", "0"))
        for start, days in cases:
            with self.subTest(start=start, days=days):
                expected = datetime.date.fromisoformat(start) + datetime.timedelta(int(days))
                r = run(["--date-add", start, days])
                self.assertEqual((r.returncode, r.stderr), (0, b""))
                self.assertEqual(r.stdout.decode(),
                                 f"{expected.isoformat()} {expected.strftime('%A')}\n")
                r = run(["--json", "--date-add", start, days])
                self.assertEqual(r.returncode, 0)
                self.assertEqual(json.loads(r.stdout),
                                 {"date": expected.isoformat(), "weekday": expected.strftime("%A")})

    def test_known_example(self):
        self.assertEqual(run(["--date-add", "2026-12-31", "60"]).stdout, b"2027-03-01 Monday\n")


class Refusals(unittest.TestCase):
    def check_refused(self, args, needle):
        r = run(args)
        self.assertEqual(r.returncode, 2, r.stderr)
        self.assertEqual(r.stdout, b"")
        self.assertEqual(r.stderr.count(b"\n"), 1, "one line on standard error")
        self.assertTrue(r.stderr.endswith(b"\n"))
        self.assertIn(needle.encode(), r.stderr)

    def test_bad_dates(self):
        for args, needle in (
            (["--days", "2023-02-29", "2024-01-01"], "February 2023 has 28 days"),
            (["--days", "2024-01-01", "1582-10-14"], "dates start at 1582-10-15"),
            (["--days", "10000-01-01", "2024-01-01"], "dates end at 9999-12-31"),
            (["--days", "2024-1-05", "2024-01-05"], "YYYY-MM-DD"),
            (["--json", "--days", "text", "2024-01-05"], "YYYY-MM-DD"),
            (["--days", "", "2024-01-05"], "no date given"),
            (["--days", "2024-01-05\n", "2024-01-05"], "not a date"),
            (["--date-add", "2024-02-30", "1"], "February 2024 has 29 days"),
        ):
            with self.subTest(args=args):
                self.check_refused(args, needle)

    def test_bad_day_counts(self):
        for n, needle in (("9e18", "not a number of days"), ("1.5", "not a number of days"),
                          ("--30", "not a number of days"), ("", "not a number of days"),
                          ("-", "not a number of days"), ("30 ", "not a number of days"),
                          ("99999999999999999999", "outside the range"),
                          ("-99999999999999999999", "outside the range")):
            with self.subTest(n=n):
                self.check_refused(["--date-add", "2024-01-01", n], needle)

    def test_results_outside_the_calendar(self):
        for args, needle in (
            (["--date-add", "9999-12-31", "1"], "after 9999-12-31"),
            (["--date-add", "1582-10-15", "-1"], "before 1582-10-15"),
            (["--date-add", "2024-01-01", "9000000000000000000"], "outside the range"),
            (["--date-add", "2024-01-01", "9223372036854775807"], "after 9999-12-31"),
            (["--json", "--date-add", "2024-01-01", "-9223372036854775808"], "before 1582-10-15"),
        ):
            with self.subTest(args=args):
                self.check_refused(args, needle)

    def test_wrong_operands_and_options(self):
        state_dir = tempfile.TemporaryDirectory()
        self.addCleanup(state_dir.cleanup)
        state = os.path.join(state_dir.name, "state.json")
        for args, needle in (
            (["--days", "2024-01-01"], "--days DATE1 DATE2"),
            (["--days", "2024-01-01", "2024-01-02", "2024-01-03"], "--days DATE1 DATE2"),
            (["--date-add", "2024-01-01"], "--date-add DATE N"),
            (["--display", "--days", "2024-01-01", "2024-01-02"], "only --json"),
            (["--state", state, "--date-add", "2024-01-01", "1"], "only --json"),
        ):
            with self.subTest(args=args):
                self.check_refused(args, needle)
        self.assertFalse(os.path.exists(state), "a refused date command keeps no state")

    def test_help_names_the_commands(self):
        r = run(["--help"])
        self.assertIn(b"--days DATE1 DATE2", r.stdout)
        self.assertIn(b"--date-add DATE N", r.stdout)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=1)

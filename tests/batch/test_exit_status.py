#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""zelk-batch's exit statuses: 0 done, 1 for an error left on the display or
output that could not be written, 2 for bad usage or bad input."""
import json
import os
import subprocess
import sys
import unittest

BATCH = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "zelk-batch"


def run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kw):
    return subprocess.run([BATCH, *args], stdout=stdout, stderr=stderr, timeout=60, **kw)


class ErrorOnTheDisplay(unittest.TestCase):
    # (keys, error number the display must show after the last key, or 0)
    CASES = (
        ("6 3 -", 0),
        ("1\n0/", 1),         # a division by zero
        ("1\n0/5", 0),        # the next key clears the error
        ("bg", 2),            # a mean with no data
        ("tn", 5),            # AMORT with n not whole (0 periods)
        ("5h!", 6),           # the factorial of a negative number
        ("1\n0/ 2\n3+", 0),
        ("2\n3+ 1\n0/", 1),   # an error at the end counts, not the earlier sums
    )

    def test_status_and_message_for_every_output(self):
        for keys, number in self.CASES:
            for mode in ([], ["--display"], ["--json"]):
                with self.subTest(keys=keys, mode=mode):
                    r = run([*mode, keys])
                    self.assertEqual(r.returncode, 1 if number else 0, r.stderr)
                    self.assertNotEqual(r.stdout, b"", "the output is printed as usual")
                    if not number:
                        self.assertEqual(r.stderr, b"")
                        continue
                    j = json.loads(run(["--json", keys]).stdout)
                    self.assertEqual(j["error_number"], number)
                    self.assertNotEqual(j["error_reason"], "")
                    want = f"zelk-batch: the display shows error {number}: {j['error_reason']}\n"
                    self.assertEqual(r.stderr.decode(), want)

    def test_error_line_comes_after_the_output(self):
        r = run(["--display", "1\n0/"], stderr=subprocess.STDOUT)
        self.assertEqual(r.returncode, 1)
        lines = r.stdout.decode().splitlines()
        self.assertEqual(len(lines), 2)
        self.assertEqual(lines[0], "ERROR")
        self.assertTrue(lines[1].startswith("zelk-batch: the display shows error 1: "))

    def test_schedule_is_printed_then_the_error_told(self):
        r = run(["--schedule", "30bn", "6.5bi", "200000v", "p", "1\n0/"])
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stdout.count(b"\r\n"), 361)
        self.assertIn(b"shows error 1", r.stderr)


class OutputNotWritten(unittest.TestCase):
    # Outputs small enough for one buffer and one far larger than any buffer.
    ARGS = (
        ["6 3 -"],
        ["--json", "1\n3/"],
        ["--help"],
        ["--version"],
        ["--days", "2024-01-31", "2024-03-31"],
        ["--schedule", "30bn", "6.5bi", "200000v", "p"],
    )

    def check_failed(self, r):
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stderr.count(b"\n"), 1, r.stderr)
        self.assertIn(b"cannot write the output", r.stderr)

    def test_full_disk(self):
        for args in self.ARGS:
            with self.subTest(args=args), open("/dev/full", "wb") as full:
                r = run(args, stdout=full)
                self.check_failed(r)
                self.assertIn(b"No space left", r.stderr)

    def test_closed_pipe_with_sigpipe_ignored(self):
        # Python ignores SIGPIPE and, without restore_signals, so does the
        # child: writing to a pipe nobody reads then fails with EPIPE.
        for args in self.ARGS:
            with self.subTest(args=args):
                read, write = os.pipe()
                os.close(read)
                try:
                    r = run(args, stdout=write, restore_signals=False)
                finally:
                    os.close(write)
                self.check_failed(r)

    def test_closed_standard_output(self):
        r = run(["6 3 -"], stdout=None, preexec_fn=lambda: os.close(1))
        self.check_failed(r)

    def test_error_shown_and_output_lost(self):
        with open("/dev/full", "wb") as full:
            r = run(["1\n0/"], stdout=full)
        self.assertEqual(r.returncode, 1)
        self.assertIn(b"shows error 1", r.stderr)
        self.assertIn(b"cannot write the output", r.stderr)


class BadUsage(unittest.TestCase):
    CASES = (
        (["--frobnicate"], b"unknown option"),
        (["--state"], b"needs a file name"),
        (["12Q"], b"presses no key"),
        (["--schedule", "12n"], b"no amortization schedule"),
        (["--days", "2024-02-30", "2024-03-01"], b"2024-02-30"),
        (["--date-add", "2024-01-01"], b"two operands"),
    )

    def test_refused_with_status_2_and_no_output(self):
        for args, needle in self.CASES:
            with self.subTest(args=args):
                r = run(args)
                self.assertEqual(r.returncode, 2, r.stderr)
                self.assertEqual(r.stdout, b"")
                self.assertEqual(r.stderr.count(b"\n"), 1, r.stderr)
                self.assertIn(needle, r.stderr)

    def test_help_lists_every_status(self):
        text = run(["--help"]).stdout.decode()
        block = text[text.index("Exit status:"):]
        for status in ("0", "1", "2", "3"):
            self.assertRegex(block, rf"(?m)^  {status}  \S")
        self.assertIn('"inf", "-inf" or "nan"', text)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=1)

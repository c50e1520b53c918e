#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""zelk-batch --keys and --keys-roff: the key list the Keys window shows,
as text and as the man pages' KEYS section."""
import os
import subprocess
import sys
import unittest

BATCH = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "zelk-batch"


def run(*args):
    return subprocess.run([BATCH, *args], capture_output=True, timeout=60)


class KeyList(unittest.TestCase):
    def test_text_has_a_line_per_key_that_presses_it(self):
        r = run("--keys")
        self.assertEqual(r.returncode, 0)
        lines = r.stdout.decode().splitlines()
        self.assertEqual(len(lines), 39)
        typed = [line.split()[0] for line in lines]
        self.assertEqual(len(set(typed)), 39)
        for c in "0123456789+-*/.%!":
            self.assertIn(c, typed)

    def test_roff_has_an_entry_per_key_and_stays_ascii(self):
        r = run("--keys-roff")
        self.assertEqual(r.returncode, 0)
        self.assertEqual(r.stdout.count(b".TP\n"), 39)
        r.stdout.decode("ascii")

    def test_help_names_both(self):
        text = run("--help").stdout.decode()
        self.assertIn("--keys ", text)
        self.assertIn("--keys-roff", text)

    def test_installed_man_pages_carry_the_keys(self):
        # Made at build time beside the program's build folder, when built.
        made = os.path.join(os.path.dirname(BATCH), "..", "package-files", "zelk.1")
        if not os.path.exists(made):
            self.skipTest("manual pages not built")
        page = open(made, encoding="ascii").read()
        self.assertIn(".SH KEYS\n", page)
        self.assertIn(".SH KEYS\n" + run("--keys-roff").stdout.decode(), page)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The examples of the zelk-batch manual page, run: each command prints
what the page shows under it (standard output, then standard error), and
`echo $?` shows the status of the command before it."""
import os
import re
import subprocess
import sys
import unittest

BATCH = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "zelk-batch"
PAGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "man",
                    "zelk-batch.1")


def unroff(line):
    """The text a roff line shows in a no-fill block."""
    line = line.replace("\\-", "-").replace("\\\\", "\\")
    return re.sub(r"\\f[BIRP]", "", line)


def examples():
    """[(command, [shown lines])] of the EXAMPLES section, in order."""
    with open(PAGE, encoding="utf-8") as f:
        text = f.read()
    section = text.split(".SH EXAMPLES", 1)[1].split("\n.SH ", 1)[0]
    found = []
    for block in re.findall(r"^\.nf\n(.*?)^\.fi$", section, re.S | re.M):
        for line in block.splitlines():
            line = unroff(line)
            if line.startswith("$ "):
                found.append((line[2:], []))
            else:
                found[-1][1].append(line)
    return found


class ManPageExamples(unittest.TestCase):
    def test_every_example_prints_what_the_page_shows(self):
        env = dict(os.environ, PATH=os.path.dirname(BATCH) + os.pathsep + os.environ["PATH"])
        shown = examples()
        self.assertGreaterEqual(len(shown), 6)
        status = None
        for command, lines in shown:
            with self.subTest(command=command):
                if command == "echo $?":
                    self.assertEqual(lines, [str(status)])
                    continue
                run = subprocess.run(["bash", "-c", command], env=env, capture_output=True,
                                     text=True, timeout=60)
                status = run.returncode
                self.assertEqual((run.stdout + run.stderr).splitlines(), lines)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

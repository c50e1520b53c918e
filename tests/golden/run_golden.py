#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the cases of one golden file against zelk-batch.

A case is a line "$ ARGS" (split at blanks; the two characters \\n stand for
a newline, which presses Ent) followed by the exact
lines zelk-batch must print, up to a blank line or the next case. A line
"[exit N]" in a case gives the exit status it must end with (0 when none
does). Lines starting with "#" are comments. A file without a case fails.
"""
import re
import subprocess
import sys


def cases(path):
    current = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.startswith("#"):
                continue
            if line.startswith("$ "):
                if current:
                    yield current
                current = (number, [a.replace("\\n", "\n") for a in line[2:].split()], [], 0)
            elif line == "":
                if current:
                    yield current
                current = None
            elif current and re.fullmatch(r"\[exit \d+\]", line):
                current = current[:3] + (int(line[6:-1]),)
            elif current:
                current[2].append(line)
    if current:
        yield current


def main():
    batch, path = sys.argv[1], sys.argv[2]
    ran = failed = 0
    for number, args, expected, status in cases(path):
        ran += 1
        result = subprocess.run([batch, *args], capture_output=True, text=True, timeout=30)
        got = result.stdout.splitlines()
        if result.returncode != status or got != expected:
            failed += 1
            print(f"{path}:{number}: zelk-batch {' '.join(args)!r}")
            print(f"  exit status {result.returncode} (expected {status}); "
                  f"stderr: {result.stderr.strip()}")
            print("  expected:\n" + "\n".join("    |" + l for l in expected))
            print("  received:\n" + "\n".join("    |" + l for l in got))
    if ran == 0:
        print(f"{path}: no case ran")
        return 1
    print(f"{path}: {ran - failed} of {ran} cases passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Readers of outside input read no more than their limits into memory,
whatever they are fed: an endless stream, a huge file, a line without an
end, too many rows. Each is refused with one line and status 2, and the
run's peak memory stays small."""
import os
import subprocess
import sys
import tempfile
import unittest

BATCH = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "zelk-batch"
# A run of zelk-batch is a few MiB; every limit here is far below this.
MOST_KIB = 64 * 1024

# Runs the command in a fresh interpreter, so that the peak memory it
# reports is that one run's alone.
MEASURE = """
import resource, subprocess, sys
with open(sys.argv[1], "rb") as stdin:
    r = subprocess.run(sys.argv[2:], stdin=stdin, capture_output=True, timeout=120)
sys.stdout.write("%d %d\\n" % (r.returncode, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss))
sys.stdout.flush()
sys.stderr.buffer.write(r.stderr)
"""


def measured(args, stdin_path="/dev/null"):
    """(status, peak KiB, standard error) of one zelk-batch run."""
    r = subprocess.run([sys.executable, "-c", MEASURE, stdin_path, BATCH, *args],
                       capture_output=True, timeout=180)
    status, kib = map(int, r.stdout.split())
    return status, kib, r.stderr.decode(errors="replace")


class ReaderLimits(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def file(self, name, writer):
        path = os.path.join(self.tmp.name, name)
        with open(path, "wb") as f:
            writer(f)
        return path

    def check_refused(self, args, stdin_path="/dev/null", says=""):
        status, kib, err = measured(args, stdin_path)
        self.assertEqual(status, 2, err)
        self.assertEqual(err.count("\n"), 1, err)
        self.assertIn(says, err)
        self.assertLess(kib, MOST_KIB, f"{args}: {kib} KiB")

    def test_cash_flow_files(self):
        endless_line = self.file("line.csv", lambda f: f.write(b"1" * (50 << 20)))
        many_rows = self.file("rows.csv", lambda f: f.write(b"-1\n" + b"1\n" * 2_000_000))
        dated_rows = self.file("dated.csv", lambda f: f.write(
            b"2024-01-01,-1\n" + b"2024-01-02,1\n" * 200_000))
        self.check_refused(["--cash-flows", "/dev/zero"])
        self.check_refused(["--cash-flows", "-"], stdin_path="/dev/zero")
        self.check_refused(["--cash-flows", endless_line], says="line 1")
        self.check_refused(["--cash-flows", many_rows])
        self.check_refused(["--cash-flows", dated_rows, "--rate", "5"])

    def test_state_files(self):
        huge = self.file("huge.json", lambda f: f.write(b"{" + b" " * (100 << 20) + b"}"))
        before = os.stat(huge)
        self.check_refused(["--state", huge, "1"], says="not usable")
        self.check_refused(["--state", "/dev/zero", "1"])
        after = os.stat(huge)
        self.assertEqual((before.st_size, before.st_mtime_ns), (after.st_size, after.st_mtime_ns))

    def test_keys_from_an_endless_stream_of_one_bad_byte(self):
        self.check_refused([], stdin_path="/dev/zero", says="presses no key")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

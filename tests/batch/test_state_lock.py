#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""zelk-batch --state beside other Zelks: it waits for the file's lock,
gives up with status 3 leaving the file as it was, takes turns with another
run, and sets aside a file changed behind it."""
import fcntl
import json
import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest

BATCH = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "zelk-batch"
# Far beyond the two seconds a run waits: only a hung run reaches it.
PATIENCE = 120


def read(path, mode="rb"):
    with open(path, mode) as f:
        return f.read()


def run(args, stdin=b""):
    return subprocess.run([BATCH, *args], input=stdin, capture_output=True, timeout=PATIENCE)


class LockedState(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.dir.name, "state.json")

    def tearDown(self):
        self.dir.cleanup()

    def hold_lock(self):
        """The lock as the window holds it, from this process."""
        f = open(self.path + ".lock", "a")
        fcntl.flock(f, fcntl.LOCK_EX)
        return f

    def x(self):
        return json.loads(run(["--state", self.path, "--json"]).stdout)["x"]

    def test_busy_file_is_left_as_it_was(self):
        self.assertEqual(run(["--state", self.path, "7"]).returncode, 0)
        before = read(self.path)
        for args, stdin in ((["1", "2", "+"], b""), ([], b"1\n2+"), (["--json", "9"], b"")):
            with self.subTest(args=args), self.hold_lock():
                r = run(["--state", self.path, *args], stdin)
                self.assertEqual(r.returncode, 3, r.stderr)
                self.assertEqual(r.stdout, b"")
                self.assertEqual(r.stderr.count(b"\n"), 1, r.stderr)
                self.assertIn(b"in use by another Zelk", r.stderr)
                self.assertIn(self.path.encode(), r.stderr)
                self.assertEqual(read(self.path), before)
        # Let go, the same keys run.
        r = run(["--state", self.path, "--display", "1", "2", "+"])
        self.assertEqual((r.returncode, r.stdout), (0, b"3.00\n"), r.stderr)

    def test_busy_missing_file_stays_missing(self):
        with self.hold_lock():
            self.assertEqual(run(["--state", self.path, "5"]).returncode, 3)
        self.assertFalse(os.path.exists(self.path))

    def test_waits_for_a_holder_that_lets_go(self):
        lock = self.hold_lock()
        waiting = subprocess.Popen([BATCH, "--state", self.path, "--display", "4"],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        time.sleep(0.3)  # most likely waiting by now; if not it simply finds the lock free
        lock.close()
        out, err = waiting.communicate(timeout=PATIENCE)
        self.assertEqual((waiting.returncode, out), (0, b"4.00\n"), err)

    def test_lock_file_that_cannot_be_made(self):
        missing = os.path.join(self.dir.name, "none", "state.json")
        r = run(["--state", missing, "5"])
        self.assertEqual(r.returncode, 2)
        self.assertEqual(r.stderr.count(b"\n"), 1)
        self.assertIn(b"state.json.lock", r.stderr)

    def test_concurrent_runs_take_turns(self):
        self.assertEqual(run(["--state", self.path, "0"]).returncode, 0)
        runs_each = 8
        failures = []

        def add(amount):
            for _ in range(runs_each):
                r = run(["--state", self.path, str(amount), "+"])
                if r.returncode != 0:
                    failures.append(r.stderr)

        workers = [threading.Thread(target=add, args=(a,)) for a in (1, 100)]
        for w in workers:
            w.start()
        for w in workers:
            w.join()
        self.assertEqual(failures, [])
        # Each run read what the one before it wrote: no sum is lost.
        self.assertEqual(self.x(), runs_each * 101)
        self.assertFalse(os.path.exists(self.path + ".conflict"))
        self.assertEqual(os.stat(self.path + ".lock").st_mode & 0o777, 0o600)

    def test_file_replaced_during_a_run_is_set_aside(self):
        self.assertEqual(run(["--state", self.path, "10"]).returncode, 0)
        syscall = None
        p = subprocess.Popen([BATCH, "--state", self.path, "--display"], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            syscall = "/proc/%d/syscall" % p.pid
            # It has read the file once it waits on standard input (read, fd 0).
            deadline = time.monotonic() + PATIENCE
            while not read(syscall, "r").startswith("0 0x0 ") and time.monotonic() < deadline:
                time.sleep(0.01)
        except OSError:
            p.kill()
            p.wait()
            self.skipTest("cannot see what zelk-batch waits on")
        theirs = run(["--json", "20"]).stdout  # anything else written there
        with open(self.path + ".new", "wb") as f:
            f.write(theirs)
        os.replace(self.path + ".new", self.path)
        out, err = p.communicate(b"1+", timeout=PATIENCE)
        self.assertEqual((p.returncode, out), (0, b"11.00\n"), err)
        self.assertEqual(err.count(b"\n"), 1, err)
        self.assertIn((self.path + ".conflict").encode(), err)
        self.assertEqual(read(self.path + ".conflict"), theirs)
        self.assertEqual(self.x(), 11)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=1)

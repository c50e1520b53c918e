#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""zelk-batch --state keeps what it does not use: the window's cash-flow
worksheet in the state file comes back as it was."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

BATCH = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "zelk-batch"


class KeptFlows(unittest.TestCase):
    def test_flows_survive_a_batch_run(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "state.json")
            # A first run writes a state file; the worksheet is then put in
            # as the window would keep it.
            r = subprocess.run([BATCH, "--state", path, "5"], capture_output=True, timeout=60)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(path, encoding="utf-8") as f:
                state = json.load(f)
            flows = {"rows": [[-1000, 1], [250, 5]], "rate": 7.5, "reinvest": None}
            state["flows"] = flows
            with open(path, "w", encoding="utf-8") as f:
                json.dump(state, f)
            r = subprocess.run([BATCH, "--state", path, "3+"], capture_output=True, timeout=60)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(path, encoding="utf-8") as f:
                after = json.load(f)
            self.assertEqual(after["flows"], flows)
            self.assertEqual(after["stack"][0], 8, "the keys ran on the kept X")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""zelk-batch --cash-flows from the outside: text and JSON results, standard
input, the refusals of bad files and bad options, and the exit status."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

BATCH = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "zelk-batch"


def run(args, stdin=b""):
    return subprocess.run([BATCH, *args], input=stdin, capture_output=True, timeout=120)


def npv(flows, rate):
    return sum(f / (1 + rate / 100) ** j for j, f in enumerate(flows))


TWO_ROOTS = b"# an outlay, a receipt, a last payment\n-100\n230\n\n-132\n"


class Files(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def write(self, data):
        path = os.path.join(self.dir.name, "flows.txt")
        with open(path, "wb") as f:
            f.write(data)
        return path


class Results(Files):
    def text_results(self, args, stdin=b""):
        r = run(args, stdin)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stderr, b"")
        return [line.split(" ", 1) for line in r.stdout.decode().splitlines()]

    def test_text_lines_in_order(self):
        lines = self.text_results(["--cash-flows", self.write(TWO_ROOTS), "--rate", "5"])
        self.assertEqual([name for name, _ in lines], ["NPV", "NFV", "IRR", "MIRR", "PAYBACK"])
        values = dict(lines)
        flows = [-100, 230, -132]
        self.assertAlmostEqual(float(values["NPV"]), npv(flows, 5), delta=1e-12)
        self.assertAlmostEqual(float(values["NFV"]), npv(flows, 5) * 1.05**2, delta=1e-12)
        irr = [float(x) for x in values["IRR"].split()]
        self.assertEqual(len(irr), 2)
        for got, want in zip(irr, [10, 20]):
            self.assertLess(abs(got - want), 1e-10 * want)
        mirr = ((230 * 1.05) / (100 + 132 / 1.05**2)) ** 0.5 - 1
        self.assertAlmostEqual(float(values["MIRR"]), mirr * 100, delta=1e-12)
        self.assertEqual(values["PAYBACK"], "1")

    def test_json_reads_back_to_the_text_numbers(self):
        path = self.write(b"-1000\n250,5\n")
        text = dict(self.text_results(["--cash-flows", path, "--rate", "3"]))
        r = run(["--json", "--cash-flows", path, "--rate", "3"])
        self.assertEqual(r.returncode, 0, r.stderr)
        result = json.loads(r.stdout)
        self.assertEqual(list(result), ["npv", "nfv", "irr", "mirr", "payback"])
        self.assertEqual(result["npv"], float(text["NPV"]))
        self.assertEqual(result["nfv"], float(text["NFV"]))
        self.assertEqual(result["irr"], [float(text["IRR"])])
        self.assertEqual(result["mirr"], float(text["MIRR"]))
        self.assertEqual(result["payback"], 5)
        self.assertAlmostEqual(result["npv"], npv([-1000] + [250] * 5, 3), delta=1e-10)

    def test_standard_input_gives_the_same(self):
        from_file = run(["--cash-flows", self.write(TWO_ROOTS), "--rate", "7"]).stdout
        from_stdin = run(["--cash-flows", "-", "--rate", "7"], TWO_ROOTS)
        self.assertEqual(from_stdin.returncode, 0)
        self.assertEqual(from_stdin.stdout, from_file)

    def test_without_rate_only_irr(self):
        self.assertEqual(self.text_results(["--cash-flows", "-"], b"-100\n110\n"), [["IRR", "10"]])
        r = run(["--cash-flows", "-", "--json"], b"-100\n110\n")
        self.assertEqual(json.loads(r.stdout), {"irr": [10]})

    def test_reinvest_rate_changes_only_mirr(self):
        base = dict(self.text_results(["--cash-flows", "-", "--rate", "5"], TWO_ROOTS))
        other = dict(self.text_results(
            ["--cash-flows", "-", "--rate", "5", "--reinvest-rate", "12"], TWO_ROOTS))
        for name in ("NPV", "NFV", "IRR", "PAYBACK"):
            self.assertEqual(other[name], base[name])
        mirr = ((230 * 1.12) / (100 + 132 / 1.05**2)) ** 0.5 - 1
        self.assertAlmostEqual(float(other["MIRR"]), mirr * 100, delta=1e-12)

    def test_none_with_reasons(self):
        lines = self.text_results(["--cash-flows", "-", "--rate", "5"], b"100\n50,3\n")
        self.assertEqual(lines[2:], [["IRR", "none: all flows of one sign"],
                                     ["MIRR", "none: there is no negative flow"],
                                     ["PAYBACK", "none"]])
        lines = self.text_results(["--cash-flows", "-"], b"-1\n102\n")
        self.assertEqual(lines, [["IRR", "none: no root in the range"]])
        r = run(["--cash-flows", "-", "--rate", "5", "--json"], b"0\n0,3\n")
        self.assertEqual(json.loads(r.stdout),
                         {"npv": 0, "nfv": 0, "irr": [], "mirr": None, "payback": None})

    def test_overflow_is_none_not_infinity(self):
        lines = dict(self.text_results(["--cash-flows", "-", "--rate", "-50"], b"0\n1,99999\n"))
        self.assertTrue(lines["NPV"].startswith("none: "), lines["NPV"])
        r = run(["--cash-flows", "-", "--rate", "-50", "--json"], b"0\n1,99999\n")
        self.assertIsNone(json.loads(r.stdout)["npv"])

    def test_largest_file(self):
        rows = ["-5e8"] + [f"{(j * 7919) % 3000 - 1000},{1 + (j * 104729) % 99999}"
                           for j in range(1, 10000)]
        r = run(["--cash-flows", "-", "--rate", "0.0001", "--json"],
                ("\n".join(rows) + "\n").encode())
        self.assertEqual(r.returncode, 0, r.stderr)
        result = json.loads(r.stdout)
        self.assertGreater(len(result["irr"]), 0)
        self.assertIsInstance(result["npv"], float)


class Spreadsheets(Results):
    """Files as spreadsheets save them read as the plain file does."""

    def test_spreadsheet_files_give_the_same_results(self):
        plain = self.text_results(["--cash-flows", self.write(TWO_ROOTS), "--rate", "5"])
        files = {
            "header": b"Amount,Count\n-100,1\n230,1\n-132,1\n",
            "semicolons": b"-100;1\n230;1\n-132;1\n",
            "German": b"\xef\xbb\xbfBetrag;Anzahl\r\n\"-100,00\";1\r\n230,00;1\r\n\"-132\";1\r\n",
            "quoted": b'"Amount","Count"\n"-100.00",1\n"230.00",1\n"-132.00",1\n',
            "tabs": b"Amount\tCount\n-100\t1\n230,0\t1\n-132\t1\n",
        }
        for name, data in files.items():
            with self.subTest(name):
                self.assertEqual(
                    self.text_results(["--cash-flows", self.write(data), "--rate", "5"]), plain)

    def test_grouped_amounts(self):
        lines = self.text_results(["--cash-flows", "-", "--rate", "0"],
                                  b'"-1,000.00",1\n"1,250.50",2\n')
        self.assertEqual(dict(lines)["NPV"], "1501")
        lines = self.text_results(["--cash-flows", "-", "--rate", "0"],
                                  b'"-1.000,00";1\n"1.250,50";2\n')
        self.assertEqual(dict(lines)["NPV"], "1501")


class Refusals(Files):
    def check_refused(self, args, stdin=b"", needle=b""):
        r = run(args, stdin)
        self.assertEqual(r.returncode, 2, r.stderr)
        self.assertEqual(r.stdout, b"")
        self.assertEqual(r.stderr.count(b"\n"), 1, "one line on standard error")
        self.assertIn(needle, r.stderr)

    def test_bad_lines_are_named(self):
        too_many = b"-1\n" + b"1\n" * 10000
        cases = [(b"-100\n\nabc\n", b"line 3"),
                 (b"-100\n5,0\n", b"line 2"),
                 (b"# first\n-100,2\n", b"line 2"),
                 (b"-100\n5,2.5\n", b"line 2"),
                 (b"-100\ninf\n", b"line 2"),
                 (too_many, b"line 10001"),
                 (b"# nothing\n", b"no cash flows")]
        for text, needle in cases:
            with self.subTest(text=text[:20]):
                self.check_refused(["--cash-flows", self.write(text), "--rate", "5"],
                                   needle=needle)
                self.check_refused(["--cash-flows", "-"], text, needle=b"standard input")

    def test_refusal_quotes_the_line(self):
        cases = [(b"-100\n230;1;7\n", b"line 2: more fields than an amount and a count "
                  b"(the line reads: 230;1;7)"),
                 (b'"-1,000.00",1x\n', b'line 1: the count "1x" is not a whole number from '
                  b'1 to 99999 (the line reads: "-1,000.00",1x)'),
                 (b"-100,1\n230;1\n", b'line 2: the fields are separated by ";" here, '
                  b'by "," on line 1 (the line reads: 230;1)')]
        for text, message in cases:
            with self.subTest(text=text):
                self.check_refused(["--cash-flows", "-"], text,
                                   needle=b"zelk-batch: standard input: " + message + b"\n")

    def test_bad_options(self):
        path = self.write(TWO_ROOTS)
        cases = [(["--cash-flows", path, "--rate", "abc"], b"--rate"),
                 (["--cash-flows", path, "--rate", "-100"], b"--rate"),
                 (["--cash-flows", path, "--rate", "5,5"], b"--rate"),
                 (["--cash-flows", path, "--rate"], b"--rate"),
                 (["--cash-flows", path, "--rate", "5", "--reinvest-rate", "x"],
                  b"--reinvest-rate"),
                 (["--cash-flows", path, "--reinvest-rate", "5"], b"--reinvest-rate"),
                 (["--cash-flows", path, "--display"], b"--display"),
                 (["--cash-flows"], b"--cash-flows"),
                 (["--cash-flows", os.path.join(self.dir.name, "missing")], b"missing")]
        for args, needle in cases:
            with self.subTest(args=args[2:]):
                self.check_refused(args, needle=needle)

    def test_options_in_any_order(self):
        path = self.write(TWO_ROOTS)
        a = run(["--rate", "5", "--json", "--cash-flows", path])
        b = run(["--cash-flows", path, "--json", "--rate", "5"])
        self.assertEqual((a.returncode, a.stdout), (0, b.stdout))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=1)

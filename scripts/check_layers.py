#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Includes point down the layers only.

The layers are read from the README's Layout section, the block between
the two "layers" marks: one line per layer, the top first; folders on one
line are neighbours and include nothing of each other. A file may include
its own folder and any folder on a lower line, nothing else.

A folder split into rooms (ui/, ui/qt/) holds no source file outside
them, and the keypad widget's header is included only by the rooms that
own the widget: the windows above them reach the calculator through the
document.

    check_layers.py [ROOT]       checks the tree at ROOT (default: here)
    check_layers.py --self-test  shows that a wrong include is caught
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# Headers that only some rooms may include, and those rooms.
PRIVATE = {"ui/qt/calculator/calc_widget.h": ("ui/qt/calculator", "ui/qt/window")}


def read_layers(root):
    text = open(os.path.join(root, "README.md"), encoding="utf-8").read()
    block = re.search(r"<!-- layers -->\s*```\n(.*?)```\s*<!-- /layers -->", text, re.S)
    if not block:
        sys.exit("check_layers: README.md has no layers block")
    layers = []
    for line in block.group(1).splitlines():
        folders = [w.rstrip("/") for w in line.split() if w.endswith("/")]
        if folders:
            layers.append(folders)
    # Lowest first, so that a folder's rank is its height.
    return {folder: height for height, row in enumerate(reversed(layers)) for folder in row}


def folder_of(path, ranks):
    """The deepest known folder that holds `path`."""
    best = None
    for folder in ranks:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def violations(root, ranks):
    found = []
    for folder in ranks:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root)
                here = folder_of(path, ranks)
                text = open(os.path.join(root, path), encoding="utf-8").read()
                for m in INCLUDE.finditer(text):
                    line = text.count("\n", 0, m.start()) + 1
                    owners = PRIVATE.get(m.group(1))
                    if owners is not None and here not in owners:
                        found.append(f"{path}:{line}: {here}/ includes {m.group(1)}, "
                                     f"which only {' and '.join(o + '/' for o in owners)} may")
                    there = folder_of(m.group(1), ranks)
                    if there is None or there == here:
                        continue
                    if ranks[there] >= ranks[here]:
                        found.append(f"{path}:{line}: {here}/ includes {m.group(1)} "
                                     f"({there}/ is not below it)")
    return found + outside_rooms(root, ranks)


def outside_rooms(root, ranks):
    """Source files in a folder that is split into rooms but in none of them."""
    found = []
    parents = {os.path.dirname(f) for f in ranks if "/" in f} - set(ranks)
    for parent in sorted(parents):
        for dirpath, _, files in os.walk(os.path.join(root, parent)):
            for name in sorted(files):
                path = os.path.relpath(os.path.join(dirpath, name), root)
                if name.endswith((".h", ".cpp")) and folder_of(path, ranks) is None:
                    found.append(f"{path}: in {parent}/ but in none of its rooms")
    return found


def check(root):
    found = violations(root, read_layers(root))
    for v in found:
        print(v)
    if found:
        print(f"check_layers: {len(found)} include(s) against the layers")
        return 1
    print("check_layers: every include points down")
    return 0


def self_test(root):
    """A copy of the tree with one include added the wrong way must fail."""
    cases = [("engine/calculator.cpp", '#include "keys/dispatcher.h"'),
             ("finance/tvm.cpp", '#include "mathstat/statistics.h"'),
             ("ui/calculator/tape.cpp", '#include "ui/qt/window/main_window.h"'),
             ("ui/calculator/tape.cpp", '#include "ui/files/state_file.h"'),
             ("ui/text/ui_text.cpp", '#include "ui/platform/canvas.h"'),
             ("ui/qt/money/schedule_window.cpp", '#include "ui/qt/sheets/sheet_window.h"'),
             ("ui/qt/platform/canvas_qt.cpp", '#include "ui/qt/calculator/zoom.h"'),
             ("ui/qt/sheets/sheet_window.cpp", '#include "ui/qt/calculator/calc_widget.h"'),
             ("ui/stray.cpp", "// a source file in no room")]
    failures = 0
    for victim, line in cases:
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copy(os.path.join(root, "README.md"), tmp)
            for folder in read_layers(root):
                src = os.path.join(root, folder)
                if os.path.isdir(src) and not os.path.exists(os.path.join(tmp, folder)):
                    shutil.copytree(src, os.path.join(tmp, folder))
            clean = subprocess.run([sys.executable, __file__, tmp], capture_output=True)
            with open(os.path.join(tmp, victim), "a", encoding="utf-8") as f:
                f.write("\n" + line + "\n")
            bad = subprocess.run([sys.executable, __file__, tmp], capture_output=True)
            ok = clean.returncode == 0 and bad.returncode == 1 and victim.encode() in bad.stdout
            print(("caught " if ok else "MISSED ") + f"{line} in {victim}")
            failures += not ok
    return 1 if failures else 0


if __name__ == "__main__":
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
        sys.exit(self_test(here))
    sys.exit(check(sys.argv[1] if len(sys.argv) > 1 else here))

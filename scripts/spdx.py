#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every source file names its licence in an SPDX line at the top (after a
script's #! line).

    spdx.py check [ROOT]  lists the files without one, fails if any
    spdx.py add [ROOT]    adds the line where it is missing
"""
import os
import sys

LICENCE = "SPDX-License-Identifier: MIT"
SKIP = {".git", "build", "corpus", "data", "i18n", "docs"}


def comment_for(path):
    name = os.path.basename(path)
    if name.endswith((".cpp", ".h")):
        return "// "
    if name.endswith((".py", ".sh", ".cmake")) or name == "CMakeLists.txt" or path.endswith(".ci/run"):
        return "# "
    return None


def sources(root):
    for dirpath, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIP and not d.startswith("build"))
        for name in sorted(files):
            path = os.path.join(dirpath, name)
            if comment_for(path):
                yield path


def has_line(text):
    lines = text.split("\n", 2)
    first = lines[1] if text.startswith("#!") and len(lines) > 1 else lines[0]
    return LICENCE in first


def main(argv):
    if len(argv) < 2 or argv[1] not in ("check", "add"):
        print(__doc__)
        return 2
    root = os.path.abspath(argv[2] if len(argv) > 2 else ".")
    missing = []
    for path in sources(root):
        text = open(path, encoding="utf-8").read()
        if has_line(text):
            continue
        missing.append(os.path.relpath(path, root))
        if argv[1] == "add":
            line = comment_for(path) + LICENCE + "\n"
            if text.startswith("#!"):
                first, _, rest = text.partition("\n")
                text = first + "\n" + line + rest
            else:
                text = line + text
            open(path, "w", encoding="utf-8").write(text)
    if argv[1] == "add":
        print(f"{len(missing)} files given the line")
        return 0
    for path in missing:
        print(f"{path}: no '{LICENCE}' line at the top")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The window's translations: the template i18n/zelk.ts and one
i18n/zelk_LANG.ts per language, kept with Debian's Qt 6 lupdate. English,
the code's own language, needs only the texts with plural forms ("1 day",
"2 days"): i18n/zelk_en.ts holds those alone (lupdate -pluralonly).

    translations.py update [ROOT]  rewrites the template and every
                                   translation from the texts in the code
    translations.py check [ROOT]   fails when the template and the code
                                   disagree, or a translation misses a text,
                                   leaves one unfinished or drops a %1 or &,
                                   or the desktop entry or AppStream file
                                   lacks a text in a language the window has
    translations.py --self-test    shows that each of those faults is caught
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")
# The window's texts live in app/ and ui/; ui/ marks its own with uiText,
# which lupdate is told to read as translate().
SOURCES = ["app", "ui"]
OPTIONS = ["-silent", "-no-obsolete", "-locations", "none", "-I", ".",
           "-tr-function-alias", "translate+=uiText"]
PLACEHOLDER = re.compile(r"%[1-9]")
# An accelerator is a single & before a character; && is a plain &.
ACCELERATOR = re.compile(r"(?<!&)&(?!&)\S")
PLURALS_ONLY = "zelk_en.ts"


def plurals_only(ts):
    return os.path.basename(ts) == PLURALS_ONLY


def lupdate(root, ts):
    """Runs lupdate on `ts`; returns what it warned about (a tr() it cannot
    read, a text with no context), which the check counts as faults."""
    only = ["-pluralonly"] if plurals_only(ts) else []
    run = subprocess.run([LUPDATE, *OPTIONS, *only, *SOURCES, "-ts", ts], cwd=root,
                         capture_output=True, text=True, check=True)
    return run.stderr.strip()


def translations(root):
    return sorted(glob.glob(os.path.join(root, "i18n", "zelk_*.ts")))


def update(root):
    for ts in [os.path.join(root, "i18n", "zelk.ts")] + translations(root):
        warnings = lupdate(root, ts)
        if warnings:
            print(warnings, file=sys.stderr)


DESKTOP = os.path.join("data", "io.github.zelk.Zelk.desktop")
METAINFO = os.path.join("data", "io.github.zelk.zelk.metainfo.xml")
DESKTOP_KEYS = ["Name", "GenericName", "Comment", "Keywords"]
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def language_of(ts):
    return os.path.basename(ts)[len("zelk_"):-len(".ts")]


def desktop_faults(root, language):
    """The desktop entry's texts with no [language] version."""
    keys = set()
    with open(os.path.join(root, DESKTOP), encoding="utf-8") as f:
        for line in f:
            keys.add(line.split("=", 1)[0].strip())
    return [f"{DESKTOP}: {key} has no {key}[{language}]"
            for key in DESKTOP_KEYS if key in keys and f"{key}[{language}]" not in keys]


def metainfo_faults(root, language):
    """The AppStream texts (name, summary, each paragraph) not followed by
    their xml:lang version."""
    faults = []
    tree = ET.parse(os.path.join(root, METAINFO))
    for parent in tree.getroot().iter():
        children = list(parent)
        for at, child in enumerate(children):
            if child.tag not in ("name", "summary", "p") or child.get(XML_LANG):
                continue
            if parent.tag == "developer" or (child.tag == "name" and parent.tag != "component"):
                continue
            translated = any(c.tag == child.tag and c.get(XML_LANG) == language
                             for c in children[at + 1:])
            if not translated:
                first = " ".join((child.text or "").split())[:40]
                faults.append(f"{METAINFO}: <{child.tag}> \"{first}\" has no xml:lang=\"{language}\"")
    return faults


def numerus(ts):
    """The (context, source) of the messages with plural forms."""
    return {(context.findtext("name"), message.findtext("source"))
            for context in ET.parse(ts).getroot().iter("context")
            for message in context.iter("message") if message.get("numerus") == "yes"}


def messages(ts):
    """{(context, source): (translation text, its type)} of one .ts file."""
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            tr = message.find("translation")
            texts = [tr.text or ""] if tr is not None else [""]
            if tr is not None and message.get("numerus") == "yes":
                texts = [f.text or "" for f in tr.iter("numerusform")]
            found[(name, message.findtext("source"))] = (texts, tr.get("type") if tr is not None else "missing")
    return found


def check(root):
    faults = []
    template = os.path.join(root, "i18n", "zelk.ts")
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, "zelk.ts")
        shutil.copy(template, fresh)
        warnings = lupdate(root, fresh)
        if warnings:
            faults.append("lupdate: " + warnings)
        kept, now = messages(template), messages(fresh)
        for key in sorted(now.keys() - kept.keys()):
            faults.append(f"zelk.ts: the code has a text the template lacks: {key}")
        for key in sorted(kept.keys() - now.keys()):
            faults.append(f"zelk.ts: the template has a text the code no longer has: {key}")
        if not faults and open(fresh, "rb").read() != open(template, "rb").read():
            faults.append("zelk.ts: differs from what lupdate writes; run translations.py update")
    plural = numerus(template)
    for ts in translations(root):
        name = os.path.basename(ts)
        done = messages(ts)
        wanted = {k: v for k, v in kept.items() if not plurals_only(ts) or k in plural}
        for key in sorted(wanted.keys() - done.keys()):
            faults.append(f"{name}: missing {key}")
        for key in sorted(done.keys() - wanted.keys()):
            faults.append(f"{name}: a text the template does not have: {key}")
        for key in sorted(done.keys() & wanted.keys()):
            texts, kind = done[key]
            source = key[1]
            if kind is not None or not all(t.strip() for t in texts):
                faults.append(f"{name}: not translated ({kind or 'empty'}): {key}")
                continue
            for text in texts:
                if set(PLACEHOLDER.findall(text)) != set(PLACEHOLDER.findall(source)):
                    faults.append(f"{name}: placeholders differ from the source's: {key} -> {text!r}")
                if bool(ACCELERATOR.search(source)) != bool(ACCELERATOR.search(text)):
                    faults.append(f"{name}: the & accelerator is lost or added: {key} -> {text!r}")
    # The desktop entry and AppStream file, for every language the window
    # speaks (English plurals are not one).
    for ts in translations(root):
        if plurals_only(ts):
            continue
        faults += desktop_faults(root, language_of(ts))
        faults += metainfo_faults(root, language_of(ts))
    for fault in faults:
        print(fault)
    return not faults


def self_test():
    """Copies the tree's texts, breaks them one way at a time, and expects
    the check to say so each time."""
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ok = True
    with tempfile.TemporaryDirectory() as tmp:
        def fresh_copy():
            root = os.path.join(tmp, "tree")
            shutil.rmtree(root, ignore_errors=True)
            for folder in SOURCES + ["i18n"]:
                shutil.copytree(os.path.join(here, folder), os.path.join(root, folder))
            os.makedirs(os.path.join(root, "data"))
            for name in (DESKTOP, METAINFO):
                shutil.copy(os.path.join(here, name), os.path.join(root, name))
            return root

        def edit(path, old, new):
            text = open(path, encoding="utf-8").read()
            assert old in text, (path, old)
            open(path, "w", encoding="utf-8").write(text.replace(old, new, 1))

        def expect(what, passes, root):
            nonlocal ok
            result = check(root)
            if result != passes:
                print(f"self-test: {what}: expected {'pass' if passes else 'a fault'}")
                ok = False

        expect("the tree as it is", True, fresh_copy())
        root = fresh_copy()
        with open(os.path.join(root, "ui", "self_test_text.cpp"), "w") as f:
            f.write('#include "ui/text/ui_text.h"\nstd::string t() { return zelk::uiText("SelfTest", "A new text"); }\n')
        expect("a text added to the code", False, root)
        for language in [language_of(ts) for ts in translations(here) if not plurals_only(ts)]:
            root = fresh_copy()
            edit(os.path.join(root, DESKTOP), f"Comment[{language}]=", "X-Comment=")
            expect("a desktop entry comment untranslated", False, root)
            root = fresh_copy()
            path = os.path.join(root, METAINFO)
            text = open(path, encoding="utf-8").read()
            open(path, "w", encoding="utf-8").write(
                re.sub(rf'\s*<summary xml:lang="{language}">.*?</summary>', "", text))
            expect("an AppStream summary untranslated", False, root)
        for ts in translations(fresh_copy()):
            root = os.path.dirname(os.path.dirname(ts))
            tree = ET.parse(ts)
            first = next(tree.getroot().iter("translation"), None)
            if first is None:
                continue
            first.set("type", "unfinished")
            tree.write(ts, encoding="utf-8")
            expect("an unfinished translation", False, root)
            root = fresh_copy()
            ts = os.path.join(root, "i18n", os.path.basename(ts))
            tree = ET.parse(ts)
            for message in tree.getroot().iter("message"):
                source = message.findtext("source")
                if PLACEHOLDER.search(source):
                    translation = message.find("translation")
                    forms = list(translation.iter("numerusform")) or [translation]
                    forms[0].text = PLACEHOLDER.sub("", forms[0].text or "")
                    break
            tree.write(ts, encoding="utf-8")
            expect("a placeholder dropped", False, root)
    print("self-test:", "passed" if ok else "FAILED")
    return ok


def main(argv):
    if argv[1:] == ["--self-test"]:
        return 0 if self_test() else 1
    if len(argv) < 2 or argv[1] not in ("update", "check"):
        print(__doc__)
        return 2
    root = os.path.abspath(argv[2] if len(argv) > 2 else ".")
    if argv[1] == "update":
        update(root)
        return 0
    return 0 if check(root) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads the running zelk through AT-SPI as a screen reader would: its 39
buttons with their names, the display's text, and presses through the
buttons' actions. Exits non-zero with a message on the first mismatch."""
import sys
import time

import pyatspi

EXPECTED_SOME = ["Enter", "Present value", "Sigma plus", "Change sign", "Seven", "Two",
                 "Three", "Plus", "Square root"]


def fail(message):
    print("atspi: " + message, file=sys.stderr)
    sys.exit(1)


def find_app(name, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    fail("no application named %r on the accessibility bus" % name)


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def display_text(display):
    return display.queryText().getText(0, -1).strip()


def main():
    app = find_app("zelk")
    nodes = list(walk(app))
    buttons = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    names = [b.name for b in buttons]
    if len(buttons) != 39 or len(set(names)) != 39:
        fail("expected 39 buttons with distinct names, got %d: %s" % (len(buttons), names))
    # "Square root" is a BOT function: it stands in a description.
    for want in EXPECTED_SOME[:-1]:
        if want not in names:
            fail("no button named %r among %s" % (want, names))
    by_name = {b.name: b for b in buttons}
    if "Square root" not in by_name["Y to the power X"].description:
        fail("description of 'Y to the power X': %r" % by_name["Y to the power X"].description)
    displays = [n for n in nodes if n.name == "Display"]
    if len(displays) != 1:
        fail("expected one accessible named Display, got %d" % len(displays))
    display = displays[0]
    before = display_text(display)
    if before != "0.00":
        fail("display reads %r at start" % before)
    for name in ["Two", "Enter", "Three", "Plus"]:
        action = by_name[name].queryAction()
        if action.nActions < 1 or not action.doAction(0):
            fail("button %r has no press action that works" % name)
        time.sleep(0.1)
    end = time.time() + 5
    value = display_text(display)
    while value != "5.00" and time.time() < end:
        time.sleep(0.1)
        value = display_text(display)
    if value != "5.00":
        fail("after Two Enter Three Plus the display reads %r" % value)
    print("atspi: %d buttons named; Two Enter Three Plus through their actions: display %s"
          % (len(buttons), value))


main()

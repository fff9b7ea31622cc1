#!/usr/bin/python3
# Prints the text in the field called FIELD of the window called NAME of the
# running program PROGRAM, as a screen reader reads it, once it is there.
# Usage: field_value.py PROGRAM NAME FIELD
import sys

import pyatspi

from atspi_walk import find, top_window, wait_for

program, name, field = sys.argv[1:4]


def value():
    window = top_window(name, program)
    if window is None:
        return None
    node = find(window, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == field)
    if node is None:
        return None
    text = node.queryText()
    shown = text.getText(0, text.characterCount)
    return shown or None


print(wait_for("the field '%s' of '%s'" % (field, name), value, sys.exit))

#!/usr/bin/python3
# Prints what a screen reader hears of the field called FIELD of the window
# called NAME of the running program PROGRAM: its text, then its
# description, on two lines. With WANT, waits (up to 20 seconds) until the
# description is WANT.
# Usage: field_description.py PROGRAM NAME FIELD [WANT]
import sys

from atspi_walk import text_field, wait_for

program, name, field = sys.argv[1:4]
want = sys.argv[4] if len(sys.argv) > 4 else None


def heard():
    found = text_field(program, name, field)
    if found is None:
        return None
    node, shown = found
    if want is not None and node.description != want:
        return None
    return "%s\n%s" % (shown, node.description)


print(wait_for("the field '%s' of '%s'" % (field, name), heard, sys.exit))

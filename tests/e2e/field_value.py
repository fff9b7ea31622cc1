#!/usr/bin/python3
# Prints the text in the field called FIELD of the window called NAME of the
# running program PROGRAM, as a screen reader reads it, once it is there.
# Usage: field_value.py PROGRAM NAME FIELD
import sys

from atspi_walk import text_field, wait_for

program, name, field = sys.argv[1:4]


def value():
    found = text_field(program, name, field)
    if found is None:
        return None
    return found[1] or None


print(wait_for("the field '%s' of '%s'" % (field, name), value, sys.exit))

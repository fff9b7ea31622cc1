#!/usr/bin/python3
"""Prints the rows of the list named LIST in the window WINDOW of the running
program PROGRAM, one a line, as a screen reader gets them over the
accessibility bus. With WANT, waits (up to 20 seconds) until a row starts
with WANT, and prints the rows then.

Usage: list_rows.py PROGRAM WINDOW LIST [WANT]
"""

import sys

import pyatspi

from atspi_walk import children, wait_for

program, window_name, list_name = sys.argv[1:4]
want = sys.argv[4] if len(sys.argv) > 4 else None


def fail(message):
    sys.exit(message)


def find_list(node):
    try:
        if node.getRole() == pyatspi.ROLE_LIST and node.name == list_name:
            return node
        for child in children(node):
            found = find_list(child)
            if found is not None:
                return found
    except Exception:
        pass
    return None


def rows():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != program:
            continue
        for window in children(app):
            if window is None or window.name != window_name:
                continue
            found = find_list(window)
            if found is None:
                continue
            texts = [row.name for row in children(found) if row is not None]
            if want is None or any(text.startswith(want) for text in texts):
                return texts
    return None


what = "a row starting with '%s'" % want if want else "the list"
print("\n".join(wait_for("%s in '%s' of '%s'" % (what, list_name, window_name), rows, fail)))

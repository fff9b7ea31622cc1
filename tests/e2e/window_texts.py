#!/usr/bin/python3
# Prints the texts of the window called NAME of the running program PROGRAM,
# one a line, as a screen reader gets them over the accessibility bus.
# Waits up to 20 seconds for the window. Usage: window_texts.py PROGRAM NAME
import sys

import pyatspi

from atspi_walk import top_window, wait_for

program, name = sys.argv[1], sys.argv[2]


def texts(node, out):
    # A dialog's parts may go while they are read; what is left is printed.
    try:
        role = node.getRole()
        if role in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_TEXT) and node.name:
            out.append(node.name)
        for child in node:
            texts(child, out)
    except Exception:
        pass
    return out


window = wait_for("the window '%s' of %s on the accessibility bus" % (name, program),
                  lambda: top_window(name, program), sys.exit)
print("\n".join(texts(window, [])))

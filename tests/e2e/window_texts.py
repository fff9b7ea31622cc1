#!/usr/bin/python3
# Prints the texts of the window called NAME of the running program PROGRAM,
# one a line, as a screen reader gets them over the accessibility bus.
# Waits up to 20 seconds for the window. Usage: window_texts.py PROGRAM NAME
import sys
import time

import pyatspi

program, name = sys.argv[1], sys.argv[2]


def texts(node, out):
    try:
        role = node.getRole()
        if role in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_TEXT) and node.name:
            out.append(node.name)
        for child in node:
            texts(child, out)
    except Exception:
        pass
    return out


deadline = time.monotonic() + 20
while time.monotonic() < deadline:
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != program:
            continue
        for window in app:
            if window is not None and window.name == name:
                print("\n".join(texts(window, [])))
                sys.exit(0)
    time.sleep(0.2)
sys.exit("no window '%s' of %s on the accessibility bus" % (name, program))

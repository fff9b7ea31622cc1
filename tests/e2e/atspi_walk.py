"""Walking a program's accessible tree on the desktop's accessibility bus
(AT-SPI), for the end-to-end readers: waiting for a state with a deadline,
a node's children, the nodes below it that pass a test, and a program's
window by its name."""

import time

import pyatspi

# How far below the node a search goes: a window's widgets sit well inside.
MOST_DEPTH = 12


def wait_for(what, probe, fail, seconds=20):
    """probe() until it gives something other than None, and return that;
    after seconds, fail("waited in vain for " + what)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found is not None:
            return found
        time.sleep(0.1)
    fail("waited in vain for " + what)
    return None


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def walk(node, depth=0):
    """node and the nodes below it, depth first, down to MOST_DEPTH levels;
    a child the bus gives as None is passed over."""
    if node is None or depth > MOST_DEPTH:
        return
    yield node
    for child in children(node):
        yield from walk(child, depth + 1)


def find_all(node, test):
    """Every node of walk(node) for which test holds."""
    return [found for found in walk(node) if test(found)]


def find(node, test):
    """The first node of walk(node) for which test holds, or None; the walk
    stops there."""
    return next((found for found in walk(node) if test(found)), None)


def top_window(name, program=None):
    """The desktop's window called name, of the application called program
    when one is given, or None."""
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is None or (program is not None and app.name != program):
            continue
        for frame in children(app):
            if frame is not None and frame.name == name:
                return frame
    return None


def text_field(program, window_name, field_name):
    """The text field called field_name of the window called window_name of
    program and the text it shows, as (node, text); None while either is not
    there."""
    window = top_window(window_name, program)
    if window is None:
        return None
    node = find(window, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == field_name)
    if node is None:
        return None
    text = node.queryText()
    return node, text.getText(0, text.characterCount)

"""Walking a program's accessible tree on the desktop's accessibility bus
(AT-SPI), for the end-to-end readers: waiting for a state with a deadline,
and a node's children."""

import time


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

"""Leaves the running grws through its menu, Main Menu then Exit Program, by
the actions its accessibility bus (AT-SPI) offers, as an assistive tool
works a program where no keyboard or mouse can be sent to it (a headless
Wayland compositor).

Usage: atspi_exit.py
Every wait is for a state, with a deadline.
"""

from atspi_reader import find, fail, main_window, wait_for


def named(name):
    return lambda node: node.name == name


def do_action(node, names):
    """Does the first of node's actions whose name (any case) is in names."""
    actions = node.queryAction()
    offered = [actions.getName(i) for i in range(actions.nActions)]
    for i, name in enumerate(offered):
        if name.lower() in names:
            actions.doAction(i)
            return
    fail('"%s" offers the actions %s, none of %s' % (node.name, offered, names))


def main():
    window = wait_for("the main window on the accessibility bus", main_window)
    menu = wait_for('"Main Menu"', lambda: find(window, named("Main Menu")))
    # Its items are made when it first drops down.
    do_action(menu, ("showmenu", "press"))
    exit_item = wait_for('"Exit Program"', lambda: find(menu, named("Exit Program")))
    do_action(exit_item, ("press", "click"))


if __name__ == "__main__":
    main()

"""What a screen reader reads of the running grws, through the desktop's
accessibility bus (AT-SPI), as Orca reads it.

Usage: atspi_reader.py DATA_FILE TREE_FILE
Checks that every menu of the menu bar lists its items before any has
dropped down, as a reader lists them at start; that the food list is a list
named "Food List" holding every food of DATA_FILE, that its first item names the first food and has the keyboard,
and that Down (typed with xdotool) gives the keyboard to the second item.
Writes the main window's tree (roles and names) to TREE_FILE.
Every wait is for a state, with a deadline.
"""

import subprocess
import sys

import pyatspi

from atspi_walk import children, find, top_window
from atspi_walk import wait_for as wait_for_with

FOODS_AT = 12920  # totals and the weekly menu come first in the data file
FOOD_SIZE = 62
NAME_LENGTH = 33


# The main window once found: a failure shows its tree, to say what a reader
# met instead.
seen_window = None


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    if seen_window is not None:
        print("The main window as a screen reader sees it:", file=sys.stderr)
        write_tree(seen_window, sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds=20):
    return wait_for_with(what, probe, fail, seconds)


def main_window():
    return top_window("Gramwise")


def focused_items(food_list, first, count):
    return [i for i in range(first, min(first + count, food_list.childCount))
            if food_list.getChildAtIndex(i).getState().contains(pyatspi.STATE_FOCUSED)]


def write_tree(node, out, depth=0):
    out.write("%s%s \"%s\"\n" % ("  " * depth, node.getRoleName(), node.name))
    if node.getRole() == pyatspi.ROLE_LIST and node.childCount > 3:
        for item in children(node)[:3]:
            write_tree(item, out, depth + 1)
        out.write("%s... %d items in all\n" % ("  " * (depth + 1), node.childCount))
        return
    for child in children(node):
        if child is not None:
            write_tree(child, out, depth + 1)


def check_menus_listed(window):
    bar = wait_for("the menu bar", lambda: find(
        window, lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR))
    # Each title of the bar holds its drop-down menu, which holds the items.
    titles = [t for t in children(bar) if t is not None]
    if not titles:
        fail("the menu bar lists no menus")
    for title in titles:
        def named_items():
            drops = [d for d in children(title)
                     if d is not None and d.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU)]
            items = [i for d in drops for i in children(d) if i is not None and i.name]
            return items or None
        items = wait_for("the items of the menu '%s' before it has dropped down" % title.name,
                         named_items)
        print("menu %s: %d items" % (title.name, len(items)))


def main():
    data_file, tree_file = sys.argv[1], sys.argv[2]
    with open(data_file, "rb") as data:
        table = data.read()
    food_count = (len(table) - FOODS_AT) // FOOD_SIZE
    first_name = table[FOODS_AT:FOODS_AT + NAME_LENGTH].decode("latin-1").rstrip(" ")

    global seen_window
    window = wait_for("the Gramwise window on the accessibility bus", main_window)
    seen_window = window
    check_menus_listed(window)
    food_list = wait_for("the food list", lambda: find(
        window, lambda n: n.getRole() == pyatspi.ROLE_LIST and n.name == "Food List"))
    if food_list.childCount != food_count:
        fail("the food list has %d items, the data file %d foods"
             % (food_list.childCount, food_count))
    first = food_list.getChildAtIndex(0)
    if first.getRole() != pyatspi.ROLE_LIST_ITEM:
        fail("the first item is a " + first.getRoleName())
    if not first.name.startswith(first_name + ": "):
        fail("the first item reads '%s', not the first food '%s'" % (first.name, first_name))
    print("first item: " + first.name)

    wait_for("the first food to have the keyboard",
             lambda: True if focused_items(food_list, 0, 3) == [0] else None)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Down"], check=True)
    wait_for("Down to give the keyboard to the second food",
             lambda: True if focused_items(food_list, 0, 3) == [1] else None)
    second = food_list.getChildAtIndex(1)
    if not second.getState().contains(pyatspi.STATE_SELECTED):
        fail("the focused second item is not selected")
    print("after Down: " + second.name)

    with open(tree_file, "w") as out:
        write_tree(window, out)


if __name__ == "__main__":
    main()

"""What a screen reader reads of grws's Week Summary window, through the
desktop's accessibility bus (AT-SPI).

Usage: summary_reader.py
Waits for the window "Week Summary" and its table of eight rows (the seven
days and "Average"; columns calories, fat, percent fat, cholesterol), then
prints each day's row as the printed page's daily line would set its numbers ("Daily - %5s%6s%6s%6s%"), taken from the names a
reader says for the cells ("Monday calories 1731"), then every cell's name,
then the texts of the window's labels. Every wait is for a state, with a
deadline.
"""

import sys

import pyatspi

from atspi_walk import find_all, top_window
from atspi_walk import wait_for as wait_for_with


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds=20):
    return wait_for_with(what, probe, fail, seconds)


def summary_window():
    return top_window("Week Summary")


def full_table(window):
    tables = find_all(window, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
    if not tables:
        return None
    table = tables[0].queryTable()
    return table if table.nRows == 8 and table.nColumns == 5 else None


def number_of(name, day, what):
    # "Monday calories 1731" or "Monday calories 2350, over the goal of 2000"
    lead = day + " " + what + " "
    if not name.startswith(lead):
        fail("a cell reads '%s', expected it to start with '%s'" % (name, lead))
    return name[len(lead):].split(",")[0]


def main():
    window = wait_for("the Week Summary window on the accessibility bus", summary_window)
    table = wait_for("its table of eight rows and five columns", lambda: full_table(window))
    spoken = ["calories", "fat in grams", "percent fat", "cholesterol"]
    names = []
    for row in range(8):
        day = table.getAccessibleAt(row, 0).name
        cells = [table.getAccessibleAt(row, c + 1).name for c in range(4)]
        names += cells
        if row < 7:
            calories, fat, percent, cholesterol = [
                number_of(cells[c], day, spoken[c]) for c in range(4)]
            # The page's order: calories, fat, cholesterol, percent fat.
            print("Daily - %5s%6s%6s%6s%%" % (calories, fat, cholesterol, percent))
    for name in names:
        print(name)
    for label in find_all(window, lambda n: n.getRole() == pyatspi.ROLE_LABEL):
        print(label.name)


main()

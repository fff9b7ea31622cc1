#!/usr/bin/env python3
"""Checks every food of the built calorie.dbt against the reference tables.

Written apart from the build's own code: the tables are read with Python's csv
module, each serving is worked out in exact fractions, and the data file's
62-byte food records and their Real48 fat are decoded by hand
(tests/support/data_file_foods.py).

    shipped_values_test.py FOODS.txt SOURCE_DIR CALORIE.dbt

Exits 0 when every food of the table is in the file with its name and the
source's calories, fat and cholesterol for its weight, rounded half away from
zero (whole kcal and mg, fat to 0.1 g held as the nearest Real48), and the
file holds nothing else; otherwise prints each difference and exits 1.
"""
import csv
import os
import sys
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from data_file_foods import NAME_LENGTH, read_foods, real48_value  # noqa: E402

ENERGY, FAT, CHOLESTEROL = "208", "204", "601"


def read_tsv(path):
    with open(path, newline="", encoding="utf-8") as handle:
        return list(csv.DictReader(handle, delimiter="\t", quoting=csv.QUOTE_NONE))


def read_table(path):
    """The food lines of foods.txt: dicts of its header's columns."""
    header, lines = None, []
    with open(path, encoding="ascii") as handle:
        for number, line in enumerate(handle, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if header is None:
                header = fields
                continue
            row = dict(zip(header, fields))
            row["line"] = number
            lines.append(row)
    return lines


def round_half_away(value, places):
    """value (a non-negative Fraction) in units of 10^-places, rounded once."""
    scaled = value * 10 ** places
    whole = scaled.numerator // scaled.denominator
    return whole + 1 if scaled - whole >= Fraction(1, 2) else whole


def real48_bytes(value):
    """The six bytes of the Real48 nearest value (ties away from zero)."""
    if value == 0:
        return bytes(6)
    negative, magnitude, exponent = value < 0, abs(value), 0
    while magnitude >= 2:
        magnitude /= 2
        exponent += 1
    while magnitude < 1:
        magnitude *= 2
        exponent -= 1
    significand = round_half_away(magnitude * 2 ** 39, 0)
    if significand == 2 ** 40:
        significand //= 2
        exponent += 1
    fraction = significand - 2 ** 39
    data = [exponent + 129] + [(fraction >> (8 * i)) & 0xFF for i in range(5)]
    if negative:
        data[5] |= 0x80
    return bytes(data)


def main(foods_txt, source_dir, data_file):
    names = {row["ndb"] for row in read_tsv(f"{source_dir}/foods.tsv")}
    weights = {(row["ndb"], row["seq"]): row for row in read_tsv(f"{source_dir}/weights.tsv")}
    values = {}
    for row in read_tsv(f"{source_dir}/values.tsv"):
        if row["nutrient"] in (ENERGY, FAT, CHOLESTEROL):
            values[(row["ndb"], row["nutrient"])] = Fraction(row["per_100g"])
    shipped = {name: food for name, *food in read_foods(data_file)}
    table = read_table(foods_txt)
    problems = []
    for row in table:
        where = f"{foods_txt}:{row['line']}: {row['name']}"
        ndb, seq, count = row["ndb"], row["seq"], Fraction(row["count"])
        if ndb not in names:
            problems.append(f"{where}: food {ndb} is not in the source")
            continue
        if seq == "0":
            grams = count * 100
        else:
            measure = weights.get((ndb, seq))
            if measure is None:
                problems.append(f"{where}: food {ndb} has no measure {seq}")
                continue
            grams = count * Fraction(measure["grams"]) / Fraction(measure["amount"])
        per100 = [values.get((ndb, n)) for n in (ENERGY, FAT, CHOLESTEROL)]
        if None in per100:
            problems.append(f"{where}: the source lacks a value of food {ndb}")
            continue
        kcal, fat_tenths, mg = (round_half_away(v * grams / 100, p)
                                for v, p in zip(per100, (0, 1, 0)))
        food = shipped.pop(row["name"], None)
        if food is None:
            problems.append(f"{where}: not in {data_file}")
            continue
        text, got_kcal, got_fat, got_mg = food
        want_fat = real48_bytes(Fraction(fat_tenths, 10))
        if (got_kcal, got_fat, got_mg) != (kcal, want_fat, mg):
            problems.append(
                f"{where}: file has {got_kcal} kcal, {float(real48_value(got_fat))} g "
                f"({got_fat.hex(' ')}), {got_mg} mg; the source gives {kcal} kcal, "
                f"{fat_tenths / 10} g ({want_fat.hex(' ')}), {mg} mg for {float(grams)} g")
        row_text = f"{row['name']:<{NAME_LENGTH}} {kcal:5d} {fat_tenths // 10:3d}.{fat_tenths % 10} {mg:5d}\0"
        if text != row_text:
            problems.append(f"{where}: row reads {text!r}, expected {row_text!r}")
    for name in shipped:
        problems.append(f"{data_file}: {name!r} is not a line of {foods_txt}")
    for problem in problems:
        print(problem)
    print(f"{len(table)} foods checked, {len(problems)} problems")
    return 1 if problems or not table else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    sys.exit(main(*sys.argv[1:]))

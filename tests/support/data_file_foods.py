#!/usr/bin/env python3
"""The foods of a data file (calorie.dbt), read by hand from its bytes.

    data_file_foods.py CALORIE.dbt

prints one food a line as "name|calories|fat|cholesterol", fat with one
decimal, in the file's order. Imported, read_foods gives each food's row text,
calories, Real48 fat bytes and cholesterol, and real48_value the exact value
of a Real48.
"""
import sys
from fractions import Fraction

HEAD_SIZE = 12920      # totals (10 bytes), a reserved word, 28 meals of 461 bytes
RECORD_SIZE = 62       # 52 bytes of row text, int16 kcal, Real48 fat, int16 mg
NAME_LENGTH = 33


def real48_value(data):
    """The exact value of six stored bytes: byte 0 the exponent biased by
    129 (0 is zero), bytes 1-5 a 39-bit fraction below an implicit 1, least
    significant first, the top bit of byte 5 the sign."""
    if data[0] == 0:
        return Fraction(0)
    fraction = int.from_bytes(data[1:6], "little") & (2 ** 39 - 1)
    value = (1 + Fraction(fraction, 2 ** 39)) * Fraction(2) ** (data[0] - 129)
    return -value if data[5] & 0x80 else value


def read_foods(path):
    """[(name, row text, kcal, fat bytes, mg)] for every food record of path."""
    with open(path, "rb") as handle:
        data = handle.read()
    body = data[HEAD_SIZE:]
    if len(data) < HEAD_SIZE or len(body) % RECORD_SIZE:
        raise SystemExit(f"{path}: {len(data)} bytes is not a head and whole food records")
    foods = []
    for at in range(0, len(body), RECORD_SIZE):
        record = body[at:at + RECORD_SIZE]
        text = record[:52].decode("ascii")
        kcal = int.from_bytes(record[52:54], "little", signed=True)
        mg = int.from_bytes(record[60:62], "little", signed=True)
        foods.append((text[:NAME_LENGTH].rstrip(" "), text, kcal, bytes(record[54:60]), mg))
    return foods


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    for name, _, kcal, fat, mg in read_foods(sys.argv[1]):
        print(f"{name}|{kcal}|{float(real48_value(fat)):.1f}|{mg}")

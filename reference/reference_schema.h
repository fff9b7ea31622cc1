#pragma once

namespace reference {

/// The tables of the reference file. Every value of the source keeps its
/// own text (TEXT columns), so that exact arithmetic can start from the
/// source's digits; the source's keys (ndb, seq, nutrient number) stand
/// beside every row. food.place is the order a search lists foods in among
/// equals: plain before branded, then by name.
inline constexpr const char* ReferenceSchema = R"sql(
CREATE TABLE food_group (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL
) WITHOUT ROWID;
CREATE TABLE nutrient (
  number INTEGER PRIMARY KEY,
  unit TEXT NOT NULL,
  tag TEXT NOT NULL,
  name TEXT NOT NULL,
  decimals INTEGER NOT NULL,
  display_order INTEGER NOT NULL
);
CREATE TABLE food (
  place INTEGER PRIMARY KEY,
  ndb TEXT NOT NULL UNIQUE,
  group_id TEXT NOT NULL REFERENCES food_group(id),
  long_name TEXT NOT NULL,
  short_name TEXT NOT NULL,
  common_name TEXT NOT NULL,
  manufacturer TEXT NOT NULL,
  refuse TEXT NOT NULL,
  refuse_percent TEXT NOT NULL,
  scientific_name TEXT NOT NULL,
  n_factor TEXT NOT NULL,
  protein_factor TEXT NOT NULL,
  fat_factor TEXT NOT NULL,
  carbohydrate_factor TEXT NOT NULL
);
CREATE TABLE measure (
  ndb TEXT NOT NULL REFERENCES food(ndb),
  seq INTEGER NOT NULL,
  amount TEXT NOT NULL,
  measure TEXT NOT NULL,
  grams TEXT NOT NULL,
  PRIMARY KEY (ndb, seq)
) WITHOUT ROWID;
CREATE TABLE nutrient_value (
  ndb TEXT NOT NULL REFERENCES food(ndb),
  nutrient INTEGER NOT NULL REFERENCES nutrient(number),
  per_100g TEXT NOT NULL,
  PRIMARY KEY (ndb, nutrient)
) WITHOUT ROWID;
CREATE TABLE shipped_food (
  line INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  ndb TEXT NOT NULL REFERENCES food(ndb),
  seq INTEGER NOT NULL,
  count TEXT NOT NULL,
  grams REAL NOT NULL
);
CREATE VIRTUAL TABLE food_name USING fts5(
  long_name, content = 'food', content_rowid = 'place', prefix = '1 2 3'
);
)sql";

} // namespace reference

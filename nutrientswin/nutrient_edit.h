#pragma once

// The texts of the Nutrients... dialog, kept apart from its widgets: every
// nutrient's field and the serving weight, read back into a food's extras.

#include "userdb/food_extras.h"

#include <map>
#include <string>
#include <variant>

namespace nutrientswin {

/// Stands for the serving weight where a nutrient number is expected.
inline constexpr int ServingField = 0;

/// The field that could not be read: a nutrient's number, or ServingField.
struct BadField {
    int Field = ServingField;
    friend bool operator==(const BadField&, const BadField&) = default;
};

/// Every field of one food while it is edited, pages that are not shown
/// included. A blank field (spaces only) is not known; any other text must
/// be a number from 0 to 999,999,999.999 with at most three decimals
/// counting (more are rounded once, half away from zero).
class NutrientEdit {
public:
    /// Fields showing extras: each value, and the serving weight in grams,
    /// as stored ("81.11"), others blank.
    explicit NutrientEdit(const userdb::FoodExtras& extras);

    /// The text of field (a nutrient's number or ServingField).
    std::string Text(int field) const;
    void SetText(int field, std::string text);

    /// The extras the fields give, the food's reference number kept, the
    /// data file's nutrients (calories, fat, cholesterol) never read; or
    /// the first field that cannot be read, the serving weight before the
    /// nutrients and those in the source's order.
    std::variant<userdb::FoodExtras, BadField> Read() const;

private:
    userdb::FoodExtras original_;
    std::map<int, std::string> texts_;
};

} // namespace nutrientswin

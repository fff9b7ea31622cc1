#include "diary/snapshot_rebuild.h"

namespace diary {

std::optional<nutrition::Thousandths>
PerServingFor(nutrition::Thousandths value, const Amount& amount,
              std::optional<nutrition::Thousandths> servingGrams) {
    // Why this is exact. An entry's value is round(p * r) for its value per
    // serving p and r = a / s, the amount a over its serving s (1000
    // thousandths of a serving, or the serving's grams). Take p = round(v / r).
    //  - r <= 1: |p - v/r| <= 1/2, so |p * r - v| <= r/2, which is below 1/2
    //    (r < 1) or 0 (r = 1): p * r rounds to v. Every v is reached.
    //  - r > 1: if some q gives round(q * r) = v, then |q - v/r| <= 1/(2r),
    //    below 1/2, so q = round(v / r) = p. When p fails, no value does.
    // The check at the end keeps the argument honest.
    const nutrition::Thousandths per =
        amount.Unit == AmountUnit::Servings ? 1000 : servingGrams.value_or(0);
    if (amount.Value <= 0 || per <= 0) {
        return std::nullopt;
    }
    const nutrition::NutrientAmount perServing = nutrition::ScaledAmount(value, per, amount.Value);
    if (!perServing) {
        return std::nullopt;
    }
    // ValueOf's own step for this amount, without building an entry.
    if (nutrition::ScaledAmount(perServing, amount.Value, per) != value) {
        return std::nullopt;
    }
    return perServing;
}

} // namespace diary

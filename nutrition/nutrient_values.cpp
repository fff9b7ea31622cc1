/*
 * Reads and writes the three amounts as one 10-byte record, and compares and combines them field
 * by field. Reading and writing share the same offsets, so the layout survives a round trip. Whole
 * numbers go through SumInt16 and fat through the Real48 operations.
 */
#include "nutrition/nutrient_values.h"

#include "nutrition/byte_order.h"

#include <algorithm>
#include <limits>

namespace nutrition {

namespace {

using namespace detail;

// Byte offsets inside the stored values.
constexpr std::size_t CaloriesAt = 0;
// Fat fills bytes 2 to 7, so cholesterol starts at 8.
constexpr std::size_t FatAt = 2;
constexpr std::size_t CholesterolAt = 8;

} // namespace

NutrientValues NutrientValues::FromBytes(std::span<const std::uint8_t, Size> bytes) {
    return {ReadInt16(bytes.subspan(CaloriesAt)), ReadReal48(bytes.subspan(FatAt)),
            ReadInt16(bytes.subspan(CholesterolAt))};
}

void NutrientValues::ToBytes(std::span<std::uint8_t, Size> out) const {
    WriteInt16(Calories, out.subspan(CaloriesAt));
    WriteReal48(Fat, out.subspan(FatAt));
    WriteInt16(Cholesterol, out.subspan(CholesterolAt));
}

bool SameValues(const NutrientValues& a, const NutrientValues& b) {
    return a.Calories == b.Calories && SameValue(a.Fat, b.Fat) && a.Cholesterol == b.Cholesterol;
}

std::int16_t SumInt16(std::int16_t a, std::int32_t b) {
    // Summed in 64 bits, since a 32-bit b near its limit could overflow before the clamp.
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

NutrientValues Add(const NutrientValues& a, const NutrientValues& b) {
    return {SumInt16(a.Calories, b.Calories), Add(a.Fat, b.Fat),
            SumInt16(a.Cholesterol, b.Cholesterol)};
}

NutrientValues Subtract(const NutrientValues& a, const NutrientValues& b) {
    // Negated in 32 bits, as 32768 does not fit in 16: 0 - (-32768) gives 32768, held at 32767.
    return {SumInt16(a.Calories, -std::int32_t{b.Calories}), Subtract(a.Fat, b.Fat),
            SumInt16(a.Cholesterol, -std::int32_t{b.Cholesterol})};
}

Real48 PercentFatOf(const NutrientValues& values) {
    if (values.Calories <= 0) {
        return {};
    }
    // For 10 g of fat in 360 calories: 90 / 360 = 0.25.
    return Divide(Multiply(values.Fat, Real48::FromInt(9)), Real48::FromInt(values.Calories));
}

} // namespace nutrition

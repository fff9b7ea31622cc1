/*
 * Turns a chosen portion of a reference food into a diary entry: the nutrient values of one
 * serving, and separately the amount eaten. The serving is always worked out with a count of 1,
 * and the user's count goes only into Eaten.
 */
#include "findfood/diary_portion.h"

#include "findfood/proposed_name.h"

#include "diary/amount_reading.h"

#include <algorithm>
#include <charconv>

namespace findfood {
namespace {

std::optional<std::int64_t> NumberOf(const std::string& ndb) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(ndb.data(), ndb.data() + ndb.size(), number);
    // The whole text must be one positive number: "12a", an empty text, "0" and a number too large
    // for 64 bits all give nothing.
    if (error != std::errc{} || end != ndb.data() + ndb.size() || number <= 0) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::optional<diary::Entry> DiaryEntryOf(const reference::ReferenceFood& food,
                                         const std::vector<reference::Nutrient>& nutrients,
                                         const reference::Portion& portion) {
    // This checks the portion with the user's own count, which the serving below leaves out.
    if (!reference::PortionMilligrams(food, portion)) {
        return std::nullopt;
    }
    // A serving is one of the measure; grams are counted against 100 g.
    const bool inGrams = portion.Seq == reference::Portion::Grams;
    // For 150 grams the serving is 100 g and Eaten is read from "150" in grams.
    const reference::Portion serving{inGrams ? reference::Portion::HundredGrams : portion.Seq, "1"};
    const auto grams = reference::PortionMilligrams(food, serving);
    const auto amounts = reference::PortionAmounts(food, nutrients, serving);
    if (!grams || !amounts) {
        return std::nullopt;
    }
    diary::Entry entry;
    entry.Name = Latin1Of(food.LongName);
    entry.Food.ServingGrams = *grams;
    entry.Food.Ndb = NumberOf(food.Ndb);
    for (const reference::NutrientAmount& amount : *amounts) {
        // A nutrient without a known amount is left out, not recorded as zero.
        if (amount.Thousandths) {
            entry.Food.PerServing.push_back({amount.Of->Number, *amount.Thousandths});
        }
    }
    std::sort(entry.Food.PerServing.begin(), entry.Food.PerServing.end(),
              [](const diary::Value& a, const diary::Value& b) { return a.Nutrient < b.Nutrient; });
    const diary::AmountReading eaten = diary::ReadAmount(
        portion.Count, inGrams ? diary::AmountUnit::Grams : diary::AmountUnit::Servings,
        entry.Food.ServingGrams);
    entry.Eaten = eaten.Eaten.value_or(diary::Amount{1000, diary::AmountUnit::Servings});
    return entry;
}

} // namespace findfood

// Export then import into a table that lacks the foods gives back the same
// data file, byte for byte.
#include "exchange/food_export.h"
#include "exchange/food_import.h"

#include "import_case_support.h"
#include "nutrition/data_file.h"
#include "nutrition/file_io.h"
#include "tools/food_table.h"
#include "tools/shipped_data_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> RoundTrip(const nutrition::DataFileContents& contents) {
    const std::string csv = exchange::ExportFoods(contents.Foods);
    nutrition::FoodList empty;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(csv.data()),
                                              csv.size());
    const exchange::ImportPlan plan = exchange::PlanImport(bytes, empty);
    EXPECT_TRUE(plan.Refused.empty());
    EXPECT_TRUE(plan.CanImport());
    exchange::ApplyImport(plan, empty, false);
    return nutrition::SerializeDataFile(contents.Totals, contents.Menu, empty);
}

TEST(RoundTrip, TheShippedTableComesBackByteForByte) {
    const auto text = nutrition::ReadWholeFile(GRAMWISE_FOODS_TXT);
    ASSERT_TRUE(text.has_value());
    const tools::FoodTable table = tools::ParseFoodTable(
        std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    ASSERT_TRUE(table.Errors.empty());
    const tools::ShippedDataFile shipped = tools::BuildShippedDataFile(table.Foods);
    ASSERT_TRUE(shipped.Errors.empty());
    const nutrition::DataFileContents contents = nutrition::ParseDataFile(shipped.Bytes);
    ASSERT_GT(contents.Foods.Count(), 100);
    EXPECT_EQ(RoundTrip(contents), shipped.Bytes);
}

// Fat texts as a user types them into the five-character field.
std::string TypedFat(int i) {
    static const char* const shapes[] = {"%d.%d", "%d", ".%d%d", "%d.%d%d", "%dE%d", "%dE-%d"};
    const int a = i % 1000;
    const int b = (i / 7) % 10;
    const int c = (i / 13) % 10;
    char text[16];
    switch (i % 6) {
    case 0:
        std::snprintf(text, sizeof text, shapes[0], a % 1000, b);
        break;
    case 1:
        std::snprintf(text, sizeof text, shapes[1], (i * 37) % 100000);
        break;
    case 2:
        std::snprintf(text, sizeof text, shapes[2], b, c);
        break;
    case 3:
        std::snprintf(text, sizeof text, shapes[3], a % 100, b, c);
        break;
    case 4:
        std::snprintf(text, sizeof text, shapes[4], 1 + b, c + 10 * (a % 3));
        break;
    default:
        std::snprintf(text, sizeof text, shapes[5], 1 + b, c + 10 * (a % 3));
        break;
    }
    return text;
}

TEST(RoundTrip, AFullTableOfTypedFatValuesComesBackByteForByte) {
    nutrition::DataFileContents contents;
    for (int i = 0; i < nutrition::FoodList::MaxCount; ++i) {
        char name[40];
        // Names with commas, quotes, formula starts and Latin-1 letters.
        static const char* const forms[] = {"Food %05d, raw", "\"Quoted\" %05d", "=Formula %05d",
                                            "Cr\xE8me %05d",  "-Minus %05d",     "Plain %05d"};
        std::snprintf(name, sizeof name, forms[i % 6], i);
        const std::string fat = TypedFat(i);
        const auto food =
            exchangetest::MakeFood({name, static_cast<std::int16_t>(i * 7 - 30000), fat.c_str(),
                                    static_cast<std::int16_t>(32767 - i * 3)});
        ASSERT_EQ(contents.Foods.Insert(food), nutrition::FoodList::InsertResult::Inserted) << name;
    }
    const auto original =
        nutrition::SerializeDataFile(contents.Totals, contents.Menu, contents.Foods);
    const auto back = RoundTrip(contents);
    ASSERT_EQ(back.size(), original.size());
    for (std::size_t at = nutrition::DataFileHeadSize; at < back.size();
         at += nutrition::FoodItem::Size) {
        ASSERT_TRUE(
            std::equal(back.begin() + static_cast<std::ptrdiff_t>(at),
                       back.begin() + static_cast<std::ptrdiff_t>(at + nutrition::FoodItem::Size),
                       original.begin() + static_cast<std::ptrdiff_t>(at)))
            << "the food at byte " << at << ": "
            << std::string(original.begin() + static_cast<std::ptrdiff_t>(at),
                           original.begin() + static_cast<std::ptrdiff_t>(at + 51));
    }
    EXPECT_EQ(back, original);
}

} // namespace

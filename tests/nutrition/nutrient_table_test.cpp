// The table of every nutrient of the source, read against the source's own
// file, its groups and the food label's set.
#include "nutrition/nutrient_table.h"

#include "nutrition/nutrients.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace nutrition {
namespace {

// One line of nutrients.tsv: number, unit, tag, name, decimals, order.
struct SourceRow {
    int Number = 0;
    std::string Unit;
    std::string Tag;
    std::string Name;
    int Decimals = 0;
    // The sort key of ReadSource, and the value by which GroupOf picks a group.
    int Order = 0;
};

// Reads the rows and returns them sorted by Order. If the file can't be opened, the checks here
// fail without stopping, no rows are read, and the caller's check of the row count ends the test.
std::vector<SourceRow> ReadSource() {
    std::ifstream file(GRAMWISE_USDA_NUTRIENTS);
    EXPECT_TRUE(file) << GRAMWISE_USDA_NUTRIENTS;
    std::string line;
    // The heading has to be taken off first, since std::stoi would throw on its words.
    std::getline(file, line);
    EXPECT_EQ(line, "nutrient\tunit\ttag\tname\tdecimals\torder");
    std::vector<SourceRow> rows;
    while (std::getline(file, line)) {
        std::vector<std::string> fields;
        std::stringstream stream(line);
        for (std::string field; std::getline(stream, field, '\t');) {
            fields.push_back(field);
        }
        // Splitting yields no field after a final tab, so a line may come out short. The resize
        // makes all six indexes valid, but an empty number still makes std::stoi throw.
        fields.resize(6);
        rows.push_back({std::stoi(fields[0]), fields[1], fields[2], fields[3], std::stoi(fields[4]),
                        std::stoi(fields[5])});
    }
    // The table is compared row by row, so the order of the lines in the file does not matter.
    // Rows with the same Order would have no fixed place among themselves.
    std::sort(rows.begin(), rows.end(),
              [](const SourceRow& a, const SourceRow& b) { return a.Order < b.Order; });
    return rows;
}

TEST(NutrientTable, EveryRowIsTheSourcesInItsOrder) {
    const std::vector<SourceRow> source = ReadSource();
    ASSERT_EQ(source.size(), 150u);
    // The loop uses one index for both tables, so the test must stop here if their sizes differ.
    ASSERT_EQ(AllNutrients.size(), source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const NutrientDefinition& row = AllNutrients[i];
        const SourceRow& expected = source[i];
        SCOPED_TRACE(expected.Name);
        EXPECT_EQ(row.Number, expected.Number);
        EXPECT_EQ(row.Unit, expected.Unit);
        EXPECT_EQ(row.Tag, expected.Tag);
        EXPECT_EQ(row.Name, expected.Name);
        EXPECT_EQ(row.Decimals, expected.Decimals);
        EXPECT_EQ(row.Order, expected.Order);
        // The address is compared, not the content: FindNutrient must return the row inside
        // AllNutrients itself.
        EXPECT_EQ(FindNutrient(expected.Number), &row);
    }
    EXPECT_EQ(FindNutrient(0), nullptr);
    EXPECT_EQ(FindNutrient(999), nullptr);
}

TEST(NutrientTable, GroupsFollowTheSourcesOrder) {
    struct Case {
        int Order;
        NutrientGroup Group;
    };
    // The rows come in pairs around each boundary: 5299 is the last order of the first group and
    // 5300 the first of the next.
    const Case bounds[] = {
        {0, NutrientGroup::EnergyAndMainParts}, {5299, NutrientGroup::EnergyAndMainParts},
        {5300, NutrientGroup::Minerals},        {6299, NutrientGroup::Minerals},
        {6300, NutrientGroup::Vitamins},        {9699, NutrientGroup::Vitamins},
        {9700, NutrientGroup::Lipids},          {16299, NutrientGroup::Lipids},
        {16300, NutrientGroup::AminoAcids},     {18199, NutrientGroup::AminoAcids},
        {18200, NutrientGroup::Others},         {99999, NutrientGroup::Others},
    };
    for (const Case& c : bounds) {
        // Only the order is filled in, so the group can't depend on the number, unit, tag or name.
        EXPECT_EQ(GroupOf({0, "", "", "", 0, c.Order}), c.Group) << c.Order;
    }
    // Each group's first and last nutrient, and how many it holds.
    struct GroupCase {
        NutrientGroup Group;
        const char* Name;
        int First;
        int Last;
        std::size_t Count;
    };
    // First and Last follow the source's order and not the size of the numbers, which is why the
    // first group runs from 255 to 209. The counts add up to 150.
    const GroupCase groups[] = {
        {NutrientGroup::EnergyAndMainParts, "Energy and main parts", 255, 209, 17},
        {NutrientGroup::Minerals, "Minerals", 301, 313, 11},
        {NutrientGroup::Vitamins, "Vitamins", 401, 428, 38},
        {NutrientGroup::Lipids, "Lipids", 606, 641, 62},
        {NutrientGroup::AminoAcids, "Amino acids", 501, 521, 19},
        {NutrientGroup::Others, "Others", 221, 263, 3},
    };
    std::size_t total = 0;
    for (const GroupCase& c : groups) {
        const auto rows = NutrientsOf(c.Group);
        // Must stop the test, because front and back of an empty range are undefined.
        ASSERT_FALSE(rows.empty()) << c.Name;
        EXPECT_EQ(GroupName(c.Group), c.Name);
        EXPECT_EQ(rows.front().Number, c.First) << c.Name;
        EXPECT_EQ(rows.back().Number, c.Last) << c.Name;
        EXPECT_EQ(rows.size(), c.Count) << c.Name;
        total += rows.size();
    }
    // A nutrient that falls into no group would leave the total short of the table.
    EXPECT_EQ(total, AllNutrients.size());
}

TEST(NutrientTable, TheLabelSetIsAFoodLabelsInItsOrder) {
    const char* const names[] = {"Energy",
                                 "Total lipid (fat)",
                                 "Fatty acids, total saturated",
                                 "Fatty acids, total trans",
                                 "Cholesterol",
                                 "Sodium, Na",
                                 "Carbohydrate, by difference",
                                 "Fiber, total dietary",
                                 "Sugars, total",
                                 "Protein",
                                 "Vitamin D (D2 + D3)",
                                 "Calcium, Ca",
                                 "Iron, Fe",
                                 "Potassium, K"};
    ASSERT_EQ(LabelNutrients.size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // LabelNutrients holds only numbers, so each is looked up and checked by its name. A
        // number missing from the table gives a null pointer, which must end the test before it is
        // used.
        const NutrientDefinition* nutrient = FindNutrient(LabelNutrients[i]);
        ASSERT_NE(nutrient, nullptr) << names[i];
        EXPECT_EQ(nutrient->Name, names[i]);
    }
    EXPECT_EQ(FindNutrient(LabelNutrients[0])->Unit, "kcal");
    // Index 10 is vitamin D. Its unit is the micro sign in UTF-8, two bytes, followed by g.
    EXPECT_EQ(FindNutrient(LabelNutrients[10])->Unit, "\xC2\xB5g");
}

TEST(NutrientTable, OnlyTheDataFilesThreeAreKeptInIt) {
    std::vector<int> inDataFile;
    for (const NutrientDefinition& nutrient : AllNutrients) {
        // Walking AllNutrients collects the numbers in table order, so 208 comes before 204 in the
        // expected list.
        if (KeepingOf(nutrient) == NutrientKeeping::DataFile) {
            inDataFile.push_back(nutrient.Number);
        }
    }
    // In the source's order: energy, fat, cholesterol.
    EXPECT_EQ(inDataFile, (std::vector<int>{208, 204, 601}));
    // Nutrients is a second table, tied to the source's by UsdaNumber. Its copies of the name and
    // unit must match, so a change to either table has to be made in both.
    for (const Nutrient& held : Nutrients) {
        const NutrientDefinition* source = FindNutrient(held.UsdaNumber);
        ASSERT_NE(source, nullptr) << held.Label;
        EXPECT_EQ(held.SourceName, source->Name);
        EXPECT_EQ(held.Unit, source->Unit);
    }
}

} // namespace
} // namespace nutrition

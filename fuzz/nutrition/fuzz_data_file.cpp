// Any bytes as a data file: reading must stay in bounds, and writing back
// must give the whole parts that the bytes held, in place, and nothing else.
#include "nutrition/data_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace {

using namespace nutrition;

constexpr std::size_t FoodsAt = DataFileHeadSize;

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

bool AllZero(const std::uint8_t* begin, const std::uint8_t* end) {
    return std::all_of(begin, end, [](std::uint8_t byte) { return byte == 0; });
}

void CheckNames(const MealRecord& meal) {
    const std::vector<std::string> names = meal.NamesInUse();
    Check(names.size() <= static_cast<std::size_t>(MealRecord::MaxCount));
    for (std::size_t j = 0; j < names.size(); ++j) {
        Check(names[j].size() <= MealRecord::NameLength);
        Check(std::memcmp(names[j].data(), meal.Names.data() + MealRecord::EntrySize * j,
                          names[j].size()) == 0);
        Check(names[j].find('\0') == std::string::npos);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    DataFileContents contents = ParseDataFile(bytes);
    const std::vector<std::uint8_t> out =
        SerializeDataFile(contents.Totals, contents.Menu, contents.Foods);

    const std::size_t foods =
        size < FoodsAt
            ? 0
            : std::min<std::size_t>((size - FoodsAt) / FoodItem::Size, FoodList::MaxCount);
    Check(out.size() == FoodsAt + FoodItem::Size * foods);
    Check(contents.Foods.Count() == static_cast<int>(foods));
    Check(!contents.Foods.Loading());

    // The header: taken whole or not at all; the reserved word always zero.
    if (size >= TotalsHeaderSize) {
        Check(std::memcmp(out.data(), data, 10) == 0);
    } else {
        Check(AllZero(out.data(), out.data() + 10));
    }
    Check(out[10] == 0 && out[11] == 0);

    // Meals: the whole ones as they were, from the one the bytes end in on zero.
    const std::size_t meals =
        size < TotalsHeaderSize
            ? 0
            : std::min<std::size_t>((size - TotalsHeaderSize) / MealRecord::Size, MealSlots);
    const std::size_t mealBytes = MealRecord::Size * meals;
    Check(std::memcmp(out.data() + TotalsHeaderSize, data + std::min(size, TotalsHeaderSize),
                      mealBytes) == 0);
    Check(AllZero(out.data() + TotalsHeaderSize + mealBytes, out.data() + FoodsAt));

    // Foods in file order, torn last one left out.
    Check(std::memcmp(out.data() + FoodsAt, data + std::min(size, FoodsAt),
                      FoodItem::Size * foods) == 0);

    // A file as the program writes it comes back byte for byte.
    if (size >= FoodsAt && (size - FoodsAt) % FoodItem::Size == 0 &&
        (size - FoodsAt) / FoodItem::Size <= static_cast<std::size_t>(FoodList::MaxCount) &&
        data[10] == 0 && data[11] == 0) {
        Check(out.size() == size && std::memcmp(out.data(), data, size) == 0);
    }

    for (const MealRecord& meal : contents.Menu) {
        CheckNames(meal);
    }

    // The loaded list, in whatever order the file had, searched and changed.
    if (contents.Foods.Count() > 0) {
        const FoodItem first = contents.Foods.At(0);
        const FoodList::SearchResult found = contents.Foods.Search(first.Name());
        Check(found.Index >= 0 && found.Index <= contents.Foods.Count());
        const char jump[2] = {first.DisplayText[0], '\0'};
        const FoodList::SearchResult letter = contents.Foods.Search(std::string_view(jump, 2));
        Check(letter.Index >= 0 && letter.Index <= contents.Foods.Count());
        const int before = contents.Foods.Count();
        const FoodList::InsertResult inserted = contents.Foods.Insert(first);
        Check(contents.Foods.Count() ==
              before + (inserted == FoodList::InsertResult::Inserted ? 1 : 0));
        contents.Foods.AtDelete(contents.Foods.Count() - 1);
    }
    return 0;
}

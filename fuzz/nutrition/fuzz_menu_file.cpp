// Any bytes as a menu file: whole meals are kept, the rest is zero, and the
// names of every meal are read without leaving the record.
#include "nutrition/menu_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace nutrition;

// The trap ends the process on the spot, so the fuzzer keeps the input as a crash. Unlike assert,
// it does not depend on NDEBUG.
void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// The record as it would be written, so that a test can compare all its bytes before and after a
// change.
std::vector<std::uint8_t> BytesOf(const MealRecord& meal) {
    std::vector<std::uint8_t> bytes(MealRecord::Size);
    meal.ToBytes(std::span<std::uint8_t, MealRecord::Size>(bytes.data(), MealRecord::Size));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const WeeklyMenu menu = ParseMenuFile(std::span<const std::uint8_t>(data, size));
    const std::vector<std::uint8_t> out = SerializeMenuFile(menu);
    Check(out.size() == MenuFileSize);

    // The division drops a torn last meal: one byte short of two records keeps one. Meals beyond
    // MealSlots are dropped too.
    const std::size_t kept =
        std::min<std::size_t>(size / MealRecord::Size, MealSlots) * MealRecord::Size;
    Check(std::memcmp(out.data(), data, kept) == 0);
    Check(std::all_of(out.begin() + static_cast<std::ptrdiff_t>(kept), out.end(),
                      [](std::uint8_t byte) { return byte == 0; }));
    if (size == MenuFileSize) {
        Check(std::memcmp(out.data(), data, size) == 0);
    }

    for (const MealRecord& meal : menu) {
        const std::vector<std::string> names = meal.NamesInUse();
        // Count comes from the file unchecked: 12 must give ten names, and anything below zero
        // none.
        Check(names.size() == static_cast<std::size_t>(std::clamp<int>(meal.Count, 0, 10)));
        for (std::size_t j = 0; j < names.size(); ++j) {
            Check(names[j].size() <= MealRecord::NameLength);
            Check(names[j].find('\0') == std::string::npos);
            Check(std::memcmp(names[j].data(), meal.Names.data() + MealRecord::EntrySize * j,
                              names[j].size()) == 0);
        }
    }

    // Writing a name, taken from the input, changes its entry only up to its zero.
    if (size >= 2) {
        MealRecord meal = menu[data[0] % MealSlots];
        // The remainder is 0 to 13, so byte 0 gives -1 and byte 13 gives 12.
        const int index = static_cast<int>(data[1] % 14) - 1; // includes -1, 10..12
        const std::string name(reinterpret_cast<const char*>(data) + 2,
                               std::min<std::size_t>(size - 2, 40));
        const std::vector<std::uint8_t> before = BytesOf(meal);
        meal.SetName(index, name);
        const std::vector<std::uint8_t> after = BytesOf(meal);
        // An index outside the record must leave it untouched, not write to a neighbouring entry.
        if (index < 0 || index >= MealRecord::MaxCount) {
            Check(after == before);
        } else {
            // Counted from the record's first byte, so this relies on ToBytes putting the names
            // first.
            const std::size_t start = MealRecord::EntrySize * static_cast<std::size_t>(index);
            const std::string stored = meal.NameAt(index);
            // Without a zero, find gives npos and NameLength decides. With one, "ab\0c" must be
            // stored as "ab".
            Check(stored == name.substr(0, std::min(name.find('\0'), MealRecord::NameLength)));
            Check(after[start + stored.size()] == 0);
            Check(std::equal(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(start),
                             before.begin()));
            // Old bytes behind the new zero must survive: after storing "ab" the comparison
            // resumes at start + 3.
            Check(std::equal(
                after.begin() + static_cast<std::ptrdiff_t>(start + stored.size() + 1), after.end(),
                before.begin() + static_cast<std::ptrdiff_t>(start + stored.size() + 1)));
        }
    }
    return 0;
}

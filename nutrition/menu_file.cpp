#include "nutrition/menu_file.h"

#include <algorithm>

namespace nutrition {

WeeklyMenu ParseMenuFile(std::span<const std::uint8_t> bytes) {
    // A meal is read whole or not at all: the meal the file ends in and every
    // meal after it stay all zero bytes, stale names included.
    WeeklyMenu menu{};
    const std::size_t whole = std::min(bytes.size() / MealRecord::Size, menu.size());
    for (std::size_t slot = 0; slot < whole; ++slot) {
        menu[slot] =
            MealRecord::FromBytes(bytes.subspan(slot * MealRecord::Size).first<MealRecord::Size>());
    }
    return menu;
}

std::vector<std::uint8_t> SerializeMenuFile(const WeeklyMenu& menu) {
    std::vector<std::uint8_t> bytes(MenuFileSize);
    const std::span<std::uint8_t> out(bytes);
    for (std::size_t slot = 0; slot < menu.size(); ++slot) {
        menu[slot].ToBytes(out.subspan(slot * MealRecord::Size).first<MealRecord::Size>());
    }
    return bytes;
}

} // namespace nutrition

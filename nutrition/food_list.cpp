#include "nutrition/food_list.h"

#include "nutrition/food_name.h"

#include <algorithm>

namespace nutrition {

FoodList::FoodList() {
    items_.reserve(InitialCapacity);
    capacity_ = InitialCapacity;
}

int FoodList::Compare(const FoodItem& a, std::string_view key) const {
    if (loading_) {
        return -1;
    }
    return CompareNameWithKey(a.Name(), key);
}

FoodList::SearchResult FoodList::Search(std::string_view key) const {
    SearchResult result;
    int low = 0;
    int high = Count() - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int c = Compare(At(mid), key);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                result.Found = true;
                low = mid;
            }
        }
    }
    result.Index = low;
    return result;
}

FoodItem* FoodList::Store(const FoodItem& item) {
    FoodItem* place = nullptr;
    if (!freed_.empty()) {
        place = freed_.back();
        freed_.pop_back();
    } else {
        if (blocks_.empty() || usedInLastBlock_ == BlockItems) {
            blocks_.push_back(std::make_unique<FoodItem[]>(BlockItems));
            usedInLastBlock_ = 0;
        }
        place = &blocks_.back()[usedInLastBlock_++];
    }
    *place = item;
    return place;
}

void FoodList::Adopt(std::vector<FoodItem> foods) {
    if (foods.size() > static_cast<std::size_t>(MaxCount)) {
        foods.resize(static_cast<std::size_t>(MaxCount));
    }
    if (!items_.empty() || !adopted_.empty()) {
        const bool loading = loading_;
        loading_ = true;
        for (const FoodItem& food : foods) {
            Insert(food);
        }
        loading_ = loading;
        return;
    }
    // The room reported is what inserting them one by one would have left.
    const int count = static_cast<int>(foods.size());
    if (count > capacity_) {
        capacity_ += (count - capacity_ + Growth - 1) / Growth * Growth;
    }
    items_.reserve(static_cast<std::size_t>(capacity_));
    adopted_ = std::move(foods);
    for (FoodItem& food : adopted_) {
        items_.push_back(&food);
    }
}

FoodList::InsertResult FoodList::Insert(const FoodItem& item) {
    // While loading every name compares below every item, so the halving
    // would only walk to the end; go there directly.
    const SearchResult place = loading_ ? SearchResult{false, Count()} : Search(item.Name());
    if (place.Found) {
        return InsertResult::Duplicate;
    }
    if (Count() >= MaxCount) {
        return InsertResult::Full;
    }
    if (Count() == capacity_) {
        // The room the list reports grows a few references at a time, but
        // the storage behind it doubles: growing it by five would copy every
        // reference again on each fifth insert of a large file.
        capacity_ += Growth;
        const std::size_t wanted = static_cast<std::size_t>(capacity_);
        if (wanted > items_.capacity()) {
            items_.reserve(std::min(std::max(wanted, 2 * items_.capacity()),
                                    static_cast<std::size_t>(MaxCount)));
        }
    }
    items_.insert(items_.begin() + place.Index, Store(item));
    return InsertResult::Inserted;
}

void FoodList::AtDelete(int index) {
    if (index < 0 || index >= Count()) {
        return;
    }
    const auto at = items_.begin() + index;
    freed_.push_back(*at);
    items_.erase(at);
}

void FoodList::ReplaceAt(int index, const FoodItem& item) {
    if (index < 0 || index >= Count()) {
        return;
    }
    *items_[static_cast<std::size_t>(index)] = item;
}

} // namespace nutrition

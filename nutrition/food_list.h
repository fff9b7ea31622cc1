#pragma once

#include "nutrition/food_item.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace nutrition {

/// The table of foods, kept in order of their names and searched by halving.
///
/// Names compare over their first 33 characters with a-z folded to capitals
/// (no other character changes), by unsigned byte value. Equal names are
/// refused, except while Loading is set: then every insert goes after the
/// last item, so a file's order and its duplicates are kept.
///
/// The list holds references: an insert or a removal moves pointers, never
/// the 62-byte items, and an item stays at its address while it is in the
/// list. The items live in blocks of many, so loading a table does not
/// allocate each food on its own.
///
/// The list reports room for 1500 foods at creation, grown by 5 whenever an
/// insert finds it full; the storage behind it grows by doubling, so filling
/// the list takes linear time. The list never holds more than MaxCount foods.
class FoodList {
public:
    static constexpr int InitialCapacity = 1500;
    static constexpr int Growth = 5;
    static constexpr int MaxCount = 16380;

    FoodList();

    int Count() const { return static_cast<int>(items_.size()); }
    /// The room the list reports for references (grows by Growth when an
    /// insert finds it full; the storage may be larger).
    int Capacity() const { return capacity_; }
    /// The food at index, 0 <= index < Count().
    const FoodItem& At(int index) const { return *items_[static_cast<std::size_t>(index)]; }

    bool Loading() const { return loading_; }
    void SetLoading(bool loading) { loading_ = loading; }

    /// -1, 0 or 1 for item a against key b. The key ends at its first zero
    /// byte or at its end, and at most 33 characters count; the zero counts as
    /// a character, so a one-letter key compares two positions. While
    /// Loading, always -1.
    int Compare(const FoodItem& a, std::string_view key) const;

    struct SearchResult {
        bool Found = false;
        /// The equal item's index, else where the key would be inserted.
        int Index = 0;
    };
    /// Halving search: the first equal item met, or the insertion place.
    SearchResult Search(std::string_view key) const;

    /// Takes a table's foods in the order given, equal names included, as
    /// inserting each while Loading would, without copying them again; those
    /// past MaxCount are left out. Meant for an empty list: a list that holds
    /// foods gets copies of them after its last item.
    void Adopt(std::vector<FoodItem> foods);

    enum class InsertResult { Inserted, Duplicate, Full };
    /// Puts the food at its place. A duplicate name or a full list leaves the
    /// list as it was (the food is dropped; the caller can tell why).
    InsertResult Insert(const FoodItem& item);

    /// Removes the food at index; those after it move up by one. An index
    /// outside 0..Count()-1 removes nothing.
    void AtDelete(int index);

    /// Puts item in the place of the food at index, which keeps its place:
    /// the caller gives it the same name (as compared), so the order holds.
    /// An index outside 0..Count()-1 changes nothing.
    void ReplaceAt(int index, const FoodItem& item);

private:
    /// A place for a copy of item: a removed food's place, or the next free
    /// one of the last block.
    FoodItem* Store(const FoodItem& item);

    static constexpr std::size_t BlockItems = 512;

    /// The foods in list order; plain pointers, so inserts and removals move
    /// them as one block of memory.
    std::vector<FoodItem*> items_;
    /// Where the foods are kept; a block is never moved or freed before the
    /// list goes.
    std::vector<std::unique_ptr<FoodItem[]>> blocks_;
    /// The foods taken by Adopt, kept where they were read; never resized.
    std::vector<FoodItem> adopted_;
    std::size_t usedInLastBlock_ = 0;
    /// Places of removed foods, taken again by later inserts.
    std::vector<FoodItem*> freed_;
    int capacity_ = 0;
    bool loading_ = false;
};

} // namespace nutrition

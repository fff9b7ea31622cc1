#pragma once

#include "nutrition/file_io.h"
#include "nutrition/food_list.h"
#include "nutrition/meal_record.h"
#include "nutrition/nutrient_values.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace nutrition {

/// The data file's header: the running totals (calories, fat, cholesterol)
/// and a reserved word written as zero.
inline constexpr std::size_t TotalsHeaderSize = NutrientValues::Size + 2;

/// Everything the program keeps between runs.
struct DataFileContents {
    /// The running totals.
    NutrientValues Totals;
    WeeklyMenu Menu{};
    FoodList Foods;
    /// Bytes of the file that the read left out: the part the file ends in
    /// (the header, a meal or the last food, torn), or everything past the
    /// most foods the list holds. 0 for a file the program could have
    /// written, which a save gives back whole.
    std::uint64_t BytesLeftOut = 0;
    /// The file that was read (ReadDataFile only).
    FileIdentity Identity;
};

/// Size of a data file holding no foods: the header and the 28 meals.
inline constexpr std::size_t DataFileHeadSize = TotalsHeaderSize + MealSlots * MealRecord::Size;

/// The longest data file that can be read whole: the head and a full list
/// of foods. What lies past it is never read.
inline constexpr std::size_t DataFileMaxSize =
    DataFileHeadSize + FoodItem::Size * static_cast<std::size_t>(FoodList::MaxCount);

/// Reads a data file's bytes. Nothing here fails: a part that the bytes end
/// in reads as zeros, with everything after it (a file shorter than the header
/// gives zero totals, empty meals and no foods; one that ends inside the meals
/// gives empty meals from there on and no foods; a torn last food is dropped).
/// Foods keep the file's order, equal names included; foods past the
/// FoodList::MaxCount the list can hold are left out (compare Foods.Count()
/// with the file's length to tell).
DataFileContents ParseDataFile(std::span<const std::uint8_t> bytes);

/// Reads the data file at path as ParseDataFile reads its bytes, the foods
/// straight into the list's own storage, so that a large table is not held
/// twice while it loads. At most DataFileMaxSize bytes and one more are read,
/// however long the file says it is; BytesLeftOut then counts the rest by the
/// file's length. Nothing when the file cannot be read (as for ReadWholeFile,
/// whose read hook read is).
std::optional<DataFileContents> ReadDataFile(const std::filesystem::path& path,
                                             const ReadFunction& read = {});

/// A data file that read with bytes left out, to be kept under another name
/// before a save first writes over it.
struct DamagedDataFile {
    /// The file as it was read; a file of the same name that is not this one
    /// has already been written over, and needs no keeping.
    FileIdentity Identity;
    /// The name it is kept under, in the data file's folder.
    std::filesystem::path KeepAs;
    /// How many of its bytes the read left out.
    std::uint64_t BytesLeftOut = 0;
};

/// The name a damaged data file at dataFile is kept under: its own name with
/// ".damaged-" and the local date and time (YYYYMMDD-HHMMSS) of when, a "-2",
/// "-3" ... after that when the name is taken.
std::filesystem::path DamagedKeepName(const std::filesystem::path& dataFile, std::time_t when);

/// Keeps the damaged file at dataFile under damaged.KeepAs, by a second hard
/// link (or, where the file system has none, a rename), never by a copy:
/// the file may be huge, or mostly holes. True when it is kept now, was kept
/// before, or is no longer the file at dataFile; false when it cannot be
/// kept, and then nothing may be written over it.
/// link, when given, makes the second link as ::linkat following links does
/// (0, or -1 with errno set).
using LinkFunction = std::function<int(const char* from, const char* to)>;
bool KeepDamagedDataFile(const std::filesystem::path& dataFile, const DamagedDataFile& damaged,
                         const LinkFunction& link = {});

/// Takes back KeepDamagedDataFile's second name while the file at dataFile
/// is still the damaged one (the save that followed failed, and wrote
/// nothing over it), so that the file has one name again, as a save finds
/// it. A file kept by a rename goes back to its name, unless a file has
/// taken that name since; a file already written over is left as it is.
void UndoKeepDamagedDataFile(const std::filesystem::path& dataFile, const DamagedDataFile& damaged);

/// Removes the kept names (see DamagedKeepName) in dataFile's folder that
/// are dataFile itself: the trace of a first save over a damaged file that
/// was ended between the keeping and the save. The data stays under
/// dataFile; its damage is found again when it is read, and kept again at
/// the next save. Call it only while no running copy can be saving the file
/// (hold its lock).
void RemoveInterruptedKeeps(const std::filesystem::path& dataFile);

/// The bytes of a data file: 12920 + 62 * Count bytes, reserved word zero.
std::vector<std::uint8_t> SerializeDataFile(const NutrientValues& totals, const WeeklyMenu& menu,
                                            const FoodList& foods);

} // namespace nutrition

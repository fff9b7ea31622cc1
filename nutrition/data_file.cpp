#include "nutrition/data_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

#include <fcntl.h>
#include <stdio.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nutrition {

namespace {

// The totals open the header; the reserved word follows them.
constexpr std::size_t TotalsAt = 0;

// The foods are read into FoodItems as raw records, then each is decoded in
// its place.
static_assert(sizeof(FoodItem) == FoodItem::Size);
static_assert(std::is_trivially_copyable_v<FoodItem>);

// On a little-endian machine a FoodItem holds its record's bytes field for
// field, and decoding changes nothing.
constexpr bool RecordIsFoodItem =
    std::endian::native == std::endian::little && offsetof(FoodItem, DisplayText) == 0 &&
    offsetof(FoodItem, Calories) == 52 && offsetof(FoodItem, Fat) == 54 &&
    offsetof(FoodItem, Cholesterol) == 60;

void DecodeInPlace(std::span<FoodItem> records) {
    if constexpr (!RecordIsFoodItem) {
        std::array<std::uint8_t, FoodItem::Size> record{};
        for (FoodItem& food : records) {
            std::memcpy(record.data(), &food, record.size());
            food = FoodItem::FromBytes(record);
        }
    }
}

// A full table is a megabyte of fresh memory. Asking the kernel to map it in
// one call costs far less than taking a page fault for every 4 KiB of it as
// the foods are read in. Best effort: a kernel that refuses maps the pages
// one fault at a time as before.
void MapInAdvance(const void* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (from + page - 1) & ~(page - 1);
    const std::uintptr_t end = (from + size) & ~(page - 1);
    if (end > begin) {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    }
#else
    (void)data;
    (void)size;
#endif
}

// The file a name leads to (through a link when follow is set), if any.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path, bool follow) {
    struct stat status {};
    const int got = follow ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
    if (got != 0) {
        return std::nullopt;
    }
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}

} // namespace

DataFileContents ParseDataFile(std::span<const std::uint8_t> bytes) {
    // Each part is read whole or not at all; once one part is missing, every
    // later part is missing too, so the rest stays zero.
    DataFileContents contents;
    if (bytes.size() < TotalsHeaderSize) {
        contents.BytesLeftOut = bytes.size();
        return contents;
    }
    contents.Totals = NutrientValues::FromBytes(bytes.subspan<TotalsAt, NutrientValues::Size>());
    std::size_t offset = TotalsHeaderSize;
    for (MealRecord& meal : contents.Menu) {
        if (bytes.size() - offset < MealRecord::Size) {
            // The meal the bytes end in and all after it stay empty meals.
            contents.BytesLeftOut = bytes.size() - offset;
            return contents;
        }
        meal = MealRecord::FromBytes(bytes.subspan(offset).first<MealRecord::Size>());
        offset += MealRecord::Size;
    }
    // The file's order and its equal names are kept; a torn last food is
    // left out.
    const std::span<const std::uint8_t> records = bytes.subspan(offset);
    std::vector<FoodItem> foods(
        std::min(records.size() / FoodItem::Size, static_cast<std::size_t>(FoodList::MaxCount)));
    for (std::size_t i = 0; i < foods.size(); ++i) {
        foods[i] = FoodItem::FromBytes(records.subspan(i * FoodItem::Size).first<FoodItem::Size>());
    }
    contents.BytesLeftOut = records.size() - foods.size() * FoodItem::Size;
    contents.Foods.Adopt(std::move(foods));
    return contents;
}

std::optional<DataFileContents> ReadDataFile(const std::filesystem::path& path,
                                             const ReadFunction& read) {
    const auto file = OpenPlainFile(path);
    if (!file) {
        return std::nullopt;
    }
    const int fd = file->Descriptor.Get();
    std::vector<std::uint8_t> head(DataFileHeadSize);
    const auto headSize = ReadInto(fd, head, read);
    if (!headSize) {
        return std::nullopt;
    }
    DataFileContents contents = ParseDataFile(std::span(head).first(*headSize));
    contents.Identity = file->Identity;
    if (*headSize < head.size()) {
        return contents;
    }
    // Room for the foods the length promises, and one more, so that the read
    // finding the end has a place to go; never more than a full list and the
    // one more, and no more bytes read than those: a file past that (a huge
    // or sparse one, say) costs no more than a full table.
    constexpr std::size_t MaxFoods = FoodList::MaxCount;
    constexpr std::size_t Limit = MaxFoods * FoodItem::Size + 1;
    const std::size_t promised = file->Size > head.size() ? file->Size - head.size() : 0;
    const std::size_t room = std::min(promised / FoodItem::Size, MaxFoods) + 1;
    std::vector<FoodItem> foods;
    foods.reserve(room);
    MapInAdvance(foods.data(), room * sizeof(FoodItem));
    foods.resize(room);
    const auto size = ReadToEnd(fd, foods, read, Limit);
    if (!size) {
        return std::nullopt;
    }
    const std::size_t whole = std::min(*size / FoodItem::Size, MaxFoods);
    const std::size_t taken = whole * FoodItem::Size;
    // A read that reached the limit has more behind it: the file's length
    // says how much, unless it shrank since it was measured.
    const std::uint64_t length = *size == Limit ? std::max(promised, *size) : *size;
    contents.BytesLeftOut = length - taken;
    foods.resize(whole);
    DecodeInPlace(foods);
    contents.Foods.Adopt(std::move(foods));
    return contents;
}

namespace {

// What every kept name of the data file begins with.
std::string DamagedKeepPrefix(const std::filesystem::path& dataFile) {
    return dataFile.filename().string() + ".damaged-";
}

// Where a name at path leads, links followed, until a name that is no link:
// the name a rename moved the file away from, even once it is gone.
std::filesystem::path LastName(std::filesystem::path path) {
    std::error_code error;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(path, error); ++hops) {
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            break;
        }
        path = path.parent_path() / target;
    }
    return path;
}

} // namespace

std::filesystem::path DamagedKeepName(const std::filesystem::path& dataFile, std::time_t when) {
    std::tm local{};
    ::localtime_r(&when, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = DamagedKeepPrefix(dataFile) + stamp;
    std::filesystem::path name = dataFile.parent_path() / base;
    struct stat status {};
    for (int again = 2; ::lstat(name.c_str(), &status) == 0; ++again) {
        name = dataFile.parent_path() / (base + "-" + std::to_string(again));
    }
    return name;
}

bool KeepDamagedDataFile(const std::filesystem::path& dataFile, const DamagedDataFile& damaged,
                         const LinkFunction& link) {
    if (IdentityOf(damaged.KeepAs, false) == damaged.Identity) {
        return true;
    }
    // Through a link to the data file, the file it leads to is the one a
    // save replaces, and the one to keep.
    if (IdentityOf(dataFile, true) != damaged.Identity) {
        return true;
    }
    const int linked = link ? link(dataFile.c_str(), damaged.KeepAs.c_str())
                            : ::linkat(AT_FDCWD, dataFile.c_str(), AT_FDCWD, damaged.KeepAs.c_str(),
                                       AT_SYMLINK_FOLLOW);
    if (linked == 0) {
        return true;
    }
    // A file system without hard links: the file moves to the new name, and
    // the save that follows makes the data file anew. Never over a name that
    // is taken.
    if (errno == EEXIST) {
        return false;
    }
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(dataFile, error);
    return !error && ::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, damaged.KeepAs.c_str(),
                                 RENAME_NOREPLACE) == 0;
}

void UndoKeepDamagedDataFile(const std::filesystem::path& dataFile,
                             const DamagedDataFile& damaged) {
    if (IdentityOf(damaged.KeepAs, false) != damaged.Identity) {
        return;
    }
    if (IdentityOf(dataFile, true) == damaged.Identity) {
        ::unlink(damaged.KeepAs.c_str());
        return;
    }
    // Kept by a rename, and the save made no new file: the damaged one goes
    // back to its name, never over a file that took the name since.
    if (!IdentityOf(dataFile, true)) {
        const std::filesystem::path name = LastName(dataFile);
        ::renameat2(AT_FDCWD, damaged.KeepAs.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE);
    }
}

void RemoveInterruptedKeeps(const std::filesystem::path& dataFile) {
    // Through a link, the keeping linked the file it leads to.
    const std::optional<FileIdentity> identity = IdentityOf(dataFile, true);
    if (!identity) {
        return;
    }
    const std::string prefix = DamagedKeepPrefix(dataFile);
    const std::filesystem::path last = LastName(dataFile);
    std::error_code error;
    const std::filesystem::path folder =
        dataFile.has_parent_path() ? dataFile.parent_path() : std::filesystem::path(".");
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Never the one name a link to the data file leads to.
        if (name.starts_with(prefix) && entry.path() != last &&
            IdentityOf(entry.path(), false) == identity) {
            ::unlink(entry.path().c_str());
        }
    }
}

std::vector<std::uint8_t> SerializeDataFile(const NutrientValues& totals, const WeeklyMenu& menu,
                                            const FoodList& foods) {
    std::vector<std::uint8_t> bytes(DataFileHeadSize +
                                    FoodItem::Size * static_cast<std::size_t>(foods.Count()));
    const std::span<std::uint8_t> out(bytes);
    totals.ToBytes(out.subspan<TotalsAt, NutrientValues::Size>());
    // The reserved word stays zero, whatever the file held when it was read.
    std::size_t offset = TotalsHeaderSize;
    for (const MealRecord& meal : menu) {
        meal.ToBytes(out.subspan(offset).first<MealRecord::Size>());
        offset += MealRecord::Size;
    }
    for (int index = 0; index < foods.Count(); ++index) {
        foods.At(index).ToBytes(out.subspan(offset).first<FoodItem::Size>());
        offset += FoodItem::Size;
    }
    return bytes;
}

} // namespace nutrition

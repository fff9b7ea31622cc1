#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace reference {

class Statement;

/// The name of the reference table of foods, beside grws in every install.
inline constexpr const char* ReferenceFileName = "reference.db";

/// The value of PRAGMA application_id that marks a file as this program's
/// reference table ("GwRf"), and the layout it holds (PRAGMA user_version).
inline constexpr std::int32_t ReferenceApplicationId = 0x47775266;
inline constexpr std::int32_t ReferenceLayoutVersion = 1;

/// A household measure of a reference food, as the source gives it: Amount
/// of Measure weighs Grams (all three the source's own text).
struct HouseholdMeasure {
    int Seq = 0;
    std::string Amount;
    std::string Measure;
    std::string Grams;
};

/// One nutrient of the source's table.
struct Nutrient {
    int Number = 0;   ///< the USDA number, 208 for energy in kcal
    std::string Name; ///< "Total lipid (fat)"
    std::string Unit; ///< g, mg, µg, kcal, kJ or IU
    int Decimals = 0; ///< places the source reports
};

/// Everything the source gives about one food.
struct ReferenceFood {
    std::string Ndb; ///< the source's five-digit number, "01001"
    std::string LongName;
    std::string ShortName;
    std::string Manufacturer; ///< empty for a plain (not branded) food
    std::string Group;        ///< the food group's name
    /// The household measures in the source's order (seq 1, 2, ...).
    std::vector<HouseholdMeasure> Measures;
    /// The amount in 100 g of every nutrient of Nutrients(), index for
    /// index, as the source's text; nothing where the source gives no value
    /// (not known, which is not 0).
    std::vector<std::optional<std::string>> Per100g;
};

/// One line of the shipped food table: the food the shipped data file holds
/// under Name is Count of the measure Seq (0 for 100 g) of the food Ndb.
struct ShippedLine {
    std::string Name; ///< as the table writes it (1 to 33 characters)
    std::string Ndb;
    int Seq = 0;
    std::string Count;
};

/// One food of the reference as a search shows it.
struct ReferenceSummary {
    std::string Ndb;
    std::string LongName;
    std::string Group;
    bool Branded = false;
    /// Calories in 100 g, the source's value rounded half away from zero to
    /// a whole kcal; nothing when the source gives none.
    std::optional<std::int64_t> KcalPer100g;
    /// "1 tbsp": the first household measure (amount and measure), empty
    /// when the food has none.
    std::string FirstMeasure;
    /// Calories in the first household measure, per_100g x grams / 100
    /// worked out exactly, rounded once half away from zero to a whole kcal.
    std::optional<std::int64_t> KcalPerFirstMeasure;
};

/// The read-only reference table of foods (an SQLite file made by the
/// build). Opening reads nothing but the file's marks and the small tables
/// a search shows (names, groups, calories); nothing ever writes the file.
/// Not for use by two threads at once.
class ReferenceFile {
public:
    struct OpenResult {
        std::unique_ptr<ReferenceFile> File; ///< set when it opened
        /// When it did not: the file's path and why, in words for the user
        /// ("/usr/share/gramwise/reference.db: no such file"; "...: not a
        /// Gramwise reference table"; "...: the file is damaged or cut
        /// short").
        std::string Error;
    };
    /// Opens path read-only (SQLite's immutable mode: the file is never
    /// changed while a program runs) and checks that it is a whole reference
    /// table of this layout.
    static OpenResult Open(const std::filesystem::path& path);

    ~ReferenceFile();
    ReferenceFile(const ReferenceFile&) = delete;
    ReferenceFile& operator=(const ReferenceFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    /// How many foods the table holds.
    int FoodCount() const { return static_cast<int>(summaries_.size()); }

    /// The foods in the order a search lists them among equals: plain
    /// before branded, then by name (a-z folded to capitals, then bytes).
    /// A food's place here is its rowid in the name index.
    const ReferenceSummary& Summary(int place) const {
        return summaries_[static_cast<std::size_t>(place)];
    }

    /// The places (see Summary) of the foods whose long name matches the
    /// full-text expression, ascending. The expression is bound as a
    /// parameter; callers build it with MatchExpression (search_words.h).
    /// Nothing when SQLite fails (for example on a damaged page), with the
    /// reason in LastError().
    std::optional<std::vector<int>> Match(const std::string& expression) const;

    /// Every nutrient of the source in its display order.
    const std::vector<Nutrient>& Nutrients() const { return nutrients_; }

    /// Everything about the food with this number, or nothing when the table
    /// has no such food (or SQLite fails: see LastError()).
    std::optional<ReferenceFood> Food(std::string_view ndb) const;

    /// The shipped line named name (its blanks at the end not counted), or
    /// nothing when no line is (or SQLite fails: see LastError()).
    std::optional<ShippedLine> ShippedLineNamed(std::string_view name) const;

    /// The last failure of Match, Food or ShippedLineNamed, as "path: why"; empty after a
    /// success.
    const std::string& LastError() const { return lastError_; }

private:
    ReferenceFile(std::filesystem::path path, sqlite3* db);
    /// Reads the nutrients and every food's summary: nothing, or why not.
    std::optional<std::string> LoadTables();
    void Fail(const char* what) const;
    /// Whether a step gave a row; else what failed, or nothing for no row.
    bool RowFound(int step, const char* what) const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statement> match_;
    std::vector<ReferenceSummary> summaries_;
    std::vector<Nutrient> nutrients_;
    mutable std::string lastError_;
};

} // namespace reference

/*
 * Opens the read-only food database, checks it in stages and answers questions about its foods.
 * Open looks at the plain file first, then at the database's identity and layout, and last loads
 * the nutrient list and a summary of every food into memory. Name searches return places, which
 * are positions in those summaries, while a food's details are queried when asked for. The query
 * methods share lastError_: they set it on a failure and clear it on success or when no row
 * exists, so an empty result can be told from an error.
 */
#include "reference/reference_file.h"

#include "reference/exact_decimal.h"
#include "reference/sqlite_handles.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reference {

namespace fs = std::filesystem;

namespace {

// The length is given because the signature ends in a zero byte, at which a plain C string would
// stop.
constexpr std::string_view SqliteMagic{"SQLite format 3\0", 16};

/// The file name as an SQLite URI with the immutable flag: the reference is
/// never changed while the program runs, so SQLite takes no locks and reads
/// no journal.
std::string ImmutableUri(const fs::path& path) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // Bytes outside the plain set are percent-encoded, since a '?' or '#' in a folder name would
    // otherwise end the path part of the URI. A space, byte 32, becomes "%20": 32 >> 4 is 2 and 32
    // & 15 is 0. The unsigned cast keeps bytes above 127 from giving a negative index into Hex.
    for (const char c : fs::absolute(path).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += Hex[byte >> 4];
            uri += Hex[byte & 15];
        }
    }
    return uri + "?immutable=1";
}

/// Why the file cannot be a whole reference table, from its own first bytes
/// and its size, before SQLite sees it: nothing when it may be one.
std::optional<std::string> CheckFile(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::strerror(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return "not a plain file";
    }
    // O_NONBLOCK keeps the open from waiting for a writer if a pipe has taken the file's place
    // since the check above.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::strerror(errno);
    }
    std::array<unsigned char, 32> header{};
    const auto got = ::read(fd, header.data(), header.size());
    // Saved at once, because close may change errno.
    const int readError = errno;
    ::close(fd);
    if (got < 0) {
        return std::strerror(readError);
    }
    // A file shorter than the header, an empty one included, is refused here, so the fields below
    // are read from bytes that the file really has.
    if (static_cast<std::size_t>(got) < header.size() ||
        std::memcmp(header.data(), SqliteMagic.data(), SqliteMagic.size()) != 0) {
        return "not a Gramwise reference table (not an SQLite database)";
    }
    // The page size (1 stands for 65536) and the page count, big-endian, as
    // the database header keeps them.
    std::uint64_t pageSize = (header[16] << 8) | header[17];
    if (pageSize == 1) {
        pageSize = 65536;
    }
    // The top byte is widened before its shift, as a shift by 24 in a plain int could reach the
    // sign bit.
    const std::uint64_t pages =
        (std::uint64_t{header[28]} << 24) | (header[29] << 16) | (header[30] << 8) | header[31];
    // Only a file that is too short is refused. With 4096-byte pages and a count of 3 it needs at
    // least 12288 bytes; extra bytes at the end are accepted.
    if (static_cast<std::uint64_t>(info.st_size) < pageSize * pages) {
        return "the file is cut short (" + std::to_string(info.st_size) + " bytes of " +
               std::to_string(pageSize * pages) + ")";
    }
    return std::nullopt;
}

// A statement that cannot be prepared and one that gives no row both return nothing.
std::optional<std::int64_t> PragmaValue(sqlite3* db, const char* sql) {
    Statement pragma(db, sql);
    if (!pragma.Ok() || pragma.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return pragma.Integer(0);
}

// Without grams the result is per 100 g, otherwise for that weight: "52" and 150 g give 52 x 150 /
// 100 = 78. Text that is no plain decimal, an empty one included, gives nothing instead of 0.
std::optional<std::int64_t> KcalOf(std::string_view per100g, std::optional<Fraction> grams) {
    auto kcal = ParseDecimal(per100g);
    if (!kcal) {
        return std::nullopt;
    }
    if (grams) {
        kcal = Divide(Multiply(*kcal, *grams), Fraction{100, 1});
    }
    return RoundedScaled(*kcal, 0);
}

} // namespace

ReferenceFile::OpenResult ReferenceFile::Open(const fs::path& path) {
    const auto named = [&](const std::string& why) {
        return OpenResult{nullptr, path.string() + ": " + why};
    };
    if (const auto why = CheckFile(path)) {
        return named(*why);
    }
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(ImmutableUri(path).c_str(), &raw,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (opened != SQLITE_OK) {
        const std::string why = sqlite3_errstr(opened);
        // SQLite may hand back a connection even when opening fails, and it still has to be
        // closed; closing a null one does nothing.
        sqlite3_close_v2(raw);
        return named(why);
    }
    // From here the object owns the connection, so each early return below closes it. The messages
    // are built while it is still open.
    std::unique_ptr<ReferenceFile> file(new ReferenceFile(path, raw));
    const auto applicationId = PragmaValue(raw, "PRAGMA application_id");
    if (!applicationId) {
        return named(std::string("the file is damaged (") + sqlite3_errmsg(raw) + ")");
    }
    if (*applicationId != ReferenceApplicationId) {
        return named("not a Gramwise reference table");
    }
    const auto version = PragmaValue(raw, "PRAGMA user_version");
    // A version that could not be read compares unequal as well, and is shown as -1.
    if (version != ReferenceLayoutVersion) {
        return named("a reference table of another layout (" +
                     std::to_string(version.value_or(-1)) + ", this program reads " +
                     std::to_string(ReferenceLayoutVersion) + ")");
    }
    if (const auto why = file->LoadTables()) {
        return named(*why);
    }
    return {std::move(file), {}};
}

ReferenceFile::ReferenceFile(fs::path path, sqlite3* db) : path_(std::move(path)), db_(db) {}

// The kept statement is released before the connection it belongs to; left to the member's own
// destruction, it would go only after the close.
ReferenceFile::~ReferenceFile() {
    match_.reset();
    sqlite3_close_v2(db_);
}

// SQLite's message describes a recent call on this connection, so this belongs close to the call
// that failed.
void ReferenceFile::Fail(const char* what) const {
    lastError_ = path_.string() + ": " + what + " (" + sqlite3_errmsg(db_) + ")";
}

std::optional<std::string> ReferenceFile::LoadTables() {
    const auto damaged = [&] {
        return std::string("the file is damaged (") + sqlite3_errmsg(db_) + ")";
    };
    // This order fixes the position of each nutrient, and Food lays out Per100g by the same
    // positions.
    Statement nutrients(db_, "SELECT number, name, unit, decimals FROM nutrient "
                             "ORDER BY display_order, number");
    if (!nutrients.Ok()) {
        return damaged();
    }
    int step = 0;
    while ((step = nutrients.Step()) == SQLITE_ROW) {
        nutrients_.push_back({static_cast<int>(nutrients.Integer(0)),
                              std::string(nutrients.Text(1)), std::string(nutrients.Text(2)),
                              static_cast<int>(nutrients.Integer(3))});
    }
    // The loop also ends on an error, so only SQLITE_DONE proves that every row was read.
    if (step != SQLITE_DONE) {
        return damaged();
    }

    // The left joins keep foods that have no calories or no measure, with nulls in those columns.
    // The group is an inner join, so a food without its group is missing from the rows. The
    // subquery picks the measure with the lowest seq, which keeps a food with several measures to
    // one of them.
    Statement foods(db_, "SELECT f.place, f.ndb, f.long_name, g.name, f.manufacturer <> '', "
                         "v.per_100g, m.amount, m.measure, m.grams "
                         "FROM food f JOIN food_group g ON g.id = f.group_id "
                         "LEFT JOIN nutrient_value v ON v.ndb = f.ndb AND v.nutrient = 208 "
                         "LEFT JOIN measure m ON m.ndb = f.ndb AND m.seq = "
                         "(SELECT min(seq) FROM measure WHERE ndb = f.ndb) "
                         "ORDER BY f.place");
    if (!foods.Ok()) {
        return damaged();
    }
    while ((step = foods.Step()) == SQLITE_ROW) {
        // Places must run 0, 1, 2 and so on without a gap, because a place is used as the index of
        // its summary.
        if (foods.Integer(0) != static_cast<std::int64_t>(summaries_.size())) {
            return std::string("the file is damaged (the foods' places have gaps)");
        }
        ReferenceSummary food;
        food.Ndb = foods.Text(1);
        food.LongName = foods.Text(2);
        food.Group = foods.Text(3);
        food.Branded = foods.Integer(4) != 0;
        food.KcalPer100g = KcalOf(foods.Text(5), std::nullopt);
        if (!foods.IsNull(6)) {
            food.FirstMeasure = std::string(foods.Text(6)) + ' ' + std::string(foods.Text(7));
            const auto amount = ParseDecimal(foods.Text(6));
            const auto grams = ParseDecimal(foods.Text(8));
            // If either text is unreadable or the amount is zero, the measure keeps its text but
            // gets no calories. With 52 per 100 g and "0.5 cup" weighing 120 g, the figure is
            // 62.4, rounded to 62.
            if (amount && grams && amount->Numerator != 0) {
                // Calories of one first measure, as the source writes it
                // ("1 tbsp", "0.5 cup"): the weight of its amount.
                food.KcalPerFirstMeasure = KcalOf(foods.Text(5), *grams);
            }
        }
        summaries_.push_back(std::move(food));
    }
    if (step != SQLITE_DONE) {
        return damaged();
    }
    // Prepared once and reused by each Match. Preparing it here also makes a missing name index
    // fail the opening rather than the first search.
    match_ = std::make_unique<Statement>(
        db_, "SELECT rowid FROM food_name WHERE food_name MATCH ? ORDER BY rowid");
    if (!match_->Ok()) {
        return damaged();
    }
    return std::nullopt;
}

// The rowids of the name index are taken as places, so the result comes in the order of the
// summaries. Although const, the call works on the one shared statement, so two calls must not
// overlap.
std::optional<std::vector<int>> ReferenceFile::Match(const std::string& expression) const {
    match_->Bind(1, expression);
    std::vector<int> places;
    int step = 0;
    while ((step = match_->Step()) == SQLITE_ROW) {
        places.push_back(static_cast<int>(match_->Integer(0)));
    }
    // Reset on failure too, since SQLite refuses to bind to a statement that is still in the
    // middle of its rows.
    match_->Reset();
    if (step != SQLITE_DONE) {
        Fail("the name index cannot be searched");
        return std::nullopt;
    }
    lastError_.clear();
    return places;
}

// Both a missing row and an error return false; lastError_, cleared for the first and filled for
// the second, tells the caller which it was.
bool ReferenceFile::RowFound(int step, const char* what) const {
    if (step == SQLITE_ROW) {
        return true;
    }
    // No such row is no failure.
    if (step == SQLITE_DONE) {
        lastError_.clear();
    } else {
        Fail(what);
    }
    return false;
}

std::optional<ShippedLine> ReferenceFile::ShippedLineNamed(std::string_view name) const {
    // When several lines carry the same name, the one with the lowest line number is taken.
    Statement line(db_, "SELECT name, ndb, seq, count FROM shipped_food WHERE name = ? "
                        "ORDER BY line LIMIT 1");
    if (!line.Ok()) {
        Fail("the shipped foods cannot be read");
        return std::nullopt;
    }
    // Trailing blanks are cut before the comparison: in "Milk  " the last other character is at 3,
    // so four characters are bound. A name of blanks only finds no such position and is bound as
    // empty.
    const std::size_t end = name.find_last_not_of(' ');
    line.Bind(1, name.substr(0, end == std::string_view::npos ? 0 : end + 1));
    if (!RowFound(line.Step(), "the shipped foods cannot be read")) {
        return std::nullopt;
    }
    lastError_.clear();
    return ShippedLine{std::string(line.Text(0)), std::string(line.Text(1)),
                       static_cast<int>(line.Integer(2)), std::string(line.Text(3))};
}

std::optional<ReferenceFood> ReferenceFile::Food(std::string_view ndb) const {
    Statement food(db_, "SELECT f.ndb, f.long_name, f.short_name, f.manufacturer, g.name "
                        "FROM food f JOIN food_group g ON g.id = f.group_id WHERE f.ndb = ?");
    Statement measures(db_, "SELECT seq, amount, measure, grams FROM measure WHERE ndb = ? "
                            "ORDER BY seq");
    Statement values(db_, "SELECT nutrient, per_100g FROM nutrient_value WHERE ndb = ?");
    if (!food.Ok() || !measures.Ok() || !values.Ok()) {
        Fail("the food cannot be read");
        return std::nullopt;
    }
    food.Bind(1, ndb);
    if (!RowFound(food.Step(), "the food cannot be read")) {
        return std::nullopt;
    }
    // The texts are copied into strings because SQLite keeps a column's text only until the
    // statement moves on.
    ReferenceFood result{std::string(food.Text(0)),
                         std::string(food.Text(1)),
                         std::string(food.Text(2)),
                         std::string(food.Text(3)),
                         std::string(food.Text(4)),
                         {},
                         {}};
    measures.Bind(1, ndb);
    int step = 0;
    while ((step = measures.Step()) == SQLITE_ROW) {
        result.Measures.push_back({static_cast<int>(measures.Integer(0)),
                                   std::string(measures.Text(1)), std::string(measures.Text(2)),
                                   std::string(measures.Text(3))});
    }
    if (step != SQLITE_DONE) {
        Fail("the food's measures cannot be read");
        return std::nullopt;
    }
    // Maps a nutrient's number to its position in nutrients_, as the value rows arrive in no set
    // order.
    std::map<int, std::size_t> indexOf;
    for (std::size_t i = 0; i < nutrients_.size(); ++i) {
        indexOf[nutrients_[i].Number] = i;
    }
    // Entries start without a value, so a nutrient with no row stays unknown instead of becoming
    // zero.
    result.Per100g.resize(nutrients_.size());
    values.Bind(1, ndb);
    while ((step = values.Step()) == SQLITE_ROW) {
        const auto at = indexOf.find(static_cast<int>(values.Integer(0)));
        // A value whose nutrient is not in the loaded list has no position and is passed over.
        if (at != indexOf.end()) {
            result.Per100g[at->second] = std::string(values.Text(1));
        }
    }
    if (step != SQLITE_DONE) {
        Fail("the food's nutrients cannot be read");
        return std::nullopt;
    }
    lastError_.clear();
    return result;
}

} // namespace reference

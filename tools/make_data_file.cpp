// make_data_file FOODS.txt OUT/calorie.dbt
//
// Turns the reviewable food table into the data file that ships with the
// program. Any bad line stops the build with "FOODS.txt:LINE: message".

#include "nutrition/file_io.h"
#include "tools/food_table.h"
#include "tools/shipped_data_file.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Serves both sources of errors: lines the table reader refuses and foods the list refuses carry
// their table line, so they print in the same form.
void Report(const std::string& path, const std::vector<tools::FoodTableError>& errors) {
    for (const auto& error : errors) {
        std::cerr << path << ':' << error.Line << ": " << error.Message << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    // A wrong call exits with 2, so a caller can tell it from a failed run, which exits with 1.
    if (argc != 3) {
        std::cerr << "usage: make_data_file FOODS.txt OUT/calorie.dbt\n";
        return 2;
    }
    const std::string tablePath = argv[1];
    const std::string outPath = argv[2];

    const auto text = nutrition::ReadWholeFile(tablePath);
    if (!text) {
        std::cerr << tablePath << ": cannot be read\n";
        return 1;
    }
    const auto table = tools::ParseFoodTable(
        std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    if (!table.Errors.empty()) {
        Report(tablePath, table.Errors);
        return 1;
    }
    const auto file = tools::BuildShippedDataFile(table.Foods);
    if (!file.Errors.empty()) {
        Report(tablePath, file.Errors);
        return 1;
    }
    // Reached only when the table and the list gave no error, so a bad table leaves an older
    // output file as it was.
    const auto saved = nutrition::SaveFileSafely(outPath, file.Bytes);
    if (saved != nutrition::SaveError::None) {
        std::cerr << outPath << ": " << nutrition::Describe(saved) << '\n';
        return 1;
    }
    return 0;
}

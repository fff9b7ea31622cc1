/*
 * Turns plain specs into foods and lists through the program's own number parsing and insertion,
 * and keeps a real data file in a temporary folder for tests to save and read back. A step that
 * fails is recorded as a failure of the running test.
 */
#include "import_case_support.h"

#include "nutrition/file_io.h"
#include "nutrition/text_forms.h"

#include <gtest/gtest.h>

#include <stdlib.h>

namespace exchangetest {

// A view, not a copy, so text must outlive it. A temporary string lasts to the end of the full
// expression, which covers a call it is passed to.
std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

nutrition::FoodItem MakeFood(const FoodSpec& spec) {
    const auto fat = nutrition::TextToReal(spec.Fat);
    EXPECT_EQ(fat.Position, 0) << spec.Fat;
    return nutrition::FoodItem::Make(spec.Name, spec.Calories, fat.Value, spec.Cholesterol);
}

nutrition::FoodList ListOfSpecs(const std::vector<FoodSpec>& specs) {
    nutrition::FoodList list;
    for (const FoodSpec& spec : specs) {
        EXPECT_EQ(list.Insert(MakeFood(spec)), nutrition::FoodList::InsertResult::Inserted)
            << spec.Name;
    }
    return list;
}

DataFileOnDisk::DataFileOnDisk() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gw-exchange-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's in place, so folder_ is taken from the
    // string afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a folder for the data file";
    }
    folder_ = pattern;
}

DataFileOnDisk::~DataFileOnDisk() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void DataFileOnDisk::Save(const nutrition::DataFileContents& contents) const {
    const auto bytes = nutrition::SerializeDataFile(contents.Totals, contents.Menu, contents.Foods);
    ASSERT_EQ(nutrition::SaveFileSafely(Path(), bytes), nutrition::SaveError::None);
}

std::vector<std::uint8_t> DataFileOnDisk::Bytes() const {
    auto bytes = nutrition::ReadWholeFile(Path());
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::vector<std::uint8_t>{});
}

} // namespace exchangetest

/*
 * Turns recipes into the JSON text of the recipes file and back. ReadRecipesFile settles a
 * missing, unreadable or oversized file itself and gives other bytes to ParseRecipes, which runs
 * the JSON library's event parser over them. The parser calls RecipesReader as it meets each
 * value; the reader checks the value against its place and builds the recipes, and the first
 * refusal ends the parse with a line and a reason. CountingIterator shares a running count with
 * the reader, from which that line is worked out. Writing builds the whole text in RecipesText
 * before the safe writer gets it.
 */
#include "recipes/recipe_file.h"

#include "nutrition/food_item.h"
#include "nutrition/name_bytes.h"
#include "nutrition/text_excerpt.h"
#include "recipes/recipe_amount.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

namespace recipes {
namespace {

using Json = nlohmann::json;
// Keys written in the order a reader expects them: name, servings, ingredients.
using OrderedJson = nlohmann::ordered_json;

// Hands the parser one byte at a time and counts them, so a recipe that the
// parser read well but that cannot be kept is still placed on its line.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* At = nullptr;
    // Points at a counter outside the iterator, because the parser takes iterators by value: every
    // copy adds to the same count.
    std::size_t* Count = nullptr;

    reference operator*() const { return *At; }
    CountingIterator& operator++() {
        ++At;
        ++*Count;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const CountingIterator& a, const CountingIterator& b) {
        return a.At == b.At;
    }
};

// The line of the read-th character (counted from 1), or of the end when the
// text is shorter.
int LineOf(std::span<const std::uint8_t> text, std::size_t read) {
    const std::size_t before = std::min(read == 0 ? 0 : read - 1, text.size());
    return 1 + static_cast<int>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(before), '\n'));
}

// The line of the last character read that is not white space: after a
// number the parser has read one character more, maybe a line end.
int LineOfValue(std::span<const std::uint8_t> text, std::size_t read) {
    std::size_t end = std::min(read, text.size());
    while (end > 1 && std::isspace(text[end - 1]) != 0) {
        --end;
    }
    return LineOf(text, end);
}

// Builds the recipes as the parser meets them, checking each value in its
// place, and stops at the first one that cannot be kept.
class RecipesReader : public nlohmann::json_sax<Json> {
public:
    // Keeps a reference to the caller's counter, which must outlive the reader and moves on while
    // the parser runs.
    RecipesReader(std::span<const std::uint8_t> text, const std::size_t& read)
        : text_(text), read_(read) {}

    RecipesReading& Reading() { return reading_; }

    bool null() override { return Unexpected(); }
    bool boolean(bool /*value*/) override { return Unexpected(); }
    // The library calls this for numbers with a minus sign; passing 0 as the whole value makes
    // Number refuse them as servings.
    bool number_integer(number_integer_t value) override {
        return Number(0, std::to_string(value));
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Number(value, std::to_string(value));
    }
    // The text as written is passed on, not the double, so an amount of 0.125 is refused for its
    // third decimal instead of being rounded.
    bool number_float(number_float_t /*value*/, const string_t& text) override {
        return Number(0, text);
    }
    bool string(string_t& value) override {
        if (Inside(Where::RecipeObject) && key_ == "name") {
            return Name(value, recipe_.Name, Seen::Name);
        }
        if (Inside(Where::IngredientObject) && key_ == "food") {
            return Name(value, ingredient_.Food, Seen::Food);
        }
        return Unexpected();
    }
    bool binary(binary_t& /*value*/) override { return Unexpected(); }

    bool start_object(std::size_t /*size*/) override {
        if (where_.empty()) {
            return Enter(Where::TopObject);
        }
        if (Inside(Where::RecipeList)) {
            // Starts from a blank recipe, so that nothing of the previous one, such as its
            // ingredients, carries over.
            recipe_ = Recipe();
            seen_ = 0;
            return Enter(Where::RecipeObject);
        }
        if (Inside(Where::IngredientList)) {
            ingredient_ = Ingredient();
            ingredientSeen_ = 0;
            return Enter(Where::IngredientObject);
        }
        return Unexpected();
    }
    // Accepts any key; an unknown one is refused when its value arrives, since no handler has a
    // branch for it.
    bool key(string_t& name) override {
        key_ = name;
        return true;
    }
    bool end_object() override {
        const Where leaving = where_.back();
        where_.pop_back();
        if (leaving == Where::RecipeObject) {
            // Tests which keys were met, not the values: missing servings would otherwise pass as
            // the default 1. An empty ingredients list counts as met.
            if (seen_ != (Seen::Name | Seen::Servings | Seen::Ingredients)) {
                return Fail("a recipe needs a name, servings and ingredients");
            }
            reading_.Recipes.push_back(recipe_);
        } else if (leaving == Where::IngredientObject) {
            if (ingredientSeen_ != (Seen::Food | Seen::Amount)) {
                return Fail("an ingredient needs a food and an amount");
            }
            // Checked before adding: with 30 already kept, the 31st ingredient is refused at its
            // closing brace.
            if (static_cast<int>(recipe_.Ingredients.size()) == Recipe::MaxIngredients) {
                return Fail("a recipe holds at most 30 ingredients");
            }
            recipe_.Ingredients.push_back(ingredient_);
        } else if (leaving == Where::TopObject && !listSeen_) {
            return Fail("the file has no \"recipes\" list");
        }
        return true;
    }
    bool start_array(std::size_t /*size*/) override {
        if (Inside(Where::TopObject) && key_ == "recipes" && !listSeen_) {
            listSeen_ = true;
            return Enter(Where::RecipeList);
        }
        // A second ingredients list in the same recipe fails this test and is refused, instead of
        // adding to the first.
        if (Inside(Where::RecipeObject) && key_ == "ingredients" &&
            (seen_ & Seen::Ingredients) == 0) {
            seen_ |= Seen::Ingredients;
            return Enter(Where::IngredientList);
        }
        return Unexpected();
    }
    bool end_array() override {
        where_.pop_back();
        return true;
    }
    // The library calls this for malformed JSON, which includes text after the top object has
    // closed. A refusal by another handler does not lead here, so its reason stays.
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) override {
        reading_.Result = RecipesReading::Outcome::Broken;
        reading_.Line = LineOf(text_, position);
        // The library's own words, without its "[json.exception...]" tag and
        // the place, which the line gives.
        const std::string what = error.what();
        const auto words = what.find(": ");
        // The words quote what was read, which may be a whole line or more.
        reading_.Reason =
            nutrition::Excerpt(words == std::string::npos ? what : what.substr(words + 2),
                               2 * nutrition::ExcerptLength);
        return false;
    }

private:
    enum class Where { TopObject, RecipeList, RecipeObject, IngredientList, IngredientObject };
    // Bits for the keys met so far: 1 + 2 + 4 = 7 completes a recipe, 1 + 2 = 3 an ingredient.
    // Name and Food share bit 1, so the two sets need separate members.
    struct Seen {
        static constexpr unsigned Name = 1, Servings = 2, Ingredients = 4;
        static constexpr unsigned Food = 1, Amount = 2;
    };

    bool Inside(Where where) const { return !where_.empty() && where_.back() == where; }
    bool Enter(Where where) {
        where_.push_back(where);
        return true;
    }
    // Returning false makes the parser stop, so no later event can replace the first reason.
    bool Fail(const std::string& reason) {
        reading_.Result = RecipesReading::Outcome::Broken;
        reading_.Line = LineOfValue(text_, read_);
        reading_.Reason = reason;
        return false;
    }
    // Directly inside an object, key_ is the key whose value was refused and can be quoted. In a
    // list or at the top level it may be empty or left over from an earlier object, hence the
    // general wording.
    bool Unexpected() {
        if (Inside(Where::TopObject) || Inside(Where::RecipeObject) ||
            Inside(Where::IngredientObject)) {
            return Fail("\"" + nutrition::Excerpt(key_) + "\" is not expected here");
        }
        return Fail("a value that a recipes file does not hold");
    }

    bool Number(number_unsigned_t whole, const std::string& text) {
        if (Inside(Where::RecipeObject) && key_ == "servings") {
            // An integer 4 arrives as 4 with "4" and passes; -3 and 4.0 arrive with a whole value
            // of 0, which their text does not match.
            if (text != std::to_string(whole) || whole < 1 || whole > Recipe::MaxServings) {
                return Fail("servings are a whole number from 1 to 99");
            }
            recipe_.Servings = static_cast<int>(whole);
            seen_ |= Seen::Servings;
            return true;
        }
        if (Inside(Where::IngredientObject) && key_ == "amount") {
            // The text becomes hundredths: "0.5" gives 50 and "2" gives 200.
            const auto hundredths = ReadAmount(text);
            if (!hundredths) {
                return Fail("an amount is more than 0 and at most 99, with at most two decimals");
            }
            ingredient_.Hundredths = *hundredths;
            ingredientSeen_ |= Seen::Amount;
            return true;
        }
        return Unexpected();
    }

    bool Name(const std::string& utf8, std::string& into, unsigned seen) {
        // The file is UTF-8 throughout; a name that is not, or that holds a
        // character beyond one byte, is no food's name.
        const std::optional<std::string> bytes = nutrition::Utf8ToLatin1(utf8).Latin1;
        // The length is taken after conversion, so an accented letter that fills two bytes in the
        // file counts as one.
        if (!bytes || bytes->empty() || bytes->size() > nutrition::FoodItem::NameLength) {
            return Fail("a name is 1 to 33 letters that a food's name can hold");
        }
        into = *bytes;
        (Inside(Where::RecipeObject) ? seen_ : ingredientSeen_) |= seen;
        return true;
    }

    std::span<const std::uint8_t> text_;
    const std::size_t& read_;
    RecipesReading reading_;
    // The open objects and lists, outermost first. Each kind is accepted only directly under its
    // own parent, so there are at most five.
    std::vector<Where> where_;
    std::string key_;
    Recipe recipe_;
    Ingredient ingredient_;
    unsigned seen_ = 0;
    unsigned ingredientSeen_ = 0;
    bool listSeen_ = false;
};

} // namespace

std::filesystem::path RecipesFilePath(const std::filesystem::path& dataFile) {
    // A bare file name has an empty parent path, which gives a path relative to the working
    // directory.
    return dataFile.parent_path() / RecipesFileName;
}

RecipesReading ParseRecipes(std::span<const std::uint8_t> text) {
    std::size_t read = 0;
    RecipesReader reader(text, read);
    const auto* first = reinterpret_cast<const char*>(text.data());
    // Both iterators hold the same counter, but only the first is moved; the text is used up when
    // the two are equal.
    Json::sax_parse(CountingIterator{first, &read}, CountingIterator{first + text.size(), &read},
                    &reader);
    RecipesReading& reading = reader.Reading();
    // The handlers set no outcome but Broken, so a reading without it is complete. A broken one
    // drops the recipes already built, so that a caller never takes part of a file for the whole.
    if (reading.Result != RecipesReading::Outcome::Broken) {
        reading.Result = RecipesReading::Outcome::Read;
    } else {
        reading.Recipes.clear();
    }
    return reading;
}

RecipesReading ReadRecipesFile(const std::filesystem::path& path) {
    std::error_code error;
    // Looks at a link itself, not its target: a link that leads nowhere goes on to the read
    // instead of passing for a file not stored yet.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return {};
    }
    // A byte past the largest file tells one that is larger, which is never
    // read further.
    const auto bytes = nutrition::ReadFileHead(path, MaxRecipesFileSize + 1);
    if (!bytes || bytes->size() > MaxRecipesFileSize) {
        RecipesReading reading;
        reading.Result = RecipesReading::Outcome::Broken;
        // Line stays 0 in both cases, as no text was parsed.
        reading.Reason = bytes ? "the file is larger than 64 MB" : "the file cannot be read";
        return reading;
    }
    return ParseRecipes(*bytes);
}

std::string RecipesText(const std::vector<Recipe>& recipes) {
    OrderedJson list = OrderedJson::array();
    for (const Recipe& recipe : recipes) {
        OrderedJson ingredients = OrderedJson::array();
        for (const Ingredient& ingredient : recipe.Ingredients) {
            // Whole servings as integers, the rest with their decimals: the
            // shortest form of a hundredth is the amount as typed.
            OrderedJson amount =
                ingredient.Hundredths % 100 == 0
                    ? OrderedJson(ingredient.Hundredths / 100)
                    : OrderedJson(static_cast<double>(ingredient.Hundredths) / 100.0);
            // Names are held as single bytes while JSON text is UTF-8; RecipesReader's Name
            // converts them back on reading.
            ingredients.push_back({{"food", nutrition::Latin1ToUtf8(ingredient.Food)},
                                   {"amount", std::move(amount)}});
        }
        list.push_back({{"name", nutrition::Latin1ToUtf8(recipe.Name)},
                        {"servings", recipe.Servings},
                        {"ingredients", std::move(ingredients)}});
    }
    // With no recipes the text still holds an empty list, which reads back as Read, not Missing.
    return OrderedJson{{"recipes", std::move(list)}}.dump(2) + "\n";
}

nutrition::SaveError WriteRecipesFile(const std::filesystem::path& path,
                                      const std::vector<Recipe>& recipes) {
    // Must live until the writer returns, because the span only views it.
    const std::string text = RecipesText(recipes);
    return nutrition::SaveFileSafely(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace recipes

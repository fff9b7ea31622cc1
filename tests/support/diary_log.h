#pragma once

// Entries for the diary's window tests, logged in the program's own user's
// database (the main window's keeper of food values).

#include "diary/diary_entry.h"
#include "mainwin/main_window_face.h"
#include "nutrientswin/food_nutrients.h"
#include "userdb/diary_store.h"

#include <QDate>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

/// The diary's date of day.
inline diary::Date DiaryDate(const QDate& day) {
    return diary::Date{static_cast<std::int32_t>(QDate(1970, 1, 1).daysTo(day))};
}

/// An entry of servings (in thousandths) of a food holding perServing, in
/// the order of their nutrient numbers.
inline diary::Entry Eaten(const QDate& day, std::string name, nutrition::Thousandths servings,
                          std::vector<diary::Value> perServing) {
    diary::Entry entry;
    entry.Day = DiaryDate(day);
    entry.Name = std::move(name);
    entry.Eaten = {servings, diary::AmountUnit::Servings};
    entry.Food.PerServing = std::move(perServing);
    return entry;
}

/// The diary of window's user's database (its keeper of food values must
/// be attached).
inline userdb::DiaryStore DiaryOf(mainwin::MainWindowFace& window) {
    return userdb::DiaryStore(nutrientswin::NutrientsOf(window)->Database());
}

/// Logs entries in window's diary, in one change.
inline void LogInDiary(mainwin::MainWindowFace& window, const std::vector<diary::Entry>& entries) {
    userdb::DiaryStore store = DiaryOf(window);
    const auto logged = store.LogMany(entries);
    ASSERT_TRUE(logged.Ok()) << logged.Problem->Message();
}

} // namespace testsupport

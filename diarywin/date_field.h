#pragma once

// What the diary's dialogs share of their fields: a date typed as
// year-month-day, and the way a field's text is refused.

#include "diary/diary_entry.h"

#include <optional>

class QLineEdit;
class QWidget;

namespace diarywin {

/// Shows day in field as "2027-01-05".
void ShowDate(QLineEdit& field, diary::Date day);

/// The date typed in field (blanks around it allowed); nothing for any
/// other text.
std::optional<diary::Date> DateIn(const QLineEdit& field);

/// The date typed in field; when it is not one, it is refused as
/// RefuseField does (the box owned by owner) and there is nothing.
std::optional<diary::Date> TakeDate(QWidget* owner, QLineEdit& field);

/// Refuses what was typed as the food item dialogs do: text (UTF-8) in a
/// stop box captioned "Error" owned by owner; then field gets the focus
/// back with its text selected, so the user types over it.
void RefuseField(QWidget* owner, const char* text, QWidget* field);

} // namespace diarywin

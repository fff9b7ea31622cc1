#include "mainwin/item_dialog.h"

#include "mainwin/main_window.h"
#include "nutrition/text_forms.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "platform/window/message_box.h"
#include "resources/item_dialogs.h"
#include "resources/main_window_strings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace mainwin {
namespace {

using namespace resources;

const DialogTemplate& TemplateOf(ItemDialogMode mode) {
    switch (mode) {
    case ItemDialogMode::Edit:
        return EditItemDialog();
    case ItemDialogMode::Delete:
        return DeleteItemDialog();
    case ItemDialogMode::Add:
        break;
    }
    return AddItemDialog();
}

// Numbers shown for editing: width 5, room for 7 characters (the field
// itself takes five).
constexpr int ShownWidth = 5;
constexpr int ShownCapacity = 7;

} // namespace

ItemDialog::ItemDialog(ItemDialogMode mode, MainWindow& window)
    : QDialog(&window), window_(window), mode_(mode) {
    platform::BuildDialog(TemplateOf(mode), *this);
    // OK is tied to Ok and not to accept, because only Ok can tell whether the dialog may close.
    // SetUp comes last, since it looks up the controls just built.
    connect(platform::FindControlAs<QPushButton>(this, IdItemOk), &QPushButton::clicked, this,
            &ItemDialog::Ok);
    connect(platform::FindControlAs<QPushButton>(this, IdItemCancel), &QPushButton::clicked, this,
            &QDialog::reject);
    SetUp();
}

QLineEdit* ItemDialog::Field(int id) const {
    return platform::FindControlAs<QLineEdit>(this, id);
}

// Latin-1 gives one byte per character, the counterpart of the Latin1 function that fills the
// fields.
std::string ItemDialog::FieldBytes(int id) const {
    return Field(id)->text().toLatin1().toStdString();
}

void ItemDialog::SetUp() {
    const nutrition::FoodItem* food = window_.State().SelectedItem();
    if (food == nullptr) {
        return;
    }
    switch (mode_) {
    case ItemDialogMode::Add:
        break;
    case ItemDialogMode::Edit:
        // The name keeps the blanks that pad it to 33 characters: they do not
        // change the food's name or place.
        Field(IdItemName)->setText(QString::fromLatin1(food->Name()));
        ShowNumber(IdItemCalories, nutrition::IntToText(food->Calories, ShownWidth, ShownCapacity));
        ShowNumber(IdItemFat, nutrition::RealToText(food->Fat, ShownWidth, 1, ShownCapacity));
        ShowNumber(IdItemCholesterol,
                   nutrition::IntToText(food->Cholesterol, ShownWidth, ShownCapacity));
        break;
    case ItemDialogMode::Delete:
        platform::FindControlAs<QLabel>(this, IdItemName)
            ->setText(QString::fromLatin1(food->Name()));
        break;
    }
}

void ItemDialog::ShowNumber(int id, const std::string& text) {
    // A stored number may need more than the five characters a user can
    // type (-10000): the field then holds all of it, so an OK without
    // changes keeps the number instead of a cut one.
    QLineEdit* field = Field(id);
    field->setMaxLength(std::max(field->maxLength(), static_cast<int>(text.size())));
    field->setText(QString::fromLatin1(text));
}

void ItemDialog::Ok() {
    valid_ = true;
    if (mode_ == ItemDialogMode::Delete) {
        if (!DeleteFood()) {
            // A No to a question about the food: nothing changed, nothing
            // is written, and the dialog stays for another choice.
            return;
        }
    } else {
        ChangeFood();
    }
    // The file is written after every OK, a refused one included.
    if (!window_.Table().Save()) {
        return;
    }
    if (CanClose()) {
        accept();
    }
}

bool ItemDialog::CanClose() {
    const bool valid = valid_;
    valid_ = true;
    return valid;
}

void ItemDialog::ChangeFood() {
    const auto numbers = ReadItemNumbers(FieldBytes(IdItemCalories), FieldBytes(IdItemFat),
                                         FieldBytes(IdItemCholesterol));
    if (!numbers) {
        Refuse(MsgNumberFieldError);
        return;
    }
    const nutrition::FoodItem item = nutrition::FoodItem::Make(
        std::string_view(FieldBytes(IdItemName)).substr(0, nutrition::FoodItem::NameLength),
        numbers->Calories, numbers->Fat, numbers->Cholesterol);
    FoodTable& table = window_.Table();
    // Written by the Save that follows every OK, after any refusal's box.
    const FoodChangeResult result =
        mode_ == ItemDialogMode::Add
            ? table.Store(item, FoodWrite::WithNextSave)
            : table.Replace(window_.State().Selection.SelectedIndex, item, FoodWrite::WithNextSave);
    if (result == FoodChangeResult::ListFull) {
        Refuse(MsgFoodListFull);
    } else if (result == FoodChangeResult::NameInUse && mode_ == ItemDialogMode::Edit) {
        Refuse(MsgNameInUse);
    }
}

bool ItemDialog::DeleteFood() {
    return window_.Table().Delete(window_.State().Selection.SelectedIndex, this,
                                  FoodWrite::WithNextSave) != FoodChangeResult::Declined;
}

void ItemDialog::Refuse(const char* text) {
    platform::ShowMessage({this, QString::fromLatin1(text), QString::fromLatin1(ErrorCaption),
                           platform::MessageIcon::Stop});
    // This makes CanClose answer false once, so the dialog stays open with the typed texts.
    valid_ = false;
}

} // namespace mainwin

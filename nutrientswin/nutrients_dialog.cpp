/*
 * Runs the dialog that edits a food's values one page at a time. The texts of all pages live in
 * edit_, while the widgets hold only the page shown and the serving weight; TakeFields copies the
 * widgets into edit_ before a page is replaced or the texts are read. OK reads every text, shown
 * or not, and closes the dialog only when all can be read and the keep function reports no
 * problem.
 */
#include "nutrientswin/nutrients_dialog.h"

#include "nutrientswin/food_nutrients.h"
#include "nutrientswin/page_rows.h"
#include "nutrientswin/totals_rows.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "platform/window/message_box.h"
#include "platform/window/scroll_group.h"
#include "resources/item_dialogs.h"
#include "resources/main_window_strings.h"
#include "resources/nutrients_dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace nutrientswin {
namespace {

using namespace resources;

QString NameOf(const nutrition::FoodItem& food) {
    const std::string_view name = food.Name();
    const auto end = name.find_last_not_of(' ');
    // Only trailing spaces go: "Milk  " shows as "Milk". The view does not end in a null at the
    // cut, so its size is passed on.
    const std::string_view shown = end == std::string_view::npos ? "" : name.substr(0, end + 1);
    return QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size()));
}

} // namespace

NutrientsDialog::NutrientsDialog(QWidget* owner, const nutrition::FoodItem& food,
                                 const userdb::FoodExtras& extras, Keep keep)
    : QDialog(owner), food_(food), edit_(extras), keep_(std::move(keep)) {
    platform::BuildDialog(resources::NutrientsDialog(), *this);
    platform::FindControlAs<QLabel>(this, IdNutrientsFood)->setText(NameOf(food));
    // This must come before ShowPage, which starts by copying the serving field into edit_: a
    // field still empty would wipe the stored weight.
    Serving()->setText(QString::fromStdString(edit_.Text(ServingField)));
    FillPageChooser(*Chooser());
    ShowPage(0);
    connect(Chooser(), &QComboBox::currentIndexChanged, this, [this](int page) {
        // ShowPage sets page_ before it moves the chooser, so the signal from that move finds the
        // two equal and does not show the page twice. An index of -1 means that nothing is chosen.
        if (page >= 0 && page != page_) {
            ShowPage(page);
        }
    });
    connect(platform::FindControlAs<QPushButton>(this, IdNutrientsOk), &QPushButton::clicked, this,
            [this] { Ok(); });
    connect(platform::FindControlAs<QPushButton>(this, IdNutrientsCancel), &QPushButton::clicked,
            this, [this] { reject(); });
}

void NutrientsDialog::ShowPage(int page) {
    // The old page's texts must be saved before SetScrollGroupRows puts other rows in their place,
    // or what was typed there is lost.
    TakeFields();
    page_ = page;
    Chooser()->setCurrentIndex(page);
    const auto rows = RowsOfPage(NutrientPages()[static_cast<std::size_t>(page)],
                                 [this](const nutrition::NutrientDefinition& nutrient) {
                                     const auto fixed =
                                         DataFileText(nutrient.Number, food_.Values());
                                     return fixed ? *fixed : edit_.Text(nutrient.Number);
                                 });
    for (QLineEdit* field : platform::SetScrollGroupRows(*Group(), rows)) {
        // A field's control id is NutrientFieldBase plus the nutrient's number, so subtracting the
        // base tells which nutrient it shows.
        const int nutrient = platform::ControlId(field) - NutrientFieldBase;
        if (DataFileText(nutrient, food_.Values())) {
            // The data file's three change with the food itself.
            field->setReadOnly(true);
            field->setToolTip(QString::fromLatin1(NutrientsDataFileHint));
            field->setAccessibleDescription(QString::fromLatin1(NutrientsDataFileHint));
        }
    }
}

void NutrientsDialog::TakeFields() {
    edit_.SetText(ServingField, Serving()->text().toStdString());
    for (QLineEdit* field : platform::ScrollGroupFields(*Group())) {
        // Read-only fields show the food's own three values, which do not belong among the extras'
        // texts.
        if (!field->isReadOnly()) {
            edit_.SetText(platform::ControlId(field) - NutrientFieldBase,
                          field->text().toStdString());
        }
    }
}

void NutrientsDialog::Ok() {
    TakeFields();
    const auto read = edit_.Read();
    if (const auto* bad = std::get_if<BadField>(&read)) {
        platform::ShowMessage({this, QString::fromLatin1(MsgNumberFieldError),
                               QString::fromLatin1(ErrorCaption), platform::MessageIcon::Stop});
        QLineEdit* field = Serving();
        if (bad->Field != ServingField) {
            // The page shown keeps the focus when it holds the field.
            const int id = NutrientFieldBase + bad->Field;
            field = platform::FindControlAs<QLineEdit>(Group(), id);
            if (field == nullptr) {
                // The field is on another page, so its first page is shown and the field looked up
                // again among the new rows. It comes back with the text that failed, since edit_
                // keeps texts as typed.
                ShowPage(PageOf(bad->Field));
                field = platform::FindControlAs<QLineEdit>(Group(), id);
            }
        }
        field->setFocus();
        field->selectAll();
        return;
    }
    // A status that holds a problem tests as true. The dialog then stays open with its texts, so
    // the user can press OK again or cancel.
    if (const userdb::Status problem = keep_(std::get<userdb::FoodExtras>(read))) {
        TellProblem(this, MsgNutrientsCannotKeep, *problem);
        return;
    }
    accept();
}

QLineEdit* NutrientsDialog::Serving() const {
    return platform::FindControlAs<QLineEdit>(this, IdNutrientsServing);
}

QComboBox* NutrientsDialog::Chooser() const {
    return platform::FindControlAs<QComboBox>(this, IdNutrientsGroup);
}

QWidget* NutrientsDialog::Group() const {
    return platform::FindControlAs<QWidget>(this, IdNutrientsValues);
}

} // namespace nutrientswin

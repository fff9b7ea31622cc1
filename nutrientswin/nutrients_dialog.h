#pragma once

#include "nutrientswin/nutrient_edit.h"
#include "nutrition/food_item.h"
#include "userdb/database_problem.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace nutrientswin {

/// The Nutrients dialog: every nutrient of one food and its serving weight,
/// one page of nutrients at a time. Calories, fat and cholesterol are shown
/// as the food list has them and changed with Edit Item only. OK reads every
/// field of every page; a field that cannot be read gets the item dialogs'
/// number error, and its page is shown with the focus in it. Otherwise OK
/// gives the values to keep, and closes once they are kept; when they cannot
/// be, the user is told why and the dialog stays.
class NutrientsDialog : public QDialog {
public:
    /// Keeps a food's extras, or says why it could not.
    using Keep = std::function<userdb::Status(const userdb::FoodExtras&)>;

    NutrientsDialog(QWidget* owner, const nutrition::FoodItem& food,
                    const userdb::FoodExtras& extras, Keep keep);

    /// The page shown, an index of NutrientPages().
    int Page() const { return page_; }
    /// Shows page, the fields of the page before kept as typed.
    void ShowPage(int page);
    /// The OK button.
    void Ok();

private:
    void TakeFields();
    QLineEdit* Serving() const;
    QComboBox* Chooser() const;
    QWidget* Group() const;

    nutrition::FoodItem food_;
    NutrientEdit edit_;
    Keep keep_;
    int page_ = -1;
};

} // namespace nutrientswin

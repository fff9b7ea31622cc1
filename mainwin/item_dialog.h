#pragma once

#include "mainwin/item_edit.h"

#include <QDialog>

#include <string>

class QLineEdit;

namespace mainwin {

class MainWindow;

/// The Add Item, Edit Item and Delete Item dialog, owned by the main window
/// and built from the template of its mode. Add and Edit read a name and
/// three numbers and put a new food into the list; Delete removes the
/// selected food. Every OK writes the data file, except a Delete the user
/// took back when asked about what else the food belongs to; Cancel writes
/// nothing. Every change goes through the window's food table.
class ItemDialog : public QDialog {
    Q_OBJECT
public:
    /// Builds the dialog for mode and fills it from the selected food (Edit
    /// and Delete need one).
    ItemDialog(ItemDialogMode mode, MainWindow& window);

    ItemDialogMode Mode() const { return mode_; }

    /// Whether the last OK may close the dialog: false only between a refused
    /// OK (a number that cannot be read, a name in use, a full list) and the
    /// closing check that follows it.
    bool Valid() const { return valid_; }

    /// The OK button: changes the food list as the mode says, shows the new
    /// selection, writes the data file (also after a refusal, with the data
    /// unchanged), then closes unless the OK was refused. When the data file
    /// cannot be written the program ends and nothing more happens here.
    void Ok();

    /// Asked before OK closes the dialog: answers Valid and sets it back to
    /// true, so that each OK starts afresh.
    bool CanClose();

private:
    void SetUp();
    void ShowNumber(int id, const std::string& text);
    void ChangeFood();
    /// False when a question about the food was answered No.
    bool DeleteFood();
    void Refuse(const char* text);
    QLineEdit* Field(int id) const;
    std::string FieldBytes(int id) const;

    MainWindow& window_;
    ItemDialogMode mode_;
    bool valid_ = true;
};

} // namespace mainwin

#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

namespace planner {

/// The "Menu Title" dialog: one field, starting as "Weekly Menu" with its
/// text selected so that typing replaces it. Enter presses Ok; Esc, Cancel
/// and the window's Close cancel.
class MenuTitleDialog : public QDialog {
    Q_OBJECT
public:
    explicit MenuTitleDialog(QWidget* parent);

    /// The first 31 characters of the field, as single-byte text.
    std::string Title() const;

    QLineEdit& Field() const { return *field_; }

private:
    QLineEdit* field_ = nullptr;
};

/// Runs the "Menu Title" dialog modally over parent. Ok puts the first 31
/// characters of its field into menuTitle and answers true; Cancel answers
/// false and leaves menuTitle as it was.
bool AskMenuTitle(QWidget* parent, std::string& menuTitle);

} // namespace planner

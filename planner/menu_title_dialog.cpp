/*
 * Builds the title dialog from its resource, then finds its controls by id, so BuildDialog has to
 * run before the lookups. AskMenuTitle runs it modally and reads the field after exec returns,
 * while the dialog is still alive on its stack.
 */
#include "planner/menu_title_dialog.h"

#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "resources/menu_title_dialog.h"

#include <QLineEdit>
#include <QPushButton>

namespace planner {

using namespace resources;

MenuTitleDialog::MenuTitleDialog(QWidget* parent) : QDialog(parent) {
    platform::BuildDialog(resources::MenuTitleDialog(), *this);
    field_ = platform::FindControlAs<QLineEdit>(this, IdMenuTitleField);
    // The title offered each time is "Weekly Menu", selected so that the
    // first key typed starts a new one.
    field_->selectAll();
    field_->setFocus();
    connect(platform::FindControlAs<QPushButton>(this, IdMenuTitleOk), &QPushButton::clicked, this,
            &QDialog::accept);
    connect(platform::FindControlAs<QPushButton>(this, IdMenuTitleCancel), &QPushButton::clicked,
            this, &QDialog::reject);
}

std::string MenuTitleDialog::Title() const {
    // The cut comes before the conversion to Latin-1, which gives one byte per UTF-16 unit, so the
    // result never exceeds MenuTitleLength bytes.
    return field_->text().left(MenuTitleLength).toLatin1().toStdString();
}

bool AskMenuTitle(QWidget* parent, std::string& menuTitle) {
    MenuTitleDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    menuTitle = dialog.Title();
    return true;
}

} // namespace planner

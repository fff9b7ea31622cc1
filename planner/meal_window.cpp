#include "planner/meal_window.h"

#include "platform/window/control_id.h"
#include "platform/window/window_builder.h"
#include "resources/meal_window_layout.h"

#include <QCloseEvent>
#include <QListWidget>

#include <utility>

namespace planner {

using namespace resources;

MealWindow::MealWindow(QWidget* owner, const QString& title) : QWidget(owner, Qt::Window) {
    setWindowTitle(title);
    const auto rows = MealWindowControls();
    // Delete (314) is the window's only button.
    const std::vector<QWidget*> made = platform::BuildWindowControls(rows, *this, [this](int) {
        // Empty until SetOnDelete has run, and calling an empty std::function would throw.
        if (onDelete_) {
            onDelete_();
        }
    });
    list_ = platform::FindControlAs<QListWidget>(this, IdMealList);
    values_.Attach(rows, made);
    // The same place and size each time, whatever the user did to the last
    // meal window.
    move(MealWindowX, MealWindowY);
    resize(MealWindowWidth, MealWindowHeight);
}

void MealWindow::SetOnDelete(std::function<void()> onDelete) {
    onDelete_ = std::move(onDelete);
}

void MealWindow::SetOnClose(std::function<void()> onClose) {
    onClose_ = std::move(onClose);
}

MealEntries MealWindow::Entries() const {
    MealEntries entries;
    entries.reserve(static_cast<std::size_t>(list_->count()));
    for (int row = 0; row < list_->count(); ++row) {
        // Latin-1 maps bytes 0 to 255 one to one onto code points, so a name put in by SetEntries
        // comes back byte for byte.
        entries.push_back(list_->item(row)->text().toLatin1().toStdString());
    }
    return entries;
}

void MealWindow::SetEntries(const MealEntries& entries) {
    list_->clear();
    for (const std::string& entry : entries) {
        list_->addItem(QString::fromLatin1(entry));
    }
}

void MealWindow::InsertEntry(int index, const std::string& text) {
    list_->insertItem(index, QString::fromLatin1(text));
}

void MealWindow::RemoveEntryAt(int index) {
    // takeItem gives up the list's ownership, so the item has to be deleted here.
    delete list_->takeItem(index);
    // Nothing stays selected, so a second Delete needs a new choice.
    list_->clearSelection();
}

int MealWindow::SelectedEntry() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.first());
}

void MealWindow::ShowValues(const nutrition::MealRecord& meal) {
    values_.Show(meal.Values, meal.PercentFat);
}

void MealWindow::closeEvent(QCloseEvent* event) {
    if (onClose_) {
        // Once only: the planner forgets the window here.
        std::exchange(onClose_, {})();
    }
    // The window still exists at this point because the planner's handler uses deleteLater, not
    // delete.
    event->accept();
}

} // namespace planner

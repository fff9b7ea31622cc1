#include "planner/meal_window.h"

#include "platform/control_id.h"
#include "resources/meal_window_layout.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <utility>

namespace planner {

using namespace resources;

namespace {

QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

MealWindow::MealWindow(QWidget* owner, const QString& title) : QWidget(owner, Qt::Window) {
    setWindowTitle(title);
    for (const MealControl& control : MealWindowControls()) {
        QWidget* widget = nullptr;
        switch (control.Kind) {
        case MealControlKind::List:
            list_ = new QListWidget(this);
            list_->setSelectionMode(QAbstractItemView::SingleSelection);
            list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            list_->setFrameShape(QFrame::Box);
            widget = list_;
            break;
        case MealControlKind::PushButton: {
            auto* button = new QPushButton(QString::fromLatin1(control.Text), this);
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this] {
                if (onDelete_) {
                    onDelete_();
                }
            });
            widget = button;
            break;
        }
        case MealControlKind::Label: {
            auto* label = new QLabel(QString::fromLatin1(control.Text), this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->setFocusPolicy(Qt::NoFocus);
            values_.Attach(control.Shows, label);
            widget = label;
            break;
        }
        }
        platform::SetControlId(widget, control.Id);
        widget->setGeometry(control.X, control.Y, control.Width, control.Height);
    }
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
        entries.push_back(list_->item(row)->text().toLatin1().toStdString());
    }
    return entries;
}

void MealWindow::SetEntries(const MealEntries& entries) {
    list_->clear();
    for (const std::string& entry : entries) {
        list_->addItem(Latin1(entry));
    }
}

void MealWindow::InsertEntry(int index, const std::string& text) {
    list_->insertItem(index, Latin1(text));
}

void MealWindow::RemoveEntryAt(int index) {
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
    event->accept();
}

} // namespace planner

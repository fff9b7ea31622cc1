#include "mainwin/food_list_accessible.h"

#include "mainwin/food_list_pane.h"
#include "mainwin/food_speech.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <map>

namespace mainwin {
namespace {

// What double-clicking a food does, offered to screen readers as the food's
// default (and only) action.
QString AddAction() {
    return QStringLiteral("Add");
}

// Whether the keyboard is on the food list: the pane's scroll bar holds the
// focus while the user works the list.
bool HasListFocus(const FoodListPane& pane) {
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr && (focused == &pane || pane.isAncestorOf(focused));
}

// The row (0..14) where the food at index stands, or -1 when it is not shown.
int ShownRow(const FoodListPane& pane, int index) {
    const int row = index - pane.Selection().TopRow;
    return row >= 0 && row < PaneSelection::Rows ? row : -1;
}

// One food of the list. It names a place in the list, not a food: after the
// list changes it speaks of the food now at that place, as a row would.
class FoodItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    FoodItemAccessible(FoodListPane& pane, int index) : pane_(&pane), index_(index) {}

    int Index() const { return index_; }
    const FoodListPane* Pane() const { return pane_; }

    bool isValid() const override {
        return !pane_.isNull() && index_ >= 0 && index_ < pane_->Foods().Count();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return pane_.isNull() ? nullptr : pane_->window()->windowHandle();
    }
    QAccessibleInterface* parent() const override {
        return pane_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(pane_->ScrollBar());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid()) {
            return {};
        }
        return QString::fromLatin1(SpokenFood(pane_->Foods().At(index_)));
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const int row = ShownRow(*pane_, index_);
        if (row < 0) {
            return {};
        }
        const QPoint topLeft(PaneSelection::TextLeft,
                             PaneSelection::TextTop + PaneSelection::RowHeight * row);
        const QRect onPane(topLeft, QSize(pane_->ScrollBar()->x() - PaneSelection::TextLeft,
                                          PaneSelection::RowHeight));
        return {pane_->mapToGlobal(onPane.topLeft()), onPane.size()};
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.offscreen = ShownRow(*pane_, index_) < 0;
        const bool selected = index_ == pane_->Selection().SelectedIndex;
        state.selected = selected;
        state.focused = selected && HasListFocus(*pane_);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    QStringList actionNames() const override { return {AddAction()}; }
    QString localizedActionDescription(const QString& action) const override {
        return action == AddAction() ? QStringLiteral("Adds the food to the totals") : QString();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // As a double click: the food becomes the selected one, then Add runs.
    void doAction(const QString& action) override {
        if (action != AddAction() || !isValid()) {
            return;
        }
        pane_->SelectIndex(index_);
        emit pane_->DoubleClicked();
    }

private:
    QPointer<FoodListPane> pane_;
    int index_;
};

// The list a reader meets: the pane's scroll bar, which holds the keyboard
// while the user works the list, so that taking the focus names the list and
// never a scroll bar. It covers the whole pane and has one child per food,
// each made when first asked for and kept until the pane goes or its food
// leaves the list, so that a reader counts "12 of 471". The pane itself is a
// plain container around it.
//
// Its value is the selected index, as the scroll bar's position is: the bar
// reports each move as a change of value, and a reader may set it to select a
// food.
class FoodListAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit FoodListAccessible(FoodListPane& pane)
        : QAccessibleWidget(pane.ScrollBar(), QAccessible::List), pane_(&pane) {
        Made()[pane_] = this;
    }

    // Qt deletes the interface when its pane goes; the pane may be half
    // destroyed by then, so it is known by the address kept.
    ~FoodListAccessible() override {
        Made().erase(pane_);
        for (const auto& [index, id] : items_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    /// The interface made for pane, or null while no reader has asked.
    static FoodListAccessible* Of(const FoodListPane& pane) {
        const auto made = Made().find(&pane);
        return made == Made().end() ? nullptr : made->second;
    }

    FoodListPane& Pane() const { return *static_cast<FoodListPane*>(widget()->parentWidget()); }

    // The pane's title is never shown; it is what a reader calls the list.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return Pane().accessibleName().isEmpty() ? Pane().windowTitle()
                                                     : Pane().accessibleName();
        }
        return QAccessibleWidget::text(kind);
    }

    QRect rect() const override { return {Pane().mapToGlobal(QPoint(0, 0)), Pane().size()}; }

    int childCount() const override { return Pane().Foods().Count(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        if (const auto made = items_.find(index); made != items_.end()) {
            return QAccessible::accessibleInterface(made->second);
        }
        auto* item = new FoodItemAccessible(Pane(), index);
        items_[index] = QAccessible::registerAccessibleInterface(item);
        return item;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* item = dynamic_cast<const FoodItemAccessible*>(child);
        return item != nullptr && item->Pane() == &Pane() && item->isValid() ? item->Index() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point = Pane().mapFromGlobal(QPoint(x, y));
        if (!Pane().rect().contains(point) || point.x() >= Pane().ScrollBar()->x()) {
            return nullptr;
        }
        const int row = point.y() < PaneSelection::TextTop
                            ? 0
                            : (point.y() - PaneSelection::TextTop) / PaneSelection::RowHeight;
        if (row >= PaneSelection::Rows) {
            return nullptr;
        }
        return child(Pane().Selection().TopRow + row);
    }

    QAccessibleInterface* focusChild() const override {
        if (!HasListFocus(Pane())) {
            return nullptr;
        }
        return child(Pane().Selection().SelectedIndex);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return Pane().Selection().SelectedIndex; }
    void setCurrentValue(const QVariant& value) override { Pane().SelectIndex(value.toInt()); }
    QVariant maximumValue() const override { return std::max(Pane().Foods().Count() - 1, 0); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    int MadeItems() const { return static_cast<int>(items_.size()); }

    /// Drops the items at count and beyond: their foods are gone.
    void ForgetFrom(int count) {
        for (auto item = items_.lower_bound(count); item != items_.end();) {
            QAccessible::deleteAccessibleInterface(item->second);
            item = items_.erase(item);
        }
    }

private:
    static std::map<const FoodListPane*, FoodListAccessible*>& Made() {
        static std::map<const FoodListPane*, FoodListAccessible*> made;
        return made;
    }

    const FoodListPane* pane_;
    mutable std::map<int, QAccessible::Id> items_;
};

QAccessibleInterface* MakeFoodListAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(QScrollBar::staticMetaObject.className())) {
        return nullptr;
    }
    auto* pane = qobject_cast<FoodListPane*>(object->parent());
    if (pane == nullptr || pane->ScrollBar() != object) {
        return nullptr;
    }
    return new FoodListAccessible(*pane);
}

// Sends the events that make a reader speak the selected food. Only while a
// reader runs: Qt would build the food's item to hand the event to nobody.
void SendSelectedFood(FoodListPane& pane, bool withFocus) {
    if (pane.Foods().Count() == 0 || !QAccessible::isActive()) {
        return;
    }
    const int index = pane.Selection().SelectedIndex;
    QAccessibleEvent selection(pane.ScrollBar(), QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
    if (withFocus) {
        QAccessibleEvent focus(pane.ScrollBar(), QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
}

// The list announces itself when its scroll bar takes the focus; the food the
// keyboard now works on is announced right after, so that it is what the
// reader says last.
class FocusFollower : public QObject {
public:
    explicit FocusFollower(FoodListPane& pane) : QObject(&pane), pane_(pane) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
            QMetaObject::invokeMethod(
                this, [this] { SendSelectedFood(pane_, HasListFocus(pane_)); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    FoodListPane& pane_;
};

// Tells a listening screen reader that the selected food is now the one at
// the pane's selected index: a selection event for its item, and a focus
// event while the keyboard is on the list.
void AnnounceSelectedFood(FoodListPane& pane) {
    SendSelectedFood(pane, HasListFocus(pane));
}

// Forgets the items of foods that the list no longer holds.
void FoodListChanged(FoodListPane& pane) {
    // Only an interface already made has items to forget; asking Qt for one
    // would make it.
    if (FoodListAccessible* list = FoodListAccessible::Of(pane)) {
        list->ForgetFrom(pane.Foods().Count());
    }
}

} // namespace

void AttachFoodListAccessibility(FoodListPane& pane) {
    static const bool installed = [] {
        QAccessible::installFactory(MakeFoodListAccessible);
        return true;
    }();
    (void)installed;
    pane.ScrollBar()->installEventFilter(new FocusFollower(pane));
    QObject::connect(&pane, &FoodListPane::SelectionShown, &pane,
                     [&pane] { AnnounceSelectedFood(pane); });
    QObject::connect(&pane, &FoodListPane::ListChanged, &pane, [&pane] { FoodListChanged(pane); });
}

int MadeFoodItems(const FoodListPane& pane) {
    const FoodListAccessible* list = FoodListAccessible::Of(pane);
    return list == nullptr ? 0 : list->MadeItems();
}

} // namespace mainwin

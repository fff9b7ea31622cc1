#include "platform/window/scroll_group.h"

#include "platform/window/control_id.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace platform {
namespace {

// Keeps the field with the focus in view, whether it came by Tab, by a
// click or from the dialog's own SetFocus after a refused value.
class KeepInView : public QObject {
public:
    KeepInView(QScrollArea& area, QObject* owner) : QObject(owner), area_(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            if (auto* field = qobject_cast<QWidget*>(watched)) {
                area_.ensureWidgetVisible(field);
            }
        }
        return false;
    }

private:
    QScrollArea& area_;
};

QLabel* MakeLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Nutrient names are shown as the table gives them, never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

QWidget* MakeScrollGroup(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameStyle(QFrame::Box | QFrame::Plain);
    area->setLineWidth(1);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidgetResizable(true);
    // The fields take the focus; the area itself would be one Tab stop more
    // that does nothing.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(new QWidget(area));
    return area;
}

std::vector<QLineEdit*> SetScrollGroupRows(QWidget& group, std::span<const ScrollGroupRow> rows) {
    auto* area = qobject_cast<QScrollArea*>(&group);
    Q_ASSERT(area != nullptr);
    // A new inner widget each time: the old rows go with the old one.
    auto* inner = new QWidget;
    auto* filter = new KeepInView(*area, inner);
    inner->setFont(group.font());
    auto* grid = new QGridLayout(inner);
    grid->setColumnStretch(0, 1);
    std::vector<QLineEdit*> fields;
    fields.reserve(rows.size());
    // Columns: caption, field, unit, second field, its unit, note.
    int line = 0;
    for (const ScrollGroupRow& row : rows) {
        const QString named = row.Caption + QLatin1Char(' ') + row.Unit;
        const auto addField = [&](int id, const QString& text, const QString& name, int column) {
            auto* field = new QLineEdit(text, inner);
            field->setFrame(true);
            field->setAlignment(Qt::AlignLeft);
            SetControlId(field, id);
            field->setAccessibleName(name.isEmpty() ? named : name);
            field->installEventFilter(filter);
            grid->addWidget(field, line, column);
            grid->addWidget(MakeLabel(row.Unit, inner), line, column + 1);
            fields.push_back(field);
            return field;
        };
        QLabel* caption = MakeLabel(row.Caption, inner);
        grid->addWidget(caption, line, 0);
        caption->setBuddy(addField(row.FieldId, row.Text, row.Name, 1));
        if (row.SecondId != 0) {
            addField(row.SecondId, row.SecondText, row.SecondName, 3);
        }
        if (!row.Note.isEmpty()) {
            grid->addWidget(MakeLabel(row.Note, inner), line, 5);
        }
        ++line;
    }
    grid->setRowStretch(line, 1);
    QWidget* old = area->takeWidget();
    area->setWidget(inner);
    if (old != nullptr) {
        old->deleteLater();
    }
    // Only once the rows are in the dialog can they join its tab order, and
    // they follow what comes before the group: chained to the group itself
    // (their own ancestor) Qt leaves them at the end of the dialog's chain.
    QWidget* before = group.previousInFocusChain();
    for (QLineEdit* field : fields) {
        QWidget::setTabOrder(before, field);
        before = field;
    }
    return fields;
}

std::vector<QLineEdit*> ScrollGroupFields(const QWidget& group) {
    std::vector<QLineEdit*> fields;
    if (const auto* area = qobject_cast<const QScrollArea*>(&group); area && area->widget()) {
        const QList<QLineEdit*> found = area->widget()->findChildren<QLineEdit*>();
        fields.assign(found.begin(), found.end());
    }
    return fields;
}

} // namespace platform

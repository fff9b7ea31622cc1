#include "mainwin/totals_reading.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace mainwin {
namespace {

// Plain widgets that draw nothing; they exist to be read.
class TotalsBar : public QWidget {
public:
    using QWidget::QWidget;
};

class TotalsNotice : public QWidget {
public:
    using QWidget::QWidget;
};

// The roles that tell a reader what they are: a status bar holding a
// notification (which a reader then speaks without naming its role).
QAccessibleInterface* MakeTotalsAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(QWidget::staticMetaObject.className())) {
        return nullptr;
    }
    if (auto* bar = dynamic_cast<TotalsBar*>(object)) {
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    }
    if (auto* notice = dynamic_cast<TotalsNotice*>(object)) {
        return new QAccessibleWidget(notice, QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

void TotalsReading::Attach(QWidget& client, const QRect& area) {
    static const bool installed = [] {
        QAccessible::installFactory(MakeTotalsAccessible);
        return true;
    }();
    (void)installed;
    bar_ = new TotalsBar(&client);
    bar_->setGeometry(area);
    bar_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without a size it is nowhere on the screen, so a reader that presents
    // the status bar reads its name alone, not the notice again.
    notice_ = new TotalsNotice(bar_);
    notice_->setGeometry(0, 0, 0, 0);
    notice_->hide();
}

void TotalsReading::Show(const QString& spoken) {
    bar_->setAccessibleName(spoken);
}

void TotalsReading::Announce() {
    if (!QAccessible::isActive()) {
        return;
    }
    // Queued behind the events that the command's return of the keyboard to
    // the list has already queued, so that the totals are said last.
    // The call goes with the bar, and the notice is the bar's child.
    QMetaObject::invokeMethod(
        bar_,
        [bar = bar_, notice = notice_] {
            notice->setAccessibleName(bar->accessibleName());
            // A reader speaks a notification when it is shown.
            notice->hide();
            notice->show();
        },
        Qt::QueuedConnection);
}

} // namespace mainwin

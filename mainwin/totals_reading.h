#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace mainwin {

/// The running totals for a screen reader. A status bar over the totals,
/// named with them as a reader says them, which a reader finds with its
/// "present status bar" command; inside it a notice that, shown again, makes a
/// listening reader speak the totals without moving the keyboard. Neither
/// draws anything, takes the keyboard or the mouse: a sighted user sees the
/// window as before.
class TotalsReading {
public:
    /// Places the status bar over area (the totals and their captions) in
    /// client, above the controls already there.
    void Attach(QWidget& client, const QRect& area);

    /// The totals as spoken: the status bar's name from now on.
    void Show(const QString& spoken);

    /// Has a listening screen reader speak the totals once, after what the
    /// events already waiting make it say (the list taking the focus back,
    /// its food). Does nothing while no reader listens.
    void Announce();

private:
    QWidget* bar_ = nullptr;
    QWidget* notice_ = nullptr;
};

} // namespace mainwin

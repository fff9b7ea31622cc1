#include "platform/window/outer_size.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace platform {
namespace {

// Only the window manager knows the frame, and only once the window is
// shown; it is fitted once, so that a user's later resizing stays.
class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget& window, QSize outer) : QObject(&window), outer_(outer) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!fitted_ && (event->type() == QEvent::Show || event->type() == QEvent::Move)) {
            auto* window = static_cast<QWidget*>(watched);
            const QSize frame = window->frameGeometry().size() - window->size();
            if (frame.width() > 0 || frame.height() > 0) {
                fitted_ = true;
                window->resize(outer_ - frame);
            }
        }
        return false;
    }

private:
    QSize outer_;
    bool fitted_ = false;
};

} // namespace

void KeepOuterSize(QWidget& window, QSize outer) {
    window.resize(outer);
    window.installEventFilter(new OuterSizeKeeper(window, outer));
}

} // namespace platform

/*
 * Turns a message into a blocking Qt box, unless one process-wide function, looked up afresh on
 * each call, takes it instead.
 */
#include "platform/window/message_box.h"

#include <QMessageBox>

#include <utility>

namespace platform {
namespace {

// Built on first use, so setting it during static initialisation works; returned by reference so
// the setter can replace it.
std::function<void(const Message&)>& Interceptor() {
    static std::function<void(const Message&)> interceptor;
    return interceptor;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::None:
        // Leaves the switch for the shared return, which also covers values outside the enum.
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void ShowMessage(const Message& message) {
    if (Interceptor()) {
        Interceptor()(message);
        return;
    }
    QMessageBox box(ToQt(message.Icon), message.Caption, message.Text, QMessageBox::Ok,
                    message.Owner);
    box.exec();
}

void SetMessageInterceptor(std::function<void(const Message&)> interceptor) {
    Interceptor() = std::move(interceptor);
}

} // namespace platform

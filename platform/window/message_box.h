#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

enum class MessageIcon { None, Stop, Information, Exclamation };

/// A message box as the user sees it: owner window (null for none), text,
/// caption and icon; every box has only an OK button.
struct Message {
    QWidget* Owner = nullptr;
    QString Text;
    QString Caption;
    MessageIcon Icon = MessageIcon::None;
};

/// Shows a modal box with an OK button and returns when the user closes it.
void ShowMessage(const Message& message);

/// Tests answer message boxes here instead of on the screen: while an
/// interceptor is set, ShowMessage hands it the message and shows nothing.
/// Pass an empty function to show real boxes again.
void SetMessageInterceptor(std::function<void(const Message&)> interceptor);

} // namespace platform

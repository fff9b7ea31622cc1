#pragma once

// Answers a modal dialog that the code under test opens and runs with
// exec(), the one way every test does it. The answer is armed before the
// command; while the command's dialog runs its event loop, the answer finds
// the dialog, checks it is the one expected and acts in it. When a different
// modal comes up instead, or none within the deadline, the test fails saying
// which, and whatever modal is up is closed, so that exec() returns and the
// test ends instead of hanging.
//
//     testsupport::ModalAnswer answer = testsupport::AnswerModal<QFileDialog>(
//         [](QFileDialog& dialog) { dialog.reject(); });
//     window->Dispatch(CmLoadMenu);
//
// Modals nest: an answer can arm another answer for a message box that a
// button of its dialog opens, and press that button.

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

namespace testsupport {

/// Long enough for a dialog to come up on a loaded two-core machine under
/// the sanitizers; a test that fails waits this long once.
inline constexpr std::chrono::milliseconds ModalDeadline{10000};

/// Which modal a test expects: what to call it in a failure, and whether a
/// widget is it.
struct ExpectedModal {
    std::string Description;
    std::function<bool(QWidget&)> Matches;
};

/// A modal of class Dialog (or a subclass), whatever its title.
template <typename Dialog> ExpectedModal ModalOfClass() {
    return {std::string("a ") + Dialog::staticMetaObject.className(),
            [](QWidget& widget) { return qobject_cast<Dialog*>(&widget) != nullptr; }};
}

/// A modal of class Dialog with this window title.
template <typename Dialog> ExpectedModal ModalTitled(const QString& title) {
    return {std::string("a ") + Dialog::staticMetaObject.className() + " titled '" +
                title.toStdString() + "'",
            [title](QWidget& widget) {
                return qobject_cast<Dialog*>(&widget) != nullptr && widget.windowTitle() == title;
            }};
}

/// How a widget is named in a failure message: its class and title.
std::string DescribeWidget(const QWidget& widget);

/// Closes a modal so that its exec() returns: rejects a dialog, closes any
/// other widget.
void CloseModal(QWidget& modal);

/// Answers the next modal that comes up above the one active when it is made
/// (none, or the dialog whose answer made it). Lives in the test's scope
/// around the command; when it goes, the test fails if the modal never came.
class ModalAnswer {
public:
    ModalAnswer(ExpectedModal expected, std::function<void(QWidget&)> answer,
                std::chrono::milliseconds deadline = ModalDeadline);
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    /// Whether the expected modal came and the answer ran in it.
    bool Answered() const { return state_ == State::Answered; }
    /// Whether the modal was still open after the answer ran (it was then
    /// closed, so that the command could go on).
    bool LeftOpen() const { return leftOpen_; }

private:
    enum class State { Waiting, Answered, Failed };

    void Look();
    void Fail(const std::string& why);

    ExpectedModal expected_;
    std::function<void(QWidget&)> answer_;
    std::chrono::milliseconds deadline_;
    QPointer<QWidget> below_;
    QTimer poll_;
    QTimer giveUp_;
    State state_ = State::Waiting;
    bool leftOpen_ = false;
};

/// Fails the test for every modal that comes up above the one active when it
/// is made, for as long as it lives (each is closed, so that the command goes
/// on). Armed inside an answer and kept beyond it, it watches what follows
/// that answer's dialog once the dialog has closed.
class NoModalExpected {
public:
    NoModalExpected();
    NoModalExpected(const NoModalExpected&) = delete;
    NoModalExpected& operator=(const NoModalExpected&) = delete;

private:
    QPointer<QWidget> below_;
    QTimer poll_;
};

/// Runs command, failing the test for every modal it opens (each is closed,
/// so that the command goes on).
void ExpectNoModal(const std::function<void()>& command);

/// Answers the next modal of class Dialog with answer.
template <typename Dialog>
ModalAnswer AnswerModal(std::function<void(Dialog&)> answer,
                        std::chrono::milliseconds deadline = ModalDeadline) {
    return ModalAnswer(
        ModalOfClass<Dialog>(),
        [answer = std::move(answer)](QWidget& widget) { answer(*qobject_cast<Dialog*>(&widget)); },
        deadline);
}

/// Answers the next modal of class Dialog titled title with answer.
template <typename Dialog>
ModalAnswer AnswerModalTitled(const QString& title, std::function<void(Dialog&)> answer,
                              std::chrono::milliseconds deadline = ModalDeadline) {
    return ModalAnswer(
        ModalTitled<Dialog>(title),
        [answer = std::move(answer)](QWidget& widget) { answer(*qobject_cast<Dialog*>(&widget)); },
        deadline);
}

} // namespace testsupport

#include "modal_answer.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace testsupport {

namespace {

// Often enough that a test does not wait on it, seldom enough that the
// look costs nothing.
constexpr std::chrono::milliseconds PollInterval{5};

} // namespace

std::string DescribeWidget(const QWidget& widget) {
    std::string text = std::string("a ") + widget.metaObject()->className() + " titled '" +
                       widget.windowTitle().toStdString() + "'";
    if (const auto* box = qobject_cast<const QMessageBox*>(&widget)) {
        text += " saying '" + box->text().toStdString() + "'";
    }
    return text;
}

void CloseModal(QWidget& modal) {
    // A message box without an Escape button ignores close(); reject() ends
    // any dialog's exec().
    if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
        dialog->reject();
    } else {
        modal.close();
    }
}

NoModalExpected::NoModalExpected() : below_(QApplication::activeModalWidget()) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != below_) {
            ADD_FAILURE() << "expected no modal, but " << DescribeWidget(*modal)
                          << " came up; closing it";
            CloseModal(*modal);
        }
    });
    poll_.start(PollInterval);
}

void ExpectNoModal(const std::function<void()>& command) {
    const NoModalExpected watch;
    command();
}

ModalAnswer::ModalAnswer(ExpectedModal expected, std::function<void(QWidget&)> answer,
                         std::chrono::milliseconds deadline)
    : expected_(std::move(expected)), answer_(std::move(answer)), deadline_(deadline),
      below_(QApplication::activeModalWidget()) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
    poll_.start(PollInterval);
    giveUp_.setSingleShot(true);
    giveUp_.setTimerType(Qt::PreciseTimer); // never before the deadline
    QObject::connect(&giveUp_, &QTimer::timeout, [this] {
        if (state_ != State::Waiting) {
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        Fail(expected_.Description + " did not come up within " +
             std::to_string(deadline_.count()) + " ms" +
             (modal != nullptr ? "; closing " + DescribeWidget(*modal) + ", which was up"
                               : "; no modal was up"));
        if (modal != nullptr) {
            CloseModal(*modal);
        }
    });
    giveUp_.start(deadline_);
}

ModalAnswer::~ModalAnswer() {
    if (state_ == State::Waiting) {
        Fail(expected_.Description + " never came up");
    }
}

void ModalAnswer::Fail(const std::string& why) {
    state_ = State::Failed;
    giveUp_.stop();
    ADD_FAILURE() << why;
    // The poll goes on, closing every further modal that comes up, so that
    // the command ends.
}

void ModalAnswer::Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == below_) {
        return;
    }
    if (state_ == State::Failed) {
        CloseModal(*modal);
        return;
    }
    if (!expected_.Matches(*modal)) {
        Fail("expected " + expected_.Description + ", but " + DescribeWidget(*modal) +
             " came up instead; closing it");
        CloseModal(*modal);
        return;
    }
    // The answer may run modals of its own; this one is done looking.
    poll_.stop();
    giveUp_.stop();
    state_ = State::Answered;
    const QPointer<QWidget> shown = modal;
    answer_(*modal);
    if (shown && shown->isVisible()) {
        leftOpen_ = true;
        CloseModal(*shown);
    }
}

} // namespace testsupport

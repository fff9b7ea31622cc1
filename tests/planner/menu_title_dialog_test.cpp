// The "Menu Title" dialog, driven as a user would: typing, Enter, Esc and
// the buttons.

#include "modal_answer.h"
#include "planner/menu_title_dialog.h"
#include "platform/window/control_id.h"
#include "platform/window/fit_width_validator.h"
#include "resources/menu_title_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using planner::MenuTitleDialog;

/// Runs AskMenuTitle over a parent window; act runs inside the dialog once
/// it is up. A dialog act leaves open is cancelled, and that is reported.
struct Asked {
    // What AskMenuTitle returned: true for Ok, false when the dialog was cancelled or closed.
    bool Ok = false;
    // Tells a cancel made by act from one the helper had to make for it.
    bool LeftOpen = false;
};

// title is both input and output: it holds the caller's old title going in, and the tests compare
// it afterwards to see whether the dialog replaced it.
Asked Ask(std::string& title, const std::function<void(MenuTitleDialog&)>& act) {
    QWidget parent;
    parent.show();
    Asked asked;
    const testsupport::ModalAnswer answer = testsupport::AnswerModal<MenuTitleDialog>(act);
    asked.Ok = planner::AskMenuTitle(&parent, title);
    // Read after AskMenuTitle has returned, since before that the dialog has not finished.
    asked.LeftOpen = answer.LeftOpen();
    return asked;
}

// Sends one key event per character, so the field's validator judges each one in turn, as with
// real typing. setText would skip that check.
void Type(QLineEdit& field, const QString& text) {
    for (const QChar c : text) {
        // Qt's letter keys carry the upper-case code, so 'l' is sent as Key_L, while the text that
        // goes with the event is the untouched character.
        QTest::sendKeyEvent(QTest::Click, &field, static_cast<Qt::Key>(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
    }
}

// The result is dereferenced at once, so id must belong to a button of this dialog.
QPushButton& Button(const QWidget& dialog, int id) {
    return *platform::FindControlAs<QPushButton>(&dialog, id);
}

// The callback closes nothing here, so the helper cancels the dialog once the checks are done.
TEST(MenuTitleDialog, OpensWithWeeklyMenuSelectedInTheFocusedField) {
    std::string title = "Earlier";
    Ask(title, [](MenuTitleDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Menu Title");
        EXPECT_EQ(dialog.Field().text(), "Weekly Menu");
        // Because the whole text is selected, the first character typed replaces it; the tests
        // below rely on this.
        EXPECT_EQ(dialog.Field().selectedText(), "Weekly Menu");
        EXPECT_EQ(dialog.focusWidget(), &dialog.Field());
        EXPECT_TRUE(Button(dialog, resources::IdMenuTitleOk).isDefault());
        EXPECT_FALSE(Button(dialog, resources::IdMenuTitleCancel).isDefault());
        EXPECT_EQ(Button(dialog, resources::IdMenuTitleOk).text(), "Ok");
        EXPECT_EQ(Button(dialog, resources::IdMenuTitleCancel).text(), "Cancel");
    });
}

struct AnswerCase {
    const char* Label;
    QString Typed; // replaces the selected "Weekly Menu" when not empty
    std::function<void(MenuTitleDialog&)> Finish;
    bool Ok;
    std::string Title;
};

TEST(MenuTitleDialog, OkKeepsTheTypedTitleAndCancelKeepsTheOldOne) {
    // The key goes to the field, not to a button, so Enter has to reach the default button by way
    // of the dialog.
    const auto enter = [](MenuTitleDialog& d) { QTest::keyClick(&d.Field(), Qt::Key_Return); };
    const auto esc = [](MenuTitleDialog& d) { QTest::keyClick(&d.Field(), Qt::Key_Escape); };
    const auto ok = [](MenuTitleDialog& d) {
        QTest::mouseClick(&Button(d, resources::IdMenuTitleOk), Qt::LeftButton);
    };
    const auto cancel = [](MenuTitleDialog& d) {
        QTest::mouseClick(&Button(d, resources::IdMenuTitleCancel), Qt::LeftButton);
    };
    const auto close = [](MenuTitleDialog& d) { d.close(); };
    const AnswerCase cases[] = {
        {"Enter presses Ok", "Lunch plan", enter, true, "Lunch plan"},
        {"Enter at once keeps the offered title", "", enter, true, "Weekly Menu"},
        {"the Ok button", "June week", ok, true, "June week"},
        {"Esc cancels", "Not kept", esc, false, "Earlier"},
        {"the Cancel button", "Not kept", cancel, false, "Earlier"},
        {"closing the window cancels", "Not kept", close, false, "Earlier"},
    };
    for (const AnswerCase& c : cases) {
        // Set afresh in each pass, so a cancelled case must hand back exactly this text.
        std::string title = "Earlier";
        const Asked asked = Ask(title, [&](MenuTitleDialog& dialog) {
            // An empty Typed types nothing and leaves the offered title standing; it does not
            // empty the field.
            if (!c.Typed.isEmpty()) {
                Type(dialog.Field(), c.Typed);
            }
            c.Finish(dialog);
        });
        EXPECT_EQ(asked.Ok, c.Ok) << c.Label;
        // Without this the cancelling cases would pass even if their action did nothing, since the
        // helper's own cancel gives the same result.
        EXPECT_FALSE(asked.LeftOpen) << c.Label;
        EXPECT_EQ(title, c.Title) << c.Label;
    }
}

TEST(MenuTitleDialog, AnEmptiedFieldGivesAnEmptyTitle) {
    std::string title = "Earlier";
    const Asked asked = Ask(title, [](MenuTitleDialog& dialog) {
        // One Delete is enough, as it removes the whole selected text.
        QTest::keyClick(&dialog.Field(), Qt::Key_Delete);
        QTest::keyClick(&dialog.Field(), Qt::Key_Return);
    });
    // An empty title counts as an answer and is not taken for a cancel.
    EXPECT_TRUE(asked.Ok);
    EXPECT_EQ(title, "");
}

TEST(MenuTitleDialog, EachOpeningOffersWeeklyMenuAgain) {
    std::string title;
    Ask(title, [](MenuTitleDialog& dialog) {
        Type(dialog.Field(), "First");
        QTest::keyClick(&dialog.Field(), Qt::Key_Return);
    });
    ASSERT_EQ(title, "First");
    // title now holds "First", which must not show up as the offer.
    Ask(title, [](MenuTitleDialog& dialog) {
        EXPECT_EQ(dialog.Field().text(), "Weekly Menu");
        QTest::keyClick(&dialog.Field(), Qt::Key_Escape);
    });
    EXPECT_EQ(title, "First");
}

TEST(MenuTitleDialog, OkKeepsTheFirst31Characters) {
    std::string title;
    QString typed;
    Ask(title, [&](MenuTitleDialog& dialog) {
        // Narrow letters: more than 31 of them fit in the field.
        Type(dialog.Field(), QString(45, QLatin1Char('l')));
        // Copied before Enter, because the dialog is finished by the time Ask returns.
        typed = dialog.Field().text();
        QTest::keyClick(&dialog.Field(), Qt::Key_Return);
    });
    // Shows that the cut comes when the title is handed over: the field itself held more than 31
    // characters, so its width was not what limited the title.
    ASSERT_GT(typed.size(), 31) << "the field took too few characters for this check";
    EXPECT_EQ(title, std::string(31, 'l'));
}

TEST(MenuTitleDialog, FieldTakesNoMoreThanItsWidthShows) {
    std::string title = "Earlier";
    Ask(title, [](MenuTitleDialog& dialog) {
        QLineEdit& field = dialog.Field();
        Type(field, QString(60, QLatin1Char('W')));
        const QString full = field.text();
        // A failed ASSERT leaves just this lambda; the dialog stays open and the helper cancels
        // it.
        ASSERT_GT(full.size(), 3);
        EXPECT_LT(full.size(), 60);
        EXPECT_EQ(full, QString(full.size(), QLatin1Char('W')));
        const auto* validator = field.findChild<platform::FitWidthValidator*>();
        ASSERT_NE(validator, nullptr);
        const QFontMetrics metrics(field.font());
        EXPECT_LE(metrics.horizontalAdvance(full), validator->AvailableWidth());
        // Together with the check above, this pins full as the longest run of W that fits: it is
        // within the width, and one more W is not.
        EXPECT_GT(metrics.horizontalAdvance(full + QLatin1Char('W')), validator->AvailableWidth());
        EXPECT_LE(validator->AvailableWidth(), field.width());
        // A narrower letter may still fit where a W did not; a W still does not.
        Type(field, QStringLiteral("W"));
        EXPECT_EQ(field.text(), full);
        QTest::keyClick(&field, Qt::Key_Escape);
    });
    EXPECT_EQ(title, "Earlier");
}

TEST(MenuTitleDialog, TheTitleTakesOnlyWhatASingleByteHoldsTypedOrPasted) {
    std::string title;
    Ask(title, [](MenuTitleDialog& dialog) {
        QLineEdit& field = dialog.Field();
        // The euro sign is refused; the rest of the typing goes on.
        Type(field, QString::fromUtf8("Men\u00fc \u20ac5"));
        EXPECT_EQ(field.text(), QString::fromUtf8("Men\u00fc 5"));
        // A paste with one character beyond a byte is refused whole.
        QApplication::clipboard()->setText(QString::fromUtf8(" f\u00fcr \u20ac"));
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field.text(), QString::fromUtf8("Men\u00fc 5"));
        // The pound sign is A3 in Latin-1 and so fits one byte, unlike the euro sign; this paste
        // goes in at the cursor, after the 5.
        QApplication::clipboard()->setText(QString::fromUtf8(" f\u00fcr \u00a3"));
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field.text(), QString::fromUtf8("Men\u00fc 5 f\u00fcr \u00a3"));
        QTest::keyClick(&field, Qt::Key_Return);
    });
    // The title comes back in Latin-1, one byte per character. Each hex escape ends where a blank,
    // the r or the closing quote follows, as none of these is a hex digit.
    EXPECT_EQ(title, "Men\xFC 5 f\xFCr \xA3");
}

} // namespace

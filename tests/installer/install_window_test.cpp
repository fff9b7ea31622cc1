/*
 * Drives the installer's window through its controls, with a temporary home folder, a scripted
 * partner on a message layer and a recorder for the message boxes. Pressing Install copies the
 * files at once and posts a menu command; the partner takes it, and its answer reaches the window,
 * when DeliverPosted() runs, so several tests check the state on both sides of that call. A failed
 * copy ends the window. A refused character or a partner that has left keeps it open after the
 * files are installed.
 */
#include "installer/install_window.h"

#include "gui_test_support.h"
#include "installer/group_command.h"
#include "installer_test_support.h"
#include "platform/window/control_id.h"
#include "resources/install_window_layout.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace installer {
namespace {

using installertest::DeliverPosted;
using installertest::EntriesOf;
using installertest::InstallSources;
using installertest::TestPartner;
using namespace resources;
namespace fs = std::filesystem;

/// An installer window over a test installation folder, with a partner that
/// answers on the layer and message boxes recorded.
class InstallWindowTest : public ::testing::Test {
public:
    // HOME must point at the test folder before a window is opened, because the Directory field
    // starts as HOME plus "/gramwise". Otherwise a test that presses Install without setting a
    // path would write into the real home folder. The folder is made here since the installer
    // creates one level only.
    void SetUp() override {
        fs::create_directory(Home());
        oldHome_ = qgetenv("HOME");
        qputenv("HOME",
                QFile::encodeName(QString::fromStdString(sources.Destination("home").string())));
    }
    // The window goes first, while HOME still names the test folder.
    void TearDown() override {
        window.reset();
        qputenv("HOME", oldHome_);
    }

    // The partner is built first because the window looks for one while it is being constructed;
    // built the other way round, the window would find nobody and end.
    void Open(TestPartner::Behaviour behaviour = {}) {
        partner = std::make_unique<TestPartner>(layer, behaviour);
        window = std::make_unique<InstallWindow>(layer, sources.Folder());
    }
    // Needed where a test sends keys or checks the focus or visibility; Press() works on a hidden
    // window as well. A failed ASSERT leaves this helper but not the test that called it.
    void Show() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Looked up on each call and not stored, since a test may replace the window.
    template <typename T> T* Control(int id) const {
        return platform::FindControlAs<T>(window.get(), id);
    }
    QLineEdit* Directory() const { return Control<QLineEdit>(IdDirectoryField); }
    QLineEdit* Group() const { return Control<QLineEdit>(IdGroupNameField); }
    QString Progress() const { return Control<QLabel>(IdProgressText)->text(); }
    // Goes through the button's own click, so the window's handler has run by the time this
    // returns.
    void Press(int id) { Control<QPushButton>(id)->click(); }

    fs::path Home() const { return sources.Destination("home"); }
    void SetDirectory(const fs::path& path) {
        Directory()->setText(QString::fromStdString(path.string()));
    }

    // Counts the boxes of the whole test, not those since the last step, so it suits tests that
    // expect a single one. It compares the owner with the present window, which therefore must not
    // have been reset yet.
    void ExpectOneBox(const char* text, const char* caption, platform::MessageIcon icon) {
        ASSERT_EQ(boxes.Messages().size(), 1u);
        const platform::Message& box = boxes.Messages()[0];
        EXPECT_EQ(box.Text.toStdString(), text);
        EXPECT_EQ(box.Caption.toStdString(), caption);
        EXPECT_EQ(box.Icon, icon);
        EXPECT_EQ(box.Owner, window.get());
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // window and the partner go before the layer they were built on.
    InstallSources sources;
    testsupport::MessageRecorder boxes;
    platform::MessageLayer layer;
    std::unique_ptr<TestPartner> partner;
    std::unique_ptr<InstallWindow> window;

private:
    QByteArray oldHome_;
};

TEST_F(InstallWindowTest, HasItsTitlePlaceSizeAndControls) {
    Open();
    Show();
    EXPECT_EQ(window->windowTitle(), "Gramwise Installation");
    // No window manager here: the frame is the client area.
    EXPECT_EQ(window->frameGeometry(), QRect(50, 50, 300, 250));

    struct Row {
        int Id;
        const char* ClassName;
        QString Text;
        QRect Geometry;
    };
    // In the order in which the children were added to the window, not by number: 107 stands
    // before 105 and 106.
    const Row rows[] = {
        {101, "QPushButton", "Install", {50, 175, 75, 25}},
        {102, "QPushButton", "Cancel", {175, 175, 75, 25}},
        {103, "QLabel", "Directory", {10, 10, 100, 15}},
        {104, "QLabel", "Group Name", {10, 70, 100, 15}},
        {107, "QLabel", "0% Done", {100, 130, 100, 15}},
        {105,
         "QLineEdit",
         QString::fromStdString(Home().string()) + "/gramwise",
         {20, 25, 250, 25}},
        {106, "QLineEdit", "Gramwise", {20, 85, 250, 25}},
    };
    // Direct children only, because Qt widgets may hold helper objects and widgets of their own.
    const QList<QWidget*> children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // An ASSERT, as the loop below indexes the list up to 6.
    ASSERT_EQ(children.size(), 7);
    for (int i = 0; i < 7; ++i) {
        const Row& row = rows[i];
        QWidget* control = children[i];
        EXPECT_EQ(platform::ControlId(control), row.Id);
        // Compares the exact class name, so a subclass with its own meta-object would fail here
        // although qobject_cast would accept it.
        EXPECT_STREQ(control->metaObject()->className(), row.ClassName) << row.Id;
        EXPECT_EQ(control->geometry(), row.Geometry) << row.Id;
        EXPECT_TRUE(control->isVisible()) << row.Id;
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), row.Text);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), row.Text);
        } else {
            EXPECT_EQ(qobject_cast<QLineEdit*>(control)->text(), row.Text) << row.Id;
        }
    }
}

TEST_F(InstallWindowTest, TheGroupNameTakes31CharactersAndTheDirectoryAnyPath) {
    Open();
    Show();
    // The field starts with "Gramwise", which would otherwise count towards the limit.
    Group()->clear();
    // Of the 40 letters typed the last 9 are dropped.
    QTest::keyClicks(Group(), QString(40, QLatin1Char('g')));
    EXPECT_EQ(Group()->text(), QString(31, QLatin1Char('g')));

    // 205 characters, far beyond the limit of the group name.
    const QString longPath = QStringLiteral("/srv/") + QString(200, QLatin1Char('d'));
    Directory()->clear();
    QTest::keyClicks(Directory(), longPath);
    EXPECT_EQ(Directory()->text(), longPath);
}

TEST_F(InstallWindowTest, StartsOnInstallAndTabVisitsTheTabStops) {
    Open();
    Show();
    auto* install = Control<QPushButton>(IdInstallButton);
    auto* cancel = Control<QPushButton>(IdCancelButton);
    EXPECT_EQ(window->focusWidget(), install);

    // Labels take no part. The list ends on Install, which shows that the order wraps round.
    const QWidget* forward[] = {cancel, Directory(), Group(), install};
    for (const QWidget* next : forward) {
        // The key goes to whichever widget has the focus now, so each step starts where the one
        // before ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    const QWidget* backward[] = {Group(), Directory(), cancel, install};
    for (const QWidget* next : backward) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
        // set.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST_F(InstallWindowTest, EnterInAFieldPressesInstall) {
    Open();
    Show();
    // A folder other than the default, which proves that the text of the field is what gets used.
    SetDirectory(Home() / "via-enter");
    Group()->setFocus();
    QTest::keyClick(Group(), Qt::Key_Return);
    DeliverPosted();
    EXPECT_EQ(EntriesOf(Home() / "via-enter").size(), 5u);
    EXPECT_EQ(partner->Commands().size(), 1u);
}

TEST_F(InstallWindowTest, EnterOnCancelCancels) {
    Open();
    Show();
    SetDirectory(Home() / "not-made");
    // With the focus on Cancel, Enter must press that button and not Install, as it does from a
    // field. The folder that was not made shows that no copy ran.
    Control<QPushButton>(IdCancelButton)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_TRUE(window->Ended());
    EXPECT_FALSE(fs::exists(Home() / "not-made"));
}

TEST_F(InstallWindowTest, CancelAndCloseEndTheInstallerWithoutCopying) {
    Open();
    EXPECT_FALSE(window->Ended());
    Press(IdCancelButton);
    EXPECT_TRUE(window->Ended());

    // The first window has ended, so closing is tried on a fresh one. The same partner serves
    // both.
    window = std::make_unique<InstallWindow>(layer, sources.Folder());
    Show();
    window->close();
    EXPECT_TRUE(window->Ended());
    EXPECT_FALSE(fs::exists(Home() / "gramwise"));
    EXPECT_TRUE(boxes.Messages().empty());
}

TEST_F(InstallWindowTest, WithNobodyToAnswerItSaysSoAndEnds) {
    // The box is there as soon as Open() returns, with nothing delivered in between: the search
    // for a partner is finished inside the constructor. No atom made for it may stay behind.
    Open({.AnswersInitiate = false});
    ExpectOneBox("Cannot establish DDE link to Program Manager.", "Error",
                 platform::MessageIcon::Exclamation);
    EXPECT_TRUE(window->Ended());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(layer.AtomCount(), 0u);
}

TEST_F(InstallWindowTest, InstallCopiesAsksForTheGroupAndEndsOnTheAnswer) {
    Open();
    Show();
    // The copy is complete when this returns, but the menu command has only been posted. That is
    // why the files and the progress are checked now, and the box and the end of the window after
    // DeliverPosted().
    Press(IdInstallButton);
    const fs::path to = Home() / "gramwise";
    EXPECT_EQ(EntriesOf(to), (std::vector<std::string>{"calorie.dbt", "gramwise.hlp", "grws",
                                                       "reference.db", "sample.mnu"}));
    EXPECT_EQ(Progress(), "101% Done");
    EXPECT_EQ(window->LastCommand(), CommandOutcome::Sent);
    EXPECT_TRUE(boxes.Messages().empty()) << "nothing shown until the answer";
    EXPECT_FALSE(window->Ended());

    DeliverPosted();
    ASSERT_EQ(partner->Commands().size(), 1u);
    // The command is built from the installed program's full path, not from the source folder.
    EXPECT_EQ(partner->Commands()[0], GroupCommandText("Gramwise", (to / "grws").string()));
    ExpectOneBox("Installation Complete", "Done", platform::MessageIcon::None);
    EXPECT_TRUE(window->Ended());
    // Atoms and memory blocks are counted by the layer, so whatever the conversation did not
    // release would show up here.
    EXPECT_EQ(layer.AtomCount(), 0u);
    EXPECT_EQ(layer.BlockCount(), 0u);
}

TEST_F(InstallWindowTest, ATrailingSlashIsDropped) {
    Open();
    // With the slash left on, the path in the command would read "slashed//grws" and differ from
    // the expected one.
    Directory()->setText(QString::fromStdString((Home() / "slashed").string()) + "/");
    Group()->setText("My Menu");
    Press(IdInstallButton);
    DeliverPosted();
    ASSERT_EQ(partner->Commands().size(), 1u);
    EXPECT_EQ(partner->Commands()[0],
              GroupCommandText("My Menu", (Home() / "slashed" / "grws").string()));
}

/// One error of the Install command: how to bring it about, and its box.
struct ErrorCase {
    // Shown by PrintTo and not used as the test's name, as it has spaces in it.
    const char* What;
    // Runs after Open(), since a case may need the Directory field. Plain function pointers are
    // enough because the lambdas capture nothing.
    void (*Arrange)(InstallWindowTest&);
    // A function and not a fixed text, because one message holds a path that differs from run to
    // run.
    std::string (*Text)(const InstallWindowTest&);
    const char* Caption;
};

// Names the case in test listings instead of its bytes.
void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.What;
}

// The parent folder is missing, and the installer makes one level only. Both the arrangement and
// the expected text call this, so they name the same path.
fs::path Unreachable(const InstallWindowTest& t) {
    return t.Home() / "no-such-folder" / "gramwise";
}

const ErrorCase ErrorCases[] = {
    {"a missing source",
     [](InstallWindowTest& t) { fs::remove(t.sources.Folder() / "gramwise.hlp"); },
     [](const InstallWindowTest&) { return std::string("Source file error"); }, "File Error"},
    {"a directory that cannot be made",
     [](InstallWindowTest& t) { t.SetDirectory(Unreachable(t)); },
     [](const InstallWindowTest& t) {
         return "Can not create directory " + Unreachable(t).string();
     },
     "Directory Error"},
    {"a destination file that cannot be replaced",
     [](InstallWindowTest& t) {
         // An existing sample.mnu is normally kept as the user's own. A folder of that name is no
         // such file, so it must lead to an error and not be passed over. The call also makes the
         // destination directory, so that step succeeds.
         fs::create_directories(t.Home() / "gramwise" / "sample.mnu" / "x");
     },
     [](const InstallWindowTest&) { return std::string("Destination file error"); }, "File Error"},
};

class InstallErrorTest : public InstallWindowTest,
                         public ::testing::WithParamInterface<ErrorCase> {};

// Any of these errors must stop the work before the menu command: the box comes at once, the
// window ends, and delivering what was posted brings the partner nothing.
TEST_P(InstallErrorTest, ShowsItsBoxAndEndsTheInstaller) {
    const ErrorCase& c = GetParam();
    Open();
    c.Arrange(*this);
    Press(IdInstallButton);
    ExpectOneBox(c.Text(*this).c_str(), c.Caption, platform::MessageIcon::Stop);
    EXPECT_TRUE(window->Ended());
    DeliverPosted();
    EXPECT_TRUE(partner->Commands().empty());
    EXPECT_EQ(layer.BlockCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Errors, InstallErrorTest, ::testing::ValuesIn(ErrorCases),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) {
                             // Test names may hold letters, digits and underscores only, so the
                             // cases are called 0, 1 and 2.
                             return std::to_string(info.index);
                         });

TEST_F(InstallWindowTest, ARefusedCharacterIsNamedAndACorrectedGroupNameInstalls) {
    Open();
    // The character is tested after the copy, so the five files are in place although no command
    // was sent.
    Group()->setText("Diet, Food");
    Press(IdInstallButton);
    DeliverPosted();
    EXPECT_EQ(EntriesOf(Home() / "gramwise").size(), 5u);
    EXPECT_EQ(window->LastCommand(), CommandOutcome::RefusedCharacter);
    EXPECT_TRUE(partner->Commands().empty());
    ExpectOneBox("The Group Name cannot hold the character ',', so no menu entry was made. The "
                 "files are installed: correct the Group Name and press Install again.",
                 "Menu Entry Error", platform::MessageIcon::Exclamation);
    EXPECT_FALSE(window->Ended());

    // The window stayed open, so the name can be corrected in it. The second press copies again
    // and this time sends the command.
    Group()->setText("Diet Food");
    Press(IdInstallButton);
    DeliverPosted();
    ASSERT_EQ(partner->Commands().size(), 1u);
    EXPECT_EQ(partner->Commands()[0],
              GroupCommandText("Diet Food", (Home() / "gramwise" / "grws").string()));
    // The recorder still holds the box about the refused character, so the completion box is the
    // second.
    ASSERT_EQ(boxes.Messages().size(), 2u);
    EXPECT_EQ(boxes.Messages()[1].Text.toStdString(), "Installation Complete");
    EXPECT_TRUE(window->Ended());
}

TEST_F(InstallWindowTest, ARefusedCharacterInTheDirectoryIsNamedToo) {
    struct Case {
        const char* Folder;
        const char* Group;
        const char* Text;
    };
    // Where a text has several refused characters the first is named: '[' for "[Food]". A space is
    // allowed, so "gw (new)" fails at '('.
    const Case cases[] = {
        {"gw (new)", "Gramwise",
         "The Directory cannot hold the character '(', so no menu entry was made. The files are "
         "installed: correct the Directory and press Install again."},
        {"say \"gw\"", "Gramwise",
         "The Directory cannot hold the character '\"', so no menu entry was made. The files "
         "are installed: correct the Directory and press Install again."},
        // Both hold one: the Group Name is named first.
        {"gw]", "[Food]",
         "The Group Name cannot hold the character '[', so no menu entry was made. The files "
         "are installed: correct the Group Name and press Install again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Folder);
        // The recorder runs on through all the cases, so each one counts from where the last
        // stopped.
        const std::size_t shown = boxes.Messages().size();
        Open();
        SetDirectory(Home() / c.Folder);
        Group()->setText(c.Group);
        Press(IdInstallButton);
        DeliverPosted();
        EXPECT_EQ(EntriesOf(Home() / c.Folder).size(), 5u);
        ASSERT_EQ(boxes.Messages().size(), shown + 1);
        const platform::Message& box = boxes.Messages().back();
        EXPECT_EQ(box.Text.toStdString(), c.Text);
        EXPECT_EQ(box.Caption.toStdString(), "Menu Entry Error");
        EXPECT_EQ(box.Icon, platform::MessageIcon::Exclamation);
        EXPECT_FALSE(window->Ended());
        // The window must be gone before the next Open() replaces the partner it is talking to.
        window.reset();
    }
}

TEST_F(InstallWindowTest, ARefusedMenuEntryIsSaidInTheCompletionBox) {
    // The partner receives the command but answers no. The files are installed all the same, so
    // the box keeps the "Done" caption and has no error icon; its text tells where to find the
    // program.
    Open({.AckStatus = platform::AckNegative});
    Press(IdInstallButton);
    DeliverPosted();
    ASSERT_EQ(partner->Commands().size(), 1u);
    const std::string program = (Home() / "gramwise" / "grws").string();
    ExpectOneBox(("Installation Complete\n\nThe menu entry for Gramwise could not be made. You "
                  "can start the program from its folder:\n" +
                  program)
                     .c_str(),
                 "Done", platform::MessageIcon::None);
    EXPECT_TRUE(window->Ended());
}

TEST_F(InstallWindowTest, AfterThePartnerLeftInstallCopiesAndStaysOpen) {
    Open();
    partner->Terminate();
    // Lets the window learn that the partner has left before Install is pressed.
    DeliverPosted();
    Press(IdInstallButton);
    DeliverPosted();
    EXPECT_EQ(EntriesOf(Home() / "gramwise").size(), 5u);
    EXPECT_EQ(window->LastCommand(), CommandOutcome::NoPartner);
    EXPECT_TRUE(partner->Commands().empty());
    // With no command sent there is no answer to wait for, and the completion box belongs to the
    // answer. The window shows nothing and stays open.
    EXPECT_TRUE(boxes.Messages().empty());
    EXPECT_FALSE(window->Ended());
}

TEST_F(InstallWindowTest, InstallPressedTwiceCopiesTwiceButAsksOnce) {
    // The partner keeps the command without answering, so the first one is still pending at the
    // second press.
    Open({.AcknowledgesCommands = false});
    Press(IdInstallButton);
    DeliverPosted();
    const fs::path program = Home() / "gramwise" / "grws";
    // Spoils the installed program, so that finding the right bytes again proves the second copy
    // ran.
    nutrition::testing::WriteFileBytes(program, {1});

    Press(IdInstallButton);
    DeliverPosted();
    EXPECT_EQ(nutrition::testing::ReadFileBytes(program), sources.Bytes("grws"));
    EXPECT_EQ(window->LastCommand(), CommandOutcome::StillPending);
    EXPECT_EQ(partner->Commands().size(), 1u);

    // One answer settles the single command that was sent, and so brings one box although Install
    // was pressed twice.
    partner->AcknowledgeLastCommand();
    DeliverPosted();
    ExpectOneBox("Installation Complete", "Done", platform::MessageIcon::None);
    EXPECT_EQ(layer.BlockCount(), 0u);
}

TEST_F(InstallWindowTest, ClosingWhileTheCommandIsPendingEndsTheConversation) {
    Open({.AcknowledgesCommands = false});
    Press(IdInstallButton);
    DeliverPosted();
    window.reset();
    // The window's farewell is posted too, so the partner counts it only after this delivery.
    DeliverPosted();
    EXPECT_EQ(partner->Terminations(), 1);
    EXPECT_EQ(layer.BlockCount(), 0u);
    // The one window left on the layer is the partner's. The block of the unanswered command must
    // have been released as well.
    EXPECT_EQ(layer.WindowCount(), 1u);
}

} // namespace
} // namespace installer

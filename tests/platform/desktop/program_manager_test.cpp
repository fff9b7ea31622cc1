/*
 * Plays an installer that talks to the Program Manager over the message layer. A conversation
 * opens with a broadcast initiate that the manager acks, goes on with executes whose command text
 * travels in a memory block, and ends with a terminate from either side. Initiate and Execute
 * carry out the client's half, including its duty to delete atoms and free blocks, so the tests
 * can check that nothing is left over. What the commands did is read from the menu files in a
 * temporary folder.
 */
#include "platform/desktop/program_manager.h"

#include "desktop_entry_reader.h"
#include "menu_test_support.h"
#include "recorder_window.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace {

using namespace platform;
using platform_test::RecorderWindow;
using platform_test::TemporaryMenuFolders;

// A conversation partner of the Program Manager, played by the test the way
// an installer would: its own atoms, its own command blocks.
class ProgramManagerTest : public ::testing::Test {
protected:
    TemporaryMenuFolders temp;
    MessageLayer layer;
    // Starts empty so that a test can choose when the manager appears and goes. It is declared
    // after the layer, as members are destroyed in reverse order and the manager still uses the
    // layer while it ends.
    std::optional<ProgramManager> manager;
    RecorderWindow client{layer};

    void StartManager() { manager.emplace(layer, temp.Menu()); }

    // Broadcasts an initiate for application and topic and returns the
    // acks that came back during it, their atoms deleted as an initiator must.
    std::vector<WindowMessage> Initiate(const QString& application = "progman",
                                        const QString& topic = "progman") {
        const AtomHandle app = layer.AddAtom(application);
        const AtomHandle top = layer.AddAtom(topic);
        client.Received.clear();
        layer.Send(BroadcastWindow, {DdeInitiate, client.Handle, MakeParam(app, top)});
        std::vector<WindowMessage> acks;
        // Send returns only after the handlers have run, so acks sent during the broadcast are
        // already here. The client also hears its own initiate, which the test for DdeAck leaves
        // out.
        for (const WindowMessage& m : client.Received) {
            if (m.Number == DdeAck) {
                acks.push_back(m);
                // Atoms keep the spelling of whoever added the text first, so the comparison
                // ignores case.
                EXPECT_EQ(layer.AtomText(m.Low()).toLower(), application.toLower());
                EXPECT_EQ(layer.AtomText(m.High()).toLower(), topic.toLower());
                // An ack brings atom references of its own, which pass to the initiator. Those
                // from the two AddAtom calls above are separate and are deleted after the loop.
                layer.DeleteAtom(m.Low());
                layer.DeleteAtom(m.High());
            }
        }
        layer.DeleteAtom(app);
        layer.DeleteAtom(top);
        client.Received.clear();
        return acks;
    }

    // Posts text as an execute to the manager in a block of the client's and
    // returns the ack that comes back for it, if any.
    std::optional<WindowMessage> Execute(const QByteArray& text) {
        // The extra byte stays zero and ends the text, since blocks start zero-filled. It also
        // lets an empty text have a block, as a size of 0 would be refused.
        const BlockHandle block = layer.AllocBlock(client.Handle, text.size() + 1);
        std::span<char> bytes = layer.LockBlock(block);
        std::memcpy(bytes.data(), text.constData(), text.size());
        layer.UnlockBlock(block);
        EXPECT_TRUE(
            layer.Post(manager->Window(), {DdeExecute, client.Handle, MakeParam(0, block)}));
        // The first round delivers the execute to the manager, the second an ack posted in answer
        // to it.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        std::optional<WindowMessage> ack;
        for (const WindowMessage& m : client.Received) {
            if (m.Number == DdeAck) {
                EXPECT_FALSE(ack) << "one execute, one ack";
                ack = m;
            }
        }
        client.Received.clear();
        // The block comes back to its owner, whole, and the owner frees it.
        if (ack) {
            EXPECT_EQ(ack->High(), block);
            EXPECT_EQ(ack->Sender, manager->Window());
        }
        EXPECT_EQ(layer.BlockOwner(block), client.Handle);
        // Freeing works only without locks, so this also shows that the manager has unlocked the
        // block, whether it acked or not.
        EXPECT_TRUE(layer.FreeBlock(client.Handle, block));
        return ack;
    }

    // Passing both values to one arg() call replaces them in a single pass, so a percent sign
    // inside a path is not taken for another placeholder.
    static QByteArray InstallerCommand(const QString& group, const QString& program) {
        return QString("[CreateGroup(%1)][ShowGroup(%1,1)][AddItem(%2,Gramwise,%2,0)]")
            .arg(group, program)
            .toUtf8();
    }
};

TEST_F(ProgramManagerTest, AnswersAnInitiateForProgmanWithAtomsOfItsOwn) {
    StartManager();
    const auto acks = Initiate();
    ASSERT_EQ(acks.size(), 1u);
    EXPECT_EQ(acks[0].Sender, manager->Window());
    EXPECT_EQ(layer.AtomCount(), 0u) << "every atom ends with the initiator's deletes";
}

TEST_F(ProgramManagerTest, StaysSilentForOtherServicesAndTopics) {
    StartManager();
    EXPECT_TRUE(Initiate("progman", "system").empty());
    EXPECT_TRUE(Initiate("winword", "progman").empty());
    EXPECT_EQ(Initiate("PROGMAN", "ProgMan").size(), 1u) << "service names ignore case";
    EXPECT_EQ(layer.AtomCount(), 0u);
}

TEST_F(ProgramManagerTest, StaysSilentWhenTheMenuFoldersCannotBeWritten) {
    for (const char* blocked : {"data", "config", "data/applications", "config/menus"}) {
        TemporaryMenuFolders folders;
        folders.BlockFolder(folders.Root.filePath(blocked));
        // The manager gets this round's blocked folders, not those of the fixture. It is reset
        // before the round ends, so no two managers answer in one broadcast.
        manager.emplace(layer, folders.Menu());
        EXPECT_TRUE(Initiate().empty()) << blocked;
        EXPECT_EQ(layer.AtomCount(), 0u);
        manager.reset();
    }
}

TEST_F(ProgramManagerTest, CarriesOutTheInstallersCommandAndAcksPositively) {
    StartManager();
    ASSERT_EQ(Initiate().size(), 1u);
    // The path holds a space, a dollar sign, a percent sign, backticks and a backslash, and must
    // come through both the command parser and the Exec line unchanged.
    const QString program = temp.Root.filePath("My $Programs/100% `real`\\grws");
    const auto ack = Execute(InstallerCommand("Gramwise", program));
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->Low(), AckPositive);

    // A second menu over the same folders works out the same paths, so the files can be found
    // without asking the manager.
    const DesktopMenu menu = temp.Menu();
    const QString launcher = menu.LauncherPath("Gramwise", "Gramwise");
    const auto entry = platform_test::ReadDesktopEntry(launcher);
    EXPECT_EQ(platform_test::ParseExec(entry["Exec"]), QStringList{program});
    EXPECT_EQ(platform_test::ValidatorComplaints(launcher), "");
    EXPECT_EQ(platform_test::ValidatorComplaints(menu.DirectoryEntryPath("Gramwise")), "");
    EXPECT_TRUE(QFileInfo::exists(menu.MenuFilePath("Gramwise")));
    EXPECT_EQ(layer.AtomCount(), 0u);
    EXPECT_EQ(layer.BlockCount(), 0u);
}

TEST_F(ProgramManagerTest, AcksNegativelyWhenACommandFailsOrIsNotUnderstood) {
    struct Case {
        const char* Name;
        QByteArray Text;
        const char* Blocked; // made a regular file after the conversation opened
    };
    // The first row meets a conversation in which no group was made yet.
    const Case cases[] = {
        {"item without a group", "[AddItem(/opt/gw/grws,Gramwise)]", nullptr},
        {"launcher folder gone", InstallerCommand("G", "/opt/gw/grws"), "data/applications"},
        {"icon folder gone", InstallerCommand("G", "/opt/gw/grws"), "data/icons"},
        {"group folder gone", InstallerCommand("G", "/opt/gw/grws"), "data/desktop-directories"},
        {"unknown command", "[CreateGroup(G)][DeleteGroup(G)]", nullptr},
        {"unclosed bracket", "[CreateGroup(G)", nullptr},
        {"empty group name", "[CreateGroup()]", nullptr},
        {"wrong parameter count", "[ShowGroup(G)]", nullptr},
        {"empty text", "", nullptr},
    };
    StartManager();
    ASSERT_EQ(Initiate().size(), 1u);
    // All rows share one conversation, so each ack after the first also shows that a failed
    // execute does not end it. The item without a group has to come first, before a later row
    // makes one.
    for (const Case& c : cases) {
        // The folder is blocked only now because a manager that finds its folders unwritable does
        // not answer the initiate at all.
        if (c.Blocked) {
            temp.BlockFolder(temp.Root.filePath(c.Blocked));
        }
        const auto ack = Execute(c.Text);
        ASSERT_TRUE(ack) << c.Name;
        EXPECT_EQ(ack->Low(), AckNegative) << c.Name;
        if (c.Blocked) {
            // The blocking file goes away again so that the next row fails for its own reason; the
            // folder can then be made anew.
            QFile::remove(temp.Root.filePath(c.Blocked));
        }
    }
    EXPECT_EQ(layer.BlockCount(), 0u);
}

TEST_F(ProgramManagerTest, IgnoresExecutesOutsideAConversation) {
    StartManager();
    // No initiate came first, so the manager must neither ack nor write a file.
    const auto ack = Execute(InstallerCommand("G", "/opt/gw/grws"));
    EXPECT_FALSE(ack);
    EXPECT_TRUE(temp.Files().isEmpty());
}

TEST_F(ProgramManagerTest, AnswersATerminateWithATerminateAndEndsTheConversation) {
    StartManager();
    ASSERT_EQ(Initiate().size(), 1u);
    ASSERT_TRUE(layer.Post(manager->Window(), {DdeTerminate, client.Handle, 0}));
    // One round brings the terminate to the manager, the next brings its answer back.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(client.Received.size(), 1u);
    EXPECT_EQ(client.Received[0].Number, DdeTerminate);
    EXPECT_EQ(client.Received[0].Sender, manager->Window());
    client.Received.clear();

    EXPECT_FALSE(Execute(InstallerCommand("G", "/opt/gw/grws")));
    layer.Post(manager->Window(), {DdeTerminate, client.Handle, 0});
    QCoreApplication::processEvents();
    EXPECT_TRUE(client.Received.empty()) << "no answer once the conversation is over";
}

TEST_F(ProgramManagerTest, EndsItsConversationsWhenItGoes) {
    StartManager();
    ASSERT_EQ(Initiate().size(), 1u);
    // The handle is kept because the manager can no longer be asked once it is reset.
    const WindowHandle window = manager->Window();
    manager.reset();
    EXPECT_FALSE(layer.IsWindow(window));
    // The farewell is still in the queue after the manager's window is gone: a post depends on its
    // target window, not on its sender.
    QCoreApplication::processEvents();
    ASSERT_EQ(client.Received.size(), 1u);
    EXPECT_EQ(client.Received[0].Number, DdeTerminate);
    EXPECT_EQ(client.Received[0].Sender, window);
}

TEST_F(ProgramManagerTest, GroupNamesFromTheCommandStayInsideTheMenuFolders) {
    StartManager();
    ASSERT_EQ(Initiate().size(), 1u);
    // None of these names holds a comma or a parenthesis, which would change how the command text
    // is split.
    for (const QString group : {"../../../escape", "a/b", "..", "line\nbreak"}) {
        const auto ack = Execute(InstallerCommand(group, "/opt/gw/grws"));
        ASSERT_TRUE(ack);
        EXPECT_EQ(ack->Low(), AckPositive) << group.toStdString();
    }
    for (const QString& file : temp.Files()) {
        EXPECT_TRUE(file.startsWith("data/applications/") ||
                    file.startsWith("data/desktop-directories/") ||
                    file.startsWith("data/icons/hicolor/32x32/apps/") ||
                    file.startsWith("config/menus/applications-merged/"))
            << file.toStdString();
    }
    // Four groups with four files each. A file written outside the temporary folder, or two groups
    // sharing a name, would lower the count.
    EXPECT_EQ(temp.Files().size(), 4 * 4);
}

} // namespace

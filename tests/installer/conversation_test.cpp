/*
 * Checks the installer's side of the message conversation that asks another window to create a
 * program group. A link first looks for a partner with Initiate, then posts one command as a block
 * and waits for its acknowledgement, which the callback reports. TestPartner plays the other side
 * on the same MessageLayer, and its options make it silent or slow to acknowledge. Posted messages
 * take effect only when DeliverPosted runs, so the tests can look at the state before and after.
 * The counts of atoms and blocks left on the layer show whether each path gave back what it took.
 */
#include "installer/group_command.h"
#include "installer/program_manager_link.h"

#include "installer_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace installer {
namespace {

using installertest::DeliverPosted;
using installertest::TestPartner;
using namespace platform;

TEST(GroupCommand, PutsTheGroupAndTheProgramIntoTheThreeCommands) {
    EXPECT_EQ(GroupCommandText("Gramwise", "/home/ann/gramwise/grws"),
              "[CreateGroup(Gramwise)][ShowGroup(Gramwise,1)]"
              "[AddItem(/home/ann/gramwise/grws,Gramwise,/home/ann/gramwise/grws,0)]");
    // An empty group is still written out as an empty argument, and the item keeps its name
    // whatever the group is called.
    EXPECT_EQ(GroupCommandText("", "/g"),
              "[CreateGroup()][ShowGroup(,1)][AddItem(/g,Gramwise,/g,0)]");
}

TEST(GroupCommand, RefusesTheCharactersThatWouldChangeItsStructure) {
    // Brackets, parentheses, commas and double quotes are what the command text is built from.
    // They are refused rather than escaped, so one of them anywhere in a text is enough.
    for (const char* text : {"a[b", "a]b", "(", ")x", "Diet, Food", "say \"hi\""}) {
        EXPECT_TRUE(HasRefusedCharacter(text)) << text;
    }
    for (const char* text : {"Gramwise", "", "My Foods & Menus", "/home/ann/it's {mine}/grws",
                             "\xc3\xa9t\xc3\xa9;$%`\\"}) {
        EXPECT_FALSE(HasRefusedCharacter(text)) << text;
    }
}

/// A layer with the installer's side of the conversation on it.
class Conversation : public ::testing::Test {
protected:
    // Not part of the set-up, so a test can put its partners on the layer first. The callback
    // writes to the fixture, which outlives the link it owns.
    void MakeLink() {
        link = std::make_unique<ProgramManagerLink>(layer, [this](bool accepted) {
            ++completions;
            lastAccepted = accepted;
        });
    }
    void ExpectNothingLeft() {
        EXPECT_EQ(layer.AtomCount(), 0u);
        EXPECT_EQ(layer.BlockCount(), 0u);
    }

    // Declared before the link and so destroyed after it: the link still has its layer when it
    // goes.
    MessageLayer layer;
    std::unique_ptr<ProgramManagerLink> link;
    int completions = 0;
    bool lastAccepted = false;
};

TEST_F(Conversation, TheFirstAnswerMakesThePartner) {
    TestPartner partner(layer);
    MakeLink();
    // The answer arrives during the call itself, so the partner is known without DeliverPosted.
    EXPECT_TRUE(link->Initiate());
    EXPECT_EQ(link->ServerWindow(), partner.Window());
    EXPECT_EQ(link->PendingRequest(), 0);
    EXPECT_EQ(partner.Client(), link->Window());
    ExpectNothingLeft();
}

TEST_F(Conversation, ALaterAnswerIsToldToEnd) {
    TestPartner first(layer);
    TestPartner second(layer);
    MakeLink();
    EXPECT_TRUE(link->Initiate());
    // The terminate message to the second partner is posted, not sent at once, so it has to be
    // delivered before it can be counted.
    DeliverPosted();
    EXPECT_EQ(link->ServerWindow(), first.Window());
    EXPECT_EQ(first.Terminations(), 0);
    EXPECT_EQ(second.Terminations(), 1);
    // Both answers' atoms and the installer's own are gone.
    ExpectNothingLeft();
}

TEST_F(Conversation, NobodyAnswering) {
    TestPartner silent(layer, {.AnswersInitiate = false});
    MakeLink();
    EXPECT_FALSE(link->Initiate());
    EXPECT_EQ(link->ServerWindow(), 0);
    EXPECT_EQ(link->PendingRequest(), 0);
    // Without a partner the command is turned down at once and nothing becomes pending.
    EXPECT_EQ(link->SendGroupCommand("Gramwise", "/g/grws"), CommandOutcome::NoPartner);
    EXPECT_TRUE(silent.Commands().empty());
    ExpectNothingLeft();
}

TEST_F(Conversation, TheAcknowledgementEndsTheCommandAndGivesTheBlockBack) {
    // Each pass has a new partner and a new link, so the second status does not depend on what the
    // first left behind.
    for (const std::uint16_t status : {AckPositive, AckNegative}) {
        TestPartner partner(layer, {.AckStatus = status});
        MakeLink();
        ASSERT_TRUE(link->Initiate());
        EXPECT_EQ(link->SendGroupCommand("Gramwise", "/home/ann/gramwise/grws"),
                  CommandOutcome::Sent);
        // Sent means no more than posted: the request stays pending and its one block stays
        // allocated until the acknowledgement comes back.
        EXPECT_EQ(link->PendingRequest(), DdeExecute);
        EXPECT_EQ(layer.BlockCount(), 1u);
        // One call carries the command to the partner and the acknowledgement back, since messages
        // posted during delivery are delivered too.
        DeliverPosted();

        ASSERT_EQ(partner.Commands().size(), 1u);
        EXPECT_EQ(partner.Commands()[0], GroupCommandText("Gramwise", "/home/ann/gramwise/grws"));
        // A refusal ends the install just as an acceptance does.
        EXPECT_EQ(completions, 1) << status;
        // ... but the window is told which it was.
        EXPECT_EQ(lastAccepted, status == AckPositive) << status;
        EXPECT_EQ(link->PendingRequest(), 0);
        ExpectNothingLeft();
        // The link goes while its partner's window still exists, and the counter starts again for
        // the next status.
        link.reset();
        completions = 0;
    }
}

TEST_F(Conversation, ALongCommandGetsABlockThatHoldsItAll) {
    TestPartner partner(layer);
    MakeLink();
    ASSERT_TRUE(link->Initiate());
    // The path has 6 + 300 + 5 = 311 characters and stands twice in the command, so the text
    // exceeds 600 characters, as checked below.
    const std::string path = "/home/" + std::string(300, 'p') + "/grws";
    const std::string group(31, 'G');
    ASSERT_EQ(link->SendGroupCommand(group, path), CommandOutcome::Sent);
    DeliverPosted();
    ASSERT_EQ(partner.Commands().size(), 1u);
    EXPECT_EQ(partner.Commands()[0], GroupCommandText(group, path));
    EXPECT_GT(partner.Commands()[0].size(), 600u);
    ExpectNothingLeft();
}

TEST_F(Conversation, NoSecondCommandWhileOneIsPending) {
    TestPartner partner(layer, {.AcknowledgesCommands = false});
    MakeLink();
    ASSERT_TRUE(link->Initiate());
    ASSERT_EQ(link->SendGroupCommand("Gramwise", "/g/grws"), CommandOutcome::Sent);
    DeliverPosted();
    // The partner has the command but has not acknowledged it, so the link still waits and refuses
    // to start another.
    EXPECT_EQ(link->SendGroupCommand("Gramwise", "/g/grws"), CommandOutcome::StillPending);
    // Delivering once more shows that the refused attempt posted nothing: the partner still has
    // one command and the layer one block.
    DeliverPosted();
    EXPECT_EQ(partner.Commands().size(), 1u);
    EXPECT_EQ(layer.BlockCount(), 1u);

    // A late acknowledgement still completes the command and frees the block.
    partner.AcknowledgeLastCommand();
    DeliverPosted();
    EXPECT_EQ(completions, 1);
    ExpectNothingLeft();
}

TEST_F(Conversation, AnAcknowledgementFromAnotherWindowChangesNothing) {
    TestPartner partner(layer, {.AcknowledgesCommands = false});
    TestPartner stranger(layer, {.AnswersInitiate = false});
    MakeLink();
    ASSERT_TRUE(link->Initiate());
    ASSERT_EQ(link->SendGroupCommand("Gramwise", "/g/grws"), CommandOutcome::Sent);
    DeliverPosted();
    // The stranger acknowledges, naming the installer's block.
    layer.Post(link->Window(), {DdeAck, stranger.Window(), MakeParam(AckPositive, 1)});
    // A terminate from the stranger is ignored as well. Both messages are judged by the window
    // they come from, so the real partner, the pending request and the block all remain.
    layer.Post(link->Window(), {DdeTerminate, stranger.Window(), 0});
    DeliverPosted();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(link->PendingRequest(), DdeExecute);
    EXPECT_EQ(link->ServerWindow(), partner.Window());
    EXPECT_EQ(layer.BlockCount(), 1u);
}

TEST_F(Conversation, RefusedCharactersSendNothing) {
    TestPartner partner(layer);
    MakeLink();
    ASSERT_TRUE(link->Initiate());
    EXPECT_EQ(link->SendGroupCommand("Diet, Food", "/g/grws"), CommandOutcome::RefusedCharacter);
    // The program path is checked like the group name, and before any block is allocated.
    EXPECT_EQ(link->SendGroupCommand("Gramwise", "/g(1)/grws"), CommandOutcome::RefusedCharacter);
    DeliverPosted();
    EXPECT_TRUE(partner.Commands().empty());
    EXPECT_EQ(link->PendingRequest(), 0);
    ExpectNothingLeft();
}

TEST_F(Conversation, ThePartnerEndingItBeforeTheCommand) {
    TestPartner partner(layer);
    MakeLink();
    ASSERT_TRUE(link->Initiate());
    partner.Terminate();
    // Delivers the partner's terminate and the answer that the link posts in return.
    DeliverPosted();
    EXPECT_EQ(link->ServerWindow(), 0);
    // The installer answers the partner's terminate with its own.
    EXPECT_EQ(partner.Terminations(), 1);
    EXPECT_EQ(link->SendGroupCommand("Gramwise", "/g/grws"), CommandOutcome::NoPartner);
    DeliverPosted();
    EXPECT_TRUE(partner.Commands().empty());
    EXPECT_EQ(completions, 0);
    ExpectNothingLeft();
}

TEST_F(Conversation, ThePartnerEndingItWhileTheCommandIsPending) {
    TestPartner partner(layer, {.AcknowledgesCommands = false});
    MakeLink();
    ASSERT_TRUE(link->Initiate());
    ASSERT_EQ(link->SendGroupCommand("Gramwise", "/g/grws"), CommandOutcome::Sent);
    DeliverPosted();
    partner.Terminate();
    DeliverPosted();
    EXPECT_EQ(link->ServerWindow(), 0);
    EXPECT_EQ(link->PendingRequest(), 0);
    // A conversation that ends without an acknowledgement is no completion, so the callback is not
    // called.
    EXPECT_EQ(completions, 0);
    // The block will not come back; it is freed rather than lost.
    ExpectNothingLeft();
}

TEST_F(Conversation, EndingTheInstallerEndsTheConversation) {
    TestPartner partner(layer, {.AcknowledgesCommands = false});
    MakeLink();
    ASSERT_TRUE(link->Initiate());
    ASSERT_EQ(link->SendGroupCommand("Gramwise", "/g/grws"), CommandOutcome::Sent);
    DeliverPosted();
    // Destroying the link posts the terminate and frees the block of the command still pending.
    link.reset();
    DeliverPosted();
    EXPECT_EQ(partner.Terminations(), 1);
    // The one window left is the partner's.
    EXPECT_EQ(layer.WindowCount(), 1u);
    ExpectNothingLeft();
}

TEST_F(Conversation, ACommandThatCannotBeSent) {
    {
        // The partner lives only in this inner block, while the link outside goes on holding its
        // window as the server.
        TestPartner partner(layer);
        MakeLink();
        ASSERT_TRUE(link->Initiate());
        layer.SetAllocationLimit(100);
        EXPECT_EQ(link->SendGroupCommand("Gramwise", "/g/grws"), CommandOutcome::NoMemory);
        // The limit is raised again so that the next attempt gets past the allocation and fails at
        // the post. The failed allocation left nothing pending, or that attempt would be answered
        // with StillPending.
        layer.SetAllocationLimit(std::size_t{1} << 20);
    }
    // The partner's window is gone now: the post fails and the block is
    // freed.
    EXPECT_EQ(link->SendGroupCommand("Gramwise", "/g/grws"), CommandOutcome::PostFailed);
    EXPECT_EQ(link->PendingRequest(), 0);
    ExpectNothingLeft();
}

} // namespace
} // namespace installer

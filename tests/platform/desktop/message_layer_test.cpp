/*
 * Tests the message layer that stands in for window messaging: windows as handles with a handler,
 * messages sent at once or posted for later, counted atoms for texts, and memory blocks with an
 * owner and nested locks. Each test builds a layer of its own, so handles, atoms and blocks start
 * afresh. Much of the attention goes to lifetimes: windows destroyed during a broadcast, inside
 * their own handler or before a post arrives, and handles used after what they named is gone.
 */
#include "platform/desktop/message_layer.h"

#include "recorder_window.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

namespace {

using platform::MessageLayer;
using platform::WindowHandle;
using platform::WindowMessage;

// A window that writes down what reaches it and answers with a fixed value.
using Recorder = platform_test::RecorderWindow;

// Posts wait in Qt's event queue, and a test runs no event loop of its own, so the queue is
// emptied by hand.
void DeliverPosts() {
    QCoreApplication::processEvents();
}

TEST(MessageLayerWindows, HandlesAreDistinctValidAndNotReusedAtOnce) {
    MessageLayer layer;
    std::set<WindowHandle> seen;
    for (int i = 0; i < 50; ++i) {
        const WindowHandle window = layer.CreateWindow([](const WindowMessage&) { return 0u; });
        // Zero means no window and BroadcastWindow means all of them, so neither may be given to a
        // real window.
        EXPECT_NE(window, 0);
        EXPECT_NE(window, platform::BroadcastWindow);
        EXPECT_TRUE(seen.insert(window).second);
        EXPECT_TRUE(layer.IsWindow(window));
    }
    // The set is sorted, so this is the lowest handle, the one a search for the first free number
    // would hand out again.
    const WindowHandle gone = *seen.begin();
    EXPECT_TRUE(layer.DestroyWindow(gone));
    EXPECT_FALSE(layer.IsWindow(gone));
    EXPECT_FALSE(layer.DestroyWindow(gone));
    EXPECT_NE(layer.CreateWindow([](const WindowMessage&) { return 0u; }), gone);
    // Fifty were made, one destroyed and one added, which makes 50 again; the failed second
    // destroy must not count.
    EXPECT_EQ(layer.WindowCount(), 50u);
    EXPECT_FALSE(layer.IsWindow(0));
    EXPECT_FALSE(layer.IsWindow(platform::BroadcastWindow));
}

TEST(MessageLayerSend, ReachesOneWindowAtOnceAndReturnsItsAnswer) {
    MessageLayer layer;
    Recorder target{layer, 1234};
    Recorder other{layer};
    // MakeParam packs two values into one parameter: the 7 comes back from Low() and the 9 from
    // High().
    const WindowMessage message{platform::DdeExecute, other.Handle, platform::MakeParam(7, 9)};
    EXPECT_EQ(layer.Send(target.Handle, message), 1234u);
    ASSERT_EQ(target.Received.size(), 1u);
    EXPECT_EQ(target.Received[0].Number, platform::DdeExecute);
    EXPECT_EQ(target.Received[0].Sender, other.Handle);
    EXPECT_EQ(target.Received[0].Low(), 7);
    EXPECT_EQ(target.Received[0].High(), 9);
    EXPECT_TRUE(other.Received.empty());
}

TEST(MessageLayerSend, ToAHandleThatIsNoWindowDoesNothing) {
    MessageLayer layer;
    Recorder target{layer, 5};
    layer.DestroyWindow(target.Handle);
    // The recorder would have answered 5, so a result of 0 shows that its handler did not run.
    EXPECT_EQ(layer.Send(target.Handle, {platform::DdeAck, 0, 0}), 0u);
    EXPECT_EQ(layer.Send(0, {platform::DdeAck, 0, 0}), 0u);
    EXPECT_TRUE(target.Received.empty());
}

TEST(MessageLayerSend, BroadcastReachesEveryWindowAndSkipsOnesDestroyedOnTheWay) {
    MessageLayer layer;
    Recorder first{layer, 1};
    // The killer destroys `last` from inside the broadcast, before its turn:
    // a fresh layer hands out rising handles and a broadcast visits them in
    // that order.
    WindowHandle lastHandle = 0;
    int killerCalls = 0;
    const WindowHandle killer = layer.CreateWindow([&](const WindowMessage&) {
        ++killerCalls;
        layer.DestroyWindow(lastHandle);
        return 2u;
    });
    Recorder last{layer, 3};
    lastHandle = last.Handle;
    ASSERT_LT(first.Handle, killer);
    ASSERT_LT(killer, last.Handle);

    const WindowMessage message{platform::DdeInitiate, first.Handle, platform::MakeParam(1, 2)};
    // A broadcast has no single answer: the 1 and 2 returned by the handlers are dropped.
    EXPECT_EQ(layer.Send(platform::BroadcastWindow, message), 0u);
    ASSERT_EQ(first.Received.size(), 1u) << "the sender's own window hears a broadcast too";
    EXPECT_EQ(first.Received[0].Param, platform::MakeParam(1, 2));
    EXPECT_EQ(killerCalls, 1);
    EXPECT_TRUE(last.Received.empty());

    // This window gets a new handle and not the one `last` had, so the killer's second call, which
    // still names the old handle, does nothing to it.
    Recorder late{layer};
    layer.Send(platform::BroadcastWindow, message);
    EXPECT_EQ(first.Received.size(), 2u);
    EXPECT_EQ(late.Received.size(), 1u);
    EXPECT_EQ(killerCalls, 2);
}

TEST(MessageLayerSend, AWindowMayDestroyItselfWhileItsHandlerRuns) {
    MessageLayer layer;
    int calls = 0;
    WindowHandle self = 0;
    // The handler captures `self` by reference and so sees the handle assigned after CreateWindow
    // returns. Destroying the window must not free the running handler, or the code after it would
    // use captures that are gone; its answer of 42 still reaches the sender.
    self = layer.CreateWindow([&](const WindowMessage&) {
        layer.DestroyWindow(self);
        ++calls; // the handler is still alive here
        return 42u;
    });
    EXPECT_EQ(layer.Send(self, {platform::DdeTerminate, 0, 0}), 42u);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(layer.IsWindow(self));
}

TEST(MessageLayerPost, DeliversLaterInPostingOrder) {
    MessageLayer layer;
    Recorder target{layer};
    for (std::uint16_t i = 1; i <= 3; ++i) {
        EXPECT_TRUE(layer.Post(target.Handle, {platform::DdeAck, 0, i}));
    }
    EXPECT_TRUE(target.Received.empty()) << "a post must not run inside the call";
    DeliverPosts();
    ASSERT_EQ(target.Received.size(), 3u);
    // The parameters 1, 2 and 3 were posted in that order, so index i must hold i + 1.
    for (std::uint16_t i = 0; i < 3; ++i) {
        EXPECT_EQ(target.Received[i].Param, i + 1u);
    }
}

TEST(MessageLayerPost, FailsForNoWindowAndIsDroppedWhenTheWindowGoesFirst) {
    MessageLayer layer;
    Recorder target{layer};
    EXPECT_FALSE(layer.Post(0, {platform::DdeAck, 0, 0}));
    EXPECT_FALSE(layer.Post(platform::BroadcastWindow, {platform::DdeAck, 0, 0}));
    // True means only that the message was queued; the window can still go before its turn, as it
    // does here.
    EXPECT_TRUE(layer.Post(target.Handle, {platform::DdeAck, 0, 0}));
    layer.DestroyWindow(target.Handle);
    EXPECT_FALSE(layer.Post(target.Handle, {platform::DdeAck, 0, 0}));
    DeliverPosts();
    EXPECT_TRUE(target.Received.empty());
}

TEST(MessageLayerPost, NothingArrivesFromALayerThatIsGone) {
    int calls = 0;
    {
        // The inner scope ends the layer while a post is waiting. The event queue outlives the
        // layer, so the waiting delivery must not call into it. The counter lives outside the
        // scope to be read afterwards.
        MessageLayer layer;
        const WindowHandle window = layer.CreateWindow([&](const WindowMessage&) {
            ++calls;
            return 0u;
        });
        layer.Post(window, {platform::DdeTerminate, 0, 0});
    }
    DeliverPosts();
    EXPECT_EQ(calls, 0);
}

TEST(MessageLayerAtoms, AreCountedByReference) {
    MessageLayer layer;
    const auto first = layer.AddAtom("progman");
    const auto second = layer.AddAtom("ProgMan");
    // Atoms made from text start at 0xC000, as they do on Windows.
    EXPECT_GE(first, 0xC000);
    EXPECT_EQ(first, second) << "letter case does not make another atom";
    EXPECT_EQ(layer.AtomCount(), 1u);
    // The atom keeps the spelling of the first add; the second, "ProgMan", only raised its count
    // to two.
    EXPECT_EQ(layer.AtomText(first), "progman");
    EXPECT_EQ(layer.FindAtom("PROGMAN"), first);

    const auto other = layer.AddAtom("gramwise");
    EXPECT_NE(other, first);
    EXPECT_EQ(layer.AtomCount(), 2u);

    // Two adds need two deletes: the first lowers the count from 2 to 1, the second frees the
    // atom, and a third has nothing left to delete.
    EXPECT_TRUE(layer.DeleteAtom(first));
    EXPECT_EQ(layer.AtomText(first), "progman") << "one reference is left";
    EXPECT_TRUE(layer.DeleteAtom(first));
    EXPECT_EQ(layer.AtomText(first), "");
    EXPECT_EQ(layer.FindAtom("progman"), 0);
    EXPECT_FALSE(layer.DeleteAtom(first));
    EXPECT_TRUE(layer.DeleteAtom(other));
    EXPECT_EQ(layer.AtomCount(), 0u);
}

TEST(MessageLayerAtoms, FindAddsNoReferenceAndEmptyTextHasNoAtom) {
    MessageLayer layer;
    const auto atom = layer.AddAtom("topic");
    EXPECT_EQ(layer.FindAtom("topic"), atom);
    // One delete is enough after an add and a find, so the find did not raise the count.
    EXPECT_TRUE(layer.DeleteAtom(atom));
    EXPECT_EQ(layer.AtomCount(), 0u);
    EXPECT_EQ(layer.AddAtom(""), 0);
    EXPECT_EQ(layer.FindAtom("nothing"), 0);
    EXPECT_FALSE(layer.DeleteAtom(0));
    EXPECT_EQ(layer.AtomCount(), 0u);
}

TEST(MessageLayerAtoms, AFreedAtomIsNotHandedOutAgainAtOnce) {
    MessageLayer layer;
    const auto old = layer.AddAtom("one");
    layer.DeleteAtom(old);
    // With the number reused at once, a holder of the old atom would suddenly read "two".
    EXPECT_NE(layer.AddAtom("two"), old);
}

TEST(MessageLayerBlocks, AreZeroFilledAndKeepWhatIsWrittenThroughALock) {
    MessageLayer layer;
    Recorder owner{layer};
    const auto block = layer.AllocBlock(owner.Handle, 200);
    ASSERT_NE(block, 0);
    EXPECT_EQ(layer.BlockCount(), 1u);
    EXPECT_EQ(layer.BlockSize(block), 200u);
    EXPECT_EQ(layer.BlockOwner(block), owner.Handle);

    auto bytes = layer.LockBlock(block);
    ASSERT_EQ(bytes.size(), 200u);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; }));
    // The text has 16 characters; the 17th byte is its closing zero, which the string comparison
    // below relies on.
    std::memcpy(bytes.data(), "[ShowGroup(G,1)]", 17);
    EXPECT_TRUE(layer.UnlockBlock(block));

    auto again = layer.LockBlock(block);
    EXPECT_STREQ(again.data(), "[ShowGroup(G,1)]");
    EXPECT_TRUE(layer.UnlockBlock(block));
    EXPECT_FALSE(layer.UnlockBlock(block)) << "no lock is left to end";
}

TEST(MessageLayerBlocks, OnlyTheOwnerFreesAndNotWhileLocked) {
    MessageLayer layer;
    Recorder owner{layer};
    Recorder borrower{layer};
    const auto block = layer.AllocBlock(owner.Handle, 16);
    EXPECT_FALSE(layer.FreeBlock(borrower.Handle, block));
    // Two locks need two unlocks. After the first unlock one lock is left and even the owner
    // cannot free the block.
    layer.LockBlock(block);
    layer.LockBlock(block);
    EXPECT_FALSE(layer.FreeBlock(owner.Handle, block));
    layer.UnlockBlock(block);
    EXPECT_FALSE(layer.FreeBlock(owner.Handle, block)) << "locks nest";
    layer.UnlockBlock(block);
    EXPECT_EQ(layer.BlockCount(), 1u);
    EXPECT_TRUE(layer.FreeBlock(owner.Handle, block));
    EXPECT_EQ(layer.BlockCount(), 0u);
    EXPECT_FALSE(layer.FreeBlock(owner.Handle, block));
    // A handle to a freed block gives an empty span and a size of 0, so callers can test for it.
    EXPECT_TRUE(layer.LockBlock(block).empty());
    EXPECT_EQ(layer.BlockSize(block), 0u);
}

TEST(MessageLayerBlocks, AllocationFailsWithoutAnOwnerOrASizeOrAboveTheLimit) {
    MessageLayer layer;
    Recorder owner{layer};
    EXPECT_EQ(layer.AllocBlock(0, 10), 0);
    EXPECT_EQ(layer.AllocBlock(owner.Handle, 0), 0);
    // The limit itself is still allowed: 101 bytes are refused and 100 granted.
    layer.SetAllocationLimit(100);
    EXPECT_EQ(layer.AllocBlock(owner.Handle, 101), 0);
    EXPECT_NE(layer.AllocBlock(owner.Handle, 100), 0);
    EXPECT_EQ(layer.BlockCount(), 1u);
}

} // namespace

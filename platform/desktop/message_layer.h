#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>

class QObject;

namespace platform {

/// A window of the message layer: 16 bits, 0 is no window.
using WindowHandle = std::uint16_t;
/// An atom names a text shared between windows: 16 bits, 0 is no atom.
using AtomHandle = std::uint16_t;
/// A shareable memory block: 16 bits, 0 is no block.
using BlockHandle = std::uint16_t;
/// A message number.
using MessageNumber = std::uint16_t;

/// Sending to this handle sends to every window.
inline constexpr WindowHandle BroadcastWindow = 0xFFFF;

/// The conversation messages. Each carries the sender's window; the param
/// holds, by message: initiate (application atom, topic atom), ack (two
/// atoms answering an initiate, or status and block answering an execute),
/// execute (0, command block), terminate (0).
inline constexpr MessageNumber DdeInitiate = 0x03E0;
inline constexpr MessageNumber DdeTerminate = 0x03E1;
inline constexpr MessageNumber DdeAck = 0x03E4;
inline constexpr MessageNumber DdeExecute = 0x03E8;

/// Status words of an ack to an execute: a positive ack has this bit set,
/// a negative ack has it clear.
inline constexpr std::uint16_t AckPositive = 0x8000;
inline constexpr std::uint16_t AckNegative = 0x0000;

/// One message: its number, the window that sends it and a 32-bit param,
/// often read as two 16-bit words.
struct WindowMessage {
    MessageNumber Number = 0;
    WindowHandle Sender = 0;
    std::uint32_t Param = 0;

    /// The low 16 bits of Param.
    std::uint16_t Low() const { return static_cast<std::uint16_t>(Param & 0xFFFFu); }
    /// The high 16 bits of Param.
    std::uint16_t High() const { return static_cast<std::uint16_t>(Param >> 16); }
};

/// Packs two 16-bit words into a param: low in bits 0-15, high in 16-31.
constexpr std::uint32_t MakeParam(std::uint16_t low, std::uint16_t high) {
    return static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(high) << 16);
}

/// A window's message handler; what it returns is the answer of a send.
using MessageHandler = std::function<std::uint32_t(const WindowMessage&)>;

/// The in-process message layer that programs hold conversations on:
/// windows with handles, synchronous send, queued post on the Qt event loop,
/// reference-counted atoms and shareable blocks. One layer is shared by all
/// windows that talk to each other; tests make their own.
///
/// Handlers may send, post, create and destroy windows (their own too)
/// while they run. Posting needs a running Qt event loop to deliver.
class MessageLayer {
public:
    MessageLayer();
    ~MessageLayer();
    MessageLayer(const MessageLayer&) = delete;
    MessageLayer& operator=(const MessageLayer&) = delete;

    // Windows

    /// Registers a window with its handler and returns its new handle;
    /// handles of destroyed windows are not handed out again soon.
    WindowHandle CreateWindow(MessageHandler handler);
    /// Unregisters a window: it receives nothing more, posts waiting for it
    /// are dropped. False when the handle is not a window.
    bool DestroyWindow(WindowHandle window);
    /// True while window is a registered window.
    bool IsWindow(WindowHandle window) const;
    /// How many windows are registered.
    std::size_t WindowCount() const;

    // Messages

    /// Calls the handler of window at once and returns its answer; with
    /// BroadcastWindow calls every window registered at the moment of the
    /// call (the sender's own too, skipping any destroyed on the way) and
    /// returns 0. A handle that is not a window gets 0 and nothing happens.
    std::uint32_t Send(WindowHandle window, const WindowMessage& message);
    /// Queues the message for window on the Qt event loop and returns at
    /// once; it is delivered in posting order if window still exists then.
    /// False, and nothing queued, when window is not a window now.
    bool Post(WindowHandle window, const WindowMessage& message);

    // Atoms

    /// Adds a reference to the atom for text (made on the first add) and
    /// returns it; texts equal but for ASCII letter case share one atom.
    /// 0 for an empty text or when all atoms are taken.
    AtomHandle AddAtom(const QString& text);
    /// The atom for text, without adding a reference; 0 when none.
    AtomHandle FindAtom(const QString& text) const;
    /// Drops one reference; the atom ends with its last. False when atom is
    /// not alive.
    bool DeleteAtom(AtomHandle atom);
    /// The text of a live atom; empty when atom is not alive.
    QString AtomText(AtomHandle atom) const;
    /// How many atoms are alive.
    std::size_t AtomCount() const;

    // Shareable blocks
    //
    // A block belongs to the window that allocated it, and only that window
    // frees it. Handing it to another window in a message lends it: the
    // borrower may lock it to read and write it, and gives it back by a
    // message; it never frees it.

    /// Allocates a zero-filled block of size bytes owned by owner. 0 when
    /// owner is not a window, size is 0 or above the allocation limit.
    BlockHandle AllocBlock(WindowHandle owner, std::size_t size);
    /// Locks a live block and gives its bytes for reading and writing until
    /// the matching Unlock; locks nest. Empty when block is not alive.
    std::span<char> LockBlock(BlockHandle block);
    /// Ends one lock. False when block is not alive or not locked.
    bool UnlockBlock(BlockHandle block);
    /// Frees a block. False, and the block stays, when it is not alive, when
    /// by is not its owner or while it is locked.
    bool FreeBlock(WindowHandle by, BlockHandle block);
    /// The size of a live block; 0 when it is not alive.
    std::size_t BlockSize(BlockHandle block) const;
    /// The owner of a live block; 0 when it is not alive.
    WindowHandle BlockOwner(BlockHandle block) const;
    /// How many blocks are alive.
    std::size_t BlockCount() const;
    /// Allocations above this many bytes fail; tests lower it to make an
    /// allocation fail. The preset is 1 MiB.
    void SetAllocationLimit(std::size_t bytes);

private:
    struct Atom {
        QString Text;
        int References = 0;
    };
    struct Block {
        WindowHandle Owner = 0;
        std::unique_ptr<char[]> Bytes;
        std::size_t Size = 0;
        int Locks = 0;
    };

    std::uint32_t Deliver(WindowHandle window, const WindowMessage& message);

    std::map<WindowHandle, std::shared_ptr<MessageHandler>> windows_;
    WindowHandle lastWindow_ = 0;
    std::map<AtomHandle, Atom> atoms_;
    AtomHandle lastAtom_ = 0;
    std::map<BlockHandle, Block> blocks_;
    BlockHandle lastBlock_ = 0;
    std::size_t allocationLimit_ = std::size_t{1} << 20;
    // Posted messages run in this object's context, so a layer that is gone
    // receives none of them.
    std::unique_ptr<QObject> postContext_;
};

} // namespace platform

/*
 * Keeps windows, atoms and memory blocks in three maps keyed by 16-bit handles, and carries
 * messages between the windows. A send runs the receiver's handler inside the call, while a post
 * queues the same delivery on the Qt event loop and looks the window up again when its turn comes.
 * New handles come from one circular search that starts after the last handle given out, with 0
 * meaning failure. The maps have no lock of their own, so calls from several threads would need
 * one outside.
 */
#include "platform/desktop/message_layer.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

// String atoms live in the upper quarter of the 16-bit range, as a reader of
// a message dump expects them.
constexpr AtomHandle FirstStringAtom = 0xC000;
// The range 0xC000 to 0xFFFE has room for 16383 atoms at a time.
constexpr AtomHandle LastStringAtom = 0xFFFE;

// Folds only A to Z, so "Progman" equals "PROGMAN", while accented letters that differ in case
// stay different.
bool SameAtomText(const QString& a, const QString& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        const auto fold = [](char16_t c) {
            return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
        };
        if (fold(x) != fold(y)) {
            return false;
        }
    }
    return true;
}

// The next free handle after last in [first, lastValid], going round; 0 when
// every one is taken. Handing out handles in a circle keeps a stale handle
// from naming a new window or block for as long as possible.
template <typename Map>
std::uint16_t NextFreeHandle(const Map& taken, std::uint16_t last, std::uint16_t first,
                             std::uint16_t lastValid) {
    // Counting in 32 bits keeps the sum and the step past the last handle from wrapping at 16
    // bits. For atoms, a last handle of 0xFFFE goes on to 0xC000; the initial 0 lies below first
    // and so starts there too.
    const std::uint32_t count = std::uint32_t{lastValid} - first + 1;
    std::uint32_t candidate = last;
    for (std::uint32_t tries = 0; tries < count; ++tries) {
        candidate = (candidate < first || candidate >= lastValid) ? first : candidate + 1;
        if (!taken.contains(static_cast<std::uint16_t>(candidate))) {
            return static_cast<std::uint16_t>(candidate);
        }
    }
    return 0;
}

} // namespace

MessageLayer::MessageLayer() : postContext_(std::make_unique<QObject>()) {}

// Defined here, where QObject is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
MessageLayer::~MessageLayer() = default;

WindowHandle MessageLayer::CreateWindow(MessageHandler handler) {
    // 0 is no window and 0xFFFF is every window.
    const WindowHandle window = NextFreeHandle(windows_, lastWindow_, 1, BroadcastWindow - 1);
    if (window == 0) {
        return 0;
    }
    lastWindow_ = window;
    windows_.emplace(window, std::make_shared<MessageHandler>(std::move(handler)));
    return window;
}

bool MessageLayer::DestroyWindow(WindowHandle window) {
    return windows_.erase(window) == 1;
}

bool MessageLayer::IsWindow(WindowHandle window) const {
    return windows_.contains(window);
}

std::size_t MessageLayer::WindowCount() const {
    return windows_.size();
}

std::uint32_t MessageLayer::Deliver(WindowHandle window, const WindowMessage& message) {
    // A posted message or a broadcast may come to a handle whose window has gone since, so a
    // missing window is an ordinary case. Its 0 looks the same as a handler that answers 0.
    const auto found = windows_.find(window);
    if (found == windows_.end()) {
        return 0;
    }
    // Holding the handler keeps it alive should the window be destroyed
    // while it runs.
    const std::shared_ptr<MessageHandler> handler = found->second;
    return (*handler)(message);
}

std::uint32_t MessageLayer::Send(WindowHandle window, const WindowMessage& message) {
    if (window == BroadcastWindow) {
        // The handles are copied first because handlers may create and destroy windows, which
        // could invalidate an iterator into the map.
        std::vector<WindowHandle> everyone;
        everyone.reserve(windows_.size());
        for (const auto& entry : windows_) {
            everyone.push_back(entry.first);
        }
        for (const WindowHandle each : everyone) {
            Deliver(each, message);
        }
        return 0;
    }
    return Deliver(window, message);
}

bool MessageLayer::Post(WindowHandle window, const WindowMessage& message) {
    if (!IsWindow(window)) {
        return false;
    }
    // The message is captured by value, as the caller's copy may be gone by delivery. The answer
    // of the handler is dropped.
    QMetaObject::invokeMethod(
        postContext_.get(), [this, window, message] { Deliver(window, message); },
        Qt::QueuedConnection);
    return true;
}

AtomHandle MessageLayer::AddAtom(const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    // Adding "Progman" and then "PROGMAN" gives one handle with two references and the first
    // spelling kept; it then takes two calls of DeleteAtom to end it.
    if (const AtomHandle existing = FindAtom(text); existing != 0) {
        ++atoms_[existing].References;
        return existing;
    }
    const AtomHandle atom = NextFreeHandle(atoms_, lastAtom_, FirstStringAtom, LastStringAtom);
    if (atom != 0) {
        lastAtom_ = atom;
        atoms_.emplace(atom, Atom{text, 1});
    }
    return atom;
}

AtomHandle MessageLayer::FindAtom(const QString& text) const {
    const auto found = std::find_if(atoms_.begin(), atoms_.end(), [&text](const auto& entry) {
        return SameAtomText(entry.second.Text, text);
    });
    return found == atoms_.end() ? 0 : found->first;
}

bool MessageLayer::DeleteAtom(AtomHandle atom) {
    const auto found = atoms_.find(atom);
    if (found == atoms_.end()) {
        return false;
    }
    if (--found->second.References == 0) {
        atoms_.erase(found);
    }
    return true;
}

QString MessageLayer::AtomText(AtomHandle atom) const {
    const auto found = atoms_.find(atom);
    return found == atoms_.end() ? QString() : found->second.Text;
}

std::size_t MessageLayer::AtomCount() const {
    return atoms_.size();
}

BlockHandle MessageLayer::AllocBlock(WindowHandle owner, std::size_t size) {
    // A size equal to the limit still passes. Refusing 0 means that an empty span from LockBlock
    // can only stand for a block that is not alive.
    if (!IsWindow(owner) || size == 0 || size > allocationLimit_) {
        return 0;
    }
    const BlockHandle block = NextFreeHandle(blocks_, lastBlock_, 1, 0xFFFF);
    if (block == 0) {
        return 0;
    }
    lastBlock_ = block;
    Block fresh;
    fresh.Owner = owner;
    fresh.Bytes = std::make_unique<char[]>(size); // value-initialised: zeros
    fresh.Size = size;
    blocks_.emplace(block, std::move(fresh));
    return block;
}

std::span<char> MessageLayer::LockBlock(BlockHandle block) {
    const auto found = blocks_.find(block);
    if (found == blocks_.end()) {
        return {};
    }
    // The span points straight into the block's memory. It stays good while the lock is held,
    // since FreeBlock refuses a locked block.
    ++found->second.Locks;
    return {found->second.Bytes.get(), found->second.Size};
}

bool MessageLayer::UnlockBlock(BlockHandle block) {
    const auto found = blocks_.find(block);
    // Without the check for zero an extra unlock would make the count negative, and FreeBlock
    // would then refuse the block.
    if (found == blocks_.end() || found->second.Locks == 0) {
        return false;
    }
    --found->second.Locks;
    return true;
}

bool MessageLayer::FreeBlock(WindowHandle by, BlockHandle block) {
    const auto found = blocks_.find(block);
    if (found == blocks_.end() || found->second.Owner != by || found->second.Locks != 0) {
        return false;
    }
    blocks_.erase(found);
    return true;
}

std::size_t MessageLayer::BlockSize(BlockHandle block) const {
    const auto found = blocks_.find(block);
    return found == blocks_.end() ? 0 : found->second.Size;
}

WindowHandle MessageLayer::BlockOwner(BlockHandle block) const {
    const auto found = blocks_.find(block);
    return found == blocks_.end() ? 0 : found->second.Owner;
}

std::size_t MessageLayer::BlockCount() const {
    return blocks_.size();
}

void MessageLayer::SetAllocationLimit(std::size_t bytes) {
    allocationLimit_ = bytes;
}

} // namespace platform

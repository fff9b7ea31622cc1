#include "platform/window/local_listener.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace platform {
namespace {

std::optional<sockaddr_un> AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name must fit with its terminating zero; a cut name would be
    // another socket.
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// Waits for events on fd for up to ms; the events that came (0 on time-out).
short WaitFor(int fd, short events, int ms) {
    pollfd entry{fd, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, ms);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 ? entry.revents : 0;
}

} // namespace

LocalListener::LocalListener(std::string path, std::function<void()> onConnection)
    : path_(std::move(path)), onConnection_(std::move(onConnection)) {
    const auto address = AddressOf(path_);
    if (!address) {
        return;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return;
    }
    struct stat old {};
    if (::lstat(path_.c_str(), &old) == 0 && S_ISSOCK(old.st_mode)) {
        ::unlink(path_.c_str());
    }
    const auto* raw = reinterpret_cast<const sockaddr*>(&*address);
    if (::bind(fd, raw, sizeof *address) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    // Only this user may knock; the folder is the user's own as well.
    ::chmod(path_.c_str(), S_IRUSR | S_IWUSR);
    fd_ = fd;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { AcceptWaiting(); });
}

LocalListener::~LocalListener() {
    Close();
}

void LocalListener::Close() {
    if (fd_ < 0) {
        return;
    }
    notifier_.reset();
    ::close(fd_);
    fd_ = -1;
    ::unlink(path_.c_str());
}

void LocalListener::AcceptWaiting() {
    bool any = false;
    while (true) {
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        // Closing is the answer the later copy waits for.
        ::close(client);
        any = true;
    }
    if (any && onConnection_) {
        onConnection_();
    }
}

bool KnockOn(const std::string& path, int answerMs) {
    const auto address = AddressOf(path);
    if (!address) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    const auto* raw = reinterpret_cast<const sockaddr*>(&*address);
    // A listener whose queue is full refuses (EAGAIN) rather than blocking
    // us; the caller tries again.
    const bool connected = ::connect(fd, raw, sizeof *address) == 0;
    if (connected) {
        // The listener closes the connection once it has the request; a read
        // of 0 bytes (or a hang-up) says so.
        char byte = 0;
        if ((WaitFor(fd, POLLIN, answerMs) & (POLLIN | POLLHUP)) != 0) {
            [[maybe_unused]] const auto ignored = ::read(fd, &byte, 1);
        }
    }
    ::close(fd);
    return connected;
}

} // namespace platform

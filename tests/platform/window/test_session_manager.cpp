// A session manager of the test's own, speaking X Session Management
// (XSMP, over ICE) as a desktop's does, reduced to what ending a session
// needs: clients register, and on SIGUSR1 each is asked to save itself for
// a shut-down, then told to die once it has saved; on SIGUSR2 the same but
// never told to die (as a manager that then ends its clients by force).
//   session_manager ADDRESS_FILE
// writes the address for SESSION_MANAGER into ADDRESS_FILE once it listens,
// and one line per step a client takes to its standard output:
// "registered", "saved 1" (or 0 when the client says it failed), "closed".
// Ends on SIGTERM, or when the last client has closed after a shut-down.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>

namespace {

volatile std::sig_atomic_t shutDown = 0;
volatile std::sig_atomic_t sayDie = 1;
volatile std::sig_atomic_t stop = 0;

std::vector<IceConn> clients;
std::vector<SmsConn> sessions;
bool shuttingDown = false;

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

bool IsLocal(const char* transport) {
    return std::strncmp(transport, "local/", 6) == 0 || std::strncmp(transport, "unix/", 5) == 0;
}

// Clients on this machine's own sockets only, without a cookie; ICE also
// listens on TCP, where nobody is let in.
Bool AnyLocalHost(char* host) {
    return host != nullptr && IsLocal(host) ? True : False;
}

Status RegisterClient(SmsConn conn, SmPointer, char*) {
    char* id = SmsGenerateClientID(conn);
    const Status status = SmsRegisterClientReply(conn, id);
    std::free(id);
    sessions.push_back(conn);
    Say("registered");
    return status;
}

void InteractRequest(SmsConn conn, SmPointer, int) {
    SmsInteract(conn);
}

void InteractDone(SmsConn, SmPointer, Bool) {}

void SaveYourselfRequest(SmsConn conn, SmPointer, int, Bool, int, Bool, Bool) {
    SmsSaveYourself(conn, SmSaveBoth, False, SmInteractStyleNone, False);
}

void SaveYourselfPhase2Request(SmsConn conn, SmPointer) {
    SmsSaveYourselfPhase2(conn);
}

void SaveYourselfDone(SmsConn conn, SmPointer, Bool success) {
    Say(success ? "saved 1" : "saved 0");
    if (shuttingDown && sayDie != 0) {
        SmsDie(conn);
    }
}

void CloseConnection(SmsConn conn, SmPointer, int count, char** reasons) {
    IceConn ice = SmsGetIceConnection(conn);
    SmFreeReasons(count, reasons);
    std::erase(sessions, conn);
    SmsCleanUp(conn);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    std::erase(clients, ice);
    Say("closed");
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
    for (int i = 0; i < count; ++i) {
        SmFreeProperty(properties[i]);
    }
    std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int, char** names) {
    std::free(names);
}

void GetProperties(SmsConn conn, SmPointer) {
    SmsReturnProperties(conn, 0, nullptr);
}

Status NewClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    return 1;
}

// Takes a waiting connection through ICE's own set-up.
void Accept(IceListenObj listener) {
    IceAcceptStatus accepted = IceAcceptFailure;
    IceConn ice = IceAcceptConnection(listener, &accepted);
    if (ice == nullptr || accepted != IceAcceptSuccess) {
        return;
    }
    IceConnectStatus status = IceConnectPending;
    while ((status = IceConnectionStatus(ice)) == IceConnectPending) {
        if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError) {
            IceCloseConnection(ice);
            return;
        }
    }
    if (status == IceConnectAccepted) {
        clients.push_back(ice);
    } else {
        IceCloseConnection(ice);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return 64;
    }
    std::signal(SIGUSR1, [](int) { shutDown = 1; });
    std::signal(SIGUSR2, [](int) {
        sayDie = 0;
        shutDown = 1;
    });
    std::signal(SIGTERM, [](int) { stop = 1; });
    char error[256] = {};
    if (!SmsInitialize("gramwise-test", "1", NewClient, nullptr, AnyLocalHost, sizeof error,
                       error)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        IceSetHostBasedAuthProc(listeners[i], AnyLocalHost);
    }
    // The local listeners only: a client never tries the TCP ones.
    std::string address;
    for (int i = 0; i < count; ++i) {
        char* id = IceGetListenConnectionString(listeners[i]);
        if (IsLocal(id)) {
            address += (address.empty() ? "" : ",") + std::string(id);
        }
        std::free(id);
    }
    // Written whole, then renamed, so the test never reads half of it.
    const std::string partial = std::string(argv[1]) + ".partial";
    std::FILE* file = std::fopen(partial.c_str(), "w");
    if (file == nullptr || std::fputs(address.c_str(), file) < 0 || std::fclose(file) != 0 ||
        std::rename(partial.c_str(), argv[1]) != 0) {
        return 1;
    }

    while (stop == 0) {
        if (shutDown != 0 && !shuttingDown) {
            shuttingDown = true;
            // A log-out: every client may ask to interact, then saves.
            for (SmsConn conn : sessions) {
                SmsSaveYourself(conn, SmSaveBoth, True, SmInteractStyleAny, False);
            }
            Say("shut-down");
        }
        std::vector<pollfd> fds;
        for (int i = 0; i < count; ++i) {
            fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        }
        for (IceConn ice : clients) {
            fds.push_back({IceConnectionNumber(ice), POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), 50) <= 0) {
            continue;
        }
        // The clients polled: one accepted below has no place in fds yet.
        const std::vector<IceConn> open = clients;
        for (int i = 0; i < count; ++i) {
            if (fds[i].revents != 0) {
                Accept(listeners[i]);
            }
        }
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (fds[count + i].revents != 0 &&
                IceProcessMessages(open[i], nullptr, nullptr) == IceProcessMessagesIOError) {
                std::erase(clients, open[i]);
                IceCloseConnection(open[i]);
                Say("closed");
            }
        }
        if (shuttingDown && clients.empty()) {
            break;
        }
    }
    IceFreeListenObjs(count, listeners);
    return 0;
}

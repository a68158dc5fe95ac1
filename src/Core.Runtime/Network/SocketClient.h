#pragma once

#include "Core.Runtime/Network/SocketListener.h"
#include "Engine/Base/Ref.h"

#include <memory>
#include <string_view>

/// The connection to one server address, kept across reconnects. Use it on the main thread; the
/// connecting and reading happen on one thread that all clients share.
///
/// Every attempt has a socket and a receive buffer of its own, so nothing of an old socket can
/// reach a new one, and whichever thread ends an attempt first is the only one to report it.
class SocketClient {
public:
    SocketClient(std::string ip, int port, Ref<SocketListener> listener);
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    /// Drops the socket without a report.
    ~SocketClient();

    /// Starts a new attempt. An earlier socket is dropped without a report.
    void SendConnect(bool isGameServer);

    /// Waits until the system has taken the frame, and throws if it has not within ten seconds.
    /// While there is no connection the message is dropped.
    void SendMessage(std::uint16_t op, std::string_view message);

    /// Reports the end even if there was no socket.
    void Close(DisType disType, std::string_view errorString);
    /// The manager's shutdown: ends and reports a connection that is still under way. One that has
    /// ended has been reported then, often only just, as a server that goes with the game quits.
    void OnRemove();

private:
    class Attempt;

    struct Peer {
        std::string ip;
        int port;
        Ref<SocketListener> listener;

        void ReportDisconnect(DisType disType, std::string_view errorString) const;
    };

    void DropAttempt();

    Peer peer;
    std::weak_ptr<Attempt> attempt; ///< Owned by its pending operation.
};

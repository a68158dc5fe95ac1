#pragma once

#include "Core.Runtime/Network/ProtoMessage.h"
#include "Core.Runtime/Network/SocketListener.h"
#include "Scripting/LuaRef.h"

#include <deque>
#include <mutex>

/// Carries what a NetworkManager's sockets report to the scripts, on the main thread. It is apart
/// from the manager so that the socket thread can keep it alive without keeping the connections.
class NetworkInbox final : public SocketListener {
public:
    /// For a game server, drops every message that is still queued.
    void OnConnected(const std::string& ip, int port, bool isGameServer) override;
    void OnReceivedMessage(std::uint16_t op, std::string bytes, bool isGameServer) override;

    /// `Initiative` must come from the main thread, and reaches the scripts at once. Any other
    /// reason reaches them later, behind one pass of messages.
    void OnDisconnect(const std::string& ip, int port, DisType disType,
                      const std::string& errorString) override;
    bool IsBacklogged() const override;

    /// Main thread. Delivers what was queued before the call, as far as the frame's budget allows.
    void ProcessMessage();

private:
    std::size_t CountMessages() const;
    std::optional<Network::ProtoMessage> TakeMessage();
    void Deliver(Network::ProtoMessage& message);

    mutable std::mutex mutex;
    std::deque<Network::ProtoMessage> msgQueue;
    std::size_t queuedBytes = 0;

    Ref<LuaRef> receiveFunction;
};

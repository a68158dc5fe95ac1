#pragma once

#include "Core.Runtime/Network/DisType.h"
#include "Engine/Base/RefCounted.h"

#include <cstdint>
#include <string>

/// Hears what happens to a SocketClient. Calls come on the socket thread, and never under a lock;
/// only the end of a connection that the main thread brings about is reported on that thread.
class SocketListener : public RefCounted {
public:
    virtual void OnConnected(const std::string& ip, int port, bool isGameServer) = 0;
    virtual void OnReceivedMessage(std::uint16_t op, std::string bytes, bool isGameServer) = 0;
    virtual void OnDisconnect(const std::string& ip, int port, DisType disType,
                              const std::string& errorString) = 0;

    /// While this holds nothing more is read, so that TCP slows the server down.
    virtual bool IsBacklogged() const = 0;
};

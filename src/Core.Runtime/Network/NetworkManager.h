#pragma once

#include "Core.Runtime/Network/SocketClient.h"
#include "Engine/Base/Callback.h"

#include <map>

class NetworkInbox;

/// Where the scripts meet the sockets: any number of connections, each under the key "ip:port".
/// Their events go to the functions of the scripts' `Network` table (docs/network.md), which may
/// connect and disconnect in turn. Main thread.
class NetworkManager final : public RefCounted {
public:
    static Ref<NetworkManager> GetInstance();

    NetworkManager();
    ~NetworkManager() override;

    /// Joins the per-frame list, until `OnDestroy`.
    void Init();
    void Update();
    void ProcessMessage();

    /// A connection that fails keeps its key, and the next connect to it replaces its socket.
    void SendConnect(const std::string& ip, int port, bool isGameServer = true);
    void SendMessage(const std::string& socketKey, std::uint16_t op, std::string_view msg);

    /// Calls Network.OnDisconnect before it returns.
    void Disconnect(const std::string& ip, int port);

    /// Closes a connection as if it had ended for that reason.
    void DebugDisconnect(const std::string& ip, int port, DisType type);
    void OnDestroy();

    /// These let a script raise the sockets' events itself.
    void OnConnected(const std::string& ip, int port, bool isGameServer);
    void OnDisconnect(const std::string& ip, int port, DisType disType,
                      const std::string& errorString);

    /// Kept for the scripts; nothing calls it.
    static inline Action onInternetChangedCall;

private:
    Ref<NetworkInbox> inbox;
    std::map<std::string, SocketClient> socketDic;
};

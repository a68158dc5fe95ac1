/*
 * Keeps one SocketClient per "ip:port" and hands them all the same NetworkInbox, which passes
 * their events to the scripts. Once Init has put Update on the frame list, each Update looks for a
 * change of reachability and then has the inbox deliver. A connection that is to be disconnected
 * or shut down leaves the map before its end is reported, because a script's handler may change
 * the map meanwhile.
 */
#include "Core.Runtime/Network/NetworkManager.h"

#include "Core.Runtime/Frame/CoreHelper.h"
#include "Core.Runtime/Frame/SchedulerService.h"
#include "Core.Runtime/Network/NetworkInbox.h"
#include "Engine/Base/Log.h"
#include "Engine/Os/Platform.h"
#include "Engine/Scene/Time.h"

namespace {

constexpr float kInternetCheckInterval = 3;

/// Shared by all managers.
class ReachabilityWatch {
public:
    static ReachabilityWatch& Get() {
        static ReachabilityWatch watch;
        return watch;
    }

    // The countdown restarts from the full interval, so a frame of ten seconds brings one check,
    // not three. The comparison also stores the new value, so a change is reported once, and one
    // that is undone between two checks goes unseen.
    void Update() {
        internetCheckTime -= Time::GetDeltaTime();
        if (internetCheckTime > 0) {
            return;
        }
        internetCheckTime = kInternetCheckInterval;
        const NetworkReachability now = Platform::Get().reachability;
        if (std::exchange(last, now) != now) {
            CoreHelper::CallLuaFunction("Network.OnInternetChanged", "");
        }
    }

private:
    NetworkReachability last = Platform::Get().reachability;
    float internetCheckTime = kInternetCheckInterval;
};

std::string MakeKey(const std::string& ip, int port) {
    return fmt::format("{}:{}", ip, port);
}

} // namespace

Ref<NetworkManager> NetworkManager::GetInstance() {
    // The Ref is allocated and not deleted, so the manager is not destroyed with the other statics
    // at exit.
    static const auto& instance = *new Ref(MakeRef<NetworkManager>());
    return instance;
}

NetworkManager::NetworkManager() : inbox(MakeRef<NetworkInbox>()) {
    ReachabilityWatch::Get(); // A change counts from now, not from the first frame.
}

NetworkManager::~NetworkManager() = default;

void NetworkManager::Init() {
    SchedulerService::AddUpdate({this, &NetworkManager::Update});
}

void NetworkManager::Update() {
    ReachabilityWatch::Get().Update();
    ProcessMessage();
}

void NetworkManager::ProcessMessage() {
    inbox->ProcessMessage();
}

void NetworkManager::SendConnect(const std::string& ip, int port, bool isGameServer) {
    // A known key keeps its client, which then drops its earlier attempt; the arguments are used
    // just for a new key.
    socketDic.try_emplace(MakeKey(ip, port), ip, port, inbox)
        .first->second.SendConnect(isGameServer);
}

void NetworkManager::SendMessage(const std::string& socketKey, std::uint16_t op,
                                 std::string_view msg) {
    const auto found = socketDic.find(socketKey);
    if (found == socketDic.end()) {
        Log::Warning("Can not find connect:{}", socketKey);
        return;
    }
    found->second.SendMessage(op, msg);
}

// The extracted node owns the client until the report is over, whatever the handler does to the
// map. An unknown address brings no report.
void NetworkManager::Disconnect(const std::string& ip, int port) {
    // Forget the key first: the script's handler may connect to the same address again.
    if (const auto connection = socketDic.extract(MakeKey(ip, port))) {
        Log::Warning("Disconnect:{}", connection.key());
        connection.mapped().Close(DisType::Initiative, "Initiative Disconnect.");
    }
}

void NetworkManager::DebugDisconnect(const std::string& ip, int port, DisType type) {
    if (const auto connection = socketDic.extract(MakeKey(ip, port))) {
        connection.mapped().Close(type, EnumName(type));
    }
}

void NetworkManager::OnDestroy() {
    // Handlers that run during the loop see an empty map and cannot disturb the iteration.
    auto connections = std::exchange(socketDic, {});
    SchedulerService::RemoveUpdate({this, &NetworkManager::Update});
    for (auto& connection : connections) {
        Log::Guard([&] { connection.second.OnRemove(); });
    }
    Log::Message("NetworkManager was destroy");
}

void NetworkManager::OnConnected(const std::string& ip, int port, bool isGameServer) {
    inbox->OnConnected(ip, port, isGameServer);
}

// Leaves `socketDic` alone, so a disconnect raised here closes no socket and frees no key.
void NetworkManager::OnDisconnect(const std::string& ip, int port, DisType disType,
                                  const std::string& errorString) {
    inbox->OnDisconnect(ip, port, disType, errorString);
}

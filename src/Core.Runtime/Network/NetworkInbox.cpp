/*
 * Queues what the network reports and passes it on to Lua. Received messages wait in a queue under
 * a mutex until ProcessMessage delivers them within a time budget; connection events go through
 * the main thread's action queue. The byte count changes together with the queue, and IsBacklogged
 * compares it with a limit.
 */
#include "Core.Runtime/Network/NetworkInbox.h"

#include "Core.Runtime/Frame/CoreHelper.h"
#include "Core.Runtime/Frame/MainThreadActionQueue.h"
#include "Core.Runtime/Frame/ProfilerTools.h"
#include "Engine/Base/Log.h"
#include "Scripting/LuaState.h"

namespace {

constexpr std::size_t kMaxQueuedBytes = std::size_t{64} << 20;

std::size_t GetFootprint(const Network::ProtoMessage& message) {
    // Counts the message object as well, so that a flood of empty messages also reaches the limit.
    return sizeof message + message.data->size();
}

} // namespace

void NetworkInbox::OnConnected(const std::string& ip, int port, bool isGameServer) {
    // A new game server connection discards the messages still waiting; other connections leave
    // them.
    if (isGameServer) {
        const std::scoped_lock lock(mutex);
        msgQueue.clear();
        queuedBytes = 0;
    }
    MainThreadActionQueue::Add(
        [ip, port] { CoreHelper::CallLuaFunction("Network.OnConnected", ip, port); });
}

void NetworkInbox::OnReceivedMessage(std::uint16_t op, std::string bytes, bool isGameServer) {
    const std::scoped_lock lock(mutex);
    queuedBytes += GetFootprint(msgQueue.emplace_back(op, isGameServer, std::move(bytes)));
}

void NetworkInbox::OnDisconnect(const std::string& ip, int port, DisType disType,
                                const std::string& errorString) {
    const auto report = [=] {
        CoreHelper::CallLuaFunction("Network.OnDisconnect", ip, port, disType, errorString);
    };
    // Reported at once, within the call. The other reasons are queued and first give the waiting
    // messages a turn, so that scripts see them before the disconnect.
    if (disType == DisType::Initiative) {
        report();
        return;
    }
    MainThreadActionQueue::Add({this, [this, report] {
                                    ProcessMessage();
                                    report();
                                }});
}

bool NetworkInbox::IsBacklogged() const {
    const std::scoped_lock lock(mutex);
    return queuedBytes >= kMaxQueuedBytes;
}

void NetworkInbox::ProcessMessage() {
    const auto start = ProfilerTools::FrameElapsedMS();
    // Counting first leaves messages that arrive meanwhile for a later call. The queue may still
    // be cleared between two steps, hence the check for an empty result.
    for (std::size_t left = CountMessages(); left > 0; --left) {
        std::optional<Network::ProtoMessage> message = TakeMessage();
        if (!message) {
            return;
        }
        Log::Guard([&] { Deliver(*message); });
        // Checked after a delivery, so even a spent budget lets one message through.
        if (ProfilerTools::CheckCostTimeOverflow(start, ProfilerTools::kNetWorkCPUTimeMs)) {
            return;
        }
    }
}

std::size_t NetworkInbox::CountMessages() const {
    const std::scoped_lock lock(mutex);
    return msgQueue.size();
}

std::optional<Network::ProtoMessage> NetworkInbox::TakeMessage() {
    const std::scoped_lock lock(mutex);
    if (msgQueue.empty()) {
        return std::nullopt;
    }
    // Must come before the move, which takes away the data being measured.
    queuedBytes -= GetFootprint(msgQueue.front());
    std::optional message = std::move(msgQueue.front());
    msgQueue.pop_front();
    return message;
}

void NetworkInbox::Deliver(Network::ProtoMessage& message) {
    LuaState* const state = LuaState::Main();
    if (!state) {
        Log::Warning("Can not find luaState to call function");
        return;
    }
    // The function is kept between messages and looked up again once its Lua state is gone.
    if (!receiveFunction || !receiveFunction->GetState()) {
        receiveFunction = state->FindFunction("Network.OnReceivedMessage");
    }
    if (receiveFunction) {
        const Variant arguments[]{message.op, std::move(*message.data), message.isGameServer};
        LuaState::Call(*receiveFunction, arguments);
    }
}

#include "Core.Runtime/Network/NetworkManager.h"
#include "Core.Runtime/Network/ProtoMessage.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"

using Network::ProtoMessage;

namespace {

std::string_view AsText(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void SendMessage(NetworkManager& manager, const std::string& socketKey, std::uint16_t op,
                 const Bytes& msg) {
    manager.SendMessage(socketKey, op, AsText(msg));
}

const std::string& GetData(ProtoMessage& message) {
    if (!message.data) {
        ThrowNullReference();
    }
    return *message.data;
}

void SetData(ProtoMessage& message, const std::optional<Bytes>& data) {
    message.data = data ? std::optional<std::string>(AsText(*data)) : std::nullopt;
}

} // namespace

void NetworkManagerWrap::Register(Module& module) {
    module.Class<NetworkManager>("NetworkManager")
        .Function<&NetworkManager::GetInstance>("GetInstance")
        .Function<&NetworkManager::Init>("Init")
        .Function<&NetworkManager::Update>("Update")
        .Function<&NetworkManager::ProcessMessage>("ProcessMessage")
        .Function<&NetworkManager::OnConnected>("OnConnected", Params("ip", "port", "isGameServer"))
        .Function<&NetworkManager::OnDisconnect>("OnDisconnect",
                                                 Params("ip", "port", "disType", "errorString"))
        .Function<&NetworkManager::SendConnect>("SendConnect", Params("ip", "port", "isGameServer"),
                                                Defaults(true))
        .Function<&SendMessage>("SendMessage", Params("socketKey", "op", "msg"))
        .Function<&NetworkManager::Disconnect>("Disconnect", Params("ip", "port"))
        .Function<&NetworkManager::DebugDisconnect>("DebugDisconnect", Params("ip", "port", "type"))
        .Function<&NetworkManager::OnDestroy>("OnDestroy")
        .Constructor<>()
        .Variable<&NetworkManager::onInternetChangedCall>("onInternetChangedCall");
}

void Network_ProtoMessageWrap::Register(Module& module) {
    module.Class<ProtoMessage>("ProtoMessage")
        .Function<&ProtoMessage::IsShapeMessage>("IsShapeMessage")
        .Constructor<>()
        .Variable<&ProtoMessage::op>("op")
        .Variable<&ProtoMessage::isGameServer>("isGameServer")
        .Property<&GetData, &SetData>("data");
}

void DisTypeWrap::Register(Module& module) {
    module.Enum<DisType>("DisType");
}

/*
 * Passes chat messages from the native library's threads to a script handler on the main thread.
 * The callback appends to a queue under a mutex, and Update removes one message under the same
 * mutex; the handler itself is not covered by it and belongs to the main thread.
 */
#include "Core.Runtime/Platform/ChatSDK.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Sdk/Services.h"

#include <deque>
#include <mutex>

namespace {

constexpr const char* kLogPrefix = " ====================================";

struct Message {
    int type;
    std::string json;
};

struct Chat {
    ChatSDK::Handler handler;
    std::mutex mutex;
    std::deque<Message> queue;
};

std::int32_t OnNativeCallback(std::int32_t type, const char* json) {
    Log::Message("{} OnNativeCallback {}", kLogPrefix, type);
    Chat& chat = Immortal<Chat>();
    const std::scoped_lock lock(chat.mutex);
    // A std::string cannot be built from a null pointer, so null becomes the empty text.
    chat.queue.push_back({type, json ? json : ""});
    return 0;
}

std::optional<Message> TakeMessage(Chat& chat) {
    const std::scoped_lock lock(chat.mutex);
    if (chat.queue.empty()) {
        return std::nullopt;
    }
    Message message = std::move(chat.queue.front());
    chat.queue.pop_front();
    return message;
}

} // namespace

void ChatSDK::Awake(const Handler& sdkHandler) {
    Immortal<Chat>().handler = sdkHandler;
    Sdk::Services::Get().chat->NativeSetCallback(&OnNativeCallback);
}

void ChatSDK::Update() {
    Chat& chat = Immortal<Chat>();
    // The lock is released when TakeMessage returns, so a slow handler does not hold up the
    // library's threads.
    if (const std::optional<Message> message = TakeMessage(chat)) {
        Log::Message("{} SDKHandler {}", kLogPrefix, message->type);
        Log::Message("{} SDKHandler {}", kLogPrefix, chat.handler.ToString());
        Log::Guard([&] { chat.handler(message->type, message->json); });
    }
}

void ChatSDK::CallSDK(int type, const std::string& json) {
    Sdk::Services::Get().chat->NativeMessage(type, json.c_str());
}

void ChatSDK::Release() {
    Chat& chat = Immortal<Chat>();
    chat.handler = nullptr;
    const std::scoped_lock lock(chat.mutex);
    chat.queue.clear();
}

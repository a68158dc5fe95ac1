/*
 * Runs a web request beside the frame loop. Send starts Transfer on a network thread, which
 * fetches the answer and puts its length, data and end into an inbox under a mutex. Deliver,
 * posted to the loop, empties the inbox, feeds the handler and finally completes the request. A
 * full inbox holds the network thread back until the next delivery. The query and the handler are
 * fixed once the request is sent, since the network thread reads them without a lock.
 */
#include "Engine/Web/WebRequest.h"

#include "Engine/Base/Strings.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Web/WebClient.h"

#include <fmt/core.h>

#include <algorithm>

inline namespace Engine {
namespace {

/// How far the network thread may run ahead of the frames.
constexpr std::size_t maxInboxSize = std::size_t{4} << 20;
// A million seconds are 1e9 milliseconds, which still fit a 32-bit long when libcurl gets the
// timeout.
constexpr float maxTimeoutSeconds = 1e6f;

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

Ref<WebRequest> WebRequest::Get(std::string url) {
    return MakeRef<WebRequest>(WebQuery{std::move(url)});
}

Ref<WebRequest> WebRequest::Head(std::string url) {
    return MakeRef<WebRequest>(WebQuery{std::move(url), WebMethod::Head});
}

Ref<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    const WebHeaders headers = {{"Content-Type", std::move(contentType)}};
    return MakeRef<WebRequest>(WebQuery{std::move(url), WebMethod::Post, headers, std::move(body)});
}

Ref<WebRequest> WebRequest::PostForm(std::string url, const WebHeaders& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    }
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

std::string WebRequest::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Works byte by byte: a space becomes "%20", and the UTF-8 bytes of "é" become "%C3%A9".
        // The cast keeps bytes above 127 from turning negative.
        escaped += IsUnreserved(c) ? std::string(1, c)
                                   : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    RequireUnsent();
    std::erase_if(query.headers, [&](const auto& header) {
        return Strings::EqualsIgnoringCase(header.first, name);
    });
    query.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetTimeout(float seconds) {
    RequireUnsent();
    const std::chrono::duration<float> limit(seconds > 0 ? std::min(seconds, maxTimeoutSeconds)
                                                         : 0);
    // Rounding up matters for tiny limits: 0.0004 s becomes 1 ms, where rounding down would give
    // 0, which means no limit.
    query.timeout = std::chrono::ceil<std::chrono::milliseconds>(limit);
}

void WebRequest::SetDownloadHandler(Ref<DownloadHandler> value) {
    RequireUnsent();
    handler = std::move(value);
}

void WebRequest::RequireUnsent() const {
    if (sent) {
        throw std::logic_error("The web request has already been sent");
    }
}

Ref<WebRequest> WebRequest::Send() {
    RequireUnsent();
    sent = true;
    // The captured reference keeps the request alive until Transfer returns, even if the caller
    // drops it.
    WebClient::GetThreads().Run(
        [self = Ref<WebRequest>(this)](const std::stop_token& quit) { self->Transfer(quit); });
    return Ref<WebRequest>(this);
}

void WebRequest::Abort() {
    if (!IsDone()) {
        Fail(WebError::RequestCanceled, "Request aborted");
    }
}

float WebRequest::GetProgress() const {
    return handler && !IsDone() ? handler->GetProgress() : AsyncOperation::GetProgress();
}

void WebRequest::Transfer(const std::stop_token& quitting) {
    const std::stop_callback abortOnQuit(quitting, [this] { stop.request_stop(); });
    WebReceiver receiver;
    if (handler) {
        receiver.onLength = [this](std::int64_t length) { Hand([&] { inbox.length = length; }); };
        receiver.onData = [this](std::string_view piece) { Hand([&] { inbox.data += piece; }); };
    }
    WebResponse result = WebClient::Fetch(query, receiver, stop.get_token());
    Hand([&] { inbox.end = std::move(result); });
}

template <class Fill>
void WebRequest::Hand(Fill fill) {
    std::unique_lock lock(mutex);
    // A stop ends this wait even if the inbox is full, and the fill still runs, so the end of an
    // aborted request is delivered too. A piece goes in whole, so the inbox may pass its limit by
    // less than one piece.
    inboxEmptied.wait(lock, stop.get_token(), [this] { return inbox.data.size() < maxInboxSize; });
    fill();
    // One posted delivery serves every fill until Deliver clears the flag.
    if (!std::exchange(deliveryPosted, true)) {
        Loop::Post({this, &WebRequest::Deliver});
    }
}

void WebRequest::Deliver() {
    std::unique_lock lock(mutex);
    // The inbox and the flag change under one lock, so a later fill posts a new delivery. The
    // handler then runs without the lock, while the network thread refills the inbox.
    Inbox arrived = std::exchange(inbox, {});
    deliveryPosted = false;
    lock.unlock();
    inboxEmptied.notify_one();

    try {
        Consume(arrived);
    } catch (const std::exception& error) {
        Fail(WebError::ReceiveFailure, error.what());
    }
    if (arrived.end) {
        // An earlier failure stays: after an abort, the result that arrives is only a consequence
        // of the stop.
        if (!response.Failed()) {
            response = std::move(*arrived.end);
        }
        // The handler's callbacks may hold this request.
        handler = nullptr;
        Complete();
    }
}

void WebRequest::Consume(const Inbox& arrived) {
    // Length and data are put in only if there is a handler, and it is released only after the
    // end, so neither use needs a null check.
    if (arrived.length && !response.Failed()) {
        handler->ReceiveContentLength(*arrived.length);
    }
    // With a buffer size of 1000, 2500 bytes arrive as 1000, 1000 and 500. If the handler declines
    // to go on, Abort marks the response as failed, which ends the loop.
    for (std::string_view left = arrived.data; !left.empty() && !response.Failed();) {
        const std::string_view chunk = left.substr(0, handler->GetBufferSize());
        left.remove_prefix(chunk.size());
        if (!handler->ReceiveData(chunk)) {
            Abort();
        }
    }
    if (handler && arrived.end && !arrived.end->Failed() && !response.Failed()) {
        handler->CompleteContent();
    }
}

void WebRequest::Fail(WebError error, std::string text) {
    // The first failure wins. Stopping also frees a network thread that waits in Hand.
    if (!response.Failed()) {
        response = {.error = error, .errorText = std::move(text)};
        stop.request_stop();
    }
}

} // namespace Engine

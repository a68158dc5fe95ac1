#pragma once

#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Web/DownloadHandler.h"
#include "Engine/Web/WebResponse.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>

inline namespace Engine {

/// One exchange for the main thread, which never waits for it: a routine awaits `Send()`.
///
///     const Ref<WebRequest> request = WebRequest::Get(url);
///     co_await request->Send();
///
/// Once sent it runs to its end even if nobody holds it, unless it is aborted.
class WebRequest final : public AsyncOperation {
public:
    static Ref<WebRequest> Get(std::string url);
    static Ref<WebRequest> Head(std::string url);
    static Ref<WebRequest> Post(std::string url, std::string body, std::string contentType);
    /// Posts names and values as a URL-encoded form.
    static Ref<WebRequest> PostForm(std::string url, const WebHeaders& fields);

    /// For a name or a value in a query string or a form.
    static std::string Escape(std::string_view text);

    explicit WebRequest(WebQuery query) : query(std::move(query)) {}

    // The setters throw once the request has been sent.
    void SetRequestHeader(std::string name, std::string value);
    /// For the whole exchange; 0 or less is no limit.
    void SetTimeout(float seconds);
    /// The body then goes to `handler` and not into the response.
    void SetDownloadHandler(Ref<DownloadHandler> handler);

    /// Once. Returns this request.
    Ref<WebRequest> Send();

    /// Fails the request, unless it is done. The handler hears no more; completion comes in a later
    /// frame.
    void Abort();

    const std::string& GetUrl() const { return query.url; }
    float GetProgress() const override;

    /// Filled in when the request is done.
    const WebResponse& GetResponse() const { return response; }

private:
    /// What the network thread has received and the main thread has not yet taken.
    struct Inbox {
        std::optional<std::int64_t> length;
        std::string data;
        std::optional<WebResponse> end;
    };

    void RequireUnsent() const;

    // The network thread.
    void Transfer(const std::stop_token& quitting);
    template <class Fill>
    void Hand(Fill fill);

    // The main thread.
    void Deliver();
    void Consume(const Inbox& arrived);
    void Fail(WebError error, std::string text);

    WebQuery query;
    Ref<DownloadHandler> handler;
    WebResponse response;
    bool sent = false;
    std::stop_source stop;

    std::mutex mutex;
    std::condition_variable_any inboxEmptied;
    Inbox inbox;
    bool deliveryPosted = false;
};

} // namespace Engine

/*
 * Performs one HTTP exchange with libcurl on the calling thread. A Transfer sets up an easy
 * handle, borrows a Session from the shared idle ones, and drives it until the exchange ends,
 * stalls or is stopped. Meanwhile libcurl hands header lines and body pieces to the Transfer,
 * which stores them or passes them to the receiver. The session then goes back with its open
 * connections, and the outcome becomes a WebResponse, unless the receiver threw.
 */
#include "Engine/Web/HttpTransfer.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Strings.h"

#include <curl/curl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <mutex>

inline namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long maxRedirects = 20;
constexpr long receiveBufferSize = 256 << 10;
// The longest single wait in Drive, so stalls are looked for about this often even while no socket
// stirs.
constexpr int pollMilliseconds = 50;
constexpr std::size_t maxErrorBody = 64 << 10;
constexpr std::size_t maxHeaders = 1000;

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Runs one transfer at a time, and keeps its connections and parsed certificates between them. It
/// knows the sockets of the connections that it keeps, so that it can tell when bytes wait on one.
class Session {
public:
    Session() = default;
    // Libcurl holds a pointer to the session for its close callback, so a session must stay at one
    // address.
    Session(const Session&) = delete;

    CURLM* Get() const { return multi.get(); }

    /// Before the transfer: a connection that it opens closes through this session.
    void Attach(CURL* easy) {
        // The callback gets the session and not the transfer, because a kept connection outlives
        // the easy handle that opened it.
        curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &Session::Close);
        curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, this);
    }

    /// After the transfer, while it is still in the session: notes its connection, unless that has
    /// closed.
    void Keep(CURL* easy) {
        curl_socket_t socket = CURL_SOCKET_BAD;
        curl_easy_getinfo(easy, CURLINFO_ACTIVESOCKET, &socket);
        // A reused connection reports a socket that is already listed.
        if (socket != CURL_SOCKET_BAD && std::ranges::find(sockets, socket) == sockets.end()) {
            sockets.push_back(socket);
        }
    }

    /// Between transfers. A connection that the server has closed is no matter: libcurl sees that
    /// itself.
    bool HasUnaskedInput() const {
        std::vector<pollfd> kept;
        for (const curl_socket_t socket : sockets) {
            kept.push_back({.fd = socket, .events = POLLIN});
        }
        // A timeout of zero makes this a check and not a wait. With no sockets the result is 0, so
        // a new session has no input.
        if (poll(kept.data(), kept.size(), 0) <= 0) {
            return false;
        }
        return std::ranges::any_of(kept, [](const pollfd& each) {
            char byte = 0;
            // Peeking leaves the byte where it is. A result of 0 means that the server closed the
            // connection, which is ignored; 1 means a waiting byte, and -1 an error, and either
            // makes the caller give up the session.
            return each.revents != 0 && recv(each.fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) != 0;
        });
    }

private:
    static int Close(void* self, curl_socket_t socket) {
        // The system may give the number to another descriptor as soon as it is closed, so the
        // list must forget it first.
        std::erase(static_cast<Session*>(self)->sockets, socket);
        return close(socket);
    }

    /// Before the handle, which closes the connections as it goes.
    std::vector<curl_socket_t> sockets;
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi{curl_multi_init()};
};

/// The sessions that no thread is using.
class IdleSessions {
public:
    IdleSessions() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    // The lock covers only the removal. The sockets are checked after it, when this thread alone
    // holds the session, so other threads need not wait for that.
    std::unique_ptr<Session> Take() {
        std::unique_ptr<Session> session;
        {
            const std::scoped_lock lock(mutex);
            if (!sessions.empty()) {
                session = std::move(sessions.back());
                sessions.pop_back();
            }
        }
        // An answer belongs to the request that it answers. Bytes that came while no request was
        // out would pass for the next one's answer, and shift every later one: the session goes,
        // and its connections with it.
        if (!session || session->HasUnaskedInput()) {
            session = std::make_unique<Session>();
        }
        return session;
    }

    void Return(std::unique_ptr<Session> session) {
        const std::scoped_lock lock(mutex);
        sessions.push_back(std::move(session));
    }

private:
    std::mutex mutex;
    std::vector<std::unique_ptr<Session>> sessions;
};

// Some of these codes come from Drive and not from libcurl: a stall gives
// CURLE_OPERATION_TIMEDOUT, a stop CURLE_ABORTED_BY_CALLBACK, and a session that cannot run
// CURLE_FAILED_INIT, which falls to the default.
WebError Classify(CURLcode code) {
    switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return WebError::InvalidRequest;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return WebError::NameResolutionFailure;
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR: return WebError::ConnectFailure;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return WebError::TrustFailure;
    case CURLE_SEND_ERROR: return WebError::SendFailure;
    case CURLE_OPERATION_TIMEDOUT: return WebError::Timeout;
    case CURLE_ABORTED_BY_CALLBACK: return WebError::RequestCanceled;
    default: return WebError::ReceiveFailure;
    }
}

// Without a space, find returns npos, which min turns into the size, so the result is empty.
// Applied twice, "HTTP/1.1 404 Not Found" gives "Not Found" and "HTTP/2 200" gives nothing.
std::string_view AfterFirstWord(std::string_view text) {
    return Strings::Trim(text.substr(std::min(text.find(' '), text.size())));
}

/// A line break would let a value add headers of its own.
bool AreWellFormed(const WebHeaders& headers) {
    // The explicit length keeps the zero byte in the set; without it the view would end before
    // that byte.
    constexpr std::string_view breaks("\r\n\0", 3);
    for (const auto& [name, value] : headers) {
        if (name.empty() || (name + value).find_first_of(breaks) != std::string::npos) {
            return false;
        }
    }
    return true;
}

// Good for one Perform, which moves the response out. It keeps references to the query and the
// receiver, and libcurl keeps pointers into it, so it must neither move nor outlive them.
class Transfer {
public:
    Transfer(const WebQuery& query, const WebReceiver& receiver, const std::string& extraAuthority)
        : query(query), receiver(receiver) {
        SetConnectionOptions(extraAuthority);
        SetRequestOptions();
        Set(CURLOPT_ERRORBUFFER, errorText);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Relay<&Transfer::ReceiveHeader>);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Relay<&Transfer::ReceiveBody>);
    }

    WebResponse Perform(const std::stop_token& stop) {
        std::unique_ptr<Session> session = idleSessions.Take();
        session->Attach(easy.get());
        curl_multi_add_handle(session->Get(), easy.get());
        const CURLcode code = Drive(session->Get(), stop);
        session->Keep(easy.get());
        curl_multi_remove_handle(session->Get(), easy.get());
        // This comes before the rethrow, so that a receiver that throws does not cost the session
        // and its connections.
        idleSessions.Return(std::move(session));
        if (thrown) {
            std::rethrow_exception(thrown);
        }
        Conclude(code);
        return std::move(response);
    }

private:
    // The libcurl call is variadic and converts nothing, so the value must have the very type that
    // the option expects: hence 1L and the casts to long and curl_off_t.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    template <class T>
    T Get(CURLINFO info) const {
        // T must be the type that libcurl writes for this item, since it gets only an address. If
        // the call fails, the result is zero.
        T value{};
        curl_easy_getinfo(easy.get(), info, &value);
        return value;
    }

    void SetConnectionOptions(const std::string& extraAuthority) {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, maxRedirects);
        // Transfers run on several threads, where libcurl must not use signals for its timeouts.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Giving up on a request must not wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_BUFFERSIZE, receiveBufferSize);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(query.timeout.count()));
        if (!query.useProxy) {
            Set(CURLOPT_PROXY, "");
        }
        if (!extraAuthority.empty()) {
            // This replaces only the system's bundle file; its certificate directory still counts.
            Set(CURLOPT_CAINFO, extraAuthority.c_str());
        }
    }

    void SetRequestOptions() {
        Set(CURLOPT_URL, query.url.c_str());
        if (query.useHttp10) {
            Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
        }
        if (query.method == WebMethod::Head) {
            Set(CURLOPT_NOBODY, 1L);
        } else if (query.method == WebMethod::Post) {
            // The explicit size lets the body contain zero bytes. Libcurl does not copy the body,
            // so the query must stay unchanged until the transfer ends.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query.body.size()));
            Set(CURLOPT_POSTFIELDS, query.body.data());
        }
        // Left to itself, libcurl waits up to a second for "100 Continue" before a large body.
        headerLines.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : query.headers) {
            // Libcurl reads "Name:" as an order to drop that header, as with "Expect:" above. To
            // send one with an empty value it wants "Name;".
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // The list already has a first node, so appending returns the same head and the result
            // can be ignored.
            curl_slist_append(headerLines.get(), line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, headerLines.get());
    }

    CURLcode Drive(CURLM* session, const std::stop_token& stop) {
        // Wakes the poll below, so that a stop need not wait out the interval. Its destructor
        // unregisters it before the session goes back, so a late stop cannot touch a session that
        // another thread uses.
        const std::stop_callback wake(stop, [session] { curl_multi_wakeup(session); });
        while (!stop.stop_requested()) {
            int count = 0;
            if (curl_multi_perform(session, &count) != CURLM_OK) {
                return CURLE_FAILED_INIT;
            }
            // The session runs one transfer, so the first message is the end of this one.
            if (const CURLMsg* done = curl_multi_info_read(session, &count)) {
                return done->data.result;
            }
            if (HasStalled()) {
                return CURLE_OPERATION_TIMEDOUT;
            }
            curl_multi_poll(session, nullptr, 0, pollMilliseconds, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    bool HasStalled() {
        const curl_off_t moved = Get<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) +
                                 Get<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T) +
                                 Get<long>(CURLINFO_HEADER_SIZE);
        // Any difference counts as movement, even a smaller sum, as the counters may start again
        // on a redirect. With a stallTimeout of 5000 ms and the last change at 2 s, the first
        // check after 7 s reports a stall.
        if (std::exchange(bytesMoved, moved) != moved) {
            lastMove = Clock::now();
        }
        return query.stallTimeout.count() > 0 && Clock::now() - lastMove > query.stallTimeout;
    }

    /// Exceptions must not unwind through libcurl.
    template <auto receive>
    static std::size_t Relay(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        try {
            (self.*receive)({data, size});
            return size;
        } catch (const std::exception&) {
            // The error code makes libcurl end the transfer; Perform rethrows the exception once
            // libcurl has returned.
            self.thrown = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    void ReceiveHeader(std::string_view line) {
        const std::size_t colon = line.find(':');
        if (line.starts_with("HTTP/")) {
            // Redirects and interim answers each bring a status line of their own. Clearing here
            // leaves the headers of the last answer only, and the limit below counts for each
            // answer separately.
            response.headers.clear();
            response.statusText = AfterFirstWord(AfterFirstWord(line));
        } else if (response.headers.size() == maxHeaders) {
            throw std::length_error("The response has too many headers");
        } else if (colon != std::string_view::npos) {
            response.headers.emplace_back(line.substr(0, colon),
                                          Strings::Trim(line.substr(colon + 1)));
        }
    }

    void ReceiveBody(std::string_view piece) {
        if (Get<long>(CURLINFO_RESPONSE_CODE) >= 400) {
            // An error's body goes into the response and not to the receiver. With 65000 bytes
            // stored, a piece of 1000 adds 65536 - 65000 = 536, and later pieces add nothing,
            // though the transfer goes on.
            response.body += piece.substr(0, maxErrorBody - response.body.size());
            return;
        }
        // The flag is set by the first piece, so the length is announced at most once and ahead of
        // the data.
        if (!std::exchange(bodyBegun, true) && receiver.onLength) {
            if (const auto length = response.GetContentLength()) {
                receiver.onLength(*length);
            }
        }
        if (!piece.empty()) {
            receiver.onData(piece);
        }
    }

    void Conclude(CURLcode code) {
        response.status = static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE));
        // An empty body would pass the second test before anything was sent, so the first asks
        // whether a request went out at all. With a body of 10 bytes of which 4 were uploaded, the
        // result is false.
        response.bodySent = Get<long>(CURLINFO_REQUEST_SIZE) > 0 &&
                            Get<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) >= std::ssize(query.body);
        // The status outranks libcurl's code: an error answer that breaks off halfway is still a
        // ProtocolError.
        if (response.status >= 400) {
            response.error = WebError::ProtocolError;
            response.errorText = Strings::Trim("HTTP " + std::to_string(response.status) + " " +
                                               response.statusText);
        } else if (code != CURLE_OK) {
            response.error = Classify(code);
            response.errorText = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        }
    }

    // Must stay before `easy`: creating the idle sessions runs curl_global_init, which has to
    // precede curl_easy_init.
    IdleSessions& idleSessions = Immortal<IdleSessions>();
    const WebQuery& query;
    const WebReceiver& receiver;
    WebResponse response;
    std::exception_ptr thrown;
    bool bodyBegun = false;
    curl_off_t bytesMoved = 0;
    // Counting starts here, so a look-up or a connection attempt that moves no byte can stall too.
    Clock::time_point lastMove = Clock::now();
    char errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headerLines;
    // Declared last and so destroyed first, while the error buffer and the header list that it
    // points to still exist.
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy{curl_easy_init()};
};

} // namespace

WebResponse PerformHttpTransfer(const WebQuery& query, const WebReceiver& receiver,
                                const std::string& extraAuthority, const std::stop_token& stop) {
    // Checked before a Transfer exists, so a bad header never reaches the network.
    if (!AreWellFormed(query.headers)) {
        return {.error = WebError::InvalidRequest, .errorText = "Malformed header"};
    }
    return Transfer(query, receiver, extraAuthority).Perform(stop);
}

} // namespace Engine

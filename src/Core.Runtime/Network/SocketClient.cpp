/*
 * Runs TCP connections whose connecting and reading happen on one shared socket thread, while
 * writes go out directly from the caller's thread. A SocketClient starts an Attempt per connect
 * and holds it weakly; the attempt's pending handlers own it and lead it from lookup through
 * connect to a loop of reads, whose bytes the parser turns into frames for the listener. The
 * atomic `state` is what the two threads agree through: whoever moves it to Ended first decides
 * whether the end is reported. Socket operations are cancelled on the socket thread, so ending an
 * attempt posts that work there.
 */
#include "Core.Runtime/Network/SocketClient.h"

#include "Core.Runtime/Network/FrameParser.h"
#include "Core.Runtime/Network/ReceiveError.h"
#include "Engine/Base/Log.h"

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <array>
#include <atomic>
#include <thread>

#include <poll.h>
#include <sys/socket.h>

using namespace std::chrono_literals;
using asio::ip::tcp;

namespace {

constexpr std::size_t MAX_READ = 65535;
constexpr auto kSendTimeout = 10s;
constexpr auto kBacklogPause = 10ms;

/// The context of the socket thread, which starts with the first call and is joined at exit.
asio::io_context& GetSocketContext() {
    // Never destroyed: that would wait for a name lookup, and static clients still post to it.
    static auto& context = *new asio::io_context;
    // At exit the jthread asks for a stop before it joins, and the callback turns that into
    // context.stop(), which makes run() return. The work guard keeps run() from returning while no
    // operation is pending; without it the thread would end and later connects would go nowhere.
    static std::jthread thread([](const std::stop_token& stop) {
        const std::stop_callback onStop(stop, [] { context.stop(); });
        const auto work = asio::make_work_guard(context);
        context.run();
    });
    return context;
}

/// Takes what it has sent off the front of `bytes`. Uses the descriptor because an asio socket may
/// not be shared with the thread that reads it, and has no time-out for blocking writes.
std::error_code SendAll(int descriptor, std::string_view& bytes) {
    // One deadline for the whole frame, so a server that takes a few bytes at a time cannot
    // stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + kSendTimeout;
    while (!bytes.empty()) {
        const ssize_t sent =
            send(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes.remove_prefix(sent);
            continue;
        }
        // A full send buffer or a signal is no failure; both go on to the wait below.
        if (errno != EAGAIN && errno != EINTR) {
            return {errno, std::generic_category()};
        }
        // After 3.2 seconds 6800 ms are left. Less than one millisecond truncates to 0 and counts
        // as timed out, and a negative value must not reach poll, which would wait without limit.
        // An interrupted poll returns -1, so the loop tries again.
        const auto left = (deadline - std::chrono::steady_clock::now()) / 1ms;
        pollfd writable{descriptor, POLLOUT};
        if (left <= 0 || poll(&writable, 1, static_cast<int>(left)) == 0) {
            return make_error_code(std::errc::timed_out);
        }
    }
    return {};
}

} // namespace

/// One socket, from the connect to its end. The main thread touches only `state` and, once
/// connected, `descriptor`, which stays open for as long as either thread holds the attempt.
class SocketClient::Attempt : public std::enable_shared_from_this<Attempt> {
public:
    Attempt(Peer peer, bool isGameServer) : peer(std::move(peer)), isGameServer(isGameServer) {}

    void Start() {
        if (peer.ip.empty() || peer.port < 0 || peer.port > UINT16_MAX) {
            throw std::invalid_argument("not a valid address and port");
        }
        // The posted handler holds the attempt, as the client's weak pointer does not keep it
        // alive.
        asio::post(GetSocketContext(), [self = shared_from_this()] { self->Resolve(); });
    }

    // The caller gets an exception for any failed write, but the connection ends here only if part
    // of the frame has gone out. With 100 of 300 bytes sent, `rest` is 200 long and the attempt
    // fails; with none sent, the stream is still at a frame boundary.
    void Write(std::string_view frame) {
        if (state != State::Connected) {
            return;
        }
        std::string_view rest = frame;
        if (const std::error_code error = SendAll(descriptor, rest)) {
            // The server would take whatever came next for the rest of this frame.
            if (rest.size() < frame.size()) {
                Fail(DisType::Exception, error.message());
            }
            throw std::system_error(error, "Unable to write to the connection");
        }
    }

    /// Any thread. Returns false if the attempt had ended before.
    bool Close() {
        const State before = End();
        if (before != State::Ended) {
            Log::Message("{}{}:{}",
                         before == State::Connected ? "close ->" : "curClient.NotConnected->",
                         peer.ip, peer.port);
        }
        return before != State::Ended;
    }

    void Drop() { End(); }

private:
    // Moves only forward, and may go from Connecting straight to Ended.
    enum class State { Connecting, Connected, Ended };

    State End() {
        // The exchange lets exactly one caller see a state other than Ended, so the cancelling is
        // posted once even if both threads end the attempt together.
        const State before = state.exchange(State::Ended);
        if (before != State::Ended) {
            asio::post(GetSocketContext(),
                       [self = shared_from_this(), before] { self->CancelOperations(before); });
        }
        return before;
    }

    void CancelOperations(State before) {
        asio::error_code ignored;
        if (before == State::Connected) {
            // Shutdown wakes a blocked writer but keeps the descriptor open. Closing would let the
            // system give the same number to another file while the main thread still writes to
            // it.
            socket.shutdown(tcp::socket::shutdown_both, ignored); // The main thread may be writing.
            socket.cancel(ignored);
        } else {
            // Nobody writes before Connected, so the socket can be closed outright. A lookup still
            // runs to its end, and Then discards its result.
            socket.close(ignored);
        }
    }

    void Fail(DisType disType, std::string_view errorString) {
        if (Close()) {
            peer.ReportDisconnect(disType, errorString);
        }
    }

    /// A completion handler that runs `step` unless the attempt has ended meanwhile.
    template <typename... Results>
    auto Then(void (Attempt::*step)(Results...)) {
        // The handler's `self` keeps the attempt, with its buffer and socket, alive while the
        // operation is pending. Once a step starts no further operation, the attempt can be freed.
        return [self = shared_from_this(), step](Results... results) {
            try {
                if (self->state != State::Ended) {
                    (self.get()->*step)(results...);
                }
            } catch (const std::exception& error) {
                // An exception ends this attempt alone; if it left run(), it would take down the
                // thread that all clients share.
                self->Fail(DisType::Exception, error.what());
            }
        };
    }

    void Resolve() {
        // Lookups take turns, so a plain address does not queue behind a slow one.
        asio::error_code notAnAddress;
        const auto address = asio::ip::make_address(peer.ip, notAnAddress);
        if (notAnAddress) {
            resolver.async_resolve(peer.ip, std::to_string(peer.port), Then(&Attempt::OnResolve));
        } else {
            const tcp::endpoint endpoint(address, static_cast<std::uint16_t>(peer.port));
            OnResolve({}, tcp::resolver::results_type::create(endpoint, "", ""));
        }
    }

    /// A failed lookup gives no endpoints, and so a failed connect.
    void OnResolve(const asio::error_code&, const tcp::resolver::results_type& endpoints) {
        asio::async_connect(socket, endpoints, Then(&Attempt::OnConnect));
    }

    void OnConnect(const asio::error_code& error, const tcp::endpoint&) {
        if (error) {
            Fail(DisType::ConnException, "Conn Failed");
            return;
        }
        socket.set_option(tcp::no_delay(true));
        // Must be set before `state` becomes Connected, since the main thread reads it without a
        // lock as soon as it sees that state.
        descriptor = socket.native_handle();
        State connecting = State::Connecting;
        // Fails if the main thread has ended the attempt meanwhile; then nothing is announced and
        // no read begins.
        if (state.compare_exchange_strong(connecting, State::Connected)) {
            peer.listener->OnConnected(peer.ip, peer.port, isGameServer);
            Read({});
        }
    }

    // Also the timer's handler: under a backlog it asks again every 10 ms. The check comes before
    // a read, so all frames of the previous read have been delivered by then, even if they passed
    // the limit.
    void Read(const asio::error_code&) {
        if (peer.listener->IsBacklogged()) {
            pause.expires_after(kBacklogPause);
            pause.async_wait(Then(&Attempt::Read));
        } else {
            socket.async_read_some(asio::buffer(byteBuffer), Then(&Attempt::OnRead));
        }
    }

    void OnRead(const asio::error_code& error, std::size_t bytesRead) {
        if (error == asio::error::eof) {
            Fail(DisType::RecvError, "bytesRead < 1");
        } else if (error) {
            Fail(DisType::Exception, error.message());
        } else {
            parser.Append({byteBuffer.data(), bytesRead});
            // One read may hold several frames or just part of one, so the parser is drained
            // before the next read.
            while (DeliverFrame()) {
            }
            Read({});
        }
    }

    /// Returns whether there may be another.
    bool DeliverFrame() {
        try {
            std::optional<Network::Frame> frame = parser.Next();
            if (frame) {
                peer.listener->OnReceivedMessage(frame->op, std::move(frame->payload),
                                                 isGameServer);
            }
            return frame.has_value();
        } catch (const Network::ReceiveError& error) {
            Log::Message("OnReceive Exception --->>> {}", error.what());
            // Goes on with the next frame. The loop relies on the parser having moved past the bad
            // one before it threw.
            return true;
        }
    }

    const Peer peer;
    const bool isGameServer;
    std::atomic<State> state = State::Connecting;
    int descriptor = -1;

    tcp::resolver resolver{GetSocketContext()};
    tcp::socket socket{GetSocketContext()};
    asio::steady_timer pause{GetSocketContext()};
    Network::FrameParser parser;
    std::array<char, MAX_READ> byteBuffer;
};

void SocketClient::Peer::ReportDisconnect(DisType disType, std::string_view errorString) const {
    const std::string text = fmt::format("{}:{}", EnumName(disType), errorString);
    Log::Message("Disconnect ->{}:{} error:{}", ip, port, text);
    listener->OnDisconnect(ip, port, disType, text);
}

SocketClient::SocketClient(std::string ip, int port, Ref<SocketListener> listener)
    : peer{std::move(ip), port, std::move(listener)} {}

SocketClient::~SocketClient() {
    DropAttempt();
}

// A failure to start, such as a port of 70000, is reported from inside this call rather than
// thrown.
void SocketClient::SendConnect(bool isGameServer) {
    Log::Message("Connect to->{}:{}", peer.ip, peer.port);
    DropAttempt();
    try {
        const auto next = std::make_shared<Attempt>(peer, isGameServer);
        attempt = next;
        next->Start();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        peer.ReportDisconnect(DisType::ConnException, error.what());
    }
}

void SocketClient::SendMessage(std::uint16_t op, std::string_view message) {
    const std::string frame = Network::MakeClientFrame(op, message);
    // Holding the attempt during the write keeps its descriptor open. An expired pointer means
    // that it is over, and the message is dropped.
    if (const auto current = attempt.lock()) {
        current->Write(frame);
    }
}

void SocketClient::Close(DisType disType, std::string_view errorString) {
    if (const auto current = attempt.lock()) {
        // Ends the attempt before the report, so the socket thread cannot add one of its own
        // afterwards.
        current->Close();
    }
    peer.ReportDisconnect(disType, errorString);
}

void SocketClient::OnRemove() {
    // Unlike Close, stays silent if the attempt had already ended.
    if (const auto current = attempt.lock(); current && current->Close()) {
        peer.ReportDisconnect(DisType::Initiative, "SocketClient:OnRemove");
    }
}

void SocketClient::DropAttempt() {
    if (const auto current = attempt.lock()) {
        current->Drop();
    }
}

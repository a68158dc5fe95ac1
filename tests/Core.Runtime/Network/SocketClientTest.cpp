/*
 * Runs the client against a local server and checks what it reports to its listener. The listener
 * turns each callback into a line of text in a queue, and the tests take the lines out in order,
 * so an extra or missing report shows up as a wrong next line. Where a test must prove that
 * nothing was reported, it queues a marker and expects that next.
 */
#include "Core.Runtime/Network/SocketClient.h"

#include "Support/ExpectedLog.h"
#include "Support/GameServer.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <deque>
#include <thread>

using namespace std::string_literals;
using testing::AnyOf;
using testing::StartsWith;

namespace {

// Callbacks may come from another thread than the test's, so the queue is only touched under the
// mutex.
class Events : public SocketListener {
public:
    /// Waits for one.
    std::string Next() {
        std::unique_lock lock(mutex);
        // There is no time limit: a report that does not come leaves the test waiting here.
        arrived.wait(lock, [&] { return !events.empty(); });
        std::string event = std::move(events.front());
        events.pop_front();
        return event;
    }

    std::atomic<bool> backlogged = false;
    // Mutable, because the const IsBacklogged counts its own calls here.
    mutable std::atomic<int> backlogChecks = 0;

private:
    void OnConnected(const std::string&, int, bool) override { Add("connected"); }
    void OnReceivedMessage(std::uint16_t op, std::string bytes, bool) override {
        Add(std::to_string(op) + " " + bytes);
    }
    void OnDisconnect(const std::string&, int, DisType, const std::string& text) override {
        Add(text);
    }
    bool IsBacklogged() const override {
        ++backlogChecks;
        backlogChecks.notify_all();
        return backlogged;
    }

    void Add(std::string event) {
        const std::lock_guard lock(mutex);
        events.push_back(std::move(event));
        arrived.notify_all();
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::string> events;
};

class SocketClientThreaded : public testing::Test {
protected:
    // The listener hears of the connection before the server accepts it, so the two waits come in
    // this order.
    ServerSocket Connect() {
        client.SendConnect(true);
        EXPECT_EQ(events->Next(), "connected");
        return server.Accept();
    }

    /// The client asks about the backlog before each read.
    void AwaitReads(int count) {
        // The wait returns once the count differs from the value just seen, so a check made
        // between the load and the wait is not missed.
        for (int seen; (seen = events->backlogChecks) < count;) {
            events->backlogChecks.wait(seen);
        }
    }

    // Sends the largest payload again and again to a peer that does not read. The buffers between
    // them fill up, and then a write stalls until it fails.
    void SendUntilItThrows() {
        const std::string payload(65533, 'x');
        EXPECT_THROW(
            for (;;) { client.SendMessage(1, payload); }, std::system_error);
    }

    // The client is built from the server and the events, so it is declared last, and is destroyed
    // first.
    GameServer server;
    Ref<Events> events = MakeRef<Events>();
    SocketClient client{server.ip, server.GetPort(), events};
};

TEST_F(SocketClientThreaded, CarriesFramesBothWaysAByteAtATimeAndPastADamagedOne) {
    client.SendMessage(1, "dropped: not connected");
    ServerSocket socket = Connect();
    client.SendMessage(0x0102, "hi");
    EXPECT_EQ(socket.Receive(6), "\0\4\1\2hi"s);

    // The first check comes before the first byte. Waiting for one more check after each byte
    // keeps the bytes from arriving together in one read.
    int reads = 1;
    for (const char byte : ServerFrame(7, "one") + ServerFrame(8, "bad", 1) + ServerFrame(9, "")) {
        socket.Send({&byte, 1});
        AwaitReads(++reads);
    }
    socket.Close();
    EXPECT_EQ(events->Next(), "7 one");
    EXPECT_EQ(events->Next(), "9 ");
    EXPECT_EQ(events->Next(), "RecvError:bytesRead < 1");
}

TEST_F(SocketClientThreaded, ReportsEachWayToEndOnce) {
    Connect().Reset();
    EXPECT_THAT(events->Next(), StartsWith("Exception:"));

    const ServerSocket socket = Connect();
    client.OnRemove();
    EXPECT_EQ(events->Next(), "Initiative:SocketClient:OnRemove");
    EXPECT_EQ(socket.Receive(1), "");
    // Close reports even though OnRemove has already ended the connection, and an unnamed type
    // appears as its number.
    client.Close(DisType(9), "again");
    EXPECT_EQ(events->Next(), "9:again");

    SocketClient refused("localhost", server.refusingPort, events);
    refused.SendConnect(true);
    EXPECT_EQ(events->Next(), "ConnException:Conn Failed");

    Testing::ExpectError("not a valid address");
    // Cut to 16 bits, this port would be the server's own and the connection would succeed.
    SocketClient(server.ip, server.GetPort() + 65536, events).SendConnect(true);
    EXPECT_THAT(events->Next(), StartsWith("ConnException:not a valid"));
}

// A server that goes with the game closes its side first; the shutdown must not report the same
// end again.
TEST_F(SocketClientThreaded, TheShutdownReportsOnlyWhatIsStillOpen) {
    Connect().Close();
    EXPECT_EQ(events->Next(), "RecvError:bytesRead < 1");
    client.OnRemove();
    SocketClient never("", 0, events);
    never.OnRemove();
    // Had either OnRemove reported something, that line would come out before the marker.
    never.Close(DisType::Initiative, "marker");
    EXPECT_EQ(events->Next(), "Initiative:marker");
}

TEST_F(SocketClientThreaded, HalfAFrameOfTheOldSocketDoesNotSurviveAReconnect) {
    const ServerSocket old = Connect();
    old.Send(ServerFrame(1, "never finished").substr(0, 8));
    // The second check follows the first read, so part of the old frame is already with the client
    // when it reconnects.
    AwaitReads(2);

    const ServerSocket fresh = Connect();
    EXPECT_EQ(old.Receive(1), "");
    fresh.Send(ServerFrame(2, "whole"));
    EXPECT_EQ(events->Next(), "2 whole");
}

TEST_F(SocketClientThreaded, ReadsNothingWhileTheListenerIsBacklogged) {
    events->backlogged = true;
    const ServerSocket socket = Connect();
    socket.Send(ServerFrame(1, "held"));
    // Three more checks with data waiting show that the client keeps asking and does not read.
    AwaitReads(events->backlogChecks + 3);
    // An unconnected client shares the listener, so its marker lands in the same queue and must
    // come before the held message.
    SocketClient("", 0, events).Close(DisType::Initiative, "marker");
    events->backlogged = false;
    EXPECT_EQ(events->Next(), "Initiative:marker");
    EXPECT_EQ(events->Next(), "1 held");
}

// Takes the real ten seconds.
TEST_F(SocketClientThreaded, AStalledWriteEndsItsConnectionWhileAnIdleOneLivesOn) {
    SocketClient idle(server.ip, server.GetPort(), events);
    idle.SendConnect(false);
    EXPECT_EQ(events->Next(), "connected");
    const ServerSocket idleSocket = server.Accept();

    const ServerSocket deaf = Connect();
    // The deaf socket is not read, while the idle one carries nothing at all. Only the stalled
    // write may time out.
    SendUntilItThrows();
    EXPECT_EQ(events->Next(), "Exception:Connection timed out");
    client.SendMessage(1, "dropped: closed");

    idleSocket.Send(ServerFrame(1, "still here"));
    EXPECT_EQ(events->Next(), "1 still here");
}

TEST_F(SocketClientThreaded, SurvivesAReconnectStormAgainstAServerThatResets) {
    std::atomic<int> accepted = 0;
    std::jthread serving([&] {
        try {
            for (int i = 0;; ++i) {
                ServerSocket socket = server.Accept();
                ++accepted;
                accepted.notify_all();
                // At most eight bytes of the second frame go out, which is less than the whole, so
                // no event may ever start with "2 ".
                socket.Send(ServerFrame(1, "whole") + ServerFrame(2, "cut short").substr(0, i % 9));
                i % 2 ? socket.Reset() : socket.Close();
            }
        } catch (const std::runtime_error&) {
        }
    });

    for (int i = 0; i < 1000; ++i) {
        // Taken before connecting, so that an accept that comes at once still ends the wait below.
        // Every fourth round skips the wait and lets the next call overtake the connection.
        const int before = accepted;
        client.SendConnect(true);
        if (i % 4 != 0) {
            accepted.wait(before);
        }
        try {
            for (int j = 0; j < i % 5; ++j) {
                client.SendMessage(3, "ping");
            }
        } catch (const std::system_error&) {
        }
        if (i % 3 == 0) {
            client.OnRemove();
        }
    }
    client.Close(DisType::Initiative, "done");
    for (std::string event; (event = events->Next()) != "Initiative:done";) {
        EXPECT_THAT(event, AnyOf("connected", "1 whole", testing::HasSubstr(":")));
    }
    // Makes the pending Accept throw, which ends the serving loop. Without it the jthread's
    // destructor would wait for ever.
    server.Stop();
}

} // namespace

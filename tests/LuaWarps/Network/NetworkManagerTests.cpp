/*
 * Runs the scripts' network calls against a server on this machine: Lua asks NetworkManager to
 * connect and send, and the handlers installed by the fixture turn whatever comes back into events
 * that the tests read with TakeEvents. Much of what is tested is order, such as data before the
 * end of its connection, or a report before the call returns. The last fixture feeds a
 * NetworkInbox by hand instead, so that a test decides exactly what is queued before a pass.
 */
#include "Core.Runtime/Network/NetworkManager.h"

#include "Core.Runtime/Network/NetworkInbox.h"
#include "Engine/Os/Platform.h"
#include "LuaWarps/Network/ScriptedTest.h"
#include "Support/GameServer.h"

#include <thread>
#include <vector>

using namespace Testing;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class NetworkManagerThreaded : public ScriptedTest {
protected:
    NetworkManagerThreaded() {
        // Each disconnect text must begin with the name of its type: for "Exception:reset" the
        // pattern takes "Exception", and DisType.Exception must equal the type passed along.
        RunLua("port = " + std::to_string(server.GetPort()) + R"(
            ip, manager = "127.0.0.1", NetworkManager.GetInstance()
            key = ip .. ":" .. port
            Network.OnConnected = function(...) equal(table.concat({ ... }, ":"), key); noter("connected")() end
            Network.OnDisconnect = function(_, _, type, text)
                equal(DisType[text:match("%a+")], type)
                noter(text)()
            end
            Network.OnReceivedMessage = noter("message")
            Network.OnInternetChanged = noter("internet")
            manager:Init())");
    }

    // The match is exact, so events left over from an earlier step make this fail; take them
    // first.
    ServerSocket Connect(const std::string& call = "manager:SendConnect(ip, port)") {
        RunLua(call);
        EXPECT_THAT(TakeEvents(1), ElementsAre("connected"));
        return server.Accept();
    }

    GameServer server;
};

TEST_F(NetworkManagerThreaded, AScriptTalksToAServerAndHearsItsLastWordsBeforeItsEnd) {
    ServerSocket socket = Connect();
    // The opcode is cut to 16 bits: 40000 + 65536 goes out as 40000, which is 9C 40. The two
    // length bytes count the opcode too, here 2 + 3 = 5, so a payload may have at most 65535 - 2 =
    // 65533 bytes.
    RunLua(R"(
        manager:SendMessage(key, 40000 + 65536, "a\0b")
        raises("at most 65533", manager.SendMessage, manager, key, 1, ("x"):rep(65534)))");
    // The literal is split because "a" is a hex digit and would be read as part of \x40.
    EXPECT_EQ(socket.Receive(7), "\0\5\x9C\x40"s + "a\0b"s);

    socket.Send(ServerFrame(1, "a\0b"s) + ServerFrame(65535, "\x44\x06\x03xyz", 1));
    socket.Close();
    EXPECT_THAT(TakeEvents(3), ElementsAre("message 1 a\0b true"s, "message 65535 xyz true",
                                           "RecvError:bytesRead < 1"));

    // The key is still known, so this is dropped without a warning.
    RunLua("manager:SendMessage(key, 1, '')");
    // The third argument of SendConnect comes back as the last value of each message: false here,
    // true when it is left out.
    Connect("manager:SendConnect(ip, port, false)").Send(ServerFrame(2, "chat"));
    EXPECT_EQ(TakeEvents(2).front(), "message 2 chat false");
}

TEST_F(NetworkManagerThreaded, ADisconnectHandlerMayDisconnectAndReconnect) {
    ExpectWarning("Disconnect:" + server.GetKey());
    // The server keeps every end open, so that only the client's call ends a connection: one that
    // the server closed could be reported by the socket's thread first, and the shutdown reports
    // only a connection still open.
    std::vector<ServerSocket> open;
    open.push_back(Connect());
    // This replaces the fixture's handler and notes no event, so Connect below sees nothing but
    // "connected".
    RunLua(R"(
        Network.OnDisconnect = function(_, _, type, text)
            if type == DisType.Initiative then
                reported = text
                manager:Disconnect(ip, port)
                manager:SendConnect(ip, port)
            end
        end)");
    const std::pair<std::string, std::string> ends[]{
        {"manager:Disconnect(ip, port)", "Initiative Disconnect."},
        {"manager:DebugDisconnect(ip, port, DisType.Initiative)", "Initiative"},
        {"manager:OnDestroy()", "SocketClient:OnRemove"},
    };
    for (const auto& [call, text] : ends) {
        // The comparison runs in the same script right after the call, so the handler must have
        // run before the call returned. Connect then waits for the connection that the handler
        // itself asked for.
        open.push_back(Connect(call + "; equal(reported, 'Initiative:" + text + "')"));
        RunLua("manager:SendMessage(key, 1, '')");
        EXPECT_EQ(open.back().Receive(4), "\0\2\0\1"s) << call;
    }
}

TEST_F(NetworkManagerThreaded, ASimulatedFailureArrivesLaterAndForgetsTheKey) {
    const ServerSocket socket = Connect();
    ExpectWarning("Can not find connect:" + server.GetKey());
    // Unlike Initiative above, this type is not reported during the call: no event exists yet on
    // the next line. The key is forgotten at once, though, so the message is dropped with a
    // warning.
    RunLua(R"(
        manager:DebugDisconnect(ip, port, DisType.ConnTimeout)
        equal(#events, 0)
        manager:SendMessage(key, 1, ""))");
    EXPECT_THAT(TakeEvents(1), ElementsAre("ConnTimeout:ConnTimeout"));
    EXPECT_EQ(socket.Receive(1), "");
}

TEST_F(NetworkManagerThreaded, ReportsAChangeOfReachabilityOnlyIfItLastsUntilTheCheck) {
    Platform::Get().reachability = NetworkReachability::NotReachable;
    RunSeconds(2);
    Platform::Get().reachability = NetworkReachability::ViaLocalAreaNetwork;
    RunSeconds(2);
    // Two seconds offline and two back on the first network must go unreported; the change below
    // is left in place for six.
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Platform::Get().reachability = NetworkReachability::ViaCarrierDataNetwork;
    RunSeconds(6);
    EXPECT_THAT(TakeEvents(), ElementsAre("internet "));
}

TEST_F(NetworkManagerThreaded, AMillionMessagesArriveInOrder) {
    // Opcodes wrap while the count goes on: message 70000 has opcode 4464. The payload holds the
    // full number, so a loss of exactly 65536 messages would show too.
    RunLua(R"(
        count, wrong = 0, 0
        Network.OnReceivedMessage = function(op, payload)
            if op ~= count % 65536 or tonumber(payload) ~= count then wrong = wrong + 1 end
            count = count + 1
        end)");
    const ServerSocket socket = Connect();
    // The server sends from its own thread because the main thread has to keep running frames to
    // take the messages in. Declared after the socket, the thread is joined before the socket is
    // destroyed.
    const std::jthread serving([&] {
        for (int i = 0; i < 1'000'000;) {
            std::string batch;
            for (const int end = i + 1000; i < end; ++i) {
                batch += ServerFrame(i, fmt::format("{:64}", i));
            }
            socket.Send(batch);
        }
    });
    ASSERT_TRUE(RunUntil([] { return RunLua("return count == 1e6").To<bool>(); }));
    EXPECT_EQ(RunLua("return wrong").To<int>(), 0);
}

class NetworkInboxTest : public NetworkManagerThreaded {
protected:
    void Receive(std::initializer_list<const char*> payloads) {
        for (const char* payload : payloads) {
            inbox->OnReceivedMessage(1, payload, true);
        }
    }

    const Ref<NetworkInbox> inbox = MakeRef<NetworkInbox>();
};

TEST_F(NetworkInboxTest, AFailingHandlerCostsOneMessageAndASlowOneEndsThePass) {
    ExpectError("bad message");
    // The payload is noted before the assert, so the failing message leaves an event as well.
    RunLua(R"(
        Network.OnReceivedMessage = function(_, payload)
            noter(payload)()
            assert(payload ~= "bad", "bad message")
            local start = os.clock()
            while payload == "slow" and os.clock() - start < 0.02 do end
        end)");
    Receive({"bad", "slow", "late"});
    // The loop stops at two events. A pass that went on after "slow" would have delivered "late"
    // too, and the exact match below would fail.
    while (RunLua("return #events").To<int>() < 2) {
        RunFrames();
        inbox->ProcessMessage();
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("bad", "slow"));
    inbox->ProcessMessage();
    EXPECT_THAT(TakeEvents(), ElementsAre("late"));
}

TEST_F(NetworkInboxTest, OnlyAGameServerConnectEmptiesTheQueueAndItsBacklog) {
    while (!inbox->IsBacklogged()) {
        inbox->OnReceivedMessage(1, std::string(1 << 20, 'x'), false);
    }
    // With false as the last argument the queued megabytes stay; with true they are gone. Both
    // connects are still reported at the end, so emptying the queue does not lose the earlier
    // "connected".
    inbox->OnConnected(server.ip, server.GetPort(), false);
    EXPECT_TRUE(inbox->IsBacklogged());
    inbox->OnConnected(server.ip, server.GetPort(), true);
    EXPECT_FALSE(inbox->IsBacklogged());

    Receive({"kept"});
    inbox->OnDisconnect(server.ip, server.GetPort(), DisType::Exception, "Exception:reset");
    EXPECT_THAT(TakeEvents(4),
                ElementsAre("connected", "connected", "message 1 kept true", "Exception:reset"));
}

} // namespace

/*
 * Runs WebClient against servers inside the test process and checks both the response it returns
 * and, where it matters, the request that the server saw. Most tests register replies by path on a
 * WebServer and then fetch from its URL; the last one scripts a raw GameServer connection, since
 * it has to send bytes that belong to no request. Failures come back as an error and a text in the
 * response, not as exceptions. Where client and server threads must meet in a set order, latches
 * arrange it, so a latch that is not released leaves its test hanging.
 */
#include "Engine/Web/WebClient.h"

#include "Support/GameServer.h"
#include "Support/WebServer.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <latch>

using namespace std::chrono_literals;
using Testing::WebServer;

namespace {

// Reads byte by byte up to the blank line that ends the headers, so nothing after it is taken from
// the connection. This fits only requests without a body. The assertion leaves the loop when the
// peer has closed and no byte comes; it needs a function that returns void.
void ReadRequest(const ServerSocket& connection) {
    std::string request;
    while (!request.ends_with("\r\n\r\n")) {
        const std::string byte = connection.Receive(1);
        ASSERT_EQ(byte.size(), 1);
        request += byte;
    }
}

// The length is computed from the body because the connection stays open after the answer, and the
// client has no other way to know where the body ends.
std::string Answer(std::string_view body) {
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

} // namespace

TEST(WebClient, PostsALargeBodyWithoutAskingFirst) {
    WebServer server;
    server.Serve("/upload", {"thanks", 201, {{"X-Receipt", "7"}}});
    // 3 MiB of "x", a zero byte and "end" make 3,145,732 bytes. The zero byte shows that the body
    // is sent by its size and not up to a terminator.
    const std::string body = std::string(3 << 20, 'x') + '\0' + "end";

    const WebResponse response = WebClient::Fetch({.url = server.GetUrl("/upload?a=1"),
                                                   .method = WebMethod::Post,
                                                   .headers = {{"Content-Type", "image/png"}},
                                                   .body = body});

    EXPECT_EQ(response.errorText, "");
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.statusText, "Created");
    EXPECT_EQ(response.body, "thanks");
    // The server sends "X-Receipt"; the lower-case lookup shows that header names are matched
    // without regard to case.
    EXPECT_EQ(response.FindHeader("x-receipt"), "7");
    EXPECT_TRUE(response.bodySent);
    WebServer::Request request = server.GetRequests().at(0);
    EXPECT_EQ(request.target, "/upload?a=1");
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print megabytes on a mismatch.
    EXPECT_TRUE(request.body == body);
    EXPECT_EQ(request.headers["content-type"], "image/png");
    // An Expect header would ask the server's leave before the body is sent and cost a round trip.
    EXPECT_FALSE(request.headers.contains("expect"));
}

TEST(WebClient, FollowsRedirectsAndReportsTheLastAnswer) {
    WebServer server;
    server.Serve("/old", {"moved", 302, {{"Location", "/new"}}});
    server.Serve("/new", {"0123456789"});

    EXPECT_EQ(WebClient::Fetch({server.GetUrl("/old")}).body, "0123456789");
    const WebResponse head = WebClient::Fetch({server.GetUrl("/old"), WebMethod::Head});
    // A HEAD answer has headers but no body, so the 10 is the length announced for "/new", not the
    // 5 bytes of "moved".
    EXPECT_EQ(head.GetContentLength(), 10);
    EXPECT_EQ(head.body, "");
}

TEST(WebClient, NamesEveryFailureAndKeepsErrorPagesFromTheReceiver) {
    WebServer server;
    // A server must not be able to lead the client from HTTP to a local file, although the client
    // does open file URLs that the caller gives it.
    server.Serve("/local", {"", 302, {{"Location", "file:///etc/passwd"}}});
    server.Serve("/loop", {"", 302, {{"Location", "/loop"}}});
    // Plain paths and file URLs can be fetched, so a missing file and a device count as failed
    // connections. Posting to a path, an unknown scheme, an empty URL and a line break in a header
    // value, which would smuggle in a second header, are refused as invalid requests.
    const std::pair<WebQuery, WebError> cases[] = {
        {{server.GetUrl("/missing")}, WebError::ProtocolError},
        {{server.GetUrl("/local")}, WebError::InvalidRequest},
        {{server.GetUrl("/loop")}, WebError::ReceiveFailure},
        {{WebServer::GetRefusingUrl()}, WebError::ConnectFailure},
        {{""}, WebError::InvalidRequest},
        {{"ftp://127.0.0.1/"}, WebError::InvalidRequest},
        {{"/etc/passwd", WebMethod::Post}, WebError::InvalidRequest},
        {{server.GetUrl("/"), WebMethod::Get, {{"A", "1\r\nB: 2"}}}, WebError::InvalidRequest},
        {{"file:///no/such/file"}, WebError::ConnectFailure},
        {{"/dev/zero"}, WebError::ConnectFailure},
    };
    for (const auto& [query, error] : cases) {
        const WebResponse response =
            WebClient::Fetch(query, {.onData = [](auto piece) { ADD_FAILURE() << piece; }});
        EXPECT_EQ(response.error, error) << query.url;
        EXPECT_NE(response.errorText, "") << query.url;
    }
}

TEST(WebClient, FailsOnACutBodyAndOnAReceiverThatThrows) {
    WebServer server;
    // Returning false from the halfway callback breaks the answer off, so fewer than the 10
    // announced bytes arrive.
    server.Serve("/cut", {.body = "0123456789", .halfway = [] { return false; }});
    server.Serve("/whole", {"0123456789"});

    EXPECT_EQ(WebClient::Fetch({server.GetUrl("/cut")}).error, WebError::ReceiveFailure);
    // The exception does not leave Fetch; its message becomes the error text of the response.
    const WebReceiver full{.onData = [](auto) { throw std::runtime_error("disk full"); }};
    EXPECT_EQ(WebClient::Fetch({server.GetUrl("/whole")}, full).errorText, "disk full");
}

TEST(WebClient, TrustsOnlyKnownAuthoritiesAndTheRightHost) {
    WebServer server(WebServer::Scheme::Https);
    server.Serve("/", {"secret"});
    // This check has to come first: the authority set below is static state of WebClient, and with
    // it the same fetch succeeds.
    EXPECT_EQ(WebClient::Fetch({server.GetUrl("/")}).error, WebError::TrustFailure);

    WebClient::SetExtraCertificateAuthority(server.GetCertificateFile());
    EXPECT_EQ(WebClient::Fetch({server.GetUrl("/")}).body, "secret");
    // Same server and same certificate, now from a known authority, so only the host name can be
    // the reason for the refusal.
    const std::string otherHost = "https://other.localhost:" + std::to_string(server.GetPort());
    EXPECT_EQ(WebClient::Fetch({otherHost}).error, WebError::TrustFailure);
}

TEST(WebClientThreaded, ASilentServerEndsInATimeoutOrWhenStopped) {
    // Declared before the server so that it outlives it: the reply callback waits on this latch by
    // reference.
    std::latch finished(1);
    WebServer server;
    server.Serve("/", {.body = "0123456789", .halfway = [&] { return finished.wait(), true; }});
    const std::string url = server.GetUrl("/");

    // The server holds back the rest of the body, so either limit, the one on the whole fetch or
    // the one on a stall, must end the fetch by itself.
    EXPECT_EQ(WebClient::Fetch({.url = url, .timeout = 20ms}).error, WebError::Timeout);
    EXPECT_EQ(WebClient::Fetch({.url = url, .stallTimeout = 20ms}).error, WebError::Timeout);
    std::stop_source stop;
    // The stop is requested from inside the first piece, which puts the cancellation in the middle
    // of a body whose rest is still held back.
    const WebReceiver stopper{.onData = [&](auto) { stop.request_stop(); }};
    EXPECT_EQ(WebClient::Fetch({url}, stopper, stop.get_token()).error, WebError::RequestCanceled);
    // Only now may the callbacks of the three fetches go on; released earlier, the server would
    // complete its answers and the fetches could succeed.
    finished.count_down();
}

TEST(WebClientThreaded, AsynchronousFetchesRunSideBySide) {
    constexpr int count = 8;
    // Each handler waits here until all eight requests are in. If the client ran its fetches one
    // after another, the first would never be answered.
    std::latch allArrived(count);
    std::latch allDone(count);
    WebServer server;
    server.Handle("/", [&](const WebServer::Request& request) {
        allArrived.arrive_and_wait();
        return WebServer::Reply{request.target};
    });

    for (int index = 0; index < count; ++index) {
        const std::string target = "/?" + std::to_string(index);
        // The target is copied because the loop variable is gone when the answer comes. The latch
        // can be captured by reference, since the test waits for it below. As the server echoes
        // the target, a mixed-up answer shows as a wrong body.
        WebClient::FetchAsync({server.GetUrl(target)}, [&, target](const WebResponse& response) {
            EXPECT_EQ(response.body, target);
            allDone.count_down();
        });
    }
    allDone.wait();
    WebClient::GetThreads().Stop();
}

TEST(WebClientThreaded, TakesNoAnswerThatItDidNotAskFor) {
    // The first is a well-formed answer that could pass for the reply to the next request; the
    // second is not HTTP at all.
    for (const std::string& unasked : {Answer("stray"), std::string("junk")}) {
        GameServer server;
        const std::string url = "http://" + server.GetKey() + "/";
        std::latch firstAnswered(1);
        std::latch unaskedSent(1);
        std::thread hostile([&] {
            try {
                const ServerSocket kept = server.Accept();
                ReadRequest(kept);
                kept.Send(Answer("first"));
                // Waits until the first fetch has returned, so that the extra bytes arrive on an
                // idle connection and not as part of the first answer.
                firstAnswered.wait();
                kept.Send(unasked);
                // The second fetch must not start before the extra bytes are delivered, or it
                // could reuse the connection with nothing wrong to be seen on it yet.
                kept.AwaitDelivery();
                unaskedSent.count_down();
                // A client that drops the spoiled connection opens a new one, and only there does
                // it get "second".
                const ServerSocket fresh = server.Accept();
                ReadRequest(fresh);
                fresh.Send(Answer("second"));
            } catch (const std::runtime_error&) {
                // Stopped: the client went on on the kept connection.
            }
        });

        EXPECT_EQ(WebClient::Fetch({url}).body, "first");
        firstAnswered.count_down();
        unaskedSent.wait();
        const WebResponse second = WebClient::Fetch({url});
        // Body and error text are joined so that a failure shows whichever of them is there;
        // success means the body "second" and no error.
        EXPECT_EQ(second.body + second.errorText, "second") << unasked;
        // Stop comes before join because the thread may still be waiting in Accept for a
        // connection that never comes.
        server.Stop();
        hostile.join();
    }
}

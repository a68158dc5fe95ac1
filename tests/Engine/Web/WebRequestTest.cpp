/*
 * Sends WebRequests to a test server and to local files, and checks what their download handler is
 * given and how they end. Finish sends a request and keeps things running until it is done, while
 * Collector gathers the chunks and checks that each comes on the main thread and fits the buffer.
 * A chunk callback lets a test abort or throw in the middle of a download.
 */
#include "Engine/Web/WebRequest.h"

#include "Engine/Os/Files.h"
#include "Support/Directories.h"
#include "Support/Frames.h"
#include "Support/WebServer.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Testing;

namespace {

class Collector : public DownloadHandler {
public:
    Collector() : DownloadHandler(1000) {}

    void ReceiveContentLength(std::int64_t length) override { announced = length; }
    bool ReceiveData(std::string_view chunk) override {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_LE(chunk.size(), GetBufferSize());
        body += chunk;
        // Runs after the chunk is added, so the body also counts the chunk whose callback aborts
        // or throws.
        onChunk();
        return true;
    }
    void CompleteContent() override { completed = true; }
    float GetProgress() const override { return 0; }

    // Taken when the collector is built, so it has to be built on the main thread.
    const std::thread::id mainThread = std::this_thread::get_id();
    // Starts at -1 to tell a length that was never announced from an announced 0.
    std::int64_t announced = -1;
    std::string body;
    bool completed = false;
    Action onChunk;
};

// The request must not be done straight after Send; it finishes only while RunUntil runs. The
// result refers into the request, so the caller has to keep the request alive.
const WebResponse& Finish(const Ref<WebRequest>& request) {
    request->Send();
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
    return request->GetResponse();
}

} // namespace

TEST(WebRequestThreaded, StreamsServersAndFilesToTheHandlerOnTheMainThread) {
    const std::string content = std::string(9 << 20, 'x') + "end";
    // The space, "#" and "%" have a meaning in URLs, but here they must be taken as parts of the
    // file name, with and without the file scheme.
    const std::string file = ScratchDirectory() + "/a #1 100%.bin";
    Files::Write(file, content);
    WebServer server;
    server.Serve("/big", {content});

    for (const std::string& url : {server.GetUrl("/big"), file, "file:///" + file}) {
        const Ref<WebRequest> request = WebRequest::Get(url);
        const auto handler = MakeRef<Collector>();
        request->SetDownloadHandler(handler);
        EXPECT_EQ(Finish(request).errorText, "") << url;
        EXPECT_TRUE(handler->body == content && handler->completed) << url;
        EXPECT_EQ(handler->announced, std::ssize(content));
    }
}

TEST(WebRequestThreaded, AHandlerThatAbortsOrThrowsHearsNoMore) {
    const std::string file = ScratchDirectory() + "/big.bin";
    Files::Write(file, std::string(9 << 20, 'x'));

    for (const bool throws : {false, true}) {
        const Ref<WebRequest> request = WebRequest::Get(file);
        const auto handler = MakeRef<Collector>();
        handler->onChunk = [&] {
            throws ? throw std::runtime_error("disk full") : request->Abort();
        };
        request->SetDownloadHandler(handler);
        EXPECT_EQ(Finish(request).errorText, throws ? "disk full" : "Request aborted");
        // One full buffer out of 9 MiB: nothing is delivered after the first chunk's callback has
        // aborted or thrown.
        EXPECT_EQ(handler->body.size(), handler->GetBufferSize());
        EXPECT_FALSE(handler->completed);
    }
}

TEST(WebRequest, PostsAnEscapedForm) {
    WebServer server;
    server.Serve("/form", {"ok"});
    const auto request = WebRequest::PostForm(server.GetUrl("/form"), {{"a b", "1&é"}, {"c", ""}});

    EXPECT_EQ(Finish(request).body, "ok");
    // The space becomes %20, "&" becomes %26 so that it does not split the pair, and "é" becomes
    // its two UTF-8 bytes. An empty value keeps its "=".
    EXPECT_EQ(server.GetRequests().at(0).body, "a%20b=1%26%C3%A9&c=");
    // A request can be sent only once, even after it has finished.
    EXPECT_THROW(request->Send(), std::logic_error);
}

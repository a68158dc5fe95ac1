// The facade's posts and picture downloads against a loopback server. The cases are in
// tests/scripts/App/GameHelperWeb.lua.

#include "Engine/Render/Bitmap.h"
#include "LuaWarps/ScriptHost.h"
#include "Support/WebServer.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace {

// The pictures differ only in width, so 2 or 3 tells which one arrived.
std::string Png(int width) {
    return Bitmap(width, 1, {255, 0, 0, 255}).EncodePng();
}

TEST(GameHelperWeb, AnswersReachTheCallbacks) {
    WebServer server;
    server.Handle("/echo", [](const WebServer::Request& request) {
        // The posted body comes back unchanged, so a callback's answer can be compared with what
        // was sent.
        return WebServer::Reply{.body = request.body};
    });
    server.Serve("/denied", {"no", 403});
    server.Serve("/picture.png", {Png(2)});
    server.Serve("/other.png", {Png(3)});
    server.Serve("/text", {"not a picture"});

    LuaState& state = StartApplication();
    // The globals are set before the script file runs, so that it can read them while loading.
    RunLua("server, refusing = '" + server.GetUrl() + "', '" + WebServer::GetRefusingUrl() + "'");
    state.DoFile("App/GameHelperWeb.lua");
    RunCases();

    // The method and the content type are visible only on the server's side, so they are checked
    // here after the cases.
    for (const WebServer::Request& request : server.GetRequests()) {
        if (request.target == "/echo") {
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
        }
    }
}

} // namespace

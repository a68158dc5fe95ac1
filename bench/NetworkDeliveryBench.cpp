/*
 * Compares handing 2,000 network messages to a Lua function through NetworkInbox with calling the
 * same function directly through Lua's C interface. An iteration is one batch in both, and the
 * queued way may take at most four times as long.
 */
#include "Core.Runtime/Frame/ProfilerTools.h"
#include "Core.Runtime/Network/NetworkInbox.h"
#include "Scripting/Binding/LuaCall.h"
#include "Scripting/LuaState.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

constexpr int kBatch = 2000;

constexpr const char* kHandler = R"(
    local bytes = 0
    Network = { OnReceivedMessage = function(op, payload) bytes = bytes + #payload end })";

/// No two are alike, as on the wire: Lua keeps only one copy of equal strings.
std::vector<std::string> MakePayloads() {
    // Counts on across batches and benchmarks; padding brings each payload to 64 bytes.
    static int serial = 0;
    std::vector<std::string> payloads(kBatch);
    for (std::string& payload : payloads) {
        payload = fmt::format("{:<64}", ++serial);
    }
    return payloads;
}

void Queued(benchmark::State& state) {
    LuaState lua;
    lua.DoString(kHandler);
    const auto inbox = MakeRef<NetworkInbox>();
    for (auto _ : state) {
        state.PauseTiming();
        for (std::string& payload : MakePayloads()) {
            inbox->OnReceivedMessage(1, std::move(payload), true);
        }
        state.ResumeTiming();
        ProfilerTools::FrameBegin();
        inbox->ProcessMessage();
    }
}

/// A bare protected call through Lua's own interface.
void Direct(benchmark::State& state) {
    LuaState lua;
    lua.DoString(kHandler);
    lua_State* const L = lua.Get();
    lua.FindFunction("Network.OnReceivedMessage")->Push(L);
    // Declared outside the loop so that the previous batch is freed while the clock is paused.
    std::vector<std::string> payloads;
    for (auto _ : state) {
        state.PauseTiming();
        payloads = MakePayloads();
        state.ResumeTiming();
        for (const std::string& payload : payloads) {
            // The call consumes the function and its three arguments and, on success, leaves
            // nothing, so a copy is pushed and the handler itself is on top again for the next
            // message.
            lua_pushvalue(L, -1);
            lua_pushnumber(L, 1);
            lua_pushlstring(L, payload.data(), payload.size());
            lua_pushboolean(L, true);
            lua_pcall(L, 3, 0, 0);
        }
    }
}

BENCHMARK(Queued);
BENCHMARK(Direct);

const Bench::Ratio delivery("queued / direct", "Queued", "Direct", Bench::AtMost(4));

} // namespace

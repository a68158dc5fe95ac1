// Enters and leaves the sample's battle 200 times in the real program, and opens and closes its
// chat 200 times, and checks that what the game holds stays level: scene objects, bundles, the Lua
// heap (where every reference that the host keeps into Lua is rooted) and the resident memory. The
// figures after round 50, once the pools and caches are warm, are the baseline.
#include "Engine/Os/Files.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int warmRounds = 50;
constexpr int rounds = 200;

// Starts the sample's Main, then plays the rounds of PLAY, the battle's or the chat's. It prints
// the figures after the warm-up and after the last round, each as
// "Figures objects bundles luaKiB rssKiB".
constexpr const char* drivingMain = R"lua(require("Sample")
local start = Main

local function countObjects(transform)
    local count = 1
    for i = 0, transform.childCount - 1 do
        count = count + countObjects(transform:GetChild(i))
    end
    return count
end

local function figures()
    collectgarbage()
    collectgarbage()
    local objects, scenes = 0, Engine.Scene.loaded
    for i = 0, scenes.Length - 1 do
        local roots = scenes[i]:GetRoots()
        for j = 0, roots.Length - 1 do
            objects = objects + countObjects(roots[j].transform)
        end
    end
    local status = io.open("/proc/self/status"):read("*a")
    print(("Figures %d %d %d %s"):format(objects, Engine.AssetBundle.GetAllLoaded().Length,
        collectgarbage("count"), status:match("VmRSS:%s*(%d+)")))
end

local function waitUntil(condition)
    while not condition() do WaitForNextFrame() end
end

-- A battle round: a hero walks, casts and leaves once the bolt has hit.
local function battleRound(round)
    local Session, Battle = Sample.Session, Sample.Battle
    Sample.EnterBattle(Session.heroes[round % #Session.heroes + 1])
    WaitForNextFrame()
    Battle.WalkTo(Vector3(1, 0, 1))
    Battle.Cast()
    local health = Engine.SceneObject.Find("BattleHud/Bar/Golem/Health"):GetComponent(Engine.UI.Image)
    waitUntil(function() return health.fillAmount < 1 end)
    WaitForSeconds(0.1)
    Sample.LeaveBattle()
end

-- A chat round: the chat opens, fills with the server's lines, sends one, takes it and its answer
-- back at its end, and closes.
local function chatRound(round)
    local Chat = Sample.Chat
    Chat.Show()
    local chat = Chat.Parts()
    waitUntil(function() return chat.view.numOfCell > 0 end)
    local said = chat.view.numOfCell
    chat.input.text = "Round " .. round .. ", what rubbish [heart}"
    Chat.Send()
    waitUntil(function() return chat.view.numOfCell == said + 2 end)
    Chat.Close()
end

function Main()
    start()
    StartCoroutine(function()
        local Session = Sample.Session
        waitUntil(function() return #Session.heroes == Session.heroCount and Session.heroCount > 0 end)
        local play = PLAY == "chat" and chatRound or battleRound
        for round = 1, ROUNDS do
            play(round)
            WaitForNextFrame()
            WaitForNextFrame()
            if round == WARM or round == ROUNDS then
                figures()
            end
        end
        Engine.Application.Quit(0)
    end)
end
)lua";

struct Figures {
    double objects = 0;
    double bundles = 0;
    double luaKiB = 0;
    double rssKiB = 0;
};

struct Played {
    Figures warm;
    Figures last;
};

Played Play(const char* play) {
    const std::string folder =
        fs::temp_directory_path() / fmt::format("sample-rounds-{}", getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(SOURCE_DIRECTORY "/sample", folder + "/project", fs::copy_options::recursive);
    fs::rename(folder + "/project/Lua/Main.lua", folder + "/project/Lua/Sample.lua");
    Files::Write(folder + "/project/Lua/Main.lua",
                 fmt::format("ROUNDS, WARM, PLAY = {}, {}, \"{}\"\n{}", rounds, warmRounds, play,
                             drivingMain));
    const std::string pack =
        fmt::format("{} pack {}/project {}/package >/dev/null 2>&1", BRACKENFELL, folder, folder);
    if (std::system(pack.c_str()) != 0) {
        throw std::runtime_error("failed: " + pack);
    }
    const std::string command =
        fmt::format("exec {} run {}/package --headless --size 1600x900 --frame-time 0.02 "
                    "--data {}/data 2>/dev/null",
                    BRACKENFELL, folder, folder);
    std::FILE* const output = popen(command.c_str(), "r");
    std::vector<Figures> seen;
    for (char text[4096]; std::fgets(text, sizeof text, output);) {
        if (std::string_view(text).starts_with("Figures ")) {
            std::istringstream line(text + 8);
            Figures& figures = seen.emplace_back();
            line >> figures.objects >> figures.bundles >> figures.luaKiB >> figures.rssKiB;
        }
    }
    const int code = pclose(output);
    fs::remove_all(folder);
    if (code != 0 || seen.size() != 2) {
        throw std::runtime_error("failed: " + command);
    }
    return {seen[0], seen[1]};
}

void Rounds(benchmark::State& state, const char* play) {
    for (auto _ : state) {
        const Played played = Play(play);
        state.counters["warmObjects"] = played.warm.objects;
        state.counters["objectsGained"] = played.last.objects - played.warm.objects;
        state.counters["warmBundles"] = played.warm.bundles;
        state.counters["bundlesGained"] = played.last.bundles - played.warm.bundles;
        state.counters["warmLuaKiB"] = played.warm.luaKiB;
        state.counters["luaHeapRatio"] = played.last.luaKiB / played.warm.luaKiB;
        state.counters["warmRssMiB"] = played.warm.rssKiB / 1024;
        state.counters["rssRatio"] = played.last.rssKiB / played.warm.rssKiB;
    }
}

void BattleRounds(benchmark::State& state) {
    Rounds(state, "battle");
}

BENCHMARK(BattleRounds)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

// Opening and closing the chat 200 times, with a line sent each time.
void ChatRounds(benchmark::State& state) {
    Rounds(state, "chat");
}

BENCHMARK(ChatRounds)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

// What the rounds of `benchmark` may leave behind: no scene object nor bundle, and at most 5 %
// more Lua heap and resident memory than after the warm-up.
struct Level {
    Level(const std::string& rounds, const std::string& benchmark)
        : objects("scene objects gained from " + rounds + " 50 to 200", benchmark, "objectsGained",
                  Bench::AtMost(0)),
          bundles("bundles gained from " + rounds + " 50 to 200", benchmark, "bundlesGained",
                  Bench::AtMost(0)),
          luaHeap("Lua heap after " + rounds + " 200 / after round 50", benchmark, "luaHeapRatio",
                  Bench::AtMost(1.05)),
          resident("resident memory after " + rounds + " 200 / after round 50", benchmark,
                   "rssRatio", Bench::AtMost(1.05)) {}

    Bench::Counter objects, bundles, luaHeap, resident;
};

const Level battleLevel("round", "BattleRounds");
const Level chatLevel("chat round", "ChatRounds");

} // namespace

// Enters and leaves the sample's battle 200 times in the real program, and opens and closes its
// chat 400 times, and checks that what the game holds stays level: scene objects, bundles, the Lua
// heap (where every reference that the host keeps into Lua is rooted) and the resident memory. The
// figures after the warm-up rounds, once the pools and caches are warm, are the baseline. Then
// times frames of the world map with few and with many decorations.
#include "Engine/Os/Files.h"
#include "Support/Programs.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// A kind of round, played `measured` times after `warm` rounds that fill the pools and caches.
struct Plan {
    const char* play;
    int warm;
    int measured;
};

// The battle's pools and caches are warm after 50 rounds. The chat's Lua heap grows by about 3 %
// until round 200 of sending lines and is flat from there to round 400 and beyond, so its 200
// measured rounds follow 200 of warm-up.
constexpr Plan battle{"battle", 50, 150};
constexpr Plan chat{"chat", 200, 200};

// Starts the sample's Main, then plays the rounds of PLAY, the battle's or the chat's. It prints
// the figures after the warm-up and after the last round, each as
// "Figures objects bundles luaKiB rssKiB".
constexpr const char* drivingMain = R"lua(require("Sample")
local start = Main

local function figures()
    local taken = require("Figures").Take()
    print(("Figures %d %d %d %d"):format(taken.objects, taken.bundles, taken.luaKiB, taken.rssKiB))
end

local function waitUntil(condition)
    while not condition() do WaitForNextFrame() end
end

-- A battle round: a hero walks, rallies the troop, sends the wave, casts, and leaves soon after the
-- bolt has hit, while its hurt tag rises, the troop marches and the walkers head for the tower.
local function battleRound(round)
    local Session, Battle = Sample.Session, Sample.Battle
    Sample.EnterBattle(Session.heroes[round % #Session.heroes + 1])
    WaitForNextFrame()
    Battle.WalkTo(Vector3(1, 0, 1))
    Battle.Troop.Rally()
    Battle.Wave.Send()
    Battle.Cast()
    local health = Engine.SceneObject.Find("BattleHud/Bar/Golem/Health"):GetComponent(Engine.UI.Image)
    waitUntil(function() return health.fillAmount < 1 end)
    WaitForSeconds(0.5)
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

/// Runs the sample with `main` in place of its own Main.lua, which it requires as "Sample", and
/// gives the lines that it prints which start with `tag`, without the tag.
std::vector<std::string> RunSample(const std::string& main, std::string_view tag) {
    const std::string folder =
        fs::temp_directory_path() / fmt::format("sample-rounds-{}", getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(SOURCE_DIRECTORY "/sample", folder + "/project", fs::copy_options::recursive);
    fs::rename(folder + "/project/Lua/Main.lua", folder + "/project/Lua/Sample.lua");
    Files::Write(folder + "/project/Lua/Main.lua", main);
    fs::copy(SOURCE_DIRECTORY "/tests/Cli/Sample/Figures.lua", folder + "/project/Lua/Figures.lua");
    std::vector<std::string> lines = Bench::PackAndRun(BRACKENFELL, folder, "--size 1600x900", tag);
    fs::remove_all(folder);
    return lines;
}

Played Play(const Plan& plan) {
    std::vector<Figures> seen;
    for (const std::string& text :
         RunSample(fmt::format("ROUNDS, WARM, PLAY = {}, {}, \"{}\"\n{}", plan.warm + plan.measured,
                               plan.warm, plan.play, drivingMain),
                   "Figures ")) {
        std::istringstream line(text);
        Figures& figures = seen.emplace_back();
        line >> figures.objects >> figures.bundles >> figures.luaKiB >> figures.rssKiB;
    }
    if (seen.size() != 2) {
        throw std::runtime_error("the rounds did not print their figures");
    }
    return {seen[0], seen[1]};
}

void Rounds(benchmark::State& state, const Plan& plan) {
    for (auto _ : state) {
        const Played played = Play(plan);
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
    Rounds(state, battle);
}

BENCHMARK(BattleRounds)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

// Opening and closing the chat, with a line sent each time.
void ChatRounds(benchmark::State& state) {
    Rounds(state, chat);
}

BENCHMARK(ChatRounds)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

// What the rounds of `benchmark` may leave behind: no scene object nor bundle, and at most 2 %
// more Lua heap and resident memory than after the warm-up.
std::string Span(const std::string& rounds, const Plan& plan) {
    return fmt::format("{} {} to {}", rounds, plan.warm, plan.warm + plan.measured);
}

std::string After(const std::string& rounds, const Plan& plan) {
    return fmt::format("after {} {} / after round {}", rounds, plan.warm + plan.measured,
                       plan.warm);
}

struct Level {
    Level(const std::string& rounds, const std::string& benchmark, const Plan& plan)
        : objects("scene objects gained from " + Span(rounds, plan), benchmark, "objectsGained",
                  Bench::AtMost(0)),
          bundles("bundles gained from " + Span(rounds, plan), benchmark, "bundlesGained",
                  Bench::AtMost(0)),
          luaHeap("Lua heap " + After(rounds, plan), benchmark, "luaHeapRatio",
                  Bench::AtMost(1.02)),
          resident("resident memory " + After(rounds, plan), benchmark, "rssRatio",
                   Bench::AtMost(1.02)) {}

    Bench::Counter objects, bundles, luaHeap, resident;
};

const Level battleLevel("round", "BattleRounds", battle);
const Level chatLevel("chat round", "ChatRounds", chat);

// The world map with 0, 200 and 2,000 trees more than its village, all of which the sorter orders,
// each timed over 300 frames once the sorter has taken them in, three times over; the fastest of
// each counts. A frame whose cost grew faster than its decorations would fail the target; the bare
// map's frame is there to read beside it.
constexpr const char* mapMain = R"lua(require("Sample")
local start = Main
local gettime = require("socket.core").gettime

function Main()
    start()
    StartCoroutine(function()
        local canvas = Engine.SceneObject.Find("UI/Canvas").transform
        Sample.Roster.Show(false)
        for _ = 1, 3 do
            for _, trees in ipairs({ 0, 200, 2000 }) do
                Sample.Map.Enter(canvas, function() end, trees)
                for _ = 1, 60 do WaitForNextFrame() end
                local started = gettime()
                for _ = 1, 300 do WaitForNextFrame() end
                print(("Frame %d %.9f"):format(trees, (gettime() - started) / 300))
                Sample.Map.Leave()
                WaitForNextFrame()
            end
        end
        Engine.Application.Quit(0)
    end)
end
)lua";

void MapFrames(benchmark::State& state) {
    for (auto _ : state) {
        std::map<int, double> fastest;
        for (const std::string& text : RunSample(mapMain, "Frame ")) {
            std::istringstream line(text);
            int trees = 0;
            double seconds = 0;
            line >> trees >> seconds;
            const auto [at, isNew] = fastest.try_emplace(trees, seconds);
            at->second = std::min(at->second, seconds);
        }
        if (fastest.size() != 3) {
            throw std::runtime_error("the map did not print its frames");
        }
        // The village and its trees stand on the map whatever the forest.
        const double perFew = fastest[200] / (200 + 11);
        const double perMany = fastest[2000] / (2000 + 11);
        state.counters["bareFrameMs"] = fastest[0] * 1000;
        state.counters["frameMs200"] = fastest[200] * 1000;
        state.counters["frameMs2000"] = fastest[2000] * 1000;
        state.counters["perDecorationUs200"] = perFew * 1e6;
        state.counters["perDecorationUs2000"] = perMany * 1e6;
        state.counters["perDecorationRatio"] = perMany / perFew;
    }
}

BENCHMARK(MapFrames)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

const Bench::Counter mapScaling("a map frame's cost per decoration with 2,000 / with 200",
                                "MapFrames", "perDecorationRatio", Bench::AtMost(1.3));

} // namespace

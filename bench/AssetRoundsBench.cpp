// Loads a template 500 times through the resource loader, reads its renderer's material, shows a
// copy of it for a frame and gives the template's bundle back, so that the bundle unloads with its
// objects each round; and checks that the resident memory stays level, without the scripts ever
// collecting their garbage. The material's shader and texture are the bundle's own, so each round
// compiles a program and uploads a texture that only the round's handles reach afterwards.
#include "Engine/Os/Files.h"
#include "Engine/Render/Bitmap.h"
#include "Support/Programs.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// A few rounds warm what the first draw of a kind makes once for good.
constexpr int warm = 20;
constexpr int measured = 500;

constexpr const char* drivingMain = R"lua(local TEMPLATE = "Assets/Statue/Statue.prefab"

local function resident()
    local status = io.open("/proc/self/status")
    local text = status:read("*a")
    status:close()
    return tonumber(text:match("VmRSS:%s*(%d+)"))
end

function Main()
    local helper = ResourceHelper.GetInstance()
    helper:Setup()
    Engine.SceneObject.New("Camera"):AddComponent(Engine.Camera).transform.position = Vector3(0, 0, -3)
    StartCoroutine(function()
        for round = 1, ROUNDS do
            local statue = helper:LoadPrefab(TEMPLATE)
            -- The scripts now have a handle of the material, which only their collector ends.
            local _ = statue:GetComponent(Engine.MeshRenderer).sharedMaterial
            local shown = Engine.Object.Instantiate(statue)
            WaitForNextFrame()
            Engine.Object.Destroy(shown)
            helper:RemoveRefWithResPath(TEMPLATE)
            WaitForNextFrame()
            if round == WARM or round == ROUNDS then
                -- "count" only reads the heap's size.
                print(("Figures %d %d"):format(resident(), collectgarbage("count")))
            end
        end
        Engine.Application.Quit(0)
    end)
end
)lua";

constexpr const char* shader = R"(@shader Statue/Stone
@texture _MainTex white
@color _Color 1 1 1 1

@pass
@fragment
void main() { o_Color = texture(_MainTex, v_Uv) * _Color * v_Color; }
)";

struct Figures {
    double rssKiB = 0;
    double luaKiB = 0;
};

/// The figures after the warm-up and after the last round.
std::pair<Figures, Figures> Play() {
    const std::string folder = fs::temp_directory_path() / fmt::format("asset-rounds-{}", getpid());
    fs::remove_all(folder);
    const std::string assets = folder + "/project/Assets/Statue/";
    fs::create_directories(assets);
    fs::create_directories(folder + "/project/Lua");
    Files::Write(folder + "/project/Lua/Main.lua",
                 fmt::format("ROUNDS, WARM = {}, {}\n{}", warm + measured, warm, drivingMain));
    Files::Write(assets + "Stone.shader", shader);
    Files::Write(assets + "skin.png", Bitmap(256, 256, {181, 164, 140, 255}).EncodePng());
    Files::Write(assets + "Stone.mat", R"({"shader": "Assets/Statue/Stone.shader",
        "properties": {"_MainTex": "Assets/Statue/skin.png", "_Color": "#d8d0c0"}})");
    Files::Write(assets + "Statue.prefab", R"({"components": [
        {"type": "MeshFilter", "mesh": "builtin/Meshes/Quad.mesh"},
        {"type": "MeshRenderer", "materials": ["Assets/Statue/Stone.mat"]}]})");
    const std::vector<std::string> lines = Bench::PackAndRun(BRACKENFELL, folder, "", "Figures ");
    fs::remove_all(folder);
    if (lines.size() != 2) {
        throw std::runtime_error("the rounds did not print their figures");
    }
    std::pair<Figures, Figures> figures;
    for (Figures* taken : {&figures.first, &figures.second}) {
        std::istringstream line(lines[taken == &figures.first ? 0 : 1]);
        line >> taken->rssKiB >> taken->luaKiB;
    }
    return figures;
}

void AssetRounds(benchmark::State& state) {
    for (auto _ : state) {
        const auto [first, last] = Play();
        state.counters["warmRssMiB"] = first.rssKiB / 1024;
        state.counters["rssRatio"] = last.rssKiB / first.rssKiB;
        state.counters["warmLuaKiB"] = first.luaKiB;
        state.counters["lastLuaKiB"] = last.luaKiB;
    }
}

BENCHMARK(AssetRounds)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

const Bench::Counter resident(fmt::format("resident memory after round {} / after round {}",
                                          warm + measured, warm),
                              "AssetRounds", "rssRatio", Bench::AtMost(1.05));

} // namespace

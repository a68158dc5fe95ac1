// Both benchmarks start the real program, and time it by the lines that it prints.
#include "Core.Runtime/Packaging/Zip.h"
#include "Engine/Os/Files.h"
#include "Engine/Render/Window.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// 2,000 files of 100,000 bytes make the 200 MB that the unpacking target names.
constexpr int fileCount = 2000;
constexpr std::size_t fileSize = 100'000;
/// Two frames, then two delays of 0.05 s.
constexpr double prescribedWaits = 2 / 60.0 + 0.1;

// Prints the process's peak resident memory in KiB behind the word that Launch looks for, then
// quits, which ends the output that Launch is reading.
constexpr const char* mainScript = R"lua(function Main()
    print("Main " .. io.open("/proc/self/status"):read("*a"):match("VmHWM:%s*(%d+)"))
    Engine.Application.Quit(0)
end)lua";

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Deflates to about half, like a game's mix of tables, meshes and pictures.
std::string MakeContent(std::mt19937& random) {
    std::string content(fileSize, '\0');
    // Sixteen equally likely letters carry 4 bits in each 8-bit byte, hence the half.
    for (char& byte : content) {
        byte = static_cast<char>('a' + random() % 16);
    }
    return content;
}

// Built once, on the first Get, and shared by the benchmarks; its folder is deleted when the
// static object is destroyed at exit.
struct Package {
    static const Package& Get() {
        static const Package package;
        return package;
    }

    Package() {
        // Default seed, so the content is the same on every run.
        std::mt19937 random;
        for (int index = 0; index < fileCount; ++index) {
            Files::Write(fmt::format("{}/content/{}/{}", folder, index % 40, index),
                         MakeContent(random));
        }
        Files::Write(folder + "/content/Lua/Main.lua", mainScript);
        Zip::ZipAll(folder + "/content/", folder + "/package/", "SLG_");
        fs::remove_all(folder + "/content");
    }
    ~Package() { fs::remove_all(folder); }

    void Uninstall() const {
        fs::remove_all(data);
        // Flushes pending writes now, so that they don't weigh on the measurement that follows.
        sync();
    }

    // The process id keeps concurrent runs apart. This must stay declared before `data`, which is
    // built from it.
    const std::string folder = fs::temp_directory_path() / fmt::format("start-up-{}", getpid());
    const std::string data = folder + "/data";
};

struct Start {
    /// Seconds from the launch.
    double unpackingBegins = 0;
    double scriptsBegin = 0;
    double mainRuns = 0;
    double peakMebibytes = 0;
};

Start Launch(const Package& package) {
    // With exec the program replaces the shell, so pclose gets its own exit status; stderr joins
    // the pipe to be searched as well.
    const std::string command = fmt::format("exec {} run {}/package --headless --data {} 2>&1",
                                            BRACKENFELL, package.folder, package.data);
    const Clock::time_point launch = Clock::now();
    std::FILE* const output = popen(command.c_str(), "r");
    Start start;
    for (char text[4096]; std::fgets(text, sizeof text, output);) {
        const std::string_view line = text;
        // Only the first such line counts, as the start of unpacking; later ones must not move it.
        if (line.starts_with(":zipPath") && start.unpackingBegins == 0) {
            start.unpackingBegins = SecondsSince(launch);
        } else if (line.starts_with("InitLuaEngine!")) {
            start.scriptsBegin = SecondsSince(launch);
        } else if (line.starts_with("Main ")) {
            start.mainRuns = SecondsSince(launch);
            // Skips the five characters of "Main " and turns KiB into MiB: "Main 204800" gives
            // 200.
            start.peakMebibytes = std::atof(text + 5) / 1024;
        }
    }
    if (pclose(output) != 0) {
        throw std::runtime_error("failed: " + command);
    }
    return start;
}

/// In a process of its own, which has yet to load the driver.
double MeasureGlContext() {
    // The clock covers the fork, the opening of the window and the byte that the child sends once
    // it is open.
    const Clock::time_point start = Clock::now();
    int opened[2];
    if (pipe(opened) != 0) {
        throw std::runtime_error("no pipe");
    }
    const pid_t child = fork();
    if (child == 0) {
        const Window window({.headless = true});
        // _exit runs no static destructors; a normal exit would destroy the child's copy of
        // Package and delete the folder that the parent still uses.
        _exit(write(opened[1], "!", 1) != 1);
    }
    // With the parent's write end closed, a child that dies early ends the read with 0 bytes
    // instead of blocking it, and the result is 0.
    close(opened[1]);
    char sign = 0;
    const double seconds = read(opened[0], &sign, 1) == 1 ? SecondsSince(start) : 0;
    close(opened[0]);
    waitpid(child, nullptr, 0);
    return seconds;
}

void FirstStart(benchmark::State& state) {
    const Package& package = Package::Get();
    for (auto _ : state) {
        package.Uninstall();
        const Start first = Launch(package);
        // Counts from the first unpacking line to the start of the scripts, leaving out the launch
        // before it.
        state.SetIterationTime(first.scriptsBegin - first.unpackingBegins);
        // The second launch finds the data in place, so its peak is the baseline: 230 MiB against
        // 200 reports 30.
        state.counters["extraMiB"] = first.peakMebibytes - Launch(package).peakMebibytes;
    }
}

void UnzipAndSync(benchmark::State& state) {
    const Package& package = Package::Get();
    // The quotes keep the shell from expanding the asterisk; unzip matches the archives itself.
    // The sync is part of the measured time.
    const std::string command = fmt::format(
        "unzip -qq '{}/package/*.obb' -d {} 2>/dev/null && sync", package.folder, package.data);
    for (auto _ : state) {
        package.Uninstall();
        const Clock::time_point start = Clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("unzip failed");
        }
        state.SetIterationTime(SecondsSince(start));
    }
}

void LaterStart(benchmark::State& state) {
    const Package& package = Package::Get();
    // Unmeasured: it leaves the data unpacked, whichever benchmarks ran before.
    Launch(package);
    for (auto _ : state) {
        const double seconds = Launch(package).mainRuns;
        const double glContext = MeasureGlContext();
        state.SetIterationTime(seconds);
        state.counters["glContextMs"] = 1000 * glContext;
        // A launch of 350 ms with a GL context of 150 ms leaves 350 - 133.3 - 150 = 66.7 ms.
        state.counters["ownMs"] = 1000 * (seconds - prescribedWaits - glContext);
    }
}

// Manual time, since the span that matters is only part of what the loop body does.
BENCHMARK(FirstStart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(UnzipAndSync)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LaterStart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

const Bench::Ratio unpacking("unpacking 200 MB / unzip and sync", "FirstStart", "UnzipAndSync",
                             Bench::AtMost(1));
const Bench::Counter memory("MiB that unpacking adds", "FirstStart", "extraMiB", Bench::AtMost(64));
const Bench::Counter later("ms to Main beyond the waits and the GL context", "LaterStart", "ownMs",
                           Bench::AtMost(100));

} // namespace

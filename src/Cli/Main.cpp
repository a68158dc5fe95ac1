/*
 * Turns the command line into a filled PackCommand or RunCommand and executes the chosen one. The
 * option callbacks write into the command while CLI11 parses, so a bad value ends as wrong usage
 * before any work starts. Whatever a command throws is logged and becomes the failure code, while
 * a run that finishes supplies its own.
 */
#include "Cli/PackCommand.h"
#include "Cli/RunCommand.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Strings.h"

#include <CLI/CLI.hpp>

namespace {

constexpr int failure = 1;
constexpr int wrongUsage = 2;
constexpr int maxScreenSide = 8192;
constexpr float maxFrameTime = 3600;

const std::map<std::string, PlatformKind> platforms = {
    {"desktop", PlatformKind::Desktop},
    {"android", PlatformKind::Android},
    {"ios", PlatformKind::Ios},
    {"editor", PlatformKind::Editor},
};

// Text that is no number becomes 0 and fails the lower bound. The count of sides is needed as
// well: "1280" alone is both front and back, and would pass as 1280 by 1280.
void ParseSize(const std::string& text, WindowOptions& window) {
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    window.width = Strings::ParseInt(sides.front()).value_or(0);
    window.height = Strings::ParseInt(sides.back()).value_or(0);
    const auto [least, most] = std::minmax(window.width, window.height);
    if (sides.size() != 2 || least < 1 || most > maxScreenSide) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected a size like 1280x720, up to {0}x{0}", maxScreenSide));
    }
}

float ParseFrameTime(const std::string& text) {
    const float seconds = Strings::ParseFloat(text).value_or(0);
    // Written as a negation so that NaN is refused too, since every comparison with it is false.
    // Unreadable text arrives here as 0.
    if (!(seconds > 0 && seconds <= maxFrameTime)) {
        throw CLI::ValidationError("--frame-time", "expected a number of seconds, like 0.02");
    }
    return seconds;
}

void Describe(CLI::App& pack, PackCommand& command) {
    pack.add_option("PROJECT", command.project, "The folder that holds Lua/ and Assets/")
        ->required()
        ->check(CLI::ExistingDirectory);
    pack.add_option("PACKAGE", command.package, "The folder to write")->required();
}

// The callbacks hold references to `command` and run only during the parse, so it has to outlive
// this call; in `main` it does.
void Describe(CLI::App& run, RunCommand& command) {
    const auto addOption = [&run](const char* name, const char* value, const char* help,
                                  const std::function<void(const std::string&)>& take) {
        return run.add_option_function(name, take, help)->option_text(value);
    };
    run.add_option("PACKAGE", command.package, "A folder that pack wrote")
        ->required()
        ->check(CLI::ExistingDirectory);
    addOption("--data", "DIR",
              "The persistent data directory (default: $XDG_DATA_HOME/brackenfell/<the package's "
              "folder name>)",
              [&](auto& text) { command.dataDirectory = text; });
    // The membership check runs before the callback, so `at` finds its key.
    addOption("--platform", "NAME", "desktop (default), android, ios or editor", [&](auto& text) {
        command.platform = platforms.at(text);
    })->check(CLI::IsMember(platforms));
    addOption("--size", "WxH", "The device's screen",
              [&](auto& text) { ParseSize(text, command.window); });
    run.add_flag("--headless", command.window.headless,
                 "No window and no sound device; drawing still works");
    run.add_option("--frames", command.frames, "Quit after N frames")
        ->option_text("N")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    addOption("--frame-time", "S", "The clocks advance S seconds a frame, and frames do not wait",
              [&](auto& text) { command.frameTime = ParseFrameTime(text); });
    addOption("--screenshot", "FILE", "Write the last frame as PNG",
              [&](auto& text) { command.screenshot = text; });
}

} // namespace

int main(int argc, char** argv) try {
    PackCommand pack;
    RunCommand run;
    CLI::App app("The native host of a Lua-scripted strategy game", "brackenfell");
    app.require_subcommand(1);
    Describe(*app.add_subcommand("pack", "Turn a project into a package"), pack);
    Describe(*app.add_subcommand("run", "Run a package"), run);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help as a parse error too, but its exit code is 0. With the
        // others, `exit` prints the message and the code becomes 2.
        return app.exit(error) == 0 ? 0 : wrongUsage;
    }

    if (app.got_subcommand("run")) {
        return run.Execute();
    }
    // Exactly one subcommand is required, so what is not "run" is "pack" here.
    pack.Execute();
    return 0;
} catch (const std::exception& error) {
    Log::Error("brackenfell: {}", error.what());
    return failure;
}

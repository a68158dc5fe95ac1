/*
 * Listens to the log and sets each warning and error against what the test has announced.
 * Expectations are used up as lines arrive, and VerifyLog reports both the lines nobody expected
 * and the expectations still open. All of it shares one Watch, whose mutex guards every access.
 */
#include "Support/ExpectedLog.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

namespace Testing {

namespace {

struct Expectation {
    LogType type;
    std::string part;
    // Counts down to 0, when the expectation is used up and matches no more. `anyNumber` stays as
    // it is.
    int remaining;
};

struct Watch {
    std::mutex mutex;
    std::vector<Expectation> expectations;
    std::vector<std::string> lines;
    std::vector<std::string> unexpected;
};

void Expect(Expectation expectation) {
    auto& watch = Immortal<Watch>();
    const std::lock_guard lock(watch.mutex);
    watch.expectations.push_back(std::move(expectation));
}

void OnLine(LogType type, std::string_view text) {
    auto& watch = Immortal<Watch>();
    const std::lock_guard lock(watch.mutex);
    watch.lines.emplace_back(text);
    // Plain messages are kept for CountLogged but need no expectation.
    if (type == LogType::Message) {
        return;
    }
    // The first open expectation takes the line. Two separate ExpectWarning("x") calls therefore
    // cover two lines, and a third line is unexpected.
    const auto match = std::ranges::find_if(watch.expectations, [&](const Expectation& expected) {
        return expected.type == type && expected.remaining != 0 &&
               text.find(expected.part) != std::string_view::npos;
    });
    if (match == watch.expectations.end()) {
        watch.unexpected.emplace_back(text);
    } else if (match->remaining != anyNumber) {
        --match->remaining;
    }
}

} // namespace

void ExpectWarning(std::string part, int count) {
    Expect({LogType::Warning, std::move(part), count});
}

void ExpectError(std::string part, int count) {
    Expect({LogType::Error, std::move(part), count});
}

// VerifyLog does not clear `lines`, so the count includes those of earlier tests in the same
// process.
int CountLogged(std::string_view part) {
    auto& watch = Immortal<Watch>();
    const std::lock_guard lock(watch.mutex);
    return static_cast<int>(std::ranges::count_if(watch.lines, [part](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

void WatchLog() {
    Log::AddListener(&OnLine);
}

void VerifyLog() {
    auto& watch = Immortal<Watch>();
    const std::lock_guard lock(watch.mutex);
    for (const std::string& line : std::exchange(watch.unexpected, {})) {
        ADD_FAILURE() << "Unexpected in the log: " << line;
    }
    for (const Expectation& expected : std::exchange(watch.expectations, {})) {
        // Expecting 2 lines and getting 1 leaves 1, which fails. Both 0 and `anyNumber` pass, so
        // the latter also allows no line at all.
        EXPECT_LE(expected.remaining, 0) << "Missing from the log: " << expected.part;
    }
}

} // namespace Testing

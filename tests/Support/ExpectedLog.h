#pragma once

#include <string>
#include <string_view>

/// Every warning and error in the log fails the test, unless the test said that it would come.
namespace Testing {

inline constexpr int anyNumber = -1;

/// From now on, exactly `count` lines that contain `part` must come before the test ends.
void ExpectWarning(std::string part, int count = 1);
void ExpectError(std::string part, int count = 1);

/// How many lines so far, of any severity, contain `part`.
int CountLogged(std::string_view part);

/// For the test program's `main`.
void WatchLog();
void VerifyLog();

} // namespace Testing

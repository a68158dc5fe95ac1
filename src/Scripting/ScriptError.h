#pragma once

#include <stdexcept>

/// A script failed. The text holds the file, the line and the traceback.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

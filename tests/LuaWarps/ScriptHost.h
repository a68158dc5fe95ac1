#pragma once

#include "Scripting/LuaState.h"

namespace Testing {

/// Starts the scripting host on tests/scripts, whose Main.lua defines the helpers of the Lua tests.
LuaState& StartScripts();

/// The same, in the whole application: boots a desktop on which tests/scripts is installed, and
/// runs frames until start-up is over.
LuaState& StartApplication();

/// Runs the cases that the scripts have declared, one after the other, while frames go by.
void RunCases();

/// Runs a chunk and gives its first result. Starts the host if need be.
Variant RunLua(std::string_view source);

} // namespace Testing

#pragma once

#include "Engine/Input/InputEvent.h"

#include <optional>

union SDL_Event;

inline namespace Engine {

/// The engine's form of an SDL event from a window of that size; nothing for one that is not input.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vector2 windowSize);

} // namespace Engine

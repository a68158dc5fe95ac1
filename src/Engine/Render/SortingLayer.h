#pragma once

#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// The game's named layers of drawing order. They outrank sorting orders.
class SortingLayer {
public:
    /// From back to front. Those before "Default" lie behind it; if it is not named, none do.
    static void SetNames(std::vector<std::string> names);

    /// Greater is further in front; 0 for "Default" and for a name that is no layer's.
    static int GetValue(std::string_view name);
};

} // namespace Engine

/*
 * Turns a layer's place in the game's list into a number relative to "Default".
 */
#include "Engine/Render/SortingLayer.h"

#include <algorithm>

inline namespace Engine {

namespace {

std::vector<std::string> layers;
int defaultIndex = -1;

int IndexOf(std::string_view name) {
    const auto layer = std::ranges::find(layers, name);
    return layer == layers.end() ? -1 : static_cast<int>(layer - layers.begin());
}

} // namespace

void SortingLayer::SetNames(std::vector<std::string> names) {
    layers = std::move(names);
    defaultIndex = IndexOf("Default");
}

int SortingLayer::GetValue(std::string_view name) {
    const int index = IndexOf(name);
    // With Back, Default, Front the values are -1, 0 and 1. Without "Default" the index subtracted
    // is -1, so the first layer gets 1.
    return index < 0 ? 0 : index - defaultIndex;
}

} // namespace Engine

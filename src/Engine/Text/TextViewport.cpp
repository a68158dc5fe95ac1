/*
 * Picks the run of text to show in a box that may be too small for all of it. The layout is
 * reduced to a list of stops, by character or by line, and a window between two stops is fitted
 * round the caret. Each call starts from the `begin` that the last one left.
 */
#include "Engine/Text/TextViewport.h"

#include <algorithm>

inline namespace Engine {

namespace {

/// A place where the viewport can begin or end, and how far along the way of scrolling it is.
struct Stop {
    int index;
    float offset;
};

std::vector<Stop> GetCharacterStops(const TextLayout& layout) {
    const auto characters = layout.GetCharacters();
    const int length = static_cast<int>(characters.size());
    std::vector<Stop> stops;
    for (int i = 0; i <= length; ++i) {
        // A unit with no advance gives no stop, so the view cannot begin or end at one inside the
        // text.
        if (i == 0 || i == length || characters[i].advance > 0) {
            stops.push_back({i, layout.GetCaret(i).x});
        }
    }
    return stops;
}

std::vector<Stop> GetLineStops(const TextLayout& layout) {
    std::vector<Stop> stops;
    for (const TextLine& line : layout.GetLines()) {
        stops.push_back({line.begin, -line.GetTop()});
    }
    stops.push_back({layout.GetLines().back().end, -layout.GetLines().back().GetBottom()});
    return stops;
}

int FindStop(const std::vector<Stop>& stops, int index) {
    const auto stop = std::ranges::lower_bound(stops, index, {}, &Stop::index);
    return static_cast<int>(std::min(stop, stops.end() - 1) - stops.begin());
}

} // namespace

void TextViewport::Follow(int caret, const TextLayout& layout, const TextSettings& settings) {
    const std::vector<Stop> stops =
        settings.wrap ? GetLineStops(layout) : GetCharacterStops(layout);
    const float room = settings.extents[settings.wrap ? 1 : 0] * settings.pixelsPerUnit;
    const auto fits = [&](int from, int to) {
        return stops[to].offset - stops[from].offset <= room;
    };

    const int caretStop = settings.wrap ? layout.FindLine(caret) : FindStop(stops, caret);
    int first = std::min(FindStop(stops, begin), caretStop);
    // A line is in sight only if the stop after it, its lower edge, fits too.
    int last = settings.wrap ? caretStop + 1 : caretStop;
    // With stops at 0, 10, 20 and 30, room for 20 and the caret at the last, `first` moves from 0
    // to 1.
    while (first < caretStop && !fits(first, last)) {
        ++first;
    }
    while (last + 1 < std::ssize(stops) && fits(first, last + 1)) {
        ++last;
    }
    // Room left after the end of the text is filled from before it.
    while (first > 0 && fits(first - 1, last)) {
        --first;
    }
    begin = stops[first].index;
    end = stops[last].index;
}

} // namespace Engine

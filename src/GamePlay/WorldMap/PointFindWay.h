#pragma once

#include "GamePlay/WorldMap/FindWayMap.h"

#include <string>

/// Reads road graphs and their routes from the JSON texts that the map editor writes. Main thread.
///
/// A text that is not JSON, or not of the record's shape, gives null. An index that names no way
/// point is an error in the data, and throws `std::out_of_range`.
class PointFindWay final : public RefCounted {
public:
    /// A graph, `{"Points": [{"Point1": {"x", "y", "z"}, "Point2": ...}], "NearIndexs":
    /// [{"Indexs": [...]}]}`: way point i is `Points`[i] with id i, and leads to the way points
    /// that entry i of `NearIndexs` lists, in order. Its routes are then found.
    static Ref<FindWayMap> LoadPathLineConfig(const std::string& jsonStr);

    /// The way points of a graph, without their links, and routes found before: `{"Items":
    /// [{"key": "0_3", "pathLines": [0, 2, 3]}]}`.
    static Ref<FindWayMap> LoadPathLineOfflineConfig(const std::string& jsonStr,
                                                     const std::string& jsonStr2);
};

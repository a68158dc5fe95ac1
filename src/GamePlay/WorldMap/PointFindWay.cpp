/*
 * Builds way point maps from JSON text. Both loaders read the stretches into way points first,
 * since the indices elsewhere in the text name places in that list. One then links each point to
 * its neighbours and leaves the rest to `ResolvePathMap`; the other fills the path map with the
 * routes that a second text lists. Text of the wrong shape gives null, while an index outside the
 * points throws `std::out_of_range`, so a caller has to handle both.
 */
#include "GamePlay/WorldMap/PointFindWay.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace {

using Json = nlohmann::json;

/// A field of an object: null when it is missing, as the editor leaves out empty lists.
const Json* FieldOf(const Json& record, const char* name) {
    // `find` gives the end for anything but an object, so a record of another kind reads as one
    // without the field.
    const auto found = record.find(name);
    return found == record.end() || found->is_null() ? nullptr : &*found;
}

// All three axes must be there as numbers: {"x": 1, "y": 2} gives nothing rather than a z of 0.
std::optional<Vector3> ReadPoint(const Json* point) {
    if (!point || !point->is_object()) {
        return std::nullopt;
    }
    Vector3 read;
    float* axes[] = {&read.x, &read.y, &read.z};
    const char* names[] = {"x", "y", "z"};
    for (int axis = 0; axis < 3; ++axis) {
        const Json* value = FieldOf(*point, names[axis]);
        if (!value || !value->is_number()) {
            return std::nullopt;
        }
        *axes[axis] = value->get<float>();
    }
    return read;
}

/// A list of the field, each element read by `read`; an empty one when the field is missing, and
/// nothing when it or an element is of another shape.
template <class Read>
auto ReadList(const Json& record, const char* name, Read read)
    -> std::optional<std::vector<typename decltype(read(record))::value_type>> {
    // The element type is what `read` wraps in its optional, so each reader must return an
    // optional.
    std::vector<typename decltype(read(record))::value_type> list;
    const Json* field = FieldOf(record, name);
    if (!field) {
        return list;
    }
    if (!field->is_array()) {
        return std::nullopt;
    }
    for (const Json& element : *field) {
        auto each = read(element);
        if (!each) {
            // One bad element refuses the whole list. Skipping it would shift the places of those
            // after it, and indices count by place.
            return std::nullopt;
        }
        list.push_back(std::move(*each));
    }
    return list;
}

std::optional<int> ReadIndex(const Json& index) {
    // Only whole numbers pass: 2 is an index, while 2.0 and "2" refuse the list.
    return index.is_number_integer() ? std::optional(index.get<int>()) : std::nullopt;
}

std::optional<std::vector<int>> ReadIndexList(const Json& record, const char* name) {
    if (!record.is_object()) {
        return std::nullopt;
    }
    return ReadList(record, name, ReadIndex);
}

/// Null for a text that is not a JSON object.
std::optional<Json> ParseRecord(const std::string& text) {
    // With the last argument false, malformed text comes back as a discarded value instead of an
    // exception.
    Json record = Json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        return std::nullopt;
    }
    return record;
}

/// The way points of a graph, without links.
std::optional<std::vector<Ref<FindWayPoint>>> ReadPoints(const Json& group) {
    const auto pairs = ReadList(group, "Points", [](const Json& pair) {
        // A pair that is not an object passes null on, which `ReadPoint` turns into nothing.
        const auto first = ReadPoint(pair.is_object() ? FieldOf(pair, "Point1") : nullptr);
        const auto second = ReadPoint(pair.is_object() ? FieldOf(pair, "Point2") : nullptr);
        return first && second ? std::optional(PathPointPair{*first, *second}) : std::nullopt;
    });
    if (!pairs) {
        return std::nullopt;
    }
    std::vector<Ref<FindWayPoint>> points;
    for (const PathPointPair& pair : *pairs) {
        auto point = MakeRef<FindWayPoint>();
        // The size before the push is the point's own place, so ids run 0, 1, 2 in the order of
        // the text.
        point->id = static_cast<int>(points.size());
        point->point = pair;
        points.push_back(std::move(point));
    }
    return points;
}

const Ref<FindWayPoint>& PointAt(const std::vector<Ref<FindWayPoint>>& points, int index,
                                 std::string_view where) {
    // The sign is checked first, as a negative index would turn into a huge one in the cast.
    if (index < 0 || static_cast<std::size_t>(index) >= points.size()) {
        throw std::out_of_range(
            fmt::format("{} names way point {}, but there are {}", where, index, points.size()));
    }
    return points[static_cast<std::size_t>(index)];
}

} // namespace

Ref<FindWayMap> PointFindWay::LoadPathLineConfig(const std::string& jsonStr) {
    const std::optional<Json> group = ParseRecord(jsonStr);
    std::optional<std::vector<Ref<FindWayPoint>>> points;
    std::optional<std::vector<std::vector<int>>> near;
    if (group) {
        points = ReadPoints(*group);
        near = ReadList(*group, "NearIndexs",
                        [](const Json& entry) { return ReadIndexList(entry, "Indexs"); });
    }
    if (!points || !near) {
        return nullptr;
    }
    // Entry i holds the neighbours of point i. Fewer entries are fine: with two for three points,
    // the last point gets no links. A fourth entry would have no point to belong to.
    if (near->size() > points->size()) {
        throw std::out_of_range(fmt::format("NearIndexs has {} entries for {} way points",
                                            near->size(), points->size()));
    }
    // Every index first: links made before a bad one would keep their points alive.
    for (const std::vector<int>& indices : *near) {
        for (const int index : indices) {
            PointAt(*points, index, "NearIndexs");
        }
    }
    for (std::size_t i = 0; i < near->size(); ++i) {
        // Links go one way, as listed: with entries [1] and [], point 0 has point 1 near it, but
        // not the reverse. An index given twice is linked twice.
        for (const int index : (*near)[i]) {
            (*points)[i]->nearPoints.push_back((*points)[static_cast<std::size_t>(index)]);
        }
    }
    auto map = MakeRef<FindWayMap>();
    // The points are moved out, so the links have to be complete by now.
    map->ResolvePathMap(std::move(*points));
    return map;
}

Ref<FindWayMap> PointFindWay::LoadPathLineOfflineConfig(const std::string& jsonStr,
                                                        const std::string& jsonStr2) {
    const std::optional<Json> group = ParseRecord(jsonStr);
    const std::optional<Json> table = ParseRecord(jsonStr2);
    std::optional<std::vector<Ref<FindWayPoint>>> points;
    std::optional<std::vector<std::pair<std::string, std::vector<int>>>> routes;
    if (group && table) {
        points = ReadPoints(*group);
        routes = ReadList(*table, "Items", [](const Json& item) {
            const Json* key = item.is_object() ? FieldOf(item, "key") : nullptr;
            auto ids = ReadIndexList(item, "pathLines");
            // `ids` is tested before it is moved from; an item without a text key or with a bad
            // list refuses the whole table.
            return key && key->is_string() && ids
                       ? std::optional(std::pair(key->get<std::string>(), std::move(*ids)))
                       : std::nullopt;
        });
    }
    if (!points || !routes) {
        return nullptr;
    }
    auto map = MakeRef<FindWayMap>();
    for (const auto& [key, ids] : *routes) {
        auto route = MakeRef<FindWayPathLine>();
        // Ids are checked as the route is built, and the route's key goes into the error: id 3 of
        // three points throws. The map is still local then, so the caller gets none of it.
        for (const int id : ids) {
            route->Line.push_back(MakeRef<FindWayPathPair>(id, PointAt(*points, id, key)->point));
        }
        // A key that comes again replaces the earlier route.
        map->GetPathMap()->items[key] = std::move(route);
    }
    // This comes last because the routes look up their stretches in `points`, which is emptied
    // here.
    map->SetAllFindWayPoints(std::move(*points));
    return map;
}

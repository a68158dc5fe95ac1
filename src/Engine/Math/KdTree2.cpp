/*
 * Answers nearest-neighbour queries with a nanoflann tree over points kept as a flat list of
 * coordinates. Add only appends and marks the tree stale; FindNearest rebuilds it if needed, lets
 * nanoflann feed candidates to Nearest, and translates the resulting point indices into keys. The
 * index and distance buffers live in Index, so searches reuse their memory.
 */
#include "Engine/Math/KdTree2.h"

#include <nanoflann.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

inline namespace Engine {

namespace {

/// How the tree reads our points.
struct Points {
    // A reference, so points added later are seen without copying. Coordinates alternate x and y:
    // point 3 is at elements 6 and 7.
    const std::vector<float>& coordinates;

    std::size_t kdtree_get_point_count() const { return coordinates.size() / 2; }
    float kdtree_get_pt(std::uint32_t index, std::size_t axis) const {
        return coordinates[2 * index + axis];
    }
    template <class Box>
    bool kdtree_get_bbox(Box& /*box*/) const {
        // False tells nanoflann to compute the bounding box itself.
        return false;
    }
};

/// The nearest points so far, ordered by distance and then by index, below a strict limit.
class Nearest {
public:
    using DistanceType = float;
    using IndexType = std::uint32_t;
    using CountType = std::size_t;

    Nearest(std::vector<std::uint32_t>& indices, std::vector<float>& distances,
            std::size_t capacity, float limit)
        : indices(indices), distances(distances), capacity(capacity), limit(limit) {
        indices.clear();
        distances.clear();
    }

    bool full() const { return indices.size() == capacity; }

    bool addPoint(float distance, std::uint32_t index) {
        // The negated comparison turns away NaN distances as well. Returning true, here and below,
        // lets the search go on.
        if (!(distance < limit) || capacity == 0) {
            return true;
        }
        // Walks back from the end to keep the order. With room for two and distances 1 and 4 held,
        // a new 2 gets place 1 and pushes out the 4.
        std::size_t place = indices.size();
        while (place > 0 && (distances[place - 1] > distance ||
                             (distances[place - 1] == distance && indices[place - 1] > index))) {
            --place;
        }
        if (place == capacity) {
            return true;
        }
        if (full()) {
            indices.pop_back();
            distances.pop_back();
        }
        indices.insert(indices.begin() + static_cast<std::ptrdiff_t>(place), index);
        distances.insert(distances.begin() + static_cast<std::ptrdiff_t>(place), distance);
        return true;
    }

    /// What a point must come under to be taken. Once full, a point as far as the farthest one
    /// still passes, so that the earlier of two equally near points wins.
    float worstDist() const {
        if (!full() || capacity == 0) {
            return limit;
        }
        // nanoflann passes on only points strictly below this bound. The next float above the
        // farthest distance lets ties through to addPoint, which settles them by index; the
        // minimum keeps the caller's limit strict.
        return std::min(limit, std::nextafter(distances.back(), std::numeric_limits<float>::max()));
    }

private:
    std::vector<std::uint32_t>& indices;
    std::vector<float>& distances;
    std::size_t capacity;
    float limit;
};

using Tree = nanoflann::KDTreeSingleIndexAdaptor<
    nanoflann::L2_Simple_Adaptor<float, Points, float, std::uint32_t>, Points, 2, std::uint32_t>;

} // namespace

struct KdTree2::Index {
    Index(const KdTree2& owner, int bucketCapacity)
        : points{owner.coordinates},
          tree(2, points,
               nanoflann::KDTreeSingleIndexAdaptorParams(
                   static_cast<std::size_t>(std::max(bucketCapacity, 1)),
                   nanoflann::KDTreeSingleIndexAdaptorFlags::SkipInitialBuildIndex)) {}

    // Must be declared before tree, which is constructed from it and keeps referring to it.
    Points points;
    Tree tree;
    std::vector<std::uint32_t> indices;
    std::vector<float> distances;
};

KdTree2::KdTree2(int bucketCapacity) : index(std::make_unique<Index>(*this, bucketCapacity)) {}

// Defined here because unique_ptr can delete Index only where the type is complete.
KdTree2::~KdTree2() = default;

void KdTree2::Add(float x, float y, int key) {
    coordinates.push_back(x);
    coordinates.push_back(y);
    keys.push_back(key);
    built = false;
}

void KdTree2::FindNearest(float x, float y, int count, float limit, std::vector<int>& found) {
    found.clear();
    if (keys.empty() || count <= 0) {
        return;
    }
    // Many additions thus cost a single build, made by the next search that has points and a
    // positive count.
    if (!built) {
        index->tree.buildIndex();
        built = true;
    }
    Nearest nearest(index->indices, index->distances, static_cast<std::size_t>(count), limit);
    const float query[2] = {x, y};
    index->tree.findNeighbors(nearest, query, nanoflann::SearchParams());
    for (const std::uint32_t each : index->indices) {
        // Point indices match positions in keys, since Add appends one key per coordinate pair.
        found.push_back(keys[each]);
    }
}

} // namespace Engine

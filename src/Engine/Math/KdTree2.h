#pragma once

#include <memory>
#include <vector>

inline namespace Engine {

/// Points of the plane, each with an integer key, and their nearest neighbours. Adding points
/// leaves the tree to be built again by the next search, so add them all before searching. Not
/// for several threads at once.
class KdTree2 {
public:
    /// A leaf of the tree holds up to `bucketCapacity` points (at least one).
    explicit KdTree2(int bucketCapacity);
    KdTree2(const KdTree2&) = delete;
    KdTree2& operator=(const KdTree2&) = delete;
    ~KdTree2();

    /// A key may come any number of times.
    void Add(float x, float y, int key);
    int GetCount() const { return static_cast<int>(keys.size()); }

    /// Replaces the contents of `found` with the keys of at most `count` points nearest to (x, y)
    /// whose squared distance from it is below `limit`, nearest first; of equally near points the
    /// one added first comes first. Once warm it allocates only when `found` must grow.
    void FindNearest(float x, float y, int count, float limit, std::vector<int>& found);

private:
    struct Index;

    std::vector<float> coordinates;
    std::vector<int> keys;
    std::unique_ptr<Index> index;
    bool built = false;
};

} // namespace Engine

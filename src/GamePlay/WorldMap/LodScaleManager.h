#pragma once

#include "Engine/Base/Handle.h"

inline namespace Engine {
class SceneObject;
}

/// A curve of the camera: value(h) = max(0, a·h² + b·h).
struct LodScaleRatio {
    float a = 0;
    float b = 0;

    float Evaluate(float h) const;
};

/// How the objects of one scale configuration follow the camera: by its field of view while that
/// is below `maxFov`, and then by its height, with a curve for each detail level from 1 to 5.
struct LodScaleRatioGroup {
    static constexpr int levelCount = 5;

    LodScaleRatio fovRatio;
    LodScaleRatio lodRatio[levelCount];
};

/// The camera as the scripts last pushed it: all zero until they do.
struct LodScaleData {
    float maxFov = 0;
    int lod = 0;
    float y = 0;
    float fov = 0;
};

/// The map objects whose uniform scale follows the camera's zoom. The scripts register an object
/// under a scale configuration, set the configurations' curves, and push the camera whenever the
/// view changes; nothing runs per frame.
///
/// Ids count from 0 and are recycled, the last freed first; what an id held lives for the whole
/// run. An id is free only after `Remove`, also once its object has ended: scripts name ids, which
/// are reused, and an id freed for them could be removed again under its next owner. Leaving the
/// active list costs the same however many objects are in it. Each configuration's value is worked
/// out once for the camera of the last `Scale`, and kept until the next: `ScaleOne` and `Enable`
/// take it as it stands. A configuration that was never set, or a detail level outside 1 to 5 where
/// the height decides, throws `std::out_of_range` from whatever needed its value. Ids that were
/// never handed out are ignored. Main thread.
class LodScaleManager {
public:
    LodScaleManager() = delete;

    /// Registers the object's transform under `scaleCfgId`, with `scaleValue` as its base scale,
    /// and enables it. Without an object the id keeps the transform and configuration it had. When
    /// the first scaling throws, the id is free again before the error leaves.
    static int New(const Handle<SceneObject>& go, int scaleCfgId, float scaleValue);

    /// Joins the active list, unless it is there; scales the object at once when some
    /// configuration exists and the scripts have pushed a detail level above 0.
    static void Enable(int id);
    static void Disable(int id);
    /// Disables the id, lets its transform go and frees the id.
    static void Remove(int id);
    static void SetDefaultScale(int id, float scale);

    /// Make the configuration on first use. The cached value stays until the next `Scale`.
    static void SetFovRatio(int id, float a, float b);
    static void SetLodRatio(int id, int lod, float a, float b);

    /// Takes the camera, forgets every cached value and scales the active objects in the order
    /// they were enabled.
    static void Scale(float maxFov, int lod, float y, float fov);
    /// Takes the camera and scales one object, with the values cached so far.
    static void ScaleOne(int id, float maxFov, int lod, float y, float fov);

    /// The configuration's value for the camera, worked out on first use after a `Scale`.
    static float GetScaleValue(int id);
};

#pragma once

#include "GamePlay/Widgets/MoveSprite.h"

#include <string>
#include <vector>

/// Makes reward icons fly from where a thing is to where it is counted. Each emission loads
/// `count` copies of a template, scatters them around the source and flies them to the target,
/// where they are destroyed; the one shared emitter steps every icon on the fixed step. Main
/// thread.
class MoveSpriteEmitter : public RefCounted {
public:
    /// The icons of one emission.
    struct SpriteGroup : RefCounted {
        std::vector<Ref<MoveSprite>> sprites;
        int pendingLoads = 0;
        bool needRemove = false;
        bool removed = false;
    };

    /// Creates the shared emitter on first use, steps it and finds its canvases.
    static Ref<MoveSpriteEmitter> GetInstance();

    /// The shared emitter goes once nothing is in flight; the next `GetInstance` makes another.
    void Release() { waitForRelease = true; }

    /// `worldTrans`'s position in the local space of the forward canvas.
    Vector2 World2UI(const Handle<Transform>& worldTrans) const;

    // These two are accepted and do nothing.
    void EmitterW2W(Vector3 sourceWorldPos, bool randomSource, Vector3 targetWorldPos,
                    const std::string& path, int count, const std::string& stateName,
                    const AnimationCurve& curveOut, const AnimationCurve& curveMove,
                    float time = 0.3f, float time2 = 0.3f, int xRange = 10, int yRange = 100,
                    bool isRandomRotate = true, int randomType = 1, int sortingOrder = 0);
    void EmitterW2S(Vector3 sourceWorldPos, bool randomSource, Vector3 targetScreenPos,
                    const std::string& path, int count, const std::string& stateName,
                    const AnimationCurve& curveOut, const AnimationCurve& curveMove,
                    float time = 0.3f, float time2 = 0.3f, int xRange = 10, int yRange = 100,
                    bool isRandomRotate = true, int randomType = 1, int sortingOrder = 0);

    /// From a scene object to a UI element, on the world-space canvas.
    void EmitterW2UIInWorld(const Handle<Transform>& sourceTrans, bool randomSource,
                            const Handle<Transform>& targetTrans, const std::string& path,
                            int count, const std::string& stateName, const AnimationCurve& curveOut,
                            const AnimationCurve& curveMove, float timeOut = 0.3f,
                            float timeMove = 0.3f, float xRange = 10, float yRange = 100,
                            float scale = 1, bool isRandomRotate = true, int randomType = 1,
                            int sortingOrder = 0);
    /// From a scene object to a UI element, on the forward UI canvas.
    void EmitterW2UIInUI(const Handle<Transform>& sourceTrans, bool randomSource,
                         const Handle<Transform>& targetTrans, const std::string& path, int count,
                         const std::string& stateName, const AnimationCurve& curveOut,
                         const AnimationCurve& curveMove, float timeOut = 0.3f,
                         float timeMove = 0.3f, float xRange = 10, float yRange = 100,
                         bool isRandomRotate = true, int randomType = 1, int sortingOrder = 0);
    /// From a UI element to a UI element, on the forward UI canvas.
    void EmitterUI2UI(const Handle<Transform>& sourceTrans, bool randomSource,
                      const Handle<Transform>& targetTrans, const std::string& path, int count,
                      const std::string& stateName, const AnimationCurve& curveOut,
                      const AnimationCurve& curveMove, float timeOut = 0.3f, float timeMove = 0.3f,
                      float xRange = 10, float yRange = 100, float scale = 1,
                      bool isRandomRotate = true, int randomType = 1, int sortingOrder = 0);

    /// One fixed step of every icon.
    void FixedUpdate();

    /// The emissions in flight, for tests.
    const std::vector<Ref<SpriteGroup>>& GetGroups() const { return spriteGroup; }

    /// The main UI canvas, whose camera projects UI positions.
    Handle<Canvas> canvas;

private:
    struct Emission;

    void Emit(Emission emission);
    void Create(const std::shared_ptr<const Emission>& shared, const Ref<SpriteGroup>& group,
                const Handle<SceneObject>& instance);
    void Loaded(const Ref<SpriteGroup>& group);
    /// A UI element's world position as the main camera sees the point that `canvas` shows there.
    std::optional<Vector3> UIToWorld(Vector3 uiPosition) const;
    std::optional<Vector3> WorldToUI(Vector3 worldPosition) const;
    /// Where a UI element of `canvas` stands on the forward canvas; throws without a main camera.
    Vector3 ForwardPointOf(const Handle<Transform>& element) const;
    const Handle<Canvas>& GetWorldCanvas();
    bool IsStepped() const;

    Handle<Canvas> forwardCanvas;
    Handle<Canvas> worldCanvas;
    std::vector<Ref<SpriteGroup>> spriteGroup;
    bool waitForRelease = false;
};

/*
 * Turns an emission request into a group of asynchronously loaded icons and steps them until the
 * last is gone. The emitter methods that do work convert their end points, fill an Emission and
 * pass it to Emit; each finished load reaches Loaded, then Create, which places the icon, may
 * scatter it first, and schedules its flight. FixedUpdate, registered with GameManager by
 * GetInstance, moves the icons and drops finished groups. A group ends only when it has neither
 * icons nor pending loads, and its removed flag tells late callbacks to do nothing.
 */
#include "GamePlay/Widgets/MoveSpriteEmitter.h"

#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Math/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "GamePlay/App/GameManager.h"
#include "GamePlay/Facade/GameHelper.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <stdexcept>

/// What one emission call asked for.
struct MoveSpriteEmitter::Emission {
    bool isWorld = false;
    // In the local space of the canvas that the icons are put under, except that a world emission
    // passes the source's world position.
    Vector3 source;
    // Read only by UI emissions, as a point fixed at the time of the call; world emissions leave
    // it unset and follow targetTrans instead.
    Vector3 target;
    Handle<Transform> targetTrans;
    // Makes the icon move to a scattered point around the source before it flies to the target.
    bool randomSource = false;
    std::string path;
    int count = 0;
    std::string stateName;
    AnimationCurve curveOut;
    AnimationCurve curveMove;
    float timeOut = 0;
    float timeMove = 0;
    // The two ranges are half-sizes in x and y for random type 1; for other types they are the
    // inner and outer half-size of a square ring.
    float xRange = 0;
    float yRange = 0;
    float scale = 1;
    bool isRandomRotate = true;
    int randomType = 1;
    int sortingOrder = 0;
};

namespace {

Ref<MoveSpriteEmitter>& Shared() {
    // Allocated and never freed, so no destructor runs for it at exit. The reference lets the
    // emitter clear the shared instance itself.
    static auto& instance = *new Ref<MoveSpriteEmitter>();
    return instance;
}

Handle<Canvas> FindCanvas(std::string_view path) {
    const Handle<SceneObject> object = SceneObject::Find(path);
    return object ? object->GetComponent<Canvas>() : nullptr;
}

template <class T>
T Need(const std::optional<T>& value, std::string_view what) {
    // Turns a missing value into an exception that names it, so an emission that lacks a camera
    // stops before anything is loaded.
    if (!value) {
        throw std::runtime_error(fmt::format("flying icons need {}", what));
    }
    return *value;
}

const Handle<Canvas>& Need(const Handle<Canvas>& canvas, std::string_view name) {
    if (!canvas) {
        throw std::runtime_error(fmt::format("flying icons need the canvas \"{}\"", name));
    }
    // Returns the caller's own handle by reference, so the argument must outlive the use of the
    // result.
    return canvas;
}

/// Uniform in the rectangle of the half-sizes for type 1, else in one of four bands around it.
Vector3 ScatterOffset(int randomType, float xRange, float yRange) {
    Random& random = Random::Shared();
    if (randomType == 1) {
        return {random.Range(-xRange, xRange), random.Range(-yRange, yRange), 0};
    }
    // With an xRange of 50 and a yRange of 80, the right band has x from 50 to 80 and y from -80
    // to 80, and the upper one has x from -50 to 50 and y from 50 to 80. The side bands take the
    // corners, so the four cover the ring without overlapping.
    switch (random.Range(1, 5)) {
    case 1: return {random.Range(xRange, yRange), random.Range(-yRange, yRange), 0};
    case 2: return {random.Range(-xRange, -yRange), random.Range(-yRange, yRange), 0};
    case 3: return {random.Range(-xRange, xRange), random.Range(xRange, yRange), 0};
    default: return {random.Range(-xRange, xRange), random.Range(-xRange, -yRange), 0};
    }
}

} // namespace

Ref<MoveSpriteEmitter> MoveSpriteEmitter::GetInstance() {
    Ref<MoveSpriteEmitter>& instance = Shared();
    if (instance) {
        return instance;
    }
    // Runs for the first call, and again after a released emitter has cleared the shared instance.
    // The step is registered once per instance, and FixedUpdate takes it off again on release.
    instance = MakeRef<MoveSpriteEmitter>();
    GameManager::GetInstance()->AddFixedUpdateDelegate(
        {instance.Get(), &MoveSpriteEmitter::FixedUpdate});
    if (!instance->canvas) {
        instance->canvas = FindCanvas("UI/Canvas");
    }
    if (!instance->forwardCanvas) {
        // Looked up only when the instance is made. If the canvas is not there yet, the handle
        // stays empty here and conversions that need it throw.
        instance->forwardCanvas = FindCanvas("UI/CanvasForward");
    }
    return instance;
}

Vector2 MoveSpriteEmitter::World2UI(const Handle<Transform>& worldTrans) const {
    const Vector3 point = worldTrans->GetPosition();
    const Vector3 local = Need(WorldToUI(point), "a main camera");
    return {local.x, local.y};
}

std::optional<Vector3> MoveSpriteEmitter::WorldToUI(Vector3 worldPosition) const {
    const Handle<Canvas>& forward = Need(forwardCanvas, "UI/CanvasForward");
    const std::optional<Vector2> local = GameHelper::TranslatePointFromWorldToUI(
        forward->GetWorldCamera(), Camera::GetMain(), Handle<Transform>(&forward->GetTransform()),
        worldPosition);
    // The z is set to 0, so the point lies in the canvas's own plane.
    return local ? std::optional(Vector3(local->x, local->y, 0)) : std::nullopt;
}

std::optional<Vector3> MoveSpriteEmitter::UIToWorld(Vector3 uiPosition) const {
    const Handle<Camera> main = Camera::GetMain();
    if (!main) {
        return std::nullopt;
    }
    const Vector2 screen =
        RectTransform::WorldToScreen(uiPosition, canvas ? canvas->GetWorldCamera() : nullptr);
    // The depth is the distance along z alone: a main camera at z = -10 and an element at z = 5
    // give 15.
    const float depth = std::abs(main->GetTransform().GetPosition().z - uiPosition.z);
    return main->ScreenToWorldPoint({screen.x, screen.y, depth});
}

Vector3 MoveSpriteEmitter::ForwardPointOf(const Handle<Transform>& element) const {
    // Goes from the element to the screen, into the main camera's world, and from there into the
    // forward canvas's local space, so that elements of another canvas get a matching point.
    return Need(WorldToUI(Need(UIToWorld(element->GetPosition()), "a main camera")),
                "a main camera");
}

const Handle<Canvas>& MoveSpriteEmitter::GetWorldCanvas() {
    // Searched for again at each call while it is empty, so a canvas that appears later is still
    // found.
    if (!worldCanvas) {
        worldCanvas = FindCanvas("WorldSpaceCanvas");
    }
    return worldCanvas;
}

void MoveSpriteEmitter::EmitterW2W(Vector3, bool, Vector3, const std::string&, int,
                                   const std::string&, const AnimationCurve&, const AnimationCurve&,
                                   float, float, int, int, bool, int, int) {}

void MoveSpriteEmitter::EmitterW2S(Vector3, bool, Vector3, const std::string&, int,
                                   const std::string&, const AnimationCurve&, const AnimationCurve&,
                                   float, float, int, int, bool, int, int) {}

void MoveSpriteEmitter::EmitterW2UIInWorld(const Handle<Transform>& sourceTrans, bool randomSource,
                                           const Handle<Transform>& targetTrans,
                                           const std::string& path, int count,
                                           const std::string& stateName,
                                           const AnimationCurve& curveOut,
                                           const AnimationCurve& curveMove, float timeOut,
                                           float timeMove, float xRange, float yRange, float scale,
                                           bool isRandomRotate, int randomType, int sortingOrder) {
    // Besides checking, this call fills worldCanvas, which Create reads directly without
    // searching. It throws before any load starts.
    Need(GetWorldCanvas(), "WorldSpaceCanvas");
    Emit({.isWorld = true,
          .source = sourceTrans->GetPosition(),
          .targetTrans = targetTrans,
          .randomSource = randomSource,
          .path = path,
          .count = count,
          .stateName = stateName,
          .curveOut = curveOut,
          .curveMove = curveMove,
          .timeOut = timeOut,
          .timeMove = timeMove,
          .xRange = xRange,
          .yRange = yRange,
          .scale = scale,
          .isRandomRotate = isRandomRotate,
          .randomType = randomType,
          .sortingOrder = sortingOrder});
}

void MoveSpriteEmitter::EmitterW2UIInUI(
    const Handle<Transform>& sourceTrans, bool randomSource, const Handle<Transform>& targetTrans,
    const std::string& path, int count, const std::string& stateName,
    const AnimationCurve& curveOut, const AnimationCurve& curveMove, float timeOut, float timeMove,
    float xRange, float yRange, bool isRandomRotate, int randomType, int sortingOrder) {
    // Converted once, at the call: a source that moves while the icons load does not shift where
    // they appear.
    const Vector3 source = Need(WorldToUI(sourceTrans->GetPosition()), "a main camera");
    Emit({.source = source,
          .target = ForwardPointOf(targetTrans),
          .randomSource = randomSource,
          .path = path,
          .count = count,
          .stateName = stateName,
          .curveOut = curveOut,
          .curveMove = curveMove,
          .timeOut = timeOut,
          .timeMove = timeMove,
          .xRange = xRange,
          .yRange = yRange,
          .isRandomRotate = isRandomRotate,
          .randomType = randomType,
          .sortingOrder = sortingOrder});
}

void MoveSpriteEmitter::EmitterUI2UI(const Handle<Transform>& sourceTrans, bool randomSource,
                                     const Handle<Transform>& targetTrans, const std::string& path,
                                     int count, const std::string& stateName,
                                     const AnimationCurve& curveOut,
                                     const AnimationCurve& curveMove, float timeOut, float timeMove,
                                     float xRange, float yRange, float scale, bool isRandomRotate,
                                     int randomType, int sortingOrder) {
    // Both ends are taken at the call, so neither follows its element afterwards.
    Emit({.source = ForwardPointOf(sourceTrans),
          .target = ForwardPointOf(targetTrans),
          .randomSource = randomSource,
          .path = path,
          .count = count,
          .stateName = stateName,
          .curveOut = curveOut,
          .curveMove = curveMove,
          .timeOut = timeOut,
          .timeMove = timeMove,
          .xRange = xRange,
          .yRange = yRange,
          .scale = scale,
          .isRandomRotate = isRandomRotate,
          .randomType = randomType,
          .sortingOrder = sortingOrder});
}

void MoveSpriteEmitter::Emit(Emission emission) {
    if (emission.count <= 0 || emission.path.empty()) {
        return;
    }
    const Ref<SpriteGroup> group = MakeRef<SpriteGroup>();
    // The full count is set before the first load is asked for. Counting up in the loop would let
    // an early finish reach 0 and retire the group while other loads are still to come.
    group->pendingLoads = emission.count;
    spriteGroup.push_back(group);
    // Its curves move into the one copy that the icons share.
    const auto shared = std::make_shared<const Emission>(std::move(emission));
    const Ref<ResourceHelper> resources = ResourceHelper::GetInstance();
    // Reads the count from the shared copy, since the parameter has been moved from.
    for (int i = 0; i < shared->count; ++i) {
        resources->LoadGameObjectAsync(shared->path, true,
                                       {this,
                                        [this, shared, group](const Handle<SceneObject>& instance) {
                                            // Counts down before Create runs. For a single load
                                            // this brings the count to 0 with no icon yet and
                                            // marks the group for removal; Create then takes the
                                            // mark back. If the instance is empty the mark stays,
                                            // and the next step drops the group.
                                            Loaded(group);
                                            if (instance) {
                                                Create(shared, group, instance);
                                            }
                                        }},
                                       {this, [this, group] { Loaded(group); }});
    }
}

void MoveSpriteEmitter::Loaded(const Ref<SpriteGroup>& group) {
    // Covers the group whose last load ends with no icon left, which FixedUpdate would not mark,
    // as it sets the flag only when it erases an icon.
    if (--group->pendingLoads == 0 && group->sprites.empty()) {
        group->needRemove = true;
    }
}

void MoveSpriteEmitter::Create(const std::shared_ptr<const Emission>& shared,
                               const Ref<SpriteGroup>& group, const Handle<SceneObject>& instance) {
    const Emission& emission = *shared;
    const Handle<Canvas>& parent = emission.isWorld ? worldCanvas : forwardCanvas;
    if (group->removed || !parent) {
        // Without a group to step it or a canvas to hold it, the instance would stay in the scene,
        // so it is destroyed here.
        Object::Destroy(instance);
        return;
    }
    if (emission.scale != 1) {
        Transform& transform = instance->GetTransform();
        // Multiplies the instance's own scale: 0.5 on an instance scaled to 2 gives 1.
        transform.SetLocalScale(transform.GetLocalScale() * emission.scale);
    }
    const Handle<Transform> under(&parent->GetTransform());
    Ref<MoveSprite> sprite;
    if (emission.isWorld) {
        sprite = MakeRef<MoveSpriteWorld>(instance, under, emission.source, emission.stateName,
                                          emission.isRandomRotate, emission.sortingOrder, canvas);
    } else {
        sprite = MakeRef<MoveSpriteUI>(instance, under, emission.source, emission.stateName,
                                       emission.isRandomRotate, emission.sortingOrder);
    }
    // Takes back the mark that Loaded may have set just before, or the next step would drop the
    // group with this icon in it.
    group->needRemove = false;
    group->sprites.push_back(sprite);

    const Vector3 offset = ScatterOffset(emission.randomType, emission.xRange, emission.yRange);
    float delay = 0;
    if (emission.randomSource) {
        sprite->MoveTo(nullptr, emission.source + offset,
                       MoveSprite::SharedCurve(shared, &emission.curveOut), emission.timeOut,
                       false);
        // Leaves 0.1 s after the scatter move: with a timeOut of 0.3 the flight starts at 0.4.
        // Without a scatter the delay is 0.
        delay = emission.timeOut + 0.1f;
    }
    // The icon, its canvas or the emitter may be gone by then.
    const auto fly = [this, sprite, parent, group, target = emission.target,
                      targetTrans = emission.targetTrans,
                      curve = MoveSprite::SharedCurve(shared, &emission.curveMove),
                      time = emission.timeMove, isWorld = emission.isWorld] {
        // The captured references keep the group and the sprite object alive, but not the scene
        // objects behind them, so those are checked when the delay ends.
        if (group->removed || !parent || !sprite->IsAlive()) {
            return;
        }
        if (isWorld) {
            // The zero point is only the fallback for when the target yields no ground point. The
            // move destroys the icon on arrival, which is how a group empties.
            sprite->MoveTo(targetTrans, Vector3::Zero(), curve, time, true);
        } else {
            sprite->MoveTo(nullptr, target, curve, time, true);
        }
    };
    if (emission.isWorld) {
        Tweens::DelayedCall(delay, {this, fly}, true);
    } else {
        GameHelper::DelayedCall(delay, {this, fly});
    }
}

void MoveSpriteEmitter::FixedUpdate() {
    // Both loops run backwards, so that erasing an entry shifts only those already visited.
    for (std::size_t g = spriteGroup.size(); g-- > 0;) {
        // A reference of its own keeps the group, and the sprites list bound to it, alive after
        // the group is erased below.
        const Ref<SpriteGroup> group = spriteGroup[g];
        std::vector<Ref<MoveSprite>>& sprites = group->sprites;
        for (std::size_t i = sprites.size(); i-- > 0;) {
            if (!sprites[i]->FixedUpdate()) {
                sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(i));
                // An empty group with loads pending must stay. With two loads, if the first icon
                // is gone before the second load ends, this stays false; should that load then
                // fail, Loaded sets the mark.
                group->needRemove = sprites.empty() && group->pendingLoads == 0;
            }
        }
        if (group->needRemove) {
            // Set before the group leaves the list, because delayed flights may still hold it and
            // look at this flag.
            group->removed = true;
            spriteGroup.erase(spriteGroup.begin() + static_cast<std::ptrdiff_t>(g));
        }
    }
    // A requested release waits until the last group has gone, so icons in flight still finish.
    if (spriteGroup.empty() && waitForRelease) {
        GameManager::GetInstance()->RemoveFixedUpdateDelegate(
            {this, &MoveSpriteEmitter::FixedUpdate});
        // Clears the shared instance only if it is this emitter, so that another one in its place
        // is kept. Clearing may drop the last reference to this object, so no member may be used
        // after it.
        if (Shared().Get() == this) {
            Shared() = nullptr;
        }
    }
}

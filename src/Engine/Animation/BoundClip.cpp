/*
 * Writes a clip's tracks to components that are looked up once, at construction. `Mix` handles
 * values that can be blended, and `Switch` handles sprites and active flags. Both go through the
 * targets in the order of the tracks, so where two tracks write the same property the later is
 * applied on top. Blending starts from what the component holds at that moment; no earlier pose is
 * remembered.
 */
#include "Engine/Animation/BoundClip.h"

#include "Engine/Animation/AnimationTrack.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

inline namespace Engine {

/// One track and the components that it writes to.
class BoundClip::Target {
public:
    // `track` is a reference into the clip, which the `BoundClip` keeps referenced. Components
    // added after binding are not picked up. `renderer` must stay declared before
    // `spriteRenderer`, which is initialized from it.
    Target(const AnimationTrack& track, SceneObject& object)
        : track(track), object(object), group(object.GetComponent<CanvasGroup>()),
          graphic(object.GetComponent<Graphic>()), renderer(object.GetComponent<Renderer>()),
          spriteRenderer(renderer.As<SpriteRenderer>()) {}

    void Mix(float time, float weight) const {
        if (object) {
            const Moment moment{time, weight, track.interpolation};
            Move(object->GetTransform(), moment);
            Tint(moment);
        }
    }

    // The sprite goes first, so an object that is switched on already has its picture when its
    // scripts wake.
    void Switch(float time) const {
        ShowSprite(time);
        if (track.active && object) {
            object->SetActive(track.active.Sample(time));
        }
    }

private:
    struct Moment {
        template <class T>
        T Mix(const T& present, const Keys<T>& keys) const {
            const T wanted = keys.Sample(time, interpolation);
            // From 2 towards 10 at weight 0.25 gives 4. Full weight returns the sampled value
            // itself, independent of the present one.
            return weight < 1 ? present + (wanted - present) * weight : wanted;
        }

        float time;
        float weight;
        Interpolation interpolation;
    };

    void Move(Transform& transform, const Moment& moment) const {
        if (track.localPosition) {
            transform.SetLocalPosition(
                moment.Mix(transform.GetLocalPosition(), track.localPosition));
        }
        if (track.localEulerAngles) {
            // Keys are sampled as angles, so halfway between 0 and 360 is 180. Only the fade
            // between two poses goes through quaternions, where those two ends would be the same
            // rotation.
            const Quaternion wanted =
                Quaternion::Euler(track.localEulerAngles.Sample(moment.time, moment.interpolation));
            transform.SetLocalRotation(
                moment.weight < 1
                    ? Quaternion::Slerp(transform.GetLocalRotation(), wanted, moment.weight)
                    : wanted);
        }
        if (track.localScale) {
            transform.SetLocalScale(moment.Mix(transform.GetLocalScale(), track.localScale));
        }
        if (track.anchoredPosition || track.sizeDelta) {
            // On an object with a plain transform these keys have no effect.
            if (auto* const rect = dynamic_cast<RectTransform*>(&transform)) {
                MoveRect(*rect, moment);
            }
        }
    }

    void MoveRect(RectTransform& rect, const Moment& moment) const {
        if (track.anchoredPosition) {
            rect.SetAnchoredPosition(
                moment.Mix(rect.GetAnchoredPosition(), track.anchoredPosition));
        }
        if (track.sizeDelta) {
            rect.SetSizeDelta(moment.Mix(rect.GetSizeDelta(), track.sizeDelta));
        }
    }

    // Alpha comes after colour, or the colour's own alpha would overwrite it. With a canvas group
    // the alpha goes there and the colour keeps its own; without one the colour is read again,
    // including what was just written.
    void Tint(const Moment& moment) const {
        if (track.color) {
            SetColor(moment.Mix(GetColor(), track.color));
        }
        if (track.alpha && group) {
            group->SetAlpha(moment.Mix(group->GetAlpha(), track.alpha));
        } else if (track.alpha) {
            const Color color = GetColor();
            SetColor(color.WithAlpha(moment.Mix(color.a, track.alpha)));
        }
    }

    // Must try the components in the same order as `SetColor`, or a fade would mix from one
    // component's colour and write to another. The sprite renderer goes before the general case
    // because `renderer` refers to it as well.
    Color GetColor() const {
        if (graphic) {
            return graphic->GetColor();
        }
        if (spriteRenderer) {
            return spriteRenderer->color;
        }
        return renderer ? renderer->GetMaterial()->GetMainColor() : Color::White();
    }

    void SetColor(Color color) const {
        if (graphic) {
            graphic->SetColor(color);
        } else if (spriteRenderer) {
            spriteRenderer->color = color;
        } else if (renderer) {
            renderer->GetMaterial()->SetMainColor(color);
        }
    }

    // Keyed sprites win over frames. At 12 frames a second, 0.3 seconds gives 3.6 and so frame 3.
    // The clamp keeps the last frame up when the clip runs longer than its frames.
    void ShowSprite(float time) const {
        if (track.sprite) {
            SetSprite(track.sprite.Sample(time));
        } else if (const int count = static_cast<int>(track.frames.size()); count > 0) {
            SetSprite(track.frames[Clamp(FloorToInt(time * track.frameRate), 0, count - 1)]);
        }
    }

    void SetSprite(const Ref<Sprite>& sprite) const {
        if (spriteRenderer) {
            spriteRenderer->sprite = sprite;
        } else if (const Handle<Image> image = graphic.As<Image>()) {
            // A graphic that is not an image is left alone.
            image->SetSprite(sprite);
        }
    }

    const AnimationTrack& track;
    Handle<SceneObject> object;
    Handle<CanvasGroup> group;
    Handle<Graphic> graphic;
    Handle<Renderer> renderer;
    Handle<SpriteRenderer> spriteRenderer;
};

BoundClip::BoundClip(Ref<AnimationClip> source, const SceneObject& root) : clip(std::move(source)) {
    Transform& top = root.GetTransform();
    for (const AnimationTrack& track : clip->GetTracks()) {
        // An empty path means the root. A path that leads nowhere adds no target, so there may be
        // fewer targets than tracks.
        if (const Handle<Transform> found = track.path.empty() ? &top : top.Find(track.path)) {
            targets.emplace_back(track, found->GetSceneObject());
        }
    }
}

// Defined here because destroying the vector needs the complete `Target`.
BoundClip::~BoundClip() = default;

void BoundClip::Mix(float time, float weight) const {
    for (const Target& target : targets) {
        target.Mix(time, weight);
    }
}

void BoundClip::Switch(float time) const {
    for (const Target& target : targets) {
        target.Switch(time);
    }
}

} // namespace Engine

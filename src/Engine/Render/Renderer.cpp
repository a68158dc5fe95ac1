/*
 * Finds which renderers a camera sees, queues their materials for drawing and tells listeners on
 * the same object when visibility changes. For each camera, `Collect` tests layer and bounds,
 * notes the renderer as seen and adds one queue entry per material; `Draw` later turns an entry
 * into a batch or a `DrawWith` call. A list shared by all renderers holds those seen, and
 * `UpdateVisibility` goes through it after the frame's last camera.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Prefetch.h"
#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/SortingLayer.h"
#include "Engine/Scene/SceneObject.h"

inline namespace Engine {

namespace {

/// Those that were visible when last looked at.
std::vector<Handle<Renderer>>& GetWatched() {
    return Immortal<std::vector<Handle<Renderer>>>();
}

} // namespace

DEFINE_TYPE(Renderer) {
    table.Field<&Renderer::materials>("materials")
        .Field<&Renderer::sortingLayerName>("sortingLayerName")
        .Field<&Renderer::sortingOrder>("sortingOrder");
}

Ref<Material> Renderer::GetSharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    // Grows an empty list to one place but keeps the materials after the first.
    materials.resize(std::max<size_t>(materials.size(), 1));
    materials.front() = std::move(material);
}

Ref<Material> Renderer::GetMaterial() {
    MakeOwnCopy(0);
    return materials.front();
}

const std::vector<Ref<Material>>& Renderer::GetMaterials() {
    // The test for index 0 makes the loop run once even on an empty list, so the result holds at
    // least a copy of the default material.
    for (size_t index = 0; index == 0 || index < materials.size(); ++index) {
        MakeOwnCopy(index);
    }
    return materials;
}

void Renderer::SetPropertyBlock(const Ref<MaterialPropertyBlock>& block) {
    if (block) {
        properties = *block;
    } else {
        properties.Clear();
    }
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
    static_cast<ShaderProperties&>(block) = properties;
}

void Renderer::UpdateVisibility() {
    // One pass, which asks ahead for the flags: each one unseen since the last pass is told, and
    // those still visible stay. A listener may make more of them visible, by rendering a camera,
    // and so add to the list; or end renderers, which the next pass drops.
    std::vector<Handle<Renderer>>& watched = GetWatched();
    // The distance, in entries, at which flags are fetched before the loop needs them.
    constexpr size_t ahead = 8;
    size_t kept = 0;
    // The size is read again each time, and entries are reached by index, because a listener may
    // grow the list and move its storage. With A, B and C watched and B unseen, A stays at 0, C
    // moves to 1, `kept` ends at 2 and the tail is erased.
    for (size_t i = 0; i < watched.size(); ++i) {
        if (i + ahead < watched.size()) {
            watched[i + ahead].Prefetch(
                [](Renderer* renderer) { __builtin_prefetch(&renderer->isVisible); });
        }
        Renderer* renderer = watched[i].Get();
        // Reading the flag also clears it for the next frame.
        if (renderer && !std::exchange(renderer->wasSeenThisFrame, false)) {
            renderer->NoteUnseen();
            // Looked up again because a listener may have destroyed the renderer.
            renderer = watched[i].Get();
        }
        if (renderer && (renderer->isWatched = renderer->isVisible)) {
            if (kept != i) {
                watched[kept] = std::move(watched[i]);
            }
            ++kept;
        }
    }
    watched.erase(watched.begin() + static_cast<std::ptrdiff_t>(kept), watched.end());
}

void Renderer::OnEnable() {
    SetDrawStage(DrawStage::Cameras);
}

void Renderer::OnDisable() {
    SetDrawStage(DrawStage::None);
    // The entry in the watched list stays until the next pass drops it. `isWatched` stays true
    // until then, so enabling it again in between adds no second entry.
    NoteUnseen();
}

const Ref<Material>& Renderer::GetDefaultMaterial() const {
    // One material shared by all renderers that fall back to it, which is why `MakeOwnCopy` copies
    // it before handing it out.
    static const auto material = MakeRef<Material>(Shader::FindBuiltin("Sprites/Default"));
    return material;
}

void Renderer::Collect(DrawQueue& queue) {
    if (!queue.GetView().SeesLayer(GetSceneObject().GetLayer())) {
        return;
    }
    const Bounds bounds = GetBounds();
    if (!queue.Sees(bounds)) {
        return;
    }
    // Listeners run here and may change materials or sorting, so both are read afterwards. The
    // bounds are those from before.
    NoteSeen();
    PrepareToDraw();
    const int layer = SortingLayer::GetValue(sortingLayerName);
    for (size_t index = 0; index == 0 || index < materials.size(); ++index) {
        const int renderQueue = GetDrawnMaterial(index)->GetRenderQueue();
        queue.Add(*this, {layer, sortingOrder, renderQueue, bounds.center},
                  static_cast<int>(index));
    }
}

void Renderer::PrefetchCollect(int stage) const {
    if (stage == 2) {
        PrefetchLines(this, sizeof(Renderer));
    } else {
        PrefetchOwner(stage);
    }
}

void Renderer::Draw(Painter& painter, int part) {
    const Ref<Material>& material = GetDrawnMaterial(part);
    // A batch takes no properties, so a renderer with a property block goes straight to
    // `DrawWith`.
    if (properties.IsEmpty() && DrawInBatch(painter, *material)) {
        return;
    }
    DrawState state{.material = material,
                    .properties = properties.IsEmpty() ? nullptr : &properties};
    DrawWith(painter, state, part);
}

const Ref<Material>& Renderer::GetDrawnMaterial(size_t index) const {
    return index < materials.size() && materials[index] ? materials[index] : GetDefaultMaterial();
}

void Renderer::MakeOwnCopy(size_t index) {
    materials.resize(std::max(materials.size(), index + 1));
    ownCopies.resize(materials.size());
    // An empty place gets a copy of the default material. A second call finds the same material in
    // both lists and copies nothing; after `SetSharedMaterial` the two differ, and the next call
    // copies the new one.
    if (!materials[index] || materials[index] != ownCopies[index]) {
        materials[index] = ownCopies[index] = GetDrawnMaterial(index)->Copy();
    }
}

void Renderer::NoteSeen() {
    wasSeenThisFrame = true;
    // Several cameras may see it in one frame, but it enters the list once.
    if (!std::exchange(isWatched, true)) {
        GetWatched().emplace_back(this);
    }
    if (!std::exchange(isVisible, true)) {
        Tell(&IRendererListener::OnBecameVisible);
    }
    // Tested again because a listener may have disabled the renderer in `OnBecameVisible`.
    if (isVisible) {
        Tell(&IRendererListener::OnWillRenderObject);
    }
}

void Renderer::NoteUnseen() {
    if (std::exchange(isVisible, false)) {
        Tell(&IRendererListener::OnBecameInvisible);
    }
}

void Renderer::Tell(void (IRendererListener::*event)()) {
    if (!IRendererListener::AnyExist()) {
        return;
    }
    // By index, past the transform: a listener may add or destroy components.
    const SceneObject& object = GetSceneObject();
    for (size_t i = 1; i < object.GetAllComponents().size(); ++i) {
        Component* component = object.GetAllComponents()[i].Get();
        if (component == this || !component->IsEnabled()) {
            continue;
        }
        // The listener interface is no base of `Component`, so only a dynamic cast can find it on
        // the component's real type.
        if (auto* listener = dynamic_cast<IRendererListener*>(component)) {
            Log::Guard([&] { (listener->*event)(); });
        }
    }
}

} // namespace Engine

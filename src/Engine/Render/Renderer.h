#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {

/// For a component that wants to hear from the renderer on its object.
class IRendererListener {
public:
    /// Once for each camera that is about to draw it.
    virtual void OnWillRenderObject() {}
    /// Some camera sees it, where none did.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    /// While there are none, a renderer need not look for them on its object.
    static bool AnyExist() { return count != 0; }

protected:
    IRendererListener() { ++count; }
    IRendererListener(const IRendererListener&) { ++count; }
    IRendererListener& operator=(const IRendererListener&) = default;
    ~IRendererListener() { --count; }

private:
    static inline size_t count = 0;
};

/// A component that cameras draw, once with each of its materials. A subclass gives its bounds and
/// its triangles; one that overrides `OnEnable` or `OnDisable` calls these too.
class Renderer : public Component, private Drawable {
    DECLARE_TYPE(Renderer, Component)

public:
    /// The first material, which other renderers may use too; none until one is set or copied.
    Ref<Material> GetSharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);

    /// The first material, replaced on first access by a copy that is this renderer's alone.
    Ref<Material> GetMaterial();

    const std::vector<Ref<Material>>& GetSharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> value) { materials = std::move(value); }
    const std::vector<Ref<Material>>& GetMaterials();

    /// Both copy. The block's values hold over those of the materials; none removes them.
    void SetPropertyBlock(const Ref<MaterialPropertyBlock>& block);
    void GetPropertyBlock(MaterialPropertyBlock& block) const;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    /// Kept for those who set them; baked light is not drawn.
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};

    /// In world space.
    virtual Bounds GetBounds() const = 0;

    /// Whether a camera saw it in the last frame.
    bool IsVisible() const { return isVisible; }

    /// After the frame's last camera: tells those that none saw.
    static void UpdateVisibility();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Called when a camera has seen it. Unlike `DrawWith`, it may run scripts.
    virtual void PrepareToDraw() {}

    /// Draws with `state`, whose material and properties are filled in.
    virtual void DrawWith(Painter& painter, DrawState& state, int materialIndex) = 0;

    /// Where it has no properties of its own: draws into the painter's batch, without a state,
    /// and returns true; false leaves it to `DrawWith`.
    virtual bool DrawInBatch(Painter& /*painter*/, Material& /*material*/) { return false; }

    /// What it draws with while it has no material; by default the one of sprites.
    virtual const Ref<Material>& GetDefaultMaterial() const;

    /// The renderer itself, then its owner's layer, then the transform that its bounds are carried
    /// through. A class with fields of its own that `Collect` reads asks for the whole of itself
    /// at stage 2.
    void PrefetchCollect(int stage) const override;

private:
    void Collect(DrawQueue& queue) final;
    void Draw(Painter& painter, int part) final;

    const Ref<Material>& GetDrawnMaterial(size_t index) const;
    void MakeOwnCopy(size_t index);
    void NoteSeen();
    void NoteUnseen();
    void Tell(void (IRendererListener::*event)());

    std::vector<Ref<Material>> materials;
    /// A material is its own while the same place here holds it too.
    std::vector<Ref<Material>> ownCopies;
    ShaderProperties properties;
    bool isVisible = false;
    bool wasSeenThisFrame = false;
    bool isWatched = false;
};

} // namespace Engine

#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Layout/ILayoutElement.h"
#include "Engine/UI/MeshBuilder.h"
#include "Engine/UI/UIComponent.h"

inline namespace Engine {

class Canvas;

/// Something that a canvas draws and that pointers can hit: by default a rectangle of one colour.
///
/// A subclass fills the mesh in `OnPopulateMesh`. That runs after the frame's updates, and only
/// when the graphic was marked dirty; moving, fading or tinting it does not rebuild it.
class Graphic : public UIComponent {
    DECLARE_TYPE(Graphic, UIComponent)

public:
    /// What graphics without a material of their own share.
    static const Ref<Material>& GetDefaultMaterial();

    bool raycastTarget = true;

    Color GetColor() const { return color; }
    void SetColor(Color value) { SetVisual(color, value); }

    /// Never none: the default material stands in.
    virtual const Ref<Material>& GetMaterial() const;
    void SetMaterial(Ref<Material> value) { material = std::move(value); }

    /// Asked for after each rebuild of the mesh. None leaves the choice to the material.
    virtual Ref<Texture> GetMainTexture() const { return nullptr; }

    /// Multiplies the finished mesh: this is how a selectable shows its state. Fades over unscaled
    /// time, or changes at once while the graphic is disabled.
    Color GetTint() const { return tint; }
    void FadeTint(Color target, float seconds);

    /// The nearest canvas on this object or above it.
    Handle<Canvas> GetCanvas() const;

    /// Screen pixels to a unit of the canvas; 1 without a canvas.
    float GetCanvasScale() const;

    /// These round to whole pixels under a pixel-perfect canvas, and otherwise change nothing.
    Vector2 PixelAdjustPoint(Vector2 point) const;
    Rect GetPixelAdjustedRect() const;

    /// Sizes the rectangle to the picture, for graphics that have one.
    virtual void SetNativeSize() {}

    virtual void SetVerticesDirty();
    virtual void SetLayoutDirty();
    void SetAllDirty();

    /// As last built, with the modifiers applied.
    const MeshBuilder& GetMesh() const { return *mesh; }

    /// Whether a `RectClip` above it cuts it.
    virtual bool IsMaskable() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnRectChanged() override { SetVerticesDirty(); }
    void OnCanvasChanged() override { SetAllDirty(); }

protected:
    Graphic() = default;

    /// Fills `builder`, which is empty and lasts as long as the graphic.
    virtual void OnPopulateMesh(MeshBuilder& builder);

    /// The setter of a value that changes the mesh.
    template <class T>
    void SetVisual(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value)) {
            SetVerticesDirty();
        }
    }

    /// The setter of a value that changes the preferred size too.
    template <class T>
    void SetMeasured(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value)) {
            SetAllDirty();
        }
    }

    /// Gives the rectangle a size of its own, whatever the parent's.
    void SetFixedSize(Vector2 size);

private:
    friend class CanvasBatch;
    friend class CanvasUpdate;

    void Rebuild();
    Routine RunFade(float seconds);

    /// Units of the canvas to a pixel, if it is pixel-perfect.
    std::optional<float> GetPixelSize() const;

    Color color = Color::White();
    Ref<Material> material;

    Color tint = Color::White();
    Color tintTarget = Color::White();
    Routine fade;

    const Ref<MeshBuilder> mesh = MakeRef<MeshBuilder>();
    Ref<Texture> meshTexture;
    /// Unique among all meshes ever built; 0 before the first.
    std::uint64_t meshVersion = 0;
    bool isQueued = false;
};

} // namespace Engine

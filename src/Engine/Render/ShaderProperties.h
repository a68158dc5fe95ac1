#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Render/PropertyId.h"
#include "Engine/Render/Texture.h"

#include <vector>

inline namespace Engine {

class Authored;

/// Values for a shader's uniforms, by name or id. Floats, colours and vectors are all kept as four
/// numbers; one that was never set reads as zeros.
class ShaderProperties {
public:
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }

    Color GetColor(PropertyId id) const;
    void SetColor(PropertyId id, Color c) { SetVector(id, {c.r, c.g, c.b, c.a}); }

    Vector4 GetVector(PropertyId id) const;
    void SetVector(PropertyId id, Vector4 value);

    Ref<Texture> GetTexture(PropertyId id) const;
    void SetTexture(PropertyId id, Ref<Texture> texture);

    /// A texture's scale and offset are the vector "<name>_ST".
    Vector2 GetTextureScale(PropertyId id) const;
    void SetTextureScale(PropertyId id, Vector2 scale);
    Vector2 GetTextureOffset(PropertyId id) const;
    void SetTextureOffset(PropertyId id, Vector2 offset);

    /// For a uniform array such as `uniform vec4 _Colors[8];`, which takes as many of the values as
    /// it has room for. An array that was never set reads as empty.
    std::vector<Vector4> GetVectorArray(PropertyId id) const;
    void SetVectorArray(PropertyId id, std::vector<Vector4> vectors);

    /// Null if it is not set.
    const Vector4* FindVector(PropertyId id) const;
    Texture* FindTexture(PropertyId id) const;
    const std::vector<Vector4>* FindVectorArray(PropertyId id) const;

    bool IsEmpty() const {
        return values.vectors.empty() && values.textures.empty() && values.arrays.empty();
    }
    void Clear();

protected:
    /// A handful of entries, where a scan beats a map.
    struct Values {
        std::vector<std::pair<PropertyId, Vector4>> vectors;
        std::vector<std::pair<PropertyId, Ref<Texture>>> textures;
        std::vector<std::pair<PropertyId, std::vector<Vector4>>> arrays;
    };

    /// From a record of numbers, colours, vectors and references to textures.
    friend void ReadAuthored(Values& values, const Authored& source);

    Values values;
    /// Where a number that is not set here is looked for.
    const ShaderProperties* defaults = nullptr;

private:
    Vector4 GetScaleAndOffset(PropertyId id) const;
};

/// Properties that are set on a renderer, and leave its shared materials as they are.
class MaterialPropertyBlock final : public RefCounted, public ShaderProperties {};

} // namespace Engine

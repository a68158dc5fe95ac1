/*
 * Stores shader values by property id in three lists: vectors, textures and vector arrays. Colours
 * and texture scales and offsets are kept as vectors too. Lookups of vectors and arrays go on to
 * `defaults` when there is no entry here, while texture lookups do not.
 */
#include "Engine/Render/ShaderProperties.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Texture2D.h"

#include <algorithm>

inline namespace Engine {

namespace {

// Searches in sequence and gives null if the id is absent. The pointer holds only until the list
// changes.
template <class Entries>
auto* FindEntry(Entries& entries, PropertyId id) {
    const auto entry = std::ranges::find(entries, id, &Entries::value_type::first);
    return entry == entries.end() ? nullptr : &entry->second;
}

template <class Value>
void SetEntry(std::vector<std::pair<PropertyId, Value>>& entries, PropertyId id, Value value) {
    // Overwrites an existing entry, so an id appears at most once in a list.
    if (Value* entry = FindEntry(entries, id)) {
        *entry = std::move(value);
    } else {
        entries.emplace_back(id, std::move(value));
    }
}

PropertyId GetScaleAndOffsetId(PropertyId texture) {
    // The texture "_MainTex" keeps its scale and offset under "_MainTex_ST".
    return texture.GetName() + "_ST";
}

} // namespace

Color ShaderProperties::GetColor(PropertyId id) const {
    const auto [r, g, b, a] = GetVector(id);
    return {r, g, b, a};
}

Vector4 ShaderProperties::GetVector(PropertyId id) const {
    const Vector4* value = FindVector(id);
    // A missing value reads as zero; `FindVector` tells the two apart by returning null.
    return value ? *value : Vector4::Zero();
}

void ShaderProperties::SetVector(PropertyId id, Vector4 value) {
    SetEntry(values.vectors, id, value);
}

Ref<Texture> ShaderProperties::GetTexture(PropertyId id) const {
    const Ref<Texture>* texture = FindEntry(values.textures, id);
    return texture ? *texture : nullptr;
}

void ShaderProperties::SetTexture(PropertyId id, Ref<Texture> texture) {
    SetEntry(values.textures, id, std::move(texture));
}

Vector2 ShaderProperties::GetTextureScale(PropertyId id) const {
    const Vector4 both = GetScaleAndOffset(id);
    return {both.x, both.y};
}

void ShaderProperties::SetTextureScale(PropertyId id, Vector2 scale) {
    // Scale and offset share one vector, so the other half is read first and written back. With
    // nothing set, a scale of (2, 2) stores {2, 2, 0, 0}. An offset that came from the defaults
    // becomes an entry here.
    const Vector2 offset = GetTextureOffset(id);
    SetVector(GetScaleAndOffsetId(id), {scale.x, scale.y, offset.x, offset.y});
}

Vector2 ShaderProperties::GetTextureOffset(PropertyId id) const {
    const Vector4 both = GetScaleAndOffset(id);
    return {both.z, both.w};
}

void ShaderProperties::SetTextureOffset(PropertyId id, Vector2 offset) {
    const Vector2 scale = GetTextureScale(id);
    SetVector(GetScaleAndOffsetId(id), {scale.x, scale.y, offset.x, offset.y});
}

const Vector4* ShaderProperties::FindVector(PropertyId id) const {
    const Vector4* value = FindEntry(values.vectors, id);
    // An entry here wins, even if it is zero. The defaults may have defaults of their own, which
    // the call follows in turn.
    return value || !defaults ? value : defaults->FindVector(id);
}

Texture* ShaderProperties::FindTexture(PropertyId id) const {
    const Ref<Texture>* texture = FindEntry(values.textures, id);
    // Null both for an absent entry and for one that was set to no texture.
    return texture ? texture->Get() : nullptr;
}

std::vector<Vector4> ShaderProperties::GetVectorArray(PropertyId id) const {
    const std::vector<Vector4>* vectors = FindVectorArray(id);
    return vectors ? *vectors : std::vector<Vector4>();
}

void ShaderProperties::SetVectorArray(PropertyId id, std::vector<Vector4> vectors) {
    SetEntry(values.arrays, id, std::move(vectors));
}

const std::vector<Vector4>* ShaderProperties::FindVectorArray(PropertyId id) const {
    const std::vector<Vector4>* vectors = FindEntry(values.arrays, id);
    return vectors || !defaults ? vectors : defaults->FindVectorArray(id);
}

void ShaderProperties::Clear() {
    // Only the entries here go; values from `defaults` show through again.
    values.vectors.clear();
    values.textures.clear();
    values.arrays.clear();
}

Vector4 ShaderProperties::GetScaleAndOffset(PropertyId id) const {
    const Vector4* both = FindVector(GetScaleAndOffsetId(id));
    // Scale 1 and offset 0 leave texture coordinates as they are, where the zero of `GetVector`
    // would collapse them to a point.
    return both ? *both : Vector4{1, 1, 0, 0};
}

void ReadAuthored(ShaderProperties::Values& values, const Authored& source) {
    // Merges into `values`: names that the source does not mention keep their entries.
    for (const auto& [name, value] : source.GetMembers()) {
        if (value.IsNumber()) {
            // A number fills x alone: 0.5 becomes {0.5, 0, 0, 0}.
            SetEntry(values.vectors, name, {value.AsFloat(), 0, 0, 0});
        } else if (value.IsList() || (value.IsText() && value.AsText().starts_with('#'))) {
            Color color;
            ReadAuthored(color, value);
            SetEntry(values.vectors, name, {color.r, color.g, color.b, color.a});
        } else {
            // Whatever is neither number, list nor text starting with '#' is taken as a reference
            // to a texture.
            SetEntry(values.textures, name, value.AsObject(TypeOf<Texture2D>()).As<Texture>());
        }
    }
}

} // namespace Engine

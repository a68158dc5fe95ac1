/*
 * Tints two kinds of parts with one set of templates: the `ReadColor` and `WriteColor` overloads
 * hide whether a colour sits in a particle system or in a material. `Remember` fills the maps of
 * original colours, `Paint` overwrites the colours, and `Restore` writes the remembered ones back.
 * Remembering has to come before painting.
 */
#include "GamePlay/Battle/ParticleColorModify.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"

#include <optional>

DEFINE_TYPE(ParticleColorModify) {
    table.Field<&ParticleColorModify::particles>("particles")
        .Field<&ParticleColorModify::meshRenders>("meshRenders");
}

namespace {

const PropertyId tintColor("_TintColor");

std::optional<Color> ReadColor(ParticleSystem& system) {
    return system.GetStartColor();
}

void WriteColor(ParticleSystem& system, Color c) {
    system.SetStartColor(c);
}

/// None for a renderer without a material.
std::optional<Color> ReadColor(MeshRenderer& renderer) {
    const Ref<Material> material = renderer.GetMaterial();
    return material ? std::optional(material->GetColor(tintColor)) : std::nullopt;
}

void WriteColor(MeshRenderer& renderer, Color c) {
    if (const Ref<Material> material = renderer.GetMaterial()) {
        material->SetColor(tintColor, c);
    }
}

template <class Part>
void Remember(const std::vector<Handle<Part>>& parts,
              std::unordered_map<Handle<Part>, Color>& origin) {
    for (const Handle<Part>& part : parts) {
        // The first colour remembered stays: if a white part is tinted red and then blue, the
        // second pass must not take red for its original.
        if (part && !origin.contains(part)) {
            // A renderer without a material gets no entry, so a later pass can still remember its
            // colour once it has one.
            if (const std::optional<Color> color = ReadColor(*part)) {
                origin.emplace(part, *color);
            }
        }
    }
}

template <class Part>
void Paint(const std::vector<Handle<Part>>& parts, Color c) {
    for (const Handle<Part>& part : parts) {
        if (part) {
            WriteColor(*part, c);
        }
    }
}

template <class Part>
void Restore(const std::vector<Handle<Part>>& parts,
             const std::unordered_map<Handle<Part>, Color>& origin) {
    for (const Handle<Part>& part : parts) {
        // A live part may have no entry, for example when it joined the list after the last
        // `Init`; it is left alone.
        if (const auto found = origin.find(part); part && found != origin.end()) {
            WriteColor(*part, found->second);
        }
    }
}

} // namespace

void ParticleColorModify::SetParticleColor(Color c) {
    // Repeated at every tint, not just on waking, because the lists may have been replaced since.
    Init();
    Paint(particles, c);
    Paint(meshRenders, c);
}

void ParticleColorModify::ResetColor() {
    // The maps are kept, so a later tint can be undone to the same colours again.
    Restore(particles, originColor);
    Restore(meshRenders, originMeshColor);
}

void ParticleColorModify::Init() {
    Remember(particles, originColor);
    Remember(meshRenders, originMeshColor);
}

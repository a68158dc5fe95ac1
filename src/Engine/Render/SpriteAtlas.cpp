/*
 * Finds atlases by name for sprites, and asks a handler for one that is not loaded. Delivered
 * atlases are looked through before the list of living instances, which an atlas joins when
 * constructed and leaves when destroyed.
 */
#include "Engine/Render/SpriteAtlas.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/InstanceList.h"

#include <set>

inline namespace Engine {

namespace {

std::set<std::string> requestedNames;

/// Holds each delivered atlas, which may have no other owner, for the sprites that have yet to ask.
std::map<std::string, Ref<SpriteAtlas>> deliveredAtlases;

Ref<SpriteAtlas> FindLoaded(const std::string& name) {
    if (const auto delivered = deliveredAtlases.find(name); delivered != deliveredAtlases.end()) {
        return delivered->second;
    }
    for (const Ref<SpriteAtlas>& atlas : InstanceList<SpriteAtlas>::GetAll()) {
        if (atlas->GetName() == name) {
            return atlas;
        }
    }
    return nullptr;
}

} // namespace

DEFINE_TYPE(SpriteAtlas) {}

Ref<SpriteAtlas> SpriteAtlas::FindOrRequest(const std::string& name) {
    if (Ref<SpriteAtlas> atlas = FindLoaded(name)) {
        return atlas;
    }
    // The handler is tested first, so a name wanted while there is none is not marked as requested
    // and can be tried later.
    if (atlasRequested && requestedNames.insert(name).second) {
        atlasRequested(name, [name](Ref<SpriteAtlas> atlas) {
            if (atlas) {
                // Kept under the requested name, whatever the atlas's own.
                deliveredAtlases[name] = atlas;
                atlasDelivered(atlas);
            }
        });
    }
    // The handler may have delivered during the call, so the search is made again.
    return FindLoaded(name);
}

SpriteAtlas::SpriteAtlas() {
    InstanceList<SpriteAtlas>::Add(*this);
}

SpriteAtlas::~SpriteAtlas() {
    InstanceList<SpriteAtlas>::Remove(*this);
}

void SpriteAtlas::Add(Ref<Sprite> sprite) {
    sprites.insert_or_assign(sprite->GetName(), sprite);
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto entry = sprites.find(name);
    return entry == sprites.end() ? nullptr : entry->second;
}

} // namespace Engine

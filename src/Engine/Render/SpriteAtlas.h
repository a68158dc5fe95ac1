#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Render/Sprite.h"

#include <map>

inline namespace Engine {

/// Sprites that share a texture, by name.
class SpriteAtlas : public Asset {
    DECLARE_TYPE(SpriteAtlas, Asset)

public:
    using Delivery = Callback<void(Ref<SpriteAtlas>)>;

    /// Raised when a sprite needs an atlas that is not loaded, with the atlas's name. The handler
    /// delivers it at once or later; a failed request is not repeated.
    static inline Callback<void(std::string, Delivery)> atlasRequested;

    /// Raised when a requested atlas arrives, for those who drew its sprites without it.
    static inline Callback<void(Ref<SpriteAtlas>)> atlasDelivered;

    /// The loaded atlas of that name, requested first if there is none.
    static Ref<SpriteAtlas> FindOrRequest(const std::string& name);

    SpriteAtlas();
    ~SpriteAtlas() override;

    /// Under the sprite's name.
    void Add(Ref<Sprite> sprite);

    Ref<Sprite> GetSprite(std::string_view name) const;
    int GetSpriteCount() const { return static_cast<int>(sprites.size()); }

private:
    std::map<std::string, Ref<Sprite>, std::less<>> sprites;
};

} // namespace Engine

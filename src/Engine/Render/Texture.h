#pragma once

#include "Engine/Base/Asset.h"
#include "Engine/Base/EnumInfo.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Gl/GlObject.h"

inline namespace Engine {

enum class FilterMode { Point, Bilinear };
ENUM_NAMES(FilterMode, Point, Bilinear);

enum class TextureWrapMode { Repeat, Clamp };
ENUM_NAMES(TextureWrapMode, Repeat, Clamp);

/// A picture that shaders can sample. Row 0, and v = 0, is at the bottom. Main thread.
class Texture : public Asset {
    DECLARE_TYPE(Texture, Asset)

public:
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    Vector2 GetSize() const {
        return {static_cast<float>(GetWidth()), static_cast<float>(GetHeight())};
    }

    /// Whether it holds colours rather than plain numbers. Shaders see the stored values either
    /// way, and can ask for linear ones (docs/shaders.md).
    virtual bool IsSrgb() const { return true; }

    /// Whether only its alpha varies, as in a sheet of glyphs.
    virtual bool IsAlphaOnly() const { return false; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

protected:
    /// Binds it to the active texture unit, and brings the graphics card's copy up to date.
    void Bind();

    /// Called with the texture bound; `isNew` when it has no storage yet.
    virtual void Upload(bool isNew) = 0;
    virtual bool HasMipMaps() const { return false; }

    GlObject object{GlObject::Kind::Texture};

private:
    friend class ShaderProgram;

    FilterMode appliedFilterMode{};
    TextureWrapMode appliedWrapMode{};
};

} // namespace Engine

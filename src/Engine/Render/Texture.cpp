/*
 * Binds a texture, lets the derived class upload what has changed, then sets the sampling
 * parameters, but only if the GL object is new or a mode differs from the one last applied.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Base/FieldTable.h"

#include <GLES3/gl3.h>

inline namespace Engine {

DEFINE_TYPE(Texture) {}

void Texture::Bind() {
    const bool isNew = object.Create();
    glBindTexture(GL_TEXTURE_2D, object.GetName());
    Upload(isNew);
    if (!isNew && filterMode == appliedFilterMode && wrapMode == appliedWrapMode) {
        return;
    }
    appliedFilterMode = filterMode;
    appliedWrapMode = wrapMode;

    const bool isPoint = filterMode == FilterMode::Point;
    const GLint filter = isPoint ? GL_NEAREST : GL_LINEAR;
    const GLint mipFilter = isPoint ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    const GLint wrap = wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // A mipmap filter would leave a texture that has no mipmaps incomplete, and it could not be
    // sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, HasMipMaps() ? mipFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace Engine

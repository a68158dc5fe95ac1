/*
 * Manages textures that can be drawn into: which one is active, a small pool of temporaries, and
 * the framebuffer behind each. The framebuffer is made on the first BindAsTarget, and again on the
 * next one after Release. A window's picture uses framebuffer 0 instead. Temporaries go out
 * through GetTemporary and return through ReleaseTemporary, with isLent marking those that are
 * out.
 */
#include "Engine/Render/RenderTexture.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Gl/GlContext.h"
#include "Engine/Render/Screen.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

inline namespace Engine {

namespace {

constexpr size_t maxIdleTemporaries = 4;

Ref<RenderTexture> active;
std::vector<Ref<RenderTexture>> idleTemporaries;

} // namespace

DEFINE_TYPE(RenderTexture) {}

const Ref<RenderTexture>& RenderTexture::GetActive() {
    return active;
}

void RenderTexture::SetActive(Ref<RenderTexture> texture) {
    active = std::move(texture);
}

Ref<RenderTexture> RenderTexture::GetActiveOrScreen() {
    return active ? active : Screen::GetTarget();
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    const auto idle = std::ranges::find_if(idleTemporaries, [&](const Ref<RenderTexture>& t) {
        // Only the presence of depth counts, so requests for 16 and 24 bits share textures. A
        // reused one still has its old pixels.
        return t->width == width && t->height == height && t->hasDepth == (depthBits > 0);
    });
    Ref<RenderTexture> texture;
    if (idle == idleTemporaries.end()) {
        texture = MakeRef<RenderTexture>(width, height, depthBits);
    } else {
        texture = std::move(*idle);
        idleTemporaries.erase(idle);
    }
    texture->isLent = true;
    return texture;
}

void RenderTexture::ReleaseTemporary(Ref<RenderTexture> texture) {
    // The exchange makes a second release do nothing, so a texture cannot enter the pool twice and
    // be lent to two callers.
    if (!texture || !std::exchange(texture->isLent, false)) {
        return;
    }
    // Otherwise drawing would go on into a texture that the next caller may be given.
    if (active == texture) {
        active = nullptr;
    }
    // Textures are added at the back, so the one released longest ago makes way.
    if (idleTemporaries.size() == maxIdleTemporaries) {
        idleTemporaries.erase(idleTemporaries.begin());
    }
    idleTemporaries.push_back(std::move(texture));
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width(width), height(height), hasDepth(depthBits > 0) {
    Bitmap::CheckSize(width, height);
}

Ref<RenderTexture> RenderTexture::OfWindow(int width, int height) {
    auto picture = MakeRef<RenderTexture>(width, height);
    picture->hasDepth = true;
    picture->isWindow = true;
    return picture;
}

void RenderTexture::Release() {
    framebuffer.Reset();
    depthBuffer.Reset();
    object.Reset();
}

Bitmap RenderTexture::Read(int x, int y, int areaWidth, int areaHeight) {
    if (!GlContext::IsOpen()) {
        throw std::runtime_error("there are no pixels to read while no window is open");
    }
    Bitmap bitmap(areaWidth, areaHeight);
    // The texture stays bound as the target after the read.
    BindAsTarget();
    glReadPixels(x, y, areaWidth, areaHeight, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.GetPixels().data());
    return bitmap;
}

void RenderTexture::Upload(bool isNew) {
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     Bitmap(width, height).GetPixels().data());
    }
}

void RenderTexture::TearDown() {
    Texture::TearDown();
    Release();
    // Keeps a later ReleaseTemporary from putting a torn-down texture into the pool.
    isLent = false;
    std::erase(idleTemporaries, this);
    if (active == this) {
        active = nullptr;
    }
}

void RenderTexture::BindAsTarget() {
    if (isWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        return;
    }
    const bool isNew = framebuffer.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.GetName());
    glViewport(0, 0, width, height);
    // Attachments belong to the framebuffer, so they are made only once.
    if (!isNew) {
        return;
    }
    // A texture name becomes an object only when first bound, so this comes before the attachment.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object.GetName(),
                           0);
    if (hasDepth) {
        depthBuffer.Create();
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer.GetName());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depthBuffer.GetName());
        // New depth storage has undefined contents; the mark makes the painter clear it before
        // depth is used.
        isDepthFar = true;
    }
}

} // namespace Engine

/*
 * Makes and deletes OpenGL objects, and treats a name as gone once the context it was made in is
 * no longer the current one.
 */
#include "Engine/Render/Gl/GlObject.h"

#include "Engine/Render/Gl/GlContext.h"

#include <GLES3/gl3.h>

inline namespace Engine {

// Takes nothing from the other: two owners of one name would delete it twice.
GlObject& GlObject::operator=(const GlObject&) {
    Reset();
    return *this;
}

bool GlObject::Create() {
    if (Exists()) {
        return false;
    }
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
    context = GlContext::GetCurrent();
    return true;
}

// A name from an earlier context is dropped without a delete call, since the same number may by
// now belong to another object.
void GlObject::Reset() {
    if (Exists()) {
        switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
        }
    }
    name = 0;
}

bool GlObject::Exists() const {
    return name != 0 && context == GlContext::GetCurrent();
}

} // namespace Engine

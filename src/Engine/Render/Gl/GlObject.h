#pragma once

inline namespace Engine {

/// Owns one OpenGL object, made on first use. It may outlive its context, as assets do at exit.
/// A copy starts without an object, so that a copied asset uploads itself afresh.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind) : kind(kind) {}
    GlObject(const GlObject& other) : kind(other.kind) {}
    GlObject& operator=(const GlObject&);
    ~GlObject() { Reset(); }

    /// Makes the object unless the open context has it. True if it is new and so still empty.
    bool Create();
    void Reset();

    bool Exists() const;
    unsigned GetName() const { return name; }

private:
    Kind kind;
    unsigned name = 0;
    unsigned context = 0;
};

} // namespace Engine

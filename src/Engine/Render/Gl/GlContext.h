#pragma once

inline namespace Engine {

/// Whether there is an OpenGL context to draw with. Without one, drawing is skipped and everything
/// else works as usual.
class GlContext {
public:
    static bool IsOpen() { return current != 0; }

    /// Tells the contexts of one run apart; 0 while there is none.
    static unsigned GetCurrent() { return current; }

    static void NoteOpened() { current = ++opened; }
    static void NoteClosed() { current = 0; }

private:
    static inline unsigned opened = 0;
    static inline unsigned current = 0;
};

} // namespace Engine

/*
 * Opens an SDL window with an OpenGL ES 3 context and ties both to the engine's loop. PollEvents
 * runs in the Input stage and turns SDL's events into input, focus, pause and quit; Present runs
 * in the Present stage and shows the finished frame or, when headless, limits how far the program
 * runs ahead of the driver. The focus that events change also decides whether PollEvents holds the
 * next frame back.
 */
#include "Engine/Render/Window.h"

#include "Engine/Input/Input.h"
#include "Engine/Os/Platform.h"
#include "Engine/Render/Gl/GlContext.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SdlInput.h"
#include "Engine/Scene/Loop.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <limits>
#include <memory>

inline namespace Engine {

namespace {

constexpr int idleMilliseconds = 100;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself SDL would fall back to drawing unseen, and the user would wait for a window.
const char* ChooseVideoDrivers(bool headless) {
    if (headless) {
        return "offscreen";
    }
    if (IsSet("SDL_VIDEODRIVER")) {
        return SDL_getenv("SDL_VIDEODRIVER");
    }
    return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

// Takes SDL's last error into the message, so it must follow the failed call directly.
void Require(bool succeeded, std::string_view missing, bool headless) {
    if (!succeeded) {
        throw std::runtime_error(fmt::format("there is no {} ({}){}", missing, SDL_GetError(),
                                             headless ? "" : "; --headless runs without a window"));
    }
}

// Starts SDL's video for as long as it lives. The hints come before SDL_Init, which picks the
// driver by them.
struct Video {
    explicit Video(bool headless) {
        // At a lower priority the hint would lose to an SDL_VIDEODRIVER in the environment, even
        // when headless. ChooseVideoDrivers therefore reads that variable itself.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, ChooseVideoDrivers(headless),
                                SDL_HINT_OVERRIDE);
        // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Otherwise a touch would arrive a second time, as a mouse event.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that gives the window focus also counts as a click in it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        Require(SDL_Init(SDL_INIT_VIDEO) == 0, "display", headless);
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

std::string GetGlString(GLenum name) {
    // Without a context glGetString returns null, from which no string can be built.
    return GlContext::IsOpen() ? reinterpret_cast<const char*>(glGetString(name)) : "";
}

} // namespace

class Window::Native final : public RefCounted {
public:
    explicit Native(const WindowOptions& options)
        : headless(options.headless), keepsFrames(options.keepsFrames), video(options.headless) {
        // SDL reads these attributes when it creates the window and the context, so they are set
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        // For the frames that are drawn straight into the window.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, headless ? 0 : 24);
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                      SDL_WINDOW_OPENGL));
        // A window that failed leaves the context null too, so the one check below covers both.
        context.reset(window ? SDL_GL_CreateContext(window.get()) : nullptr);
        Require(context != nullptr, "OpenGL ES 3", headless);
        // The loop paces the frames.
        SDL_GL_SetSwapInterval(0);
    }

    // The body runs before the members are destroyed, while the context that owns the fence still
    // exists.
    ~Native() {
        if (frameInFlight) {
            glDeleteSync(frameInFlight);
        }
    }

    void PollEvents() {
        // Drains the queue, then asks WaitInBackground, which may sleep and bring one more event.
        // The loop ends once the queue is empty and the game may run.
        for (SDL_Event event; SDL_PollEvent(&event) || WaitInBackground(event);) {
            HandleEvent(event);
        }
        Platform::Get().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    void Present() {
        if (headless) {
            StayOneFrameAhead();
            return;
        }
        const auto [width, height] = GetDrawableSize();
        if (const Ref<RenderTexture>& picture = Screen::GetTarget(); !picture->IsWindow()) {
            picture->BindAsTarget();
            // Moves only the draw binding to the window; the read binding stays as BindAsTarget
            // left it. The blit stretches the picture if the sizes differ, such as 1280 by 720
            // into 1920 by 1080.
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, picture->GetWidth(), picture->GetHeight(), 0, 0, width, height,
                              GL_COLOR_BUFFER_BIT, GL_LINEAR);
        }
        SDL_GL_SwapWindow(window.get());
        OfferPicture();
    }

    /// To the frames of its size, from the next one on; the desktop may resize the window.
    void OfferPicture() {
        const auto [width, height] = headless || keepsFrames ? std::pair(0, 0) : GetDrawableSize();
        Screen::SetWindowSize(width, height);
    }

private:
    /// The next frame's work overlaps the driver's drawing of this one, which nothing else would
    /// keep the program from running any number of frames ahead of. Reading a picture back waits
    /// for it in any case.
    void StayOneFrameAhead() {
        // Marks the end of this frame's commands, then waits for the mark of the frame before: the
        // third call waits for the second frame. The first call has nothing to wait for.
        GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        // The wait below is given no flush flag, so each fence has to be sent to the driver here,
        // a frame before it is waited for.
        glFlush();
        if (frameInFlight) {
            glClientWaitSync(frameInFlight, 0, std::numeric_limits<GLuint64>::max());
            glDeleteSync(frameInFlight);
        }
        frameInFlight = drawn;
    }

    std::pair<int, int> GetDrawableSize() const {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window.get(), &width, &height);
        return {width, height};
    }

    /// Holds the frame back while the game may not run. False as soon as it may.
    bool WaitInBackground(SDL_Event& event) const {
        // Sleeps in slices of 100 ms, so that a change to runInBackground or the exit code is
        // noticed even if no event comes. A headless window never waits here, since it ignores
        // focus events and hasFocus stays true.
        while (!hasFocus && !Platform::Get().runInBackground && !Loop::GetExitCode()) {
            if (SDL_WaitEventTimeout(&event, idleMilliseconds)) {
                return true;
            }
        }
        return false;
    }

    void HandleEvent(const SDL_Event& event) {
        // Tested before headless, so a run without a window can still be told to quit.
        if (event.type == SDL_QUIT) {
            Loop::Quit();
        } else if (headless) {
            return;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window.event);
        } else if (std::optional<InputEvent> input = ToInputEvent(event, GetSize())) {
            Input::Post(std::move(*input));
        }
    }

    void HandleWindowEvent(int kind) {
        if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST) {
            hasFocus = kind == SDL_WINDOWEVENT_FOCUS_GAINED;
            Loop::SetFocused(hasFocus);
        } else if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_RESTORED) {
            Loop::SetPaused(kind == SDL_WINDOWEVENT_MINIMIZED);
        }
    }

    // In the window's units, which SDL's mouse positions use too; GetDrawableSize counts pixels,
    // and the two can differ on a dense display.
    Vector2 GetSize() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    bool headless;
    bool keepsFrames;
    bool hasFocus = true;
    GLsync frameInFlight = nullptr;
    // Members are destroyed in reverse order: the context, then the window, then SDL itself. Video
    // must stay above the other two.
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const WindowOptions& options) {
    Screen::SetResolution(options.width, options.height);
    // Throws if there is no display or context, before the context is noted as open or a step
    // joins the loop.
    native = MakeRef<Native>(options);
    GlContext::NoteOpened();
    native->OfferPicture();
    Loop::Add(Stage::Input, {native.Get(), &Native::PollEvents});
    Graphics::JoinLoop();
    Loop::Add(Stage::Present, {native.Get(), &Native::Present});
}

// The native member is released after this body, so the context still exists when NoteClosed runs.
Window::~Window() {
    Loop::Remove(Stage::Input, {native.Get(), &Native::PollEvents});
    Loop::Remove(Stage::Present, {native.Get(), &Native::Present});
    Screen::SetWindowSize(0, 0);
    GlContext::NoteClosed();
}

std::string Window::GetDeviceName() {
    return GetGlString(GL_RENDERER);
}

std::string Window::GetDeviceVersion() {
    return GetGlString(GL_VERSION);
}

} // namespace Engine

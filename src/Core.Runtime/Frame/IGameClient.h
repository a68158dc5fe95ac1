#pragma once

inline namespace Engine {
class Component;
}

/// The application object, as the core sees it.
class IGameClient {
public:
    /// Smoothed frames per second.
    virtual float GetFPS() const = 0;

    /// The lowest smoothed rate of the current ten-second window.
    virtual float GetLowFPS() const = 0;

    /// Real time since start-up, stamped once a frame.
    virtual float GetRealTimeFrame() const = 0;

    /// The screen in pixels, before the resolution is capped.
    virtual float GetDeviceScreenW() const = 0;
    virtual float GetDeviceScreenH() const = 0;

    /// The application object itself. The core starts its routines on it, and attaches the
    /// scripting host to its scene object.
    virtual Component& GetHost() = 0;

    /// Runs the quit steps, then asks the platform to end the process.
    virtual void QuitGame() = 0;

protected:
    ~IGameClient() = default;
};

#pragma once

#include "Core.Runtime/Frame/MonoSingleton.h"
#include "Engine/Math/Color.h"
#include "GamePlay/WorldMap/IFOWRevealer.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

inline namespace Engine {
class Texture2D;
}

/// Turns the revealers, circles and rectangles on the ground, into a fog texture: a square of
/// `textureSize` texels on a side over `GetWorldWidth()` world units, centred on the origin. Red
/// and green hold the picture that fades out (visible, explored), blue and alpha the one that
/// fades in, and `GetBlendFactor` says how far the fade has come. The explored channel remembers
/// every texel once visible. The city view and the explore view each keep a memory of their own.
///
/// A component on the "Singleton" scene object, which it moves to the origin. Main thread, but for
/// its worker: a thread of its own that draws a new picture at most every `updateFrequency`
/// seconds, on request of the main thread. Every buffer is touched only under `buffers`, which the
/// worker holds for a whole pass; `mState` says whose turn it is.
class FOWSystem final : public MonoSingleton<FOWSystem> {
    DECLARE_TYPE(FOWSystem, Component)

public:
    /// Whose turn it is: the main thread fades (`Blending`) until it asks for a pass, the worker
    /// draws (`NeedUpdate`), the main thread uploads (`UpdateTexture`).
    enum class State { Blending = 0, NeedUpdate = 1, UpdateTexture = 2 };

    static constexpr float worldSize = 100;
    static constexpr float worldSizeWidth = 0.08f;
    static constexpr int textureSize = 100;
    /// Seconds between passes.
    static constexpr float updateFrequency = 0.3f;
    /// Seconds of a fade.
    static constexpr float textureBlendTime = 0.4f;
    static constexpr int blurIterations = 2;
    /// Texels taken off every circle's radius.
    static constexpr float radiusOffse = 0;

    /// World units across the fog's square.
    static constexpr float GetWorldWidth() { return worldSize * worldSizeWidth; }

    /// Main thread. A revealer joins the picture at the next pass, and leaves it at the next pass
    /// after its removal. Without a fog system they do nothing: a new one starts without revealers.
    static void AddRevealer(Ref<IFOWRevealer> rev);
    static void RemoveRevealer(Ref<IFOWRevealer> rev);

    /// Only City to Explore and back keeps the explore memory: the city view keeps none, and a
    /// switch by way of All loses it. Waits for a pass that is under way.
    void SetCityState(FOWCityState state);

    /// None before the first upload.
    const Ref<Texture2D>& GetTexture() const { return mTexture; }
    float GetBlendFactor() const { return mBlendFactor; }
    /// Seconds that the last pass took, in whole milliseconds.
    float GetElapsed() const { return mElapsed; }

    /// Draws and uploads at once, on this thread, and shows the new picture without a fade. Waits
    /// for a pass that is under way.
    void RenderImmediately();
    /// The same, over an old picture of (64, 255, 64, 255).
    void InitBuffer();
    /// An editor's tool: writes the texture's contents to "Assets/Editor/City/Texture/
    /// CityFogMask.png" in the application's folder.
    void SaveBufferToPng();

    // Not settled: they answer false and do nothing.
    bool IsVisible(Vector3 /*position*/) const { return false; }
    bool IsExplored(Vector3 /*position*/) const { return false; }
    void Startup() {}

    void Update() override;

    /// While false nothing is uploaded, and so no pass follows the one that is waiting.
    bool enableRender = true;

private:
    void OnCreate() override;
    void OnDispose() override;

    /// Whether this is the instance, and it has started.
    bool IsRunning() const { return mThread.joinable(); }

    /// Under `buffers`, and also with the state: a worker that waits for it must not miss it.
    void RequestPass();
    void RenderUnderLock();
    void UploadTexture();

    // The worker's side, all under `buffers`.
    void ThreadUpdate(std::stop_token stop);
    void UpdateBuffer();
    void MergeRevealers();
    void StartFade();
    void Reveal(const FOWRevealerValues& revealer);
    void RevealRectangle(const FOWRevealerValues& revealer);
    void RevealCircle(const FOWRevealerValues& revealer);
    void Blur();
    void RememberExplored();
    void MergeIntoUpload();

    /// World position of texel (0, 0)'s corner.
    Vector3 mOrigin;
    /// The upload: r, g the picture that fades out, b, a the one that fades in.
    std::vector<Color32> mBuffer0;
    /// The pass's own: r visible, g explored.
    std::vector<Color32> mBuffer1;
    /// The blur's scratch.
    std::vector<Color32> mBuffer2;
    /// The memory of the view that is not current.
    std::vector<Color32> mBuffer3;
    Ref<Texture2D> mTexture;
    /// Of the main thread's.
    float mNextUpdate = 0;
    FOWCityState mCityState = FOWCityState::All;

    std::mutex buffers;
    /// The worker waits on it, under `buffers`, for a pass or its end.
    std::condition_variable_any wake;
    std::atomic<State> mState = State::Blending;
    /// The worker reads them at the start of each pass.
    std::atomic<float> mBlendFactor = 0;
    std::atomic<float> mElapsed = 0;

    /// Waiting to join and to leave the picture, under `queues`. Additions go first, so that a
    /// revealer that comes and goes between two passes never shows.
    std::mutex queues;
    std::vector<Ref<IFOWRevealer>> mAdded;
    std::vector<Ref<IFOWRevealer>> mRemoved;
    /// The worker's: those that a pass draws.
    std::vector<Ref<IFOWRevealer>> mRevealer;

    /// Last, so that a destructor joins it before anything that it uses goes.
    std::jthread mThread;
};

/*
 * Paints the fog into pixel buffers on a worker thread and uploads them to a texture on the main
 * thread. The state passes the turn: Update asks for a pass with NeedUpdate, the worker paints and
 * sets UpdateTexture, then Update uploads, sets Blending and waits until the next pass is due. The
 * buffers lock is held through a whole pass; the queues lock covers only revealers coming and
 * going, so adding one need not wait for the painting. In mBuffer0, red and green hold the picture
 * faded from, blue and alpha the one faded to.
 */
#include "GamePlay/WorldMap/FOWSystem.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <chrono>
#include <cmath>

DEFINE_TYPE(FOWSystem) {}

namespace {

constexpr int size = FOWSystem::textureSize;
constexpr float texelsPerUnit = FOWSystem::textureSize / FOWSystem::GetWorldWidth();
constexpr const char* savedMask = "Assets/Editor/City/Texture/CityFogMask.png";

/// `factor` after `seconds` more of a fade.
float Blend(float factor, float seconds) {
    constexpr float time = FOWSystem::textureBlendTime;
    // No blend time counts as a finished fade and avoids a division by zero. With a time of 0.5
    // seconds, a factor of 0.2 becomes 0.4 after 0.1 seconds.
    return time > 0 ? Clamp01(factor + seconds / time) : 1;
}

std::uint8_t Lerp(std::uint8_t from, std::uint8_t to, float t) {
    // The difference is an int, so falling values work too: from 200 to 100 at 0.25 gives 175.
    return static_cast<std::uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * t);
}

/// A texel bound, cut to the texture: no loop walks texels outside it, however far a revealer
/// lies. The bound itself saturates where a cast would overflow.
int ToTexture(int bound) {
    return Clamp(bound, 0, size);
}

/// Calls `reveal` for the texels from (x0, y0) up to, but not including, (x1, y1) that lie inside
/// the texture.
template <class Reveals>
void ForEachTexel(int x0, int y0, int x1, int y1, Reveals reveals) {
    for (int y = ToTexture(y0); y < ToTexture(y1); ++y) {
        for (int x = ToTexture(x0); x < ToTexture(x1); ++x) {
            reveals(x, y);
        }
    }
}

} // namespace

// ---- The main thread's side

void FOWSystem::AddRevealer(Ref<IFOWRevealer> rev) {
    if (const Handle<FOWSystem> system = Existing(); system && rev) {
        const std::scoped_lock lock(system->queues);
        system->mAdded.push_back(std::move(rev));
    }
}

void FOWSystem::RemoveRevealer(Ref<IFOWRevealer> rev) {
    if (const Handle<FOWSystem> system = Existing(); system && rev) {
        const std::scoped_lock lock(system->queues);
        system->mRemoved.push_back(std::move(rev));
    }
}

void FOWSystem::OnCreate() {
    GetTransform().SetLocalPosition({});
    const float half = GetWorldWidth() * 0.5f;
    const Vector3 position = GetTransform().GetPosition();
    // The square is centred on the object, and its lowest x and z corner is texel (0, 0). Texture
    // rows follow the world's z.
    mOrigin = {position.x - half, position.y, position.z - half};
    for (std::vector<Color32>* buffer : {&mBuffer0, &mBuffer1, &mBuffer2, &mBuffer3}) {
        buffer->assign(static_cast<std::size_t>(size) * size, {0, 0, 0, 0});
    }
    // Started last, since a pass needs the origin and the sized buffers.
    mThread = std::jthread([this](std::stop_token stop) { ThreadUpdate(std::move(stop)); });
}

void FOWSystem::OnDispose() {
    if (!IsRunning()) {
        return;
    }
    // The stop wakes the worker, which may be inside a pass: the join waits for its end.
    mThread.request_stop();
    // The caller must not hold the buffers lock: the worker has to take it again to leave its
    // wait, and the join would never return.
    mThread.join();
    for (std::vector<Color32>* buffer : {&mBuffer0, &mBuffer1, &mBuffer2, &mBuffer3}) {
        *buffer = {};
    }
    mRevealer.clear();
    const std::scoped_lock lock(queues);
    mAdded.clear();
    mRemoved.clear();
    if (mTexture) {
        Object::DestroyImmediate(Handle<Object>(mTexture.Get()));
        mTexture = nullptr;
    }
}

void FOWSystem::Update() {
    if (!IsRunning()) {
        return;
    }
    mBlendFactor = Blend(mBlendFactor, Time::GetDeltaTime());
    switch (mState) {
    // The worker's turn: the request stands until its pass is done.
    case State::NeedUpdate: break;
    case State::Blending:
        if (mNextUpdate < Time::GetTime()) {
            mNextUpdate = Time::GetTime() + updateFrequency;
            RequestPass();
        }
        break;
    case State::UpdateTexture:
        // While drawing is off the state stays at UpdateTexture, so no timed pass is asked for
        // until the finished picture has been uploaded.
        if (enableRender) {
            const std::scoped_lock lock(buffers);
            UploadTexture();
        }
        break;
    }
}

void FOWSystem::RequestPass() {
    {
        const std::scoped_lock lock(buffers);
        // Set under the lock, so that the worker cannot miss it between testing the state and
        // falling asleep.
        mState = State::NeedUpdate;
    }
    wake.notify_one();
}

void FOWSystem::SetCityState(FOWCityState state) {
    // Waits for a pass under way, so the view changes only between passes.
    std::unique_lock lock(buffers);
    if (state == mCityState) {
        return;
    }
    mCityState = state;
    if (state == FOWCityState::Explore) {
        for (std::size_t i = 0; i < mBuffer1.size(); ++i) {
            // The memory parked in mBuffer3 comes back and replaces what the other view painted;
            // mBuffer3 is left blank.
            mBuffer1[i].r = std::exchange(mBuffer3[i].r, 0);
            mBuffer1[i].g = std::exchange(mBuffer3[i].g, 0);
        }
        mBlendFactor = 0;
        mNextUpdate = Time::GetTime() + updateFrequency;
        mState = State::NeedUpdate;
        // Released first, so that the woken worker can take the lock straight away.
        lock.unlock();
        wake.notify_one();
    } else if (state == FOWCityState::City) {
        for (std::size_t i = 0; i < mBuffer1.size(); ++i) {
            // Parks the picture and its memory in mBuffer3 and leaves mBuffer1 blank for the city.
            // No pass is asked for here; the next timed one paints the new view.
            mBuffer3[i].r = std::exchange(mBuffer1[i].r, 0);
            mBuffer3[i].g = std::exchange(mBuffer1[i].g, 0);
        }
    }
}

void FOWSystem::RenderImmediately() {
    const std::scoped_lock lock(buffers);
    RenderUnderLock();
}

void FOWSystem::InitBuffer() {
    const std::scoped_lock lock(buffers);
    std::ranges::fill(mBuffer0, Color32{64, 255, 64, 255});
    RenderUnderLock();
}

// Runs a whole pass on the calling thread, which must hold the buffers lock.
void FOWSystem::RenderUnderLock() {
    if (!IsRunning()) {
        return;
    }
    UpdateBuffer();
    mState = State::UpdateTexture;
    UploadTexture();
    // After the upload, which may set the factor to 0: at 1 the new picture shows whole, without a
    // fade.
    mBlendFactor = 1;
}

void FOWSystem::UploadTexture() {
    if (!enableRender) {
        return;
    }
    if (!mTexture) {
        mTexture = MakeRef<Texture2D>(size, size, TextureFormat::ARGB32, false, true);
        mTexture->wrapMode = TextureWrapMode::Clamp;
        mTexture->SetPixels32(mBuffer0);
        // The first picture keeps the fade where it was.
        mState = State::Blending;
    } else if (mState == State::UpdateTexture) {
        mTexture->SetPixels32(mBuffer0);
        mState = State::Blending;
        // The new picture's red and green continue from where the last fade had come, so the fade
        // starts over without a jump.
        mBlendFactor = 0;
    }
}

void FOWSystem::SaveBufferToPng() {
    // Held until the file is written, so no pass changes the pixels meanwhile.
    const std::scoped_lock lock(buffers);
    if (!IsRunning()) {
        return;
    }
    Bitmap picture(size, size);
    std::ranges::copy(mBuffer0, picture.GetPixels().begin());
    Files::Write(Platform::Get().dataDirectory + "/" + savedMask, picture.EncodePng());
}

// ---- The worker's side

void FOWSystem::ThreadUpdate(std::stop_token stop) {
    std::unique_lock lock(buffers);
    const auto isAsked = [this] { return mState == State::NeedUpdate; };
    // The wait lets go of the lock, and the worker holds it at all other times. A stop that comes
    // while a pass is asked for still ends the wait with true, hence the second test.
    while (wake.wait(lock, stop, isAsked) && !stop.stop_requested()) {
        const auto start = std::chrono::steady_clock::now();
        Log::Guard([this] { UpdateBuffer(); });
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        // In whole milliseconds: 12.7 ms becomes 0.012 seconds. The next pass takes it as the
        // guess of its own length.
        mElapsed = static_cast<float>(took.count()) * 0.001f;
        mState = State::UpdateTexture;
    }
}

void FOWSystem::UpdateBuffer() {
    // The order matters: StartFade reads the last picture before it clears the red that Reveal
    // paints, and the memory takes in the blurred red, not the hard edges.
    MergeRevealers();
    StartFade();
    for (const Ref<IFOWRevealer>& revealer : mRevealer) {
        Reveal(revealer->Read());
    }
    for (int i = 0; i < blurIterations; ++i) {
        Blur();
    }
    RememberExplored();
    MergeIntoUpload();
}

void FOWSystem::MergeRevealers() {
    // Taken while the buffers lock is held. Code that holds the queues lock must therefore not ask
    // for the buffers lock, or the two threads could block each other.
    const std::scoped_lock lock(queues);
    // Additions go first, so a revealer added and removed between two passes is gone afterwards.
    // Each removal takes out one entry, so one that was dropped and added again stays listed once.
    for (; !mAdded.empty(); mAdded.pop_back()) {
        mRevealer.push_back(std::move(mAdded.back()));
    }
    for (; !mRemoved.empty(); mRemoved.pop_back()) {
        const auto found = std::ranges::find(mRevealer, mRemoved.back());
        if (found != mRevealer.end()) {
            mRevealer.erase(found);
        }
    }
}

void FOWSystem::StartFade() {
    // Where the fade will have come when the new picture arrives: that is the old one next time.
    const float blend = Blend(mBlendFactor, mElapsed);
    for (std::size_t i = 0; i < mBuffer0.size(); ++i) {
        Color32& shown = mBuffer0[i];
        const Color32 drawn = mBuffer1[i];
        shown = {Lerp(shown.r, drawn.r, blend), Lerp(shown.g, drawn.g, blend),
                 Lerp(shown.b, drawn.b, blend), Lerp(shown.a, drawn.a, blend)};
        // Only the red is painted anew in each pass; the green carries what was explored. A texel
        // shown at 0 and drawn at 255 goes on from 127 at a blend of 0.5.
        mBuffer1[i].r = 0;
    }
}

void FOWSystem::Reveal(const FOWRevealerValues& revealer) {
    if (!revealer.valid ||
        (revealer.cityState != FOWCityState::All && revealer.cityState != mCityState)) {
        return;
    }
    revealer.shape == Shape::Rectangle ? RevealRectangle(revealer) : RevealCircle(revealer);
}

void FOWSystem::RevealRectangle(const FOWRevealerValues& revealer) {
    const Vector3 lb = (revealer.leftBottom - mOrigin) * texelsPerUnit;
    const Vector3 rt = (revealer.rightTop - mOrigin) * texelsPerUnit;
    // NaN has no texel to convert to. Corners given the wrong way round leave the loops empty.
    if (std::isnan(lb.x) || std::isnan(lb.z) || std::isnan(rt.x) || std::isnan(rt.z)) {
        return;
    }
    // Toward zero, not down: a corner at -0.7 texels starts at texel 0.
    ForEachTexel(TruncateToInt(lb.x), TruncateToInt(lb.z), TruncateToInt(rt.x), TruncateToInt(rt.z),
                 [this](int x, int y) { mBuffer1[y * size + x].r = 255; });
}

void FOWSystem::RevealCircle(const FOWRevealerValues& revealer) {
    const Vector3 p = (revealer.position - mOrigin) * texelsPerUnit;
    // A radius that falls below zero gives an empty box, so its square, positive again, reveals
    // nothing.
    const float radius = revealer.radius * texelsPerUnit - radiusOffse;
    const float box[] = {p.x - radius, p.z - radius, p.x + radius, p.z + radius};
    if (std::ranges::any_of(box, [](float bound) { return std::isnan(bound); })) {
        return;
    }
    // Measured from the centre's texel, on the border when the centre lies outside.
    const int cx = Clamp(RoundToInt(p.x), 0, size - 1);
    const int cy = Clamp(RoundToInt(p.z), 0, size - 1);
    // The cap lets even an infinite radius fit the integer.
    const auto limit =
        static_cast<std::int64_t>(Clamp<double>(std::nearbyint(radius * radius), 0, 1e18));
    ForEachTexel(RoundToInt(box[0]), RoundToInt(box[1]), RoundToInt(box[2]), RoundToInt(box[3]),
                 [&](int x, int y) {
                     const std::int64_t dx = x - cx;
                     const std::int64_t dy = y - cy;
                     // Strictly inside: with radius 3 around (10, 10) the limit is 9, so (12, 12)
                     // at 8 is revealed and (7, 10) at 9 is not.
                     if (dx * dx + dy * dy < limit) {
                         mBuffer1[y * size + x].r = 255;
                     }
                 });
}

void FOWSystem::Blur() {
    const auto visible = [this](int x, int y) { return int{mBuffer1[y * size + x].r}; };
    for (int y = 0; y < size; ++y) {
        const int down = std::max(y - 1, 0);
        const int up = y + 1 < size ? y + 1 : y;
        for (int x = 0; x < size; ++x) {
            const int left = std::max(x - 1, 0);
            const int right = x + 1 < size ? x + 1 : x;
            // Nine places, also where two are one texel: a border texel counts more than once.
            int sum = 0;
            for (const int row : {down, y, up}) {
                sum += visible(left, row) + visible(x, row) + visible(right, row);
            }
            // The mean rounds down: a lone 255 inside the texture leaves 28 on each of its nine
            // places, while one in a corner counts four times there and leaves 113. Written to a
            // second buffer, because the neighbours still need the old values.
            mBuffer2[y * size + x].r = static_cast<std::uint8_t>(sum / 9);
        }
    }
    // The result is in mBuffer1 again, where the next round and the later steps read it.
    std::swap(mBuffer1, mBuffer2);
}

void FOWSystem::RememberExplored() {
    for (Color32& texel : mBuffer1) {
        // A texel that is out of sight now keeps its green: 200 stays 200 under a red of 85.
        texel.g = std::max(texel.g, texel.r);
    }
}

void FOWSystem::MergeIntoUpload() {
    for (std::size_t i = 0; i < mBuffer0.size(); ++i) {
        // Replaces the blue and alpha that StartFade blended; red and green stay as the fade's
        // start.
        mBuffer0[i].b = mBuffer1[i].r;
        mBuffer0[i].a = mBuffer1[i].g;
    }
}

/*
 * Keeps one clip's playhead, where stopping rewinds to 0, and a clip that plays once runs out at
 * the end its speed leads to.
 */
#include "Engine/Animation/AnimationState.h"

inline namespace Engine {

AnimationState::AnimationState(Ref<AnimationClip> clip, std::string name)
    : clip(std::move(clip)), name(std::move(name)) {
    playhead.wrapMode = this->clip->wrapMode;
}

void AnimationState::Stop() {
    enabled = false;
    playhead.Seek(0);
}

bool AnimationState::HasRunOut() const {
    return GetWrapMode() == WrapMode::Once &&
           (speed < 0 ? GetTime() <= 0 : GetTime() >= GetLength());
}

} // namespace Engine

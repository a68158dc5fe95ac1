#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "LuaWarps/Bindings/Motion/MotionWraps.h"

void AnimationWrap::Register(Module& module) {
    module.Enum<WrapMode>("WrapMode").Enum<AnimatorCullingMode>("AnimatorCullingMode");

    module.Record<AnimationEvent>("AnimationEvent")
        .Constructor<float, std::string, std::string>(Defaults(""))
        .Variable<&AnimationEvent::time>("time")
        .Variable<&AnimationEvent::functionName>("functionName")
        .Variable<&AnimationEvent::stringParameter>("stringParameter");

    module.Class<AnimationClip>("AnimationClip")
        .Function<&AnimationClip::AddEvent>("AddEvent")
        .Property<&AnimationClip::GetEvents>("events")
        .Property<&AnimationClip::GetLength>("length")
        .Variable<&AnimationClip::wrapMode>("wrapMode");

    module.Class<AnimationState>("AnimationState")
        .Property<&AnimationState::GetName>("name")
        .Property<&AnimationState::GetClip>("clip")
        .Property<&AnimationState::GetLength>("length")
        .Property<&AnimationState::GetTime, &AnimationState::SetTime>("time")
        .Property<&AnimationState::GetNormalizedTime, &AnimationState::SetNormalizedTime>(
            "normalizedTime")
        .Property<&AnimationState::GetWrapMode, &AnimationState::SetWrapMode>("wrapMode")
        .Variable<&AnimationState::speed>("speed")
        .Variable<&AnimationState::enabled>("enabled");

    module.Class<Animation>("Animation")
        .Function<&Animation::Play>("Play", Defaults(""))
        .Function<&Animation::Stop>("Stop", Defaults(""))
        .Function<&Animation::IsPlaying>("IsPlaying", Defaults(""))
        .Function<&Animation::Sample>("Sample")
        .Function<&Animation::AddClip>("AddClip")
        .Function<&Animation::GetState>("GetState")
        .Function<&Animation::GetClipCount>("GetClipCount")
        .Property<&Animation::GetStates>("states")
        .Property<&Animation::GetClip, &Animation::SetClip>("clip")
        .Variable<&Animation::playAutomatically>("playAutomatically");

    module.Class<AnimatorController>("AnimatorController")
        .Property<&AnimatorController::GetAnimationClips>("animationClips");

    module.Record<AnimatorStateInfo>("AnimatorStateInfo")
        .Function<&AnimatorStateInfo::IsName>("IsName")
        .ReadOnly<&AnimatorStateInfo::name>("name")
        .ReadOnly<&AnimatorStateInfo::length>("length")
        .ReadOnly<&AnimatorStateInfo::normalizedTime>("normalizedTime")
        .ReadOnly<&AnimatorStateInfo::loop>("loop");

    module.Class<Animator>("Animator")
        .Function<&Animator::GetBool>("GetBool")
        .Function<&Animator::SetBool>("SetBool")
        .Function<&Animator::GetInteger>("GetInteger")
        .Function<&Animator::SetInteger>("SetInteger")
        .Function<&Animator::GetFloat>("GetFloat")
        .Function<&Animator::SetFloat>("SetFloat")
        .Function<&Animator::SetTrigger>("SetTrigger")
        .Function<&Animator::ResetTrigger>("ResetTrigger")
        .Function<&Animator::HasState>("HasState")
        .Function<&Animator::Play>("Play", Defaults(nullptr))
        .Function<&Animator::CrossFade>("CrossFade", Defaults(nullptr))
        .Function<&Animator::GetCurrentStateInfo>("GetCurrentStateInfo")
        .Function<&Animator::IsInTransition>("IsInTransition")
        .Function<&Animator::Advance>("Advance")
        .Function<&Animator::Rebind>("Rebind")
        .Property<&Animator::GetController, &Animator::SetController>("controller")
        .Variable<&Animator::speed>("speed")
        .Variable<&Animator::cullingMode>("cullingMode");
}

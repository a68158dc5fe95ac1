#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "LuaWarps/Bindings/Motion/MotionWraps.h"

void AnimationWrap::Register(Module& module) {
    module.Enum<WrapMode>("WrapMode").Enum<AnimatorCullingMode>("AnimatorCullingMode");

    module.Record<AnimationEvent>("AnimationEvent")
        .Constructor<float, std::string, std::string>(
            Params("time", "functionName", "stringParameter"), Defaults(""))
        .Variable<&AnimationEvent::time>("time")
        .Variable<&AnimationEvent::functionName>("functionName")
        .Variable<&AnimationEvent::stringParameter>("stringParameter");

    module.Class<AnimationClip>("AnimationClip")
        .Function<&AnimationClip::AddEvent>("AddEvent", Params("event"))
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
        .Function<&Animation::Play>("Play", Params("name"), Defaults(""))
        .Function<&Animation::Stop>("Stop", Params("name"), Defaults(""))
        .Function<&Animation::IsPlaying>("IsPlaying", Params("name"), Defaults(""))
        .Function<&Animation::Sample>("Sample")
        .Function<&Animation::AddClip>("AddClip", Params("added", "name"))
        .Function<&Animation::GetState>("GetState", Params("name"))
        .Function<&Animation::GetClipCount>("GetClipCount")
        .Property<&Animation::GetStates>("states")
        .Property<&Animation::GetClip, &Animation::SetClip>("clip")
        .Variable<&Animation::playAutomatically>("playAutomatically");

    module.Class<AnimatorController>("AnimatorController")
        .Property<&AnimatorController::GetAnimationClips>("animationClips");

    module.Record<AnimatorStateInfo>("AnimatorStateInfo")
        .Function<&AnimatorStateInfo::IsName>("IsName", Params("wanted"))
        .ReadOnly<&AnimatorStateInfo::name>("name")
        .ReadOnly<&AnimatorStateInfo::length>("length")
        .ReadOnly<&AnimatorStateInfo::normalizedTime>("normalizedTime")
        .ReadOnly<&AnimatorStateInfo::loop>("loop");

    module.Class<Animator>("Animator")
        .Function<&Animator::GetBool>("GetBool", Params("name"))
        .Function<&Animator::SetBool>("SetBool", Params("name", "value"))
        .Function<&Animator::GetInteger>("GetInteger", Params("name"))
        .Function<&Animator::SetInteger>("SetInteger", Params("name", "value"))
        .Function<&Animator::GetFloat>("GetFloat", Params("name"))
        .Function<&Animator::SetFloat>("SetFloat", Params("name", "value"))
        .Function<&Animator::SetTrigger>("SetTrigger", Params("name"))
        .Function<&Animator::ResetTrigger>("ResetTrigger", Params("name"))
        .Function<&Animator::HasState>("HasState", Params("name"))
        .Function<&Animator::Play>("Play", Params("state", "normalizedTime"), Defaults(nullptr))
        .Function<&Animator::CrossFade>(
            "CrossFade", Params("state", "normalizedDuration", "normalizedTime"), Defaults(nullptr))
        .Function<&Animator::GetCurrentStateInfo>("GetCurrentStateInfo")
        .Function<&Animator::IsInTransition>("IsInTransition")
        .Function<&Animator::Advance>("Advance", Params("seconds"))
        .Function<&Animator::Rebind>("Rebind")
        .Property<&Animator::GetController, &Animator::SetController>("controller")
        .Variable<&Animator::speed>("speed")
        .Variable<&Animator::cullingMode>("cullingMode");
}

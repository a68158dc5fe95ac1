#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SdfText.h"
#include "Engine/UI/Text.h"
#include "GamePlay/Facade/GameHelper.h"
#include "LuaWarps/Bindings/App/AppWraps.h"
#include "Scripting/Binding/LuaFile.h"
#include "Sdk/AccountSignIn.h"

// One line a function, in the order the scripts' reference lists them.
void GameHelperWrap::Register(Module& module) {
    module.Library("GameHelper")
        .Function<&GameHelper::GetLODPath>("GetLODPath")
        .Function<&GameHelper::UseReleaseResource>("UseReleaseResource")
        .Function<&GameHelper::DelayedCall>("DelayedCall")
        .Function<&GameHelper::GameGC>("GameGC")
        .Function<static_cast<bool (*)()>(&GameHelper::IsPointerOverUIObject)>(
            "IsPointerOverUIObject")
        .Function<static_cast<bool (*)(const Handle<Canvas>&, Vector2)>(
            &GameHelper::IsPointerOverUIObject)>("IsPointerOverUIObject")
        .Function<&GameHelper::AddButtonCallback>("AddButtonCallback")
        .Function<&GameHelper::DestoryAllChild>("DestoryAllChild")
        .Function<&GameHelper::GetBone>("GetBone")
        .Function<&GameHelper::ResetListener>("ResetListener")
        .Function<&GameHelper::AngelToVector>("AngelToVector")
        .Function<&GameHelper::VectorToAngle>("VectorToAngle")
        .Function<&GameHelper::DONumber>("DONumber")
        .Function<static_cast<std::string (*)(std::string_view)>(&GameHelper::GetMD5)>("GetMD5")
        .Function("GetMD5", [](Binding::LuaFile&& file) { return GameHelper::GetMD5(file); })
        .Function<&GameHelper::SetFullScreen>("SetFullScreen")
        .Function<&GameHelper::LoadGOFromResource>("LoadGOFromResource")
        .Function<&GameHelper::RacastNavMesh>("RacastNavMesh")
        .Function<&GameHelper::SetTextAnchor>("SetTextAnchor")
        .Function<&GameHelper::SetShader>("SetShader")
        .Function<&GameHelper::SetRenderQueue>("SetRenderQueue")
        .Function<&GameHelper::SetLayerSortingOrder>("SetLayerSortingOrder")
        .Function<&GameHelper::SetRenderSortingOrder>("SetRenderSortingOrder")
        .Function<&GameHelper::SetRenderLayer>("SetRenderLayer")
        .Function<&GameHelper::SetPaticaleScale>("SetPaticaleScale")
        .Function<&GameHelper::RegCall>("RegCall")
        .Function<&GameHelper::RegTriggerTypeCall>("RegTriggerTypeCall")
        .Function<&GameHelper::SetRendersColorByID>("SetRendersColorByID")
        .Function<&GameHelper::SetRendersAlphaByID>("SetRendersAlphaByID")
        .Function<&GameHelper::SetRendersColor>("SetRendersColor")
        .Function<&GameHelper::SetRendersAlpha>("SetRendersAlpha")
        .Function<&GameHelper::SetParticleSystemColor>("SetParticleSystemColor")
        .Function<&GameHelper::SetParticleSystemAlpha>("SetParticleSystemAlpha")
        .Function<&GameHelper::GetNetworkReachability>("GetNetworkReachability")
        .Function<&GameHelper::GetStringList>("GetStringList")
        .Function<&GameHelper::GetDeviceUniqueID>("GetDeviceUniqueID")
        .Function<&GameHelper::IsFileExists>("IsFileExists")
        .Function<&GameHelper::WorldToScreenPoint>("WorldToScreenPoint")
        .Function<&GameHelper::TranslatePointFromWorldToUI>("TranslatePointFromWorldToUI")
        .Function<&GameHelper::AddDestoryCall>("AddDestoryCall")
        .Function<&GameHelper::UIMatchWidth>("UIMatchWidth")
        .Function<&GameHelper::GetScrollWheelAxis>("GetScrollWheelAxis")
        .Function<&GameHelper::GetFiles>("GetFiles")
        .Function("GetFilesFillTable",
                  [](Binding::LuaTable table, std::string path, std::string pattern) {
                      return GameHelper::GetFilesFillTable(table.reference, path, pattern);
                  })
        .Function<&GameHelper::GetHitPos>("GetHitPos")
        .Function<&GameHelper::GetStrList>("GetStrList")
        .Function<&GameHelper::MultiplyPoint3x4>("MultiplyPoint3x4")
        .Function<&GameHelper::ForceRebuildLayoutImmediate>("ForceRebuildLayoutImmediate")
        .Function<&GameHelper::SignedAngle>("SignedAngle")
        .Function<&GameHelper::BeginSample>("BeginSample")
        .Function<&GameHelper::EndSample>("EndSample")
        .Function<&GameHelper::ReplaceSpace>("ReplaceSpace")
        .Function<&GameHelper::ClearConsole>("ClearConsole")
        .Function<&GameHelper::SetTextWithEllipsis>("SetTextWithEllipsis")
        .Function<&GameHelper::SetShaderGlobalFloatByID>("SetShaderGlobalFloatByID")
        .Function<&GameHelper::SetShaderGlobalFloat>("SetShaderGlobalFloat")
        .Function<&GameHelper::CalculatePath>("CalculatePath")
        .Function<&GameHelper::SamplePosition>("SamplePosition")
        .Function<&GameHelper::FindClosestEdge>("FindClosestEdge")
        .Function<&GameHelper::Raycast>("Raycast")
        .Function<&GameHelper::GetIP>("GetIP")
        .Function<&GameHelper::GetAnimationState>("GetAnimationState")
        .Function<&GameHelper::GetAnimationNames>("GetAnimationNames")
        .Function<static_cast<float (*)(const Handle<Animator>&, std::string_view)>(
            &GameHelper::GetAnimationLength)>("GetAnimationLength")
        .Function<static_cast<float (*)(const Handle<Animator>&, int)>(
            &GameHelper::GetAnimationLength)>("GetAnimationLength")
        .Function<&GameHelper::PlayAnimation>("PlayAnimation")
        .Function<&GameHelper::ResetAni>("ResetAni")
        .Function<&GameHelper::GetAStarPath>("GetAStarPath")
        .Function<&GameHelper::FindPath>("FindPath", Defaults(false))
        .Function<&GameHelper::GetRectReferenceCorner>("GetRectReferenceCorner")
        .Function<&GameHelper::GetRectCorners>("GetRectCorners")
        .Function<&GameHelper::SetAlpha>("SetAlpha")
        .Function<&GameHelper::GoogleSignIn>("GoogleSignIn")
        .Function<&GameHelper::DownloadTextureToULR>("DownloadTextureToULR", Defaults(nullptr))
        .Function<&GameHelper::CreateIntArray>("CreateIntArray")
        .Function<&GameHelper::WrapIntArray>("WrapIntArray")
        .Function<&GameHelper::CreateFloatArray>("CreateFloatArray")
        .Function<&GameHelper::WrapFloatArray>("WrapFloatArray")
        .Function<&GameHelper::CreateDoubleArray>("CreateDoubleArray")
        .Function<&GameHelper::WrapDoubleArray>("WrapDoubleArray")
        .Function<&GameHelper::CreateStringList>("CreateStringList")
        .Function<&GameHelper::WarpStringList>("WarpStringList")
        .Function<&GameHelper::ResetTransform>("ResetTransform", Defaults(true, true, true))
        .Function<&GameHelper::GetApplicationPlatform>("GetApplicationPlatform")
        .Function<&GameHelper::ChangeRenderSettings>("ChangeRenderSettings")
        .Function<&GameHelper::CameraCapture>("CameraCapture")
        .Function<&GameHelper::SetObjectLocPos>("SetObjectLocPos")
        .Function<&GameHelper::SetObjectPos>("SetObjectPos")
        .Function<&GameHelper::SetObjectRotate>("SetObjectRotate")
        .Function<&GameHelper::SetObjectScale>("SetObjectScale")
        .Function<&GameHelper::PostSync>("PostSync", Defaults(nullptr, nullptr));
}

/*
 * Publishes the GameHelper functions to the scripts as one flat library, which has no object and
 * no constructor, unlike the wraps that register a class. Register is a single chain of calls on
 * the library, and nearly all entries bind a function's address directly, with the C++ compiler
 * working out the argument and result types from it. Two entries go through a small lambda
 * instead, because the value that comes from the script has to be taken in a binding type first.
 * The functions do their work elsewhere; what is fixed here is the names, the parameter names and
 * the default values that the scripts see.
 */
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
    // An overloaded function has no single address, so a static_cast picks one signature, and the
    // overloads are then registered under one shared name: GetAnimationLength takes an animator
    // with either a clip name or an index. A function's address carries no default arguments
    // either, so those for the scripts are given by Defaults and fill the last parameters.
    // FindPath without goStraight gets false, and ResetTransform with only a transform gets true
    // three times. Changing a default in GameHelper does not change it here. The quoted names must
    // stay letter for letter as they are, since existing scripts call them.
    module.Library("GameHelper")
        .Function<&GameHelper::GetLODPath>("GetLODPath", Params("path", "lod"))
        .Function<&GameHelper::UseReleaseResource>("UseReleaseResource")
        .Function<&GameHelper::DelayedCall>("DelayedCall", Params("delay", "action"))
        .Function<&GameHelper::GameGC>("GameGC")
        .Function<static_cast<bool (*)()>(&GameHelper::IsPointerOverUIObject)>(
            "IsPointerOverUIObject")
        .Function<static_cast<bool (*)(const Handle<Canvas>&, Vector2)>(
            &GameHelper::IsPointerOverUIObject)>("IsPointerOverUIObject",
                                                 Params("canvas", "screenPosition"))
        .Function<&GameHelper::AddButtonCallback>("AddButtonCallback",
                                                  Params("root", "path", "action"))
        .Function<&GameHelper::DestoryAllChild>("DestoryAllChild", Params("transform"))
        .Function<&GameHelper::GetBone>("GetBone", Params("root", "name"))
        .Function<&GameHelper::ResetListener>("ResetListener", Params("button", "action"))
        .Function<&GameHelper::AngelToVector>("AngelToVector", Params("angle"))
        .Function<&GameHelper::VectorToAngle>("VectorToAngle", Params("vector"))
        .Function<&GameHelper::DONumber>("DONumber",
                                         Params("target", "startValue", "endValue", "duration"))
        .Function<static_cast<std::string (*)(std::string_view)>(&GameHelper::GetMD5)>(
            "GetMD5", Params("text"))
        .Function("GetMD5", Params("file"),
                  [](Binding::LuaFile&& file) { return GameHelper::GetMD5(file); })
        .Function<&GameHelper::SetFullScreen>("SetFullScreen", Params("canvas", "bg"))
        .Function<&GameHelper::LoadGOFromResource>("LoadGOFromResource", Params("name"))
        .Function<&GameHelper::RacastNavMesh>("RacastNavMesh", Params("source", "destination"))
        .Function<&GameHelper::SetTextAnchor>("SetTextAnchor", Params("text", "anchor"))
        .Function<&GameHelper::SetShader>("SetShader", Params("go", "shader"))
        .Function<&GameHelper::SetRenderQueue>("SetRenderQueue", Params("go", "queue"))
        .Function<&GameHelper::SetLayerSortingOrder>("SetLayerSortingOrder",
                                                     Params("go", "layer", "sortingOrder"))
        .Function<&GameHelper::SetRenderSortingOrder>("SetRenderSortingOrder",
                                                      Params("go", "sortingOrder"))
        .Function<&GameHelper::SetRenderLayer>("SetRenderLayer", Params("go", "layer"))
        .Function<&GameHelper::SetPaticaleScale>("SetPaticaleScale", Params("go", "scale"))
        .Function<&GameHelper::RegCall>("RegCall", Params("go", "action"))
        .Function<&GameHelper::RegTriggerTypeCall>("RegTriggerTypeCall",
                                                   Params("go", "type", "action"))
        .Function<&GameHelper::SetRendersColorByID>("SetRendersColorByID",
                                                    Params("go", "color", "nameID"))
        .Function<&GameHelper::SetRendersAlphaByID>("SetRendersAlphaByID",
                                                    Params("go", "alpha", "nameID"))
        .Function<&GameHelper::SetRendersColor>("SetRendersColor", Params("go", "color", "name"))
        .Function<&GameHelper::SetRendersAlpha>("SetRendersAlpha", Params("go", "alpha", "name"))
        .Function<&GameHelper::SetParticleSystemColor>("SetParticleSystemColor",
                                                       Params("go", "color", "includeChildren"))
        .Function<&GameHelper::SetParticleSystemAlpha>("SetParticleSystemAlpha",
                                                       Params("go", "alpha", "includeChildren"))
        .Function<&GameHelper::GetNetworkReachability>("GetNetworkReachability")
        .Function<&GameHelper::GetStringList>("GetStringList")
        .Function<&GameHelper::GetDeviceUniqueID>("GetDeviceUniqueID")
        .Function<&GameHelper::IsFileExists>("IsFileExists", Params("path"))
        .Function<&GameHelper::WorldToScreenPoint>("WorldToScreenPoint", Params("camera", "point"))
        .Function<&GameHelper::TranslatePointFromWorldToUI>(
            "TranslatePointFromWorldToUI", Params("ui", "world", "parent", "worldPoint"))
        .Function<&GameHelper::AddDestoryCall>("AddDestoryCall", Params("transform", "action"))
        .Function<&GameHelper::UIMatchWidth>("UIMatchWidth", Params("rect", "width"))
        .Function<&GameHelper::GetScrollWheelAxis>("GetScrollWheelAxis")
        .Function<&GameHelper::GetFiles>("GetFiles", Params("path", "pattern"))
        .Function("GetFilesFillTable", Params("table", "path", "pattern"),
                  [](Binding::LuaTable table, std::string path, std::string pattern) {
                      // The helper works on the script's own table, passed on as the reference
                      // that the binding type holds, and its result goes back to the script
                      // unchanged. The two strings are the lambda's own copies, so they last for
                      // the whole call.
                      return GameHelper::GetFilesFillTable(table.reference, path, pattern);
                  })
        .Function<&GameHelper::GetHitPos>("GetHitPos", Params("origin", "direction"))
        .Function<&GameHelper::GetStrList>("GetStrList")
        .Function<&GameHelper::MultiplyPoint3x4>("MultiplyPoint3x4", Params("transform", "point"))
        .Function<&GameHelper::ForceRebuildLayoutImmediate>("ForceRebuildLayoutImmediate",
                                                            Params("rect"))
        .Function<&GameHelper::SignedAngle>("SignedAngle", Params("a", "b"))
        .Function<&GameHelper::BeginSample>("BeginSample", Params("name"))
        .Function<&GameHelper::EndSample>("EndSample")
        .Function<&GameHelper::ReplaceSpace>("ReplaceSpace", Params("text"))
        .Function<&GameHelper::ClearConsole>("ClearConsole")
        .Function<&GameHelper::SetTextWithEllipsis>("SetTextWithEllipsis", Params("text", "value"))
        .Function<&GameHelper::SetShaderGlobalFloatByID>("SetShaderGlobalFloatByID",
                                                         Params("nameID", "value"))
        .Function<&GameHelper::SetShaderGlobalFloat>("SetShaderGlobalFloat",
                                                     Params("name", "value"))
        .Function<&GameHelper::CalculatePath>("CalculatePath", Params("source", "target"))
        .Function<&GameHelper::SamplePosition>("SamplePosition",
                                               Params("source", "maxDistance", "position"))
        .Function<&GameHelper::FindClosestEdge>("FindClosestEdge", Params("source", "distance"))
        .Function<&GameHelper::Raycast>("Raycast", Params("source", "target", "position"))
        .Function<&GameHelper::GetIP>("GetIP")
        .Function<&GameHelper::GetAnimationState>("GetAnimationState", Params("animation", "name"))
        .Function<&GameHelper::GetAnimationNames>("GetAnimationNames", Params("animation"))
        .Function<static_cast<float (*)(const Handle<Animator>&, std::string_view)>(
            &GameHelper::GetAnimationLength)>("GetAnimationLength", Params("animator", "name"))
        .Function<static_cast<float (*)(const Handle<Animator>&, int)>(
            &GameHelper::GetAnimationLength)>("GetAnimationLength", Params("animator", "index"))
        .Function<&GameHelper::PlayAnimation>("PlayAnimation",
                                              Params("animation", "clipName", "useTimeScale"))
        .Function<&GameHelper::ResetAni>("ResetAni", Params("animation", "clipName"))
        .Function<&GameHelper::GetAStarPath>(
            "GetAStarPath",
            Params("grid", "sourceIndex", "targetIndex", "sizeX", "sizeY", "mask", "straight"))
        .Function<&GameHelper::FindPath>(
            "FindPath",
            Params("grid", "width", "startIndex", "targetIndex", "walkMask", "goStraight"),
            Defaults(false))
        .Function<&GameHelper::GetRectReferenceCorner>("GetRectReferenceCorner",
                                                       Params("gui", "worldSpace"))
        .Function<&GameHelper::GetRectCorners>("GetRectCorners", Params("rect", "worldSpace"))
        .Function<&GameHelper::SetAlpha>("SetAlpha", Params("graphic", "alpha"))
        .Function<&GameHelper::GoogleSignIn>("GoogleSignIn", Params("webClientId", "continuation"))
        .Function<&GameHelper::DownloadTextureToULR>(
            "DownloadTextureToULR", Params("url", "callBack", "picName"), Defaults(nullptr))
        .Function<&GameHelper::CreateIntArray>("CreateIntArray", Params("length"))
        .Function<&GameHelper::WrapIntArray>("WrapIntArray", Params("array"))
        .Function<&GameHelper::CreateFloatArray>("CreateFloatArray", Params("length"))
        .Function<&GameHelper::WrapFloatArray>("WrapFloatArray", Params("array"))
        .Function<&GameHelper::CreateDoubleArray>("CreateDoubleArray", Params("length"))
        .Function<&GameHelper::WrapDoubleArray>("WrapDoubleArray", Params("array"))
        .Function<&GameHelper::CreateStringList>("CreateStringList", Params("capacity"))
        .Function<&GameHelper::WarpStringList>("WarpStringList", Params("texts"))
        .Function<&GameHelper::ResetTransform>("ResetTransform",
                                               Params("transform", "positon", "scale", "rotation"),
                                               Defaults(true, true, true))
        .Function<&GameHelper::GetApplicationPlatform>("GetApplicationPlatform")
        .Function<&GameHelper::ChangeRenderSettings>(
            "ChangeRenderSettings",
            Params("ambientMode", "ambientSkyColor", "ambientEquatorColor", "ambientGroundColor",
                   "fogColor", "fogStartDistance", "fogEndDistance"))
        .Function<&GameHelper::CameraCapture>(
            "CameraCapture", Params("camera", "camera2", "camera3", "rect", "fileName"))
        .Function<&GameHelper::SetObjectLocPos>("SetObjectLocPos", Params("go", "x", "y", "z"))
        .Function<&GameHelper::SetObjectPos>("SetObjectPos", Params("go", "x", "y", "z"))
        .Function<&GameHelper::SetObjectRotate>("SetObjectRotate", Params("go", "x", "y", "z"))
        .Function<&GameHelper::SetObjectScale>("SetObjectScale", Params("go", "x", "y", "z"))
        .Function<&GameHelper::PostSync>("PostSync", Params("url", "keyValueList", "callback"),
                                         Defaults(nullptr, nullptr));
}

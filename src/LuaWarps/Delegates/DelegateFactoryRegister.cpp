/*
 * Holds one table of callback types that Lua functions can be turned into, and feeds it to two
 * users. Each row pairs a native CallbackType with its script path, its creator and a function
 * that describes its signature. Init only installs Register as a hook; Register, when called,
 * refills DelegateFactory from the table. PublishConstructors walks the same rows and places a
 * constructor for each under its dotted path, so both views of the callbacks stay in step.
 */
#include "LuaWarps/Delegates/DelegateFactoryRegister.h"

#include "Core.Runtime/Packaging/ZipFileList.h"
#include "Core.Runtime/Platform/GameCenterSignature.h"
#include "Core.Runtime/Resources/GameObjectPool.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Base/Log.h"
#include "Engine/Content/AssetBundle.h"
#include "Engine/Math/Rect.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Events/EventTrigger.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SdfText.h"
#include "GamePlay/UIExpand/InfinityGridLayoutGroup.h"
#include "GamePlay/UIExpand/TableView.h"
#include "GamePlay/UIExpand/TableViewCell.h"
#include "GamePlay/UIExpand/UnfixedTableView.h"
#include "LuaWarps/Delegates/ForeignRecords.h"
#include "Scripting/Binding/ScriptCallback.h"
#include "Sdk/AccountSignIn.h"
#include "Sdk/Social.h"

namespace {

using namespace Binding;
using std::string;

// The pointer is just a tag that carries the type; callers pass null and it is never dereferenced.
template <class T>
std::string ArgumentName(T*) {
    return Marshal<T>::Name();
}

// Catches a Ref or Handle whose T is only declared at this point, so sizeof(T) does not compile.
// For such a holder this overload beats the general one because Holder<T>* is more specialised
// than T*. Once the full definition of T is included, the constraint fails and the general
// overload supplies the name instead.
template <template <class> class Holder, class T>
    requires(isRef<Holder<T>> || isHandle<Holder<T>>) && (!requires { sizeof(T); })
std::string ArgumentName(Holder<T>*) {
    return "userdata";
}

// Builds the readable signature of a callback from its type alone; the function pointer is unnamed
// and never called. With two int arguments and an int result, and with Marshal naming that type
// int, the parts are "a: int" and "b: int" and the result is added as ": int".
template <class Result, class... Args>
std::string Describe(Result (*)(Args...)) {
    char letter = 'a';
    // Unused when the callback takes no arguments, since the pack below then expands to nothing;
    // the attribute keeps that case free of warnings.
    [[maybe_unused]] const auto named = [&](const string& type) {
        // The inner parentheses matter: they make a std::string first, to which the letter is
        // prepended. Without them the letter would be added to the literal's address as a number.
        return letter++ + (": " + type);
    };
    const string result = Results<Result>::Name();
    // The braces fix the order of evaluation from left to right, which is what gives the first
    // argument the letter a. Plain function arguments would leave that order open. A result with
    // an empty name adds no suffix.
    return "fun(" + JoinNames({named(ArgumentName(static_cast<Args*>(nullptr)))...}) + ")" +
           (result.empty() ? "" : ": " + result);
}

// One line of the table. The type is held by reference, so even a const Row leads to the one
// mutable CallbackType, while the registration is held by value.
struct Row {
    CallbackType& type;
    CallbackType registration;
};

/// A callback type whose constructor function stands at `path`.
template <class Signature, CallbackName Name = "">
Row Is(std::string_view path) {
    // Signature and Name together select the CallbackType. Callbacks with equal signatures and
    // different names therefore stay distinct types, as with the several void() rows, whereas two
    // rows with both equal would share one object.
    CallbackType& type = callbackTypeOf<Callback<Signature, Name>>;
    // The creator depends on the signature alone, so types that differ only in name share it. The
    // lambda captures nothing and builds the description when it is called, not when the table is
    // made.
    return {type, {type.native, path, &ScriptCallback<Signature>::Create, [] {
                       return Describe(static_cast<Signature*>(nullptr));
                   }}};
}

/// One whose name is its path.
template <class Signature, CallbackName Name>
Row Is() {
    // Chosen when no path is passed. Name has no default here, so it must be given, and it serves
    // both to tell the type apart and as the script path.
    return Is<Signature, Name>(Name.View());
}

template <class T>
Row Getter(std::string_view path) {
    // All getters carry the same Name and differ in signature, so Getter<float> is a float()
    // callback. The type suffix, as in Getter_float, appears only in the path.
    return Is<T(), "Tween.Core.Getter">(path);
}

template <class T>
Row Setter(std::string_view path) {
    // Mirrors Getter with the value as the sole argument and no result.
    return Is<void(T), "Tween.Core.Setter">(path);
}

template <class... Args>
Row Listener(std::string_view path) {
    // An empty pack gives void(), which is how the plain Engine.Events.Listener row is made;
    // Listener<int> gives void(int).
    return Is<void(Args...), "Engine.Events.Listener">(path);
}

template <class Result>
Row SocialResult(std::string_view path) {
    // The result record arrives as a Ref, so callers name the bare record type.
    return Is<void(Ref<Result>), "Social.ResultCallback">(path);
}

// The check and the push of every type are those of Marshal<Callback>; its creator and its no-op
// are those of ScriptCallback.
std::span<const Row> GetTable() {
    using Cell = Handle<UIExpand::TableViewCell>;
    using Pointer = Ref<PointerEventData>;
    using Validator = char16_t(string, int, char16_t);
    // clang-format off
    static const Row table[] = {
        Is<void()>("Lang.Action"),
        Listener<>("Engine.Events.Listener"),
        Is<bool(int), "Lang.Predicate">("Lang.Predicate_int"),
        Is<void(int)>("Lang.Action_int"),
        Is<void(bool)>("Lang.Action_bool"),
        Is<void(string)>("Lang.Action_string"),
        Is<int(int, int), "Lang.Comparison">("Lang.Comparison_int"),
        Is<int(int)>("Lang.Func_int_int"),
        Is<void(Ref<Sdk::SignInTask>)>("Lang.Action_Social_SignInTask"),
        Is<void(), "Tween.TweenCallback">(),
        Is<void(Ref<Skeletal::TrackEntry>), "Skeletal.AnimationState.TrackEntryCallback">(),
        Is<bool(LogType, Variant)>("Lang.Func_Engine_LogType_object_bool"),
        Getter<float>("Tween.Core.Getter_float"),
        Setter<float>("Tween.Core.Setter_float"),
        Getter<double>("Tween.Core.Getter_double"),
        Setter<double>("Tween.Core.Setter_double"),
        Getter<int>("Tween.Core.Getter_int"),
        Setter<int>("Tween.Core.Setter_int"),
        Getter<unsigned>("Tween.Core.Getter_uint"),
        Setter<unsigned>("Tween.Core.Setter_uint"),
        Getter<std::int64_t>("Tween.Core.Getter_long"),
        Setter<std::int64_t>("Tween.Core.Setter_long"),
        Getter<std::uint64_t>("Tween.Core.Getter_ulong"),
        Setter<std::uint64_t>("Tween.Core.Setter_ulong"),
        Getter<string>("Tween.Core.Getter_string"),
        Setter<string>("Tween.Core.Setter_string"),
        Getter<Vector2>("Tween.Core.Getter_Vector2"),
        Setter<Vector2>("Tween.Core.Setter_Vector2"),
        Getter<Vector3>("Tween.Core.Getter_Vector3"),
        Setter<Vector3>("Tween.Core.Setter_Vector3"),
        Getter<Vector4>("Tween.Core.Getter_Vector4"),
        Setter<Vector4>("Tween.Core.Setter_Vector4"),
        Getter<Quaternion>("Tween.Core.Getter_Quaternion"),
        Setter<Quaternion>("Tween.Core.Setter_Quaternion"),
        Getter<Color>("Tween.Core.Getter_Color"),
        Setter<Color>("Tween.Core.Setter_Color"),
        Getter<Rect>("Tween.Core.Getter_Engine_Rect"),
        Setter<Rect>("Tween.Core.Setter_Engine_Rect"),
        Getter<RectOffset>("Tween.Core.Getter_Engine_RectOffset"),
        Setter<RectOffset>("Tween.Core.Setter_Engine_RectOffset"),
        Is<void(int), "Tween.TweenCallback_int">(),
        Is<void(float), "Tween.TweenCallback_float">(),
        Is<void(Handle<Camera>), "Engine.Camera.CameraCallback">(),
        Is<void(string, bool, string), "Engine.Application.AdvertisingIdentifierCallback">(),
        Is<void(), "Engine.Application.LowMemoryCallback">(),
        Is<void(string, string, LogType), "Engine.Application.LogCallback">(),
        Is<bool()>("Lang.Func_bool"),
        Is<void(Ref<Array<float>>), "Engine.AudioClip.PCMReaderCallback">(),
        Is<void(int), "Engine.AudioClip.PCMSetPositionCallback">(),
        Is<void(Ref<AsyncOperation>)>("Lang.Action_Engine_AsyncOperation"),
        Is<void(bool, string)>("Lang.Action_bool_string"),
        Is<void(), "AnimationClipEvent.EventCallBack">(),
        Is<void(), "Engine.Canvas.WillRenderCanvases">(),
        Is<void(Ref<TextInfo>)>("Lang.Action_SdfText_TextInfo"),
        Is<Validator, "SdfText.InputField.OnValidateInput">(),
        Is<void(Handle<RectTransform>), "Engine.RectTransform.ReapplyDrivenProperties">(),
        Is<Validator, "Engine.UI.InputField.OnValidateInput">(),
        Listener<int>("Engine.Events.Listener_int"),
        Listener<bool>("Engine.Events.Listener_bool"),
        Listener<string>("Engine.Events.Listener_string"),
        Listener<float>("Engine.Events.Listener_float"),
        Listener<Vector2>("Engine.Events.Listener_Vector2"),
        Is<void(Handle<UIExpand::TableView>, Cell), "UIExpand.TableView.CellCall">(),
        Is<Vector2(int, Cell), "UIExpand.TableView.SizeCall">(),
        Is<void(int), "UIExpand.TableView.MoveCellCall">(),
        Is<void(Vector3)>("Lang.Action_Vector3"),
        Is<void(Pointer)>("Lang.Action_Engine_EventSystem_PointerEventData"),
        Is<void(Handle<UIExpand::UnfixedTableView>, Cell), "UIExpand.UnfixedTableView.CellCall">(),
        Is<void(), "UIExpand.UIMask.eventFun">(),
        Is<void(string, Handle<SceneObject>)>("Lang.Action_string_Engine_SceneObject"),
        Is<void(Handle<SceneObject>)>("Lang.Action_Engine_SceneObject"),
        Is<void(Ref<AudioClip>)>("Lang.Action_Engine_AudioClip"),
        Is<void(Ref<Object>, Ref<AssetBundle>)>("Lang.Action_Engine_Object_Engine_AssetBundle"),
        Is<void(Ref<AssetBundle>)>("Lang.Action_Engine_AssetBundle"),
        Is<void(Ref<Object>)>("Lang.Action_Engine_Object"),
        Is<void(Ref<Sprite>)>("Lang.Action_Engine_Sprite"),
        Is<void(Ref<Texture>)>("Lang.Action_Engine_Texture"),
        Listener<Ref<BaseEventData>>("Engine.Events.Listener_Engine_EventSystem_BaseEventData"),
        Is<void(Ref<Texture2D>)>("Lang.Action_Engine_Texture2D"),
        Is<void(float)>("Lang.Action_float"),
        Is<void(Ref<ZipFileList>)>("Lang.Action_Zip_ZipFileList"),
        Is<void(Ref<PoolGameObject>)>("Lang.Action_PoolGameObject"),
        Is<void(Ref<GameObjectPool>)>("Lang.Action_GameObjectPool"),
        Is<void(Vector2)>("Lang.Action_Vector2"),
        Is<void(string, string)>("Lang.Action_string_string"),
        Is<bool(Pointer), "DragButtonEx.dragEvent">("DragButtonEx.dragEvent_Engine_EventSystem_PointerEventData"),
        Is<void(int, bool)>("Lang.Action_int_bool"),
        Is<void(int, Handle<Transform>), "InfinityGridLayoutGroup.UpdateChildrenCallbackDelegate">(),
        Is<void(Handle<Transform>), "InfinityGridLayoutGroup.UpdateOverCallbackDelegate">(),
        Is<void(EventTriggerType)>("Lang.Action_Engine_EventSystem_EventTriggerType"),
        Is<void(Handle<Transform>), "SkillManager.OnDamageCall">(),
        Is<void(string), "EmojiText.VoidOnHrefClick">(),
        Is<void(Ref<LoopList::View>, Ref<LoopList::Item>)>("Lang.Action_LoopList_View_LoopList_Item"),
        Is<Ref<LoopList::Item>(Ref<LoopList::View>, int)>("Lang.Func_LoopList_View_int_LoopList_Item"),
        Is<void(Ref<LoopList::Item>, Variant)>("Lang.Action_LoopList_Item_object"),
        Is<void(), "Support.Definitions.OnInitialized">(),
        Is<void(string), "Support.Definitions.OnNetworkCheckResult">(),
        Is<void(int), "Support.Definitions.OnMessageCountArrived">(),
        Is<void(), "Social.InitCallback">(),
        Is<void(bool), "Social.HideCallback">(),
        SocialResult<Sdk::SignInResult>("Social.ResultCallback_Social_SignInResult"),
        SocialResult<Sdk::AppRequestResult>("Social.ResultCallback_Social_AppRequestResult"),
        SocialResult<Sdk::ShareResult>("Social.ResultCallback_Social_ShareResult"),
        SocialResult<Sdk::GraphResult>("Social.ResultCallback_Social_GraphResult"),
        SocialResult<Sdk::AppLinkResult>("Social.ResultCallback_Social_AppLinkResult"),
        Is<void(GameCenterSignature)>("Lang.Action_GameCenterSignature"),
        Is<void(Ref<Skeletal::Animation>), "Skeletal.Engine.UpdateBonesCallback">(),
        Is<void(Skeletal::MeshBuffers), "Skeletal.Engine.MeshGeneratorCallback">(),
        Is<void(Ref<Skeletal::TrackEntry>, Ref<Skeletal::Event>), "Skeletal.AnimationState.TrackEntryEventCallback">(),
        Is<void(int, Handle<SceneObject>), "HexMazeCreator.CreateCall">(),
        Is<bool(string), "Lang.Predicate">("Lang.Predicate_string"),
        Is<int(string, string), "Lang.Comparison">("Lang.Comparison_string"),
        Is<bool(Vector2), "Lang.Predicate">("Lang.Predicate_Vector2"),
        Is<int(Vector2, Vector2), "Lang.Comparison">("Lang.Comparison_Vector2"),
        Is<bool(Vector3), "Lang.Predicate">("Lang.Predicate_Vector3"),
        Is<int(Vector3, Vector3), "Lang.Comparison">("Lang.Comparison_Vector3"),
        Is<void(int, Handle<SceneObject>)>("Lang.Action_int_Engine_SceneObject"),
    };
    // clang-format on
    return table;
}

} // namespace

void DelegateFactoryRegister::Init() {
    // Stores the function's address and registers nothing yet; the factory stays as it is until
    // the hook is called.
    DelegateFactory::OnRegister = &Register;
}

void DelegateFactoryRegister::Register() {
    // Clearing first lets this run more than once, since each run starts from an empty factory and
    // does not add to the rows of an earlier one.
    DelegateFactory::Clear();
    // The table is a function-local static, built on the first call to GetTable and reused
    // afterwards, so the span stays valid.
    for (const Row& row : GetTable()) {
        DelegateFactory::Add(row.type, row.registration);
    }
}

// Reads the table directly and does not go through Register or the factory.
void DelegateFactoryRegister::PublishConstructors(const Module& global) {
    for (const Row& row : GetTable()) {
        const std::string_view path = row.registration.path;
        // Each path needs a dot. Without one, rfind would return npos, npos + 1 would wrap to 0,
        // and both halves below would be the whole path.
        const std::size_t dot = path.rfind('.');
        // For "Tween.Core.Getter_float" the last dot is at index 10, so "Tween.Core" is opened and
        // "Getter_float" is the constructor's name in it.
        global.Open(path.substr(0, dot)).CallbackConstructor(path.substr(dot + 1), row.type);
    }
}

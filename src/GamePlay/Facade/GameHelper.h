#pragma once

#include "Core.Runtime/Frame/CoreHelper.h"
#include "Engine/Base/Collections.h"
#include "Engine/Math/Rect.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/TextSettings.h"
#include "Engine/UI/Events/EventTrigger.h"

#include <iosfwd>
#include <optional>
#include <span>

inline namespace Engine {
class Animation;
class AnimationState;
class Animator;
class Button;
class Camera;
class Canvas;
class Graphic;
class RectTransform;
class SdfText;
class Shader;
class Text;
class Texture2D;
class Tween;
enum class AmbientMode;
} // namespace Engine
namespace Sdk {
struct SignInTask;
}
class LuaRef;

/// The small services that the scripts call. Main thread.
class GameHelper {
public:
    /// A copy of a built-in template, such as "Update/ExitGameUI"; empty when there is none.
    static Handle<SceneObject> LoadGOFromResource(std::string_view name);

    /// Sizes a background, keeping its shape, so that it covers the main canvas, whichever object
    /// is passed for that.
    static void SetFullScreen(const Handle<SceneObject>& canvas, const Handle<RectTransform>& bg);

    // Calls into Lua, delays, files, device facts, MD5 and arrays.

    /// For native callers, and the same as CoreHelper's: before the scripts have started a call is
    /// dropped with a warning, and what the function throws reaches the caller.
    template <class... Args>
    static void CallLuaFunction(std::string_view funcName, Args&&... args) {
        CoreHelper::CallLuaFunction(funcName, std::forward<Args>(args)...);
    }
    template <class Result, class... Args>
    static Result InvokeLuaFunction(std::string_view funcName, Args&&... args) {
        return CoreHelper::InvokeLuaFunction<Result>(funcName, std::forward<Args>(args)...);
    }
    /// Hands the text to the scripts' "fprint".
    static void WriteLog(const std::string& text);

    /// On the timing wheel, in unscaled time. It cannot be cancelled.
    static void DelayedCall(float delay, const Action& action);
    static void GameGC();
    /// False while there is no application object.
    static bool UseReleaseResource();

    /// The "_LOD3", "_LOD2" or "_LOD1" file of a template path, trying only those finer than `lod`
    /// and the finest first, else the path itself; none when no candidate exists.
    static std::optional<std::string> GetLODPath(const std::string& path, int lod);

    static bool IsFileExists(const std::string& path);
    /// The paths of the files right in the folder whose names match `pattern` (* and ?), in a new
    /// Lua table from key 0; nil when there is no such file or folder.
    static Variant GetFiles(const std::string& path, const std::string& pattern);
    /// The same into the keys from 0 of `table`, which keeps its other keys. False when there is no
    /// such file or folder.
    static bool GetFilesFillTable(const Ref<LuaRef>& table, const std::string& path,
                                  const std::string& pattern);

    /// In lower-case hexadecimal: of the UTF-8 bytes, or of the stream from where it stands.
    static std::string GetMD5(std::string_view text);
    static std::string GetMD5(std::istream& stream);

    /// 0 not reachable, 1 by the carrier's data network, 2 by a local network; 2 in the editor.
    static int GetNetworkReachability();
    static std::string GetDeviceUniqueID();
    /// The number of the `PlatformKind`.
    static int GetApplicationPlatform();
    /// The first IPv4 address of the network interfaces, in their order.
    static std::optional<std::string> GetIP();

    /// Makes every space a no-break space, so that a label never wraps there.
    static std::string ReplaceSpace(std::string_view text);

    /// New arrays of zeros; the wrappers give back the very array they are given.
    static Ref<Array<int>> CreateIntArray(int length);
    static Ref<Array<int>> WrapIntArray(const Ref<Array<int>>& array) { return array; }
    static Ref<Array<float>> CreateFloatArray(int length);
    static Ref<Array<float>> WrapFloatArray(const Ref<Array<float>>& array) { return array; }
    static Ref<Array<double>> CreateDoubleArray(int length);
    static Ref<Array<double>> WrapDoubleArray(const Ref<Array<double>>& array) { return array; }

    /// New lists: empty, or with copies of the texts.
    static Ref<List<std::string>> CreateStringList(int capacity);
    static Ref<List<std::string>> WarpStringList(const std::vector<std::string>& texts);
    static Ref<List<std::string>> GetStringList();
    static Ref<List<std::string>> GetStrList() { return GetStringList(); }

    /// The scripts still mark what they would profile, and clear a console; neither exists here.
    static void BeginSample(const std::string&) {}
    static void EndSample() {}
    static void ClearConsole() {}

    // Form posts, picture download and sign-in.

    /// These three run as routines of the application object, stop with it, and answer in a later
    /// frame.
    ///
    /// Posts key, value, key, value... as a URL-encoded form, and hands the answer's body to the
    /// callback. A failure is logged, and the callback hears nothing. Only the keys are logged:
    /// the values may be passwords.
    static void PostSync(const std::string& url, const std::vector<std::string>& keyValueList,
                         const Callback<void(std::string)>& callback);

    /// Downloads a picture, keeps a copy in the picture cache under `picName`, or else its MD5,
    /// and hands it to the callback; none when the download failed or the answer is no picture. An
    /// empty url is logged, and the callback hears nothing.
    static void DownloadTextureToULR(const std::string& url,
                                     const Callback<void(Ref<Texture2D>)>& callBack,
                                     const std::string& picName);

    /// Signs in with the phone's account, asking for an ID token. The continuation gets the task
    /// when it has ended: cancelled, faulted or with the user.
    static void GoogleSignIn(const std::string& webClientId,
                             const Callback<void(Ref<Sdk::SignInTask>)>& continuation);

    // Rendering changes over an object and its descendants.

    /// These change the renderers on the active objects of the tree, each through a material of
    /// its own, so that shared materials stay as they were. A null object changes nothing.
    ///
    /// Leaves a material that has the shader already untouched.
    static void SetShader(const Handle<SceneObject>& go, const Ref<Shader>& shader);
    static void SetRenderQueue(const Handle<SceneObject>& go, int queue);
    /// The layers of the renderers' objects, not of the object itself unless it renders.
    static void SetLayerSortingOrder(const Handle<SceneObject>& go, int layer, int sortingOrder);
    static void SetRenderSortingOrder(const Handle<SceneObject>& go, int sortingOrder);
    /// The object's own layer, and those of the renderers' objects.
    static void SetRenderLayer(const Handle<SceneObject>& go, int layer);
    /// The start size of every particle system, those on inactive objects too.
    static void SetPaticaleScale(const Handle<SceneObject>& go, int scale);
    static void SetRendersColorByID(const Handle<SceneObject>& go, Color color, int nameID);
    /// Keeps each colour's red, green and blue.
    static void SetRendersAlphaByID(const Handle<SceneObject>& go, float alpha, int nameID);
    static void SetRendersColor(const Handle<SceneObject>& go, Color color,
                                const std::string& name);
    static void SetRendersAlpha(const Handle<SceneObject>& go, float alpha,
                                const std::string& name);
    /// The start colour of the object's particle system, and with the children that of every one
    /// on the tree's active objects, as a single colour.
    static void SetParticleSystemColor(const Handle<SceneObject>& go, Color color,
                                       bool includeChildren);
    static void SetParticleSystemAlpha(const Handle<SceneObject>& go, float alpha,
                                       bool includeChildren);
    static void SetShaderGlobalFloatByID(int nameID, float value);
    static void SetShaderGlobalFloat(const std::string& name, float value);
    static void ChangeRenderSettings(AmbientMode ambientMode, Color ambientSkyColor,
                                     Color ambientEquatorColor, Color ambientGroundColor,
                                     Color fogColor, float fogStartDistance, float fogEndDistance);
    // UI, transform and screen-space helpers

    /// Whether the pointer (the mouse, or the first touch) is over anything that the current event
    /// system's raycasters hit; false without an event system.
    static bool IsPointerOverUIObject();
    /// Whether the graphic raycaster on the canvas's object hits anything at the point.
    static bool IsPointerOverUIObject(const Handle<Canvas>& canvas, Vector2 screenPosition);

    /// Adds the action to the click of the button at `path` under `root`. A missing child is
    /// logged; a child without a button is left alone.
    static void AddButtonCallback(const Handle<Transform>& root, std::string_view path,
                                  const UIEvent<>::Listener& action);
    /// The action becomes the button's only click listener.
    static void ResetListener(const Handle<Button>& button, const UIEvent<>::Listener& action);
    /// Returns the action, so that the script can remove it again.
    static EventTrigger::Event::Listener RegCall(const Handle<SceneObject>& go,
                                                 const EventTrigger::Event::Listener& action);
    /// `type` is the engine's code of the pointer event (a click is 4).
    static EventTrigger::Event::Listener
    RegTriggerTypeCall(const Handle<SceneObject>& go, int type,
                       const EventTrigger::Event::Listener& action);

    static void SetTextAnchor(const Handle<Text>& text, TextAnchor anchor);
    static void SetTextWithEllipsis(const Handle<SdfText>& text, std::string value);
    static void SetAlpha(const Handle<Graphic>& graphic, float alpha);
    /// Counts the text from `startValue` up by `endValue` over the duration: the last number shown
    /// is their sum, which the scripts rely on. Empty without a text.
    static Ref<Tween> DONumber(const Handle<Text>& target, int startValue, int endValue,
                               float duration);

    /// Narrows a rectangle that is wider than `width`; a narrower one stays as it is.
    static void UIMatchWidth(const Handle<RectTransform>& rect, float width);
    static void ForceRebuildLayoutImmediate(const Handle<RectTransform>& rect);
    /// Bottom-left, top-left, top-right, bottom-right. Every call fills and returns the same array;
    /// empty without a rectangle.
    static Ref<Array<Vector3>> GetRectCorners(const Handle<RectTransform>& rect, bool worldSpace);
    /// The bottom-left corner in the space of the rectangle's parent.
    static std::optional<Vector3> GetRectReferenceCorner(const Handle<RectTransform>& gui,
                                                         bool worldSpace);

    /// Pixels from the bottom-left of the screen, and the distance from the camera.
    static std::optional<Vector3> WorldToScreenPoint(const Handle<Camera>& camera, Vector3 point);
    /// A world point as seen by `world`, as a local point of `parent`, a UI rectangle seen by
    /// `ui` (none for a canvas drawn over the screen).
    static std::optional<Vector2> TranslatePointFromWorldToUI(const Handle<Camera>& ui,
                                                              const Handle<Camera>& world,
                                                              const Handle<Transform>& parent,
                                                              Vector3 worldPoint);
    /// A world point in the transform's local space.
    static std::optional<Vector3> MultiplyPoint3x4(const Handle<Transform>& transform,
                                                   Vector3 point);
    /// Where an endless 2D ray on the default layers first hits a collider.
    static std::optional<Vector2> GetHitPos(Vector2 origin, Vector2 direction);
    static float GetScrollWheelAxis();

    static void ResetTransform(const Handle<Transform>& transform, bool positon, bool scale,
                               bool rotation);
    static void SetObjectLocPos(const Handle<SceneObject>& go, float x, float y, float z);
    static void SetObjectPos(const Handle<SceneObject>& go, float x, float y, float z);
    /// Euler angles in degrees.
    static void SetObjectRotate(const Handle<SceneObject>& go, float x, float y, float z);
    static void SetObjectScale(const Handle<SceneObject>& go, float x, float y, float z);
    /// At once, not at the end of the frame.
    static void DestoryAllChild(const Handle<Transform>& transform);
    /// The descendant at `name`, or the root itself when there is none.
    static Handle<Transform> GetBone(const Handle<Transform>& root, std::string_view name);
    /// The action runs when the transform's object is destroyed.
    static void AddDestoryCall(const Handle<Transform>& transform, const Action& action);

    /// 0 degrees is +z, 90 is +x.
    static Vector3 AngelToVector(float angle);
    /// From +z, 0 to 180 degrees.
    static float VectorToAngle(Vector3 vector);
    /// From (a - b) in the xy-plane to -x, counter-clockwise positive, in (-180, 180].
    static float SignedAngle(Vector3 a, Vector3 b);

    // Animation helpers

    /// The first state of that exact name, in the animation's order.
    static Ref<AnimationState> GetAnimationState(const Handle<Animation>& animation,
                                                 std::string_view name);
    static std::vector<std::string> GetAnimationNames(const Handle<Animation>& animation);
    /// The first clip of that name in the animator's controller; 0 when there is none.
    static float GetAnimationLength(const Handle<Animator>& animator, std::string_view name);
    static float GetAnimationLength(const Handle<Animator>& animator, int index);
    /// Plays the clip in real time, whatever the time scale, unless `useTimeScale` says otherwise.
    /// The routine runs on the application object and ends when the clip, its length or the
    /// component is missing.
    static void PlayAnimation(const Handle<Animation>& animation, std::string clipName,
                              bool useTimeScale);
    /// Shows the clip's first frame and stays there.
    static void ResetAni(const Handle<Animation>& animation, std::string_view clipName);

    // Navigation and grid searches

    /// Where the straight walk is blocked; the source itself when it is free.
    static Vector3 RacastNavMesh(Vector3 source, Vector3 destination);
    /// The corners of the way, complete or partial; nothing when it has none.
    static std::optional<std::vector<Vector3>> CalculatePath(Vector3 source, Vector3 target);
    static bool SamplePosition(Vector3 source, float maxDistance, Vector3& position);
    static bool FindClosestEdge(Vector3 source, float& distance);
    /// True when the walk is blocked; `position` is where it ended.
    static bool Raycast(Vector3 source, Vector3 target, Vector3& position);

    /// The grid searches of the world map; both fill and return a list of their own.
    static Ref<List<int>> GetAStarPath(std::span<const int> grid, int sourceIndex, int targetIndex,
                                       int sizeX, int sizeY, int mask, bool straight);
    static Ref<List<int>> FindPath(std::span<const int> grid, int width, int startIndex,
                                   int targetIndex, int walkMask, bool goStraight);

    // Screen capture

    /// `ScreenTool::CameraCapture`.
    static Ref<Texture2D> CameraCapture(const Handle<Camera>& camera, const Handle<Camera>& camera2,
                                        const Handle<Camera>& camera3, Rect rect,
                                        std::string fileName);

private:
    /// The application object, which runs the routines that the helpers start, so that they stop
    /// with it. Throws when there is none.
    static Component& GetRoutineHost();
};

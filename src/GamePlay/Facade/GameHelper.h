#pragma once

#include "Core.Runtime/Frame/CoreHelper.h"
#include "Engine/Base/Collections.h"
#include "Engine/Scene/SceneObject.h"

#include <iosfwd>
#include <optional>

inline namespace Engine {
class RectTransform;
class Shader;
class Texture2D;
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
};

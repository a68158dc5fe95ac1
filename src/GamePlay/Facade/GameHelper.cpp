#include "GamePlay/Facade/GameHelper.h"
#include "Core.Runtime/Frame/GameClient.h"
#include "Core.Runtime/Frame/Sched.h"
#include "Core.Runtime/Map/AStar.h"
#include "Core.Runtime/Map/JPS.h"
#include "Core.Runtime/Network/HttpRequest.h"
#include "Core.Runtime/Platform/OnMainThread.h"
#include "Core.Runtime/Platform/PrivateTools.h"
#include "Core.Runtime/Pools/ListPool.h"
#include "Core.Runtime/Resources/ResourceNode.h"
#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"
#include "Engine/Content/BuiltinResources.h"
#include "Engine/Input/Input.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/OpenFile.h"
#include "Engine/Os/Platform.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Events/EventSystem.h"
#include "Engine/UI/Events/GraphicRaycaster.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SdfText.h"
#include "Engine/UI/Text.h"
#include "Engine/Web/WebRequest.h"
#include "GamePlay/Facade/ScreenTool.h"
#include "GamePlay/Widgets/EventTriggerListener.h"
#include "Scripting/LuaState.h"
#include "Sdk/Services.h"

#include <arpa/inet.h>
#include <filesystem>
#include <ifaddrs.h>
#include <netinet/in.h>

namespace {

Vector2 GetCoveringSize(float aspect, float screenAspect, Vector2 reference) {
    if (screenAspect / (reference.x / reference.y) > 1) {
        const float height = std::max(reference.y, screenAspect * reference.y / aspect);
        return {aspect * height, height};
    }
    const float width = std::max(reference.x, aspect * reference.x / screenAspect);
    return {width, width / aspect};
}

} // namespace

Handle<SceneObject> GameHelper::LoadGOFromResource(std::string_view name) {
    const Handle<SceneObject> original = BuiltinResources::Load<SceneObject>(name);
    return original ? Instantiate(original) : nullptr;
}

void GameHelper::SetFullScreen(const Handle<SceneObject>&, const Handle<RectTransform>& bg) {
    const Handle<SceneObject> canvas = SceneObject::Find("UI/Canvas");
    const Handle<CanvasScaler> scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr;
    if (!bg || !scaler) {
        return;
    }
    const Rect image = bg->GetRect();
    const Vector2 screen = Screen::GetSize();
    const Vector2 size = GetCoveringSize(image.width / image.height, screen.x / screen.y,
                                         scaler->GetReferenceResolution());
    Log::Message("SetFullScreen:{}x{}:{}x{} image:{}x{}", screen.x, screen.y, size.x, size.y,
                 image.width, image.height);
    bg->SetSizeDelta(size);
}

// Calls into Lua, delays, files, device facts, MD5 and arrays.

namespace {

constexpr std::string_view kTemplateExtension = ".prefab";

/// `*` stands for any run of characters, `?` for one.
bool MatchesWildcards(std::u16string_view name, std::u16string_view pattern) {
    // After a mismatch only the last star needs to take one more character: an earlier one could
    // only cover less of the name.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t star = std::u16string_view::npos;
    std::size_t afterStar = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            afterStar = n;
        } else if (star != std::u16string_view::npos) {
            p = star + 1;
            n = ++afterStar;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of(u'*', p) == std::u16string_view::npos;
}

/// The matching files right in the folder; none when there is no such file or folder.
std::vector<Variant> ListFiles(const std::string& path, const std::string& pattern) {
    std::vector<Variant> files;
    std::error_code error;
    // A NUL would make the system look at another folder than the one named.
    if (path.empty() || OpenFile::IsCutShort(path) || !std::filesystem::is_directory(path, error)) {
        return files;
    }
    const std::u16string wanted = Utf::ToUtf16(pattern);
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_regular_file(error) &&
            MatchesWildcards(Utf::ToUtf16(entry.path().filename().string()), wanted)) {
            files.emplace_back(entry.path().string());
        }
    }
    return files;
}

template <class T>
Ref<Array<T>> MakeZeros(int length) {
    return MakeRef<Array<T>>(std::vector<T>(CheckSize(length)));
}

} // namespace

void GameHelper::WriteLog(const std::string& text) {
    CallLuaFunction("fprint", text);
}

void GameHelper::DelayedCall(float delay, const Action& action) {
    Sched::Instance()->DelayedCall(delay, action);
}

void GameHelper::GameGC() {
    CoreHelper::GameGC();
}

bool GameHelper::UseReleaseResource() {
    return GameClient::UseReleaseResource();
}

std::optional<std::string> GameHelper::GetLODPath(const std::string& path, int lod) {
    for (int level = std::clamp(lod, 1, 4) - 1; level >= 1; --level) {
        std::string candidate = Strings::Replace(
            path, kTemplateExtension, fmt::format("_LOD{}{}", level, kTemplateExtension));
        if (Files::Exists(candidate)) {
            return candidate;
        }
    }
    return Files::Exists(path) ? std::optional(path) : std::nullopt;
}

bool GameHelper::IsFileExists(const std::string& path) {
    return !path.empty() && Files::Exists(path);
}

Variant GameHelper::GetFiles(const std::string& path, const std::string& pattern) {
    const std::vector<Variant> files = ListFiles(path, pattern);
    if (files.empty()) {
        return {};
    }
    LuaState* const state = LuaState::Main();
    if (!state) {
        Log::Warning("Can not find luaState to call function");
        return {};
    }
    return state->NewTable(files, 0);
}

bool GameHelper::GetFilesFillTable(const Ref<LuaRef>& table, const std::string& path,
                                   const std::string& pattern) {
    const std::vector<Variant> files = ListFiles(path, pattern);
    LuaState::SetItems(*table, files, 0);
    return !files.empty();
}

std::string GameHelper::GetMD5(std::string_view text) {
    return CoreHelper::GetMD5(text);
}

std::string GameHelper::GetMD5(std::istream& stream) {
    return CoreHelper::GetMD5(stream);
}

int GameHelper::GetNetworkReachability() {
    const NetworkReachability reachability = Platform::IsEditor()
                                                 ? NetworkReachability::ViaLocalAreaNetwork
                                                 : Platform::Get().reachability;
    return static_cast<int>(reachability);
}

std::string GameHelper::GetDeviceUniqueID() {
    return Platform::GetDeviceUniqueIdentifier();
}

int GameHelper::GetApplicationPlatform() {
    return static_cast<int>(Platform::Get().kind);
}

std::optional<std::string> GameHelper::GetIP() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return std::nullopt;
    }
    const ScopeExit release([=] { freeifaddrs(interfaces); });
    // The list holds each interface's addresses in the interfaces' order.
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET) {
            const in_addr address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
            char text[INET_ADDRSTRLEN] = {};
            if (inet_ntop(AF_INET, &address, text, sizeof text)) {
                return text;
            }
        }
    }
    return std::nullopt;
}

std::string GameHelper::ReplaceSpace(std::string_view text) {
    return Strings::Replace(text, " ", "\u00A0");
}

Ref<Array<int>> GameHelper::CreateIntArray(int length) {
    return MakeZeros<int>(length);
}

Ref<Array<float>> GameHelper::CreateFloatArray(int length) {
    return MakeZeros<float>(length);
}

Ref<Array<double>> GameHelper::CreateDoubleArray(int length) {
    return MakeZeros<double>(length);
}

Ref<List<std::string>> GameHelper::CreateStringList(int capacity) {
    const auto list = MakeRef<List<std::string>>();
    list->items.reserve(CheckSize(capacity));
    return list;
}

Ref<List<std::string>> GameHelper::WarpStringList(const std::vector<std::string>& texts) {
    return MakeRef<List<std::string>>(texts);
}

Ref<List<std::string>> GameHelper::GetStringList() {
    return MakeRef<List<std::string>>();
}

// Form posts, picture download and sign-in.

namespace {

using SignInContinuation = Callback<void(Ref<Sdk::SignInTask>)>;

Component& GetRoutineHost() {
    const Handle<IGameClient> client = GameClient::Get();
    if (!client) {
        throw std::logic_error("There is no application object to run the request");
    }
    return client->GetHost();
}

/// A request that the routine gives up when it stops.
void GiveUp(WebRequest& request) {
    if (!request.IsDone()) {
        request.Abort();
    }
}

Routine PostForm(std::string url, std::vector<std::string> keyValueList,
                 Callback<void(std::string)> callback) {
    WebHeaders fields;
    for (std::size_t i = 0; i + 1 < keyValueList.size(); i += 2) {
        fields.emplace_back(keyValueList[i], keyValueList[i + 1]);
        Log::Message("LogAppEvent Param {}", keyValueList[i]);
    }
    const Ref<WebRequest> request = WebRequest::PostForm(url, fields);
    const ScopeExit release([&] { GiveUp(*request); });
    co_await request->Send();

    const WebResponse& response = request->GetResponse();
    if (response.Failed()) {
        Log::Message("Post {} failed {}", url, response.errorText);
    } else if (callback) {
        callback(response.body);
    }
}

/// None when the answer is a failure or no picture.
Ref<Texture2D> DecodePicture(const WebResponse& response) {
    if (response.Failed()) {
        return nullptr;
    }
    try {
        response.RequireContent();
        return Texture2D::Decode(response.body);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void KeepInCache(const Ref<Texture2D>& texture, const std::string& picName) {
    const std::string key = picName.empty() ? HttpRequest::GetTextureMD5(texture) : picName;
    if (!Files::StaysInside(key)) {
        Log::Message("The picture {} is not cached: its name leaves the cache", key);
        return;
    }
    // A full disk must not keep the picture from the script that asked for it.
    Log::Guard([&] { PrivateTools::GetInstance()->AddImageBuffer(texture, key); });
}

Routine DownloadTexture(std::string url, Callback<void(Ref<Texture2D>)> callBack,
                        std::string picName) {
    const Ref<WebRequest> request = WebRequest::Get(url);
    const ScopeExit release([&] { GiveUp(*request); });
    co_await request->Send();

    const Ref<Texture2D> texture = DecodePicture(request->GetResponse());
    if (texture) {
        KeepInCache(texture, picName);
    } else {
        Log::Message("图片下载失败url={}", url);
    }
    if (callBack) {
        callBack(texture);
    }
}

/// Whichever comes second, the task or the continuation, runs the continuation.
struct PendingSignIn : RefCounted {
    void Finish() {
        if (task && attached) {
            std::exchange(continuation, {})(task);
        }
    }

    Ref<Sdk::SignInTask> task;
    SignInContinuation continuation;
    bool attached = false;
};

Routine SignInWithGoogle(std::string webClientId, SignInContinuation continuation) {
    Sdk::Services::Get().accountSignIn->configuration = {
        .webClientId = webClientId, .useGameSignIn = false, .requestIdToken = true};
    co_await NextFrame{};

    const auto pending = MakeRef<PendingSignIn>();
    Sdk::Services::Get().accountSignIn->SignIn(
        OnMainThread([pending](const Ref<Sdk::SignInTask>& task) {
            pending->task = task;
            pending->Finish();
        }));
    co_await NextFrame{};

    pending->continuation = std::move(continuation);
    pending->attached = true;
    pending->Finish();
}

} // namespace

void GameHelper::PostSync(const std::string& url, const std::vector<std::string>& keyValueList,
                          const Callback<void(std::string)>& callback) {
    GetRoutineHost().StartRoutine(PostForm(url, keyValueList, callback));
}

void GameHelper::DownloadTextureToULR(const std::string& url,
                                      const Callback<void(Ref<Texture2D>)>& callBack,
                                      const std::string& picName) {
    if (url.empty()) {
        Log::Message("The url is empty!!!!!!!!!!!!!!!!!!!!!!");
        return;
    }
    GetRoutineHost().StartRoutine(DownloadTexture(url, callBack, picName));
}

void GameHelper::GoogleSignIn(const std::string& webClientId,
                              const Callback<void(Ref<Sdk::SignInTask>)>& continuation) {
    GetRoutineHost().StartRoutine(SignInWithGoogle(webClientId, continuation));
}

// Rendering changes over an object and its descendants.

namespace {

/// Over the renderers on the tree's active objects, from a pooled list.
template <class Change>
void ChangeRenderers(const Handle<SceneObject>& go, Change change) {
    if (!go) {
        return;
    }
    const auto renderers = Core::ListPool<Handle<Renderer>>::Get();
    go->CollectComponentsInChildren(*renderers);
    for (const Handle<Renderer>& renderer : *renderers) {
        change(*renderer);
    }
}

template <class Change>
void ChangeMaterials(const Handle<SceneObject>& go, Change change) {
    ChangeRenderers(go, [&](Renderer& renderer) { change(*renderer.GetMaterial()); });
}

template <class Change>
void ChangeParticleSystems(const Handle<SceneObject>& go, bool includeChildren, Change change) {
    if (!go) {
        return;
    }
    if (const Handle<ParticleSystem> own = go->GetComponent<ParticleSystem>()) {
        change(*own);
    }
    if (includeChildren) {
        const auto systems = Core::ListPool<Handle<ParticleSystem>>::Get();
        go->CollectComponentsInChildren(*systems);
        for (const Handle<ParticleSystem>& system : *systems) {
            change(*system);
        }
    }
}

} // namespace

void GameHelper::SetShader(const Handle<SceneObject>& go, const Ref<Shader>& shader) {
    ChangeMaterials(go, [&](Material& material) {
        if (material.GetShader() != shader) {
            material.SetShader(shader);
        }
    });
}

void GameHelper::SetRenderQueue(const Handle<SceneObject>& go, int queue) {
    ChangeMaterials(go, [&](Material& material) { material.SetRenderQueue(queue); });
}

void GameHelper::SetLayerSortingOrder(const Handle<SceneObject>& go, int layer, int sortingOrder) {
    ChangeRenderers(go, [&](Renderer& renderer) {
        renderer.GetSceneObject().SetLayer(layer);
        renderer.sortingOrder = sortingOrder;
    });
}

void GameHelper::SetRenderSortingOrder(const Handle<SceneObject>& go, int sortingOrder) {
    ChangeRenderers(go, [&](Renderer& renderer) { renderer.sortingOrder = sortingOrder; });
}

void GameHelper::SetRenderLayer(const Handle<SceneObject>& go, int layer) {
    if (go) {
        go->SetLayer(layer);
    }
    ChangeRenderers(go, [&](Renderer& renderer) { renderer.GetSceneObject().SetLayer(layer); });
}

void GameHelper::SetPaticaleScale(const Handle<SceneObject>& go, int scale) {
    if (!go) {
        return;
    }
    const auto systems = Core::ListPool<Handle<ParticleSystem>>::Get();
    go->CollectComponentsInChildren(*systems, true);
    for (const Handle<ParticleSystem>& system : *systems) {
        system->SetStartSize(static_cast<float>(scale));
    }
}

void GameHelper::SetRendersColorByID(const Handle<SceneObject>& go, Color color, int nameID) {
    ChangeMaterials(go, [&](Material& material) { material.SetColor(nameID, color); });
}

void GameHelper::SetRendersAlphaByID(const Handle<SceneObject>& go, float alpha, int nameID) {
    ChangeMaterials(go, [&](Material& material) {
        Color color = material.GetColor(nameID);
        color.a = alpha;
        material.SetColor(nameID, color);
    });
}

void GameHelper::SetRendersColor(const Handle<SceneObject>& go, Color color,
                                 const std::string& name) {
    SetRendersColorByID(go, color, PropertyId(name).GetNumber());
}

void GameHelper::SetRendersAlpha(const Handle<SceneObject>& go, float alpha,
                                 const std::string& name) {
    SetRendersAlphaByID(go, alpha, PropertyId(name).GetNumber());
}

void GameHelper::SetParticleSystemColor(const Handle<SceneObject>& go, Color color,
                                        bool includeChildren) {
    ChangeParticleSystems(go, includeChildren,
                          [&](ParticleSystem& system) { system.SetStartColor(color); });
}

void GameHelper::SetParticleSystemAlpha(const Handle<SceneObject>& go, float alpha,
                                        bool includeChildren) {
    ChangeParticleSystems(go, includeChildren, [&](ParticleSystem& system) {
        Color color = system.GetStartColor();
        color.a = alpha;
        system.SetStartColor(color);
    });
}

void GameHelper::SetShaderGlobalFloatByID(int nameID, float value) {
    Shader::GetGlobals().SetFloat(nameID, value);
}

void GameHelper::SetShaderGlobalFloat(const std::string& name, float value) {
    Shader::GetGlobals().SetFloat(name, value);
}

void GameHelper::ChangeRenderSettings(AmbientMode ambientMode, Color ambientSkyColor,
                                      Color ambientEquatorColor, Color ambientGroundColor,
                                      Color fogColor, float fogStartDistance,
                                      float fogEndDistance) {
    RenderSettings::ambientMode = ambientMode;
    RenderSettings::ambientSkyColor = ambientSkyColor;
    RenderSettings::ambientEquatorColor = ambientEquatorColor;
    RenderSettings::ambientGroundColor = ambientGroundColor;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
}

// UI, transform and screen-space helpers

namespace {

/// Shared by both corner queries: scripts read the corners from the one array.
const Ref<Array<Vector3>>& GetCorners() {
    static const Ref<Array<Vector3>> corners = MakeRef<Array<Vector3>>(std::vector<Vector3>(4));
    return corners;
}

void StoreCorners(const std::array<Vector3, 4>& corners) {
    std::ranges::copy(corners, GetCorners()->items.begin());
}

bool HitsAnything(Vector2 screenPoint, const auto& raycast) {
    std::vector<RaycastResult> hits;
    raycast(screenPoint, hits);
    return !hits.empty();
}

Vector2 GetPointerPosition() {
    return Input::GetTouchCount() > 0 ? Input::GetTouch(0).position : Input::GetMousePosition();
}

EventTriggerType ToTriggerType(int type) {
    if (type < 0 || type > static_cast<int>(EventTriggerType::Cancel)) {
        throw std::invalid_argument(fmt::format("{} is no pointer event type", type));
    }
    return static_cast<EventTriggerType>(type);
}

} // namespace

bool GameHelper::IsPointerOverUIObject() {
    return EventSystem::GetCurrent() &&
           HitsAnything(GetPointerPosition(), &EventSystem::RaycastAll);
}

bool GameHelper::IsPointerOverUIObject(const Handle<Canvas>& canvas, Vector2 screenPosition) {
    const Handle<GraphicRaycaster> raycaster =
        canvas ? canvas->GetSceneObject().GetComponent<GraphicRaycaster>() : nullptr;
    return raycaster && HitsAnything(screenPosition, [&](Vector2 point, auto& hits) {
               raycaster->Raycast(point, hits);
           });
}

void GameHelper::AddButtonCallback(const Handle<Transform>& root, std::string_view path,
                                   const UIEvent<>::Listener& action) {
    if (!root) {
        return;
    }
    const Handle<Transform> child = root->Find(path);
    if (!child) {
        Log::Error("Can not find a child transform named:{}", path);
        return;
    }
    if (const Handle<Button> button = child->GetSceneObject().GetComponent<Button>()) {
        button->onClick->AddListener(action);
    }
}

void GameHelper::ResetListener(const Handle<Button>& button, const UIEvent<>::Listener& action) {
    if (button) {
        button->onClick->RemoveAllListeners();
        button->onClick->AddListener(action);
    }
}

EventTrigger::Event::Listener GameHelper::RegCall(const Handle<SceneObject>& go,
                                                  const EventTrigger::Event::Listener& action) {
    return RegTriggerTypeCall(go, static_cast<int>(EventTriggerType::PointerClick), action);
}

EventTrigger::Event::Listener
GameHelper::RegTriggerTypeCall(const Handle<SceneObject>& go, int type,
                               const EventTrigger::Event::Listener& action) {
    const EventTriggerType kind = ToTriggerType(type);
    if (go) {
        EventTriggerListener::AddEvent(go, kind, action, false);
    }
    return action;
}

void GameHelper::SetTextAnchor(const Handle<Text>& text, TextAnchor anchor) {
    if (text) {
        text->SetAlignment(anchor);
    }
}

void GameHelper::SetTextWithEllipsis(const Handle<SdfText>& text, std::string value) {
    if (text) {
        text->SetOverflow(TextOverflow::Ellipsis);
        text->SetText(std::move(value));
    }
}

void GameHelper::SetAlpha(const Handle<Graphic>& graphic, float alpha) {
    if (graphic) {
        Color color = graphic->GetColor();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

Ref<Tween> GameHelper::DONumber(const Handle<Text>& target, int startValue, int endValue,
                                float duration) {
    if (!target) {
        return nullptr;
    }
    target->SetText(std::to_string(startValue));
    return Tweens::Value(0, 1, duration, [target, startValue, endValue](float t) {
        if (target) {
            // Wraps as 32-bit numbers do, rather than overflowing.
            const auto counted =
                static_cast<std::uint32_t>(TruncateToInt(static_cast<float>(endValue) * t));
            const auto curValue =
                static_cast<int>(static_cast<std::uint32_t>(startValue) + counted);
            target->SetText(std::to_string(curValue));
        }
    });
}

void GameHelper::UIMatchWidth(const Handle<RectTransform>& rect, float width) {
    if (rect && rect->GetRect().width > width) {
        rect->SetSize(0, width);
    }
}

void GameHelper::ForceRebuildLayoutImmediate(const Handle<RectTransform>& rect) {
    if (rect) {
        Layout::RebuildNow(*rect);
    }
}

Ref<Array<Vector3>> GameHelper::GetRectCorners(const Handle<RectTransform>& rect, bool worldSpace) {
    if (!rect) {
        return nullptr;
    }
    StoreCorners(worldSpace ? rect->GetWorldCorners() : rect->GetLocalCorners());
    return GetCorners();
}

std::optional<Vector3> GameHelper::GetRectReferenceCorner(const Handle<RectTransform>& gui,
                                                          bool worldSpace) {
    if (!gui) {
        return std::nullopt;
    }
    if (!worldSpace) {
        const Vector2 min = gui->GetRect().GetMin();
        return Vector3(min.x, min.y, 0) + gui->GetLocalPosition();
    }
    StoreCorners(gui->GetWorldCorners());
    const Vector3 corner = GetCorners()->items[0];
    const Handle<Transform> parent = gui->GetParent();
    return parent ? parent->InverseTransformPoint(corner) : corner;
}

std::optional<Vector3> GameHelper::WorldToScreenPoint(const Handle<Camera>& camera, Vector3 point) {
    return camera ? std::optional(camera->WorldToScreenPoint(point)) : std::nullopt;
}

std::optional<Vector2> GameHelper::TranslatePointFromWorldToUI(const Handle<Camera>& ui,
                                                               const Handle<Camera>& world,
                                                               const Handle<Transform>& parent,
                                                               Vector3 worldPoint) {
    const RectTransform* const rect =
        parent ? RectTransform::Of(parent->GetSceneObject()) : nullptr;
    if (!world || !rect) {
        return std::nullopt;
    }
    const Vector3 screen = world->WorldToScreenPoint(worldPoint);
    return rect->ScreenToLocal({screen.x, screen.y}, ui);
}

std::optional<Vector3> GameHelper::MultiplyPoint3x4(const Handle<Transform>& transform,
                                                    Vector3 point) {
    if (!transform) {
        return std::nullopt;
    }
    return transform->GetWorldToLocalMatrix().MultiplyPoint3x4(point);
}

std::optional<Vector2> GameHelper::GetHitPos(Vector2 origin, Vector2 direction) {
    const std::optional<RaycastHit2D> hit = Physics2D::Raycast(origin, direction);
    return hit ? std::optional(hit->point) : std::nullopt;
}

float GameHelper::GetScrollWheelAxis() {
    return Input::GetAxis("Mouse ScrollWheel");
}

void GameHelper::ResetTransform(const Handle<Transform>& transform, bool positon, bool scale,
                                bool rotation) {
    if (!transform) {
        return;
    }
    if (positon) {
        transform->SetLocalPosition(Vector3::Zero());
    }
    if (scale) {
        transform->SetLocalScale(Vector3::One());
    }
    if (rotation) {
        transform->SetLocalRotation(Quaternion());
    }
}

void GameHelper::SetObjectLocPos(const Handle<SceneObject>& go, float x, float y, float z) {
    if (go) {
        go->GetTransform().SetLocalPosition({x, y, z});
    }
}

void GameHelper::SetObjectPos(const Handle<SceneObject>& go, float x, float y, float z) {
    if (go) {
        go->GetTransform().SetPosition({x, y, z});
    }
}

void GameHelper::SetObjectRotate(const Handle<SceneObject>& go, float x, float y, float z) {
    if (go) {
        go->GetTransform().SetLocalEulerAngles({x, y, z});
    }
}

void GameHelper::SetObjectScale(const Handle<SceneObject>& go, float x, float y, float z) {
    if (go) {
        go->GetTransform().SetLocalScale({x, y, z});
    }
}

void GameHelper::DestoryAllChild(const Handle<Transform>& transform) {
    if (!transform) {
        return;
    }
    // Listed first: destroying a child changes the indices of the others, and a child's own
    // destroy callbacks may move children around.
    std::vector<Handle<SceneObject>> children;
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        children.emplace_back(&transform->GetChild(i).GetSceneObject());
    }
    for (const Handle<SceneObject>& child : children) {
        Object::DestroyImmediate(child);
    }
}

Handle<Transform> GameHelper::GetBone(const Handle<Transform>& root, std::string_view name) {
    if (!root) {
        return nullptr;
    }
    const Handle<Transform> bone = root->Find(name);
    return bone ? bone : root;
}

void GameHelper::AddDestoryCall(const Handle<Transform>& transform, const Action& action) {
    if (transform) {
        transform->GetSceneObject().GetOrAddComponent<ResourceNode>()->AddDestroyCall(action);
    }
}

Vector3 GameHelper::AngelToVector(float angle) {
    const float radians = angle * 0.017453292f;
    return {std::sin(radians), 0, std::cos(radians)};
}

float GameHelper::VectorToAngle(Vector3 vector) {
    return Vector3::Angle(vector, Vector3::Forward());
}

float GameHelper::SignedAngle(Vector3 a, Vector3 b) {
    const Vector3 difference = a - b;
    return Vector2::SignedAngle({difference.x, difference.y}, {-1, 0});
}

// Animation and navigation helpers

namespace {

/// Advances the clip with the real time, whatever the time scale. It ends once the clip has
/// played out, and also when the component goes or the clip cannot advance, rather than stepping
/// an empty state for ever.
Routine PlayInRealTime(Handle<Animation> animation, std::string clipName) {
    const Ref<AnimationState> state = animation->GetState(clipName);
    if (!state || !(state->GetLength() > 0)) {
        co_return;
    }
    animation->Play(clipName);
    float progress = 0;
    float previous = Time::GetRealtimeSinceStartup();
    bool playing = true;
    while (playing) {
        const float now = Time::GetRealtimeSinceStartup();
        progress += now - previous;
        previous = now;
        const float length = state->GetLength();
        state->SetNormalizedTime(progress / length);
        animation->Sample();
        if (progress >= length) {
            if (state->GetWrapMode() == WrapMode::Loop) {
                progress = 0;
            } else {
                playing = false;
            }
        }
        co_await WaitForEndOfFrame{};
        if (!animation) {
            co_return;
        }
    }
}

} // namespace

Ref<AnimationState> GameHelper::GetAnimationState(const Handle<Animation>& animation,
                                                  std::string_view name) {
    return animation ? animation->GetState(name) : nullptr;
}

std::vector<std::string> GameHelper::GetAnimationNames(const Handle<Animation>& animation) {
    std::vector<std::string> names;
    if (animation) {
        for (const Ref<AnimationState>& state : animation->GetStates()) {
            names.push_back(state->GetName());
        }
    }
    return names;
}

float GameHelper::GetAnimationLength(const Handle<Animator>& animator, std::string_view name) {
    if (!animator || !animator->GetController()) {
        return 0;
    }
    for (const Ref<AnimationClip>& clip : animator->GetController()->GetAnimationClips()) {
        if (clip->GetName() == name) {
            return clip->GetLength();
        }
    }
    return 0;
}

float GameHelper::GetAnimationLength(const Handle<Animator>& animator, int index) {
    if (!animator || !animator->GetController() || index < 0) {
        return 0;
    }
    const std::vector<Ref<AnimationClip>> clips = animator->GetController()->GetAnimationClips();
    return index < static_cast<int>(clips.size()) ? clips[index]->GetLength() : 0;
}

void GameHelper::PlayAnimation(const Handle<Animation>& animation, std::string clipName,
                               bool useTimeScale) {
    if (!animation) {
        return;
    }
    if (useTimeScale || Time::GetTimeScale() == 1) {
        animation->Play(clipName);
        return;
    }
    GetRoutineHost().StartRoutine(PlayInRealTime(animation, std::move(clipName)));
}

void GameHelper::ResetAni(const Handle<Animation>& animation, std::string_view clipName) {
    if (!animation || !animation->Play(clipName)) {
        return;
    }
    const Ref<AnimationState> state = animation->GetState(clipName);
    state->SetTime(0);
    animation->Sample();
    state->enabled = false;
}

Vector3 GameHelper::RacastNavMesh(Vector3 source, Vector3 destination) {
    const std::optional<NavMeshHit> hit = NavMesh::Raycast(source, destination);
    return hit ? hit->position : source;
}

std::optional<std::vector<Vector3>> GameHelper::CalculatePath(Vector3 source, Vector3 target) {
    std::vector<Vector3> corners = NavMesh::CalculatePath(source, target);
    return corners.empty() ? std::nullopt : std::optional(std::move(corners));
}

bool GameHelper::SamplePosition(Vector3 source, float maxDistance, Vector3& position) {
    const std::optional<NavMeshHit> hit = NavMesh::SamplePosition(source, maxDistance);
    position = hit ? hit->position : Vector3::Zero();
    return hit.has_value();
}

bool GameHelper::FindClosestEdge(Vector3 source, float& distance) {
    const std::optional<NavMeshHit> hit = NavMesh::FindClosestEdge(source);
    distance = hit ? hit->distance : 0;
    return hit.has_value();
}

bool GameHelper::Raycast(Vector3 source, Vector3 target, Vector3& position) {
    const std::optional<NavMeshHit> hit = NavMesh::Raycast(source, target);
    position = hit ? hit->position : target;
    return hit.has_value();
}

Ref<List<int>> GameHelper::GetAStarPath(std::span<const int> grid, int sourceIndex, int targetIndex,
                                        int sizeX, int sizeY, int mask, bool straight) {
    return AStar::GetPath(grid, sourceIndex, targetIndex, sizeX, sizeY, mask, straight);
}

Ref<List<int>> GameHelper::FindPath(std::span<const int> grid, int width, int startIndex,
                                    int targetIndex, int walkMask, bool goStraight) {
    return JPS::SearchPath(grid, width, startIndex, targetIndex, walkMask, goStraight);
}

// Screen capture

Ref<Texture2D> GameHelper::CameraCapture(const Handle<Camera>& camera,
                                         const Handle<Camera>& camera2,
                                         const Handle<Camera>& camera3, Rect rect,
                                         std::string fileName) {
    return ScreenTool::Instance().CameraCapture(camera, camera2, camera3, rect, fileName);
}

/*
 * Implements small services for the scripts: built-in templates, background sizing, file lookups,
 * hashes, device facts, and new arrays and lists. Many methods only forward to the core, platform
 * or scheduler classes; the real work lies in the local helpers for sizing, wildcard matching and
 * folder listing. Both ways of listing files go through ListFiles and differ only in how the
 * result reaches Lua. No state is kept here between calls.
 */
#include "GamePlay/Facade/GameHelper.h"

#include "Core.Runtime/Frame/GameClient.h"
#include "Core.Runtime/Frame/Sched.h"
#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"
#include "Engine/Content/BuiltinResources.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/OpenFile.h"
#include "Engine/Os/Platform.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Scripting/LuaState.h"

#include <algorithm>
#include <arpa/inet.h>
#include <filesystem>
#include <ifaddrs.h>
#include <netinet/in.h>

namespace {

// Works in canvas units, taking the canvas to keep the reference height on screens wider than the
// reference shape and the reference width on all others.
Vector2 GetCoveringSize(float aspect, float screenAspect, Vector2 reference) {
    if (screenAspect / (reference.x / reference.y) > 1) {
        // With a reference of 1920 by 1080, a screen aspect of 2 and an image aspect of 1.5, the
        // height is the larger of 1080 and 1440. The result, 2160 by 1440, just spans the canvas
        // width of 2160.
        const float height = std::max(reference.y, screenAspect * reference.y / aspect);
        return {aspect * height, height};
    }
    // With the same reference, a screen aspect of 1.5 and an image aspect of 2, the width becomes
    // 2560 and the height 1280, which is the canvas height.
    const float width = std::max(reference.x, aspect * reference.x / screenAspect);
    return {width, width / aspect};
}

} // namespace

Handle<SceneObject> GameHelper::LoadGOFromResource(std::string_view name) {
    const Handle<SceneObject> original = BuiltinResources::Load<SceneObject>(name);
    // The caller gets a copy of its own, so the built-in original is not what it changes.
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

/// `*` stands for any run of characters, `?` for one.
bool MatchesWildcards(std::u16string_view name, std::u16string_view pattern) {
    // After a mismatch only the last star needs to take one more character: an earlier one could
    // only cover less of the name.
    std::size_t n = 0;
    std::size_t p = 0;
    // The place of the last star in the pattern; afterStar is where in the name the text behind
    // that star is being tried.
    std::size_t star = std::u16string_view::npos;
    std::size_t afterStar = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            // The star first stands for nothing and grows only when a later character fails to
            // match.
            star = p++;
            afterStar = n;
        } else if (star != std::u16string_view::npos) {
            // For "aab" against "*ab" the second a fails against b, so the star takes the first a
            // and the match starts again at index 1, where it succeeds.
            p = star + 1;
            n = ++afterStar;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars may be left: "a*" matches "a", but "a?" does not.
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
    // The iterator does not descend into subfolders, and the order of its entries is unspecified,
    // so callers that need an order must sort.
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
    // The vector value-initialises its elements, which is what makes them zero.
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
    constexpr std::string_view extension = ResourceHelper::templateExtension;
    // A lod of 3 tries _LOD2, then _LOD1, then the plain path. A lod of 1 or less goes straight to
    // the plain path, and 4 or more starts at _LOD3.
    for (int level = std::clamp(lod, 1, 4) - 1; level >= 1; --level) {
        std::string candidate =
            Strings::Replace(path, extension, fmt::format("_LOD{}{}", level, extension));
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
    // A folder without a match also gives nil, not an empty table, so scripts must test the result
    // before they index it.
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
    // Other keys stay, so filling with 3 files a table that held 5 leaves the old paths at keys 3
    // and 4; the result tells only whether there was any file.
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
    // Frees the list on every return, also the one inside the loop, where the text has been copied
    // into the result by then.
    const ScopeExit release([=] { freeifaddrs(interfaces); });
    // The list holds each interface's addresses in the interfaces' order.
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, hence the null test before the family is read.
        // Loopback counts like any other interface.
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
    // The no-break space takes two bytes in UTF-8, so "a b" grows from 3 bytes to 4.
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
    // Reserves room only; the list still starts with no items.
    list->items.reserve(CheckSize(capacity));
    return list;
}

Ref<List<std::string>> GameHelper::WarpStringList(const std::vector<std::string>& texts) {
    return MakeRef<List<std::string>>(texts);
}

Ref<List<std::string>> GameHelper::GetStringList() {
    return MakeRef<List<std::string>>();
}

Component& GameHelper::GetRoutineHost() {
    const Handle<IGameClient> client = GameClient::Get();
    // The result is a reference and cannot express absence, so a missing application object ends
    // in an exception and callers need no test of their own.
    if (!client) {
        throw std::logic_error("There is no application object to run the request");
    }
    return client->GetHost();
}

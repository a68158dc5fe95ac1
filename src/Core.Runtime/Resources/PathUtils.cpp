/*
 * Builds file paths and URLs from a few roots that are kept in one shared Settings object.
 * WithVersionRoot derives the bundle root and the built-in folder from the version root, so the
 * three change together.
 */
#include "Core.Runtime/Resources/PathUtils.h"

#include "Core.Runtime/Platform/SDKInterface.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/BuiltinResources.h"
#include "Engine/Os/Platform.h"

namespace {

// The root must end in "/": "/data/v2/" gives "/data/v2/AssetBundle/", while "/data/v2" would give
// "/data/v2AssetBundle/". The settings come in by value, so the other fields are kept.
PathUtils::Settings WithVersionRoot(PathUtils::Settings settings, const std::string& root) {
    settings.versoinRoot = root;
    settings.assetBundleRoot = root + "AssetBundle/";
    // The game's own built-in files arrive with its scripts, and hot updates reach them too.
    BuiltinResources::SetGameFolder(root + "builtin/");
    return settings;
}

} // namespace

PathUtils::Settings& PathUtils::GetSettings() {
    static Settings settings = WithVersionRoot({}, GetPersistentPath(platformDirectory) + "/");
    return settings;
}

void PathUtils::SetVersoinRoot(const std::string& versionPath) {
    // Backslashes are turned round, but no slash is added at the end; the caller must supply it.
    GetSettings() = WithVersionRoot(GetSettings(), Strings::Replace(versionPath, "\\", "/"));
}

std::string PathUtils::GetVersionPath(const std::string& subPath) {
    return GetSettings().versoinRoot + subPath;
}

std::string PathUtils::GetAssetBundlePath(const std::string& subPath) {
    return GetSettings().assetBundleRoot + subPath;
}

std::string PathUtils::GetPersistentPath(const std::string& path) {
    return Platform::Get().persistentDataDirectory + "/" + path;
}

std::string PathUtils::SteamingAssetsPath(const std::string& path) {
    return Platform::Get().streamingAssetsDirectory + "/" + path;
}

std::string PathUtils::ConvertToStreamingURL(const std::string& path) {
    // The text may stand anywhere in the path, so with the default "main." a path such as
    // "levels/main.bytes" also goes to the expansion archive.
    if (Strings::Contains(path, GetSettings().obbName)) {
        return "file://" + SDKInterface::GetInstance()->GetObbPath() + "/" + path;
    }
    // On Android the directory already is a URL into the application's package.
    return (Platform::IsAndroid() ? "" : "file:///") + SteamingAssetsPath(path);
}

#include "Core.Runtime/Resources/PathUtils.h"
#include "LuaWarps/Bindings/Resources/ResourceWraps.h"

namespace {

using Settings = PathUtils::Settings;

template <auto Field>
std::string Get() {
    return PathUtils::GetSettings().*Field;
}

template <auto Field>
void Set(std::string value) {
    PathUtils::GetSettings().*Field = std::move(value);
}

} // namespace

void PathUtilsWrap::Register(Module& module) {
    module.Class<PathUtils>("PathUtils")
        .Function<&PathUtils::SetVersoinRoot>("SetVersoinRoot", Params("versionPath"))
        .Function<&PathUtils::GetVersionPath>("GetVersionPath", Params("subPath"))
        .Function<&PathUtils::GetAssetBundlePath>("GetAssetBundlePath", Params("subPath"))
        .Function<&PathUtils::GetPersistentPath>("GetPersistentPath", Params("path"))
        .Function<&PathUtils::SteamingAssetsPath>("SteamingAssetsPath", Params("path"),
                                                  Defaults(""))
        .Function<&PathUtils::ConvertToStreamingURL>("ConvertToStreamingURL", Params("path"))
        .Constructor<>()
        .Property<Get<&Settings::versoinRoot>, Set<&Settings::versoinRoot>>("versoinRoot")
        .Property<Get<&Settings::assetBundleRoot>, Set<&Settings::assetBundleRoot>>(
            "assetBundleRoot")
        .Property<Get<&Settings::obbName>, Set<&Settings::obbName>>("obbName");
}

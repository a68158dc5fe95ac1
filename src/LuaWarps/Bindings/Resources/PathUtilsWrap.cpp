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
        .Function<&PathUtils::SetVersoinRoot>("SetVersoinRoot")
        .Function<&PathUtils::GetVersionPath>("GetVersionPath")
        .Function<&PathUtils::GetAssetBundlePath>("GetAssetBundlePath")
        .Function<&PathUtils::GetPersistentPath>("GetPersistentPath")
        .Function<&PathUtils::SteamingAssetsPath>("SteamingAssetsPath", Defaults(""))
        .Function<&PathUtils::ConvertToStreamingURL>("ConvertToStreamingURL")
        .Constructor<>()
        .Property<Get<&Settings::versoinRoot>, Set<&Settings::versoinRoot>>("versoinRoot")
        .Property<Get<&Settings::assetBundleRoot>, Set<&Settings::assetBundleRoot>>(
            "assetBundleRoot")
        .Property<Get<&Settings::obbName>, Set<&Settings::obbName>>("obbName");
}

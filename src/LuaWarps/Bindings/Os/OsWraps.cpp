#include "LuaWarps/Bindings/Os/OsWraps.h"

#include "Engine/Os/Platform.h"
#include "Engine/Os/StoredSettings.h"

void PlatformWrap::Register(Module& module) {
    module.Enum<PlatformKind>("PlatformKind").Enum<NetworkReachability>("NetworkReachability");

    module.Library("Application")
        .Property("platform", [] { return Platform::Get().kind; })
        .Property<&Platform::IsEditor>("isEditor")
        .Property<&Platform::IsMobile>("isMobilePlatform")
        .Property("identifier", [] { return Platform::Get().identifier; })
        .Property("systemLanguage", [] { return Platform::Get().systemLanguage; })
        .Property("internetReachability", [] { return Platform::Get().reachability; })
        .Property("persistentDataPath", [] { return Platform::Get().persistentDataDirectory; })
        .Property("streamingAssetsPath", [] { return Platform::Get().streamingAssetsDirectory; })
        .Property("dataPath", [] { return Platform::Get().dataDirectory; })
        .Property<&Platform::GetDeviceName>("deviceName")
        .Property<&Platform::GetDeviceModel>("deviceModel")
        .Property<&Platform::GetOperatingSystem>("operatingSystem");
}

void StoredSettingsWrap::Register(Module& module) {
    module.Library("StoredSettings")
        .Function<&StoredSettings::GetString>("GetString", Params("key", "fallback"), Defaults(""))
        .Function<&StoredSettings::GetInt>("GetInt", Params("key", "fallback"), Defaults(0))
        .Function<&StoredSettings::HasKey>("HasKey", Params("key"))
        .Function<&StoredSettings::SetString>("SetString", Params("key", "value"))
        .Function<&StoredSettings::SetInt>("SetInt", Params("key", "value"))
        .Function<&StoredSettings::DeleteKey>("DeleteKey", Params("key"))
        .Function<&StoredSettings::DeleteAll>("DeleteAll")
        .Function<&StoredSettings::Save>("Save");
}

#include "Core.Runtime/Platform/SDKInterface.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/QuoteJson.h"
#include "Engine/Os/Platform.h"

using Sdk::NativeBridge;
using Sdk::NativeValue;
using Sdk::ValueAs;

namespace {

constexpr std::int64_t plentyOfSpace = 50'000'000'000'000;

struct SharedBridge {
    Ref<SDKInterface> instance;
};

Ref<SDKInterface> MakeBridge() {
    switch (Platform::Get().kind) {
    case PlatformKind::Android: return MakeRef<SDKInterfaceAndriod>();
    case PlatformKind::Ios: return MakeRef<SDKInterfaceIOS>();
    default: return MakeRef<SDKInterfacePC>();
    }
}

NativeValue ToNative(const SDKInterface::Text& text) {
    return text ? NativeValue(*text) : NativeValue();
}

} // namespace

Ref<SDKInterface> SDKInterface::GetInstance() {
    Ref<SDKInterface>& instance = Immortal<SharedBridge>().instance;
    if (!instance) {
        instance = MakeBridge();
    }
    return instance;
}

bool SDKInterface::Running() const {
    return !Immortal<SharedBridge>().instance;
}

bool SDKInterface::SDKCall_Bool(const std::string& funcName, const Text& json) {
    return ValueAs<bool>(Call(funcName, json, true));
}

int SDKInterface::SDKCall_Int(const std::string& funcName, const Text& json) {
    return ValueAs<int>(Call(funcName, json, true));
}

float SDKInterface::SDKCall_Float(const std::string& funcName, const Text& json) {
    return ValueAs<float>(Call(funcName, json, true));
}

SDKInterface::Text SDKInterface::SDKCall_String(const std::string& funcName, const Text& json) {
    const NativeValue result = Call(funcName, json, true);
    const std::string* text = std::get_if<std::string>(&result);
    return text ? Text(*text) : std::nullopt;
}

std::string SDKInterface::GetApplicationMation(const std::string&, const Text&) {
    return {};
}

std::string SDKInterface::GetPermission(const std::string& permission) {
    const std::string question = R"({"permission":)" + QuoteJson(permission) + "}";
    std::string answer = GetApplicationMation("GetPermission", question);
    Log::Message("当前权限信息");
    return answer;
}

std::int64_t SDKInterface::GetDiskFreeSpace(const Text&) {
    return plentyOfSpace;
}

std::string SDKInterfaceAndriod::GetApplicationMation(const std::string& funcName,
                                                      const Text& json) {
    return ValueAs<std::string>(
        NativeBridge::Get().CallStatic("com.dwex.applicationmation.ApplicationMation", "GetMation",
                                       {Sdk::CurrentActivity(), funcName, ToNative(json)}));
}

std::int64_t SDKInterfaceAndriod::GetDiskFreeSpace(const Text& path) {
    return ValueAs<std::int64_t>(Call("GetDiskFreeSpace", path, true));
}

NativeValue SDKInterfaceAndriod::Call(const std::string& funcName, const Text& json, bool) {
    return NativeBridge::Get().CallActivity(funcName, {ToNative(json)});
}

NativeValue SDKInterfaceIOS::Call(const std::string& funcName, const Text&, bool wantsResult) {
    Log::Error("{}|{}|", wantsResult ? "返回ios" : "对接ios", funcName);
    return {};
}

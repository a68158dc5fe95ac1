#pragma once

#include "Engine/Base/Ref.h"
#include "Sdk/NativeBridge.h"

#include <optional>

/// The game's one door to the platform SDK on the native side: sign-in, the store, device facts. A
/// call names a native method and passes one JSON text; results that come later reach the scripts
/// through SDKListener. Main thread.
///
/// Arguments and results hold sign-in tokens and receipts, so they are never logged.
class SDKInterface : public RefCounted {
public:
    /// A text that may be null, as it may on the native side.
    using Text = std::optional<std::string>;

    /// The bridge of the running platform.
    static Ref<SDKInterface> GetInstance();

    /// True until the first `GetInstance`, and false from then on.
    bool Running() const;

    void SDKCall(const std::string& funcName, const Text& json) { Call(funcName, json, false); }
    bool SDKCall_Bool(const std::string& funcName, const Text& json);
    int SDKCall_Int(const std::string& funcName, const Text& json);
    float SDKCall_Float(const std::string& funcName, const Text& json);
    Text SDKCall_String(const std::string& funcName, const Text& json);

    void Init() { SDKCall("init", std::nullopt); }
    bool IsInitSuccess() { return SDKCall_Bool("IsInitSuccess", ""); }
    void Login(const Text& json) { SDKCall("login", json); }
    void Logout(const Text& json) { SDKCall("logout", json); }
    void SwitchAccount(const Text& json) { SDKCall("switchAccount", json); }
    void InitIAP(const Text& json) { SDKCall("initIAP", json); }
    void BuyProduct(const Text& json) { SDKCall("buyProduct", json); }
    void GetProductsInfo(const Text& json) { SDKCall("getProductsInfo", json); }
    void GetPurchasesResult(const Text& json) { SDKCall("getPurchasesResult", json); }
    void SendGameEvent(const Text& json) { SDKCall("addGameEvent", json); }
    Text GetSDKInfo(const Text& json) { return SDKCall_String("getSDKInfo", json); }
    Text GetIMEI(const Text& json) { return SDKCall_String("getIMEI", json); }

    /// The directory of the expansion archive, without a trailing slash. Only Android has one.
    std::string GetObbPath() { return SDKCall_String("getObbPath", "").value_or(""); }

    /// Asks the maker's Android library. Elsewhere the answer is empty.
    virtual std::string GetApplicationMation(const std::string& funcName, const Text& json);
    /// "0" means that the permission is not granted.
    std::string GetPermission(const std::string& permission);

    /// In bytes. Only Android measures it; elsewhere there is always room.
    virtual std::int64_t GetDiskFreeSpace(const Text& path);

    /// For the scripts' own use.
    static inline std::string packageName;

protected:
    virtual Sdk::NativeValue Call(const std::string& funcName, const Text& json,
                                  bool wantsResult) = 0;
};

class SDKInterfaceAndriod final : public SDKInterface {
public:
    std::string GetApplicationMation(const std::string& funcName, const Text& json) override;
    std::int64_t GetDiskFreeSpace(const Text& path) override;

private:
    Sdk::NativeValue Call(const std::string& funcName, const Text& json, bool) override;
};

/// There is no native side on iOS yet: every call is logged as an error.
class SDKInterfaceIOS final : public SDKInterface {
    Sdk::NativeValue Call(const std::string& funcName, const Text&, bool wantsResult) override;
};

/// Desktops and the editor: every call does nothing.
class SDKInterfacePC final : public SDKInterface {
    Sdk::NativeValue Call(const std::string&, const Text&, bool) override { return {}; }
};

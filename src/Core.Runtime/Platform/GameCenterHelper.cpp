/*
 * Signs the local player in and gives the script a signature with the player's id and name.
 * Authenticate takes two callbacks: the first stores the script's callback on success, the second
 * delivers the signature to the callback stored last.
 */
#include "Core.Runtime/Platform/GameCenterHelper.h"

#include "Core.Runtime/Platform/OnMainThread.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Variant.h"
#include "Sdk/Services.h"

namespace {

struct SignedIn {
    Callback<void(GameCenterSignature)> luaCallback;
};

void OnSignature(const std::string& publicKeyUrl, const std::string& signature,
                 const std::string& salt, std::uint64_t timestamp,
                 const std::optional<std::string>& error) {
    const Sdk::LocalPlayer player = Sdk::Services::Get().gameCenter->GetLocalPlayer();
    // The timestamp crosses as text, which keeps all 64 bits; a double is exact only up to 2^53.
    Immortal<SignedIn>().luaCallback(
        {player.id, player.name, publicKeyUrl, signature, salt, std::to_string(timestamp), error});
}

} // namespace

void GameCenterHelper::SignIn(const Callback<void(GameCenterSignature)>& luaCallback) {
    const auto onAnswer = [luaCallback](bool success) {
        Log::Message("Game Center Sign In: {}", Variant(success).ToString());
        if (success) {
            // A failed sign-in leaves an earlier callback in place.
            Immortal<SignedIn>().luaCallback = luaCallback;
        }
    };
    Sdk::Services::Get().gameCenter->Authenticate(OnMainThread(onAnswer),
                                                  OnMainThread(&OnSignature));
}

/*
 * Runs a form post, a picture download and a sign-in as routines on the host that `GetRoutineHost`
 * gives, so each entry returns without the result. The routines take their arguments by value,
 * because they go on after the caller's references may have ended. Results come back through
 * callbacks: a post reports success alone, a download also reports failure, as null. Sign-in meets
 * its continuation in a shared `PendingSignIn`, since either side may be ready first.
 */
#include "GamePlay/Facade/GameHelper.h"

#include "Core.Runtime/Network/HttpRequest.h"
#include "Core.Runtime/Platform/OnMainThread.h"
#include "Core.Runtime/Platform/PrivateTools.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Os/Files.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Web/WebRequest.h"
#include "Sdk/Services.h"

// Form posts, picture download and sign-in.

namespace {

using SignInContinuation = Callback<void(Ref<Sdk::SignInTask>)>;

/// A request that the routine gives up when it stops.
void GiveUp(WebRequest& request) {
    // The guard also runs after a normal end, when there is nothing left to abort.
    if (!request.IsDone()) {
        request.Abort();
    }
}

Routine PostForm(std::string url, std::vector<std::string> keyValueList,
                 Callback<void(std::string)> callback) {
    WebHeaders fields;
    // Keys and values alternate. Five strings give two fields: the bound `i + 1 < size` drops a
    // last key that has no value.
    for (std::size_t i = 0; i + 1 < keyValueList.size(); i += 2) {
        fields.emplace_back(keyValueList[i], keyValueList[i + 1]);
        Log::Message("LogAppEvent Param {}", keyValueList[i]);
    }
    const Ref<WebRequest> request = WebRequest::PostForm(url, fields);
    // Destroying the suspended routine destroys its locals too, so this also covers a stop in the
    // middle of `Send`.
    const ScopeExit release([&] { GiveUp(*request); });
    co_await request->Send();

    const WebResponse& response = request->GetResponse();
    // A failure is only logged; the callback does not run.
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
    // An exception here becomes null, so that `DownloadTexture` still reaches its callback.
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
    // Runs after a failure too, with null, so the receiver has to test the texture.
    if (callBack) {
        callBack(texture);
    }
}

/// Whichever comes second, the task or the continuation, runs the continuation.
struct PendingSignIn : RefCounted {
    // The first caller finds one half absent and does nothing. The exchange moves the continuation
    // out, so what it captured is released after the call.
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
    // Set after the continuation is stored, because `Finish` takes the flag as leave to call it.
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
    // This exit does not run `callBack`, unlike a download that fails.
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

/*
 * Brings the game's content onto the device in one of two ways. Decompress joins the single
 * Installation, which compares the MD5 in the package's descriptor with that of the copy in the
 * unpack folder and, if they differ, empties the folder, unpacks and writes a new copy.
 * LoadObbAsset asks for the size with a HEAD request, downloads to a file and checks its digest.
 * Both report a failure through OfferRetry, whose dialog sits in the same window as the progress
 * bar.
 */
#include "GamePlay/App/AssetsUtil.h"

#include "Core.Runtime/Frame/GameClient.h"
#include "Core.Runtime/Packaging/LargeFileDownloadHandler.h"
#include "Core.Runtime/Packaging/Zip.h"
#include "Core.Runtime/Resources/PathUtils.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Strings.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Web/WebRequest.h"
#include "GamePlay/App/DecompressedUI.h"

#include <filesystem>

namespace {

constexpr float retryDelay = 0.3f;
constexpr std::size_t downloadBufferSize = 64 << 10;
constexpr std::chrono::seconds stallTimeout(100);

std::string GetCopyPath() {
    return Zip::GetUnpackFolder() + ZipFileList::fileName;
}

void StartRoutine(const Routine& routine) {
    GameClient::Get()->GetHost().StartRoutine(routine);
}

/// There is only ever one: a second would empty the version root under the first.
class Installation {
public:
    // Callers that come while an installation runs only add their callback; Finish calls them all
    // together.
    void Join(const Action& finishCall) {
        waiting += finishCall;
        if (!underWay) {
            ReadPackage();
            underWay = true;
        }
    }

private:
    void ReadPackage() {
        const std::string url = PathUtils::ConvertToStreamingURL(ZipFileList::fileName);
        StartRoutine(Zip::GetZipFileInfo(url, [this](Ref<ZipFileList> list) { Check(list); }));
    }

    // A null package fails before the folder is touched, so whatever is installed stays.
    void Check(const Ref<ZipFileList>& package) {
        zipFileInfo = package;
        if (package && AssetsUtil::IsInstalled(*package)) {
            Log::Message("解压过并且md5相等");
            Finish();
        } else if (package && Log::Guard(EmptyVersionRoot)) {
            TryDecompress();
        } else {
            Fail();
        }
    }

    static void EmptyVersionRoot() {
        // The copy goes first: if the removal below breaks off halfway, IsInstalled finds no copy
        // and the leftovers are not taken for a full installation.
        Files::Remove(GetCopyPath());
        std::filesystem::remove_all(Zip::GetUnpackFolder());
    }

    void TryDecompress() {
        // A retry comes through here again and must not inherit the last attempt's error.
        failed = false;
        DecompressedUI::GetOpened();
        ShowProgress(0);
        Zip::UnZipFiles(
            *zipFileInfo, &ShowProgress, [this](const std::string& text) { OnUnzipped(text); },
            [this](const std::string& reason) {
                Log::Error("{}", reason);
                failed = true;
            });
    }

    static void ShowProgress(float progress) {
        DecompressedUI& window = DecompressedUI::GetInstance();
        window.UpdateProgress(
            progress, window.GetText("UnzipState"),
            window.GetText("UnzipProgress", {DecompressedUI::ToPercent(progress)}));
    }

    void OnUnzipped(const std::string& text) {
        Log::Message("<color=#00ff00>[Unzip]</color>{}", text);
        // An unpacking error only sets the flag; it becomes a failure here. The copy is written
        // last, since its presence vouches for everything else in the folder.
        if (failed || !Log::Guard([this] { WriteCopy(); })) {
            Fail();
            return;
        }
        DecompressedUI::GetInstance().Close();
        Finish();
    }

    void WriteCopy() const {
        const std::string json = zipFileInfo->ToJson();
        Log::Message("{}", json);
        Log::Message("{}", GetCopyPath());
        Files::Write(GetCopyPath(), json);
    }

    // A retry starts again from the descriptor, while underWay stays set, so callers that join
    // meanwhile still just wait.
    void Fail() {
        AssetsUtil::OfferRetry("UnzipFailed", [this] { ReadPackage(); });
    }

    void Finish() {
        underWay = false;
        // The list is emptied before the calls, so a callback that joins again begins a new
        // installation with a list of its own.
        std::exchange(waiting, nullptr)();
    }

    Action waiting;
    Ref<ZipFileList> zipFileInfo;
    bool underWay = false;
    bool failed = false;
};

/// Throws the reason when the file is not there and right afterwards.
Routine DownloadObb(std::string url, std::string path, std::string md5, std::int64_t totalLength,
                    Callback<void(float)> progressCall) {
    const auto handler = MakeRef<LargeFileDownloadHandler>(downloadBufferSize, path);
    // The limit applies only when the size is known. With 200 bytes announced, 50 received report
    // 0.25; without a size the progress stays at 0.
    handler->DownloadProcess = [progressCall, totalLength](std::int64_t received) {
        // A server that sent on past what it announced would fill the disk before the digest
        // failed.
        if (totalLength > 0 && received > totalLength) {
            throw std::runtime_error(
                fmt::format("The archive is longer than the {} bytes announced", totalLength));
        }
        const float share = static_cast<float>(received) / static_cast<float>(totalLength);
        progressCall(totalLength > 0 ? std::min(share, 1.0f) : 0);
    };
    const auto request = MakeRef<WebRequest>(WebQuery{.url = url, .stallTimeout = stallTimeout});
    request->SetDownloadHandler(handler);
    co_await request->Send();

    // A redirect that led nowhere is no error of the exchange, so it is turned into one here,
    // before the digest is computed.
    request->GetResponse().RequireContent();
    if (!AssetsUtil::HasMd5(path, md5)) {
        throw std::runtime_error("The MD5 of " + path + " is not " + md5);
    }
}

} // namespace

void AssetsUtil::Decompress(const Action& finishCall) {
    Immortal<Installation>().Join(finishCall);
}

Routine AssetsUtil::LoadObbAsset(std::string url, std::string path, std::string md5,
                                 Callback<void(float)> progressCall, Action endCall) {
    // Captures copies of the arguments, since the player may click long after this routine has
    // ended.
    const Action retry = [=] { StartRoutine(LoadObbAsset(url, path, md5, progressCall, endCall)); };
    DecompressedUI::GetOpened();
    Log::Message("obbFilePath:{}", url);

    const auto head = MakeRef<WebRequest>(
        WebQuery{.url = url, .method = WebMethod::Head, .stallTimeout = stallTimeout});
    co_await head->Send();
    if (head->GetResponse().Failed()) {
        Log::Error("请求 Head 出错:{}", head->GetResponse().errorText);
        OfferRetry("DownloadObbFailed", retry);
        co_return;
    }

    try {
        const std::int64_t totalLength = head->GetResponse().GetContentLength().value_or(0);
        co_await DownloadObb(url, path, md5, totalLength, progressCall);
    } catch (const std::exception& error) {
        // A bad status or a wrong digest lands here. The file goes because ProvideObbFile treats
        // whatever lies at this path as a candidate archive.
        Files::Remove(path);
        Log::Error("资源加载出错:{}", error.what());
        OfferRetry("DownloadObbFailed", retry);
        co_return;
    }
    // Outside the try block, so an exception from endCall does not delete the verified archive.
    endCall();
}

bool AssetsUtil::IsInstalled(const ZipFileList& package) {
    try {
        const std::optional<std::string> copy = Files::ReadIfExists(GetCopyPath());
        if (copy) {
            Log::Message("jsonStr:--------------{}", *copy);
        }
        // A copy that cannot be parsed throws and counts as not installed, which leads to a fresh
        // unpacking.
        return copy && ZipFileList::FromJson(*copy)->md5 == package.md5;
    } catch (const std::exception&) {
        return false;
    }
}

bool AssetsUtil::IsAssetsDecompressed() {
    return Platform::IsEditor() || Files::Exists(Zip::GetUnpackFolder() + "version.json");
}

bool AssetsUtil::HasMd5(const std::string& path, std::string_view md5) {
    std::string actual;
    return Log::Guard([&] { actual = Files::Md5Hex(path); }) &&
           Strings::EqualsIgnoringCase(actual, md5);
}

void AssetsUtil::OfferRetry(std::string_view messageKey, const Action& retry) {
    const Action quit = [] {
        DecompressedUI::GetInstance().HideWindow();
        GameClient::Get()->QuitGame();
    };
    // The dialog is hidden before the retry, which may bring it up again.
    const Action hideAndRetry = [retry] {
        DecompressedUI::GetInstance().HideWindow();
        retry();
    };
    // The dialog stays for a moment, in which a second click must not start a second attempt.
    const Action retryOnce = [hideAndRetry, clicked = false]() mutable {
        if (!std::exchange(clicked, true)) {
            Tweens::DelayedCall(retryDelay, hideAndRetry, true);
        }
    };
    DecompressedUI::GetOpened().ShowWindow("Retry", "Quit", messageKey, retryOnce, quit);
}

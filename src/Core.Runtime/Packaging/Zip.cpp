/*
 * Packs folders into archive parts with a JSON descriptor, and unpacks such archives on a small
 * thread pool. `UnZipFiles` resets the shared byte counters and starts an `UnpackRun`, which hands
 * its archives to `UnzipStreamingAsset`. That either opens the expansion archive in place or first
 * copies the archive to a cache file, and both ways end in `UnZip`. Results return as text through
 * the main thread's action queue, where the run starts its next archive or, after the last one,
 * flushes the disk and finishes.
 */
#include "Core.Runtime/Packaging/Zip.h"

#include "Core.Runtime/Frame/MainThreadActionQueue.h"
#include "Core.Runtime/Packaging/LargeFileDownloadHandler.h"
#include "Core.Runtime/Packaging/ZipPacker.h"
#include "Core.Runtime/Platform/SDKInterface.h"
#include "Core.Runtime/Resources/PathUtils.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/ZipReader.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/ThreadPool.h"
#include "Engine/Web/WebClient.h"
#include "Engine/Web/WebRequest.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Both the size of the pool and the number of archives that one `UnpackRun` keeps in progress.
constexpr std::size_t maxThread = 2;
constexpr std::size_t copyBufferSize = 1 << 20;

/// What the archives in progress share.
struct Unpacking {
    void Restart(std::int64_t allSize) {
        const std::scoped_lock lock(unzipLocker);
        decompressAllSize = allSize;
        decompressCurrentSize = 0;
    }

    /// Posts under the lock, so that the progress never steps back.
    void Count(std::uint64_t bytes, const Zip::Progress& updateCall) {
        const std::scoped_lock lock(unzipLocker);
        decompressCurrentSize += static_cast<std::int64_t>(bytes);
        const float progress =
            decompressCurrentSize >= decompressAllSize
                ? 1
                : static_cast<float>(decompressCurrentSize) / static_cast<float>(decompressAllSize);
        if (updateCall) {
            MainThreadActionQueue::Add([updateCall, progress] { updateCall(progress); });
        }
    }

    ThreadPool threads{maxThread};
    std::mutex unzipLocker;
    std::int64_t decompressCurrentSize = 0;
    std::int64_t decompressAllSize = 0;
};

std::string DescribeFailure(std::string_view reason) {
    // Differs from `Zip::succeeded`, which is how `UnpackRun::Note` recognises a failure.
    return fmt::format("Unzip exception :{}", reason);
}

void PostCompletion(const Zip::Completion& endCall, const std::string& result) {
    MainThreadActionQueue::Add([endCall, result] { endCall(result); });
}

/// Runs `work` on an unpacking thread, and `endCall` with its text on the main thread.
void RunOnThread(std::function<std::string(const std::stop_token&)> work, Zip::Completion endCall) {
    // The lambda copies `work` and `endCall`, since the caller has returned by the time it runs.
    // An exception becomes a completion text, so the receiver still hears of the end.
    Immortal<Unpacking>().threads.Run([=](const std::stop_token& stop) {
        try {
            PostCompletion(endCall, work(stop));
        } catch (const std::exception& error) {
            PostCompletion(endCall, DescribeFailure(error.what()));
        }
    });
}

std::string FlushToDisk(const std::string& folder) {
    // If the folder cannot be opened or flushed, the exception turns into a failure text in
    // `RunOnThread`.
    OpenFile(folder, OpenFile::Read).FlushFileSystem();
    return Zip::succeeded;
}

/// One call of `UnZipFiles`; its archives' completions keep it alive.
class UnpackRun : public RefCounted {
public:
    UnpackRun(std::vector<std::string> archives, Zip::Progress updateCall,
              Zip::Completion allFinishCall, Zip::Completion failCall)
        : archives(std::move(archives)), updateCall(std::move(updateCall)),
          allFinishCall(std::move(allFinishCall)), failCall(std::move(failCall)) {}

    // Called once at the start and again after each archive. With five archives, the first call
    // starts two and each completion starts one more until all have started; the fifth completion
    // queues the flush instead. An empty list finishes at once, without a flush. The counters need
    // no lock, because they are touched only on the main thread.
    void Advance() {
        if (archives.empty()) {
            Finish(Zip::succeeded);
        } else if (finished == archives.size()) {
            RunOnThread([folder = folder](auto&) { return FlushToDisk(folder); },
                        {this, &UnpackRun::Finish});
        }
        // `started` is never below `finished`, so the unsigned difference cannot wrap.
        while (started < archives.size() && started - finished < maxThread) {
            Zip::UnzipStreamingAsset(archives[started++], folder, updateCall,
                                     {this, &UnpackRun::OnArchiveDone});
        }
    }

private:
    void OnArchiveDone(const std::string& result) {
        Log::Message("<color=#00ff00>[Unzip]</color>{}", result);
        Note(result);
        // Counted before `Advance`, which needs the new value to free a place or to see that the
        // run is over.
        ++finished;
        Advance();
    }

    void Finish(const std::string& flushResult) {
        // A failed flush goes to `failCall`, and the run still reports its end afterwards.
        Note(flushResult);
        allFinishCall("Unzip Finish");
    }

    void Note(const std::string& result) {
        if (result != Zip::succeeded) {
            failCall(result);
        }
    }

    // Worked out once on the main thread; the flush gets a copy of it.
    const std::string folder = Zip::GetUnpackFolder();
    std::vector<std::string> archives;
    Zip::Progress updateCall;
    Zip::Completion allFinishCall;
    Zip::Completion failCall;
    std::size_t started = 0;
    std::size_t finished = 0;
};

void ExtractFile(ZipReader& reader, const ZipReader::Entry& entry, const std::string& path) {
    Files::CreateFolderOf(path);
    const OpenFile file(path, OpenFile::Create);
    // Written piece by piece, so the entry need not be held in memory as a whole.
    reader.Read(entry, [&file](std::string_view piece) { file.WriteAll(piece); });
}

/// On a phone the packaged files lie inside the application package, where only their URL reaches
/// them, and the zip reader needs a file. Copying here, not in a routine, keeps the speed of
/// unpacking apart from the frame rate.
std::string CopyAndUnzip(const std::string& url, const std::string& copy,
                         const std::string& targetPath, const Zip::Progress& updateCall,
                         const std::stop_token& stop) {
    LargeFileDownloadHandler handler(copyBufferSize, copy);
    // Deletes the copy on every way out, including an exception and a failed request. Declared
    // after the handler, it runs while the handler still exists.
    const ScopeExit deleteCopy([&handler] { handler.Cancel(); });
    const WebResponse response = WebClient::Fetch(
        {url}, {.onData = [&handler](std::string_view chunk) { handler.ReceiveData(chunk); }},
        stop);
    if (response.Failed()) {
        Log::Warning("{}", response.errorText);
        return "zip : " + url + " not found !";
    }
    // Closes the copy before the zip reader opens it.
    handler.CompleteContent();
    Log::Message("UnzipStreamingAsset_alreadyAlloczipPath:{}targetPath:{}", url, targetPath);
    return Zip::UnZip(copy, targetPath, updateCall, stop);
}

} // namespace

void Zip::Compress(const std::string& source, const std::string& zipPath,
                   const std::string& zipFileName, std::int64_t blockCellSize) {
    ZipPacker(source, zipFileName, blockCellSize).Write(zipPath);
}

void Zip::ZipAssets(const std::string& srcFolder, const std::string& targetFolder,
                    const std::string& zipFileName, std::int64_t blockCellSize,
                    const std::string& obbUrl) {
    // A packing that cannot work throws here, while the older one is still whole.
    const ZipPacker packer(srcFolder, zipFileName, blockCellSize);
    fs::create_directories(targetFolder);
    // Older parts go before the new ones are written, or a packing with fewer parts would leave
    // some of them behind.
    ZipPacker::RemoveParts(targetFolder);
    Log::Message("ZipStreamingAsset {}    {}", srcFolder, targetFolder);
    const Ref<ZipFileList> list = packer.Write(targetFolder);

    Log::Message(" + obb   {}", obbUrl);
    list->obbName = obbUrl.empty() ? "" : zipFileName + ZipPacker::extension;
    list->obbUrl = obbUrl;
    // Written last, so that a new descriptor appears only after its parts have been written.
    Files::Write(targetFolder + ZipFileList::fileName, list->ToJson());
}

void Zip::ZipAll(const std::string& srcFolder, const std::string& targetFolder,
                 const std::string& zipFileName) {
    ZipAssets(srcFolder, targetFolder, zipFileName, defaultBlockSize, "");
}

// The parameters are taken by value because the routine suspends at `co_await`, when a caller's
// temporaries may be gone.
Routine Zip::GetZipFileInfo(std::string zipJsonFile, Callback<void(Ref<ZipFileList>)> call) {
    const Ref<WebRequest> request = WebRequest::Get(zipJsonFile);
    co_await request->Send();

    Ref<ZipFileList> list;
    std::string failure = request->GetResponse().errorText;
    try {
        // A failed request skips the parsing, and a parsing error leaves `list` null as well, so
        // both reach the log and then the callback.
        list = failure.empty() ? ZipFileList::FromJson(request->GetResponse().body) : nullptr;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!list) {
        Log::Error("Read {} failed: {}", zipJsonFile, failure);
    }
    call(list);
}

std::string Zip::GetUnpackFolder() {
    return PathUtils::GetPersistentPath(PathUtils::platformDirectory) + "/";
}

void Zip::UnZipFiles(const ZipFileList& zipListInfo, Progress updateCall, Completion allFinishCall,
                     Completion failCall) {
    // The counters must be reset before `Advance` starts an archive, or bytes of the new run could
    // be lost from the count.
    Immortal<Unpacking>().Restart(zipListInfo.allSize);
    MakeRef<UnpackRun>(zipListInfo.zipFiles, std::move(updateCall), std::move(allFinishCall),
                       std::move(failCall))
        ->Advance();
}

void Zip::UnzipStreamingAsset(const std::string& zipFileName, const std::string& targetPath,
                              const Progress& updateCall, const Completion& endCall) {
    // Building the paths can throw on the calling thread. Such a failure is posted like any other
    // completion, so an `UnpackRun` still counts the archive as finished.
    try {
        const std::string url = PathUtils::ConvertToStreamingURL(zipFileName);
        Log::Message(":zipPath{}", url);
        // An archive whose name contains the configured expansion name is read where it lies,
        // without the copy that the other archives need.
        if (Strings::Contains(zipFileName, PathUtils::GetSettings().obbName)) {
            const std::string path =
                Files::JoinInside(SDKInterface::GetInstance()->GetObbPath() + "/", zipFileName);
            Log::Message("obb:zipPath{}", path);
            DoUnObbStreamingAsset(path, targetPath, updateCall, endCall);
            return;
        }
        const std::string copy =
            Files::JoinInside(PathUtils::GetPersistentPath("Cache/"), zipFileName);
        RunOnThread(
            [=](auto& stop) { return CopyAndUnzip(url, copy, targetPath, updateCall, stop); },
            endCall);
    } catch (const std::exception& error) {
        PostCompletion(endCall, DescribeFailure(error.what()));
    }
}

void Zip::DoUnObbStreamingAsset(std::string zipFilePath, std::string targetPath,
                                Progress updateCall, Completion endCall) {
    // The lambda holds copies of the paths and the callback, as it runs after this call has
    // returned.
    RunOnThread([=](auto& stop) { return UnZip(zipFilePath, targetPath, updateCall, stop); },
                std::move(endCall));
}

void Zip::WaitForThreads() {
    Immortal<Unpacking>().threads.WaitUntilIdle();
}

std::string Zip::UnZip(const std::string& archive, const std::string& targetPath,
                       const Progress& updateCall, const std::stop_token& stop) {
    try {
        fs::create_directories(targetPath);
        ZipReader reader = ZipReader::OpenFile(archive);
        for (const ZipReader::Entry& entry : reader.GetEntries()) {
            // Asked before each entry, so a file already being written is completed first. Files
            // that are already unpacked stay.
            if (stop.stop_requested()) {
                return DescribeFailure("the application is quitting");
            }
            // This entry stands for the target folder itself, which exists by now.
            if (entry.name == "./") {
                continue;
            }
            const std::string path = Files::JoinInside(targetPath, entry.name);
            if (entry.name.ends_with('/')) {
                fs::create_directories(path);
            } else {
                ExtractFile(reader, entry, path);
                // Counted after the whole file is written, so the progress moves one file at a
                // time and folders add nothing.
                Immortal<Unpacking>().Count(entry.size, updateCall);
            }
        }
        return succeeded;
    } catch (const std::exception& error) {
        return DescribeFailure(error.what());
    }
}

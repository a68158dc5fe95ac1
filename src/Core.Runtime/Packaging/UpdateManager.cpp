/*
 * Takes download requests on the main thread, runs them on a thread pool and brings their results
 * back through the main thread's action queue. `Start` gives a request to a `Download`, whose
 * progress and final result both pass through `OnSyncEvent` to `Notify`, which picks the callback.
 * While the manager is stopped, requests gather in `events` and final results in `events_back`,
 * until `Init` empties both.
 */
#include "Core.Runtime/Packaging/UpdateManager.h"

#include "Core.Runtime/Frame/MainThreadActionQueue.h"
#include "Core.Runtime/Packaging/PartialFile.h"
#include "Engine/Base/Hashes.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Strings.h"
#include "Engine/Web/WebClient.h"

#include <algorithm>

namespace {

/// Enough to fill any link, and few enough that their sockets and files stay within what a process
/// may have open. Further downloads wait for a place.
constexpr std::size_t maxDownloads = 64;
constexpr std::chrono::seconds stallTimeout(100);

bool IsMd5(std::string_view text) {
    // Text of another length or with other characters is not treated as a digest, and
    // `CheckDigest` then compares nothing.
    return text.size() == 32 && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

/// The path comes from a server's file list.
void CheckLocalPath(const std::string& path) {
    // Backslashes count as separators, so "a\..\b" is refused just like "a/../b". A path that ends
    // in a slash has an empty last part and names no file.
    const std::vector<std::string> parts = Strings::Split(Strings::Replace(path, "\\", "/"), '/');
    if (parts.back().empty() || std::ranges::count(parts, "..") > 0) {
        throw std::invalid_argument("Invalid local path: " + path);
    }
}

} // namespace

struct UpdateManager::Shared {
    Ref<UpdateManager> instance = MakeRef<UpdateManager>();
    /// The requests and the results that are waiting for an `Init`.
    std::vector<Request> events;
    std::vector<NotiData> events_back;
    ThreadPool threads{maxDownloads};
};

/// One file, on a download thread.
class UpdateManager::Download {
public:
    Download(UpdateManager& manager, const Request& request) : manager(manager), request(request) {}

    // Turns an exception from the transfer into a "FAILED" message, so the caller gets one final
    // result either way.
    NotiData Run(const std::stop_token& stop) {
        try {
            Transfer(stop);
            return {NotiConst::COMPLETE_DOWNLOAD,
                    fmt::format("{}|{}|{}", request.relativePath, request.md5, request.size)};
        } catch (const std::exception& error) {
            return {NotiConst::UPDATE_MESSAGE, fmt::format("FAILED|{}", error.what())};
        }
    }

private:
    void Transfer(const std::stop_token& stop) {
        // Checked first, because constructing the `PartialFile` already creates folders and a
        // file.
        CheckLocalPath(request.localPath);
        PartialFile file(request.localPath, ".download");
        const WebResponse response =
            WebClient::Fetch({.url = request.url, .stallTimeout = stallTimeout},
                             {.onLength =
                                  [this](std::int64_t length) {
                                      // An announced length above the limit fails here, before the
                                      // body is stored. Without an announcement `total` stays -1.
                                      CheckLength(length);
                                      total = length;
                                  },
                              .onData = [&](std::string_view piece) { Receive(file, piece); }},
                             stop);
        response.RequireContent();
        // The digest must pass before the commit. If it throws, the `PartialFile` destructor
        // deletes the download and the target stays as it was.
        CheckDigest();
        file.Commit();
    }

    void Receive(const PartialFile& file, std::string_view piece) {
        // Checked before the write: with a size of 100 and 90 bytes received, a piece of 20 makes
        // 110 and throws, and none of that piece reaches the file.
        CheckLength(received + std::ssize(piece));
        file.Append(piece);
        digest.Add(piece);
        received += std::ssize(piece);
        manager.OnSyncEvent({NotiConst::UPDATE_PROGRESS,
                             fmt::format("{}|{}|{}", request.relativePath, received, total)});
    }

    /// A server could send without end, and fill the disk before the digest failed.
    void CheckLength(std::int64_t length) const {
        // A size of zero or less sets no limit, and a length equal to the size passes.
        if (request.size > 0 && length > request.size) {
            throw std::runtime_error(
                fmt::format("{} is longer than its {} bytes", request.relativePath, request.size));
        }
    }

    void CheckDigest() {
        const std::string actual = digest.FinishHex();
        if (IsMd5(request.md5) && !Strings::EqualsIgnoringCase(actual, request.md5)) {
            throw std::runtime_error(fmt::format("The MD5 of {} is {} instead of {}",
                                                 request.relativePath, actual, request.md5));
        }
    }

    UpdateManager& manager;
    // Both references point into what the lambda in `Start` owns, which outlives this object.
    const Request& request;
    Hashes::Md5 digest;
    std::int64_t received = 0;
    std::int64_t total = -1;
};

Ref<UpdateManager> UpdateManager::GetInstance() {
    return Immortal<Shared>().instance;
}

void UpdateManager::Init(TextCallback progressCallback, TextCallback messageCallback,
                         TextCallback singleCompleteCallback) {
    onProgressCallback = std::move(progressCallback);
    onMessageCallback = std::move(messageCallback);
    onSingleCompleteCallback = std::move(singleCompleteCallback);
    // Set before the waiting results are queued again, since `Notify` would put them back into
    // `events_back` if it found the manager stopped.
    running = true;

    auto& shared = Immortal<Shared>();
    // The exchange empties the shared list before the loop, so whatever is added meanwhile goes
    // into a new list.
    for (NotiData& result : std::exchange(shared.events_back, {})) {
        OnSyncEvent(std::move(result));
    }
    for (Request& request : std::exchange(shared.events, {})) {
        Start(std::move(request));
    }
}

void UpdateManager::BeginDownload(std::string url, std::string localPath, std::string relativePath,
                                  std::string md5, int size) {
    Request request{std::move(url), std::move(localPath), std::move(relativePath), std::move(md5),
                    size};
    if (running) {
        Start(std::move(request));
    } else {
        Immortal<Shared>().events.push_back(std::move(request));
    }
}

void UpdateManager::Start(Request request) {
    // The lambda owns the request and a reference to the manager, so both last until the download
    // has ended, even after `OnFinish`.
    Immortal<Shared>().threads.Run([self = Ref<UpdateManager>(this),
                                    request = std::move(request)](const std::stop_token& stop) {
        self->OnSyncEvent(Download(*self, request).Run(stop));
    });
}

void UpdateManager::OnSyncEvent(NotiData notification) {
    MainThreadActionQueue::Add(
        {this, [this, notification = std::move(notification)] { Notify(notification); }});
}

void UpdateManager::Notify(const NotiData& notification) {
    // Progress is passed on even after `OnFinish`; only completions and messages are kept for the
    // next `Init`. A download starts only once `Init` has stored the callbacks.
    if (notification.evName == NotiConst::UPDATE_PROGRESS) {
        onProgressCallback(notification.evParam);
    } else if (!running) {
        Immortal<Shared>().events_back.push_back(notification);
    } else if (notification.evName == NotiConst::COMPLETE_DOWNLOAD) {
        onSingleCompleteCallback(notification.evParam);
    } else {
        onMessageCallback(notification.evParam);
    }
}

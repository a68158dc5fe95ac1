#pragma once

#include "Engine/Base/Callback.h"

/// The events of a hot update. Fields are joined by "|", without escaping.
struct NotiConst {
    /// The relative path, the bytes so far, and the total that the server announced or -1.
    static constexpr std::string_view UPDATE_PROGRESS = "UpdateProgress";
    /// The relative path, the md5 and the size, as they were given.
    static constexpr std::string_view COMPLETE_DOWNLOAD = "CompleteDownload";
    /// "FAILED" and the reason.
    static constexpr std::string_view UPDATE_MESSAGE = "UpdateMessage";
};

struct NotiData {
    std::string_view evName;
    std::string evParam;
};

/// Downloads the hot-update files that the scripts ask for, side by side. Each download ends in one
/// completion or one failure, and replaces its file only when it is whole and checked.
///
/// Main thread, where the callbacks come too. Requests and results that find the manager stopped
/// wait for the next `Init`.
class UpdateManager : public RefCounted {
public:
    using TextCallback = Callback<void(std::string)>;

    static Ref<UpdateManager> GetInstance();

    void Init(TextCallback progressCallback, TextCallback messageCallback,
              TextCallback singleCompleteCallback);

    /// An `md5` of 32 hexadecimal digits is checked, and a positive `size` bounds the body: a
    /// longer one fails at once. Both are handed back as they were given. `localPath` must have no
    /// ".." in it.
    void BeginDownload(std::string url, std::string localPath, std::string relativePath,
                       std::string md5, int size);

    /// Stops the manager. Downloads that have started go on until the application quits.
    void OnFinish() { running = false; }

private:
    struct Request {
        std::string url;
        std::string localPath;
        std::string relativePath;
        std::string md5;
        int size;
    };
    struct Shared;
    class Download;

    void Start(Request request);
    /// Any thread.
    void OnSyncEvent(NotiData notification);
    void Notify(const NotiData& notification);

    bool running = false;
    TextCallback onProgressCallback;
    TextCallback onMessageCallback;
    TextCallback onSingleCompleteCallback;
};

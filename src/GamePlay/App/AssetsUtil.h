#pragma once

#include "Core.Runtime/Packaging/ZipFileList.h"
#include "Engine/Scene/Routine.h"

/// Puts the packaged content on the device, behind the progress window. Main thread.
///
/// The version root counts as installed only while it holds a copy of the package's descriptor. The
/// copy is the first thing to go and the last to come, so an installation that is cut short at any
/// moment is made again by the next start.
class AssetsUtil {
public:
    /// Calls `finishCall` once the version root holds the packaged content. If it holds anything
    /// else, it is emptied first, hot updates included. After a failure the player chooses between
    /// trying again and quitting.
    static void Decompress(const Action& finishCall);

    /// Downloads the expansion archive and checks it. `endCall` comes only after success; after a
    /// failure no file is left, and the player chooses between trying again and quitting.
    static Routine LoadObbAsset(std::string url, std::string path, std::string md5,
                                Callback<void(float)> progressCall, Action endCall);

    static bool IsInstalled(const ZipFileList& package);

    /// Whether the scripts' version file is there; always true in the editor.
    static bool IsAssetsDecompressed();

    /// False, too, for a file that cannot be read.
    static bool HasMd5(const std::string& path, std::string_view md5);

    /// Shows the message of that key with the buttons Retry and Quit.
    static void OfferRetry(std::string_view messageKey, const Action& retry);
};

#pragma once

#include "Core.Runtime/Packaging/ZipFileList.h"
#include "Engine/Scene/Routine.h"

#include <stop_token>

/// Packs a folder into archive parts and their descriptor, and unpacks those on the device.
///
/// Folders and names are joined as they stand, so a target folder ends in a slash. Main thread,
/// where the callbacks come too; the unpacking itself runs on other threads.
class Zip : public RefCounted {
public:
    /// The fraction of the whole run's bytes that has been unpacked.
    using Progress = Callback<void(float)>;
    using Completion = Callback<void(std::string)>;

    static constexpr std::int64_t defaultBlockSize = 30 << 20;
    /// An archive's completion text, unless it failed.
    static constexpr const char* succeeded = "Unzip succeed!";

    /// Writes the parts alone. See ZipPacker for their names and sizes.
    static void Compress(const std::string& source, const std::string& zipPath,
                         const std::string& zipFileName, std::int64_t blockCellSize);

    /// Replaces the parts and the descriptor in `targetFolder`. With an `obbUrl` the one part is an
    /// expansion archive, to be downloaded from there.
    static void ZipAssets(const std::string& srcFolder, const std::string& targetFolder,
                          const std::string& zipFileName, std::int64_t blockCellSize,
                          const std::string& obbUrl);
    static void ZipAll(const std::string& srcFolder, const std::string& targetFolder,
                       const std::string& zipFileName);

    /// Calls back once: with the descriptor at that URL, or with none after logging why.
    static Routine GetZipFileInfo(std::string zipJsonFile, Callback<void(Ref<ZipFileList>)> call);

    /// Where `UnZipFiles` unpacks to: the version root before any override.
    static std::string GetUnpackFolder();

    /// Unpacks every listed archive, two at a time. The run goes on after a failure and always ends
    /// with "Unzip Finish", once its files are on the disk; so `failCall` is told of each failure.
    static void UnZipFiles(const ZipFileList& zipListInfo, Progress updateCall,
                           Completion allFinishCall, Completion failCall = {});

    /// Unpacks one archive of the package, or the expansion archive.
    static void UnzipStreamingAsset(const std::string& zipFileName, const std::string& targetPath,
                                    const Progress& updateCall, const Completion& endCall);

    /// Unpacks the archive at a path.
    static void DoUnObbStreamingAsset(std::string zipFilePath, std::string targetPath,
                                      Progress updateCall, Completion endCall);

    /// Unpacks on the calling thread, and gives the completion text.
    static std::string UnZip(const std::string& archive, const std::string& targetPath,
                             const Progress& updateCall = {}, const std::stop_token& stop = {});

    /// Returns when no archive is being unpacked.
    static void WaitForThreads();
};

#pragma once

#include "Engine/Base/RefCounted.h"

#include <string>

/// Where the game's files live. Paths are joined as they are given, so a root ends in "/". Main
/// thread.
class PathUtils final : public RefCounted {
public:
    /// The folder of the version root, on every platform.
    static constexpr const char* platformDirectory = "Android";

    struct Settings {
        /// Receives the unpacked and the hot-updated files.
        std::string versoinRoot;
        /// Holds the bundles, their manifest and the resource map.
        std::string assetBundleRoot;
        /// A file whose name contains this is part of the expansion archive.
        std::string obbName = "main.";
    };

    /// The first call derives the roots from the persistent data directory.
    static Settings& GetSettings();

    /// Moves the asset-bundle root too.
    static void SetVersoinRoot(const std::string& versionPath);

    static std::string GetVersionPath(const std::string& subPath);
    static std::string GetAssetBundlePath(const std::string& subPath);
    static std::string GetPersistentPath(const std::string& path);
    static std::string SteamingAssetsPath(const std::string& path);

    /// The URL by which a web request reads a packaged file or a part of the expansion archive.
    static std::string ConvertToStreamingURL(const std::string& path);
};

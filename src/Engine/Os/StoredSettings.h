#pragma once

#include <string>

inline namespace Engine {

/// Texts and integers that last from run to run, in one file of the persistent data directory.
/// A key holds one or the other: read as the wrong kind it gives the fallback. Main thread.
class StoredSettings {
public:
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static int GetInt(const std::string& key, int fallback = 0);
    static bool HasKey(const std::string& key);

    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes the file if anything changed. On failure it throws and leaves the old file whole.
    static void Save();
};

} // namespace Engine

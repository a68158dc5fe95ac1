#pragma once

#include <string>
#include <string_view>

inline namespace Engine {

class Object;

/// The project's optional settings.json: vendor ids and keys, service addresses and switches. It is
/// loaded once at start-up; after that any thread may read it.
///
/// A key is a path through nested objects, such as "support.appId". A missing or null setting gives
/// the fallback; one of the wrong type throws, with its key.
class ProjectSettings {
public:
    static constexpr const char* fileName = "settings.json";

    /// A missing file means no settings. Throws, with the file's name, when it is not a JSON
    /// object.
    static void Load(const std::string& file);
    static void Parse(std::string_view json);

    static std::string GetString(std::string_view key, const std::string& fallback = {});
    static bool GetBool(std::string_view key, bool fallback = false);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    /// Sets the authored fields of `object` that the record at `key` names, if there is one.
    static void Fill(std::string_view key, Object& object);
};

} // namespace Engine

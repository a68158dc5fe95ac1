#include "Engine/Os/ProjectSettings.h"

#include "Engine/Base/Authored.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Type.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Os/Files.h"

#include <nlohmann/json.hpp>

inline namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

Json& Root() {
    static Json root;
    return root;
}

template <class T>
T Find(std::string_view key, const T& fallback) {
    const Json* value = &Root();
    for (const std::string& name : Strings::Split(key, '.')) {
        const auto member = value->find(name);
        if (member == value->end() || member->is_null()) {
            return fallback;
        }
        value = &*member;
    }
    try {
        return value->get<T>();
    } catch (const Json::type_error& error) {
        throw std::runtime_error("Setting \"" + std::string(key) + "\": " + error.what());
    }
}

} // namespace

void ProjectSettings::Load(const std::string& file) {
    const std::string json = Files::ReadIfExists(file).value_or("{}");
    try {
        Parse(json);
    } catch (const std::exception& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
}

void ProjectSettings::Parse(std::string_view json) {
    Json root = Json::parse(json);
    if (!root.is_object()) {
        throw std::runtime_error("the settings must be a JSON object");
    }
    Root() = std::move(root);
}

std::string ProjectSettings::GetString(std::string_view key, const std::string& fallback) {
    return Find(key, fallback);
}

bool ProjectSettings::GetBool(std::string_view key, bool fallback) {
    return Find(key, fallback);
}

int ProjectSettings::GetInt(std::string_view key, int fallback) {
    return TruncateToInt(Find<double>(key, fallback));
}

void ProjectSettings::Fill(std::string_view key, Object& object) {
    const Json record = Find(key, Json::object());
    object.GetType().Read(object, Authored(record, nullptr, std::string(key)));
}

float ProjectSettings::GetFloat(std::string_view key, float fallback) {
    return Find(key, fallback);
}

} // namespace Engine

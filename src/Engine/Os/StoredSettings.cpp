#include "Engine/Os/StoredSettings.h"

#include "Engine/Base/Strings.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"

#include <map>
#include <variant>

inline namespace Engine {
namespace {

// After the heading, a line per setting: "int" or "text", the key and the value, parted by tabs.
// Not JSON, because scripts store any bytes, and JSON carries only Unicode.
constexpr std::string_view Heading = "StoredSettings 1\n";

using Values = std::map<std::string, std::variant<int, std::string>>;

struct Store {
    std::string file;
    Values values;
    bool changed = false;
};

std::string Escape(std::string_view text) {
    using Strings::Replace;
    return Replace(Replace(Replace(text, "%", "%25"), "\t", "%09"), "\n", "%0A");
}

std::string Unescape(std::string_view text) {
    using Strings::Replace;
    return Replace(Replace(Replace(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

/// A damaged line costs only its own setting.
Values Parse(std::string_view text) {
    Values values;
    for (const std::string& line : Strings::Split(text, '\n')) {
        const std::vector<std::string> fields = Strings::Split(line, '\t');
        if (fields.size() != 3) {
            continue;
        }
        if (fields[0] == "text") {
            values[Unescape(fields[1])] = Unescape(fields[2]);
        } else if (const auto number = Strings::ParseInt(fields[2]); number && fields[0] == "int") {
            values[Unescape(fields[1])] = *number;
        }
    }
    return values;
}

std::string Print(const Values& values) {
    std::string text(Heading);
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            text += "int\t" + Escape(key) + "\t" + std::to_string(*number) + "\n";
        } else {
            text += "text\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value)) + "\n";
        }
    }
    return text;
}

/// The settings of the current persistent data directory, read on first use.
Store& Open() {
    static Store store;
    const std::string file = Platform::Get().persistentDataDirectory + "/StoredSettings.txt";
    if (store.file != file) {
        store = {file, Parse(Files::ReadIfExists(file).value_or(""))};
    }
    return store;
}

Values& Change() {
    Store& store = Open();
    store.changed = true;
    return store.values;
}

template <class T>
T Find(const std::string& key, const T& fallback) {
    const Values& values = Open().values;
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

} // namespace

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) {
    return Find(key, fallback);
}

int StoredSettings::GetInt(const std::string& key, int fallback) {
    return Find(key, fallback);
}

bool StoredSettings::HasKey(const std::string& key) {
    return Open().values.contains(key);
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
    Change()[key] = value;
}

void StoredSettings::SetInt(const std::string& key, int value) {
    Change()[key] = value;
}

void StoredSettings::DeleteKey(const std::string& key) {
    Change().erase(key);
}

void StoredSettings::DeleteAll() {
    Change().clear();
}

void StoredSettings::Save() {
    if (Store& store = Open(); store.changed) {
        Files::Write(store.file, Print(store.values));
        store.changed = false;
    }
}

} // namespace Engine

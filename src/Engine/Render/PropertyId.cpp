/*
 * Numbers property names in order of first use, under one mutex. A number is its name's index in
 * the vector, so names are never removed.
 */
#include "Engine/Render/PropertyId.h"

#include <map>
#include <mutex>
#include <vector>

inline namespace Engine {

namespace {

struct NameTable {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> numbers{{"", 0}};
    std::vector<std::string> names{""};
};

NameTable& GetNameTable() {
    static NameTable table;
    return table;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    NameTable& table = GetNameTable();
    const std::lock_guard lock(table.mutex);
    auto entry = table.numbers.find(name);
    if (entry == table.numbers.end()) {
        // With three names stored, the new one gets 3, the index it takes on the next line.
        entry = table.numbers.emplace(name, static_cast<int>(table.names.size())).first;
        table.names.emplace_back(name);
    }
    number = entry->second;
}

std::string PropertyId::GetName() const {
    NameTable& table = GetNameTable();
    const std::lock_guard lock(table.mutex);
    // The cast turns a negative number into a huge one, which fails the test.
    return static_cast<size_t>(number) < table.names.size() ? table.names[number] : std::string();
}

} // namespace Engine

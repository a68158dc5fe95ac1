#include "Core.Runtime/Packaging/ZipFileList.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Utf.h"

#include <nlohmann/json.hpp>

namespace {

/// Calls `visit(key, field)` for the fields in the order of the file.
template <class List, class Visit>
void VisitFields(List& list, const Visit& visit) {
    visit("zipFiles", list.zipFiles);
    visit("allSize", list.allSize);
    visit("allCompressSize", list.allCompressSize);
    visit("md5", list.md5);
    visit("obbName", list.obbName);
    visit("obbUrl", list.obbUrl);
}

} // namespace

Ref<ZipFileList> ZipFileList::FromJson(std::string_view text) {
    const auto json = nlohmann::ordered_json::parse(Utf::SkipBom(text));
    if (!json.is_object()) {
        throw std::runtime_error("The descriptor is not a JSON object");
    }
    const auto list = MakeRef<ZipFileList>();
    VisitFields(*list, [&json](const char* key, auto& field) {
        if (const auto value = json.find(key); value != json.end() && !value->is_null()) {
            Fields::Read(field, Authored(*value, nullptr, key));
        }
    });
    // It would install as nothing, and no start after it would find a script.
    if (list->zipFiles.empty()) {
        throw std::runtime_error("The descriptor lists no archive");
    }
    return list;
}

std::string ZipFileList::ToJson() const {
    nlohmann::ordered_json json;
    VisitFields(*this, [&json](const char* key, const auto& field) { json[key] = field; });
    return json.dump();
}

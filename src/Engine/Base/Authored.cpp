/*
 * Reads one JSON value at a time and checks its kind before converting it. A list or record opens
 * into child readers, which point into the same document, share the resolver and carry a longer
 * path. The document must outlive them all, since a reader keeps only a pointer to its value.
 * Failed checks end in Fail, which puts the path in front of the reason.
 */
#include "Engine/Base/Authored.h"

#include "Engine/Base/EnumInfo.h"
#include "Engine/Base/Type.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

inline namespace Engine {

Authored::Authored(const nlohmann::ordered_json& json, ReferenceResolver* references,
                   std::string path)
    : json(&json), references(references), path(std::move(path)) {}

bool Authored::IsNull() const {
    return json->is_null();
}

bool Authored::IsNumber() const {
    return json->is_number();
}

bool Authored::IsText() const {
    return json->is_string();
}

bool Authored::IsList() const {
    return json->is_array();
}

bool Authored::AsBool() const {
    Expect(json->is_boolean(), "true or false");
    return json->get<bool>();
}

double Authored::AsNumber() const {
    Expect(IsNumber(), "a number");
    return json->get<double>();
}

float Authored::AsFloat() const {
    const double number = AsNumber();
    // Checked before the cast, since converting a double beyond float's range is undefined. 1e39
    // fails here, while 0.1 is merely rounded.
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        Fail("the number is too large");
    }
    return static_cast<float>(number);
}

std::int64_t Authored::AsInteger(std::int64_t least, std::int64_t most) const {
    Expect(json->is_number_integer(), "a whole number");
    const auto number = json->get<std::int64_t>();
    // An unsigned value above the int64 maximum wraps to a negative one: 18446744073709551615
    // reads as -1, which a range of -1 to 10 would otherwise let through.
    if (number < least || number > most || (number < 0 && json->is_number_unsigned())) {
        Fail(fmt::format("{} is outside {} to {}", json->dump(), least, most));
    }
    return number;
}

const std::string& Authored::AsText() const {
    Expect(IsText(), "a text");
    return json->get_ref<const std::string&>();
}

int Authored::AsEnum(const EnumInfo& info) const {
    std::string choices;
    for (const auto& [name, value] : info.GetEntries()) {
        if (*json == name || *json == value) {
            return value;
        }
        choices += (choices.empty() ? "" : ", ") + name;
    }
    Fail("expected one of " + choices);
}

Ref<Object> Authored::AsObject(const Type& type) const {
    if (IsNull()) {
        return nullptr;
    }
    const std::string& reference = AsText();
    if (!references) {
        Fail("no reference can stand here");
    }
    Ref<Object> object;
    try {
        object = references->Resolve(reference, type);
    } catch (const std::exception& error) {
        // Whatever standard exception the resolver throws leaves here as an AuthoringError, with
        // the path added.
        Fail(error.what());
    }
    // An empty result passes through as null; only an object of the wrong type is an error.
    if (object && !object->GetType().IsA(type)) {
        Fail(fmt::format("'{}' is a {}, not a {}", reference, object->GetType().GetName(),
                         type.GetName()));
    }
    return object;
}

std::vector<Authored> Authored::GetItems() const {
    Expect(IsList(), "a list");
    std::vector<Authored> items;
    items.reserve(json->size());
    for (const auto& item : *json) {
        // The size before insertion is the item's index: the third item of waves gets the path
        // waves[2].
        items.emplace_back(item, references, fmt::format("{}[{}]", path, items.size()));
    }
    return items;
}

std::vector<std::pair<std::string, Authored>> Authored::GetMembers() const {
    Expect(json->is_object(), "a record");
    std::vector<std::pair<std::string, Authored>> members;
    for (const auto& [key, value] : json->get_ref<const nlohmann::ordered_json::object_t&>()) {
        // At the root the path is the key alone; below it, speed inside enemy becomes enemy.speed.
        members.emplace_back(key,
                             Authored(value, references, path.empty() ? key : path + "." + key));
    }
    return members;
}

void Authored::Fail(std::string_view reason) const {
    throw AuthoringError(path.empty() ? std::string(reason) : fmt::format("{}: {}", path, reason));
}

void Authored::Expect(bool met, std::string_view kind) const {
    if (!met) {
        Fail(fmt::format("expected {}, found {}", kind, json->type_name()));
    }
}

} // namespace Engine

/*
 * Fills values from authored data and writes them back as JSON text, following a type's field
 * table. Reading runs from ReadRecord through a field's erased reader to Fields::Read, which picks
 * a ReadAuthored overload for the maths types; most of these use ReadTuple, which calls
 * Fields::Read again for the items. Writing mirrors that path through WriteRecord and WriteTuple,
 * appending to one string. CopyMap serves copying, which follows the same table.
 */
#include "Engine/Base/FieldTable.h"

#include "Engine/Base/QuoteJson.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Rect.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

inline namespace Engine {

namespace {

/// Reads a list of `least` to `Count` items over the values that `items` holds.
template <class Item, std::size_t Count>
std::array<Item, Count> ReadTuple(const Authored& source, std::size_t least = Count,
                                  std::array<Item, Count> items = {}) {
    const std::vector<Authored> authored = source.GetItems();
    // The loop below does not check the array's bounds, so it relies on Fail not returning: a
    // longer list would write past the end.
    if (authored.size() < least || authored.size() > Count) {
        source.Fail(fmt::format("expected a list of {} values, found {}", Count, authored.size()));
    }
    // Items that the list leaves out keep what the caller put in `items`: [1, 0, 0] read over {0,
    // 0, 0, 1} gives {1, 0, 0, 1}.
    for (std::size_t i = 0; i < authored.size(); ++i) {
        Fields::Read(items[i], authored[i]);
    }
    return items;
}

Color ReadHexColor(const Authored& source) {
    const std::string& text = source.AsText();
    const char* const end = text.data() + text.size();
    std::uint32_t bits = 0;
    // Eight digits at most fit in 32 bits, so the parse cannot overflow. Comparing the end pointer
    // rejects text where it stops early, as in "#12345g".
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        source.Fail("expected a colour as #rrggbb or #rrggbbaa");
    }
    // Adding a full alpha puts red in the top byte for both lengths: #ff8000 becomes 0xff8000ff,
    // which gives about {1, 0.502, 0, 1}.
    if (text.size() == 7) {
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 0xff) / 255;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

template <class... Values>
void WriteTuple(std::string& json, const Values&... values) {
    json += '[';
    bool first = true;
    ((json += std::exchange(first, false) ? "" : ",", Fields::Write(values, json)), ...);
    json += ']';
}

} // namespace

void CopyMap::Add(const Object& original, Object& copy) {
    copies.emplace(&original, &copy);
}

// Fields::Copy passes null for a handle whose object has gone. Add takes references, so null is
// never a key and the result is empty.
Handle<Object> CopyMap::Find(const Object* original) const {
    const auto found = copies.find(original);
    return found == copies.end() ? nullptr : found->second;
}

// Fields that the source does not name keep their values, and those read before a failure stay
// changed. For a class derived from Object, `record` must be the address of its Object base,
// because `locate` casts from that.
void Fields::ReadRecord(const Members& members, void* record, const Authored& source) {
    for (const auto& [key, value] : source.GetMembers()) {
        const FieldInfo* const field = members.FindField(key);
        if (!field) {
            value.Fail("the record has no such field");
        }
        field->read(field->locate(record), value);
    }
}

void ReadAuthored(Vector2& value, const Authored& source) {
    const auto [x, y] = ReadTuple<float, 2>(source);
    value = {x, y};
}

void ReadAuthored(Vector3& value, const Authored& source) {
    const auto [x, y, z] = ReadTuple<float, 3>(source);
    value = {x, y, z};
}

void ReadAuthored(Vector4& value, const Authored& source) {
    const auto [x, y, z, w] = ReadTuple<float, 4>(source);
    value = {x, y, z, w};
}

void ReadAuthored(Quaternion& value, const Authored& source) {
    // A fourth number left out reads as 0, so the list's length, not w, tells Euler angles from a
    // quaternion.
    const auto [x, y, z, w] = ReadTuple<float, 4>(source, 3);
    value = source.GetItems().size() == 3 ? Quaternion::Euler(Vector3{x, y, z})
                                          : Quaternion{x, y, z, w}.Normalized();
}

void ReadAuthored(Color& value, const Authored& source) {
    if (source.IsText()) {
        value = ReadHexColor(source);
        return;
    }
    const auto [r, g, b, a] = ReadTuple<float, 4>(source, 3, {0, 0, 0, 1});
    value = {r, g, b, a};
}

void ReadAuthored(Color32& value, const Authored& source) {
    Color color;
    ReadAuthored(color, source);
    value = Color32::From(color);
}

void ReadAuthored(Rect& value, const Authored& source) {
    const auto [x, y, width, height] = ReadTuple<float, 4>(source);
    value = {x, y, width, height};
}

void ReadAuthored(RectOffset& value, const Authored& source) {
    const auto [left, right, top, bottom] = ReadTuple<int, 4>(source);
    value = {left, right, top, bottom};
}

void ReadAuthored(Bounds& value, const Authored& source) {
    // Each item is a list in turn, as in [[0, 1, 0], [2, 2, 2]], read by the Vector3 overload.
    const auto [center, size] = ReadTuple<Vector3, 2>(source);
    value = {center, size};
}

void ReadAuthored(AnimationCurve& value, const Authored& source) {
    value.keys.clear();
    for (const Authored& key : source.GetItems()) {
        const auto [time, level, in, out] = ReadTuple<float, 4>(key, 2);
        // Two keys may share a time; only a step backwards is refused. Tangents left out of a key
        // are 0.
        if (!value.keys.empty() && time < value.keys.back().time) {
            key.Fail("the keys of a curve must be in order of time");
        }
        value.keys.push_back({time, level, in, out});
    }
}

void WriteAuthored(const Vector2& value, std::string& json) {
    WriteTuple(json, value.x, value.y);
}

void WriteAuthored(const Vector3& value, std::string& json) {
    WriteTuple(json, value.x, value.y, value.z);
}

void WriteAuthored(const Vector4& value, std::string& json) {
    WriteTuple(json, value.x, value.y, value.z, value.w);
}

void WriteAuthored(const Quaternion& value, std::string& json) {
    WriteTuple(json, value.x, value.y, value.z, value.w);
}

void WriteAuthored(const Color& value, std::string& json) {
    WriteTuple(json, value.r, value.g, value.b, value.a);
}

// Written as the four numbers of a Color, which the reader takes back because it goes through
// Color too.
void WriteAuthored(const Color32& value, std::string& json) {
    WriteAuthored(value.ToColor(), json);
}

void WriteAuthored(const Rect& value, std::string& json) {
    WriteTuple(json, value.x, value.y, value.width, value.height);
}

void WriteAuthored(const RectOffset& value, std::string& json) {
    WriteTuple(json, value.left, value.right, value.top, value.bottom);
}

void WriteAuthored(const Bounds& value, std::string& json) {
    WriteTuple(json, value.center, value.size);
}

void WriteAuthored(const AnimationCurve& value, std::string& json) {
    json += '[';
    bool first = true;
    for (const Keyframe& key : value.keys) {
        json += std::exchange(first, false) ? "" : ",";
        WriteTuple(json, key.time, key.value, key.inTangent, key.outTangent);
    }
    json += ']';
}

// JSON has no infinity or NaN. Floats need this overload of their own: 0.1f prints as 0.1, but
// widened to double it would print as 0.10000000149011612.
void Fields::WriteNumber(float value, std::string& json) {
    json += std::isfinite(value) ? fmt::format("{}", value) : "null";
}

void Fields::WriteNumber(double value, std::string& json) {
    json += std::isfinite(value) ? fmt::format("{}", value) : "null";
}

void Fields::WriteNumber(std::int64_t value, std::string& json) {
    json += std::to_string(value);
}

void Fields::WriteText(std::string_view text, std::string& json) {
    json += QuoteJson(text);
}

// Writes every field in table order, whatever its value; an empty table gives {}.
void Fields::WriteRecord(const Members& members, const void* record, std::string& json) {
    json += '{';
    bool first = true;
    for (const FieldInfo& field : members.fields) {
        json += std::exchange(first, false) ? "" : ",";
        WriteText(field.name, json);
        json += ':';
        // Locating changes nothing; it only finds the field.
        field.write(field.locate(const_cast<void*>(record)), json);
    }
    json += '}';
}

} // namespace Engine

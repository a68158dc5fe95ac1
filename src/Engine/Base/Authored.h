#pragma once

#include "Engine/Base/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

inline namespace Engine {

class EnumInfo;

/// Authored data does not fit its field. The text names the field and the reason.
class AuthoringError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Knows what the references in one authored file mean.
class ReferenceResolver {
public:
    /// An object of `type`, or empty when it is not available. Throws when `reference` is wrong.
    virtual Ref<Object> Resolve(const std::string& reference, const Type& type) = 0;

protected:
    ~ReferenceResolver() = default;
};

/// A value in an authored JSON document, which it does not own. Every reader throws an
/// `AuthoringError` that says where the value stands.
class Authored {
public:
    /// Without `references`, a reference is an error.
    Authored(const nlohmann::ordered_json& json, ReferenceResolver* references,
             std::string path = {});

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;

    bool AsBool() const;
    double AsNumber() const;
    float AsFloat() const;
    std::int64_t AsInteger(std::int64_t least, std::int64_t most) const;
    const std::string& AsText() const;

    /// From a value's name or number.
    int AsEnum(const EnumInfo& info) const;

    /// From a reference, or null.
    Ref<Object> AsObject(const Type& type) const;

    std::vector<Authored> GetItems() const;
    std::vector<std::pair<std::string, Authored>> GetMembers() const;

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    void Expect(bool met, std::string_view kind) const;

    const nlohmann::ordered_json* json;
    ReferenceResolver* references;
    std::string path;
};

} // namespace Engine

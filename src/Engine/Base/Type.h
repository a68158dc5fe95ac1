#pragma once

#include "Engine/Base/Object.h"

#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

class Authored;
class CopyMap;
class Routine;
class Variant;

/// One authored field. `owner` points to the record, or to the `Object` base of a class.
struct FieldInfo {
    std::string_view name;
    /// For whoever edits content; nothing reads it at run time.
    std::string_view label;
    void* (*locate)(void* owner);
    void (*read)(void* value, const Authored& source);
    void (*copy)(void* to, const void* from, const CopyMap& copies);
    /// Appends the value's authored form as JSON text.
    void (*write)(const void* value, std::string& json);
};

/// A method that can be reached by name. `result` is filled when the method is a routine.
struct MethodInfo {
    std::string_view name;
    void (*call)(Object& target, const Variant& argument, Routine& result);
};

/// A callback, or a list of them, that an object holds for others.
struct CallbackInfo {
    /// Tells the member apart (`Fields::memberKey`).
    const void* key;
    /// Lets go of every function in it.
    void (*drop)(Object& owner);
};

/// What a `FieldTable` collects, for one class without its bases.
struct Members {
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<CallbackInfo> callbacks;
    std::vector<const Type*> requirements;

    const FieldInfo* FindField(std::string_view name) const;
    void CopyFields(void* to, const void* from, const CopyMap& copies) const;
};

/// The per-frame callbacks of a component.
enum class Phase { FixedUpdate, Update, LateUpdate, Gui };
inline constexpr std::size_t phaseCount = 4;

/// The run-time description of a class derived from `Object`. Made by `DEFINE_TYPE` before `main`,
/// immutable afterwards.
class Type {
public:
    using Factory = Ref<Object> (*)();

    /// `phases` has a bit per `Phase` whose callback the class overrides, and above them one for
    /// `PrefetchesSteps`.
    Type(std::string_view name, const Type* base, Factory factory, unsigned phases,
         Members members);
    Type(const Type&) = delete;

    /// By the class's simple name; null when there is none.
    static const Type* Find(std::string_view name);

    std::string_view GetName() const { return name; }
    const Type* GetBase() const { return base; }
    const Members& GetOwnMembers() const { return members; }
    bool RunsIn(Phase phase) const { return phases >> static_cast<unsigned>(phase) & 1; }
    /// Whether the class asks ahead for what its per-frame steps read (`Component::PrefetchStep`).
    bool PrefetchesSteps() const { return phases >> phaseCount & 1; }

    bool IsA(const Type& other) const {
        for (const Type* type = this; type; type = type->base) {
            if (type == &other) {
                return true;
            }
        }
        return false;
    }

    /// Throws unless the class is concrete and has a public constructor without arguments.
    Ref<Object> Create() const;

    /// Both search the bases too.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    /// Fills the fields that the record `source` names, but for its member `skipped`. A name that
    /// is no field is an error. Ends with `OnFieldsSet`.
    void Read(Object& object, const Authored& source, std::string_view skipped = {}) const;

    /// Copies every authored field. Ends with `OnFieldsSet`.
    void Copy(Object& to, const Object& from, const CopyMap& copies) const;

    /// Lets go of the callbacks that the class and its bases list.
    void DropCallbacks(Object& object) const;

    /// Whether the class or a base lists the callback member with this key.
    bool ListsCallback(const void* key) const;

private:
    std::string_view name;
    const Type* base;
    Factory factory;
    unsigned phases;
    Members members;
};

} // namespace Engine

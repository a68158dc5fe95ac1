// Writes what the bindings publish as annotations for the Lua language server.

#include "Engine/Base/Strings.h"
#include "Engine/Os/Files.h"
#include "LuaWarps/Delegates/DelegateFactoryRegister.h"
#include "LuaWarps/Startup/LuaBinderRegister.h"
#include "Scripting/Binding/Catalogue.h"
#include "Scripting/LuaState.h"

#include <fmt/core.h>

#include <map>

using namespace Binding;

namespace {

// Turns the catalogue into annotation text. Write has the Add methods store one block of text per
// path in `entries`, then joins the blocks. Signature notes mismatched names in `mistakes` along
// the way, so that is complete only after Write.
class Reference {
public:
    explicit Reference(const Catalogue& catalogue) : catalogue(catalogue) {}

    // The first loop reads the size anew on each round, so scopes published meanwhile are written
    // too. Scopes with an empty path get no entry of their own.
    std::string Write() {
        // Naming a parameter may publish a collection, which then comes last.
        for (std::size_t i = 0; i < catalogue.GetScopes().size(); ++i) {
            if (const Scope& scope = catalogue.GetScopes()[i]; !scope.path.empty()) {
                AddScope(scope);
            }
        }
        for (const CallbackType* type : DelegateFactory::GetTypes()) {
            AddCallbackType(*type);
        }
        // In the order of their paths, a table comes before what is in it.
        std::string text = "---@meta\n-- Written by the build target `script-reference`.\n";
        for (const auto& [path, entry] : entries) {
            text += "\n" + entry;
        }
        return text;
    }

private:
    /// The language server has no generic classes, so each collection is a class of its own.
    static std::string Plain(std::string name) {
        // Inside angle brackets, and for the brackets themselves, whatever is not a letter or
        // digit becomes an underscore: "Lang.Array<Game.Hero>" turns into "Lang.Array_Game_Hero_".
        // Dots outside stay, as they separate tables.
        for (std::size_t depth = 0; char& letter : name) {
            depth += letter == '<';
            const bool inside = std::exchange(depth, depth - (letter == '>')) > 0;
            letter = inside && !std::isalnum(letter) ? '_' : letter;
        }
        return Strings::Replace(name, "::", ".");
    }

    static std::string ParameterType(const TypeInfo& parameter) {
        const std::string name = parameter.name();
        // The test needs the raw name, because Plain has replaced the bracket. Arrays are
        // annotated as taking a table too.
        return Plain(name) + (name.starts_with("Lang.Array<") ? "|table" : "");
    }

    /// The nearest base that has a name.
    std::string BaseOf(const Scope& scope) const {
        for (const ClassInfo* base = scope.info ? scope.info->base : nullptr; base;
             base = base->base) {
            if (const std::string& path = catalogue.Find(*base)->path; !path.empty()) {
                return ": " + path;
            }
        }
        return scope.enumInfo ? ": Lang.Enum" : "";
    }

    /// The names that the binding gave, or a made-up one that tools/check-script-reference
    /// refuses.
    static std::string ParameterName(const Overload& overload, std::size_t index) {
        // The index leaves out self and starts at 0, so a missing third name becomes "a3".
        return index < overload.parameterNames.size() ? overload.parameterNames[index]
                                                      : fmt::format("a{}", index + 1);
    }

    std::string Signature(const Scope& scope, const FunctionEntry& function,
                          const Overload& overload) {
        const Prototype& prototype = *overload.native.prototype;
        const std::size_t count = prototype.parameters.size();
        // The first parameter counts as self if its type starts with the class's own name.
        // Comparing only the start lets through the "|table" that ParameterType adds to arrays.
        const bool hasSelf = count > 0 && scope.info &&
                             ParameterType(*prototype.parameters[0]).starts_with(Plain(scope.path));
        // Neither self nor the variadic parameter needs a name: of 4 parameters including both, 2
        // are to be named.
        const std::size_t named = count - hasSelf - (count > 0 && prototype.variadic);
        // An overload without any names is not reported here; its parameters get the made-up ones.
        if (!overload.parameterNames.empty() && overload.parameterNames.size() != named) {
            mistakes += fmt::format("{}.{} names {} parameters of {}\n", scope.path, function.name,
                                    overload.parameterNames.size(), named);
        }
        std::string parameters;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string type = ParameterType(*prototype.parameters[i]);
            const std::string name = prototype.variadic && i + 1 == count ? "..."
                                     : hasSelf && i == 0                  ? "self"
                                                         : ParameterName(overload, i - hasSelf);
            // Defaults belong to the last parameters: with 4 parameters and 1 default, only i = 3
            // reaches 3 + 1 >= 4 and is marked optional.
            parameters += fmt::format("{}{}{}: {}", i > 0 ? ", " : "", name,
                                      i + overload.defaults.size() >= count ? "?" : "", type);
        }
        const std::string results = Plain(prototype.results());
        return fmt::format("fun({}){}{}", parameters, results.empty() ? "" : ": ", results);
    }

    static std::string Variable(const VariableEntry& variable) {
        // Without a getter, the type comes from the setter's last parameter, which is the value
        // even when self precedes it.
        const std::string type = variable.getter.call
                                     ? Plain(variable.getter.prototype->results())
                                     : ParameterType(*variable.setter.prototype->parameters.back());
        return fmt::format("---@field {} {}{}{}\n", variable.name, type,
                           variable.isStatic ? " # static" : "",
                           !variable.setter.call   ? " # read-only"
                           : !variable.getter.call ? " # write-only"
                                                   : "");
    }

    void AddScope(const Scope& scope) {
        const std::string path = Plain(scope.path);
        std::string entry = fmt::format("---@class {}{}\n", path, BaseOf(scope));
        for (const auto& [name, value] : scope.constants) {
            // An enum's constants have the enum as their type; constants of other scopes are
            // written as "any".
            entry += fmt::format("---@field {} {}\n", name, scope.enumInfo ? path : "any");
        }
        if (scope.enumInfo) {
            entry += fmt::format("---@field IntToEnum fun(number: integer): {}\n", path);
        }
        for (const VariableEntry& variable : scope.variables) {
            entry += Variable(variable);
        }
        for (const FunctionEntry& function : scope.functions) {
            // Overloads become several fields of the same name, each with its own signature.
            for (const Overload& overload : function.overloads) {
                entry += fmt::format("---@field {} {}\n", function.name,
                                     Signature(scope, function, overload));
            }
        }
        // Looks at the raw path, as `path` has lost its brackets. A collection gets its class but
        // no assignment, so the output creates tables only for plain paths.
        const bool hasTable = scope.path.find('<') == std::string::npos;
        // A module that a class has replaced comes first, and gives way.
        entries[path] = entry + (hasTable ? path + " = {}\n" : "");
    }

    void AddCallbackType(const CallbackType& type) {
        // The alias takes userdata or whatever describe() spells out, and the path itself is typed
        // as a function that makes one from a body and an optional self. Callback types are added
        // after the scopes, so one with the same path as a scope would replace its entry.
        entries[std::string(type.path)] =
            fmt::format("---@alias {0} userdata|{1}\n"
                        "---@type fun(body: function?, self?: table): {0}\n{0} = nil\n",
                        type.path, Plain(type.describe()));
    }

public:
    /// Bindings whose names do not fit their parameters, a line each.
    std::string mistakes;

private:
    // Only a reference, so the LuaState that gave the catalogue must outlive this object.
    const Catalogue& catalogue;
    // Keyed by path. A prefix sorts before longer strings, so "Game" is assigned before
    // "Game.Hero" needs it.
    std::map<std::string, std::string> entries;
};

} // namespace

// Returns 2 for a wrong call, 1 if names did not fit their parameters, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: WriteScriptReference FILE\n");
        return 2;
    }
    LuaState state;
    // Both registers have to run before Write, which reads the state's catalogue and the delegate
    // types.
    LuaBinderRegister::Bind(&state);
    DelegateFactoryRegister::Register();
    Reference reference(state.GetCatalogue());
    Files::Write(argv[1], reference.Write());
    // Write has filled this by now, and the file is already in place, so a failing run still
    // leaves its output to look at.
    if (!reference.mistakes.empty()) {
        fmt::print(stderr, "{}", reference.mistakes);
        return 1;
    }
}

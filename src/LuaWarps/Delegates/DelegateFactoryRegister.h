#pragma once

namespace Binding {
class Module;
}

/// The table of the callback types through which native code calls Lua functions. A type that is
/// not in it cannot be made from a function.
class DelegateFactoryRegister {
public:
    /// Makes `Register` the delegate factory's hook.
    static void Init();

    /// Fills the delegate factory anew.
    static void Register();

    /// Puts each type's constructor function at its path, which may lead through a class table.
    static void PublishConstructors(const Binding::Module& global);
};

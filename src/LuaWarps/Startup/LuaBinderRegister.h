#pragma once

class LuaState;

/// The module tree: everything that scripts see of the host, published in one pass.
class LuaBinderRegister {
public:
    /// Makes `Bind` the binder's hook.
    static void Init();
    static void Bind(LuaState* state);
};

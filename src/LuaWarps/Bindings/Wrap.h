#pragma once

#include "Scripting/Binding/Module.h"

// What every binding file starts with.
using Binding::AlsoNumbers;
using Binding::Defaults;
using Binding::Module;
using Binding::Params;

/// Declares a binding unit, and so `void Name::Register(Module& module)`.
#define DECLARE_WRAP(Name)                                                                         \
    struct Name {                                                                                  \
        static void Register(Binding::Module& module);                                             \
    }

/*
 * Installs both hooks in `Awake`, which publishes nothing itself; `Bind` does that when called.
 */
#include "LuaWarps/Startup/LuaRegister.h"

#include "Engine/Base/FieldTable.h"
#include "LuaWarps/Delegates/DelegateFactoryRegister.h"
#include "LuaWarps/Startup/LuaBinderRegister.h"

DEFINE_TYPE(LuaRegister) {}

void LuaRegister::Awake() {
    DelegateFactoryRegister::Init();
    LuaBinderRegister::Init();
}

/*
 * Gives Lua access to one field of AutoDestroyer, its lifeTime.
 */
#include "GamePlay/WorldMap/AutoDestroyer.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void AutoDestroyerWrap::Register(Module& module) {
    module.Class<AutoDestroyer>("AutoDestroyer").Variable<&AutoDestroyer::lifeTime>("lifeTime");
}

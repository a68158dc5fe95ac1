#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(GameObjectPoolWrap);
DECLARE_WRAP(ObjectPoolManagerWrap);
DECLARE_WRAP(PathUtilsWrap);
DECLARE_WRAP(PoolGameObjectWrap);
DECLARE_WRAP(ResourceCacheWrap);
DECLARE_WRAP(ResourceHelperWrap);
DECLARE_WRAP(ResourceNodeWrap);
DECLARE_WRAP(SceneLoaderWrap);

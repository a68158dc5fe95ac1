#pragma once

#include "Engine/Base/EnumInfo.h"

/// The two fog memories of the world map: the city's and the explorer's. A revealer of `All`
/// counts in both.
enum class FOWCityState { All = 0, City = 1, Explore = 2 };
ENUM_NAMES(FOWCityState, All, City, Explore);

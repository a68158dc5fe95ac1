#pragma once

#include "Engine/Base/RefCounted.h"

// The arguments of callback types whose libraries the host does not hold: skeletal animation and
// the looping list view. Scripts can make such callbacks; nothing calls them.

namespace Skeletal {
class Animation : public RefCounted {};
class Event : public RefCounted {};
class TrackEntry : public RefCounted {};
struct MeshBuffers {};
} // namespace Skeletal

namespace LoopList {
class Item : public RefCounted {};
class View : public RefCounted {};
} // namespace LoopList

/*
 * Declares the wraps for events, raycasts, sprite emitters and emoji text.
 */
#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(EventTriggerListenerWrap);
DECLARE_WRAP(PassUIEventWrap);
DECLARE_WRAP(GraphicRaycasterTriggerWrap);
DECLARE_WRAP(MoveSpriteEmitterWrap);
DECLARE_WRAP(EmojiTextWrap);

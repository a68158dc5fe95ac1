#pragma once

#include "Engine/DebugGui/Gui.h"

/// One page of the `DebuggerWindow`, which owns it.
class DebuggerPage {
public:
    virtual ~DebuggerPage() = default;

    /// Once, when it is registered.
    virtual void Initialize() {}

    /// It has become the chosen page, or is that no more.
    virtual void OnEnter() {}
    virtual void OnLeave() {}

    /// In each GUI pass while it is shown, inside a view that scrolls.
    virtual void OnDraw(Gui& gui) = 0;
};

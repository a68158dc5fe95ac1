#pragma once

inline namespace Engine {

/// A component that says how much room its object wants. A negative answer is none. Of several on
/// one object, the highest priority holds, and among equals the largest answer. Heights are asked
/// for after the widths have been laid out.
class ILayoutElement {
public:
    virtual float GetMinWidth() { return -1; }
    virtual float GetPreferredWidth() { return -1; }
    /// Its share of the room that is left over.
    virtual float GetFlexibleWidth() { return -1; }
    virtual float GetMinHeight() { return -1; }
    virtual float GetPreferredHeight() { return -1; }
    virtual float GetFlexibleHeight() { return -1; }
    virtual int GetLayoutPriority() { return 0; }

protected:
    ~ILayoutElement() = default;
};

} // namespace Engine

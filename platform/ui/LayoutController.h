#pragma once

namespace Platform {

// A component that places or sizes the children of its object (layout groups) or its own parts
// (a slider's fill). The UI system calls it top-down, after its object's rectangle is placed and
// before the children are visited.
struct ILayoutController {
    virtual ~ILayoutController() = default;
    virtual void ApplyLayout() = 0;
};

} // namespace Platform

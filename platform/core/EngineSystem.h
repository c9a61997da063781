#pragma once

namespace Platform {

// An engine area that takes part in the frame loop (physics, animation, UI, rendering, audio).
// Each phase is called on every system in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After input is read for the frame (UI pointer events are dispatched here).
    virtual void OnInput() {}
    // One physics step of fixedDeltaTime seconds, after the components' FixedUpdate.
    virtual void OnPhysicsStep(float /*fixedDeltaTime*/) {}
    // Notifications of the step just taken (contacts, triggers).
    virtual void OnAfterPhysicsStep() {}
    // Animation phase: deltaTime is the scaled frame time.
    virtual void OnAnimate(float /*deltaTime*/) {}
    // After LateUpdate and the end-of-frame destroys, before rendering.
    virtual void OnPreRender() {}
    virtual void OnRender() {}
};

} // namespace Platform

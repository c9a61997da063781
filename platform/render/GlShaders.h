#pragma once

namespace Platform::GlShaders {

// Meshes, instanced: one model matrix and colour per copy. RAMP selects the toon lighting.
extern const char* const MeshVertex;
extern const char* const MeshFragment;
// Particles and trails, already in world space.
extern const char* const EffectVertex;
extern const char* const EffectFragment;
// The UI, in screen pixels from the bottom-left.
extern const char* const UiVertex;
extern const char* const UiFragment;

} // namespace Platform::GlShaders

#pragma once

namespace Platform {

// Registers the rendering components, assets and enumerations with the type registry and the
// loaders of meshes and textures with the resource store. Safe to call more than once.
void RegisterRenderTypes();

} // namespace Platform

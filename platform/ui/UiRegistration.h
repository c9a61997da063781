#pragma once

namespace Platform {

// Registers the UI components, assets and enumerations with the type registry and teaches the
// resource store to load sprites (content/sprites: a PNG, or a JSON naming a picture and a
// rectangle) and fonts (content/fonts). Safe to call more than once.
void RegisterUiTypes();

} // namespace Platform

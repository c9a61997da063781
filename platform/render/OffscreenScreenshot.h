#pragma once

#include <string>

namespace Platform {

class Engine;

// Draws the world as the engine's last frame left it, with OpenGL in an offscreen window of the
// screen's size, and writes the picture as a PNG. A headless run plays by the null renderer and
// pays for one real frame only at the end, so its picture is the same on every run. False with
// the reason when no OpenGL context can be had offscreen or the file cannot be written.
bool SaveOffscreenScreenshot(Engine& engine, const std::string& path, std::string* error = nullptr);

} // namespace Platform

/*
 * Opens a hidden window of the input screen's size, has the engine redraw its last frame into it
 * and saves the result. The window must exist before the redraw.
 */
#include "platform/render/OffscreenScreenshot.h"

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/render/RenderSystem.h"

namespace Platform {

bool SaveOffscreenScreenshot(Engine& engine, const std::string& path, std::string* error) {
    WindowOptions options;
    options.hidden = true;
    options.offscreen = true;
    options.vsync = false;
    options.resizable = false;
    const Vector2 screen = Input::ScreenSize();
    options.width = static_cast<int>(screen.x);
    options.height = static_cast<int>(screen.y);
    std::string why;
    // Makes its OpenGL renderer current until it goes out of scope.
    auto offscreen = RenderSystem::CreateWindowed(options, why);
    if (!offscreen) {
        if (error) *error = "cannot render offscreen for " + path + ": " + why;
        return false;
    }
    engine.RedrawLastFrame();
    // The save finishes before the local offscreen system is destroyed, so the frame is still read
    // from its renderer.
    return SaveScreenshot(path, error);
}

} // namespace Platform

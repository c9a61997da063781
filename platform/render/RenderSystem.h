#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

#include <memory>
#include <string>

namespace Platform {

class GlRenderer;

// The engine's rendering phase. Headless it keeps the null renderer current (cameras, particles
// and their math still work, nothing is drawn); with a window it draws each frame with OpenGL,
// presents it and then reads the window's events, so they are input for the next frame.
class RenderSystem : public EngineSystem {
public:
    // Headless.
    RenderSystem();
    // Opens a window and its OpenGL renderer; null with the reason in error when either fails.
    static std::unique_ptr<RenderSystem> CreateWindowed(const WindowOptions& options, std::string& error);
    ~RenderSystem() override;

    Window* GetWindow() const { return _window.get(); }
    Renderer& GetRenderer() const { return Renderer::Current(); }

    void OnRender() override;

private:
    std::unique_ptr<Window> _window;
    std::unique_ptr<GlRenderer> _renderer;
};

} // namespace Platform

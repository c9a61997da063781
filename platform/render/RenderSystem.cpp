/*
 * Ties a window and its OpenGL renderer to the engine's render phase. Creation opens the window,
 * builds the renderer on it and makes that current; destruction undoes this in reverse.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Engine.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderTypes.h"

#include <stdexcept>

namespace Platform {

RenderSystem::RenderSystem() {
    RegisterRenderTypes();
    // CreateWindowed runs this too, so a failed window or renderer leaves the null renderer
    // current.
    Renderer::SetCurrent(nullptr);
}

std::unique_ptr<RenderSystem> RenderSystem::CreateWindowed(const WindowOptions& options, std::string& error) {
    auto system = std::make_unique<RenderSystem>();
    system->_window = Window::Open(options, error);
    if (!system->_window) return nullptr;
    try {
        system->_renderer = std::make_unique<GlRenderer>(system->_window.get());
    } catch (const std::runtime_error& e) {
        error = std::string("cannot set up the OpenGL renderer (") + e.what() + ")";
        return nullptr;
    }
    Renderer::SetCurrent(system->_renderer.get());
    system->_window->PumpEvents();
    return system;
}

RenderSystem::~RenderSystem() {
    // Another system may have become current since; its renderer must stay in place.
    if (_renderer && &Renderer::Current() == _renderer.get()) Renderer::SetCurrent(nullptr);
    _renderer.reset(); // needs the window's context
    _window.reset();
}

void RenderSystem::OnRender() {
    const World* world = Engine::HasCurrent() ? &Engine::Current().GetWorld() : nullptr;
    // Without an engine a frame is still rendered, with a null world.
    if (!world || Engine::Current().Drawing()) Renderer::Current().RenderFrame(world);
    if (_window && !_window->PumpEvents() && Engine::HasCurrent()) Engine::Current().RequestQuit();
}

} // namespace Platform

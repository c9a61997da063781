#pragma once

#include "platform/core/Image.h"
#include "platform/core/UiDrawList.h"

#include <string>

namespace Platform {

class World;

struct RenderStats {
    int drawCalls = 0; // everything: meshes, effects and UI
    int meshBatches = 0;
    int instances = 0; // mesh copies drawn
    int cameraPasses = 0;
    int uiDrawCalls = 0;
};

// What draws a frame. The engine holds one current renderer: a null one headless (draws
// nothing), the OpenGL one when there is a window.
//
// The UI toolkit hands over its triangles with SubmitUi; they are drawn over the scene on
// every frame until the next submission replaces them. Pictures the list points to must stay
// alive until then.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Copies the list; drawn on top of the 3D scene from the next frame on.
    virtual void SubmitUi(const UiDrawList& ui) = 0;
    virtual const UiDrawList& SubmittedUi() const = 0;
    // Draws every enabled camera of world (null: of every world), then the UI, and presents it.
    virtual void RenderFrame(const World* world) = 0;
    virtual RenderStats LastFrameStats() const = 0;
    // Copies the pixels of the last drawn frame (rows bottom to top); false when there is none.
    virtual bool ReadLastFrame(Image& out) = 0;
    virtual bool IsHeadless() const = 0;

    // The current renderer; the null renderer until one is set.
    static Renderer& Current();
    // Makes renderer current (not owned); null goes back to the null renderer.
    static void SetCurrent(Renderer* renderer);
};

// Draws nothing; keeps the submitted UI so tests can look at it.
class NullRenderer : public Renderer {
public:
    void SubmitUi(const UiDrawList& ui) override { _ui = ui; }
    const UiDrawList& SubmittedUi() const override { return _ui; }
    void RenderFrame(const World*) override { ++_frames; }
    RenderStats LastFrameStats() const override { return {}; }
    bool ReadLastFrame(Image&) override { return false; }
    bool IsHeadless() const override { return true; }
    long FramesRendered() const { return _frames; }

private:
    UiDrawList _ui;
    long _frames = 0;
};

// Writes a picture (rows bottom to top) as a PNG file; on failure, says why in error.
bool WritePng(const Image& image, const std::string& path, std::string* error = nullptr);

// Writes the current renderer's last frame as a PNG (what `brakka --screenshot FILE` does at
// exit); false with a reason when no frame was drawn or the file cannot be written.
bool SaveScreenshot(const std::string& path, std::string* error = nullptr);

} // namespace Platform

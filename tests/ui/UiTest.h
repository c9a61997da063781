/*
 * Shared base for UI tests: it starts an engine on the UI test content, offers builders for
 * canvases, rectangles and images, and paints the UI into an image that tests can sample. A test
 * makes a canvas first, hangs elements under its transform, then calls Render and inspects pixels.
 * The screen size set in the constructor is global input state, which a derived fixture may
 * replace before rendering.
 */
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRasterizer.h"
#include "platform/ui/UiRegistration.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/EngineTest.h"

namespace Testing {

// A headless engine with a 200 x 200 screen and an overlay canvas in screen pixels.
class UiTest : public EngineTest {
protected:
    UiTest() : EngineTest(std::filesystem::path(BRAKKA_TEST_CONTENT_DIR) / "ui") {
        Platform::RegisterUiTypes();
        Platform::Input::SetScreenSize({200, 200});
    }

    Platform::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto& object = CreateObject(name);
        auto* canvas = object.AddComponent<Platform::Canvas>();
        canvas->SetScaleMode(Platform::CanvasScaleMode::ConstantPixelSize);
        canvas->SetSortingOrder(sortingOrder);
        return *canvas;
    }

    // An element whose rectangle is `size` pixels, centred `center` pixels from the parent's centre.
    Platform::RectTransform& MakeRect(const std::string& name, Platform::Transform& parent,
                                      Platform::Vector2 center, Platform::Vector2 size) {
        // Anchors and pivot keep their defaults; size and center mean what is described above only
        // as long as a test leaves those alone.
        auto& object = CreateObject(name, &parent);
        auto* rect = object.AddComponent<Platform::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(center);
        return *rect;
    }

    Platform::UiImage& MakeUiImage(const std::string& name, Platform::Transform& parent,
                                   Platform::Vector2 center, Platform::Vector2 size,
                                   Platform::Color color = {1, 1, 1, 1}) {
        // The image goes on the same object as the rectangle, so tests can reach the RectTransform
        // through the returned component's object.
        auto& rect = MakeRect(name, parent, center, size);
        auto* image = rect.GetGameObject().AddComponent<Platform::UiImage>();
        image->SetColor(color);
        return *image;
    }

    Platform::UiSystem& Ui() { return Platform::UiSystem::Require(); }

    // The UI painted on black.
    Platform::Image Render() {
        // The size is read on each call, so the image matches whatever screen the fixture set
        // last, such as 540 x 960 in the content tests.
        const Platform::Vector2 screen = Platform::Input::ScreenSize();
        Platform::UiDrawList list;
        // Painting takes two steps: the UI system lists what to draw, then the rasterizer fills
        // the target from that list. No frame is stepped here.
        Ui().BuildDrawList(list);
        Platform::Image target =
            Platform::MakeImage(static_cast<int>(screen.x), static_cast<int>(screen.y), {0, 0, 0, 1});
        Platform::RasterizeUiDrawList(list, target);
        return target;
    }

    static bool IsLit(const Platform::Image& image, int x, int y) {
        // Looks at the red channel alone, so pure green or blue counts as unlit; white elements on
        // the black background are what it tells apart.
        return Platform::GetPixel(image, x, y).r > 127;
    }
    static int CountLit(const Platform::Image& image) {
        int count = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                count += IsLit(image, x, y) ? 1 : 0;
        return count;
    }
};

} // namespace Testing

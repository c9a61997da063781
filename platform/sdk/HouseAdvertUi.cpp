/*
 * Builds a small tree of UI objects once, then moves, recolours and relabels them for each picture
 * it is handed. MakePainter wraps a Painter in a callable; its Paint first goes through
 * EnsureBuilt, which creates the canvas, banner and page, and then fills in only the parts that
 * are showing.
 */
#include "platform/sdk/HouseAdvertUi.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace Platform::Sdk {

namespace {
// One element: a rectangle placed in screen pixels from the bottom-left.
struct Element {
    Ref<GameObject> object;
    Ref<RectTransform> rect;
    Ref<UiImage> image;
    Ref<Text> text;
};

Element MakeElement(const std::string& name, Transform& parent, bool withImage, bool withText) {
    GameObject& object = parent.GetGameObject().GetWorld().CreateObject(name, &parent);
    Element e;
    e.object = &object;
    e.rect = object.AddComponent<RectTransform>();
    // With both anchors and the pivot at the parent's bottom-left corner, position and size are
    // plain pixel offsets, which lets Place copy a PixelRect unchanged.
    e.rect->SetAnchorMin({0, 0});
    e.rect->SetAnchorMax({0, 0});
    e.rect->SetPivot({0, 0});
    if (withImage) e.image = object.AddComponent<UiImage>();
    if (withText) {
        e.text = object.AddComponent<Text>();
        e.text->SetAlignment(TextAlignment::Center);
        // Labels stay out of raycasts, so a press on one goes to what lies beneath it.
        e.text->SetRaycastTarget(false);
    }
    return e;
}

void Place(const Element& e, const PixelRect& r) {
    e.rect->SetAnchoredPosition({r.x, r.y});
    e.rect->SetSizeDelta({r.width, r.height});
}

class Painter {
public:
    void Paint(const HouseAdvertPicture& p) {
        // Without a current engine the picture is dropped, and the next Paint tries to build
        // again.
        if (!EnsureBuilt()) return;
        _page.object->SetActive(p.pageOpen);
        _banner.object->SetActive(p.bannerVisible);
        if (p.pageOpen) PaintPage(p);
        if (p.bannerVisible) Place(_banner, p.banner);
    }

private:
    bool EnsureBuilt() {
        if (_canvas) return true;
        if (!Engine::HasCurrent()) return false;
        World& world = Engine::Current().GetWorld();
        GameObject& root = world.CreateObject(HouseAdvertUi::ObjectName);
        world.DontDestroyOnLoad(root);
        Canvas* canvas = root.AddComponent<Canvas>();
        // Keeps one canvas unit equal to one screen pixel, as the picture's rectangles assume.
        canvas->SetScaleMode(CanvasScaleMode::ConstantPixelSize);
        canvas->SetSortingOrder(HouseAdvertUi::SortingOrder);
        // Doubles as the mark that the tree is built: the check at the top of this method tests
        // it.
        _canvas = canvas;
        Transform& t = root.GetTransform();
        _banner = MakeElement("Banner", t, true, true);
        _banner.image->SetColor({0.12f, 0.12f, 0.16f, 1});
        _banner.text->SetText("Brakka - fight on!");
        _banner.text->SetFontSize(24);
        _page = MakeElement("Page", t, true, false); // after the banner: drawn over it
        _page.image->SetColor({0.05f, 0.06f, 0.12f, 0.97f});
        // The page takes every press that misses its buttons: the game under it must not hear them.
        _page.image->SetRaycastTarget(true);
        Transform& page = _page.object->GetTransform();
        _title = MakeElement("Title", page, false, true);
        _countdown = MakeElement("Countdown", page, false, true);
        _play = MakeElement("PlayButton", page, true, true);
        _play.text->SetText("PLAY NOW");
        _close = MakeElement("CloseButton", page, true, true);
        _close.text->SetText("X");
        _close.image->SetColor({0.3f, 0.3f, 0.35f, 1});
        return true;
    }

    // Children are placed relative to the page, which matches screen pixels because the page
    // rectangle starts at 0, 0. Heights are shares of the screen: at 1000 pixels the countdown
    // spans 450 to 550 and the title 600 to 750, so they don't overlap.
    void PaintPage(const HouseAdvertPicture& p) {
        const PixelRect& screen = p.page;
        Place(_page, screen);
        Place(_title, {0, screen.height * 0.6f, screen.width, screen.height * 0.15f});
        _title.text->SetText(p.title);
        _title.text->SetFontSize(screen.width * 0.07f);
        Place(_countdown, {0, screen.height * 0.45f, screen.width, screen.height * 0.1f});
        _countdown.text->SetText(p.countdown);
        _countdown.text->SetFontSize(screen.width * 0.05f);
        Place(_play, p.playButton);
        // The play button breathes, so the page reads as a moving advert.
        _play.image->SetColor({0.95f, 0.55f + 0.25f * p.pulse, 0.1f, 1});
        _play.text->SetFontSize(p.playButton.height * 0.4f);
        Place(_close, p.closeButton);
        _close.object->SetActive(p.closeVisible);
        _close.text->SetFontSize(p.closeButton.height * 0.6f);
    }

    Ref<Canvas> _canvas;
    Element _page, _title, _countdown, _play, _close, _banner;
};
} // namespace

HouseAdvertPage::Painter HouseAdvertUi::MakePainter() {
    // Shared because std::function needs a copyable callable; copies of the returned painter draw
    // through the same Painter and so the same canvas.
    auto painter = std::make_shared<Painter>();
    return [painter](const HouseAdvertPicture& picture) { painter->Paint(picture); };
}

} // namespace Platform::Sdk

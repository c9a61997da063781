/*
 * Turns the progress of an advert showing into a picture of rectangles, texts and flags, and turns
 * presses into close and click requests on that showing. Open clears the press state and refreshes
 * at once; Refresh then lays out, reads input, updates the texts and paints, in that order, so
 * presses are tested against the current screen size.
 */
#include "platform/sdk/HouseAdvertPage.h"

#include "platform/core/Input.h"

#include <algorithm>
#include <cmath>

namespace Platform::Sdk {

namespace {
std::string Seconds(float remaining) {
    return std::to_string(static_cast<int>(std::ceil(remaining - 1e-4f)));
}
} // namespace

void HouseAdvertPage::Layout() {
    const Vector2 screen = Input::ScreenSize();
    const float unit = std::min(screen.x, screen.y);
    _picture.page = {0, 0, screen.x, screen.y};
    // Sized from the shorter side, so the button fits either orientation. On a 1080 by 1920 screen
    // it is 129.6 pixels wide with its left edge at 907.2, in the top right corner.
    const float close = unit * 0.12f, margin = unit * 0.04f;
    _picture.closeButton = {screen.x - close - margin, screen.y - close - margin, close, close};
    _picture.playButton = {screen.x * 0.2f, screen.y * 0.15f, screen.x * 0.6f, unit * 0.16f};
    // Never thinner than 50 pixels: a 600 pixel high screen would otherwise give 42.
    _picture.banner = {0, 0, screen.x, std::max(50.0f, screen.y * 0.07f)};
}

void HouseAdvertPage::Open(AdvertShowing& showing) {
    _picture.pageOpen = true;
    _picture.format = showing.Format();
    _picture.title =
        showing.Format() == AdFormat::Rewarded ? "Watch to earn your reward" : "Play more Brakka!";
    _closePressed = _playPressed = false;
    Refresh(showing);
}

void HouseAdvertPage::Refresh(AdvertShowing& showing) {
    Layout();
    HandleInput(showing);
    // Nothing draws the page yet: nobody could find its buttons, so it ends as a headless one.
    if (!_painter && showing.WatchedToEnd()) showing.RequestClose();
    const float elapsed = showing.Elapsed();
    // One full swing takes two seconds: 0.5 at the start, 1 after half a second, 0 after one and a
    // half.
    _picture.pulse = 0.5f + 0.5f * std::sin(elapsed * 3.14159265f);
    _picture.closeVisible = showing.CanClose();
    if (showing.Format() == AdFormat::Rewarded) {
        _picture.countdown =
            showing.WatchedToEnd() ? "Reward earned" : "Reward in " + Seconds(showing.Remaining());
    } else {
        _picture.countdown = showing.CanClose() ? "" : "Close in " + Seconds(showing.CloseDelayLeft());
    }
    Paint();
}

void HouseAdvertPage::HandleInput(AdvertShowing& showing) {
    for (const PointerEvent& e : Input::PointerEvents()) {
        if (e.phase == PointerPhase::Down) {
            _closePressed = _picture.closeButton.Contains(e.position);
            // The close button wins where the two overlap, so one press never counts for both.
            _playPressed = !_closePressed && _picture.playButton.Contains(e.position);
        } else if (e.phase == PointerPhase::Up) {
            // A press counts when it is released over the button it began on.
            if (_closePressed && _picture.closeButton.Contains(e.position)) showing.RequestClose();
            if (_playPressed && _picture.playButton.Contains(e.position)) showing.Click();
            _closePressed = _playPressed = false;
        }
    }
    if (Input::GetKeyDown(Key::Escape)) showing.RequestClose();
}

void HouseAdvertPage::Close() {
    _picture.pageOpen = false;
    Paint();
}

void HouseAdvertPage::SetBannerVisible(bool visible) {
    // A banner can appear with no page open, so its rectangle can't rely on an earlier Refresh.
    Layout();
    _picture.bannerVisible = visible;
    Paint();
}

void HouseAdvertPage::Paint() {
    if (_painter) _painter(_picture);
}

} // namespace Platform::Sdk

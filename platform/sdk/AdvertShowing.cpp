/*
 * Times one advert from its start and answers from that when it may be closed and whether it was
 * watched through. Close requests and clicks are stored for the owner to collect.
 */
#include "platform/sdk/AdvertShowing.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace Platform::Sdk {

AdvertShowing::AdvertShowing(AdFormat format, std::string adId, std::string placement, float duration,
                             float closeDelay, double startedAt)
    : _format(format), _adId(std::move(adId)), _placement(std::move(placement)), _duration(duration),
      _closeDelay(closeDelay), _startedAt(startedAt) {}

// startedAt must come from this same real-time clock. Subtracting as doubles keeps precision when
// the program has run long.
float AdvertShowing::Elapsed() const {
    return static_cast<float>(Time::RealtimeSinceStartup() - _startedAt);
}

float AdvertShowing::Remaining() const {
    return std::max(0.0f, _duration - Elapsed());
}

// The slack matches the routine clock's: float frame times summed must not cost a frame.
bool AdvertShowing::WatchedToEnd() const {
    return Elapsed() + 1e-4f >= _duration;
}

bool AdvertShowing::CanClose() const {
    if (_format == AdFormat::Rewarded) return true;
    // The shorter time wins: a 3 second advert with a 5 second delay can be closed after 3.
    return Elapsed() + 1e-4f >= std::min(_closeDelay, _duration);
}

float AdvertShowing::CloseDelayLeft() const {
    if (_format == AdFormat::Rewarded) return 0;
    return std::max(0.0f, std::min(_closeDelay, _duration) - Elapsed());
}

void AdvertShowing::RequestClose() {
    if (CanClose()) _closeRequested = true;
}

void AdvertShowing::Click() {
    ++_pendingClicks;
}

// Taking the count also resets it, so each click is reported once.
int AdvertShowing::TakeClicks() {
    const int clicks = _pendingClicks;
    _pendingClicks = 0;
    return clicks;
}

} // namespace Platform::Sdk

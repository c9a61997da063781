/*
 * Runs one full-screen advert. Setup stores the request and attaches handlers to it, ShowWithPause
 * stops game time and calls the derived Show, and the request's events come back through the
 * handlers. Hidden and Failed both notify the caller and then dispose, which detaches the handlers
 * and restores the time scale.
 */
#include "monetisation/ads/AdsContainer.h"

#include "platform/core/Time.h"
#include "platform/sdk/MediationSdk.h"

namespace Tovel::AdsWrapping {

AdsContainer::~AdsContainer() {
    Dispose();
}

void AdsContainer::Setup(std::shared_ptr<Platform::Sdk::ShowRequest> request, Callback hidden) {
    Request = std::move(request);
    onHidden = std::move(hidden);
    Subscribe();
}

void AdsContainer::Subscribe() {
    if (!Request) return;
    Request->OnAdDisplayed.Subscribe(this, [this](const std::string& id) { Shown(id); });
    Request->OnAdHidden.Subscribe(this, [this](const std::string& id) { Hidden(id); });
    Request->OnAdClicked.Subscribe(this, [this](const std::string& id) { Clicked(id); });
    Request->OnAdFailedToDisplay.Subscribe(this,
                                           [this](const std::string& id, int code) { Failed(id, code); });
}

void AdsContainer::Unsubscribe() {
    if (!Request) return;
    Request->OnAdDisplayed.UnsubscribeAll(this);
    Request->OnAdHidden.UnsubscribeAll(this);
    Request->OnAdClicked.UnsubscribeAll(this);
    Request->OnAdFailedToDisplay.UnsubscribeAll(this);
}

bool AdsContainer::CanShow() {
    return Platform::Sdk::MediationSdk::IsInitialized();
}

bool AdsContainer::TryShow() {
    if (!CanShow()) return false;
    ShowWithPause();
    return true;
}

void AdsContainer::ShowWithPause() {
    if (PauseOnShow) {
        // Saved before the 0 is set, so a game running at 0.5 returns to 0.5. Pausing comes before
        // Show so that a failure reported from inside Show already finds a pause to undo.
        lastTimeScale = Platform::Time::TimeScale();
        Platform::Time::SetTimeScale(0);
        paused = true;
    }
    Show();
}

void AdsContainer::Shown(const std::string&) {
    IsShowing = true;
    WasShown = true;
    OnShown.Raise();
}

void AdsContainer::Clicked(const std::string&) {
    OnClicked.Raise();
}

void AdsContainer::Hidden(const std::string&) {
    auto keepAlive = shared_from_this(); // the caller's callback may replace this container
    IsShowing = false;
    CallHidden();
    Dispose();
}

void AdsContainer::Failed(const std::string&, int) {
    auto keepAlive = shared_from_this();
    IsShowing = false;
    OnFailedToShow.Raise();
    // A failed advert also runs the caller's callback, so code waiting for the end goes on either
    // way.
    CallHidden();
    Dispose();
}

void AdsContainer::CallHidden() {
    // Runs a copy, because the callback may request another advert, which disposes this container
    // and clears onHidden during the call.
    if (Callback callback = onHidden) callback();
    OnHidden.Raise();
}

void AdsContainer::Dispose() {
    // A callback that replaces this container disposes it before Hidden does; the second call must
    // not touch the time scale the new advert has set.
    if (Disposed) return;
    if (Request) Unsubscribe();
    Request.reset();
    onHidden = nullptr;
    if (paused) {
        Platform::Time::SetTimeScale(lastTimeScale);
        paused = false;
    }
    Disposed = true;
}

} // namespace Tovel::AdsWrapping

#pragma once

#include "platform/core/Event.h"
#include "platform/sdk/ShowRequest.h"

#include <functional>
#include <memory>
#include <string>

namespace Tovel::AdsWrapping {

// One full-screen advert from request to end: listens to the kit's callbacks for it, pauses the
// game while it is up and reports its end to the caller. Made with Create, so that the derived
// kind's Subscribe takes part in Setup.
class AdsContainer : public std::enable_shared_from_this<AdsContainer> {
public:
    using Callback = std::function<void()>;

    virtual ~AdsContainer();
    AdsContainer(const AdsContainer&) = delete;
    AdsContainer& operator=(const AdsContainer&) = delete;

    template <class T>
    static std::shared_ptr<T> Create(std::shared_ptr<Platform::Sdk::ShowRequest> request, Callback onHidden) {
        std::shared_ptr<T> container(new T());
        container->Setup(std::move(request), std::move(onHidden));
        return container;
    }

    Platform::Event<> OnShown;
    Platform::Event<> OnClicked;
    Platform::Event<> OnHidden;
    Platform::Event<> OnFailedToShow;

    Callback onHidden;
    float lastTimeScale = 1;
    bool paused = false;
    bool IsShowing = false;
    std::shared_ptr<Platform::Sdk::ShowRequest> Request;
    bool PauseOnShow = true;
    bool Disposed = false;
    bool WasShown = false;

    virtual void Dispose();
    virtual bool CanShow();
    virtual void Show() {}
    virtual void Subscribe();
    virtual void Unsubscribe();
    virtual void Setup(std::shared_ptr<Platform::Sdk::ShowRequest> request, Callback hidden);

    // Shows with the pause when the advert can show now.
    bool TryShow();
    void ShowWithPause();

    void Shown(const std::string& adId);
    void Hidden(const std::string& adId);
    void Failed(const std::string& adId, int errorCode);
    void Clicked(const std::string& adId);
    // The caller's callback first, then the OnHidden listeners; both while still paused.
    void CallHidden();

protected:
    AdsContainer() = default;
};

} // namespace Tovel::AdsWrapping

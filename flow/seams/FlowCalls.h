#pragma once

#include <functional>
#include <string>

namespace Brakka {

// The full-screen fade: run forwards to cover the screen, backwards to clear it.
class FadeControl {
public:
    virtual ~FadeControl() = default;
    virtual void TryExecute(bool straight) = 0;
    virtual bool IsRunning() const = 0;
};

enum class FlowReport {
    LevelStarted,
    LevelCompleted,
    LevelFailed,
    BonusLevelStarted,
    BonusLevelCompleted,
    BonusLevelFailed
};

// The advert and analytics calls the game controller makes. Until the calls layer is bound here,
// no interstitial is shown (so the reload happens at once) and reports go nowhere.
struct FlowCalls {
    // Returns true when an advert was asked to show; it then calls onFinished when it closes.
    static std::function<bool(std::function<void()> onFinished, const std::string& placement)>
        TryShowInterstitial;
    static std::function<void(FlowReport)> Report;
};

} // namespace Brakka

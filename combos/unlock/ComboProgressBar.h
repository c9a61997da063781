#pragma once

#include "combat/combos/ComboDataList.h"
#include "combos/notifications/Notification.h"
#include "combos/unlock/ComboUnlockManager.h"
#include "easing/EaseFloat.h"
#include "easing/EaseScale.h"
#include "flow/LevelManager.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/UiImage.h"
#include "utilities/activatable/ActivationAdapters.h"

#include <memory>
#include <vector>

namespace Brakka {

// Where a won level stands between two entries of the unlock tables.
struct ComboProgressSegment {
    bool closed = false; // past the last entry: nothing left to fill
    int next = 0;        // the table entry this level counts toward
    float fillAmount = 0;
    float targetFillAmount = 0;
    bool comboUnlocked = false;
};

// The win screen's bar toward the next combo: the levels from the previous table entry to the
// next one make its length; each win fills one more piece, and the winning piece pulses.
class ComboProgressBar : public Platform::Component {
public:
    // keys: every table entry's level, in any order; passed: the levels won before this win.
    static ComboProgressSegment SegmentFor(std::vector<int> keys, int passed);

    void Initialize();
    void CheckEnabled(BrakkaLevel* level);
    void Disable();
    void Close();
    void CheckToPlayPulse(Tovel::EasingUtils::EasingExecutable* ease);
    void CloseAfterAnimation(Tovel::EasingUtils::EasingExecutable* ease);

    float FillAmount() const { return _fillAmount; }
    float TargetFillAmount() const { return _targetFillAmount; }
    bool ComboUnlocked() const { return _comboUnlocked; }
    bool IsBarEnabled() const { return _isEnabled; }

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<ComboProgressBar>& f);

    Platform::Ref<ComboUnlockManager> _comboUnlockManager;
    Platform::Ref<LevelManager> _levelManager;
    Platform::Ref<Notification> _notification;
    std::shared_ptr<ComboDataList> _comboDataList;
    Platform::Ref<Platform::UiImage> _back;
    Platform::Ref<Platform::UiImage> _fill;
    Platform::Ref<Tovel::EasingUtils::EaseFloat> _easeFloat;
    Platform::Ref<Tovel::EasingUtils::EaseScale> _easeScale;
    Platform::Ref<Tovel::Activation::ActivationTimer> _deactivationTimer;

private:
    void ShowSprites(int combo);

    float _fillAmount = 0;
    float _targetFillAmount = 0;
    int _currentLevel = 0;
    bool _comboUnlocked = false;
    bool _isEnabled = false;
};

} // namespace Brakka

#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

#include <map>
#include <set>
#include <vector>

namespace Brakka {

// One row of an unlock table: after x won levels, combo y.
struct ComboUnlockPair {
    int x = 0;
    int y = 0;
    static void Describe(Platform::Fields<ComboUnlockPair>& f) {
        f.Add("x", &ComboUnlockPair::x).Add("y", &ComboUnlockPair::y);
    }
};

using UnlockedComboEvent = Platform::WiredEvent<int>;

// Combos come with progress: each won level is looked up in two designer tables; a free entry
// unlocks its combo at once, a video entry offers it on the win screen for a rewarded video.
class ComboUnlockManager : public Platform::Component {
public:
    static ComboUnlockManager* Instance() { return _instance.Get(); }

    const std::map<int, int>& FreeUnlockList() const { return _freeUnlockList; }
    const std::map<int, int>& RVUnlockList() const { return _rvUnlockList; }
    int CurrentComboToUnlock() const { return _currentComboToUnlock; }
    bool HasCombosToUnlock() const;
    bool IsEnabled() const { return _enabled; }

    void CheckUnlockCombo();
    bool UnlockCombo(int index, bool showNotification);
    void UnlockCurrentCombo() { UnlockCombo(_currentComboToUnlock, !_rvCombo); }
    int GetComboIndexByLevelIndex(int levelIndex) const;
    bool IsIndexInRange(int index) const;

    void Awake() override { Initialize(); }
    void OnDestroy() override;
    static void Describe(Platform::Fields<ComboUnlockManager>& f);

    std::vector<ComboUnlockPair> _freeUnlockLevels;
    std::vector<ComboUnlockPair> _unlockByRv;
    UnlockedComboEvent OnComboUnlocked;
    Platform::WiredEvent<> OnCompletedComboRVLevel;
    Platform::Event<> OnBeforeUnlock;

private:
    void Initialize();

    static inline Platform::Ref<ComboUnlockManager> _instance;
    std::map<int, int> _freeUnlockList;
    std::map<int, int> _rvUnlockList;
    int _currentComboToUnlock = 0;
    bool _rvCombo = false;
    bool _enabled = false;
    bool _subscribed = false;
    std::set<int> _unlockedCombos;
};

} // namespace Brakka

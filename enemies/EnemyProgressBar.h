#pragma once

#include "flow/BrakkaLevel.h"
#include "flow/LevelManager.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace Brakka {

class EnemyManager;

// The bar at the top of the fight: the level's name, how many of its enemies are down out of
// how many, and a boss icon when the level has a boss.
class EnemyProgressBar : public Platform::Component {
public:
    static constexpr float c_levelNameMargin = 94;

    void Initialize(BrakkaLevel* level);
    void ChangeProgress();
    void UpdateTexts();
    void SetupMargin(bool addMargin);
    int Current() const { return _current; }
    int Target() const { return _target; }

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<EnemyProgressBar>& f) {
        f.Add("_levelManager", &EnemyProgressBar::_levelManager)
            .Add("_levelName", &EnemyProgressBar::_levelName)
            .Add("_currentLabel", &EnemyProgressBar::_currentLabel)
            .Add("_targetLabel", &EnemyProgressBar::_targetLabel)
            .Add("_fillImage", &EnemyProgressBar::_fillImage)
            .Add("_bossIcon", &EnemyProgressBar::_bossIcon);
    }

    Platform::Ref<LevelManager> _levelManager;
    Platform::Ref<Platform::Text> _levelName;
    Platform::Ref<Platform::Text> _currentLabel;
    Platform::Ref<Platform::Text> _targetLabel;
    Platform::Ref<Platform::UiImage> _fillImage;
    Platform::Ref<Platform::UiImage> _bossIcon;

private:
    Platform::Routine SetupProgressbar(Platform::Ref<BrakkaLevel> level);
    void UnsubscribeLevel();

    Platform::Ref<LevelManager> _subscribedManager;
    Platform::Ref<Brakka::EnemyManager> _enemyManager;
    int _target = 0;
    int _current = 0;
};

} // namespace Brakka

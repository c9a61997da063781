#pragma once

#include "enemies/arrows/ArrowsList.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "flow/BrakkaLevel.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

#include <vector>

namespace Brakka {

class EnemyManager;

// The off-screen arrows of a level: one arrow at the left or right edge for each enemy on that
// side farther than _disableDistance from the player. An enemy that comes close loses its arrow
// and gets one again when it is farther once more.
class EnemyArrowsHolder : public Platform::Component {
public:
    using EnemySet = std::vector<Platform::Ref<HealthSystems::BrakkaHealthSystem>>;

    static Platform::Transform* PlayerTransform();
    static float DisableDistance;
    static void AddToNotShowed(HealthSystems::BrakkaHealthSystem* enemy);
    static void RemoveFromList(const HealthSystems::DamageArgs& args);
    static const EnemySet& NotShowedEnemies() { return _notShowedEnenmies; }

    void Initialize();
    void ShowEnemy(HealthSystems::BrakkaHealthSystem* enemy);
    void ShowEnemyAtRight(HealthSystems::BrakkaHealthSystem* enemy);
    void ShowEnemyAtLeft(HealthSystems::BrakkaHealthSystem* enemy);
    bool IsInitialized() const { return _isInitialized; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<EnemyArrowsHolder>& f) {
        f.Add("_level", &EnemyArrowsHolder::_level)
            .Add("_disableDistance", &EnemyArrowsHolder::_disableDistance)
            .Add("_rightArrows", &EnemyArrowsHolder::_rightArrows)
            .Add("_leftArrows", &EnemyArrowsHolder::_leftArrows);
    }

    Platform::Ref<BrakkaLevel> _level;
    float _disableDistance = 5;
    Platform::Ref<ArrowsList> _rightArrows;
    Platform::Ref<ArrowsList> _leftArrows;

private:
    Platform::Routine WaitForLevel();
    Platform::Routine FillArrowsLists();
    static void Show(ArrowsList* list, HealthSystems::BrakkaHealthSystem* enemy);

    static Platform::Ref<Platform::GameObject> _playerTransform;
    static EnemySet _notShowedEnenmies;
    static EnemySet _showedEnenmies;

    Platform::Ref<Brakka::EnemyManager> _enemyManager;
    bool _isInitialized = false;
};

} // namespace Brakka

/*
 * Declares a component that reacts to loaded levels by adjusting one camera while the bonus flag
 * is set.
 */
#pragma once

#include "flow/LevelManager.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Camera.h"

namespace Brakka {

// A bonus level is seen through a wider (or narrower) lens.
class BonusLvlFOVChanger : public Platform::Component {
public:
    // The level argument is not used: the static bonus flag alone decides.
    void CheckFOV(BrakkaLevel* level);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<BonusLvlFOVChanger>& f) {
        f.Add("_levelManager", &BonusLvlFOVChanger::_levelManager)
            .Add("_camera", &BonusLvlFOVChanger::_camera)
            .Add("_targetFOV", &BonusLvlFOVChanger::_targetFOV);
    }

    Platform::Ref<LevelManager> _levelManager;
    Platform::Ref<Platform::Camera> _camera;
    float _targetFOV = 60;

private:
    // Kept apart from _levelManager so that unsubscribing reaches the manager Awake subscribed to,
    // even if that field changes later.
    Platform::Ref<LevelManager> _subscribed;
};

} // namespace Brakka

#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

class AnimatorActionProcessor;
class BaseAction;

// Marks the player's fighter and tells whether it is idle: the action that started last on it
// is an idle one. One value for the whole game, since there is one player.
class PlayerUnit : public Platform::Component {
public:
    static bool IsIdling();
    static void SetIsIdling(bool idling);

    void ActionStarted(BaseAction* action);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<PlayerUnit>& f);

    Platform::Ref<AnimatorActionProcessor> _animActions;

private:
    Platform::Ref<AnimatorActionProcessor> _subscribed;
};

} // namespace Brakka

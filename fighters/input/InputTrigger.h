#pragma once

#include "fighters/input/InputHandler.h"
#include "flow/BrakkaLevel.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// Lets a scene element press a side for the player without touching the screen.
class InputTrigger : public Platform::Component {
public:
    void TriggerInput();

    static void Describe(Platform::Fields<InputTrigger>& f);

    Platform::Ref<BrakkaLevel> _brakkaLevel;
    InputHandler::InputArea _area = InputHandler::InputArea::None;
};

} // namespace Brakka

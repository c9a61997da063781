#pragma once

#include "combat/actions/AnimatorActionProcessor.h"
#include "combat/combos/ComboSequenceHandler.h"
#include "fighters/input/InputHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Routine.h"

namespace Brakka {

// Turns attack requests (taps, the enemy's punch decisions) into animator input: decides whether
// a request is taken, whether its punch may start now or waits for the current move's interrupt
// window, and which combo a new combo is.
class ComboManager : public Platform::Component {
public:
    static constexpr const char* Punch = "Punch";
    static constexpr const char* ComboIndexParameter = "ComboIndex";

    // The number of combos, shared by the whole game.
    static int ComboCount() { return _sharedComboCount; }
    static void SetComboCount(int count) { _sharedComboCount = count; }

    void PunchInput(InputHandler::InputArea input);
    void ForceSetComboIndex(int index) { _comboOverride = index; }
    bool CanHandleInput() const;
    bool CanInterrupt() const;

    InputHandler::InputArea LastInput() const { return _lastInput; }
    void SetLastInput(InputHandler::InputArea input) { _lastInput = input; }
    int CurrentComboIndex() const { return _currentComboIndex; }
    int FighterComboCount() const { return _comboCount; }
    bool IsPunchPending() const { return !_waitAndPunchRoutine.IsDone(); }

    void Awake() override;
    static void Describe(Platform::Fields<ComboManager>& f);
    static void Validate(ComboManager& c, Platform::LoadContext& ctx);

    int _comboOverride = -1;
    Platform::Ref<AnimatorActionProcessor> _animActions;
    Platform::Ref<ComboSequenceHandler> _comboSequenceHandler;

private:
    void ChooseComboIndex();
    int RandomCombo() const;
    void FirePunch();
    Platform::Routine WaitAndPunch();

    static inline int _sharedComboCount = 0;
    int _comboCount = 0;
    int _currentComboIndex = 0;
    Platform::RoutineHandle _waitAndPunchRoutine;
    InputHandler::InputArea _lastInput = InputHandler::InputArea::None;
};

} // namespace Brakka

/*
 * Runs at most one tutorial per component lifetime, chosen by the save record. Awake first fits
 * the record to the number of listed tutorials, StartTutorial picks one and shows its first
 * screen, GoToNextStep swaps one screen for the next, and CompleteTutorial writes the result to
 * the save. _started and _completed gate these calls: steps do nothing before a start, and nothing
 * runs again after completion.
 */
#include "combos/tutorials/InventoryTutorialLogic.h"

#include "combos/editor/ComboInventory.h"
#include "combos/editor/IconDragManager.h"
#include "combos/tutorials/InventoryTutorialRecord.h"
#include "combos/tutorials/TutorialCell.h"
#include "persistence/GameSaver.h"
#include "platform/core/GameObject.h"

#include <cstddef>

namespace Brakka {

namespace {
// A screen that hands the player a copy of an inventory combo cannot be done without one; the
// others (the close button's) can, even once the drag has emptied the inventory.
bool NeedsInventoryCombo(Tovel::Activation::Activatable& screen) {
    Platform::GameObject& object = screen.GetGameObject();
    return object.GetComponentInChildren<TutorialInventoryIconDragManager>(true) ||
           object.GetComponentInChildren<TutorialCell>(true);
}
} // namespace

void InventoryTutorialLogic::Describe(Platform::Fields<InventoryTutorialLogic>& f) {
    f.Add("_inventory", &InventoryTutorialLogic::_inventory)
        .Add("_tutorialScreens", &InventoryTutorialLogic::_tutorialScreens)
        .Add("OnTutorialCompleted", &InventoryTutorialLogic::OnTutorialCompleted);
    f.Method("StartTutorial", &InventoryTutorialLogic::StartTutorial)
        .Method("GoToNextStep", &InventoryTutorialLogic::GoToNextStep)
        .Method("CompleteTutorial", &InventoryTutorialLogic::CompleteTutorial);
}

void InventoryTutorialLogic::Validate(InventoryTutorialLogic& logic, Platform::LoadContext& ctx) {
    // A tutorial without screens, or with a hole in its list, could start and never finish.
    Platform::FieldScope field(ctx, "_tutorialScreens");
    for (std::size_t t = 0; t < logic._tutorialScreens.size(); ++t) {
        Platform::FieldScope tutorial(ctx, t);
        const auto& screens = logic._tutorialScreens[t].TutorialScreensList;
        if (screens.empty()) ctx.Fail("a tutorial needs at least one screen");
        for (std::size_t s = 0; s < screens.size(); ++s) {
            if (!screens[s]) ctx.Fail("screen " + std::to_string(s) + " is missing");
        }
    }
}

void InventoryTutorialLogic::Awake() {
    // StartTutorial relies on the record's number and flags, so they are put right here first; the
    // save is written only if something changed.
    if (InventoryTutorialRecord::Prepare(GameSaver::Save().Tutorials,
                                         static_cast<int>(_tutorialScreens.size())))
        GameSaver::SaveChanged();
}

bool InventoryTutorialLogic::InventoryHasCombo() const {
    // A wired inventory takes precedence over the shared instance; with neither, the player counts
    // as having no combo.
    ComboInventory* inventory = _inventory ? _inventory.Get() : ComboInventory::Instance();
    return inventory && inventory->HasCombosInInventory();
}

TutorialScreens* InventoryTutorialLogic::RunningTutorial() {
    // Null outside the list. With three tutorials all done the record says 4, the index becomes 3,
    // and StartTutorial quietly does nothing.
    if (_currentTutorialNumber < 0 || _currentTutorialNumber >= static_cast<int>(_tutorialScreens.size()))
        return nullptr;
    return &_tutorialScreens[static_cast<std::size_t>(_currentTutorialNumber)];
}

void InventoryTutorialLogic::StartTutorial() {
    if (_started || _completed) return;
    const BrakkaSave& save = GameSaver::Save();
    const TutorialsInfo& record = save.Tutorials;
    // The record counts from one, the list from zero.
    _currentTutorialNumber = record.CurrentInventoryTutorial - 1;
    TutorialScreens* tutorial = RunningTutorial();
    if (!tutorial) return;
    // Tutorial k teaches arranging k + 1 combos.
    if (record.CurrentInventoryTutorial >= static_cast<int>(save.UnlockedCombos.size())) return;
    const auto n = static_cast<std::size_t>(_currentTutorialNumber);
    if (n < record.InventoryTutorialsCompletion.size() && record.InventoryTutorialsCompletion[n]) return;
    // Every refusal up to here leaves _started false, so opening the editor again can still start
    // the tutorial in the same play.
    if (!InventoryHasCombo()) return;
    tutorial->CurrentStep = 0;
    if (Tovel::Activation::Activatable* screen = tutorial->CurrentScreen()) screen->SetActive(true);
    _started = true;
}

void InventoryTutorialLogic::GoToNextStep() {
    if (!_started || _completed) return;
    TutorialScreens* tutorial = RunningTutorial();
    if (!tutorial) return;
    // Hide the old screen before the step moves on, since CurrentScreen() follows CurrentStep.
    if (Tovel::Activation::Activatable* screen = tutorial->CurrentScreen())
        screen->GetGameObject().SetActive(false);
    tutorial->IncreaseStep();
    if (tutorial->IsCompleted()) {
        CompleteTutorial();
        return;
    }
    Tovel::Activation::Activatable* next = tutorial->CurrentScreen();
    // Without a combo to drag, the screen stays hidden and the tutorial unfinished. The save is
    // untouched, so a later play can teach it again from its first screen.
    if (!next || (NeedsInventoryCombo(*next) && !InventoryHasCombo())) return;
    next->SetActive(true);
}

void InventoryTutorialLogic::CompleteTutorial() {
    if (!_started || _completed) return;
    // Listeners run before the flag and the record change, so they still see Completed() as false
    // and the old tutorial number.
    OnTutorialCompleted.Invoke();
    _completed = true;
    TutorialsInfo& record = GameSaver::Save().Tutorials;
    const auto n = static_cast<std::size_t>(_currentTutorialNumber);
    if (n < record.InventoryTutorialsCompletion.size()) record.InventoryTutorialsCompletion[n] = true;
    // Keeps flag and number in step: finishing tutorial 2 sets flag 1 and moves the number from 2
    // to 3.
    record.CurrentInventoryTutorial += 1;
    GameSaver::SaveChanged();
}

} // namespace Brakka

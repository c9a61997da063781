/*
 * Finds the current screen by step, giving null for a step outside the list.
 */
#include "combos/tutorials/TutorialScreens.h"

namespace Brakka {

Tovel::Activation::Activatable* TutorialScreens::CurrentScreen() const {
    if (CurrentStep < 0 || IsCompleted()) return nullptr;
    return TutorialScreensList[static_cast<std::size_t>(CurrentStep)].Get();
}

} // namespace Brakka

#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Object.h"
#include "utilities/activatable/Activatable.h"

#include <vector>

namespace Brakka {

// The screens of one editor tutorial, shown one after another. The step is the tutorial's own
// progress in this play; the designer only lists the screens.
struct TutorialScreens {
    std::vector<Platform::Ref<Tovel::Activation::Activatable>> TutorialScreensList;
    int CurrentStep = 0;

    // Null once the tutorial has run past its last screen.
    Tovel::Activation::Activatable* CurrentScreen() const;
    bool IsCompleted() const { return CurrentStep >= static_cast<int>(TutorialScreensList.size()); }
    void IncreaseStep() { ++CurrentStep; }

    static void Describe(Platform::Fields<TutorialScreens>& f) {
        f.Add("TutorialScreensList", &TutorialScreens::TutorialScreensList);
    }
};

} // namespace Brakka

#pragma once

#include "flow/BrakkaLevel.h"
#include "flow/LevelStage.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "utilities/activatable/Activatable.h"

namespace Brakka {

// The letterbox lines of a scripted stage: shown when play begins, taken away when the stage
// that was current then is completed.
class BlackLinesHolder : public Platform::Component {
public:
    void Deactivate(LevelStage* stage);

    void Start() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<BlackLinesHolder>& f) {
        f.Add("_holderActivatable", &BlackLinesHolder::_holderActivatable)
            .Add("_deactivator", &BlackLinesHolder::_deactivator)
            .Add("_level", &BlackLinesHolder::_level);
    }

    Platform::Ref<Tovel::Activation::Activatable> _holderActivatable;
    Platform::Ref<Tovel::Activation::Activatable> _deactivator;
    Platform::Ref<BrakkaLevel> _level;

private:
    Platform::Routine WaitForLevelStart();
    void Unsubscribe();

    Platform::Ref<LevelStage> _stage;
};

} // namespace Brakka

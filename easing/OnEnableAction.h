#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Tovel::EasingUtils {

// Acts when this component is enabled or disabled while its object stays active; deactivating the
// whole object triggers nothing.
class OnEnableAction : public Platform::Component {
public:
    bool runOnce = false;           // at most once per direction in the component's life
    bool executeBeforeStart = true; // whether an enable before the first Start counts

    bool PlayOnce() const { return runOnce; }
    void PlayOnce(bool value) { runOnce = value; }
    bool ExecuteBeforeStart() const { return executeBeforeStart; }
    void ExecuteBeforeStart(bool value) { executeBeforeStart = value; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void ExecuteEnable();
    virtual void ExecuteDisable();

    static void Describe(Platform::Fields<OnEnableAction>& f);

protected:
    bool alreadyDoneEnable = false;
    bool alreadyDoneDisable = false;
    bool started = false;

private:
    void ExecuteAction();
};

} // namespace Tovel::EasingUtils

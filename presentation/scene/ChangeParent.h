#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace Brakka {

// Re-parents its object, on creation when asked or when an event calls it.
class ChangeParent : public Platform::Component {
public:
    // Under newParent, keeping the world position.
    void Execute();
    void ResetLocalTransform();
    void ExecuteAndResetLocal();
    // No parent; the world position is kept.
    void Unparent();
    // No parent, then at the world origin.
    void UnparentAndResetTransform();

    void Awake() override;
    static void Describe(Platform::Fields<ChangeParent>& f) {
        f.Add("newParent", &ChangeParent::newParent)
            .Add("onStart", &ChangeParent::onStart)
            .Add("_resetLocalTransform", &ChangeParent::_resetLocalTransform);
        f.Method("Execute", &ChangeParent::Execute)
            .Method("ResetLocalTransform", &ChangeParent::ResetLocalTransform)
            .Method("ExecuteAndResetLocal", &ChangeParent::ExecuteAndResetLocal)
            .Method("Unparent", &ChangeParent::Unparent)
            .Method("UnparentAndResetTransform", &ChangeParent::UnparentAndResetTransform);
    }

    Platform::Ref<Platform::GameObject> newParent;
    bool onStart = false;
    bool _resetLocalTransform = false;
};

} // namespace Brakka

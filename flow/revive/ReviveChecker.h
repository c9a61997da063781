#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

namespace Brakka {

// On the lose screen: offers the revive while one is left.
class ReviveChecker : public Platform::Component {
public:
    void CheckCanRevive();

    static void Describe(Platform::Fields<ReviveChecker>& f) {
        f.Add("OnCanRevive", &ReviveChecker::OnCanRevive);
        f.Method("CheckCanRevive", &ReviveChecker::CheckCanRevive);
    }

    Platform::WiredEvent<> OnCanRevive;
};

} // namespace Brakka

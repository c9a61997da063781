#pragma once

#include "monetisation/startup/InitializationStep.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"

#include <memory>

namespace Tovel::SdkInitialization {

// Brings up the analytics SDK: its settings object must be in the scene first.
class InitializeGA : public InitializationStep {
public:
    std::shared_ptr<Platform::Template> _gaTemplate;

    void Execute() override;

    static void Describe(Platform::Fields<InitializeGA>& f) {
        f.Add("_gaTemplate", &InitializeGA::_gaTemplate);
    }
};

} // namespace Tovel::SdkInitialization

#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Platform {
class Text;
}

namespace Brakka {

// Shows the money balance in a text label and follows every change of it.
class CurrencyDrawer : public Platform::Component {
public:
    void SetTarget(int value);
    void UpdateText(int value);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<CurrencyDrawer>& f);

    Platform::Ref<Platform::Text> _currencyLabel;

private:
    int _value = 0;
};

} // namespace Brakka

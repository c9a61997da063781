/*
 * Writes the balance into a label once on Awake and again whenever Currency raises
 * OnCurrencyChanged, until OnDestroy unsubscribes.
 */
#include "economy/CurrencyDrawer.h"

#include "economy/Currency.h"
#include "platform/ui/Text.h"

#include <string>

namespace Brakka {

void CurrencyDrawer::Describe(Platform::Fields<CurrencyDrawer>& f) {
    f.Add("_currencyLabel", &CurrencyDrawer::_currencyLabel);
    f.Method("SetTarget", &CurrencyDrawer::SetTarget);
}

void CurrencyDrawer::Awake() {
    Currency::OnCurrencyChanged.Subscribe(this, [this](int value) { SetTarget(value); });
    // The event reports later changes only, so the balance held now is read here to fill the
    // label.
    _value = Currency::Value();
    UpdateText(_value);
}

void CurrencyDrawer::OnDestroy() {
    Currency::OnCurrencyChanged.Unsubscribe(this);
}

void CurrencyDrawer::SetTarget(int value) {
    _value = value;
    UpdateText(value);
}

void CurrencyDrawer::UpdateText(int value) {
    if (auto* label = _currencyLabel.Get()) label->SetText(std::to_string(value));
}

} // namespace Brakka

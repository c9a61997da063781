#include "economy/Currency.h"

#include "persistence/GameSaver.h"

namespace Brakka {

Platform::Event<int> Currency::OnAddedCount;
Platform::Event<int> Currency::OnGettedCount;
Platform::Event<int> Currency::OnCurrencyChanged;

int Currency::Value() {
    return GameSaver::Save().Currency;
}

void Currency::SetValue(int value) {
    GameSaver::Save().Currency = value;
    GameSaver::SaveChanged();
}

void Currency::AddMoney(int add) {
    if (add <= 0) return;
    SetValue(Value() + add);
    OnAddedCount.Raise(add);
    OnCurrencyChanged.Raise(Value());
}

bool Currency::GetMoney(int get) {
    // Taking a negative amount would add money; spending never does.
    if (get < 0 || Value() < get) return false;
    SetValue(Value() - get);
    OnGettedCount.Raise(get);
    OnCurrencyChanged.Raise(Value());
    return true;
}

} // namespace Brakka

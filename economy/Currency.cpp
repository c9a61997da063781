#include "economy/Currency.h"

#include "persistence/GameSaver.h"
#include "platform/core/Saturating.h"

#include <algorithm>

namespace Brakka {

Platform::Event<int> Currency::OnAddedCount;
Platform::Event<int> Currency::OnGettedCount;
Platform::Event<int> Currency::OnCurrencyChanged;

// The balance never goes below 0, whatever a save file holds or a caller asks.
int Currency::Value() {
    return std::max(GameSaver::Save().Currency, 0);
}

void Currency::SetValue(int value) {
    GameSaver::Save().Currency = std::max(value, 0);
    GameSaver::SaveChanged();
}

void Currency::AddMoney(int add) {
    if (add <= 0) return;
    SetValue(Platform::SaturatingAdd(Value(), add)); // a full purse stays full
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

#pragma once

#include "platform/core/Event.h"

#include <functional>

namespace Brakka {

// The money balance, kept in the save record. Every change is persisted at once and then told to
// listeners: first the amount that moved, then the new balance, so both already read the new Value.
class Currency {
public:
    using CurrencyDelegate = std::function<void(int currency)>;

    static Platform::Event<int> OnAddedCount;
    static Platform::Event<int> OnGettedCount;
    static Platform::Event<int> OnCurrencyChanged;

    static int Value();
    static void SetValue(int value);

    // Nothing happens for an amount of zero or less.
    static void AddMoney(int add);
    static bool CanGetMoney(int money) { return Value() >= money; }
    // Takes the amount when the balance covers it; otherwise changes and raises nothing.
    static bool GetMoney(int get);
};

} // namespace Brakka

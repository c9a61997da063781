#pragma once

#include "platform/core/Fields.h"

#include <string>

namespace Brakka {

// The reward of one level; the name is only a label for the designer.
struct LevelMoneySettings {
    std::string LevelName;
    int MoneyToAdd = 0;

    static void Describe(Platform::Fields<LevelMoneySettings>& f) {
        f.Add("LevelName", &LevelMoneySettings::LevelName).Add("MoneyToAdd", &LevelMoneySettings::MoneyToAdd);
    }
};

} // namespace Brakka

#pragma once

#include "platform/core/Object.h"

#include <cstdio>
#include <memory>
#include <random>

namespace Platform {
class GameObject;
}

namespace Brakka {

class UpgradeButton;
class UpgradeComponent;

// The bot's shopping on the start screen: picks one of the upgrade buttons that can be pressed
// now (the player can pay its price) with the seeded random generator, and reports each level
// bought once the press has had its effect.
class AutoplayShopper {
public:
    // Choices come from the bot's own generator, like all of the bot's choices.
    AutoplayShopper(std::FILE* out, std::mt19937& random) : _out(out), _random(random) {}

    // The button to press, or null when none can be.
    Platform::GameObject* ChooseAffordableUpgrade();
    // The upgrade button of that name when it can be pressed now, or null.
    Platform::GameObject* ChooseUpgradeNamed(const char* name);
    // Prints "upgrade: <name> level <n>, money <m>" once the chosen level has been bought.
    void ReportPurchase();

private:
    void Remember(UpgradeButton& chosen);

    std::FILE* _out;
    std::mt19937& _random;
    std::weak_ptr<UpgradeComponent> _chosen;
    int _levelBefore = 0;
};

} // namespace Brakka

#pragma once

namespace Platform {
class GameObject;
}

namespace Brakka {

// The bot's shopping on the start screen: one of the upgrade buttons that can be pressed now (the
// player can pay its price), picked with the seeded random generator, or null when none can.
Platform::GameObject* ChooseAffordableUpgrade();

} // namespace Brakka

#pragma once

namespace Brakka {

class SuperPunchButton;

// What a player sees of the super punch: the button, when it glows and a press would fire it
// (its player may act); null otherwise.
SuperPunchButton* LitSuperPunchButton();

} // namespace Brakka

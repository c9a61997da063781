#pragma once

#include "presentation/StateEvents.h"

namespace Brakka {

// On animator states during which the fighter's health bar is hidden.
class HideHealthbar : public StateEvents<HideHealthbar> {};

} // namespace Brakka

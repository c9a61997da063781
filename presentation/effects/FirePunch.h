#pragma once

#include "presentation/StateEvents.h"

namespace Brakka {

// On animator states whose moves burn.
class FirePunch : public StateEvents<FirePunch> {};

} // namespace Brakka

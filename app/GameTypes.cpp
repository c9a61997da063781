#include "app/GameTypes.h"

namespace Brakka {

void RegisterGameTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
}

} // namespace Brakka

/*
 * Keeps the first trigger to wake as the shared instance; later ones leave it in place. Once it is
 * destroyed, the next to wake takes over.
 */
#include "economy/MoneyIconAnimationTrigger.h"

namespace Brakka {

namespace {
Platform::Ref<MoneyIconAnimationTrigger>& First() {
    static Platform::Ref<MoneyIconAnimationTrigger> instance;
    return instance;
}
} // namespace

MoneyIconAnimationTrigger* MoneyIconAnimationTrigger::Instance() {
    return First().Get();
}

void MoneyIconAnimationTrigger::Awake() {
    if (!First()) First() = this;
}

void MoneyIconAnimationTrigger::OnDestroy() {
    if (First().Get() == this) First() = nullptr;
}

} // namespace Brakka

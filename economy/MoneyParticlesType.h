#pragma once

namespace Brakka {

// The look of dropped money; also the index of a money object's particle system.
enum class MoneyParticlesType { Money = 0, Gold = 1 };

} // namespace Brakka

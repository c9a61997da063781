#pragma once

namespace Tovel::Activation {

// Registers the gate and its adapters for content. Idempotent.
void RegisterActivationTypes();

} // namespace Tovel::Activation

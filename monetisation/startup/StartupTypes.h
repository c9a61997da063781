#pragma once

namespace Tovel::SdkInitialization {

// Makes the start-up chain's assets and their enumerations known to content.
void RegisterStartupTypes();
// Adds the start-up hook that runs the chain ("SdkInitializer").
void AddStartupHook();

} // namespace Tovel::SdkInitialization

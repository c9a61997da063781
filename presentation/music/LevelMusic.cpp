/*
 * Keeps one shared reference to the level enabled last.
 */
#include "presentation/music/LevelMusic.h"

namespace Brakka {

namespace {
Platform::Ref<LevelMusic>& Loaded() {
    static Platform::Ref<LevelMusic> loaded;
    return loaded;
}
} // namespace

LevelMusic* LevelMusic::Current() {
    return Loaded().Get();
}

void LevelMusic::OnEnable() {
    Loaded() = this;
}

void LevelMusic::OnDisable() {
    // A newer level may already hold the slot, so only its holder empties it.
    if (Loaded().Get() == this) Loaded() = nullptr;
}

} // namespace Brakka

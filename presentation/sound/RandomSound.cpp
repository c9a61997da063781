#include "presentation/sound/RandomSound.h"

#include "platform/core/Random.h"

#include <algorithm>

namespace Brakka {

void RandomSound::Rebuild() {
    shuffledSounds.clear();
    for (const auto& clip : sounds) {
        if (clip) shuffledSounds.push_back(clip);
    }
    // The shuffle's work list gets its size with the bag, not on the first reshuffle mid-fight.
    _keyed.reserve(shuffledSounds.size());
    _builtFrom = sounds.size();
    _built = true;
}

void RandomSound::Reshuffle() {
    // Random keys and a stable sort: clips with equal keys keep their relative order.
    const int length = static_cast<int>(shuffledSounds.size());
    _keyed.clear();
    for (auto& clip : shuffledSounds)
        _keyed.emplace_back(Platform::Random::Range(0, length), std::move(clip));
    // An insertion sort: stable like std::stable_sort, without the buffer it allocates (a bag holds
    // a handful of clips and is shuffled while the fight goes on).
    for (std::size_t i = 1; i < _keyed.size(); ++i) {
        for (std::size_t j = i; j > 0 && _keyed[j].first < _keyed[j - 1].first; --j)
            std::swap(_keyed[j], _keyed[j - 1]);
    }
    for (std::size_t i = 0; i < _keyed.size(); ++i)
        shuffledSounds[i] = std::move(_keyed[i].second);
    currentIndex = 0;
}

void RandomSound::Preload() {
    if (!_built || _builtFrom != sounds.size()) Rebuild();
    for (const auto& clip : shuffledSounds)
        clip->Preload();
}

std::shared_ptr<Platform::AudioClip> RandomSound::GetSound() {
    // Compared with the list it was built from, not with the bag itself: a list with empty entries
    // makes a shorter bag, which must not be rebuilt (and lose its shuffle) on every call.
    if (!_built || _builtFrom != sounds.size()) Rebuild();
    if (shuffledSounds.empty()) return nullptr;
    if (currentIndex >= shuffledSounds.size()) Reshuffle();
    std::shared_ptr<Platform::AudioClip> clip = shuffledSounds[currentIndex];
    // A clip gone from the list is dropped: the bag is rebuilt on the next call.
    if (!clip) _built = false;
    ++currentIndex;
    return clip;
}

} // namespace Brakka

/*
 * Hands out the first arrow that is not enabled and, failing that, instantiates one under this
 * object's transform and remembers it.
 */
#include "enemies/arrows/ArrowsList.h"

#include "platform/core/ContentLoader.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace Brakka {

EnemyArrow* ArrowsList::GetArrow() {
    for (auto& arrow : _arrows) {
        // An arrow counts as free until SetEnemyTarget enables it, so a second call before that
        // returns the same arrow.
        if (EnemyArrow* a = arrow.Get(); a && !a->IsEnabled()) return a;
    }
    return CreateArrow();
}

EnemyArrow* ArrowsList::CreateArrow() {
    if (!_iconTemplate) return nullptr;
    Platform::GameObject* copy = Platform::Instantiate(_iconTemplate, &GetTransform());
    EnemyArrow* arrow = copy ? copy->GetComponent<EnemyArrow>() : nullptr;
    // A copy without an EnemyArrow is not listed, and the caller gets null.
    if (arrow) _arrows.emplace_back(arrow);
    return arrow;
}

int ArrowsList::ArrowsInUse() const {
    return static_cast<int>(
        std::count_if(_arrows.begin(), _arrows.end(), [](const auto& a) { return a && a->IsEnabled(); }));
}

} // namespace Brakka

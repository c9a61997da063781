#include "app/AutoplayShopper.h"

#include "app/SceneQueries.h"

#include "economy/UpgradeButton.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"

#include <vector>

namespace Brakka {

Platform::GameObject* ChooseAffordableUpgrade() {
    std::vector<Platform::GameObject*> offers;
    for (UpgradeButton* upgrade : FindAll<UpgradeButton>()) {
        Platform::GameObject& object = upgrade->GetGameObject();
        const auto* button = object.GetComponent<Platform::Button>();
        if (object.IsActiveInHierarchy() && button && button->IsInteractable()) offers.push_back(&object);
    }
    if (offers.empty()) return nullptr;
    return offers[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(offers.size())))];
}

} // namespace Brakka

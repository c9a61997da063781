#include "combos/tutorials/TapHighlighter.h"

#include "utilities/activatable/Activatable.h"

#include "platform/core/ContentLoader.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Brakka {

void TapHighlighter::Awake() {
    InputHandler::OnInputDown().Unsubscribe(this);
    InputHandler::OnInputDown().Subscribe(this, [this](InputHandler::InputArea area) { InputDown(area); });
}

void TapHighlighter::OnDestroy() {
    InputHandler::OnInputDown().Unsubscribe(this);
}

void TapHighlighter::InputDown(InputHandler::InputArea) {
    SpawnHighlight();
}

void TapHighlighter::SpawnHighlight() {
    if (!_tapTemplate || !GetGameObject().IsActiveInHierarchy()) return;
    const Platform::Vector3 press = InputHandler::LastDownPosition();
    Platform::GameObject* mark = Platform::Instantiate(_tapTemplate, {press.x, press.y, 0},
                                                       Platform::Quaternion(1, 0, 0, 0), &GetTransform());
    if (!mark) return;
    if (auto* rect = mark->GetComponent<Platform::RectTransform>()) {
        // A new element takes its anchored position at its first layout; pin it where the
        // finger went down instead.
        rect->SetAnchoredPosition(rect->GetAnchoredPosition());
        mark->GetTransform().SetPosition({press.x, press.y, 0});
    }
    if (auto* gate = mark->GetComponent<Tovel::Activation::Activatable>()) gate->SetActive(false);
    _marks.push_back({mark, Platform::Time::RealtimeSinceStartup() + kMarkLifetime});
}

void TapHighlighter::Update() {
    RemoveExpired();
}

void TapHighlighter::RemoveExpired() {
    const double now = Platform::Time::RealtimeSinceStartup();
    std::erase_if(_marks, [&](const Mark& mark) {
        Platform::GameObject* object = mark.object.Get();
        if (object && now < mark.removeAt) return false;
        if (object) GetGameObject().GetWorld().Destroy(*object);
        return true;
    });
}

} // namespace Brakka

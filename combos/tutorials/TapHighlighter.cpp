/*
 * Places a mark at each press and recycles spent ones. Awake subscribes to the shared input event,
 * a press goes through SpawnHighlight to TakeMark, which reuses a spare or builds a copy, and
 * Update moves expired marks from _marks to _spare. A mark sits in one of the two lists at a time.
 */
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
    // The event is reached through a static call and its handler captures this, so the handler
    // must not outlive the object.
    InputHandler::OnInputDown().Unsubscribe(this);
}

void TapHighlighter::InputDown(InputHandler::InputArea) {
    SpawnHighlight();
}

void TapHighlighter::SpawnHighlight() {
    if (!_tapTemplate || !GetGameObject().IsActiveInHierarchy()) return;
    Platform::GameObject* mark = TakeMark(InputHandler::LastDownPosition());
    if (!mark) return;
    // The gate restarts the mark's growth and fade on every call, a reused copy's too.
    if (auto* gate = mark->GetComponent<Tovel::Activation::Activatable>()) gate->SetActive(false);
    _marks.push_back({mark, Platform::Time::RealtimeSinceStartup() + kMarkLifetime});
}

Platform::GameObject* TapHighlighter::TakeMark(const Platform::Vector3& press) {
    // A spare may have been destroyed while it waited; its reference then gives null, and the next
    // one is tried until the list runs out.
    while (!_spare.empty()) {
        Platform::GameObject* spare = _spare.back().Get();
        _spare.pop_back();
        if (!spare) continue;
        spare->SetActive(true);
        PlaceAt(*spare, press);
        return spare;
    }
    Platform::GameObject* mark = Platform::Instantiate(_tapTemplate, {press.x, press.y, 0},
                                                       Platform::Quaternion(1, 0, 0, 0), &GetTransform());
    if (mark) PlaceAt(*mark, press);
    return mark;
}

void TapHighlighter::PlaceAt(Platform::GameObject& mark, const Platform::Vector3& press) {
    // A new element takes its anchored position at its first layout; pin it where the finger
    // went down instead.
    if (auto* rect = mark.GetComponent<Platform::RectTransform>())
        rect->SetAnchoredPosition(rect->GetAnchoredPosition());
    mark.GetTransform().SetPosition({press.x, press.y, 0});
}

void TapHighlighter::Update() {
    RemoveExpired();
}

void TapHighlighter::RemoveExpired() {
    const double now = Platform::Time::RealtimeSinceStartup();
    // The predicate also fills _spare, which works because std::erase_if applies it exactly once
    // per element. A mark made at 10.0 seconds is kept at 10.9 and retired at 11.0; one whose
    // object is already gone is dropped without becoming a spare.
    std::erase_if(_marks, [&](const Mark& mark) {
        Platform::GameObject* object = mark.object.Get();
        if (object && now < mark.removeAt) return false;
        if (object) {
            object->SetActive(false);
            _spare.push_back(object);
        }
        return true;
    });
}

} // namespace Brakka

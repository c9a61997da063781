/*
 * One pooled damage number: it shows a text and returns itself to its buffer when a marked
 * animator state ends. The buffer calls InitBuffer on each copy it creates, which links the state
 * events to AddToBuffer.
 */
#include "presentation/damagetext/DamageText.h"

#include "presentation/damagetext/DamageTextBuffer.h"

namespace Brakka {

void DamageText::Awake() {
    CollectStates();
}

void DamageText::CollectStates() {
    // Awake and InitBuffer both come here in either order; the flag keeps the states from being
    // listed twice.
    if (_collected) return;
    _collected = true;
    if (auto* animator = _animator.Get()) {
        for (DamageTextBehaviour* state : animator->GetBehaviours<DamageTextBehaviour>())
            _states.emplace_back(state);
    }
}

void DamageText::InitBuffer(DamageTextBuffer* buffer) {
    _buffer = buffer;
    // A copy made inactive has not woken yet.
    CollectStates();
    // A second call only changes the buffer, which the existing handlers look up when they fire.
    if (_subscribed) return;
    for (auto& state : _states) {
        if (DamageTextBehaviour* s = state.Get()) s->OnStateEnd.Subscribe(this, [this] { AddToBuffer(); });
    }
    _subscribed = true;
}

void DamageText::OnDestroy() {
    Unsubscribe();
}

void DamageText::Unsubscribe() {
    for (auto& state : _states) {
        if (DamageTextBehaviour* s = state.Get()) s->OnStateEnd.Unsubscribe(this);
    }
    _subscribed = false;
}

void DamageText::AddToBuffer() {
    if (DamageTextBuffer* buffer = _buffer.Get()) buffer->AddToBuffer(this);
}

void DamageText::SetText(const std::string& text, bool autoEnable) {
    if (auto* label = _damageText.Get()) label->SetText(text);
    if (autoEnable) GetGameObject().SetActive(true);
}

const std::string& DamageText::Shown() const {
    // Static, because a reference is returned and must outlive the call.
    static const std::string none;
    const auto* label = _damageText.Get();
    return label ? label->GetText() : none;
}

} // namespace Brakka

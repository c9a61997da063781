/*
 * Keeps a fighter's damage numbers for reuse. Numbers move from _buffer to the caller and come
 * back through AddToBuffer, while _activeTexts remembers those handed out until
 * AddActiveTextsToBuffer clears it.
 */
#include "presentation/damagetext/DamageTextBuffer.h"

#include "platform/core/ContentLoader.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace Brakka {

bool DamageTextBuffer::Contains(const std::vector<Platform::Ref<DamageText>>& set, const DamageText* text) {
    return std::any_of(set.begin(), set.end(), [text](const auto& t) { return t.Get() == text; });
}

void DamageTextBuffer::Start() {
    Prewarm();
}

void DamageTextBuffer::Prewarm() {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    const auto count = static_cast<std::size_t>(std::max(_prewarmCount, 0));
    _buffer.reserve(count);
    _activeTexts.reserve(count);
    // Each number is shown once and hidden again at once, so that what a number sets up on its
    // first showing (waking, binding its animator) is done now too.
    while (_buffer.size() < count) {
        DamageText* text = Create();
        // Without this exit a missing template would keep the loop running forever, as the buffer
        // would not grow.
        if (!text) return;
        text->GetGameObject().SetActive(true);
        AddToBuffer(text);
    }
}

DamageText* DamageTextBuffer::GetFromBuffer() {
    // Numbers destroyed with their parent's scene leave empty references behind.
    std::erase_if(_buffer, [](const auto& t) { return !t; });
    auto idle = std::find_if(_buffer.begin(), _buffer.end(),
                             [](const auto& t) { return !t->GetGameObject().IsActiveSelf(); });
    if (idle != _buffer.end()) {
        DamageText* text = idle->Get();
        // A number that went back by itself is still listed as active, so reusing it must not add
        // it twice.
        if (!Contains(_activeTexts, text)) _activeTexts.emplace_back(text);
        _buffer.erase(idle);
        return text;
    }
    DamageText* text = Create();
    if (text) _activeTexts.emplace_back(text);
    return text;
}

DamageText* DamageTextBuffer::Create() {
    if (!_objectTemplate) return nullptr;
    Platform::GameObject* copy = Platform::Instantiate(_objectTemplate, &GetTransform());
    DamageText* text = copy ? copy->GetComponent<DamageText>() : nullptr;
    if (!text) return nullptr;
    ++_created;
    text->InitBuffer(this);
    return text;
}

void DamageTextBuffer::AddToBuffer(DamageText* text) {
    // Ignoring numbers already held lets the animator and AddActiveTextsToBuffer both return the
    // same one. It is listed before being hidden, so a nested call during deactivation would also
    // stop here.
    if (!text || Contains(_buffer, text)) return;
    _buffer.emplace_back(text);
    text->GetGameObject().SetActive(false);
}

void DamageTextBuffer::AddActiveTextsToBuffer() {
    for (auto& text : _activeTexts) {
        if (DamageText* t = text.Get()) AddToBuffer(t);
    }
    _activeTexts.clear();
}

} // namespace Brakka

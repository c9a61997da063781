/*
 * Keeps a shared reference to the buffer that woke last and hands pooled money objects out and
 * back.
 */
#include "economy/DroppedMoneyBuffer.h"

namespace Brakka {

namespace {
Platform::Ref<DroppedMoneyBuffer>& Current() {
    static Platform::Ref<DroppedMoneyBuffer> instance;
    return instance;
}
} // namespace

DroppedMoneyBuffer* DroppedMoneyBuffer::Instance() {
    return Current().Get();
}

void DroppedMoneyBuffer::Awake() {
    Current() = this;
}

void DroppedMoneyBuffer::OnDestroy() {
    // An older buffer destroyed after a newer one took over must not clear the newer one's entry.
    if (Current().Get() == this) Current() = nullptr;
}

Platform::GameObject* DroppedMoneyBuffer::GetFromBuffer() {
    return _buffer.Take(_moneyTemplate, GetTransform());
}

void DroppedMoneyBuffer::AddToBuffer(Platform::GameObject& money) {
    _buffer.Give(money);
}

} // namespace Brakka

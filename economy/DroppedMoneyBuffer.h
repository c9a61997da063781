#pragma once

#include "economy/ObjectPool.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// The pool of money objects of the scene; the last one created is the one in use.
class DroppedMoneyBuffer : public Platform::Component {
public:
    static DroppedMoneyBuffer* Instance();

    // An inactive money object, activated; a new copy under this buffer when none is left.
    Platform::GameObject* GetFromBuffer();
    void AddToBuffer(Platform::GameObject& money);
    const ObjectPool& Pool() const { return _buffer; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<DroppedMoneyBuffer>& f) {
        f.Add("_moneyTemplate", &DroppedMoneyBuffer::_moneyTemplate);
    }

    std::shared_ptr<Platform::Template> _moneyTemplate;

private:
    ObjectPool _buffer;
};

} // namespace Brakka

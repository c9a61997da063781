#pragma once

#include "economy/ObjectPool.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// The pool of money icons of the interface.
class MoneyIconsBuffer : public Platform::Component {
public:
    // An inactive icon, activated; a new copy under this buffer when none is left.
    Platform::GameObject* GetIcon() { return _buffer.Take(_moneyIconTemplate, GetTransform()); }
    void ReturnIcon(Platform::GameObject& icon) { _buffer.Give(icon); }
    const ObjectPool& Pool() const { return _buffer; }

    static void Describe(Platform::Fields<MoneyIconsBuffer>& f) {
        f.Add("_moneyIconTemplate", &MoneyIconsBuffer::_moneyIconTemplate);
    }

    std::shared_ptr<Platform::Template> _moneyIconTemplate;

private:
    ObjectPool _buffer;
};

} // namespace Brakka

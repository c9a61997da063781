#pragma once

#include "platform/core/ContentLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

#include <memory>
#include <vector>

namespace Brakka {

// Inactive copies of one template, kept under an owner. Taking from an empty pool makes a new copy;
// what is given back is deactivated and handed out again later.
class ObjectPool {
public:
    Platform::GameObject* Take(const std::shared_ptr<Platform::Template>& source,
                               Platform::Transform& owner) {
        while (!_inactive.empty()) {
            Platform::Ref<Platform::GameObject> first = _inactive.front();
            _inactive.erase(_inactive.begin());
            if (!first) continue; // destroyed while pooled
            first->SetActive(true);
            return first.Get();
        }
        if (!source) return nullptr;
        ++_created;
        return Platform::Instantiate(source, &owner);
    }
    void Give(Platform::GameObject& object) {
        object.SetActive(false);
        for (const auto& pooled : _inactive) {
            if (pooled.Get() == &object) return;
        }
        _inactive.emplace_back(&object);
    }
    int InactiveCount() const { return static_cast<int>(_inactive.size()); }
    // Copies made so far: stays put once the pool is warm.
    int CreatedCount() const { return _created; }

private:
    std::vector<Platform::Ref<Platform::GameObject>> _inactive;
    int _created = 0;
};

} // namespace Brakka

#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "utilities/collision_delegates/DelegateFireMode.h"
#include "utilities/collision_delegates/TagMask.h"

#include <cstdint>

namespace Platform {
class Collider;
}

namespace Tovel::CollisionDelegates {

// Turns the physics notifications on its own object into events, filtered by the other object's
// layer and tag and by whether the contact begins or ends.
class CollisionDelegateBase : public Platform::Component {
public:
    DelegateFireMode Mode() const { return mode; }
    void SetMode(DelegateFireMode value) { mode = value; }
    std::int32_t LayerMask() const { return layerMask; }
    void SetLayerMask(std::int32_t value) { layerMask = value; }
    const ::Tovel::CollisionDelegates::TagMask& TagMask() const { return tagMask; }
    void SetTagMask(const ::Tovel::CollisionDelegates::TagMask& value) { tagMask = value; }

    // Back to the authoring defaults of the masks.
    virtual void Reset() { InitializeMasks(); }
    // Every layer and every tag; the mode stays as it is.
    void InitializeMasks();
    // Whether the other collider's object passes the layer and tag filters.
    bool ShouldProceed(const Platform::Collider& other) const;

    static bool ContainsLayer(std::int32_t layerMask, int layer) {
        return BitmaskContainsValue(layerMask, layer);
    }
    // Whether bit (value modulo 32) is set.
    static bool BitmaskContainsValue(std::int32_t mask, int value);

    static void Describe(Platform::Fields<CollisionDelegateBase>& f) {
        f.Add("mode", &CollisionDelegateBase::mode)
            .Add("layerMask", &CollisionDelegateBase::layerMask)
            .Add("tagMask", &CollisionDelegateBase::tagMask);
    }

protected:
    CollisionDelegateBase() = default;

    DelegateFireMode mode = DelegateFireMode::OnEnter;
    std::int32_t layerMask = -1;
    ::Tovel::CollisionDelegates::TagMask tagMask = ::Tovel::CollisionDelegates::TagMask::Everything();
};

} // namespace Tovel::CollisionDelegates

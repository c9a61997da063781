/*
 * Hangs a collision relay on a ragdoll's body and plays a random sound for hard enough impacts.
 * Initialize attaches the relay, WhenCollided filters what it reports, and RemoveRelay takes it
 * off again when the body changes or the component is destroyed.
 */
#include "presentation/sound/RagdollHitSound.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <glm/geometric.hpp>

namespace Brakka {

void RagdollHitSound::Initialize(Platform::Rigidbody* newBody) {
    if (!newBody) return;
    RemoveRelay();
    body = newBody;
    auto* relay = newBody->GetGameObject().AddComponent<Tovel::CollisionDelegates::CollisionDelegate>();
    relay->OnCollision().AddListener(
        [this](const Platform::Collision& c, bool isEnter) { WhenCollided(c, isEnter); }, this);
    relay->SetMode(Tovel::CollisionDelegates::DelegateFireMode::OnEnter);
    collision = relay;
}

void RagdollHitSound::RemoveRelay() {
    auto* relay = collision.Get();
    collision = nullptr;
    if (!relay) return;
    // The listener captured a raw this, so it is taken off before the relay itself is destroyed.
    relay->OnCollision().RemoveAllListeners();
    relay->GetGameObject().GetWorld().Destroy(*relay);
}

void RagdollHitSound::WhenCollided(const Platform::Collision& hit, bool) {
    PlayRandomSound* player = sound.Get();
    if (glm::length(hit.impulse) >= minImpulse && player && player->CanPlay()) player->PlaySound();
}

} // namespace Brakka

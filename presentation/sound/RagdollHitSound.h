#pragma once

#include "presentation/sound/PlayRandomSound.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "utilities/collision_delegates/CollisionDelegate.h"

namespace Brakka {

// A thud when a ragdoll's body lands hard: a collision relay on the body plays the sound for
// impacts of at least minImpulse.
class RagdollHitSound : public Platform::Component {
public:
    void Initialize(Platform::Rigidbody* newBody);
    // Initialize with the body set in content.
    void InitializeWithBody() { Initialize(body.Get()); }
    void WhenCollided(const Platform::Collision& collision, bool isEnter);

    void OnDestroy() override { RemoveRelay(); }
    static void Describe(Platform::Fields<RagdollHitSound>& f) {
        f.Add("body", &RagdollHitSound::body)
            .Add("sound", &RagdollHitSound::sound)
            .Add("minImpulse", &RagdollHitSound::minImpulse);
        f.Method("Initialize", &RagdollHitSound::InitializeWithBody);
    }

    Platform::Ref<Platform::Rigidbody> body;
    Platform::Ref<PlayRandomSound> sound;
    float minImpulse = 500;

private:
    void RemoveRelay();

    Platform::Ref<Tovel::CollisionDelegates::CollisionDelegate> collision;
};

} // namespace Brakka

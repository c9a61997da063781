/*
 * Gives the presentation tests a common base: an engine on their own content folder, with the
 * component types registered before a test creates its objects. It also offers a health system at
 * a chosen maximum and a way to damage it by an exact amount. A hit goes through one shared
 * FixedHit component, which reports whatever number was last stored in it.
 */
#pragma once

#include "combat/health/BrakkaHealthSystem.h"
#include "combat/health/IDamaging.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/PhysicsTypesRegistry.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiRegistration.h"
#include "presentation/PresentationTypes.h"
#include "tests/support/EngineTest.h"
#include "utilities/collision_delegates/CollisionDelegateTypes.h"

#include <string>

namespace Brakka::Testing {

// Compares axis by axis with a tolerance of 0.0001, so rounding in transform arithmetic does not
// fail a test, and a failure names the axis.
inline void ExpectNear(const Platform::Vector3& actual, const Platform::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A fixed amount of damage, for hitting a health system by hand.
class FixedHit : public Platform::Component, public HealthSystems::IDamaging {
public:
    float Damage() const override { return damage; }
    float damage = 0;
};

// A headless engine on the presentation test content, with a fighter's health to show.
class PresentationTest : public ::Testing::EngineTest {
protected:
    explicit PresentationTest(bool headless = true)
        : ::Testing::EngineTest(std::string(BRAKKA_TEST_CONTENT_DIR) + "/presentation", headless) {
        Platform::RegisterAnimationTypes();
        Platform::RegisterRenderTypes();
        Platform::RegisterUiTypes();
        Platform::RegisterPhysicsTypes();
        Tovel::CollisionDelegates::RegisterCollisionDelegateTypes();
        RegisterPresentationTypes();
        hitter = CreateObject("Hitter").AddComponent<FixedHit>();
    }
    // Empties the resource cache so that assets loaded by one test are not handed to the next.
    // This runs before the base class's destructor.
    ~PresentationTest() override { Platform::Resources::ClearCache(); }

    // A fighter's health system, alive at full health.
    HealthSystems::BrakkaHealthSystem& MakeHealth(const std::string& name, float maxHealth = 100) {
        auto* health = CreateObject(name).AddComponent<HealthSystems::BrakkaHealthSystem>();
        HealthSystems::HealthConfig config;
        config.MaxHealth = maxHealth;
        health->Initialize(config);
        return *health;
    }
    // The damage has to be stored before TakeDamage, which receives only the hitter and not the
    // number. The value stays in the shared hitter until the next call overwrites it.
    void Hit(HealthSystems::BrakkaHealthSystem& health, float damage) {
        hitter->damage = damage;
        health.TakeDamage(hitter);
    }

    FixedHit* hitter = nullptr;
};

} // namespace Brakka::Testing

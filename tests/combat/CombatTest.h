/*
 * Base fixture for the combat tests: it starts the engine on a content root, registers the
 * component types that content can name, and offers helpers to spawn templates, fetch components
 * and load assets. State that outlives a single test (slow motion, input, the loaded save record,
 * the resource cache) is cleared on the way in, on the way out or both. Derived fixtures can spawn
 * in their own constructors because registration has finished by then.
 */
#pragma once

#include "combat/CombatMoveTypes.h"
#include "combat/CombatTypes.h"
#include "combat/SuperPunchTypes.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/FighterControlTypes.h"
#include "fighters/FighterTypes.h"
#include "fighters/input/InputHandler.h"
#include "flow/FlowTypes.h"
#include "persistence/GameSaver.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/PhysicsTypesRegistry.h"
#include "platform/ui/UiRegistration.h"
#include "tests/support/EngineTest.h"
#include "utilities/collision_delegates/CollisionDelegateTypes.h"
#include "utilities/slow_motion/SlowMotion.h"
#include "utilities/slow_motion/SlowMotionTypes.h"

#include <string>

namespace Testing {

// The headless engine on the combat test content (tests/content/combat): test fighters whose
// animators hold two small combos, a player with a dash and a touch area, an arena with a level.
class CombatTest : public EngineTest {
protected:
    CombatTest() : CombatTest(std::string(BRAKKA_TEST_CONTENT_DIR) + "/combat") {}
    explicit CombatTest(const std::string& contentRoot) : EngineTest(contentRoot) {
        // Content refers to components by type name, so registration has to come before the first
        // template or scene is loaded.
        Platform::RegisterAnimationTypes();
        Platform::RegisterPhysicsTypes();
        Platform::RegisterUiTypes();
        Tovel::CollisionDelegates::RegisterCollisionDelegateTypes();
        Tovel::TimeEffects::RegisterSlowMotionTypes();
        Brakka::RegisterFlowTypes();
        Brakka::RegisterFighterTypes();
        Brakka::RegisterCombatTypes();
        Brakka::RegisterFighterControlTypes();
        Brakka::RegisterCombatMoveTypes();
        Brakka::RegisterSuperPunchTypes();
        Tovel::TimeEffects::SlowMotion::Reset();
        Brakka::InputHandler::ResetState();
        Brakka::GameSaver::ForgetLoadedRecord();
    }
    ~CombatTest() override {
        Tovel::TimeEffects::SlowMotion::Reset();
        Brakka::GameSaver::ForgetLoadedRecord();
        // Members of the derived fixture, such as shared assets, are already destroyed when this
        // runs.
        Platform::Resources::ClearCache();
    }

    // Yaw is in degrees about the y axis: 0 faces +z, 180 faces -z. The name must be a template
    // under the content root.
    Platform::GameObject& Spawn(const std::string& templateName,
                                const Platform::Vector3& position = {0, 0, 0}, float yaw = 0) {
        auto source = Platform::Resources::LoadTemplate(templateName);
        return *Platform::Instantiate(source, position, Platform::Math::Euler({0, yaw, 0}));
    }
    template <class T> T& Get(Platform::GameObject& object) {
        T* component = object.GetComponent<T>();
        EXPECT_NE(component, nullptr);
        return *component;
    }
    // A bare health system standing at z on the arena's axis, at full health.
    Brakka::HealthSystems::BrakkaHealthSystem& CreateVictim(float z, float health) {
        Platform::GameObject& object = CreateObject("Victim");
        object.GetTransform().SetPosition({0, 0, z});
        auto* system = object.AddComponent<Brakka::HealthSystems::BrakkaHealthSystem>();
        Brakka::HealthSystems::HealthConfig config;
        config.MaxHealth = health;
        // Health starts at the config's MaxHealth, so this must run before the first hit.
        system->Initialize(config);
        return *system;
    }
    template <class T> std::shared_ptr<T> Asset(const std::string& name) {
        return Platform::Resources::Load<T>(name);
    }
};

} // namespace Testing

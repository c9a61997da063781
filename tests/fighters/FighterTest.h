/*
 * Base fixture that makes the fighter and combat types known and creates objects from named
 * templates for the tests built on it.
 */
#pragma once

#include "combat/CombatTypes.h"
#include "fighters/FighterTypes.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Resources.h"
#include "platform/physics/PhysicsTypesRegistry.h"
#include "tests/support/EngineTest.h"

#include <string>

namespace Testing {

// The headless engine on the fighters' test content, with the fighter and combat types known.
class FighterTest : public EngineTest {
protected:
    // Registration comes before any Spawn, since the templates are built from these types.
    FighterTest() : EngineTest(std::string(BRAKKA_TEST_CONTENT_DIR) + "/fighters") {
        Platform::RegisterAnimationTypes();
        Platform::RegisterPhysicsTypes();
        Brakka::RegisterFighterTypes();
        Brakka::RegisterCombatTypes();
    }
    // Runs before the base class is torn down, and leaves no cached template for the next test.
    ~FighterTest() override { Platform::Resources::ClearCache(); }

    Platform::GameObject& Spawn(const std::string& templateName,
                                const Platform::Vector3& position = {0, 0, 0}) {
        auto source = Platform::Resources::LoadTemplate(templateName);
        // No rotation, which leaves a fighter facing right.
        return *Platform::Instantiate(source, position, Platform::Quaternion(1, 0, 0, 0));
    }
};

} // namespace Testing

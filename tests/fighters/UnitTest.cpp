/*
 * Checks a fighter's Unit against objects spawned from named content: the health it sets up, its
 * links to a health bar and a level, its initialised flag and the limbs pinned to its bones. Where
 * the result depends on start-up work, a test steps frames between spawning and looking. Config is
 * one asset shared by units spawned from the same content, so a change made through one unit shows
 * through the other. The small component in the middle runs a coroutine that waits on a unit,
 * which lets the tests see when the wait ends.
 */
#include "fighters/Unit.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/MotionSolver.h"
#include "fighters/UnitLimbs.h"
#include "flow/LevelConfig.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "presentation/healthbar/HealthIndicator.h"
#include "tests/fighters/FighterTest.h"

namespace {

using Brakka::Unit;
using Platform::Vector3;

class UnitTest : public Testing::FighterTest {};

TEST_F(UnitTest, StartSetsUpHealthFromTheSharedConfig) {
    auto& first = Spawn("TestFighter");
    auto& second = Spawn("TestFighter", {0, 0, 3});
    // Health is set up at start, not while spawning, so a frame has to pass before the values are
    // read.
    StepFrames(1);
    Unit* a = first.GetComponent<Unit>();
    Unit* b = second.GetComponent<Unit>();
    ASSERT_TRUE(a && b && a->HealthSystem() && a->MotionSolver());
    EXPECT_EQ(a->HealthSystem(), first.GetComponent<Brakka::HealthSystems::BrakkaHealthSystem>());
    EXPECT_TRUE(a->HealthSystem()->IsAlive());
    EXPECT_EQ(a->HealthSystem()->Health(), 100); // max 80 plus extra 20
    EXPECT_FALSE(a->IsInitialized());
    EXPECT_EQ(a->GetLevelConfig(), nullptr);

    // One asset behind both: an upgrade made for one is seen by the other.
    ASSERT_EQ(a->UnitConfig(), b->UnitConfig());
    a->UnitConfig()->SetDamageCoefficient(2.5f);
    EXPECT_EQ(b->UnitConfig()->DamageCoefficient(), 2.5f);
    // The new extra health replaces the old 20 instead of adding to it: 80 + 70 = 150, where
    // adding would give 170. Running b's health set-up again brings its health in line with the
    // changed config.
    a->UnitConfig()->HealthConfig().ChangeExtraHealth(70);
    b->InitializeHealthSystem();
    EXPECT_EQ(b->HealthSystem()->Health(), 150);
}

TEST_F(UnitTest, ContentNamesTheFightersHealthBar) {
    // Registered before the spawn, so that the type name is known by the time the content is
    // built.
    Platform::TypeRegistry::Global().RegisterComponent<Brakka::HealthIndicator>("HealthIndicator");
    auto& fighter = Spawn("BarredDummy");
    Unit* unit = fighter.GetComponent<Unit>();
    ASSERT_NE(unit->Healthbar(), nullptr);
    // Compares the objects, to show that the link leads to the bar inside this fighter's own
    // hierarchy.
    EXPECT_EQ(&unit->Healthbar()->GetGameObject(), &fighter.GetTransform().Find("Bar")->GetGameObject());
}

TEST_F(UnitTest, AUnitWithoutHealthStartsWithoutIt) {
    auto& dummy = Spawn("Dummy");
    StepFrames(2);
    Unit* unit = dummy.GetComponent<Unit>();
    EXPECT_EQ(unit->HealthSystem(), nullptr);
    unit->InitializeHealthSystem(); // nothing to do, no failure
    EXPECT_EQ(Log().Count(Platform::LogLevel::Error), 0);
}

// Waits for a unit to be initialised and counts the frames it took.
class Waiter : public Platform::Component {
public:
    Platform::Routine WaitFor(Unit* unit) {
        // The routine is suspended here for as long as the unit's flag is unset, so done turns
        // true only after the wait has ended.
        co_await unit->WaitUntilInitialized();
        done = true;
    }
    bool done = false;
};

TEST_F(UnitTest, WaitingForInitialisationEndsOnceTheFlagIsSet) {
    auto& dummy = Spawn("Dummy");
    Unit* unit = dummy.GetComponent<Unit>();
    auto* waiter = dummy.AddComponent<Waiter>();
    waiter->StartRoutine(waiter->WaitFor(unit));
    StepFrames(3);
    EXPECT_FALSE(waiter->done);
    unit->Initialized();
    EXPECT_TRUE(unit->IsInitialized());
    // One frame is enough for the waiting routine to see the flag and run on to its end.
    StepFrames(1);
    EXPECT_TRUE(waiter->done);

    // Already initialised: done at the first test.
    auto* second = dummy.AddComponent<Waiter>();
    second->StartRoutine(second->WaitFor(unit));
    StepFrames(1);
    EXPECT_TRUE(second->done);
}

TEST_F(UnitTest, TheLevelLinkIsSetThroughTheLevelInterfaceAndDiesWithTheLevel) {
    auto& dummy = Spawn("Dummy");
    // Set through the interface and read back through Unit below, which shows that both work on
    // the same link and flag.
    Brakka::ILevelDependent* dependent = dummy.GetComponent<Unit>();
    auto& level = CreateObject("Level");
    auto* config = level.AddComponent<Brakka::LevelConfig>();
    dependent->SetLevelConfig(config);
    dependent->Initialized();
    EXPECT_EQ(dummy.GetComponent<Unit>()->GetLevelConfig(), config);
    EXPECT_TRUE(dummy.GetComponent<Unit>()->IsInitialized());
    // From here config points to a destroyed component, so the link may only be compared with
    // null.
    GetWorld().DestroyImmediate(level);
    EXPECT_EQ(dependent->GetLevelConfig(), nullptr);
}

TEST_F(UnitTest, LimbsAreFoundAndPinnedToTheirBones) {
    auto& fighter = Spawn("TestFighter", {0, 0, 2});
    StepFrames(1);
    auto* limbs = fighter.GetComponent<Brakka::UnitLimbs>();
    ASSERT_EQ(limbs->Limbs().size(), 1u);
    Brakka::UnitLimb* limb = limbs->Limbs()[0].Get();
    Platform::Transform& hand = *fighter.GetTransform().Find("Hips/Hand");
    EXPECT_EQ(limb->GetTransform().GetParent(), &hand);
    EXPECT_EQ(limb->GetTransform().GetLocalPosition(), Vector3(0, 0, 0));
    // With the hand as parent and a local offset of zero, both world positions must agree; the
    // tolerance leaves room for float rounding.
    const Vector3 expected = hand.GetPosition();
    const Vector3 actual = limb->GetTransform().GetPosition();
    EXPECT_NEAR(glm::distance(expected, actual), 0, 1e-5f);
}

} // namespace

/*
 * Checks when a player dashes to its target and when a punch pulls its target in, by driving the
 * components of a spawned player directly. In the dash tests an enemy is placed on the z axis, the
 * aim is set to it, a tap is handed to the dash, and stepped frames then carry the movement out.
 * The attraction tests feed times of a jab to the attractor, and to the damage component where the
 * progress of the hits matters. Positions are read after a step, since a call alone moves nobody.
 */
#include "combat/actions/PunchAction.h"
#include "combat/damage/AnimationDamage.h"
#include "fighters/MotionSolver.h"
#include "fighters/Unit.h"
#include "fighters/UnitAim.h"
#include "fighters/dash/DashToEnemy.h"
#include "fighters/dash/TargetAttractor.h"
#include "tests/combat/CombatTest.h"

using namespace Platform;
using namespace Brakka;
using Area = Brakka::InputHandler::InputArea;

namespace {

// The test player dashes at 6 units per second to targets 1 to 6 units away.
class DashTest : public Testing::CombatTest {
protected:
    DashTest() : player(Spawn("Player")), dash(Get<DashToEnemy>(player)), aim(Get<UnitAim>(player)) {}

    // The z is a world position, so a caller that wants an offset from the player has to add
    // PlayerZ() itself.
    Unit& EnemyAt(float z) { return Get<Unit>(Spawn("Fighter", {0, 0, z}, 180)); }
    float PlayerZ() { return player.GetTransform().GetPosition().z; }
    // Aims at the target and handles the tap as the player's input does.
    void TapAt(Unit* target) {
        // The aim comes first because the input carries only an area, not an enemy. The area is
        // Right even for targets at a negative z: the side comes from the target.
        aim.SetTarget(target);
        dash.HandleInput(Area::Right);
    }

    GameObject& player;
    DashToEnemy& dash;
    UnitAim& aim;
};

TEST_F(DashTest, DashesOnlyToTargetsInsideTheDistanceWindow) {
    struct Case {
        float z;
        bool dashes;
    };
    // Offsets from the player, who moves with every dash.
    const Case cases[] = {{0.5f, false}, {1.0f, true},  {6.0f, true},
                          {6.5f, false}, {-3.0f, true}, {-0.9f, false}};
    // Both ends of the window count as inside, and the distance has no sign: -3 dashes like 3
    // would.
    for (const Case& c : cases) {
        Unit& enemy = EnemyAt(PlayerZ() + c.z);
        TapAt(&enemy);
        EXPECT_EQ(dash.IsDashing(), c.dashes) << "target at " << c.z;
        EXPECT_EQ(dash.LastTarget() == &enemy, c.dashes);
        const auto side = c.z >= 0 ? MotionSolver::LookSide::Right : MotionSolver::LookSide::Left;
        EXPECT_EQ(Get<MotionSolver>(player).CurrentLookSide(), side)
            << "turned toward the target in any case";
        // Long enough for the longest dash: from 6 away there are 5 units to cover, about 0.83
        // seconds at 6 per second.
        StepSeconds(1.5f);
        GetWorld().DestroyImmediate(enemy.GetGameObject());
    }
}

TEST_F(DashTest, StopsTheMinimumDistanceShortAlongTheSideAxis) {
    Unit& enemy = EnemyAt(4);
    bool started = false;
    bool ended = false;
    dash._onDashActiveChanged.AddListener([&](bool active) { (active ? started : ended) = true; });
    TapAt(&enemy);
    EXPECT_TRUE(started);
    StepSeconds(1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(dash.IsDashing());
    EXPECT_NEAR(PlayerZ(), 3, 0.11f) << "1 short of the target, within one frame's step";
}

TEST_F(DashTest, ADashOfNoLengthStillTakesOneStep) {
    Unit& enemy = EnemyAt(1); // exactly the stop distance away
    TapAt(&enemy);
    EXPECT_TRUE(dash.IsDashing());
    StepFrames(3);
    EXPECT_FALSE(dash.IsDashing());
    // The length to travel is 1 - 1 = 0, yet the player ends 0.1 further on.
    EXPECT_NEAR(PlayerZ(), 6.0f / 60, 1e-3f) << "one frame at the dash speed";
}

TEST_F(DashTest, AFighterIsDashedToOnceInARow) {
    Unit& first = EnemyAt(3);
    Unit& second = EnemyAt(-3);
    TapAt(&first);
    StepSeconds(1);
    const float afterFirst = PlayerZ();
    TapAt(&first);
    EXPECT_FALSE(dash.IsDashing()) << "the same target again: no dash";

    // The player stands near z = 2, so this target is about 5 away on the other side.
    TapAt(&second);
    EXPECT_TRUE(dash.IsDashing());
    // Three frames cover about 0.3, so the dash is still under way and the first target is about
    // 1.3 away, inside the window.
    StepFrames(3);
    // A new target in range during the dash is remembered but starts no second dash.
    TapAt(&first);
    EXPECT_EQ(dash.LastTarget(), &first);
    StepSeconds(1.5f);
    EXPECT_LT(PlayerZ(), afterFirst - 2);
    // The first target is about 5 away again, well in range, so only its being the last target
    // holds the dash back.
    TapAt(&first);
    EXPECT_FALSE(dash.IsDashing());
}

class AttractionTest : public Testing::CombatTest {
protected:
    AttractionTest() : player(Spawn("Player")), attractor(Get<TargetAttractor>(player)) {
        jab = Asset<PunchAction>("Jab"); // pulls the target to 0.8, force 10; hits at 0.3 and 0.6
        StepFrames(1);
    }
    Unit& TargetAt(float z) {
        Unit& target = Get<Unit>(Spawn("Fighter", {0, 0, z}, 180));
        // ActionUpdate gets an action and a time but no target, so the target has to be known
        // through the aim.
        Get<UnitAim>(player).SetTarget(&target);
        StepFrames(1);
        return target;
    }
    float Z(Unit& unit) { return unit.GetTransform().GetPosition().z; }

    GameObject& player;
    TargetAttractor& attractor;
    std::shared_ptr<PunchAction> jab;
};

TEST_F(AttractionTest, PullsOnlyBeforeTheDueHitLands) {
    Unit& target = TargetAt(1.4f);
    auto& damage = Get<AnimationDamage>(player);
    damage.ActionStart(jab.get());
    // Force 10 over one frame of 1/60 second is about 0.17, less than a whole step, so the target
    // stops between 1.4 and 0.8.
    attractor.ActionUpdate(jab.get(), 0.1f);
    StepFrames(1);
    const float pulled = Z(target);
    EXPECT_LT(pulled, 1.4f);
    EXPECT_GT(pulled, 0.8f);

    attractor.ActionUpdate(jab.get(), 0.3f); // the first hit is due
    StepFrames(1);
    EXPECT_FLOAT_EQ(Z(target), pulled);

    damage.ActionUpdate(jab.get(), 0.3f);
    damage.ActionUpdate(jab.get(), 0.6f); // every hit dealt
    // The same time 0.1 pulled the target before. Only the damage component's state differs now,
    // so the attractor must heed the hits already dealt and not just the time.
    attractor.ActionUpdate(jab.get(), 0.1f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Z(target), pulled);
}

TEST_F(AttractionTest, ReachesAsFarAsTheRadiusAndLandsOnTheGoalWhenTheStepIsWhole) {
    struct Case {
        float z;
        bool pulled;
    };
    const Case cases[] = {{1.5f, true}, {1.6f, false}};
    auto config = std::make_shared<AttractionConfig>();
    config->SetForce(1000); // force x dt >= 1
    for (const Case& c : cases) {
        Unit& target = TargetAt(c.z);
        // Called without an action, so the hits play no part. With force 1000 the product is 1000
        // / 60, about 16.7, and the target still lands on 0.8 instead of shooting past it.
        attractor.Attract(*target.MotionSolver(), *player.GetComponent<MotionSolver>(), 0.8f, *config);
        StepFrames(1);
        EXPECT_NEAR(Z(target), c.pulled ? 0.8f : c.z, 1e-4f) << c.z;
        GetWorld().DestroyImmediate(target.GetGameObject());
    }
}

} // namespace

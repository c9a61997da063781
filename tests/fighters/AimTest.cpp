#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/MotionSolver.h"
#include "fighters/Unit.h"
#include "fighters/UnitAim.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "tests/fighters/FighterTest.h"

namespace {

using namespace Brakka;
using Side = MotionSolver::LookSide;
using Platform::Vector3;

const Vector3 kRight{0, 0, 1};
const Vector3 kLeft{0, 0, -1};

// The aiming fighter at z = 0, facing right, with its animator's target flag cleared.
class AimTest : public Testing::FighterTest {
protected:
    AimTest() {
        self = Fighter(0);
        aim = self->Aim();
        animator = self->GetGameObject().GetComponent<Platform::Animator>();
    }
    Unit* Fighter(float z) { return Spawn("Brawler", {0, 0, z}).GetComponent<Unit>(); }
    void Wall(float z) { Spawn("Wall", {0, 0, z}); }
    // Lets the colliders reach the physics world and the flag settle before a cast.
    void Settle() {
        StepFrames(3);
        animator->SetBool(UnitAim::HasTargetEnemy, false);
    }
    bool Flag() const { return animator->GetBool(UnitAim::HasTargetEnemy); }
    Side SolverSide() const { return self->MotionSolver()->CurrentLookSide(); }

    Unit* self = nullptr;
    UnitAim* aim = nullptr;
    Platform::Animator* animator = nullptr;
};

TEST_F(AimTest, ATapTurnsAndTakesTheFirstFighterAlongTheRay) {
    Unit* nearLeft = Fighter(-2);
    Fighter(-4); // further along the same side
    Unit* right = Fighter(3);
    Settle();
    EXPECT_EQ(aim->CurrentLookSide(), Side::Right);

    aim->FindTarget(kLeft * 5.0f); // the length of the direction does not matter
    EXPECT_EQ(aim->CurrentLookSide(), Side::Left);
    EXPECT_EQ(SolverSide(), Side::Left);
    EXPECT_EQ(aim->CurrentTarget(), nearLeft);
    EXPECT_EQ(aim->LastTarget(), nullptr);
    EXPECT_TRUE(Flag());

    aim->FindTarget(kRight);
    EXPECT_EQ(SolverSide(), Side::Right);
    EXPECT_EQ(aim->CurrentTarget(), right);
    EXPECT_EQ(aim->LastTarget(), nearLeft);
}

TEST_F(AimTest, ATapTowardNobodyClearsTheTargetButLeavesTheFlagTrue) {
    Unit* right = Fighter(3);
    Fighter(-12); // beyond the ray's length
    Settle();
    aim->FindTarget(kRight);
    ASSERT_EQ(aim->CurrentTarget(), right);
    animator->SetBool(UnitAim::HasTargetEnemy, false);

    aim->FindTarget(kLeft);
    EXPECT_EQ(aim->CurrentLookSide(), Side::Left);
    EXPECT_EQ(aim->CurrentTarget(), nullptr);
    EXPECT_EQ(aim->LastTarget(), right);
    EXPECT_TRUE(Flag());

    // Setting the same (empty) target again keeps the target before the latest real change.
    aim->SetTarget(nullptr);
    EXPECT_EQ(aim->LastTarget(), right);
}

TEST_F(AimTest, AWallInFrontHidesTheFighterBehindIt) {
    Wall(1.5f);
    Fighter(3);
    Settle();
    aim->FindTarget(kRight);
    EXPECT_EQ(aim->CurrentTarget(), nullptr);
    EXPECT_FALSE(aim->HasTargetAtDirection(kRight));

    // A wall on a layer outside the mask is not seen at all.
    aim->_raycastMask = 1 << Platform::Physics::NameToLayer("Fighters");
    aim->FindTarget(kRight);
    ASSERT_NE(aim->CurrentTarget(), nullptr);
    EXPECT_FLOAT_EQ(aim->CurrentTarget()->GetTransform().GetPosition().z, 3);
}

TEST_F(AimTest, LookingForATargetWithoutTurningCanLeaveTheFlagFalse) {
    Unit* left = Fighter(-3);
    Settle();
    aim->FindTarget(kLeft);
    ASSERT_EQ(aim->CurrentTarget(), left);
    animator->SetBool(UnitAim::HasTargetEnemy, true);

    EXPECT_FALSE(aim->HasTargetAtDirection(kRight));
    EXPECT_FALSE(Flag());
    EXPECT_EQ(aim->CurrentTarget(), left);         // unchanged
    EXPECT_EQ(aim->CurrentLookSide(), Side::Left); // no turning

    Unit* right = Fighter(4);
    StepFrames(3);
    EXPECT_TRUE(aim->HasTargetAtDirection(kRight));
    EXPECT_TRUE(Flag());
    EXPECT_EQ(aim->CurrentTarget(), right);
    EXPECT_EQ(aim->LastTarget(), left);
    EXPECT_EQ(aim->CurrentLookSide(), Side::Left);
}

TEST_F(AimTest, TheFighterKeepsFacingALivingTargetFromTheMinimumDistanceOn) {
    struct Case {
        float targetZ;
        bool alive, rotateToTarget, turns;
    } cases[] = {
        {-1.0f, true, true, true},   // exactly the minimum distance along z
        {-0.99f, true, true, false}, // closer
        {-3.0f, false, true, false}, // dead
        {-3.0f, true, false, false}, // following switched off
    };
    float offset = 100; // a fresh pair each time, well away from the others
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target at " << c.targetZ << (c.alive ? "" : ", dead")
                                        << (c.rotateToTarget ? "" : ", not following"));
        offset += 100;
        Unit* follower = Fighter(offset);
        Unit* target = Fighter(offset + c.targetZ);
        StepFrames(1);
        follower->Aim()->_rotateToTarget = c.rotateToTarget;
        target->HealthSystem()->SetIsAlive(c.alive);
        follower->Aim()->SetTarget(target);
        StepFrames(2);
        const Side expected = c.turns ? Side::Left : Side::Right;
        EXPECT_EQ(follower->Aim()->CurrentLookSide(), expected);
        EXPECT_EQ(follower->MotionSolver()->CurrentLookSide(), expected);
    }
}

TEST_F(AimTest, TheAimPushesASideToTheSolverOnlyWhenItsOwnSideChanges) {
    Settle();
    // Something else (a dash, a run) turns the solver; the aim does not notice.
    self->MotionSolver()->RotateToSide(Side::Left);
    aim->SetLookSide(kRight);
    EXPECT_EQ(SolverSide(), Side::Left);
    aim->FindTarget({0, 0, 0}); // z = 0 counts as the right side
    EXPECT_EQ(SolverSide(), Side::Left);
    aim->SetLookSide(kLeft);
    EXPECT_EQ(SolverSide(), Side::Left);
    EXPECT_EQ(aim->CurrentLookSide(), Side::Left);
}

TEST_F(AimTest, AFighterCreatedFacingLeftAimsLeft) {
    auto source = Platform::Resources::LoadTemplate("Brawler");
    auto* object = Platform::Instantiate(source, {0, 0, 50}, Platform::Math::Euler({0, 180, 0}));
    EXPECT_EQ(object->GetComponent<UnitAim>()->CurrentLookSide(), Side::Left);
}

} // namespace

/*
 * Casts rays along a fixed row of three unit boxes and checks which colliders are reported, in
 * what order and at what distance. The row is rebuilt for each test and stepped once before any
 * ray is cast. Expected numbers follow from the boxes' faces: seen from the origin, the near ones
 * lie at z 1.5, 3.5 and 5.5. Tests that are not about the trigger ignore it, filter it out by
 * layer or aim away from it.
 */
#include "tests/physics/PhysicsFixture.h"

using namespace Platform;
using namespace Testing;

namespace {

// A row along +z from the origin: a trigger at z 2, a fighter's box at z 4, a wall at z 6.
class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        AddBox(Place("Zone", {0, 0, 2}), {1, 1, 1}, true);
        GameObject& fighter = Place("Fighter", {0, 0, 4});
        fighter.SetLayer(3);
        AddBox(fighter, {1, 1, 1});
        // Being kinematic, the fighter does not fall during the step and stays at z 4. It is the
        // only one of the three with a body for a hit to report.
        AddBody(fighter, true);
        AddBox(Place("Wall", {0, 0, 6}), {1, 1, 1});
        Steps(1);
    }
    std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits)
            names.push_back(hit.collider->GetName());
        return names;
    }
};

// An explicit Collide or Ignore wins over the global switch, which is why those two cases set the
// switch the opposite way; UseGlobal follows it.
TEST_F(RaycastTest, TriggersStopTheRayOrLetItPass) {
    const struct {
        QueryTriggerInteraction triggers;
        bool globalHits;
        const char* first;
    } cases[] = {
        {QueryTriggerInteraction::Collide, false, "Zone"},
        {QueryTriggerInteraction::Ignore, true, "Fighter"},
        {QueryTriggerInteraction::UseGlobal, true, "Zone"},
        {QueryTriggerInteraction::UseGlobal, false, "Fighter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Physics::SetQueriesHitTriggers(c.globalHits);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10, Physics::AllLayers, c.triggers));
        EXPECT_EQ(hit.collider->GetName(), c.first);
    }
}

TEST_F(RaycastTest, FirstHitIsTheNearestWithPointAndDistance) {
    RaycastHit hit;
    // The direction has length 3, yet the distance is in world units: 3.5 to the near face of the
    // box, not 3.5 / 3. The normal points back towards the origin.
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 3}, hit, 10, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->GetName(), "Fighter");
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_NE(hit.rigidbody, nullptr);
}

// The ray comes from the far end, so sorting by distance reverses the order in which the boxes
// were made. It meets the faces at z 6.5, 4.5 and 2.5, at distances 3.5, 5.5 and 7.5.
TEST_F(RaycastTest, AllHitsComeNearestFirst) {
    const auto hits =
        Physics::RaycastAll({0, 0, 10}, {0, 0, -1}, 20, Physics::AllLayers, QueryTriggerInteraction::Collide);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Wall", "Fighter", "Zone"}));
    for (std::size_t i = 1; i < hits.size(); ++i)
        EXPECT_LT(hits[i - 1].distance, hits[i].distance);
}

TEST_F(RaycastTest, LayerMaskAndLengthLimitTheRay) {
    RaycastHit hit;
    // The nearest solid face is at 3.5, beyond a length of 3; the trigger at 1.5 is within reach
    // but ignored.
    EXPECT_FALSE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 3, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10, ~(1 << 3), QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->GetName(), "Wall");
    // Triggers count here, but the mask keeps layer 3 alone, so the zone in front is passed over
    // because of its layer.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10, 1 << 3, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->GetName(), "Fighter");
}

// The ray starts at the centre of the fighter's box, which is not reported, so the first hit is
// the wall behind it.
TEST_F(RaycastTest, RayStartingInsideAColliderPassesOutOfIt) {
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 4}, {0, 0, 1}, hit, 10, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->GetName(), "Wall");
}

TEST_F(RaycastTest, MovedStaticColliderIsFoundWhereItNowIs) {
    GameObject* wall = GetWorld().Find("Wall");
    wall->GetTransform().SetPosition({0, 0, -6});
    // The step comes between the move and the ray so that the query works from the wall's new
    // place.
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit, 10));
    EXPECT_EQ(hit.collider->GetName(), "Wall");
}

} // namespace

/*
 * Checks the components that turn physics events into callbacks, filtered by layer mask, tag mask
 * and fire mode. The trigger tests move a kinematic visitor in and out of a zone and compare a
 * text log of what the listener received. The collision tests drop a ball on a floor and read the
 * contact's impulse, directly or through an adapter that opens a gate. Moves take effect in the
 * physics steps that follow them, so steps come between a move and its check.
 */
#include "utilities/collision_delegates/CollisionDelegate.h"
#include "tests/physics/PhysicsFixture.h"
#include "utilities/activatable/ActivationAdapters.h"
#include "utilities/collision_delegates/TriggerDelegate.h"

using namespace Platform;
using namespace Testing;
using namespace Tovel::CollisionDelegates;

namespace {

class TriggerDelegateTest : public PhysicsTest {
protected:
    // A trigger zone with a delegate on it, and a kinematic visitor standing outside.
    void SetUp() override {
        GameObject& zone = Place("Zone", {0, 0, 0});
        AddBox(zone, {2, 2, 2}, true);
        zoneDelegate = zone.AddComponent<TriggerDelegate>();
        // Writing the direction and the name into one string lets a single vector comparison check
        // ends, names, order and count.
        zoneDelegate->OnTriggered().AddListener([this](Collider& other, bool entered) {
            raised.push_back((entered ? "in " : "out ") + other.GetName());
        });
        visitor = &Place("Visitor", {0, 0, -5});
        AddSphere(*visitor, 0.25f);
        AddBody(*visitor, true);
    }
    // Makes one full round trip and leaves the visitor outside, so calls can be repeated. The
    // three steps inside also let the overlap persist, which must not add further reports.
    void Visit() {
        visitor->GetTransform().SetPosition({0, 0, 0});
        Steps(3);
        visitor->GetTransform().SetPosition({0, 0, -5});
        Steps(2);
    }

    TriggerDelegate* zoneDelegate = nullptr;
    GameObject* visitor = nullptr;
    std::vector<std::string> raised;
};

TEST_F(TriggerDelegateTest, DefaultsReportEveryEntryAndNoExit) {
    // An arbitrary layer and tag show that the default masks let them through. Two visits give two
    // entries, and the missing "out" shows that the default mode leaves exits unreported.
    visitor->SetLayer(17);
    visitor->SetTag("Enemy");
    Visit();
    Visit();
    EXPECT_EQ(raised, (std::vector<std::string>{"in Visitor", "in Visitor"}));
}

TEST_F(TriggerDelegateTest, ModesChooseTheEndsReported) {
    const struct {
        DelegateFireMode mode;
        std::vector<std::string> expected;
    } cases[] = {
        {DelegateFireMode::OnEnterAndExit, {"in Visitor", "out Visitor"}},
        {DelegateFireMode::OnEnter, {"in Visitor"}},
        {DelegateFireMode::OnExit, {"out Visitor"}},
        {DelegateFireMode::Never, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The delegate and log are shared by the cases, so the log is emptied before each visit.
        raised.clear();
        zoneDelegate->SetMode(c.mode);
        Visit();
        EXPECT_EQ(raised, c.expected);
    }
}

TEST_F(TriggerDelegateTest, LayerAndTagFilters) {
    const struct {
        const char* label;
        int layer;
        // Bit n stands for layer n: layer 8 is 1 << 8 = 256, while 255 covers layers 0 to 7. For
        // tags, a mask of 0 rejects even a listed tag, -1 accepts without looking at the list, and
        // 1 goes by the list.
        std::int32_t layerMask;
        TagMask tags;
        bool accepted;
    } cases[] = {
        {"layer 8 in mask 256", 8, 256, TagMask::Everything(), true},
        {"layer 8 outside mask 255", 8, 255, TagMask::Everything(), false},
        {"mask 0 rejects a listed tag", 0, -1, {0, {"Player"}}, false},
        {"mask -1 accepts with no tags listed", 0, -1, {-1, {}}, true},
        {"listed tag", 0, -1, {1, {"Enemy", "Player"}}, true},
        {"unlisted tag", 0, -1, {1, {"Enemy"}}, false},
    };
    // The tag stays the same throughout, so the outcome depends on the layer and masks, which are
    // set anew for each case.
    visitor->SetTag("Player");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        raised.clear();
        visitor->SetLayer(c.layer);
        zoneDelegate->SetLayerMask(c.layerMask);
        zoneDelegate->SetTagMask(c.tags);
        Visit();
        EXPECT_EQ(!raised.empty(), c.accepted);
    }
}

TEST_F(TriggerDelegateTest, ColliderInsideWhenTheDelegateIsEnabledIsReportedOnceByStay) {
    zoneDelegate->SetEnabled(false);
    visitor->GetTransform().SetPosition({0, 0, 0});
    Steps(3); // the entry happens while nobody listens
    EXPECT_TRUE(raised.empty());

    zoneDelegate->SetEnabled(true);
    // Being already inside, the visitor causes no new entry, so the report has to come from the
    // stay events. Five steps must still give one report, which is what the triggered state is
    // for.
    Steps(5);
    EXPECT_EQ(raised, (std::vector<std::string>{"in Visitor"}));
    EXPECT_TRUE(zoneDelegate->Triggered());
}

TEST_F(TriggerDelegateTest, RejectedStayDoesNotCountAsTriggered) {
    zoneDelegate->SetEnabled(false);
    visitor->GetTransform().SetPosition({0, 0, 0});
    visitor->SetTag("Enemy");
    // The visitor's tag is not on this list, so its stays are rejected once the delegate is
    // enabled.
    zoneDelegate->SetTagMask({1, {"Player"}});
    Steps(2);
    zoneDelegate->SetEnabled(true);
    Steps(2);
    // If a rejected stay set this state, the visitor would count as reported already and the later
    // accepted stay would be dropped.
    EXPECT_FALSE(zoneDelegate->Triggered());
    visitor->SetTag("Player"); // now accepted: the next stay reports it
    Steps(2);
    EXPECT_EQ(raised, (std::vector<std::string>{"in Visitor"}));
}

TEST(CollisionDelegateMasks, BitsAndResets) {
    // 256 is 1 << 8. Layer 40 wraps to 40 - 32 = 8 and so finds the same bit.
    EXPECT_TRUE(CollisionDelegateBase::BitmaskContainsValue(256, 8));
    EXPECT_TRUE(CollisionDelegateBase::BitmaskContainsValue(256, 40)); // layer numbers wrap at 32
    EXPECT_FALSE(CollisionDelegateBase::ContainsLayer(255, 8));
    // -1 has all 32 bits set, including the sign bit that stands for layer 31.
    EXPECT_TRUE(CollisionDelegateBase::ContainsLayer(-1, 31));
    EXPECT_TRUE(TagMask::ContainsString({"A", "B"}, "B"));
    EXPECT_FALSE(TagMask::ContainsString({"A", "B"}, "b")); // ordinal comparison
    EXPECT_EQ(TagMask::Everything().mask, -1);
    EXPECT_EQ(TagMask::Everything().tags, std::vector<std::string>{"Everything"});
}

// Adds no scene of its own; the tests build what they need.
class CollisionDelegateTest : public PhysicsTest {};

TEST_F(CollisionDelegateTest, ReportsContactsWithTheirImpulse) {
    Floor();
    GameObject& ball = Place("Ball", {0, 1, 0});
    AddSphere(ball, 0.25f);
    AddBody(ball, false, 2);
    auto* relay = ball.AddComponent<CollisionDelegate>();
    // The default mode of a delegate may leave out exits, and the last check needs one.
    relay->SetMode(DelegateFireMode::OnEnterAndExit);
    std::vector<std::pair<std::string, bool>> raised;
    float impulse = 0;
    relay->OnCollision().AddListener([&](const Collision& c, bool entered) {
        raised.emplace_back(c.collider->GetName(), entered);
        // Stored on entry alone, so the exit cannot overwrite the landing's value.
        if (entered) impulse = glm::length(c.impulse);
    });
    // The 0.75 m fall takes about 0.4 s; the ball then rests for the remaining second, and that
    // lasting contact must not be reported again.
    StepSeconds(1.5f);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], (std::pair<std::string, bool>{"Floor", true}));
    EXPECT_GT(impulse, 0.0f);

    ball.GetTransform().SetPosition({0, 3, 0}); // lifted off: the contact ends
    Steps(2);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[1], (std::pair<std::string, bool>{"Floor", false}));
}

TEST_F(CollisionDelegateTest, AHardEnoughLandingOpensAGate) {
    // A ball of 2 kg dropped 0.75 m lands with an impulse of several newton-seconds.
    const struct {
        // The landing speed is about 3.8 m/s, so 2 kg gives roughly 7.7 Ns: well above 0.5 and far
        // below 1000.
        float minImpulse;
        bool opens;
    } cases[] = {{0.5f, true}, {1000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minImpulse);
        GameObject& floor = Floor();
        auto* gate = Place("Gate", {5, 0, 0}).AddComponent<Tovel::Activation::Activatable>();
        GameObject& ball = Place("Ball", {0, 1, 0});
        AddSphere(ball, 0.25f);
        AddBody(ball, false, 2);
        auto* opener = ball.AddComponent<Tovel::Activation::CallActivatableOnCollision>();
        // The gate and threshold must be in place before the steps below, during which the landing
        // happens.
        opener->activatable = gate;
        opener->minImpulse = c.minImpulse;
        StepSeconds(1.5f);
        EXPECT_EQ(gate->CurrentActive, c.opens);
        // The next case builds the same scene in the same world, so leftover objects would overlap
        // the new ones and disturb its landing.
        GetWorld().DestroyImmediate(ball);
        GetWorld().DestroyImmediate(gate->GetGameObject());
        GetWorld().DestroyImmediate(floor);
    }
}

TEST_F(CollisionDelegateTest, ResetInitialisesTheMasksButNotTheMode) {
    GameObject& object = Place("Relay", {0, 0, 0});
    auto* relay = object.AddComponent<CollisionDelegate>();
    // The mode, layer mask and tag mask are all moved off their defaults first, so the checks can
    // tell a reset value from an untouched one.
    relay->SetMode(DelegateFireMode::Never);
    relay->SetLayerMask(3);
    relay->SetTagMask({1, {"Enemy"}});
    relay->Reset();
    EXPECT_EQ(relay->Mode(), DelegateFireMode::Never);
    EXPECT_EQ(relay->LayerMask(), -1);
    EXPECT_EQ(relay->TagMask().mask, -1);
}

} // namespace

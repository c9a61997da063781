#include "tests/physics/PhysicsFixture.h"

#include <functional>

using namespace Platform;
using namespace Testing;

namespace {

// Runs an action the first time its object hears a trigger enter, then records like any other.
class EnterAction : public Recorder {
public:
    std::function<void(Collider&)> action;
    void OnTriggerEnter(Collider& other) override {
        Recorder::OnTriggerEnter(other);
        if (auto run = std::exchange(action, nullptr)) run(other);
    }
};

// A component that overrides no physics hook: it must never be asked.
class Bystander : public Component {};

class ContactDeliveryTest : public PhysicsTest {
protected:
    GameObject& Zone(const std::string& name = "Zone") {
        GameObject& zone = Place(name, {0, 0, 0});
        AddBox(zone, {2, 2, 2}, true);
        return zone;
    }
    GameObject& Mover(const std::string& name, const Vector3& at) {
        GameObject& mover = Place(name, at);
        AddSphere(mover, 0.25f);
        AddBody(mover, true);
        return mover;
    }
};

TEST_F(ContactDeliveryTest, OnlyComponentsThatHandleNotificationsAreListened) {
    GameObject& zone = Zone();
    zone.AddComponent<Bystander>();
    zone.AddComponent<Recorder>();
    ASSERT_EQ(zone.PhysicsListeners().size(), 1u); // the collider and the bystander override nothing
    EXPECT_EQ(zone.Components().size(), 3u);
}

TEST_F(ContactDeliveryTest, HandlersChangingTheirObjectMidDeliveryAreSafe) {
    struct Case {
        const char* name;
        // What the first handler does to the rest of the zone's components (or the visitor).
        std::function<void(World&, GameObject& zone, Recorder& later, GameObject& mover)> act;
        // What the later recorder hears on the first step and the step after.
        std::vector<std::string> laterHears;
    };
    const std::vector<Case> cases = {
        {"nothing", [](World&, GameObject&, Recorder&, GameObject&) {}, {"enter Mover", "stay Mover"}},
        {"disables the later recorder",
         [](World&, GameObject&, Recorder& later, GameObject&) { later.SetEnabled(false); },
         {}},
        {"destroys the later recorder now",
         [](World& world, GameObject&, Recorder& later, GameObject&) { world.DestroyImmediate(later); },
         {}},
        {"adds a recorder (it hears the next step)",
         [](World&, GameObject& zone, Recorder&, GameObject&) { zone.AddComponent<Recorder>(); },
         {"enter Mover", "stay Mover"}},
        {"destroys the visitor now",
         [](World& world, GameObject&, Recorder&, GameObject& mover) { world.DestroyImmediate(mover); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& zone = Zone();
        auto* first = zone.AddComponent<EnterAction>();
        auto* later = zone.AddComponent<Recorder>();
        GameObject& mover = Mover("Mover", {0, 0, 0});
        Ref<Recorder> laterRef(later);
        first->action = [&, later](Collider&) { c.act(GetWorld(), zone, *later, mover); };
        Steps(2);
        EXPECT_EQ(first->events.front(), "enter Mover");
        if (laterRef) {
            EXPECT_EQ(laterRef->events, c.laterHears);
        }
        GetWorld().DestroyImmediate(zone);
        if (GameObject* left = GetWorld().Find("Mover")) GetWorld().DestroyImmediate(*left);
        Steps(1);
    }
}

TEST_F(ContactDeliveryTest, AHandlerDestroyingItsOwnObjectEndsTheDeliveryToIt) {
    GameObject& zone = Zone();
    auto* first = zone.AddComponent<EnterAction>();
    zone.AddComponent<Recorder>();
    Mover("Mover", {0, 0, 0});
    first->action = [this, &zone](Collider&) { GetWorld().DestroyImmediate(zone); };
    Steps(3);
    EXPECT_EQ(GetWorld().Find("Zone"), nullptr);
    EXPECT_EQ(Physics().TouchingPairCount(), 0);
}

TEST_F(ContactDeliveryTest, ATriggerWhoseLayerIgnoresAnotherNeverPairsWithIt) {
    Physics::IgnoreLayerCollision(9, 10);
    GameObject& zone = Zone();
    zone.SetLayer(9);
    auto* zoneEvents = zone.AddComponent<Recorder>();
    GameObject& ignored = Mover("Ignored", {0, 0, 0});
    ignored.SetLayer(10);
    GameObject& met = Mover("Met", {0, 0.3f, 0});
    met.SetLayer(11);
    Steps(3);
    EXPECT_EQ(zoneEvents->Count("enter Ignored"), 0);
    EXPECT_EQ(zoneEvents->Count("enter Met"), 1);
    EXPECT_EQ(Physics().TouchingPairCount(), 1);
    Physics::ResetSettings();
}

// Pairs are told in the order their colliders were made, whatever order the simulation finds
// them in, and each pair's enter, stays and exit come in that order.
TEST_F(ContactDeliveryTest, NotificationsKeepTheOrderOfThePairsAndOfTheirEvents) {
    GameObject& zone = Zone();
    auto* zoneEvents = zone.AddComponent<Recorder>();
    GameObject& a = Mover("A", {0, 0, 9});
    Mover("B", {0, 0, 0.6f});
    GameObject& c = Mover("C", {0, 0, -0.6f});
    Steps(1);
    EXPECT_EQ(zoneEvents->events, (std::vector<std::string>{"enter B", "enter C"}));
    zoneEvents->events.clear();
    a.GetTransform().SetPosition({0, 0, 0});
    c.GetTransform().SetPosition({0, 0, -9});
    Steps(2);
    EXPECT_EQ(zoneEvents->events,
              (std::vector<std::string>{"enter A", "stay B", "exit C", "stay A", "stay B"}));
}

} // namespace

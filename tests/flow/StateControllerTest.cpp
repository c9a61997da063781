/*
 * Checks how a state controller turns its lists into active and inactive objects, with the lists
 * built in code instead of read from a scene. Create fills them and then activates the host, which
 * is when the controller builds its sets, so the lists must be complete by then. The tests set
 * states and read the active flags of plain objects, the calls that reach a gate, and the enabling
 * of a component. The numbers in the lists are GameState values: 0 is Idle, 1 StartScreen, 2 Game
 * and 3 FinishScreen.
 */
#include "FlowFixture.h"

#include "flow/GameState.h"
#include "utilities/activatable/Activatable.h"

namespace Brakka::Testing {
namespace {

using Tovel::Activation::Activatable;
using Tovel::States::StateObjectInfo;
using Tovel::States::StateObjectMode;
using Mode = StateObjectMode::ObjectMode;

// Counts the callbacks, which shows switches along the way that the final enabled flag would hide.
class Counter : public Platform::Component {
public:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0;
    int disables = 0;
};

// A controller built in code over three plain objects, one gated object and one component.
class StateControllerTest : public FlowTest {
protected:
    StateControllerTest() {
        a = &CreateObject("A");
        b = &CreateObject("B");
        c = &CreateObject("C");
        gated = &CreateObject("Gated");
        gate = gated->AddComponent<Activatable>();
        gate->OnActivationChanged().AddListener([this](bool v) { gateCalls.push_back(v); });
        holder = &CreateObject("Holder");
        counter = holder->AddComponent<Counter>();
        host = &CreateObject("Controller", nullptr);
        // The host is made inactive before the component is added; on an active object the
        // controller would be created at once, while its lists are still empty.
        host->SetActive(false);
        controller = host->AddComponent<GameStateController>();
    }
    // An entry fills one of the two references and leaves the other null; the mode tells which one
    // applies.
    static StateObjectMode Object(Platform::GameObject* o) { return {Mode::Object, o, nullptr, ""}; }
    static StateObjectMode Behaviour(Platform::Component* c) { return {Mode::Behaviour, nullptr, c, ""}; }
    void Create(std::vector<StateObjectInfo> info) {
        controller->stateInfo = std::move(info);
        host->SetActive(true); // created now: the sets are built from the lists
    }

    Platform::GameObject *a, *b, *c, *gated, *holder, *host;
    Activatable* gate;
    Counter* counter;
    GameStateController* controller;
    std::vector<bool> gateCalls;
};

TEST_F(StateControllerTest, CreationAppliesNothingAndTheFirstTransitionSetsEveryListedEntry) {
    Create({{0, {Object(a), Object(gated)}}, {1, {Object(b), Object(a)}}, {2, {Behaviour(counter)}}});
    // The lists name a, gated, b, a again and the counter: five entries, of which four differ.
    EXPECT_EQ(controller->ObjectsSet().Size(), 4u) << "a listed twice counts once";
    EXPECT_TRUE(a->IsActiveSelf() && b->IsActiveSelf() && c->IsActiveSelf());
    EXPECT_TRUE(gateCalls.empty());

    std::vector<GameState> raised;
    controller->OnStateChanged.AddListener([&](GameState s) { raised.push_back(s); });
    // Idle lists a and gated, so b and the counter, listed only for other states, are switched
    // off.
    ASSERT_TRUE(controller->SetNewState(GameState::Idle));
    EXPECT_TRUE(a->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveSelf());
    EXPECT_TRUE(c->IsActiveSelf()) << "unlisted objects are never touched";
    EXPECT_EQ(gateCalls, (std::vector<bool>{true})) << "a gated object is told through its gate";
    EXPECT_TRUE(gated->IsActiveSelf());
    EXPECT_FALSE(counter->IsEnabled()) << "a component entry toggles only the component";
    EXPECT_TRUE(holder->IsActiveSelf());
    EXPECT_EQ(raised, (std::vector<GameState>{GameState::Idle}));
}

TEST_F(StateControllerTest, ATransitionTouchesOnlyWhatChanges) {
    Create({{0, {Object(a), Object(gated)}}, {1, {Object(b), Object(a)}}, {2, {Behaviour(counter)}}});
    controller->SetNewState(GameState::Idle);
    const int disablesBefore = counter->disables;
    // The controller does not look at the objects' real flags when the state stays the same, so
    // this outside change survives the repeated transition.
    a->SetActive(false); // someone else hides a while its state is current
    controller->SetNewState(GameState::Idle);
    EXPECT_FALSE(a->IsActiveSelf()) << "the same state again does not reactivate it";
    a->SetActive(true);

    std::vector<GameState> raised;
    controller->OnStateChanged.AddListener([&](GameState s) { raised.push_back(s); });
    controller->SetNewState(GameState::StartScreen);
    EXPECT_TRUE(a->IsActiveSelf());
    EXPECT_TRUE(b->IsActiveSelf());
    // Both lists contain a, so it is left alone. The gated object is listed only for Idle and is
    // told false once.
    EXPECT_EQ(gateCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(counter->disables, disablesBefore) << "already inactive entries are not deactivated again";
    controller->SetNewState(GameState::StartScreen);
    EXPECT_EQ(gateCalls.size(), 2u);
    // The event goes out for the repeated state as well, although no object was touched.
    EXPECT_EQ(raised, (std::vector<GameState>{GameState::StartScreen, GameState::StartScreen}));
    EXPECT_EQ(controller->CurrentState(), GameState::StartScreen);

    controller->SetNewState(GameState::Game);
    EXPECT_TRUE(counter->IsEnabled());
    EXPECT_FALSE(a->IsActiveSelf() || b->IsActiveSelf());
}

TEST_F(StateControllerTest, OnlyTheFirstListOfAStateCountsAndAnUnknownStateChangesNothing) {
    Create({{0, {Object(a)}}, {0, {Object(b)}}, {1, {Object(c)}}});
    controller->SetNewState(GameState::Idle);
    EXPECT_TRUE(a->IsActiveSelf());
    // Objects start active and unlisted ones are not touched, so b has been switched off: its list
    // is ignored for the state, but the entry still belongs to the controller's set.
    EXPECT_FALSE(b->IsActiveSelf());

    int raised = 0;
    controller->OnStateChanged.AddListener([&](GameState) { ++raised; });
    EXPECT_FALSE(controller->SetNewState(GameState::FinishScreen));
    EXPECT_TRUE(Log().Contains("no list for state 3", Platform::LogLevel::Error));
    EXPECT_EQ(controller->CurrentState(), GameState::Idle);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(a->IsActiveSelf());
}

TEST_F(StateControllerTest, EntriesAreTheSameWhenTheirHashesAre) {
    // A scene object whose identity is a component's identity + 17 collides with it.
    Platform::Component* component = counter;
    Platform::GameObject* twin = nullptr;
    // New objects are created until one happens to get the wanted identity. The limit of 100 keeps
    // a miss from looping forever, and the assertion below reports it.
    for (int i = 0; i < 100 && !twin; ++i) {
        Platform::GameObject& o = CreateObject("Twin" + std::to_string(i));
        if (o.GetInstanceID() == component->GetInstanceID() + 17) twin = &o;
    }
    ASSERT_NE(twin, nullptr);
    // The entries differ in mode and in what they refer to, yet compare equal because equality
    // goes by the hash alone.
    EXPECT_EQ(Object(twin), Behaviour(component));
    EXPECT_FALSE(Object(a) == Behaviour(counter));
    Create({{0, {Object(twin), Behaviour(component)}}});
    // The set uses the same equality, so the twin and the component collapse into one entry.
    EXPECT_EQ(controller->ObjectsSet().Size(), 1u);

    StateObjectMode empty = Object(nullptr);
    Platform::GameObject& other = CreateObject("Other");
    // Follows the same order as Create: inactive first, then the lists, then activation, so the
    // empty entry is met while the set is being built.
    other.SetActive(false);
    auto* second = other.AddComponent<GameStateController>();
    second->stateInfo = {{0, {empty, Object(a)}}};
    other.SetActive(true);
    EXPECT_EQ(second->ObjectsSet().Size(), 1u) << "an entry that refers to nothing is left out";
    EXPECT_TRUE(Log().Contains("refers to nothing", Platform::LogLevel::Error));
}

} // namespace
} // namespace Brakka::Testing

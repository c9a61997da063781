/*
 * Exercises small scene components one at a time: switchers, parent changers, followers, an
 * invertor, a camera-facing object and the letterbox. Each test builds a few objects, sets the
 * component's fields by hand, calls it or steps frames, and compares active flags or positions.
 * Where visibility matters, a gate ties an Activatable to its object's active flag, so the flag
 * shows what the component asked for. Some effects are checked without stepping a frame, which
 * pins them to the call itself.
 */
#include "flow/BrakkaLevel.h"
#include "flow/LevelStage.h"
#include "platform/render/Camera.h"
#include "presentation/scene/AlwaysLookAtCamera.h"
#include "presentation/scene/BlackLinesHolder.h"
#include "presentation/scene/BoolInvertor.h"
#include "presentation/scene/ChangeParent.h"
#include "presentation/scene/DisableOnAwake.h"
#include "presentation/scene/MoveObjectByObject.h"
#include "presentation/scene/ObjectsSwitcher.h"
#include "presentation/scene/ParentSwitcher.h"
#include "presentation/scene/SimpleFollower.h"
#include "tests/presentation/PresentationTest.h"

#include <glm/geometric.hpp>
#include <vector>

using namespace Platform;
using namespace Brakka;
using Brakka::Testing::ExpectNear;
using Tovel::Activation::Activatable;

namespace {

class SceneBehavioursTest : public Brakka::Testing::PresentationTest {
protected:
    // A gate that shows or hides its own object.
    Activatable& Gate(const std::string& name, bool active) {
        GameObject& object = CreateObject(name);
        auto* gate = object.AddComponent<Activatable>();
        // The capture refers to the world's object, not to the local name, so it stays valid after
        // this function returns for as long as that object exists.
        gate->OnActivationChanged().AddListener([&object](bool on) { object.SetActive(on); }, this);
        // The starting state is set on the object directly, without a call to the gate, and after
        // the listener is in place.
        object.SetActive(active);
        return *gate;
    }
};

TEST_F(SceneBehavioursTest, TheObjectsSwitcherShowsOneOfTwoAndSwitchingTwiceRestoresBoth) {
    struct Case {
        bool first, second;
    };
    // Covers one shown, neither shown and both shown. Switch flips each gate by itself: {true,
    // true} becomes {false, false} and then {true, true} again, whereas ShowFirst and ShowSecond
    // force exactly one on from any of these starts.
    for (const Case& start : std::vector<Case>{{true, false}, {false, false}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << start.first << start.second);
        Activatable& first = Gate("First", start.first);
        Activatable& second = Gate("Second", start.second);
        auto* switcher = CreateObject("Switcher").AddComponent<ObjectsSwitcher>();
        switcher->_first = &first;
        switcher->_second = &second;
        switcher->Switch();
        EXPECT_EQ(first.GetGameObject().IsActiveSelf(), !start.first);
        EXPECT_EQ(second.GetGameObject().IsActiveSelf(), !start.second);
        switcher->Switch();
        EXPECT_EQ(first.GetGameObject().IsActiveSelf(), start.first);
        EXPECT_EQ(second.GetGameObject().IsActiveSelf(), start.second);
        switcher->ShowSecond();
        EXPECT_FALSE(first.GetGameObject().IsActiveSelf());
        EXPECT_TRUE(second.GetGameObject().IsActiveSelf());
        switcher->ShowFirst();
        EXPECT_TRUE(first.GetGameObject().IsActiveSelf());
        EXPECT_FALSE(second.GetGameObject().IsActiveSelf());
    }
}

TEST_F(SceneBehavioursTest, TheParentSwitcherCentresUnderTheNewParentAndReturnsToItsPlace) {
    GameObject& base = CreateObject("Fighter");
    base.GetTransform().SetPosition({1, 0, 5});
    GameObject& hips = CreateObject("Hips");
    hips.GetTransform().SetPosition({3, 1, -2});
    // Created under its parent from the outset, because the switcher takes the parent it finds as
    // its base.
    GameObject& bar = CreateObject("Bar", &base.GetTransform());
    bar.GetTransform().SetLocalPosition({0.2f, 2.2f, 0.1f});
    auto* switcher = bar.AddComponent<ParentSwitcher>();
    switcher->NewParent = &hips;
    EXPECT_EQ(switcher->BaseParent.Get(), &base) << "the parent it was created under";

    switcher->SwitchToNew();
    EXPECT_EQ(bar.GetTransform().GetParent(), &hips.GetTransform());
    // Only the height survives the move. The bar stood at world (1.2, 2.2, 5.1); x and z are
    // centred on the hips, and y becomes 2.2 - 1 = 1.2 under hips at height 1.
    ExpectNear(bar.GetTransform().GetLocalPosition(), {0, 1.2f, 0});
    switcher->SwitchToBase();
    EXPECT_EQ(bar.GetTransform().GetParent(), &base.GetTransform());
    // Going back restores the stored local position and does not keep the world one, which would
    // have left the bar centred over the hips.
    ExpectNear(bar.GetTransform().GetLocalPosition(), {0.2f, 2.2f, 0.1f});
}

TEST_F(SceneBehavioursTest, ChangeParentMovesKeepingTheWorldPositionOrResets) {
    GameObject& holder = CreateObject("Holder");
    holder.GetTransform().SetPosition({0, 4, 0});
    GameObject& item = CreateObject("Item");
    // Kept inactive until newParent and the flags are set, since the move happens as the item is
    // switched on at the end of this setup.
    item.SetActive(false);
    item.GetTransform().SetPosition({1, 1, 1});
    item.GetTransform().SetEulerAngles({0, 90, 0});
    auto* change = item.AddComponent<ChangeParent>();
    change->newParent = &holder;
    change->onStart = true;
    change->_resetLocalTransform = true;
    item.SetActive(true);
    EXPECT_EQ(item.GetTransform().GetParent(), &holder.GetTransform());
    ExpectNear(item.GetTransform().GetPosition(), {0, 4, 0}); // reset under its new parent when created

    item.GetTransform().SetLocalPosition({2, 0, 0});
    change->Unparent();
    EXPECT_EQ(item.GetTransform().GetParent(), nullptr);
    // Leaving the parent keeps the world position: local (2, 0, 0) under a holder at (0, 4, 0) is
    // (2, 4, 0).
    ExpectNear(item.GetTransform().GetPosition(), {2, 4, 0});
    change->Execute();
    // Execute keeps the world position too, although _resetLocalTransform is still set: (2, 4, 0)
    // less the holder's (0, 4, 0) gives (2, 0, 0). A reset would have given zero.
    ExpectNear(item.GetTransform().GetLocalPosition(), {2, 0, 0});
    change->UnparentAndResetTransform();
    // With no parent left, a zeroed local position is the world's origin, not the holder's place.
    ExpectNear(item.GetTransform().GetPosition(), {0, 0, 0});
}

TEST_F(SceneBehavioursTest, FollowersTrackTheirTargetAndOneCanGoBackWhenSwitchedOff) {
    GameObject& target = CreateObject("Target");
    GameObject& follower = CreateObject("Follower");
    auto* follow = follower.AddComponent<SimpleFollower>();
    follow->_target = &target;
    follow->_offset = {0, 2, 0};
    GameObject& moved = CreateObject("Moved");
    moved.GetTransform().SetPosition({5, 0, 0});
    GameObject& mover = CreateObject("Mover");
    auto* move = mover.AddComponent<MoveObjectByObject>();
    move->_target = &target;
    move->_moveThis = &moved;
    move->_resetonDisable = true;
    // Lets both components run once before the target moves. The mover has to remember (5, 0, 0)
    // from before it first moves the object.
    StepFrames(1);
    target.GetTransform().SetPosition({1, 0, 3});
    StepFrames(1);
    // The follower adds its offset to the target's position: (1, 0, 3) + (0, 2, 0) = (1, 2, 3).
    // The mover has no offset and matches the target exactly.
    ExpectNear(follower.GetTransform().GetPosition(), {1, 2, 3});
    ExpectNear(moved.GetTransform().GetPosition(), {1, 0, 3});
    mover.SetActive(false);
    // No frame is stepped after the switch-off, so the return must happen in the disabling itself.
    ExpectNear(moved.GetTransform().GetPosition(), {5, 0, 0});
}

TEST_F(SceneBehavioursTest, SmallSwitchesInvertDisableAndFaceAwayFromTheCamera) {
    auto* invertor = CreateObject("Invertor").AddComponent<BoolInvertor>();
    std::vector<bool> passed;
    invertor->OnBoolChanged.AddListener([&passed](bool v) { passed.push_back(v); }, this);
    invertor->OnBoolValueChanged(true);
    invertor->OnBoolValueChanged(false);
    EXPECT_EQ(passed, (std::vector<bool>{false, true}));

    GameObject& hidden = CreateObject("Hidden");
    hidden.AddComponent<DisableOnAwake>();
    // Checked straight after AddComponent, without a frame, so the object is never shown for one.
    EXPECT_FALSE(hidden.IsActiveSelf());

    GameObject& camera = CreateObject("Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({12, 3, 0});
    camera.AddComponent<Camera>();
    GameObject& bar = CreateObject("Bar");
    bar.GetTransform().SetPosition({0, 2, 1});
    bar.AddComponent<AlwaysLookAtCamera>();
    StepFrames(1);
    // Turned half round from looking at the camera: its back faces it; the tilt is kept as the
    // look gave it, so a camera above is matched only in the horizontal.
    Vector3 toCamera = camera.GetTransform().GetPosition() - bar.GetTransform().GetPosition();
    Vector3 forward = bar.GetTransform().Forward();
    // Flattens both vectors before they are normalised, as the camera stands one unit higher than
    // the bar. The direction (12, 1, -1) becomes (12, 0, -1).
    toCamera.y = forward.y = 0;
    // A dot product of -1 means exactly opposite; this limit leaves less than one degree of error.
    EXPECT_LT(glm::dot(glm::normalize(forward), glm::normalize(toCamera)), -0.9999f);
}

TEST_F(SceneBehavioursTest, TheLetterboxShowsWhenPlayBeginsAndGoesWithThatStage) {
    Activatable& lines = Gate("Lines", false);
    GameObject& levelObject = CreateObject("Level");
    auto* level = levelObject.AddComponent<BrakkaLevel>();
    auto* first = CreateObject("Stage1").AddComponent<LevelStage>();
    auto* second = CreateObject("Stage2").AddComponent<LevelStage>();
    level->Stages = {first, second};
    auto* holder = CreateObject("Holder").AddComponent<BlackLinesHolder>();
    // One gate serves as both the thing shown and the thing switched off, so a single flag reveals
    // both effects.
    holder->_holderActivatable = &lines;
    holder->_deactivator = &lines;
    holder->_level = level;
    // Several frames pass with the level not started, to show that having stages alone does not
    // bring up the lines.
    StepFrames(3);
    EXPECT_FALSE(lines.GetGameObject().IsActiveSelf());

    level->LevelStarted = true;
    StepFrames(1);
    EXPECT_TRUE(lines.GetGameObject().IsActiveSelf());
    second->OnStageCompleted.Raise(second);
    EXPECT_TRUE(lines.GetGameObject().IsActiveSelf()) << "only the stage current at the start counts";
    first->OnStageCompleted.Raise(first);
    EXPECT_FALSE(lines.GetGameObject().IsActiveSelf());
    // Shows the lines again by hand, so that a listener still attached to the first stage would be
    // caught hiding them.
    lines.SetActive(true);
    first->OnStageCompleted.Raise(first);
    EXPECT_TRUE(lines.GetGameObject().IsActiveSelf()) << "it lets go of the stage after once";
}

} // namespace

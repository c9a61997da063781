/*
 * Tests the way from a tap to a playing combo. The combo manager judges a tap by the action and
 * time last given to the action processor, then sets the animator's Punch trigger and ComboIndex,
 * taking the index from a sequence handler or at random. Other tests cover the handler's slots and
 * unlocked combos with their save record, an overrider of those slots, the combo catalogue, and a
 * preview that plays a chosen combo on a dummy.
 */
#include "combat/actions/AnimatorActionProcessor.h"
#include "combat/actions/PunchAction.h"
#include "combat/combos/ComboDataList.h"
#include "combat/combos/ComboManager.h"
#include "combat/combos/ComboSequenceHandler.h"
#include "combat/combos/ComboSequencePlayer.h"
#include "combat/combos/PlayerComboOverrider.h"
#include "combat/damage/AnimationDamage.h"
#include "fighters/Unit.h"
#include "fighters/UnitAim.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Storage.h"
#include "tests/combat/CombatTest.h"

#include <set>

using namespace Platform;
using namespace Brakka;
using Area = Brakka::InputHandler::InputArea;

namespace {

// A combo manager on an animator with four combos and no transitions, whose current action is
// set by hand.
class ComboManagerTest : public Testing::CombatTest {
protected:
    ComboManagerTest() {
        GameObject& fighter = CreateObject("Fighter");
        animator = fighter.AddComponent<Animator>();
        animator->SetController(Asset<AnimatorController>("FourCombos"));
        processor = fighter.AddComponent<AnimatorActionProcessor>();
        processor->_animator = animator;
        manager = fighter.AddComponent<ComboManager>();
        manager->_animActions = processor;
        // Run by hand once the processor is assigned, so that Awake sees it.
        manager->Awake();
        jab = Asset<PunchAction>("Jab");     // window 0.2 .. 0.9
        cross = Asset<PunchAction>("Cross"); // last of its combo
    }
    // Enter makes the action current and update sets its time; a tap is judged against both.
    void Playing(BaseAction* action, float time) {
        processor->ActionEnter(action);
        processor->ActionUpdate(action, time);
    }
    // With no transitions in the controller nothing uses up the trigger, so it stays set until
    // ConsumePunch resets it.
    bool PunchWaiting() const { return animator->GetBool("Punch"); }
    void ConsumePunch() { animator->ResetTrigger("Punch"); }
    // The size has to be set before Awake and the slots filled after it. The manager gets the
    // handler last, already filled.
    ComboSequenceHandler& SequenceOf(std::vector<int> slots) {
        auto* handler = manager->GetGameObject().AddComponent<ComboSequenceHandler>();
        handler->_sequenceSize = static_cast<int>(slots.size());
        handler->Awake();
        for (int i = 0; i < static_cast<int>(slots.size()); ++i)
            handler->ForceInsert(slots[static_cast<std::size_t>(i)], i, false);
        manager->_comboSequenceHandler = handler;
        return *handler;
    }

    Animator* animator = nullptr;
    AnimatorActionProcessor* processor = nullptr;
    ComboManager* manager = nullptr;
    // The processor is given raw pointers, so the fixture keeps both assets alive for the length
    // of the test.
    std::shared_ptr<PunchAction> jab;
    std::shared_ptr<PunchAction> cross;
};

TEST_F(ComboManagerTest, CountsTheAnimatorsCombos) {
    EXPECT_EQ(manager->FighterComboCount(), 4);
    EXPECT_EQ(ComboManager::ComboCount(), 4);
}

TEST_F(ComboManagerTest, ATapInsideTheWindowPunchesAtOnceOrAsSoonAsTheMoveMayBeInterrupted) {
    Playing(jab.get(), 0.5f);
    manager->PunchInput(Area::Left);
    EXPECT_TRUE(PunchWaiting()) << "inside the interrupt window the punch fires at once";
    EXPECT_EQ(manager->LastInput(), Area::Left);
    ConsumePunch();

    Playing(jab.get(), 0.2f); // exactly the window's start: taken, but not yet interruptible
    manager->PunchInput(Area::Right);
    manager->PunchInput(Area::Right);
    manager->PunchInput(Area::Right);
    EXPECT_FALSE(PunchWaiting());
    EXPECT_TRUE(manager->IsPunchPending());
    StepFrames(2);
    EXPECT_FALSE(PunchWaiting());
    // 0.25 is past the window's start at 0.2, so the waiting punch fires by the end of the next
    // frame.
    processor->ActionUpdate(jab.get(), 0.25f);
    StepFrames(1);
    EXPECT_TRUE(PunchWaiting());
    EXPECT_FALSE(manager->IsPunchPending()) << "three early taps make one pending punch";
    ConsumePunch();
    // Had the three taps been queued one by one, another punch would show up in these frames.
    StepFrames(2);
    EXPECT_FALSE(PunchWaiting());
}

TEST_F(ComboManagerTest, TapsPastTheWindowOrDuringTheLastMoveAreIgnored) {
    struct Case {
        PunchAction* action;
        float time;
    };
    // The window's end is exclusive: a tap at 0.9 is already too late, while one at 0.2 was still
    // taken. Cross refuses a tap at 0.5 because no move follows it.
    const Case cases[] = {{jab.get(), 0.9f}, {jab.get(), 0.95f}, {cross.get(), 0.5f}};
    for (const Case& c : cases) {
        Playing(c.action, c.time);
        manager->PunchInput(Area::Left);
        EXPECT_FALSE(PunchWaiting()) << c.time;
        EXPECT_FALSE(manager->IsPunchPending());
        EXPECT_EQ(manager->LastInput(), Area::None) << "an ignored tap does not even change the side";
    }
}

TEST_F(ComboManagerTest, ANewComboTakesTheNextEntryOfTheSequence) {
    SequenceOf({2, 5});
    std::vector<int> chosen;
    for (int i = 0; i < 3; ++i) {
        processor->ActionExit(processor->CurrentAction()); // back out of any punch
        manager->PunchInput(Area::Right);
        chosen.push_back(animator->GetInteger("ComboIndex"));
        ConsumePunch();
    }
    // The third tap wraps round to the first entry.
    EXPECT_EQ(chosen, (std::vector<int>{2, 5, 2}));

    // Inside a combo the animator picks the next move: no new combo index.
    Playing(jab.get(), 0.5f);
    manager->PunchInput(Area::Right);
    // The index is still the 2 left by the loop; taking another entry from the sequence would have
    // made it 5.
    EXPECT_EQ(animator->GetInteger("ComboIndex"), 2);

    // 3 is not in the sequence {2, 5}, so it can only come from the forced choice.
    manager->ForceSetComboIndex(3);
    manager->PunchInput(Area::Right);
    EXPECT_EQ(animator->GetInteger("ComboIndex"), 3) << "a forced combo also applies mid-combo";
}

TEST_F(ComboManagerTest, WithoutASequenceTheRandomPickNeverRepeatsThePreviousCombo) {
    // A fixed seed makes the draws the same on each run.
    Random::InitState(7);
    struct Case {
        int previous;
        std::set<int> allowed;
    };
    // The allowed combos are those on the longer side of the previous one, not all the others:
    // after 1 that is {2, 3} without 0, and after 2 it is {0, 1} without 3.
    const Case cases[] = {{0, {1, 2, 3}}, {3, {0, 1, 2}}, {1, {2, 3}}, {2, {0, 1}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        // The sets are compared whole, so there must be enough draws for each allowed combo to
        // turn up.
        for (int i = 0; i < 40; ++i) {
            // The previous combo, then a fresh tap outside any punch.
            manager->ForceSetComboIndex(c.previous);
            manager->PunchInput(Area::Right);
            // Lifts the forced choice so that the next tap picks at random again, with the forced
            // combo as the previous one.
            manager->ForceSetComboIndex(-1);
            manager->PunchInput(Area::Right);
            seen.insert(animator->GetInteger("ComboIndex"));
        }
        EXPECT_EQ(seen, c.allowed) << "after combo " << c.previous;
    }
}

class ComboSequenceHandlerTest : public Testing::CombatTest {
protected:
    // The object stays inactive until the size and the player flag are set, because the handler
    // sets itself up from them and from the save record when it wakes.
    ComboSequenceHandler& PlayerHandler(int size) {
        GameObject& object = CreateObject("Player");
        object.SetActive(false);
        auto* handler = object.AddComponent<ComboSequenceHandler>();
        handler->_sequenceSize = size;
        handler->_playerHandler = true;
        object.SetActive(true);
        return *handler;
    }
    // A missing file reads as empty text, so a search in it fails the expectation and does not
    // throw.
    std::string SaveFile() { return Storage::ReadFile("Prog/SData.json").value_or(""); }
};

TEST_F(ComboSequenceHandlerTest, TheFirstRunStartsWithComboZeroInSlotZeroAndSavesIt) {
    ComboSequenceHandler& handler = PlayerHandler(3);
    EXPECT_EQ(ComboSequenceHandler::Instance(), &handler);
    EXPECT_EQ(handler.UnlockedCombos(), (std::vector<int>{0}));
    EXPECT_EQ(handler.Sequence().Combos(), (std::vector<int>{0, -1, -1}));
    EXPECT_EQ(GameSaver::Save().UnlockedCombos, (std::vector<int>{0}));
    EXPECT_EQ(GameSaver::Save().CombosInRotation, (std::vector<int>{0, -1, -1}));
    // The record in memory is not enough: the same values must have reached the file.
    const std::string file = SaveFile();
    EXPECT_NE(file.find("\"UnlockedCombos\":[0]"), std::string::npos) << file;
    EXPECT_NE(file.find("\"CombosInRotation\":[0,-1,-1]"), std::string::npos) << file;
}

TEST_F(ComboSequenceHandlerTest, ALaterRunRestoresTheSavedSlots) {
    // The record must be filled before the handler is created, since that is when it is read.
    GameSaver::Save().UnlockedCombos = {0, 2, 1};
    GameSaver::Save().CombosInRotation = {2, 0};
    ComboSequenceHandler& handler = PlayerHandler(3);
    EXPECT_EQ(handler.UnlockedCombos(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(handler.Sequence().Combos(), (std::vector<int>{2, 0, -1}));
    EXPECT_EQ(handler.GetCombo(), 2);
    EXPECT_EQ(handler.GetCombo(), 0);
    // Only two of the three slots are filled, so the third call is back at slot 0.
    EXPECT_EQ(handler.GetCombo(), 2);

    // Refused because 2 is already among the unlocked combos.
    EXPECT_FALSE(handler.UnlockCombo(2));
    handler.AddComboInRotation(7); // not unlocked
    EXPECT_FALSE(handler.IsComboInSequence(7));
    // Combo 1 goes into the free slot 2, and the record follows without a separate save call.
    handler.AddComboInRotation(1);
    EXPECT_EQ(GameSaver::Save().CombosInRotation, (std::vector<int>{2, 0, 1}));
}

TEST_F(ComboSequenceHandlerTest, ASavedListLongerThanTheSequenceIsCutWithAnError) {
    GameSaver::Save().UnlockedCombos = {0, 1};
    GameSaver::Save().CombosInRotation = {1, 0, 1, 0};
    ComboSequenceHandler& handler = PlayerHandler(2);
    // Of the four saved entries the first two are kept.
    EXPECT_EQ(handler.Sequence().Combos(), (std::vector<int>{1, 0}));
    EXPECT_TRUE(Log().Contains("CombosInRotation", LogLevel::Error));
}

TEST_F(ComboSequenceHandlerTest, TheOverriderReplacesTheSlotsWithoutSaving) {
    ComboSequenceHandler& handler = PlayerHandler(3);
    const std::string before = SaveFile();
    GameObject& object = CreateObject("Override");
    auto* overrider = object.AddComponent<PlayerComboOverrider>();
    // Set after the component was added, so the override has to wait for the frame stepped below.
    overrider->_combosToOverride = {4};
    StepFrames(1);
    // Combo 4 is not unlocked in this first run, so the override does not go through the unlock
    // check.
    EXPECT_EQ(handler.Sequence().Combos(), (std::vector<int>{4, -1, -1}));
    EXPECT_EQ(SaveFile(), before);
}

TEST_F(ComboSequenceHandlerTest, TheCatalogueAnswersNoneOutsideItsEntries) {
    auto list = Asset<ComboDataList>("Combos");
    // An assertion that stops the test, because the next line dereferences the name of entry 1.
    ASSERT_EQ(list->ComboCount(), 2);
    EXPECT_EQ(*list->GetNameByComboIndex(1), "Hook");
    EXPECT_EQ(list->GetNameByComboIndex(2), nullptr);
    EXPECT_EQ(list->GetNameByComboIndex(-1), nullptr);
    EXPECT_EQ(list->GetIconByComboIndex(list->ComboCount()), nullptr);
}

} // namespace

namespace {

class ComboPreviewTest : public Testing::CombatTest {};

TEST_F(ComboPreviewTest, PlaysTheChosenComboOnTheDummyWhenItIsInReach) {
    GameObject& fighter = Spawn("Fighter");
    // Three units away and turned to face the fighter, well beyond the punch distance of 1 set
    // below.
    Unit& dummy = Get<Unit>(Spawn("Fighter", {0, 0, 3}, 180));
    GameObject& previewObject = CreateObject("Preview");
    // Held inactive so that the references are in place before the component wakes.
    previewObject.SetActive(false);
    auto* preview = previewObject.AddComponent<ComboSequencePlayer>();
    preview->_comboManager = &Get<ComboManager>(fighter);
    preview->_animationDamage = &Get<AnimationDamage>(fighter);
    preview->_aim = &Get<UnitAim>(fighter);
    preview->_animator = &Get<Animator>(fighter);
    preview->_targetEnemy = &dummy;
    preview->_punchDistance = 1;
    preview->_delay = 0.2f;
    previewObject.SetActive(true);
    StepFrames(1);

    preview->StartCombo(1);
    StepFrames(5);
    EXPECT_EQ(Get<UnitAim>(fighter).CurrentTarget(), nullptr) << "the dummy is out of reach";
    // 0.8 is within the punch distance of 1. StartCombo is not called again: the earlier request
    // is still waiting for the dummy to come into reach.
    dummy.GetTransform().SetPosition({0, 0, 0.8f});
    StepFrames(10);
    EXPECT_EQ(Get<UnitAim>(fighter).CurrentTarget(), &dummy);
    EXPECT_EQ(Get<Animator>(fighter).GetInteger("ComboIndex"), 1);
    // After these few frames the state may still be fading in, so being the next state counts as
    // well.
    EXPECT_TRUE(Get<Animator>(fighter).GetCurrentAnimatorStateInfo(0).IsName("Hook") ||
                Get<Animator>(fighter).GetNextAnimatorStateInfo(0).IsName("Hook"));

    preview->StopCombo();
    StepFrames(2);
    EXPECT_FALSE(preview->IsPlaying());
    EXPECT_TRUE(Get<Animator>(fighter).GetCurrentAnimatorStateInfo(0).IsName("IDLE"));
}

} // namespace

/*
 * Plays combo moves by hand on a player and checks the texts, hit and miss counts and miss marker
 * the readout shows. A move reaches the readout on two paths: the action processor holds which
 * move is current, and the damage component reports that it started, landed and passed its hit
 * time. Swing feeds both in that order, and BackToIdle clears the current move, which is when a
 * whiff is judged. Frames are stepped after each change of action, so the readout can notice it
 * before the next one.
 */
#include "presentation/combo/ComboReadout.h"
#include "combat/actions/AnimatorActionProcessor.h"
#include "combat/actions/PunchAction.h"
#include "combat/combos/ComboManager.h"
#include "combat/damage/AnimationDamage.h"
#include "platform/ui/Text.h"
#include "tests/presentation/PresentationTest.h"

#include <memory>
#include <string>

using namespace Platform;
using namespace Brakka;

namespace {

// The player's pieces and a readout of one three-move combo; punches swing by hand, landing or
// not, as the animation would play them.
class ComboReadoutTest : public Brakka::Testing::PresentationTest {
protected:
    ComboReadoutTest() : health(MakeHealth("Player")) {
        GameObject& player = health.GetGameObject();
        actions = player.AddComponent<AnimatorActionProcessor>();
        damage = player.AddComponent<AnimationDamage>();
        auto* manager = player.AddComponent<ComboManager>();
        for (int i = 0; i < 3; ++i) {
            moves[i] = std::make_shared<PunchAction>();
            HitTimeAction hit;
            hit._hitTime = 0.3f;
            hit._damage = 10;
            moves[i]->_hitTimes = {hit};
            // Only index 2 closes the combo, which is why the readout says "FINISH!" there in
            // place of a next move.
            moves[i]->_isLastInCombo = i == 2;
        }
        GameObject& hud = CreateObject("Hud");
        // The hud stays inactive until its references are set, so the readout first wakes fully
        // wired.
        hud.SetActive(false);
        readout = hud.AddComponent<ComboReadout>();
        readout->_actions = actions;
        readout->_comboManager = manager;
        readout->_damage = damage;
        readout->_health = &health;
        readout->_comboName = Label("Name", hud);
        readout->_nextMove = Label("Next", hud);
        readout->_counter = Label("Counter", hud);
        readout->_miss = &CreateObject("Miss", &hud.GetTransform());
        readout->_comboNames = {"One-Two"};
        // Entry i of the inner list names moves[i], so at step 0 the next move shown is entry 1,
        // "Cross".
        readout->_comboMoves = {{"Jab", "Cross", "Hook"}};
        readout->_onMiss.AddListener([this] { ++missSounds; });
        hud.SetActive(true);
        StepFrames(1);
    }
    Text* Label(const std::string& name, GameObject& parent) {
        return CreateObject(name, &parent.GetTransform()).AddComponent<Text>();
    }
    // One move of the combo: it starts, its blow lands or whiffs at its hit time.
    void Swing(int move, bool lands) {
        actions->SetCurrentAction(moves[move].get());
        StepFrames(1);
        damage->ActionStart(moves[move].get());
        // The event is raised directly, so a landed blow needs no victim and takes nobody's
        // health.
        if (lands) damage->OnDamageApplied.Invoke();
        // The hit time is 0.3, so an update at 0.5 is past it: without the event above, the blow
        // has whiffed.
        damage->ActionUpdate(moves[move].get(), 0.5f);
        StepFrames(1);
    }
    void BackToIdle() {
        actions->SetCurrentAction(nullptr);
        StepFrames(1);
    }
    // A missing label, an inactive one and an empty one all read as "", so the tests need not tell
    // them apart.
    std::string Shown(const Ref<Text>& label) {
        const Text* text = label.Get();
        return text && text->GetGameObject().IsActiveSelf() ? text->GetText() : "";
    }

    HealthSystems::BrakkaHealthSystem& health;
    AnimatorActionProcessor* actions = nullptr;
    AnimationDamage* damage = nullptr;
    std::shared_ptr<PunchAction> moves[3];
    ComboReadout* readout = nullptr;
    int missSounds = 0;
};

TEST_F(ComboReadoutTest, ChainingShowsTheCombosNameItsNextMoveAndTheLandedHits) {
    EXPECT_EQ(Shown(readout->_comboName), "") << "nothing between combos";
    Swing(0, true);
    EXPECT_EQ(Shown(readout->_comboName), "One-Two");
    EXPECT_EQ(Shown(readout->_nextMove), "next: Cross");
    EXPECT_EQ(Shown(readout->_counter), "") << "one blow is no chain yet";
    Swing(1, true);
    EXPECT_EQ(Shown(readout->_nextMove), "next: Hook");
    EXPECT_EQ(Shown(readout->_counter), "2 HITS");
    Swing(2, true);
    EXPECT_EQ(Shown(readout->_nextMove), "FINISH!");
    EXPECT_EQ(Shown(readout->_counter), "3 HITS");
    // The counter runs on across combos; the readout of the combo goes between them.
    BackToIdle();
    EXPECT_EQ(Shown(readout->_comboName), "");
    Swing(0, true);
    // Three blows of the finished combo plus this one make 4, while the step is back at 0.
    EXPECT_EQ(readout->Hits(), 4);
    EXPECT_EQ(readout->Step(), 0) << "a new combo after the last move starts from its first";
}

TEST_F(ComboReadoutTest, AMissOrABlowTakenResetsTheCounter) {
    Swing(0, true);
    Swing(1, true);
    Hit(health, 5);
    EXPECT_EQ(readout->Hits(), 0) << "a blow taken";
    EXPECT_EQ(Shown(readout->_counter), "");

    // This blow lifts the counter from 0 to 1, so the 0 expected further down can come only from
    // the miss.
    Swing(2, true);
    Swing(0, false);
    EXPECT_EQ(readout->Misses(), 0) << "judged when the move ends";
    BackToIdle();
    EXPECT_EQ(readout->Misses(), 1);
    EXPECT_EQ(readout->Hits(), 0) << "a miss";
    EXPECT_EQ(missSounds, 1);
    EXPECT_TRUE(readout->_miss->IsActiveSelf()) << "the miss shows";
    StepSeconds(1);
    EXPECT_FALSE(readout->_miss->IsActiveSelf()) << "and goes";

    // A move cut short before its blow (the player was struck first) is no miss.
    Swing(0, true);
    // Swing is not used here: the second move starts but gets no ActionUpdate, so its hit time
    // never passes and going idle adds no miss. Misses stays at the 1 from before, and Hits keeps
    // the 1 from the first blow.
    actions->SetCurrentAction(moves[1].get());
    damage->ActionStart(moves[1].get());
    StepFrames(1);
    BackToIdle();
    EXPECT_EQ(readout->Misses(), 1);
    EXPECT_EQ(readout->Hits(), 1);
}

} // namespace

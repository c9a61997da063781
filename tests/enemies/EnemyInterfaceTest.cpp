/*
 * Exercises two pieces of level interface, the arrows towards distant enemies and the enemy
 * progress bar, against a real enemy manager. Tests create, register, move and kill enemies, step
 * frames where the interface needs them, then read back arrows, texts and fill. Nothing is drawn
 * to be compared. Both fixtures build their interface object inactive, connect its fields and only
 * then activate it. Some of what is read is static, such as the list of enemies without an arrow
 * and the bonus level flag, so it is shared between objects.
 */
#include "enemies/EnemyCounter.h"
#include "enemies/EnemyProgressBar.h"
#include "enemies/arrows/EnemyArrowsHolder.h"
#include "flow/LevelSequencer.h"
#include "platform/ui/RectTransform.h"
#include "tests/enemies/EnemyFixture.h"

#include <string>
#include <vector>

using namespace Platform;
using Brakka::Unit;
using Brakka::HealthSystems::BrakkaHealthSystem;

namespace {

// The arrows of a level whose player stands at z = 0: a column on each side, no arrow made yet,
// arrows for enemies farther than 5.
class EnemyArrowsTest : public Brakka::Testing::EnemyTest {
protected:
    EnemyArrowsTest() {
        BuildLevel();
        GameObject& ui = CreateObject("Arrows");
        // Kept inactive until the level, distance and columns are set, so that the holder starts
        // up with its fields in place rather than empty.
        ui.SetActive(false);
        holder = ui.AddComponent<Brakka::EnemyArrowsHolder>();
        right = Column("Right", ui);
        left = Column("Left", ui);
        holder->_level = level;
        holder->_disableDistance = 5;
        holder->_rightArrows = right;
        holder->_leftArrows = left;
        ui.SetActive(true);
        InitializeLevel();
        // Gives the holder frames to initialise itself; the first test asserts that it has done so
        // before any enemy enters.
        StepFrames(2);
    }
    Brakka::ArrowsList* Column(const std::string& name, GameObject& parent) {
        auto* list = CreateObject(name, &parent.GetTransform()).AddComponent<Brakka::ArrowsList>();
        list->_iconTemplate = Resources::LoadTemplate("TestArrow");
        return list;
    }
    // Brings an enemy in the way a spawner's would come: created by the manager at z, then
    // registered, which is what announces it. Creating alone would not put it on stage.
    BrakkaHealthSystem& Enter(float z) {
        Unit* enemy = manager->CreateEnemy(Resources::LoadTemplate("Broke"), {0, 0, z});
        manager->RegisterEnemyOnStage(*enemy);
        StepFrames(1); // its health is set up when it starts
        return *enemy->HealthSystem();
    }
    // The arrow pointing at the enemy, if any, and whether its icon shows.
    Brakka::EnemyArrow* ArrowOf(const BrakkaHealthSystem& enemy) {
        for (Brakka::ArrowsList* list : {right, left}) {
            // Inactive children are searched too, since a freed arrow may be hidden yet still
            // exist. The enabled test then drops arrows not in use, and the enemy is matched by
            // the address of its health system.
            for (auto* arrow : list->GetGameObject().GetComponentsInChildren<Brakka::EnemyArrow>(true)) {
                if (arrow->IsEnabled() && arrow->CurrentEnemy() == &enemy) return arrow;
            }
        }
        return nullptr;
    }
    bool Shown(const BrakkaHealthSystem& enemy) {
        Brakka::EnemyArrow* arrow = ArrowOf(enemy);
        // Looks at the icon's own active flag, not at its parents, and is false as well when the
        // enemy has no arrow.
        return arrow && arrow->_icon->IsActiveSelf();
    }
    // The frame after the move is what lets the holder compare the new distance with its limit;
    // reading the arrows before it would show the old state.
    void MoveTo(BrakkaHealthSystem& enemy, float z) {
        enemy.GetTransform().SetPosition({0, 0, z});
        StepFrames(1);
    }

    Brakka::EnemyArrowsHolder* holder = nullptr;
    Brakka::ArrowsList* right = nullptr;
    Brakka::ArrowsList* left = nullptr;
};

TEST_F(EnemyArrowsTest, AnEnemyLosesItsArrowWhenItComesCloseAndGetsOneWhenKnockedAwayAgain) {
    ASSERT_TRUE(holder->IsInitialized());
    BrakkaHealthSystem& enemy = Enter(8);
    EXPECT_TRUE(Shown(enemy)) << "an arrow at once, 8 units away";
    EXPECT_EQ(right->ArrowCount(), 1);
    MoveTo(enemy, 6);
    EXPECT_TRUE(Shown(enemy));
    MoveTo(enemy, 5);
    EXPECT_EQ(ArrowOf(enemy), nullptr) << "at the distance itself the arrow goes";
    // ArrowCount is the number of arrows made, ArrowsInUse the number pointing at somebody. Here
    // one has been made and none is in use, so the next check at 6 can tell reuse from creation.
    EXPECT_EQ(right->ArrowsInUse(), 0);
    MoveTo(enemy, 6);
    EXPECT_TRUE(Shown(enemy)) << "knocked back to 6, it gets an arrow again";
    EXPECT_EQ(right->ArrowCount(), 1) << "the same arrow, reused";
    MoveTo(enemy, 3);
    EXPECT_EQ(ArrowOf(enemy), nullptr);
    MoveTo(enemy, -6); // knocked across and away: the new arrow is on the side where it stands
    EXPECT_TRUE(Shown(enemy));
    EXPECT_EQ(left->ArrowsInUse(), 1);
    EXPECT_EQ(right->ArrowsInUse(), 0);
    MoveTo(enemy, 7);
    EXPECT_EQ(left->ArrowsInUse(), 1) << "an arrow keeps its side while in use";

    Kill(enemy.GetGameObject());
    EXPECT_EQ(ArrowOf(enemy), nullptr) << "death takes the arrow";
    EXPECT_EQ(left->ArrowsInUse(), 0);
}

TEST_F(EnemyArrowsTest, AnEnemyThatDiesCloseByIsForgotten) {
    BrakkaHealthSystem& enemy = Enter(8);
    MoveTo(enemy, 2);
    // An enemy inside the distance waits in this static list until it moves away. At 2 units it
    // has lost its arrow and is the one entry.
    ASSERT_EQ(Brakka::EnemyArrowsHolder::NotShowedEnemies().size(), 1u);
    Kill(enemy.GetGameObject());
    EXPECT_TRUE(Brakka::EnemyArrowsHolder::NotShowedEnemies().empty());
    // One more frame shows that the holder does not hand an arrow to the dead enemy afterwards.
    StepFrames(1);
    EXPECT_EQ(right->ArrowsInUse() + left->ArrowsInUse(), 0);
}

TEST_F(EnemyArrowsTest, ArrowsAreReusedAndANewOneIsMadeOnlyWhenNoneIsFree) {
    std::vector<BrakkaHealthSystem*> enemies;
    for (float z : {7.0f, 8.0f, 9.0f})
        enemies.push_back(&Enter(z));
    EXPECT_EQ(right->ArrowCount(), 3);
    EXPECT_EQ(right->ArrowsInUse(), 3);
    // Frees the middle arrow, not the last, leaving two of three in use. The enemy at 10 takes it;
    // the one at 11 finds all three busy and causes the fourth.
    Kill(enemies[1]->GetGameObject());
    Enter(10);
    EXPECT_EQ(right->ArrowCount(), 3) << "the freed arrow is taken";
    Enter(11);
    EXPECT_EQ(right->ArrowCount(), 4) << "a fourth only when all are in use";
    EXPECT_EQ(left->ArrowCount(), 0);
    // At z = 0 the enemy is also within the distance of 5, so its arrow may be taken away again
    // within the frame. The number of arrows made is therefore checked, not the number in use.
    Enter(0);
    EXPECT_EQ(left->ArrowCount(), 1) << "an enemy at the player's z is shown on the left";
}

TEST_F(EnemyArrowsTest, EnemiesAlreadyOnStageGetArrowsWhenTheLevelStarts) {
    BrakkaHealthSystem& early = Enter(-9);
    left->GetGameObject().SetActive(true);
    // Handed out before the level started; the start hands every enemy on stage out again.
    Kill(early.GetGameObject());
    BrakkaHealthSystem& waiting = Enter(9);
    // Takes the arrow from an enemy that is still on stage, 9 units away, and has not moved. If
    // the icon shows again below, it is because the level started.
    ArrowOf(waiting)->Clear();
    ASSERT_FALSE(Shown(waiting));
    level->LevelStarted = true;
    StepFrames(2);
    EXPECT_TRUE(Shown(waiting));
}

// The progress bar's texts, fill and boss icon over a level of placed enemies.
class EnemyProgressBarTest : public Brakka::Testing::EnemyTest {
protected:
    // Both values are static and would otherwise carry the last case's bonus flag and level number
    // into the next test.
    ~EnemyProgressBarTest() override {
        Brakka::BonusLvlManager::BonusLvlActivated = false;
        Brakka::LevelSequencer::SetLevelInfo({});
    }
    // Places the enemies first, because the counter counts them and the bar takes its target from
    // that count. The bar itself is left uninitialised: a test calls Initialize or raises the
    // level manager's load event.
    void Build(int enemies, bool boss = false) {
        BuildLevel();
        for (int i = 0; i < enemies; ++i)
            Spawn("Broke", {0, 0, 2.0f + i}, &enemiesObject->GetTransform());
        auto* counter = levelObject->AddComponent<Brakka::EnemyCounter>();
        counter->_enemiesParent = enemiesObject;
        // Called by hand because the parent is set after the component was added to an active
        // object. HasBoss is written after it, so the count cannot replace the value the test
        // wants.
        counter->Awake();
        counter->HasBoss = boss;
        GameObject& ui = CreateObject("Progress");
        ui.SetActive(false);
        bar = ui.AddComponent<Brakka::EnemyProgressBar>();
        bar->_levelManager = levels;
        bar->_levelName = Widget<Text>("Name", ui);
        bar->_currentLabel = Widget<Text>("Current", ui);
        bar->_targetLabel = Widget<Text>("Target", ui);
        bar->_fillImage = Widget<UiImage>("Fill", ui);
        bar->_fillImage->SetFillAmount(0);
        bar->_bossIcon = Widget<UiImage>("Boss", ui);
        // Starts switched off, so finding it enabled later shows that the bar did it.
        bar->_bossIcon->SetEnabled(false);
        ui.SetActive(true);
        InitializeLevel();
        // Initialising the level does not register placed enemies, so they are put on stage here.
        // Their health is not set up yet; tests step a frame before killing them.
        for (auto& child : enemiesObject->GetTransform().Children()) {
            if (auto* unit = child->GetGameObject().GetComponent<Unit>())
                manager->RegisterEnemyOnStage(*unit);
        }
    }
    template <class T> T* Widget(const std::string& name, GameObject& parent) {
        GameObject& object = CreateObject(name, &parent.GetTransform());
        object.AddComponent<RectTransform>();
        return object.AddComponent<T>();
    }
    // Takes the front enemy each time, which works because a dead enemy leaves the list at once. A
    // failed ASSERT ends only this helper, and the calling test goes on.
    void KillEnemies(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_FALSE(manager->EnemiesOnStage().empty());
            Kill(manager->EnemiesOnStage().front()->GetGameObject());
        }
    }
    std::string Current() const { return bar->_currentLabel->GetText(); }
    std::string Target() const { return bar->_targetLabel->GetText(); }
    float Fill() const { return bar->_fillImage->GetFillAmount(); }

    Brakka::EnemyProgressBar* bar = nullptr;
    Brakka::LevelManager* levels = nullptr; // the bar listens to its loads when set before Build
};

TEST_F(EnemyProgressBarTest, TheBarCountsTheLevelsEnemiesDown) {
    Build(10);
    bar->Initialize(level);
    StepFrames(1);
    EXPECT_EQ(Current(), "0");
    EXPECT_EQ(Target(), "10");
    EXPECT_FLOAT_EQ(Fill(), 0);
    KillEnemies(3);
    // 3 dead of 10 counted gives 3 / 10 = 0.3, while the target label keeps the full count.
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    EXPECT_EQ(Current(), "3");
    EXPECT_EQ(Target(), "10");
}

TEST_F(EnemyProgressBarTest, ALoopingSpawnerPassesTheTargetWithTheFillHeldFull) {
    Build(2);
    bar->Initialize(level);
    StepFrames(1);
    KillEnemies(2);
    // A spawner looping its list brings more than were counted.
    for (int extra = 0; extra < 2; ++extra) {
        // Each extra enemy is created, registered and killed before the next, so the stage holds
        // one at a time. With 4 dead of 2 counted the quotient would be 2; the fill stops at 1 and
        // the label runs on to 4.
        Unit* more = manager->CreateEnemy(Resources::LoadTemplate("Broke"), {0, 0, 3});
        manager->RegisterEnemyOnStage(*more);
        StepFrames(1);
        Kill(more->GetGameObject());
    }
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(Current(), "4");
    EXPECT_EQ(Target(), "2");
}

TEST_F(EnemyProgressBarTest, TheNameSaysWhichLevelAndTheBossIconMakesRoomForItself) {
    struct Case {
        const char* name;
        bool bonus;
        int level;
        bool boss;
        const char* expected;
        float margin;
    };
    // The stored level counts from 0 and the text from 1, so 3 becomes "Level 4". The bonus case
    // keeps level 3 to show that the flag outweighs the number.
    const std::vector<Case> cases = {
        {"first level", false, 0, false, "Level 1", 0},
        {"fourth level", false, 3, false, "Level 4", 0},
        {"bonus level", true, 3, false, "Bonus Level", 0},
        {"a boss", false, 5, true, "Level 6", Brakka::EnemyProgressBar::c_levelNameMargin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case builds a new level and bar; bar and level then point at the newest, and the
        // flag and level info are set before Initialize reads them.
        Build(1, c.boss);
        Brakka::BonusLvlManager::BonusLvlActivated = c.bonus;
        Brakka::LevelInfo info;
        info.Level = c.level;
        Brakka::LevelSequencer::SetLevelInfo(info);
        // The other three margins get distinct values other than 0, so overwriting or swapping any
        // of them shows up in the comparison.
        bar->_levelName->SetMargin({0, 5, 6, 7});
        bar->Initialize(level);
        StepFrames(1);
        StepFrames(1);
        EXPECT_EQ(bar->_levelName->GetText(), c.expected);
        EXPECT_EQ(bar->_bossIcon->IsEnabled(), c.boss);
        EXPECT_EQ(bar->_levelName->GetMargin(), Vector4(c.margin, 5, 6, 7)) << "only the left margin changes";
    }
}

TEST_F(EnemyProgressBarTest, TheLevelManagersLoadStartsTheBar) {
    GameObject& controller = CreateObject("Controller");
    // The controller is never activated. It only carries the event that the test raises itself, in
    // place of calling bar->Initialize(level).
    controller.SetActive(false);
    levels = controller.AddComponent<Brakka::LevelManager>();
    Build(4);
    levels->OnLevelLoaded.Raise(level);
    StepFrames(1);
    EXPECT_EQ(Target(), "4");
    GetWorld().DestroyImmediate(bar->GetGameObject());
    KillEnemies(1); // the destroyed bar is no longer called
}

} // namespace

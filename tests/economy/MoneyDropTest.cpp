/*
 * Follows money from an enemy's death to the balance. A killed enemy leaves a pooled money object,
 * which waits in the static list of LevelStageMoneyHolder. Completing the stage credits the listed
 * objects, empties the list and hands them to the mover, which sends them off after a delay and
 * returns them to the pool. The balance therefore changes before the coins fly, and money still
 * listed when a new holder appears is lost.
 */
#include "economy/Currency.h"
#include "economy/DroppedMoneyBuffer.h"
#include "economy/LevelStageMoneyHolder.h"
#include "economy/MoneyIconsBuffer.h"
#include "economy/MoneyObject.h"
#include "economy/MoneyParticlesMover.h"
#include "economy/MoneyTargetCollider.h"
#include "flow/LevelStage.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

using Brakka::Currency;
using Brakka::LevelStageMoneyHolder;
using Brakka::MoneyObject;

// A level with one stage, the game scene's money pool and coin mover, and the money counter's
// marker at (0, 5, 0).
class MoneyDropTest : public Brakka::Testing::EnemyTest {
protected:
    MoneyDropTest() {
        // The level comes first because the stage and the holder are placed under its object.
        BuildLevel();
        auto& stageObject = CreateObject("Stage", &levelObject->GetTransform());
        stage = stageObject.AddComponent<Brakka::LevelStage>();
        auto& holderObject = CreateObject("Holder", &levelObject->GetTransform());
        holder = holderObject.AddComponent<LevelStageMoneyHolder>();
        holder->_brakkaLevel = level;

        auto& pool = CreateObject("MoneyPool");
        // The pool is activated after its template is set, so it never wakes without something to
        // copy.
        pool.SetActive(false);
        buffer = pool.AddComponent<Brakka::DroppedMoneyBuffer>();
        buffer->_moneyTemplate = Platform::Resources::LoadTemplate("Money");
        pool.SetActive(true);
        mover = CreateObject("Mover").AddComponent<Brakka::MoneyParticlesMover>();
        mover->_delayBeforeMove = 0.5f;
        mover->_movingSpeed = 20;
        mover->_stoppingDistance = 0.2f;
        CreateObject("Marker").AddComponent<Brakka::MoneyTargetCollider>()->GetTransform().SetPosition(
            {0, 5, 0});

        // The event is static, so the destructor must unsubscribe before this fixture and its list
        // are gone.
        Currency::OnAddedCount.Subscribe(this, [this](int amount) { added.push_back(amount); });
        InitializeLevel();
        StepFrames(2); // the holder has found the stages
    }
    ~MoneyDropTest() override { Currency::OnAddedCount.Unsubscribe(this); }

    Platform::GameObject& Enemy(const std::string& kind, float z) {
        return Spawn(kind, {0, 1, z}, &enemiesObject->GetTransform());
    }
    // Raises the stage's event directly, so a test need not play the stage through.
    void CompleteStage() { stage->OnStageCompleted.Raise(stage); }

    Brakka::LevelStage* stage = nullptr;
    LevelStageMoneyHolder* holder = nullptr;
    Brakka::DroppedMoneyBuffer* buffer = nullptr;
    Brakka::MoneyParticlesMover* mover = nullptr;
    std::vector<int> added;
};

TEST_F(MoneyDropTest, AnEnemyDropsOneMoneyObjectWorthItsDropCountAtItsBody) {
    auto& broke = Enemy("Broke", 1);
    auto& rich = Enemy("Rich", -2);
    StepFrames(1);
    // This enemy drops nothing, so the list stays empty rather than gaining an object worth 0.
    Kill(broke);
    EXPECT_TRUE(LevelStageMoneyHolder::MoneyToAdd().empty());
    Kill(rich);
    // A drop of 7 makes one object with the value 7, not seven objects.
    ASSERT_EQ(LevelStageMoneyHolder::MoneyToAdd().size(), 1u);
    MoneyObject* money = LevelStageMoneyHolder::MoneyToAdd()[0].Get();
    EXPECT_EQ(money->Value(), 7);
    EXPECT_EQ(money->GetTransform().GetPosition(), Platform::Vector3(0, 1, -2));
    EXPECT_TRUE(money->GetGameObject().IsActiveInHierarchy());
    // Gold coins: the gold system is shown, the plain one keeps its state.
    EXPECT_EQ(money->Particles(), money->_particles[1].Get());
    EXPECT_TRUE(money->_particles[1]->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(money->_particles[0]->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Currency::Value(), 0); // not before the stage completes
}

TEST_F(MoneyDropTest, MoneyIsCreditedOncePerObjectWhenTheStageCompletesThenFlies) {
    auto& a = Enemy("Grunt", 1);
    auto& b = Enemy("Grunt", 2);
    auto& c = Enemy("Rich", -1);
    StepFrames(1);
    for (auto* enemy : {&a, &b, &c})
        Kill(*enemy);
    CompleteStage();
    // One event is raised for each object, in the order of the kills, instead of a single event
    // for the sum of 9.
    EXPECT_EQ(added, (std::vector{1, 1, 7}));
    EXPECT_EQ(Currency::Value(), 9);
    EXPECT_TRUE(LevelStageMoneyHolder::MoneyToAdd().empty());
    EXPECT_EQ(mover->FlyingCount(), 3);
    EXPECT_FALSE(mover->IsMoving()); // the coins wait before they fly

    StepSeconds(3);
    EXPECT_EQ(mover->FlyingCount(), 0);
    EXPECT_FALSE(mover->IsMoving());
    // All three objects are back in the pool, ready for the next drop.
    EXPECT_EQ(buffer->Pool().InactiveCount(), 3);
    // The first completion emptied the list, so a second one has nothing to credit and the balance
    // stays at 9.
    CompleteStage(); // nothing new was dropped
    EXPECT_EQ(Currency::Value(), 9);
}

TEST_F(MoneyDropTest, MoneyOfAStageThatNeverCompletesIsLost) {
    auto& enemy = Enemy("Rich", 1);
    StepFrames(1);
    Kill(enemy);
    ASSERT_EQ(LevelStageMoneyHolder::MoneyToAdd().size(), 1u);
    // The player dies; the next play's level brings a new holder.
    CreateObject("NextHolder").AddComponent<LevelStageMoneyHolder>();
    // Creating the holder clears the shared list straight away, with no frame stepped, so the
    // later completion finds nothing to credit.
    EXPECT_TRUE(LevelStageMoneyHolder::MoneyToAdd().empty());
    CompleteStage();
    StepSeconds(1);
    EXPECT_EQ(Currency::Value(), 0);
    EXPECT_EQ(mover->FlyingCount(), 0);
}

TEST_F(MoneyDropTest, PoolsHandOutTheSameObjectsOnceWarm) {
    // First wave: the pool grows to two money objects.
    std::vector<Platform::GameObject*> firstWave;
    for (int wave = 0; wave < 3; ++wave) {
        auto& x = Enemy("Grunt", 1);
        auto& y = Enemy("Grunt", 2);
        StepFrames(1);
        Kill(x);
        Kill(y);
        std::vector<Platform::GameObject*> dropped;
        for (const auto& money : LevelStageMoneyHolder::MoneyToAdd())
            dropped.push_back(&money->GetGameObject());
        if (wave == 0) firstWave = dropped;
        // Both lists are sorted because the pool may hand the same two objects out in a different
        // order.
        std::sort(dropped.begin(), dropped.end());
        auto expected = firstWave;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(dropped, expected);
        CompleteStage();
        // Gives the coins time to land and return. Starting the next wave while they are in flight
        // would make the pool create more objects.
        StepSeconds(2);
    }
    // Three waves of two drops are served by two objects, and six drops worth 1 make the balance
    // 6.
    EXPECT_EQ(buffer->Pool().CreatedCount(), 2);
    EXPECT_EQ(Currency::Value(), 6);

    auto& iconsObject = CreateObject("Icons");
    iconsObject.SetActive(false);
    auto* icons = iconsObject.AddComponent<Brakka::MoneyIconsBuffer>();
    icons->_moneyIconTemplate = Platform::Resources::LoadTemplate("Broke");
    iconsObject.SetActive(true);
    Platform::GameObject* icon = icons->GetIcon();
    // Returning an icon switches it off. The next request gives out the same object, switched on
    // again, so the created count stays at 1.
    icons->ReturnIcon(*icon);
    EXPECT_FALSE(icon->IsActiveSelf());
    EXPECT_EQ(icons->GetIcon(), icon);
    EXPECT_TRUE(icon->IsActiveSelf());
    EXPECT_EQ(icons->Pool().CreatedCount(), 1);
}

} // namespace

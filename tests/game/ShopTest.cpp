// The shop on the real start screen: levels bought with the pointer survive a restart of the
// program, with the same prices, texts and effect on the player.

#include "app/GameTypes.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "economy/UpgradeVfxController.h"
#include "fighters/Unit.h"
#include "flow/GameState.h"
#include "persistence/GameSaver.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Input.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StartupHooks.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/SdkRuntime.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineTest.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

using Brakka::GameSaver;

class Shop : public Testing::EngineTest {
protected:
    Shop() : EngineTest(BRAKKA_CONTENT_DIR) {
        GetEngine().AddSystem(std::make_unique<Platform::RenderSystem>());
        GetEngine().AddSystem(std::make_unique<Platform::AudioSystem>(true));
        Brakka::RegisterGameTypes();
        Platform::StartupHooks::RunAll();
        // The hooks run once a process: the stand-in network starts again in this test's engine.
        Platform::Sdk::SdkRuntime::Reset();
        Platform::Sdk::SdkRuntime::Start(GetEngine());
        Platform::Input::SetScreenSize({720, 1280});
        GameSaver::ForgetLoadedRecord();
    }
    ~Shop() override {
        Platform::Resources::ClearCache();
        GameSaver::ForgetLoadedRecord();
    }

    int State() {
        auto* object = GetWorld().Find("Controller");
        auto* controller = object ? object->GetComponent<Brakka::GameStateController>() : nullptr;
        return controller ? controller->GetIntState() : -1;
    }
    // A fresh start of the program on the data directory: nothing kept in memory but the file.
    void StartProgram() {
        GameSaver::ForgetLoadedRecord();
        Platform::Resources::ClearCache();
        Platform::SceneManager::LoadSceneNow("Game", Platform::LoadSceneMode::Single);
        for (int i = 0; i < 600 && State() != static_cast<int>(Brakka::GameState::StartScreen); ++i)
            StepFrames(1);
        ASSERT_EQ(State(), static_cast<int>(Brakka::GameState::StartScreen));
        StepSeconds(0.5f); // the fade clears
    }
    Platform::GameObject& Object(const std::string& name) {
        Platform::GameObject* object = GetWorld().Find(name);
        if (!object) throw std::runtime_error(name + " not found");
        return *object;
    }
    void Press(const std::string& name) {
        Platform::Vector3 corners[4];
        Object(name).GetComponent<Platform::RectTransform>()->GetWorldCorners(corners);
        Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        StepFrames(2);
    }
    std::string TextOf(const std::string& button, const std::string& child) {
        auto* text = Object(button).GetTransform().Find(child);
        return text ? text->GetGameObject().GetComponent<Platform::Text>()->GetText() : "(none)";
    }
    // Found below their parents, since the world finds active objects only.
    Platform::GameObject& Particles() { return Below("Player", "HealthUpParticles"); }
    Platform::GameObject& ShopPart(const std::string& name) { return Below("Shop", name); }
    Platform::GameObject& Below(const std::string& parent, const std::string& name) {
        Platform::Transform* child = Object(parent).GetTransform().Find(name);
        if (!child) throw std::runtime_error(name + " not found below " + parent);
        return child->GetGameObject();
    }
    float PlayerMaxHealth() {
        return Object("Player").GetComponent<Brakka::Unit>()->HealthSystem()->MaxHealth();
    }
};

TEST_F(Shop, TwoHealthLevelsBoughtOnTheStartScreenSurviveARestart) {
    GameSaver::Save().Currency = 300;
    GameSaver::SaveChanged();
    StartProgram();
    EXPECT_EQ(TextOf("HealthButton", "Cost"), "100 <sprite index=0>");
    const float baseHealth = PlayerMaxHealth();

    Press("HealthButton");
    // The fighter shows the purchase: the health-up animation with its particles.
    StepFrames(12);
    EXPECT_TRUE(Object("Player").GetComponent<Platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
        "HealthUp"));
    EXPECT_TRUE(Particles().IsActiveSelf());
    Press("HealthButton");
    StepSeconds(2.5f);
    EXPECT_FALSE(Particles().IsActiveSelf());

    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(GameSaver::Save().Upgrades.HealthUpgradeLevel, 2);
        EXPECT_EQ(GameSaver::Save().Currency, 50);
        EXPECT_EQ(TextOf("HealthButton", "Level"), "2");
        EXPECT_EQ(TextOf("HealthButton", "Cost"), "200 <sprite index=0>");
        EXPECT_FALSE(Object("HealthButton").GetComponent<Platform::Button>()->IsInteractable());
        EXPECT_TRUE(ShopPart("HealthVideo").IsActiveSelf());
        EXPECT_FLOAT_EQ(PlayerMaxHealth(), baseHealth * 1.3f);
    };
    check("after buying");
    StartProgram();
    check("after a restart");
}

// Through the real calls layer and the stand-in network: the video's reward buys the level for
// nothing, and the offer is not made again.
TEST_F(Shop, AWatchedVideoBuysTheLevelItCouldNotPayFor) {
    GameSaver::Save().Currency = 60;
    GameSaver::SaveChanged();
    StartProgram();
    StepSeconds(2); // the network has started and loaded a video
    ASSERT_TRUE(ShopPart("DamageVideo").IsActiveSelf());
    Press("DamageVideo");
    StepSeconds(12); // a rewarded video grants its reward once it has run 10 s
    EXPECT_EQ(GameSaver::Save().Upgrades.DamageUpgradeLevel, 1) << [&] {
        std::ifstream in(DataDirectory() / "sdk-events.jsonl");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    EXPECT_EQ(GameSaver::Save().Currency, 60);
    EXPECT_EQ(TextOf("DamageButton", "Level"), "1");
    EXPECT_FALSE(ShopPart("DamageVideo").IsActiveSelf());
    EXPECT_TRUE(ShopPart("HealthVideo").IsActiveSelf());
}

TEST_F(Shop, AfterTwoLossesAtALevelTheBannerPointsAtTheShopWhenALevelCanBePaid) {
    for (int money : {99, 100}) {
        SCOPED_TRACE(money);
        GameSaver::Save().Currency = money;
        GameSaver::Save().LevelInfo.AttemptsCount = 3;
        GameSaver::SaveChanged();
        StartProgram();
        EXPECT_EQ(ShopPart("Reminder").IsActiveSelf(), money >= 100);
    }
}

} // namespace

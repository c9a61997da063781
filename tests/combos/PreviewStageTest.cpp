// The combo preview stage of the game scene: asleep while hidden, reset before every preview, the
// short real-time pause, and the preview enemy's walk back to its spot.

#include "app/GameTypes.h"
#include "combos/preview/PreviewController.h"
#include "enemies/PreviewEnemyAI.h"
#include "flow/GameState.h"
#include "persistence/GameSaver.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/SdkRuntime.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Brakka;

namespace {

// Works on the Game scene from the content folder, run up to its start screen. The constructor
// keeps pointers to the preview stage, its camera and the controller. The tests drive one of these
// directly and step frames to see the effect, while starts counts how often OnPreviewStart was
// raised.
class PreviewStageTest : public Testing::EngineTest {
protected:
    PreviewStageTest() : EngineTest(BRAKKA_CONTENT_DIR) {
        GetEngine().AddSystem(std::make_unique<Platform::RenderSystem>());
        GetEngine().AddSystem(std::make_unique<Platform::AudioSystem>(true));
        RegisterGameTypes();
        Platform::StartupHooks::RunAll();
        Platform::Sdk::SdkRuntime::Reset();
        Platform::Sdk::SdkRuntime::Start(GetEngine());
        Platform::Input::SetScreenSize({540, 960});
        GameSaver::ForgetLoadedRecord();
        Platform::SceneManager::LoadSceneNow("Game", Platform::LoadSceneMode::Single);
        // The number of frames until the start screen is not fixed, so this polls and gives up
        // after 600. Running out raises no failure here.
        for (int i = 0; i < 600 && State() != static_cast<int>(GameState::StartScreen); ++i)
            StepFrames(1);
        stage = &Find("Preview/Stage");
        camera = Find("Preview/Stage/Camera").GetComponent<Platform::Camera>();
        controller = Find("Screens/StartScreen/ComboEditor").GetComponent<PreviewController>();
        controller->OnPreviewStart.AddListener([this] { ++starts; });
    }
    ~PreviewStageTest() override {
        // The time scale is static and would outlive the slow motion test, which leaves it at 0.2.
        Platform::Time::SetTimeScale(1);
        Platform::Resources::ClearCache();
        GameSaver::ForgetLoadedRecord();
    }

    // Gives -1 while the Controller object or its state component is absent, so it can be polled
    // from the first frame on.
    int State() {
        auto* object = GetWorld().Find("Controller");
        auto* states = object ? object->GetComponent<GameStateController>() : nullptr;
        return states ? states->GetIntState() : -1;
    }
    // Finds inactive objects too, by their path from the scene's roots.
    Platform::GameObject& Find(const std::string& path) {
        // For "Preview/Stage" the root is "Preview" and the rest, from character 8 on, is "Stage".
        // Without a slash, find returns npos, the root is the whole path and the root object
        // itself is the answer.
        const std::string root = path.substr(0, path.find('/'));
        Platform::Scene* scene = Platform::SceneManager::GetSceneByName("Game");
        for (Platform::GameObject* object :
             scene ? scene->GetRootGameObjects() : std::vector<Platform::GameObject*>{}) {
            if (object->GetName() != root) continue;
            if (root == path) return *object;
            if (Platform::Transform* found = object->GetTransform().Find(path.substr(root.size() + 1)))
                return found->GetGameObject();
        }
        throw std::runtime_error(path + " not found");
    }
    bool PictureShown() { return Find("Screens/StartScreen/ComboEditor/Panel/Preview").IsActiveSelf(); }

    Platform::GameObject* stage = nullptr;
    Platform::Camera* camera = nullptr;
    PreviewController* controller = nullptr;
    int starts = 0;
};

TEST_F(PreviewStageTest, TheStageSleepsUntilAPreviewAndTheLastOfTwoQuickRequestsPlays) {
    ASSERT_EQ(State(), static_cast<int>(GameState::StartScreen));
    EXPECT_FALSE(stage->IsActiveSelf());
    EXPECT_FALSE(camera->IsEnabled());

    controller->ShowPreview(1, false);
    StepFrames(1);
    // Only one frame has passed since the first request, so it has not started yet. The second one
    // replaces it, which is why a single start is counted for two calls.
    controller->ShowPreview(2, false);
    StepFrames(6);
    EXPECT_EQ(starts, 1) << "the first request was still waiting for its reset";
    EXPECT_EQ(controller->ShownCombo(), 2);
    EXPECT_TRUE(stage->IsActiveSelf());
    EXPECT_TRUE(camera->IsEnabled());

    controller->StopPreview();
    StepFrames(1);
    EXPECT_FALSE(stage->IsActiveSelf());
    EXPECT_FALSE(camera->IsEnabled());
}

TEST_F(PreviewStageTest, TheDelayedStartWaitsRealTimeAlsoInSlowMotion) {
    Platform::Time::SetTimeScale(0.2f);
    controller->ShowPreview(3, true);
    int frames = 0;
    auto* reseter = stage->GetComponent<PreviewSceneReseter>();
    // The pause is measured from the reset, so the test first waits for that, for at most 30
    // frames.
    while (!reseter->Reseted() && frames++ < 30)
        StepFrames(1);
    ASSERT_TRUE(reseter->Reseted());
    // 0.1 s is short of the 0.15 s pause and 0.18 s is past it. Counted in game time at scale 0.2,
    // only 0.036 s would have gone by and the second check would fail.
    StepSeconds(0.1f);
    EXPECT_EQ(starts, 0);
    StepSeconds(0.08f);
    EXPECT_EQ(starts, 1) << "0.15 s of real time, whatever the time scale";
    EXPECT_EQ(controller->ShownCombo(), 3);
}

struct StopCase {
    float enemyDistance;
    bool walks;
};

TEST_F(PreviewStageTest, TheEnemyWalksInOnlyWhenFartherThanItsSpot) {
    Platform::GameObject& fighter = Find("Preview/Stage/Fighter");
    Platform::GameObject& enemy = Find("Preview/Stage/Enemy");
    auto* ai = enemy.GetComponent<PreviewEnemyAI>();
    const float base = fighter.GetTransform().GetPosition().z;
    Platform::Vector3 spot = Find("Preview/Stage/EnemySpot").GetTransform().GetPosition();
    // Puts the spot 1.5 in front of the fighter, so that the two cases, 1.4 and 3.0, lie on either
    // side of it.
    spot.z = base + 1.5f;
    Find("Preview/Stage/EnemySpot").GetTransform().SetPosition(spot);
    for (const StopCase c : {StopCase{1.4f, false}, StopCase{3.0f, true}}) {
        SCOPED_TRACE(c.enemyDistance);
        // The enemy is moved while the stage is hidden, and showing the stage again starts its
        // walk from the new place.
        stage->SetActive(false);
        Platform::Vector3 at = enemy.GetTransform().GetPosition();
        at.z = base + c.enemyDistance;
        enemy.GetTransform().SetPosition(at);
        stage->SetActive(true);
        // True for the near enemy as well: it tells that the walking loop runs, not that the enemy
        // changes place.
        EXPECT_TRUE(ai->IsMoving());
        StepSeconds(4);
        const float distance = enemy.GetTransform().GetPosition().z - base;
        if (c.walks) {
            EXPECT_LE(distance, 1.5f + 0.05f);
            EXPECT_GT(distance, 0.8f);
        } else {
            EXPECT_NEAR(distance, c.enemyDistance, 0.02f);
        }
    }
    stage->SetActive(false);
    EXPECT_FALSE(ai->IsMoving()) << "hiding the stage stops the walking loop";
}

} // namespace

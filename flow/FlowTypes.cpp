/*
 * Fills the global type registry with the flow's enums, its components and one asset type, each
 * under a string name. The UI, activation and persistence types go in first, through their own
 * functions. Names and enum numbers are written by hand, so a change to a C++ name or enumerator
 * does not reach them by itself.
 */
#include "flow/FlowTypes.h"

#include "flow/BrakkaLevel.h"
#include "flow/GameController.h"
#include "flow/GameState.h"
#include "flow/LevelAttemptsCounter.h"
#include "flow/LevelConditionals.h"
#include "flow/LevelManager.h"
#include "flow/LevelStage.h"
#include "persistence/PersistenceTypes.h"
#include "utilities/activatable/ActivationTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/UiRegistration.h"

namespace Brakka {

// A new flow component needs its own line here before content can name it.
void RegisterFlowTypes() {
    Platform::RegisterUiTypes();
    Tovel::Activation::RegisterActivationTypes();
    RegisterPersistenceTypes();
    auto& registry = Platform::TypeRegistry::Global();
    // The numbers have to match the enumerators of GameState, or a state given by name would turn
    // into another one.
    registry.RegisterEnum<GameState>({{"Idle", 0}, {"StartScreen", 1}, {"Game", 2}, {"FinishScreen", 3}});
    registry.RegisterEnum<Tovel::States::StateObjectMode::ObjectMode>({{"Object", 0}, {"Behaviour", 1}});
    registry.RegisterComponent<GameStateController>("GameStateController");
    registry.RegisterAsset<Tovel::Levels::LevelContainer>("LevelContainer");
    registry.RegisterComponent<LevelConfig>("LevelConfig");
    registry.RegisterComponent<LevelManager>("LevelManager");
    registry.RegisterComponent<BrakkaLevel>("BrakkaLevel");
    registry.RegisterComponent<LevelStage>("LevelStage");
    registry.RegisterComponent<SpawnStage>("SpawnStage");
    registry.RegisterComponent<LevelAttemptsCounter>("LevelAttemptsCounter");
    registry.RegisterComponent<LevelIndex>("LevelIndex");
    registry.RegisterComponent<GameController>("GameController");
    // Implemented in GameController.cpp, where it follows the level's flags independently of
    // GameController.
    registry.RegisterComponent<GameScreenManager>("GameScreenManager");
    registry.RegisterComponent<ActivateAfterLevelsPassed>("ActivateAfterLevelsPassed");
    registry.RegisterComponent<ActivateBeforeLevelsPassed>("ActivateBeforeLevelsPassed");
    registry.RegisterComponent<ShowAfterLevelsPassed>("ShowAfterLevelsPassed");
    registry.RegisterComponent<ActivateAfterStage>("ActivateAfterStage");
    registry.RegisterComponent<PlayerWinConditional>("PlayerWinConditional");
    registry.RegisterComponent<OnLevelWinEvent>("OnLevelWinEvent");
    registry.RegisterComponent<OnLevelFailEvent>("OnLevelFailEvent");
}

} // namespace Brakka

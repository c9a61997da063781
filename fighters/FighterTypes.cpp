/*
 * Enters the fighter assets, two enums and the unit, movement and bounds components into the
 * global type registry. Assets and components go through different calls, and the enums are given
 * as name and number pairs. The function reads nothing back, so its whole effect is on the shared
 * registry.
 */
#include "fighters/FighterTypes.h"

#include "fighters/AttractionConfig.h"
#include "fighters/MotionSolver.h"
#include "fighters/PersonalSpace.h"
#include "fighters/PlayerUnit.h"
#include "fighters/RootMotionMovement.h"
#include "fighters/Unit.h"
#include "fighters/UnitAim.h"
#include "fighters/UnitConfig.h"
#include "fighters/UnitLimbs.h"
#include "fighters/UnitTrigger.h"
#include "fighters/bounds/BaseBounds.h"
#include "fighters/bounds/BoundsCollisionEvent.h"
#include "fighters/bounds/PlayerMovementBounds.h"
#include "fighters/bounds/ScreenToWorldBounds.h"
#include "platform/core/TypeRegistry.h"

namespace Brakka {

void RegisterFighterTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    registry.RegisterAsset<UnitConfig>("UnitConfig");
    registry.RegisterAsset<AttractionConfig>("AttractionConfig");
    // AttractionConfig describes its _type field with this enum. The numbers repeat those in its
    // declaration, so both places must change together.
    registry.RegisterEnum<AttractionConfig::Type>({{"AttractTarget", 0}, {"AttractSelf", 1}});
    // Right is 0 here, whereas InputArea has Left as 1 and Right as 2, so the numbers of the two
    // enums cannot be exchanged.
    registry.RegisterEnum<MotionSolver::LookSide>({{"Right", 0}, {"Left", 1}});

    registry.RegisterComponent<Unit>("Unit");
    registry.RegisterComponent<UnitTrigger>("UnitTrigger");
    registry.RegisterComponent<UnitLimb>("UnitLimb");
    registry.RegisterComponent<UnitLimbs>("UnitLimbs");
    registry.RegisterComponent<PlayerUnit>("PlayerUnit");
    registry.RegisterComponent<MotionSolver>("MotionSolver");
    registry.RegisterComponent<PersonalSpace>("PersonalSpace");
    registry.RegisterComponent<RootMotionMovement>("RootMotionMovement");
    registry.RegisterComponent<UnitAim>("UnitAim");

    registry.RegisterComponent<BaseBounds>("BaseBounds");
    registry.RegisterComponent<PlayerStageBounds>("PlayerStageBounds");
    registry.RegisterComponent<PlayerMovementBounds>("PlayerMovementBounds");
    registry.RegisterComponent<ScreenToWorldBounds>("ScreenToWorldBounds");
    // This type and PlayerStageBounds have no include of their own name; they arrive through the
    // bounds headers above.
    registry.RegisterComponent<SetBoundsAtStart>("SetBoundsAtStart");
    registry.RegisterComponent<BoundsCollisionEvent>("BoundsCollisionEvent");
}

} // namespace Brakka

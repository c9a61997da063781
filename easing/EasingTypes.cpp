/*
 * Makes the easing library known to the global type registry in one pass. RegisterEasingTypes
 * registers the two enumerations with their names and numbers, then the components under string
 * names, and finally hands over to the UI part when that is built in. The strings are independent
 * of the class names, so renaming a class does not rename its registered type.
 */
#include "easing/EasingTypes.h"

#include "easing/EaseBetweenTransforms.h"
#include "easing/EaseCoords.h"
#include "easing/EaseFloat.h"
#include "easing/EaseScale.h"
#include "easing/EasingFinishedDispatcher.h"
#include "easing/EnableObjectByEasing.h"
#include "easing/ExecuteAll.h"
#include "easing/ExecuteLooped.h"
#include "easing/ExecuteOnEnable.h"
#include "easing/ExecuteScripts.h"
#include "easing/FloatToVectorLerp.h"
#include "easing/PulseScale.h"
#include "easing/SetRandomFloatOnStart.h"
#include "easing/ShakeRotationZ.h"
#include "easing/ShakeTransformXY.h"
#include "platform/core/TypeRegistry.h"

#if BRAKKA_EASING_UI
#include "easing/ui/EasingUiTypes.h"
#endif

namespace Tovel::EasingUtils {

void RegisterEasingTypes() {
    auto& registry = Platform::TypeRegistry::Global();

    // The list is built from EaseName, so names and numbers follow its table: EaseInQuad goes in
    // with 0 and EaseInOutElastic with 31. A new curve needs a name there, not here.
    std::vector<std::pair<std::string, int>> eases;
    for (int i = 0; i < EaseCount; ++i)
        eases.emplace_back(EaseName(static_cast<Ease>(i)), i);
    registry.RegisterEnum<Ease>(std::move(eases));
    // These numbers are written by hand and must equal the values of ExecutableMode, which scene
    // data stores.
    registry.RegisterEnum<ExecutableMode>({{"Straight", 0}, {"Reverse", 1}, {"StraightAndReverse", 2}});

    registry.RegisterComponent<Executable>("Executable");
    registry.RegisterComponent<EasingExecutable>("EasingExecutable");
    registry.RegisterComponent<EaseFloat>("EaseFloat");
    registry.RegisterComponent<EaseScale>("EaseScale");
    registry.RegisterComponent<EaseCoords>("EaseCoords");
    registry.RegisterComponent<EaseBetweenTransforms>("EaseBetweenTransforms");

    registry.RegisterComponent<FloatToVectorLerp>("FloatToVectorLerp");
    registry.RegisterComponent<FloatToPositionLerp>("FloatToPositionLerp");
    registry.RegisterComponent<FloatToRotationLerp>("FloatToRotationLerp");
    registry.RegisterComponent<FloatToScaleLerp>("FloatToScaleLerp");
    registry.RegisterComponent<FloatToVector2Lerp>("FloatToVector2Lerp");
    registry.RegisterComponent<FloatToVector3Lerp>("FloatToVector3Lerp");
    registry.RegisterComponent<SetRandomFloatOnStart>("SetRandomFloatOnStart");

    registry.RegisterComponent<ExecuteOnEnable>("ExecuteOnEnable");
    registry.RegisterComponent<ExecuteLooped>("ExecuteLooped");
    registry.RegisterComponent<ExecuteAll>("ExecuteAll");
    registry.RegisterComponent<ExecuteScripts>("ExecuteScripts");
    registry.RegisterComponent<EasingFinishedDispatcher>("EasingFinishedDispatcher");
    registry.RegisterComponent<EnableObjectByEasing>("EnableObjectByEasing");

    registry.RegisterComponent<PulseScale>("PulseScale");
    registry.RegisterComponent<ShakeRotationZ>("ShakeRotationZ");
    registry.RegisterComponent<ShakeTransformXY>("ShakeTransformXY");

#if BRAKKA_EASING_UI
    // The call sits under the same condition as its include; without that header the function
    // would be undeclared.
    RegisterEasingUiTypes();
#endif
}

} // namespace Tovel::EasingUtils

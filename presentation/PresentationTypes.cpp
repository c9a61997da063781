/*
 * Enters the presentation types named here into the global type registry, each under a string that
 * matches its class name. RegisterPresentationTypes is the single entry point: it fetches the
 * registry once, hands it to three file-local helpers that split the list by theme, and calls
 * three further set-up functions that take no arguments. A type goes in as a component, a plain
 * object or an asset, and that choice has to suit the class's base.
 */
#include "presentation/PresentationTypes.h"

#include "platform/core/TypeRegistry.h"
#include "presentation/LevelLightingSettings.h"
#include "presentation/TextColorSwapper.h"
#include "presentation/combo/ComboReadout.h"
#include "presentation/damagetext/DamageText.h"
#include "presentation/damagetext/DamageTextBehaviour.h"
#include "presentation/damagetext/DamageTextBuffer.h"
#include "presentation/damagetext/DamageTextHolder.h"
#include "presentation/effects/EmitParticlesAtPosition.h"
#include "presentation/effects/FirePunch.h"
#include "presentation/effects/FirePunchEffector.h"
#include "presentation/effects/HitImpact.h"
#include "presentation/effects/ImpactSparks.h"
#include "presentation/effects/JellyBloodEffect.h"
#include "presentation/effects/PunchVisualEffect.h"
#include "presentation/effects/WinParticlesEmitter.h"
#include "presentation/haptics/HapticsRegistration.h"
#include "presentation/healthbar/HealthIndicator.h"
#include "presentation/healthbar/HealthbarHider.h"
#include "presentation/healthbar/HealthbarTracker.h"
#include "presentation/healthbar/HealthbarTracking.h"
#include "presentation/healthbar/HideHealthbar.h"
#include "presentation/music/LevelMusic.h"
#include "presentation/music/MusicPlayer.h"
#include "presentation/ramp/RampRenderSettings.h"
#include "presentation/scene/AlwaysLookAtCamera.h"
#include "presentation/scene/BlackLinesHolder.h"
#include "presentation/scene/BoolInvertor.h"
#include "presentation/scene/ChangeParent.h"
#include "presentation/scene/DisableObject.h"
#include "presentation/scene/DisableOnAwake.h"
#include "presentation/scene/MoveObjectByObject.h"
#include "presentation/scene/ObjectsSwitcher.h"
#include "presentation/scene/OnEnableDisableEvents.h"
#include "presentation/scene/ParentSwitcher.h"
#include "presentation/scene/SceneMarkers.h"
#include "presentation/scene/SetTargetFPS.h"
#include "presentation/scene/SimpleFollower.h"
#include "presentation/slowmotion/SlowMotionCue.h"
#include "presentation/sound/PlayRandomSound.h"
#include "presentation/sound/PlaySound.h"
#include "presentation/sound/RagdollHitSound.h"
#include "presentation/sound/RandomSound.h"

namespace Brakka {

namespace {

// Classes derived from Platform::Component, such as DamageText, go through RegisterComponent.
// DamageTextBehaviour derives from StateMachineBehaviour and belongs to an animator state, not a
// game object, so it goes through RegisterObject.
void RegisterHealthBarTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<HealthIndicator>("HealthIndicator");
    registry.RegisterObject<HideHealthbar>("HideHealthbar");
    registry.RegisterComponent<HealthbarHider>("HealthbarHider");
    registry.RegisterObject<HealthbarTracking>("HealthbarTracking");
    registry.RegisterComponent<HealthbarTracker>("HealthbarTracker");
    registry.RegisterComponent<DamageTextHolder>("DamageTextHolder");
    registry.RegisterComponent<DamageTextBuffer>("DamageTextBuffer");
    registry.RegisterComponent<DamageText>("DamageText");
    registry.RegisterObject<DamageTextBehaviour>("DamageTextBehaviour");
}

// RandomSound is the one type registered as an asset; PlaySound and FirePunch go in as objects and
// the rest as components. If a class changes its base, check that its call here still fits.
void RegisterFeedbackTypes(Platform::TypeRegistry& registry) {
    registry.RegisterAsset<RandomSound>("RandomSound");
    registry.RegisterComponent<PlayRandomSound>("PlayRandomSound");
    registry.RegisterObject<PlaySound>("PlaySound");
    registry.RegisterComponent<RagdollHitSound>("RagdollHitSound");
    registry.RegisterComponent<EmitParticlesAtPosition>("EmitParticlesAtPosition");
    registry.RegisterComponent<PunchVisualEffect>("PunchVisualEffect");
    registry.RegisterComponent<HitImpact>("HitImpact");
    registry.RegisterComponent<ComboReadout>("ComboReadout");
    registry.RegisterComponent<ImpactSparks>("ImpactSparks");
    registry.RegisterComponent<SlowMotionCue>("SlowMotionCue");
    registry.RegisterComponent<MusicPlayer>("MusicPlayer");
    registry.RegisterComponent<LevelMusic>("LevelMusic");
    registry.RegisterComponent<JellyBloodEffect>("JellyBloodEffect");
    registry.RegisterObject<FirePunch>("FirePunch");
    registry.RegisterComponent<FirePunchEffector>("FirePunchEffector");
    registry.RegisterComponent<WinParticlesEmitter>("WinParticlesEmitter");
}

void RegisterSceneBehaviourTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<ParentSwitcher>("ParentSwitcher");
    registry.RegisterComponent<ChangeParent>("ChangeParent");
    registry.RegisterComponent<ObjectsSwitcher>("ObjectsSwitcher");
    registry.RegisterComponent<MoveObjectByObject>("MoveObjectByObject");
    registry.RegisterComponent<SimpleFollower>("SimpleFollower");
    registry.RegisterComponent<AlwaysLookAtCamera>("AlwaysLookAtCamera");
    registry.RegisterComponent<OnEnableDisableEvents>("OnEnableDisableEvents");
    registry.RegisterComponent<BoolInvertor>("BoolInvertor");
    registry.RegisterObject<DisableObject>("DisableObject");
    registry.RegisterComponent<DisableOnAwake>("DisableOnAwake");
    registry.RegisterComponent<BlackLinesHolder>("BlackLinesHolder");
    // AntiRotator and SortCanvasesBySibillingIndex have no header of their own name among the
    // includes; another included header brings in their declarations, so dropping an include that
    // looks unused can break these two lines.
    registry.RegisterComponent<AntiRotator>("AntiRotator");
    // The string repeats the class's own spelling. It is a separate literal, so renaming the class
    // alone would leave the registered name as it was.
    registry.RegisterComponent<SortCanvasesBySibillingIndex>("SortCanvasesBySibillingIndex");
}

} // namespace

// A new presentation type needs its header included above and one line in the matching helper. A
// type that is left out still compiles; it is just absent from what this function registers.
void RegisterPresentationTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    // This class registers itself through its own static function, so what it adds is decided
    // there and not by the registry reference above.
    Tovel::RampShading::RampRenderSettings::Register();
    registry.RegisterComponent<LevelLightingSettings>("LevelLightingSettings");
    registry.RegisterComponent<TextColorSwapper>("TextColorSwapper");
    RegisterHapticTypes();
    RegisterHealthBarTypes(registry);
    RegisterFeedbackTypes(registry);
    RegisterSceneBehaviourTypes(registry);
    // SetTargetFPS is given no registry name here; adding its hook is all this function does for
    // it.
    SetTargetFPS::AddStartupHook();
}

} // namespace Brakka

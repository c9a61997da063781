#include "combat/actions/PunchAction.h"
#include "combat/damage/AnimationDamage.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/effects/FirePunchEffector.h"
#include "presentation/effects/JellyBloodEffect.h"
#include "presentation/effects/PunchVisualEffect.h"
#include "presentation/effects/WinParticlesEmitter.h"
#include "tests/presentation/PresentationTest.h"

#include <memory>
#include <vector>

using namespace Platform;
using namespace Brakka;
using Brakka::Testing::ExpectNear;

namespace {

// A victim at z = 2 and an attacker whose punch the tests set: its damage, height and direction.
class HitEffectsTest : public Brakka::Testing::PresentationTest {
protected:
    HitEffectsTest() : victim(MakeHealth("Victim")) {
        victim.GetTransform().SetPosition({0, 0, 2});
        attacker = CreateObject("Attacker").AddComponent<AnimationDamage>();
        punch = std::make_shared<PunchAction>();
        punch->_punchHeight = 1.4f;
        attacker->SetCurrentAction(punch.get());
    }
    void SetPunch(float damage, Vector3 direction = {0, 0, 1}) {
        HitTimeAction hit;
        hit._damage = damage;
        punch->_hitTimes = {hit};
        punch->_punchDirection = direction;
    }
    ParticleSystem& MakeParticles(const std::string& name, Transform* parent = nullptr) {
        auto* system = CreateObject(name, parent).AddComponent<ParticleSystem>();
        system->SetPlayOnAwake(false);
        system->Stop(true);
        return *system;
    }

    HealthSystems::BrakkaHealthSystem& victim;
    AnimationDamage* attacker = nullptr;
    std::shared_ptr<PunchAction> punch;
};

TEST_F(HitEffectsTest, APunchThatDoesDamageBurstsAtPunchHeightAndTheDeadShowNoMore) {
    ParticleSystem& burst = MakeParticles("Burst");
    auto* emitter = burst.GetGameObject().AddComponent<EmitParticlesAtPosition>();
    emitter->_particles = &burst;
    victim.GetGameObject().SetActive(false);
    auto* effect = victim.GetGameObject().AddComponent<PunchVisualEffect>();
    effect->_healthSystem = &victim;
    effect->_particles = emitter;
    victim.GetGameObject().SetActive(true);

    SetPunch(0);
    victim.TakeDamage(attacker);
    EXPECT_FALSE(burst.IsPlaying()) << "a punch of no damage makes no burst";
    Hit(victim, 5);
    EXPECT_FALSE(burst.IsPlaying()) << "only punches burst";

    SetPunch(10);
    victim.TakeDamage(attacker);
    EXPECT_TRUE(burst.IsPlaying());
    ExpectNear(burst.GetTransform().GetPosition(), {0, 1.4f, 2});

    burst.Stop(true);
    SetPunch(1000);
    victim.TakeDamage(attacker);
    burst.Stop(true);
    // Brought back to life, the fighter still shows no bursts: the effect let go at death.
    victim.Initialize({});
    SetPunch(10);
    victim.TakeDamage(attacker);
    EXPECT_FALSE(burst.IsPlaying());
}

TEST_F(HitEffectsTest, TheSplashFliesAlongThePunchMirroredForFightersFacingPlusZ) {
    struct Case {
        const char* name;
        float victimYaw;   // 0 faces +z
        Vector3 direction; // as authored
        Vector3 expectedForward;
    };
    const std::vector<Case> cases = {
        {"facing +z: mirrored in z", 0, {0, 0, 2}, {0, 0, 1}},
        {"facing -z: as authored, back along it", 180, {0, 0, 2}, {0, 0, -1}},
        {"upward part kept", 0, {0, 3, 4}, {0, -0.6f, 0.8f}},
    };
    GameObject& fighter = victim.GetGameObject();
    GameObject& mesh = CreateObject("Chest", &fighter.GetTransform());
    auto* renderer = mesh.AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Material>());
    ParticleSystem& splash = MakeParticles("Splash", &fighter.GetTransform());
    fighter.SetActive(false);
    auto* effect = fighter.AddComponent<JellyBloodEffect>();
    effect->_healthSystem = &victim;
    effect->_unitRenderer = renderer;
    effect->_particles = &splash;
    effect->_changeMaterials = true;
    fighter.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(splash.GetMaterial(), renderer->GetSharedMaterial())
        << "the splash is in the fighter's colours";
    EXPECT_EQ(splash.GetCollisionPlane(0), &fighter.GetTransform()) << "it lands on the fighter's floor";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fighter.GetTransform().SetEulerAngles({0, c.victimYaw, 0});
        SetPunch(5, c.direction);
        victim.TakeDamage(attacker);
        EXPECT_EQ(splash.GetTransform().GetParent(), nullptr) << "it stays where the hit happened";
        ExpectNear(splash.GetTransform().GetPosition(), {0, 1.4f, 2});
        ExpectNear(splash.GetTransform().Forward(), c.expectedForward);
        EXPECT_TRUE(splash.IsPlaying());
        splash.Stop(true);
    }
}

TEST_F(HitEffectsTest, OverlappingFireStatesBurnUntilTheLatestEnds) {
    GameObject& fighter = CreateObject("Fighter");
    fighter.SetActive(false);
    auto* animator = fighter.AddComponent<Animator>();
    animator->SetController(Resources::Load<AnimatorController>("Marked"));
    ParticleSystem& left = MakeParticles("FireL", &fighter.GetTransform());
    ParticleSystem& right = MakeParticles("FireR", &fighter.GetTransform());
    left.GetGameObject().SetActive(false);
    right.GetGameObject().SetActive(false);
    auto* effector = fighter.AddComponent<FirePunchEffector>();
    effector->_animator = animator;
    effector->_effects = {&left, &right};
    fighter.SetActive(true);
    const auto states = animator->GetBehaviours<FirePunch>();
    ASSERT_EQ(states.size(), 2u);
    auto burning = [&] {
        return left.GetGameObject().IsActiveSelf() && right.GetGameObject().IsActiveSelf();
    };

    states[0]->OnStateEnter(*animator, {}, 0);
    EXPECT_TRUE(burning());
    states[1]->OnStateEnter(*animator, {}, 0);
    states[0]->OnStateExit(*animator, {}, 0);
    EXPECT_TRUE(burning()) << "the older state's end does not put the fire out";
    states[1]->OnStateExit(*animator, {}, 0);
    EXPECT_FALSE(left.GetGameObject().IsActiveSelf());
    EXPECT_FALSE(right.GetGameObject().IsActiveSelf());
}

TEST_F(HitEffectsTest, TheWinPlaysEveryConfettiSystem) {
    ParticleSystem& first = MakeParticles("First");
    ParticleSystem& second = MakeParticles("Second");
    auto* confetti = CreateObject("Confetti").AddComponent<WinParticlesEmitter>();
    confetti->_winParticles = {&first, &second, nullptr};
    confetti->Emit();
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
}

} // namespace

/*
 * Lands punches on a victim and checks the particles they set off: bursts, splashes and sparks,
 * then the fire of marked animator states and the confetti of a win. SetPunch changes the one
 * punch that the attacker holds, and TakeDamage sends it through the victim's health system to the
 * effect, which reads height, direction and damage from it. Hit, by contrast, strikes with
 * something that is no punch, to show which effects ignore it. Particle systems are stopped when
 * made and again between blows, so a playing system can be put down to the latest blow.
 */
#include "combat/actions/PunchAction.h"
#include "combat/damage/AnimationDamage.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/effects/FirePunchEffector.h"
#include "presentation/effects/ImpactSparks.h"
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
        // Off the origin, so an effect left at the world's centre or at the attacker cannot pass
        // for one at the victim.
        victim.GetTransform().SetPosition({0, 0, 2});
        attacker = CreateObject("Attacker").AddComponent<AnimationDamage>();
        punch = std::make_shared<PunchAction>();
        punch->_punchHeight = 1.4f;
        // The attacker is handed a bare pointer, so the fixture's shared_ptr keeps the punch
        // alive. SetPunch edits the same object, and the attacker needs no second call.
        attacker->SetCurrentAction(punch.get());
    }
    void SetPunch(float damage, Vector3 direction = {0, 0, 1}) {
        HitTimeAction hit;
        hit._damage = damage;
        punch->_hitTimes = {hit};
        punch->_punchDirection = direction;
    }
    // A body part of this colour under the object, for effects that take a fighter's colour.
    MeshRenderer& MakeBody(GameObject& fighter, Color color) {
        auto* renderer = CreateObject("Chest", &fighter.GetTransform()).AddComponent<MeshRenderer>();
        auto material = std::make_shared<Material>();
        material->SetColor(color);
        renderer->SetSharedMaterial(material);
        return *renderer;
    }
    ParticleSystem& MakeParticles(const std::string& name, Transform* parent = nullptr) {
        auto* system = CreateObject(name, parent).AddComponent<ParticleSystem>();
        // Both steps matter: one keeps the system from playing when it wakes, the other ends and
        // clears what may already have begun.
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
    // Switched off while the effect gets its references, so it does not become active without a
    // health system to listen to.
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
    // The victim's x and z with the punch's height of 1.4 as y.
    ExpectNear(burst.GetTransform().GetPosition(), {0, 1.4f, 2});

    burst.Stop(true);
    // Far more than the fighter's health, so this blow kills.
    SetPunch(1000);
    victim.TakeDamage(attacker);
    // The fatal blow may burst too; it is stopped so that the last check sees only what the blow
    // after revival does.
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
    // The expected values follow from mirroring z for a fighter facing +z, turning to the opposite
    // direction and scaling to length one. For {0, 3, 4} that is {0, 3, -4}, then {0, -3, 4}, then
    // divided by 5, {0, -0.6, 0.8}. Facing -z skips the mirror, so {0, 0, 2} becomes {0, 0, -1}.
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
    // With this set, the splash takes over the body's material, which the check after the first
    // frame relies on.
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
        // The splash began as the fighter's child; detached, it is not dragged along when the
        // fighter moves or turns after the blow.
        EXPECT_EQ(splash.GetTransform().GetParent(), nullptr) << "it stays where the hit happened";
        ExpectNear(splash.GetTransform().GetPosition(), {0, 1.4f, 2});
        ExpectNear(splash.GetTransform().Forward(), c.expectedForward);
        EXPECT_TRUE(splash.IsPlaying());
        // Without this, IsPlaying in the next case would hold even if its blow did nothing.
        splash.Stop(true);
    }
}

TEST_F(HitEffectsTest, SparksFlyInTheStrikersHotColourTheSplashInTheVictimsAndBothEnd) {
    const Color red{0.8f, 0.1f, 0.1f, 1}, blue{0.1f, 0.2f, 0.9f, 1};
    GameObject& striker = attacker->GetGameObject();
    GameObject& fighter = victim.GetGameObject();
    auto* strikerSparks = striker.AddComponent<ImpactSparks>();
    // The striker's component gets a body but no health system: here it serves only to tell the
    // victim's component the striker's colour.
    strikerSparks->_unitRenderer = &MakeBody(striker, blue);
    ParticleSystem& streaks = MakeParticles("Sparks", &fighter.GetTransform());
    // One burst of 12 and no steady rate, so the particle count is 12 for each blow still in the
    // air.
    streaks.SetBursts({{0, 12}});
    streaks.SetRateOverTime(0);
    streaks.SetLooping(false);
    streaks.SetDuration(0.1f);
    streaks.SetStartLifetime(0.3f);
    streaks.SetStartSpeedSpread(0.5f);
    streaks.SetDrag(6);
    streaks.SetEndColor({1, 1, 1, 0});
    ParticleSystem& splash = MakeParticles("Splash", &fighter.GetTransform());
    // White with an alpha of 0.8: the victim's red must replace the colour and leave the alpha as
    // it was.
    splash.SetStartColor({1, 1, 1, 0.8f});
    auto* sparks = fighter.AddComponent<ImpactSparks>();
    sparks->_healthSystem = &victim;
    sparks->_unitRenderer = &MakeBody(fighter, red);
    sparks->_streaks = &streaks;
    sparks->_ownColored = {&splash};
    sparks->_heat = 0.5f;
    StepFrames(1);
    EXPECT_EQ(splash.GetStartColor(), (Color{red.r, red.g, red.b, 0.8f}))
        << "the splash is the victim's colour";

    SetPunch(0);
    victim.TakeDamage(attacker);
    EXPECT_EQ(streaks.ParticleCount(), 0) << "a punch of no damage throws no sparks";
    Hit(victim, 5);
    EXPECT_EQ(streaks.ParticleCount(), 0) << "only punches throw sparks";

    // The victim now faces -z, so a blow authored along +z throws the sparks towards -z, as in the
    // splash test.
    fighter.GetTransform().SetEulerAngles({0, 180, 0});
    SetPunch(10, {0, 0, 1});
    victim.TakeDamage(attacker);
    ASSERT_EQ(streaks.ParticleCount(), 12);
    ExpectNear(streaks.GetTransform().GetPosition(), {0, 1.4f, 2});
    std::vector<Particle> flying(12);
    streaks.GetParticles(flying);
    // Blue moved halfway to white by the heat of 0.5: 0.1 becomes 0.1 + 0.9 * 0.5 = 0.55, 0.2
    // becomes 0.6 and 0.9 becomes 0.95.
    const Color hot{0.55f, 0.6f, 0.95f, 1};
    for (const Particle& p : flying) {
        EXPECT_NEAR(p.startColor.r, hot.r, 1e-5f);
        EXPECT_NEAR(p.startColor.g, hot.g, 1e-5f);
        EXPECT_NEAR(p.startColor.b, hot.b, 1e-5f);
        EXPECT_LT(p.velocity.z, 0) << "thrown out along the blow, the way the splash goes";
    }
    const float speedAtStart = glm::length(flying[0].velocity);
    // Half of the 0.3 s lifetime, so the sparks have had time to slow and fade but none has died
    // yet.
    StepSeconds(0.15f);
    streaks.GetParticles(flying);
    EXPECT_LT(glm::length(flying[0].velocity), speedAtStart * 0.5f) << "they slow in the air";
    EXPECT_LT(streaks.ColorOf(flying[0]).a, 1.0f) << "and fade";

    SetPunch(10, {0, 0, 1});
    victim.TakeDamage(attacker);
    // The first 12 have about 0.15 s left, so both sets are counted; a blow that cleared the
    // system first would leave 12.
    EXPECT_EQ(streaks.ParticleCount(), 24) << "a second blow throws its own while the first still fly";
    StepSeconds(0.5f);
    EXPECT_EQ(streaks.ParticleCount(), 0);
    EXPECT_FALSE(streaks.IsAlive()) << "the sparks end";
}

TEST_F(HitEffectsTest, OverlappingFireStatesBurnUntilTheLatestEnds) {
    GameObject& fighter = CreateObject("Fighter");
    fighter.SetActive(false);
    auto* animator = fighter.AddComponent<Animator>();
    animator->SetController(Resources::Load<AnimatorController>("Marked"));
    ParticleSystem& left = MakeParticles("FireL", &fighter.GetTransform());
    ParticleSystem& right = MakeParticles("FireR", &fighter.GetTransform());
    // Both fires start switched off, so burning() can turn true only through the effector.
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
    // Each fire is checked alone, because burning() is already false when just one of them has
    // gone out.
    EXPECT_FALSE(left.GetGameObject().IsActiveSelf());
    EXPECT_FALSE(right.GetGameObject().IsActiveSelf());
}

TEST_F(HitEffectsTest, TheWinPlaysEveryConfettiSystem) {
    ParticleSystem& first = MakeParticles("First");
    ParticleSystem& second = MakeParticles("Second");
    auto* confetti = CreateObject("Confetti").AddComponent<WinParticlesEmitter>();
    // The null entry checks that an empty slot in the list is passed over.
    confetti->_winParticles = {&first, &second, nullptr};
    confetti->Emit();
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
}

} // namespace

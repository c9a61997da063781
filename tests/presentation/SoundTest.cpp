/*
 * Tests sound from the choice of clip down to the mix. The first tests draw names from a
 * RandomSound bag; the next play through PlayRandomSound and count voices in the global mixer; the
 * last drive mixers of their own, with no engine. Timing matters throughout: a component plays
 * only after its first frame, requests too close together are dropped, and clips are made long
 * enough to still sound when voices are counted.
 */
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "presentation/sound/PlayRandomSound.h"
#include "presentation/sound/RagdollHitSound.h"
#include "presentation/sound/RandomSound.h"
#include "tests/presentation/PresentationTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;
using namespace Brakka;

namespace {

std::shared_ptr<AudioClip> Clip(const std::string& name, float value = 0.1f, int frames = 4800) {
    // Samples are interleaved for two channels, so each frame takes two values. The default 4800
    // frames last 0.1 s.
    return AudioClip::FromSamples(std::vector<float>(static_cast<std::size_t>(frames) * 2, value), name);
}

std::vector<std::string> Draw(RandomSound& bag, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        auto clip = bag.GetSound();
        // A missing clip is recorded as "-", so an empty draw shows up in the comparison instead
        // of crashing on a null pointer.
        names.push_back(clip ? clip->GetName() : "-");
    }
    return names;
}

TEST(RandomSoundTest, TheFirstPassKeepsTheListedOrderAndLaterPassesAreShuffledWholeBags) {
    // A fixed seed makes the shuffles the same on every run, so the check for a changed order
    // cannot fail by chance.
    Random::InitState(7);
    RandomSound bag;
    bag.sounds = {Clip("A"), Clip("B"), Clip("C")};
    EXPECT_EQ(Draw(bag, 3), (std::vector<std::string>{"A", "B", "C"}));
    bool reordered = false;
    for (int pass = 0; pass < 12; ++pass) {
        std::vector<std::string> names = Draw(bag, 3);
        // Must be compared before the sort below, which discards the order. Sorting {C, A, B}
        // gives {A, B, C}, so the later check only asks that no clip is missing or repeated.
        reordered = reordered || names != std::vector<std::string>{"A", "B", "C"};
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"})) << "every pass plays each clip once";
    }
    EXPECT_TRUE(reordered) << "later passes come in random orders";
}

TEST(RandomSoundTest, EmptyEntriesAreLeftOutWithoutLosingTheShuffle) {
    Random::InitState(3);
    RandomSound bag;
    bag.sounds = {Clip("A"), nullptr, Clip("B"), Clip("C")};
    // Three draws make a full pass although four entries are listed. If the null counted as an
    // entry, the second draw would be "-".
    EXPECT_EQ(Draw(bag, 3), (std::vector<std::string>{"A", "B", "C"}));
    for (int pass = 0; pass < 8; ++pass) {
        std::vector<std::string> names = Draw(bag, 3);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
    }
    RandomSound empty;
    EXPECT_EQ(empty.GetSound(), nullptr);
}

// A source with a bag of one clip, behind a component that allows a sound every 0.25 s.
class PlayRandomSoundTest : public Brakka::Testing::PresentationTest {
protected:
    PlayRandomSoundTest() {
        GetEngine().AddSystem(std::make_unique<AudioSystem>(true));
        AudioMixer::Global().StopAll();
        GameObject& speaker = CreateObject("Speaker");
        source = speaker.AddComponent<AudioSource>();
        player = speaker.AddComponent<PlayRandomSound>();
        player->source = source;
        player->sound = std::make_shared<RandomSound>();
        // One second long, so that a first sound is still playing when a second is allowed and
        // both can be counted.
        player->sound->sounds = {Clip("Thud", 0.1f, 48000)};
        player->minPitch = 0.9f;
        player->maxPitch = 1.1f;
        StepFrames(1);
    }
    ~PlayRandomSoundTest() override { AudioMixer::Global().StopAll(); }

    AudioSource* source = nullptr;
    PlayRandomSound* player = nullptr;
};

TEST_F(PlayRandomSoundTest, RequestsWithinTheGapAreDroppedNotQueued) {
    player->Play();
    EXPECT_GE(source->GetPitch(), 0.9f);
    EXPECT_LE(source->GetPitch(), 1.1f);
    StepSeconds(0.1f);
    player->Play();
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 1) << "asked twice within 0.25 s, it plays once";
    StepSeconds(0.2f);
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 1) << "the dropped request does not play later";
    // About 0.3 s after the first sound, so the 0.25 s gap is over. The request dropped at 0.1 s
    // did not restart the gap; otherwise only 0.2 s would have passed.
    player->Play();
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 2);
}

TEST_F(PlayRandomSoundTest, ItPlaysOnlyOnceStarted) {
    auto* late = CreateObject("Late").AddComponent<PlayRandomSound>();
    late->source = source;
    late->sound = player->sound;
    // No frame has passed since the component was added, so this request is ignored. The same call
    // after one frame plays.
    late->Play();
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 0);
    StepFrames(1);
    late->Play();
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 1);
}

TEST_F(PlayRandomSoundTest, ARagdollThudsOnlyForImpactsOfAtLeastTheMinimum) {
    GameObject& body = CreateObject("Hips");
    auto* rigidbody = body.AddComponent<Rigidbody>();
    auto* thud = CreateObject("Fighter").AddComponent<RagdollHitSound>();
    thud->sound = player;
    thud->Initialize(rigidbody);
    // The relay sits on the body, not on the fighter that holds this component, so a second call
    // could leave two there and report each impact twice.
    thud->Initialize(rigidbody);
    StepFrames(1);
    EXPECT_EQ(body.GetComponents<Tovel::CollisionDelegates::CollisionDelegate>().size(), 1u)
        << "initialising again replaces the relay";

    Collision soft;
    soft.impulse = {0, 499, 0};
    // Called directly, with no physical contact. An impulse of 499 falls just short; the one below
    // is exactly 500, since 300² + 400² = 500², and shows that the limit itself counts.
    thud->WhenCollided(soft, true);
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 0);
    Collision hard;
    hard.impulse = {300, 400, 0}; // 500 long
    thud->WhenCollided(hard, true);
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 1);

    // Destroys the fighter but not the body, so the relay has to be removed from an object that
    // lives on.
    GetWorld().DestroyImmediate(thud->GetGameObject());
    StepFrames(1);
    EXPECT_TRUE(body.GetComponents<Tovel::CollisionDelegates::CollisionDelegate>().empty())
        << "the relay goes with the component";
}

TEST(AudioMixerTest, OverlappingSoundsAreLimitedInsteadOfClipped) {
    AudioMixer mixer;
    auto control = std::make_shared<VoiceControl>();
    for (int i = 0; i < 6; ++i)
        mixer.Play(Clip("Loud", 0.6f, 2400), control, 1, false);
    // As many frames as each clip holds, so the last sample checked below still has all the voices
    // in it. At full volume six clips of 0.6 would add up to 3.6.
    std::vector<float> out(2400 * 2);
    mixer.Mix(out.data(), 2400);
    const float peak = *std::max_element(out.begin(), out.end());
    EXPECT_LE(peak, AudioMixer::Ceiling + 1e-6f);
    EXPECT_GT(out.back(), 0.5f) << "the sum is turned down, not cut off";
}

TEST(AudioMixerTest, ASilentMixerEndsAndLoopsSoundsWhenAHeardOneWould) {
    AudioMixer heard, silent;
    auto control = std::make_shared<VoiceControl>();
    control->pitch = 1.37f; // a pitch that leaves fractions, so positions are not whole frames
    for (AudioMixer* mixer : {&heard, &silent}) {
        mixer->Play(Clip("Shot", 0.5f, 1000), control, 1, false);
        mixer->Play(Clip("Loop", 0.5f, 700), control, 1, true);
    }
    std::vector<float> out(97 * 2);
    for (int call = 0; call < 40; ++call) {
        // Each call advances the sounds by 97 × 1.37 = 132.89 clip frames. The shot of 1000
        // therefore ends within the eighth call, and the loop of 700 first wraps in the sixth.
        // Comparing after each call catches a mixer that ends a sound one call early or late.
        heard.Mix(out.data(), 97);
        silent.Skip(97);
        ASSERT_EQ(silent.VoiceCount(), heard.VoiceCount()) << "after " << call + 1 << " calls";
    }
    EXPECT_EQ(silent.VoiceCount(), 1) << "the loop plays on";
}

TEST(AudioMixerTest, AFullMixerReplacesTheOneShotPlayedLongest) {
    AudioMixer mixer;
    auto control = std::make_shared<VoiceControl>();
    auto looping = std::make_shared<VoiceControl>();
    mixer.Play(Clip("Music", 0.01f, 48000), looping, 1, true);
    // Starts at 1 because the music already holds a voice. The skip after each shot gives the
    // shots different ages, with the music older than all of them.
    for (int i = 1; i < AudioMixer::MaxVoices; ++i) {
        mixer.Play(Clip("Shot", 0.01f, 48000), control, 1, false);
        mixer.Skip(10);
    }
    ASSERT_EQ(mixer.VoiceCount(), AudioMixer::MaxVoices);
    mixer.Play(Clip("Newest", 0.01f, 48000), control, 1, false);
    EXPECT_EQ(mixer.VoiceCount(), AudioMixer::MaxVoices);
    // The music has its own control, so counting by that control finds its voice alone. Being the
    // oldest sound, it would be the one lost if age were the only rule.
    EXPECT_EQ(mixer.VoiceCount(looping.get()), 1) << "a looping sound is not the one replaced";
}

} // namespace

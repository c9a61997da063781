#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "tests/render/RenderTest.h"

#include <vector>

using namespace Platform;

namespace {

class AudioTest : public Testing::RenderTest {
protected:
    AudioTest() {
        GetEngine().AddSystem(std::make_unique<AudioSystem>(true));
        AudioMixer::Global().StopAll();
        source = CreateObject("Speaker").AddComponent<AudioSource>();
    }
    ~AudioTest() override { AudioMixer::Global().StopAll(); }

    // A clip holding one value on both channels.
    static std::shared_ptr<AudioClip> Constant(float value, int frames) {
        return AudioClip::FromSamples(std::vector<float>(static_cast<std::size_t>(frames) * 2, value),
                                      "constant");
    }
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        AudioMixer::Global().Mix(out.data(), frames);
        return out;
    }
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, WavClipsLoadInTheMixersFormat) {
    auto clip = Resources::Load<AudioClip>("Hum");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.1f, 0.002f);
    EXPECT_NEAR(clip->Samples()[clip->Samples().size() / 2], 0.5f, 0.01f);
    EXPECT_EQ(Resources::Load<AudioClip>("NoSuchSound"), nullptr);
    try {
        Resources::Load<AudioClip>("Broken");
        ADD_FAILURE() << "a broken WAV file was accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "sounds/Broken.wav");
    }
}

TEST_F(AudioTest, OneShotsMixWithSourceVolumeAndVolumeScale) {
    source->SetVolume(0.8f);
    source->PlayOneShot(Constant(0.5f, 1000), 0.5f);
    source->PlayOneShot(Constant(0.25f, 1000), 1.0f);
    const auto out = Mix(100);
    EXPECT_NEAR(out[10], 0.5f * 0.8f * 0.5f + 0.25f * 0.8f, 1e-5f);
    // A volume change reaches sounds already playing.
    source->SetVolume(0.0f);
    EXPECT_NEAR(Mix(10)[0], 0, 1e-6f);
}

TEST_F(AudioTest, PitchChangesHowLongASoundLasts) {
    for (float pitch : {0.5f, 1.0f, 2.0f}) {
        AudioMixer::Global().StopAll();
        source->SetPitch(pitch);
        source->PlayOneShot(Constant(1, 4800));
        int frames = 0;
        while (source->IsPlaying() && frames < 48000) {
            Mix(100);
            frames += 100;
        }
        EXPECT_NEAR(frames, 4800 / pitch, 100) << "pitch " << pitch;
    }
}

TEST_F(AudioTest, SilentDriverStillEndsSoundsOnTime) {
    source->SetClip(Resources::Load<AudioClip>("Hum"));
    source->Play();
    StepSeconds(0.05f);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.07f);
    EXPECT_FALSE(source->IsPlaying());
    // Sounds stop with their source.
    source->SetLoop(true);
    source->Play();
    source->GetGameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 0);
}

// Playing again stops the sound before; a source that plays often reuses what no voice holds any
// more, which must never bring a stopped sound back or keep the new one silent.
TEST_F(AudioTest, PlayingAgainStopsTheSoundBeforeAndTheNewOnePlays) {
    source->SetClip(Constant(0.5f, 48000));
    source->SetLoop(true);
    source->Play();
    source->Play(); // the first voice still holds its control: it is stopped, not reused
    Mix(16);
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 1);
    source->Stop();
    Mix(16);
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 0);
    source->Play(); // nothing holds the stopped control now: taken back, and it plays
    const std::vector<float> out = Mix(16);
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 1);
    EXPECT_GT(out[10], 0.0f);
    source->GetGameObject().SetActive(false);
    source->GetGameObject().SetActive(true);
    source->PlayOneShot(Constant(0.25f, 1000)); // after a switch-off, one-shots play again
    Mix(16);
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 1);
}

} // namespace

/*
 * Checks group lookup by path and the way from an exposed parameter to a source's audible volume.
 * SetUp builds the same four-group tree and three parameters for each test. The second test routes
 * a source through the deepest group, then varies mixer parameters, listener volume and mute, and
 * finally reads the log.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/testing/EngineFixture.h"

using namespace platform;

namespace {

class AudioMixerTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        mixer = AudioMixer::Create("Main");
        // This also makes "Master", so the creation order is Master, Music, Festival, Sound, which
        // the expected lists below depend on.
        music = mixer->AddGroup("Master/Music");
        festival = mixer->AddGroup("Master/Music/Festival");
        sound = mixer->AddGroup("Master/Sound");
        mixer->ExposeVolume("MusicVolumn", music);
        mixer->ExposeVolume("FestivalVolumn", festival);
        mixer->ExposeVolume("SoundVolumn", sound);
    }
    std::shared_ptr<AudioMixer> mixer;
    std::shared_ptr<AudioMixerGroup> music, festival, sound;
};

TEST_F(AudioMixerTest, GroupsAreFoundByAnyPartOfTheirPath) {
    struct Case {
        const char* subPath;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {"Sound", {"Master/Sound"}},
        {"Music", {"Master/Music", "Master/Music/Festival"}},
        {"Master", {"Master", "Master/Music", "Master/Music/Festival", "Master/Sound"}},
        {"Voice", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subPath);
        std::vector<std::string> found;
        for (auto& g : mixer->FindMatchingGroups(c.subPath)) found.push_back(g->path());
        EXPECT_EQ(found, c.paths);
    }
    EXPECT_EQ(mixer->AddGroup("Master/Music"), music) << "an existing path gives its group";
    // "Other" is not found while the mixer already has groups, so AddGroup logs an error and
    // returns null.
    EXPECT_EQ(mixer->AddGroup("Other/Music"), nullptr) << "every group is under the one master";
    EXPECT_EQ(music->audioMixer(), mixer);
}

TEST_F(AudioMixerTest, ExposedDecibelsScaleWhatTheSourcesOfTheirGroupsSound) {
    LoadScene([&](Scene& s) {
        auto* src = s.CreateObject("Festival")->AddComponent<AudioSource>();
        src->setClip(AudioClip::Create("Theme", 60.0f));
        // Festival lies under Music and Master, so its gain is the product of three group volumes.
        src->setOutputAudioMixerGroup(festival);
        src->setVolume(0.5f);
    });
    AudioSource* src = FindComponent<AudioSource>("Festival");
    struct Case {
        const char* name;
        const char* parameter;
        float decibels;
        float audible;
    };
    // The expected values start from the source volume of 0.5. For -6.0206 dB the gain is
    // 10^(-0.30103), about 0.5, so 0.5 * 0.5 = 0.25.
    const Case cases[] = {
        {"0 dB leaves the volume", "MusicVolumn", 0.0f, 0.5f},
        {"a parent group's -80 dB silences its children", "MusicVolumn", -80.0f, 0.0f},
        {"-6 dB halves (about)", "FestivalVolumn", -6.0206f, 0.25f},
        {"another branch changes nothing", "SoundVolumn", -80.0f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets what the previous case set. The defaults are 0 dB, the volume the groups had when
        // they were exposed.
        for (auto* p : {"MusicVolumn", "FestivalVolumn", "SoundVolumn"}) mixer->ClearFloat(p);
        ASSERT_TRUE(mixer->SetFloat(c.parameter, c.decibels));
        float read = 1;
        EXPECT_TRUE(mixer->GetFloat(c.parameter, read));
        EXPECT_EQ(read, c.decibels);
        EXPECT_NEAR(src->audibleVolume(), c.audible, 1e-3f);
    }

    mixer->ClearFloat("MusicVolumn");
    AudioListener::setVolume(0.5f);
    // Source volume 0.5 times listener volume 0.5; Sound is still at -80 dB from the last case,
    // but it is not above Festival.
    EXPECT_NEAR(src->audibleVolume(), 0.25f, 1e-6f);
    src->setMute(true);
    EXPECT_EQ(src->audibleVolume(), 0.0f);

    // An arbitrary starting value shows that GetFloat leaves its output alone when the name is
    // unknown.
    float unchanged = 7;
    EXPECT_FALSE(mixer->SetFloat("Volume", 0));
    EXPECT_FALSE(mixer->GetFloat("Volume", unchanged));
    EXPECT_EQ(unchanged, 7.0f);
    // The two sets are the first two table cases; the ClearFloat calls on the same parameter
    // record nothing.
    EXPECT_EQ(AudioLog::Count(AudioAction::SetParameter, "MusicVolumn"), 2u) << "each set is logged, clears are not";
}

}  // namespace

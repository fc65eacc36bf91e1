/*
 * Checks the music and sound switches against the audio mixer, and the uid's part in the names
 * under which records are stored. Each test works on the services of a scene loaded by the
 * fixture, and they share the process-wide key prefix that the fixture clears. The first runs a
 * table of cases and reads all four mixer levels after each, the second takes the mixer away, and
 * the third changes the scene to make fresh services load what the old ones saved.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/state/StateTestSupport.h"
#include "platform/store/PlayerPrefs.h"

namespace {

class SharedInformationProxyTest : public state_test::StateFixture {
  protected:
    void SetUp() override {
        // The base clears the uid first, so the services in the scene load their records under
        // bare names.
        StateFixture::SetUp();
        LoadStateScene();
    }
    float Volume(const char* parameter) {
        // EXPECT_TRUE does not end the test, so the function still returns; 99 is a level that no
        // case expects.
        float value = 99;
        EXPECT_TRUE(Shared().AudioMixer()->GetFloat(parameter, value)) << parameter;
        return value;
    }
    // Music, activity, festival and sound volumes, in decibels.
    std::array<float, 4> Volumes() {
        return {Volume("MusicVolumn"), Volume("ActivityVolumn"), Volume("FestivalVolumn"), Volume("SoundVolumn")};
    }
};

}  // namespace

TEST_F(SharedInformationProxyTest, SwitchesDriveTheMixerInDecibels) {
    using V = std::array<float, 4>;
    struct Case {
        const char* name;
        std::function<void(SharedInformationProxy&)> act;
        V volumes;
    };
    const Case cases[] = {
        {"music off", [](SharedInformationProxy& s) { s.IsMusic(0); }, V{-80, -80, -80, 0}},
        {"sound off", [](SharedInformationProxy& s) { s.IsSound(0); }, V{0, 0, 0, -80}},
        {"off and on again",
         [](SharedInformationProxy& s) {
             s.IsMusic(0);
             s.IsMusic(1);
         },
         V{0, 0, 0, 0}},
        {"the same value twice changes the mixer once",
         [](SharedInformationProxy& s) {
             s.IsMusic(0);
             // The -10 is a marker: if the second IsMusic(0) wrote to the mixer again, the music
             // level would read -80.
             s.AudioMixer()->SetFloat("MusicVolumn", -10);
             s.IsMusic(0);
         },
         V{-10, -80, -80, 0}},
        {"another value touches nothing",
         [](SharedInformationProxy& s) {
             s.AudioMixer()->SetFloat("MusicVolumn", -10);
             s.IsMusic(2);
         },
         V{-10, 0, 0, 0}},
        {"applying the switches as they stand",
         [](SharedInformationProxy& s) {
             // Setting the fields directly bypasses the setters, so only SetAudioMixer can move
             // the levels: music at 2 leaves -10 in place, sound at 0 gives -80.
             s._PlayerAccount.isMusic = 2;
             s._PlayerAccount.isSound = 0;
             s.AudioMixer()->SetFloat("MusicVolumn", -10);
             s.SetAudioMixer();
         },
         V{-10, 0, 0, -80}},
        {"one volume by name",
         [](SharedInformationProxy& s) {
             s.SpecificMusicOff("FestivalVolumn");
             s.ControlMusic("SoundVolumn", -20);
             s.SpecificMusicOff("ActivityVolumn");
             s.SpecificMusicOn("ActivityVolumn");
         },
         V{0, 0, -80, -20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A switch left at 0 by an earlier case would turn the next IsMusic(0) into a repeat,
        // which leaves the mixer alone. Record and levels are therefore both reset.
        Shared()._PlayerAccount = {};
        for (const char* p : {"MusicVolumn", "ActivityVolumn", "FestivalVolumn", "SoundVolumn"}) {
            Shared().AudioMixer()->SetFloat(p, 0);
        }
        c.act(Shared());
        EXPECT_EQ(Volumes(), c.volumes);
    }
    // A value that does not touch the mixer is stored all the same.
    Shared().IsMusic(2);
    EXPECT_EQ(Shared().IsMusic(), 2);
}

TEST_F(SharedInformationProxyTest, WithoutAMixerTheSwitchesStillStore) {
    Shared().AudioMixer(nullptr);
    Shared().IsMusic(0);
    Shared().IsSound(0);
    Shared().SetAudioMixer();
    EXPECT_EQ(Shared().IsMusic(), 0);
    EXPECT_EQ(Shared().IsSound(), 0);
}

TEST_F(SharedInformationProxyTest, TheUidBecomesTheKeyPrefixAtOnceAndAtTheNextLoad) {
    // A fresh install: on switches, no uid, the bare names.
    EXPECT_EQ(Shared().IsMusic(), 1);
    EXPECT_EQ(Shared().IsSound(), 1);
    EXPECT_EQ(Shared().IsShock(), 1);
    EXPECT_EQ(Shared().IsShowChatPreview(), 1);
    EXPECT_EQ(PlayerPrefsUtility::uid, "");

    // Saved while the uid is still empty, so these 5 chips go under the bare name.
    Player().Chip(5);
    Player()._SaveData();
    EXPECT_TRUE(platform::PlayerPrefs::HasKey("Property"));

    Shared().UID("1234567");
    EXPECT_EQ(PlayerPrefsUtility::uid, "1234567");
    Shared().IsMusic(0);
    Shared().LoginType("playnow");
    PlayerPrefsUtility::uid = "";  // another run would start without it

    // The new services must get the uid back from the stored account before the player's record is
    // looked up.
    NextScene();
    EXPECT_EQ(PlayerPrefsUtility::uid, "1234567");
    EXPECT_EQ(Shared().UID(), "1234567");
    EXPECT_EQ(Shared().IsMusic(), 0);
    EXPECT_EQ(Shared().LoginType(), "playnow");
    EXPECT_EQ(Player().Chip(), 0);  // this player's records: none yet
    // The account record keeps its bare name because it holds the uid: a run that starts without a
    // prefix could not find it under a prefixed one.
    EXPECT_TRUE(platform::PlayerPrefs::HasKey("PlayerAccount"));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("1234567PlayerAccount"));
}

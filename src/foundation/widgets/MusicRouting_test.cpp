/*
 * Checks how music requests travel from the controller through its events to the audio players and
 * the shared mixer, and how ContinuousSounds spaces a run of clips. The music fixture binds two
 * looping players and the shared state to the controller, and a panel drives them from outside.
 * Other cases route sources to mixer groups by name and read the output path back. The sound
 * fixture records each clip with its game time, so the tests compare whole sequences.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/state/SharedInformationProxy.h"
#include "foundation/widgets/BackGroundMusicController.h"
#include "foundation/widgets/ContinuousSounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/StateServices.h"

using platform::AudioClip;
using platform::AudioSource;
using platform::Ref;
using platform::SceneObject;

namespace {

// A feature panel with its own music: it silences the lobby and festival music when it opens, turns its
// own music group up, and asks for the player's settings again when it closes.
class OwnMusicPanel : public platform::Component {
  public:
    // Without a controller the panel leaves the shared music volume alone too, since the return
    // comes before that line.
    void Open() {
        if (!BackGroundMusicController::IsExist()) return;
        BackGroundMusicController::Instance()->CloseMusic();
        BackGroundMusicController::Instance()->CloseFestival();
        SharedInformationProxy::Instance()->ControlMusic(SharedInformationProxy::kMusicVolume, -6.0f);
    }
    // Reaches the mixer through _OnSetAudioMixerEvent, which the fixture binds to the shared
    // proxy. The stopped players are not started again, as no open event is raised here.
    void Close() {
        if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->SetAudioMixer();
    }
};

// The lobby: the state services with the shared mixer, the music service bound to a music player, a
// festival player and the mixer settings, as a lobby scene binds them.
class MusicRoutingTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            scenes::BuildStateServices(*s.CreateObject("StateServices"));
            SceneObject* root = s.CreateObject("Music");
            music = root->AddComponent<BackGroundMusicController>();
            lobbyMusic = SceneObject::Create("Lobby", root->transform())->AddComponent<AudioSource>();
            festivalMusic = SceneObject::Create("Festival", root->transform())->AddComponent<AudioSource>();
            for (AudioSource* player : {lobbyMusic.get(), festivalMusic.get()}) {
                // Off, so that a player starts only when its open event is raised.
                player->setPlayOnAwake(false);
                player->setLoop(true);
            }
            lobbyMusic->setClip(AudioClip::Create("LobbyTheme", 30));
            festivalMusic->setClip(AudioClip::Create("XmasTheme", 30));
            music->_OnOpenMusicEvent.AddPersistentListener(lobbyMusic.get(), &AudioSource::Play);
            music->_OnCloseMusicEvent.AddPersistentListener(lobbyMusic.get(), &AudioSource::Stop);
            music->_OnOpenFestivalEvent.AddPersistentListener(festivalMusic.get(), &AudioSource::Play);
            music->_OnCloseFestivalEvent.AddPersistentListener(festivalMusic.get(), &AudioSource::Stop);
            panel = s.CreateObject("Panel")->AddComponent<OwnMusicPanel>();
        });
        shared = SharedInformationProxy::Instance();
        // Bound after the scene has loaded, because the proxy is taken from Instance() only then.
        music->_OnSetAudioMixerEvent.AddPersistentListener(shared.get(), &SharedInformationProxy::SetAudioMixer);
        Step();
    }

    float Volume(const char* parameter) const {
        // No test expects 99, so a parameter that is not found also fails the caller's comparison.
        float value = 99;
        EXPECT_TRUE(shared->AudioMixer()->GetFloat(parameter, value)) << parameter;
        return value;
    }
    std::string OutputOf(const AudioSource& source) const {
        // A source without a group reads as "-", so it fails as a text mismatch instead of a null
        // access.
        return source.outputAudioMixerGroup() ? source.outputAudioMixerGroup()->path() : "-";
    }

    Ref<BackGroundMusicController> music;
    Ref<AudioSource> lobbyMusic, festivalMusic;
    Ref<OwnMusicPanel> panel;
    Ref<SharedInformationProxy> shared;
};

TEST_F(MusicRoutingTest, EachOperationRaisesItsOwnEvent) {
    std::vector<std::string> raised;
    music->_OnOpenMusicEvent.AddListener([&raised] { raised.push_back("open music"); });
    music->_OnCloseMusicEvent.AddListener([&raised] { raised.push_back("close music"); });
    music->_OnOpenFestivalEvent.AddListener([&raised] { raised.push_back("open festival"); });
    music->_OnCloseFestivalEvent.AddListener([&raised] { raised.push_back("close festival"); });
    music->_OnSetAudioMixerEvent.AddListener([&raised] { raised.push_back("set mixer"); });
    struct Case {
        void (BackGroundMusicController::*operation)();
        const char* event;
    };
    const Case cases[] = {{&BackGroundMusicController::OpenMusic, "open music"},
                          {&BackGroundMusicController::CloseMusic, "close music"},
                          {&BackGroundMusicController::OpenFestival, "open festival"},
                          {&BackGroundMusicController::CloseFestival, "close festival"},
                          {&BackGroundMusicController::SetAudioMixer, "set mixer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Cleared for each case, so that the comparison with a single name also catches a second
        // event or one left from the case before.
        raised.clear();
        (music.get()->*c.operation)();
        EXPECT_EQ(raised, std::vector<std::string>{c.event});
    }
}

TEST_F(MusicRoutingTest, APanelWithItsOwnMusicSilencesTheLobbyAndLeavesThePlayersSettingsBehind) {
    // One switch on and one off, so that the restored mixer must show both: music at 0 and sound
    // at -80.
    shared->IsSound(0);  // the player's switches: music on, sound off
    music->OpenMusic();
    music->OpenFestival();
    Step();
    ASSERT_TRUE(lobbyMusic->isPlaying());
    ASSERT_TRUE(festivalMusic->isPlaying());

    panel->Open();
    Step();
    EXPECT_FALSE(lobbyMusic->isPlaying());
    EXPECT_FALSE(festivalMusic->isPlaying());
    EXPECT_EQ(Volume("MusicVolumn"), -6.0f);

    panel->Close();
    // Back from the panel's -6 to the level that belongs to the player's music switch; the panel
    // itself stored no earlier value.
    EXPECT_EQ(Volume("MusicVolumn"), 0.0f);
    EXPECT_EQ(Volume("ActivityVolumn"), 0.0f);
    EXPECT_EQ(Volume("FestivalVolumn"), 0.0f);
    // Restoring the settings must not turn on the sound that was switched off at the top.
    EXPECT_EQ(Volume("SoundVolumn"), -80.0f);
}

TEST_F(MusicRoutingTest, SourcesJoinTheFirstMatchingGroupOfTheSharedMixer) {
    auto sound = shared->AudioMixer()->FindMatchingGroups("Sound").front();
    struct Case {
        const char* name;
        std::function<void(BackGroundMusicController&, AudioSource*)> route;
        const char* output;
    };
    const Case cases[] = {
        {"sound", [](BackGroundMusicController& m, AudioSource* s) { m.RecombineSound(s); }, "Master/Sound"},
        // "Music" also matches the activity and festival groups under it; the first one made wins.
        {"music", [](BackGroundMusicController& m, AudioSource* s) { m.RecombineAudioMixer(s, "Music"); },
         "Master/Music"},
        {"festival", [](BackGroundMusicController& m, AudioSource* s) { m.RecombineAudioMixer(s, "Festival"); },
         "Master/Music/Festival"},
        {"no group of that name",
         [](BackGroundMusicController& m, AudioSource* s) { m.RecombineAudioMixer(s, "Voice"); }, "Master/Sound"},
        {"no mixer",
         [this](BackGroundMusicController& m, AudioSource* s) {
             // Kept in a local while the proxy has none, then put back, because the later checks
             // use the same shared mixer.
             auto mixer = shared->AudioMixer();
             shared->AudioMixer(nullptr);
             m.RecombineAudioMixer(s, "Music");
             shared->AudioMixer(mixer);
         },
         "Master/Sound"},
        {"no source", [](BackGroundMusicController& m, AudioSource*) { m.RecombineSound(nullptr); }, "Master/Sound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* source = SceneObject::Create("Loaded")->AddComponent<AudioSource>();
        // The group each source starts in. The cases without a matching group, a mixer or a source
        // expect it to stay.
        source->setOutputAudioMixerGroup(sound);
        c.route(*music, source);
        EXPECT_EQ(OutputOf(*source), c.output);
    }

    // A routed source follows the player's switch.
    AudioSource* routed = SceneObject::Create("Routed")->AddComponent<AudioSource>();
    music->RecombineAudioMixer(routed, "Music");
    // The source is not touched after its routing, so its silence must come through the group it
    // joined.
    shared->IsMusic(0);
    EXPECT_EQ(routed->outputAudioMixerGroup()->gain(), 0.0f);
}

// A sequence of clips, handed out on game time: "<clip>@<seconds since PlaySound>".
class ContinuousSoundsTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // The waits in these tests are multiples of 0.25, so clips fall on exact frame times and
        // can be compared as text.
        setFrameSeconds(0.25);
        LoadScene([this](platform::Scene& s) { sounds = s.CreateObject("Sounds")->AddComponent<ContinuousSounds>(); });
        Step();
        sounds->_AudioPlaying.AddListener([this](const std::shared_ptr<AudioClip>& clip) {
            // Reads start when the clip arrives, so a test can move the zero point by setting
            // start again.
            played.push_back(clip->name() + "@" + std::to_string(platform::Time::time() - start));
        });
        start = platform::Time::time();
    }
    static std::string At(const char* clip, double seconds) {
        return std::string(clip) + "@" + std::to_string(seconds);
    }

    Ref<ContinuousSounds> sounds;
    std::vector<std::string> played;
    double start = 0;
};

TEST_F(ContinuousSoundsTest, ClipsComeAfterTheStartWaitAndEachPause) {
    sounds->_startDuration = 0.5f;
    // Each number is the pause after its clip: Coin plays at 0.5, Bell at 0.5 + 1.0 = 1.5 and Win
    // at 1.5 + 0.25 = 1.75.
    sounds->_audioClips = {{AudioClip::Create("Coin", 1), 1.0f},
                           {AudioClip::Create("Bell", 1), 0.25f},
                           {AudioClip::Create("Win", 1), 2.0f}};
    sounds->PlaySound();
    // Half of the start wait, so nothing may have played yet.
    Advance(0.25);
    EXPECT_TRUE(played.empty());
    // Runs to 4.25 in all, past the end of Win's pause at 3.75, so this sequence is over before
    // the next part begins.
    Advance(4.0);
    EXPECT_EQ(played, (std::vector<std::string>{At("Coin", 0.5), At("Bell", 1.5), At("Win", 1.75)}));

    // A second sequence while one runs plays beside it.
    played.clear();
    start = platform::Time::time();
    sounds->PlaySound();
    Advance(1.0);
    // Starts 1.0 after the other run, so its clips come at 1.5, 2.5 and 2.75. Bell of the first
    // run and Coin of this one share 1.5, and the earlier run is expected first.
    sounds->PlaySound();
    Advance(4.0);
    EXPECT_EQ(played, (std::vector<std::string>{At("Coin", 0.5), At("Bell", 1.5), At("Coin", 1.5), At("Win", 1.75),
                                                At("Bell", 2.5), At("Win", 2.75)}));
}

TEST_F(ContinuousSoundsTest, AnEmptySequenceWaitsAndRaisesNothing) {
    sounds->_startDuration = 1.0f;
    sounds->PlaySound();
    // Goes well past the start wait of 1.0, so an event raised when the wait ends would be
    // recorded.
    Advance(3.0);
    EXPECT_TRUE(played.empty());
}

}  // namespace

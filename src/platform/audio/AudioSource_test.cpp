/*
 * Checks a source's state and its log entries while the fixture moves time forward. The tests
 * build a scene with one source, start sounds, advance by a chosen number of seconds, then compare
 * the place in the clip, isPlaying() and AudioLog. They cover ends, loops and pitch, one-shots,
 * pauses and delays, and enabling and disabling.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineFixture.h"

using namespace platform;

namespace {

class AudioSourceTest : public platform::testing::EngineFixture {
  protected:
    // The callback captures the clip by reference and moves it out, so it can hand the clip over
    // only once. Play on awake is turned off so that a test decides itself when sound starts.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, bool loop = false) {
        LoadScene([&](Scene& s) {
            auto* src = s.CreateObject("Speaker")->AddComponent<AudioSource>();
            src->setPlayOnAwake(false);
            src->setClip(std::move(clip));
            src->setLoop(loop);
        });
        return FindComponent<AudioSource>("Speaker");
    }
};

TEST_F(AudioSourceTest, ClipsEndLoopAndFollowPitchInRealTime) {
    struct Case {
        const char* name;
        bool loop;
        float pitch;
        float timeScale;
        double seconds;  // real time advanced after Play
        bool playing;
        float time;  // place in the 1 s clip afterwards
    };
    // The expected place is seconds times pitch, less whole laps when looping: 1.5 s at pitch 0.5
    // gives 0.75, and 2.5 s looping gives 0.5. An ended clip reads 0 because Advance resets its
    // time.
    const Case cases[] = {
        {"still playing just before its end", false, 1, 1, 0.95, true, 0.95f},
        {"a clip that does not loop ends after its length", false, 1, 1, 1.05, false, 0},
        {"a looping clip wraps", true, 1, 1, 2.5, true, 0.5f},
        {"double pitch ends in half the time", false, 2, 1, 0.55, false, 0},
        {"half pitch is still in the middle", false, 0.5f, 1, 1.5, true, 0.75f},
        {"a stopped game clock does not hold sound", false, 1, 0, 1.05, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* src = MakeSource(AudioClip::Create("Spin", 1.0f), c.loop);
        src->setPitch(c.pitch);
        Time::setTimeScale(c.timeScale);
        // The clip has the same name in each case, so End entries of an earlier case would spoil
        // the count below.
        AudioLog::Clear();
        src->Play();
        EXPECT_TRUE(src->isPlaying());
        AdvanceRealtime(c.seconds);
        EXPECT_EQ(src->isPlaying(), c.playing);
        EXPECT_NEAR(src->time(), c.time, 0.02f);
        // A wrap is not an end: the looping case passes the clip's length twice and still expects
        // no End entry.
        EXPECT_EQ(AudioLog::Count(AudioAction::End, "Spin"), c.playing ? 0u : 1u);
        // Undone here so that the last case does not leave the game clock stopped.
        Time::setTimeScale(1);
    }
}

TEST_F(AudioSourceTest, OneShotsSoundOverTheClipAndStopEndsEverything) {
    auto hit = AudioClip::Create("Hit", 0.2f);
    AudioSource* src = MakeSource(AudioClip::Create("Music", 10.0f), true);
    AudioLog::Clear();
    src->Play();
    src->PlayOneShot(hit, 0.5f);
    src->PlayOneShot(hit);
    EXPECT_EQ(src->oneShotCount(), 2);
    // Longer than the 0.2 s hits but far short of the 10 s music, so only the one-shots end.
    Advance(0.3);
    EXPECT_EQ(src->oneShotCount(), 0) << "one-shots end by themselves";
    EXPECT_TRUE(src->isPlaying());

    src->PlayOneShot(hit);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->oneShotCount(), 0);
    EXPECT_EQ(src->time(), 0.0f);
    // The last Hit counts as started although Stop cut it off.
    EXPECT_EQ(AudioLog::ClipsStarted("Speaker"), (std::vector<std::string>{"Music", "Hit", "Hit", "Hit"}));
    ASSERT_FALSE(AudioLog::entries().empty());
    // Entry 0 is the Play of Music and entry 1 the first one-shot: volume 1 times scale 0.5.
    EXPECT_EQ(AudioLog::entries()[1].value, 0.5f) << "a one-shot sounds at its scale of the volume";
    EXPECT_EQ(AudioLog::entries().back().action, AudioAction::Stop);

    src->PlayOneShot(nullptr);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FALSE(warnings().empty());
}

TEST_F(AudioSourceTest, PausesAndDelayedStartsHoldTheirPlace) {
    AudioSource* src = MakeSource(AudioClip::Create("Reel", 1.0f));
    src->Play();
    Advance(0.4);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    // Five times the clip's length, so a pause that let time run would show.
    Advance(5.0);
    EXPECT_NEAR(src->time(), 0.4f, 0.02f);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());

    AudioListener::setPause(true);
    Advance(5.0);
    EXPECT_TRUE(src->isPlaying()) << "the listener's pause holds sources without stopping them";
    EXPECT_EQ(src->audibleVolume(), 0.0f);
    AudioListener::setPause(false);
    // The listener's pause left the place at 0.4, and 0.4 + 0.7 passes the 1 s length.
    Advance(0.7);
    EXPECT_FALSE(src->isPlaying());

    AudioLog::Clear();
    src->PlayDelayed(0.5f);
    EXPECT_TRUE(src->isPlaying()) << "a waiting start counts as playing";
    // PlayDelayed logs an action of its own; the Play entry comes from Advance when the delay runs
    // out.
    EXPECT_EQ(AudioLog::Count(AudioAction::Play), 0u);
    Advance(0.55);
    EXPECT_EQ(AudioLog::Count(AudioAction::Play), 1u);
    // 0.55 s less the 0.5 s delay leaves 0.05 s, which is carried into the clip.
    EXPECT_NEAR(src->time(), 0.05f, 0.02f);
    Advance(1.0);
    EXPECT_FALSE(src->isPlaying());

    src->setTime(0.6f);
    src->Play();
    EXPECT_FLOAT_EQ(src->time(), 0.6f) << "a stopped source starts where its time was set";
    Advance(0.1);
    src->Play();
    EXPECT_EQ(src->time(), 0.0f) << "a sounding one starts again";
}

TEST_F(AudioSourceTest, DisabledSourcesAreSilentAndPlayOnAwakeStartsOnEachEnable) {
    LoadScene([](Scene& s) {
        auto* src = s.CreateObject("Music")->AddComponent<AudioSource>();
        src->setClip(AudioClip::Create("Lobby", 30.0f));
        src->setLoop(true);
    });
    AudioSource* src = FindComponent<AudioSource>("Music");
    EXPECT_TRUE(src->isPlaying()) << "play on awake is on by default";
    // Moves the place away from 0, so that the check for 0 after enabling again proves a restart.
    Advance(1.0);

    src->setEnabled(false);
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FALSE(warnings().empty());

    src->setEnabled(true);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);
    src->sceneObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    // One start from loading and one from enabling again; the refused Play in between left no
    // entry.
    EXPECT_EQ(AudioLog::ClipsStarted(), (std::vector<std::string>{"Lobby", "Lobby"}));
}

}  // namespace

/*
 * Checks the sound manager by watching the one-shot counts, volume, play time and pause state of
 * audio sources placed in a small scene. The tests fill the manager's public lists themselves,
 * trigger sounds by number, name or key, and read the effect off the source they put in that
 * entry. The timed tests also move the fixture's clock with Step and Advance, because fades,
 * callbacks and random loops progress over frames.
 */
#include "slot/present/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/testing/EngineFixture.h"

namespace {

using SlotModule::AudioManager;
using SlotModule::SlotModule_SymbolRank;

std::shared_ptr<platform::AudioClip> AudioManagerClip(const std::string& name, float seconds = 1.0f) {
    return platform::AudioClip::Create(name, seconds);
}

class AudioManagerTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            auto* root = s.CreateObject("Audio");
            audio = root->AddComponent<AudioManager>();
            for (int k = 0; k < 3; ++k) {
                auto* source = s.CreateObject("Source" + std::to_string(k))->AddComponent<platform::AudioSource>();
                // With play on awake off, a source makes no sound of its own, so a count of 0
                // means that the manager played nothing.
                source->setPlayOnAwake(false);
                sources.push_back(source);
            }
        });
        Step();
    }
    AudioManager* audio = nullptr;
    std::vector<platform::AudioSource*> sources;
};

TEST_F(AudioManagerTest, HintNumbersPickTheirClipAndANumberPastTheListPlaysNothing) {
    SlotModule::HintAudioList list;
    list.rank = SlotModule_SymbolRank::ScatterA;
    list.hitaudio = {{AudioManagerClip("h0"), sources[0]}, {AudioManagerClip("h1"), sources[1]}};
    audio->_EachScatterHintAudio.push_back(list);
    // Three misses in a row: a number past the two clips, a negative number, and a rank that has
    // no entry. None may touch either source.
    audio->PlayHintAudio(2, SlotModule_SymbolRank::ScatterA);
    audio->PlayHintAudio(-1, SlotModule_SymbolRank::ScatterA);
    audio->PlayHintAudio(0, SlotModule_SymbolRank::ScatterB);
    EXPECT_EQ(sources[0]->oneShotCount() + sources[1]->oneShotCount(), 0);
    // An unrelated sound occupies the source first. If the hint did not stop it, the count below
    // would be 2 instead of 1.
    sources[1]->PlayOneShot(AudioManagerClip("other"));
    audio->PlayHintAudio(1, SlotModule_SymbolRank::ScatterA);
    EXPECT_EQ(sources[1]->oneShotCount(), 1);  // stopped, then its clip
    EXPECT_EQ(sources[0]->oneShotCount(), 0);
}

TEST_F(AudioManagerTest, GameSoundsPlayByNameAndPlayClipOnlyStops) {
    audio->_GameAudio.push_back({SlotModule::GameAudioList::BigWin, AudioManagerClip("big"), sources[0]});
    audio->Play("BigWin");
    audio->Play("BigWin");
    // Two plays in a row leave a single sound, so a repeated name does not pile up on its source.
    EXPECT_EQ(sources[0]->oneShotCount(), 1);
    audio->PlayClip("BigWin");
    EXPECT_EQ(sources[0]->oneShotCount(), 0);
    audio->Play("bigwin");  // names compare exactly
    EXPECT_EQ(sources[0]->oneShotCount(), 0);
}

TEST_F(AudioManagerTest, OrderedSetsCycleAndReelSoundsFollowTheirSwitch) {
    CustomizedArrayAudio set;
    set.Key = "steps";
    set.AudioClip = {AudioManagerClip("a", 5), AudioManagerClip("b", 5)};
    set.AudioSource = sources[0];
    audio->_CustomizedOrderAudios.push_back(set);
    std::vector<int32_t> order;
    for (int k = 0; k < 4; ++k) {
        // OrderCount is read before each play, so it shows which clip is due: with two clips it
        // goes 0, 1, then wraps to 0.
        order.push_back(audio->_CustomizedOrderAudios[0].OrderCount);
        audio->PlayOrderCustomizedAudio("steps");
    }
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 0, 1}));
    // The clips last 5 seconds and no time passes in the loop, so all four plays are still
    // counted: ordered sets overlap where named game sounds do not.
    EXPECT_EQ(sources[0]->oneShotCount(), 4);

    audio->_EachReelAudio.push_back(
        {AudioManagerClip("stop"), AudioManagerClip("skip"), AudioManagerClip("listen"), sources[1]});
    audio->EnableReelAudio(false);
    audio->PlayReelStopAudio(0);
    audio->PlayReelStopAudio(3);  // no such reel
    EXPECT_FALSE(sources[1]->enabled());
    audio->EnableReelAudio(true);
    EXPECT_TRUE(sources[1]->enabled());
}

TEST_F(AudioManagerTest, AFadeOutStoppedHalfWayIsTakenUpByTheFadeIn) {
    audio->_CustomizedAudios.push_back({"music", AudioManagerClip("music", 60), sources[0]});
    audio->PlayLoopCustomizedAudio("music");
    Advance(1.0);
    const float at = sources[0]->time();
    audio->CheckPlayLoopCustomizedAudio("music");  // the same clip loops: not restarted
    EXPECT_FLOAT_EQ(sources[0]->time(), at);
    // the volumes a fade goes through, frame by frame, until `done`
    auto steps = [this](const std::function<bool()>& done) {
        std::vector<int> seen;
        // The cap of 600 frames turns a fade that never finishes into a failed expectation instead
        // of an endless loop.
        for (int frames = 0; frames < 600 && !done(); ++frames) {
            Step();
            // Rounding to tenths and dropping repeats keeps the list free of the exact frame
            // length, provided that no frame jumps over a whole tenth.
            const int tenths = static_cast<int>(std::lround(sources[0]->volume() * 10));
            if (seen.empty() || seen.back() != tenths) seen.push_back(tenths);
        }
        return seen;
    };
    audio->FadeOutAndPauseCustomizedAudio("music");
    // Rounding turns from 6 to 5 at 0.55, so the fade is left half way with 5 as the last entry.
    EXPECT_EQ(steps([this] { return sources[0]->volume() < 0.55f; }), (std::vector<int>{10, 9, 8, 7, 6, 5}));
    audio->FadeInPauseCustomizedAudio("music");  // stops the fade-out where it is
    EXPECT_TRUE(sources[0]->isPlaying());
    // A list that begins with 5 shows the fade-in going on from the volume reached; a start from
    // silence would put 0 first.
    EXPECT_EQ(steps([this] { return !audio->IsFading(); }), (std::vector<int>{5, 6, 7, 8, 9, 10}));
    EXPECT_FLOAT_EQ(sources[0]->volume(), 1.0f);
    // a fade-out to the end pauses the source
    audio->FadeOutAndPauseCustomizedAudio("music");
    // Called only to run the frames until the fade ends; the list is dropped.
    steps([this] { return !audio->IsFading(); });
    EXPECT_FLOAT_EQ(sources[0]->volume(), 0.0f);
    EXPECT_TRUE(sources[0]->isPaused());
}

TEST_F(AudioManagerTest, ACallBackSoundCallsAtItsLengthAndARandomLoopRunsOneChainPerKey) {
    audio->_CustomizedCallBackAudios.resize(1);
    audio->_CustomizedCallBackAudios[0].Key = "door";
    audio->_CustomizedCallBackAudios[0].AudioClip = AudioManagerClip("door", 2.5f);
    audio->_CustomizedCallBackAudios[0].AudioSource = sources[0];
    int called = 0;
    audio->_CustomizedCallBackAudios[0].Invoke.AddListener([&] { ++called; });
    audio->PlayAudioCallBack("door");
    // The clip lasts 2.5 seconds: after 2.4 the listener must still be waiting, and after 2.6 it
    // has been called once.
    Advance(2.4);
    EXPECT_EQ(called, 0);
    Advance(0.2);
    EXPECT_EQ(called, 1);

    audio->_RandomLoopAudios.push_back({"birds", 1.0f, sources[1], {AudioManagerClip("bird", 0.1f)}});
    audio->PlayRandomCustomizedLoopAudio("birds");
    audio->PlayRandomCustomizedLoopAudio("birds");  // while it runs: no second chain
    int played = 0;
    // Thirty samples a tenth of a second apart span 3 seconds, fine enough to catch a clip that
    // lasts only 0.1.
    for (int k = 0; k < 30; ++k) {
        Advance(0.1);
        played += sources[1]->oneShotCount() > 0 ? 1 : 0;
    }
    EXPECT_TRUE(audio->IsRandomLoopRunning("birds"));
    EXPECT_EQ(played, 3);  // one clip a second, each heard for a tenth
    // Disabling the component has to end the chain, and its key must stop counting as running.
    audio->setEnabled(false);
    EXPECT_FALSE(audio->IsRandomLoopRunning("birds"));
}

}  // namespace

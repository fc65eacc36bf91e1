/*
 * Drives VideoPlayer through hand-stepped frames and clock advances, and compares the order of its
 * notifications and its state with what each case expects. MakePlayer loads a scene with one
 * player and attaches recorders that append to the fixture's `events` list; the tests then set a
 * clip or an address, step and compare. The list belongs to the fixture and not to the player, so
 * it is cleared before another player is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/EngineFixture.h"
#include "platform/video/VideoPlayer.h"

using namespace platform;

namespace {

class VideoPlayerTest : public platform::testing::EngineFixture {
  protected:
    // A player on its own object that writes each notification into `events`.
    VideoPlayer* MakePlayer() {
        // Play-on-awake is off, so the events a test records come from its own calls.
        LoadScene([](Scene& s) { s.CreateObject("Screen")->AddComponent<VideoPlayer>()->setPlayOnAwake(false); });
        VideoPlayer* p = FindComponent<VideoPlayer>("Screen");
        p->prepareCompleted.Add([this](VideoPlayer&) { events.push_back("prepared"); });
        p->started.Add([this](VideoPlayer&) { events.push_back("started"); });
        p->loopPointReached.Add([this](VideoPlayer&) { events.push_back("loop"); });
        p->seekCompleted.Add([this](VideoPlayer& v) { events.push_back("seek " + std::to_string(v.frame())); });
        p->errorReceived.Add([this](VideoPlayer&, const std::string& m) { events.push_back("error " + m); });
        return p;
    }
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, PreparedPlayerStartsAndReportsEachEnd) {
    struct Case {
        const char* name;
        bool looping;
        double seconds;  // after the start
        std::vector<std::string> events;
        bool playing;
    };
    const Case cases[] = {
        {"before the end", false, 1.9, {"prepared", "started"}, true},
        {"a single run stops at its end", false, 2.5, {"prepared", "started", "loop"}, false},
        {"a loop reports every lap and goes on", true, 4.5, {"prepared", "started", "loop", "loop"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        VideoPlayer* p = MakePlayer();
        p->setClip(VideoClip::Create("Intro", 2.0, 25.0));
        p->setIsLooping(c.looping);
        // Added after the recorder from MakePlayer: the expected order has "prepared" first and
        // then the "started" that this Play brings.
        p->prepareCompleted.Add([](VideoPlayer& v) { v.Play(); });
        p->Prepare();
        EXPECT_FALSE(p->isPrepared()) << "preparing takes a frame";
        Step();
        EXPECT_TRUE(p->isPrepared());
        EXPECT_EQ(p->frame(), 0);
        // 2.0 s at 25 frames a second make 50 frames.
        EXPECT_EQ(p->frameCount(), 50u);
        Step();  // the start shows
        // For the 2.0 s clip, 1.9 s stays inside the first run, 2.5 s passes the end once, and 4.5
        // s in a loop passes it at 2.0 and 4.0, hence two "loop" entries.
        AdvanceRealtime(c.seconds);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(p->isPlaying(), c.playing);
    }
}

TEST_F(VideoPlayerTest, AddressesResolveThroughTheLibraryOrFail) {
    VideoLibrary::Add("/PlayerTutorialVideo/tutorial_1.mp4", 12.0);
    // missing.mp4 is in neither call, which gives the third case its "Cannot read file" error.
    VideoLibrary::Fail("/PlayerTutorialVideo/broken.mp4", "codec not supported");
    struct Case {
        const char* url;
        std::vector<std::string> events;
        double length;
    };
    const Case cases[] = {
        {"/PlayerTutorialVideo/tutorial_1.mp4", {"prepared", "started"}, 12.0},
        {"/PlayerTutorialVideo/broken.mp4", {"error codec not supported"}, 0.0},
        {"/PlayerTutorialVideo/missing.mp4", {"error Cannot read file /PlayerTutorialVideo/missing.mp4"}, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        events.clear();
        VideoPlayer* p = MakePlayer();
        p->setSource(VideoSource::Url);
        p->setUrl(c.url);
        p->Play();  // prepares first
        Step(3);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(p->length(), c.length);
        // The expected length doubles as the success flag: the failing cases expect 0.0 and so
        // must not play.
        EXPECT_EQ(p->isPlaying(), c.length > 0);
    }
}

TEST_F(VideoPlayerTest, SeeksPausesStopsAndTheRenderTexture) {
    VideoPlayer* p = MakePlayer();
    auto texture = RenderTexture::Create("VideoTexture", 1280, 720);
    p->setTargetTexture(texture);
    p->setClip(VideoClip::Create("Help", 10.0, 30.0));
    p->Play();
    Step(2);
    EXPECT_TRUE(texture->IsCreated()) << "playing draws into the target";

    p->setTime(4.0);
    Step();
    // 4.0 s at 30 frames a second is frame 120.
    EXPECT_EQ(events.back(), "seek 120");
    p->Pause();
    AdvanceRealtime(3.0);
    EXPECT_TRUE(p->isPaused());
    EXPECT_DOUBLE_EQ(p->time(), 4.0);

    p->Stop();
    EXPECT_FALSE(p->isPrepared());
    EXPECT_EQ(p->time(), 0.0);
    // A stopped player reports frame -1, which sets it apart from a prepared one standing on frame
    // 0.
    EXPECT_EQ(p->frame(), -1);
    texture->Release();
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_EQ(texture->releaseCount(), 1);

    // A listener removed by its id hears nothing more; changing the clip closes the old one.
    events.clear();
    VideoPlayer* q = MakePlayer();
    int id = q->prepareCompleted.Add([this](VideoPlayer&) { events.push_back("removed listener"); });
    q->prepareCompleted.Remove(id);
    q->setClip(VideoClip::Create("A", 1.0));
    q->Prepare();
    Step();
    q->setClip(VideoClip::Create("B", 3.0));
    EXPECT_FALSE(q->isPrepared());
    q->Prepare();
    Step();
    // One "prepared" for each of the two Prepare calls, both from MakePlayer's recorder.
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "prepared"}));
    EXPECT_EQ(q->length(), 3.0);
}

}  // namespace

/*
 * Checks the legacy player on one object with a clip that ends and a clip that loops. The clips'
 * events reach a component that writes them to a log, so the test can compare what was sent as
 * well as the play state.
 */
#include "platform/anim/Animation.h"

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/Recorder.h"

namespace platform {
namespace {

using testing::CallLog;

class Counter : public Component {
  public:
    explicit Counter(CallLog* log) {
        // The message names must equal the function names in the clips' events below; that is how
        // an event finds its handler.
        RegisterMessage("AnimationEnd", [log] { log->push_back("AnimationEnd"); });
        RegisterMessage("Tick", [log] { log->push_back("Tick"); });
    }
};

class LegacyAnimationTest : public testing::EngineFixture {
  protected:
    void SetUp() override {
        open = std::make_shared<AnimationClip>("Open", 0.5f, false,
                                               std::vector<AnimationEvent>{{0.5f, "AnimationEnd", {}}});
        idle = std::make_shared<AnimationClip>("Idle", 1.0f, true, std::vector<AnimationEvent>{{0.25f, "Tick", {}}});
        LoadScene([this](Scene& s) {
            SceneObject* o = s.CreateObject("Door");
            animation = o->AddComponent<Animation>();
            animation->setClip(open);  // the default clip, played when enabled
            animation->AddClip(idle);
            o->AddComponent<Counter>(&log);
        });
    }
    CallLog log;
    std::shared_ptr<AnimationClip> open, idle;
    Animation* animation = nullptr;
};

TEST_F(LegacyAnimationTest, PlaysClipsToTheirEndsOrRoundTheirLoops) {
    EXPECT_TRUE(animation->IsPlaying("Open"));  // played automatically
    StepFrameOf(0.3);
    EXPECT_TRUE(animation->isPlaying());
    // The two steps make 0.6 seconds, past the 0.5 of "Open", so the event placed exactly at the
    // end must still be sent, and once.
    StepFrameOf(0.3);
    EXPECT_EQ(log, CallLog{"AnimationEnd"});
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ((*animation)["Open"]->time(), 0.0f);  // stopped and back at the start

    log.clear();
    ASSERT_TRUE(animation->Play("Idle"));
    // From 0 to 1.6 seconds the one-second loop passes 0.25 and 1.25; the next event would be due
    // at 2.25.
    Advance(1.6);
    EXPECT_EQ(log, (CallLog{"Tick", "Tick"}));
    EXPECT_TRUE(animation->IsPlaying("Idle"));

    // Playing another stops it; an unknown clip changes nothing.
    EXPECT_FALSE(animation->Play("Close"));
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    animation->Play("Open");
    EXPECT_FALSE(animation->IsPlaying("Idle"));

    // Held at the end instead of stopping.
    (*animation)["Open"]->setWrapMode(WrapMode::ClampForever);
    // Twice the clip's length, so the time must be held at the end for the normalised time to be
    // exactly 1.
    Advance(1.0);
    EXPECT_TRUE(animation->IsPlaying("Open"));
    EXPECT_FLOAT_EQ((*animation)["Open"]->normalizedTime(), 1.0f);
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
}

}  // namespace
}  // namespace platform

/*
 * Tests track playback and asset reloading through a SkeletonAnimation placed in a scene. The
 * fixture records the state's events as short strings, and the tests compare the exact order after
 * each step.
 */
#include "platform/anim/SkeletonRenderer.h"

#include <gtest/gtest.h>

#include "platform/testing/EngineFixture.h"
#include "platform/testing/Recorder.h"

namespace platform::spine {
namespace {

using testing::CallLog;

// Leaves "default" out of the skins and gives "jump" no events, so the logs below stay short.
const char* kTrain = R"({
  "name": "train", "skins": ["redHead", "blueHead"], "slots": ["body", "head"],
  "animations": [
    {"name": "run", "duration": 1.0, "events": [{"time": 0.5, "name": "step", "int": 2, "string": "left"}]},
    {"name": "jump", "duration": 0.4}
  ]
})";

class SkeletonTest : public testing::EngineFixture {
  protected:
    void SetUp() override {
        asset = std::make_shared<SkeletonDataAsset>("train", Json::parse(kTrain));
        atlas = std::make_shared<AtlasAsset>("train_atlas");
        // The empty entry makes Reload pass over a missing atlas.
        asset->atlasAssets = {atlas, nullptr};
        LoadScene([this](Scene& s) {
            skeleton = s.CreateObject("Train")->AddComponent<SkeletonAnimation>();
            skeleton->skeletonDataAsset = asset;
            skeleton->initialSkinName = "redHead";
            skeleton->startingAnimation = "run";
            skeleton->startingLoop = true;
        });
        AnimationState* state = skeleton->animationState();
        ASSERT_TRUE(state);
        // These go on after the scene has loaded, when "run" has already begun, so the first log
        // has no "start run".
        state->Start += [this](TrackEntry& e) { log.push_back("start " + e.animationName()); };
        state->End += [this](TrackEntry& e) { log.push_back("end " + e.animationName()); };
        state->Complete += [this](TrackEntry& e) { log.push_back("complete " + e.animationName()); };
        state->Event += [this](TrackEntry&, const Event& ev) {
            log.push_back("event " + ev.name + " " + std::to_string(ev.intValue) + " " + ev.stringValue);
        };
    }
    // Empties the log as it returns it, so each check sees only what was raised since the one
    // before.
    CallLog Take() { return std::exchange(log, {}); }

    CallLog log;
    std::shared_ptr<SkeletonDataAsset> asset;
    std::shared_ptr<AtlasAsset> atlas;
    SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonTest, TracksRaiseCustomAndCompletionEventsAndPlayTheirQueue) {
    EXPECT_EQ(skeleton->skeleton()->skinName(), "redHead");
    EXPECT_EQ(skeleton->animationState()->GetCurrent(0)->animationName(), "run");
    // Passes the event at 0.5 and the loop end at 1.0, but stops short of the second loop's event
    // at 1.5.
    Advance(1.25);
    EXPECT_EQ(Take(), (CallLog{"event step 2 left", "complete run"}));
    EXPECT_TRUE(skeleton->animationState()->GetCurrent(0)->loop);

    // Jump once, then run again when the jump ends; the rest of the frame plays in the queued entry.
    AnimationState* state = skeleton->animationState();
    state->SetAnimation(0, "jump", false);
    // A delay of 0 queues "run" for the end of "jump", at 0.4 seconds.
    state->AddAnimation(0, "run", true, 0);
    EXPECT_EQ(Take(), (CallLog{"end run", "start jump"}));
    // "jump" uses 0.4 of the second and "run" gets the other 0.6, enough to pass its event at 0.5.
    skeleton->Update(1.0f);
    EXPECT_EQ(Take(), (CallLog{"complete jump", "end jump", "start run", "event step 2 left"}));
    EXPECT_NEAR(state->GetCurrent(0)->trackTime(), 0.6f, 1e-5f);

    // A listener may replace the entry that completes.
    int id = state->Complete.Add([state](TrackEntry& e) {
        if (e.animationName() == "run") state->SetAnimation(0, "jump", false);
    });
    // Takes "run" from 0.6 to 1.1, so it completes at 1.0 and the listener swaps in "jump". The
    // rest of the step is dropped, as the entry being advanced is no longer current.
    skeleton->Update(0.5f);
    EXPECT_EQ(Take(), (CallLog{"complete run", "end run", "start jump"}));
    state->Complete.Remove(id);
    state->ClearTrack(0);
    EXPECT_EQ(Take(), (CallLog{"end jump"}));
    EXPECT_EQ(state->GetCurrent(0), nullptr);
    EXPECT_EQ(state->SetAnimation(0, "fly", true), nullptr);
    EXPECT_TRUE(LoggedError("fly"));
}

TEST_F(SkeletonTest, SkinsAndReloadFromTheDataAsset) {
    Skeleton* sk = skeleton->skeleton();
    EXPECT_TRUE(sk->SetSkin("blueHead"));
    EXPECT_FALSE(sk->SetSkin("greenHead"));
    EXPECT_EQ(sk->skinName(), "blueHead");
    sk->SetSlotsToSetupPose();
    EXPECT_EQ(sk->slotResets(), 1);

    // Another renderer of the same asset, which is not reloaded: it keeps playing its own data.
    SkeletonAnimation* other = SceneObject::Create("Wagon")->AddComponent<SkeletonAnimation>();
    other->skeletonDataAsset = asset;
    // Uses the data the asset has already read, so the read count does not rise here.
    other->Initialize(false);
    other->animationState()->SetAnimation(0, "run", true);

    // The reload: clear the atlases and the data, read again, rebuild the skeleton, refresh the mesh.
    ASSERT_TRUE(skeleton->Reload());
    EXPECT_EQ(atlas->clearCount(), 1);
    // One read when the scene was loaded and one for the reload.
    EXPECT_EQ(asset->readCount(), 2);
    EXPECT_EQ(skeleton->initializations(), 2);
    EXPECT_EQ(skeleton->meshUpdates(), 1);
    EXPECT_EQ(skeleton->skeleton()->skinName(), "redHead");  // a new skeleton in its first skin
    // A completion exactly at the end of the step counts, so one second finishes one loop.
    other->Update(1.0f);
    EXPECT_EQ(other->animationState()->GetCurrent(0)->completedLoops(), 1);
    EXPECT_EQ(other->skeleton()->data()->FindAnimation("run")->duration, 1.0f);

    // Data that does not read leaves the renderer invalid; quietly when asked.
    ClearLog();
    auto broken = std::make_shared<SkeletonDataAsset>("broken", Json::parse(R"({"animations": 3})"));
    EXPECT_EQ(broken->GetSkeletonData(true), nullptr);
    EXPECT_TRUE(errors().empty());
    skeleton->skeletonDataAsset = broken;
    // The failed quiet read was not kept, so this reads the source again and logs the error this
    // time.
    skeleton->Initialize(true);
    EXPECT_FALSE(skeleton->valid());
    EXPECT_TRUE(LoggedError("broken"));
}

}  // namespace
}  // namespace platform::spine

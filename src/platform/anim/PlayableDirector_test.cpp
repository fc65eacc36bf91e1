/*
 * Plays a two second timeline in hand-picked frame steps and compares the object's position, the
 * director's time and a shared log of signals and stops. SignalLog components on the director's
 * object and on the fish write to that log, so each entry shows who received a signal and in what
 * order. The first test follows one play to its end, the second repeats the play in each wrap mode
 * and then takes away the binding and the timeline.
 */
#include "platform/anim/PlayableDirector.h"

#include <gtest/gtest.h>

#include "platform/testing/EngineFixture.h"
#include "platform/testing/Recorder.h"

namespace platform {
namespace {

using testing::CallLog;

class SignalLog : public Component {
  public:
    // The handlers keep the log pointer, so the log must outlive the component. Half expects an
    // int argument, as std::get throws for another type.
    SignalLog(CallLog* log, std::string who) {
        RegisterMessage("Half", [log, who](const MessageArg& a) {
            log->push_back(who + " Half " + std::to_string(std::get<int>(a)));
        });
        RegisterMessage("Cue", [log, who] { log->push_back(who + " Cue"); });
    }
};

// Actor_1 moves 50 units a second along x, which gives the expected positions below. Markers is
// left unbound so that its Cue goes to the director's own object.
const char* kPath = R"({
  "name": "Path01",
  "tracks": [
    {"name": "Actor_1", "keys": [{"time": 0, "position": [0, 0]}, {"time": 2, "position": [100, 0], "rotation": [0, 0, 90]}],
     "signals": [{"time": 1.0, "message": "Half", "int": 3}]},
    {"name": "Actor_2", "keys": [{"time": 0, "position": [5, 5]}]},
    {"name": "Markers", "signals": [{"time": 1.5, "message": "Cue"}]}
  ]
})";

class DirectorTest : public testing::EngineFixture {
  protected:
    void SetUp() override {
        timeline = TimelineAsset::FromJson(Json::parse(kPath));
        ASSERT_TRUE(timeline);
        LoadScene([this](Scene& s) {
            SceneObject* d = s.CreateObject("PathDirector");
            director = d->AddComponent<PlayableDirector>();
            d->AddComponent<SignalLog>(&log, "director");
            fish = s.CreateObject("Fish");
            fish->AddComponent<SignalLog>(&log, "fish");
        });
        director->setPlayableAsset(timeline);
        // Stop resets the time before it notifies, so this logs 0 and not the end time.
        director->stopped.Add(
            [this](PlayableDirector& d) { log.push_back("stopped at " + std::to_string(static_cast<int>(d.time()))); });
        director->SetGenericBinding(timeline->FindTrack("Actor_1"), fish);
    }
    float X() const { return fish->transform()->localPosition().x; }

    CallLog log;
    std::shared_ptr<TimelineAsset> timeline;
    PlayableDirector* director = nullptr;
    SceneObject* fish = nullptr;
};

TEST_F(DirectorTest, MovesBoundObjectsSendsSignalsAndStopsAtTheEnd) {
    std::vector<std::string> outputs;
    for (const auto& o : timeline->outputs()) outputs.push_back(o.streamName);
    EXPECT_EQ(outputs, (std::vector<std::string>{"Actor_1", "Actor_2", "Markers"}));
    EXPECT_DOUBLE_EQ(director->duration(), 2.0);

    // A late start shows the object where the timeline has it at that time, at once.
    director->setTime(0.5);
    director->Play();
    // Half a second at 50 units a second, set by Play itself before a frame has run.
    EXPECT_FLOAT_EQ(X(), 25.0f);
    EXPECT_EQ(director->state(), PlayState::Playing);

    StepFrameOf(0.25);
    EXPECT_FLOAT_EQ(X(), 37.5f);
    EXPECT_TRUE(log.empty());
    // Moves from 0.75 to 1.05 and so passes the signal at 1.0.
    StepFrameOf(0.3);
    EXPECT_EQ(log, CallLog{"fish Half 3"});

    // The root's speed doubles the pace; an unbound track's signal reaches the director's object.
    director->setSpeed(2);
    StepFrameOf(0.2);
    // 1.05 plus 0.2 at double speed, still short of the Cue at 1.5. The next step reaches 1.65 and
    // passes it.
    EXPECT_NEAR(director->time(), 1.45, 1e-6);
    StepFrameOf(0.1);
    EXPECT_EQ(log, (CallLog{"fish Half 3", "director Cue"}));

    StepFrameOf(0.3);  // past the end: the final pose, then the stop
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_NEAR(fish->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(log.back(), "stopped at 0");
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    EXPECT_DOUBLE_EQ(director->speed(), 1.0);
    size_t entries = log.size();
    director->Stop();  // not started: no second notification
    Step(3);
    EXPECT_EQ(log.size(), entries);
}

TEST_F(DirectorTest, WrapModesAtTheEnd) {
    struct Case {
        const char* name;
        DirectorWrapMode mode;
        double expectedTime;
        bool playing;
        int halves;
    };
    const Case cases[] = {
        {"hold stays at the end", DirectorWrapMode::Hold, 2.0, true, 1},
        {"loop starts over and passes the signal again", DirectorWrapMode::Loop, 1.5, true, 2},
        {"none stops", DirectorWrapMode::None, 0.0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Brings the director back to time 0 after a case that is still playing. In the first
        // round it is not started and this does nothing.
        director->Stop();
        director->setExtrapolationMode(c.mode);
        director->Play();
        // 3.5 seconds in all. Hold waits at 2, None stops at the eighth step, and Loop ends at 1.5
        // in its second pass, having met the signal at 1.0 twice.
        for (int i = 0; i < 14; ++i) StepFrameOf(0.25);
        EXPECT_NEAR(director->time(), c.expectedTime, 1e-6);
        EXPECT_EQ(director->state() == PlayState::Playing, c.playing);
        EXPECT_EQ(std::count(log.begin(), log.end(), "fish Half 3"), c.halves);
    }
    // A cleared binding no longer moves the object; a cleared timeline stops without notification.
    director->ClearGenericBinding(timeline->FindTrack("Actor_1"));
    // A position the track never gives, so a pose applied by mistake would show: at 0.25 seconds
    // it would be 12.5.
    fish->transform()->setLocalPosition({-1, 0, 0});
    log.clear();
    director->Play();
    StepFrameOf(0.25);
    EXPECT_FLOAT_EQ(X(), -1.0f);
    director->setPlayableAsset(nullptr);
    EXPECT_EQ(director->state(), PlayState::Paused);
    // The play only got to 0.25, before the first signal, so an entry here could only come from a
    // stop notification.
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace platform

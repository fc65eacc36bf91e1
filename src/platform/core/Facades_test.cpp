/*
 * Checks the static facades for time, random numbers, application facts, screen and input against
 * the engine that the fixture provides. A test changes a setting or raises an input, steps frames
 * where the facade depends on them, and compares what the facade then reports. Because the test
 * decides how much time passes, the expected times are plain sums of 1/60 s frames and the one 5 s
 * stall.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/testing/EngineFixture.h"

using namespace platform;

namespace {

class FacadesTest : public platform::testing::EngineFixture {};

TEST_F(FacadesTest, TimeFollowsFramesScaleAndTheDeltaCap) {
    struct Fixed : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    LoadScene([](Scene& s) { s.CreateObject("F")->AddComponent<Fixed>(); });
    Step();
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 60, 1e-7);

    // The scale touches game time only: a 1/60 s frame now gives a delta of about 0.0083 s, while
    // the unscaled delta stays at about 0.0167 s.
    Time::setTimeScale(0.5f);
    Step();
    EXPECT_NEAR(Time::deltaTime(), 0.5 / 60, 1e-7);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 60, 1e-7);

    Time::setTimeScale(1.0f);
    double before = Time::time();
    StepFrameOf(5.0);  // a long stall counts as at most maximumDeltaTime of game time
    EXPECT_NEAR(Time::time() - before, Time::maximumDeltaTime(), 1e-6);
    // Real time is not capped: the full 5 s count, on top of the two ordinary steps before.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.0 + 2.0 / 60, 1e-9);

    Fixed* f = Find("F")->GetComponent<Fixed>();
    // Read after the stall, so that the fixed steps it caused do not count. One second at 0.02 s
    // gives 50 steps, with one of slack for time carried over between frames.
    int stepsBefore = f->steps;
    Advance(1.0);
    EXPECT_NEAR(f->steps - stepsBefore, 50, 1);  // fixedDeltaTime 0.02
}

TEST_F(FacadesTest, RandomIsReproducibleAndStaysInRange) {
    RandomStream a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextU64(), b.NextU64());

    struct Case {
        int min, max;
    };
    // The maximum is exclusive: {0, 3} gives 0, 1 or 2, and {10, 11} only 10.
    for (auto c : std::vector<Case>{{0, 3}, {-5, 5}, {10, 11}}) {
        SCOPED_TRACE(c.min);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << "every value comes up";
    }
    // An empty range gives back its minimum.
    EXPECT_EQ(Random::Range(4, 4), 4);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    Random::InitState(99);
    int first = Random::Range(0, 1000000);
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), first);
}

TEST_F(FacadesTest, ApplicationFactsComeFromTheEngine) {
    EXPECT_EQ(Application::persistentDataPath(), dataPath());
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    Application::setTargetFrameRate(30);
    EXPECT_EQ(engine().facts().targetFrameRate, 30);
    Application::OpenURL("https://example.test/terms");
    EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"https://example.test/terms"}));
}

TEST_F(FacadesTest, ScreenTurnsSwapTheSize) {
    EXPECT_GT(Screen::width(), Screen::height());
    Screen::setOrientation(ScreenOrientation::Portrait);
    EXPECT_LT(Screen::width(), Screen::height());
    // Going from one portrait to the other must keep the size; a swap on every call would fail
    // here.
    Screen::setOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_LT(Screen::width(), Screen::height());
    Screen::setOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::width(), 1280);
}

TEST_F(FacadesTest, KeysReadDownHeldAndUpInTheirFrames) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::vector<std::string> frames;  // what Escape reads in each following frame
    };
    std::vector<Case> cases = {
        {"tap", [] { Input::TapKey(KeyCode::Escape); }, {"down held", "up", ""}},
        {"press and hold", [] { Input::PressKey(KeyCode::Escape); }, {"down held", "held", "held"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier case left held; the two frames let the release be read before the
        // next input is raised.
        Input::ReleaseKey(KeyCode::Escape);
        Step(2);
        c.raise();
        for (auto& expected : c.frames) {
            Step();
            std::string got;
            if (Input::GetKeyDown(KeyCode::Escape)) got += "down ";
            if (Input::GetKey(KeyCode::Escape)) got += "held ";
            if (Input::GetKeyUp(KeyCode::Escape)) got += "up ";
            // Drops the trailing blank, so "down held " becomes "down held"; pop_back on an empty
            // string would be undefined.
            if (!got.empty()) got.pop_back();
            EXPECT_EQ(got, expected);
        }
    }
}

}  // namespace

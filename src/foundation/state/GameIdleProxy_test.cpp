/*
 * Drives the idle watch by setting the wall clock instead of waiting. SetUp starts the clock at a
 * fixed second, builds a window manager for the notices and counts kicks through a listener; At
 * moves the clock and steps a frame, in which the watch compares times. Activity is stamped with
 * the clock's current second, so the order of At and UpdateIdelTime decides which second counts.
 */
#include "foundation/state/GameIdleProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/I18n.h"
#include "foundation/dialogs/Window.h"
#include "foundation/dialogs/WindowManager.h"
#include "platform/core/Scene.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/UIBuilder.h"
#include "platform/time/WallClock.h"
#include "scenes/DialogTemplates.h"

using platform::Ref;
using platform::SceneObject;

namespace {

class GameIdleProxyTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        Mgl::I18n::InitConfig(R"({"ok":"OK","sleep10Mins":"Still there?"})");
        platform::WallClock::SetUnixTimeMilliseconds(1'700'000'000'000);
        LoadScene([this](platform::Scene&) {
            SceneObject* root =
                SceneObject::Create(scenes::kWindowManager, platform::testing::MakeCanvas()->transform());
            scenes::BuildWindowManager(*root);
            windows = root->GetComponent<WindowManager>();
            idle = SceneObject::Create("GameIdleProxy")->AddComponent<GameIdleProxy>();
            idle->_methods = {"/api/heartbeat/do"};
            idle->_webSocketMethods = {"ms"};
        });
        idle->_OnKickEvent.AddListener([this] { ++kicks; });
        Step();
    }
    void TearDown() override {
        Mgl::I18n::reInit();
        EngineFixture::TearDown();
    }

    // Moves the wall clock to `second` after the start and steps a frame there.
    void At(int second) {
        // Widened before multiplying, since a 32-bit product would overflow from 2,147,484 seconds
        // on.
        platform::WallClock::SetUnixTimeMilliseconds(1'700'000'000'000 + int64_t{second} * 1000);
        Step();
    }
    int notices() const { return static_cast<int>(windows->alertPool.size()); }

    Ref<WindowManager> windows;
    Ref<GameIdleProxy> idle;
    int kicks = 0;
};

TEST_F(GameIdleProxyTest, PromptsThenKicksOnceAfterTheLastCountedAnswer) {
    At(5000);  // no counted answer yet: the watch has not started
    EXPECT_EQ(notices(), 0);
    EXPECT_EQ(kicks, 0);

    idle->UpdateIdelTime("/api/me/profile");
    EXPECT_EQ(idle->IdelTime(), 1'700'005'000);
    struct Step {
        int second;
        const char* answer;  // "" for none
        int notices, kicks;
    };
    // The activity at 5000 puts the notice at 5000 + 600 = 5600 and the kick at 5000 + 900 = 5900;
    // the rows at 5599 and 5899 check that neither comes early.
    const std::vector<Step> timeline = {
        {5599, "", 0, 0},
        {5600, "", 1, 0},
        {5700, "", 1, 0},
        {5899, "", 1, 0},
        {5900, "", 1, 1},
        {9000, "", 1, 1},
        // A counted answer restarts both limits; the notice shows again after another 600 s.
        {9000, "/api/slotMac/list", 1, 1},
        {9599, "", 1, 1},
        {9600, "", 2, 1},
        {9900, "", 2, 2},
    };
    for (const Step& s : timeline) {
        SCOPED_TRACE(s.second);
        // The answer is handled before the clock moves, so it is stamped with the previous row's
        // second. That is why 9000 appears twice: the second of these rows stamps 9000, giving
        // 9600 and 9900.
        if (*s.answer) idle->UpdateIdelTime(s.answer);
        At(s.second);
        EXPECT_EQ(notices(), s.notices);
        EXPECT_EQ(kicks, s.kicks);
    }
    EXPECT_EQ(
        windows->alertPool.back()->transform()->Find("Content")->sceneObject()->GetComponent<platform::Text>()->text(),
        "Still there?");
}

TEST_F(GameIdleProxyTest, IgnoredAnswersDoNotCountAsActivity) {
    idle->UpdateIdelTime("/api/me/profile");
    struct Case {
        const char* path;
        bool counts;
    };
    // Paths are compared whole: "/api/heartbeat" is merely the start of an ignored path and
    // therefore counts.
    const std::vector<Case> cases = {{"/api/heartbeat/do", false}, {"ms", false}, {"/api/heartbeat", true}};
    int second = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Without a move of the clock, a counted answer would write the second already held and
        // look ignored.
        second += 100;
        At(second);
        const int64_t before = idle->IdelTime();
        idle->UpdateIdelTime(c.path);
        EXPECT_EQ(idle->IdelTime() != before, c.counts);
    }
}

TEST_F(GameIdleProxyTest, ResetIdelInfoShowsTheNoticeAgain) {
    idle->UpdateIdelTime("/api/me/profile");
    // One jump past both limits, 600 and 900, is enough for the notice and the kick to come in the
    // same frame.
    At(1000);
    EXPECT_EQ(notices(), 1);
    EXPECT_EQ(kicks, 1);
    idle->ResetIdelInfo();
    // The last activity is still the one at second 0, so with both flags cleared a single frame
    // fires both limits again.
    At(1001);
    EXPECT_EQ(notices(), 2);
    EXPECT_EQ(kicks, 2);
}

}  // namespace

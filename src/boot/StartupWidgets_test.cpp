// The small start-up and widget components: count-down texts and time ranges, the picture switcher's
// clamp, the loading tip and the version label.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "boot/AppVersion.h"
#include "boot/CountDownDisplay.h"
#include "boot/LayoutWidgets.h"
#include "boot/LoadingTipProxy.h"
#include "content/I18n.h"
#include "platform/app/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace {

class StartupWidgetsTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) { root = platform::SceneObject::Create("Widgets"); });
    }
    platform::SceneObject* root = nullptr;
};

// 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit. Days print without padding, the other
// units with two digits, and a negative time counts as zero. A hidden larger unit is lost: 3725
// seconds are 1:02:05 and print as 02:05 without the hours.
TEST_F(StartupWidgetsTest, DisplayDays) {
    struct Case {
        bool days, hours, mins, secs;
        int64_t seconds;
        const char* text;
    } cases[] = {
        {true, true, true, true, 90061, "1:01:01:01"},
        {false, true, true, true, 90061, "01:01:01"},  // the day is dropped, not carried
        {false, false, true, true, 3725, "02:05"},
        {true, true, true, true, 0, "0:00:00:00"},
        {true, true, true, true, 10LL * 365 * 86400, "3650:00:00:00"},
        {false, true, true, true, -30, "00:00:00"},
    };
    auto* display = root->AddComponent<CountDownDisplay>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        display->_days = c.days;
        display->_hours = c.hours;
        display->_mins = c.mins;
        display->_secs = c.secs;
        EXPECT_EQ(display->DisplayDays(c.seconds), c.text);
    }
    std::string shown;
    display->_OnDisplay.AddListener([&](const std::string& t) { shown = t; });
    display->_days = false;
    // Hours, minutes and seconds are still on from the last row. 61.9 must be cut to 61; rounding
    // to 62 would print 00:01:02.
    display->Display(61.9);
    EXPECT_EQ(shown, "00:01:01");
}

// The limits are in minutes and the time left in seconds: 5 means 300 and 60 means 3600. 240 lies
// below both and raises only the first; 1800 fits only the second; 7200 fits none and raises the
// else event; exactly 300 is not below 5 minutes and goes to the second.
TEST_F(StartupWidgetsTest, CountDwonTimeCheckControlRaisesTheFirstRangeBelow) {
    auto* check = root->AddComponent<CountDwonTimeCheckControl>();
    std::vector<std::string> raised;
    check->CheckTimeState(10);
    EXPECT_TRUE(raised.empty());
    check->_remainTimeData.resize(2);
    check->_remainTimeData[0]._checkTimeState = 5;
    check->_remainTimeData[1]._checkTimeState = 60;
    check->_remainTimeData[0]._OnTimeEvent.AddListener([&] { raised.push_back("5"); });
    check->_remainTimeData[1]._OnTimeEvent.AddListener([&] { raised.push_back("60"); });
    check->_OnElseTimeEvent.AddListener([&] { raised.push_back("else"); });
    for (double left : {240.0, 1800.0, 7200.0, 300.0}) check->CheckTimeState(left);
    EXPECT_EQ(raised, (std::vector<std::string>{"5", "60", "else", "60"}));
}

TEST_F(StartupWidgetsTest, ImageControlClampsTheIndexAndHidesAnEmptyEntry) {
    auto* control = root->AddComponent<ImageControl>();
    platform::SceneObject* target = root->CreateChild("Target");
    control->TargetItem = platform::Ref<platform::Image>(target->AddComponent<platform::Image>());
    control->ImageSample = {platform::Sprite::Create("first", 10, 20), platform::Sprite::Create("second", 30, 40),
                            nullptr};
    control->FitTextureSize = true;
    control->ScaleSize = 2.0f;
    struct Case {
        int32_t index;
        const char* sprite;  // nullptr: hidden
    } cases[] = {{-4, "first"}, {1, "second"}, {2, nullptr}, {99, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // -4 is clamped to 0 and 99 to the last index, 2, whose null entry hides the target.
        control->Index(c.index);
        EXPECT_EQ(target->activeSelf(), c.sprite != nullptr);
        if (c.sprite) EXPECT_EQ(control->TargetItem->sprite()->name(), c.sprite);
    }
    // Without the null entry the last index is 1. Level 5 lies past it with or without the shift
    // of 1, so the clamp lands on the second picture, whose 30 by 40 doubled by ScaleSize gives 60
    // by 80.
    control->ImageSample.pop_back();
    control->ShiftIndex = 1;
    control->Level(5);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_EQ(control->TargetItem->sprite()->name(), "second");
    EXPECT_EQ(platform::RectTransform::Of(target)->sizeDelta(), (platform::Vector2{60, 80}));
    // With nothing left to clamp to, even index 0 must hide the target.
    control->ImageSample.clear();
    control->Index(0);
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(StartupWidgetsTest, LoadingTipNeverRepeatsAndOneRowAlwaysShows) {
    Mgl::I18n::InitConfig(R"({"tip0": "Zero", "tip1": "One", "tip2": "Two"})");
    auto* tips = root->AddComponent<LoadingTipProxy>();
    EXPECT_EQ(tips->GetMultiLanguageRand(), "");
    tips->_loadingTipParameter = std::make_shared<MultiLanguageTextParameter>();
    tips->_loadingTipParameter->_TableList = {{"a", "tip0", ""}, {"b", "tip1", ""}, {"c", "tip2", ""}};
    std::set<std::string> seen;
    std::string previous;
    for (int i = 0; i < 100; ++i) {
        std::string tip = tips->GetMultiLanguageRand();
        // The previous text starts empty, so the first round also checks that a tip was found.
        EXPECT_NE(tip, previous);
        seen.insert(tip);
        previous = tip;
    }
    // As no tip follows itself, one could stay unseen only if the draws alternated strictly
    // between the other two for all 100 rounds.
    EXPECT_EQ(seen.size(), 3u);
    tips->_loadingTipParameter->_TableList.resize(1);
    // With one row left the rule against repeats has to give way, or there would be nothing to
    // show.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tips->GetMultiLanguageRand(), "Zero");
    // The texts were not set on the fixture's objects, so they are reset here rather than left for
    // later tests.
    Mgl::I18n::reInit();
}

TEST_F(StartupWidgetsTest, AppVersionAppendsOne) {
    // The suffix goes after whatever version is set: a prefix such as prod_ is kept, and an empty
    // version gives .1 alone.
    for (const char* version : {"1.0.0", "prod_2.1.0", ""}) {
        platform::Application::setVersion(version);
        EXPECT_EQ(AppVersion::VersionText(), std::string(version) + ".1");
    }
}

}  // namespace

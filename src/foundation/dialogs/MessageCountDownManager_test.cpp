/*
 * Runs the cool-downs of MessageCountDownManager on a stopped clock that moves only through Pass,
 * so the seconds left are exact. Listeners write each event into reports, and Report asks for one
 * cool-down and returns what was raised. End times are also read from, or written straight into,
 * the player's table. The last test covers the keyed entries of UICloseGoToProxy and uses only the
 * scene of the fixture.
 */
#include "foundation/dialogs/MessageCountDownManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/dialogs/UICloseGoToProxy.h"
#include "foundation/state/StateTestSupport.h"
#include "platform/time/WallClock.h"

using platform::SceneObject;

namespace {

// The player state and a cool-down manager whose reports are written into `reports` ("set N", "stop"),
// on a stopped wall clock.
class CoolDownTest : public state_test::StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        // Milliseconds: the clock starts at 1'800'000'000 in Unix seconds, the base of the end
        // times expected below.
        platform::WallClock::SetUnixTimeMilliseconds(1'800'000'000'000);
        Build();
    }
    void Build() {
        LoadStateScene([this](platform::Scene&) {
            manager = SceneObject::Create("CoolDown")->AddComponent<MessageCountDownManager>();
            manager->_OnCDTimeSet.AddPersistentListener(
                manager, [this](int32_t left) { reports.push_back("set " + std::to_string(left)); });
            manager->_OnCDTimeStop.AddPersistentListener(manager, [this] { reports.push_back("stop"); });
        });
        Step();
    }
    void Pass(double seconds) { platform::WallClock::Advance(platform::TimeSpan::FromSeconds(seconds)); }
    // Clears earlier reports first and insists on exactly one: had both events been raised, the
    // text would be "(2 reports)" and match no expected value.
    std::string Report(const std::string& type) {
        reports.clear();
        manager->GetCountDownTime(type);
        return reports.size() == 1 ? reports[0] : "(" + std::to_string(reports.size()) + " reports)";
    }

    MessageCountDownManager* manager = nullptr;
    std::vector<std::string> reports;
};

TEST_F(CoolDownTest, ADefaultCoolDownCountsDownAndStops) {
    manager->SetCountDownTime("chat");
    EXPECT_EQ(Player()._CDTimeData._CDTimeList.at("chat"), 1'800'000'180);
    EXPECT_EQ(Report("chat"), "set 180");
    Pass(1);
    EXPECT_EQ(Report("chat"), "set 179");
    EXPECT_EQ(manager->GetCountDownTimeInPrep("chat"), 179);
    // 1 + 179 seconds reach the end time itself; with 0 seconds left the cool-down already counts
    // as stopped.
    Pass(179);
    EXPECT_EQ(Report("chat"), "stop");
    Pass(1000);
    EXPECT_EQ(manager->GetCountDownTimeInPrep("chat"), 0);
    EXPECT_EQ(Player()._CDTimeData._CDTimeList.count("chat"), 1u);  // a passed entry stays
    EXPECT_EQ(Report("never started"), "stop");
}

TEST_F(CoolDownTest, StartingAgainRestartsAndEachNameRunsAlone) {
    manager->SetCountDownTime("gift", 60);
    manager->SetCountDownTime("chat", 10);
    Pass(30);
    EXPECT_EQ(Report("gift"), "set 30");
    manager->SetCountDownTime("gift", 60);
    EXPECT_EQ(Report("gift"), "set 60");
    // After 30 seconds the 10-second "chat" has ended, while "gift" was just restarted.
    // CheckCDTime is called directly, so its report is added behind "set 60" and read with back().
    manager->CheckCDTime("chat");
    EXPECT_EQ(reports.back(), "stop");
}

TEST_F(CoolDownTest, CoolDownsSurviveTheSceneChangeAndTheirEndTimesKeep64Bits) {
    manager->SetCountDownTime("chat", 100);
    manager->SetCountDownTime("far", 2'000'000'000);  // past 2038 in 64-bit seconds
    // The new manager has no listeners, so the checks below read the seconds directly instead of
    // going through Report. It can only know the cool-downs from the player's table, which
    // outlives the scene.
    NextScene([this](platform::Scene&) {
        manager = SceneObject::Create("CoolDown")->AddComponent<MessageCountDownManager>();
    });
    Step();
    Pass(40);
    EXPECT_EQ(manager->GetCountDownTimeInPrep("chat"), 60);
    EXPECT_EQ(Player()._CDTimeData._CDTimeList.at("far"), int64_t{1'800'000'000} + 2'000'000'000);
    EXPECT_EQ(manager->GetCountDownTimeInPrep("far"), 2'000'000'000 - 40);
}

// A stored end time at either end of 64 bits reports as a cool-down that has ended or one as long as the
// widgets can take, never a difference past 64 bits.
TEST_F(CoolDownTest, AStoredEndTimeAtTheEndsOf64BitsReportsWithinRange) {
    const struct {
        int64_t end;
        const char* report;
    } cases[] = {
        {INT64_MIN, "stop"},
        {INT64_MAX, "set 2147483647"},
        {-1'000'000'000, "stop"},
        {1'800'000'030, "set 30"},
    };
    // INT64_MIN minus now leaves 64 bits and is settled by comparing the two. INT64_MAX minus now
    // still fits, but is cut to the largest 32-bit number, 2147483647.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        Player()._CDTimeData._CDTimeList["stored"] = c.end;
        EXPECT_EQ(Report("stored"), c.report);
    }
}

TEST_F(CoolDownTest, CloseAndGoKeysRunTheChosenEntryOnce) {
    auto* proxy = SceneObject::Create("CloseGoTo")->AddComponent<UICloseGoToProxy>();
    std::vector<std::string> ran;
    for (const char* key : {"store", "mail", "store"}) {
        UICloseGoToProxy::GoToEvent entry;
        entry.key = key;
        // The label adds the entry's position to its key, giving "store0", "mail1" and "store2",
        // so the two entries with the same key can be told apart.
        std::string label = key + std::to_string(proxy->_OnStateEvents.size());
        entry.OnEvent.AddPersistentListener(proxy, [&ran, label] { ran.push_back(label); });
        proxy->_OnStateEvents.push_back(std::move(entry));
    }
    proxy->RunKey();  // nothing chosen
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(proxy->State(), "");

    proxy->SetKey("store");
    EXPECT_EQ(proxy->State(), "store");
    proxy->RunKey();
    proxy->RunKey();
    // Two runs leave one label: the first run uses up the choice. Of the two "store" entries the
    // earlier one is taken, so "store2" does not appear.
    EXPECT_EQ(ran, (std::vector<std::string>{"store0"}));

    proxy->State("mail");
    proxy->RunKey();
    proxy->State("Mail");  // exact comparison: chooses none
    proxy->RunKey();
    EXPECT_EQ(ran, (std::vector<std::string>{"store0", "mail1"}));
    EXPECT_EQ(proxy->_OnCurrentStatus(), nullptr);
}

}  // namespace

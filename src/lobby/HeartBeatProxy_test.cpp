/*
 * Checks the heartbeat's position texts, its timing and the clearing of the location trail. The
 * fixture builds the proxies inside a loaded scene and steps once, and the tests then advance time
 * or call the heartbeat directly. No requester is set, so a beat ends after its local effects, and
 * those are what the tests read.
 */
#include "lobby/HeartBeatProxy.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

class HeartBeatProxyTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            platform::SceneObject::Create("PlayerProxy")->AddComponent<PlayerProxy>();
            beat_ = platform::SceneObject::Create("HeartBeatProxy")->AddComponent<HeartBeatProxy>();
            auto table = std::make_shared<HeartBeatPositionParameter>();
            // Written in capitals so that the lookup of "LuckyWheel" has to ignore case.
            table->_Info.push_back({"LUCKYWHEEL", SceneType::LuckyWheel, "luckyWheel"});
            beat_->_Parameter = table;
            trail_ = platform::SceneObject::Create("PlayerLocationProxy")->AddComponent<PlayerLocationProxy>();
        });
        // Start has to run before the tests, as it sets the timer.
        Step();
    }
    platform::Ref<HeartBeatProxy> beat_;
    platform::Ref<PlayerLocationProxy> trail_;
};

TEST_F(HeartBeatProxyTest, ThePositionNamesTheMachineTheTableOrThePlace) {
    struct Case {
        const char* name;
        std::string gameId;
        int32_t room, number, seat;
        std::string table;
        std::string position;
    };
    for (const Case& c : {
             Case{"a slot machine", "1006", 1, 12, 0, "", "1006_1_12"},
             Case{"a fish table", "2001", 2, 3, 4, "T9", "2001_2_T9_4"},
             Case{"no game: a scene without a row", "", 0, 0, 0, "", "lobby"},
         }) {
        SCOPED_TRACE(c.name);
        auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
        machine.GameId = c.gameId;
        machine.Room = c.room;
        machine.Number = c.number;
        machine.SeatNumber = c.seat;
        machine.TableId = c.table;
        EXPECT_EQ(beat_->Position(), c.position);
        beat_->CallHeartBeatAPI();
        // The online status is stored before the requester is tested, so it changes although
        // nothing is sent.
        EXPECT_EQ(PlayerProxy::Instance()->onlineStatus(), c.position);
    }
    // the table's rows are matched ignoring case
    EXPECT_EQ(beat_->_Parameter->GetServerPosition("LuckyWheel"), "luckyWheel");
    // A table without rows gives an empty text; the "lobby" fallback belongs to
    // HeartBeatProxy::Position.
    EXPECT_EQ(HeartBeatPositionParameter{}.GetServerPosition("Lobby"), "");
}

TEST_F(HeartBeatProxyTest, TheFirstBeatComesTwoSecondsInAndAResumeSendsOneAtOnce) {
    // the scene's start put the timer 2 s short of the period
    EXPECT_NEAR(beat_->timer_f, 58.0f, 0.1f);
    // 58 + 2.1 passes 60, so a beat has fired and the timer has started again near 0.
    Advance(2.1);
    EXPECT_LT(beat_->timer_f, 1.0f);
    // Half a period brings the timer to about 30 without a beat, so the 0 that follows can only
    // come from the pause.
    Advance(30.0);
    beat_->OnApplicationPause(true);
    EXPECT_EQ(beat_->timer_f, 0.0f);
    beat_->OnApplicationPause(false);
    // The resume put the timer at the full period, so this one frame fires the beat and resets it.
    Step();
    EXPECT_LT(beat_->timer_f, 0.1f);
    // two screens between beats: a trail of both, cleared by the next beat
    platform::SceneObject* screen = platform::SceneObject::Create("Screen");
    auto* detection = screen->AddComponent<PlayerLocationDetection>();
    detection->AppenPlayerLocation("Store");
    detection->Location("Mail");
    detection->AppenPlayerLocation();
    EXPECT_EQ(trail_->PlayerLocation(), "/Store/Mail");
    beat_->CallHeartBeatAPI();
    EXPECT_EQ(trail_->PlayerLocation(), "");
}

}  // namespace

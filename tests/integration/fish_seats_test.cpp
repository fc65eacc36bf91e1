// The seats of a stand-in fish table seen by two players. Player A is the client with the table scene;
// player B is a second connection driven by hand. A's bet buttons change A's bet only when the server's
// update comes back, to both of them; each seat shows its cannon by colour and bet level; a catch's win is
// held back on a score board before the seat shows it; and an error code that closes the table leads to
// the error scene, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <set>

#include "DevServer.h"
#include "FishTwoSeatsFixture.h"
#include "IntegrationSupport.h"
#include "fish/draw/KeepScorePlayer.h"
#include "fish/draw/RewardScoreShowController.h"
#include "fish/net/FishGameEntryProxy.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/seat/CannonControl.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/table/BulletCollider.h"
#include "fish/table/FishControl.h"
#include "net/http/RpcRequester.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketInitializer.h"
#include "net/socket/SocketManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/testing/PointerHarness.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/FishTableScene.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

constexpr int32_t kFishSeatsRoom = 1;

class FishSeatsTest : public glix::integration::FishTwoSeatsFixture {
  protected:
    FishSeatsTest()
        : FishTwoSeatsFixture(kFishSeatsRoom,
                              {scenes::kFishTableEntry, scenes::kFishBetUpdate, scenes::kFishCatchResult, "marquee"}) {}
};

TEST_F(FishSeatsTest, BetChangesAreConfirmedToBothSeatsAndEachCannonShowsItsColourLevelAndPower) {
    glix::integration::ServerStateLock lock;
    SitBoth();
    if (HasFatalFailure()) return;
    const std::string own = "FishCanvas/Seats/Seat" + std::to_string(seatA_);
    const std::string other = "FishCanvas/Seats/Seat" + std::to_string(seatB_);

    // Each seat shows its normal cannon of its colour at the first level; only the own seat has bet buttons.
    ASSERT_TRUE(StepUntil(
        [&] { return CannonAt(seatA_) == 10 * (seatA_ + 1) + 1 && CannonAt(seatB_) == 10 * (seatB_ + 1) + 1; }));
    EXPECT_EQ(Label(seatA_, "Bet"), "1");
    ASSERT_NE(Button(own + "/BetUpButton"), nullptr);
    EXPECT_TRUE(Button(own + "/BetUpButton")->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(Find(other + "/BetUpButton")->activeInHierarchy());

    // ---- A's bet up: sent, and confirmed to both seats; three steps reach 10, the second level ----
    for (int64_t expected : {2, 5, 10}) {
        Button(own + "/BetUpButton")->onClick().Invoke();
        EXPECT_EQ(table_->GetPlayInfoByIndex(seatA_)->betData.betValue, expected == 2   ? 1
                                                                        : expected == 5 ? 2
                                                                                        : 5)
            << "the bet waits for the server";
        ASSERT_TRUE(StepUntil([&] { return Label(seatA_, "Bet") == Number(static_cast<double>(expected)); }));
        ASSERT_TRUE(StepUntil([&] {
            for (const Json& u : HeardByB(scenes::kFishBetUpdate))
                if (u["seatNumber"] == atA_.SeatNumber && u["bet"] == expected) return true;
            return false;
        }));
    }
    EXPECT_EQ(CannonAt(seatA_), 10 * (seatA_ + 1) + 2);
    Button(own + "/BetDownButton")->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Label(seatA_, "Bet") == "5"; }));

    // ---- B's own change reaches A's view of B: its bet and its cannon's level ----
    ASSERT_TRUE(
        b_->SendData("change_bet", Json{{"tableId", atB_.TableId}, {"seatNumber", atB_.SeatNumber}, {"bet", 20}}));
    ASSERT_TRUE(StepUntil([&] { return Label(seatB_, "Bet") == "20"; }));
    EXPECT_EQ(CannonAt(seatB_), 10 * (seatB_ + 1) + 3);

    // ---- the power cannon: weight 2 asked for, and the own seat changes to its power cannon ----
    Button("FishCanvas/PowerCannonButton")->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return CannonAt(seatA_) == 151 + seatA_; }));
    EXPECT_EQ(table_->GetPlayInfoByIndex(seatA_)->betData.powerCannonBet, 2);
    Button("FishCanvas/PowerCannonButton")->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return CannonAt(seatA_) == 10 * (seatA_ + 1) + 2; }));

    LeaveBoth();
}

TEST_F(FishSeatsTest, ASeatShowsItsCoinsLessItsScoreBoardUntilTheBoardEnds) {
    glix::integration::ServerStateLock lock;
    SitBoth();
    if (HasFatalFailure()) return;
    std::vector<ShotResultResponse> wins = ShootUntilWin();
    ASSERT_FALSE(wins.empty());
    // The board of the win stands beside the seat; the seat shows the coins without the win.
    const std::string boards = "FishCanvas/ScoreShow/Seat" + std::to_string(seatA_) + "/ScoreBoardNormal(Clone)";
    ASSERT_NE(FindComponent<KeepScorePlayer>(boards), nullptr);
    double remain = table_->PlayerCurrentScore(seatA_);
    double kept = 0;
    for (const ShotResultResponse& w : wins) kept += static_cast<double>(w.fishCoins);
    EXPECT_DOUBLE_EQ(table_->GetPlayerKeepScore(seatA_), kept);
    EXPECT_EQ(Label(seatA_, "FishCoins"), Number(remain - kept));
    // When the board ends, the win is released and shown.
    ASSERT_TRUE(StepUntil([&] { return Label(seatA_, "FishCoins") == Number(remain); }));
    EXPECT_DOUBLE_EQ(table_->GetPlayerKeepScore(seatA_), 0);
    // B heard the same catch; each marquee key the stand-in gave was broadcast once at most.
    std::multiset<std::string> marquees;
    for (const Json& m : HeardByB("marquee")) marquees.insert(m.value("marquee", ""));
    for (const std::string& key : marquees) EXPECT_EQ(marquees.count(key), 1u) << key;

    LeaveBoth();
}

// Boards that count at once stand one after another from their seat toward the table's middle, at every
// seat (the top seats' anchors are turned half round): none lies over a seat, whatever their number.
TEST_F(FishSeatsTest, BoardsThatCountAtOnceStandFromTheirSeatTowardTheTablesMiddle) {
    glix::integration::ServerStateLock lock;
    SitAlone("sb");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([&] { return table_->CheckPlayInfoByIndex(seatA_); }));
    auto* show = FindComponent<RewardScoreShowController>("FishMachineProxy");
    ASSERT_NE(show, nullptr);
    auto rectOf = [](platform::SceneObject& o) {
        auto c = platform::EnsureRectTransform(o)->GetWorldCorners();
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (const auto& p : c) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        return std::array<float, 4>{x0, y0, x1, y1};
    };
    auto screenRect = [&](const std::string& path) { return rectOf(*Find(path)); };
    auto crosses = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
        return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    };
    for (int32_t count : {1, 2, 6}) {
        for (int32_t seat = 0; seat < 4; ++seat)
            for (int32_t i = 0; i < count; ++i) {
                ShotResultResponse win;
                win.clientSeatNumber = seat;
                win.checkRewardType = "0";
                win.checkRewardId = "Fish01";
                win.fishCoins = 40;
                show->CreateScoreBoard(win);
            }
        StepFor(0.1);  // the stacks lay their boards out
        for (int32_t seat = 0; seat < 4; ++seat) {
            const std::string anchor = "FishCanvas/ScoreShow/Seat" + std::to_string(seat);
            const auto place = screenRect("FishCanvas/Seats/Seat" + std::to_string(seat));
            const bool top = seat >= 2;
            platform::Transform* boards = Find(anchor)->transform();
            ASSERT_EQ(boards->childCount(), count);
            float last = top ? place[1] : place[3];  // the seat's edge toward the middle
            for (int32_t i = 0; i < count; ++i) {
                const auto board = rectOf(*boards->GetChild(i)->sceneObject());
                for (int32_t other = 0; other < 4; ++other)
                    EXPECT_FALSE(crosses(board, screenRect("FishCanvas/Seats/Seat" + std::to_string(other))))
                        << count << " boards: board " << i << " of seat " << seat << " over seat " << other;
                // each one further from its seat than the one before
                const float near = top ? board[3] : board[1];
                EXPECT_TRUE(top ? near <= last + 0.5f : near >= last - 0.5f)
                    << count << " boards: board " << i << " of seat " << seat << " at " << near << ", " << last;
                last = top ? board[1] : board[3];
            }
        }
        // the boards end, as their count's end does
        std::vector<KeepScorePlayer*> shown;
        for (int32_t seat = 0; seat < 4; ++seat) {
            platform::Transform* boards = Find("FishCanvas/ScoreShow/Seat" + std::to_string(seat))->transform();
            for (int32_t i = 0; i < boards->childCount(); ++i)
                shown.push_back(boards->GetChild(i)->sceneObject()->GetComponent<KeepScorePlayer>());
        }
        for (KeepScorePlayer* board : shown) board->RemoveItem();
        ASSERT_TRUE(StepUntil([&] {
            for (int32_t seat = 0; seat < 4; ++seat)
                if (Find("FishCanvas/ScoreShow/Seat" + std::to_string(seat))->transform()->childCount() > 0)
                    return false;
            return true;
        }));
    }

    login_->Exit();
    StepFor(0.3);
    Release();
}

// A tap on another player's seat opens his profile over the table; the own seat and an empty one open none.
TEST_F(FishSeatsTest, AnotherPlayersSeatOpensHisProfile) {
    glix::integration::ServerStateLock lock;
    SitBoth("p", "q");
    if (HasFatalFailure()) return;
    platform::testing::PointerHarness pointer(*this);
    const std::string profile = "FishCanvas/OtherProfilePanel";
    auto shown = [&](const std::string& path) {
        platform::SceneObject* o = Find(path);
        return o && o->activeInHierarchy();
    };
    auto seat = [](int32_t i) { return "FishCanvas/Seats/Seat" + std::to_string(i); };
    ASSERT_TRUE(StepUntil([&] { return !Label(seatB_, "Nickname").empty(); }));
    const int32_t empty = [&] {
        for (int32_t i = 0;; ++i)
            if (i != seatA_ && i != seatB_) return i;
    }();
    for (int32_t none : {seatA_, empty}) {
        ASSERT_TRUE(pointer.Tap(seat(none)));
        StepFor(0.5);
        EXPECT_FALSE(shown(profile)) << "seat " << none;
    }
    ASSERT_TRUE(pointer.Tap(seat(seatB_)));
    ASSERT_TRUE(StepUntil([&] {
        auto* name = FindComponent<platform::Text>(profile + "/NickName");
        // the seat shows the nickname whole or cut to its width with "..."
        std::string seatName = Label(seatB_, "Nickname");
        if (seatName.ends_with("...")) seatName.resize(seatName.size() - 3);
        return shown(profile) && name && !seatName.empty() && name->text().starts_with(seatName);
    }));
    ASSERT_TRUE(pointer.Tap(profile + "/CloseButton"));
    ASSERT_TRUE(StepUntil([&] { return !shown(profile); }));

    LeaveBoth();
}

TEST_F(FishSeatsTest, AnExitCodeLeadsToTheErrorSceneOnce) {
    glix::integration::ServerStateLock lock;
    SitBoth("e", "f");
    if (HasFatalFailure()) return;
    int exitRooms = 0;
    int listener = platform::SceneManager::AddSceneLoaded([&](platform::Scene& s, platform::LoadSceneMode) {
        if (s.name() == "ExitRoom") ++exitRooms;
    });
    for (int i = 0; i < 2; ++i)
        glix::integration::Control("POST", "/__control/sockets/emit",
                                   {{"uid", uidA_},
                                    {"event", scenes::kFishFireResult},
                                    {"data", {{"code", "5504.001"}, {"message", "closed"}}}});
    ASSERT_TRUE(StepUntil([&] { return platform::SceneManager::GetActiveScene()->name() == "ExitRoom"; }));
    StepFor(0.5);
    platform::SceneManager::RemoveSceneLoaded(listener);
    EXPECT_EQ(exitRooms, 1);
    EXPECT_EQ(RpcRequester::_SaveData.errorMsg.rfind("CODE:5504.001, ", 0), 0u) << RpcRequester::_SaveData.errorMsg;

    // The scene change closed both connections, which leaves the seats held; the stand-in frees them.
    EXPECT_FALSE(b_);
    Release();
}

}  // namespace

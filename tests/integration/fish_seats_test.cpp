// The seats of a stand-in fish table seen by two players. Player A is the client with the table scene;
// player B is a second connection driven by hand. A's bet buttons change A's bet only when the server's
// update comes back, to both of them; each seat shows its cannon by colour and bet level; a catch's win is
// held back on a score board before the seat shows it; and an error code that closes the table leads to
// the error scene, once.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>

#include "DevServer.h"
#include "FishTableFixture.h"
#include "IntegrationSupport.h"
#include "fish/draw/KeepScorePlayer.h"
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
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "scenes/FishTableScene.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

constexpr int32_t kFishSeatsRoom = 1;

class FishSeatsTest : public glix::integration::FishTableFixture {
  protected:
    FishSeatsTest() : FishTableFixture(kFishSeatsRoom) {}
    // B's connection, noting what it hears.
    SocketIOManager* ConnectB() {
        return ConnectOther("PlayerB",
                            {scenes::kFishTableEntry, scenes::kFishBetUpdate, scenes::kFishCatchResult, "marquee"},
                            heardByB_);
    }
    std::vector<Json> HeardByB(const std::string& event) const {
        std::vector<Json> out;
        for (const auto& [name, data] : heardByB_)
            if (name == event) out.push_back(data);
        return out;
    }
    // The status of the cannon mounted at a seat, a CannonControl under "FishWorld/FortShoot<i>/Rotate".
    int32_t CannonAt(int32_t seat) {
        FortShoot* fort = table_->_groupControl->FortOf(seat);
        CannonControl* cannon = fort ? fort->CurCannonControl() : nullptr;
        platform::SceneObject* rotate = Find("FishWorld/FortShoot" + std::to_string(seat) + "/Rotate");
        if (!cannon || !rotate || cannon->transform()->parent() != rotate->transform()) return -1;
        return static_cast<int32_t>(cannon->CannonStatusSetting());
    }
    platform::Button* Button(const std::string& path) { return FindComponent<platform::Button>(path); }
    static std::string Number(double v) {
        return platform::FormatDouble(v, "N0", platform::CultureInfo::InvariantCulture());
    }
    // Sits A (the account of `a`) at the table scene and B (of `b`) beside it by hand, both from seats
    // that no earlier run holds.
    void SitBoth(const char* a = "a", const char* b = "b") {
        uidA_ = glix::integration::OwnTestPath("", std::string(".") + a);
        uidB_ = glix::integration::OwnTestPath("", std::string(".") + b);
        tokenA_ = Session(a)["glixToken"].get<std::string>();
        tokenB_ = Session(b)["glixToken"].get<std::string>();
        Release();
        atB_ = Enter(tokenB_);
        atA_ = Enter(tokenA_);
        ASSERT_EQ(atA_.TableId, atB_.TableId);
        seatA_ = atA_.SeatNumber - 1;
        seatB_ = atB_.SeatNumber - 1;
        LoadScene(scenes::kFishTable, platform::LoadSceneMode::Additive);
        table_ = FishMachineProxy::Instance();
        login_ = FindComponent<FishGameEntryProxy>("FishGameEntryProxy");
        ASSERT_NE(login_, nullptr);
        ASSERT_TRUE(StepUntil([&] { return table_->CheckPlayInfoByIndex(seatA_); }));
        Account(tokenB_);
        b_ = platform::Ref<SocketIOManager>(ConnectB());
        ASSERT_TRUE(StepUntil([&] { return b_->IsSocketIOReady() && !b_->GlixGameToken().empty(); }));
        Account(tokenA_);
        ASSERT_TRUE(b_->SendData("seat_entry", Json{{"gameId", 9101},
                                                    {"tableId", std::stoll(atB_.TableId)},
                                                    {"room", kFishSeatsRoom},
                                                    {"seatNumber", atB_.SeatNumber},
                                                    {"glixToken", "Bearer " + tokenB_}}));
        ASSERT_TRUE(StepUntil(
            [&] { return table_->CheckPlayInfoByIndex(seatB_) && !HeardByB(scenes::kFishTableEntry).empty(); }));
    }
    void Release() {
        for (const std::string& uid : {uidA_, uidB_})
            glix::integration::Control("POST", "/__control/fish/release", {{"uid", uid}});
    }
    void LeaveBoth() {
        b_->SetReConnect(false);
        b_->SendData("seat_exit", Json{{"tableId", std::stoll(atB_.TableId)},
                                       {"seatNumber", atB_.SeatNumber},
                                       {"glixToken", "Bearer " + tokenB_}});
        login_->Exit();
        StepFor(0.3);
        Release();
    }

    std::vector<std::pair<std::string, Json>> heardByB_;
    std::string uidA_, uidB_;
    PlayerProxy::PlayerMachineInfo atA_, atB_;
    int32_t seatA_ = 0, seatB_ = 0;
    FishMachineProxy* table_ = nullptr;
    FishGameEntryProxy* login_ = nullptr;
    platform::Ref<SocketIOManager> b_;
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
    FortShoot* fort = table_->_groupControl->FortOf(seatA_);
    ASSERT_NE(fort, nullptr);
    auto* tap = Button("FishCanvas/ShootArea");
    ASSERT_NE(tap, nullptr);
    std::vector<ShotResultResponse> wins;
    table_->_OnShootingScoreFeatureResponse.AddListener([&](const ShotResultResponse& r) {
        if (r.clientSeatNumber == seatA_ && r.fishCoins > 0) wins.push_back(r);
    });
    for (int shots = 0; wins.empty() && shots < 12; ++shots) {
        const FishData* aim = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            for (auto& [id, fish] : table_->_fishDic)
                if (fish._fishControl && fish.status == "active" &&
                    std::fabs(fish._fishControl->transform()->position().x) < 6)
                    aim = &fish;
            return aim != nullptr;
        }));
        platform::Vector3 from = fort->RotateRoot()->position(), to = aim->_fishControl->transform()->position();
        float world = BulletCollider::GetAngle({to.x - from.x, to.y - from.y}, {0, 1});
        float parent = fort->RotateRoot()->parent()->eulerAngles().z;
        fort->RotateRoot()->setLocalRotation(platform::Quaternion::Euler(0, 0, world - parent));
        StepFor(0.25);  // the cannon's firing pace
        tap->onClick().Invoke();
        ASSERT_TRUE(StepUntil([&] { return !table_->_BulletDic.empty() || !wins.empty(); }));
        ASSERT_TRUE(StepUntil(
            [&] { return table_->_BulletDic.empty() && table_->GetPlayInfoByIndex(seatA_)->bulletCount == 0; }));
    }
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

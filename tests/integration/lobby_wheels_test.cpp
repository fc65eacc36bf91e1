// The lobby's wheels and timed bonuses against the stand-in, through the lobby's buttons: the lucky coin's
// free chips collected once, a lucky-wheel spin in its own scene paid in diamonds, a Zovavu Vozu result
// stored and shown again after a restart, a money bag pushed through the room topic and collected, and a
// flash mission pushed through the player's topic and collected once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include <string>
#include <vector>

#include "RpcRoadFixture.h"
#include "events/rewards/minigames/LittleMaryProxy.h"
#include "events/rewards/minigames/LuckyWheelManager.h"
#include "events/rewards/minigames/RankBoard.h"
#include "events/rewards/timed/FlashMissionViews.h"
#include "events/rewards/timed/LuckyCoinTimer.h"
#include "events/rewards/timed/MoneyBagProxy.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/DailyBonusScene.h"
#include "scenes/LobbyWheelsScene.h"
#include "services/realtime/ActionAllDataBaseProxy.h"

namespace {

using platform::Json;
using platform::services::RealtimeDatabaseStandIn;

class LobbyWheelsTest : public rpc_road::RpcRoadFixture {
  protected:
    void SetUp() override {
        PlayerPrefsUtility::uid = "lobby-wheels-test.";
        rpc_road::RpcRoadFixture::SetUp();
        session_ = UseSession();
        uid_ = OwnPath("");
        // the lobby's services ask the stand-in as they start: the lobby comes once the session is in place
        lobby_ = true;
        Restart();
    }
    void TearDown() override {
        PlayerPrefsUtility::Delete(LittleMaryProxy::kSpinDataName);
        PlayerPrefsUtility::Delete(LuckyCoinTimer::kTimerDataName);
        rpc_road::RpcRoadFixture::TearDown();
    }
    // The wheel's scene, open, its tables in and its spin button shown.
    void OpenLuckyWheel() {
        Control("POST", "/__control/luckyWheel", {{"closed", false}});
        scenes::RegisterLuckyWheelScene();
        ASSERT_NE(LoadScene("LuckyWheel"), nullptr);
        Step();
        Tokens();
        ASSERT_TRUE(StepUntil([&] { return Shown("WheelCanvas/SpinButton"); }));
    }
    void Build() override {
        rpc_road::RpcRoadFixture::Build();
        if (!lobby_) return;
        platform::SceneObject* canvas = platform::SceneObject::Create("LobbyCanvas");
        canvas->AddComponent<platform::Canvas>();
        platform::EnsureRectTransform(*canvas);
        scenes::BuildLobbyRewardEvents(*canvas);
        platform::SceneObject* services = platform::SceneObject::Create("LobbyServices");
        services->CreateChild("ActionAllDataBaseProxy")->AddComponent<ActionAllDataBaseProxy>();
        scenes::BuildLobbyWheels(*canvas, *services);
    }
    void Tokens() {
        SignIn(server().Url(""));
        SystemProxy::Instance()->_GlixToken(session_["glixToken"].get<std::string>());
        SystemProxy::Instance()->_GlixGameToken(session_["gameToken"].get<std::string>());
        SystemProxy::Instance()->_RefreshToken(session_["refreshToken"].get<std::string>());
    }
    // The app started again: the lobby anew, with the same session and stored records.
    void Restart() {
        LoadScene([this](platform::Scene&) { Build(); }, "Lobby");
        Tokens();
        Step(2);
    }
    static bool Shown(const std::string& path) {
        auto* o = platform::SceneObject::Find(path);
        return o && o->activeInHierarchy();
    }
    static std::string TextAt(const std::string& path) {
        auto* o = platform::SceneObject::Find(path);
        auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
        return t ? t->text() : "(none)";
    }
    void Tap(const std::string& path) {
        auto* o = platform::SceneObject::Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        o->GetComponent<platform::Button>()->onClick().Invoke();
    }
    Json Log() { return Control("GET", "/__control/lobbyWheels?uid=" + uid_); }
    // The lobby's dispatcher listens to `topic` (the player's or the room's) until a value listener of
    // the same connection hears its value.
    void Listen(const std::string& player, const std::string& room) {
        PlayerProxy* p = PlayerProxy::Instance();
        p->ActionPlayer(player);
        p->ActionRoom(room);
        auto* actions =
            platform::SceneObject::Find("LobbyServices/ActionAllDataBaseProxy")->GetComponent<ActionAllDataBaseProxy>();
        auto root = RealtimeDatabaseStandIn::Current().GetReference(server().Url(""));
        actions->Initialize(root);
        bool ready = false;
        root.Child(uid_ + "/ready").AddValueChangedListener([&](const platform::services::DatabaseEvent&) {
            ready = true;
        });
        ASSERT_TRUE(StepUntil([&] { return ready; }));
    }

    Json session_;
    std::string uid_;
    bool lobby_ = false;
};

TEST_F(LobbyWheelsTest, TheLuckyCoinsFreeChipsAreCollectedOnceAndTheCountDownStartsAgain) {
    // a new player's first collection is due at once
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/LuckyCoin/CollectButton"); }));
    const double before = Log()["chip"].get<double>();
    Tap("LobbyCanvas/LuckyCoin/CollectButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/LuckyCoin/TimeText"); }));
    Json log = Log();
    EXPECT_EQ(log["collects"], 1);
    EXPECT_EQ(log["chip"].get<double>(), before + 2000);
    EXPECT_EQ(PlayerProxy::Instance()->Chip(), log["chip"].get<double>());  // the server's balance
    EXPECT_FALSE(Shown("LobbyCanvas/LuckyCoin/CollectButton"));
    Step(2);
    EXPECT_EQ(TextAt("LobbyCanvas/LuckyCoin/TimeText").substr(0, 2), "2:");  // three hours to the next

    // after a restart the count-down goes on from the server's seconds (the profile's): nothing to collect
    LoadScene([this](platform::Scene&) { Build(); }, "Lobby");
    Tokens();
    PlayerProxy::Instance()->_GamePlayInfo.GetChipSec = Log()["coinSeconds"].get<int32_t>();
    Step(3);
    EXPECT_TRUE(Shown("LobbyCanvas/LuckyCoin/TimeText"));
    EXPECT_FALSE(Shown("LobbyCanvas/LuckyCoin/CollectButton"));
    EXPECT_EQ(Log()["collects"], 1);
}

TEST_F(LobbyWheelsTest, TheLastCollectionOfTheCycleOpensTheCoinPickWhichClosesWhenItsRevealEnds) {
    // four collections of the cycle done but one, due now: this one fills the points row
    Control("POST", "/__control/luckyCoin", {{"uid", uid_}, {"times", 3}, {"due", true}});
    const size_t picks = Log()["picks"].size();
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/LuckyCoin/CollectButton"); }));
    Tap("LobbyCanvas/LuckyCoin/CollectButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/LuckyCoinPick"); }));
    Tap("LobbyCanvas/LuckyCoinPick/Coin2");
    auto* pick = platform::SceneObject::Find("LobbyCanvas/LuckyCoinPick")->GetComponent<platform::Animator>();
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(StepUntil([&] { return pick->GetCurrentAnimatorStateInfo(0).IsName("Reveal"); }));
    EXPECT_EQ(Log()["picks"].size(), picks + 1);
    EXPECT_EQ(pick->GetInteger("Target"), 2);
    // the chosen coin turns, the others show what they held
    for (int i = 1; i <= 5; ++i) {
        auto* coin = platform::SceneObject::Find(platform::Format("LobbyCanvas/LuckyCoinPick/Coin{0}", i))
                         ->GetComponent<platform::Animator>();
        Step();
        EXPECT_TRUE(coin->GetCurrentAnimatorStateInfo(0).IsName(i == 2 ? "Chosen" : "Shown")) << i;
    }
    EXPECT_EQ(TextAt("LobbyCanvas/LuckyCoinPick/Coin2/ChipText"), "8000");
    // the pick stays while its reveal plays and closes at its end
    const double later = platform::Time::time() + 1.0;
    StepUntil([&] { return platform::Time::time() >= later; });
    EXPECT_TRUE(Shown("LobbyCanvas/LuckyCoinPick"));
    ASSERT_TRUE(StepUntil([&] { return !Shown("LobbyCanvas/LuckyCoinPick"); }, std::chrono::seconds(2)));
}

TEST_F(LobbyWheelsTest, AZovavuVozuResultIsStoredAndShownAgainAfterARestartUntilItsCardIsTaken) {
    Tap("LobbyCanvas/LittleMaryButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/LittleMaryPanel/SpinButton"); }));
    EXPECT_TRUE(Shown("LobbyCanvas/LittleMaryPanel/Ring/Cell3/AwardChip(Clone)"));
    Tap("LobbyCanvas/LittleMaryPanel/SpinButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/LittleMaryPanel/Card"); }));
    EXPECT_EQ(TextAt("LobbyCanvas/LittleMaryPanel/Card/AwardText"), "3,000");
    // the card stands between the ring's rows, the cells' values whole
    EXPECT_EQ(glix::integration::LayoutUnread("Lobby", "LobbyCanvas/LittleMaryPanel/"), "");
    // the lamp stopped on the server's cell: "lm4", the fourth of the ring
    auto* light = platform::SceneObject::Find("LobbyCanvas/LittleMaryPanel/Ring/Cell3/AwardChip(Clone)/Light");
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->activeSelf());
    Json log = Log();
    ASSERT_EQ(log["littleMarySpins"].size(), 1u);
    EXPECT_EQ(log["littleMarySpins"][0]["body"], (Json{{"plate", "0"}, {"hacker", false}}));
    EXPECT_EQ(PlayerProxy::Instance()->Chip(), log["chip"].get<double>());

    Restart();
    EXPECT_TRUE(Shown("LobbyCanvas/LittleMaryPanel/Card"));
    EXPECT_EQ(TextAt("LobbyCanvas/LittleMaryPanel/Card/AwardText"), "3,000");
    EXPECT_EQ(Log()["littleMarySpins"].size(), 1u);  // nothing spun again
    Tap("LobbyCanvas/LittleMaryPanel/Card/OkButton");
    Restart();
    EXPECT_FALSE(Shown("LobbyCanvas/LittleMaryPanel"));
}

TEST_F(LobbyWheelsTest, AZovavuVozuResultWhoseChipsAreNoNumberIsNotShownAndTheSpinButtonComesBack) {
    Tap("LobbyCanvas/LittleMaryButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/LittleMaryPanel/SpinButton"); }));
    Control("POST", "/__control/littleMary", {{"uid", uid_}, {"chip", "lots"}, {"reset", true}});
    Tap("LobbyCanvas/LittleMaryPanel/SpinButton");
    EXPECT_FALSE(Shown("LobbyCanvas/LittleMaryPanel/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/LittleMaryPanel/SpinButton"); }));
    EXPECT_EQ(Log()["littleMarySpins"].size(), 1u);
    EXPECT_FALSE(Shown("LobbyCanvas/LittleMaryPanel/Card"));
    EXPECT_FALSE(LittleMaryProxy::Instance()->IsSpin());  // nothing stored to show again after a restart
    // a spin answered as it should be shows its card
    Control("POST", "/__control/littleMary", {{"uid", uid_}, {"id", "lm4"}, {"reset", true}});
    Tap("LobbyCanvas/LittleMaryPanel/SpinButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/LittleMaryPanel/Card"); }));
    EXPECT_EQ(TextAt("LobbyCanvas/LittleMaryPanel/Card/AwardText"), "3,000");
}

TEST_F(LobbyWheelsTest, ALuckyWheelSpinIsPaidInDiamondsAndItsPrizeShows) {
    ASSERT_NO_FATAL_FAILURE(OpenLuckyWheel());
    EXPECT_EQ(TextAt("WheelCanvas/Tier0/Bet"), "10");
    EXPECT_EQ(TextAt("WheelCanvas/Tier2/Bet"), "100");
    EXPECT_TRUE(StepUntil([&] { return Shown("WheelCanvas/RankBoard/Row1"); }));
    PlayerProxy::Instance()->Ticket(20);
    Tap("WheelCanvas/SpinButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("WheelCanvas/RewardDisplay"); }, std::chrono::seconds(30)));
    EXPECT_EQ(TextAt("WheelCanvas/RewardDisplay/PrizeText"), "2,000 chips");
    Json log = Log();
    ASSERT_EQ(log["wheelSpins"].size(), 1u);
    EXPECT_EQ(log["wheelSpins"][0]["body"], (Json{{"bet", 10}, {"class1", "virtual"}}));
    EXPECT_EQ(log["diamond"], 10);  // 20 diamonds less the tier's 10
    EXPECT_EQ(PlayerProxy::Instance()->Ticket(), 10);
    EXPECT_EQ(PlayerProxy::Instance()->Chip(), log["chip"].get<double>());
}

// A spin that stops on a ring leaves the ring up to half a cell off the pointer: the frame blinks round
// the won cell where it rests, not across it and its neighbour. The prize's display over the wheel hides
// the wheel whole; once it is closed the frame, round a ring's cell or the core, crosses no cell's value.
TEST_F(LobbyWheelsTest, TheWinFrameGoesRoundTheWonCellWhereItsRingStopped) {
    ASSERT_NO_FATAL_FAILURE(OpenLuckyWheel());
    auto middle = [](const std::string& path) {
        const platform::CanvasRenderer::PixelBox box =
            platform::CanvasRenderer::ScreenBoxOf(*platform::RectTransform::Of(platform::SceneObject::Find(path)));
        return platform::Vector2{(box[0] + box[2]) / 2.0f, (box[1] + box[3]) / 2.0f};
    };
    auto unread = [] { return glix::integration::LayoutUnread("LuckyWheel"); };
    struct Case {
        Json index;
        const char* cell;  // the won cell; none for the core
        float up;  // how far above the wheel's middle it rests at least: under the pointer, give or take half a cell
    };
    // an outer cell of chips; through the outer lucky cell onto an inner one; through both onto the core
    for (const Case& c :
         {Case{Json::array({3, nullptr, nullptr}), "Outer/Cell3", 190},
          Case{Json::array({4, 3, nullptr}), "Inner/Cell3", 100}, Case{Json::array({4, 0, 2}), nullptr, 0}}) {
        SCOPED_TRACE(c.cell ? c.cell : "the core");
        platform::Random::InitState(5);
        Control("POST", "/__control/luckyWheel", {{"uid", uid_}, {"index", c.index}});
        Control("POST", "/__control/game/balance", {{"uid", uid_}, {"diamond", 20}});
        PlayerProxy::Instance()->Ticket(20);
        Tap("WheelCanvas/SpinButton");
        ASSERT_TRUE(StepUntil([&] { return Shown("WheelCanvas/RewardDisplay"); }, std::chrono::seconds(30)));
        if (c.cell) {
            const platform::Vector2 frame = middle("WheelCanvas/Wheel/WinFrame"),
                                    cell = middle(std::string("WheelCanvas/Wheel/") + c.cell),
                                    wheel = middle("WheelCanvas/Wheel");
            EXPECT_GT(cell.y - wheel.y, c.up);
            EXPECT_GT(std::abs(cell.x - wheel.x), 4.0f);  // the ring rests off the pointer
            EXPECT_NEAR(frame.x, cell.x, 1.5f);
            EXPECT_NEAR(frame.y, cell.y, 1.5f);
        }
        EXPECT_EQ(unread(), "");
        Tap("WheelCanvas/RewardDisplay/OkButton");
        ASSERT_TRUE(
            StepUntil([&] { return !Shown("WheelCanvas/RewardDisplay") && Shown("WheelCanvas/Wheel/WinFrame/Lit"); }));
        EXPECT_EQ(unread(), "");
    }
}

TEST_F(LobbyWheelsTest, ABoardPrizeSlidesThePlayersOwnRecordInAtTheTopAndTheShownRowsMoveDownOne) {
    Control("POST", "/__control/luckyWheel", {{"closed", false}});
    // through the outer and inner lucky cells onto core cell 2, a board prize of 30000 times the bet of 10
    Control("POST", "/__control/luckyWheel", {{"uid", uid_}, {"index", {4, 0, 2}}});
    scenes::RegisterLuckyWheelScene();
    ASSERT_NE(LoadScene("LuckyWheel"), nullptr);
    Step();
    Tokens();
    ASSERT_TRUE(StepUntil([&] { return Shown("WheelCanvas/SpinButton") && Shown("WheelCanvas/RankBoard/Row1"); }));
    Step(2);  // the names fitted to their rows
    std::vector<std::string> before;
    for (int i = 0; i < RankBoardManager::kRows && Shown(platform::Format("WheelCanvas/RankBoard/Row{0}", i)); ++i)
        before.push_back(TextAt(platform::Format("WheelCanvas/RankBoard/Row{0}/Name", i)));
    PlayerProxy::Instance()->Ticket(20);
    Tap("WheelCanvas/SpinButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("WheelCanvas/RankBoard/Slide"); }, std::chrono::seconds(30)));
    EXPECT_EQ(TextAt("WheelCanvas/RankBoard/Slide/Content/NewRecord/Award"), "300,000");
    ASSERT_TRUE(StepUntil([&] { return !Shown("WheelCanvas/RankBoard/Slide"); }));
    // a name is shown whole, or cut to its row's width with "..." (the test's player names are long)
    auto showsName = [](const std::string& shown, const std::string& name) {
        const std::string kept = shown.ends_with("...") ? shown.substr(0, shown.size() - 3) : shown;
        return shown == name || (!kept.empty() && name.starts_with(kept));
    };
    EXPECT_PRED2(showsName, TextAt("WheelCanvas/RankBoard/Row0/Name"), PlayerProxy::Instance()->Name());
    EXPECT_EQ(TextAt("WheelCanvas/RankBoard/Row0/Award"), "300,000");
    // the rows shown before, one row down; a full board lets its last one go
    for (size_t i = 0; i < before.size() && i + 1 < static_cast<size_t>(RankBoardManager::kRows); ++i)
        EXPECT_PRED2(showsName, TextAt(platform::Format("WheelCanvas/RankBoard/Row{0}/Name", i + 1)), before[i]) << i;
    EXPECT_TRUE(Shown(platform::Format("WheelCanvas/RankBoard/Row{0}",
                                       std::min<size_t>(before.size(), RankBoardManager::kRows - 1))));
}

TEST_F(LobbyWheelsTest, ATierChangeTurnsTheWheelToTheNewTiersCellsOnItsNextFace) {
    ASSERT_NO_FATAL_FAILURE(OpenLuckyWheel());
    // the value shown in a cell of a face, shown or hidden
    auto cell = [](const char* at) -> std::string {
        platform::SceneObject* wheel = platform::SceneObject::Find("WheelCanvas/Wheel");
        platform::Transform* found = wheel ? wheel->transform()->Find(at) : nullptr;
        auto* item = found ? found->sceneObject()->GetComponentInChildren<LuckyWheelPrizeItem>(true) : nullptr;
        auto* text = item ? item->sceneObject()->GetComponentInChildren<platform::Text>(true) : nullptr;
        return text ? text->text() : "(none)";
    };
    EXPECT_EQ(cell("Outer/Cell0"), "1,000");
    EXPECT_EQ(cell("Inner/Cell1"), "10,000");
    PlayerProxy::Instance()->Ticket(500);
    Tap("WheelCanvas/Tier2");
    // the tier of 100 on the face the wheel turns to; its own face keeps the tier it showed
    EXPECT_EQ(cell("NextFace/Outer/Cell0"), "10,000");
    EXPECT_EQ(cell("NextFace/Inner/Cell1"), "100,000");
    EXPECT_EQ(cell("Outer/Cell0"), "1,000");
    EXPECT_FALSE(Shown("WheelCanvas/Wheel/NextFace"));
    ASSERT_TRUE(StepUntil([&] { return Shown("WheelCanvas/Wheel/NextFace"); }));
    EXPECT_EQ(cell("Outer/Cell0"), "1,000");
    // turned: the wheel's own face, where the spins roll, holds the new tier
    ASSERT_TRUE(StepUntil([&] { return !Shown("WheelCanvas/Wheel/NextFace"); }));
    EXPECT_EQ(cell("Outer/Cell0"), "10,000");
    EXPECT_EQ(cell("Inner/Cell1"), "100,000");
}

TEST_F(LobbyWheelsTest, ALuckyWheelSpinTheServerRefusesGivesTheSpinButtonBack) {
    ASSERT_NO_FATAL_FAILURE(OpenLuckyWheel());
    // the tier of 100 while the server holds 20 diamonds: refused ("006.002")
    PlayerProxy::Instance()->Ticket(500);
    Tap("WheelCanvas/Tier2");
    Tap("WheelCanvas/SpinButton");
    EXPECT_FALSE(Shown("WheelCanvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("WheelCanvas/SpinButton"); }));
    EXPECT_EQ(Log()["wheelSpins"].size(), 1u);
    EXPECT_EQ(Log()["diamond"], 20);
    // the button spins again: the tier of 10 goes through
    Tap("WheelCanvas/Tier0");
    Tap("WheelCanvas/SpinButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("WheelCanvas/RewardDisplay"); }, std::chrono::seconds(30)));
    EXPECT_EQ(Log()["wheelSpins"].size(), 2u);
    EXPECT_EQ(Log()["diamond"], 10);
}

TEST_F(LobbyWheelsTest, AMoneyBagPushedToThePlayersRoomIsCollectedFromItsIcon) {
    // seated at a slot machine of room 3, whose room topic the dispatcher hears
    PlayerProxy* player = PlayerProxy::Instance();
    player->GetPlayerMachineInfo().GameId = "9001";
    player->GetPlayerMachineInfo().Number = 1;
    MoneyBagProxy* bag = MoneyBagProxy::Instance();
    auto answered = [bag] { return !bag->rpcRequester->IsCarryingRequest(); };
    ASSERT_TRUE(StepUntil(answered));  // the lobby's own show request, of room 0
    player->BetLevel(3);
    Control("POST", "/__control/moneyBag", {{"room", 3}, {"end", true}});
    bag->GetMoneyBagShowRequest();
    ASSERT_TRUE(StepUntil([&] { return answered() && !bag->IsMoneyBagPlay(); }));  // no bag in room 3 yet
    EXPECT_FALSE(Shown("LobbyCanvas/MoneyBagIcon"));
    const std::string room = glix::integration::OwnTestPath("it/", "/room");
    Listen("", room);
    Control("POST", "/__control/moneyBag",
            {{"room", 3}, {"countdown", 600}, {"playerGold", 8000}, {"needDiamond", 5}, {"topic", room}});
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/MoneyBagIcon"); }));
    const std::string left = TextAt("LobbyCanvas/MoneyBagIcon/CountDown");
    EXPECT_TRUE(left == "0:10:00" || left.starts_with("0:09:")) << left;  // ten minutes to go
    EXPECT_TRUE(bag->IsMoneyBagPlay());

    Tap("LobbyCanvas/MoneyBagIcon");
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/MoneyBagPanel/Collect_diamond"); }));
    // the panel may open a frame before its amount is written
    EXPECT_TRUE(StepUntil([&] { return TextAt("LobbyCanvas/MoneyBagPanel/GoldText") == "Bag gold 8,000"; }))
        << TextAt("LobbyCanvas/MoneyBagPanel/GoldText");
    const double gold = Log()["gold"].get<double>();
    player->Ticket(Log()["diamond"].get<double>());
    Tap("LobbyCanvas/MoneyBagPanel/Collect_diamond");
    Tap("LobbyCanvas/MoneyBagPanel/Collect_diamond");  // a second tap while the first is out
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->Gold() == gold + 8000; }));
    Step(5);
    Json log = Log();
    EXPECT_EQ(log["bagCollects"].size(), 1u);
    EXPECT_EQ(log["gold"].get<double>(), gold + 8000);
    EXPECT_EQ(player->Ticket(), log["diamond"].get<double>());
    // the emptied bag (its amount is written after the balance)
    EXPECT_TRUE(StepUntil([&] { return TextAt("LobbyCanvas/MoneyBagPanel/GoldText") == "Bag gold 0"; }))
        << TextAt("LobbyCanvas/MoneyBagPanel/GoldText");
}

TEST_F(LobbyWheelsTest, AFlashMissionPushedToThePlayerIsCollectedOnce) {
    Listen("action/player/" + uid_, "");
    ASSERT_TRUE(StepUntil([&] { return TextAt("LobbyCanvas/FlashMissionEntrance/Count") == "1"; }));
    Control("POST", "/__control/flash", {{"uid", uid_}, {"action", "newFlash"}, {"id", "pushed"}, {"remaining", 240}});
    ASSERT_TRUE(StepUntil([&] { return TextAt("LobbyCanvas/FlashMissionEntrance/Count") == "2"; }));
    // the entrance's count-downs: the one in its last five minutes in red, the other in the dark of the
    // entrance's other texts
    {
        std::map<std::string, platform::Text*> clocks;
        platform::Transform* entrance = platform::SceneObject::Find("LobbyCanvas/FlashMissionEntrance")->transform();
        for (int i = 0; i < entrance->childCount(); ++i) {
            platform::SceneObject* child = entrance->GetChild(i)->sceneObject();
            auto* item = child->GetComponent<FlashMissionCountDownObject>();
            if (item && child->activeSelf()) clocks[item->_data.id] = child->GetComponent<platform::Text>();
        }
        ASSERT_TRUE(clocks["pushed"] && clocks["flash1"]);
        EXPECT_TRUE(clocks["pushed"]->text().starts_with("00:0")) << clocks["pushed"]->text();
        EXPECT_EQ(clocks["pushed"]->color(), platform::Color::FromBytes(180, 30, 30));
        EXPECT_EQ(clocks["flash1"]->color(), platform::Color::FromBytes(40, 40, 48));
    }
    Control("POST", "/__control/flash", {{"uid", uid_}, {"action", "finFlash"}, {"id", "pushed"}});
    Control("POST", "/__control/flash", {{"uid", uid_}, {"action", "finFlash"}, {"id", "nobody"}});
    Step(10);

    Tap("LobbyCanvas/FlashMissionEntrance");
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/FlashMissionPanel/List/pushed/CollectButton"); }));
    EXPECT_FALSE(Shown("LobbyCanvas/FlashMissionPanel/List/flash1/CollectButton"));  // still running
    const double gold = Log()["gold"].get<double>();
    Tap("LobbyCanvas/FlashMissionPanel/List/pushed/CollectButton");
    Tap("LobbyCanvas/FlashMissionPanel/List/pushed/CollectButton");
    ASSERT_TRUE(StepUntil([&] { return TextAt("LobbyCanvas/FlashMissionEntrance/Count") == "1"; }));
    Step(5);
    EXPECT_FALSE(Shown("LobbyCanvas/FlashMissionPanel/List/pushed"));
    Json log = Log();
    EXPECT_EQ(log["flashCollects"], Json::array({"pushed"}));
    EXPECT_EQ(log["gold"].get<double>(), gold + 4000);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), gold + 4000);
}

}  // namespace

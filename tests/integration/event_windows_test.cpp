// The lobby's event windows against the stand-in, played through the client: a season pass level's reward
// and bought experience, a main quest room and its first stage, a bingo collect (the drawn cells, the
// line, its reward once, the ad limit) and a card finished and upgraded to the next level, a monthly collect, exchange
// and swap, each with the client's balances equal to the server's; the pushes that light the entries; and the play of
// the windows.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "LobbyClientTest.h"
#include "app/ScriptPlayer.h"
#include "events/boards/mission_pass/MissionPassConfigPanel.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/EventWindowsScene.h"
#include "services/realtime/ActionAllDataBaseProxy.h"

namespace {

using glix::integration::Control;
using platform::Json;

class EventWindowsTest : public glix::integration::LobbyClientTest {
  protected:
    void SetUp() override {
        LobbyClientTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(BootToLobby());
        // the guest is kept between runs: its events start again as a new player's
        Control("POST", "/__control/eventWindows/reset", Json{{"uid", uid_}});
        Control("POST", "/__control/eventWindows/gems", Json{{"uid", uid_}, {"gem", 20}});
    }
    static std::string Lobby(const std::string& path) { return "LobbyCanvas/" + path; }
    bool Shown(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    bool Pressable(const std::string& path) {
        auto* b = engine_->FindComponent<platform::Button>(path);
        return b && b->sceneObject()->activeInHierarchy() && b->IsInteractable();
    }
    // Whether a window's wait layer is up (its request runs).
    bool Waiting() {
        return Shown(Lobby(scenes::kMonthlyTaskPanel) + "/Loading") ||
               Shown(Lobby(scenes::kBingoQuestMainPanel) + "/Wait");
    }
    void TapWhen(const std::string& path) {
        ASSERT_TRUE(StepUntil([&] { return Pressable(path) && !Waiting(); }, std::chrono::seconds(30))) << path;
        ASSERT_TRUE(Tap(path)) << path;
    }
    std::string TextAt(const std::string& path) {
        auto* t = engine_->FindComponent<platform::Text>(path);
        return t ? t->text() : "(none)";
    }
    bool ShowsText(const std::string& path, const std::string& text) {
        return StepUntil([&] { return Shown(path) && TextAt(path) == text; }, std::chrono::seconds(30));
    }
    void CloseRewardDisplay() { TapWhen(Lobby("RewardPanel/CloseButton")); }
    // The server's balances of the player.
    Json Profile() { return Booked()["balances"]; }
    // A stand-in path sent past the client with the player's session.
    void PostAs(const std::string& path, const Json& body) {
        const Json session = Control("POST", "/__control/tokens", Json{{"uid", uid_}});
        auto request = platform::HttpRequest::Post(glix::integration::DevServer::Get().Url(path),
                                                   Json::to_msgpack(Json(body.dump())));
        request->SetRequestHeader("Authorization", "Bearer " + session.value("glixToken", ""));
        ASSERT_TRUE(glix::integration::SendAndAwait(*request));
    }
    // The lobby's dispatcher listens to the player's topic on the stand-in, until a value listener of the
    // same connection hears its value.
    void Listen() {
        PlayerProxy::Instance()->ActionPlayer("action/player/" + uid_);
        auto* actions = engine_->FindComponent<ActionAllDataBaseProxy>("LobbyServices/ActionAllDataBaseProxy");
        ASSERT_NE(actions, nullptr);
        auto root = platform::services::RealtimeDatabaseStandIn::Current().GetReference(
            glix::integration::DevServer::Get().Url(""));
        actions->Initialize(root);
        bool ready = false;
        root.Child(uid_ + "/ready").AddValueChangedListener([&](const platform::services::DatabaseEvent&) {
            ready = true;
        });
        ASSERT_TRUE(StepUntil([&] { return ready; }));
    }
    Json Booked() { return Control("GET", "/__control/eventWindows?uid=" + uid_); }
    static double Gold() { return PlayerProxy::Instance()->Gold(); }
};

TEST_F(EventWindowsTest, APassLevelIsCollectedOnceAndBoughtExperienceReachesTheNextLevel) {
    const std::string pass = Lobby(scenes::kMissionPassPanel) + "/";
    TapWhen(Lobby(scenes::kMissionPassIcon));
    // the season's description and banner under the track
    ASSERT_TRUE(ShowsText(pass + "Track/Description", "Daily tasks fill the levels"));
    EXPECT_EQ(TextAt(pass + "Track/Banner"), "Gold pass: every paid reward");
    TapWhen(pass + "Track/Levels/Level0/FreeButton");
    CloseRewardDisplay();
    ASSERT_TRUE(ShowsText(pass + "Track/Levels/Level0/FreeState", "Collected"));
    EXPECT_FALSE(Pressable(pass + "Track/Levels/Level0/FreeButton"));
    EXPECT_FALSE(Pressable(pass + "Track/Levels/Level1/FreeButton"));  // 150 of 300
    EXPECT_EQ(Gold(), Profile().value("gold", -1.0));
    EXPECT_EQ(PlayerProxy::Instance()->Gem(), 20);

    // the missing 150 experience of level 1 for 5 gems: the level's reward is ready
    ASSERT_TRUE(Tap(pass + "BuyExpButton"));
    // the bought experience's figure, then the level's bar filling step by step (150 points, 5 a step, a
    // twentieth of a second each)
    std::set<std::string> fills;
    for (int l = 0; l < 4; ++l)
        fills.insert(std::to_string(l) + ":" + TextAt(pass + "Track/Levels/Level" + std::to_string(l) + "/Bar"));
    // the effect's steps, each from the end of the one before: the camera's move, the bars (beginning with
    // the bought experience's figure), the reached level's rewards, the mark on the row; each but the bars
    // plays its own animation on the window
    auto* steps = engine_->FindComponent<platform::Animator>(Lobby(scenes::kMissionPassPanel));
    auto* effect = engine_->FindComponent<MissionPassBuyExpPlayer>(Lobby(scenes::kMissionPassPanel));
    auto* levels = engine_->FindComponent<MissionPassConfigPanel>(pass + "Track");
    ASSERT_TRUE(steps && effect && levels);
    std::map<std::string, double> began;
    auto mark = [&](const std::string& what, bool now) {
        if (now && !began.count(what)) began[what] = platform::Time::time();
    };
    TapWhen(pass + "BuyExpConfirm/ConfirmButton");
    const double filling = platform::Time::time();
    StepUntil([&] {
        for (int l = 0; l < 4; ++l)
            fills.insert(std::to_string(l) + ":" + TextAt(pass + "Track/Levels/Level" + std::to_string(l) + "/Bar"));
        for (const char* step : {"MoveCamera", "UnlockRewardCollect", "ShowBuyExpTextEffect"})
            mark(step, steps->GetCurrentAnimatorStateInfo(0).IsName(step));
        platform::SceneObject* figure = levels ? levels->_BuyExpEffectObject.get() : nullptr;
        mark("figure", figure && figure->GetComponent<platform::Text>()->text() == "Exp 300");
        mark("mark", figure && figure->activeInHierarchy());
        mark("end", began.count("MoveCamera") && !effect->IsPlaying());
        return platform::Time::time() - filling > 2.5 && began.count("end");
    });
    ASSERT_EQ(began.size(), 6u);
    EXPECT_GE(began["figure"] - began["MoveCamera"], 0.4);
    EXPECT_GT(began["UnlockRewardCollect"], began["figure"]);
    EXPECT_GE(began["mark"] - began["UnlockRewardCollect"], 0.5);
    EXPECT_GE(began["ShowBuyExpTextEffect"], began["mark"]);
    EXPECT_GE(began["end"] - began["ShowBuyExpTextEffect"], 0.65);
    std::string seen;
    size_t levelOne = 0;
    for (const auto& f : fills) {
        seen += f + " ";
        levelOne += f.rfind("1:", 0) == 0;
    }
    // thirty steps of five points over the level's 300: about thirty fills, not one per point
    EXPECT_GE(levelOne, 20u) << seen;
    EXPECT_LE(levelOne, 40u) << seen;
    ASSERT_TRUE(ShowsText(pass + "Exp", "Pass experience 300 / 600"));
    // the mark stands on the row it filled
    auto* track = engine_->FindComponent<MissionPassConfigPanel>(pass + "Track");
    ASSERT_TRUE(track && track->_BuyExpEffectObject);
    EXPECT_EQ(track->_BuyExpEffectObject->GetComponent<platform::Text>()->text(), "Exp 300");
    ASSERT_TRUE(StepUntil([&] { return Pressable(pass + "Track/Levels/Level1/FreeButton"); }));
    EXPECT_EQ(PlayerProxy::Instance()->Gem(), 15);
    EXPECT_EQ(Profile().value("gem", -1.0), 15);
    EXPECT_EQ(TextAt(pass + "Track/CollectCount"), "1");
    ASSERT_TRUE(Tap(pass + "CloseButton"));
    EXPECT_FALSE(Shown(pass));
    // the event strip's entry opens the pass too
    TapWhen(Lobby("EventTab"));
    TapWhen(Lobby("LobbyEventCtrl/Strip/missionPasslobby(Clone)"));
    ASSERT_TRUE(StepUntil([&] { return Shown(pass); }));
}

TEST_F(EventWindowsTest, AQuestRoomStartsItsRouteAndTheFirstRewardStageIsCollectedByItself) {
    const std::string route = Lobby(scenes::kMainQuestConfigPanel) + "/Stages/";
    const double before = Profile().value("gold", -1.0);
    TapWhen(Lobby(scenes::kMainQuestIcon));
    const std::string rooms = Lobby(scenes::kMainQuestChooseStagePanel) + "/";
    ASSERT_TRUE(ShowsText(rooms + "Room1/Level", "Level 50 needed"));
    TapWhen(rooms + "Room0");
    CloseRewardDisplay();
    ASSERT_TRUE(StepUntil([&] { return Pressable(route + "Stage1/GoButton"); }));
    EXPECT_EQ(TextAt(route + "Stage0/State"), "Done");
    EXPECT_EQ(TextAt(route + "Stage1/State"), "Now");
    EXPECT_EQ(TextAt(route + "Stage2/State"), "Coming");
    EXPECT_FALSE(Pressable(route + "Stage2/RewardButton"));
    EXPECT_EQ(Gold(), before + 2000);
    EXPECT_EQ(Gold(), Profile().value("gold", -1.0));
    EXPECT_EQ(http_->Of("/api/mainQuest/getReward").size(), 1u);
    // the current task stage's button goes into its game, in the route's room
    ASSERT_TRUE(Tap(route + "Stage1/GoButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleMainGame"; }, std::chrono::seconds(60)));
    EXPECT_EQ(PlayerProxy::Instance()->BetLevel(), 0);
}

TEST_F(EventWindowsTest, ABingoCollectDrawsItsCellsFinishesALineAndPaysItOnceWithinTheAdLimit) {
    const std::string bingo = Lobby(scenes::kBingoQuestMainPanel) + "/";
    const double before = Profile().value("gold", -1.0);
    TapWhen(Lobby(scenes::kBingoWidget));
    TapWhen(bingo + "Tasks/Task0/CollectButton");
    ASSERT_TRUE(ShowsText(bingo + "Award", "You won 3,000 gold"));
    ASSERT_TRUE(StepUntil([&] { return Shown(bingo + "Lines/Line0"); }));
    EXPECT_FALSE(Shown(bingo + "Lines/Line1"));
    for (int cell = 0; cell < 5; ++cell)
        EXPECT_EQ(TextAt(bingo + "Card/Cell" + std::to_string(cell) + "/Number"), std::to_string(cell + 1));
    ASSERT_TRUE(ShowsText(bingo + "Schedule/Step0", "Done 3,000 gold"));
    EXPECT_EQ(Gold(), before + 3000);
    EXPECT_EQ(Gold(), Profile().value("gold", -1.0));
    // the collected task keeps no ball and no collect
    ASSERT_TRUE(ShowsText(bingo + "Tasks/Task0/Balls", "0 balls")) << TextAt(bingo + "Tasks/Task0/Balls");
    EXPECT_FALSE(Pressable(bingo + "Tasks/Task0/CollectButton"));
    EXPECT_EQ(Booked()["bingo"].value("collects", -1), 1);

    // two ads a card: each completes a task, then no row offers one
    TapWhen(bingo + "Tasks/Task1/AdButton");
    ASSERT_TRUE(StepUntil([&] { return Pressable(bingo + "Tasks/Task1/CollectButton"); }));
    TapWhen(bingo + "Tasks/Task2/AdButton");
    ASSERT_TRUE(StepUntil([&] { return Pressable(bingo + "Tasks/Task2/CollectButton"); }));
    EXPECT_FALSE(Shown(bingo + "Tasks/Task1/AdButton"));
    EXPECT_FALSE(Shown(bingo + "Tasks/Task2/AdButton"));
    EXPECT_EQ(Booked()["bingo"].value("ads", -1), 2);
    EXPECT_EQ(http_->Of("/api/bingo/ad").size(), 2u);
}

// A collect that finishes a card of a level before the last plays the upgrade: the last line's reward, the
// upgrade ("Level up!") and its own reward, both booked; then the next level's card, nothing drawn on it
// and its tasks fresh, and the lobby's widget names the new level.
TEST_F(EventWindowsTest, ACollectThatFinishesTheCardUpgradesItToTheNextLevelWithItsReward) {
    Control("POST", "/__control/eventWindows/bingo", Json{{"uid", uid_}, {"drawn", 20}});
    const std::string bingo = Lobby(scenes::kBingoQuestMainPanel) + "/";
    const double before = Profile().value("gold", -1.0);
    TapWhen(Lobby(scenes::kBingoWidget));
    TapWhen(bingo + "Tasks/Task0/CollectButton");
    const size_t details = http_->Of("/api/bingo/info").size();
    ASSERT_TRUE(ShowsText(bingo + "Award", "You won 50,000 gold")) << TextAt(bingo + "Award");
    ASSERT_TRUE(ShowsText(bingo + "Upgrade/Sample_BingoUpgradeEffect(Clone)/Text", "Level up!"));
    ASSERT_TRUE(ShowsText(bingo + "Award", "You won 100,000 gold"));
    EXPECT_EQ(Booked()["bingo"].value("level", -1), 5);
    ASSERT_TRUE(StepUntil([&] { return Gold() == before + 150000; }));
    EXPECT_EQ(Gold(), Profile().value("gold", -1.0));
    // the sequence's end asks for the new card
    ASSERT_TRUE(StepUntil([&] { return http_->Of("/api/bingo/info").size() > details; }));
    ASSERT_TRUE(ShowsText(bingo + "Tasks/Task0/Balls", "5 balls"));
    ASSERT_TRUE(StepUntil([&] { return Pressable(bingo + "Tasks/Task0/CollectButton"); }));
    EXPECT_FALSE(Shown(bingo + "Upgrade/Sample_BingoUpgradeEffect(Clone)"));
    EXPECT_FALSE(Shown(bingo + "Lines/Line0"));
    ASSERT_TRUE(ShowsText(Lobby(scenes::kBingoWidget) + "/Label", "Silver bingo 0/5"))
        << TextAt(Lobby(scenes::kBingoWidget) + "/Label");
}

TEST_F(EventWindowsTest, AMonthlyTaskIsCollectedItsPointsExchangedAndTheNextTaskSwapped) {
    const std::string monthly = Lobby(scenes::kMonthlyTaskPanel) + "/";
    const double before = Profile().value("gold", -1.0);
    const double diamonds = Profile().value("diamond", -1.0);
    TapWhen(Lobby(scenes::kMonthlyEntrance));
    TapWhen(monthly + "Task/CollectButton");
    ASSERT_TRUE(ShowsText(monthly + "Task/Points", "50 points"));
    EXPECT_EQ(TextAt(monthly + "Task/Title"), "Spin 20 times in the sample game");
    EXPECT_FALSE(Pressable(monthly + "Task/CollectButton"));
    // 50 points buy the first reward; the second needs 100
    EXPECT_FALSE(Pressable(monthly + "Rewards/Reward1"));
    TapWhen(monthly + "Rewards/Reward0");
    // the chest opens on its own backdrop: nothing of the panel shows half covered around it
    ASSERT_TRUE(StepUntil([&] { return Shown(monthly + "Chest/ChestClose"); }));
    EXPECT_EQ(glix::integration::LayoutUnread("Lobby", "MonthlyTaskPanel/"), "");
    TapWhen(monthly + "Chest/ChestClose");
    ASSERT_TRUE(ShowsText(monthly + "Rewards/Reward0/Times", "1/1"));
    EXPECT_FALSE(Pressable(monthly + "Rewards/Reward0"));
    EXPECT_EQ(Gold(), before + 20000);
    EXPECT_EQ(Gold(), Profile().value("gold", -1.0));

    TapWhen(monthly + "Task/SwapButton");
    TapWhen(monthly + "SwapConfirm/ConfirmButton");
    ASSERT_TRUE(ShowsText(monthly + "Task/Title", "Win 5 times"));
    EXPECT_EQ(PlayerProxy::Instance()->Ticket(), diamonds - 5);
    EXPECT_EQ(PlayerProxy::Instance()->Ticket(), Profile().value("diamond", -1.0));
    const Json booked = Booked()["monthly"];
    EXPECT_EQ(booked.value("collects", -1), 1);
    EXPECT_EQ(booked.value("swaps", -1), 1);
}

TEST_F(EventWindowsTest, ThePushesLightTheEntries) {
    ASSERT_NO_FATAL_FAILURE(Listen());
    ASSERT_NO_FATAL_FAILURE(PostAs("/api/standin/eventWindows/push",
                                   Json{{"action", "missionPassComplete"}, {"data", {{"awardable", true}}}}));
    const std::string icon = Lobby(scenes::kMissionPassIcon) + "/";
    ASSERT_TRUE(StepUntil([&] { return Shown(icon + "CompletedMark") && Shown(icon + "UnCollectedMark"); }));
    ASSERT_NO_FATAL_FAILURE(
        PostAs("/api/standin/eventWindows/push",
               Json{{"action", "collectionTask"}, {"data", {{"tasksList", Json::array({Json::object()})}}}}));
    ASSERT_TRUE(StepUntil([&] { return Shown(Lobby(scenes::kMonthlyEntrance) + "/Tip"); }));
    ASSERT_NO_FATAL_FAILURE(PostAs("/api/standin/eventWindows/push",
                                   Json{{"action", "mainQuestComplete"}, {"data", {{"bundle", "mainquest"}}}}));
    ASSERT_TRUE(StepUntil([&] { return Shown(Lobby(scenes::kMainQuestCompletePanel)); }, std::chrono::seconds(30)));
    EXPECT_TRUE(Shown(Lobby(scenes::kMainQuestIcon) + "/RedPoint"));
    // the pass opened from its lit icon goes to its task page first
    ASSERT_TRUE(Tap(Lobby(scenes::kMainQuestCompletePanel) + "/CloseButton"));
    TapWhen(Lobby(scenes::kMissionPassIcon));
    ASSERT_TRUE(StepUntil([&] { return Shown(Lobby(scenes::kMissionPassPanel) + "/TaskPage/DailyTasks"); }));
    EXPECT_FALSE(Shown(icon + "CompletedMark"));
}

TEST_F(EventWindowsTest, ThePopUpChainOpensTheAwardablePassAndBingoThroughTheirGates) {
    Control("POST", "/__control/lobbyArrival",
            Json{{"uid", uid_}, {"awardable", Json::array({"missionPass", "bingo"})}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
    const std::string announcement = Lobby("AnnouncementControl/Body/CloseButton");
    const std::string pass = Lobby(scenes::kMissionPassPanel);
    const std::string bingo = Lobby(scenes::kBingoQuestMainPanel);
    // the chain's panels come one after another, each once the one before it is closed
    for (const std::string& window : {pass, bingo}) {
        ASSERT_TRUE(StepUntil(
            [&] {
                if (Pressable(announcement)) Tap(announcement);
                return Shown(window);
            },
            std::chrono::seconds(60)))
            << window;
        TapWhen(window + "/CloseButton");
        ASSERT_TRUE(StepUntil([&] { return !Shown(window); }));
    }
    EXPECT_FALSE(http_->Of("/api/missionPass/info").empty());
    EXPECT_FALSE(http_->Of("/api/bingo/info").empty());
    Control("POST", "/__control/lobbyArrival", Json{{"uid", uid_}, {"awardable", Json::array()}});
}

// The play of the event windows, from the lobby on (the fixture boots to it and gives the gems).
TEST_F(EventWindowsTest, ThePlayOfTheEventWindowsRuns) {
    std::ifstream file(std::string(glix::integration::DevServer::SourceDir()) + "/scripts/plays/event-windows.play");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t from = text.find("wait object LobbyCanvas/AnnouncementControl");
    ASSERT_NE(from, std::string::npos);
    ScriptPlayer play;
    std::string error;
    ASSERT_TRUE(play.Load(text.substr(from), error)) << error;
    ASSERT_TRUE(
        StepUntil([&] { return !play.Step(platform::Time::realtimeSinceStartup()); }, std::chrono::seconds(200)));
    EXPECT_FALSE(play.failed()) << play.failure();
}

}  // namespace

// The two diamond ticket games through the client against the stand-in: a JackAdventure series from the
// lobby button played to its end (the stake taken once, the free games counted down, the balances the
// server's), an unaffordable stake sending nothing, a refused play giving the stake back, the end of the
// event sending the player to the lobby; a five-star game picked to "out" with its total paid; a ticket
// game's path from inside a slot game; and the play of both games.
#include <gtest/gtest.h>
#include <algorithm>

#include <fstream>
#include <string>
#include <vector>

#include "LobbyClientTest.h"
#include "app/ScriptPlayer.h"
#include "events/boards/ticket_games/JackAdventureGamePlayer.h"
#include "events/boards/ticket_games/JackAdventureModel.h"
#include "events/boards/ticket_games/SambaTicket.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "platform/audio/AudioLog.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using glix::integration::Control;
using glix::integration::DevServer;
using platform::Json;

class TicketGamesTest : public glix::integration::LobbyClientTest {
  protected:
    void SetUp() override {
        LobbyClientTest::SetUp();
        BootToLobby(false);
        const std::string close = "LobbyCanvas/AnnouncementControl/Body/CloseButton";
        if (StepUntil([&] { return Shown(close); }, std::chrono::seconds(30))) ASSERT_TRUE(Tap(close));
        ASSERT_TRUE(StepUntil([&] { return !Shown("LobbyCanvas/AnnouncementControl/Body"); }));
    }
    void TearDown() override {
        Control("POST", "/__control/ticketGame", Json{{"ended", false}});
        LobbyClientTest::TearDown();
    }
    bool Shown(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    // The caption of a button (its first child's text).
    std::string Caption(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        if (!o || o->childCount() == 0) return "(none)";
        auto* t = o->child(0)->GetComponent<platform::Text>();
        return t ? t->text() : "(none)";
    }
    std::string TextAt(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
        return t ? t->text() : "(none)";
    }
    void TapWhenShown(const std::string& path) {
        ASSERT_TRUE(StepUntil([&] { return Shown(path); })) << path;
        ASSERT_TRUE(Tap(path)) << path;
    }
    Json Log() { return Control("GET", "/__control/ticketGame?uid=" + uid_); }
    static double Diamonds() { return PlayerProxy::Instance()->Ticket(); }
    static double Gold() { return PlayerProxy::Instance()->Gold(); }
    size_t Plays() { return Log()["plays"].size(); }

    // From the lobby into JackAdventure, until its stakes are shown.
    void OpenJackAdventure() {
        ASSERT_TRUE(Tap("LobbyCanvas/JackAdventureButton"));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "JackAdventure"; }));
        ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/Stakes/Stake2/Label") == "50"; }));
    }
    void OpenFiveStars() {
        ASSERT_TRUE(Tap("LobbyCanvas/FiveStarButton"));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "SambaTicket"; }));
        ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/Tiers/Tier0/Label") == "5 diamonds"; }));
    }
    bool SeriesOver() {
        return JackAdventureGamePlayer::IsExist() && !JackAdventureGamePlayer::Instance()->Running() &&
               engine_->Find("Canvas/PlayButton") &&
               engine_->Find("Canvas/PlayButton")->GetComponent<platform::Button>()->IsInteractable();
    }
};

TEST_F(TicketGamesTest, ASeriesFromTheLobbyTakesTheStakeOnceAndEndsOnTheServersBalances) {
    ASSERT_NO_FATAL_FAILURE(OpenJackAdventure());
    const double diamonds = Diamonds();
    ASSERT_TRUE(Tap("Canvas/Stakes/Stake1"));
    // the free games left, as the series counts them down
    std::vector<std::string> counts;
    auto* player = JackAdventureGamePlayer::Instance();
    player->_OnFreeSpinPlayAdd.AddListener([&counts](int32_t n) { counts.push_back(std::to_string(n)); });
    platform::AudioLog::Clear();
    ASSERT_TRUE(Tap("Canvas/PlayButton"));
    engine_->Step();
    EXPECT_EQ(Diamonds(), diamonds - 10);  // spent on the tap, before the answer
    ASSERT_TRUE(StepUntil([&] { return JackAdventureGamePlayer::Instance()->Running(); }));
    ASSERT_TRUE(StepUntil([&] { return SeriesOver(); }, std::chrono::seconds(120)));
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "1", "0"}));
    // the lamp run's steps and the free-game banner were heard
    const auto clips = platform::AudioLog::ClipsStarted();
    EXPECT_GT(std::count(clips.begin(), clips.end(), "JackAdventure_LampStep"), 0);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "JackAdventure_FreeGame"), 1);
    const auto& rounds = JackAdventureServerData::Instance()->Datas();
    ASSERT_EQ(rounds.size(), 4u);
    EXPECT_TRUE(rounds[1].isCommon);
    EXPECT_EQ(rounds[2].spIndex, 2);
    Json log = Log();
    ASSERT_EQ(log["plays"].size(), 1u);
    EXPECT_EQ(log["plays"][0]["body"], (Json{{"useDiamond", 10}}));
    EXPECT_EQ(log["diamond"].get<double>(), diamonds - 10 + rounds.back().totalDiamond);
    EXPECT_EQ(Diamonds(), log["diamond"].get<double>());
    EXPECT_EQ(Gold(), log["gold"].get<double>());
    EXPECT_GT(rounds.back().totalGold, 0);
}

TEST_F(TicketGamesTest, ARoundWithoutASymbolPerReelEndsItsShowAndTheBalancesAreStillTheServers) {
    ASSERT_NO_FATAL_FAILURE(OpenJackAdventure());
    Control("POST", "/__control/ticketGame", Json{{"uid", uid_}, {"shortRoundNext", true}});
    ASSERT_TRUE(Tap("Canvas/PlayButton"));
    ASSERT_TRUE(StepUntil([&] { return JackAdventureGamePlayer::Instance()->Running(); }));
    ASSERT_TRUE(StepUntil([&] { return SeriesOver(); }, std::chrono::seconds(120)));
    EXPECT_TRUE(engine_->LoggedError("has no symbol for every reel"));
    Json log = Log();
    EXPECT_EQ(Diamonds(), log["diamond"].get<double>());
    EXPECT_EQ(Gold(), log["gold"].get<double>());
}

TEST_F(TicketGamesTest, AnUnaffordableStakeSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenJackAdventure());
    ASSERT_LT(Diamonds(), 50);
    const double diamonds = Diamonds();
    ASSERT_TRUE(Tap("Canvas/Stakes/Stake2"));
    ASSERT_TRUE(Tap("Canvas/PlayButton"));
    for (int i = 0; i < 30; ++i) engine_->Step();
    EXPECT_EQ(Plays(), 0u);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_FALSE(JackAdventureGamePlayer::Instance()->Running());
}

TEST_F(TicketGamesTest, ARefusedPlayGivesTheStakeBackAndTheEventsEndLeadsToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(OpenJackAdventure());
    const double diamonds = Diamonds();
    Control("POST", "/__control/ticketGame", Json{{"uid", uid_}, {"failNext", "382.009"}});
    ASSERT_TRUE(Tap("Canvas/Stakes/Stake0"));
    // the balance as the play is asked for (the refusal can come back within the tap's own frames)
    double atCall = -1;
    JackAdventureGameProxy::Instance()->_OnCallAPI.AddListener([&atCall](int32_t) { atCall = Diamonds(); });
    ASSERT_TRUE(Tap("Canvas/PlayButton"));
    EXPECT_EQ(atCall, diamonds - 5);
    // the server's message, and the stake back on the local balance
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(kAlertOkButton) != nullptr; }));
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(Log()["diamond"].get<double>(), diamonds);
    ASSERT_TRUE(Tap(kAlertOkButton));
    EXPECT_EQ(ActiveScene(), "JackAdventure");
    // the event ends: the play is refused again, and the alert's OK leads to the lobby
    Control("POST", "/__control/ticketGame", Json{{"ended", true}});
    ASSERT_TRUE(StepUntil([&] { return SeriesOver(); }));
    ASSERT_TRUE(Tap("Canvas/PlayButton"));
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(kAlertOkButton) != nullptr; }));
    EXPECT_EQ(Diamonds(), diamonds);
    ASSERT_TRUE(Tap(kAlertOkButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    EXPECT_EQ(Plays(), 2u);
}

TEST_F(TicketGamesTest, AFiveStarGamePickedToOutIsPaidItsTotal) {
    ASSERT_NO_FATAL_FAILURE(OpenFiveStars());
    const double gold = Gold(), diamonds = Diamonds();
    ASSERT_TRUE(Tap("Canvas/Tiers/Tier0"));
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/Board/Row0/Button0"); }));
    SambaTicketChoosePlayer* chooser = engine_->FindComponent<SambaTicketChoosePlayer>("SambaTicketServices");
    ASSERT_NE(chooser, nullptr);
    const auto& rounds = SambaTicketServerData::Instance()->datas();
    ASSERT_EQ(rounds.size(), 5u);
    EXPECT_EQ(rounds.back().list[static_cast<size_t>(rounds.back().index)].type, "out");
    // one pick per round, each once the row is open
    for (size_t r = 0; r < rounds.size(); ++r) {
        ASSERT_TRUE(StepUntil([&] { return chooser->canSelect && chooser->round == static_cast<int32_t>(r); })) << r;
        const std::string row = "Canvas/Board/Row" + std::to_string(r % 3) + "/";
        // a tap on another row picks nothing
        ASSERT_TRUE(Tap("Canvas/Board/Row" + std::to_string((r + 1) % 3) + "/Button0"));
        EXPECT_TRUE(chooser->canSelect);
        ASSERT_TRUE(Tap(row + "Button" + std::to_string(r % 5)));
        // the row shows every prize of its round; the rows the stage played before keep theirs
        for (int b = 0; b < 5; ++b) EXPECT_NE(Caption(row + "Button" + std::to_string(b)), "?") << r << " " << b;
        if (r % 3 == 1) EXPECT_NE(Caption("Canvas/Board/Row0/Button0"), "?");
    }
    TapWhenShown("Canvas/Result/OkButton");
    ASSERT_TRUE(StepUntil([&] { return !Shown("Canvas/Board"); }));
    // 100 + 20 x 2 + 50 x 3 and the tier's star bonus of 5,000 gold, for 5 diamonds
    EXPECT_EQ(SambaTicketServerData::Instance()->totalScore(), 290);
    Json log = Log();
    ASSERT_EQ(log["plays"].size(), 1u);
    EXPECT_EQ(log["plays"][0]["body"], (Json{{"useDiamond", 5}}));
    EXPECT_EQ(log["gold"].get<double>(), gold + 290 + 5000);
    EXPECT_EQ(log["diamond"].get<double>(), diamonds - 5);
    EXPECT_EQ(Gold(), log["gold"].get<double>());
    EXPECT_EQ(Diamonds(), log["diamond"].get<double>());
}

TEST_F(TicketGamesTest, AnEndedEventsInfoAnswerLeadsBackToTheLobby) {
    Control("POST", "/__control/ticketGame", Json{{"ended", true}});
    for (const char* button : {"LobbyCanvas/JackAdventureButton", "LobbyCanvas/FiveStarButton"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Tap(button));
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() != "Lobby" && engine_->Find(kAlertOkButton) != nullptr; }));
        ASSERT_TRUE(Tap(kAlertOkButton));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    }
    EXPECT_EQ(Plays(), 0u);
}

TEST_F(TicketGamesTest, TheLobbysTicketGameEntranceLeadsToJackAdventure) {
    EXPECT_EQ(TextAt("LobbyCanvas/TicketGameEntrance/Label"), "Jack");
    ASSERT_TRUE(Tap("LobbyCanvas/TicketGameEntrance"));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "JackAdventure"; }));
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/Stakes/Stake0/Label") == "5"; }));
    ASSERT_TRUE(Tap("Canvas/ExitButton"));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
}

// From inside a slot game, a ticket game's path leads to that game by its row's in-game road, and a name
// the table does not hold leads nowhere: the machine stays.
TEST_F(TicketGamesTest, FromASlotGameATicketGamesPathLeadsToItAndAnUnknownOneNowhere) {
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    ASSERT_TRUE(CallerProxy::IsExist());
    CallerProxy::Instance()->Analysis("/ticketGame/NoSuchGame");
    for (int i = 0; i < 30; ++i) engine_->Step();
    EXPECT_EQ(ActiveScene(), "SampleMainGame");
    CallerProxy::Instance()->Analysis("/ticketGame/SambaTicket");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "SambaTicket"; }));
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/Tiers/Tier0/Label") == "5 diamonds"; }));
}

TEST_F(TicketGamesTest, ThePlayOfTheTicketGamesRuns) {
    std::ifstream file(std::string(DevServer::SourceDir()) + "/scripts/plays/ticket-games.play");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t from = text.find("tap LobbyCanvas/JackAdventureButton");
    ASSERT_NE(from, std::string::npos);
    ScriptPlayer play;
    std::string error;
    ASSERT_TRUE(play.Load(text.substr(from), error)) << error;
    ASSERT_TRUE(
        StepUntil([&] { return !play.Step(platform::Time::realtimeSinceStartup()); }, std::chrono::seconds(240)));
    EXPECT_FALSE(play.failed()) << play.failure();
    Json log = Log();
    EXPECT_EQ(log["plays"].size(), 2u);
    EXPECT_EQ(Gold(), log["gold"].get<double>());
    EXPECT_EQ(Diamonds(), log["diamond"].get<double>());
}

}  // namespace

// The backgrounds of a stand-in fish table and their bosses, seen by two seated players: A is the client
// with the table scene, B a second connection driven by hand. The table shows its first background and
// counts its table event down; a boss of the background's own type swims in and changes the background's
// animation; a table moved to the next background plays the transition and shows that background while
// every seat stays; a player who joins during a transition starts it at the same second as the others;
// a boss that does not fit the background sends the player out of the table. Each test has a game and room
// of its own, since it moves its table's scenario.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "DevServer.h"
#include "FishTwoSeatsFixture.h"
#include "IntegrationSupport.h"
#include "app/ScriptPlayer.h"
#include "boot/GameStarter.h"
#include "fish/net/FishGameEntryProxy.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishSceneProxy.h"
#include "fish/table/PathProxy.h"
#ifdef GLIX_TESTER_TOOLS
#include "fish/seat/FishMachineToolProxy.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#endif
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "scenes/FishTableScene.h"
#include "scenes/PlayerSceneBuilders.h"

namespace {

using glix::integration::Control;
using glix::integration::DevServer;
using platform::Json;

constexpr const char* kFishBackgroundsGame = "9181";

template <int Room>
class FishBackgroundsFixture : public glix::integration::FishTwoSeatsFixture {
  protected:
    FishBackgroundsFixture()
        : FishTwoSeatsFixture(Room, {scenes::kFishTableEntry, scenes::kFishDirectorInit, scenes::kFishDirectorUpdate,
                                     scenes::kFishSceneChange, scenes::kFishPrepareSceneChange}) {
        gameId_ = kFishBackgroundsGame;
    }
    FishSceneProxy* Backgrounds() { return FindComponent<FishSceneProxy>("FishWorld/Backgrounds"); }
    bool Shown(const std::string& path) {
        platform::SceneObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    // The one background shown, "" when none or several are.
    std::string ShownBackground() {
        std::string shown;
        for (const char* name : {"ti001", "ti002", "ti003", "ti004", "ti005"}) {
            if (!Shown(std::string("FishWorld/Backgrounds/") + name)) continue;
            if (!shown.empty()) return "(several)";
            shown = name;
        }
        return shown;
    }
    const FishData* FishOfType(const std::string& type) {
        for (auto& [id, fish] : table_->_fishDic)
            if (fish.type == type && fish._fishControl) return &fish;
        return nullptr;
    }
    // What B heard of the director data with that scenario step.
    Json HeardStep(const char* config) {
        for (const char* event : {scenes::kFishDirectorInit, scenes::kFishDirectorUpdate})
            for (const Json& d : HeardByB(event))
                if (d.contains("currentScenario") && d["currentScenario"].value("config", "") == config) return d;
        return nullptr;
    }
    static bool InExitRoom() { return platform::SceneManager::GetActiveScene()->name() == "ExitRoom"; }
    static Json Move(const std::string& uid, const char* bgKey) {
        return Control("POST", "/__control/fish/scene", {{"uid", uid}, {"bgKey", bgKey}});
    }
    // Steps frames until `seconds` of the wall clock have passed (the engine's clock runs on by frames).
    void StepForReal(double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        StepUntil([&] { return std::chrono::steady_clock::now() >= end; });
    }
    static Json Boss(const std::string& uid, const char* type = nullptr) {
        Json body{{"uid", uid}};
        if (type) body["type"] = type;
        return Control("POST", "/__control/fish/boss", body);
    }
};

using FishBackgroundsTest = FishBackgroundsFixture<0>;
using FishBackgroundsLateTest = FishBackgroundsFixture<1>;
using FishBackgroundsWrongBossTest = FishBackgroundsFixture<2>;
using FishBackgroundsPlayTest = FishBackgroundsFixture<3>;

TEST_F(FishBackgroundsTest, TwoSeatsFollowTheTableFromItsFirstBackgroundToTheSecondWithTheirBosses) {
    // The server's transition is short: its next boss can come soon after the client's swap.
    ASSERT_TRUE(Control("POST", "/__control/fish/schedule",
                        {{"gameId", kFishBackgroundsGame}, {"room", room_}, {"transitionSeconds", 1}})["ok"]
                    .get<bool>());
    SitBoth("g", "h");
    if (HasFatalFailure()) return;
    FishSceneProxy* backgrounds = Backgrounds();
    ASSERT_NE(backgrounds, nullptr);
    ASSERT_TRUE(StepUntil([&] { return ShownBackground() == "ti001"; })) << ShownBackground();
    ASSERT_TRUE(StepUntil([&] { return !HeardByB(scenes::kFishDirectorInit).empty(); }));
    EXPECT_EQ(HeardByB(scenes::kFishDirectorInit).front()["currentScenario"].value("bgKey", ""), "ti001");
    // The table event counts down from its end in the entry data.
    auto* left = FindComponent<platform::Text>("FishCanvas/EventCountDown/Time");
    ASSERT_NE(left, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Shown("FishCanvas/EventCountDown") && !left->text().empty(); }));
    const std::string first = left->text();
    ASSERT_TRUE(StepUntil([&] { return left->text() != first; })) << first;
    EXPECT_LT(left->text(), first);

    // The raise of the bet waits for the level of the second bet, which the table's profile gives ("lvBet");
    // the player has it, so its gate shows that level and stays hidden.
    platform::SceneObject* up = Find("FishCanvas/Seats/Seat" + std::to_string(seatA_) + "/BetUpButton");
    ASSERT_NE(up, nullptr);
    platform::Transform* gate = up->transform()->Find("Lock");  // hidden, so found from its button
    ASSERT_NE(gate, nullptr);
    auto* gateLevel = gate->Find("Level")->sceneObject()->GetComponent<platform::Text>();
    // (This fixture's player has no profile of its own at the start: the table's start asks for it here.)
    auto* starter = FindComponent<GameStarter>(scenes::kGameStarter);
    ASSERT_NE(starter, nullptr);
    starter->GetUserDataByStart();
    ASSERT_TRUE(StepUntil([&] { return gateLevel->text() == "Lv 1"; })) << gateLevel->text();
    EXPECT_FALSE(gate->sceneObject()->activeSelf());

    // The first background's boss swims in: the background plays its boss time, and the boss passes.
    ASSERT_EQ(Boss(uidA_)["bgKey"], "ti001");
    ASSERT_TRUE(StepUntil([&] { return FishOfType("BOSS_001") != nullptr; }));
    EXPECT_EQ(FindComponent<platform::Animator>("FishWorld/Backgrounds/ti001")->GetInteger("BossTime"), 1);
    ASSERT_TRUE(StepUntil([&] { return !HeardStep("BOSS").is_null(); }));
    EXPECT_FALSE(InExitRoom());

    // Moved to the second background: the transition's wave plays over the table and the background
    // changes halfway; every seat stays.
    ASSERT_TRUE(Move(uidA_, "ti002")["ok"].get<bool>());
    ASSERT_TRUE(StepUntil([&] { return Shown("FishWorld/Backgrounds/Transitions/ti002/PlayBG"); }));
    EXPECT_EQ(backgrounds->_sceneBackgroundData.nextSceneName, "ti002");
    ASSERT_TRUE(StepUntil([&] { return ShownBackground() == "ti002"; })) << ShownBackground();
    EXPECT_EQ(backgrounds->_sceneBackgroundData.currentSceneName, "ti002");
    EXPECT_TRUE(backgrounds->_sceneBackgroundData.IsNullNextScene());
    ASSERT_TRUE(StepUntil([&] { return !Shown("FishWorld/Backgrounds/Transitions/ti002/PlayBG"); }));
    EXPECT_TRUE(table_->CheckPlayInfoByIndex(seatA_));
    EXPECT_TRUE(table_->CheckPlayInfoByIndex(seatB_));
    ASSERT_TRUE(StepUntil([&] { return !HeardByB(scenes::kFishSceneChange).empty(); }));
    EXPECT_EQ(HeardByB(scenes::kFishSceneChange).back().value("bgKey", ""), "ti002");
    Json transition = HeardStep("TRANSITION");
    ASSERT_FALSE(transition.is_null());
    EXPECT_EQ(transition["transitionInfo"].value("bgKey", ""), "ti002");

    // Once the server's transition is over, the second background's boss is its own.
    ASSERT_TRUE(StepUntil([&] {
        for (const Json& d : HeardByB(scenes::kFishDirectorUpdate))
            if (d["currentScenario"].value("config", "") == "NORMAL" &&
                d["currentScenario"].value("bgKey", "") == "ti002")
                return true;
        return false;
    }));
    ASSERT_EQ(Boss(uidA_)["bgKey"], "ti002");
    ASSERT_TRUE(StepUntil([&] { return FishOfType("BOSS_002") != nullptr; }));
    StepFor(0.3);
    EXPECT_FALSE(InExitRoom());
    EXPECT_EQ(FindComponent<platform::Animator>("FishWorld/Backgrounds/ti002")->GetInteger("BossTime"), 1);
    LeaveBoth();
    Control("POST", "/__control/fish/schedule", {{"gameId", kFishBackgroundsGame}, {"room", room_}});
}

TEST_F(FishBackgroundsLateTest, APlayerWhoJoinsDuringATransitionStartsItAtTheSameSecond) {
    // The server's transition lasts long enough for A to come during it, whatever the machine's load.
    ASSERT_TRUE(Control("POST", "/__control/fish/schedule",
                        {{"gameId", kFishBackgroundsGame}, {"room", room_}, {"transitionSeconds", 60}})["ok"]
                    .get<bool>());
    uidA_ = glix::integration::OwnTestPath("", ".i");
    uidB_ = glix::integration::OwnTestPath("", ".j");
    tokenA_ = Session("i")["glixToken"].get<std::string>();
    tokenB_ = Session("j")["glixToken"].get<std::string>();
    Release();
    atB_ = Enter(tokenB_);
    atA_ = Enter(tokenA_);
    ASSERT_EQ(atA_.TableId, atB_.TableId);
    // The table is moved before A's scene stands; A comes 4 s into the transition.
    ASSERT_TRUE(Move(uidB_, "ti003")["ok"].get<bool>());
    const auto moved = std::chrono::steady_clock::now();
    StepForReal(4.0);
    LoadScene(scenes::kFishTable, platform::LoadSceneMode::Additive);
    table_ = FishMachineProxy::Instance();
    login_ = FindComponent<FishGameEntryProxy>("FishGameEntryProxy");
    ASSERT_NE(login_, nullptr);
    auto* director = FindComponent<platform::PlayableDirector>("FishWorld/Backgrounds/Transitions/ti003");
    ASSERT_NE(director, nullptr);
    ASSERT_TRUE(StepUntil([&] { return director->isStarted(); }));
    // It starts where the others stand (whole seconds of the server), past the swap: the third background
    // shows at once.
    const double since = std::chrono::duration<double>(std::chrono::steady_clock::now() - moved).count();
    EXPECT_GE(director->time(), 4.0);
    EXPECT_LE(director->time(), since + 0.5);
    EXPECT_EQ(ShownBackground(), "ti003");
    EXPECT_EQ(Backgrounds()->_sceneBackgroundData.currentSceneName, "ti003");
    login_->Exit();
    StepFor(0.3);
    Release();
    Control("POST", "/__control/fish/schedule", {{"gameId", kFishBackgroundsGame}, {"room", room_}});
}

TEST_F(FishBackgroundsWrongBossTest, ABossOfAnotherBackgroundSendsThePlayerOut) {
    SitBoth("k", "m");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([&] { return ShownBackground() == "ti001"; }));
    // The third boss swims on no background of the table: the client has lost step with the server.
    ASSERT_EQ(Boss(uidA_, "BOSS_003")["bgKey"], "ti001");
    ASSERT_TRUE(StepUntil([&] { return InExitRoom(); }));
    const std::string& message = RpcRequester::_SaveData.errorMsg;
    EXPECT_NE(message.find("SceneName:<color=yellow>ti001</color>"), std::string::npos) << message;
    EXPECT_NE(message.find("BossType:<color=white>BOSS_003</color>"), std::string::npos) << message;
    EXPECT_NE(message.find("SceneBossName:<color=white>BOSS_001</color>"), std::string::npos) << message;
    // The scene change closed both connections, which leaves the seats held; the stand-in frees them.
    Release();
}

// The play of the backgrounds (scripts/plays/fish-backgrounds.play) through the client, from the seat's
// log-in to the second background, on a table of this test's own game with the play's fast scenario.
TEST_F(FishBackgroundsPlayTest, ThePlayOfTheBackgroundsRunsAtTheTable) {
    std::ifstream file(std::string(DevServer::SourceDir()) + "/scripts/plays/fish-backgrounds.play");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string control = "#control POST /__control/fish/schedule ";
    size_t at = text.find(control);
    ASSERT_NE(at, std::string::npos);
    Json schedule = Json::parse(text.substr(at + control.size(), text.find('\n', at) - at - control.size()));
    schedule["gameId"] = kFishBackgroundsGame;
    schedule["room"] = room_;
    ASSERT_TRUE(Control("POST", "/__control/fish/schedule", schedule)["ok"].get<bool>());

    SitAlone("p");
    if (HasFatalFailure()) return;
    // The table scene stands beside the test's own; the play goes on from the seat's log-in to the lobby
    // button, on the seat that the table gave.
    size_t from = text.find("wait object FishCanvas/Seats/Seat0/Nickname");
    size_t to = text.find("tap FishCanvas/ExitButton");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    text = text.substr(from, to - from);
    const std::string seat = "Seat" + std::to_string(seatA_);
    for (size_t p = 0; (p = text.find("Seat0", p)) != std::string::npos; p += seat.size()) text.replace(p, 5, seat);
    ScriptPlayer play;
    std::string error;
    ASSERT_TRUE(play.Load(text, error)) << error;
    // Frames at their own pace, so that the play's waits are at least as long on the wall clock as the
    // stand-in's scenario, which runs by it.
    ASSERT_TRUE(glix::integration::StepUntil([this] { Step(); },
                                             [&] { return !play.Step(platform::Time::realtimeSinceStartup()); },
                                             std::chrono::seconds(120), std::chrono::milliseconds(17)));
    EXPECT_FALSE(play.failed()) << play.failure();

    Control("POST", "/__control/fish/schedule", {{"gameId", kFishBackgroundsGame}, {"room", room_}});
    login_->Exit();
    StepFor(0.3);
    Release();
}

#ifdef GLIX_TESTER_TOOLS

// The tools panel of a tester build, on a table of a game of its own.
class FishToolsPanelTest : public FishBackgroundsFixture<0> {
  protected:
    FishToolsPanelTest() { gameId_ = "9182"; }
    // The shown row of that name under a column of the panel.
    FishToolSelectItem* Row(const char* column, const std::string& name) {
        platform::SceneObject* root = Find(std::string("FishCanvas/FishToolPanel/") + column);
        for (int i = 0; root && i < root->childCount(); ++i) {
            auto* item = root->child(i)->GetComponent<FishToolSelectItem>();
            if (root->child(i)->activeSelf() && item && item->Name() == name) return item;
        }
        return nullptr;
    }
};

TEST_F(FishToolsPanelTest, ATesterFiltersFishForcesAFeatureAndLogsEventsWithTheirTokensRedacted) {
    SitAlone("t");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([&] { return table_->CheckPlayInfoByIndex(seatA_) && !table_->_fishDic.empty(); }));

    Button("FishCanvas/ToolsButton")->onClick().Invoke();
    Step();  // the panel's drop-downs fill their lists as they start
    ASSERT_TRUE(Shown("FishCanvas/FishToolPanel"));
    EXPECT_EQ(FindComponent<platform::Text>("FishCanvas/FishToolPanel/Login/MachineNumber")->text(), atA_.TableId);
    // The fish kinds: one ticked and confirmed; the path proxy shows that kind only from now on.
    ASSERT_NE(Row("FishRows", "BOSS_006"), nullptr);
    Row("FishRows", "Fish02")->ToggleItem()->setIsOn(true);
    Button("FishCanvas/FishToolPanel/ConfirmButton")->onClick().Invoke();
    EXPECT_TRUE(table_->FishMachineToolSettingData().showFishUsing);
    auto* path = FindComponent<PathProxy>("FishWorld/PathProxy");
    ASSERT_TRUE(path->_fishShowDic.has_value());
    EXPECT_EQ(*path->_fishShowDic, (std::map<std::string, bool>{{"Fish02", true}}));
    Button("FishCanvas/FishToolPanel/CancelButton")->onClick().Invoke();
    // The feature of the second entry and its third fish type, forced on every catch.
    auto* feature = FindComponent<platform::Dropdown>("FishCanvas/FishToolPanel/FeatureDropDown");
    auto* fishType = FindComponent<platform::Dropdown>("FishCanvas/FishToolPanel/FishTypeDropDown");
    feature->setValue(1);
    ASSERT_EQ(fishType->options().size(), 3u);
    fishType->setValue(2);
    FindComponent<platform::Toggle>("FishCanvas/FishToolPanel/MustDeadToggle")->setIsOn(true);
    Button("FishCanvas/FishToolPanel/FeatureConfirmButton")->onClick().Invoke();
    EXPECT_EQ(table_->FishMachineToolSettingData().featureFeatureSelectString, "Spec_006_1");
    EXPECT_EQ(table_->FishMachineToolSettingData().featureFishTypeSelectString, "Fish03");
    // The log rows: what the seat sends of "fire" and "catch_fish" is written, its tokens redacted.
    Row("SendRows", "fire")->ToggleItem()->setIsOn(true);
    Row("SendRows", "catch_fish")->ToggleItem()->setIsOn(true);
    Button("FishCanvas/FishToolPanel/CloseButton")->onClick().Invoke();
    EXPECT_FALSE(Shown("FishCanvas/FishToolPanel"));
    EXPECT_EQ(Row("FishRows", "Fish02"), nullptr);

    std::vector<std::string> lines;
    auto previous =
        platform::Log::SetSink([&](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ShootUntilWin();
    platform::Log::SetSink(previous);
    std::string all, fire, caught;
    for (const std::string& l : lines) {
        all += l + "\n";
        if (l.rfind("socket.io send fire: ", 0) == 0) fire = l;
        if (l.rfind("socket.io send catch_fish: ", 0) == 0) caught = l;
    }
    ASSERT_FALSE(fire.empty()) << all;
    EXPECT_NE(fire.find(R"x("gameToken":"(redacted)")x"), std::string::npos) << fire;
    const std::string token = SocketIOManager::Instance()->GlixGameToken();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(all.find(token), std::string::npos);
    ASSERT_FALSE(caught.empty()) << all;
    EXPECT_NE(caught.find(R"x("debug":{"action":"dead","feature":"Spec_006_1","fishType":"Fish03"})x"),
              std::string::npos)
        << caught;
    login_->Exit();
    StepFor(0.3);
    Release();
}

#endif

}  // namespace

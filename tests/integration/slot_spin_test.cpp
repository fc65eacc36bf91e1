// From the boot to a finished spin against the stand-in: a new guest boots to the lobby, taps the sample
// title's game button, enters machine 1 of room 0, and spins the sample machine on the game server's
// answer: the reels stop at the answer's positions and show its window, the credit goes down by the bet,
// chip first, and ends at the answer's balances once the win is counted, as the server's did. Then the
// spin's failures: the server's "not enough coins" (an alert, no debit, the next spin goes), an answer
// whose reel has no script (no debit), and a second tap while a spin runs (nothing sent). Then the wins of queued
// answers through the spin chain: a line win lit and booked, a loss passed, three script entries produced one after
// another, and an all-of-a-kind win that takes the line prizes into its own.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ClientEngine.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "RecordingHttp.h"
#include "boot/Bootstraper.h"
#include "boot/CheckCountryCode.h"
#include "content/I18n.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/dialogs/Window.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequester.h"
#include "platform/anim/Animator.h"
#include "platform/app/Application.h"
#include "platform/core/Time.h"
#include "platform/data/JsonText.h"
#include "platform/net/HttpBackend.h"
#include "platform/net/HttpRequest.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "platform/text/Culture.h"
#include "platform/text/Format.h"
#include "platform/ui/Text.h"
#include "scenes/BootScene.h"
#include "scenes/PlayerSceneBuilders.h"
#include "scenes/SampleMainGameScene.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/Scenes.h"
#include "services/pictures/PhotoSticker.h"
#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"
#include "slot/core/ReelTool.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/hud/PayTableUIControl.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

using glix::integration::RecordingHttp;

class SlotSpinTest : public ::testing::Test {
  protected:
    // The boot relies on the stand-in's default gate and log-in paths: it takes turns with the tests that
    // change them.
    glix::integration::OwnServer serverState_;

    void SetUp() override {
        ASSERT_TRUE(server().ok()) << server().error;
        engine_ = glix::integration::StartClientEngine();
        http_ = std::make_unique<RecordingHttp>();
    }
    void TearDown() override {
        glix::integration::StopClientEngine(engine_);
        // the requests that went through it are gone with the engine
        http_.reset();
    }

    static const DevServer& server() { return DevServer::Get(); }
    static std::string ActiveScene() { return glix::integration::ActiveSceneName(); }
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60)) {
        return glix::integration::StepUntil([this] { engine_->Step(); }, done, limit);
    }
    bool Tap(const std::string& path) {
        platform::testing::PointerHarness pointer(*engine_);
        return pointer.Tap(path);
    }
    static PlayerProxy* Player() { return PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr; }
    static bool ReelsStill() {
        if (!SlotsMachine::IsExist()) return false;
        for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels)
            if (reel && reel->IsSpin()) return false;
        return true;
    }
    ServerSlotsMachineBackend* Backend() const {
        return engine_->FindComponent<ServerSlotsMachineBackend>("Canvas/SlotsMachine");
    }
    std::string BalanceText() const {
        auto* text = engine_->FindComponent<platform::Text>("Canvas/" + std::string(scenes::kBalanceText));
        return text ? text->text() : "(none)";
    }
    // The player's balance on the server.
    double ServerCredit() const {
        Json balance = ServerGame()["balance"];
        return balance["chip"].get<double>() + balance["gold"].get<double>();
    }
    Json ServerGame() const { return glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json()); }
    static std::vector<std::string> AlertTexts() {
        std::vector<std::string> out;
        if (!WindowManager::IsExist()) return out;
        for (const auto& w : WindowManager::Instance()->alertPool) {
            if (!w) continue;
            platform::Transform* t = w->transform()->Find("Content");
            auto* text = t ? t->sceneObject()->GetComponent<platform::Text>() : nullptr;
            out.push_back(text ? text->text() : "");
        }
        return out;
    }

    // Boots a new guest to the lobby, with the balances of the server's profile.
    void BootToLobby() {
        engine_->LoadScene("Boot");
        ASSERT_NE(engine_->FindComponent<CheckCountryCode>(scenes::kBootDriver), nullptr);
        engine_->FindComponent<CheckCountryCode>(scenes::kBootDriver)->countrycodeUrl =
            server().Url("/outside/geolocation/");
        const std::string guest = std::string("BootCanvas/") + scenes::kBootLoginPanel + "/" + scenes::kBootGuestButton;
        ASSERT_TRUE(StepUntil([&] {
            platform::SceneObject* button = engine_->Find(guest);
            return (button && button->activeInHierarchy()) || ActiveScene() == "ExitRoom";
        }));
        ASSERT_TRUE(Tap(guest));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby" || ActiveScene() == "ExitRoom"; }));
        ASSERT_EQ(ActiveScene(), "Lobby") << RpcRequester::_SaveData.errorMsg;
        uid_ = SharedInformationProxy::Instance()->UID();
        ASSERT_FALSE(uid_.empty());
        // a guest's uid belongs to the device, which earlier runs on this server may have spent from:
        // the server's balances start where a new profile's do
        glix::integration::Control("POST", "/__control/game/balance",
                                   Json{{"uid", uid_}, {"gold", 100000}, {"chip", 5000}});
        ASSERT_TRUE(StepUntil([&] { return http_->Of("/api/me/profile").size() >= 1 && SystemIdle(); }));
    }
    // The device state's requester (the balances' request) has nothing in flight.
    bool SystemIdle() const {
        auto* system = engine_->FindComponent<WebRequester>("SystemRpcRequester");
        return system && !system->IsRequesting();
    }

    bool SpinButtonShown() const {
        platform::SceneObject* button = engine_->Find("Canvas/" + std::string(scenes::kSampleSpinButton));
        return button && button->activeSelf();
    }
    // Taps the spin button and steps until the spin was answered (or failed), the reels are still and
    // the spin's chain has ended (the button is back).
    void SpinAndSettle() {
        int before = answers_ + failures_;
        ASSERT_TRUE(Tap("Canvas/" + std::string(scenes::kSampleSpinButton)));
        ASSERT_TRUE(StepUntil([&] { return answers_ + failures_ > before && ReelsStill() && SpinButtonShown(); }));
    }

    std::unique_ptr<platform::testing::TestEngine> engine_;
    std::unique_ptr<RecordingHttp> http_;
    std::string uid_;
    int answers_ = 0, failures_ = 0;
};

TEST_F(SlotSpinTest, AGuestEntersTheSampleMachineFromTheLobbyAndSpinsItOnTheServersAnswer) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    EXPECT_EQ(
        engine_->FindComponent<platform::Text>(std::string(scenes::kLobbyCanvas) + "/" + scenes::kBalanceText)->text(),
        platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", Player()->PlayerScoreCredit()));

    // the lobby's game button enters machine 1 of room 0 of the sample title, whose scene follows
    ASSERT_TRUE(Tap(std::string(scenes::kLobbyCanvas) + "/" + scenes::kLobbyGameButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kSampleMainGame || ActiveScene() == "ExitRoom"; }));
    ASSERT_EQ(ActiveScene(), scenes::kSampleMainGame) << RpcRequester::_SaveData.errorMsg;
    auto entries = http_->Of("/api/slotMac/entry");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].url.find("?gameId=9001&room=0&slotMacNumber=1&"), std::string::npos) << entries[0].url;
    EXPECT_EQ(entries[0].body, (Json{{"reconnect", false}}));
    EXPECT_EQ(Player()->GetPlayerMachineInfo().GameId, "9001");
    EXPECT_EQ(Player()->GameEndPoint(), server().Url(""));
    // the scene's start asked for the balances again: the spin comes after their answer
    ASSERT_TRUE(StepUntil(
        [&] { return http_->Of("/api/me/profile").size() >= 2 && SystemIdle() && ReelsStill() && SpinButtonShown(); }));
    EXPECT_EQ(Player()->PlayerScoreCredit(), 105000);
    EXPECT_EQ(GameProxy::Instance()->GameId(), "9001");

    ServerSlotsMachineBackend* backend = Backend();
    ASSERT_NE(backend, nullptr);
    SlotsMachine::Instance()->_SlotModule_OnSpin.AddListener([this](auto) { ++answers_; });
    backend->_APIError.AddListener([this] { ++failures_; });
    const double bet =
        PayTable::Instance()->SlotModule_Bets()[0].SubBet[static_cast<size_t>(Player()->ChildBetLevel())];

    // ---- one spin ----
    // the reels flash once they have stopped, and the spin's end waits for the flash's end
    auto* spinPlayer = engine_->FindComponent<SpinPlayer>("SlotFlow/SpinPlayer");
    auto* flash = engine_->FindComponent<platform::Animator>("Canvas/SpinEffect");
    ASSERT_NE(spinPlayer, nullptr);
    ASSERT_NE(flash, nullptr);
    double flashAt = -1, endAt = -1;
    spinPlayer->_OnStopBefore.AddListener([&](auto) { flashAt = platform::Time::time(); });
    spinPlayer->_OnStop.AddListener([&](auto) { endAt = platform::Time::time(); });
    bool flashed = false;
    ASSERT_TRUE(Tap("Canvas/" + std::string(scenes::kSampleSpinButton)));
    ASSERT_TRUE(StepUntil([&] {
        flashed = flashed || flash->GetCurrentAnimatorStateInfo(0).IsName("Play");
        return answers_ + failures_ > 0 && ReelsStill() && SpinButtonShown();
    }));
    EXPECT_TRUE(flashed);
    ASSERT_GE(flashAt, 0);
    // the flash's 0.45 s, then the spin player's final 0.2 s
    EXPECT_GE(endAt - flashAt, 0.64);
    EXPECT_LT(endAt - flashAt, 0.9);
    ASSERT_EQ(answers_, 1);
    auto plays = http_->Of(ServerSlotsMachineBackend::kPlayPath);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].url.rfind(server().Url("/api/game/play?type=gameSpin&"), 0), 0u) << plays[0].url;
    EXPECT_EQ(plays[0].authorization, "Bearer " + SystemProxy::Instance()->_GlixGameToken());
    EXPECT_EQ(plays[0].body, (Json{{"gameId", "9001"},
                                   {"room", 0},
                                   {"slotMacNumber", 1},
                                   {"bet", bet},
                                   {"hacker", false},
                                   {"isHeartTime", false},  // the machine's heart time: none runs
                                   {"clientGameType", "mg"}}));
    // the entry came before the spin, and nothing else went to the game server between them
    std::vector<std::string> paths = http_->ApiPaths();
    auto entryAt = std::find(paths.begin(), paths.end(), "/api/slotMac/entry");
    auto playAt = std::find(paths.begin(), paths.end(), ServerSlotsMachineBackend::kPlayPath);
    EXPECT_LT(entryAt, playAt);

    const Json answer = backend->APIResult();
    const Json& reel = answer["spinData"]["reel"];
    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
    ASSERT_EQ(reels.size(), 5u);
    for (size_t c = 0; c < reels.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(reels[c]->ReelStopPos(), reel["stop_pos"][c].get<int32_t>());
        auto shown = reels[c]->FinalSymbols();
        ASSERT_EQ(shown.size(), 3u);
        for (size_t r = 0; r < 3; ++r)
            EXPECT_EQ(shown[r].Rank, ReelTool::TransFormToSymbolRank(reel["symbol"][r * 5 + c].get<int32_t>())) << r;
    }
    // chip first: 5000 chips cover the bet
    EXPECT_EQ(Player()->Chip(), 5000 - bet);
    // the spin's win reaches the gold with the balances of the answer, once the score is over
    EXPECT_EQ(Player()->Gold(), answer["playerData"]["gold"].get<double>());
    EXPECT_EQ(BalanceText(), platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}",
                                              5000 - bet + answer["playerData"]["gold"].get<double>()));
    ASSERT_TRUE(GameProxy::Instance()->SlotModule_Response());
    EXPECT_TRUE(GameProxy::Instance()->SlotModule_Response()->IsInSloting);
    Json game = ServerGame();
    EXPECT_EQ(game["balance"]["chip"], answer["playerData"]["chip"]);
    EXPECT_EQ(game["balance"]["gold"], answer["playerData"]["gold"]);
    EXPECT_EQ(answer["playerData"]["chip"].get<double>(), 5000 - bet);

    // ---- the server has less than the bet: its alert, no debit, and the next spin goes ----
    const double credit = Player()->PlayerScoreCredit();
    glix::integration::Control("POST", "/__control/game/balance", Json{{"uid", uid_}, {"gold", 0}, {"chip", 5}});
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    EXPECT_EQ(failures_, 1);
    EXPECT_EQ(answers_, 1);
    EXPECT_EQ(Player()->PlayerScoreCredit(), credit);
    EXPECT_EQ(AlertTexts(),
              (std::vector<std::string>{MultilanguageManager::GetMultiLanguageData("moneyBagAssetNotEnough")}));
    WindowManager::Instance()->CloseAllAlert();
    glix::integration::Control("POST", "/__control/game/balance",
                               Json{{"uid", uid_}, {"gold", 100000}, {"chip", 5000}});
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    EXPECT_EQ(answers_, 2);
    EXPECT_EQ(Player()->PlayerScoreCredit(), ServerCredit());

    // ---- a reel without its script: no debit, the backend free ----
    Json broken = answer["spinData"];
    broken["reel"].erase("script");
    glix::integration::Control("POST", "/__control/game/play", Json{{"uid", uid_}, {"spinData", broken}});
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    EXPECT_EQ(failures_, 2);
    EXPECT_EQ(answers_, 2);
    EXPECT_EQ(Player()->PlayerScoreCredit(), ServerCredit());
    EXPECT_FALSE(backend->IsBusy());

    // ---- a second spin while one runs sends nothing: the button is away, and a spin asked all the
    // same (as auto spin would) is ignored ----
    size_t sent = http_->Of(ServerSlotsMachineBackend::kPlayPath).size();
    size_t served = ServerGame()["spins"].size();
    ASSERT_TRUE(Tap("Canvas/" + std::string(scenes::kSampleSpinButton)));
    EXPECT_FALSE(engine_->Find("Canvas/" + std::string(scenes::kSampleSpinButton))->activeSelf());
    SlotsMachine::Instance()->SlotModule_Spin();
    engine_->Step();
    SlotsMachine::Instance()->SlotModule_Spin();
    ASSERT_TRUE(StepUntil([&] { return answers_ == 3 && ReelsStill() && SpinButtonShown(); }));
    EXPECT_EQ(http_->Of(ServerSlotsMachineBackend::kPlayPath).size(), sent + 1);
    if (served < 50) EXPECT_EQ(ServerGame()["spins"].size(), served + 1);
    EXPECT_TRUE(engine_->Find("Canvas/" + std::string(scenes::kSampleSpinButton))->activeSelf());
    EXPECT_EQ(Player()->PlayerScoreCredit(), ServerCredit());
}

}  // namespace

namespace {

// What one spin's chain showed, frame by frame.
struct SlotSpinShow {
    std::vector<int32_t> reelsStarted;
    std::set<int> linesLit;
    int mostHitEffects = 0;
    std::vector<int32_t> producedEntries;  // DllIndex of each production (shown or passed)
    int passes = 0;
    int ends = 0;
};

class SlotWinTest : public SlotSpinTest {
  protected:
    // Boots, enters the sample machine and listens to its chain.
    void EnterMachine() {
        ASSERT_NO_FATAL_FAILURE(BootToLobby());
        ASSERT_TRUE(Tap(std::string(scenes::kLobbyCanvas) + "/" + scenes::kLobbyGameButton));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kSampleMainGame || ActiveScene() == "ExitRoom"; }));
        ASSERT_EQ(ActiveScene(), scenes::kSampleMainGame) << RpcRequester::_SaveData.errorMsg;
        ASSERT_TRUE(StepUntil([&] {
            return http_->Of("/api/me/profile").size() >= 2 && SystemIdle() && ReelsStill() && SpinButtonShown();
        }));
        SlotsMachine::Instance()->_SlotModule_OnSpin.AddListener([this](auto) { ++answers_; });
        Backend()->_APIError.AddListener([this] { ++failures_; });
        auto* spin = engine_->FindComponent<SpinPlayer>("SlotFlow/SpinPlayer");
        auto* producer = engine_->FindComponent<PayTableProducer>("PayTableProducer");
        auto* check = engine_->FindComponent<CheckPrizeDataPlayer>("SlotFlow/CheckPrizeDataPlayer");
        ASSERT_TRUE(spin && producer && check);
        spin->_OutReelStartSpin.AddListener([this](int32_t r) { show_.reelsStarted.push_back(r); });
        producer->_SlotModule_OnResponse.AddListener(
            [this](const auto& r) { show_.producedEntries.push_back(r->DllIndex); });
        producer->_SlotModule_OnPass.AddListener([this](const auto& r) {
            show_.producedEntries.push_back(r->DllIndex);
            ++show_.passes;
        });
        check->OnResponse.AddListener([this](const auto&) { ++show_.ends; });
    }
    // One spin to the end of its chain, watching the lines and the hit effects.
    SlotSpinShow SpinAndWatch() {
        show_ = {};
        int before = answers_ + failures_;
        EXPECT_TRUE(Tap("Canvas/" + std::string(scenes::kSampleSpinButton)));
        EXPECT_TRUE(StepUntil([&] {
            for (int k = 0; k < 5; ++k) {
                platform::SceneObject* line = engine_->Find("Canvas/LinePayResultsPlayer/Line" + std::to_string(k));
                if (line && line->activeSelf()) show_.linesLit.insert(k);
            }
            int hits = 0;
            if (platform::SceneObject* root = engine_->Find("Canvas/HitEffects"))
                for (auto* effect : root->GetComponentsInChildren<AnimationEffect>(false))
                    hits += effect->Status() == EffectStatus::Play ? 1 : 0;
            show_.mostHitEffects = std::max(show_.mostHitEffects, hits);
            return answers_ + failures_ > before && show_.ends > 0 && SpinButtonShown();
        }));
        return show_;
    }
    void Queue(const Json& answers) {
        Json ok =
            glix::integration::Control("POST", "/__control/game/answers", Json{{"uid", uid_}, {"answers", answers}});
        ASSERT_EQ(ok["ok"], true) << ok.dump();
    }
    static std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Result() {
        return GameProxy::Instance()->SlotModule_Response();
    }

    SlotSpinShow show_;
};

TEST_F(SlotWinTest, AQueuedLineWinLightsItsLineAndIsBookedALossPassesAndStepsWalkTheEntries) {
    ASSERT_NO_FATAL_FAILURE(EnterMachine());
    Queue(Json::array({Json{{"lines", 1}}, Json{{"lines", 0}}, Json{{"lines", 1}, {"entries", 3}},
                       Json{{"lines", 1}, {"allPlate", {{"type", 7}, {"win", 500}}}}}));

    // ---- one paying line ----
    SlotSpinShow won = SpinAndWatch();
    Json answer = Backend()->APIResult();
    const Json& reel = answer["spinData"]["reel"];
    const Json& line = reel["script"][0]["prize"]["line"][0];
    EXPECT_EQ(won.reelsStarted, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
    for (size_t c = 0; c < reels.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(reels[c]->IsSpin());
        auto shown = reels[c]->FinalSymbols();
        ASSERT_EQ(shown.size(), 3u);
        for (size_t r = 0; r < 3; ++r)
            EXPECT_EQ(shown[r].Rank, ReelTool::TransFormToSymbolRank(reel["symbol"][r * 5 + c].get<int32_t>())) << r;
    }
    auto result = Result();
    ASSERT_TRUE(result);
    ASSERT_EQ(result->LinePayResults.size(), 1u);
    const auto& pay = result->LinePayResults[0];
    EXPECT_EQ(pay.LineIndex, line["number"].get<int32_t>());
    std::vector<int32_t> cells, expectedCells;
    std::vector<SlotModule::SlotModule_SymbolRank> ranks;
    for (const auto& p : line["pos"]) expectedCells.push_back(ReelTool::Transportation(p.get<int32_t>()));
    for (const auto& n : line["rank"]) ranks.push_back(ReelTool::TransFormToSymbolRank(n.get<int32_t>()));
    EXPECT_EQ(pay.Position, expectedCells);  // reel-major
    EXPECT_EQ(pay.LineSymbolRanks, ranks);
    EXPECT_EQ(pay.Prize, line["win"].get<double>());
    EXPECT_EQ(won.linesLit, (std::set<int>{pay.LineIndex}));
    EXPECT_EQ(won.mostHitEffects, static_cast<int>(expectedCells.size()));
    EXPECT_EQ(result->CurrentScore, pay.Prize);
    EXPECT_EQ(result->TotalScore, pay.Prize);
    EXPECT_EQ(won.producedEntries, (std::vector<int32_t>{0}));
    EXPECT_EQ(won.passes, 0);

    // ---- a losing answer passes the producer ----
    SlotSpinShow lost = SpinAndWatch();
    EXPECT_EQ(lost.passes, 1);
    EXPECT_TRUE(lost.linesLit.empty());
    EXPECT_EQ(lost.mostHitEffects, 0);
    EXPECT_TRUE(Result()->LinePayResults.empty());
    EXPECT_EQ(Result()->CurrentScore, 0);

    // ---- three script entries are produced and shown one after another ----
    SlotSpinShow steps = SpinAndWatch();
    EXPECT_EQ(steps.producedEntries, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(steps.ends, 1);
    EXPECT_EQ(Result()->DllIndex, 2);
    const double stepWin =
        Backend()->APIResult()["spinData"]["reel"]["script"][0]["prize"]["line"][0]["win"].get<double>();
    EXPECT_EQ(Result()->TotalScore, 3 * stepWin);

    // ---- an all-of-a-kind win folds the line prizes into its own ----
    SlotSpinShow kind = SpinAndWatch();
    const double kindLine =
        Backend()->APIResult()["spinData"]["reel"]["script"][0]["prize"]["line"][0]["win"].get<double>();
    EXPECT_EQ(Result()->KindOfKindResult.KindID, 7);
    EXPECT_EQ(Result()->KindOfKindResult.Prize, 500 + kindLine);
    EXPECT_TRUE(Result()->LinePayResults.empty());
    EXPECT_TRUE(kind.linesLit.empty());
    EXPECT_EQ(failures_, 0);
}

// The control panel's plus button raises the sub-bet one step: the bet text shows the new bet and the
// next spin asks for it. The pay table's button opens the pages of the addresses the machine entry gave,
// each page's picture loaded from the stand-in, and the right arrow turns to the next page.
TEST_F(SlotWinTest, ARaisedBetReachesTheNextSpinAndThePayTablePagesShowTheEntrysPictures) {
    ASSERT_NO_FATAL_FAILURE(EnterMachine());
    const auto& bets = PayTable::Instance()->SlotModule_Bets()[0].SubBet;
    const int32_t before = Player()->ChildBetLevel();
    ASSERT_LT(static_cast<size_t>(before) + 1, bets.size());
    ASSERT_TRUE(Tap("Canvas/ControlPanel/BetPlus"));
    ASSERT_TRUE(StepUntil([&] { return Player()->ChildBetLevel() != before; }, std::chrono::seconds(10)));
    EXPECT_EQ(Player()->ChildBetLevel(), before + 1);
    const double raised = bets[static_cast<size_t>(before) + 1];
    EXPECT_GT(raised, bets[static_cast<size_t>(before)]);
    EXPECT_EQ(engine_->FindComponent<platform::Text>("Canvas/ControlPanel/Bet")->text(),
              platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", raised));
    SpinAndWatch();
    auto plays = http_->Of(ServerSlotsMachineBackend::kPlayPath);
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().body["bet"], raised);

    const std::vector<std::string> pages{server().Url("/paytable/9001/page1.png"),
                                         server().Url("/paytable/9001/page2.png"),
                                         server().Url("/paytable/9001/page3.png")};
    EXPECT_EQ(Player()->GetPlayerMachineInfo().paytableUrl, pages);
    ASSERT_TRUE(Tap("Canvas/PayTableButton"));
    std::vector<PhotoSticker*> stickers;
    for (int k = 0; k < 3; ++k)
        stickers.push_back(
            engine_->FindComponent<PhotoSticker>("Canvas/PayTableUIControl/View/Page" + std::to_string(k)));
    ASSERT_TRUE(stickers[0] && stickers[1] && stickers[2]);
    ASSERT_TRUE(StepUntil(
        [&] {
            for (size_t k = 0; k < stickers.size(); ++k)
                if (stickers[k]->shown() != pages[k]) return false;
            return true;
        },
        std::chrono::seconds(20)));
    auto* pager = engine_->FindComponent<PayTableUIControl>("Canvas/PayTableUIControl/View");
    ASSERT_NE(pager, nullptr);
    ASSERT_TRUE(StepUntil([&] { return engine_->Find("Canvas/PayTableUIControl/RightArrow") != nullptr; },
                          std::chrono::seconds(5)));
    ASSERT_TRUE(Tap("Canvas/PayTableUIControl/RightArrow"));
    ASSERT_TRUE(StepUntil([&] { return pager->Page() == 1 && !pager->isPageChanging(); }, std::chrono::seconds(10)));
    EXPECT_EQ(failures_, 0);
}

}  // namespace

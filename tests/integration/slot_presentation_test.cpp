// The sample machine's presentation against the stand-in: after the boot and the machine's entry, a
// winning spin counts the win and the balance up and brings the spin button back to "Spin"; a limited
// auto run of 3 sends three spins and stops itself; a big win fires one tier whose effect counts both
// counters up; and the auto-spin settings survive a restart on the same data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "ClientEngine.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "boot/CheckCountryCode.h"
#include "content/I18n.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequester.h"
#include "platform/app/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/data/JsonText.h"
#include "platform/net/HttpBackend.h"
#include "platform/net/HttpRequest.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "scenes/BootScene.h"
#include "scenes/PlayerSceneBuilders.h"
#include "scenes/SampleMainGameScene.h"
#include "scenes/SampleSlotPresentation.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/Scenes.h"
#include "slot/core/PayTable.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/AutoSpiner.h"
#include "slot/present/hud/ButtonSwitcher.h"
#include "slot/present/score/ScorePlayer.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

// Counts the spins sent to the game server, passing every request on.
class SpinCountingHttp : public platform::HttpBackend {
  public:
    // real_ is read before Install puts this object in place, so it names the backend that was
    // current until then. Read afterwards, it could name this counter itself, and Start would call
    // itself without end.
    SpinCountingHttp() : real_(platform::HttpBackend::Current()) { previous_ = Install(this); }
    ~SpinCountingHttp() override { Install(previous_); }
    // Counts when a request is started, whether or not an answer ever comes, and matches its path
    // anywhere in the URL, so host and query don't matter. The request then goes on unchanged, so
    // the counter doesn't affect what the tests play.
    void Start(platform::HttpRequest& request) override {
        const std::string& url = request.url();
        if (url.find(ServerSlotsMachineBackend::kPlayPath) != std::string::npos) ++plays;
        if (url.find("/api/me/profile") != std::string::npos) ++profiles;
        real_->Start(request);
    }
    void Cancel(platform::HttpRequest& request) override { real_->Cancel(request); }
    int plays = 0;
    int profiles = 0;

  private:
    // Borrowed pointers: the destructor hands previous_ back to Install and deletes neither.
    platform::HttpBackend* real_ = nullptr;
    platform::HttpBackend* previous_ = nullptr;
};

class SlotPresentationTest : public ::testing::Test {
  protected:
    glix::integration::OwnServer serverState_;

    // The static members set here outlive a single test, so each is put back to its starting value
    // before the next guest boots. The counter is made after the engine because it wraps whatever
    // backend is current at that moment.
    void SetUp() override {
        ASSERT_TRUE(DevServer::Get().ok()) << DevServer::Get().error;
        platform::testing::TestEngine::Options options;
        options.facts.gateUrl = DevServer::Get().Url("");
        engine_ = std::make_unique<platform::testing::TestEngine>(std::move(options));
        platform::Application::setVersion("1.0.0");
        Mgl::I18n::reInit();
        MultilanguageManager::testConfig = false;
        RpcRequester::isChangeScene = false;
        RpcRequester::_SaveData = {};
        WebRequester::_wwwList.clear();
        PlayerPrefsUtility::uid = "";
        glix::integration::UseTestDevice();
        scenes::RegisterAll();
        http_ = std::make_unique<SpinCountingHttp>();
    }
    // The engine goes before the counter, so a request started or cancelled while the engine shuts
    // down still meets a live backend object.
    void TearDown() override {
        Mgl::I18n::reInit();
        RpcRequester::isChangeScene = false;
        engine_.reset();
        WebRequester::_wwwList.clear();
        http_.reset();
    }

    // Steps the engine until done holds and gives false when the limit runs out first, so callers
    // wrap it in ASSERT_TRUE rather than go on with a half-finished state.
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60)) {
        return glix::integration::StepUntil([this] { engine_->Step(); }, done, limit);
    }
    bool Tap(const std::string& path) {
        platform::testing::PointerHarness pointer(*engine_);
        return pointer.Tap(path);
    }
    static std::string ActiveScene() { return glix::integration::ActiveSceneName(); }
    // False while there is no machine, which lets a wait poll it during a scene change. Empty reel
    // slots are passed over, and one spinning reel is enough to make it false.
    static bool ReelsStill() {
        if (!SlotsMachine::IsExist()) return false;
        for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels)
            if (reel && reel->IsSpin()) return false;
        return true;
    }
    // Looked up afresh on every call rather than kept, since a scene change replaces the
    // components. It can be null, which is why SpinOver tests it before asking for its state.
    ButtonSwitcher* Button() const {
        return engine_->FindComponent<ButtonSwitcher>("Canvas/" + std::string(scenes::kSampleSpinButton));
    }
    DoubleCounter* WinCounter() const { return engine_->FindComponent<DoubleCounter>("Canvas/ControlPanel/Win"); }
    DoubleCounter* BalanceCounter() const { return engine_->FindComponent<DoubleCounter>("Canvas/InfoBar/Balance"); }
    ServerSlotsMachineBackend* Backend() const {
        return engine_->FindComponent<ServerSlotsMachineBackend>("Canvas/SlotsMachine");
    }
    // The server keeps two balances while the client shows one credit, so they are added: the
    // 100000 gold and 5000 chips given on entry read as 105000.
    double ServerCredit() const {
        Json balance = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
        return balance["chip"].get<double>() + balance["gold"].get<double>();
    }
    // The spin is over: answered, reels still, the score done and the button back in "Spin".
    bool SpinOver() const { return ReelsStill() && Button() && Button()->State() == ButtonSwitcher::kSpin; }

    // A new guest boots to the lobby and enters machine 1 of room 0 of the sample title.
    void EnterSampleMachine() {
        // The assertions in this helper only return from the helper itself, so tests call it, like
        // SpinOnce, inside ASSERT_NO_FATAL_FAILURE to stop as well.
        engine_->LoadScene("Boot");
        engine_->FindComponent<CheckCountryCode>(scenes::kBootDriver)->countrycodeUrl =
            DevServer::Get().Url("/outside/geolocation/");
        const std::string guest = std::string("BootCanvas/") + scenes::kBootLoginPanel + "/" + scenes::kBootGuestButton;
        // ExitRoom also ends this wait and the ones below: a failed boot or entry then shows up at
        // once, with its error message where one is printed, instead of using up the whole limit.
        ASSERT_TRUE(StepUntil([&] {
            platform::SceneObject* button = engine_->Find(guest);
            return (button && button->activeInHierarchy()) || ActiveScene() == "ExitRoom";
        }));
        ASSERT_TRUE(Tap(guest));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby" || ActiveScene() == "ExitRoom"; }));
        ASSERT_EQ(ActiveScene(), "Lobby") << RpcRequester::_SaveData.errorMsg;
        uid_ = SharedInformationProxy::Instance()->UID();
        // Fixed balances, set while still in the lobby, give the guest enough credit for the spins
        // of these tests.
        glix::integration::Control("POST", "/__control/game/balance",
                                   Json{{"uid", uid_}, {"gold", 100000}, {"chip", 5000}});
        ASSERT_TRUE(StepUntil([&] { return http_->profiles >= 1; }));
        ASSERT_TRUE(Tap(std::string(scenes::kLobbyCanvas) + "/" + scenes::kLobbyGameButton));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kSampleMainGame || ActiveScene() == "ExitRoom"; }));
        ASSERT_EQ(ActiveScene(), scenes::kSampleMainGame) << RpcRequester::_SaveData.errorMsg;
        // The first profile request belongs to the lobby, and a second must follow for the
        // machine. The count tells only that it was sent, hence the extra half second below.
        ASSERT_TRUE(StepUntil([&] { return http_->profiles >= 2 && ReelsStill(); }));
        // the balances' answer has settled before the first spin
        engine_->Advance(0.5);
        ASSERT_NE(Button(), nullptr);
        ASSERT_TRUE(WinCounter() && BalanceCounter() && Backend());
        // Can be attached only now, as the machine exists once its scene is loaded. From here on
        // answers_ grows by one with each spin result the machine announces.
        SlotsMachine::Instance()->_SlotModule_OnSpin.AddListener([this](auto) { ++answers_; });
        // The bet at the first bet row and the player's present sub-level. The tests state their
        // wins as multiples of it, so they don't depend on the pay table's amounts.
        bet_ = PayTable::Instance()
                   ->SlotModule_Bets()[0]
                   .SubBet[static_cast<size_t>(PlayerProxy::Instance()->ChildBetLevel())];
    }
    // Spins once by the button and steps until the spin is over.
    void SpinOnce() {
        // SpinOver already holds before the tap, so waiting for it alone would end at once.
        // Requiring one more answer than before ties the wait to this spin.
        const int before = answers_;
        ASSERT_TRUE(Tap("Canvas/" + std::string(scenes::kSampleSpinButton)));
        ASSERT_TRUE(StepUntil([&] { return answers_ > before && SpinOver(); }));
    }
    // The next spin answers with the last answer's reels and this win.
    void QueueWin(double win) {
        // Works on a copy of the last answer, so at least one spin must have been answered before.
        // Both totals get the same win, while the reels and everything else stay as they were.
        Json spinData = Backend()->APIResult()["spinData"];
        spinData["totalWin"] = win;
        spinData["allTotalWin"] = win;
        glix::integration::Control("POST", "/__control/game/play", Json{{"uid", uid_}, {"spinData", spinData}});
    }

    std::unique_ptr<platform::testing::TestEngine> engine_;
    std::unique_ptr<SpinCountingHttp> http_;
    std::string uid_;
    double bet_ = 0;
    int answers_ = 0;  // answered spins
};

TEST_F(SlotPresentationTest, AWinningSpinCountsUpAndTheButtonComesBackInSpin) {
    ASSERT_NO_FATAL_FAILURE(EnterSampleMachine());
    ASSERT_NO_FATAL_FAILURE(SpinOnce());  // a spin of the server's own, whose reels the next one reuses
    const double win = 3 * bet_;          // below every tier
    QueueWin(win);
    ASSERT_NO_FATAL_FAILURE(SpinOnce());
    // the counters count over frames to their ends
    ASSERT_TRUE(StepUntil([&] { return !WinCounter()->IsCounting() && !BalanceCounter()->IsCounting(); }));
    EXPECT_EQ(WinCounter()->GetCurrentValue(), win);
    // Compared with the server's own books, read after the spin, so the bet taken and the win paid
    // must both agree with what the screen shows.
    EXPECT_EQ(BalanceCounter()->GetCurrentValue(), ServerCredit());
    EXPECT_EQ(PlayerProxy::Instance()->PlayerScoreCredit(), ServerCredit());
    EXPECT_EQ(Button()->State(), ButtonSwitcher::kSpin);
}

TEST_F(SlotPresentationTest, ALimitedAutoRunOfThreeSendsThreeSpinsAndStopsItself) {
    ASSERT_NO_FATAL_FAILURE(EnterSampleMachine());
    AutoSpiner* spiner = AutoSpiner::Instance();
    int stops = 0;
    spiner->_OnStopAutoSpin.AddListener([&] { ++stops; });
    // The limit is switched on and set to 3 before the run starts, so it holds from the first
    // spin.
    spiner->isStopAtCount(true);
    spiner->StopAtCount(3);
    // Entering the machine may leave the counter at any value, so only the difference from here
    // counts.
    const int before = http_->plays;
    spiner->StartAutoSpin();
    EXPECT_EQ(Button()->State(), ButtonSwitcher::kAutoSpin);
    // Both conditions are needed: the stop event alone doesn't say that the last spin has settled,
    // and SpinOver alone could hold between two spins of the run.
    ASSERT_TRUE(StepUntil([&] { return stops > 0 && SpinOver(); }));
    engine_->Advance(1.0);  // nothing more follows
    EXPECT_EQ(http_->plays - before, 3);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(spiner->isInAutoSpinState);
    EXPECT_EQ(spiner->CurrentCount(), 0);
    EXPECT_EQ(Button()->State(), ButtonSwitcher::kSpin);
    // the run's timing: its whole time and time per spin to three decimals, over three spins
    auto* timing = engine_->FindComponent<platform::Text>("Canvas/ControlPanel/AutoTime");
    ASSERT_NE(timing, nullptr);
    const std::string shown = timing->text();
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this label.
    EXPECT_EQ(shown.rfind("總耗時:", 0), 0u) << shown;
    EXPECT_NE(shown.find(" 秒 , 滾動次數: 3 , 平均一輪時間: "), std::string::npos) << shown;
    const auto dot = shown.find('.');
    ASSERT_NE(dot, std::string::npos);
    // The first dot is the decimal point of the whole time. In "12.345 秒 " the dot and three
    // digits take four places, so the unit starts at dot + 4; it is 5 bytes long because the
    // character takes three in UTF-8. Two or four decimals would shift it and fail.
    EXPECT_EQ(shown.substr(dot + 4, 5), " 秒 ") << shown;  // three decimals
    // shown once: a spin after the run leaves it as it was
    ASSERT_NO_FATAL_FAILURE(SpinOnce());
    EXPECT_EQ(timing->text(), shown);
}

TEST_F(SlotPresentationTest, ABigWinFiresOneTierAndItsEffectCountsBothCountersUp) {
    ASSERT_NO_FATAL_FAILURE(EnterSampleMachine());
    // QueueWin needs an earlier answer to copy its reels from.
    ASSERT_NO_FATAL_FAILURE(SpinOnce());
    auto* score = engine_->FindComponent<ScorePlayer>("Canvas/Players/ScorePlayer");
    ASSERT_NE(score, nullptr);
    std::vector<std::string> fired;
    // Listens on every tier, not just the expected one, so that a wrong or an additional tier is
    // recorded too.
    for (auto& tier : score->BigWinEvent) {
        std::string name = tier.Name;
        tier.Event.AddListener([&fired, name](double) { fired.push_back(name); });
    }
    // Five bets above the mega win's multiple, so the win lies clearly past that threshold and not
    // on its edge.
    const double win = (scenes::kSampleMegaWinTimes + 5) * bet_;
    QueueWin(win);
    const int before = answers_;
    ASSERT_TRUE(Tap("Canvas/" + std::string(scenes::kSampleSpinButton)));
    // Waits for still reels and not for SpinOver, because the balance has to be read before the
    // win is counted into it.
    ASSERT_TRUE(StepUntil([&] { return answers_ > before && ReelsStill(); }));
    const double balanceBefore = BalanceCounter()->GetCurrentValue();  // the balance after the bet
    ASSERT_TRUE(StepUntil([&] { return !fired.empty(); }));
    EXPECT_EQ(fired, (std::vector<std::string>{"MegaWin"}));
    // The effect is looked for under its instance name, the prefab's name with "(Clone)" added, so
    // this finds the copy put on screen.
    ASSERT_NE(engine_->Find("Canvas/EffectRoot/" + std::string(scenes::kSampleBigWinEffect) + "(Clone)"), nullptr);
    engine_->Advance(1.0);  // half way through the count-up
    EXPECT_GT(WinCounter()->GetCurrentValue(), 0);
    EXPECT_LT(WinCounter()->GetCurrentValue(), win);
    EXPECT_GT(BalanceCounter()->GetCurrentValue(), balanceBefore);
    ASSERT_TRUE(StepUntil([&] { return SpinOver(); }));
    EXPECT_EQ(WinCounter()->GetCurrentValue(), win);
    EXPECT_EQ(BalanceCounter()->GetCurrentValue(), balanceBefore + win);
    // Checked again after the whole count-up, since the earlier comparison could not see a tier
    // fired later.
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(SlotPresentationTest, TheAutoSpinSettingsSurviveARestart) {
    ASSERT_NO_FATAL_FAILURE(EnterSampleMachine());
    AutoSpiner* spiner = AutoSpiner::Instance();
    spiner->SkipType(1);
    spiner->isStopAtJpWin(false);
    spiner->isStopAtCount(true);
    spiner->StopAtCount(10);
    // Kept so the second engine can run as the same player; it is set again before the scene
    // loads, when the settings are read back.
    const std::string uid = PlayerPrefsUtility::uid;
    ASSERT_FALSE(uid.empty());

    // the engine stops (the controller saves as it goes) and a new one starts on the same data folder
    engine_->Shutdown();
    platform::Engine::Options options;
    options.clock = std::make_unique<platform::ManualClock>();
    options.facts.persistentDataPath = engine_->dataPath();
    options.facts.temporaryCachePath = engine_->dataPath() + "/cache";
    auto restarted = std::make_unique<platform::Engine>(std::move(options));
    PlayerPrefsUtility::uid = uid;
    // Loads the machine's scene directly, without boot or login, so the values checked next can
    // come only from the data folder.
    platform::SceneManager::LoadSceneImmediate(scenes::kSampleMainGame);
    ASSERT_TRUE(AutoSpiner::IsExist());
    EXPECT_EQ(AutoSpiner::Instance()->SkipType(), 1);
    EXPECT_FALSE(AutoSpiner::Instance()->isStopAtJpWin());
    EXPECT_TRUE(AutoSpiner::Instance()->isStopAtCount());
    EXPECT_EQ(AutoSpiner::Instance()->StopAtCount(), 10);
    // The second engine goes first, before TearDown releases engine_, whose data folder it uses.
    restarted.reset();
}

}  // namespace

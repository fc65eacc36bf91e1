#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "events/rewards/timed/LobbyLuckyCoin.h"
#include "events/rewards/timed/LuckyCoinPick.h"
#include "events/rewards/timed/LuckyCoinTimer.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/UTC.h"
#include "foundation/state/BalanceAnswerCases.h"
#include "net/http/RpcTestKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/JsonText.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

Json LuckyCoinTestJson(const char* text) {
    Json j;
    EXPECT_TRUE(platform::TryParseJson(text, j)) << text;
    return j;
}

class LuckyCoinTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        PlayerPrefsUtility::uid = "coin1";
        LoadScene([this](platform::Scene& s) {
            platform::SceneObject* o = s.CreateObject("LuckyCoin");
            timer = o->AddComponent<LuckyCoinTimer>();
            collect = o->AddComponent<LobbyLuckyCoinRequest>();
            points = o->AddComponent<LobbyLuckyCoinManager>();
            pick = o->AddComponent<LuckyCoinRequest>();
            show = o->AddComponent<LuckyCoinManager>();
        });
        Step();
        timer->_OnPush.AddListener([this](const std::string& kind, int32_t seconds) {
            pushes.push_back(kind + " " + std::to_string(seconds));
        });
    }
    void TearDown() override {
        PlayerPrefsUtility::Delete(LuckyCoinTimer::kTimerDataName);
        PlayerPrefsUtility::Delete(LobbyLuckyCoinManager::kDataName);
        EngineFixture::TearDown();
    }
    platform::Ref<LuckyCoinTimer> timer;
    platform::Ref<LobbyLuckyCoinRequest> collect;
    platform::Ref<LobbyLuckyCoinManager> points;
    platform::Ref<LuckyCoinRequest> pick;
    platform::Ref<LuckyCoinManager> show;
    std::vector<std::string> pushes;
};

TEST_F(LuckyCoinTest, APauseAsksTheReminderOfTheNextCollectionInWholeSeconds) {
    struct Case {
        int32_t times, total;
        float left;
        const char* push;
    } cases[] = {{3, 5, 59.7f, "3hrGetFree 59"}, {4, 5, 59.7f, "LuckyCoinNotice 59"}, {0, 5, 0.4f, "3hrGetFree 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.push);
        pushes.clear();
        timer->ChipTimes(c.times);
        timer->ChipTotal(c.total);
        timer->_luckyCoinTimerData.PlaySecends = c.left;
        Pause(true);
        Pause(false);
        EXPECT_EQ(pushes, (std::vector<std::string>{c.push}));
    }
}

TEST_F(LuckyCoinTest, TheCountDownRunsFromItsStoredStartAndStopsAtZero) {
    EXPECT_EQ(LuckyCoinTimer::TimeText(10800 - 3725), "1:57:55");
    // a count no clock can show (an answer's 1e300 read as a float is infinite) shows none, never cast
    for (float hostile : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 1e30f})
        EXPECT_EQ(LuckyCoinTimer::TimeText(hostile), "0:00:00") << hostile;
    std::vector<std::string> times;
    int stops = 0;
    timer->_OnTimeChanged.AddListener([&](const std::string& t) { times.push_back(t); });
    timer->_OnStop.AddListener([&] { ++stops; });
    // a count-down that started just under 3725 seconds ago, stored by an earlier visit (the count-down
    // reads the wall clock: the margin lets a slow machine take most of a second before the first frame)
    timer->TargetSecends(10800);
    PlayerPrefsUtility::SaveData(
        LuckyCoinTimer::LuckyCoinTimerData{10800, static_cast<double>(UTC::GetUtcTimeStamp(1)) / 1000.0 - 3724.05},
        LuckyCoinTimer::kTimerDataName);
    timer->Initialize();
    Step();
    ASSERT_FALSE(times.empty());
    EXPECT_EQ(times.back(), "1:57:55");
    EXPECT_EQ(stops, 0);
    // an app closed for longer than the count-down: 0:00:00, then the stop
    timer->_luckyCoinTimerData.TimeStamp = static_cast<double>(UTC::GetUtcTimeStamp(0) - 20000);
    Step(2);
    EXPECT_EQ(times.back(), "0:00:00");
    EXPECT_EQ(stops, 1);
    timer->ClearTimeStamp();
    timer->TargetSecends(0);  // a new player's first collection: due at once
    timer->Play();
    Step();
    EXPECT_EQ(stops, 2);
}

TEST_F(LuckyCoinTest, ACollectionFeedsTheCountDownAndThePointsRowFillsToThePick) {
    std::vector<std::string> seen;
    collect->_chipSecEvent.AddListener(
        [&](float s) { seen.push_back("seconds " + std::to_string(static_cast<int>(s))); });
    collect->_chipTotalEvent.AddListener([&](platform::Vector3, double chips) {
        seen.push_back("chips " + std::to_string(static_cast<int64_t>(chips)));
    });
    collect->_chip.AddListener([&](double c) { seen.push_back("balance " + std::to_string(static_cast<int64_t>(c))); });
    collect->SetCollect(LuckyCoinTestJson(
        R"({"getChipTotal": 5, "getChipSec": "", "getChipTimes": 1, "chipTotal": 2000, "vip": 0, "chip": 5000000000.7})"));
    EXPECT_EQ(seen, (std::vector<std::string>{"seconds 0", "chips 2000", "balance 5000000000"}));

    int full = 0, notFull = 0;
    points->_OnPointFull.AddListener([&] { ++full; });
    points->_OnNotFull.AddListener([&] { ++notFull; });
    points->_limitPoint = 10;
    points->AddPoint(8);
    points->PointCheck();
    points->AddPoint(9);
    points->PointCheck();
    EXPECT_EQ(notFull, 1);
    EXPECT_EQ(full, 1);
    EXPECT_EQ(points->CurrentPoint(), 9);  // a full row stays at one below its limit
}

TEST_F(LuckyCoinTest, TheCollectsSecondsReachTheCountDownOnlyAsAFloatHoldsThem) {
    std::vector<float> seconds;
    collect->_chipSecEvent.AddListener([&](float s) { seconds.push_back(s); });
    const std::vector<float> none;
    const struct {
        const char* answer;
        std::vector<float> seen;
    } cases[] = {
        {R"({"getChipSec": 3600})", {3600.0f}},
        {R"({"getChipSec": "7200"})", {7200.0f}},  // a number's text
        {R"({"getChipSec": ""})", {0.0f}},         // none: due at once
        {R"({"getChipSec": null})", {0.0f}},       // likewise
        {R"({})", {0.0f}},                         // likewise
        {R"({"getChipSec": 1e300})", none},        // would be an infinite count-down
        {R"({"getChipSec": -1e300})", none},       // likewise
        {R"({"getChipSec": "n/a"})", none},        // no number: the count-down runs on
        {R"({"getChipSec": [5]})", none},          // likewise
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        seconds.clear();
        collect->SetCollect(LuckyCoinTestJson(c.answer));
        EXPECT_EQ(seconds, c.seen);
    }
}

TEST_F(LuckyCoinTest, TheCollectAndThePickPassOnOnlyAChipBalanceTheAnswerCarriesAndTheCycleCountWhole) {
    std::vector<double> collected;
    std::vector<std::optional<double>> picked;
    collect->_chip.AddListener([&](double c) { collected.push_back(c); });
    pick->_OnLuckyCoinPickInfoEvent.AddListener([&](const LuckyCoinPickInfo& i) { picked.push_back(i.chip); });
    for (const auto& c : balance_test::kBalanceAnswerCases) {
        SCOPED_TRACE(c.name);
        collected.clear();
        picked.clear();
        collect->SetCollect(balance_test::WithBalance(Json{{"getChipTotal", 5}}, "chip", c));
        pick->SetPick(1, balance_test::WithBalance(Json{{"chipTotal", 10}}, "chip", c));
        EXPECT_EQ(collected, c.written ? std::vector<double>{*c.written} : std::vector<double>{});
        ASSERT_EQ(picked.size(), 1u);
        EXPECT_EQ(picked[0], c.written);
    }
    std::vector<int64_t> totals;
    collect->_maxChipTotalEvent.AddListener([&](int64_t v) { totals.push_back(v); });
    collect->SetCollect(Json{{"getChipTotal", 3000000000LL}});
    EXPECT_EQ(totals, std::vector<int64_t>{3000000000LL});
}

// A number that is there but none that fits: the collect raises nothing of it (what shows stays, and no
// chips fly without their amount); the pick is taken as failed before any coin turns.
TEST_F(LuckyCoinTest, ANumberThatIsNoFittingOneIsNotRaisedByTheCollectAndFailsThePick) {
    std::vector<std::string> seen;
    collect->_maxChipTotalEvent.AddListener([&](int64_t) { seen.push_back("total"); });
    collect->_chipTimesEvent.AddListener([&](int32_t) { seen.push_back("times"); });
    collect->_chipTotalEvent.AddListener([&](platform::Vector3, double) { seen.push_back("flight"); });
    collect->_vip.AddListener([&](int32_t) { seen.push_back("vip"); });
    pick->_selectCoinIndex.AddListener([&](int32_t) { seen.push_back("select"); });
    pick->_OnLuckyCoinPickInfoEvent.AddListener([&](const LuckyCoinPickInfo&) { seen.push_back("info"); });
    pick->_requestFail.AddListener([&] { seen.push_back("fail"); });
    const Json hostile[] = {Json("lots"), Json(1e300), Json(3000000000LL), Json::array({1})};
    for (const Json& bad : hostile) {
        SCOPED_TRACE(bad.dump());
        const bool number = bad.is_number();
        struct Key {
            const char* key;
            const char* raised;  // what a fitting value raises
            bool fits;
        } keys[] = {{"getChipTotal", "total", bad == Json(3000000000LL)},
                    {"getChipTimes", "times", false},
                    {"chipTotal", "flight", number},
                    {"vip", "vip", false}};
        for (const Key& k : keys) {
            Json answer{{"getChipTotal", 5}, {"getChipTimes", 1}, {"chipTotal", 10}, {"vip", 0}, {"getChipSec", 60}};
            answer[k.key] = bad;
            seen.clear();
            collect->SetCollect(answer);
            const bool raised = std::find(seen.begin(), seen.end(), k.raised) != seen.end();
            EXPECT_EQ(raised, k.fits) << k.key;
            EXPECT_EQ(seen.size(), 4u - (k.fits ? 0u : 1u)) << k.key;  // the others are raised
        }
        for (const char* key : {"chipTotal", "chipDefault", "chipBonus", "vip"}) {
            Json answer{{"chipTotal", 100}, {"chipDefault", 80}, {"chipBonus", 0.25}, {"vip", 1}};
            answer[key] = bad;
            const std::string name = key;
            // the chips are doubles, but 1e300 of them leave no difference or percent that fits
            const bool fits = name != "vip" && bad == Json(3000000000LL);
            seen.clear();
            pick->SetPick(2, answer);
            const std::vector<std::string> want = fits ? std::vector<std::string>{"select", "info"}
                                                       : std::vector<std::string>{"fail"};
            EXPECT_EQ(seen, want) << key;
        }
    }
}

TEST_F(LuckyCoinTest, ThePickShowsTheBonusInPercentOnceAndKeepsTheWinForTheLobby) {
    std::vector<LuckyCoinPickInfo> infos;
    pick->_OnLuckyCoinPickInfoEvent.AddListener([&](const LuckyCoinPickInfo& i) { infos.push_back(i); });
    pick->SetPick(2, LuckyCoinTestJson(R"({"result": [500, "800", 1000, 2000, 5000], "chipTotal": 1250,
        "chipDefault": 1000, "chipBonus": 0.25, "vip": 3, "chip": 9000})"));
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].chipBonus, 25);
    EXPECT_EQ(infos[0].chipValue, 250);
    EXPECT_EQ(infos[0].results[1], "800");

    std::vector<double> plus;
    show->_OnVipPlus.AddListener([&](double v) { plus.push_back(v); });
    show->VipBonus(0.25);
    show->AddVipPlus();
    show->AddVipPlus();  // the same figure again, not 2500
    EXPECT_EQ(plus, (std::vector<double>{25, 25}));

    show->ResultChip(1250);
    show->AddResult();
    EXPECT_EQ(show->Record().Prize, 1250);
    EXPECT_EQ(show->Record().CurrentPoint, 0);
    platform::SceneObject* o = show->sceneObject();
    platform::Object::Destroy(points.get());  // the lobby is left for the pick ...
    Step();
    platform::Object::Destroy(show.get());  // ... whose end keeps its record
    Step();
    // the lobby shows the kept win once: at this visit, not at the next
    std::vector<double> prizes;
    for (int visit = 0; visit < 2; ++visit) {
        auto* lobby = o->AddComponent<LobbyLuckyCoinManager>();
        lobby->_OnPrize.AddListener([&](double p) { prizes.push_back(p); });
        lobby->Initialize();
        platform::Object::Destroy(lobby);
        Step();
    }
    EXPECT_EQ(prizes, (std::vector<double>{1250}));
}

// The coin's own animation: the coin of a number counted from 1 is chosen and clicked; the others, and
// numbers outside the row, are left as they are.
TEST_F(LuckyCoinTest, ACoinsOwnAnimationPlaysTheCoinOfItsNumberCountedFromOne) {
    const auto look = platform::AnimatorController::FromJsonText(R"({"name": "Coin",
      "parameters": [{"name": "Choose", "type": "Int"}, {"name": "Click", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "FaceDown", "states": [
        {"name": "FaceDown", "length": 1, "loop": true, "transitions": [{"to": "Chosen", "conditions": [
          {"parameter": "Click"}, {"parameter": "Choose", "mode": "Equals", "threshold": 1}]}]},
        {"name": "Chosen", "length": 1, "loop": true}]}]})");
    ASSERT_TRUE(look);
    struct Case {
        int32_t index;
        int chosen;  // the coin from 0 that plays, -1 for none
    };
    for (const Case c : {Case{1, 0}, Case{3, 2}, Case{0, -1}, Case{4, -1}, Case{-2, -1}}) {
        show->_coinAni.clear();
        for (int i = 0; i < 3; ++i) {
            auto* coin = platform::SceneObject::Create("Coin")->AddComponent<platform::Animator>();
            coin->setRuntimeAnimatorController(look);
            show->_coinAni.emplace_back(coin);
        }
        Step();
        show->PlayCoinAnimation(c.index);
        Step();
        Step();
        for (int i = 0; i < 3; ++i) {
            const bool played = i == c.chosen;
            EXPECT_EQ(show->_coinAni[i]->GetInteger("Choose"), played ? 1 : 0) << c.index << " coin " << i;
            EXPECT_EQ(show->_coinAni[i]->GetCurrentAnimatorStateInfo(0).IsName("Chosen"), played)
                << c.index << " coin " << i;
        }
    }
}

class LuckyCoinRequestTest : public rpc_test::RpcFixture {};

// The scene hides the collect button for the collect's request and shows it again on a failed collect: a
// collect that the request layer settles without an answer is a failed one, and the next tap sends again.
TEST_F(LuckyCoinRequestTest, ACollectThatEndsWithoutAnAnswerFailsAndMayBeTriedAgain) {
    SignIn();
    auto* request = platform::SceneObject::Create("LuckyCoin")->AddComponent<LobbyLuckyCoinRequest>();
    request->_rpcRequester = rpc_;
    int failed = 0;
    request->_requestFail.AddListener([&failed] { ++failed; });
    Step();
    for (const std::string code : {"406", ""}) {
        SCOPED_TRACE(code);
        failed = 0;
        const size_t sent = http_.count();
        request->Request();
        Step();
        ASSERT_EQ(http_.count(), sent + 1);
        const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, code.empty() ? std::string("not an envelope") : rpc_test::Envelope(code, d));
        Step(3);
        EXPECT_EQ(failed, 1);
    }
    request->Request();
    EXPECT_EQ(http_.count(), 3u);
}

}  // namespace

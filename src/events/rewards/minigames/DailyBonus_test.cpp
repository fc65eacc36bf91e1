/*
 * Feeds JSON answers to the mini-slot's components and checks what they raise, hold and store.
 * Listeners append to local vectors, so a test can tell an event that was not raised from one
 * raised with wrong values. One fixture puts proxy, spin and lobby control on one scene object and
 * deletes the stored result afterwards; the other drives requests through the RPC test kit and
 * counts how often a hidden button is given back. Within a test, the proxy's state and the stored
 * result carry over from call to call, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "events/rewards/minigames/DailyBonusLobbyControl.h"
#include "events/rewards/minigames/DailyBonusLobbySpin.h"
#include "events/rewards/minigames/DailyBonusProxy.h"
#include "events/rewards/minigames/LittleMaryProxy.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "net/http/RpcTestKit.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/JsonText.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/testing/EngineFixture.h"
#include "store/VipLevelUpData.h"

namespace {

using platform::Json;

// A text that does not parse marks the test as failed and prints the text, but the test goes on
// with j as the parser left it.
Json DailyBonusTestJson(const char* text) {
    Json j;
    EXPECT_TRUE(platform::TryParseJson(text, j)) << text;
    return j;
}

TEST(DailyBonusFigures, SymbolIndicesAndAwardFigures) {
    // Only the exact one-letter capitals have an index of their own. Empty, lower-case and longer
    // keys fall back to 0, which is also the index of "A", so 0 does not prove that the symbol was
    // known.
    struct Sym {
        const char* key;
        int32_t index;
    } syms[] = {{"S", 4}, {"K", 3}, {"Q", 2}, {"J", 1}, {"A", 0}, {"", 0}, {"s", 0}, {"SS", 0}};
    for (const auto& s : syms) {
        SCOPED_TRACE(s.key);
        EXPECT_EQ(DailyBonusLobbySpin::GetSymbolIndex(s.key), s.index);
    }
    // The figure is the prize in whole thousands, rounded down: "2500" gives 2 and "999" gives 0.
    // Text that is no number gives 0 too, and 99999999999999 / 1000 = 99999999999 does not fit 32
    // bits, so it stops at 2147483647.
    struct Award {
        const char* gold;
        int32_t figure;
    } awards[] = {{"JACKPOT", 0}, {"2500", 2}, {"999", 0}, {"", 0}, {"abc", 0}, {"99999999999999", 2147483647}};
    for (const auto& a : awards) {
        SCOPED_TRACE(a.gold);
        EXPECT_EQ(DailyBonusLobbyControl::AwardFigure(a.gold), a.figure);
    }
}

class DailyBonusProxyTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // The stored result's key is this uid followed by kSpinDataName, here
        // "u1DailyBonusSpinData". The uid has to stay the same between storing a result and
        // reading it back.
        PlayerPrefsUtility::uid = "u1";
        LoadScene([this](platform::Scene& s) {
            auto* o = s.CreateObject("DailyBonus");
            proxy = o->AddComponent<DailyBonusProxy>();
            spin = o->AddComponent<DailyBonusLobbySpin>();
            control = o->AddComponent<DailyBonusLobbyControl>();
        });
        Step();
    }
    void TearDown() override {
        // Each test of this fixture uses the same key, so a result left behind could be found by
        // the next test and break its checks for an empty store.
        PlayerPrefsUtility::Delete(DailyBonusProxy::kSpinDataName);
        EngineFixture::TearDown();
    }
    platform::Ref<DailyBonusProxy> proxy;
    platform::Ref<DailyBonusLobbySpin> spin;
    platform::Ref<DailyBonusLobbyControl> control;
};

TEST_F(DailyBonusProxyTest, AnEntryWithoutAwardsRaisesNothingAndAFullOneEntersTheGameServer) {
    std::vector<std::string> entered;
    proxy->_OnPrepareGameEntry.AddListener(
        [&](const std::string& uri, const std::string& type) { entered.push_back(uri + " " + type); });
    // A recognisable old address shows that an entry which is not accepted keeps the held one
    // instead of clearing it.
    proxy->gameUri = "http://before";
    // The summary is taken over even though there is no prize table; only the step into the game
    // server depends on the awards.
    proxy->SetEntryData(
        DailyBonusTestJson(R"({"jp": "12345", "vipBonus": 2, "isPremium": true, "gameEndPoint": "https://x.test"})"),
        "normal");
    EXPECT_EQ(proxy->_DailyBonusData().jp, "12345");
    EXPECT_TRUE(proxy->_DailyBonusData().isPremium);
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(proxy->gameUri, "http://before");

    std::vector<std::string> premiumBet, figures;
    // One event per award row: row i's figure goes to listener i, so the three rows of the full
    // entry below need three slots.
    control->_OnAwardData.resize(3);
    for (size_t i = 0; i < 3; ++i)
        control->_OnAwardData[i].AddListener([&figures](int32_t f) { figures.push_back(std::to_string(f)); });
    control->_OnPremiumBet.AddListener([&](const std::string& t) { premiumBet.push_back(t); });
    // The control is connected only now, so the first entry never reached it. From here on, an
    // empty figures vector means that _OnAwardReceive did not get as far as the reels.
    proxy->_OnAwardReceive.AddListener(control.get(), &DailyBonusLobbyControl::SetReelData);
    // a game server address that fails the address check enters nothing
    for (const char* address :
         {"http://game.test", "http://127.attacker.example/", "http://localhost:1@attacker.example/"}) {
        SCOPED_TRACE(address);
        // The answer does carry an award row, so the address alone can be the reason that nothing
        // is entered.
        proxy->SetEntryData(Json{{"gameEndPoint", address}, {"awardList", Json::array({Json{{"winId", 7}}})}},
                            "normal");
        EXPECT_TRUE(entered.empty());
        EXPECT_EQ(proxy->gameUri, "http://before");
        EXPECT_TRUE(figures.empty());
    }
    // The rows differ on purpose: one has a roll of texts, one a roll of numbers, which must come
    // out as texts, and one has no roll at all and still keeps its place in the table.
    proxy->SetEntryData(DailyBonusTestJson(R"({"vipBonus": 1, "gameEndPoint": "https://game.test", "awardList": [
        {"winId": 7, "gold": "JACKPOT", "winType": 3, "roll": ["S", "S", "S"]},
        {"winId": 8, "gold": "2500", "roll": [1, 2]},
        {"winId": 9, "gold": "1000"}]})"),
                        "normal");
    // The listener gets _gameSpinType, "miniGameSpin", as its second argument and not the "normal"
    // that was passed to SetEntryData.
    EXPECT_EQ(entered, (std::vector<std::string>{"https://game.test miniGameSpin"}));
    ASSERT_EQ(proxy->DailyBonusAwardData().size(), 3u);
    EXPECT_EQ(proxy->DailyBonusAwardData()[1].rollList, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(proxy->GetAwardIndex(9), 2);
    EXPECT_EQ(proxy->GetAwardIndex(10), -1);
    // A vipBonus of 1 is a multiplier without any bonus, and the premium bet shows it as "0".
    EXPECT_EQ(premiumBet, (std::vector<std::string>{"0"}));
    EXPECT_EQ(figures, (std::vector<std::string>{"0", "2", "1"}));
}

TEST_F(DailyBonusProxyTest, ASpinResultIsStoredUntilRemovedAndShortRollsShowTheFirstSymbol) {
    proxy->SetResultToData(DailyBonusTestJson(R"({"playerData": {"gold": 1}})"), "normal");  // no data: nothing
    EXPECT_FALSE(proxy->IsSpin());
    EXPECT_TRUE(PlayerPrefsUtility::LoadDataString(DailyBonusProxy::kSpinDataName).empty());

    // The roll has two symbols for three reels, and the amounts are past 2147483647, so a 32-bit
    // step on the way into the record or the store would change them.
    proxy->SetResultToData(DailyBonusTestJson(R"({"data": {"roll": ["K", "Q"], "winId": 8, "winPrize": 6000000000,
        "vipBonus": 2, "vipBonusExtraWin": 0.5, "totalWin": 12000000000, "jp": 9000000000, "winType": "2", "listenType": "0"},
        "marqueeList": ["big win", 7]})"),
                           "normal");
    EXPECT_TRUE(proxy->IsSpin());
    const auto& r = proxy->DailyBonusSpinData();
    EXPECT_EQ(r.roll[2], "");
    EXPECT_EQ(r.totalWin, 12000000000.0);  // past 32 bits
    EXPECT_EQ(r.jp, 9000000000);
    EXPECT_EQ(r.jpType, "");
    EXPECT_EQ(r.vipBonusExtraRate, 0);  // a missing number is none
    EXPECT_EQ(proxy->Marquee(), (std::vector<std::string>{"big win", "7"}));

    std::vector<double> extra;
    spin->_OnVipBonusExtraWin.AddListener([&](double v) { extra.push_back(v); });
    // SetSpinReward hands over the result that SetWinData then works from, so it has to come
    // first. The _awardWinIndex checked below is the result's winId, 8, and not a row of the prize
    // table.
    spin->SetSpinReward(r);
    spin->SetWinData();
    EXPECT_EQ(spin->_awardWinIndex, 8);
    EXPECT_EQ(extra, (std::vector<double>{0}));  // an extra below 1 shows 0

    std::vector<std::string> replayed;
    proxy->_ShowReconnectInfo.AddListener(
        [&](const DailyBonusSpinResponse& s) { replayed.push_back(s.roll[0] + s.roll[1]); });
    // Emptying the copy in memory imitates a restart: the replayed "KQ" and the total can then
    // come only from the stored record.
    proxy->_DailyBonusSpinData = {};
    proxy->CheckSpinResult();
    EXPECT_EQ(replayed, (std::vector<std::string>{"KQ"}));
    EXPECT_EQ(proxy->DailyBonusSpinData().totalWin, 12000000000.0);

    proxy->RemoveDailyBonusSpinData();
    proxy->CheckSpinResult();
    EXPECT_EQ(replayed.size(), 1u);

    // Written past the utility, so the key is put together by hand. With a wrong key the record
    // would merely be missing, and the check would pass without a damaged record ever being read.
    platform::PlayerPrefs::SetString(PlayerPrefsUtility::uid + DailyBonusProxy::kSpinDataName, "{not json");
    proxy->CheckSpinResult();  // a damaged record reads as absent
    EXPECT_EQ(replayed.size(), 1u);
}

// A purchase's record rolls the gold machine only when it carries a mini-game result with a roll: a plain
// purchase (no map) and a map without "data" (refused, logged) leave the machine and the stored result alone.
TEST_F(DailyBonusProxyTest, APurchaseRollsTheGoldMachineOnlyWithAMiniGameResult) {
    auto* gate = proxy->sceneObject()->AddComponent<DailyBonusDownloadCtrl>();
    std::vector<int32_t> rolled;
    // The gold machine takes part through two lists: this one receives the result,
    // _DailyBonusRollTypes starts the roll. Both are watched, since a refused purchase must reach
    // neither.
    proxy->_DailyBonusSetSpinTypes.push_back({"gold", {}});
    proxy->_DailyBonusSetSpinTypes.back().invoke.AddListener(
        [&](const DailyBonusSpinResponse& r) { rolled.push_back(r.winId); });
    int pressed = 0;
    proxy->_DailyBonusRollTypes.push_back({"gold", {}});
    proxy->_DailyBonusRollTypes.back().invoke.AddListener([&] { ++pressed; });

    VipLevelUpData purchase;
    gate->RollTheGoldMiniGame(purchase);  // a purchase of gold alone
    EXPECT_TRUE(errors().empty());
    // Here "data" is there but is an array, so no roll can be found in it. Unlike the plain
    // purchase above, this one logs an error.
    purchase.miniGameResult = DailyBonusTestJson(R"({"playerData": {"gold": 5}, "data": [1]})");
    gate->RollTheGoldMiniGame(purchase);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("no roll"), std::string::npos) << errors()[0];
    EXPECT_TRUE(rolled.empty());
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(PlayerPrefsUtility::LoadDataString(DailyBonusProxy::kSpinDataName).empty());

    // a result whose numbers do not fit rolls nothing either
    purchase.miniGameResult = DailyBonusTestJson(R"({"data": {"roll": ["K", "K", "K"], "winId": "two", "totalWin": 50000}})");
    gate->RollTheGoldMiniGame(purchase);
    EXPECT_TRUE(rolled.empty());
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(PlayerPrefsUtility::LoadDataString(DailyBonusProxy::kSpinDataName).empty());

    purchase.miniGameResult =
        DailyBonusTestJson(R"({"data": {"roll": ["K", "K", "K"], "winId": 2, "totalWin": 50000}})");
    gate->RollTheGoldMiniGame(purchase);
    // Neither counter was reset since the start, so a single 2 and a single press also confirm
    // that the earlier purchases added nothing.
    EXPECT_EQ(rolled, (std::vector<int32_t>{2}));
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(
        PlayerPrefsUtility::LoadDataString(DailyBonusProxy::kSpinDataName).empty());  // shown again after a restart
}

// A number that is there but none that fits: a row of the prize table keeps its place, empty; a count of
// the entry keeps the one held; a spin's result is refused as one without "data" (nothing stored or shown).
TEST_F(DailyBonusProxyTest, ANumberThatIsNoFittingOneEmptiesItsRowKeepsTheHeldCountOrRefusesTheResult) {
    // A text, a double far beyond any integer type, an integer past 2147483647 that still fits 64
    // bits, and an array.
    const Json hostile[] = {Json("seven"), Json(1e300), Json(3000000000LL), Json::array({1})};
    std::vector<int32_t> shown;
    proxy->_DailyBonusSetSpinTypes.push_back({"normal", {}});
    proxy->_DailyBonusSetSpinTypes.back().invoke.AddListener(
        [&](const DailyBonusSpinResponse& r) { shown.push_back(r.winId); });
    for (const Json& bad : hostile) {
        SCOPED_TRACE(bad.dump());
        const Json good{{"miniGameCd", 30}, {"miniGameAdCd", 60}, {"vip", 3}, {"vipBonus", 2}, {"gameEndPoint", "https://game.test"}};
        // The good entry comes first in each round, so that 30, 60, 3 and 2 are the held values
        // which the spoilt answer must not change.
        proxy->SetEntryData(good, "normal");
        for (const char* key : {"miniGameCd", "miniGameAdCd", "vip", "vipBonus"}) {
            Json answer = good;
            answer[key] = bad;
            proxy->SetEntryData(answer, "normal");
            const DailyBonusData& held = proxy->_DailyBonusData();
            EXPECT_EQ(std::vector<int32_t>({held.miniGameCd, held.miniGameAdCd, held.vip, held._vipBonus}),
                      std::vector<int32_t>({30, 60, 3, 2}))
                << key;
        }
        for (const char* key : {"winId", "winType"}) {
            Json row{{"winId", 5}, {"winType", 1}, {"gold", "5000"}, {"roll", {"A", "A", "A"}}};
            row[key] = bad;
            Json answer = good;
            // The first row is sound and must still be found at 0: one spoilt row may not shift or
            // empty its neighbour.
            answer["awardList"] = Json::array({Json{{"winId", 4}, {"gold", "100"}}, row});
            proxy->SetEntryData(answer, "normal");
            ASSERT_EQ(proxy->DailyBonusAwardData().size(), 2u);
            const DailyBonusAwardData& empty = proxy->DailyBonusAwardData()[1];
            EXPECT_EQ(empty.Index, 1);
            EXPECT_EQ(empty.goldType, "") << key;
            EXPECT_TRUE(empty.rollList.empty()) << key;
            // The id is gone even when only winType was spoilt: the row is emptied as a whole, not
            // field by field.
            EXPECT_EQ(proxy->GetAwardIndex(5), -1) << key;
            EXPECT_EQ(proxy->GetAwardIndex(4), 0);
        }
        for (const char* key : {"winId", "winPrize", "vipBonus", "vipBonusExtraRate", "vipBonusExtraWin", "totalWin", "jp"}) {
            Json data{{"roll", {"K", "K", "K"}}, {"winId", 2}, {"winPrize", 500}, {"totalWin", 500}, {"jp", 9}};
            data[key] = bad;
            // the amounts are doubles, the jackpot 64 bits: 3000000000 fits both
            const std::string name = key;
            const bool amount = name != "winId" && name != "vipBonus" && name != "jp";
            // An amount only has to be a number, so 1e300 is accepted as totalWin but refused as
            // jp. For winId and vipBonus all four values fail, 3000000000 included, as they are
            // 32-bit.
            const bool fails = amount ? !bad.is_number() : !(name == "jp" && bad == Json(3000000000LL));
            // A result accepted for the previous key would still be stored and listed, and would
            // make a refusal look like a success.
            PlayerPrefsUtility::Delete(DailyBonusProxy::kSpinDataName);
            shown.clear();
            EXPECT_EQ(proxy->SetResultToData(Json{{"data", data}}, "normal"), !fails) << key;
            EXPECT_EQ(shown.size(), fails ? 0u : 1u) << key;
            EXPECT_EQ(PlayerPrefsUtility::LoadDataString(DailyBonusProxy::kSpinDataName).empty(), fails) << key;
        }
    }
    // a result without a multiplier has none: the premium's share of the prize is nothing
    ASSERT_TRUE(proxy->SetResultToData(Json{{"data", {{"winId", 2}, {"winPrize", 500}}}}, "normal"));
    // The 1 is set while the answer is read; the record's own default for premium is 0.
    EXPECT_EQ(proxy->DailyBonusSpinData().premium, 1);
}

class MiniGameRequestTest : public rpc_test::RpcFixture {};

// The scene hides a spin or continuation button before its request: one that ends with neither a result
// nor an error (the request layer settled it) gives the button back once, and one that is answered does not.
TEST_F(MiniGameRequestTest, ASpinThatEndsWithoutAnAnswerGivesItsButtonBack) {
    SignIn();
    platform::SceneObject* object = platform::SceneObject::Create("MiniGames");
    auto* daily = object->AddComponent<DailyBonusProxy>();
    auto* mary = object->AddComponent<LittleMaryProxy>();
    daily->_RpcRequester = rpc_;
    mary->_RpcRequester = rpc_;
    // The end point is set by hand, so both services can send without an entry answer first.
    daily->gameUri = mary->gameUri = "https://game.test";
    Step();
    // Wraps each request behind one signature, so that the same endings can be run against all of
    // them.
    struct Send {
        const char* name;
        std::function<void(std::function<void()>)> send;
    } sends[] = {{"the daily bonus spin", [daily](auto back) { daily->Spin(std::move(back)); }},
                 {"the daily bonus continuation", [daily](auto back) { daily->FinishAd(std::move(back)); }},
                 {"Little Mary's spin", [mary](auto back) { mary->Spin(std::move(back)); }}};
    struct End {
        std::string code;  // empty: an answer that does not decode
        // How often the callback must have run in total, so a button given back twice fails as
        // well.
        int backs;
    } ends[] = {{"", 1}, {"406", 1}, {"397.002", 0}};
    for (const Send& s : sends)
        for (const End& e : ends) {
            SCOPED_TRACE(std::string(s.name) + " " + e.code);
            int backs = 0;
            s.send([&backs] { ++backs; });
            Step();
            EXPECT_EQ(backs, 0);
            // The answer has to carry the "d" of the request it belongs to, so it is read from the
            // URL after the step that sends it.
            const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
            http_.Answer(200, e.code.empty() ? std::string("not an envelope") : rpc_test::Envelope(e.code, d));
            Step(3);
            EXPECT_EQ(backs, e.backs);
        }
    // a spin answered with a result that cannot be shown gives the button back too; one with a result does not
    struct Answered {
        Json data;
        int backs;
    } answers[] = {{Json{{"winId", "seven"}, {"chip", "lots"}}, 1}, {Json{{"winId", 2}, {"chip", 3}}, 0}};
    // The continuation, sends[1], is left out because these answers are built for the play path.
    // The second answer has no roll and still counts as a result.
    for (const Send& s : {sends[0], sends[2]})
        for (const Answered& a : answers) {
            SCOPED_TRACE(std::string(s.name) + " " + a.data.dump());
            int backs = 0;
            s.send([&backs] { ++backs; });
            Step();
            const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
            http_.Answer(200, rpc_test::Envelope("200", d, "/api/game/play", Json{{"data", a.data}}));
            Step(3);
            EXPECT_EQ(backs, a.backs);
        }
}

}  // namespace

// Every collect that writes the player's balances from its answer: a balance the answer carries as a
// number is written whole; one it leaves out, sends as null or as another kind keeps the held one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "events/rewards/collect/KelvoLottery.h"
#include "events/rewards/collect/StampAlbum.h"
#include "events/rewards/minigames/DailyBonusProxy.h"
#include "events/rewards/minigames/LittleMaryProxy.h"
#include "events/rewards/timed/MoneyBagProxy.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/BalanceAnswerCases.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

// Puts the player and the six collecting components on one scene object. The tests hand built
// answers straight to the collect methods and then read the player's balances or the events
// raised.
class CollectBalancesTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // The uid is set before the scene creates the components, so none of them can wake under
        // the uid of an earlier test.
        PlayerPrefsUtility::uid = "collect1";
        LoadScene([this](platform::Scene& s) {
            platform::SceneObject* o = s.CreateObject("Collects");
            player = o->AddComponent<PlayerProxy>();
            littleMary = o->AddComponent<LittleMaryProxy>();
            dailyBonus = o->AddComponent<DailyBonusProxy>();
            moneyBag = o->AddComponent<MoneyBagProxy>();
            stamps = o->AddComponent<StampAlbumCollectProxy>();
            album = o->AddComponent<StampAlbumProxy>();
            lottery = o->AddComponent<KelvoLotteryProxy>();
        });
        Step();
    }
    void TearDown() override {
        // The spin records of these two proxies are deleted so that nothing stored by one test is
        // found by the next.
        PlayerPrefsUtility::Delete(LittleMaryProxy::kSpinDataName);
        PlayerPrefsUtility::Delete(DailyBonusProxy::kSpinDataName);
        EngineFixture::TearDown();
    }
    platform::Ref<PlayerProxy> player;
    platform::Ref<LittleMaryProxy> littleMary;
    platform::Ref<DailyBonusProxy> dailyBonus;
    platform::Ref<MoneyBagProxy> moneyBag;
    platform::Ref<StampAlbumCollectProxy> stamps;
    platform::Ref<StampAlbumProxy> album;
    platform::Ref<KelvoLotteryProxy> lottery;
};

// Maps the key of an answer to the player's getter; "diamond" is read through Ticket(). A key not
// named here falls through to Gem(), so a new balance needs its own line or its cases would
// compare the gems.
double Balance(const PlayerProxy& p, const std::string& key) {
    if (key == "gold") return p.Gold();
    if (key == "chip") return p.Chip();
    if (key == "diamond") return p.Ticket();
    if (key == "ePoint") return p.EPoint();
    return p.Gem();
}

TEST_F(CollectBalancesTest, ABalanceIsWrittenWholeOnlyWhenTheAnswerCarriesItAsANumber) {
    // One collect under test: a name for the trace, the balance keys it writes, and a call that
    // wraps the given balances in the answer shape this collect reads.
    struct Writer {
        const char* name;
        std::vector<const char*> keys;
        std::function<void(const Json&)> collect;
    };
    const Json spin = {{"id", "c1"}, {"roll", {"K", "Q"}}, {"winId", 8}};
    std::vector<double> bagGold;
    // The bag's gold is not among the keys checked through Balance: it comes out as an event, so
    // the amounts are gathered here for the last loop.
    moneyBag->_OnCollectGold.AddListener([&](double g) { bagGold.push_back(g); });
    const Writer writers[] = {
        {"little mary", {"gold", "chip", "diamond"},
         [&](const Json& a) { littleMary->SetResultToData(Json{{"data", spin}, {"playerData", a}}); }},
        {"daily bonus", {"gold", "diamond"},
         [&](const Json& a) { dailyBonus->SetResultToData(Json{{"data", spin}, {"playerData", a}}, "normal"); }},
        {"money bag", {"diamond", "ePoint", "gem"},
         [&](const Json& a) { moneyBag->SetCollect(Json{{"playerInfo", a}}); }},
        {"stamp album", {"gold", "diamond", "ePoint", "gem"},
         [&](const Json& a) { stamps->SetCollect(Json{{"playerInfo", a}}); }},
        // these two carry the diamonds under a key of their own, at the top of the answer
        {"stamp change", {"diamond"},
         [&](const Json& a) {
             // The diamonds are copied over only when the case has the key, so that an absent
             // balance stays absent instead of turning into a null one.
             Json answer = Json::object();
             if (a.contains("diamond")) answer["playerDiamonds"] = a["diamond"];
             album->SetTextureChange(nullptr, 1, answer);
         }},
        {"lottery bet", {"diamond"}, [&](const Json& a) { lottery->SetBet(a); }},
    };
    for (const auto& w : writers) {
        for (const char* key : w.keys) {
            for (const auto& c : balance_test::kBalanceAnswerCases) {
                SCOPED_TRACE(std::string(w.name) + " " + key + ": " + c.name);
                // Each balance is put back to kHeld before every case; otherwise a value written
                // by the case before could pass for one that was kept.
                for (const char* k : {"gold", "chip", "diamond", "ePoint", "gem"}) {
                    Json held = {{k, balance_test::kHeld}};
                    player->SetPlayerAssets(held);
                }
                w.collect(balance_test::WithBalance(Json::object(), key, c));
                EXPECT_EQ(Balance(*player, key), balance_test::Expected(c));
            }
        }
    }
    // the bag's gold counts up on its show: passed on whole, or not at all
    for (const auto& c : balance_test::kBalanceAnswerCases) {
        SCOPED_TRACE(std::string("money bag gold: ") + c.name);
        // Cleared so that each case sees its own events. Comparing the whole vector also catches a
        // repeated event: a written case expects exactly one amount, the others none.
        bagGold.clear();
        moneyBag->SetCollect(Json{{"playerInfo", balance_test::WithBalance(Json::object(), "gold", c)}});
        EXPECT_EQ(bagGold, c.written ? std::vector<double>{*c.written} : std::vector<double>{});
    }
}

// The number lists of these answers: an entry beyond 32 bits is no number of theirs.
TEST_F(CollectBalancesTest, ANumberListEntryBeyond32BitsIsNotCast) {
    // 2147483648 is one more than the largest 32-bit integer, and 1e300 and -3e9 lie outside the
    // range too, so only the 7 at index 1 fits.
    const Json numbers = Json::array({2147483648LL, 7, 1e300, -3e9});
    std::vector<int32_t> bet;
    lottery->_OnMyBet.AddListener([&](const std::vector<int32_t>& v) { bet = v; });
    lottery->SetBet(Json{{"betNumber", numbers}});
    EXPECT_EQ(bet, std::vector<int32_t>{7});  // skipped, as a value that is no number is
    // Unlike the bet list, the bar's two lists put a 0 where an entry does not fit, so four
    // entries stay four and the 7 is still at index 1.
    const StampAlbumData read = album->ReadAlbum(Json{{"barInfo", {{"stage", numbers}, {"award", numbers}}}});
    EXPECT_EQ(read.collectBarData.stage, (std::vector<int32_t>{0, 7, 0, 0}));  // each keeps its place
    EXPECT_EQ(read.collectBarData.award, (std::vector<int32_t>{0, 7, 0, 0}));
}

}  // namespace

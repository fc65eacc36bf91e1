/*
 * Drives the wheel's manager, spin request, tier buttons, rank board and ring motion as live
 * components in a small scene. No test sends a request: JSON answers are handed straight to the
 * methods that read them, and the results are taken from raised events and public fields. The
 * fixture builds the scene and loads one small prize table before each test, so the tests share
 * the expected titles, stops and the bet of 100.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "events/rewards/minigames/LuckyWheelManager.h"
#include "events/rewards/minigames/LuckyWheelRequests.h"
#include "events/rewards/minigames/RankBoard.h"
#include "events/rewards/minigames/WagerManager.h"
#include "events/rewards/minigames/WheelRollController.h"
#include "foundation/state/BalanceAnswerCases.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/data/JsonText.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// A text that does not parse marks the test as failed and prints itself, but the test runs on with
// whatever the value then holds.
Json LuckyWheelTestJson(const char* text) {
    Json j;
    EXPECT_TRUE(platform::TryParseJson(text, j)) << text;
    return j;
}

// Degrees on the 0..360 scale.
float LuckyWheelTestUnit(float degrees) {
    // fmod keeps the sign of its input, hence the correction on the next line: -90 stays -90 and
    // becomes 270, while 450 gives 90 at once.
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// One scene object carries the player, manager, spin, tier buttons and board. The roll sits on an
// object of its own, because it turns that object's transform.
class LuckyWheelTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // The stored tier outlives a scene, so one left behind by an earlier test would change the
        // button that Initialze picks. TearDown removes it again for the tests that follow.
        platform::PlayerPrefs::DeleteKey(WagerManager::kDiamondLevelKey);
        LoadScene([this](platform::Scene& s) {
            platform::SceneObject* o = s.CreateObject("LuckyWheel");
            player = o->AddComponent<PlayerProxy>();
            manager = o->AddComponent<LuckyWheelManager>();
            spin = o->AddComponent<WheelSpinRequest>();
            wager = o->AddComponent<WagerManager>();
            board = o->AddComponent<RankBoardManager>();
            platform::SceneObject* ring = s.CreateObject("Ring");
            roll = ring->AddComponent<WheelRollController>();
            roll->_wheelPanel = ring->transform();
        });
        Step();
        // one tier of bet 100: outer cells 0..7 (3 on the board), inner 0..3, core 0..7
        manager->SetLuckyWheelAwardList(LuckyWheelTestJson(R"({"data": {"virtual": {
            "100": {"1": [{"title": "1000", "index": 3}, {"title": "LUCKY", "index": 5}, {"title": "nowhere"}],
                    "2": [{"title": "5000", "index": 2, "onBoard": true}],
                    "3": [{"title": "Car", "index": 7, "onBoard": true, "isSN": true, "level": 1}]},
            "x100": {"1": [{"title": "9", "index": 0}]},
            "200": {"1": []}}}})"));
    }
    void TearDown() override {
        platform::PlayerPrefs::DeleteKey(WagerManager::kDiamondLevelKey);
        EngineFixture::TearDown();
    }
    platform::Ref<PlayerProxy> player;
    platform::Ref<LuckyWheelManager> manager;
    platform::Ref<WheelSpinRequest> spin;
    platform::Ref<WagerManager> wager;
    platform::Ref<RankBoardManager> board;
    platform::Ref<WheelRollController> roll;
};

TEST_F(LuckyWheelTest, TiersAreReadByTheirDecimalKeysOnly) {
    // The tier "200" counts although its outer ring is empty, so a tier depends on its key and not
    // on having cells.
    ASSERT_EQ(manager->LuckyWheelPrizeDataAllList.size(), 2u);  // "x100" is no bet
    EXPECT_EQ(manager->LuckyWheelPrizeDataAllList[0].bet, 100);
    EXPECT_EQ(manager->LuckyWheelPrizeDataAllList[1].bet, 200);
    const auto& outer = manager->LuckyWheelPrizeDataAllList[0]._dataList;
    ASSERT_EQ(outer.size(), 2u);  // the cell without an index is left out
    EXPECT_FALSE(outer[0].isLucky);
    // The cell titled "LUCKY" is the one that leads on to the inner ring.
    EXPECT_TRUE(outer[1].isLucky);
    EXPECT_EQ(outer[0].level, 0);  // no "level": 0
    EXPECT_EQ(manager->CurrentBet(), 100);
    // Two tiers make 0 and 1 the valid indexes, so the call must leave the current one at 0.
    manager->ChangeWheelType(5);  // past the last tier: nothing
    EXPECT_EQ(manager->CurWheelIndex(), 0);
}

TEST_F(LuckyWheelTest, TheStopsNameThePrizeAndWhichWheelsTurn) {
    // A stop of -1 means that the wheel does not turn. With {5, 2, -1} outer cell 5 is "LUCKY", so
    // the prize is inner cell 2, "5000", whose onBoard flag gives RankUpdate 1. With {5, 2, 7} the
    // core stop takes over and names "Car", the one cell marked isSN and the one case with target
    // frame 2.
    struct Case {
        const char* name;
        std::vector<int32_t> stops;
        const char* prize;
        int32_t outerLucky, innerLucky, rankUpdate, targetFrame;
        std::vector<std::string> core;  // the core data raised
    } cases[] = {
        {"the outer ring only", {3, -1, -1}, "1000", 0, 0, 0, 1, {}},
        {"on to the inner ring", {5, 2, -1}, "5000", 1, 0, 1, 1, {}},
        {"on to the core wheel", {5, 2, 7}, "Car", 1, 1, 1, 2, {"Car"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> core;
        int plays = 0;
        // The listeners capture locals of this pass by reference while the manager lives on into
        // the next, so both are removed before the pass ends.
        const int a = manager->_OnCoreWheelDataSet.AddListener(
            [&](const std::string& title, const CollectRewardDataRef&) { core.push_back(title); });
        const int b = manager->_OnCoreWheelPlay.AddListener([&] { ++plays; });
        manager->SetPrizeIndex(c.stops);
        // Comes after SetPrizeIndex, because the title it raises belongs to the stops that were
        // just set.
        manager->SetCoreWheelData(std::make_shared<CollectRewardData>());
        manager->_OnCoreWheelDataSet.RemoveListener(a);
        manager->_OnCoreWheelPlay.RemoveListener(b);
        // An ASSERT, since the next line reads through the pointer.
        ASSERT_NE(manager->PrizeHit(), nullptr);
        EXPECT_EQ(manager->PrizeHit()->title, c.prize);
        EXPECT_EQ(manager->WheelInt("OuterLucky"), c.outerLucky);
        EXPECT_EQ(manager->WheelInt("InnerLucky"), c.innerLucky);
        EXPECT_EQ(manager->WheelInt("RankUpdate"), c.rankUpdate);
        EXPECT_EQ(manager->WheelInt("TargetFrame"), c.targetFrame);
        EXPECT_EQ(core, c.core);
        EXPECT_EQ(plays, 1);  // the core wheel plays in every case
    }
}

TEST_F(LuckyWheelTest, TheLegacyTextRingWritesItsCellsAndRollsToACellOfThePrize) {
    // eight cell positions with texts and pictures; the ring's roll is the outer one
    std::vector<platform::Text*> texts;
    for (int i = 0; i < 8; ++i) {
        platform::SceneObject* cell = platform::SceneObject::Create("Cell" + std::to_string(i));
        texts.push_back(cell->AddComponent<platform::Text>());
        cell->AddComponent<platform::Image>();
        manager->_wheelItems.emplace_back(cell->transform());
    }
    // Joins the manager to the fixture's ring, so the cell chosen for a prize can be read from the
    // roll's _index.
    manager->_wheelRollController = roll;
    manager->_bigWinImages = {platform::Sprite::Create("Big100", 10, 10), platform::Sprite::Create("Big1000", 10, 10)};
    manager->_bigWinRankText = {"Rank 100", "Rank 1000"};
    auto* rank = platform::SceneObject::Create("BigRank")->AddComponent<platform::Text>();
    manager->_bigRank = platform::Ref<platform::Text>(rank);
    manager->Set_100_TicketPrizes({});
    manager->Set_1000_TicketPrizes({});
    // The empty list passed in leaves a full ring, each cell holding "500k".
    EXPECT_EQ(manager->_1000_TicketPrizes, std::vector<std::string>(LuckyWheelManager::kLegacyRingSize, "500k"));
    // Being the single "20k" on the ring, cell 3 is the one possible target for a prize of 20000,
    // which makes the index check below exact.
    manager->_1000_TicketPrizes[3] = "20k";  // one other prize on the ring
    // The argument 1 picks the second entry of both lists, "Big1000" and "Rank 1000".
    manager->SetPrizeTextsToItems(1);
    std::vector<std::string> shown;
    for (auto* t : texts) shown.push_back(t->text());
    // Cells 0 and 4 have no text because they show the big prize's picture, which the next loop
    // checks.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "500k", "500k", "20k", "", "500k", "500k", "500k"}));
    for (int big : {0, 4})
        EXPECT_EQ(manager->_wheelItems[static_cast<size_t>(big)]->GetComponent<platform::Image>()->sprite()->name(),
                  "Big1000");
    EXPECT_EQ(rank->text(), "Rank 1000");
    EXPECT_EQ(manager->_prizeArray, manager->_1000_TicketPrizes);

    // the big prize marks the rank board; another prize rolls to a cell that shows it
    manager->GetBigPrize();
    // The big prize's text "500k" is read back as 500 thousands.
    EXPECT_DOUBLE_EQ(manager->LegacyPrize(), 500000);
    EXPECT_EQ(manager->WheelInt("RankUpdate"), 1);
    EXPECT_EQ(manager->WheelInt("Reward"), 2);
    // 20000 is matched to the cell text "20k", so the roll goes to cell 3. The rank mark set by
    // the big prize has to be cleared again.
    manager->SetPrizeTest(20000);
    EXPECT_EQ(manager->WheelInt("RankUpdate"), 0);
    EXPECT_EQ(manager->WheelInt("Reward"), 1);
    EXPECT_EQ(roll->_index, 3);
    EXPECT_EQ(roll->_prizeCount, LuckyWheelManager::kLegacyRingSize);
    manager->SetPrizeTest(1e300);  // a prize beyond any whole count of thousands: no cell shows it, the roll stays
    EXPECT_EQ(roll->_index, 3);

    // the cells' order turns round; the sample tiers replace the server's
    platform::Transform* first = manager->_wheelItems.front().get();
    // The first transform is remembered by its address, so the check proves that the same cell
    // moved to the end.
    manager->ReverseWheelItem();
    EXPECT_EQ(manager->_wheelItems.back().get(), first);
    manager->SetFakeData();
    ASSERT_EQ(manager->LuckyWheelPrizeDataAllList.size(), 6u);
    EXPECT_EQ(manager->LuckyWheelPrizeDataAllList[4].bet, 20);
    EXPECT_TRUE(manager->LuckyWheelPrizeDataAllList[4].isSN);
    ASSERT_EQ(manager->LuckyWheelPrizeDataAllList[4]._dataList.size(), 16u);
    EXPECT_EQ(manager->LuckyWheelPrizeDataAllList[4]._dataList[3].title, "6000K");
}

TEST_F(LuckyWheelTest, TheExtraAwardTypesBuildTheirRewards) {
    // "before" in the second column means that SetSpin left the manager's award type alone. That
    // holds for type 1, which still builds a record, and for type 9, which lies outside 1..6 and
    // builds none.
    struct Case {
        int32_t awardType;
        const char* awardTypeAfter;  // the manager's award type after the spin
        bool reward;                 // a reward record is raised with _winAward
    } cases[] = {{0, "chip", false}, {1, "before", true}, {2, "diamond", true}, {3, "ePoint", true},
                 {4, "gem", true},   {5, "prop", true},   {6, "texture", true}, {9, "before", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.awardType);
        // Puts the marker back for each case, otherwise the type set by the case before would be
        // taken for an untouched one.
        manager->SetAwardType("before");
        std::vector<CollectRewardDataRef> awards, core;
        const int a = spin->_winAward.AddListener([&](const CollectRewardDataRef& r) { awards.push_back(r); });
        const int b = spin->_winCoreReward.AddListener([&](const CollectRewardDataRef& r) { core.push_back(r); });
        // The amount 30.9 shows that a record takes the whole part, 30. The chips of 500 make the
        // main prize "chip" whatever the extra award is.
        spin->SetSpin(Json{{"gameData", Json::array({Json{{"index", {3, nullptr, nullptr}},
                                                          {"chip", 500},
                                                          {"awardType", c.awardType},
                                                          {"awardAmount", 30.9},
                                                          {"awardId", "p1"}}})}});
        spin->_winAward.RemoveListener(a);
        spin->_winCoreReward.RemoveListener(b);
        EXPECT_EQ(manager->_awardType, c.awardTypeAfter);
        EXPECT_EQ(awards.size(), c.reward ? 1u : 0u);
        ASSERT_EQ(core.size(), 1u);  // the core wheel's reward, an empty one when none was built
        if (c.awardType == 1) EXPECT_EQ(core[0]->PremiumDays, 30);
        if (c.awardType == 2) EXPECT_EQ(core[0]->Ticket, 30);
        // The main prize's type is kept apart from the award's type, so no award type may change
        // it.
        EXPECT_EQ(manager->_rewardTypeGetString, "chip");
    }
}

TEST_F(LuckyWheelTest, ASpinAnswersPrizeAndBalancesAndOnlyAnExtraAwardEntersThePremiumBoard) {
    // One list collects several events, so the comparison checks their order as well as their
    // values.
    std::vector<std::string> seen;
    spin->_winReal.AddListener([&](const std::string& t) { seen.push_back("real " + t); });
    spin->_SetOnBoard.AddListener(
        [&](const std::string& t, int64_t at) { seen.push_back("board " + t + " " + std::to_string(at)); });
    spin->_OnWinIndexArr.AddListener([&](const std::vector<int32_t>& s) {
        seen.push_back("stops " + std::to_string(s[0]) + "," + std::to_string(s[1]) + "," + std::to_string(s[2]));
    });
    spin->_OnDiamondSpent.AddListener([&](double d) { seen.push_back("spent " + std::to_string(static_cast<int>(d))); });
    // With chip and gold both 0 the prize is the text in "lang". The chip balance of 6000000000
    // does not fit 32 bits and must arrive whole.
    spin->SetSpin(LuckyWheelTestJson(R"({"gameData": [{"index": [5, 2, null], "chip": 0, "gold": 0, "lang": "A trip",
        "onBoard": true, "timestamp": 1767225600, "awardAmount": 0}], "playerData": {"gold": 1, "chip": 6000000000, "diamond": 40}})"));
    // The null stop arrives as -1, and the cost of 100 is the bet of the fixture's first tier. The
    // cost comes last because SetSpin reaches the balances after the prize and the board.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"stops 5,2,-1", "real A trip", "board A trip 1767225600", "spent 100"}));
    EXPECT_EQ(manager->_rewardTypeGetString, "entity");
    EXPECT_TRUE(board->_premiumPlayerRankList.empty());  // no extra award: no premium row
    EXPECT_EQ(spin->_chip, 6000000000.0);

    seen.clear();
    // The same big prize, now with an extra award of 3, which is what lets the row in.
    spin->SetSpin(LuckyWheelTestJson(R"({"gameData": [{"index": [5, 2, 7], "chip": 100, "lang": "Car",
        "onBoard": true, "timestamp": 5, "awardType": 2, "awardAmount": 3}]})"));
    ASSERT_EQ(board->_premiumPlayerRankList.size(), 1u);
    // The row names the text in "lang", although the main prize of this spin is 100 chips.
    EXPECT_EQ(board->_premiumPlayerRankList[0].award, "Car");
    spin->SetSpin(LuckyWheelTestJson(R"({"playerData": {"diamond": 1}})"));  // no "gameData": the balances only
    EXPECT_EQ(spin->_heartDiamond, 1);

    // a stop beyond 32 bits reaches no wheel, as a null one does: never wrapped into a stop
    seen.clear();
    // 4294967298 is 2 to the power 32 plus 2, so cutting it to 32 bits would give the real cell 2.
    // The last value is one more than a signed 64-bit number can hold.
    spin->SetSpin(LuckyWheelTestJson(R"({"gameData": [{"index": [4294967298, 3000000000, 9223372036854775808]}]})"));
    ASSERT_FALSE(seen.empty());
    // Only the front is compared: with no chips or gold the spin also raises a real prize after
    // the stops.
    EXPECT_EQ(seen.front(), "stops -1,-1,-1");
}

// A number that is there but none that fits: a spin's result is refused before any of it shows (the spin
// fails, so its button comes back), a ring's cell and a board's row are left out.
TEST_F(LuckyWheelTest, ANumberThatIsNoFittingOneFailsTheSpinOrLeavesItsCellOrRowOut) {
    std::vector<std::string> seen;
    spin->_OnWinIndexArr.AddListener([&](const std::vector<int32_t>&) { seen.push_back("stops"); });
    spin->_success.AddListener([&] { seen.push_back("success"); });
    spin->_OnSpinFail.AddListener([&] { seen.push_back("fail"); });
    // A text, a number beyond any integer type, a whole number beyond 32 bits and an object.
    const Json hostile[] = {Json("much"), Json(1e300), Json(3000000000LL), Json::object({{"n", 1}})};
    for (const Json& bad : hostile) {
        SCOPED_TRACE(bad.dump());
        for (const char* key : {"chip", "gold", "awardAmount", "awardType", "timestamp", "level"}) {
            // All fields are good here and one is replaced per pass, so a wrong outcome points to
            // that key.
            Json game{{"index", {3, -1, -1}}, {"chip", 100}, {"awardType", 2}, {"awardAmount", 3}, {"level", 1}};
            game[key] = bad;
            const std::string name = key;
            // the amounts are doubles, the time 64 bits: 3000000000 fits both, 1e300 the amounts
            const bool amount = name == "chip" || name == "gold" || name == "awardAmount";
            // 1e300 fits the three amounts but not the timestamp. 3000000000 fits the amounts and
            // the timestamp but neither awardType nor level.
            const bool fits = amount ? bad.is_number() : name == "timestamp" && bad == Json(3000000000LL);
            seen.clear();
            spin->SetSpin(Json{{"gameData", Json::array({game})}, {"playerData", {{"diamond", 1}}}});
            // A refused result returns before the balances, so "fail" must stand alone, without
            // stops and without success, although "playerData" is present.
            const std::vector<std::string> want = fits ? std::vector<std::string>{"stops", "success"}
                                                       : std::vector<std::string>{"fail"};
            EXPECT_EQ(seen, want) << key;
        }

        for (const char* key : {"index", "level"}) {
            Json cell{{"title", "bent"}, {"index", 4}, {"level", 2}};
            // Of the bad values only 3000000000 gets past the check below for "index"; for "level"
            // all four are tried.
            cell[key] = bad;
            // the cell without an index is left out already; only a whole index is one
            if (std::string(key) == "index" && !bad.is_number_integer()) continue;
            // Emptied first, so the counts below rest on this answer alone.
            manager->LuckyWheelPrizeDataAllList.clear();
            Json tier = Json::object();
            // The good cell stands beside the bad one to show that a bad cell is dropped by itself
            // and does not take its ring along.
            tier["1"] = Json::array({Json{{"title", "ok"}, {"index", 1}}, cell});
            Json answer = Json::object();
            answer["data"]["virtual"]["300"] = tier;
            manager->SetLuckyWheelAwardList(answer);
            ASSERT_EQ(manager->LuckyWheelPrizeDataAllList.size(), 1u);
            ASSERT_EQ(manager->LuckyWheelPrizeDataAllList[0]._dataList.size(), 1u) << key;
            EXPECT_EQ(manager->LuckyWheelPrizeDataAllList[0]._dataList[0].title, "ok");
        }

        board->ResetRankData();
        // The bad row comes first, so finding "ok" at the end proves that reading went on past it.
        board->SetPlayerRankData(Json::array({Json{{"award", "bent"}, {"time", bad}}, Json{{"award", "ok"}, {"time", 5}}}), true);
        const bool time = bad == Json(3000000000LL);  // a time of 64 bits
        ASSERT_EQ(board->_premiumPlayerRankList.size(), time ? 2u : 1u);
        EXPECT_EQ(board->_premiumPlayerRankList.back().award, "ok");
    }
}

TEST_F(LuckyWheelTest, TheSpinWritesOnlyTheBalancesItsPlayerDataCarriesAndWritesThemWhole) {
    std::map<std::string, std::vector<double>> written;
    spin->_OnGold.AddListener([&](double v) { written["gold"].push_back(v); });
    spin->_OnChip.AddListener([&](double v) { written["chip"].push_back(v); });
    spin->_OnDiamond.AddListener([&](double v) { written["diamond"].push_back(v); });
    for (const char* key : {"gold", "chip", "diamond"}) {
        for (const auto& c : balance_test::kBalanceAnswerCases) {
            SCOPED_TRACE(std::string(key) + ": " + c.name);
            written.clear();
            // There is no "gameData", so the spin raises no prize and just takes over the
            // balances.
            spin->SetSpin(Json{{"playerData", balance_test::WithBalance(Json::object(), key, c)}});
            // SetSpin stores the balances; the three events come from this call.
            spin->UpdatePlayerProperty();
            // A case without an expected value must raise nothing at all, which is different from
            // raising 0.
            const std::vector<double> want = c.written ? std::vector<double>{*c.written} : std::vector<double>{};
            EXPECT_EQ(written[key], want);
        }
    }
}

// In the first check the ring goes from 350 by 275 to 625, which is 265 on the 0..360 scale and so
// the same place as -95.
TEST_F(LuckyWheelTest, ARollLandsInItsCellAfterAWholeTurnAndSettlesOnItsCentre) {
    // the literal total turn: a ring at 350 degrees to -95 with one extra turn
    EXPECT_FLOAT_EQ(WheelRollController::TurnOf(350, -95, 1), 275);
    // Twelve cells take 30 degrees each, so the centre of cell 3 lies at -90 and half a cell is 15
    // degrees.
    roll->SetPrizeCountAndIndex(12, 3);
    roll->_time = 1.0f;
    roll->_turnTimes = 1;
    int stops = 0;
    roll->_OnStop.AddListener([&] { ++stops; });
    // The landing offset is sampled twenty times, and each sample has to stay within the cell
    // while the target remains the centre.
    for (int i = 0; i < 20; ++i) {
        roll->SetTargetAngle();
        EXPECT_FLOAT_EQ(roll->_tartgetAngle, -90);
        EXPECT_GE(roll->_deviationAngle, -15);
        EXPECT_LE(roll->_deviationAngle, 14);
    }
    roll->Roll();
    // Two seconds cover the roll's time of one second, so the stop must have been raised exactly
    // once.
    Advance(2.0f);
    EXPECT_EQ(stops, 1);
    EXPECT_GE(roll->_throughAngle, 360.0f);  // a whole turn at least
    // Brought to the 0..360 scale because -90 and 270 are the same place. The half-cell check
    // below also moves the cell's centre to 180, away from the jump at 0: a landing at 256 becomes
    // 166, which is 14 degrees off the centre.
    const float landed = LuckyWheelTestUnit(roll->transform()->localEulerAngles().z);
    EXPECT_NEAR(landed, LuckyWheelTestUnit(-90 + roll->_deviationAngle), 0.01f);
    // inside cell 3: within half a cell of its centre
    EXPECT_LE(std::fabs(LuckyWheelTestUnit(landed + 90 + 180) - 180), 15.0f);
    // Rolling back takes the offset away, so the ring rests at 270, the centre of cell 3.
    roll->RollBack();
    Advance(1.0f);
    EXPECT_NEAR(LuckyWheelTestUnit(roll->transform()->localEulerAngles().z), 270, 0.01f);
}

TEST_F(LuckyWheelTest, TheTierButtonsWrapAndARollNeedsTheBetInRoundedDiamonds) {
    struct Diamonds {
        double have;
        int64_t bet;
        // Diamonds are rounded before the comparison: 99.4 counts as 99 and falls short of 100,
        // 99.6 counts as 100, and 101.5 counts as 102.
        bool enough;
    } diamonds[] = {{99.4, 100, false}, {99.6, 100, true}, {100.5, 100, true}, {101.5, 102, true}, {0, 0, true}};
    for (const auto& d : diamonds) {
        SCOPED_TRACE(d.have);
        EXPECT_EQ(WagerManager::CheckTicket(d.have, d.bet), d.enough);
    }
    wager->_diamondData = {{0, 10}, {1, 20}, {2, 30}, {3, 40}};
    std::vector<int32_t> tiers, counts;
    wager->_setPrizeIndex.AddListener([&](int32_t t) { tiers.push_back(t); });
    wager->_setDiamondCount.AddListener([&](int32_t c) { counts.push_back(c); });
    wager->Initialze();  // "DiamondLevel" absent: the first tier
    EXPECT_EQ(wager->ButtonNumber(), 0);
    // Going down from the first tier wraps to the last, 3, and the rise after it wraps back to 0.
    wager->WagerButtonDropRate();
    wager->WagerButtonRiseRate();
    wager->WagerButtonClick(0);  // the chosen one: nothing
    wager->WagerButtonClick(2);
    EXPECT_EQ(tiers, (std::vector<int32_t>{3, 0, 2}));
    // The click on tier 2 raises its index but no count, so only the drop and the rise appear
    // here.
    EXPECT_EQ(counts, (std::vector<int32_t>{40, 10}));

    int rolls = 0, short_ = 0;
    wager->_OnRoll.AddListener([&] { ++rolls; });
    wager->_notEnoughTicket.AddListener([&] { ++short_; });
    // The roll is measured against 100, the bet of the manager's current tier. 99.4 would cover
    // the 30 of the chosen button, yet it has to be refused.
    player->Ticket(99.4);
    wager->RollButtonClick();
    player->Ticket(100);
    wager->RollButtonClick();
    EXPECT_EQ(rolls, 1);
    EXPECT_EQ(short_, 1);
    spin->DiamondLevel(2);  // the tier is kept on the device
    wager->Initialze();
    // The tier was written by the spin request and is read by the tier buttons, so both must use
    // the same storage key.
    EXPECT_EQ(wager->ButtonNumber(), 2);
}

TEST_F(LuckyWheelTest, TheBoardShowsAtMostFiveRowsAndHidesTheRest) {
    for (int i = 0; i < RankBoardManager::kRows; ++i) {
        platform::SceneObject* row = platform::SceneObject::Create("Row" + std::to_string(i));
        auto* item = row->AddComponent<RankItemManager>();
        // The name text is the one part of a row that this test fills in, and it is what Name() is
        // compared by.
        item->_name = row->CreateChild("Name")->AddComponent<platform::Text>();
        board->_normalItems.emplace_back(item);
    }
    platform::SceneObject* none = platform::SceneObject::Create("NoRank");
    board->_noRankinBoardText = none;
    // Writes the board as one text with a "-" for each hidden row, so a single comparison covers
    // both names and visibility.
    auto shown = [&] {
        std::string s;
        for (const auto& r : board->_normalItems) s += r->sceneObject()->activeSelf() ? r->Name() + "|" : "-|";
        return s;
    };
    board->ResetRankData();
    board->ShowCurRank(false);
    EXPECT_EQ(shown(), "-|-|-|-|-|");
    EXPECT_TRUE(none->activeSelf());  // an empty list leaves the no-rank text as it was
    // The first two entries carry no "time" and still count as rows. The false at the end picks
    // the normal list, the one that ShowCurRank(false) shows.
    board->SetPlayerRankData(
        LuckyWheelTestJson(R"([{"award": "1", "player": {"name": "a"}}, {"award": "2", "player": {"name": "b"}},
        {"award": "3", "time": 1767225600, "player": {"name": "c", "avatar": "https://x.test/p.png"}}])"),
        false);
    board->ShowCurRank(false);
    // Three entries fill the first three rows in their order, and the two rows left over stay
    // hidden.
    EXPECT_EQ(shown(), "a|b|c|-|-|");
    EXPECT_FALSE(none->activeSelf());
}

}  // namespace

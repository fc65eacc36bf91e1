// DaduvoRerozIdar's decisions: the visible cells and the nine beans, the listen flags by visible cells,
// the beans' values and cells, bonus D's road order, data and win prize, and the bonus choice's offset.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/testing/EngineFixture.h"
#include "slot/flow/features/SlotModule_EffectScaleManager.h"
#include "slot/flow/spin/ReelListenPlayer.h"
#include "slot/present/PresentTestSupport.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_BeansGame.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_BonusGameA.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_MiniFGController.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_ReelPlayer.h"
#include "titles/pick_wheel/DaduvoRerozIdar/VazozaDE_BonusGameD.h"

namespace {

using SlotModule::DaduvoRerozIdar_ReelPlayer;
using SlotModule::DaduvoRerozIdar_SpecialGamePlayer;
using SlotModule::SlotModule_SymbolRank;
using R = SlotModule_SymbolRank;

// A window of 5 reels × 6 cells, all Two, with beans on the given cells.
std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> PartsTestWindow(const std::vector<int32_t>& beans) {
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> w(30);
    for (auto& c : w) c.Rank = R::Two;
    for (int32_t b : beans) w[static_cast<size_t>(b)].Rank = R::Five;
    return w;
}

TEST(DaduvoRerozIdarReelPlayer, VisibleCellsFollowTheFloor) {
    struct Case {
        int32_t reel, floor;
        std::vector<int32_t> cells;
    };
    for (const auto& c : std::vector<Case>{{0, 0, {3, 4, 5}}, {0, 3, {0, 1, 2}}, {2, 1, {14, 15, 16}}})
        EXPECT_EQ(DaduvoRerozIdar_ReelPlayer::VisibleCells(c.reel, c.floor, 6), c.cells) << c.reel << "/" << c.floor;
}

TEST(DaduvoRerozIdarReelPlayer, SixVisibleBeansOnReelsOneAndTwoMakeTheFourthReelTheOnlyListener) {
    // floor 0: reel 1 shows 9..11, reel 2 15..17
    EXPECT_TRUE(DaduvoRerozIdar_ReelPlayer::CheckNineBeans(PartsTestWindow({9, 10, 11, 15, 16, 17}), 0, 6));
    EXPECT_FALSE(DaduvoRerozIdar_ReelPlayer::CheckNineBeans(PartsTestWindow({9, 10, 11, 15, 16}), 0, 6));
    // the same beans are off screen at floor 3
    EXPECT_FALSE(DaduvoRerozIdar_ReelPlayer::CheckNineBeans(PartsTestWindow({9, 10, 11, 15, 16, 17}), 3, 6));
    const std::vector<int32_t> counts{5};
    const auto listen = DaduvoRerozIdar_ReelPlayer::CheckReelListen(true, &counts, {}, std::vector<std::vector<R>>(5));
    EXPECT_EQ(listen, (std::vector<bool>{false, false, false, true, false}));
}

TEST(DaduvoRerozIdarReelPlayer, ListenFlagsCountOnlyTheVisibleSymbols) {
    ListenSymbolRankStruct row;
    row.ListenSymbolRank = R::ScatterA;
    row.AtLeastScatterCount = 2;
    row.StartReelIndex = 0;
    row.EndReelIndex = 4;
    const std::vector<ListenSymbolRankStruct> table{row};
    std::vector<std::vector<R>> shown(5, std::vector<R>{R::Two, R::Two, R::Two});
    shown[0][1] = R::ScatterA;
    shown[1][2] = R::ScatterA;
    struct Case {
        int32_t count;
        std::vector<bool> listen;
    };
    for (const auto& c :
         std::vector<Case>{{3, {false, false, true, true, true}}, {1, {false, false, false, false, false}}}) {
        const std::vector<int32_t> counts{c.count};
        EXPECT_EQ(DaduvoRerozIdar_ReelPlayer::CheckReelListen(false, &counts, table, shown), c.listen) << c.count;
    }
    // one listened symbol only (the other is off screen): nothing listens
    shown[1][2] = R::Two;
    const std::vector<int32_t> counts{3};
    EXPECT_EQ(DaduvoRerozIdar_ReelPlayer::CheckReelListen(false, &counts, table, shown), std::vector<bool>(5, false));
    EXPECT_EQ(DaduvoRerozIdar_ReelPlayer::CheckReelListen(false, nullptr, table, shown), std::vector<bool>(5, false));
}

TEST(DaduvoRerozIdarBeans, ValuesTotalAndAShortSequence) {
    EXPECT_EQ(DaduvoRerozIdar_SpecialGamePlayer::BeanValues({50, 120, 30}, 3, 10), (std::vector<double>{5, 12, 3}));
    EXPECT_EQ(DaduvoRerozIdar_SpecialGamePlayer::BeansTotal({50, 120, 30}, 10), 20);
    // a sequence shorter than the beans: the beans past it hold 0, nothing is read past its end
    EXPECT_EQ(DaduvoRerozIdar_SpecialGamePlayer::BeanValues({50}, 3, 10), (std::vector<double>{5, 0, 0}));
}

TEST(DaduvoRerozIdarBeans, BeanCellsGoRowByRowThenReelByReel) {
    std::vector<SlotModule::Scheme> scheme(30, SlotModule::Scheme::StartRoll);
    for (int32_t c : {7, 1, 13}) scheme[static_cast<size_t>(c)] = SlotModule::Scheme::Symbol_Change;
    // cell = row + reel × 6: 1 (row 1, reel 0), 7 (row 1, reel 1), 13 (row 1, reel 2)
    EXPECT_EQ(DaduvoRerozIdar_SpecialGamePlayer::BeanCells(scheme, SlotModule::Scheme::Symbol_Change, 6, 5),
              (std::vector<int32_t>{1, 7, 13}));
}

TEST(VazozaDEBonusGameD, RoadOrderDataAndWinPrize) {
    EXPECT_EQ(VazozaDE_BonusGameDPlayer::RoadOrder(1), (std::array<int32_t, 3>{1, 0, 2}));
    EXPECT_EQ(VazozaDE_BonusGameDPlayer::RoadOrder(2), (std::array<int32_t, 3>{2, 0, 1}));
    SlotModule::SlotSpDictionary sp;
    sp["path_obj_value"] = 25;
    sp["path_real_win"] = platform::Json::array({5000000000LL, 10, 20});
    sp["path_step_1_count"] = platform::Json::array({5, 3});
    bool shortList = false;
    const auto data = VazozaDE_BonusGameDPlayer::ReadData(sp, &shortList);
    EXPECT_EQ(data._path_obj_value, 25);
    EXPECT_EQ(data._path_real_win[0], 5000000000LL);  // road wins are 64-bit
    EXPECT_TRUE(shortList);                           // a road list of two
    EXPECT_TRUE(data._path_multi.empty());            // absent keys stay empty
    EXPECT_EQ(VazozaDE_BonusGameDPlayer::WinPrize(100.9, 0.5, 30), 130);
    // a sum past the whole amounts a double counts (2^53) shows the largest part that fits
    EXPECT_EQ(VazozaDE_BonusGameDPlayer::WinPrize(5e15, 100.5, 5e15), 5e15 + 100);
    EXPECT_EQ(VazozaDE_BonusGameDPlayer::WinPrize(5e15, 5e15, 30), 5e15);
}

TEST(VazozaDEBonusGameD, ARoadListWithANumberBeyondItsRangeIsRefusedAndCountsAsShort) {
    struct Case {
        const char* value;
        bool winFits;  // 64 bits hold it
    };
    for (const Case& c : {Case{"3000000000", true}, Case{"1e12", true}, Case{"1e300", false}, Case{"-1e300", false},
                          Case{"9223372036854775808", false}}) {
        SCOPED_TRACE(c.value);
        const platform::Json v = platform::Json::parse(c.value);
        SlotModule::SlotSpDictionary sp;
        sp["path_real_win"] = platform::Json::array({10, v, 20});
        sp["path_win"] = platform::Json::array({10, 20, v});
        sp["path_multi"] = platform::Json::array({1, v, 2});
        bool shortList = false;
        const auto data = VazozaDE_BonusGameDPlayer::ReadData(sp, &shortList);
        EXPECT_EQ(data._path_real_win.size(), c.winFits ? 3u : 0u);
        EXPECT_EQ(data._path_win.size(), c.winFits ? 3u : 0u);
        if (c.winFits) EXPECT_EQ(data._path_real_win[1], platform::Json::parse(c.value).get<double>());
        EXPECT_TRUE(data._path_multi.empty());  // no multiplier holds 32 bits' worth
        EXPECT_TRUE(shortList);
    }
}

// Coins flying up at a thin catch line (10 deep, at y 100): each counts once, whether a frame's move
// lands it inside the line or carries it past between two physics steps; coins never count on each other.
class VazozaDECoinTest : public platform::testing::EngineFixture {};

TEST_F(VazozaDECoinTest, EveryCoinCountsOnceAtTheCatchLineWhateverItsSpeed) {
    platform::Time::setFixedDeltaTime(0.02f);
    struct Case {
        float speed;    // distance per frame
        int32_t coins;  // flying up one road, 5 apart (overlapping each other)
    };
    for (const auto& c : std::vector<Case>{{3, 1}, {37, 1}, {400, 1}, {37, 3}, {3, 3}}) {
        std::vector<int32_t> counted;
        LoadScene([&](platform::Scene& s) {
            auto* line = s.CreateObject("CoinCatch")->AddComponent<platform::BoxCollider2D>();
            line->transform()->setPosition({0, 100, 0});
            line->setSize({1000, 10});
            line->setIsTrigger(true);
            for (int32_t k = 0; k < c.coins; ++k) {
                platform::SceneObject* o = s.CreateObject("Coin" + std::to_string(k));
                o->transform()->setPosition({0, -5.0f * static_cast<float>(k), 0});
                auto* collider = o->AddComponent<platform::CircleCollider2D>();
                collider->setRadius(4);
                collider->setIsTrigger(true);
                auto* coin = o->AddComponent<VazozaDE_ColliderPlayer>();
                coin->_GoldFlySpeed = c.speed;
                coin->RoadIndex(k);
                coin->_OnCollider.AddListener([&counted](int32_t road) { counted.push_back(road); });
            }
        });
        Advance(2.0);
        std::sort(counted.begin(), counted.end());
        std::vector<int32_t> each(static_cast<size_t>(c.coins));
        std::iota(each.begin(), each.end(), 0);
        EXPECT_EQ(counted, each) << "speed " << c.speed << ", coins " << c.coins;
    }
}

// The mini free game: spins lifting the floor add up their wins, SetTotalScore puts the sum so far on each
// as its total; the first spin that does not lift it (or wins free games) ends the run and keeps its own.
class DaduvoRerozIdarMiniRunTest : public platform::testing::EngineFixture {};

TEST_F(DaduvoRerozIdarMiniRunTest, TheRunsWinsAddUpOnEachSpinUntilItEnds) {
    SlotModule::DaduvoRerozIdar_MiniFGController* mini = nullptr;
    LoadScene([&](platform::Scene& s) {
        mini = s.CreateObject("Mini")->AddComponent<SlotModule::DaduvoRerozIdar_MiniFGController>();
    });
    Step();
    int32_t stops = 0;
    // as the scene joins it: the run's end clears the running flag
    mini->_OnStop.AddListener([&](const SlotModule::DaduvoRerozIdar_MiniFGController::Response&) {
        ++stops;
        mini->IsFreeSpinning(false);
    });
    struct Case {
        int32_t roll;    // the spin's floor; -1: none in the result
        double win;      // the spin's own win
        bool freeGames;  // the spin wins free games
        double total;    // its total after SetTotalScore
        int32_t stopsAfter;
    };
    for (const auto& c : std::vector<Case>{{1, 100, false, 100, 0},
                                           {2, 50, false, 150, 0},
                                           {0, 30, false, 30, 1},  // the run ends: the spin keeps its own
                                           {2, 20, false, 20, 1},  // a new run
                                           {3, 5, true, 5, 2},     // free games won end it
                                           {-1, 7, false, 7, 3}}) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        if (c.roll >= 0) r->sp["roll_state"] = c.roll;
        r->CurrentScore = c.win;
        r->TotalScore = c.win;
        if (c.freeGames) {
            r->FeatureGameResult.resize(1);
            r->FeatureGameResult[0].PlayTimes = 5;
            r->FeatureGameResultIndex = 0;
        }
        mini->Play(r);
        Step(2);
        mini->SetTotalScore(r);
        EXPECT_EQ(r->TotalScore, c.total) << "roll " << c.roll << " win " << c.win;
        EXPECT_EQ(stops, c.stopsAfter) << "roll " << c.roll << " win " << c.win;
    }
}

TEST(DaduvoRerozIdarSelect, TheChoiceOffsetsTheFeatureIdOncePerChoice) {
    SlotModule::SlotModule_PayTableParameter table;
    table._FeatureGameSceneTable = {{3, "A"}, {4, "D"}};
    SlotModule::SlotModule_SlotsResponse r;
    r.FeatureGameResult.resize(1);
    r.FeatureGameResult[0].FeatureID = 2;
    EXPECT_EQ(SlotModule::DaduvoRerozIdar_SelectGamePlayer::OffsetFeatures(r, {2}, 2, table), "D");
    // a second call on the same record keeps the id at 2 + 2
    EXPECT_EQ(SlotModule::DaduvoRerozIdar_SelectGamePlayer::OffsetFeatures(r, {2}, 2, table), "D");
    EXPECT_EQ(r.FeatureGameResult[0].FeatureID, 4);
    EXPECT_EQ(SlotModule::DaduvoRerozIdar_SelectGamePlayer::OffsetFeatures(r, {2}, 5, table), "");
}

// The beans' glow on the reels: each glow on its bean's cell, at its reel's scale when the player is asked to.
class DaduvoRerozIdarGlowTest : public present_test::PresentFixture {};

TEST_F(DaduvoRerozIdarGlowTest, EachGlowTakesTheScaleOfItsReelWhenAsked) {
    DaduvoRerozIdar_SpecialGamePlayer* beans = nullptr;
    SlotModule_EffectScaleManager* scales = nullptr;
    Build([&](platform::Scene& s) {
        auto* o = s.CreateObject("Beans");
        beans = o->AddComponent<DaduvoRerozIdar_SpecialGamePlayer>();
        scales = o->AddComponent<SlotModule_EffectScaleManager>();
    });
    scales->_ScaleInfo = {{0, {0.5f, 0.5f, 1.0f}}, {2, {2.0f, 2.0f, 1.0f}}};
    beans->_EffectScaleManager = scales;
    beans->_EffectRoot = root;
    beans->_Rank = present_test::Bit(3);
    beans->_beansCount = 3;
    beans->_EffectTimes = 1;
    struct Case {
        const char* name;
        bool change;
        std::map<int32_t, float> scaleByCell;  // x scale of the glow on each bean cell
    };
    // cell 4 lies on reel 1, which the table leaves out
    const Case cases[] = {{"the template's scale when not asked", false, {{0, 1.0f}, {4, 1.0f}, {7, 1.0f}}},
                          {"by the bean's reel", true, {{0, 0.5f}, {4, 0.0f}, {7, 2.0f}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        beans->_ChangeScaleWithSymbol = c.change;
        std::vector<present_test::Rank> window(15, present_test::Bit(1));
        for (int32_t cell : {0, 4, 7}) window[static_cast<size_t>(cell)] = present_test::Bit(3);
        Window(window);
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->sp["scatter_count"] = 3;
        for (auto rank : window) r->WindowSymbolAndAttachementRanks.push_back({rank, {}});
        SlotModule::SCRIPT_DATA_ST entry;
        entry.scheme = std::vector<int32_t>(15, static_cast<int32_t>(SlotModule::Scheme::Score));
        r->SCRIPT_DATA_ST = {entry};
        int scoreStops = 0;
        beans->_OnScoreStop.AddListener([&scoreStops](const auto&) { ++scoreStops; });
        beans->Play(r);
        Step(3);
        std::map<int32_t, float> shown;
        for (auto* e : Playing()) shown[e->Zorder()] = e->transform()->localScale().x;
        ASSERT_EQ(shown.size(), c.scaleByCell.size());
        for (const auto& [cell, x] : c.scaleByCell) {
            SCOPED_TRACE(cell);
            ASSERT_TRUE(shown.count(cell));
            EXPECT_FLOAT_EQ(shown[cell], x);
        }
        EndAll();
        Step(2);
        EXPECT_EQ(scoreStops, 1);
        beans->_OnScoreStop.RemoveAllListeners();
    }
}

}  // namespace

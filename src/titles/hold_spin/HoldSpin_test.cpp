#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/IndexInvokeController.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/present/PresentTestSupport.h"
#include "titles/hold_spin/HoldSpinShared.h"
#include "titles/hold_spin/ZORadav.h"
#include "titles/hold_spin/ZiriroDoror.h"

namespace {

using namespace SlotModule;
using Response = std::shared_ptr<SlotModule_SlotsResponse>;

TEST(HoldSpinCells, RowMajorAndReelMajorCellsConvertBothWaysOnTheThreeByFiveWindow) {
    struct Case {
        int32_t rowMajor, reelMajor;
    };
    // row-major h = row × 5 + column; reel-major v = column × 3 + row
    const Case cases[] = {{0, 0}, {1, 3}, {4, 12}, {5, 1}, {6, 4}, {10, 2}, {11, 5}, {14, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rowMajor);
        EXPECT_EQ(hold_spin::RowMajorToReelMajor(c.rowMajor, 3, 5), c.reelMajor);
        EXPECT_EQ(hold_spin::ReelMajorToRowMajor(c.reelMajor, 3, 5), c.rowMajor);
    }
    // cells outside the window, or a window without rows, convert to nothing
    EXPECT_EQ(hold_spin::RowMajorToReelMajor(15, 3, 5), -1);
    EXPECT_EQ(hold_spin::ReelMajorToRowMajor(-1, 3, 5), -1);
    EXPECT_EQ(hold_spin::ReelMajorToRowMajor(0, 0, 5), -1);
}

TEST(HoldSpinStage, StageListsReadWholeNumbersThatTheirTypeHoldsAndRefuseTheRest) {
    struct Case {
        const char* list;
        std::optional<std::vector<int32_t>> ints;
        std::optional<std::vector<int64_t>> longs;
    };
    const std::optional<std::vector<int32_t>> noInts;
    const std::optional<std::vector<int64_t>> noLongs;
    const Case cases[] = {
        {"[1, 5000000000.0]", noInts, std::vector<int64_t>{1, 5'000'000'000}},
        {"[3000000000]", noInts, std::vector<int64_t>{3'000'000'000}},
        {"[9223372036854775807]", noInts, std::vector<int64_t>{INT64_MAX}},
        {"[9223372036854775808]", noInts, noLongs},  // 2^63: not read as a negative amount
        {"[18446744073709551615]", noInts, noLongs},
        {"[1e300]", noInts, noLongs},
        {"[-1e300]", noInts, noLongs},
        {"[2.5]", noInts, noLongs},
        {"[7, -2]", std::vector<int32_t>{7, -2}, std::vector<int64_t>{7, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        SlotSpDictionary sp;
        sp["k"] = platform::Json::parse(c.list);
        EXPECT_EQ(hold_spin::SpIntList(sp, "k"), c.ints);
        EXPECT_EQ(hold_spin::SpLongList(sp, "k"), c.longs);
    }
}

TEST(HoldSpinStage, ScoreLevelIsTheFirstEntryWhoseRangeTopReachesTheDraw) {
    const std::vector<ScoreList> table = {{1, 0, 50}, {2, 51, 80}, {3, 81, 100}};
    struct Case {
        int32_t draw, level;
    };
    const Case cases[] = {{0, 1}, {50, 1}, {51, 2}, {80, 2}, {81, 3}, {100, 3}, {101, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(HoldSpinScoreLevelOf(table, c.draw), c.level);
    }
    // the entries' own lower bounds are not consulted: the table is read by rising tops
    EXPECT_EQ(HoldSpinScoreLevelOf({{7, 60, 90}}, 10), 7);
}

TEST(HoldSpinJackpot, WinCheckLooksAtTheReelsCellsAndShowsEachRollOnce) {
    // roll row-major over 3 × 5: jackpots at cells 1 (Grand 2), 6 (Mini 6) and 7 (Grand again); cell 11
    // holds a value outside 0-6
    const std::vector<int32_t> roll = {0, 2, 0, 1, 0, 0, 6, 2, 0, 0, 0, 9, 0, 0, 0};
    std::vector<int64_t> jp(15, 0);
    jp[1] = 5'000'000'000;  // beyond 32 bits
    jp[6] = 300;
    jp[7] = 9;
    struct Case {
        const char* name;
        int32_t reelIndex, reelCount, count, minBonus;
        std::vector<int32_t> alreadyWon;
        std::vector<HoldSpinJpWin> wins;
    };
    const Case cases[] = {
        // one reel per cell: reel 3 is row-major cell 1, reel 4 is cell 6
        {"cell reel on a jackpot", 3, 15, 6, 6, {}, {{2, 5'000'000'000}}},
        {"cell reel below the item count", 3, 15, 5, 6, {}, {}},
        {"cell reel on money", 9, 15, 6, 6, {}, {}},
        {"cell reel already won", 3, 15, 6, 6, {2}, {}},
        {"cell reel on the second cell of a roll", 7, 15, 6, 6, {2}, {}},
        // one reel per column: column 1 holds cells 1, 6, 11 from the top
        {"column reel", 1, 5, 6, 6, {}, {{2, 5'000'000'000}, {6, 300}}},
        {"column reel below the item count", 1, 5, 3, 6, {}, {}},
        {"column reel with one roll won", 1, 5, 6, 6, {6}, {{2, 5'000'000'000}}},
        {"column reel with a shared roll", 2, 5, 6, 6, {}, {{2, 9}}},
        {"other machines show nothing", 1, 4, 6, 6, {}, {}},
        {"a roll outside 0-6 names nothing", 5, 15, 6, 6, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> won = c.alreadyWon;
        EXPECT_EQ(HoldSpinJackpotWins(c.reelIndex, c.reelCount, 3, 5, c.count, c.minBonus, roll, jp, won), c.wins);
        // every win's roll joins the list once
        std::vector<int32_t> expected = c.alreadyWon;
        for (const auto& w : c.wins) expected.push_back(w.roll);
        EXPECT_EQ(won, expected);
    }
}

TEST(HoldSpinJackpot, ShortStageListsShowNothingForTheCellsPastTheirEnd) {
    std::vector<int32_t> won;
    // the roll list stops before cell 6; jp_prize before cell 1
    const std::vector<int32_t> roll = {0, 3, 0, 0, 0, 0};
    EXPECT_TRUE(HoldSpinJackpotWins(4, 15, 3, 5, 6, 1, roll, std::vector<int64_t>{}, won).empty());  // cell 6
    auto wins = HoldSpinJackpotWins(3, 15, 3, 5, 6, 1, roll, std::vector<int64_t>{}, won);           // cell 1
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].roll, 3);
    EXPECT_FALSE(wins[0].prize);
    EXPECT_TRUE(HoldSpinJackpotWins(3, 15, 3, 5, 6, 1, std::nullopt, std::nullopt, won).empty());
}

TEST(HoldSpinJackpot, ServerListSkipsBadEntriesAndKeepsTheFirstValuesOfARoom) {
    const auto list = platform::Json::parse(R"([
        {"jpClass": "gameJp", "gameId": "1031", "room": 0, "dfdcJp": [5000000000, 20], "dfdcDefaultJp": [100, 10]},
        "not an entry",
        {"jpClass": "gameJp", "gameId": "1031", "dfdcJp": [1], "dfdcDefaultJp": [1]},
        {"jpClass": "gameJp", "gameId": "1031", "room": 1, "dfdcJp": [1, 2], "dfdcDefaultJp": [1]},
        {"jpClass": "gameJp", "gameId": "1031", "room": 1, "dfdcJp": ["x"], "dfdcDefaultJp": [1]},
        {"jpClass": "gameJp", "gameId": 1031, "room": 2, "dfdcJp": [1], "dfdcDefaultJp": [1]},
        {"jpClass": "hallJp", "gameId": "1031", "room": 2, "dfdcJp": [1], "dfdcDefaultJp": [1]},
        {"jpClass": "gameJp", "gameId": "1031", "room": 0, "dfdcJp": [7, 8, 9], "dfdcDefaultJp": [7, 8, 9]},
        {"jpClass": "gameJp", "gameId": "1031", "room": 3, "dfdcJp": [30], "dfdcDefaultJp": [31]}
    ])");
    const auto table = HoldSpinServerJackpots(list.get<std::vector<platform::Json>>(), "1031");
    struct Row {
        int32_t level, id;
        double score, def;
    };
    // room 0 keeps its first entry's two values and takes only the third of the later one; the
    // entries after the malformed ones are still read
    const Row rows[] = {{0, 1, 5e9, 100}, {0, 2, 20, 10}, {0, 3, 9, 9}, {3, 1, 30, 31}};
    ASSERT_EQ(table.size(), std::size(rows));
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].BetLevel, rows[i].level);
        EXPECT_EQ(table[i].Id, rows[i].id);
        EXPECT_EQ(table[i].Score, rows[i].score);
        EXPECT_EQ(table[i].Default, rows[i].def);
    }
}

// A scene with the game state, one title's stage data and bonus flow.
class HoldSpinSceneTest : public platform::testing::EngineFixture {
  protected:
    template <class Stage, class Flow>
    void Build(Stage*& stage, Flow*& flow) {
        LoadScene([&](platform::Scene& s) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            stage = s.CreateObject("Stage")->AddComponent<Stage>();
            stage->_ExitSlotType = SlotType::MainGame;
            flow = s.CreateObject("Flow")->AddComponent<Flow>();
        });
        Step();
    }

    static Response WithSp(platform::Json sp) {
        auto r = std::make_shared<SlotModule_SlotsResponse>();
        SCRIPT_DATA_ST entry;
        for (auto& [k, v] : sp.items()) entry.sp[k] = v;
        r->SCRIPT_DATA_ST.push_back(entry);
        return r;
    }

    GameProxy* game = nullptr;
};

TEST_F(HoldSpinSceneTest, StageReadsItsKeysFreshFromEveryResultWithMoneyInSixtyFourBits) {
    ZORadav_BetLevelData* stage = nullptr;
    ZORadav_BonusGamePlayer* flow = nullptr;
    Build(stage, flow);
    game->SlotModule_Response(WithSp(platform::Json::parse(
        R"({"roll": [1, 2], "prize": [6000000000, 0], "jp_prize": [0, 7], "times": 2, "added_times": 1, "win": 9000000000})")));
    stage->SpDataInit();
    ASSERT_TRUE(stage->Roll());
    EXPECT_EQ(stage->Roll()->size(), 2u);
    EXPECT_EQ(stage->RollScoreSet(0), 6'000'000'000);
    EXPECT_EQ(stage->JpPrizeAt(1), 7);
    EXPECT_EQ(stage->win(), 9'000'000'000);
    EXPECT_EQ(stage->Times(), 2);
    EXPECT_EQ(stage->Added_Times(), 1);
    // cells past the short lists hold nothing
    EXPECT_EQ(stage->RollAt(5), 0);
    EXPECT_EQ(stage->RollScoreSet(5), 0);
    EXPECT_FALSE(stage->JpPrizeAt(5));

    // the next result lacks the lists and has an empty "times": nothing of the last one stays
    game->SlotModule_Response(WithSp(platform::Json::parse(R"({"times": ""})")));
    stage->SpDataInit();
    EXPECT_FALSE(stage->Roll());
    EXPECT_FALSE(stage->JpPrize());
    EXPECT_EQ(stage->Times(), -1);
    EXPECT_EQ(stage->win(), 0);
    // a null "win" is no win, never one below 0
    game->SlotModule_Response(WithSp(platform::Json::parse(R"({"win": null})")));
    stage->SpDataInit();
    EXPECT_EQ(stage->win(), 0);

    // a list with a value that is no whole number is no list at all
    game->SlotModule_Response(WithSp(platform::Json::parse(R"({"roll": [1, "x", 2]})")));
    stage->SpDataInit();
    EXPECT_FALSE(stage->Roll());
    game->SlotModule_Response(WithSp(platform::Json::parse(R"({"jp_prize": [0, 2.5]})")));
    stage->SpDataInit();
    EXPECT_FALSE(stage->JpPrize());
    // money written with a zero fraction is the whole number
    game->SlotModule_Response(WithSp(platform::Json::parse(R"({"jp_prize": [0, 5000000000.0], "win": 5000010560.0})")));
    stage->SpDataInit();
    EXPECT_EQ(stage->JpPrizeAt(1), 5'000'000'000);
    EXPECT_EQ(stage->win(), 5'000'010'560);

    // the stage's own draw: a range of one value
    stage->_ScoreList = {{1, 0, 50}, {2, 51, 80}};
    stage->RandRangeMin = 51;
    stage->RandRangeMax = 52;
    EXPECT_EQ(stage->RandScoreSet(), 2);
    EXPECT_FALSE(stage->GetSprite(1));
    EXPECT_FALSE(stage->GetSprite(7));
}

// Plays a bonus with the counters and spins answered at once; `times` (and `added`) are the stage's
// values after each bonus spin. Returns the OnBonusStart arguments.
template <class Stage, class Flow>
std::vector<int32_t> PlayBonus(platform::testing::TestEngine& t, Stage* stage, Flow* flow, const Response& trigger,
                               std::vector<int32_t> times, std::vector<int32_t> added, std::vector<int32_t>* totals,
                               bool* ended) {
    std::vector<int32_t> starts;
    size_t spin = 0;
    flow->_SetCurrentTimes.AddListener([flow](int32_t) { flow->IsTimeSetStopState(true); });
    flow->_SetTotalTimes.AddListener([totals](int32_t v) {
        if (totals) totals->push_back(v);
    });
    flow->_OnTimeAddSelect.AddListener([flow] { flow->IsTimeAddSelectStopState(true); });
    flow->_OnScoreEffectPlay.AddListener([flow](const Response&) { flow->IsScoreEffectStopState(true); });
    flow->_OnStop.AddListener([ended](const Response&) { *ended = true; });
    flow->_OnBonusStart.AddListener([&, stage, flow](int32_t left) {
        starts.push_back(left);
        stage->Times(spin < times.size() ? times[spin] : 0);
        stage->Added_Times(spin < added.size() ? added[spin] : 0);
        ++spin;
        flow->IsBonusSpinStopState(true);
    });
    flow->Play(trigger);
    for (int i = 0; i < 600 && !*ended; ++i) t.Step();
    return starts;
}

TEST_F(HoldSpinSceneTest, ZORadavCountsAFirstPassAndTheGrantedSpinsAndAddsTheBonusTotalOnce) {
    struct Case {
        const char* name;
        int32_t playTimes;
        std::vector<int32_t> times, added;
        std::vector<int32_t> starts, totals;
    };
    const Case cases[] = {
        {"the pass ends when times runs out", 5, {4, 3, 0}, {}, {4, 3, 2}, {5}},
        {"a full pass", 3, {2, 1, 0}, {}, {2, 1, 0}, {3}},
        {"granted spins after the first pass", 2, {1, 2, 1, 0}, {0, 2, 0, 0}, {1, 0, 1, 0}, {2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZORadav_BetLevelData* stage = nullptr;
        ZORadav_BonusGamePlayer* flow = nullptr;
        Build(stage, flow);
        auto trigger = std::make_shared<SlotModule_SlotsResponse>();
        trigger->CurrentScore = 100;
        SlotModule_FeatureGameResult free;
        free.FeatureID = 1;
        SlotModule_FeatureGameResult bonus;
        bonus.FeatureID = 2;
        bonus.PlayTimes = c.playTimes;
        trigger->FeatureGameResult = {free, bonus};
        stage->win(5'000'000'000);
        std::vector<int32_t> totals;
        bool ended = false;
        auto starts = PlayBonus(*this, stage, flow, trigger, c.times, c.added, &totals, &ended);
        ASSERT_TRUE(ended);
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(totals, c.totals);
        // only the free game stays; the line win and the stage's total, once
        ASSERT_EQ(trigger->FeatureGameResult.size(), 1u);
        EXPECT_EQ(trigger->FeatureGameResult[0].FeatureID, 1);
        EXPECT_EQ(trigger->CurrentScore, 100 + 5e9);
    }
}

TEST_F(HoldSpinSceneTest, ZiriroDororCountsItsOwnSpinsLeftAndResetsThemWhenTimesReadsThree) {
    ZiriroDoror_BetLevelData* stage = nullptr;
    ZiriroDoror_BonusGamePlayer* flow = nullptr;
    Build(stage, flow);
    auto trigger = std::make_shared<SlotModule_SlotsResponse>();
    SlotModule_FeatureGameResult bonus;
    bonus.FeatureID = 2;
    bonus.PlayTimes = 3;
    trigger->FeatureGameResult = {bonus};
    bool ended = false;
    auto starts = PlayBonus(*this, stage, flow, trigger, {2, 3, 2, 1, 0}, {}, nullptr, &ended);
    ASSERT_TRUE(ended);
    EXPECT_EQ(starts, (std::vector<int32_t>{2, 1, 2, 1, 0}));
    // the bonus alone: no feature entry remains
    EXPECT_TRUE(trigger->FeatureGameResult.empty());
}

TEST_F(HoldSpinSceneTest, AResultWithoutTheBonusPassesAndADisplayThatNeverEndsCannotHoldTheBonus) {
    ZiriroDoror_BetLevelData* stage = nullptr;
    ZiriroDoror_BonusGamePlayer* flow = nullptr;
    Build(stage, flow);
    bool passed = false, ended = false;
    flow->_OnPass.AddListener([&](const Response&) { passed = true; });
    flow->_OnStop.AddListener([&](const Response&) { ended = true; });
    flow->Play(std::make_shared<SlotModule_SlotsResponse>());
    EXPECT_TRUE(passed);

    // nothing answers the counters, the spin or the pay display
    auto trigger = std::make_shared<SlotModule_SlotsResponse>();
    SlotModule_FeatureGameResult bonus;
    bonus.FeatureID = 2;
    bonus.PlayTimes = 1;
    trigger->FeatureGameResult = {bonus};
    flow->_WaitLimit = 1.0f;
    flow->Play(trigger);
    Advance(2.0);
    EXPECT_FALSE(ended);
    Advance(3.0);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(LoggedError("no answer after"));
    ClearLog();
}

TEST_F(HoldSpinSceneTest, TheFadeInShowsTheBonusSpinsAddedUpAndLeavesOutACountThatDoesNotFit) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> features;  // id, spins
        int32_t shown;
    };
    const Case cases[] = {
        {"two bonus features", {{2, 5}, {2, 3}}, 8},
        {"the free games do not count", {{1, 7}, {2, 4}}, 4},
        {"a count past 32 bits after the first", {{2, INT32_MAX}, {2, 5}}, INT32_MAX},
        {"the first count kept", {{2, 5}, {2, INT32_MAX}}, 5},
        {"below 32 bits", {{2, INT32_MIN}, {2, -5}}, INT32_MIN},
    };
    ZORadav_BonusFadeinPlayer* fadein = nullptr;
    LoadScene([&](platform::Scene& s) { fadein = s.CreateObject("Fadein")->AddComponent<ZORadav_BonusFadeinPlayer>(); });
    Step();
    std::vector<int32_t> shown;
    fadein->_BackgroundInit.AddListener([&shown](int32_t n) { shown.push_back(n); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = std::make_shared<SlotModule_SlotsResponse>();
        for (const auto& [id, spins] : c.features) {
            SlotModule_FeatureGameResult f;
            f.FeatureID = id;
            f.PlayTimes = spins;
            r->FeatureGameResult.push_back(f);
        }
        shown.clear();
        fadein->Play(r);
        EXPECT_EQ(shown, std::vector<int32_t>{c.shown});
    }
    ClearLog();
}

TEST_F(HoldSpinSceneTest, TheEngineLineCountIsTheEntryAtTheSubBetLevelsPositionWhateverItsOwnLevelSays) {
    ZORadav_RandEngineCustomize* customize = nullptr;
    RandEngineProxy* engine = nullptr;
    LoadScene([&](platform::Scene& s) {
        s.CreateObject("Player")->AddComponent<PlayerProxy>();
        engine = s.CreateObject("Engine")->AddComponent<RandEngineProxy>();
        customize = s.CreateObject("Customize")->AddComponent<ZORadav_RandEngineCustomize>();
    });
    Step();
    ASSERT_EQ(PlayerProxy::Instance()->ChildBetLevel(), 1);
    engine->RandomEngine.max_line_num = 7;
    customize->SetMaxLineNum();  // no table: an error, the count stays
    EXPECT_EQ(engine->RandomEngine.max_line_num, 7);
    EXPECT_TRUE(LoggedError("DizaraDuzi_Customize"));
    customize->DizaraDuzi_Customize = {{5, 10}, {0, 25}};
    customize->SetMaxLineNum();
    EXPECT_EQ(engine->RandomEngine.max_line_num, 25);
    // a sub-bet level beyond the table is refused, not read past its end
    customize->DizaraDuzi_Customize = {{1, 10}};
    customize->SetMaxLineNum();
    EXPECT_EQ(engine->RandomEngine.max_line_num, 25);
    ClearLog();
}

TEST_F(HoldSpinSceneTest, ThePickShowsTheGrantedSpinsOnTheChosenItemAndTheOtherNumbersOnTheRest) {
    ZORadav_BetLevelData* stage = nullptr;
    ZORadav_BonusGameTimeAddSelectPlayer* pick = nullptr;
    // per item: (number, chosen) of its reveal
    std::vector<std::vector<std::pair<int32_t, bool>>> shown(3);
    LoadScene([&](platform::Scene& s) {
        stage = s.CreateObject("Stage")->AddComponent<ZORadav_BetLevelData>();
        pick = s.CreateObject("Pick")->AddComponent<ZORadav_BonusGameTimeAddSelectPlayer>();
        for (int k = 0; k < 3; ++k) {
            auto* o = s.CreateObject("Item" + std::to_string(k));
            auto* item = o->AddComponent<ZORadav_BonusGameSelectItem>();
            item->_selectItemIndex = k;
            auto* reveal = o->AddComponent<IndexInvokeController>();
            for (int n = 1; n <= 5; ++n) {
                IndexAndInvoke entry;
                entry.Index = n;
                entry.Invoke.AddListener([&shown, k, n](int32_t) {
                    shown[static_cast<size_t>(k)].push_back({n, true});
                });
                entry.Invoke2.AddListener([&shown, k, n](int32_t) {
                    shown[static_cast<size_t>(k)].push_back({n, false});
                });
                reveal->_indexAndInvokes.push_back(std::move(entry));
            }
            item->IndexInvokeRoot = reveal;
            item->_NextRoundResult.AddPersistentListener(pick, &ZORadav_BonusGameTimeAddSelectPlayer::ItemSelect);
            pick->Items.emplace_back(item);
        }
    });
    Step();
    struct Case {
        int32_t granted, chosen;
        std::vector<int32_t> others;  // the numbers the other items show, in any order
    };
    const Case cases[] = {{2, 1, {1, 3}}, {5, 0, {1, 2, 3}}, {1, 2, {2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.granted);
        for (auto& v : shown) v.clear();
        stage->Added_Times(c.granted);
        pick->Items[static_cast<size_t>(c.chosen)]->SelectObj();
        std::vector<int32_t> others;
        for (int k = 0; k < 3; ++k) {
            const auto& v = shown[static_cast<size_t>(k)];
            ASSERT_EQ(v.size(), 1u);
            EXPECT_EQ(v[0].second, k == c.chosen);
            if (k == c.chosen)
                EXPECT_EQ(v[0].first, c.granted);
            else
                others.push_back(v[0].first);
        }
        // two of the numbers that were not granted, each once
        for (int32_t n : others) EXPECT_NE(std::find(c.others.begin(), c.others.end(), n), c.others.end());
        EXPECT_NE(others[0], others[1]);
    }

    // the pick ends when its reveal has, and after the show time
    bool stopped = false;
    pick->_OnStop.AddListener([&] { stopped = true; });
    pick->_SelectShowTime = 1.0f;
    pick->Play();
    Advance(2.0);
    EXPECT_FALSE(stopped);
    pick->IsIsSelectEndState(true);
    Advance(0.5);
    EXPECT_FALSE(stopped);
    Advance(0.6);
    EXPECT_TRUE(stopped);

    // a pick chosen at once by the start's listeners (the scene's own choice) ends after the show time,
    // not at the reveal's wait limit
    stopped = false;
    pick->_OnStart.AddListener([pick] { pick->IsIsSelectEndState(true); });
    pick->Play();
    Advance(1.1);
    EXPECT_TRUE(stopped);
}

// A stopped reel's hint symbols each get their hint, also one the stage holds no item for (roll 0): it sounds
// nothing while fewer than MinBonusItemNum - 1 hints have started before it, and BonusItem6Audio after.
class HoldSpinHintTest : public present_test::PresentFixture {};

TEST_F(HoldSpinHintTest, AHintSymbolOfRollZeroIsHintedAndSoundsByTheHintsStartedBefore) {
    ZORadav_JpItemHintPlayer* hints = nullptr;
    ZORadav_BetLevelData* stage = nullptr;
    Build([&](platform::Scene& s) {
        hints = s.CreateObject("Hints")->AddComponent<ZORadav_JpItemHintPlayer>();
        stage = s.CreateObject("Stage")->AddComponent<ZORadav_BetLevelData>();
        stage->_ExitSlotType = SlotType::MainGame;
        stage->_MinBonusItemNum = 6;
    });
    const present_test::Rank item = present_test::Bit(3);
    for (auto& identity : parameter->_SymbolIdentities)
        if (identity._Rank == item) identity._HintEffectName = "win3";
    hints->HintSymbolRank = {item};
    // reel 0 holds items on rows 0 and 1, reel 1 on row 0; the stage: cell 5 (row 1 of reel 0) a money item,
    // cells 0 and 1 none
    std::vector<present_test::Rank> window(15, present_test::Bit(1));
    window[0] = window[1] = window[3] = item;
    Window(window);
    auto r = std::make_shared<SlotModule_SlotsResponse>();
    SCRIPT_DATA_ST entry;
    std::vector<int32_t> roll(15, 0);
    roll[5] = 1;
    entry.sp["roll"] = roll;
    entry.sp["prize"] = std::vector<int64_t>(15, 100);
    r->SCRIPT_DATA_ST.push_back(entry);
    GameProxy::Instance()->SlotModule_Response(r);
    stage->SpDataInit();
    ASSERT_EQ(stage->RollAt(5), 1);
    hints->PlayHint(0);
    EXPECT_EQ(hints->_SoundsPlayed, (std::vector<int32_t>{0, 1}));  // none for the empty cell, the money sound
    hints->ScatterNum = 5;  // five hints started before the next one
    hints->PlayHint(1);
    EXPECT_EQ(hints->_SoundsPlayed, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(hints->PlayedSymbol.size(), 3u);
    EXPECT_EQ(Playing(machine->transform()).size(), 3u);
}

}  // namespace

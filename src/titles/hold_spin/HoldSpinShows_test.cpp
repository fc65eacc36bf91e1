/*
 * Checks the value rules behind the bonus displays first, then the components working in a scene.
 * The value tests call helpers or bare components directly, mostly over tables of cases, and need
 * no frames. The scene tests build their objects through LoadScene, register listeners that count
 * or keep events, and use Step to let frames pass before looking at the outcome. Tests sharing the
 * fixture's Build reach the title's components through their Instance() and the two proxies
 * through the fixture's pointers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "titles/hold_spin/ZiriroDoror.h"

namespace {

using namespace SlotModule;
using Response = std::shared_ptr<SlotModule_SlotsResponse>;

// Pins the rounding and the refusal of amounts that cannot be stated exactly, since a wrong amount
// would be shown as money.
TEST(HoldSpinShowsValues, MoneyIsBetTimesMultiplierRoundedHalfToEvenInSixtyFourBits) {
    struct Case {
        double bet;
        int64_t multiplier;
        std::optional<int64_t> money;  // none: the cell keeps what it shows
    };
    // The halves show the rounding: 2.5 becomes 2 and 3.5 becomes 4, while 0.5 × 3 = 1.5 and 0.5 ×
    // 5 = 2.5 both become 2. The 12,000,000,000 case would not fit 32 bits.
    const Case cases[] = {{100, 2, 200}, {2.5, 1, 2}, {3.5, 1, 4}, {0.5, 3, 2}, {0.5, 5, 2},
                          {3e9, 4, 12'000'000'000}, {100, 0, 0},
                          // a bet of an answer whose product no double counts in whole units
                          {1e300, 2, std::nullopt}, {9007199254740992.0, 2, std::nullopt},
                          {std::numeric_limits<double>::infinity(), 1, std::nullopt}, {std::nan(""), 1, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bet * static_cast<double>(c.multiplier));
        EXPECT_EQ(hold_spin::MoneyOf(c.bet, c.multiplier), c.money);
    }
}

// Shift puts a value in at a position, moves the later ones down by one and drops the last, so the
// list's length stays fixed.
TEST(HoldSpinShowsValues, ATurnShiftsTheReelsListByOneWithoutChangingItsLength) {
    std::vector<int32_t> list = {1, 2, 3, 4, 5};
    ZORadav_SymbolRankOtherSetting::Shift(list, 0, 9);
    EXPECT_EQ(list, (std::vector<int32_t>{9, 1, 2, 3, 4}));
    // From 9 1 2 3 4, the 7 takes position 3, the old 3 moves to position 4 and the 4 falls off.
    ZORadav_SymbolRankOtherSetting::Shift(list, 3, 7);  // a final value at the window's position
    EXPECT_EQ(list, (std::vector<int32_t>{9, 1, 2, 7, 3}));
    ZORadav_SymbolRankOtherSetting::Shift(list, 40, 6);  // past the end: the last position
    EXPECT_EQ(list.back(), 6);
    // An empty list has no last position to fall back to, so it must stay empty rather than grow.
    std::vector<int32_t> none;
    ZORadav_SymbolRankOtherSetting::Shift(none, 0, 1);
    EXPECT_TRUE(none.empty());
}

// Pins the order of the choices: a jackpot roll beats the count of hints, and the count beats the
// plain money sound.
TEST(HoldSpinShowsHints, TheSoundFollowsTheRollAndTheHintsStartedBefore) {
    struct Case {
        int32_t roll, started, sound;
    };
    // MinBonusItemNum 6: 3 big, 2 the sixth item on, 1 a money item, 0 none
    const Case cases[] = {{2, 0, 3}, {6, 5, 3}, {1, 0, 1}, {1, 4, 1}, {0, 4, 0}, {1, 5, 2}, {0, 5, 2}, {0, 9, 2}};
    // With five hints started, a money item is the sixth and changes from 1 to 2, whereas roll 6
    // stays at 3. An empty roll is silent at four started but gives 2 from five on.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.roll) + "/" + std::to_string(c.started));
        EXPECT_EQ(hold_spin::HintSoundOf(c.roll, c.started, 6), c.sound);
    }
}

TEST(HoldSpinShowsHints, ChancesArePerMilleAndTheTeaserPlaysBelowIt) {
    EXPECT_EQ(hold_spin::PerMille(0.75f), 750);
    EXPECT_EQ(hold_spin::PerMille(0.25f), 250);
    EXPECT_EQ(hold_spin::PerMille(0.0f), 0);
    EXPECT_EQ(hold_spin::PerMille(1.0f), 1000);
    ZORadav_GordanDragonPlayer dragon;
    // The draw must be below the setting: at 250 the draws 0 to 249 play, which is 250 of 1000. A
    // setting of 0 therefore refuses even draw 0, and 1000 accepts 999.
    dragon._DragonPlayProb = 250;
    EXPECT_TRUE(dragon.DrawSays(0));
    EXPECT_TRUE(dragon.DrawSays(249));
    EXPECT_FALSE(dragon.DrawSays(250));
    dragon._DragonPlayProb = 0;
    EXPECT_FALSE(dragon.DrawSays(0));
    dragon._DragonPlayProb = 1000;
    EXPECT_TRUE(dragon.DrawSays(999));
}

TEST(HoldSpinShowsEntry, WindowCodesComeOutReelByReelAndUnknownCodesAsNoRank) {
    SlotModule_SymbolRankParameter table;
    table._ServerSymbolRank = {{"1", SlotModule_SymbolRank::One}, {"11", SlotModule_SymbolRank::ScatterA}};
    // 7 has no row in the table, so every cell not overwritten below stands for an unknown code.
    std::vector<int32_t> codes(15, 7);
    codes[0] = 1;        // row 0, column 0 → 0
    codes[1 * 5 + 2] = 11;  // row 1, column 2 → 2 × 3 + 1 = 7
    const auto ranks = hold_spin::RowMajorCodesToRanks(codes, 3, 5, &table);
    ASSERT_EQ(ranks.size(), 15u);
    EXPECT_EQ(ranks[0].Rank, SlotModule_SymbolRank::One);
    EXPECT_EQ(ranks[7].Rank, SlotModule_SymbolRank::ScatterA);
    // Place 1 is column 0, row 1 and comes from codes[5], one of the unknown 7s; it still occupies
    // its place, with the zero rank.
    EXPECT_EQ(ranks[1].Rank, SlotModule_SymbolRank{});
    // a short window, or no table, gives nothing
    EXPECT_TRUE(hold_spin::RowMajorCodesToRanks({1, 2}, 3, 5, &table).empty());
    EXPECT_TRUE(hold_spin::RowMajorCodesToRanks(codes, 3, 5, nullptr).empty());
}

// Looks an entry up by level and rank and shows it on a pay table item, where untouched fields
// have to stay as they were.
TEST(HoldSpinShowsPayPage, AnItemShowsItsLevelsEntryAndKeepsWhatItsCountDoesNotName) {
    HoldSpinEachBetPayTableParameter table;
    // The number after the rank says how many of the following values are shown, from x5
    // downwards. Rank Two at level 0 has 3, so 40, 15 and 5 appear and its last value, 1, does
    // not.
    table._PayTableMagnification = {{0, {{SlotModule_SymbolRank::One, 4, 50, 20, 10, 2}, {SlotModule_SymbolRank::Two, 3, 40, 15, 5, 1}}},
                                    {1, {{SlotModule_SymbolRank::One, 4, 100, 40, 20, 4}}}};
    struct Case {
        int32_t level;
        SlotModule_SymbolRank rank;
        std::vector<int32_t> shown;  // x5, x4, x3, x2 (-1: not touched)
    };
    // The last two cases find no entry, one for a rank missing at level 1 and one for a level the
    // table lacks; Show has to accept that result and raise nothing.
    const Case cases[] = {{0, SlotModule_SymbolRank::One, {50, 20, 10, 2}},
                          {0, SlotModule_SymbolRank::Two, {40, 15, 5, -1}},
                          {1, SlotModule_SymbolRank::One, {100, 40, 20, 4}},
                          {1, SlotModule_SymbolRank::Two, {-1, -1, -1, -1}},
                          {4, SlotModule_SymbolRank::One, {-1, -1, -1, -1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        HoldSpinPayTableItem item;
        // -1 occurs nowhere in the table, so a value still at -1 proves its listener was not
        // called.
        std::vector<int32_t> shown(4, -1);
        item._5Magnification.AddListener([&](int32_t v) { shown[0] = v; });
        item._4Magnification.AddListener([&](int32_t v) { shown[1] = v; });
        item._3Magnification.AddListener([&](int32_t v) { shown[2] = v; });
        item._2Magnification.AddListener([&](int32_t v) { shown[3] = v; });
        item.Show(table.Find(c.level, c.rank));
        EXPECT_EQ(shown, c.shown);
    }
}

// Changes one condition at a time on the same response, so each expectation below depends on the
// steps before it.
TEST(HoldSpinShowsLinePays, TheSoundIsTheHighestLinesOrAScatterRankedAboveThem) {
    auto clipOf = [](const char* n) { return platform::AudioClip::Create(n, 0.1f); };
    HoldSpinSortDescends sort;
    sort._theSmallestPrizeCount = 3;
    sort._SymbolAudios = {{SlotModule_SymbolRank::One, clipOf("one")},
                          {SlotModule_SymbolRank::Three, clipOf("three")},
                          {SlotModule_SymbolRank::ScatterA, clipOf("scatter")}};
    using R = SlotModule_SymbolRank;
    SlotModule_SlotsResponse r;
    // The second line has the higher rank but two symbols against a minimum of three, so the first
    // line decides. Adding a third symbol below turns the choice over.
    r.LinePayResults = {{R::One, 0, {0, 3, 6}, 3, {R::One, R::One, R::One}, 10},
                        {R::Three, 1, {1, 4}, 2, {R::Three, R::Three}, 10}};  // too short to choose
    EXPECT_EQ(hold_spin::LineWinSound(r, sort, R::ScatterA)->name(), "one");
    r.LinePayResults[1].LineSymbolRanks.push_back(R::Three);
    EXPECT_EQ(hold_spin::LineWinSound(r, sort, R::ScatterA)->name(), "three");
    SlotModule_FeatureGameResult f;
    f.FeatureID = 1;
    f.LineSymbolRanks = {R::ScatterA, R::ScatterA, R::ScatterA};
    r.FeatureGameResult = {f};
    // Three scatters are long enough to count, yet the sort setting is still off, so the feature
    // is not looked at.
    EXPECT_EQ(hold_spin::LineWinSound(r, sort, R::ScatterA)->name(), "three");  // not ranked above
    sort._addScatterOrderByDescend = true;
    EXPECT_EQ(hold_spin::LineWinSound(r, sort, R::ScatterA)->name(), "scatter");
    r.LinePayResults.clear();
    r.FeatureGameResult.clear();
    // With neither lines nor features the answer is a null clip, which a caller has to expect.
    EXPECT_EQ(hold_spin::LineWinSound(r, sort, R::ScatterA), nullptr);
}

// A scene with the game state, the engine service, one title's stage, flow, hints and entry.
class HoldSpinShowsSceneTest : public platform::testing::EngineFixture {
  protected:
    // Builds the scene for the title T and then steps once, so a frame has passed before a test
    // uses the components. It must run before `game` or `engine` is used.
    template <class T>
    void Build() {
        LoadScene([&](platform::Scene& s) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            engine = s.CreateObject("RandEngineProxy")->AddComponent<RandEngineProxy>();
            auto* stage = s.CreateObject("Stage")->AddComponent<typename T::Stage>();
            stage->_ExitSlotType = SlotType::MainGame;
            s.CreateObject("Flow")->AddComponent<typename T::Flow>();
            s.CreateObject("Hint")->AddComponent<typename T::Hint>()->HintSymbolRank = {SlotModule_SymbolRank::ScatterA};
            s.CreateObject("Entry")->AddComponent<typename T::Entry>();
        });
        Step();
    }
    // Both stay null until Build has run; the components belong to the scene, not to the fixture.
    GameProxy* game = nullptr;
    RandEngineProxy* engine = nullptr;
};

// Feeds a stored last roll to the entry and checks where the flow, the stage and the event's
// response took their values from.
TEST_F(HoldSpinShowsSceneTest, AReconnectRestoresTheBonusCountersStageAndFeatureOfTheRightRecord) {
    using T = ZORadavTitle;
    Build<T>();
    auto* entry = T::Entry::Instance();
    auto* flow = T::Flow::Instance();
    auto* stage = T::Stage::Instance();
    Response reconnected;
    entry->_OnBonusGameReconnectInit.AddListener([&](const Response& r) { reconnected = r; });
    // The stage values are offered by several sources that disagree on purpose: cell 1 has prize
    // 500 in the script's last entry but 300 in the bonus's current record. Only the script
    // carries "jp_prize", so that key shows the sources being combined.
    const auto lastRoll = platform::Json::parse(R"({"randType": "bg", "bgRemainder": 2, "bgTotalTimes": 3,
        "reel": {"script": [{"sp": {"roll": [9], "prize": [1]}}, {"sp": {"roll": [0, 1], "prize": [0, 500], "jp_prize": [0, 0]}}]},
        "symbolRecord": {"mg": {"roll": [0, 0, 1]}, "bg": {"current": {"roll": [2, 1, 0], "prize": [0, 300, 0]}}}})");
    entry->ReconnectInitialGameResponse(lastRoll);
    entry->ReconeectInitialDictionary(lastRoll);
    EXPECT_EQ(flow->ReconnectBgRemainder(), 2);
    EXPECT_EQ(flow->ReconnectBgTotalTimes(), 3);
    ASSERT_TRUE(stage->Roll());
    EXPECT_EQ(*stage->Roll(), (std::vector<int32_t>{2, 1, 0}));  // the bonus's current stage wins
    EXPECT_EQ(stage->PrizeAt(1), 300);
    EXPECT_EQ(stage->JpPrizeAt(1), 0);  // from the script's last entry
    ASSERT_TRUE(reconnected);
    ASSERT_EQ(reconnected->FeatureGameResult.size(), 1u);
    EXPECT_EQ(reconnected->FeatureGameResult[0].FeatureID, 2);
    // The feature's spins are those left, 2, not the total of 3.
    EXPECT_EQ(reconnected->FeatureGameResult[0].PlayTimes, 2);
    EXPECT_TRUE(entry->OnReconnect());

    // "bgTotalTimes" without spins left leaves the total alone; no bonus, no event
    flow->ReconnectBgTotalTimes(0);
    reconnected.reset();
    const auto noBonus = platform::Json::parse(R"({"bgRemainder": 0, "bgTotalTimes": 3, "fgTotalTimes": 10})");
    entry->ReconnectInitialGameResponse(noBonus);
    EXPECT_EQ(flow->ReconnectBgTotalTimes(), 0);
    entry->ReconeectInitialDictionary(noBonus);
    EXPECT_FALSE(reconnected);
}

// The free game's position is rebuilt from its total and its remainder while a bonus is still
// open.
TEST_F(HoldSpinShowsSceneTest, ABonusThatInterruptedAFreeGameCountsTheFreeSpinsPlayedAndLeft) {
    using T = ZiriroDororTitle;
    Build<T>();
    engine->GameSlotType(SlotType::FreeGame);
    T::Entry::Instance()->ReconnectInitialGameResponse(
        platform::Json::parse(R"({"bgRemainder": 2, "fgTotalTimes": 10, "fgRemainder": 4})"));
    // 10 free spins in total less 4 left makes 6 played; the 4 left become the spins of feature 1
    // below.
    EXPECT_EQ(game->FreeGameTotalCount(), 6);
    EXPECT_EQ(game->FreeGameCurrentCount(), 0);
    ASSERT_TRUE(game->SlotModule_Response());
    ASSERT_EQ(game->SlotModule_Response()->FeatureGameResult.size(), 1u);
    EXPECT_EQ(game->SlotModule_Response()->FeatureGameResult[0].FeatureID, 1);
    EXPECT_EQ(game->SlotModule_Response()->FeatureGameResult[0].PlayTimes, 4);
    ASSERT_TRUE(game->SlotModule_FreeGameResponse());
    EXPECT_TRUE(game->SlotModule_FreeGameResponse()->IsInFeatureGamePlayerState);
}

// Follows the entry through its events: fade-in, start, stop. The counters show which of them a
// call to Play raised and when.
TEST_F(HoldSpinShowsSceneTest, TheEntrySkipsItsFadeInOnAReconnectAndEveryWaitEnds) {
    using T = ZORadavTitle;
    Build<T>();
    auto* entry = T::Entry::Instance();
    // Short limits let the frames stepped at the end outlast the waits.
    entry->_FadeinWaitLimit = 0.5f;
    entry->_BonusWaitLimit = 0.5f;
    int fadeins = 0, starts = 0, stops = 0;
    entry->_OnBonusGameFadein.AddListener([&](const Response&) { ++fadeins; });
    entry->_OnBonusGameStart.AddListener([&](const Response&) { ++starts; });
    entry->_OnStop.AddListener([&](const Response&) { ++stops; });
    auto r = std::make_shared<SlotModule_SlotsResponse>();
    entry->Play(r);  // no bonus feature: passes
    EXPECT_EQ(fadeins + starts + stops, 0);
    r->FeatureGameResult.push_back({});
    r->FeatureGameResult[0].FeatureID = 2;
    entry->Play(r);
    // Play has raised the fade-in and now waits; the start follows once the fade-in is reported as
    // ended and a frame has passed.
    EXPECT_EQ(fadeins, 1);
    EXPECT_EQ(starts, 0);
    entry->BgFadeinIsStopState(true);
    Step();
    EXPECT_EQ(starts, 1);
    entry->BgIsStopState(true);
    Step(3);
    EXPECT_EQ(stops, 1);
    // a reconnect: no fade-in; a fade-in or bonus that never reports its end cannot hold the entry
    entry->_OnReconnect = true;
    entry->Play(r);
    EXPECT_EQ(fadeins, 1);
    // The start comes within Play itself, without a Step, because there is no fade-in to wait for.
    // The reconnect flag is used up by this, so a later bonus would fade in again.
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(entry->OnReconnect());
    Step(90);
    EXPECT_EQ(stops, 2);
}

// A fade-out at speed 0 takes nothing off the volume, so it has to finish by another rule than
// reaching silence step by step.
TEST_F(HoldSpinShowsSceneTest, AFadeOutWithoutSpeedPausesAtOnceAndLetsTheNextOneRun) {
    HoldSpinAudioPlayer* audio = nullptr;
    platform::AudioSource* main = nullptr;
    LoadScene([&](platform::Scene& s) {
        auto* o = s.CreateObject("Audio");
        audio = o->AddComponent<HoldSpinAudioPlayer>();
        main = o->CreateChild("Main")->AddComponent<platform::AudioSource>();
        main->setClip(platform::AudioClip::Create("main", 10));
        // Starting at 0.5 makes the later volume of 0 a result of the pause and not of the setup.
        main->setVolume(0.5f);
        main->Play();
        audio->_CustomizedAudios.push_back({"Main", main->clip(), main, 1.0f});
    });
    Step();
    audio->_DecreaseSpeed = 0;
    audio->PauseCustomizedAudio("Main");
    Step(2);
    // The ended fade-out is what allows the fade-in below to take over the same source.
    EXPECT_FALSE(audio->FadingOut());
    EXPECT_TRUE(main->isPaused());
    EXPECT_EQ(main->volume(), 0.0f);
    // the fade-in: 0.3 a frame to 0.9, then straight to the top
    audio->_IncreaseSpeed = 0.3f;
    audio->StartCustomizedAudio("Main");
    std::vector<float> volumes;
    for (int i = 0; i < 5; ++i) {
        // The volume is read before the frame passes, so volumes[0] is what the start call set,
        // 0.3. Two frames later it is 0.9, and a further 0.3 would make 1.2, so the next value is
        // held at 1.0.
        volumes.push_back(main->volume());
        Step();
    }
    EXPECT_FALSE(main->isPaused());
    EXPECT_NEAR(volumes[0], 0.3f, 1e-5);
    EXPECT_NEAR(volumes[2], 0.9f, 1e-5);
    EXPECT_NEAR(volumes[3], 1.0f, 1e-5);
}

}  // namespace

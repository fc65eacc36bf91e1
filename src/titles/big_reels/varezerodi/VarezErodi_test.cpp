/*
 * Builds the players of a big reel title on scene objects in the slot flow fixture, feeds them
 * hand-made responses and JSON, and checks the resulting values and the order of the events
 * raised. Each test calls Build first, since the component pointers are null until then. A
 * response goes through data->SpDataInit before a player that depends on it is played, because the
 * players share the values held by that one component. The stored player id and the engine's game
 * type are also shared, so the tests that change them set them back. Time moves only through
 * Advance, which lets the coroutines run their waits.
 */
#include "titles/big_reels/varezerodi/VarezErodiPlayers.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundation/core/PlayerPrefsUtility.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "slot/flow/SlotFlowTestSupport.h"

namespace {

using namespace SlotModule;
using Response = std::shared_ptr<SlotModule_SlotsResponse>;

// Holds plain pointers to components that belong to the scene objects made in Build; the fixture
// itself never deletes them.
class VarezErodiTest : public slot_flow_test::SlotFlowFixture {
  protected:
    void Build() {
        // The id is static and would otherwise carry over from an earlier test in the same
        // process.
        PlayerPrefsUtility::uid.clear();
        BuildSlot([&](platform::Scene& s, SlotsMachine*) {
            platform::SceneObject* o = s.CreateObject("Players");
            data = o->AddComponent<VarezErodi_SpDataParameter>();
            check = o->AddComponent<VarezErodi_SpecialPlayCheck>();
            stop = o->AddComponent<VarezErodi_SpecialPlayerStopCheckPlayer>();
            crown = o->AddComponent<VarezErodi_CrownWinEffectPlayer>();
            multi = o->AddComponent<VarezErodi_WinMultiEffectPlayer>();
            plates = o->AddComponent<RoyalFurit_BackgroundController>();
            platform::SceneObject* bigObject = s.CreateObject("BigReel");
            big = bigObject->AddComponent<VarezErodi_BigReelPlayer>();
            platform::SceneObject* reelObject = bigObject->CreateChild("Holder")->CreateChild("Reel");
            for (int i = 0; i < 5; ++i) reelObject->CreateChild("Image" + std::to_string(i))->AddComponent<platform::Image>();
            reel = reelObject->AddComponent<VarezErodi_Reel>();
            reel->_Player = big;
        });
        data->SaveDataGameId = "VarezErodiTestCombo";
        data->CurrentBet(100);
        auto p = std::make_shared<SlotModule_SlotsMachineParameter>();
        SlotModule_ReelRankMode strip;
        // Even positions hold Three and odd ones Two, so neighbouring positions differ in rank and
        // a read that is off by one shows up.
        for (int i = 0; i < 20; ++i) strip.SymbolAndAttachementRanks.push_back(i % 2 ? SlotModule_SymbolRank::Two : SlotModule_SymbolRank::Three);
        p->_SlotModule_MainGame_ReelRankInfos.push_back({{strip}});
        big->BigReelSlotMachineParameter = p;
    }
    // Makes a response of four entries and puts the given sp values on entry dll alone, which is
    // also made the current one. dll must lie in 0 to 3, because it indexes SCRIPT_DATA_ST
    // directly.
    Response Entry(platform::Json sp, int32_t dll = 0) {
        auto r = slot_flow_test::MakeResponse({{slot_flow_test::Cells(64), slot_flow_test::Cells(1)},
                                               {slot_flow_test::Cells(64), slot_flow_test::Cells(1)},
                                               {slot_flow_test::Cells(64), slot_flow_test::Cells(1)},
                                               {slot_flow_test::Cells(64), slot_flow_test::Cells(1)}});
        r->DllIndex = dll;
        for (auto& [k, v] : sp.items()) r->SCRIPT_DATA_ST[static_cast<size_t>(dll)].sp[k] = v;
        return r;
    }
    VarezErodi_SpDataParameter* data = nullptr;
    VarezErodi_SpecialPlayCheck* check = nullptr;
    VarezErodi_SpecialPlayerStopCheckPlayer* stop = nullptr;
    VarezErodi_CrownWinEffectPlayer* crown = nullptr;
    VarezErodi_WinMultiEffectPlayer* multi = nullptr;
    RoyalFurit_BackgroundController* plates = nullptr;
    VarezErodi_BigReelPlayer* big = nullptr;
    VarezErodi_Reel* reel = nullptr;
};

TEST_F(VarezErodiTest, TheEntryValuesNeverCarryOverAndTheAwardIsSixtyFourBit) {
    Build();
    // Five times the 32-bit maximum is 10737418235, so an award squeezed through 32 bits would not
    // compare equal.
    const int64_t huge = int64_t{5} * std::numeric_limits<int32_t>::max();
    data->SpDataInit(Entry({{"game_jp_type", 2}, {"game_jp_win", huge}, {"all_plate_count", nullptr}}));
    EXPECT_EQ(data->Game_jp_type(), 2);
    EXPECT_EQ(data->Game_jp_win(), huge);
    EXPECT_EQ(data->All_plate_count(), -1);  // present but null
    // The second entry names none of the keys, so type 2 and the large award must fall back to 0
    // instead of staying from the entry before.
    data->SpDataInit(Entry({}));
    EXPECT_EQ(data->Game_jp_type(), 0);
    EXPECT_EQ(data->Game_jp_win(), 0);
}

TEST_F(VarezErodiTest, ANumberBeyondItsFieldIsNotReadAndNeverCast) {
    Build();
    struct Case {
        const char* value;
        int64_t win;  // the award as 64 bits read it (0 where they cannot)
    };
    // 3000000000 is too big for 32 bits but fits 64, and 1e12 is a whole number written in float
    // form, so both are still read as awards. The last value is 2 to the power 63, one more than a
    // signed 64-bit integer can hold, so it gives 0 like the two huge floats.
    const Case cases[] = {{"3000000000", 3'000'000'000},
                          {"1e12", 1'000'000'000'000},
                          {"1e300", 0},
                          {"-1e300", 0},
                          {"9223372036854775808", 0}};
    // Sets the known state that the refused messages below must leave in place: index 1, which
    // selects {3, 4}.
    data->DeserializeData(R"({"reel":{"bet_cash_index":1,"current_combo_times":[[1,0],[3,4]]}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const platform::Json v = platform::Json::parse(c.value);
        data->SpDataInit(Entry({{"game_jp_type", v}, {"add_combo_count", v}, {"game_jp_win", v}}));
        EXPECT_EQ(data->Game_jp_type(), 0);
        EXPECT_EQ(data->Game_jp_win(), c.win);
        // an index or a combo count beyond 32 bits: the index stays, the list is refused
        const std::string text = c.value;
        data->DeserializeData(R"({"reel":{"bet_cash_index":)" + text + R"(,"current_combo_times":[[1,0],[3,4]]}})");
        EXPECT_EQ(data->BetCashIndex(), 1);
        EXPECT_EQ(data->CurrentComboTimes(), (std::vector<int32_t>{3, 4}));
        data->DeserializeData(R"({"reel":{"bet_cash_index":1,"current_combo_times":[[1,0],[3,)" + text + "]]}}");
        EXPECT_EQ(data->CurrentComboTimes(), (std::vector<int32_t>{3, 4}));
    }
}

// Six calls give five events. The steps report 1, 2 and 3, the fourth step is already at the
// target and reports nothing, the final check reports 5 from next_combo_times, and setting 5
// directly reports it again although the count is unchanged. The maximum is still announced only
// once.
TEST_F(VarezErodiTest, ComboStepsByTargetGameTypeAndTheFinalValue) {
    Build();
    int maxed = 0;
    std::vector<int32_t> set;
    data->_OnComboMax.AddListener([&] { ++maxed; });
    data->_OnComboSet.AddListener([&](int32_t v) { set.push_back(v); });
    data->DeserializeData(R"({"reel":{"bet_cash_index":1,"current_combo_times":[[1,0],[3,4]],"next_combo_times":[[1,0],[5,2]]}})");
    EXPECT_EQ(data->CurrentComboTimes(), (std::vector<int32_t>{3, 4}));
    for (int i = 0; i < 4; ++i) data->ComboCountSet();  // up to the target 3, then stays
    EXPECT_EQ(data->ComboCount(), 3);
    data->ComboCountFinalCheck();
    EXPECT_EQ(data->ComboCount(), 5);
    data->ComboCount(5);
    EXPECT_EQ(maxed, 1);
    EXPECT_EQ(set, (std::vector<int32_t>{1, 2, 3, 5, 5}));
    // the free game reads the second value
    engine->_GameSlotType = SlotType::FreeGame;
    // The bet's entry in next_combo_times is {5, 2}: the main game took the 5 above, the free game
    // takes the 2.
    data->ComboCountFinalCheck();
    EXPECT_EQ(data->ComboCount(), 2);
    // Back to the main game, so that the last part reads first values again.
    engine->_GameSlotType = SlotType::MainGame;
    // a target of 0 resets
    data->DeserializeData(R"({"reel":{"bet_cash_index":0,"current_combo_times":[[0,0]],"next_combo_times":[[0,0]]}})");
    data->ComboCountSet();
    EXPECT_EQ(data->ComboCount(), 0);
}

// Index 5 has no place in a list of one entry, so the second message is not taken over: the list
// keeps its two entries and the bet still reads {2, 0}.
TEST_F(VarezErodiTest, NextComboTimesWithoutTheBetsEntryChangesNothing) {
    Build();
    data->DeserializeData(R"({"reel":{"bet_cash_index":0,"next_combo_times":[[2,0],[4,0]]}})");
    data->DeserializeData(R"({"reel":{"bet_cash_index":5,"next_combo_times":[[1,1]]}})");
    EXPECT_EQ(data->NextComboTimes(), (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(data->NextComboTimesList().size(), 2u);
}

TEST_F(VarezErodiTest, TheComboListsAreKeptPerPlayer) {
    Build();
    // Pairs bet 100, which Build sets, with 1, the position at which both players' lists below
    // hold their non-zero count.
    data->_BetComboIndexList = {{100, 1}};
    PlayerPrefsUtility::uid = "1001";
    data->DeserializeData(R"({"reel":{"bet_cash_index":1,"next_combo_times":[[0,0],[4,0]]}})");
    data->SaveData();
    PlayerPrefsUtility::uid = "2002";
    data->DeserializeData(R"({"reel":{"bet_cash_index":1,"next_combo_times":[[0,0],[1,0]]}})");
    data->LoadData();  // nothing stored for this player: his own list stays
    EXPECT_EQ(data->ComboCount(), 1);
    // Going back to the first player must bring back his saved 4, not the 1 that the second
    // player's message left in memory.
    PlayerPrefsUtility::uid = "1001";
    data->LoadData();
    EXPECT_EQ(data->ComboCount(), 4);
    // Leaves no player id behind for whatever runs next in the process.
    PlayerPrefsUtility::uid.clear();
}

// Cells counted along the rows become cells counted down the columns. With 5 columns and 3 rows,
// cell 5 is row 1 of column 0 and becomes 0 * 3 + 1 = 1, while cell 4 is row 0 of column 4 and
// becomes 4 * 3 + 0 = 12. Counted down the columns, cells 0 and 1 lie in column 0, 3 in column 1,
// and 7 and 8 in column 2, which fits the expected 3.
TEST_F(VarezErodiTest, CellOrderAndLineCountTypes) {
    Build();  // 5 x 3
    EXPECT_EQ(VarezErodi_SpDataParameter::SymbolOrderHorizontalToVertical(5), 1);
    EXPECT_EQ(VarezErodi_SpDataParameter::SymbolOrderHorizontalToVertical(4), 12);
    EXPECT_EQ(VarezErodi_SpDataParameter::CheckLineCountType({0, 1, 3, 7, 8}), 3);
}

TEST_F(VarezErodiTest, TheBigReelWalksItsStripBackwardsAndIgnoresPositionsOutsideIt) {
    Build();
    struct Case {
        int32_t index, start, range, next;
        SlotModule_SymbolRank rank;
    };
    // The rank belongs to the position being read, and next is the position before it. Start 0
    // reads Three and wraps to 19, start 5 reads Two and goes to 4, and a range of 12 from start 0
    // leads to 11. Start 20 is just past the strip of 20 and index 3 names a reel that was not set
    // up, so both return the start unchanged with a default rank.
    const Case cases[] = {{0, 0, 0, 19, SlotModule_SymbolRank::Three},
                          {0, 0, 12, 11, SlotModule_SymbolRank::Three},
                          {0, 5, 0, 4, SlotModule_SymbolRank::Two},
                          {0, 20, 0, 20, SlotModule_SymbolRank{}},
                          {3, 0, 0, 0, SlotModule_SymbolRank{}}};
    for (const auto& c : cases) {
        const auto next = reel->CallGetNextRoll(c.index, 0, c.start, c.range);
        EXPECT_EQ(next.ReelStartPos, c.next);
        EXPECT_EQ(next.ReelRank, c.rank);
    }
    EXPECT_EQ(VarezErodi_ReelState::Cycles(3.7f), 3);
    // C++ leaves the cast of an infinite float to an integer undefined, so the result is pinned
    // here to the 32-bit minimum.
    EXPECT_EQ(VarezErodi_ReelState::Cycles(std::numeric_limits<float>::infinity()), std::numeric_limits<int32_t>::min());
}

TEST_F(VarezErodiTest, TheBigReelStartsOnlyInThePartyAfterItsTip) {
    Build();
    int started = 0, none = 0;
    big->_BigReelStartSpin.AddListener([&] { ++started; });
    big->_NoKindOfKindParty.AddListener([&] { ++none; });
    // No time is advanced in this test, so the first spin is still running when the second start
    // is tried.
    big->_LoopDuration = 1.0f;
    big->_StartSpin();  // outside the party
    big->CheckKindOfKindPlay();
    data->MultiKindOfKindParty(true);
    check->_CanStartMultiKindOfKindTip = true;
    big->_StartSpin();  // the tip still shows
    check->_CanStartMultiKindOfKindTip = false;
    big->_StartSpin();
    big->_StartSpin();  // a spin runs
    // Inside the party this must not raise _NoKindOfKindParty again, so the count stays at the 1
    // from the call made before the party.
    big->CheckKindOfKindPlay();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(none, 1);
}

// Entry 0 announces three crown re-spins and entries 1 to 3 play them. The one feature result of
// entry 0 is taken off it and reappears on entry 3, the last. Each re-spin raises _OnEffectStop,
// but only the last raises _OnCrownReSpinStop, and the ordinary _OnStop is never heard. Afterwards
// the counter is back at -1.
TEST_F(VarezErodiTest, ACrownPartyHoldsTheFeaturesBackAndClosesAtItsLastEntryOnly) {
    Build();
    std::vector<std::string> seen;
    check->_OnPass.AddListener([&](const Response&) { seen.push_back("pass"); });
    check->_OnCrownReSpinTipStart.AddListener([&](const Response&) { seen.push_back("tip"); });
    check->_OnEffectStop.AddListener([&](const Response&) { seen.push_back("respin"); });
    stop->_OnCrownReSpinStop.AddListener([&](const Response&) { seen.push_back("crownStop"); });
    stop->_OnStop.AddListener([&](const Response&) { seen.push_back("stop"); });
    auto first = Entry({{"game_jp_times", 3}, {"all_plate_count", 2}});
    first->FeatureGameResult.resize(1);
    data->SpDataInit(first);
    check->Play(first);
    EXPECT_TRUE(first->FeatureGameResult.empty());
    EXPECT_TRUE(data->CrownParty());
    // The entry also carries a plate count of 2, yet the crown party alone is opened.
    EXPECT_FALSE(data->MultiKindOfKindParty());
    for (int32_t dll = 1; dll <= 3; ++dll) {
        auto r = Entry({}, dll);
        data->SpDataInit(r);
        check->Play(r);
        Advance(0.2);
        EXPECT_EQ(r->FeatureGameResult.size(), dll == 3 ? 1u : 0u);
        stop->ClearData(r);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"pass", "tip", "respin", "respin", "respin", "crownStop"}));
    EXPECT_EQ(check->Current_Game_jp_times, -1);
}

TEST_F(VarezErodiTest, TheCrownAwardBecomesTheScoreAndUnknownTypesOrNoAwardPass) {
    Build();
    int passes = 0, done = 0;
    crown->_OnPass.AddListener([&](const Response&) { ++passes; });
    crown->_OnEffectStop.AddListener([&](const Response&) { ++done; });
    auto none = Entry({});
    data->SpDataInit(none);
    crown->Play(none);
    // Three times the 32-bit maximum is 6442450941, which a double still holds exactly, so the
    // score can be compared for equality.
    const int64_t win = int64_t{3} * std::numeric_limits<int32_t>::max();
    auto r = Entry({{"game_jp_type", 7}, {"game_jp_win", win}});
    r->CurrentScore = 12;
    data->SpDataInit(r);
    crown->Play(r);  // no row for type 7: not shown, still paid
    Advance(0.5);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(done, 1);
    // The award replaces the earlier score of 12 and is not added to it.
    EXPECT_EQ(r->CurrentScore, static_cast<double>(win));
    // the pay step clears the score and books the entry's lines; the award is added once, to its entry only
    r->CleanData();
    r->CurrentScore = 40;
    auto other = Entry({}, 1);
    // The award came with entry 0, so booking against entry 1 leaves that score at 0 and keeps the
    // award pending.
    crown->BookAward(other);
    EXPECT_EQ(other->CurrentScore, 0);
    crown->BookAward(r);
    // The second booking finds nothing pending, so the score stays at 40 plus one award.
    crown->BookAward(r);
    EXPECT_EQ(r->CurrentScore, 40 + static_cast<double>(win));
    EXPECT_EQ(crown->PendingAward(), 0);
}

// Entry 1 passes at once even though its multiplier is 3, while entry 0 with multiplier 2 plays.
// Each event is therefore expected exactly once.
TEST_F(VarezErodiTest, TheMultiplierPassesOnLaterEntriesAndWaitsBoundedOtherwise) {
    Build();
    int passes = 0, stops = 0;
    multi->_OnPass.AddListener([&](const Response&) { ++passes; });
    multi->_OnStop.AddListener([&](const Response&) { ++stops; });
    auto later = Entry({}, 1);
    later->SCRIPT_DATA_ST[1].multi = 3;
    data->SpDataInit(later);
    multi->Play(later);
    auto first = Entry({});
    first->SCRIPT_DATA_ST[0].multi = 2;
    data->SpDataInit(first);
    multi->Play(first);
    Advance(31);  // nothing ends its animation: the wait gives up
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(stops, 1);
}

TEST_F(VarezErodiTest, TheSpecialAwardPlateFollowsTheAwardType) {
    Build();
    platform::SceneObject* plate = platform::SceneObject::Create("Plate");
    plates->_SpecialAwards = {{plate->AddComponent<platform::Image>(), 2}};
    // Hidden by hand first, so that a later visible plate can only come from
    // SpecialAwardsImageOpen.
    plate->SetActive(false);
    // Without an award type the value is 0, which does not match the plate's 2, so opening leaves
    // it hidden.
    data->SpDataInit(Entry({}));
    plates->SpecialAwardsImageOpen();
    EXPECT_FALSE(plate->activeSelf());
    data->SpDataInit(Entry({{"game_jp_type", 2}}));
    plates->SpecialAwardsImageOpen();
    EXPECT_TRUE(plate->activeSelf());
    plates->SpecialAwardsImageClose();
    EXPECT_FALSE(plate->activeSelf());
}

}  // namespace

/*
 * Pins the numbers of the symbol ranks, the behaviour of the spin response record and the lookups
 * of the parameter tables read from JSON. Each test builds its objects by hand or from a small
 * JSON literal, so none needs a scene, a machine or a server. The response tests follow one record
 * through picking its current entry, clearing, and a trip through JSON text and back. The table
 * tests pair hits with misses, because callers rely on a miss giving an empty value or a blank
 * entry. Steps within a test build on each other, so their order matters.
 */
#include "slot/core/SlotModule_SlotsResponse.h"

#include <gtest/gtest.h>

#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_TitleParameters.h"

namespace {

using SlotModule::SlotModule_SlotsResponse;
using SlotModule::SlotModule_SymbolRank;

// The numbers are written out instead of computed, because ranks also arrive as plain integers in
// JSON, where a shifted bit would turn one symbol into another. Combined ranks are sums of bits:
// SpKing is 16384 + 8192 = 24576, and SpExtraKing adds 536870912 to that for 536895488.
TEST(SlotModuleSymbolRank, MembersFollowTheirBitsAndCombinations) {
    struct Case {
        SlotModule_SymbolRank rank;
        int32_t value;
    };
    const Case cases[] = {{SlotModule_SymbolRank::Zero, 1},
                          {SlotModule_SymbolRank::King, 8192},
                          {SlotModule_SymbolRank::Sp, 16384},
                          {SlotModule_SymbolRank::ScatterD, 262144},
                          {SlotModule_SymbolRank::Temp2, 8388608},
                          {SlotModule_SymbolRank::Heart, 67108864},
                          {SlotModule_SymbolRank::Extra2, 1073741824},
                          {SlotModule_SymbolRank::WildAll, 16382},
                          {SlotModule_SymbolRank::WildAll2, 4210686},
                          {SlotModule_SymbolRank::WildAll3, 8404990},
                          {SlotModule_SymbolRank::SpZero, 16385},
                          {SlotModule_SymbolRank::SpKing, 24576},
                          {SlotModule_SymbolRank::SpWildAll, 32766},
                          {SlotModule_SymbolRank::SpScatterD, 278528},
                          {SlotModule_SymbolRank::SpExtraZero1, 536887297},
                          {SlotModule_SymbolRank::SpExtraKing, 536895488},
                          {SlotModule_SymbolRank::ExtraZero1, 536870913},
                          {SlotModule_SymbolRank::ExtraKing, 536879104}};
    // The trace puts the rank's name into a failure message, which would otherwise show two bare
    // integers.
    for (const auto& c : cases) {
        SCOPED_TRACE(SlotModule::SymbolRankName(c.rank));
        EXPECT_EQ(static_cast<int32_t>(c.rank), c.value);
    }
    // A rank added to or removed from the name table has to change this count as well.
    EXPECT_EQ(SlotModule::kSlotModuleSymbolRankNames.size(), 79u);
    // WildAll is 16382, the bits 1 to 13, so it leaves out bit 0, which is Zero. A mask test of
    // WildAll against Zero must therefore fail.
    EXPECT_EQ(static_cast<int32_t>(SlotModule_SymbolRank::WildAll & SlotModule_SymbolRank::Zero), 0);
}

// Fills only the scheme; the other parts of the entry keep their defaults. The list is taken by
// value and moved, so callers can pass a braced list.
SlotModule::SCRIPT_DATA_ST EntryWithScheme(std::vector<int32_t> scheme) {
    SlotModule::SCRIPT_DATA_ST e;
    e.scheme = std::move(scheme);
    return e;
}

TEST(SlotModuleSlotsResponse, CurrentEntryGivesAFreshSchemeAndCleanDataKeepsTheSpin) {
    SlotModule_SlotsResponse r;
    // With no entries even the starting index points at nothing: the entry is null and the scheme
    // an empty list, so callers need no check before reading the scheme.
    EXPECT_EQ(r.GetCurSCRIPT_DATA_ST(), nullptr);
    EXPECT_TRUE(r.GetCurScheme().empty());
    r.SCRIPT_DATA_ST = {EntryWithScheme({64, 65}), EntryWithScheme({1, 0})};
    r.DllIndex = 1;
    // Index 1 picks the second entry, whose integers 1 and 0 come back as Score and None.
    auto scheme = r.GetCurScheme();
    ASSERT_EQ(scheme.size(), 2u);
    EXPECT_EQ(scheme[0], SlotModule::Scheme::Score);
    // Writing to the returned list must not reach the stored integers, so the entry still holds 1
    // afterwards.
    scheme[0] = SlotModule::Scheme::All_Same;
    EXPECT_EQ((*r.SCRIPT_DATA_ST[1].scheme)[0], 1);
    r.UpdateScheme();
    // The inner parentheses are needed: the macro would otherwise split the braced list at its
    // comma.
    EXPECT_EQ(r.Scheme, (std::vector<SlotModule::Scheme>{SlotModule::Scheme::Score, SlotModule::Scheme::None}));
    // Two entries have the indices 0 and 1, so 2 is the first index past the end and gives null.
    r.DllIndex = 2;
    EXPECT_EQ(r.GetCurSCRIPT_DATA_ST(), nullptr);

    // Every field checked below first gets a value other than its default, so that a cleared field
    // can be told from one never touched. The total score and the 15 window cells must survive,
    // while the results of the single spin go.
    r.TotalScore = 90;
    r.CurrentScore = 30;
    r.WindowSymbolAndAttachementRanks.resize(15);
    r.LinePayResults.resize(3);
    r.FeatureGameResult.resize(1);
    r.FeatureGameResultIndex = 1;
    r.IsInFeatureGamePlayerState = true;
    r.KindOfKindResult = {5, 2.5};
    r.JackpotPayResult = {{1, 2}, 100};
    r.CleanData();
    EXPECT_EQ(r.CurrentScore, 0);
    EXPECT_TRUE(r.LinePayResults.empty());
    EXPECT_TRUE(r.FeatureGameResult.empty());
    EXPECT_EQ(r.FeatureGameResultIndex, 0);
    EXPECT_FALSE(r.IsInFeatureGamePlayerState);
    EXPECT_EQ(r.KindOfKindResult.KindID, 0);
    EXPECT_EQ(r.KindOfKindResult.Prize, 0);
    EXPECT_TRUE(r.JackpotPayResult.Position.empty());
    EXPECT_EQ(r.TotalScore, 90);
    EXPECT_EQ(r.WindowSymbolAndAttachementRanks.size(), 15u);
}

// Covers the parts of the record most easily lost in storage: free-form maps, enums, nested lists,
// and arrays that have no value as opposed to being empty.
TEST(SlotModuleSlotsResponse, StoredFormKeepsTheMapFieldsAndNullArrays) {
    SlotModule_SlotsResponse r;
    r.BetLevel = 2;
    r.Bet = 2.5;
    r._ResponseType = BackendType::Dll;
    r.IsInSloting = true;
    r.sp["collect"] = platform::Json{1, 2, 3};
    r.WindowSymbolAndAttachementRanks = {{SlotModule_SymbolRank::Seven, SlotModule_SymbolRank::Jackpot}};
    SlotModule::SCRIPT_DATA_ST entry = EntryWithScheme({1});
    entry.sp["respin"] = 2;
    // The third member, the positions, is left without a value on purpose, between members that
    // have one, so the checks below can tell a lost array from a null one.
    entry.prize.linePrize =
        std::vector<SlotModule::LINE_PRIZE_DATA_ST>{{3, std::vector<int32_t>{7}, std::nullopt, 50, 7}};
    r.SCRIPT_DATA_ST = {entry};
    SlotModule::SlotModule_FeatureGameResult feature;
    feature.FeatureID = 1;
    feature.Sp["wilds"] = platform::Json{{"reel", 2}};
    r.FeatureGameResult = {feature};
    r.NeedSelectBG = 4;

    // The record is dumped to text and parsed again rather than handed over as a JSON object, so
    // number formats and nulls pass through the real stored form.
    const platform::Json stored = platform::ToJson(r);
    SlotModule_SlotsResponse back;
    platform::FromJsonOverwrite(platform::Json::parse(stored.dump()), back);
    EXPECT_EQ(back.BetLevel, 2);
    EXPECT_EQ(back.Bet, 2.5);
    EXPECT_EQ(back._ResponseType, BackendType::Dll);
    EXPECT_TRUE(back.IsInSloting);
    EXPECT_EQ(back.NeedSelectBG, 4);
    EXPECT_EQ(back.sp.at("collect"), (platform::Json{1, 2, 3}));
    EXPECT_EQ(back.WindowSymbolAndAttachementRanks, r.WindowSymbolAndAttachementRanks);
    ASSERT_EQ(back.SCRIPT_DATA_ST.size(), 1u);
    EXPECT_EQ(back.SCRIPT_DATA_ST[0].sp.at("respin"), 2);
    // The symbol array was never set and has to come back without a value, not as an empty list.
    EXPECT_FALSE(back.SCRIPT_DATA_ST[0].symbol.has_value());
    EXPECT_FALSE(back.SCRIPT_DATA_ST[0].prize.featureGame.has_value());
    ASSERT_TRUE(back.SCRIPT_DATA_ST[0].prize.linePrize.has_value());
    EXPECT_FALSE(back.SCRIPT_DATA_ST[0].prize.linePrize->at(0).pos.has_value());
    EXPECT_EQ(back.SCRIPT_DATA_ST[0].prize.linePrize->at(0).win, 50);
    ASSERT_EQ(back.FeatureGameResult.size(), 1u);
    EXPECT_EQ(back.FeatureGameResult[0].Sp.at("wilds"), (platform::Json{{"reel", 2}}));

    // a stored record of another shape keeps what the reader cannot take
    SlotModule_SlotsResponse kept;
    kept.BetLevel = 3;
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold; cut down it would be 0,
    // so the 3 shows that the field was left alone. A string where a list belongs leaves the list
    // empty and throws nothing.
    platform::FromJsonOverwrite(platform::Json{{"BetLevel", 4294967296LL}, {"SCRIPT_DATA_ST", "x"}}, kept);
    EXPECT_EQ(kept.BetLevel, 3);
    EXPECT_TRUE(SlotModule::ArrayTool::IsNullOrEmpty(kept.SCRIPT_DATA_ST));
}

TEST(SlotParameterAssets, LookupsFollowTheirTables) {
    // The server's numbers are stored as strings: "12" leads to 524288, the Jackpot rank. A number
    // without a row gives the zero rank.
    SlotModule::SlotModule_SymbolRankParameter ranks =
        SlotModule::SlotModule_SymbolRankParameter::FromJson(platform::Json{
            {"_ServerSymbolRank", {{{"KeyString", "7"}, {"Rank", 128}}, {{"KeyString", "12"}, {"Rank", 524288}}}}});
    EXPECT_EQ(ranks.RankOf(12), SlotModule_SymbolRank::Jackpot);
    EXPECT_EQ(ranks.RankOf(13), SlotModule_SymbolRank{});

    SlotModule::SlotModule_SingleReelParameter single;
    single._SlotModuleSpecialReelInfos = {
        {SlotModule_SymbolRank::Sp, SlotModule_SymbolRank::Seven, SlotModule_SymbolRank::SpSeven}};
    single._SlotModuleReelRankInfos = {{{{{SlotModule_SymbolRank::Seven, SlotModule_SymbolRank::Two}}}}};
    EXPECT_EQ(single.GetTranslateRank(SlotModule_SymbolRank::Sp, SlotModule_SymbolRank::Seven),
              SlotModule_SymbolRank::SpSeven);
    // Only the pair Sp with Seven has a row, so Two comes back untranslated.
    EXPECT_EQ(single.GetTranslateRank(SlotModule_SymbolRank::Sp, SlotModule_SymbolRank::Two),
              SlotModule_SymbolRank::Two);
    // This overload takes the symbol from the strip instead of from the caller. The first place
    // holds Seven, which translates to SpSeven; a last argument of 2 finds nothing in a table of
    // one reel, one mode and two symbols.
    EXPECT_EQ(single.GetTranslateRank(SlotModule_SymbolRank::Sp, 0, 0, 0), SlotModule_SymbolRank::SpSeven);
    EXPECT_FALSE(single.GetTranslateRank(SlotModule_SymbolRank::Sp, 0, 0, 2));

    SlotModule::SlotModule_ReelExtraParameter extra;
    extra._SlotModule_ReelExtra_ReelRankInfos = {{{{std::vector<SlotModule_SymbolRank>(6, SlotModule_SymbolRank{})}}}};
    extra._SlotModule_ReelExtra_ReelRankInfos[0]._SlotModule_ReelRankMode[0].SymbolAndAttachementRanks[5] =
        SlotModule_SymbolRank::Jackpot;
    EXPECT_EQ(extra.GetAttachementRank(3, 1, 5, 0), SlotModule_SymbolRank::Jackpot);  // one strip serves all reels
    // Six ranks fill the places 0 to 5, so 6 gives no value.
    EXPECT_FALSE(extra.GetAttachementRank(0, 0, 6, 0));

    SlotModule::SlotModule_SlotsMachineParameter machine("9001", 3, 5, {});
    EXPECT_EQ(machine.WindowRowCount(), 3u);
    EXPECT_EQ(machine.WindowColumnCount(), 5u);
    EXPECT_EQ(machine.JPMaxCount(), 5);
    machine._SlotModule_MainGame_ReelRankInfos = {
        {{{{SlotModule_SymbolRank::WildAll, SlotModule_SymbolRank::WildAll2, SlotModule_SymbolRank::Jack}}}}};
    // Only a rank equal to WildAll is replaced, here by Jack. WildAll2 contains the same bits plus
    // one more and stays, so the comparison is by equality, not by mask. The strip keeps its
    // length, so no stop position shifts.
    machine.RemoveAllWild();
    EXPECT_EQ(machine._SlotModule_MainGame_ReelRankInfos[0]._SlotModule_ReelRankMode[0].SymbolAndAttachementRanks,
              (std::vector<SlotModule_SymbolRank>{SlotModule_SymbolRank::Jack, SlotModule_SymbolRank::WildAll2,
                                                  SlotModule_SymbolRank::Jack}));

    auto pay = SlotModule::SlotModule_PayTableParameter::FromJson(
        platform::Json{{"_Bets", {{{"SubBet", {1, 2.5}}}}},
                       {"_FeatureGameKindIDTable", {{{"FeatureID", 4}, {"Game_NO", 2}, {"RetrunID", 1}}}}});
    EXPECT_EQ(pay.BetOf(0, 1), 2.5);
    // The one level has the bets 0 and 1. A sub-bet of 2, a level of 1 and a level of -1 all give
    // no value instead of reading outside the lists.
    EXPECT_FALSE(pay.BetOf(0, 2));
    EXPECT_FALSE(pay.BetOf(1, 0));
    EXPECT_FALSE(pay.BetOf(-1, 0));
    // Both numbers have to match a row: feature 4 with game 2 gives 1, feature 4 with game 3
    // nothing.
    EXPECT_EQ(pay.FeatureIdOf(4, 2), 1);
    EXPECT_FALSE(pay.FeatureIdOf(4, 3));

    // counts that are no unsigned 32-bit numbers keep 0
    auto shape = SlotModule::SlotModule_SlotsMachineParameter::FromJson(
        platform::Json{{"_ReelCount", -5}, {"_ReelSymbolCount", 3}, {"_WindowColumnCount", 5.5}});
    EXPECT_EQ(shape.ReelCount(), 0u);
    // A refused count does not stop the reading: the 3 is taken although -5 stands before it and
    // 5.5 after it.
    EXPECT_EQ(shape.ReelSymbolCount(), 3u);
    EXPECT_EQ(shape.WindowColumnCount(), 0u);
    EXPECT_EQ(shape.JPMaxCount(), 5);
}

TEST(SlotTitleParameterAssets, ChoicesWheelGridsAndLineColoursReadFromTheirJson) {
    auto choices = SlotModule::ChoiceManagerParameter::FromJson(platform::Json{
        {"_choiceSymbolData", {{{"Rank", 128}, {"Choice", "PICK"}, {"NoChoice", "-"}, {"Image", "pick"}}}}});
    EXPECT_EQ(choices.GetChoice(SlotModule_SymbolRank::Seven).Choice, "PICK");
    // A rank without a row gives a blank choice by value, so callers test its fields and not a
    // pointer.
    auto none = choices.GetChoice(SlotModule_SymbolRank::Eight);
    EXPECT_EQ(none.Rank, SlotModule_SymbolRank{});
    EXPECT_TRUE(none.Choice.empty());
    EXPECT_EQ(none.Image, nullptr);

    auto mary = SlotModule::SlotModule_MaryParameter::FromJson(platform::Json{
        {"_GameId", "9001"},
        {"_freeTimes", 8},
        {"_SymbolIdentities",
         {{{"_Rank", 2}, {"_GridIndex", {1, 5, 9999999999LL}}, {"_Reflection", {{"Type", 2}, {"Value", 10}}}}}},
        {"_IndexAndPosition", {{{"GridIndex", 7}}, {{"GridIndex", 7}}}}});
    EXPECT_EQ(mary.FreeTimes(), 8);
    ASSERT_EQ(mary.SymbolIdentities().size(), 1u);
    // 9999999999 does not fit 32 bits and is dropped from the list, while the 1 and 5 before it
    // stay.
    EXPECT_EQ(mary.SymbolIdentities()[0]._GridIndex, (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(mary.SymbolIdentities()[0]._Reflection.Type, SlotModule::ReflectionType::FreeGame);
    // Both rows start with 7; afterwards the second holds 1, its place in the list.
    mary.SetGridIndex();
    EXPECT_EQ(mary.IndexAndPosition()[1].GridIndex, 1);

    auto colours = SlotModule::SlotModule_PayTableLineColorParameter::FromJson(
        platform::Json{{"_lineColorArray", {{{"index", 5}, {"_color32", {{"r", 1}}}}, {{"index", 5}}}}});
    // Renumbers by place in the same way, 5 becoming 1 in the second row, and leaves the colours
    // as read.
    colours.SetDefaultIndex();
    EXPECT_EQ(colours._LineColorArray()[1].index, 1);
    EXPECT_EQ(colours._LineColorArray()[0]._color32.r, 1.0f);
}

}  // namespace

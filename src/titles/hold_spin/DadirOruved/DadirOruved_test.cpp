/*
 * Tests the title's feature components together on one small scene of five reels with three rows.
 * A test builds the scene, makes a response with chosen scheme flags, sets the feature state, and
 * then checks the events raised, usually after advancing simulated time. Responses also go into
 * GameProxy, from which components can read the result in play. The state lives in one shared data
 * component, so loops over several cases clear or overwrite it before each case.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/effects/Effect.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/PresentTestSupport.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_BonusGame.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_HideWindowSymbol.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_LinePayResultPlayer.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_RankChange.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_FeatureState.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_WildPlayers.h"

namespace {

using SlotModule::Scheme;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// Holds the components under test. The pointers at the end are null until BuildTitle fills them,
// so each test calls it first.
class DadirOruvedTest : public present_test::PresentFixture {
  protected:
    void BuildTitle() {
        Build([this](platform::Scene& s) {
            auto* o = s.CreateObject("Features");
            data = o->AddComponent<DadirOruved_SpecialPlayerData>();
            check = o->AddComponent<DadirOruved_SpecialPlayerCheck>();
            router = o->AddComponent<DadirOruved_CheckChangeWindowSymbol>();
            give = o->AddComponent<DadirOruved_GiveWildSymbolPlayer>();
            listen = o->AddComponent<DadirOruved_ReelListenWildPlayer>();
            hide = o->AddComponent<DadirOruved_HideWindowSymbol>();
            bonus = o->AddComponent<DadirOruved_BonusGamePlayer>();
            dance = o->AddComponent<DadirOruved_AnimalDancePlayer>();
        });
        // Delays are cut to 0.1 s so that a second or two of Advance covers a whole sequence.
        check->_AfterAnimalDanceWaitForSec = 0.1f;
        give->_EffectRoot = root;
        give->_EffectNames = "big1";
        give->_WaitForSecOpenBackGround = 0.1f;
        give->_EffectDuration = 0.1f;
        dance->_EffectRoot = root;
        FillWindow(present_test::Bit(1));
        // One anchor per cell, 5 reels of 3 rows; the drop looks its anchor up by cell number.
        for (int i = 0; i < 15; ++i)
            data->ListSymbolRectTransform.emplace_back(platform::SceneObject::Create("Anchor" + std::to_string(i))->transform());
    }
    // A result of one entry whose cells (reel-major) carry the flags given.
    Response Result(const std::vector<std::pair<int, Scheme>>& flags, int dllIndex = 0) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        SlotModule::SCRIPT_DATA_ST entry;
        std::vector<int32_t> scheme(15, 64);
        // Flags are or-ed onto the starting value, so a cell listed twice carries both flags.
        for (auto [cell, flag] : flags) scheme[static_cast<size_t>(cell)] |= static_cast<int32_t>(flag);
        entry.scheme = scheme;
        entry.symbol = std::vector<int32_t>(15, 1);
        // Copies the entry until the index exists: dllIndex 2 gives three equal entries, numbered
        // 0 to 2.
        r->SCRIPT_DATA_ST.assign(static_cast<size_t>(dllIndex) + 1, entry);
        r->DllIndex = dllIndex;
        r->UpdateScheme();
        // Each call replaces the response in play, so the latest Result is the one components find
        // through the proxy.
        GameProxy::Instance()->SlotModule_Response(r);
        return r;
    }
    // Flags whole reels: reel 1 becomes cells 3, 4 and 5, because the cells are numbered down each
    // reel.
    static std::vector<std::pair<int, Scheme>> Reels(std::initializer_list<int> reels, Scheme flag = Scheme::Wild_Row) {
        std::vector<std::pair<int, Scheme>> out;
        for (int c : reels)
            for (int r = 0; r < 3; ++r) out.push_back({c * 3 + r, flag});
        return out;
    }

    // Set by BuildTitle; all of these sit on the one "Features" object.
    DadirOruved_SpecialPlayerData* data = nullptr;
    DadirOruved_SpecialPlayerCheck* check = nullptr;
    DadirOruved_CheckChangeWindowSymbol* router = nullptr;
    DadirOruved_GiveWildSymbolPlayer* give = nullptr;
    DadirOruved_ReelListenWildPlayer* listen = nullptr;
    DadirOruved_HideWindowSymbol* hide = nullptr;
    DadirOruved_BonusGamePlayer* bonus = nullptr;
    DadirOruved_AnimalDancePlayer* dance = nullptr;
};

TEST_F(DadirOruvedTest, WildReelsCountAsABlockOnlyWhenThreeOrMoreLieSideBySide) {
    BuildTitle();
    const struct {
        std::initializer_list<int> reels;
        bool block;
    } cases[] = {{{0, 1, 2}, true}, {{0, 2, 3}, false}, {{1, 2}, false}, {{1, 2, 3, 4}, true}, {{}, false}};
    for (const auto& c : cases) {
        // Clears the flag of the previous case, so a true answer cannot carry over.
        data->ClearData();
        DadirOruved_SpecialPlayerCheck::CheckGiveWildReelContinuous(*Result(Reels(c.reels)));
        EXPECT_EQ(data->PlayWildReelIsContinuous(), c.block) << "reels " << c.reels.size();
    }
}

TEST_F(DadirOruvedTest, CellOrdersConvertBothWays) {
    BuildTitle();
    // Converting there and back must give the same cell for all 15 cells.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(data->SymbolOrderHorizontalToVertical(data->SymbolOrderVerticalToHorizontal(i)), i);
    // Horizontal order counts along rows of five. Cell 7 is row 1, column 2, which is 2 * 3 + 1 =
    // 7 in vertical order; cell 5 is row 1, column 0, which is 0 * 3 + 1 = 1.
    EXPECT_EQ(data->SymbolOrderHorizontalToVertical(7), 7);
    EXPECT_EQ(data->SymbolOrderHorizontalToVertical(5), 1);
}

TEST_F(DadirOruvedTest, ShowTypeComesFromTheEntryAndAMissingOneSelectsNothing) {
    BuildTitle();
    auto r = Result({});
    // Edits the response after Result has passed it to the proxy; SpDataInit is expected to see
    // the change, as both share the object.
    r->SCRIPT_DATA_ST[0].sp["show_type"] = 3;
    data->SpDataInit();
    EXPECT_EQ(data->Show_Type(), 3);
    // Without this the 3 read before could pass for the answer of the second read.
    data->ClearData();
    r->SCRIPT_DATA_ST[0].sp.clear();
    data->SpDataInit();
    EXPECT_EQ(data->Show_Type(), 0);
}

TEST_F(DadirOruvedTest, TheRouterNamesOneWindowChange) {
    BuildTitle();
    std::vector<std::string> raised;
    // Makes a listener that records its own label; raised is held by reference and has to outlive
    // the router's use of it.
    auto note = [&raised](const char* name) { return [&raised, name](const Response&) { raised.push_back(name); }; };
    router->_GiveWildSymbolAndReelChangeSymbol.AddListener(note("both"));
    router->_GiveWildReelChangeWindowSymbol.AddListener(note("reel"));
    router->_GiveWildSymbolChangeWindowSymbol.AddListener(note("symbol"));
    router->_SymbolRankChangeStop.AddListener(note("rank"));
    router->_OnPass.AddListener(note("pass"));
    const struct {
        int dll;
        bool reel, symbol, rank;
        const char* expected;
    } cases[] = {{0, true, true, true, "pass"},    {1, true, true, false, "both"}, {1, true, false, true, "reel"},
                 {1, false, true, true, "symbol"}, {2, false, false, true, "rank"}, {1, false, false, false, "pass"}};
    for (const auto& c : cases) {
        raised.clear();
        data->HavePlayWildReel(c.reel);
        data->HavePlayWildSymbol(c.symbol);
        data->HavePlayRankChange(c.rank);
        router->Play(Result({}, c.dll));
        // Comparing the whole list also proves that no second event was raised.
        EXPECT_EQ(raised, std::vector<std::string>{c.expected}) << c.expected;
    }
}

TEST_F(DadirOruvedTest, BothWildFeaturesPlayInEitherOrderAndEndTheListenOnce) {
    BuildTitle();
    std::vector<std::string> raised;
    // The listeners stand in for the features: each notes its turn and clears its own flag to
    // report that it has finished.
    check->_OnPlayWildReel.AddListener([this, &raised](const Response&) {
        raised.push_back("reel");
        data->ShouldPlayWildReel(false);
    });
    check->_OnPlayWildSymbol.AddListener([this, &raised](const Response&) {
        raised.push_back("symbol");
        data->ShouldPlayWildSymbol(false);
    });
    check->_CheckPlayWildSymbolEnd.AddListener([this, &raised](const Response&) {
        raised.push_back("listen");
        check->IsReelListenRollingState(false);
    });
    check->_OnStop.AddListener([&raised](const Response&) { raised.push_back("stop"); });
    std::set<std::vector<std::string>> orders;
    // The order is drawn at random, so spins repeat until both orders have turned up, at most 40
    // times. If both were equally likely, missing one would have a chance of 2 to the power of
    // -39.
    for (int spin = 0; spin < 40 && orders.size() < 2; ++spin) {
        raised.clear();
        data->ClearData();
        data->Show_Type(3);
        check->SpecialPlayerCheck(Result(Reels({1, 2, 3})));
        Advance(1.0);
        // ASSERT rather than EXPECT, because the next lines index into the list.
        ASSERT_EQ(raised.size(), 4u);
        // Whichever feature comes first, the listen ends once after both, followed by the stop.
        EXPECT_EQ(raised[2], "listen");
        EXPECT_EQ(raised[3], "stop");
        orders.insert(raised);
    }
    EXPECT_EQ(orders.size(), 2u);

    // the symbols alone end without the listen; the rank change passes at once
    raised.clear();
    data->ClearData();
    data->Show_Type(1);
    check->SpecialPlayerCheck(Result({}));
    Advance(1.0);
    EXPECT_EQ(raised, (std::vector<std::string>{"symbol", "stop"}));
    bool passed = false;
    check->_OnPass.AddListener([&passed](const Response&) { passed = true; });
    data->ClearData();
    data->Show_Type(4);
    check->SpecialPlayerCheck(Result({}));
    // No Advance in between: show type 4 must pass within the call itself, while still noting that
    // a rank change was played.
    EXPECT_TRUE(passed);
    EXPECT_TRUE(data->HavePlayRankChange());
}

TEST_F(DadirOruvedTest, AFullColumnOfDroppedWildsAnnouncesAndStopsItsReel) {
    BuildTitle();
    std::vector<std::pair<std::string, int>> raised;
    give->_OnEffectStartAfter.AddListener([&raised](int32_t r) { raised.push_back({"announce", r}); });
    give->_OnEffectStartAfterStopReel.AddListener([&raised](int32_t r) { raised.push_back({"stop", r}); });
    data->ShouldPlayWildSymbol(true);
    // Cells 3, 4 and 5 fill reel 1. Cell 7 is a lone wild in the middle of reel 2, so it gets an
    // effect but no reel event.
    give->Play(Result({{3, Scheme::Wild_Rand}, {4, Scheme::Wild_Rand}, {5, Scheme::Wild_Rand}, {7, Scheme::Wild_Rand}}));
    // Four wild cells at 0.1 + 0.1 s each need about 0.8 s, well inside the 2 s.
    Advance(2.0);
    EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"announce", 1}, {"stop", 1}}));
    // The effects stay listed after the drop, one for each of the four wild cells, until they are
    // cleared.
    EXPECT_EQ(give->listeffects.size(), 4u);

    bool passed = false;
    give->_OnPass.AddListener([&passed](const Response&) { passed = true; });
    data->ShouldPlayWildSymbol(false);
    give->Play(Result({{3, Scheme::Wild_Rand}}));
    // Passing needs no time: the event comes before Play returns, although the response does hold
    // a wild cell.
    EXPECT_TRUE(passed);
}

TEST_F(DadirOruvedTest, TheSuspenseListsTheReelsBesideAnAdjacentBlock) {
    BuildTitle();
    const struct {
        std::initializer_list<int> wild;
        int least;
        bool suspense;
        std::vector<int32_t> listen;
    } cases[] = {{{1, 2, 3}, 3, true, {0, 4}}, {{0, 2}, 2, false, {1, 3, 4}}, {{}, 1, false, {0, 1, 2, 3, 4}}};
    for (const auto& c : cases) {
        // hasWildReel appends to the list, so without this the second case would still contain
        // reels 0 and 4.
        listen->ClearData();
        listen->_wildReelCount = c.least;
        EXPECT_EQ(listen->hasWildReel(*Result(Reels(c.wild))), c.suspense);
        EXPECT_EQ(listen->ListenList, c.listen);
    }
}

TEST_F(DadirOruvedTest, HiddenSymbolsComeBackOnePerTurn) {
    BuildTitle();
    // The delays are spread out so that the checks can fall between one symbol being hidden and
    // the next.
    hide->HideSymbolSec = 0.1f;
    hide->StartHideWindowTopSymbol = 0.2f;
    hide->StartHideForntSymbol = 0.3f;
    hide->GiveWildPlay(2);  // the give-wild timings
    hide->GiveWildStartHideWindowTopSymbol = 0.2f;
    hide->Play(1);
    SlotModule_Reel* reel = machine->SlotModule_Reels[1].get();
    // At 0.25 s the 0.2 s delay of the top symbol has passed, while the first window symbol is
    // still shown.
    Advance(0.25);
    EXPECT_TRUE(DadirOruved_HideWindowSymbol::IsHidden(reel->WindowTopSlotModuleSymbol()));
    EXPECT_FALSE(DadirOruved_HideWindowSymbol::IsHidden(reel->GetWindowSymbols()[0]));
    // Now at 0.55 s: the first window symbol is hidden and the second is not, so they go one after
    // another.
    Advance(0.3);
    EXPECT_TRUE(DadirOruved_HideWindowSymbol::IsHidden(reel->GetWindowSymbols()[0]));
    EXPECT_FALSE(DadirOruved_HideWindowSymbol::IsHidden(reel->GetWindowSymbols()[1]));
    Advance(1.0);
    hide->ScaleZeroSymbolNum();
    // One count per reel; the ASSERT protects the indexed access that follows.
    ASSERT_EQ(hide->ScaleZeroSymbolNums.size(), 5u);
    EXPECT_EQ(hide->ScaleZeroSymbolNums[1], 5);
    // Six turns for five hidden symbols: the extra turn must leave the count at 0 and not take it
    // below.
    for (int turn = 0; turn < 6; ++turn) hide->TurnSymbolSetSymbolToScaleOne(1);
    for (const auto& s : reel->_Symbols) EXPECT_FALSE(DadirOruved_HideWindowSymbol::IsHidden(s.get()));
    EXPECT_EQ(hide->ScaleZeroSymbolNums[1], 0);

    hide->SetWindowSymbolScale(0);
    hide->SetWindowSymbolScale(2);  // neither hides nor shows
    // The window was hidden by the 0, and the 2 must not have brought any symbol back.
    for (SlotModule_Symbol* s : machine->SlotModule_GetWindowSymbols()) EXPECT_TRUE(DadirOruved_HideWindowSymbol::IsHidden(s));
}

TEST_F(DadirOruvedTest, ADanceLastsUntilEveryDanceHasStopped) {
    BuildTitle();
    // Two effects raise the count to 2 and the dancing flag is set.
    dance->AnimalDanceEffectPlayer("big1");
    dance->AnimalDanceEffectPlayer("big2");
    EXPECT_TRUE(data->IsAnimalDancing());
    // Taken before either effect ends, so both can still be addressed by position afterwards.
    auto playing = Playing();
    ASSERT_EQ(playing.size(), 2u);
    // Brings the count from 2 to 1, so the flag has to stay set; it clears with the second end.
    playing[0]->End();
    EXPECT_TRUE(data->IsAnimalDancing());
    playing[1]->End();
    EXPECT_FALSE(data->IsAnimalDancing());
}

TEST_F(DadirOruvedTest, CoveredCellsAreTheWildReelsOfAnAdjacentBlockOnly) {
    BuildTitle();
    auto r = Result(Reels({0, 1, 2}));
    // Three wild reels cover nothing until the feature state says they form a block, even though
    // the response already flags them.
    EXPECT_TRUE(DadirOruved_LinePayResultPlayer::CoveredCells(*r).empty());
    data->PlayWildReelIsContinuous(true);
    // Reels 0, 1 and 2 with three rows each are cells 0 to 8.
    EXPECT_EQ(DadirOruved_LinePayResultPlayer::CoveredCells(*r), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(DadirOruvedTest, ThePickedItemCountsUpAndTheOthersShowTheirValues) {
    BuildTitle();
    std::vector<std::pair<int, double>> shown;  // (item, value): selected counts up, others show theirs
    for (int k = 0; k < 3; ++k) {
        auto* o = platform::SceneObject::Create("Item" + std::to_string(k));
        auto* item = o->AddComponent<DadirOruved_BonusGameItem>();
        item->ItemIndex(k);
        item->CurrentBonusGamePlayer = bonus;
        item->FastScoreDuration = item->SlowScoreDuration = item->SlowSlowScoreDuration = 0.1f;
        // The two listeners share one record, and the added 10 tells them apart: item 0 as an
        // unpicked item appears as 10.
        item->_OnSelect.AddListener([&shown, k](double v) { shown.push_back({k, v}); });
        item->_OnNonSelect.AddListener([&shown, k](double v) { shown.push_back({k + 10, v}); });
        bonus->EffectList.push_back({k, nullptr, item});
    }
    bonus->SelectItemIndex(1);
    bonus->SelectItemIndex(2);  // a second tap asks for nothing
    // The first choice stays, so the answer below is played for item 1.
    EXPECT_EQ(bonus->SelectIndex(), 1);
    auto answer = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    answer->BonusChooseData.Win = 1000;
    // The amounts follow the order of picking, not the item numbers: 1000 belongs to the picked
    // item 1, then 100 to item 0 and 200 to item 2.
    answer->BonusChooseData.RemainWin = std::vector<int64_t>{1000, 100, 200};
    bonus->SelectItemEffectPlay(answer);
    Advance(1.0);
    // pick order 1, 0, 2: item 1 starts its count, items 0 and 2 show 100 and 200
    EXPECT_EQ(shown, (std::vector<std::pair<int, double>>{{1, 600}, {10, 100}, {12, 200}, {1, 900}, {1, 1000}}));
}

TEST_F(DadirOruvedTest, ACountUpsSharePastSixtyFourBitsCountsNoneNeverACast) {
    BuildTitle();
    auto* item = platform::SceneObject::Create("Item")->AddComponent<DadirOruved_BonusGameItem>();
    item->FastScoreDuration = item->SlowScoreDuration = item->SlowSlowScoreDuration = 0.1f;
    std::vector<double> shown;
    item->_OnSelect.AddListener([&shown](double v) { shown.push_back(v); });
    // a win at the end of 64 bits: its whole share (2^63 as a float) is one past them
    item->FastScorePercent = 0.5f;
    item->SlowScorePercent = 1.0f;
    item->PlaySelect(INT64_MAX);
    Advance(1.0);
    // Half of the win is 2^62 as a float, which fits and is shown. The full share rounds to 2^63,
    // one more than the largest 64-bit value, so that step counts 0. The last value is the win
    // itself, converted to double.
    EXPECT_EQ(shown, (std::vector<double>{4611686018427387904.0, 0, static_cast<double>(INT64_MAX)}));
}

TEST_F(DadirOruvedTest, AReconnectRebuildsTheBonusFromTheMainWindow) {
    BuildTitle();
    Result({});
    Response rebuilt;
    bool scored = false;
    bonus->_ReConnectToBonusGame.AddListener([&rebuilt](const Response& r) { rebuilt = r; });
    bonus->_ReConnectToBonusGameSetSocre.AddListener([&scored](double) { scored = true; });
    std::vector<int32_t> window(15, 1);
    // The window is given row by row with five columns: 1 is row 0, column 1; 8 is row 1, column
    // 3; 13 is row 2, column 3.
    for (int h : {1, 8, 13}) window[static_cast<size_t>(h)] = 14;
    bonus->BonusGameReConnectCheck(platform::Json{{"bgRemainder", 1}, {"mgSymbol", window}, {"totalWin", 0}});
    ASSERT_TRUE(rebuilt);
    ASSERT_EQ(rebuilt->FeatureGameResult.size(), 1u);
    EXPECT_EQ(rebuilt->FeatureGameResult[0].FeatureID, 2);
    // Converted to reel order as column * 3 + row: 1 * 3 + 0 = 3, 3 * 3 + 1 = 10 and 3 * 3 + 2 =
    // 11.
    EXPECT_EQ(rebuilt->FeatureGameResult[0].Position, (std::vector<int32_t>{3, 10, 11}));
    // A total win of 0 must not raise the score event.
    EXPECT_FALSE(scored);

    Response feature;
    bonus->_ReConnectToFeatureGameResult.AddListener([&feature](const Response& r) { feature = r; });
    // With no bonus left, the feature result is resumed for a response marked as being in the
    // feature game.
    GameProxy::Instance()->SlotModule_Response()->IsInFeatureGamePlayerState = true;
    bonus->BonusGameReConnectCheck(platform::Json{{"bgRemainder", 0}, {"fgRemainder", 0}, {"fgTotalTimes", 10}});
    EXPECT_TRUE(feature);
}

TEST_F(DadirOruvedTest, AReconnectWhoseBonusCountDoesNotReadResumesNothing) {
    struct Case {
        const char* name;
        platform::Json bgRemainder;
        platform::Json fgTotalTimes;
        bool bonus, feature;
    };
    // The value 3e9 is a number, but above 2147483647, the largest signed 32-bit value. Such a
    // count must resume nothing, instead of being taken as 0 and leading into the free games.
    const Case cases[] = {
        {"in the bonus", 2, 10, true, false},
        {"in the free games", 0, 10, false, true},
        {"a bonus count that is no number", "x", 10, false, false},
        {"a bonus count beyond 32 bits", 3e9, 10, false, false},
        {"a free-game count that is no number", 0, "x", false, false},
    };
    BuildTitle();
    Result({});
    bool bonusResumed = false, featureResumed = false;
    bonus->_ReConnectToBonusGame.AddListener([&](const Response&) { bonusResumed = true; });
    bonus->_ReConnectToFeatureGameResult.AddListener([&](const Response&) { featureResumed = true; });
    for (const auto& c : cases) {
        // Adds the case name to a failure message, as the two checks below look alike in each
        // case.
        SCOPED_TRACE(c.name);
        // The listeners only ever set these flags, so they are lowered before each case.
        bonusResumed = featureResumed = false;
        // Set again for each case, so a missing feature event must come from the counts and not
        // from this flag.
        GameProxy::Instance()->SlotModule_Response()->IsInFeatureGamePlayerState = true;
        bonus->BonusGameReConnectCheck(platform::Json{
            {"bgRemainder", c.bgRemainder}, {"fgRemainder", 0}, {"fgTotalTimes", c.fgTotalTimes}});
        EXPECT_EQ(bonusResumed, c.bonus);
        EXPECT_EQ(featureResumed, c.feature);
    }
    ClearLog();
}

TEST_F(DadirOruvedTest, CycledSoundsShareOneIndex) {
    BuildTitle();
    auto* o = platform::SceneObject::Create("Audio");
    auto* audio = o->AddComponent<DadirOruved_RandAudio>();
    auto* source = o->AddComponent<platform::AudioSource>();
    auto clip = [](const std::string& n) { return std::make_shared<platform::AudioClip>(n, 0.1f, 44100, 1); };
    // Three clips under "a" and four under "b", so the point where the index wraps depends on the
    // key.
    audio->_CustomizedCycleAudio.push_back({"a", {clip("a0"), clip("a1"), clip("a2")}, source, 0});
    audio->_CustomizedCycleAudio.push_back({"b", {clip("b0"), clip("b1"), clip("b2"), clip("b3")}, source, 0});
    const struct {
        const char* key;
        int indexAfter;
    } calls[] = {{"a", 1}, {"a", 2}, {"a", 0}, {"a", 1}, {"b", 2}, {"none", 2}};
    for (const auto& c : calls) {
        audio->PlayCycleCustomizedAudio(c.key);
        EXPECT_EQ(audio->_AudioClipPlayIndex, c.indexAfter) << c.key;
    }
    // Six calls but five sounds, because the unknown key plays none.
    EXPECT_EQ(source->oneShotCount(), 5);
}

TEST_F(DadirOruvedTest, ARandomPickTapsAnItemOnTheBackdropOnce) {
    BuildTitle();
    std::vector<int32_t> picks;
    bonus->_OnSelectBonusItem.AddListener([&picks](int32_t i) { picks.push_back(i); });
    for (int k = 0; k < 2; ++k) {  // fewer items than the draw's three
        auto* item = platform::SceneObject::Create("Item" + std::to_string(k))->AddComponent<DadirOruved_BonusGameItem>();
        item->ItemIndex(k);
        item->CurrentBonusGamePlayer = bonus;
        bonus->EffectList.push_back({k, nullptr, item});
    }
    bonus->RandSelectItem();
    // The second draw must add no pick, since an item has already been chosen.
    bonus->RandSelectItem();
    ASSERT_EQ(picks.size(), 1u);
    // The pick has to be one of the two items that exist, 0 or 1.
    EXPECT_LT(picks[0], 2);
}

}  // namespace

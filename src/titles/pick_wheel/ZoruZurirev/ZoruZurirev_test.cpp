/*
 * Drives the pick board, the reel counter and the duck's players through their public methods and
 * compares what their events report. The pick and duck fixtures build a small scene and collect
 * events in fields, while the counter test makes a new engine for each case. The duck tests depend
 * on order: Play starts a routine, EndWait releases it, and the steps after that let it finish.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"

#include "platform/testing/EngineFixture.h"
#include "platform/testing/TestEngine.h"
#include "titles/pick_wheel/ZoruZurirev/RowSymbolRankCounter.h"
#include "titles/pick_wheel/ZoruZurirev/ZoruZurirev_BonusGameController.h"
#include "titles/pick_wheel/ZoruZurirev/ZoruZurirev_DuckShow.h"

namespace {

class ZoruZurirevPickTest : public platform::testing::EngineFixture {
  public:
    // Makes a board with the given number of items, indexed in creation order. Build(0) leaves
    // just the controller, which is enough for the reconnection test.
    void Build(int items) {
        LoadScene([this, items](platform::Scene& s) {
            auto* board = s.CreateObject("Board");
            controller = board->AddComponent<ZoruZurirev_BonusGameController>();
            for (int i = 0; i < items; ++i) {
                auto* item = board->CreateChild("Item" + std::to_string(i))->AddComponent<ZoruZurirev_BonusGameItem>();
                controller->_items.push_back(item);
                // An item raises its prize before its content, so the prize opens a new entry and
                // the content event fills in the last one. In the opposite order the content would
                // land in an earlier entry, or in an empty vector.
                item->_OnPrize.AddListener([this, i](double w) { shown.push_back({i, int64_t(w), -1}); });
                item->_OnResult.AddListener([this](int32_t r) { shown.back().result = r; });
                item->_OnEndResult.AddListener([this](int32_t r) { shown.back().result = r; });
                // The added 100 tells a look at the next stage from the other reveals: content 2
                // is recorded as 102.
                item->_OnNextResult.AddListener([this](int32_t r) { shown.back().result = 100 + r; });
            }
        });
        Step();
        // This event carries both the prize of a single pick and the stage total, so both end up
        // in the same list.
        controller->_OnPrize.AddListener([this](double w) { prizes.push_back(int64_t(w)); });
        controller->_OnTotalGreenDuck.AddListener([this](int32_t n) { ducks.push_back(n); });
    }
    // Feeds the controller an answer as the server would. The remaining lists are set even when
    // left out of the call; they are then empty, not absent.
    void Answer(int32_t result, int64_t win, std::vector<int32_t> ids = {}, std::vector<int64_t> wins = {}) {
        auto r = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        r->BonusChooseData.Result = result;
        r->BonusChooseData.Win = win;
        r->BonusChooseData.RemainId = ids;
        r->BonusChooseData.RemainWin = wins;
        controller->SetResult(r);
    }
    struct Shown {
        int item;
        int64_t win;
        int32_t result;
        // The defaulted comparison is what lets EXPECT_EQ compare whole vectors of entries.
        bool operator==(const Shown&) const = default;
    };
    ZoruZurirev_BonusGameController* controller = nullptr;
    std::vector<Shown> shown;
    std::vector<int64_t> prizes;
    std::vector<int32_t> ducks;
};

TEST_F(ZoruZurirevPickTest, PicksCountOnlyGreenDucksWithAPrizeAndTheStageEndRevealsTheRestInOrder) {
    Build(5);
    controller->SetIndex(1);
    Answer(10, 30);  // not a green duck: the item shows its prize, nothing is counted
    controller->Show();
    controller->SetIndex(3);
    Answer(4, 0);  // a green duck without a prize
    controller->Show();
    // Item 3 is picked a second time, so _usedIndex holds 1, 3, 3. The duplicate does no harm, as
    // ShowAll only looks for an index in the list and items 0, 2 and 4 remain.
    controller->SetIndex(3);
    Answer(5, 40, {4, 12, 7}, {50, 0, 20});
    controller->Show();
    // The 30 is left out because content 10 is above 9, and the second pick because its prize is
    // below 1. Only 40 reaches the controller's event.
    EXPECT_EQ(prizes, std::vector<int64_t>{40});
    // The three Show calls have added entries of their own, which would otherwise come before the
    // stage end's.
    shown.clear();
    controller->ShowAll(false);
    EXPECT_EQ(shown, (std::vector<Shown>{{0, 50, 4}, {2, 0, 12}, {4, 20, 7}}));
    controller->GetTotalGreenDuck();
    controller->GetTotalPrize();
    // Of the contents 4, 12 and 7, two lie between 1 and 9. The total is 50 + 0 + 20 = 70 and is
    // appended after the 40.
    EXPECT_EQ(ducks, std::vector<int32_t>{2});
    EXPECT_EQ(prizes, (std::vector<int64_t>{40, 70}));
    // a new stage starts with no item picked; a short list reveals what it holds
    shown.clear();
    // No SetIndex comes before this reveal, so item 0 takes the only entry. At item 1 the lists
    // are used up and the loop stops, leaving the other items untouched.
    Answer(1, 0, {2}, {5});
    controller->ShowAll(true);
    EXPECT_EQ(shown, (std::vector<Shown>{{0, 5, 102}}));
}

TEST_F(ZoruZurirevPickTest, ReconnectMarksThePickedItems) {
    Build(0);
    auto* reconnect = controller->sceneObject()->AddComponent<ZoruZurirev_BonusGameReconnect>();
    std::vector<int32_t> marked;
    reconnect->_OnItemIndex.AddListener([&](int32_t i) { marked.push_back(i); });
    reconnect->InitItems(platform::Json::parse(R"({"symbolRecord": {"bg": {"selectedItemList": [0, 1, 1, 0]}}})"));
    EXPECT_EQ(marked, (std::vector<int32_t>{1, 2}));
    // A null "bg" and a missing "symbolRecord" both end the lookup early, so the two earlier marks
    // stay the only ones.
    reconnect->InitItems(platform::Json::parse(R"({"symbolRecord": {"bg": null}})"));
    reconnect->InitItems(platform::Json::parse(R"({"other": 1})"));
    EXPECT_EQ(marked.size(), 2u);
}

}  // namespace

namespace {

// Reels stopping in turn, each with its scatter count; the counter's count after each.
TEST(RowSymbolRankCounter, CountsReelsOnlyWhileTheFirstReelsQualify) {
    using SlotModule::SlotModule_SymbolRank;
    struct Case {
        const char* name;
        std::vector<int32_t> scatters;  // per reel, in stop order
        std::vector<int32_t> counts;
    };
    // With two leading reels, a miss on reel 1 fixes the pass at false and the count stays at 1.
    // The zero on reel 3 in the first case comes after they have settled, so it only leaves the
    // count at 3 and reel 4 still raises it to 4. Two scatters fail because the tally must equal
    // _rowSymbolCount, here its default of 1.
    const std::vector<Case> cases = {
        {"all qualify", {1, 1, 1, 0, 1}, {1, 2, 3, 3, 4}},
        {"the second reel misses: nothing after counts", {1, 0, 1, 1, 1}, {1, 1, 1, 1, 1}},
        {"two on a reel do not count", {1, 2, 1, 1, 1}, {1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case keeps a counter's state from reaching the next one.
        platform::testing::TestEngine engine;
        engine.LoadScene([](platform::Scene& s) { s.CreateObject("Counter")->AddComponent<RowSymbolRankCounter>(); });
        auto* counter = engine.FindComponent<RowSymbolRankCounter>("Counter");
        ASSERT_NE(counter, nullptr);
        // _spinPlayer stays unset, so the cases take the branch for a spin that is not skipped.
        counter->_continueLeastReel = 2;
        // Replaces the machine's window with three cells: the first ones hold ScatterA, the
        // counter's default rank, and the rest Jack. The lambda holds a reference to the case,
        // which outlives the counter's use of it.
        counter->reelRanks = [&c](int32_t reel) {
            std::vector<SlotModule_SymbolRank> ranks(3, SlotModule_SymbolRank::Jack);
            for (int32_t i = 0; i < c.scatters[static_cast<size_t>(reel)]; ++i)
                ranks[static_cast<size_t>(i)] = SlotModule_SymbolRank::ScatterA;
            return ranks;
        };
        // Starts from an empty state list and a count of 0, as a new spin needs.
        counter->ResetCount();
        std::vector<int32_t> counts;
        for (int32_t reel = 0; reel < 5; ++reel) {
            counter->CheckRowSymbolCount(reel);
            counts.push_back(counter->_count);
        }
        EXPECT_EQ(counts, c.counts);
    }
}

// ---- the duck ----

std::shared_ptr<SlotModule::SlotModule_SlotsResponse> ZoruZurirevDuckSpin(platform::Json sp, int entries, int index,
                                                                          SlotModule::Scheme cell) {
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    // The list must have at least one entry before "sp" is filled, because the keys are written
    // into entry 0.
    r->SCRIPT_DATA_ST.resize(static_cast<size_t>(entries));
    for (auto& [k, v] : sp.items()) r->SCRIPT_DATA_ST[0].sp[k] = v;
    r->DllIndex = index;
    // A filled Scheme is used in place of GetCurScheme(). The tested flag sits in the second cell,
    // so a check of the first cell alone would miss it.
    r->Scheme = {SlotModule::Scheme::StartRoll, cell};
    return r;
}

class ZoruZurirevDuckTest : public platform::testing::EngineFixture {
  public:
    void Build() {
        // The defaults are -1, so a state that was never written cannot pass for a written 0.
        platform::Json parameters = platform::Json::array();
        for (const char* p : {"State1", "State2", "State3"})
            parameters.push_back({{"name", p}, {"type", "Int"}, {"default", -1}});
        auto controller = platform::AnimatorController::FromJson(
            {{"name", "Duck"},
             {"parameters", parameters},
             {"layers",
              {{{"name", "Base Layer"}, {"defaultState", "Idle"}, {"states", {{{"name", "Idle"}, {"length", 1}}}}}}}});
        LoadScene([this, controller](platform::Scene& s) {
            auto* object = s.CreateObject("Duck");
            show = object->AddComponent<SlotModule::ZoruZurirev_DuckShow>();
            jackpot = object->AddComponent<SlotModule::ZoruZurirev_DuckJPPlayer>();
            show->_duckAnimator = object->AddComponent<platform::Animator>();
            show->_duckAnimator->setRuntimeAnimatorController(controller);
        });
        Step();
        // The three listeners share one list, so the tests check the order of the events as well
        // as their presence.
        show->_OnPlay.AddListener([this](const auto&) { said.push_back("play"); });
        show->_OnPass.AddListener([this](const auto&) { said.push_back("pass"); });
        show->_OnStop.AddListener([this](const auto&) { said.push_back("stop"); });
    }
    SlotModule::ZoruZurirev_DuckShow* show = nullptr;
    SlotModule::ZoruZurirev_DuckJPPlayer* jackpot = nullptr;
    std::vector<std::string> said;
};

TEST_F(ZoruZurirevDuckTest, TheShowHoldsTheSpinForAChangeOrAFlaggedDuckOnTheLastEntryAndSetsTheStates) {
    Build();
    using SlotModule::Scheme;
    struct Case {
        platform::Json sp;
        int entries, index;
        Scheme cell;
        bool plays;
    };
    const platform::Json flagged = {{"show_type", 3}, {"jp_sp_flag", {0, 1}}};
    const Case cases[] = {
        {flagged, 2, 0, Scheme::None, false},  // the flagged duck waits for the last entry
        {flagged, 2, 1, Scheme::None, true},
        {{{"show_type", 3}}, 1, 0, Scheme::Symbol_Change, true},
        {{{"show_type", 2}, {"jp_sp_flag", {1}}}, 1, 0, Scheme::Symbol_Change, false},
        {platform::Json::object(), 1, 0, Scheme::Symbol_Change, false},  // no "show_type"
        // a type beyond 32 bits is none (4294967299 would wrap to 3)
        {{{"show_type", platform::Json::parse("4294967299")}}, 1, 0, Scheme::Symbol_Change, false},
    };
    for (const Case& c : cases) {
        // The same component serves all the cases, so the record has to be emptied each time.
        said.clear();
        show->Play(ZoruZurirevDuckSpin(c.sp, c.entries, c.index, c.cell));
        if (!c.plays) {
            EXPECT_EQ(said, std::vector<std::string>{"pass"}) << c.sp.dump();
            continue;
        }
        // "play" is already there without a step, since the routine runs to its first wait inside
        // Play.
        EXPECT_EQ(said, std::vector<std::string>{"play"}) << c.sp.dump();
        Step();
        EXPECT_TRUE(show->Running());
        // Until this call the wait flag keeps the routine running. The steps after it let the
        // routine notice the change and raise "stop" before the next case begins.
        show->EndWait();
        Step(3);
        EXPECT_EQ(said, (std::vector<std::string>{"play", "stop"}));
    }
    // The list is reversed before it is written: [2, 0, 1] gives State1 = 1, State2 = 0 and State3
    // = 2. No "show_type" is needed, as SetDuckState reads only the flags.
    show->SetDuckState(ZoruZurirevDuckSpin({{"jp_sp_flag", {2, 0, 1}}}, 1, 0, Scheme::None));
    EXPECT_EQ(show->_duckAnimator->GetInteger("State1"), 1);
    EXPECT_EQ(show->_duckAnimator->GetInteger("State2"), 0);
    EXPECT_EQ(show->_duckAnimator->GetInteger("State3"), 2);
}

TEST_F(ZoruZurirevDuckTest, TheJackpotPrizeIsTheSpinsDuckWinAndAMissingOneIsMinusOne) {
    Build();
    // Five billion does not fit in 32 bits, so this also checks that the prize is kept as a
    // double.
    jackpot->SetJPWin({{"spinData", {{"duckWin", 5'000'000'000.0}}}});
    EXPECT_EQ(jackpot->_jpWin, 5'000'000'000.0);
    // The object is there but lacks "duckWin", so the earlier win has to give way to -1.
    jackpot->SetJPWin({{"spinData", {{"totalWin", 0}}}});
    EXPECT_EQ(jackpot->_jpWin, -1);
    // a spin without a scoring cell, or of another show, passes
    std::vector<double> prizes;
    int passed = 0;
    jackpot->_OnPrize.AddListener([&](double w) { prizes.push_back(w); });
    jackpot->_OnPass.AddListener([&](const auto&) { ++passed; });
    // The first spin has the right type but no Score cell, the second a Score cell but type 1.
    // Each fails one half of the condition.
    jackpot->Play(ZoruZurirevDuckSpin({{"show_type", 3}}, 1, 0, SlotModule::Scheme::None));
    jackpot->Play(ZoruZurirevDuckSpin({{"show_type", 1}}, 1, 0, SlotModule::Scheme::Score));
    EXPECT_EQ(passed, 2);
    jackpot->SetJPWin({{"spinData", {{"duckWin", 700}}}});
    jackpot->Play(ZoruZurirevDuckSpin({{"show_type", 3}}, 1, 0, SlotModule::Scheme::Score));
    // Build adds no machine, so the passes have no effects to wait for and the prize of 700 comes
    // within these steps.
    Step(3);
    EXPECT_EQ(prizes, std::vector<double>{700});
    // The routine is now held by the prize wait and ends only after EndWait, well before the time
    // limit.
    EXPECT_TRUE(jackpot->Running());
    jackpot->EndWait();
    Step(3);
    EXPECT_FALSE(jackpot->Running());
}

}  // namespace

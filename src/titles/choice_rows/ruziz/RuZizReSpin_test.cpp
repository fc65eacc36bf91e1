/*
 * Runs a respin player in a built scene on a simulated clock and judges it by the order of the
 * events it raises. The fixture's listeners write one word per event into a shared vector; a test
 * builds a response, calls Play, moves time with Advance and compares the words. Three tests go
 * beneath that level and check the column reader, the stop number draw and the strip step
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "scenes/PoolTemplates.h"
#include "titles/choice_rows/ChoiceRowsTestSupport.h"
#include "titles/choice_rows/ruziz/RuZizTemplates.h"
#include "titles/choice_rows/ruziz/RuZiz_ReReelPlayer.h"
#include "titles/choice_rows/ruziz/RuZiz_ReSpinEffectPlayer.h"

using choice_rows_test::Rank;

namespace {

class RuZizReSpinTest : public choice_rows_test::ChoiceRowsFixture {
  protected:
    void SetUp() override {
        Build([this](platform::Scene& s) {
            ruziz::AddRuZizTemplates(pool.get());
            // a respin reel that never comes to rest (no state machine runs it)
            scenes::AddPoolTemplate(pool.get(), "StuckReel", [](platform::SceneObject& o) {
                o.AddComponent<platform::Animator>();
                o.AddComponent<AnimationEffect>();
                o.AddComponent<RuZiz_ReReelPlayer>();
            });
            auto* o = s.CreateObject("ReSpin");
            respin = o->AddComponent<RuZiz_ReSpinEffectPlayer>();
            respin->_FadeinEffectName = ruziz::kRuZizFadein;
            respin->_FadeinEffectRoot = root->sceneObject();
            respin->_ReReelEffectName = {ruziz::kRuZizReReel0, ruziz::kRuZizReReel1};
            respin->_ReReelEffectRoot = root->sceneObject();
            respin->_ReReelFrameEffectName = ruziz::kRuZizReReelFrame;
            respin->_ReReelFrameEffectRoot = root->sceneObject();
            // Makes a listener that records one word. The lambda copies only the pointer, which
            // stays valid because the words passed in are string literals.
            auto note = [this](const char* name) { return [this, name] { events.push_back(name); }; };
            respin->_OnSkip.AddListener(note("skip"));
            respin->_BeforeStart.AddListener(note("start"));
            respin->_OnFadeinEffectStop.AddListener(note("fadein"));
            respin->_ReReelStartStop.AddListener(note("first"));
            respin->_ReReelStartStopSecReel.AddListener(note("second"));
            respin->_ReReReelStart.AddListener(note("sec"));
            respin->_ReReReelStop.AddListener(note("stop"));
            respin->_WindowSymbolChange.AddListener([this](const auto&) { events.push_back("window"); });
            respin->_OnStop.AddListener(note("end"));
        });
    }

    // A spin on its second entry, respinning `reel_id`; the first entry's codes are cell + 1, the
    // respun window holds base ranks by cell.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Respin(platform::Json reel_id, int32_t dll = 1) {
        // DllIndex picks the entry being shown, so the default of 1 is the second of the two
        // entries and the one that may respin.
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->DllIndex = dll;
        r->SCRIPT_DATA_ST.resize(2);
        std::vector<int32_t> codes;
        // The codes run 1 .. 14 and then wrap: cell 13 gets 14, cell 14 gets 1 again.
        for (int32_t c = 0; c < 15; ++c) codes.push_back(c % 14 + 1);
        r->SCRIPT_DATA_ST[0].symbol = codes;
        // Each rank is a single bit: cell 3 gives 1 << 3 = 8, cell 11 gives 1 << 11 = 2048, and
        // cells 12 .. 14 repeat the ranks of cells 0 .. 2.
        for (int32_t c = 0; c < 15; ++c)
            r->WindowSymbolAndAttachementRanks.push_back({static_cast<Rank>(1 << (c % 12)), {}});
        // A null leaves the key out altogether, which is a different input from a key with a bad
        // value.
        if (!reel_id.is_null()) r->SCRIPT_DATA_ST[1].sp["reel_id"] = reel_id;
        return r;
    }

    RuZiz_ReSpinEffectPlayer* respin = nullptr;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(RuZizReSpinTest, OnlyTheSecondEntryRespins) {
    // Index 0 is the first entry and 2 lies past the last of the two. The five seconds that follow
    // show that nothing comes after the skip.
    for (int32_t dll : {0, 2}) {
        events.clear();
        respin->Play(Respin({2, 4}, dll));
        Advance(5.0);
        EXPECT_EQ(events, std::vector<std::string>{"skip"});
    }
}

TEST_F(RuZizReSpinTest, ReelIdThatNamesNoTwoColumnsPassesWithAnError) {
    struct Case {
        const char* name;
        platform::Json reel_id;
        bool valid;
    };
    const std::vector<Case> cases = {{"two columns", {2, 4}, true},       {"one column", {2}, false},
                                     {"three columns", {1, 2, 3}, false}, {"column 0", {0, 3}, false},
                                     {"past the window", {2, 6}, false},  {"not numbers", {"a", "b"}, false},
                                     {"not a list", 24, false},           {"absent", nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotModule::SlotSpDictionary sp;
        if (!c.reel_id.is_null()) sp["reel_id"] = c.reel_id;
        // The second argument is the number of columns. Columns count from 1, so with 5 of them
        // both 0 and 6 are refused.
        EXPECT_EQ(RuZiz_ReSpinEffectPlayer::ReadReelId(sp, 5).has_value(), c.valid);
    }
    // The error count is compared with its value before Play, so errors logged earlier cannot
    // disturb the check.
    const size_t errorsBefore = errors().size();
    respin->Play(Respin({3}));
    EXPECT_EQ(events, std::vector<std::string>{"skip"});
    EXPECT_EQ(errors().size(), errorsBefore + 1);
    EXPECT_TRUE(respin->ReReelEffectsList.empty());
}

TEST_F(RuZizReSpinTest, StopNumbersAreAlwaysOneTwoAndOneThree) {
    for (int32_t draw = 0; draw < 6; ++draw) {
        auto stops = RuZiz_ReSpinEffectPlayer::StopNumbers(draw);
        ASSERT_EQ(stops.size(), 2u);
        // The sum of 5 together with a first value of 2 or 3 fixes the second: draws 0 .. 2 give 2
        // then 3, draws 3 .. 5 give 3 then 2.
        EXPECT_EQ(stops[0] + stops[1], 5);
        EXPECT_EQ(stops[0], draw < 3 ? 2 : 3);
    }
}

TEST_F(RuZizReSpinTest, RespinRunsItsTimetableAndRestsOnTheRespunSymbols) {
    respin->FirstStopTime = 0.5f;
    respin->FirstStopTimeDiff = 0.3f;
    respin->SecStopTime = 0.3f;
    respin->ThirdStopTime = 0.3f;
    respin->StopReelTime = 0.3f;
    respin->Play(Respin({2, 4}));
    // The start event is raised inside Play itself, before any time has passed.
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    Advance(1.2);  // the intro's 0.8 s and its way out
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "fadein");
    ASSERT_EQ(respin->ReReelReelPlayerList.size(), 2u);
    // These pointers are read again after the respin has ended and its effect list is empty, so
    // the reel objects have to outlive that list.
    auto* first = respin->ReReelReelPlayerList[0].get();
    auto* second = respin->ReReelReelPlayerList[1].get();
    EXPECT_EQ(first->ReelIndex(), 2);
    EXPECT_EQ(second->ReelIndex(), 4);
    const int32_t s0 = respin->ReReelAnimatorList[0]->GetInteger("StopNum");
    const int32_t s1 = respin->ReReelAnimatorList[1]->GetInteger("StopNum");
    // Either reel may get the lower number, so the test accepts 2 with 3 as well as 3 with 2.
    EXPECT_EQ(s0 + s1, 5);
    EXPECT_TRUE(s0 == 2 || s0 == 3);
    // column 2 rests on the window's cells 3 .. 5; the upside-down reel of column 4 on 11 .. 9
    auto ranks = [](const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& row) {
        std::vector<Rank> out;
        for (const auto& p : row) out.push_back(p.Rank);
        return out;
    };
    // Column n starts at cell (n - 1) * 3: column 2 at cell 3, column 4 at cell 9. The second reel
    // hangs upside down, so its cells are expected in reverse.
    EXPECT_EQ(ranks(first->FinalSymbols()), (std::vector<Rank>{Rank::Three, Rank::Four, Rank::Five}));
    EXPECT_EQ(ranks(second->FinalSymbols()), (std::vector<Rank>{Rank::Jack, Rank::Ten, Rank::Nine}));
    // the column frames: the second stands turned by a half turn
    ASSERT_EQ(respin->ReReelFrameAnimatorsList.size(), 2u);
    const float turn = respin->ReReelFrameAnimatorsList[1]->transform()->eulerAngles().z;
    EXPECT_NEAR(turn, 180.0f, 0.01f);
    EXPECT_NEAR(respin->ReReelFrameAnimatorsList[0]->transform()->eulerAngles().z, 0.0f, 0.01f);

    // One term for each of the five times set above, 1.7 s in all; changing a field means changing
    // its term here.
    Advance(0.5 + 0.3 + 0.3 + 0.3 + 0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "fadein", "first", "second", "sec", "stop"}));
    Advance(0.5);  // the reels' stop state and the frames' way out
    EXPECT_EQ(events.back(), "end");
    // The window change comes directly before the end, so whoever listens to the end already finds
    // the respun symbols in place.
    EXPECT_EQ(events[events.size() - 2], "window");
    EXPECT_EQ(respin->ReReelCount, 0);
    EXPECT_EQ(respin->ReReelFrameCount, 0);
    EXPECT_TRUE(respin->ReReelEffectsList.empty());
    // the reels rest where they were told, after turning while they spun
    EXPECT_EQ(ranks(first->FinalSymbols()), (std::vector<Rank>{Rank::Three, Rank::Four, Rank::Five}));
}

TEST_F(RuZizReSpinTest, ReelsThatNeverStopHoldTheChainOnlyUpToTheLimit) {
    respin->_ReReelEffectName = {"StuckReel", "StuckReel"};
    respin->Play(Respin({1, 5}));
    // Stops at the limit plus 2.2 s, where the chain must still be held; the next step reaches the
    // limit plus 3.7 s, where it must have gone on without the reels.
    Advance(1.2 + 1.5 + RuZiz_ReSpinEffectPlayer::kRuZizReSpinWaitLimit - 0.5);
    EXPECT_NE(events.back(), "end");
    Advance(1.5);
    EXPECT_EQ(events.back(), "end");
    EXPECT_EQ(respin->ReReelCount, 0);
}

TEST_F(RuZizReSpinTest, StripStepsWrapAndEnterAtTheBackRow) {
    respin->Play(Respin({2, 4}));
    Advance(1.2);
    auto* reel = respin->ReReelReelPlayerList[0].get();
    ASSERT_TRUE(reel);
    reel->SetTrigger("StopReSpin");  // keep the reel from turning on its own
    reel->ReelIndex(0);
    reel->ReelStartPos(0);
    // A copy taken before the step, because TurnSymbol replaces the back row.
    const auto back = reel->BackSymbols();
    reel->TurnSymbol();
    // Steps count downward: from 0 the position wraps to 126, and the next step gives 125.
    EXPECT_EQ(reel->ReelStartPos(), 126);
    // the old back row moved one place toward the front; the strip's rank (position 0: Zero) came in
    EXPECT_EQ(reel->FrontSymbols(), back);
    EXPECT_EQ(reel->BackSymbols().front().Rank, Rank::Zero);
    reel->TurnSymbol();
    EXPECT_EQ(reel->ReelStartPos(), 125);
}

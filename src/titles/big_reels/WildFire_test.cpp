/*
 * Tests the players of both titles on a small test machine, without building their real scenes.
 * The fixture creates the players, gives them pooled test effects and makes results by hand, while
 * the tests move time on with Step and Advance and end effects with EndAll. Listeners added in the
 * tests record which events were raised and when. The cases cover which cells turn wild, how long
 * the show lasts, when a change waits, and how feature cells and the fire behave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/PresentTestSupport.h"
#include "titles/big_reels/VuzudOrirudo/VuzudOrirudoPlayers.h"
#include "titles/big_reels/Zidoriz/ZidorizPlayers.h"

namespace {

using Rank = SlotModule::SlotModule_SymbolRank;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
// the fire wild of the test machine (its identities know the base ranks only)
const Rank kWildFireTestTarget = present_test::Bit(5);

class WildFireTest : public present_test::PresentFixture {
  protected:
    // Call this first in a test that uses the fixture's players: until then the three pointers are
    // null.
    void BuildPlayers() {
        Build([this](platform::Scene& s) {
            auto* o = s.CreateObject("Players");
            give = o->AddComponent<ZidorizGiveWildSymbolPlayer>();
            special = o->AddComponent<VuzudOrirudoSpecialPlayer>();
            feature = o->AddComponent<VuzudOrirudoFeaturePlayer>();
            for (platform::SceneObject* top : s.GetRootGameObjects())
                if (top->name() == "EffectPool")
                    for (const char* name : {kVuzudOrirudoBothEffect, kVuzudOrirudoOnceEffect})
                        scenes::AddPoolTemplate(top->transform(), name, [](platform::SceneObject& e) {
                            e.AddComponent<present_test::BeginningEffect>();
                        });
        });
        machine->_SlotModule_SymbolRankParameter = slot_test::NumberTable();
        give->_EffectRoot = root;
        give->_onlyMidWild = "big1";
        give->_midWildAndLeft = "big2";
        give->_midWildAndRight = "big3";
        give->_midWildAndLeftRight = "big4";
        special->_effectRoot = root;
        special->_TargetRank = kWildFireTestTarget;
    }
    // Zidoriz: a result whose "rand_wild_pos" (row-major) holds `pos`.
    Response WildResult(const std::vector<int>& rowMajor) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        SlotModule::SCRIPT_DATA_ST entry;
        entry.sp["rand_wild_pos"] = rowMajor;
        r->SCRIPT_DATA_ST.push_back(entry);
        // Every cell starts as Two, so a cell that reads WildAll afterwards must have been turned
        // by the player.
        r->WindowSymbolAndAttachementRanks.assign(15, {Rank::Two, {}});
        return r;
    }
    // VuzudOrirudo: fire wilds on `cells` (reel-major), each flagged with Symbol_Change; a second entry
    // holds the burnt window (engine number 2 everywhere).
    Response FireResult(const std::vector<int>& cells) {
        std::vector<Rank> window(15, present_test::Bit(1));
        for (int c : cells) window[static_cast<size_t>(c)] = kWildFireTestTarget;
        // The window is put on the machine as well, because the special player looks for its wilds
        // in the symbols in view and not in the result.
        Window(window);
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        SlotModule::SCRIPT_DATA_ST first, second;
        // Every cell carries 64, and the fire cells add 32: with cell 4 chosen it holds 96 and the
        // others 64. A cell with some other flag must therefore not count as a change.
        first.scheme = std::vector<int32_t>(15, 64);
        for (int c : cells) (*first.scheme)[static_cast<size_t>(c)] |= 32;
        second.symbol = std::vector<int32_t>(15, 2);
        r->SCRIPT_DATA_ST = {first, second};
        r->UpdateScheme();
        return r;
    }

    ZidorizGiveWildSymbolPlayer* give = nullptr;
    VuzudOrirudoSpecialPlayer* special = nullptr;
    VuzudOrirudoFeaturePlayer* feature = nullptr;
};

// One number out of range at the last position must empty the whole reading, although the centre
// and wings before it are well formed.
TEST(WildFireRules, ZidorizRefusesWildPositionsWithANumberBeyondThirtyTwoBits) {
    // 3000000000 fits 64 bits but is above the signed 32-bit limit of 2147483647;
    // 9223372036854775808 is one more than a signed 64-bit integer can hold.
    for (const char* v : {"3000000000", "1e12", "1e300", "-1e300", "9223372036854775808"}) {
        SCOPED_TRACE(v);
        SlotModule::SlotModule_SlotsResponse r;
        SlotModule::SCRIPT_DATA_ST entry;
        // Parsed from text so that each number reaches the reader in the form a JSON parser gives
        // it, with no conversion by a C++ literal.
        entry.sp["rand_wild_pos"] =
            platform::Json::parse(std::string("[0, 0, 0, 0, 0, 2, 1, 2, 0, 0, 0, 0, 0, 0, ") + v + "]");
        r.SCRIPT_DATA_ST.push_back(entry);
        EXPECT_TRUE(ZidorizGiveWildSymbolPlayer::ReadPositions(r, 5, 3).empty());
    }
}

// In these inputs 1 marks a centre and 2 a wing. In the first case positions 5, 6 and 7 are row 1
// of reels 0, 1 and 2, which gives cells 1, 4 and 7. In the third, the 2 at position 9 is reel 4,
// row 1, with no centre beside it, so cell 13 stays as it was.
TEST_F(WildFireTest, ZidorizWingsTurnWildBesideACentreOnly) {
    BuildPlayers();
    FillWindow(present_test::Bit(1));
    // reel-major cell = reel × 3 + row; row-major position = row × 5 + reel
    const struct {
        std::vector<int> rowMajor;
        std::vector<int> wild;  // reel-major cells turned wild
        std::vector<std::string> effects;
    } cases[] = {
        {{0, 0, 0, 0, 0, 2, 1, 2, 0, 0, 0, 0, 0, 0, 0}, {1, 4, 7}, {"big1", "big4"}},  // centre (reel 1, row 1)
        {{0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0}, {4, 7}, {"big1", "big3"}},     // its right wing only
        {{0, 0, 0, 0, 0, 1, 2, 0, 0, 2, 0, 0, 0, 0, 0}, {1, 4}, {"big1", "big3"}},     // reel 0: no left wing
        {{0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {12}, {"big1"}},               // a wing beside no centre
    };
    for (const auto& c : cases) {
        // Ends the effects of the case before, so that the names read below belong to this one.
        EndAll();
        auto r = WildResult(c.rowMajor);
        std::vector<std::string> played;
        give->Play(r);
        // Read straight after Play, when the centres have started but the wings have not.
        for (const auto& n : PlayingNames()) played.push_back(n);
        // Just past the first pause the wings are playing. The centre effect is left out of this
        // second reading because it has already been noted.
        Advance(give->endMidWildDelayTime + 0.1);
        for (const auto& n : PlayingNames())
            if (n != "big1") played.push_back(n);
        std::vector<int> wild;
        for (int i = 0; i < 15; ++i)
            if (r->WindowSymbolAndAttachementRanks[static_cast<size_t>(i)].Rank == Rank::WildAll) wild.push_back(i);
        EXPECT_EQ(wild, c.wild);
        EXPECT_EQ(played, c.effects);
        // Lets the second pause run out, so that the show is over before the next case calls Play
        // on the same player.
        Advance(give->endLeftRightWildDelayTime + 0.1);
    }
    bool passed = false;
    give->_OnPass.AddListener([&passed](const Response&) { passed = true; });
    // With no centre at all the player passes within the call itself, so no time has to go by.
    give->Play(WildResult(std::vector<int>(15, 0)));
    EXPECT_TRUE(passed);
}

TEST_F(WildFireTest, ZidorizWildShowLastsItsTwoPauses) {
    BuildPlayers();
    FillWindow(present_test::Bit(1));
    // A stop that never comes leaves -1 here, which is far from the expected time and fails the
    // check.
    double stoppedAt = -1;
    give->_OnStop.AddListener([&stoppedAt](const Response&) { stoppedAt = platform::Time::time(); });
    const double start = platform::Time::time();
    // A single centre without wings still takes the full 5.5 seconds; the 6 seconds advanced are
    // enough to see the end.
    give->Play(WildResult({0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    Advance(6.0);
    EXPECT_NEAR(stoppedAt - start, 5.5, 0.05);
}

TEST_F(WildFireTest, VuzudOrirudoCutsShortBurnsAndWaitsForLongOnes) {
    BuildPlayers();
    const struct {
        std::vector<int> cells;  // reel-major
        // Cells 1, 7 and 13 lie on reels 0, 2 and 4, which burn short. Cell 4 is on reel 1, and
        // that one long burn makes the whole second case long, although cell 12 on reel 4 is
        // short.
        bool once;
    } cases[] = {{{1, 7, 13}, true}, {{4, 12}, false}};  // reels 0, 2, 4 | reels 1 and 4
    for (const auto& c : cases) {
        int once = 0, sp = 0;
        Response stopped;
        // The listeners capture variables of this loop pass by reference, so those of the last
        // pass must go before another change is played.
        special->_OnOnceAudio.RemoveAllListeners();
        special->_OnSpAudio.RemoveAllListeners();
        special->_OnStop.RemoveAllListeners();
        special->_OnOnceAudio.AddListener([&once] { ++once; });
        special->_OnSpAudio.AddListener([&sp] { ++sp; });
        special->_OnStop.AddListener([&stopped](const Response& r) { stopped = r; });
        auto r = FireResult(c.cells);
        special->Play(r);
        // The routine runs inside Play up to its first wait, so the flag, the sound and the effect
        // count can be checked without a step.
        EXPECT_TRUE(special->SpProcess());
        EXPECT_EQ(once, c.once ? 1 : 0);
        EXPECT_EQ(sp, c.once ? 0 : 1);
        EXPECT_EQ(special->effectCount, static_cast<int32_t>(c.cells.size()));
        Step();
        EXPECT_FALSE(stopped);  // the effects still burn
        // Ending the effects brings the count to zero; the steps then let the waiting routine
        // notice it and raise _OnStop.
        EndAll();
        Step(2);
        ASSERT_TRUE(stopped);
        EXPECT_EQ(stopped->WindowSymbolAndAttachementRanks.size(), 15u);  // the next entry's window
        special->SpProcess(false);
    }
    bool passed = false;
    special->_OnPass.AddListener([&passed](const Response&) { passed = true; });
    // No fire wilds and no flagged cells, so Play passes at once and no change is started.
    special->Play(FireResult({}));
    EXPECT_TRUE(passed);
}

TEST_F(WildFireTest, VuzudOrirudoFeatureCellsAndFire) {
    BuildPlayers();
    int changes = 0;
    feature->_OnChange.AddListener([&changes](const Response&) { ++changes; });
    auto r = FireResult({4});
    SlotModule::SlotModule_FeatureGameResult f;
    f.Position = {2};
    f.LineSymbolRanks = {Rank::ScatterA};
    r->FeatureGameResult = {f};
    r->WindowSymbolAndAttachementRanks.assign(15, {present_test::Bit(1), {}});
    // Without a change in progress Play must leave the result alone and raise nothing; the same
    // call counts once the flag is true.
    special->SpProcess(false);
    feature->Play(r);
    EXPECT_EQ(changes, 0);
    special->SpProcess(true);
    feature->Play(r);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(r->WindowSymbolAndAttachementRanks[2].Rank, Rank::ScatterA);

    // the fire: a feature game keeps it burning through the stop
    auto* fire = platform::SceneObject::Create("Fire")->AddComponent<platform::Animator>();
    std::string error;
    // Two looping states linked by the triggers: Play leads from Calm to Burning and End leads
    // back, so the state's name shows which trigger took effect.
    fire->setRuntimeAnimatorController(platform::AnimatorController::FromJsonText(
        R"({"name": "Fire", "parameters": [{"name": "Play", "type": "Trigger"}, {"name": "End", "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "defaultState": "Calm", "states": [
              {"name": "Calm", "length": 1, "loop": true, "transitions": [{"to": "Burning", "conditions": [{"parameter": "Play"}]}]},
              {"name": "Burning", "length": 1, "loop": true, "transitions": [{"to": "Calm", "conditions": [{"parameter": "End"}]}]}]}]})",
        &error));
    feature->_FireAnimator = fire;
    r->SCRIPT_DATA_ST[0].prize.featureGame = std::vector<SlotModule::FEATURE_GAME_DATA_ST>{{}};
    (*r->SCRIPT_DATA_ST[0].prize.featureGame)[0].times = 5;
    feature->HasFeatureGame(r);
    EXPECT_TRUE(feature->IsFeatureGame());
    feature->Listen();
    Step(2);
    // The result holds a feature game with 5 times, so this Stop sets no End and the fire must
    // still burn; only after the flag is cleared does the same call put it out.
    feature->Stop();
    Step(2);
    EXPECT_TRUE(fire->GetCurrentAnimatorStateInfo(0).IsName("Burning"));
    feature->IsFeatureGame(false);
    feature->Stop();
    Step(2);
    EXPECT_TRUE(fire->GetCurrentAnimatorStateInfo(0).IsName("Calm"));
}

}  // namespace

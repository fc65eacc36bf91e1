/*
 * Checks the stop hints, the irregular-hint filter and the reel stop sounds by recording the
 * raised events and comparing them with an expected list. Build puts a spin player and a hint
 * manager on one object and must run before a test uses either pointer. HintResponse supplies the
 * window and the scatter_count that the manager judges, and StopAll plays a whole spin's stops in
 * order. The test about waiting calls ReelStop itself and uses Step to let held checks run.
 */
#include "slot/flow/spin/ReelStopEventManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "slot/flow/SlotFlowTestSupport.h"
#include "slot/flow/spin/SpinPlayer.h"

namespace {

using slot_flow_test::Cells;
using slot_flow_test::Response;
using SlotModule::SlotModule_SymbolRank;

// A result whose window shows ScatterA at the top of `scatterReels`, with the script's scatter_count.
Response HintResponse(std::vector<int> scatterReels, std::vector<int32_t> counts) {
    auto r = slot_flow_test::MakeResponse({{Cells(64), Cells(2)}});
    // Fifteen cells are five reels of three stored reel by reel, so a scatter on reel 3 goes to
    // cell 3 * 3 = 9, the first of that reel.
    r->WindowSymbolAndAttachementRanks.assign(15, {SlotModule_SymbolRank::One, {}});
    for (int reel : scatterReels)
        r->WindowSymbolAndAttachementRanks[static_cast<size_t>(reel * 3)].Rank = SlotModule_SymbolRank::ScatterA;
    r->SCRIPT_DATA_ST[0].scatter_count = counts;
    return r;
}

// The machine's five reels, a spin player and the manager beside it with one row {ScatterA, 3}.
class ReelStopEventManagerTest : public slot_flow_test::SlotFlowFixture {
  protected:
    void Build(int32_t listenReelStopCount = 1) {
        BuildSlot([this, listenReelStopCount](platform::Scene&, SlotsMachine* m) {
            auto* object = platform::SceneObject::Create("Spin", m->transform());
            spin = object->AddComponent<SpinPlayer>();
            spin->ListenReelStopCount = listenReelStopCount;
            hints = object->AddComponent<ReelStopEventManager>();
            hints->_scatterData = {ScatterData{SlotModule_SymbolRank::ScatterA, {}, 3, 0}};
            hints->_OnHint.AddListener([this](int32_t n, SlotModule_SymbolRank) { numbers.push_back(n); });
            hints->_OnHintSpecialEffect.AddListener([this](int32_t r) { reels.push_back(r); });
        });
    }
    void StopAll(const Response& r) {
        hints->Init(r);
        // No frame is stepped between the stops, so the expectations hold only if each check
        // finishes inside its own call.
        for (int k = 0; k < 5; ++k) hints->ReelStopByIndex(k);
    }

    SpinPlayer* spin = nullptr;
    ReelStopEventManager* hints = nullptr;
    std::vector<int32_t> numbers;
    std::vector<int32_t> reels;
};

TEST_F(ReelStopEventManagerTest, ALandedScatterHintsWhileTheFeatureCanStillBeReached) {
    struct Case {
        const char* name;
        std::vector<int> scatterReels;
        std::vector<int32_t> counts;
        int32_t listenReelStopCount;
        bool skip;
        std::vector<int32_t> reels;
        std::vector<int32_t> numbers;
        int32_t counted;  // the row's scatterCount after the spin
    };
    // In the second case reel 3 leaves 5 − 3 = 2 reels for 3 missing scatters, and reel 4 leaves 1
    // for the 2 still missing, so both fail and neither is counted. In the third, the limit of 2
    // ends the events after reel 1, but scatterCount still reaches 3.
    const Case cases[] = {
        {"reels 0, 3, 4: 5 ≥ 3, 2 ≥ 2, 1 ≥ 1", {0, 3, 4}, {3}, 1, false, {0, 3, 4}, {0, 1, 2}, 3},
        {"reels 3, 4: too late for three", {3, 4}, {3}, 1, false, {}, {}, 0},
        {"the script counts two: the third is counted, not hinted", {0, 1, 2}, {2}, 1, false, {0, 1}, {0, 1}, 3},
        {"a reach divisor of 0 fails the test", {0, 1, 2}, {3}, 0, false, {}, {}, 0},
        {"a skipped spin without a feature hints nothing", {0, 1, 2}, {3}, 1, true, {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.listenReelStopCount);
        numbers.clear();
        reels.clear();
        spin->Skip(c.skip);
        StopAll(HintResponse(c.scatterReels, c.counts));
        EXPECT_EQ(reels, c.reels);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(hints->_scatterData[0].scatterCount, c.counted);
        // A reel is marked as checked even when it hints nothing, because the next reel's check
        // waits for that mark.
        for (int r = 0; r < 5; ++r) EXPECT_TRUE(ReelAt(r)->ReelStopHint()) << r;
    }
}

TEST_F(ReelStopEventManagerTest, TheRemainingReelsAreRoundedUpAndADivisorOfZeroGivesNone) {
    EXPECT_EQ(ReelStopEventManager::RemainingReels(15, 12, 3), 1);
    EXPECT_EQ(ReelStopEventManager::RemainingReels(5, 0, 1), 5);
    EXPECT_EQ(ReelStopEventManager::RemainingReels(5, 3, 2), 1);
    EXPECT_EQ(ReelStopEventManager::RemainingReels(5, 3, 0), std::nullopt);
    EXPECT_EQ(ReelStopEventManager::RemainingReels(5, 3, -1), std::nullopt);
    // counted in whole numbers: a negative quotient rounds up too, the largest count stays exact, and
    // counts whose difference passes 32 bits give none
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // (3 − 6) / 2 is −1.5, and rounding up takes it to −1.
    EXPECT_EQ(ReelStopEventManager::RemainingReels(3, 6, 2), -1);
    EXPECT_EQ(ReelStopEventManager::RemainingReels(kMax, 0, 1), kMax);
    EXPECT_EQ(ReelStopEventManager::RemainingReels(std::numeric_limits<int32_t>::min(), 1, 1), std::nullopt);
}

TEST_F(ReelStopEventManagerTest, ChecksRunInStopOrderAndAGapInTheOrderHoldsNothing) {
    Build();
    hints->Init(HintResponse({0, 1, 2}, {3}));
    // Clears the marks as SpinRoutine does for a reel it starts; with reel 0 still marked, the
    // check of reel 1 would not wait.
    for (int r = 0; r < 5; ++r) ReelAt(r)->ReelStopHint(false);
    hints->ReelStop(1);  // before reel 0's check: waits for it
    Step();
    EXPECT_TRUE(reels.empty());
    hints->ReelStop(0);
    Step();
    EXPECT_EQ(reels, (std::vector<int32_t>{0, 1}));
    ReelAt(2)->_OrderIndex = 9;  // no reel has order index 2 now
    // Reel 2 was not checked and is still unmarked, so reel 3 gets through only because no reel is
    // found to wait for.
    hints->ReelStop(3);
    Step();
    EXPECT_TRUE(ReelAt(3)->ReelStopHint());
}

TEST_F(ReelStopEventManagerTest, TheIrregularHintsLeaveOutIgnoredCellsAndTellEachReelOnce) {
    Build();
    auto* irregular = hints->sceneObject()->AddComponent<IrregularHintPlayer>();
    irregular->_irregularHintSettings = {{{{SlotModule_SymbolRank::ScatterA, {4}}}}};
    std::vector<std::string> log;
    irregular->_OnHintIndex.AddListener(
        [&](int32_t c, SlotModule_SymbolRank) { log.push_back("cell " + std::to_string(c)); });
    irregular->_OnHintCount.AddListener(
        [&](int32_t n, SlotModule_SymbolRank) { log.push_back("count " + std::to_string(n)); });
    irregular->_OnHintReelIndex.AddListener(
        [&](int32_t r, SlotModule_SymbolRank) { log.push_back("reel " + std::to_string(r)); });
    // The ignored cell 4 comes first, which shows that it raises nothing and does not use up the
    // event of reel 1. Cell 5 then raises all three events, and cell 3 leaves out the reel event
    // because reel 1 has already been told.
    irregular->Play(4, 0, 1, SlotModule_SymbolRank::ScatterA);
    irregular->Play(5, 1, 1, SlotModule_SymbolRank::ScatterA);
    irregular->Play(3, 2, 1, SlotModule_SymbolRank::ScatterA);
    irregular->Play(3, 2, 1, SlotModule_SymbolRank::WildAll);  // a rank without settings
    EXPECT_EQ(log, (std::vector<std::string>{"cell 5", "count 1", "reel 1", "cell 3", "count 2"}));
}

TEST_F(ReelStopEventManagerTest, AReelThatEndedAListenSpinSaysSoOnce) {
    Build();
    auto* sound = ReelAt(2)->sceneObject()->AddComponent<ReelStopAudioPlayer>();
    sound->_spinPlayer = spin;
    std::vector<std::string> log;
    sound->ReelIndexIsListen.AddListener([&](int32_t r) { log.push_back("listen " + std::to_string(r)); });
    sound->ReelIndexSkip.AddListener([&](int32_t r) { log.push_back("skip " + std::to_string(r)); });
    sound->ReelIndexNotSkip.AddListener([&](int32_t r) { log.push_back("stop " + std::to_string(r)); });
    ReelAt(2)->IsListen(true);
    // The first Play clears the listen mark, so the second reports a plain stop. Without a delay
    // each Play has to decide before it returns: put off until Step, the second would already see
    // the skip set below.
    sound->Play();
    sound->Play();
    spin->Skip(true);
    sound->Play();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"listen 2", "stop 2", "skip 2"}));
    EXPECT_FALSE(ReelAt(2)->IsListen());
}

}  // namespace

#include "slot/flow/spin/ReelListenPlayer.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"

namespace {

using slot_flow_test::Cells;
using slot_flow_test::Response;
using SlotModule::SlotModule_SymbolRank;

// A result whose window shows ScatterA at the top of `scatterReels` (One elsewhere), every reel starting,
// with the script's scatter_count [count].
Response ListenResponse(std::vector<int> scatterReels, int32_t count) {
    auto r = slot_flow_test::MakeResponse({{Cells(64), Cells(2)}});
    r->WindowSymbolAndAttachementRanks.assign(15, {SlotModule_SymbolRank::One, {}});
    for (int reel : scatterReels)
        r->WindowSymbolAndAttachementRanks[static_cast<size_t>(reel * 3)].Rank = SlotModule_SymbolRank::ScatterA;
    r->SCRIPT_DATA_ST[0].scatter_count = std::vector<int32_t>{count};
    return r;
}

ListenSymbolRankStruct ListenRow(int32_t atLeast, int32_t start, int32_t end, bool continuous = false) {
    ListenSymbolRankStruct row;
    row.ListenSymbolRank = SlotModule_SymbolRank::ScatterA;
    row.AtLeastScatterCount = atLeast;
    row.StartReelIndex = start;
    row.EndReelIndex = end;
    row.ListenContinuou = continuous;
    return row;
}

// The machine's five NormalStop reels, a spin player whose OnListen goes to the listen player beside it,
// and the game state; `more` adds to the scene after them.
class ReelListenPlayerTest : public slot_flow_test::SlotFlowFixture {
  protected:
    void Build(std::function<void(platform::Scene&, SlotsMachine*)> more = {}) {
        BuildSlot([this, more](platform::Scene& s, SlotsMachine* m) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            auto* object = platform::SceneObject::Create("Spin", m->transform());
            spin = object->AddComponent<SpinPlayer>();
            listen = object->AddComponent<ReelListenPlayer>();
            spin->_OnListen.AddPersistentListener(listen, &ReelListenPlayer::Play);
            spin->_OnStop.AddListener([this](const Response&) { stopped = true; });
            listen->_ReelListenPlay.AddListener([this](int32_t r) { listened.push_back(r); });
            listen->_StopReelSpin.AddListener([this](int32_t r) {
                stops.push_back({r, platform::Time::realtimeSinceStartup()});
            });
            if (more) more(s, m);
        });
    }
    std::vector<bool> Decide(int32_t groups, std::vector<ListenSymbolRankStruct> rows, const Response& r) {
        listen->StopReelOnes = groups;
        listen->_ListenSymbolRankList = std::move(rows);
        return listen->CheckReelListen(r);
    }

    GameProxy* game = nullptr;
    SpinPlayer* spin = nullptr;
    ReelListenPlayer* listen = nullptr;
    std::vector<int32_t> listened;
    std::vector<std::pair<int32_t, double>> stops;
    bool stopped = false;
};

TEST_F(ReelListenPlayerTest, AReelIsListenedWhenEnoughReelsBeforeItShowTheRank) {
    Build();
    using L = std::vector<bool>;
    struct Case {
        const char* name;
        int32_t groups;
        std::vector<ListenSymbolRankStruct> rows;
        Response r;
        L listen;
    };
    const Case cases[] = {
        {"two landed before: the reels after the second",
         1,
         {ListenRow(2, 0, 4)},
         ListenResponse({0, 1}, 2),
         L{false, false, true, true, true}},
        {"one landed: seen stays 1", 1, {ListenRow(2, 0, 4)}, ListenResponse({0}, 2), L(5, false)},
        {"the script counts fewer than the row needs", 1, {ListenRow(2, 0, 4)}, ListenResponse({0, 1}, 1), L(5, false)},
        {"continuous: the last reel capped at start + count",
         1,
         {ListenRow(0, 2, 4, true)},
         ListenResponse({}, 1),
         L{false, false, true, true, false}},
        {"groups of two are listened through their first reel",
         2,
         {ListenRow(1, 0, 4)},
         ListenResponse({0}, 1),
         L{false, false, true, true, true}},
        {"no scatter count: nothing", 1, {ListenRow(0, 0, 4)}, ListenResponse({}, 0), L(5, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decide(c.groups, c.rows, c.r), c.listen);
    }
    // the one-shot inputs come first and are used once
    listen->ForceListen();
    EXPECT_EQ(Decide(1, {}, ListenResponse({}, 0)), L(5, true));
    listen->InputForceListen = std::vector<bool>{true, false, true};
    EXPECT_EQ(Decide(1, {}, ListenResponse({}, 0)), (L{true, false, true, false, false}));
    EXPECT_EQ(Decide(1, {}, ListenResponse({}, 0)), L(5, false));
}

TEST_F(ReelListenPlayerTest, TheLastRowOfAScatterDecidesWhetherAReelIsExcluded) {
    Build();
    auto excluding = ListenRow(0, 0, 4);
    excluding.IsStopReel = true;
    excluding.ReelStopSetting.StopReel = {3};
    game->SlotModule_Response(ListenResponse({}, 2));
    listen->_ListenSymbolRankList = {excluding, ListenRow(0, 0, 4)};
    EXPECT_FALSE(listen->_CheckReelStopBool(3));
    listen->_ListenSymbolRankList = {ListenRow(0, 0, 4), excluding};
    EXPECT_TRUE(listen->_CheckReelStopBool(3));
    EXPECT_FALSE(listen->_CheckReelStopBool(2));
}

TEST_F(ReelListenPlayerTest, TheListenHoldsInRealTimeWhileStopPausesRunInGameTime) {
    Build();
    spin->_StopSpinDuration = 0.25f;  // game time
    spin->_LoopDuration = 0.2f;
    listen->_ListenDuration = 1.0f;  // real time
    listen->_ListenSymbolRankList = {ListenRow(2, 0, 4)};
    listen->ReelMulti = 2.0f;
    // the first listen speeds every listened reel up, once
    std::vector<float> boosts;
    listen->_ReelListenPlay.AddListener([&](int32_t) {
        boosts.clear();
        for (int r = 0; r < 5; ++r) boosts.push_back(SpinPlayer::ReelBoost(ReelAt(r)));
    });
    platform::Time::setTimeScale(0.5f);
    spin->Play(ListenResponse({0, 1}, 2));
    for (int frames = 0; !stopped && frames < 2000; ++frames) Step();
    platform::Time::setTimeScale(1.0f);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(listened, (std::vector<int32_t>{2, 3, 4}));
    ASSERT_EQ(stops.size(), 5u);
    const double frame = 1.0 / 60 + 1e-6;
    // reel 0 to reel 1: one pause of 0.25 s of game time, 0.5 s of real time at half speed
    EXPECT_NEAR(stops[1].second - stops[0].second, 0.5, frame);
    // reel 1 to reel 2: the pause, then the listen's one second of real time
    EXPECT_NEAR(stops[2].second - stops[1].second, 1.5, 2 * frame);
    // reel 3 is listened too: its pause and its own second
    EXPECT_NEAR(stops[3].second - stops[2].second, 1.5, 2 * frame);
    for (int r = 0; r < 5; ++r) EXPECT_FALSE(ReelAt(r)->IsSpin());
    // at the last listen: reels 0 to 3 back at the start speed as they stopped, reel 4 still sped up once
    EXPECT_EQ(boosts, (std::vector<float>{4, 4, 4, 4, 8}));
}

// A reel stopped at its start speed takes only its own out-of-frame reel back to that speed: the other
// out-of-frame reels keep theirs (one may still listen) and their stop listeners.
TEST_F(ReelListenPlayerTest, AStopThatResetsTheSpeedResetsOnlyThatReelsOutOfFrameReel) {
    SlotsMachineOutFrame* frame = nullptr;
    std::vector<SlotModule_Reel*> outReels;
    Build([&](platform::Scene& s, SlotsMachine* m) { frame = AddOutFrame(s, m, outReels); });
    spin->IsListenResetSpeed(true);
    spin->_LoopDuration = 0.1f;
    for (auto* reel : outReels) reel->_Animator->SetFloat("Boost", 9);
    outReels[4]->_OnSpinStop.AddListener([] {});
    // out-of-frame reel 4's speed and stop listeners as each machine reel is told to stop
    std::vector<float> lastBoostAtStop;
    std::vector<int> lastListenersAtStop;
    listen->_StopReelSpin.AddListener([&](int32_t) {
        lastBoostAtStop.push_back(outReels[4]->_Animator->GetFloat("Boost"));
        lastListenersAtStop.push_back(outReels[4]->_OnSpinStop.GetListenerCount());
    });
    spin->Play(ListenResponse({}, 0));
    for (int frames = 0; !stopped && frames < 2000; ++frames) Step();
    ASSERT_TRUE(stopped);
    // out-of-frame reel 4 kept its speed until its own machine reel stopped
    ASSERT_EQ(lastBoostAtStop.size(), 5u);
    EXPECT_EQ(std::vector<float>(lastBoostAtStop.begin(), lastBoostAtStop.end() - 1), std::vector<float>(4, 9));
    EXPECT_FLOAT_EQ(lastBoostAtStop.back(), spin->InitialReelSpeed);
    EXPECT_EQ(lastListenersAtStop, std::vector<int>(5, 1));
}

TEST_F(ReelListenPlayerTest, AStopOrderWithAGapSkipsTheMissingIndex) {
    Build();
    ReelAt(2)->_OrderIndex = 7;  // no reel has order index 2
    spin->_LoopDuration = 0.1f;
    spin->Play(ListenResponse({}, 0));
    for (int frames = 0; frames < 600 && stops.size() < 4; ++frames) Step();
    std::vector<int32_t> order;
    for (auto [r, t] : stops) order.push_back(r);
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 3, 4}));
}


// A reel another player stops while the stop pass waits on it (it leaves its loop and never comes back to
// it this spin): the pass goes on with the next reel at once instead of waiting out its longest wait.
TEST_F(ReelListenPlayerTest, AReelStoppedByAnotherPlayerDoesNotHoldThePass) {
    Build();
    spin->_LoopDuration = 0.1f;
    spin->_StopSpinDuration = 0.1f;  // reel 1 is on its way out of its loop when the pass comes to it
    bool stoppedFromOutside = false;
    listen->_StopReelSpin.AddListener([&](int32_t r) {
        if (r != 0 || stoppedFromOutside) return;
        stoppedFromOutside = true;
        ReelAt(1)->StopSpin();
    });
    spin->Play(ListenResponse({}, 0));
    for (int frames = 0; !stopped && frames < 600; ++frames) Step();
    ASSERT_TRUE(stoppedFromOutside);
    EXPECT_TRUE(stopped);
    std::vector<int32_t> order;
    for (auto [r, t] : stops) order.push_back(r);
    EXPECT_EQ(order, (std::vector<int32_t>{0, 2, 3, 4}));
}

}  // namespace

/*
 * Checks the ZazIvurez archer's step from Play to its stop or skip event. Make builds the row and
 * archer and hooks up the event record; Spin places the trigger symbol on chosen reels. The tests
 * send or withhold ShootStart and StopFeatureEffect, then end the arrows by hand, because the step
 * goes on only when they have landed or the limit has passed.
 */
#include "titles/choice_rows/prize_row/ZazIvurez_FeatureEffectPlayer.h"

#include <gtest/gtest.h>

#include "foundation/effects/Effect.h"
#include "titles/choice_rows/prize_row/PrizeRowTestSupport.h"

namespace {

using present_test::Bit;
using present_test::Rank;
using SlotModule::SlotType;
using SlotModule::ZazIvurez_FeatureEffectPlayer;
using SlotModule::ZazIvurez_SpecialReelPlayer;
using SlotModule::ZazIvurez_SpecialSymbol;

// Holds the archer under test and the words its events leave behind. The record is not cleared by
// Make, so a test that calls Make again has to clear it.
class ZazIvurezArrowTest : public prize_row_test::PrizeRowFixture {
  protected:
    void Make(SlotType type) {
        BuildRow<ZazIvurez_SpecialReelPlayer, ZazIvurez_SpecialSymbol>(
            type, [this](platform::Scene& s, ZazIvurez_SpecialReelPlayer* row) {
                archer = s.CreateObject("Archer")->AddComponent<ZazIvurez_FeatureEffectPlayer>();
                archer->_SpecialReelPlayer = row;
                archer->_rank = Rank::Zero;  // engine number 1
                archer->_effectName = "win1";
                archer->_EffectRoot = root;
                archer->_SpecialTrigger = "Won";
            });
        archer->_OnStop.AddListener([this](const auto&) { events.push_back("stop"); });
        archer->_OnSkip.AddListener([this](const auto&) { events.push_back("skip"); });
        archer->_OnSpecialSkip.AddListener([this] { events.push_back("special skip"); });
    }
    // A result on its first entry whose window shows the trigger on the reels listed.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Spin(const std::vector<int>& reels, int dll = 0) {
        std::vector<Rank> window(15, Bit(5));
        std::vector<int32_t> symbols(15, 6);
        for (int r : reels) {
            // Reel 3 gets cell 3 * 3 + 1 = 10, its middle row; the symbol number 1 at the same
            // cell stands for the same trigger.
            window[static_cast<size_t>(r * 3 + 1)] = Rank::Zero;
            symbols[static_cast<size_t>(r * 3 + 1)] = 1;
        }
        Window(window);
        auto response = Result("{}", 10, false);
        response->SCRIPT_DATA_ST[0].symbol = symbols;
        // A second entry has to exist for the test that sets DllIndex to 1.
        response->SCRIPT_DATA_ST.push_back(response->SCRIPT_DATA_ST[0]);
        response->DllIndex = dll;
        return response;
    }
    // The step sets each arrow's Zorder to its reel, so this list names the reels that got an
    // arrow.
    std::vector<int32_t> ArrowOrders() {
        std::vector<int32_t> out;
        for (auto* e : Playing()) out.push_back(e->Zorder());
        return out;
    }

    ZazIvurez_FeatureEffectPlayer* archer = nullptr;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(ZazIvurezArrowTest, MainGameArrowsFlyAfterTheShotOnePerWonReel) {
    Make(SlotType::MainGame);
    archer->Play(Spin({1, 3}));
    Advance(0.5);
    EXPECT_TRUE(Playing().empty());  // the shot has not started
    // The shot alone is not enough: the step now waits for StopFeatureEffect, so the next check
    // still expects no arrow.
    archer->ShootStart();
    Step();
    EXPECT_TRUE(Playing().empty());  // the archer's special animation runs
    archer->StopFeatureEffect();
    Step();
    Step();
    EXPECT_EQ(ArrowOrders(), (std::vector<int32_t>{1, 3}));
    // A call to StopAnimation while the arrows are in flight must not end the step early, so no
    // event may appear yet.
    archer->StopAnimation(3);
    EXPECT_TRUE(events.empty());
    for (auto* e : Playing()) e->AnimationEnd();
    Step();
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"stop"});
    // the same spin's next entry passes, once
    auto same = GameProxy::Instance()->SlotModule_Response();
    // This changes the response held by GameProxy itself, so Play sees the same spin at its second
    // entry and must report a skip, not a second stop.
    same->DllIndex = 1;
    archer->Play(same);
    EXPECT_EQ(events, (std::vector<std::string>{"stop", "skip"}));
}

TEST_F(ZazIvurezArrowTest, SkipsAndMissingSignals) {
    struct Case {
        const char* name;
        SlotType type;
        bool skip, special, shot;
        size_t arrows;
    };
    const std::vector<Case> cases = {
        {"main game skipped during the archer", SlotType::MainGame, true, true, true, 0},
        {"free game skipped: the arrows still fly", SlotType::FreeGame, true, false, false, 1},
        {"no special animation to wait for", SlotType::MainGame, false, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.type);
        archer->HasSpecialEffect = c.special;
        archer->Play(Spin({2}));
        // The skip is set before the shot. In the main game it is noticed once the shot lets the
        // step reach its second wait; in the free game it must not remove the arrow.
        if (c.skip) machine->Skip(true);
        if (c.shot) archer->ShootStart();
        Step();
        Step();
        EXPECT_EQ(Playing().size(), c.arrows);
        for (auto* e : Playing()) e->AnimationEnd();
        Step();
        Step();
        // Just the last word is compared, because the skipped main game also records a special
        // skip before it.
        EXPECT_EQ(events.back(), "stop");
        events.clear();
    }
    // a spin without the trigger passes at once
    archer->Play(Spin({}));
    EXPECT_EQ(events, std::vector<std::string>{"skip"});
}

TEST_F(ZazIvurezArrowTest, AShotThatNeverComesEndsTheWaitAtItsLimit) {
    Make(SlotType::MainGame);
    archer->Play(Spin({0}));
    // After 9 s nothing may fly; 2 s later, at 11 s, the 10 s limit is over. One limit is enough
    // although two signals are missing, because the shot and the animation's end share it.
    Advance(ZazIvurez_FeatureEffectPlayer::kZazIvurezArrowWaitLimit - 1);
    EXPECT_TRUE(Playing().empty());
    Advance(2);  // no shot, no end of the archer
    // An assertion that stops the test here, since the next line reads the first element.
    ASSERT_EQ(Playing().size(), 1u);
    Playing()[0]->AnimationEnd();
    Step();
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"stop"});
}

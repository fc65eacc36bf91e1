/*
 * Drives the RIraVedaz archer through its step and checks the order of what it reports and plays.
 * Make builds a fresh row and archer and records the archer's events as words; Spin builds the
 * result that Play receives. The tests then make the scene's calls by hand (ShootStart,
 * StopFeatureEffect, the kiss calls) and move time with Step and Advance. They compare the
 * recorded words and the effects still playing with the expected ones.
 */
#include "titles/choice_rows/prize_row/RIraVedaz_FeatureEffectPlayer.h"

#include <gtest/gtest.h>

#include "foundation/effects/Effect.h"
#include "titles/choice_rows/prize_row/PrizeRowTestSupport.h"

namespace {

using present_test::Bit;
using present_test::Rank;
using SlotModule::RIraVedaz_FeatureEffectPlayer;
using SlotModule::RIraVedaz_SpecialReelPlayer;
using SlotModule::RIraVedaz_SpecialSymbol;
using SlotModule::SlotType;

class RIraVedazShotTest : public prize_row_test::PrizeRowFixture {
  protected:
    void Make(SlotType type) {
        // Make runs once per case in the table test, so the record has to start empty for the
        // exact list comparisons.
        events.clear();
        BuildRow<RIraVedaz_SpecialReelPlayer, RIraVedaz_SpecialSymbol>(
            type, [this](platform::Scene& s, RIraVedaz_SpecialReelPlayer* row) {
                // The archer is built inside the callback because it needs the row player that
                // BuildRow hands over.
                archer = s.CreateObject("Archer")->AddComponent<RIraVedaz_FeatureEffectPlayer>();
                archer->_SpecialReelPlayer = row;
                archer->_rank = Rank::Zero;  // engine number 1
                archer->_effectName = "win1";
                archer->_EffectRoot = root;
                archer->_KissEffectName = "win2";
                kiss = s.CreateObject("KissRoot")->transform();
                archer->_KissEffectRoot = kiss;
                archer->_ProcessDelayTime = 0.5f;
            });
        archer->_OnStop.AddListener([this](const auto&) { events.push_back("stop"); });
        archer->_OnSkip.AddListener([this](const auto&) { events.push_back("skip"); });
        archer->_OnSpecialSkip.AddListener([this] { events.push_back("special skip"); });
        archer->_OnLoveStart.AddListener([this] { events.push_back("love"); });
        archer->_OnFeatureSpecial.AddListener([this] { events.push_back("feature"); });
    }
    // A result on its first entry whose window shows the scatter on the reels listed.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Spin(const std::vector<int>& reels) {
        std::vector<Rank> window(15, Bit(5));
        std::vector<int32_t> symbols(15, 6);
        for (int r : reels) {
            // Cells are numbered reel by reel with three rows each, so reel 3 gets 3 * 3 + 2 = 11,
            // its last row. The window and the entry's symbol numbers are marked at the same cell
            // so that both describe one result.
            window[static_cast<size_t>(r * 3 + 2)] = Rank::Zero;
            symbols[static_cast<size_t>(r * 3 + 2)] = 1;
        }
        Window(window);
        auto response = Result("{}", 10, false);
        response->SCRIPT_DATA_ST[0].symbol = symbols;
        // The second entry is a copy of the first, so a test can move DllIndex to 1 and still
        // point at an existing entry.
        response->SCRIPT_DATA_ST.push_back(response->SCRIPT_DATA_ST[0]);
        return response;
    }
    // Lists the Zorder of each playing shot. The tests compare it with the scatter reels, so it
    // shows both how many shots fly and for which reels.
    std::vector<int32_t> ShotOrders() {
        std::vector<int32_t> out;
        for (auto* e : Playing()) out.push_back(e->Zorder());
        return out;
    }

    RIraVedaz_FeatureEffectPlayer* archer = nullptr;
    platform::Ref<platform::Transform> kiss;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(RIraVedazShotTest, MainGameShootsAfterTheShotTheSpecialEndAndTheKiss) {
    Make(SlotType::MainGame);
    auto spin = Spin({0, 3});
    archer->Play(spin);
    EXPECT_EQ(events, std::vector<std::string>{"feature"});
    Advance(0.5);
    archer->StopFeatureEffect();  // the special animation's end before the shot does not let it on
    Advance(0.5);
    EXPECT_TRUE(Playing().empty());
    archer->ShootStart();
    Advance(0.2);
    EXPECT_TRUE(Playing().empty());  // no kiss yet
    archer->PlayKissEffect();
    // The kiss is looked up under its own root; the shots checked below are found by Playing
    // without an argument, which leaves the kiss out.
    EXPECT_EQ(Playing(kiss.get()).size(), 1u);
    Step();
    Step();
    EXPECT_EQ(ShotOrders(), (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(events, (std::vector<std::string>{"feature", "love"}));
    EndAll();
    // The delay is 0.5 s: after 0.3 s the stop must still be missing, and after 0.3 + 0.4 = 0.7 s
    // it must have come.
    Advance(0.3);
    EXPECT_EQ(events.back(), "love");  // _ProcessDelayTime has not passed
    Advance(0.4);
    EXPECT_EQ(events.back(), "stop");
    // the next entry of the same spin passes, and clears the run
    auto next = std::make_shared<SlotModule::SlotModule_SlotsResponse>(*spin);
    // The entry is moved on a copy, so the first spin's response keeps its own DllIndex.
    next->DllIndex = 1;
    archer->Play(next);
    EXPECT_EQ(events.back(), "skip");
    EXPECT_FALSE(archer->_IsEffectIng);
    // the spin's start hands the kiss back to the pool
    archer->StopKissEffect();
    Step();
    EXPECT_TRUE(Playing(kiss.get()).empty());
}

TEST_F(RIraVedazShotTest, GameKindsSkipsAndTheSpecialEffect) {
    struct Case {
        const char* name;
        SlotType type;
        bool skipAfterShot, special, shot;
        size_t shots;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"free game: no wait for the shot", SlotType::FreeGame, false, true, false, 1, {"feature", "love", "stop"}},
        {"main game skipped after the shot", SlotType::MainGame, true, true, true, 0,
         {"feature", "special skip", "stop"}},
        {"no special effect: the kiss alone", SlotType::MainGame, false, false, true, 1, {"feature", "love", "stop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.type);
        // Set after Make, which replaces the archer, and before Play starts the step.
        archer->HasSpecialEffect = c.special;
        archer->Play(Spin({2}));
        if (c.shot) archer->ShootStart();
        Step();
        // The skip comes after the shot, so this case covers a step that is already under way: no
        // love event and no shots, but still a stop.
        if (c.skipAfterShot) machine->Skip(true);
        Step();
        if (c.type == SlotType::FreeGame) archer->StopFeatureEffect();
        Step();
        EXPECT_TRUE(Playing().empty());  // the kiss has not come
        // PlayKissEffect is not called in these cases; the shots must follow StopKissEffect as
        // well.
        archer->StopKissEffect();
        Step();
        Step();
        EXPECT_EQ(Playing().size(), c.shots);
        EndAll();
        Advance(0.6);
        EXPECT_EQ(events, c.events);
    }
    // a spin without the scatter passes at once
    events.clear();
    // The archer of the last case is used again, so the events are cleared first.
    archer->Play(Spin({}));
    EXPECT_EQ(events, std::vector<std::string>{"skip"});
}

TEST_F(RIraVedazShotTest, MissingSceneCallsEndTheirWaitsAtTheLimit) {
    Make(SlotType::MainGame);
    archer->Play(Spin({4}));
    // no shot, no end of the special animation, no kiss: each wait ends at its limit
    Advance(RIraVedaz_FeatureEffectPlayer::kRIraVedazShotWaitLimit * 3 + 1);
    ASSERT_EQ(ShotOrders(), (std::vector<int32_t>{4}));
    EXPECT_TRUE(ErrorLogged("RIraVedaz_FeatureEffectPlayer"));
    EndAll();
    Advance(0.6);
    EXPECT_EQ(events.back(), "stop");
}

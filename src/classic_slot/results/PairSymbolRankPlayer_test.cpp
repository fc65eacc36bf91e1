// The pair step on a window of three rows: no pairs pass; a pair's halves play their effects and change
// on the screen at once and in the response once the effects have ended; a cell in two pairs gets both
// effects; a partner past the window is left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "classic_slot/ClassicSlotTestSupport.h"
#include "classic_slot/core/Symbol.h"
#include "classic_slot/results/PairSymbolRankPlayer.h"

namespace {

class PairSymbolRankPlayerTest : public classic_test::ClassicMachineFixture {
  protected:
    void Build() {
        BuildMachine(3, 3, {}, [this](platform::Scene& s) {
            player = s.CreateObject("Pairs")->AddComponent<PairSymbolRankPlayer>();
            player->AfterChangeRank = SymbolRank::King;
            player->LeftSymbolEffect = "Hit";
            player->RightSymbolEffect = "Win";
        });
        Step();
    }
    PairSymbolRankPlayer* player = nullptr;
};

TEST_F(PairSymbolRankPlayerTest, BothHalvesOfEveryPairBecomeTheRankOnScreenThenInTheResponse) {
    Build();
    struct Case {
        std::vector<int32_t> lefts;
        std::vector<int32_t> changed;  // cells of the window that end as the rank
        int effects;
    } cases[] = {{{}, {}, 0}, {{1}, {1, 4}, 2}, {{1, 4}, {1, 4, 7}, 4}, {{7}, {7}, 1},
                 // a left half whose partner's number does not fit is no pair on the window
                 {{std::numeric_limits<int32_t>::max(), 1}, {1, 4}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lefts.size() << " pairs");
        const std::string letters = "abcdefghi";
        auto r = std::make_shared<SlotsResponse>();
        r->WindowSymbolAndAttachementRanks = classic_test::Ranks(letters);
        r->BoyGirlIndices = c.lefts;
        const auto window = machine->GetWindowSymbols();
        for (size_t i = 0; i < window.size(); ++i) window[i]->Rank(classic_test::Rank(letters[i]));
        int stops = 0, passes = 0, started = 0;
        player->_OnStop.RemoveAllListeners();
        player->_OnPass.RemoveAllListeners();
        player->_PlayPairEffect.RemoveAllListeners();
        player->_OnStop.AddListener([&](const std::shared_ptr<SlotsResponse>&) { ++stops; });
        player->_OnPass.AddListener([&](const std::shared_ptr<SlotsResponse>&) { ++passes; });
        player->_PlayPairEffect.AddListener([&] { ++started; });
        player->Play(r);
        if (c.lefts.empty()) {
            EXPECT_EQ(passes, 1);
            EXPECT_EQ(started, 0);
            continue;
        }
        // the screen changes at once, the response only after the effects
        EXPECT_EQ(static_cast<int>(player->GetComponentsInChildren<Effect>().size()) +
                      static_cast<int>(Find("Machine")->GetComponentsInChildren<Effect>().size()),
                  c.effects);
        for (int32_t cell : c.changed) EXPECT_EQ(window[static_cast<size_t>(cell)]->Rank(), SymbolRank::King) << cell;
        EXPECT_EQ((*r->WindowSymbolAndAttachementRanks)[static_cast<size_t>(c.changed.front())].Rank,
                  classic_test::Rank(letters[static_cast<size_t>(c.changed.front())]));
        Advance(1.0);
        ASSERT_EQ(stops, 1);
        for (size_t cell = 0; cell < letters.size(); ++cell) {
            const bool changed = std::find(c.changed.begin(), c.changed.end(), static_cast<int32_t>(cell)) != c.changed.end();
            EXPECT_EQ((*r->WindowSymbolAndAttachementRanks)[cell].Rank,
                      changed ? SymbolRank::King : classic_test::Rank(letters[cell]))
                << cell;
        }
    }
}

}  // namespace

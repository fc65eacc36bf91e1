// The elimination title ZODevaz against the stand-in: a new guest enters it from its lobby tile and spins
// its first spin, which the stand-in plays as three winning steps (each step's winning cells vanish and
// the rest fall); the board multiplier shown rises with the steps, the spin's total is what the server
// booked, and the history column shows the paid lines. Back in the lobby and into the title again, the
// game entry's last roll restores the multiplier the spin ended on and the history.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LobbyClientTest.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "titles/elimination/ZODevaz/ZODevazGameController.h"
#include "titles/elimination/ZODevaz/ZODevazHistory.h"
#include "titles/elimination/ZODevaz/ZODevazScene.h"

namespace {

using platform::Json;

class EliminationTitlesTest : public glix::integration::LobbyClientTest {
  protected:
    Json ServerBalance() const {
        return glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
    }
    ZODevazGameController* Controller() const {
        return engine_->FindComponent<ZODevazGameController>("Canvas/ZODevazGameController");
    }
    std::string MultiText() const {
        auto* text = engine_->FindComponent<platform::Text>(std::string("Canvas/") + zodevaz::kZODevazMulti);
        return text ? text->text() : "";
    }
    // The history items that show a paid line.
    int ShownHistory() const {
        auto* history =
            engine_->FindComponent<ZODevazHistoryPlayer>(std::string("Canvas/") + zodevaz::kZODevazHistoryColumn);
        if (!history) return -1;
        int shown = 0;
        for (const auto& item : history->_HistoryItems)
            if (item && !item->_LineSymbolRank.empty()) ++shown;
        return shown;
    }
};

TEST_F(EliminationTitlesTest, ZODevazsFirstSpinPlaysThreeStepsAndItsLastRollComesBack) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9501", zodevaz::kZODevaz));
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(Controller()->CurrentMulti(), 1);
    EXPECT_EQ(MultiText(), "1");

    std::vector<int> multis;
    Controller()->MultiSet.AddListener([&](int32_t v) { multis.push_back(v); });
    const Json before = ServerBalance();
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());

    // three paying steps and the last one that pays nothing, the multiplier rising step by step
    const auto response = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->SCRIPT_DATA_ST.size(), 4u);
    ASSERT_FALSE(multis.empty());
    const int reached = *std::max_element(multis.begin(), multis.end());
    EXPECT_GE(reached, 3);
    EXPECT_EQ(Controller()->CurrentMulti(), multis.back());
    EXPECT_EQ(MultiText(), std::to_string(multis.back()));

    // the server booked the spin's total, and the client's credit is the server's
    const Json after = ServerBalance();
    const double bet = response->Bet;
    EXPECT_GT(response->TotalScore, 0);
    EXPECT_EQ(after["gold"].get<double>() + after["chip"].get<double>(),
              before["gold"].get<double>() + before["chip"].get<double>() - bet + response->TotalScore);
    EXPECT_EQ(PlayerProxy::Instance()->Gold() + PlayerProxy::Instance()->Chip(),
              after["gold"].get<double>() + after["chip"].get<double>());
    EXPECT_GT(ShownHistory(), 0);
    const int32_t ended = Controller()->CurrentMulti();

    // into the title again: the last roll restores the multiplier and the history
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9501", zodevaz::kZODevaz));
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(Controller()->CurrentMulti(), ended);
    EXPECT_GT(ShownHistory(), 0);
}

}  // namespace

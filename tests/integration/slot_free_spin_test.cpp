// The free-spin box of a slot scene against the stand-in server: a new guest with an entry for the sample
// machine enters it from the lobby, opens the box by its side button and uses the entry; the machine's own
// spins then play free and count it down to its end, the server books each spin on the entry and takes
// nothing from the balances, and once the entry is spent the next spin is paid again.
#include <gtest/gtest.h>

#include <string>

#include "LobbyClientTest.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/ui/Text.h"
#include "scenes/SampleMainGameScene.h"
#include "scenes/SlotFreeSpinScene.h"
#include "social/mail/FreeSpinBoxProxy.h"

namespace {

using platform::Json;

class SlotFreeSpinTest : public glix::integration::LobbyClientTest {
  protected:
    static std::string Canvas(const std::string& path) { return "Canvas/" + path; }
    // The entry's spins left as the server keeps them.
    int64_t ServerRemaining() {
        const Json answer = glix::integration::Control("POST", "/__control/freeSpin/get", Json{{"uid", uid_}});
        for (const Json& entry : answer.value("data", Json::array()))
            if (entry.value("gameId", "") == "9001") return entry.value("remaining", int64_t{-1});
        return -1;
    }
    std::string CountText() {
        auto* text = engine_->FindComponent<platform::Text>(Canvas(scenes::kSlotFreeSpinCount));
        return text && text->sceneObject()->activeInHierarchy() ? text->text() : std::string("-");
    }
    double Balance() const { return PlayerProxy::Instance()->PlayerScoreCredit(); }
    // The last spin request's body said "freeSpin".
    bool LastSpinWasFree() {
        const auto spins = http_->Of("/api/game/play");
        return !spins.empty() && spins.back().body.contains("freeSpin");
    }
};

TEST_F(SlotFreeSpinTest, AnEntryChosenInTheBoxIsSpentByTheMachinesOwnSpins) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    glix::integration::Control(
        "POST", "/__control/freeSpin/set",
        Json{{"uid", uid_},
             {"data", Json::parse(R"([{"room":0,"gameId":"9001","bet":"min","remaining":2,"total":2}])")}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    ASSERT_TRUE(StepUntil(
        [] { return !FreeSpinBoxProxy::IsExist() || !FreeSpinBoxProxy::Instance()->FreeSpinPlayInfoDic().empty(); }));
    ASSERT_TRUE(FreeSpinBoxProxy::IsExist()) << ActiveScene() << " " << RpcRequester::_SaveData.errorMsg;

    // The side button opens the box on the player's room; the row's use button plays the entry.
    ASSERT_TRUE(Tap(Canvas(std::string(scenes::kSlotFreeSpinLeftControl) + "/" + scenes::kSlotFreeSpinButton)));
    const std::string row = Canvas(std::string(scenes::kSlotFreeSpinPanel) + "/Item0/");
    ASSERT_NE(engine_->Find(row), nullptr);
    EXPECT_TRUE(engine_->Find(row)->activeInHierarchy());
    EXPECT_EQ(engine_->FindComponent<platform::Text>(row + "Count")->text(), "2/2");
    EXPECT_FALSE(engine_->Find(Canvas(std::string(scenes::kSlotFreeSpinPanel) + "/Item1"))->activeSelf());
    ASSERT_TRUE(Tap(row + scenes::kSlotFreeSpinUseButton));
    EXPECT_FALSE(engine_->Find(Canvas(scenes::kSlotFreeSpinPanel))->activeSelf());
    ASSERT_TRUE(FreeSpinBoxProxy::Instance()->IsUseFreeSpin());
    EXPECT_EQ(CountText(), "Free spins 2/2");

    // Two free spins: each names the entry, is booked on it and leaves the balances as they were, but
    // for what the spin won.
    for (int64_t left : {1, 0}) {
        SCOPED_TRACE(left);
        const double before = Balance();
        ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
        EXPECT_TRUE(LastSpinWasFree());
        EXPECT_EQ(ServerRemaining(), left);
        EXPECT_GE(Balance(), before);
        if (left > 0) EXPECT_EQ(CountText(), "Free spins " + std::to_string(left) + "/2");
    }
    // Spent: the count is gone and the machine plays paid spins again.
    EXPECT_FALSE(FreeSpinBoxProxy::Instance()->IsUseFreeSpin());
    EXPECT_EQ(CountText(), "-");
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    EXPECT_FALSE(LastSpinWasFree());
    EXPECT_EQ(ServerRemaining(), 0);
}

}  // namespace

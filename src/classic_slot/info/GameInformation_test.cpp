// The information panel: the stored spin history (placeholders, trimming, counters and markers), the
// charts' scale and return groups, the bet room's bounds and the winner rows' texts.
#include "classic_slot/info/GameInformation.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/widgets/GreenHandControl.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/JsonText.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineChart.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotsMachine.h"

namespace {

using platform::Json;

// Builds a scene with a machine for game 7001, the game proxy, the history manager and a panel
// that has its two buttons, three charts and the rows of both scales. Panel parts that stay unset
// here, such as the animator and the item roots, are out of reach for the tests.
class GameInformationTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadScene([this](platform::Scene& s) {
            auto* machine = s.CreateObject("Machine")->AddComponent<SlotsMachine>();
            auto id = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>();
            id->GameId("7001");
            machine->_SlotModule_SlotMachineParameter = id;
            s.CreateObject("Game")->AddComponent<GameProxy>();
            data = s.CreateObject("Data")->AddComponent<GameInformControlDataManager>();
            platform::SceneObject* p = s.CreateObject("Panel");
            platform::EnsureRectTransform(*p);
            panel = p->AddComponent<GameInformControlPanel>();
            // The loop runs over the addresses of the two Refs, so assigning through b fills the
            // panel's own fields, and comparing addresses tells which button is being made.
            for (auto* b : {&panel->MinusButton, &panel->PlusButton}) {
                platform::SceneObject* o = p->CreateChild(b == &panel->MinusButton ? "Minus" : "Plus");
                platform::EnsureRectTransform(*o);
                *b = o->AddComponent<platform::Button>();
            }
            panel->Win500BetRenderer = p->CreateChild("Chart")->AddComponent<platform::LineChart>();
            panel->Win500BetMARenderer = p->CreateChild("Average")->AddComponent<platform::LineChart>();
            panel->ReturnBetRenderer = p->CreateChild("Return")->AddComponent<platform::LineChart>();
            // The lowest rows keep their default gate 0 and place 0, so a multiple of 0 is
            // expected at y 0. The gates must ascend: 1, 10, then the highest at 100.
            panel->YGateAndPos = {{1, 10}, {10, 50}};
            panel->HighestYGateAndPos = {100, 100};
            panel->YReturnGateAndPos = {{1, 10}, {10, 50}};
            panel->HighestYReturnGateAndPos = {100, 100};
        });
        Step();
    }
    // The extra text goes in directly after the value of totalWin, so it has to bring its own
    // leading comma: `,"bg":{"gameNo":0}` adds a third member to the object.
    static Json Spin(double bet, double win, const char* extra = "") {
        return platform::ParseJson(platform::Format(R"({{"totalBet":{0},"totalWin":{1}{2}}})", bet, win, extra));
    }

    platform::Ref<GameInformControlDataManager> data;
    platform::Ref<GameInformControlPanel> panel;
};

// Placeholders have to stay neutral in both charts. Dividing 0 by -1 would still give a multiple
// of 0, but a group made up of them counts as rate 1, not 0.
TEST_F(GameInformationTest, ANewGamesHistoryIsFiveHundredPlaceholdersShownAtMultipleZeroAndRateOne) {
    const auto& units = data->GetGameInformationRecord().GameRecord;
    ASSERT_EQ(units.size(), 500u);
    EXPECT_EQ(units.front().Bet, -1);
    panel->DrawWin500bet();
    panel->DrawReturnbet();
    const auto& points = panel->Win500BetRenderer->points();
    // The line has one point more than there are units, hence 501 for 500, and the last lies 500
    // steps of -1.46 from the start.
    ASSERT_EQ(points.size(), 501u);
    EXPECT_EQ(points[1].y, 0);  // -1 bet, 0 win: multiple 0
    EXPECT_FLOAT_EQ(points.back().x, -1.46f * 500);
    const auto rates = GameInformControlPanel::ReturnRates(units, 50);
    // 500 units in groups of 50 give ten complete groups.
    EXPECT_EQ(rates, std::vector<double>(10, 1.0));
    EXPECT_EQ(panel->ReturnBetRenderer->points().size(), 10u);
}

// The steps build on one another: the same record is carried from the counters through the markers
// to the trimming, so their order matters.
TEST_F(GameInformationTest, SpinsMoveTheCountersMakeMarkersDueAndTrimTheOldestGroup) {
    auto& record = data->GetGameInformationRecord();
    // Starting both at 7 tells a reset from a count: the first spin must take one to 0 and the
    // other to 8.
    record.LastSuperWinCount = record.LastFeatureCount = 7;
    // 5000 / 100 is exactly SuperWinGate, so the gate itself counts as reached. It is still below
    // MEGAWinGate, and no marker becomes due.
    data->AddGameSpinRecord(Spin(100, 5000));  // 50 times: a super win
    EXPECT_EQ(record.LastSuperWinCount, 0);
    EXPECT_EQ(record.LastFeatureCount, 8);
    EXPECT_FALSE(data->MainGameGreenHandPrepare);
    // 10000 / 100 meets MEGAWinGate exactly, and the presence of "bg" is enough for a feature,
    // even with gameNo 0.
    data->AddGameSpinRecord(Spin(100, 10000, R"(,"bg":{"gameNo":0})"));  // 100 times and a feature
    EXPECT_EQ(record.LastFeatureCount, 0);
    EXPECT_TRUE(record.MEGAWINGreenHand);
    EXPECT_TRUE(data->MainGameGreenHandPrepare);
    // the marker shows once the machine is idle
    GameProxy::Instance()->Response().State(ProcessState::Spin);
    // The marker is due already, but a machine in the Spin state holds it back; the step after the
    // state is cleared lets it through.
    Step();
    EXPECT_FALSE(record.MainGameControlGreenHand);
    GameProxy::Instance()->Response().State(ProcessState{});
    Step();
    EXPECT_TRUE(record.MainGameControlGreenHand);
    // the page flags clear the marker once both are off
    data->ControlJAPOTWINGreenHand(true);
    data->ControlMEGAWINGGreenHand(false);
    EXPECT_TRUE(record.MainGameControlGreenHand);
    data->ControlJAPOTWINGreenHand(false);
    EXPECT_FALSE(record.MainGameControlGreenHand);

    // The score replaces the win of the last unit: 10000 becomes 750, not 10750, and the bet of
    // 100 stays.
    data->AddScoreToLastRecord(750);
    EXPECT_EQ(record.GameRecord.back().Bet, 100);
    EXPECT_EQ(record.GameRecord.back().Win, 750);
    // 502 units: adding at 549 drops the oldest 50 first
    while (record.GameRecord.size() < 549) data->AddGameSpinRecord(Spin(10, 0));
    // 549 less 50 leaves 499, and the new spin makes 500. Its win of 30 at the back shows that the
    // trimming took the other end.
    data->AddGameSpinRecord(Spin(10, 30));
    EXPECT_EQ(record.GameRecord.size(), 500u);
    EXPECT_EQ(record.GameRecord.back().Win, 30);
}

// Between later rows the place is interpolated: 30 is halfway from gate 10 to 50, so 80 lies
// halfway from 60 to 100. Above the last row the highest one takes over as the end, 150 giving
// 150, and 900 is held at its place of 200.
TEST_F(GameInformationTest, TheScaleFollowsItsRowsBetweenTheLowestAndHighest) {
    const std::vector<Win500MultiGateAndPos> rows = {{2, 20}, {10, 60}, {50, 100}};
    struct Case {
        double v;
        float y;
    };
    // below the second gate the first row's ratio holds (6 → 60, as far up as the second row's place)
    const Case cases[] = {{0, 5}, {1, 10}, {2, 20}, {6, 60}, {10, 60}, {30, 80}, {50, 100}, {150, 150}, {900, 200}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GameInformControlPanel::Scale(c.v, rows, {0, 5}, {250, 200}), c.y) << c.v;
}

TEST_F(GameInformationTest, TheBetRoomStaysWithinItsBoundsAndTheButtonsFollowIt) {
    // Room 7 is beyond kHighestRoom and is brought back to 5.
    panel->ShowBetLevel(7);
    EXPECT_EQ(panel->ShowBetLevel(), 5);
    panel->ShowBetLevel(0);
    EXPECT_EQ(panel->ShowBetLevel(), 0);
    EXPECT_FALSE(panel->MinusButton->interactable());  // disabled until the board comes
    panel->CheckButtonActive(0);
    // Room 0 has no lower neighbour, so the minus button stays off while plus comes on.
    EXPECT_FALSE(panel->MinusButton->interactable());
    EXPECT_TRUE(panel->PlusButton->interactable());
    // two spins give no moving average
    data->GetGameInformationRecord().GameRecord = {{10, 10}, {10, 20}};
    panel->DrawWin500bet();
    // Two units and the starting point make 3. The average works on groups of MAGroup, 10 by
    // default, which two units cannot fill.
    EXPECT_EQ(panel->Win500BetRenderer->points().size(), 3u);
    EXPECT_TRUE(panel->Win500BetMARenderer->points().empty());
}

TEST_F(GameInformationTest, WinnerRowsShowTheBetOrDashesTheKindAndADateForTheirLanguagesOnly) {
    platform::SceneObject* o = platform::SceneObject::Create("Row");
    auto* row = o->AddComponent<WinnerSample>();
    std::vector<std::string> bets;
    std::vector<int32_t> kinds;
    row->_ItemBet.AddListener([&](const std::string& v) { bets.push_back(v); });
    row->_ItemTypeSprite.AddListener([&](int32_t v) { kinds.push_back(v); });
    // A bet of -1 stands for an unknown one and gives dashes.
    panel->SetMegaWinnerValue(*row, "0", "", "A", "", 5, "1", -1);
    panel->SetMegaWinnerValue(*row, "0", "", "B", "", 5, "0", 1234567);
    panel->SetMegaWinnerValue(*row, "0", "", "C", "", 5, "3", 5);
    EXPECT_EQ(bets, (std::vector<std::string>{"--", "1,234,567", "5"}));
    // Three rows but two kinds: style "3" raises no sprite event, while its bet is still shown.
    EXPECT_EQ(kinds, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(WinnerSample::DateText("86400", "es"), "");
    EXPECT_EQ(WinnerSample::DateText("86400", "en").size(), 17u);
    // One day after the epoch keeps the local year at 70 even in time zones behind UTC, where 0
    // seconds would fall in 1969.
    EXPECT_EQ(WinnerSample::DateText("86400", "tw").substr(0, 2), "70");
    EXPECT_EQ(WinnerSample::DateText("x", "en"), "");
}

}  // namespace

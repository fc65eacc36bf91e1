/*
 * Checks the parts of the activity page that need no proxy or object pool: the bar record, the
 * number reading, the row cells and the template lookup. The first test follows one record through
 * a first showing, a second answer and the update after the move, with each step building on the
 * one before. The second covers rows and the table parameter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/boards/activities/GameActivityDetail.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;
using Bar = GameActivityDetail::GameActivityDetailBarInfo;

class GameActivityDetailTest : public platform::testing::EngineFixture {};

TEST_F(GameActivityDetailTest, TheSecondOpeningMovesTheBarsFromWhatWasShown) {
    auto* player = platform::SceneObject::Create("Player")->AddComponent<GameActivityPlayer>();
    // The fields are index, threshold, value, title and type, so bar 0 stands at 800 of 1000 and
    // bar 1 has an empty threshold.
    player->SetActivityData("e", "rushBoss",
                            std::vector<Bar>{{0, "1000", "800", "hp", "strip"}, {1, "", "7", "n", "lattice"}});
    auto* data = player->Find("e");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->barDataList.size(), 2u);
    EXPECT_EQ(data->barDataList[0].curScore, 800);
    EXPECT_EQ(data->barDataList[1].curMaxScore, -1);  // no maximum
    EXPECT_EQ(data->barDataList[0].afterScore, -1);   // no move on the first showing
    // later: new values become the after values; a bar of a new index is ignored
    player->SetActivityData("e", "rushBoss",
                            std::vector<Bar>{{0, "2000", "300", "hp2", "strip"}, {5, "1", "1", "x", "strip"}});
    EXPECT_EQ(data->barDataList[0].afterScore, 300);
    EXPECT_EQ(data->barDataList[0].afterMaxScore, 2000);
    // The old maximum has to survive the second answer, since PlayBarData compares it with the new
    // one to decide where the strip runs first.
    EXPECT_EQ(data->barDataList[0].curMaxScore, 1000);
    // Only now do the after values become the shown ones: 300 of 2000, titled "hp2".
    player->UpdatePlayValueAfterPlay("e", 0);
    EXPECT_EQ(data->barDataList[0].curScore, 300);
    EXPECT_EQ(data->barDataList[0].curMaxScore, 2000);
    EXPECT_EQ(data->barDataList[0].curTitle, "hp2");
    player->UpdatePlayValueAfterPlay("e", 9);  // no such bar: nothing
    player->UpdatePlayValueAfterPlay("none", 0);
    // Trailing letters spoil the whole number instead of giving 12.
    EXPECT_EQ(GameActivityPlayer::ReadNumber("12x", 0), 0);
    EXPECT_EQ(GameActivityPlayer::ReadNumber("", -1), -1);
    EXPECT_EQ(GameActivityPlayer::ReadNumber("2.5", 0), 2.5f);
    // strtod accepts all four texts, so it is the later conversion to float that has to turn them
    // into 0.
    for (const char* beyond : {"1e300", "-1e300", "inf", "nan"})
        EXPECT_EQ(GameActivityPlayer::ReadNumber(beyond, 0), 0) << beyond;
}

TEST_F(GameActivityDetailTest, RowsShowTheirCellsAndPlates) {
    auto* item = platform::SceneObject::Create("Row")->AddComponent<GameActivityDetailItem>();
    std::vector<std::string> shown(2);
    for (size_t i = 0; i < 2; ++i) {
        item->_OnColumnText.push_back(std::make_shared<StringEvent>());
        item->_OnColumnText[i]->AddListener([&shown, i](const std::string& v) { shown[i] = v; });
    }
    // Three cells meet two columns: the null empties the second and "extra" is dropped.
    item->SetData(Json::array({"a", nullptr, "extra"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"a", ""}));
    item->SetData(Json::array({12}));
    EXPECT_EQ(shown[0], "12");
    EXPECT_EQ(GameActivityDetailItem::CheckIsAllPlate("allPlate_2"), "2");
    EXPECT_EQ(GameActivityDetailItem::CheckIsAllPlate("allPlate_"), "-1");
    GameActivityDetailTableParameter table;
    // Two rows share a type to show that the first one wins.
    table.Table = {{"winSpin", "T", "B"}, {"winSpin", "T2", "B2"}};
    EXPECT_EQ(table.GetActivityDetailItemName("winSpin").value_or(""), "B");
    EXPECT_FALSE(table.GetActivityDetailItemTitleName(""));
    EXPECT_FALSE(table.GetActivityDetailItemTitleName("rushBoss"));
}

}  // namespace

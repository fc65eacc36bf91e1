#include "scenes/SampleMainGameScene.h"

#include <gtest/gtest.h>

#include "foundation/assets/GameNameParameter.h"
#include "platform/assets/PackagedResources.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/Scenes.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace {

class SampleMainGameTest : public platform::testing::EngineFixture {};

TEST_F(SampleMainGameTest, TheTitlesAssetsLoadAndItsReelsShowARandomWindowAtStart) {
    auto assets = scenes::LoadSampleTitleAssets();
    ASSERT_TRUE(assets.machine && assets.symbolRanks && assets.payTable && assets.reelController);
    EXPECT_EQ(assets.machine->GameId(), "9001");
    EXPECT_EQ(assets.machine->WindowColumnCount(), 5u);
    EXPECT_EQ(assets.payTable->Bets().size(), 6u);
    // every strip rank has its identity and its engine number
    for (const auto* table :
         {&assets.machine->_SlotModule_MainGame_ReelRankInfos, &assets.machine->_SlotModule_FreeGame_ReelRankInfos}) {
        ASSERT_EQ(table->size(), 5u);
        for (const auto& reel : *table) {
            for (auto rank : reel._SlotModule_ReelRankMode.at(0).SymbolAndAttachementRanks) {
                EXPECT_TRUE(assets.symbolRanks->HasRank(rank));
            }
        }
    }

    scenes::RegisterAll();
    LoadScene(scenes::kSampleMainGame);
    Step();
    ASSERT_TRUE(SlotsMachine::IsExist());
    ASSERT_TRUE(RandEngineProxy::IsExist());
    auto* machine = SlotsMachine::Instance();
    ASSERT_EQ(machine->SlotModule_Reels.size(), 5u);
    auto window = machine->SlotModule_GetWindowSymbols();
    ASSERT_EQ(window.size(), 15u);
    for (auto* view : window) EXPECT_NE(view->Rank(), SlotModule::SlotModule_SymbolRank{});
    for (const auto& reel : machine->SlotModule_Reels) EXPECT_EQ(reel->StopType(), ReelStopType::CheckStopPos);
}

TEST_F(SampleMainGameTest, TheGameTableNamesTheSampleTitlesMainScene) {
    auto text = platform::PackagedResources::ReadText("parameters/GameNameParameter.json");
    ASSERT_TRUE(text);
    GameNameParameter table;
    platform::FromJsonOverwrite(platform::Json::parse(*text), table);
    EXPECT_EQ(table.GetGameBundle("9001"), scenes::kSampleMainGame);
    EXPECT_EQ(table.GetGameType("9001"), GameType::SlotGame);
}

}  // namespace

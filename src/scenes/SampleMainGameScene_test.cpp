/*
 * Loads the sample title's packaged data and its built scene, then drives one spin through that
 * scene without a server. The asset and table tests read bundles and JSON and compare them with
 * the machine's own parameters. The spin test hands a hand-built response to the machine's spin
 * event and steps frames until the prize check reports its end. That response is one shared object
 * which the chain fills in on the way, so the results are read back from it. Scenes are registered
 * before LoadScene, and one Step runs before the machine is looked up.
 */
#include "scenes/SampleMainGameScene.h"

#include <gtest/gtest.h>

#include "foundation/assets/GameNameParameter.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/PackagedResources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/Scenes.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"

namespace {

class SampleMainGameTest : public platform::testing::EngineFixture {};

TEST_F(SampleMainGameTest, TheTitlesAssetsLoadAndItsReelsShowARandomWindowAtStart) {
    auto assets = scenes::LoadSampleTitleAssets();
    // ASSERT rather than EXPECT, because the lines below dereference these pointers.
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
    // 5 reels of 3 rows give the 15 views; a view still at the value-initialised rank has been
    // given no symbol.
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

// The game table's window of each title is its machine's: the reconnect cuts the left spin's script into
// the table's rows and columns.
TEST_F(SampleMainGameTest, TheGameTablesWindowOfEachTitleIsItsMachines) {
    auto text = platform::PackagedResources::ReadText("parameters/GameNameParameter.json");
    ASSERT_TRUE(text);
    GameNameParameter table;
    platform::FromJsonOverwrite(platform::Json::parse(*text), table);
    int compared = 0;
    for (const auto& row : table.GameNameParameterInformation()) {
        // A row whose bundle is not packaged is passed over, and so is a bundle without machine
        // parameters below; only titles with both are compared.
        if (!platform::PackagedResources::ReadText("aa/bundles/" + row.BundleName + ".bundle")) continue;
        auto bundle = scenes::OpenSlotTitleBundle(row.BundleName);
        ASSERT_TRUE(bundle) << row.BundleName;
        std::string error;
        auto asset = bundle->LoadAsset<platform::ParameterAsset>("SlotModule_SlotsMachineParameter", error);
        if (!asset) continue;
        const auto machine = SlotModule::SlotModule_SlotsMachineParameter::FromJson(asset->data());
        SCOPED_TRACE(row.GameId + " " + row.BundleName);
        EXPECT_EQ(static_cast<uint32_t>(row.WindowRowCount), machine.WindowRowCount());
        EXPECT_EQ(static_cast<uint32_t>(row.WindowColumnCount), machine.WindowColumnCount());
        ++compared;
    }
    // Guards against a test that passes because every row was skipped: at least 41 titles must
    // have reached the comparison.
    EXPECT_GT(compared, 40);
}

}  // namespace

namespace {

class SampleSpinChainTest : public platform::testing::EngineFixture {};

TEST_F(SampleSpinChainTest, ASpinEventRunsTheChainFromTheReelsToTheBookedLineWin) {
    scenes::RegisterSampleMainGameScene();
    LoadScene(scenes::kSampleMainGame);
    Step();
    auto* machine = SlotsMachine::Instance();
    auto* check = FindComponent<CheckPrizeDataPlayer>("SlotFlow/CheckPrizeDataPlayer");
    ASSERT_TRUE(check);
    int ended = 0;
    check->OnResponse.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) { ++ended; });

    // one line win on the top row: engine cells 0 .. 4 show symbol 1 (rank Two)
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    SlotModule::SCRIPT_DATA_ST entry;
    // Both lists are indexed reel by reel, three cells to a reel, so the top row is 0, 3, 6, 9 and
    // 12.
    entry.scheme = std::vector<int32_t>(15, 64);
    entry.symbol = std::vector<int32_t>(15, 2);
    for (int reel = 0; reel < 5; ++reel) {
        (*entry.scheme)[static_cast<size_t>(reel * 3)] = 65;
        (*entry.symbol)[static_cast<size_t>(reel * 3)] = 1;
    }
    SlotModule::LINE_PRIZE_DATA_ST line;
    line.number = 0;
    line.win = 250;
    line.rank = 1;
    // Line positions count along the row instead: 0 to 4 are the top cells of the five reels.
    line.pos = std::vector<int32_t>{0, 1, 2, 3, 4};
    line.linerank = std::vector<int32_t>{1, 1, 1, 1, 1};
    entry.prize.linePrize = std::vector<SlotModule::LINE_PRIZE_DATA_ST>{line};
    r->SCRIPT_DATA_ST = {entry};
    // the answer's platform data, which gives the score the spin's total
    auto* platformData = FindComponent<ServerPlatformBackend>("Canvas/Players/ServerPlatformBackend");
    ASSERT_TRUE(platformData);
    // Set before the spin event is invoked, so the totals are in place when the chain runs.
    platformData->SetPlatformBackend(platform::Json{{"spinData", {{"totalWin", 250}, {"allTotalWin", 250}}}});
    machine->_SlotModule_OnSpin.Invoke(r);
    // Checked before any Step: the window's ranks are filled in during the Invoke itself.
    EXPECT_EQ(r->WindowSymbolAndAttachementRanks.size(), 15u);

    bool lit = false;
    int effects = 0;
    // Stops at the first end report; the 2000-frame limit turns a stalled chain into a failed
    // count below instead of an endless loop.
    for (int f = 0; f < 2000 && ended == 0; ++f) {
        Step();
        // Latched over the frames, since the light is off again by the time the loop ends.
        lit = lit || Find("Canvas/LinePayResultsPlayer/Line0")->activeSelf();
        // Keeps the highest number of effects seen at once, one for each of the five winning
        // cells.
        effects = std::max(effects, Find("Canvas/HitEffects")->transform()->childCount());
    }
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(lit);
    EXPECT_EQ(effects, 5);
    ASSERT_EQ(r->LinePayResults.size(), 1u);
    // The row-wise positions come back reel-wise, as reel * 3 + row: position 4 is reel 4, row 0,
    // so cell 12.
    EXPECT_EQ(r->LinePayResults[0].Position, (std::vector<int32_t>{0, 3, 6, 9, 12}));
    EXPECT_EQ(r->CurrentScore, 250);
    EXPECT_EQ(r->TotalScore, 250);
    for (const auto& reel : machine->SlotModule_Reels) EXPECT_FALSE(reel->IsSpin());
    EXPECT_FALSE(Find("Canvas/LinePayResultsPlayer/Line0")->activeSelf());
}

}  // namespace

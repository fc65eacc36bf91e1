#include "slot/core/GameProxyStorage.h"

#include <gtest/gtest.h>

#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotCoreTestSupport.h"

namespace {

using platform::Json;

// A free spin's reel object whose entry id tells the spins apart.
Json GameProxyStorageReel(int id) {
    std::vector<int32_t> window(15, 1);
    Json entry = {{"id", id}, {"scheme", window}, {"symbol", window}};
    return Json{{"start_pos", {1, 1, 1, 1, 1}}, {"script", Json::array({entry})}};
}

class StoredResults : public slot_test::SlotCoreFixture {
  protected:
    // A scene of the machine with a store; the last one is destroyed, and so saves its records.
    void OpenScene() {
        BuildMachine([this](platform::Scene& s, SlotsMachine*) {
            storage = s.CreateObject("Storage")->AddComponent<GameProxyStorage>();
        });
        engine->_GameSlotType = SlotModule::SlotType::FreeGame;
        engine->_OnScriptDataSt.AddListener(
            [this](const std::vector<SlotModule::SCRIPT_DATA_ST>& v) { handed.push_back(v.at(0).id); });
    }
    GameProxyStorage* storage = nullptr;
    std::vector<int32_t> handed;
};

TEST_F(StoredResults, FreeSpinsStoredInTheMainSceneReplayInOrderAcrossASceneChangeAndARestart) {
    OpenScene();
    storage->SetFreeGameResult(
        Json::array({GameProxyStorageReel(10), GameProxyStorageReel(11), GameProxyStorageReel(12)}).dump());
    EXPECT_FALSE(storage->CallFreeGameData());  // kept as text, decoded by the next scene's store
    OpenScene();
    ASSERT_TRUE(storage->CallFreeGameData());
    ASSERT_TRUE(storage->CallFreeGameData());
    // the app goes away after the second spin: the third comes next
    OpenScene();
    EXPECT_EQ(storage->_FreeGameResultData.FreeGameIndex, 2);
    ASSERT_TRUE(storage->CallFreeGameData());
    EXPECT_EQ(handed, (std::vector<int32_t>{10, 11, 12}));
    // past the end: a failure, the index stays
    EXPECT_FALSE(storage->CallFreeGameData());
    EXPECT_EQ(storage->_FreeGameResultData.FreeGameIndex, 3);
}

TEST_F(StoredResults, AStoredListOfNonObjectsOrNoJsonFailsEachCallWithoutACrash) {
    OpenScene();
    storage->SetBonusGameData("[1, \"two\"]");
    EXPECT_EQ(storage->BonusGameSingleDataLength(), 2);
    EXPECT_FALSE(storage->CallBonusGameData());
    storage->SetBonusGameData("no json");
    EXPECT_EQ(storage->BonusGameSingleDataLength(), 0);
    EXPECT_FALSE(storage->CallBonusGameData());
}

}  // namespace

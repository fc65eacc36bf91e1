/*
 * Tests SlotMachineProxy's events, group number parsing and stored records, and the hall name text
 * of HallTypeController. The fixture's Load builds a new scene with one proxy whose events append
 * short texts to log_, so a test compares both the content and the order of what was raised. A
 * second Load in one test replaces the scene and so exercises the save and load path.
 */
#include "slot/core/SlotMachineProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/I18n.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Text.h"
#include "slot/core/HallTypeController.h"

namespace {

class SlotMachineProxyTest : public platform::testing::EngineFixture {
  protected:
    // The records are stored per player, so an id has to be set before the first proxy loads.
    void SetUp() override { PlayerPrefsUtility::uid = "uid-7"; }
    void TearDown() override {
        // The scene fixture goes first, so that whatever a proxy still saves while it is torn down
        // falls under uid-7 and not under the empty id.
        EngineFixture::TearDown();
        PlayerPrefsUtility::uid = "";
        Mgl::I18n::reInit();
    }
    // Returns the new scene's proxy; a pointer from an earlier call is stale afterwards. log_ is
    // not cleared here, so tests clear it themselves where earlier entries would disturb.
    SlotMachineProxy* Load() {
        LoadScene([this](platform::Scene&) {
            proxy_ = platform::SceneObject::Create("SlotMachineProxy")->AddComponent<SlotMachineProxy>();
            proxy_->_OnDiamondJackpotDataEvent.AddListener(
                [this](const DiamondJackpotData& d) { log_.push_back("jp:" + std::to_string(d.jpDiamonds)); });
            proxy_->_OnPlayerSlotMacNumber.AddListener(
                [this](int32_t n) { log_.push_back("number:" + std::to_string(n)); });
            proxy_->_OnPlayerSlotMacGroupNumber.AddListener(
                [this](int32_t n) { log_.push_back("group:" + std::to_string(n)); });
            proxy_->_OnGameRankEvent.AddListener([this](bool b) { log_.push_back(b ? "rank:true" : "rank:false"); });
        });
        Step();
        return proxy_;
    }
    SlotMachineProxy* proxy_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(SlotMachineProxyTest, InitializeAnnouncesTheGroupNumberOnlyForAGroupThatCarriesOne) {
    struct Case {
        const char* group;
        std::vector<std::string> events;
        int32_t number;
    };
    // Covers no group, a third part, a fourth part that is ignored, a missing third part, one with
    // a letter, and one beyond 32 bits. The last three give number 0 but no group event.
    const std::vector<Case> cases = {
        {"", {"jp:40", "number:7"}, 0},
        {"1001_2_12", {"jp:40", "number:7", "group:12"}, 12},
        {"1001_2_12_x", {"jp:40", "number:7", "group:12"}, 12},
        {"1001_2", {"jp:40", "number:7"}, 0},
        {"1001_2_x1", {"jp:40", "number:7"}, 0},
        {"1001_2_99999999999", {"jp:40", "number:7"}, 0},
    };
    SlotMachineProxy* p = Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        log_.clear();
        p->SlotMachineData({2, "1001", 7, c.group});
        p->JpDiamonds(40);
        p->Initialize();
        EXPECT_EQ(log_, c.events);
        EXPECT_EQ(p->PlayerSlotMacGroupNumber(), c.number);
    }
}

TEST_F(SlotMachineProxyTest, TheGameTypeEventTellsNormalFromTheRest) {
    SlotMachineProxy* p = Load();
    for (const char* type : {"normal", "", "Normal", "rank"}) p->InitGameTypeEvent(type);
    // The comparison is exact, so "Normal" with a capital and the empty type count as not normal.
    EXPECT_EQ(log_, (std::vector<std::string>{"rank:true", "rank:false", "rank:false", "rank:false"}));
    EXPECT_EQ(p->GameType(), "rank");
    // 5000000000 is beyond 32 bits, so a narrowing anywhere on the way to the listener would show.
    p->JpDiamonds(5000000000);
    p->_OnDiamondJackpotUpdateEvent.AddListener(
        [this](const DiamondJackpotData& d) { log_.push_back("update:" + std::to_string(d.jpDiamonds)); });
    log_.clear();
    // The argument 1 must not appear in the event, which carries the stored value.
    p->DiamondJackpotUpdate(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"update:5000000000"}));
}

TEST_F(SlotMachineProxyTest, TheEnteredMachineSurvivesAReloadAndClearDataEmptiesIt) {
    SlotMachineProxy* p = Load();
    p->SlotMachineData({3, "9001", 12, "9001_3_4"});
    p->DiamondJackpotData({100, 4000000000});
    p = Load();  // the old scene's proxy saved on destruction
    EXPECT_EQ(p->PlayerGameId(), "9001");
    EXPECT_EQ(p->PlayerRoom(), 3);
    EXPECT_EQ(p->PlayerSlotMacNumber(), 12);
    EXPECT_EQ(p->PlayerSlotMacGroup(), "9001_3_4");
    EXPECT_EQ(p->JpDiamonds(), 4000000000);
    EXPECT_EQ(p->DiamondJackpotData().jpDiamondsBase, 100);
    p->ClearData();
    EXPECT_EQ(p->PlayerGameId(), "");
    EXPECT_EQ(p->JpDiamonds(), 0);
    // The pause writes the emptied records over the stored ones, so the next proxy loads an empty
    // game id.
    Pause(true);
    p = Load();
    EXPECT_EQ(p->PlayerGameId(), "");
}

TEST_F(SlotMachineProxyTest, TheHallNameIsTheRoomTextOfItsNumber) {
    // Number 1 takes the "one" form and 3 the "other" form, which shows that the number selects
    // the text and fills {0}.
    Mgl::I18n::InitConfig(R"({"room.name": {"zero": "Hall {0}", "one": "First hall", "other": "Hall {0}"}})");
    LoadScene([](platform::Scene&) {
        auto* label = platform::SceneObject::Create("Hall")->AddComponent<platform::Text>();
        auto* hall = label->sceneObject()->AddComponent<HallTypeController>();
        hall->_text = platform::Ref<platform::Text>(label);
    });
    auto* hall = FindComponent<HallTypeController>("Hall");
    hall->SetHallTypeText(1);
    EXPECT_EQ(FindComponent<platform::Text>("Hall")->text(), "First hall");
    EXPECT_EQ(HallTypeController::GetHallType(3), "Hall 3");
}

}  // namespace

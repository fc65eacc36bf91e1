// The level and VIP gates of the table's buttons and the testers' tools panel. A gate waits for the inputs
// its check needs, locks below the requirement and, once met, unlocks and hides itself; a row of bet gates
// gets the levels of the bets after the first. The tools panel's ticks change the confirmed fish kinds at
// once, a confirmed feature stores its key and fish type, and the log rows switch the socket's filters.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fish/net/FishMachineProxy.h"
#include "fish/seat/FishMachineToolProxy.h"
#include "fish/seat/LockManager.h"
#include "foundation/effects/GameObjectPool.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/PoolTemplates.h"

namespace {

// Gate tests read one shared log in which lock, unlock and the level text appear in the order the
// gate sent them, so a missing, extra or misplaced event fails the comparison.
class FishGatesTest : public platform::testing::EngineFixture {
  protected:
    // Builds one gate in a freshly loaded scene and routes its own check event back to LockChk, so
    // the setters a case calls are enough to drive it. The listeners must be added here, before
    // any input is given, or the first events would be missed.
    LockManager* Gate(LockManager::LockCheckType type, int32_t unLockVip) {
        LockManager* gate = nullptr;
        LoadScene([&](platform::Scene&) {
            gate = platform::SceneObject::Create("Lock")->AddComponent<LockManager>();
            gate->checkType = type;
            gate->_unLockVip = unLockVip;
            // The pointer is captured by value, after it was assigned, because the listener
            // outlives this method's local variable.
            gate->_checkEvent.AddListener([gate] { gate->LockChk(); });
            gate->_lock.AddListener([this] { log.push_back("lock"); });
            gate->_unLockEvent.AddListener([this] { log.push_back("unlock"); });
            gate->_OnLockLevel.AddListener([this](const std::string& t) { log.push_back(t); });
        });
        return gate;
    }
    std::vector<std::string> log;
};

// Runs every case against its own gate. The expected log proves which inputs trigger a check and
// what it decides; the active flag proves that only an unlocked gate hides itself.
TEST_F(FishGatesTest, EachCheckWaitsForItsInputsLocksBelowItsRequirementAndUnlocksOnceMet) {
    using T = LockManager::LockCheckType;
    // An empty expected list is a real claim: the inputs given so far must trigger neither lock
    // nor unlock. The shown flag is the gate object's own active state after the inputs.
    struct Case {
        const char* name;
        T type;
        int32_t unLockVip;
        std::function<void(LockManager&)> inputs;
        std::vector<std::string> expected;
        bool shown;
    };
    // The first two cases give level and unlock level in opposite orders, so the check may not
    // depend on which comes first; 10 of 10 counts as met. In the BothCheck rows either
    // requirement is enough: level 5 of 10 still unlocks with VIP 3 of 2. A VIP check stays silent
    // until a level has come, even with VIP 5 of 2. The last case shows that the level text goes
    // out as soon as the unlock level is set, before any check can run.
    const std::vector<Case> cases = {
        {"level 9 of 10",
         T::LevelCheck,
         0,
         [](LockManager& g) { g.SetUnLevel(10), g.SetLevel(9); },
         {"Lv 10", "lock"},
         true},
        {"level 10 of 10",
         T::LevelCheck,
         0,
         [](LockManager& g) { g.SetLevel(10), g.SetUnLevel(10); },
         {"Lv 10", "unlock"},
         false},
        {"level without its unlock level", T::LevelCheck, 0, [](LockManager& g) { g.SetLevel(30); }, {}, true},
        {"both: level 5 of 10, VIP 3 of 2",
         T::BothCheck,
         2,
         [](LockManager& g) { g.SetUnLevel(10), g.SetLevel(5), g.SetVip(3); },
         {"Lv 10", "unlock"},
         false},
        {"both: neither met",
         T::BothCheck,
         2,
         [](LockManager& g) { g.SetUnLevel(10), g.SetLevel(5), g.SetVip(1); },
         {"Lv 10", "lock"},
         true},
        {"VIP waits for a level", T::VipCheck, 2, [](LockManager& g) { g.SetVip(5); }, {}, true},
        {"VIP 1 of 2 once a level came",
         T::VipCheck,
         2,
         [](LockManager& g) { g.SetVip(1), g.SetLevel(1); },
         {"lock"},
         true},
        {"VIP 2 of 2", T::VipCheck, 2, [](LockManager& g) { g.SetVip(2), g.SetLevel(1); }, {"unlock"}, false},
        {"Lv text of 12", T::LevelCheck, 0, [](LockManager& g) { g.SetUnLevel(12); }, {"Lv 12"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the gate is built, not after, so an event sent during its creation would
        // also show up in the comparison.
        log.clear();
        LockManager* gate = Gate(c.type, c.unLockVip);
        c.inputs(*gate);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(gate->sceneObject()->activeSelf(), c.shown);
    }
}

// Position i in the event list must receive the bet level at i + 1; the first bet has no gate and
// its level is not sent.
TEST_F(FishGatesTest, TheBetGatesGetTheLevelsOfTheBetsAfterTheFirst) {
    LockManagerProxy* proxy = nullptr;
    LoadScene(
        [&](platform::Scene&) { proxy = platform::SceneObject::Create("Bets")->AddComponent<LockManagerProxy>(); });
    std::vector<std::pair<int, int32_t>> got;
    // The event slots have to exist before listeners are attached by index.
    proxy->_OnLevelEvent.resize(3);
    // Each listener keeps its own copy of i, so a recorded pair tells which gate was called as
    // well as the level it got.
    for (int i = 0; i < 3; ++i) proxy->_OnLevelEvent[i].AddListener([&got, i](int32_t v) { got.emplace_back(i, v); });
    // The 0 is skipped, and 1, 5 and 10 go to gates 0, 1 and 2.
    proxy->SetBetStatus({0, 1, 5, 10});
    EXPECT_EQ(got, (std::vector<std::pair<int, int32_t>>{{0, 1}, {1, 5}, {2, 10}}));
    got.clear();
    // Three gates but only one bet after the first: gates 1 and 2 must get no call at all, not a
    // default value.
    proxy->SetBetStatus({0, 7});  // the walk ends with the list
    EXPECT_EQ(got, (std::vector<std::pair<int, int32_t>>{{0, 7}}));
    got.clear();
    // With no bets there is not even a first one to skip, and nothing may be sent.
    proxy->SetBetStatus({});
    EXPECT_TRUE(got.empty());
}

#ifdef GLIX_TESTER_TOOLS

// Sets up a panel with three row roots, a pool holding the row templates, the table that keeps the
// tool settings and the socket that keeps the log filters. The tests act on the panel and then
// read the table and the socket directly.
class FishToolPanelTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            platform::SceneObject* pool = platform::SceneObject::Create("Pool");
            pool->AddComponent<GameObjectPool>();
            // All three templates carry the same item component with its toggle, which lets Rows
            // read fish rows and log rows in the same way.
            for (const char* name : {"ToggleFishItem", "ToggleFishApiSendItem", "ToggleFishApiReceiveItem"})
                scenes::AddPoolTemplate(pool->transform(), name, [](platform::SceneObject& o) {
                    auto* item = o.AddComponent<FishToolSelectItem>();
                    item->ToggleItem(o.AddComponent<platform::Toggle>());
                });
            table = platform::SceneObject::Create("FishMachineProxy")->AddComponent<FishMachineProxy>();
            socket = platform::SceneObject::Create("SocketIOManager")->AddComponent<SocketIOManager>();
            // Each entry pairs a shown flag with an event name. One send entry starts on and one
            // off, so a row that ignores its flag is noticed when the panel opens.
            socket->SocketIOLogApiSendDataList() = {{false, "fire"}, {true, "catch_fish"}};
            socket->SocketIOLogApiReceiveDataList() = {{false, "catch_fish_result"}};
            platform::SceneObject* panel = platform::SceneObject::Create("FishToolPanel");
            tools = panel->AddComponent<FishMachineToolProxy>();
            for (const char* root : {"FishRows", "SendRows", "ReceiveRows"}) panel->CreateChild(root);
            // Separate roots let a test tell a row made in the wrong list from one that is
            // missing.
            tools->_root = platform::Ref<platform::Transform>(panel->transform()->Find("FishRows"));
            tools->_apiSendRoot = platform::Ref<platform::Transform>(panel->transform()->Find("SendRows"));
            tools->_apiReceiveRoot = platform::Ref<platform::Transform>(panel->transform()->Find("ReceiveRows"));
            auto kinds = std::make_shared<BasicSpriteParameter>();
            kinds->Sprites({KeyValuesPair{"Fish01", nullptr, ""}, KeyValuesPair{"Fish02", nullptr, ""},
                            KeyValuesPair{"BOSS_001", nullptr, ""}});
            tools->_showFishParameter = kinds;
            auto features = std::make_shared<StringListParameter>();
            // The two keys have lists of different length on purpose: fish position 2 exists only
            // under the second key, so a lookup in the wrong list cannot produce Fish03.
            features->Table({{"Normal", {"None", "Fish01"}}, {"Spec_006_1", {"None", "Fish01", "Fish03"}}});
            tools->_listParameter = features;
        });
        Step();
    }
    // The rows under a root that are shown, by their names, with their toggles.
    std::vector<std::pair<std::string, bool>> Rows(platform::Transform* root) {
        std::vector<std::pair<std::string, bool>> out;
        for (int i = 0; i < root->childCount(); ++i) {
            platform::SceneObject* o = root->GetChild(i)->sceneObject();
            // Inactive children are left out, so a closed row counts as gone even if its object
            // stays under the root for reuse.
            if (!o->activeSelf()) continue;
            auto* item = o->GetComponent<FishToolSelectItem>();
            out.emplace_back(item->Name(), item->ToggleItem()->isOn());
        }
        return out;
    }

    FishMachineProxy* table = nullptr;
    SocketIOManager* socket = nullptr;
    FishMachineToolProxy* tools = nullptr;
};

// Follows one choice through ticking, confirming, cancelling, closing and reopening, to show which
// of these steps change the choice and which only change whether it is in use.
TEST_F(FishToolPanelTest, TicksChangeTheConfirmedFishKindsAndReopeningMakesEachRowOnce) {
    std::vector<std::map<std::string, bool>> confirmed;
    tools->_OnSetSelectData.AddListener([&](const std::map<std::string, bool>& d) { confirmed.push_back(d); });
    tools->OpenFishTool();
    using Shown = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(Rows(tools->_root.get()), (Shown{{"Fish01", false}, {"Fish02", false}, {"BOSS_001", false}}));
    EXPECT_EQ(Rows(tools->_apiSendRoot.get()), (Shown{{"fire", false}, {"catch_fish", true}}));
    EXPECT_EQ(Rows(tools->_apiReceiveRoot.get()), (Shown{{"catch_fish_result", false}}));
    tools->CheckBoxEvent("Fish01", true);
    tools->CheckBoxEvent("Fish02", true);
    // Unticking must remove the entry, not store false: after these three calls the map holds
    // Fish02 alone.
    tools->CheckBoxEvent("Fish01", false);
    // The pending choice is the confirmed one itself: the tick counts before any confirmation.
    EXPECT_EQ(*tools->_toggleDic, (std::map<std::string, bool>{{"Fish02", true}}));
    tools->ConfirmSelect();
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0], (std::map<std::string, bool>{{"Fish02", true}}));
    EXPECT_TRUE(table->FishMachineToolSettingData().showFishUsing);
    // Cancelling only switches the use off. The choice itself survives, as the ticked Fish02 row
    // shows after the panel is reopened below.
    tools->CancelSelect();
    EXPECT_FALSE(table->FishMachineToolSettingData().showFishUsing);

    tools->CloseFishTool();
    EXPECT_TRUE(Rows(tools->_root.get()).empty());
    EXPECT_TRUE(Rows(tools->_apiSendRoot.get()).empty());
    tools->OpenFishTool();
    // The second opening without a close in between is deliberate: rows added again would make six
    // entries instead of three.
    tools->OpenFishTool();
    EXPECT_EQ(Rows(tools->_root.get()), (Shown{{"Fish01", false}, {"Fish02", true}, {"BOSS_001", false}}));
}

// The dropdowns work with positions while the setting stores text, so the test checks both
// directions: positions to text on confirming, and the confirmed positions again on opening.
TEST_F(FishToolPanelTest, AConfirmedFeatureStoresItsKeyAndFishTypeAndTheLogRowsSwitchTheFilters) {
    std::vector<int32_t> features, types;
    tools->_OnFeatureSelectInit.AddListener([&](int32_t i) { features.push_back(i); });
    tools->_OnFishTypeeSelectInit.AddListener([&](int32_t i) { types.push_back(i); });
    // Held by reference, so the later checks see each change the panel makes without fetching the
    // setting again.
    FishMachineToolSetting& setting = table->FishMachineToolSettingData();
    // Feature position 1 is Spec_006_1, and position 2 in its list of None, Fish01 and Fish03 is
    // Fish03.
    tools->SetTmpFeatureType(1);
    tools->SetTmpFishType(2);
    tools->SetRandEvent(true);
    tools->ConfirmDropDownSelect();
    EXPECT_EQ(setting.featureFeatureSelectString, "Spec_006_1");
    EXPECT_EQ(setting.featureFishTypeSelectString, "Fish03");
    EXPECT_TRUE(setting.featureUsing);
    EXPECT_TRUE(setting.isRandEvent);
    // Opening shows the confirmed positions again; edits not confirmed are dropped.
    tools->SetTmpFeatureType(0);
    tools->OpenFishTool();
    EXPECT_EQ(features, std::vector<int32_t>{1});
    EXPECT_EQ(types, std::vector<int32_t>{2});
    tools->CancelDropDownSelect();
    EXPECT_FALSE(setting.featureUsing);

    tools->SetLogApiSendShow("fire", true);
    // An unknown name must change nothing: the list keeps its two entries, and catch_fish, which
    // was on from the start, stays on.
    tools->SetLogApiSendShow("no_such_event", true);
    tools->SetLogApiReceiveShow("catch_fish_result", true);
    EXPECT_TRUE(socket->SocketIOLogApiSendDataList()[0]._isShow);
    EXPECT_TRUE(socket->SocketIOLogApiSendDataList()[1]._isShow);
    EXPECT_EQ(socket->SocketIOLogApiSendDataList().size(), 2u);
    EXPECT_TRUE(socket->SocketIOLogApiReceiveDataList()[0]._isShow);
}

#endif

}  // namespace

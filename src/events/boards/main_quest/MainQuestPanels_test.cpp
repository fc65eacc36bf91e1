/*
 * Checks the choice of screen, the scrolling and the reward click on components made in the engine
 * fixture, with listeners that record what was raised. SetUp creates the proxy that the trigger
 * looks up as a singleton, and Check hands it answers directly, without a request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/boards/main_quest/MainQuestConfigPanelItem.h"
#include "events/boards/main_quest/MainQuestPanels.h"
#include "events/boards/main_quest/MainQuestProxy.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Json;

class MainQuestPanelsTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override { proxy = platform::SceneObject::Create("Quest")->AddComponent<MainQuestProxy>(); }
    // Feeds one answer to the proxy and tells which screen the trigger asks for. The start value
    // "none" sets a check that raises neither event apart from both screens. The trigger is made
    // anew for each call, because its listeners write to this call's local variable.
    std::string Check(const Json& answer) {
        proxy->_rpcSetMainQuestInfo(answer);
        auto* trigger = platform::SceneObject::Create("Check")->AddComponent<MainQuestCheckTrigger>();
        std::string seen = "none";
        trigger->_OnOpenChooseStageEvent.AddListener([&] { seen = "rooms"; });
        trigger->_OnOpenMainPanelEvent.AddListener([&](bool) { seen = "route"; });
        trigger->CheckMainQuestShowPanel(true);
        return seen;
    }
    MainQuestProxy* proxy = nullptr;
};

TEST_F(MainQuestPanelsTest, TheCheckOpensTheRoomsWithoutARouteOrAfterItsEndElseTheRoute) {
    // Two stages, so currentSort 0 and 1 lie on the route and 2 is just past its end.
    const Json map = Json::array({Json{{"type", "reward"}}, Json{{"type", "task"}, {"gameId", "9001"}}});
    struct Case {
        const char* name;
        Json route;
        const char* screen;
    };
    // The task case still expects the route, because the shortcut that only refreshes the tracker
    // needs the player to be inside a game.
    for (const Case& c :
         std::vector<Case>{{"no route", nullptr, "rooms"},
                           {"done", Json{{"room", 0}, {"currentSort", 2}, {"map", map}}, "rooms"},
                           {"a task in the lobby", Json{{"room", 0}, {"currentSort", 1}, {"map", map}}, "route"},
                           {"a reward", Json{{"room", 0}, {"currentSort", 0}, {"map", map}}, "route"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check(Json{{"config", {{"mqId", "m"}}}, {"playerMainQuest", c.route}}), c.screen);
    }
}

TEST_F(MainQuestPanelsTest, ScrollingPutsTheRowInViewAndClampsTheLevel) {
    auto* panel = platform::SceneObject::Create("Route")->AddComponent<MainQuestConfigPanel>();
    platform::SceneObject* layout = panel->sceneObject()->CreateChild("Stages");
    panel->_contentScrollRect = platform::EnsureRectTransform(*layout);
    panel->StageItemLayout = layout->transform();
    // Rows stand 100 apart, so row 2 is at x 200 and the last, row 4, at 400.
    for (int i = 0; i < 5; ++i) {
        platform::SceneObject* row = layout->CreateChild("Stage" + std::to_string(i));
        row->AddComponent<MainQuestConfigPanelItem>();
        platform::EnsureRectTransform(*row)->setAnchoredPosition({100.0f * i, 0});
    }
    struct Case {
        int32_t level;
        float x;
    };
    // Level -3 is clamped to 0 and 9 to 4, so they share the results of the two ends. Level 2
    // gives 700 - 200 = 500, and level 4 gives 1.5 * 700 - 400 = 650.
    for (const Case& c : std::vector<Case>{{-3, 0}, {0, 0}, {2, 700 - 200}, {4, 1050 - 400}, {9, 1050 - 400}}) {
        SCOPED_TRACE(c.level);
        panel->MoveConfigPanelToLevel(c.level);
        EXPECT_FLOAT_EQ(panel->_contentScrollRect->anchoredPosition().x, c.x);
    }
}

TEST_F(MainQuestPanelsTest, OnlyTheCurrentStageCollectsAndTheRouteMarksItsFirstRewardStage) {
    MainQuestPlayerMainQuestStruct route = MainQuestPlayerMainQuestStruct::FromJson(Json{
        {"room", 0}, {"currentSort", 1}, {"map", Json::array({Json{{"type", "task"}}, Json{{"type", "reward"}}})}})
                                               .value();
    std::vector<std::string> asked;
    for (const MainQuestMapStruct& stage : route.maps) {
        auto* row = platform::SceneObject::Create("Row")->AddComponent<MainQuestConfigPanelItem>();
        // Recording the stage's type shows which row asked as well as how often: with currentSort
        // 1 the task row before it stays silent, and the reward row adds one entry.
        row->_OnClickRewardEvent.AddListener([&](MainQuestConfigPanelItem* r) { asked.push_back(r->currentMap.type); });
        row->SetData(route, stage);
        row->ClickReward();
    }
    EXPECT_EQ(asked, std::vector<std::string>{"reward"});
}

}  // namespace

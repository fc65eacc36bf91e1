// The table's backgrounds, bosses, event count-down and small utilities: the boss of each background
// passes and any other sends the player out; a transition starts its timeline at the second it is told
// and swaps the background at the timeline's signal (at once when that second is past it); the boss's
// arrival sets the background's "BossTime"; the count-down fires each check point once; the cannon that
// follows the pointer turns by the angle from straight up; a child drop-down keeps its options when its
// parent shows nothing; the vibration needs the player's switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fish/table/DropDownControl.h"
#include "fish/table/EventConutDownControl.h"
#include "fish/table/FishSceneProxy.h"
#include "fish/table/FortFollow.h"
#include "fish/table/HandHeldShakeTool.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Timeline.h"
#include "platform/services/Handheld.h"
#include "platform/testing/EngineFixture.h"
#include "platform/time/WallClock.h"

namespace {

class FishTableScenesTest : public platform::testing::EngineFixture {
  protected:
    // Backgrounds "ti001" to "ti004", each with its state machine and a 6 s transition that swaps at 3 s;
    // the first shows.
    void BuildBackgrounds() {
        LoadScene([this](platform::Scene&) {
            platform::SceneObject* socket = platform::SceneObject::Create("SocketIOManager");
            socket->AddComponent<SocketIOManager>()->_OnGotoExitRoom.AddListener(
                [this](const std::string& m) { exits.push_back(m); });
            platform::SceneObject* root = platform::SceneObject::Create("Backgrounds");
            proxy = root->AddComponent<FishSceneProxy>();
            auto controller = platform::AnimatorController::FromJsonText(R"({"name": "Bg",
                "parameters": [{"name": "BossTime", "type": "Int"}],
                "layers": [{"name": "Base", "defaultState": "Normal", "states": [{"name": "Normal", "length": 1}]}]})");
            for (const char* name : {"ti001", "ti002", "ti003", "ti004"}) {
                FishSceneProxy::SingleBackgroundData data;
                data.sceneName = name;
                platform::SceneObject* scene = root->CreateChild(name);
                auto* animator = scene->AddComponent<platform::Animator>();
                animator->setRuntimeAnimatorController(controller);
                data._sceneObject = platform::Ref<platform::SceneObject>(scene);
                data.sceneAnimator = platform::Ref<platform::Animator>(animator);
                platform::SceneObject* transition = root->CreateChild(std::string("Transition_") + name);
                auto* director = transition->AddComponent<platform::PlayableDirector>();
                auto timeline = std::make_shared<platform::TimelineAsset>(name);
                timeline->setDuration(6);
                timeline->AddTrack("Swap").signals.push_back({3, FishSceneProxy::kChangeBackgroundScene, {}});
                director->setPlayableAsset(timeline);
                director->setExtrapolationMode(platform::DirectorWrapMode::Hold);
                director->SetGenericBinding(timeline->FindTrack("Swap"), root);
                data._sceneDirector = platform::Ref<platform::PlayableDirector>(director);
                proxy->_sceneBackgroundData._sceneDataList.push_back(std::move(data));
            }
        });
        proxy->SetSceneDataInit("ti001");
    }
    bool Shown(const char* name) { return Find(std::string("Backgrounds/") + name)->activeSelf(); }
    int32_t BossTime(const char* name) {
        return Find(std::string("Backgrounds/") + name)->GetComponent<platform::Animator>()->GetInteger("BossTime");
    }
    static FishData Boss(const char* type) {
        FishData fish;
        fish.type = type;
        return fish;
    }

    FishSceneProxy* proxy = nullptr;
    std::vector<std::string> exits;
};

TEST_F(FishTableScenesTest, EachBackgroundPassesItsOwnBossOnlyAndSendsThePlayerOutOtherwise) {
    BuildBackgrounds();
    struct Case {
        const char* background;
        const char* boss;
        bool passes;
    };
    for (const Case& c : {Case{"ti001", "BOSS_001", true}, Case{"ti003", "BOSS_004", true},
                          Case{"ti003", "BOSS_003", false}, Case{"ti004", "BOSS_005", true},
                          Case{"ti004", "BOSS_004", false}, Case{"bg01", "BOSS_001", false}, Case{"bg01", "", true}}) {
        SCOPED_TRACE(std::string(c.background) + " " + c.boss);
        exits.clear();
        proxy->_sceneBackgroundData.currentSceneName = c.background;
        proxy->CheckSceneAndBoss(Boss(c.boss));
        if (c.passes) {
            EXPECT_TRUE(exits.empty());
            continue;
        }
        ASSERT_EQ(exits.size(), 1u);
        std::string expected = std::string(FishSceneProxy::BossTypeOf(c.background));
        EXPECT_EQ(exits[0], "[LOG] Change Scene : SceneName:<color=yellow>" + std::string(c.background) +
                                "</color>, BossType:<color=white>" + c.boss + "</color>, SceneBossName:<color=white>" +
                                expected + "</color>");
    }
}

TEST_F(FishTableScenesTest, ATransitionSwapsAtItsSignalAndOneJoinedLateSwapsAtOnce) {
    BuildBackgrounds();
    EXPECT_TRUE(Shown("ti001"));
    EXPECT_FALSE(Shown("ti002"));
    // A swap without a transition changes nothing.
    proxy->ChangeBackgroundScene();
    EXPECT_EQ(proxy->_sceneBackgroundData.currentSceneName, "ti001");

    proxy->SceneChange(int32_t{0}, "ti002");
    auto* director = Find("Backgrounds/Transition_ti002")->GetComponent<platform::PlayableDirector>();
    EXPECT_TRUE(director->isStarted());
    Advance(2.0);
    // The old background counts until the swap.
    EXPECT_TRUE(Shown("ti001"));
    EXPECT_EQ(proxy->_sceneBackgroundData.nextSceneName, "ti002");
    Advance(1.5);
    EXPECT_FALSE(Shown("ti001"));
    EXPECT_TRUE(Shown("ti002"));
    EXPECT_EQ(proxy->_sceneBackgroundData.currentSceneName, "ti002");
    EXPECT_TRUE(proxy->_sceneBackgroundData.IsNullNextScene());

    // Told 4 s into a transition: its timeline starts at 4 s, past its swap.
    proxy->SceneChange(int32_t{4}, "ti003");
    auto* late = Find("Backgrounds/Transition_ti003")->GetComponent<platform::PlayableDirector>();
    EXPECT_DOUBLE_EQ(late->time(), 4.0);
    EXPECT_TRUE(Shown("ti003"));
    EXPECT_FALSE(Shown("ti002"));
    Advance(3.0);
    EXPECT_TRUE(Shown("ti003"));  // no second swap at the timeline's end

    // An unknown background plays nothing and stays pending: a later swap shows no background.
    proxy->SceneChange(0.0, "bg01");
    EXPECT_TRUE(LoggedError("Change Scene to bg01 Fail"));
    EXPECT_EQ(proxy->_sceneBackgroundData.nextSceneName, "bg01");
    proxy->ChangeBackgroundScene();
    for (const char* name : {"ti001", "ti002", "ti003", "ti004"}) EXPECT_FALSE(Shown(name)) << name;
    EXPECT_EQ(proxy->CurrentSceneBGData(), nullptr);
}

TEST_F(FishTableScenesTest, BossComingSetsTheBackgroundsBossTime) {
    BuildBackgrounds();
    proxy->SceneBossComing(true);
    EXPECT_EQ(BossTime("ti001"), 2);
    proxy->SceneBossComing(false);
    EXPECT_EQ(BossTime("ti001"), 1);
    EXPECT_EQ(BossTime("ti002"), 0);
    // A background without a state machine, or none at all, is left.
    proxy->_sceneBackgroundData._sceneDataList[1].sceneAnimator = platform::Ref<platform::Animator>();
    proxy->_sceneBackgroundData.currentSceneName = "ti002";
    proxy->SceneBossComing(true);
    EXPECT_EQ(BossTime("ti002"), 0);
    proxy->_sceneBackgroundData.currentSceneName = "ti009";
    proxy->SceneBossComing(true);
    // A first background of no name shows nothing new; one of an unknown name hides them all.
    proxy->SetSceneDataInit("ti002");
    proxy->SetSceneDataInit("");
    EXPECT_TRUE(Shown("ti002"));
    proxy->SetSceneDataInit("bg01");
    EXPECT_FALSE(Shown("ti002"));
    EXPECT_TRUE(LoggedError("bg01"));
}

TEST_F(FishTableScenesTest, TheCountDownStartsFromTheEndAheadAndFiresEachCheckPointOnce) {
    platform::WallClock::SetUnixTimeMilliseconds(1'800'000'000'000);
    EventConutDownControl* control = nullptr;
    LoadScene([&](platform::Scene&) {
        control = platform::SceneObject::Create("EventCountDown")->AddComponent<EventConutDownControl>();
    });
    std::vector<float> starts;
    control->_OnCDStart.AddListener([&](float s) { starts.push_back(s); });
    control->ActivityEndTS(1'800'000'000.0 - 1);
    control->CheckCountDownTS();
    EXPECT_TRUE(starts.empty());
    control->ActivityEndTS(1'800'000'000.0 + 90.75);
    control->CheckCountDownTS();
    EXPECT_EQ(starts, std::vector<float>{90.0f});
    control->StartCountDownEvent(5e12);
    EXPECT_EQ(starts.back(), 2147483647.0f);

    // Check points 10, 5 and a second 5: each value fires the first point it reaches, once, however many
    // frames the scene checks it.
    std::vector<std::pair<int, float>> fired;
    control->CDEventList.resize(3);
    for (int i = 0; i < 3; ++i) {
        control->CDEventList[i].TimeCheckPoint = i == 0 ? 10.0f : 5.0f;
        control->CDEventList[i]._OnCheckEvent.AddListener([&fired, i](float left) { fired.emplace_back(i, left); });
    }
    for (int left : {11, 10, 10, 10, 9, 6, 5, 5, 4}) {
        control->ActivityCDTime(left);
        for (int frame = 0; frame < 3; ++frame) {
            Step();
            control->DoEventTimeCheckPoint();
        }
    }
    EXPECT_EQ(fired, (std::vector<std::pair<int, float>>{{0, 10.0f}, {1, 5.0f}}));
    // An empty list does nothing.
    control->CDEventList.clear();
    control->ActivityCDTime(10);
    control->DoEventTimeCheckPoint();
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(FishTableScenesTest, TheFollowingCannonTurnsByTheAngleFromStraightUp) {
    struct Case {
        platform::Vector3 to;
        float degrees;
    };
    const platform::Vector3 from{1, 1, 0};
    for (const Case& c : {Case{{1, 5, 0}, 0}, Case{{4, 1, 0}, -90}, Case{{-2, 1, 0}, 90}, Case{{1, -3, 0}, 180},
                          Case{{2, 2, 0}, -45}, Case{{1, 1, 0}, 0}}) {
        SCOPED_TRACE(std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        EXPECT_NEAR(FortFollow::FollowAngle(from, c.to), c.degrees, 1e-3);
    }
}

TEST_F(FishTableScenesTest, AChildDropDownFollowsItsParentAndKeepsItsOptionsWhenTheParentShowsNothing) {
    auto list = std::make_shared<StringListParameter>();
    list->Table({{"Normal", {"None", "Fish01"}}, {"Spec", {"None", "Fish02", "Fish03"}}, {"", {"Empty"}}});
    platform::Dropdown *parent = nullptr, *child = nullptr;
    DropDownControl* childList = nullptr;
    LoadScene([&](platform::Scene&) {
        parent = platform::SceneObject::Create("Feature")->AddComponent<platform::Dropdown>();
        auto* parentList = parent->sceneObject()->AddComponent<DropDownControl>();
        parentList->_listParameter = list;
        parentList->currentDropDown = platform::Ref<platform::Dropdown>(parent);
        child = platform::SceneObject::Create("FishType")->AddComponent<platform::Dropdown>();
        childList = child->sceneObject()->AddComponent<DropDownControl>();
        childList->_listParameter = list;
        childList->parentDropDown = platform::Ref<platform::Dropdown>(parent);
        childList->currentDropDown = platform::Ref<platform::Dropdown>(child);
    });
    Step();
    auto texts = [](platform::Dropdown* d) {
        std::vector<std::string> out;
        for (const auto& o : d->options()) out.push_back(o.text);
        return out;
    };
    EXPECT_EQ(texts(parent), (std::vector<std::string>{"Normal", "Spec", ""}));
    EXPECT_EQ(texts(child), (std::vector<std::string>{"None", "Fish01"}));
    childList->SetTitleList(int32_t{1});
    EXPECT_EQ(texts(child), (std::vector<std::string>{"None", "Fish02", "Fish03"}));
    childList->SetTitleList(int32_t{2});  // the parent's empty option
    childList->SetTitleList(int32_t{7});  // no such option
    EXPECT_EQ(texts(child), (std::vector<std::string>{"None", "Fish02", "Fish03"}));
    std::vector<int32_t> selected;
    childList->_OnSelectIndex.AddListener([&](int32_t i) { selected.push_back(i); });
    child->SetValueWithoutNotify(2);
    childList->DoSelect(false);
    childList->DoSelect(true);
    EXPECT_EQ(selected, std::vector<int32_t>{2});
}

TEST_F(FishTableScenesTest, TheVibrationNeedsThePlayersSwitch) {
    HandHeldShakeTool* shake = nullptr;
    SharedInformationProxy* shared = nullptr;
    LoadScene([&](platform::Scene&) {
        shared = platform::SceneObject::Create("Shared")->AddComponent<SharedInformationProxy>();
        shake = platform::SceneObject::Create("Shake")->AddComponent<HandHeldShakeTool>();
    });
    int before = platform::Handheld::vibrationCount();
    shared->IsShock(0);
    shake->DoHandShakeOnce();
    EXPECT_EQ(platform::Handheld::vibrationCount(), before);
    shared->IsShock(1);
    shake->DoHandShakeOnce();
    EXPECT_EQ(platform::Handheld::vibrationCount(), before + 1);
}

}  // namespace

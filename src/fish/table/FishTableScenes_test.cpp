// The table's backgrounds, bosses, event count-down and small utilities: the boss of each background
// passes and any other sends the player out; a transition starts its timeline at the second it is told
// and swaps the background at the timeline's signal (at once when that second is past it); the boss's
// arrival sets the background's "BossTime"; the count-down fires each check point once; the cannon that
// follows the pointer turns by the angle from straight up; a child drop-down keeps its options when its
// parent shows nothing; the vibration needs the player's switch; a boss and a fish end through their
// death and leaving shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fish/table/DirectorControl.h"
#include "fish/table/DropDownControl.h"
#include "fish/table/EventConutDownControl.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishSceneProxy.h"
#include "fish/table/FishTableTemplates.h"
#include "fish/table/FortFollow.h"
#include "fish/table/HandHeldShakeTool.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Timeline.h"
#include "platform/services/Handheld.h"
#include "platform/testing/EngineFixture.h"
#include "platform/time/WallClock.h"
#include "scenes/PoolTemplates.h"

namespace {

// The fixture owns no scene objects: proxy points into the loaded scene, and exits gathers the
// message of each request to leave the room, so a test sees a refusal as an entry there.
class FishTableScenesTest : public platform::testing::EngineFixture {
  protected:
    // Backgrounds "ti001" to "ti004", each with its state machine and a 6 s transition that swaps at 3 s;
    // the first shows.
    void BuildBackgrounds() {
        LoadScene([this](platform::Scene&) {
            platform::SceneObject* socket = platform::SceneObject::Create("SocketIOManager");
            // A refused boss shows up through this event, so the socket object has to exist before
            // a test calls CheckSceneAndBoss.
            socket->AddComponent<SocketIOManager>()->_OnGotoExitRoom.AddListener(
                [this](const std::string& m) { exits.push_back(m); });
            platform::SceneObject* root = platform::SceneObject::Create("Backgrounds");
            proxy = root->AddComponent<FishSceneProxy>();
            // The four animators share this controller but keep their own parameter values.
            // BossTime starts at 0, so a 0 read later means that nothing has set it on that
            // background.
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
                // The signal sits halfway through the timeline, so a test can stop before the
                // swap, after it, or start beyond it.
                timeline->AddTrack("Swap").signals.push_back({3, FishSceneProxy::kChangeBackgroundScene, {}});
                director->setPlayableAsset(timeline);
                // Hold keeps the timeline at its last frame once its 6 s have passed.
                director->setExtrapolationMode(platform::DirectorWrapMode::Hold);
                // The swap track is bound to the root because the proxy sits there; bound to the
                // transition object, the signal would not reach ChangeBackgroundScene.
                director->SetGenericBinding(timeline->FindTrack("Swap"), root);
                data._sceneDirector = platform::Ref<platform::PlayableDirector>(director);
                proxy->_sceneBackgroundData._sceneDataList.push_back(std::move(data));
            }
        });
        // This has to wait until the list is filled, since the first background is looked up by
        // name among its entries.
        proxy->SetSceneDataInit("ti001");
    }
    // The name must be one of the four built above, as the result of Find is used without a check.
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
    // The numbers do not run in step: "ti003" goes with BOSS_004 and "ti004" with BOSS_005, so
    // BOSS_003 is refused on "ti003". The unknown "bg01" has no boss of its own, so it refuses
    // BOSS_001 but passes an empty type.
    for (const Case& c : {Case{"ti001", "BOSS_001", true}, Case{"ti003", "BOSS_004", true},
                          Case{"ti003", "BOSS_003", false}, Case{"ti004", "BOSS_005", true},
                          Case{"ti004", "BOSS_004", false}, Case{"bg01", "BOSS_001", false}, Case{"bg01", "", true}}) {
        SCOPED_TRACE(std::string(c.background) + " " + c.boss);
        // One proxy serves all the cases, so a message left from the case before would spoil the
        // count.
        exits.clear();
        // The name is written straight into the data, without a transition, because the check
        // compares the name's boss with the fish's type and needs no visible background.
        proxy->_sceneBackgroundData.currentSceneName = c.background;
        proxy->CheckSceneAndBoss(Boss(c.boss));
        if (c.passes) {
            EXPECT_TRUE(exits.empty());
            continue;
        }
        // The assertion stops the test here if there is no message, since exits[0] would then read
        // past the end.
        ASSERT_EQ(exits.size(), 1u);
        // The expected boss comes from the same function the proxy offers, so this part checks the
        // wording of the message; which pairs pass is fixed by the table above.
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

    // The braces choose the int32_t overload of the start second; the call with 0.0 further down
    // passes a floating-point one.
    proxy->SceneChange(int32_t{0}, "ti002");
    auto* director = Find("Backgrounds/Transition_ti002")->GetComponent<platform::PlayableDirector>();
    EXPECT_TRUE(director->isStarted());
    Advance(2.0);
    // The old background counts until the swap.
    EXPECT_TRUE(Shown("ti001"));
    EXPECT_EQ(proxy->_sceneBackgroundData.nextSceneName, "ti002");
    // 2.0 s and 1.5 s make 3.5 s, just past the signal at 3 s.
    Advance(1.5);
    EXPECT_FALSE(Shown("ti001"));
    EXPECT_TRUE(Shown("ti002"));
    EXPECT_EQ(proxy->_sceneBackgroundData.currentSceneName, "ti002");
    // The swap also clears the pending name. Left in place, it would let a later call swap again,
    // whereas with nothing pending the call has no effect, as shown at the start of this test.
    EXPECT_TRUE(proxy->_sceneBackgroundData.IsNullNextScene());

    // Told 4 s into a transition: its timeline starts at 4 s, past its swap.
    proxy->SceneChange(int32_t{4}, "ti003");
    auto* late = Find("Backgrounds/Transition_ti003")->GetComponent<platform::PlayableDirector>();
    // The start at 4 s lies behind the signal at 3 s, which the timeline will therefore not raise;
    // the swap has to happen inside SceneChange itself, so it is checked before any frame runs.
    EXPECT_DOUBLE_EQ(late->time(), 4.0);
    EXPECT_TRUE(Shown("ti003"));
    EXPECT_FALSE(Shown("ti002"));
    // 4 s and 3 s make 7 s, which is beyond the timeline's 6 s.
    Advance(3.0);
    EXPECT_TRUE(Shown("ti003"));  // no second swap at the timeline's end

    // An unknown background plays nothing and stays pending: a later swap shows no background.
    proxy->SceneChange(0.0, "bg01");
    EXPECT_TRUE(LoggedError("Change Scene to bg01 Fail"));
    EXPECT_EQ(proxy->_sceneBackgroundData.nextSceneName, "bg01");
    proxy->ChangeBackgroundScene();
    for (const char* name : {"ti001", "ti002", "ti003", "ti004"}) EXPECT_FALSE(Shown(name)) << name;
    // After this swap no entry matches the current background, so a caller of CurrentSceneBGData
    // has to be ready for null.
    EXPECT_EQ(proxy->CurrentSceneBGData(), nullptr);
}

TEST_F(FishTableScenesTest, BossComingSetsTheBackgroundsBossTime) {
    BuildBackgrounds();
    // True writes 2 and false writes 1, so going back does not restore the initial 0. The other
    // backgrounds keep their 0, because the call reaches just the current one.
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
    // There is nothing to compare here: the call just has to return when the current name matches
    // no entry.
    proxy->SceneBossComing(true);
    // A first background of no name shows nothing new; one of an unknown name hides them all.
    proxy->SetSceneDataInit("ti002");
    // The empty name is a request to leave things as they are, while an unknown name is an error:
    // it is logged, and "ti002" is hidden too.
    proxy->SetSceneDataInit("");
    EXPECT_TRUE(Shown("ti002"));
    proxy->SetSceneDataInit("bg01");
    EXPECT_FALSE(Shown("ti002"));
    EXPECT_TRUE(LoggedError("bg01"));
}

TEST_F(FishTableScenesTest, TheCountDownStartsFromTheEndAheadAndFiresEachCheckPointOnce) {
    // The clock is set to a known moment, so that the seconds left to an end time can be compared
    // exactly.
    platform::WallClock::SetUnixTimeMilliseconds(1'800'000'000'000);
    EventConutDownControl* control = nullptr;
    LoadScene([&](platform::Scene&) {
        control = platform::SceneObject::Create("EventCountDown")->AddComponent<EventConutDownControl>();
    });
    std::vector<float> starts;
    control->_OnCDStart.AddListener([&](float s) { starts.push_back(s); });
    // This end lies one second in the past, so the check must not start a count-down.
    control->ActivityEndTS(1'800'000'000.0 - 1);
    control->CheckCountDownTS();
    EXPECT_TRUE(starts.empty());
    control->ActivityEndTS(1'800'000'000.0 + 90.75);
    control->CheckCountDownTS();
    // The fraction is dropped, not rounded: 90.75 s left starts the count at 90.
    EXPECT_EQ(starts, std::vector<float>{90.0f});
    control->StartCountDownEvent(5e12);
    // 5e12 exceeds what an int32_t holds, so the start is capped at its maximum instead of
    // overflowing. As a float both sides round to 2147483648, so the comparison still holds.
    EXPECT_EQ(starts.back(), 2147483647.0f);

    // Check points 10, 5 and a second 5: each value fires the first point it reaches, once, however many
    // frames the scene checks it.
    std::vector<std::pair<int, float>> fired;
    control->CDEventList.resize(3);
    for (int i = 0; i < 3; ++i) {
        // Points 1 and 2 share the value 5 on purpose: the first in list order is the one that
        // fires.
        control->CDEventList[i].TimeCheckPoint = i == 0 ? 10.0f : 5.0f;
        control->CDEventList[i]._OnCheckEvent.AddListener([&fired, i](float left) { fired.emplace_back(i, left); });
    }
    // Each value is checked in three frames. 11 reaches nothing, the first 10 fires point 0 and
    // the repeats stay silent, 9 and 6 match no point, and the first 5 fires point 1. Point 2
    // never fires, not even on the second 5.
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
    // The start is not the origin, so an angle taken from the target alone would be wrong: {2, 2}
    // is one step right and one up from here, hence -45. Straight down has no side and comes out
    // as +180.
    const platform::Vector3 from{1, 1, 0};
    for (const Case& c : {Case{{1, 5, 0}, 0}, Case{{4, 1, 0}, -90}, Case{{-2, 1, 0}, 90}, Case{{1, -3, 0}, 180},
                          Case{{2, 2, 0}, -45}, Case{{1, 1, 0}, 0}}) {
        SCOPED_TRACE(std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        // The angle goes through acos and a rounded float factor, so it is compared within a
        // tolerance.
        EXPECT_NEAR(FortFollow::FollowAngle(from, c.to), c.degrees, 1e-3);
    }
}

TEST_F(FishTableScenesTest, AChildDropDownFollowsItsParentAndKeepsItsOptionsWhenTheParentShowsNothing) {
    auto list = std::make_shared<StringListParameter>();
    // Each row is a parent title with the options its child shows. The last row has an empty title
    // and yet one option, "Empty", which must never reach the child.
    list->Table({{"Normal", {"None", "Fish01"}}, {"Special", {"None", "Fish02", "Fish03"}}, {"", {"Empty"}}});
    platform::Dropdown *parent = nullptr, *child = nullptr;
    DropDownControl* childList = nullptr;
    LoadScene([&](platform::Scene&) {
        parent = platform::SceneObject::Create("Feature")->AddComponent<platform::Dropdown>();
        auto* parentList = parent->sceneObject()->AddComponent<DropDownControl>();
        // Both controls read the same list. This one has no parentDropDown and so shows the
        // titles; the other shows the options that belong to its parent's title.
        parentList->_listParameter = list;
        parentList->currentDropDown = platform::Ref<platform::Dropdown>(parent);
        child = platform::SceneObject::Create("FishType")->AddComponent<platform::Dropdown>();
        childList = child->sceneObject()->AddComponent<DropDownControl>();
        childList->_listParameter = list;
        childList->parentDropDown = platform::Ref<platform::Dropdown>(parent);
        childList->currentDropDown = platform::Ref<platform::Dropdown>(child);
    });
    // A frame has to pass so that both controls have started and filled their drop-downs.
    Step();
    auto texts = [](platform::Dropdown* d) {
        std::vector<std::string> out;
        for (const auto& o : d->options()) out.push_back(o.text);
        return out;
    };
    EXPECT_EQ(texts(parent), (std::vector<std::string>{"Normal", "Special", ""}));
    EXPECT_EQ(texts(child), (std::vector<std::string>{"None", "Fish01"}));
    // The argument is the index of the parent's option, given directly; the parent's own selection
    // is not moved.
    childList->SetTitleList(int32_t{1});
    EXPECT_EQ(texts(child), (std::vector<std::string>{"None", "Fish02", "Fish03"}));
    childList->SetTitleList(int32_t{2});  // the parent's empty option
    childList->SetTitleList(int32_t{7});  // no such option
    EXPECT_EQ(texts(child), (std::vector<std::string>{"None", "Fish02", "Fish03"}));
    std::vector<int32_t> selected;
    childList->_OnSelectIndex.AddListener([&](int32_t i) { selected.push_back(i); });
    // The value is set without the drop-down's own change event, so whatever arrives in selected
    // comes from DoSelect. False reports nothing, and true reports the current value 2 once.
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
    // The counter is shared by the whole process and may not start at 0, so the test compares with
    // the count taken before.
    int before = platform::Handheld::vibrationCount();
    shared->IsShock(0);
    shake->DoHandShakeOnce();
    EXPECT_EQ(platform::Handheld::vibrationCount(), before);
    shared->IsShock(1);
    shake->DoHandShakeOnce();
    EXPECT_EQ(platform::Handheld::vibrationCount(), before + 1);
}

// A boss of the pool with its death show (a shake at its start, back to the pool at its end) and its
// leaving (a 1.5 s director whose end hands it back), and a normal fish whose death takes 0.6 s.
class FishShowsTest : public platform::testing::EngineFixture {
  protected:
    // The vibration switch is turned on here for all tests of the fixture, so a missing pulse in a
    // test means that the fish did not ask for one.
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            platform::SceneObject::Create("Shared")->AddComponent<SharedInformationProxy>()->IsShock(1);
            platform::SceneObject::Create("Shake")->AddComponent<HandHeldShakeTool>();
            platform::SceneObject* pool = platform::SceneObject::Create("Pool");
            pool->AddComponent<GameObjectPool>();
            scenes::AddPoolTemplate(pool->transform(), "BOSS_001", [](platform::SceneObject& o) {
                // BuildFish has to come first, since it adds the FishControl that the next line
                // fetches.
                fish_templates::BuildFish(o, 4, 2);
                auto* fish = o.GetComponent<FishControl>();
                fish->_fishControlType = FishControl::FishControlType::BossFish;
                auto* dead = o.AddComponent<platform::Animator>();
                // The events name their functions as text, so the compiler does not notice when a
                // method is renamed. The last event sits exactly at the clip's length of 1.2 s.
                dead->setRuntimeAnimatorController(platform::AnimatorController::FromJsonText(R"({"name": "D",
                    "layers": [{"name": "Base", "defaultState": "Show", "states": [{"name": "Show", "length": 1.2,
                    "events": [{"time": 0, "function": "DoHandShakeOnce"}, {"time": 1.2, "function": "OnComplete"}]}]}]})"));
                fish->_bossDeadAnimator = platform::Ref<platform::Animator>(dead);
                platform::SceneObject* leave = o.CreateChild("Leave");
                auto* director = leave->AddComponent<platform::PlayableDirector>();
                auto timeline = std::make_shared<platform::TimelineAsset>("Leave");
                timeline->setDuration(1.5);
                director->setPlayableAsset(timeline);
                auto* control = leave->AddComponent<DirectorControl>();
                // The director is a part of a pooled boss that will be placed again, so it must
                // not be destroyed when it ends.
                control->_isEndDestroy = false;
                control->_director = platform::Ref<platform::PlayableDirector>(director);
                // The leaving ends in the same FishControl::OnComplete that the death clip calls,
                // so both ways out share one return to the pool.
                control->_OnComplete.AddPersistentListener(fish, [](FishControl& f) { f.OnComplete(); });
                fish->_specialTimeLineDirector = platform::Ref<DirectorControl>(control);
            });
            scenes::AddPoolTemplate(pool->transform(), "Fish01", [](platform::SceneObject& o) {
                fish_templates::BuildFish(o, 1, 1);
                auto* body = o.AddComponent<platform::Animator>();
                // The transition starts from any state, so the trigger cuts the looping swim
                // short. OnComplete sits at the end of the dead state, which makes the fish stay
                // for 0.6 s.
                body->setRuntimeAnimatorController(platform::AnimatorController::FromJsonText(R"({"name": "B",
                    "parameters": [{"name": "Dead", "type": "Trigger"}],
                    "layers": [{"name": "Base", "defaultState": "Swim", "states": [{"name": "Swim", "length": 1, "loop": true},
                    {"name": "Dead", "length": 0.6, "events": [{"time": 0.6, "function": "OnComplete"}]}],
                    "anyState": [{"to": "Dead", "conditions": [{"parameter": "Dead", "mode": "If"}]}]}]})"));
                o.GetComponent<FishControl>()->_aniAnimator = platform::Ref<platform::Animator>(body);
            });
            holder = platform::SceneObject::Create("Fish");
        });
        Step();
    }
    // The type must be one of the two template names above. The id is the type with "_1" added, so
    // two fish of one type placed together would share an id.
    FishControl* Place(const char* type, int64_t exitTs = 4'000'000'000) {
        platform::SceneObject* o =
            GameObjectPool::Instance()->GetGameObject(type, holder->transform(), holder->transform());
        auto* fish = o->GetComponent<FishControl>();
        FishData data;
        data.id = std::string(type) + "_1";
        data.type = type;
        data.ExitTs = exitTs;
        data.fishJp = 500;
        data.crackStage = 2;
        data.frontTypes = 3;
        // The data goes in before the frame, so that it is already there when the fish starts.
        fish->Init(data);
        Step();  // its start
        return fish;
    }
    platform::SceneObject* holder = nullptr;
};

TEST_F(FishShowsTest, ABossAnnouncesItselfAndEndsThroughItsDeathOrItsLeavingShow) {
    std::vector<std::string> order;
    FishControl* boss = Place("BOSS_001");
    // The show is the animator's default state, so an animator left on would play the death as
    // soon as the boss is placed.
    EXPECT_FALSE(boss->_bossDeadAnimator->enabled());
    // Placed again: its jackpot, its map, its stage, then the boss check, in that order.
    boss->_OnJpScoreInitEvent.AddListener([&](double v) { order.push_back("jp " + std::to_string(int(v))); });
    boss->_OnJpStageMapInitEvent.AddListener([&](int32_t v) { order.push_back("map " + std::to_string(v)); });
    boss->_OnJpStageInitEvent.AddListener([&](int32_t v) { order.push_back("stage " + std::to_string(v)); });
    boss->_OnBossPecialEvent.AddListener([&](const FishData& d) { order.push_back("boss " + d.type); });
    // The listeners were added after Place had already called Init, so this second call is the one
    // they record, with the values 500, 3 and 2 that Place has set.
    boss->Init(boss->fishData());
    EXPECT_EQ(order, (std::vector<std::string>{"jp 500", "map 3", "stage 2", "boss BOSS_001"}));

    // The death show: a shake as it starts, back to the pool as it ends.
    int pulses = platform::Handheld::vibrationCount();
    boss->BossDead();
    EXPECT_TRUE(boss->_bossDeadAnimator->enabled());
    // 0.6 s is inside the 1.2 s show: the pulse at 0 has come, but the boss is still out. The next
    // 0.8 s make 1.4 s and carry it past the end.
    Advance(0.6);
    EXPECT_EQ(platform::Handheld::vibrationCount(), pulses + 1);
    EXPECT_TRUE(boss->sceneObject()->activeSelf());
    Advance(0.8);
    EXPECT_FALSE(boss->sceneObject()->activeSelf());

    // The leaving: its director plays and its end hands the boss back, out of its path.
    boss = Place("BOSS_001");
    auto* path = holder->AddComponent<DirectorControl>();
    // The key has to be the fish's id. PathInit then tells the boss which path holds it, so that
    // its end can remove this entry.
    path->bindingFishDic["BOSS_001_1"] = platform::Ref<FishControl>(boss);
    boss->PathInit(path);
    // The death show turned the animator on, so a boss that comes out of the pool again needs it
    // switched off.
    EXPECT_FALSE(boss->_bossDeadAnimator->enabled());
    std::vector<std::string> left;
    boss->_OnFishLeaveEvent.AddListener([&](const std::string& id) { left.push_back(id); });
    boss->FishLeaveShow();
    // The leave event carries the id and comes at once, not when the director ends 1.5 s later.
    EXPECT_EQ(left, std::vector<std::string>{"BOSS_001_1"});
    Advance(1.0);
    EXPECT_TRUE(boss->sceneObject()->activeSelf());
    Advance(0.8);
    EXPECT_FALSE(boss->sceneObject()->activeSelf());
    // An entry left here would tie the path to a boss that is already back in the pool.
    EXPECT_TRUE(path->bindingFishDic.empty());
    // Without a leaving director nothing happens.
    boss = Place("BOSS_001");
    boss->_specialTimeLineDirector = platform::Ref<DirectorControl>();
    boss->FishLeaveShow();
    // 2 s is longer than the leaving would have taken, so a boss still active shows that no return
    // was under way.
    Advance(2.0);
    EXPECT_TRUE(boss->sceneObject()->activeSelf());
}

TEST_F(FishShowsTest, ADeadFishPlaysItsDeathBeforeGoingBackToThePool) {
    FishControl* fish = Place("Fish01");
    MainShotResultResponse dead;
    dead.fishId = "Fish01_1";
    dead.fishStatus = "dead";
    dead.clientSeatNumber = 9;  // another seat: no shake
    int pulses = platform::Handheld::vibrationCount();
    // The response carries the id that Place gave the fish and the status "dead", which starts the
    // death clip instead of removing the fish at once.
    fish->HitContinue(dead);
    Advance(0.3);
    EXPECT_TRUE(fish->sceneObject()->activeSelf());
    Advance(0.5);
    EXPECT_FALSE(fish->sceneObject()->activeSelf());
    EXPECT_EQ(platform::Handheld::vibrationCount(), pulses);
    // Time still ahead counts as 0 and never as a negative period; 7 s in the past counts as 7.
    EXPECT_EQ(FishControl::GetPeriodTime(FishControl::GetUtcTimeStamp(0) + 5), 0);
    EXPECT_EQ(FishControl::GetPeriodTime(FishControl::GetUtcTimeStamp(0) - 7), 7);
}

}  // namespace

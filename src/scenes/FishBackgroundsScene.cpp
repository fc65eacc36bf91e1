/*
 * Builds what surrounds the fish on the table: backgrounds with their transitions, bosses, the
 * event count-down and the locks over buttons, plus a tools panel in tester builds.
 * BuildFishBackgrounds is the way in: it makes the parts, then connects the path proxy's events
 * and two socket events to them. Scenario changes run from the path to the scene proxy, whose
 * timelines swap the backgrounds under a wave. Several parts are found by their names in the
 * scene, so the world, canvas, seats and weapon buttons have to be built before.
 */
#include "scenes/FishBackgroundsScene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boot/GameStarter.h"
#include "fish/net/FishGameEntryProxy.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/seat/LockManager.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/table/DirectorControl.h"
#include "fish/table/EventConutDownControl.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishSceneMarkers.h"
#include "fish/table/FishSceneProxy.h"
#include "fish/table/FishTableTemplates.h"
#include "fish/table/HandHeldShakeTool.h"
#include "fish/table/PathProxy.h"
#include "fish/table/TableAnimationEvents.h"
#include "foundation/core/CountDownTimerManager.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/GameUserDataProxy.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/anim/Timeline.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/FishTableScene.h"
#include "scenes/PlayerSceneBuilders.h"
#include "scenes/PoolTemplates.h"

#ifdef GLIX_TESTER_TOOLS
#include "fish/seat/FishMachineToolProxy.h"
#include "fish/table/DropDownControl.h"
#include "fish/table/FishMachineLoginTmp.h"
#include "foundation/assets/BasicSpriteParameter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Toggle.h"
#endif

namespace scenes {

namespace {

// The backgrounds of the table, in the order of the server's scenario.
constexpr const char* kFishBackgroundsNames[] = {"ti001", "ti002", "ti003", "ti004", "ti005"};
// A transition: 6 s over the table, the background swapped at 3 s, its wave shown until 5.5 s.
constexpr double kFishBackgroundsTransitionSeconds = 6;
// The swap has to fall inside the wave's span, here 0 to 5.5 s, because the wave is what covers
// the exchange of the backgrounds.
constexpr double kFishBackgroundsSwapSecond = 3;
constexpr double kFishBackgroundsWaveEnd = 5.5;
// A boss leaves in 1.5 s; its death show lasts 1.2 s.
constexpr double kFishBackgroundsBossLeaveSeconds = 1.5;
// The count-down's check points: a warning at 10 s, a vibration at 5 s.
constexpr float kFishBackgroundsWarning = 10;
constexpr float kFishBackgroundsShake = 5;
// The level from which the power cannon and the target lock may be used.
constexpr int32_t kFishBackgroundsPowerLevel = 1;
constexpr int32_t kFishBackgroundsLockLevel = 1;

// A label that never takes the table's taps.
platform::Text* FishBackgroundsText(platform::SceneObject& parent, const char* name, platform::Vector2 size,
                                    platform::Vector2 at, int fontSize) {
    platform::Text* text = FishWeaponsText(parent, name, size, at, fontSize);
    text->setRaycastTarget(false);
    return text;
}

// A background's state machine: "Normal", and "BossTime" above 0 while its boss swims.
const std::shared_ptr<platform::AnimatorController>& FishBackgroundsAnimator() {
    // Built on the first call and shared by the Animators of the five backgrounds. BossTime is a
    // number and not a trigger: a value of 3 moves Normal to Boss and holds it there until 0 is
    // written. A negative value meets neither condition and leaves the state as it is.
    static const std::shared_ptr<platform::AnimatorController> controller =
        platform::AnimatorController::FromJsonText(R"({
        "name": "Background",
        "parameters": [{"name": "BossTime", "type": "Int"}],
        "layers": [{"name": "Base Layer", "defaultState": "Normal",
                    "states": [{"name": "Normal", "length": 4, "loop": true,
                                "transitions": [{"to": "Boss", "conditions": [{"parameter": "BossTime", "mode": "Greater", "threshold": 0}]}]},
                               {"name": "Boss", "length": 4, "loop": true,
                                "transitions": [{"to": "Normal", "conditions": [{"parameter": "BossTime", "mode": "Equals", "threshold": 0}]}]}]}]
    })");
    return controller;
}

// A transition's timeline: its wave over the table, and the swap of the background halfway.
std::shared_ptr<platform::TimelineAsset> FishBackgroundsTransition(const std::string& name) {
    auto timeline = std::make_shared<platform::TimelineAsset>("Transition_" + name);
    timeline->setDuration(kFishBackgroundsTransitionSeconds);
    // The track names are the keys by which BuildFishBackgroundsWorld binds each track to its
    // object, so a rename has to be made in both places.
    platform::TimelineTrack& wave = timeline->AddTrack("PlayBG");
    wave.active.push_back({0, kFishBackgroundsWaveEnd});
    platform::TimelineTrack& swap = timeline->AddTrack("Swap");
    // The signal goes to the object bound to this track, which has to be the one carrying
    // FishSceneProxy. Sent at 3 s, it makes the proxy change the background while the wave is
    // still up.
    swap.signals.push_back({kFishBackgroundsSwapSecond, FishSceneProxy::kChangeBackgroundScene, {}});
    return timeline;
}

// "FishWorld/Backgrounds": the five backgrounds, their transitions and music, under the scene proxy.
FishSceneProxy* BuildFishBackgroundsWorld(platform::SceneObject& world) {
    platform::SceneObject* root = world.CreateChild("Backgrounds");
    root->transform()->SetAsFirstSibling();  // drawn under the fish
    root->transform()->setLocalPosition({0, 0, 5});
    auto* proxy = root->AddComponent<FishSceneProxy>();
    proxy->_backgroundSceneRoot = platform::Ref<platform::Transform>(root->transform());
    platform::SceneObject* transitions = root->CreateChild("Transitions");
    int32_t index = 0;
    for (const char* name : kFishBackgroundsNames) {
        FishSceneProxy::SingleBackgroundData data;
        // The index counts from 0 in the array's order: ti001 gets 0 and ti005 gets 4. A name put
        // in the middle would renumber those after it.
        data.index = index++;
        data.sceneName = name;
        platform::SceneObject* scene = root->CreateChild(name);
        scene->AddComponent<platform::SpriteRenderer>()->sprite = platform::Sprite::Create(name, 1800, 1100);
        auto* animator = scene->AddComponent<platform::Animator>();
        animator->setRuntimeAnimatorController(FishBackgroundsAnimator());
        auto* music = scene->AddComponent<platform::AudioSource>();
        music->setClip(platform::AudioClip::Create(std::string("BGM_") + name, 120.0f));
        music->setLoop(true);
        // Together with the inactive object below, this ties the music to its background: it
        // starts when the background is shown and not while the table is being built.
        music->setPlayOnAwake(true);
        scene->SetActive(false);  // the server's scenario shows one
        data._sceneObject = platform::Ref<platform::SceneObject>(scene);
        data.sceneAnimator = platform::Ref<platform::Animator>(animator);
        // The boss time ends when the scene prepares its change.
        auto* bossTime = scene->AddComponent<AnimatiorTriggerEvent>();
        // BuildFishBackgrounds later collects these components and writes 0 through them, which
        // sends this animator from Boss back to Normal. The name has to equal the parameter
        // declared in FishBackgroundsAnimator.
        bossTime->_animator = platform::Ref<platform::Animator>(animator);
        bossTime->_triggerName = "BossTime";
        data._BackGroundMusic.emplace_back(music);

        // The transition plays outside the backgrounds, which stay hidden until their swap.
        platform::SceneObject* transition = transitions->CreateChild(name);
        auto* director = transition->AddComponent<platform::PlayableDirector>();
        // Hold keeps the timeline at its last moment, 6 s. The wave's span has ended at 5.5 s by
        // then, so what is held is a table without a wave; a span that reached the end would leave
        // the wave standing.
        director->setExtrapolationMode(platform::DirectorWrapMode::Hold);
        std::shared_ptr<platform::TimelineAsset> timeline = FishBackgroundsTransition(name);
        director->setPlayableAsset(timeline);
        platform::SceneObject* wave = transition->CreateChild("PlayBG");
        // The root lies at z 5 and the objects between are not moved, so -8 here comes to -3 in
        // the world's space, in front of the fish. Moving the root in depth moves the wave with
        // it.
        wave->transform()->setLocalPosition({0, 0, -8});  // over the fish
        wave->AddComponent<platform::SpriteRenderer>()->sprite =
            platform::Sprite::Create(std::string("Wave_") + name, 1800, 1100);
        // The wave waits hidden; the span of its track switches it on and off.
        wave->SetActive(false);
        // PlayBG drives the wave object itself, while Swap is bound to the root, because the
        // receiver of its signal, FishSceneProxy, sits there and not on the transition.
        director->SetGenericBinding(timeline->FindTrack("PlayBG"), wave);
        director->SetGenericBinding(timeline->FindTrack("Swap"), root);
        data._sceneDirector = platform::Ref<platform::PlayableDirector>(director);
        data._scenePlayBG = platform::Ref<platform::SceneObject>(wave);
        // The record is moved into the list only when its Refs are all set, and must not be used
        // after this.
        proxy->_sceneBackgroundData._sceneDataList.push_back(std::move(data));
    }
    return proxy;
}

// A fish's body: it swims, plays its show ("Atk") and returns to swimming, and each of its deaths calls
// `deathEnd` at its end.
std::shared_ptr<platform::AnimatorController> FishBodyAnimator(const char* name, double swim, double show, double death,
                                                               const char* deathEnd) {
    // Swim and Atk are written out by hand. The loop below then adds a parameter and an any-state
    // transition for each of the four triggers, and a state for each of the three deaths.
    platform::Json states = platform::Json::array();
    states.push_back({{"name", "Swim"}, {"length", swim}, {"loop", true}});
    // An exit time of 1 means the show plays to its end before swimming resumes: 0.5 s for a fish,
    // 0.8 s for a boss. The deaths have no such way back, since their closing event takes over.
    states.push_back({{"name", "Atk"},
                      {"length", show},
                      {"transitions", {{{"to", "Swim"}, {"hasExitTime", true}, {"exitTime", 1}}}}});
    platform::Json parameters = platform::Json::array(), anyState = platform::Json::array();
    for (const char* trigger : {"Dead", "SpecDead", "SkillKill", "Atk"}) {
        parameters.push_back({{"name", trigger}, {"type", "Trigger"}});
        // Starting from any state lets a death cut into swimming or into the Atk show without a
        // transition from each of them.
        anyState.push_back({{"to", trigger}, {"conditions", {{{"parameter", trigger}, {"mode", "If"}}}}});
        // Atk already has its state from above. The string_view makes this a comparison of text
        // and not of pointers. A death's event lies exactly at the end of its state, so for a fish
        // that dies in 0.6 s the function is called at 0.6 s.
        if (std::string_view(trigger) != "Atk")
            states.push_back(
                {{"name", trigger}, {"length", death}, {"events", {{{"time", death}, {"function", deathEnd}}}}});
    }
    platform::Json layer{{"name", "Base Layer"}, {"defaultState", "Swim"}};
    layer["states"] = std::move(states);
    layer["anyState"] = std::move(anyState);
    platform::Json controller{{"name", name}};
    controller["parameters"] = std::move(parameters);
    // The layers are a list even though there is just one.
    controller["layers"] = platform::Json::array({std::move(layer)});
    return platform::AnimatorController::FromJson(controller);
}

// Both controllers are built on the first call, whichever kind asks, and then shared by the bodies
// of that kind. The three figures are the lengths of the swim, the show and the deaths in seconds:
// a boss's body is done dying after 0.3 s, because the longer part of its end is the separate
// death show.
const std::shared_ptr<platform::AnimatorController>& FishBodyAnimatorOf(bool boss) {
    // A normal fish's deaths end with its return to the pool; a boss's start its death show.
    static const std::shared_ptr<platform::AnimatorController> fish =
        FishBodyAnimator("FishBody", 1, 0.5, 0.6, "OnComplete");
    static const std::shared_ptr<platform::AnimatorController> bossBody =
        FishBodyAnimator("BossBody", 2, 0.8, 0.3, "BossDead");
    return boss ? bossBody : fish;
}

}  // namespace

// The object must already hold its FishControl, which is used here without a check; BuildFishBoss
// gets it from BuildFish before it calls this. The death listeners are attached to the control
// itself, so they belong to that one fish and run with it as their argument.
void AddFishBodyAnimator(platform::SceneObject& o, bool boss) {
    auto* fish = o.GetComponent<FishControl>();
    auto* body = o.AddComponent<platform::Animator>();
    body->setRuntimeAnimatorController(FishBodyAnimatorOf(boss));
    fish->_aniAnimator = platform::Ref<platform::Animator>(body);
    // The tools panel's layer finder counts the fish by this same layer.
    o.setLayer(kFishLayer);
    // A catch of the own seat that shakes the table shakes the phone.
    fish->_OnSelfFishDeadPlay.AddPersistentListener(fish,
                                                    [](FishControl& f, platform::Transform*) { f.DoHandShakeOnce(); });
    // The path proxy is looked up when the fish dies and not when it is built, so the fish needs
    // no link to it. If the object or its component is absent, the fish dies without this effect.
    fish->_OnDeadPlay.AddPersistentListener(fish, [](FishControl&, platform::Transform* t) {
        if (auto* world = platform::SceneObject::Find("FishWorld/PathProxy"))
            if (auto* path = world->GetComponent<PathProxy>()) path->DeadPlay(t);
    });
}

namespace {

// A boss: a big capsule that stops for its show, leaves at its exit time through its leaving director, and
// dies through its death show (a shake, then back to the pool); its placing is checked against the
// background.
void BuildFishBoss(platform::SceneObject& o, const std::string& type, platform::Ref<FishSceneProxy> backgrounds) {
    fish_templates::BuildFish(o, 4.0f, 2.0f);
    o.AddComponent<platform::SpriteRenderer>()->sprite = platform::Sprite::Create(type, 400, 200);
    auto* fish = o.GetComponent<FishControl>();
    fish->_fishControlType = FishControl::FishControlType::BossFish;
    AddFishBodyAnimator(o, true);
    // Built once and shared by the bosses of every type, as nothing in it depends on the type.
    // OnComplete stands at 1.2 s, the very end of the state, so a new length means moving that
    // event too.
    static const std::shared_ptr<platform::AnimatorController> deadShow =
        platform::AnimatorController::FromJsonText(R"({
        "name": "BossDeadShow",
        "layers": [{"name": "Base Layer", "defaultState": "Show",
                    "states": [{"name": "Show", "length": 1.2,
                                "events": [{"time": 0, "function": "DoHandShakeOnce"},
                                           {"time": 1.2, "function": "OnComplete"}]}]}]
    })");
    // This is the second Animator on the same object; the first plays the body. A look-up by type
    // could not tell them apart, so FishControl holds a Ref to each.
    auto* dead = o.AddComponent<platform::Animator>();
    dead->setRuntimeAnimatorController(deadShow);
    fish->_bossDeadAnimator = platform::Ref<platform::Animator>(dead);

    platform::SceneObject* leave = o.CreateChild("Leave");
    auto* leaving = leave->AddComponent<platform::PlayableDirector>();
    auto leaveTimeline = std::make_shared<platform::TimelineAsset>("BossLeave");
    // The timeline has no tracks: its duration is all it contributes. The DirectorControl on the
    // same object watches over it, and its completion marks the moment the boss has left.
    leaveTimeline->setDuration(kFishBackgroundsBossLeaveSeconds);
    leaving->setPlayableAsset(leaveTimeline);
    auto* leaveControl = leave->AddComponent<DirectorControl>();
    // The leaving object is part of a pooled boss and is needed again the next time that boss is
    // used, so the control must not destroy it at the end.
    leaveControl->_isEndDestroy = false;
    leaveControl->_director = platform::Ref<platform::PlayableDirector>(leaving);
    fish->_specialTimeLineDirector = platform::Ref<DirectorControl>(leaveControl);
    // Leaving ends in the same OnComplete that the death show calls, so a boss returns to the pool
    // by one route whether it was caught or not.
    leaveControl->_OnComplete.AddPersistentListener(fish, [](FishControl& f) { f.OnComplete(); });
    // The 1.5 in this text repeats kFishBackgroundsBossLeaveSeconds, which a raw string cannot
    // refer to. Change both together, or the exit show and the leaving timeline end at different
    // times.
    static const std::shared_ptr<platform::AnimatorController> exitShow =
        platform::AnimatorController::FromJsonText(R"({
        "name": "BossExit",
        "layers": [{"name": "Base Layer", "defaultState": "Exit", "states": [{"name": "Exit", "length": 1.5}]}]
    })");
    auto* exit = leave->AddComponent<platform::Animator>();
    exit->setRuntimeAnimatorController(exitShow);
    fish->_exitAnimator = platform::Ref<platform::Animator>(exit);
    // At its exit time the boss swims off.
    fish->_OnExitPlayEvent.AddPersistentListener(fish, [](FishControl& f) { f.FishLeaveShow(); });
    // The scene proxy is held by Ref and checked, because the boss comes from a pool and is placed
    // at some later time.
    fish->_OnBossPecialEvent.AddPersistentListener(fish, [backgrounds](FishControl&, const FishData& data) {
        if (backgrounds) backgrounds->CheckSceneAndBoss(data);
    });
}

// "FishCanvas/EventCountDown": the table event's seconds left, a warning at 10 s and a vibration at 5 s.
void BuildFishEventCountDown(platform::SceneObject& canvas, PathProxy& path) {
    // The count-down runs in a circle. The path's activity events bring an end time to the
    // control, _OnCDStart passes the seconds to the timer, and the timer reports each remaining
    // second back to the control, which tests its check points. When the timer runs out,
    // EndCountDownEvent is called, and _OnCDEnd hides what was shown.
    platform::SceneObject* root = canvas.CreateChild("EventCountDown");
    FishWeaponsRect(*root, {260, 48}, {0, 240});
    // a dark plate of its own under the clock, which the table's backgrounds of any colour show through
    auto* plate = root->AddComponent<platform::Image>();
    plate->setColor(platform::Color::FromBytes(0, 0, 0, 190));
    plate->setRaycastTarget(false);
    auto* control = root->AddComponent<EventConutDownControl>();
    auto* timer = root->AddComponent<CountDownTimerManager>();
    timer->_CountDownType = CountDownType::TransformToFormatMinute;
    platform::Text* time = FishBackgroundsText(*root, "Time", {260, 48}, {0, 0}, 30);
    // The timer does the formatting, so the label takes the finished string as it comes.
    timer->TimerStringFormat.AddPersistentListener(time, &platform::Text::setText);
    platform::SceneObject* warning = FishBackgroundsText(*root, "Warning", {260, 36}, {0, -40}, 24)->sceneObject();
    warning->GetComponent<platform::Text>()->setText("!");
    // the warning shows at the screen's centre
    platform::SceneObject* centre = canvas.CreateChild("ScreenCenter");
    // This empty object does nothing but mark a position for the warning to be placed at.
    platform::EnsureRectTransform(*centre);
    auto* toCentre = warning->AddComponent<UITransScript>();
    toCentre->_screenCenterTrans = centre->transform();
    // Switched off before the enable listener is added below, so that building the warning does
    // not count as showing it and shake the phone.
    warning->SetActive(false);
    // The warning's show shakes the phone once.
    warning->AddComponent<AnimationEnableEvent>()->_OnEnableEvent.AddPersistentListener(
        warning, [](platform::SceneObject&) {
            // The shake tool is looked up at each use; if it is gone, the shake is dropped.
            if (HandHeldShakeTool::IsExist()) HandHeldShakeTool::Instance()->DoHandShakeOnce();
        });
    // The clock stays hidden until _OnCDStart shows it.
    root->SetActive(false);

    control->CDEventList.resize(2);
    // As the clock runs down, slot 0 is reached first, at 10 s left, and slot 1 at 5 s.
    control->CDEventList[0].TimeCheckPoint = kFishBackgroundsWarning;
    control->CDEventList[0]._OnCheckEvent.AddPersistentListener(warning, [](platform::SceneObject& w, const float&) {
        // The placing is done before the warning is activated, so that it does not first appear at
        // its old position.
        if (auto* place = w.GetComponent<UITransScript>()) place->SetTransform(nullptr);
        w.SetActive(true);
    });
    control->CDEventList[1].TimeCheckPoint = kFishBackgroundsShake;
    control->CDEventList[1]._OnCheckEvent.AddPersistentListener(control, [](EventConutDownControl&, const float&) {
        if (HandHeldShakeTool::IsExist()) HandHeldShakeTool::Instance()->DoHandShakeOnce();
    });
    platform::Ref<CountDownTimerManager> timerRef(timer);
    control->_OnCDStart.AddPersistentListener(root, [timerRef](platform::SceneObject& o, const float& seconds) {
        // The timer is a component of this object, so the object is activated before the timer is
        // started.
        o.SetActive(true);
        // A new end replaces the one counted.
        if (!timerRef) return;
        // The reset comes before the start, so a second event does not add to the first: with 12 s
        // left and a new event of 60 s, the clock goes on from 60.
        timerRef->TimeReset(seconds);
        timerRef->TimerStart();
    });
    control->_OnCDEnd.AddPersistentListener(root, [](platform::SceneObject& o) { o.SetActive(false); });
    // Hiding the root alone would leave the warning switched on inside it, and the next count-down
    // would open with the warning already showing.
    control->_OnCDEnd.AddPersistentListener(warning, [](platform::SceneObject& w) { w.SetActive(false); });
    // The remaining seconds are handed over before the check points are tested. The other way
    // round, each test would be made with the value of the tick before, and the 10 s warning would
    // come late.
    timer->_OnTimerVal.AddPersistentListener(control, [](EventConutDownControl& c, const int32_t& left) {
        c.ActivityCDTime(left);
        c.DoEventTimeCheckPoint();
    });
    timer->_OnTimeEnd.AddPersistentListener(control, &EventConutDownControl::EndCountDownEvent);
    // The same two steps serve both of the path's events. The order matters: CheckCountDownTS
    // takes no argument and works with the end time that the control was given just before.
    auto start = [](EventConutDownControl& c, const double& endTs) {
        c.ActivityEndTS(endTs);
        c.CheckCountDownTS();
    };
    path._OnActivityInitEvent.AddPersistentListener(control, start);
    path._OnActivityEvent.AddPersistentListener(control, start);
}

// A gate over a button: hidden while the requirement is met, shown with its level while it is not; it
// takes the taps that would reach the button beneath it, and hides its caption (opaque: the level ran
// over the caption that showed through).
LockManager* BuildFishGate(platform::SceneObject& button, LockManager::LockCheckType type) {
    platform::SceneObject* gate = button.CreateChild("Lock");
    platform::RectTransform* rect = platform::EnsureRectTransform(*gate);
    // The gate takes the size of its button so that it covers it whole; the label below then takes
    // its size from the gate. A button without a RectTransform leaves the gate at its default
    // size.
    if (auto* under = button.GetComponent<platform::RectTransform>()) rect->setSizeDelta(under->sizeDelta());
    gate->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 40, 40));
    platform::Text* level = FishBackgroundsText(*gate, "Level", rect->sizeDelta(), {0, 0}, 22);
    auto* lock = gate->AddComponent<LockManager>();
    lock->checkType = type;
    // The component answers its own check event: whatever raises it ends in LockChk, and a failed
    // check comes out through _lock, which shows the gate.
    lock->_checkEvent.AddPersistentListener(lock, &LockManager::LockChk);
    lock->_OnLockLevel.AddPersistentListener(level, &platform::Text::setText);
    lock->_lock.AddPersistentListener(gate, [](platform::SceneObject& o) { o.SetActive(true); });
    gate->SetActive(false);  // until the player's level says otherwise
    return lock;
}

// Puts the gates over their buttons, then wires the moments at which the player's levels are fed
// to them. The buttons are looked up by name, so the weapons' canvas has to be finished first; a
// button that is not found simply gets no gate.
void BuildFishGates(const FishWeaponsSetup& s) {
    std::vector<LockManager*> gates;
    // The power cannon from a level, or from any VIP level above 0; the target lock from a level.
    if (platform::SceneObject* power = platform::SceneObject::Find("FishCanvas/PowerCannonButton")) {
        LockManager* gate = BuildFishGate(*power, LockManager::LockCheckType::BothCheck);
        gate->_unLockVip = 1;
        gate->_unLockLevel = kFishBackgroundsPowerLevel;
        gates.push_back(gate);
    }
    if (platform::SceneObject* lock = platform::SceneObject::Find("FishCanvas/LockButton")) {
        LockManager* gate = BuildFishGate(*lock, LockManager::LockCheckType::LevelCheck);
        gate->_unLockLevel = kFishBackgroundsLockLevel;
        gates.push_back(gate);
    }
    // The bet buttons of every seat: the raise waits for the level of the second bet ("lvBet" by bet).
    auto* bets = s.machine->AddComponent<LockManagerProxy>();
    // One slot is enough, because the gates of the four seats listen to the same one. They get
    // their level through SetUnLevel when the server's data arrives, and not from a constant as
    // the two gates above do.
    bets->_OnLevelEvent.resize(1);
    for (int i = 0; i < 4; ++i) {
        // (hidden until a player sits there: found from the canvas)
        platform::Transform* up = s.canvas->transform()->Find("Seats/Seat" + std::to_string(i) + "/BetUpButton");
        if (!up) continue;
        LockManager* gate = BuildFishGate(*up->sceneObject(), LockManager::LockCheckType::LevelCheck);
        bets->_OnLevelEvent[0].AddPersistentListener(gate, &LockManager::SetUnLevel);
        gates.push_back(gate);
    }
    // The table's start asks for the player's profile; its user data gives the levels of the bets.
    GameStarter* starter = BuildPlayerSceneStart();
    auto* userData = platform::SceneObject::Create("GameUserDataProxy")->AddComponent<GameUserDataProxy>();
    // The number that comes with the event is ignored; its arrival alone makes the user data
    // initialise.
    userData->_OnDailyBonus.AddPersistentListener(userData,
                                                  [](GameUserDataProxy& u, const int32_t&) { u.Initialize(); });
    // From here the bet levels travel from the user data to SetBetStatus, on through slot 0 of
    // _OnLevelEvent, and into SetUnLevel of each seat's gate.
    userData->_OnLockEvent.AddPersistentListener(bets, &LockManagerProxy::SetBetStatus);
    // The gates learn the player's levels at the table's entry, and again once the profile has come.
    std::vector<platform::Ref<LockManager>> refs(gates.begin(), gates.end());
    auto feed = [refs]() {
        // The player is looked up at each feed and not while building, since the profile may not
        // exist yet. Without it the feed changes nothing, and the next one tries again.
        PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
        for (const auto& gate : refs) {
            if (!gate || !player) continue;
            gate->SetVip(player->Vip());
            gate->SetLevel(player->Level());
            // This hands the gate its own level back once the player's VIP and level are in. Left
            // out are gates that check VIP alone, gates whose level is not above 0, which a seat's
            // gate may be until the server's data comes, and gates that have already been passed.
            if (gate->checkType != LockManager::LockCheckType::VipCheck && gate->_unLockLevel > 0 && !gate->_unLockPass)
                gate->SetUnLevel(gate->_unLockLevel);
        }
    };
    s.proxy->_OnSeatGroupInit.AddPersistentListener(s.proxy, [feed](FishMachineProxy&) { feed(); });
    starter->_OnStart.AddPersistentListener(starter, [feed](GameStarter&) { feed(); });
}

#ifdef GLIX_TESTER_TOOLS

// One row of the tools panel: a toggle with its label.
void BuildFishToolRow(platform::SceneObject& o, platform::Ref<FishMachineToolProxy> tools, int kind) {
    // The kind is fixed by the template the row was made from: 0 is a fish kind, 1 a sent socket
    // event, 2 a received one. It decides which function of the tools a tick calls.
    FishWeaponsRect(o, {280, 36}, {0, 0});
    auto* toggle = o.AddComponent<platform::Toggle>();
    auto* back = o.AddComponent<platform::Image>();
    back->setColor(platform::Color::FromBytes(30, 70, 120));
    toggle->setTargetGraphic(back);
    platform::SceneObject* mark = o.CreateChild("Check");
    FishWeaponsRect(*mark, {28, 28}, {-120, 0});
    auto* check = mark->AddComponent<platform::Image>();
    check->setColor(platform::Color::FromBytes(250, 210, 40));
    // The mark must not catch the tap, which is meant for the toggle beneath it.
    check->setRaycastTarget(false);
    toggle->setGraphic(check);
    platform::Text* label = FishBackgroundsText(o, "Label", {220, 36}, {20, 0}, 20);
    auto* item = o.AddComponent<FishToolSelectItem>();
    item->ToggleItem(toggle);
    item->_OnText.AddPersistentListener(label, &platform::Text::setText);
    platform::Ref<FishToolSelectItem> itemRef(item);
    // A tap goes from the toggle to the item and from there to the tools. The detour is needed
    // because the toggle knows only on or off, while the item adds the key that says which fish or
    // event is meant.
    toggle->onValueChanged().AddListener([itemRef](bool on) {
        if (itemRef) itemRef->CheckBoxEvent(on);
    });
    item->_OnCheckBox.AddPersistentListener(item,
                                            [tools, kind](FishToolSelectItem&, const std::string& key, const bool& on) {
                                                if (!tools) return;
                                                if (kind == 0) tools->CheckBoxEvent(key, on);
                                                if (kind == 1) tools->SetLogApiSendShow(key, on);
                                                if (kind == 2) tools->SetLogApiReceiveShow(key, on);
                                            });
}

// The layout stacks the rows and leaves their height alone. At 36 high with a spacing of 4, nine
// rows take 9 x 36 + 8 x 4 = 356 of the column's 360; a tenth would run over its edge.
platform::SceneObject* FishToolColumn(platform::SceneObject& panel, const char* name, platform::Vector2 at) {
    platform::SceneObject* column = panel.CreateChild(name);
    FishWeaponsRect(*column, {280, 360}, at);
    auto* layout = column->AddComponent<platform::VerticalLayoutGroup>();
    layout->setSpacing(4);
    layout->setChildForceExpandHeight(false);
    layout->setChildControlHeight(false);
    return column;
}

// The caption comes from FishBackgroundsText and ignores taps, so a tap on the words still opens
// the list.
platform::Dropdown* FishToolDropdown(platform::SceneObject& panel, const char* name, platform::Vector2 at) {
    platform::SceneObject* o = panel.CreateChild(name);
    FishWeaponsRect(*o, {260, 44}, at);
    auto* dropdown = o->AddComponent<platform::Dropdown>();
    dropdown->setTargetGraphic(o->AddComponent<platform::Image>());
    dropdown->setCaptionText(FishBackgroundsText(*o, "Label", {240, 44}, {0, 0}, 20));
    return dropdown;
}

// "FishCanvas/ToolsButton" and "FishCanvas/FishToolPanel": the fish kinds shown, the forced feature and
// fish type, the socket events logged, the developer log-in and the developer scene change.
void BuildFishToolPanel(const FishWeaponsSetup& s, FishSceneProxy& backgrounds, FishGameEntryProxy& entry) {
    // The FishMachineToolProxy on this panel is the hub: the rows, the two dropdowns and the
    // random event toggle call into it, and its events write back to them. The handlers capture
    // Refs and test them, so a press after one of the parts has gone does nothing.
    platform::SceneObject* panel = s.canvas->CreateChild("FishToolPanel");
    FishWeaponsRect(*panel, {1000, 600}, {0, 0});
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(10, 20, 40, 240));
    auto* tools = panel->AddComponent<FishMachineToolProxy>();
    platform::Ref<FishMachineToolProxy> toolsRef(tools);

    // The fish kinds of the table and the features a catch may force, with their fish types.
    auto kinds = std::make_shared<BasicSpriteParameter>();
    std::vector<KeyValuesPair> sprites;
    for (const char* kind : {"Fish01", "Fish02", "Fish03"})
        sprites.push_back(KeyValuesPair{kind, platform::Sprite::Create(kind, 60, 30), ""});
    // The bosses come from the same list that registers their pool templates, so a new boss type
    // appears here without a change.
    for (const char* boss : kFishBossTypes)
        sprites.push_back(KeyValuesPair{boss, platform::Sprite::Create(boss, 60, 30), ""});
    kinds->Sprites(std::move(sprites));
    tools->_showFishParameter = kinds;
    auto features = std::make_shared<StringListParameter>();
    // Each entry pairs a feature with the fish types it allows. An index into the second list
    // means something only together with its feature: Fish03 is index 3 under Normal but index 2
    // under Spec_006_1.
    features->Table({{"Normal", {"None", "Fish01", "Fish02", "Fish03"}},
                     {"Spec_006_1", {"None", "Fish01", "Fish03"}},
                     {"Spec_005_1", {"None", "Fish02"}}});
    tools->_listParameter = features;

    platform::SceneObject* fishRows = FishToolColumn(*panel, "FishRows", {-340, 40});
    platform::SceneObject* sendRows = FishToolColumn(*panel, "SendRows", {340, 120});
    platform::SceneObject* receiveRows = FishToolColumn(*panel, "ReceiveRows", {340, -120});
    tools->_root = platform::Ref<platform::Transform>(fishRows->transform());
    tools->_apiSendRoot = platform::Ref<platform::Transform>(sendRows->transform());
    tools->_apiReceiveRoot = platform::Ref<platform::Transform>(receiveRows->transform());
    int kind = 0;
    // The order of these three names sets the kind that BuildFishToolRow tests, so it must stay
    // fish, sent, received. Each turn copies the counter into k, which gives every template a
    // number of its own.
    for (const std::string* name : {&tools->_itemName, &tools->_itemApiSendName, &tools->_itemApiReceiveName}) {
        int k = kind++;
        AddPoolTemplate(s.pool, *name, [toolsRef, k](platform::SceneObject& o) { BuildFishToolRow(o, toolsRef, k); });
    }

    // The feature and its fish type: the second list follows the first.
    platform::Dropdown* feature = FishToolDropdown(*panel, "FeatureDropDown", {0, 200});
    platform::Dropdown* fishType = FishToolDropdown(*panel, "FishTypeDropDown", {0, 140});
    auto* featureList = feature->sceneObject()->AddComponent<DropDownControl>();
    featureList->_listParameter = features;
    featureList->currentDropDown = platform::Ref<platform::Dropdown>(feature);
    auto* typeList = fishType->sceneObject()->AddComponent<DropDownControl>();
    typeList->_listParameter = features;
    // The parent link is what makes this list depend on the feature's dropdown; the feature's own
    // list has no parent.
    typeList->parentDropDown = platform::Ref<platform::Dropdown>(feature);
    typeList->currentDropDown = platform::Ref<platform::Dropdown>(fishType);
    platform::Ref<DropDownControl> featureRef(featureList), typeRef(typeList);
    // The fish types are refilled for the new feature before the feature is reported, so whatever
    // the report sets off finds the second list already matching.
    feature->onValueChanged().AddListener([featureRef, typeRef](int index) {
        if (typeRef) typeRef->SetTitleList(index);
        if (featureRef) featureRef->DoSelect(true);
    });
    fishType->onValueChanged().AddListener([typeRef](int) {
        if (typeRef) typeRef->DoSelect(true);
    });
    featureList->_OnSelectIndex.AddPersistentListener(tools, &FishMachineToolProxy::SetTmpFeatureType);
    typeList->_OnSelectIndex.AddPersistentListener(tools, &FishMachineToolProxy::SetTmpFishType);
    platform::Ref<platform::Dropdown> featureDrop(feature), typeDrop(fishType);
    // The value is set without notifying, because a notification would come back to the tools as
    // if the user had made the choice. For the same reason the fish types have to be refilled here
    // by hand: the dropdown's own listener does not run.
    tools->_OnFeatureSelectInit.AddPersistentListener(
        tools, [featureDrop, typeRef](FishMachineToolProxy&, const int32_t& index) {
            if (featureDrop) featureDrop->SetValueWithoutNotify(index);
            if (typeRef) typeRef->SetTitleList(index);
        });
    tools->_OnFishTypeeSelectInit.AddPersistentListener(tools, [typeDrop](FishMachineToolProxy&, const int32_t& index) {
        if (typeDrop) typeDrop->SetValueWithoutNotify(index);
    });
    platform::SceneObject* randObject = panel->CreateChild("RandEventToggle");
    FishWeaponsRect(*randObject, {260, 40}, {0, 80});
    auto* rand = randObject->AddComponent<platform::Toggle>();
    rand->setTargetGraphic(randObject->AddComponent<platform::Image>());
    FishBackgroundsText(*randObject, "Label", {240, 40}, {0, 0}, 20)->setText("Random event");
    rand->onValueChanged().AddListener([toolsRef](bool on) {
        if (toolsRef) toolsRef->SetRandEvent(on);
    });
    platform::Ref<platform::Toggle> randRef(rand);
    // Set without notifying as well, or the tools' own event would lead straight back into
    // SetRandEvent.
    tools->_OnRandEventSelect.AddPersistentListener(tools, [randRef](FishMachineToolProxy&, const bool& on) {
        if (randRef) randRef->SetIsOnWithoutNotify(on);
    });
    // Forcing is on only while the table's developer switch is.
    platform::SceneObject* mustObject = panel->CreateChild("MustDeadToggle");
    FishWeaponsRect(*mustObject, {260, 40}, {0, 30});
    auto* must = mustObject->AddComponent<platform::Toggle>();
    must->setTargetGraphic(mustObject->AddComponent<platform::Image>());
    FishBackgroundsText(*mustObject, "Label", {240, 40}, {0, 0}, 20)->setText("Force the catch");
    platform::Ref<FishMachineProxy> proxyRef(s.proxy);
    // This toggle goes past the tools and writes its state straight into the table's proxy.
    must->onValueChanged().AddListener([proxyRef](bool on) {
        if (proxyRef) proxyRef->_isMustDead = on;
    });

    // The action's type is left open with auto because each lambda passed in has a type of its
    // own.
    auto bind = [panel](const char* name, const char* label, platform::Vector2 at, auto action) {
        platform::Button* button = FishWeaponsButton(*panel, name, label, {150, 48}, at);
        button->onClick().AddListener(action);
        return button;
    };
    bind("SelectAllButton", "All", {-420, -250}, [toolsRef] {
        if (toolsRef) toolsRef->SelectAll();
    });
    bind("ConfirmButton", "Show", {-260, -250}, [toolsRef] {
        if (toolsRef) toolsRef->ConfirmSelect();
    });
    bind("CancelButton", "Show all", {-260, -190}, [toolsRef] {
        if (toolsRef) toolsRef->CancelSelect();
    });
    bind("FeatureConfirmButton", "Force", {-80, -40}, [toolsRef] {
        if (toolsRef) toolsRef->ConfirmDropDownSelect();
    });
    bind("FeatureCancelButton", "No force", {80, -40}, [toolsRef] {
        if (toolsRef) toolsRef->CancelDropDownSelect();
    });
    platform::Ref<FishSceneProxy> backgroundsRef(&backgrounds);
    bind("SceneChangeButton", "Scene", {-80, -100}, [backgroundsRef] {
        if (backgroundsRef) backgroundsRef->TestSceneChange();
    });
    bind("CloseButton", "Close", {420, -250}, [toolsRef] {
        if (toolsRef) toolsRef->CloseFishTool();
    });
    // The shown fish kinds filter the fish of the scripts placed from now on.
    tools->_OnSetSelectData.AddPersistentListener(
        tools, [](FishMachineToolProxy&, const std::map<std::string, bool>& shown) {
            if (auto* world = platform::SceneObject::Find("FishWorld/PathProxy"))
                if (auto* path = world->GetComponent<PathProxy>()) path->SetShowFIsh(shown);
        });
    // The panel is shown and hidden through this event, which is why the Close and Tools buttons
    // call the tools and do not switch the panel themselves.
    tools->_OnPanelShow.AddPersistentListener(panel, &platform::SceneObject::SetActive);

    // The developer log-in: the table and the name it signs in as, and the layer finder of the fish.
    platform::SceneObject* login = panel->CreateChild("Login");
    FishWeaponsRect(*login, {300, 120}, {0, -180});
    auto* loginPanel = login->AddComponent<FishMachineLoginTmp>();
    loginPanel->_machineNumberText =
        platform::Ref<platform::Text>(FishBackgroundsText(*login, "MachineNumber", {300, 32}, {0, 40}, 20));
    loginPanel->_playerNameText =
        platform::Ref<platform::Text>(FishBackgroundsText(*login, "PlayerName", {300, 32}, {0, 8}, 20));
    platform::Ref<FishGameEntryProxy> entryRef(&entry);
    // The seat is read at the moment of the log-in, so a player who has changed seats since the
    // panel was built signs in with the current one.
    loginPanel->_OnLogin.AddPersistentListener(loginPanel, [entryRef, proxyRef](FishMachineLoginTmp&) {
        if (entryRef && proxyRef) entryRef->LoginInit(proxyRef->OwnerFortIndex());
    });
    platform::Ref<FishMachineLoginTmp> loginRef(loginPanel);
    FishWeaponsButton(*login, "LoginButton", "Log in", {140, 40}, {-75, -36})->onClick().AddListener([loginRef] {
        if (loginRef) loginRef->Login();
    });
    auto* finder = login->AddComponent<LayerFinder>();
    finder->layer = kFishLayer;
    // The world is looked up once, here, so it must exist before the panel is built.
    finder->target = platform::Ref<platform::SceneObject>(platform::SceneObject::Find("FishWorld"));
    platform::Text* found = FishBackgroundsText(*login, "LayerCount", {140, 32}, {75, -70}, 20);
    platform::Ref<LayerFinder> finderRef(finder);
    platform::Ref<platform::Text> foundRef(found);
    FishWeaponsButton(*login, "LayerButton", "Fish", {140, 40}, {75, -36})
        ->onClick()
        .AddListener([finderRef, foundRef] {
            // The count is taken once for each press and does not follow the fish after that.
            if (finderRef && foundRef) foundRef->setText(std::to_string(finderRef->GetObjectsInLayer().size()));
        });
    panel->SetActive(false);

    // The opening button is a child of the canvas and not of the panel, so it can still be pressed
    // while the panel is hidden.
    platform::Button* open = FishWeaponsButton(*s.canvas, "ToolsButton", "Tools", {140, 56}, {570, 20});
    open->onClick().AddListener([toolsRef, loginRef, proxyRef] {
        if (!toolsRef) return;
        // The table and player name are filled in again at each opening, before the panel shows,
        // because they can be unknown or different when the panel is built.
        if (loginRef && proxyRef) {
            if (loginRef->_machineNumberText)
                loginRef->_machineNumberText->setText(FishGameEntryProxy::PlayerData().TableID());
            if (loginRef->_playerNameText)
                loginRef->_playerNameText->setText(FishGameEntryProxy::PlayerData().NickName());
        }
        toolsRef->OpenFishTool();
    });
}

#endif

}  // namespace

// The order of the parts matters. The shake tool comes first, as the count-down and its warning
// ask for its instance. The backgrounds come next, since the boss templates capture their scene
// proxy and the search for the boss time components needs them in the world. The setup must
// already hold the world, canvas, pool, machine, table proxy and socket.
void BuildFishBackgrounds(const FishWeaponsSetup& s, PathProxy& path, FishGameEntryProxy& entry) {
    platform::SceneObject::Create("HandHeldShakeTool")->AddComponent<HandHeldShakeTool>();

    // ---- the backgrounds and their bosses, on the server's scenario ----
    FishSceneProxy* backgrounds = BuildFishBackgroundsWorld(*s.world);
    platform::Ref<FishSceneProxy> backgroundsRef(backgrounds);
    for (const char* type : kFishBossTypes) {
        // The name is copied into a string that the builder keeps, because the pool runs the
        // builder later, when it needs a boss.
        std::string name = type;
        AddPoolTemplate(s.pool, name,
                        [name, backgroundsRef](platform::SceneObject& o) { BuildFishBoss(o, name, backgroundsRef); });
    }
    // The path gives the scene proxy the starting scene here, and below it each change with its
    // time and the coming of a boss.
    path._OnSecenInit.AddPersistentListener(backgrounds, &FishSceneProxy::SetSceneDataInit);
    path._OnSceneChange.AddPersistentListener(backgrounds, [](FishSceneProxy& b, const int32_t& time,
                                                              const std::string& name) { b.SceneChange(time, name); });
    path._OnBossArrive.AddPersistentListener(backgrounds, &FishSceneProxy::SceneBossComing);
    // The scenario's end: the fish hurry off and the boss leaves before the transition.
    path._OnPrepareSceneChange.AddPersistentListener(s.proxy, [](FishMachineProxy& p, const std::string&) {
        p.DirectSpeedAdd();
        p.DirectSpeedAddBossLeave();
    });
    // The argument true includes inactive objects. The backgrounds are switched off when they are
    // built, so without it their components would not be found. Writing 0 satisfies the Equals
    // condition in FishBackgroundsAnimator and ends the boss state.
    for (auto* bossTime : s.world->GetComponentsInChildren<AnimatiorTriggerEvent>(true))
        path._OnPrepareSceneChange.AddPersistentListener(
            bossTime, [](AnimatiorTriggerEvent& t, const std::string&) { t.SetAnimatorInteger(0); });
    // The server's notices of a change: the music pauses over the transition and plays on after it.
    backgrounds->_OnPrepareSceneChange.AddPersistentListener(
        backgrounds, [](FishSceneProxy& b) { b.ControlAllBackGroundMusic(false); });
    // These two events share their names with the path's but belong to the scene proxy. The pause
    // and the resumption are a pair: without this one the music would stay silent after a
    // transition.
    backgrounds->_OnSceneChange.AddPersistentListener(backgrounds,
                                                      [](FishSceneProxy& b) { b.ControlAllBackGroundMusic(true); });
    for (const char* event : {kFishPrepareSceneChange, kFishSceneChange}) {
        SocketIOReceiveData row;
        row._event = event;
        // The text is compared, not the pointer. Every name other than the prepare event falls to
        // ReceiveSceneChange, so a third name in the list above would need a branch of its own.
        if (std::string_view(event) == kFishPrepareSceneChange)
            row._OnDicReceiveData.AddPersistentListener(backgrounds, &FishSceneProxy::ReceivePrepareSceneChange);
        else
            row._OnDicReceiveData.AddPersistentListener(backgrounds, &FishSceneProxy::ReceiveSceneChange);
        // The listener is attached before the row is moved into the socket's list, because the
        // local row is empty of use afterwards.
        s.socket->_OnSocketIOReceiveData.push_back(std::move(row));
    }

    // ---- the table event's count-down ----
    BuildFishEventCountDown(*s.canvas, path);

    // ---- the gates of the buttons ----
    BuildFishGates(s);

#ifdef GLIX_TESTER_TOOLS
    // The tools come last, as they take the finished scene proxy. They are also the one user of
    // the entry proxy here, which is why the other branch discards it.
    BuildFishToolPanel(s, *backgrounds, entry);
#else
    (void)entry;
#endif
}

}  // namespace scenes

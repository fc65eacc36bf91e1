/*
 * Builds the special weapons of the fish table: cannons, draw games, fish lock, coin exchange and
 * seat switch. BuildFishWeapons is the entry. It registers pool templates for cannons, titles,
 * icons and a bullet, then adds components to the machine, the seats and the canvas and joins them
 * by events. A shot starts at a cannon, its answer plays the cannon's animation, and the end of
 * that animation sends the catch or starts a draw. Draw answers pass through one DrawResultProxy
 * to the panel of their game. The draw games must be built before the seats' weapons, which add
 * listeners to the triggers the games register.
 */
#include "scenes/FishWeaponsScene.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "fish/draw/DestinationScorePlayer.h"
#include "fish/draw/DrawResultProxy.h"
#include "fish/draw/RewardControl.h"
#include "fish/draw/RewardController.h"
#include "fish/draw/SeventyTwoTransPlayers.h"
#include "fish/draw/SkeletonGraphicReload.h"
#include "fish/draw/ZuravPlayers.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/seat/AimControl.h"
#include "fish/seat/BetManager.h"
#include "fish/seat/CannonControl.h"
#include "fish/seat/CannonTitleControl.h"
#include "fish/seat/ExchangeCoinManager.h"
#include "fish/seat/FishScoreSteps.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/IconInLineController.h"
#include "fish/seat/LockSelectControl.h"
#include "fish/seat/LockTargetManager.h"
#include "fish/seat/LockView.h"
#include "fish/seat/PlayController.h"
#include "fish/seat/PlayerChangeController.h"
#include "fish/seat/PlayerStatusControl.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/seat/ThunderLine.h"
#include "fish/seat/WeaponInputController.h"
#include "fish/seat/WeaponKeepScoreControl.h"
#include "fish/table/BulletCollider.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishTableParameters.h"
#include "fish/table/FishTableTemplates.h"
#include "fish/table/WeaponBulletCollider.h"
#include "foundation/assets/GameObjectMove.h"
#include "foundation/effects/DynamicEffect.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/LineRenderer.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/ButtonLabel.h"
#include "scenes/FishTableScene.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SceneData.h"

namespace scenes {

namespace {

// The special weapons of the table: their ids, cannon templates and statuses, kinds and names.
struct FishWeaponsKind {
    const char* specId;
    const char* cannon;
    PlayerStatusControl::FortStatus status;
    int32_t weaponType;   // 1 fish-coin weapons, 2 draws
    int32_t weaponIndex;  // its row of the prefab-name table
    // Read only for the weapons with an attack point. The free bullet and the bomb leave
    // FishWeaponsCannonTemplate before the hit area is built, so their 0 has no effect.
    int32_t hitIndex;     // the hit area: 0 capsule, 1 box, 2 circle
};
// BuildFishWeapons walks this table, so a row brings its cannon template, a title template if
// weaponType is 2, and its icons if the icon parameter knows the specId. A draw's cannon name must
// begin with "Cannon_", because its title's name is cut from it.
constexpr FishWeaponsKind kFishWeaponsKinds[] = {
    {"Spec_006_1", "Cannon_FireCannon", PlayerStatusControl::FortStatus::SpecialFortFireCannon, 1, 1, 0},
    {"Spec_012_1", "Cannon_WaterCannon", PlayerStatusControl::FortStatus::SpecialFortWaterCannon, 1, 8, 2},
    {"Spec_005_1", "Cannon_Zurav", PlayerStatusControl::FortStatus::SpecialFortBonusGame1, 2, 9, 1},
    {"Spec_014_1", "Cannon_Paipai", PlayerStatusControl::FortStatus::SpecialFortBonusGame2, 2, 3, 1},
    {"Spec_013_1", "Cannon_FreeBullet", PlayerStatusControl::FortStatus::SpecialFortFreeBullet, 1, 10, 0},
    // the bomb cannon: a one-shot weapon, whose one bomb is the seat's own bullet object
    {"Spec_011_1", "Cannon_BombCannon", PlayerStatusControl::FortStatus::SpecialFortBombCannon, 1, 11, 0},
};
// A name prefix: the seat's index is appended, so seat 2 owns "OneShotBullet2".
constexpr const char* kFishWeaponsOneShotBullet = "OneShotBullet";
constexpr int kFishWeaponsZuravButtons = 5;
constexpr int kFishWeaponsIconSlots = 2;

// Shows no decimals, and groups digits the same way whatever the player's locale: 1234567 gives
// "1,234,567".
std::string FishWeaponsNumber(double value) {
    return platform::FormatDouble(value, "N0", platform::CultureInfo::InvariantCulture());
}

// A panel over the table: a dark backing that takes the taps beneath it; closed until it opens.
platform::SceneObject* FishWeaponsPanel(platform::SceneObject& parent, const char* name, platform::Vector2 size) {
    platform::SceneObject* panel = parent.CreateChild(name);
    FishWeaponsRect(*panel, size, {0, -20});
    // opaque: through a see-through plate the table's backdrop showed its name behind the panel's words
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(10, 30, 60));
    // Put away before its children are added, so the builders can fill it in unseen. An open event
    // or a draw's start switches it on later.
    panel->SetActive(false);
    return panel;
}

void FishWeaponsShow(platform::SceneObject& o) {
    o.SetActive(true);
}

void FishWeaponsHide(platform::SceneObject& o) {
    o.SetActive(false);
}

// A count-down on a text: whole seconds, then its end.
class FishWeaponsCountDown : public platform::Component {
  public:
    platform::Ref<platform::Text> _text;
    Event<> _OnEnd;

    // Starting again replaces a count that is still running. Without the stop, two runs would
    // write to the same text in turn and each would raise _OnEnd, which in the Zurav game means
    // two automatic picks.
    void StartCountDown(int32_t seconds) {
        if (_run.isRunning()) StopCoroutine(_run);
        _run = StartCoroutine(Run(seconds));
    }
    // Ends the count without raising _OnEnd, so a count stopped here causes no automatic pick.
    void StopCountDown() {
        if (_run.isRunning()) StopCoroutine(_run);
    }

  private:
    // Run(3) shows 3, 2 and 1 for a second each, then writes 0 and raises _OnEnd, three seconds
    // after the start. With 0 or a negative number the loop is skipped, so the text goes to 0 and
    // the end is raised at once.
    platform::Routine Run(int32_t seconds) {
        for (int32_t left = seconds; left > 0; --left) {
            if (_text) _text->setText(std::to_string(left));
            co_await platform::WaitForSeconds{1.0f};
        }
        if (_text) _text->setText("0");
        _OnEnd.Invoke();
    }
    platform::Coroutine _run;
};

// ---- pool templates ----

const std::shared_ptr<platform::AnimatorController>& FishWeaponsCannonAnimator() {
    // A weapon's shot plays "Fire"; its answer plays "Catch", whose end is the moment the weapon's effect
    // lands (the catch of a fish-coin weapon, the start of a draw).
    static const std::shared_ptr<platform::AnimatorController> controller =
        platform::AnimatorController::FromJsonText(R"({
        "name": "WeaponCannon",
        "parameters": [{"name": "Fire", "type": "Trigger"}, {"name": "Catch", "type": "Trigger"},
                       {"name": "FadeOut", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Idle", "length": 1, "loop": true},
                               {"name": "Fire", "length": 0.1, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
                               {"name": "Catch", "length": 0.5, "events": [{"time": 0.5, "function": "WeaponLanded"}],
                                "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
                               {"name": "FadeOut", "length": 0.2, "events": [{"time": 0.2, "function": "Remove"}]}],
                    "anyState": [{"to": "Fire", "conditions": [{"parameter": "Fire", "mode": "If"}]},
                                 {"to": "Catch", "conditions": [{"parameter": "Catch", "mode": "If"}]},
                                 {"to": "FadeOut", "conditions": [{"parameter": "FadeOut", "mode": "If"}]}]}]
    })");
    return controller;
}

// The title template of a draw weapon's cannon, and the bonus's name it shows.
std::string FishWeaponsTitleName(const FishWeaponsKind& kind) {
    // Skips the 7 characters of "Cannon_" and puts the title prefix before the rest:
    // "Cannon_Zurav" gives "CannonTitle_Zurav". The template's registration and the cannon's
    // _titlePrefabName both come from here, so the two names cannot drift apart.
    return std::string("CannonTitle_") + (kind.cannon + std::string_view("Cannon_").size());
}
const char* FishWeaponsBonusName(const std::string& specId) {
    // Any id but the first gets the second name. That holds while the table has two draws,
    // Spec_005_1 and Spec_014_1; a third draw would need a case of its own.
    return specId == "Spec_005_1" ? "Zurav" : "72 transformations";
}

// The title's count: one "ScorePlay" step each tenth of a second, then its fade-out hands it back.
const std::shared_ptr<platform::AnimatorController>& FishWeaponsTitleAnimator() {
    // Play loops every 0.1 s with one event per loop, which makes ten "ScorePlay" steps a second.
    // FadeOut has no way back to Play: after 0.3 s it sends "Remove".
    static const std::shared_ptr<platform::AnimatorController> controller =
        platform::AnimatorController::FromJsonText(R"({
        "name": "CannonTitle",
        "parameters": [{"name": "FadeOut", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Play",
                    "states": [{"name": "Play", "length": 0.1, "loop": true,
                                "events": [{"time": 0.1, "function": "ScorePlay"}]},
                               {"name": "FadeOut", "length": 0.3, "events": [{"time": 0.3, "function": "Remove"}]}],
                    "anyState": [{"to": "FadeOut", "conditions": [{"parameter": "FadeOut", "mode": "If"}]}]}]
    })");
    return controller;
}

// Pool template of a draw's title: the bonus name on top, the running score in the middle, and the
// bonus and total side by side below. The texts are filled through the title object's score
// events.
void FishWeaponsTitleTemplate(platform::SceneObject& o, const std::string& bonusName) {
    FishWeaponsRect(o, {280, 92}, {0, 0});
    o.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(60, 20, 80, 220));
    FishWeaponsText(o, "Name", {270, 30}, {0, 28}, 22)->setText(bonusName);
    platform::Text* score = FishWeaponsText(o, "Score", {270, 28}, {0, -2}, 22);
    platform::Text* bonus = FishWeaponsText(o, "BonusScore", {130, 24}, {-68, -32}, 18);
    platform::Text* total = FishWeaponsText(o, "BonusTotal", {130, 24}, {68, -32}, 18);
    auto* animator = o.AddComponent<platform::Animator>();
    animator->setRuntimeAnimatorController(FishWeaponsTitleAnimator());
    // Switched off at first, so no "ScorePlay" step fires before the animator is enabled. The
    // title object is handed the reference below.
    animator->setEnabled(false);
    auto* title = o.AddComponent<CannonTitleObject>();
    title->_titleAnimator = platform::Ref<platform::Animator>(animator);
    auto show = [](platform::Text& t, double v) { t.setText(FishWeaponsNumber(v)); };
    // The index picks the number that is shown: 0 goes to the score, 2 to the bonus and 3 to the
    // total. Slot 1 gets no listener here.
    title->_OnScorePlay[0].AddPersistentListener(score, show);
    title->_OnScorePlay[2].AddPersistentListener(bonus, show);
    title->_OnScorePlay[3].AddPersistentListener(total, show);
}

// The weapon's landing: a fish-coin weapon sends its catch, a draw weapon its draw.
class FishWeaponsLanding : public platform::Component {
  public:
    bool _isDraw = false;
    // Set for the free bullet and the bomb. Their cannon may still play the Catch animation, and
    // without this flag its end would send a catch on top of the one the bullet sends.
    bool _isBullet = false;  // a weapon whose bullet sends its catch: its cannon's landing sends nothing
    FishWeaponsLanding() {
        RegisterMessage("WeaponLanded", [this] {
            // Looked up at the moment of landing, not in the constructor, because a component can
            // be added to the cannon in any order. A cannon without an input controller sends
            // nothing.
            auto* input = GetComponent<SpecialWeaponInputController>();
            if (!input || _isBullet) return;
            if (_isDraw)
                input->RequestSpecialWeaponDrawWithSetting();
            else
                input->RequestSpecialWeaponWithSetting();
        });
    }
};

// Fills one pooled cannon object in one of two shapes. Bullet weapons get an input controller and
// a silent landing, then return early. The others also get an attack point with its hit area, a
// mover, a lightning line and, for a draw, a title. The group and the camera are kept by reference
// and must outlive the pool's objects.
void FishWeaponsCannonTemplate(platform::SceneObject& o, const FishWeaponsKind& kind, PlayersGroupControl* group,
                               std::shared_ptr<const PrefabNameParameter> names, platform::Camera* camera) {
    CannonControl* cannon = BuildFishCannonLook(o, kind.cannon, 90, 140, kind.status, FishWeaponsCannonAnimator());
    cannon->weaponType = kind.weaponType;
    cannon->weaponIndex = kind.weaponIndex;
    cannon->isLockRotation = kind.weaponType == 2;  // a draw cannon does not turn
    if (kind.status == PlayerStatusControl::FortStatus::SpecialFortFreeBullet ||
        kind.status == PlayerStatusControl::FortStatus::SpecialFortBombCannon) {
        // The free bullet and the bomb aim as the normal cannon does: each shot is a "fire" of the weapon,
        // whose answer flies a bullet (the bomb: the seat's one bullet object) that sends its own catch.
        auto* input = o.AddComponent<SpecialWeaponInputController>();
        input->_specialWeaponParameter = std::move(names);
        input->_control = platform::Ref<CannonControl>(cannon);
        input->cam = platform::Ref<platform::Camera>(camera);
        // The bullet weapons fire through RequestSpecialBulletShoot; the weapons with an attack
        // point use RequestSpecialShoot instead, further down.
        cannon->_OnFire.AddPersistentListener(input, &SpecialWeaponInputController::RequestSpecialBulletShoot);
        cannon->_OnInit.AddPersistentListener(input, [](SpecialWeaponInputController& i) { i.IsCanControl(true); });
        // the bomb's answer plays its cannon's catch animation too, whose landing is the bomb's own
        o.AddComponent<FishWeaponsLanding>()->_isBullet = true;
        // Nothing below applies to a bullet weapon: it has no attack point, lightning line or
        // title.
        return;
    }

    // The attack point: placed where the player holds, then gliding after the pointer; the hit area and
    // its area check ride on it. A lightning line joins it to the cannon.
    platform::SceneObject* attack = o.CreateChild("SpecAtkObj");
    attack->AddComponent<platform::SpriteRenderer>()->sprite = platform::Sprite::Create("Spec_Atk", 60, 60);
    // Hidden until a target is set; a relayed target from another seat shows it in the listener
    // below.
    attack->SetActive(false);
    platform::SceneObject* hitArea = attack->CreateChild("HitArea");
    auto* area = hitArea->AddComponent<AreaCollisionCheck>();
    area->_capsuleRadius = 1.5f;
    area->_capsuleDistance = 9;
    auto* hit = hitArea->AddComponent<SpecialBulletCollider>();
    hit->_specialType = 1;
    // Picks the shape of the hit area from the weapon's row: the fire cannon uses 0, the water
    // cannon 2, and both draws 1.
    hit->_weaponIndex = kind.hitIndex;
    hit->_finalRadius = 2.5f;
    // The collider and the area check sit on the same child of the attack point, so both follow it
    // when the mover shifts it.
    hit->_areaCollisionCheck = platform::Ref<AreaCollisionCheck>(area);
    hit->_playersGroupControl = platform::Ref<PlayersGroupControl>(group);
    // The mover sits on the cannon but moves the attack point. That way it keeps its place on an
    // object that is active while the point itself is switched off.
    auto* move = o.AddComponent<GameObjectMove>();
    move->_object = platform::Ref<platform::Transform>(attack->transform());
    move->_speed = 0.4f;
    platform::SceneObject* line = o.CreateChild("ThunderLine");
    auto* renderer = line->AddComponent<platform::LineRenderer>();
    renderer->color = platform::Color::FromBytes(120, 200, 255);
    auto* thunder = line->AddComponent<ThunderLine>();
    thunder->_lineRenderer = platform::Ref<platform::LineRenderer>(renderer);
    thunder->detail = 0.5f;
    thunder->displacement = 2;
    // The line runs from the cannon's own transform to the attack point's. Both ends are
    // transforms, not fixed positions, so the line can follow a gliding point.
    thunder->StartPosition = platform::Ref<platform::Transform>(o.transform());
    thunder->SetTargetObject(attack->transform());
    line->SetActive(false);

    auto* input = o.AddComponent<SpecialWeaponInputController>();
    input->_specialWeaponParameter = std::move(names);
    input->_SpecAtkObj = platform::Ref<platform::SceneObject>(attack);
    input->_control = platform::Ref<CannonControl>(cannon);
    input->_move = platform::Ref<GameObjectMove>(move);
    input->cam = platform::Ref<platform::Camera>(camera);
    input->_specialBulletCollider = platform::Ref<SpecialBulletCollider>(hit);
    input->_isMove = true;
    // Decides what the end of the Catch animation sends: true for weaponType 2 starts a draw,
    // false sends a special weapon's catch.
    o.AddComponent<FishWeaponsLanding>()->_isDraw = kind.weaponType == 2;
    if (kind.weaponType == 2) {
        // A draw cannon's title counts the bonus at its seat while the draw plays.
        auto* title = o.AddComponent<CannonTitleControl>();
        // Must be the name under which BuildFishWeapons registers the title template, hence the
        // shared helper.
        title->_titlePrefabName = FishWeaponsTitleName(kind);
        cannon->_cannonTitleControl = platform::Ref<CannonTitleControl>(title);
    }

    // The own seat fires it; the other seats' points come by relay.
    cannon->_OnFire.AddPersistentListener(input, &SpecialWeaponInputController::RequestSpecialShoot);
    // A target relayed from another seat is set first, and then the point and the line are shown,
    // so they do not appear at the place of an earlier shot. The captured line is a child of this
    // cannon and lives as long as it does.
    cannon->_OnSpecialWeaponTargetSet.AddPersistentListener(
        input, [line](SpecialWeaponInputController& i, const ShotResultResponse& r) {
            i.OtherSpecialWeaponTargetSet(r);
            if (i._SpecAtkObj) i._SpecAtkObj->SetActive(true);
            line->SetActive(true);
        });
    cannon->_OnSpecialWeaponOtherFire.AddPersistentListener(
        input, &SpecialWeaponInputController::OtherSpecialWeaponTargetPlay);
    // A newly mounted weapon starts with its attack point put away.
    cannon->_OnInit.AddPersistentListener(input, [line](SpecialWeaponInputController& i) {
        // Runs at each mount, since a pooled cannon can come back with the point and line of its
        // last use still showing. Init and the control flag come first and the hiding last, so
        // whatever they do to the point, it ends up put away.
        i.Init();
        i.IsCanControl(true);
        if (i._SpecAtkObj) i._SpecAtkObj->SetActive(false);
        line->SetActive(false);
    });
    // On the firing seat it is the mover's start that shows the line; the listener above covers
    // the relayed targets.
    move->_OnPlay.AddPersistentListener(line, FishWeaponsShow);
}

// An icon of the line: its picture, and the mark that shows while the weapon is ready.
void FishWeaponsIconTemplate(platform::SceneObject& o, const std::string& name) {
    platform::EnsureRectTransform(o)->setSizeDelta({48, 48});
    o.AddComponent<platform::Image>()->setSprite(platform::Sprite::Create(name, 48, 48));
    platform::SceneObject* ready = o.CreateChild("Ready");
    // 16 by 16, set 18 right and 18 up from the centre of the 48 by 48 icon, so the mark lies over
    // the upper right corner and sticks out 2 units.
    FishWeaponsRect(*ready, {16, 16}, {18, 18});
    ready->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(80, 220, 90));
    auto* icon = o.AddComponent<InLineIcon>();
    // The icon object is given the mark, not its own picture, so a change of readiness leaves the
    // weapon's picture visible.
    icon->_imageObj = platform::Ref<platform::SceneObject>(ready);
    // Starts as not ready. A weapon won from a fish is marked ready only when its flying icon
    // arrives.
    icon->IsReady(false);
}

// A won weapon's icon that flies from the caught fish to the seat; its arrival makes the weapon ready.
void FishWeaponsFlyingIcon(platform::SceneObject& o, const std::string& name, PlayersGroupControl* group) {
    // Drawn by a SpriteRenderer, unlike the line's icon, which is a canvas Image: this one starts
    // at a fish in the world.
    o.AddComponent<platform::SpriteRenderer>()->sprite = platform::Sprite::Create(name, 50, 50);
    o.AddComponent<platform::Animator>();
    auto* flying = o.AddComponent<DynamicEffect>();
    flying->setSpendTime(0.6f);
    auto* reward = o.AddComponent<RewardControl>();
    reward->_dynamicEffect = platform::Ref<DynamicEffect>(flying);
    // FinishGet comes before Despawn, so the reward reports its arrival while its object is still
    // in use. After a despawn the pool may hand the object to the next flight.
    flying->_OnMoveStop.AddPersistentListener(reward, [](RewardControl& r) {
        r.FinishGet();
        if (auto* e = r.GetComponent<DynamicEffect>()) e->Despawn();
    });
    reward->_OnFinishGetSpecial.AddPersistentListener(group, &PlayersGroupControl::UpdateSpecialIconIsReady);
}

// A row of the lock panel: the group's picture and text, its priority number, a toggle.
void FishWeaponsLockRow(platform::SceneObject& o) {
    // Pool template of one row. The toggle, the button and the background share one image, so the
    // whole row of 420 by 56 takes the tap. Its height of 56 fits the spacing of 62 that
    // BuildFishLock uses, which leaves 6 between rows.
    platform::RectTransform* rect = platform::EnsureRectTransform(o);
    rect->setSizeDelta({420, 56});
    auto* image = o.AddComponent<platform::Image>();
    image->setColor(platform::Color::FromBytes(30, 70, 120));
    auto* toggle = o.AddComponent<platform::Toggle>();
    toggle->setTargetGraphic(image);
    auto* button = o.AddComponent<platform::Button>();
    button->setTargetGraphic(image);
    platform::Text* info = FishWeaponsText(o, "Info", {260, 48}, {-30, 0}, 22);
    platform::Text* order = FishWeaponsText(o, "Order", {60, 48}, {170, 0}, 22);
    platform::SceneObject* picture = o.CreateChild("Picture");
    FishWeaponsRect(*picture, {48, 48}, {-180, 0});
    auto* sprite = picture->AddComponent<platform::Image>();
    auto* row = o.AddComponent<LockSelectItem>();
    row->_toggle = platform::Ref<platform::Toggle>(toggle);
    row->_OnInfo.AddPersistentListener(info, &platform::Text::setText);
    row->_OnOrderNumberSprite.AddPersistentListener(order, &platform::Text::setText);
    // The event carries a picture's name, not a picture, so a new 48 by 48 sprite is made for each
    // name that comes in.
    row->_OnSprite.AddPersistentListener(sprite, [](platform::Image& i, const std::string& name) {
        i.setSprite(platform::Sprite::Create(name, 48, 48));
    });
    // The click listener holds a checked reference, so a tap that arrives after the row is gone
    // does nothing.
    platform::Ref<LockSelectItem> self(row);
    button->onClick().AddListener([self] {
        if (self) self->OnClick();
    });
}

// ---- the lock ----

void BuildFishLock(const FishWeaponsSetup& s, std::shared_ptr<const TargetTypeParameter> groups) {
    // The "LockTargetManager" object and its component must already be in the scene when this
    // runs, because both results are used right away.
    auto* manager = platform::SceneObject::Find("LockTargetManager")->GetComponent<LockTargetManager>();
    manager->_targetGroupParameter = groups;
    // The table has two states, unlocked at 0 and "LOCK" at 1. The same "LOCK" string is passed to
    // the manager by the select panel and the OK button below; a changed spelling in one place
    // would no longer match this entry.
    manager->_StateEvents.resize(2);
    manager->_StateEvents[0].State = LockTargetManager::kUnlock;
    manager->_StateEvents[1].State = "LOCK";
    // A seat in lock mode mounts its lock cannon; out of it, its cannon by bet again.
    manager->_OnLockTargetOnEvent.AddPersistentListener(s.group, &PlayersGroupControl::LockTargetCannonOn);
    manager->_OnLockTargetOffEvent.AddPersistentListener(s.group, &PlayersGroupControl::SpecialWeaponResetBackNormal);
    manager->_OnAimFishDataSet.AddPersistentListener(s.group, &PlayersGroupControl::SetSelectModeCurrentFishData);
    // An answered lock-target shot, by hand or under automatic fire, plays the lock cannon's firing on the
    // locked fish.
    for (auto& controller : s.group->_PlayControlList) {
        // A list entry may be empty and a seat may have no fort; such seats are skipped and get no
        // firing listeners.
        FortShoot* fort = controller ? controller->_fortShoot.get() : nullptr;
        if (!fort) continue;
        auto fire = [](FortShoot& f, bool locked) {
            // The mounted cannon is looked up at each shot, because bets and weapons swap it. If
            // the one mounted now has no LockTargetControl, the shot leaves the lock display
            // alone.
            CannonControl* cannon = f.CurCannonControl();
            auto* lock = cannon ? cannon->GetComponent<LockTargetControl>() : nullptr;
            if (!lock) return;
            if (!locked) {
                lock->LockTargetFireEnd();
                return;
            }
            lock->LockTargetFireStart();
            // The locked fish can be gone by the time the answer comes. Each link is tested, and
            // when one is missing the cannon still plays its firing but the view gets no new
            // target.
            FishData* fish = f._aimControl ? f._aimControl->CurrentLcokFishData() : nullptr;
            if (lock->_lockView && fish && fish->_fishControl)
                lock->_lockView->SetLockTarget(fish->_fishControl->transform());
        };
        fort->_OnLockTargetShoot.AddPersistentListener(fort, fire);
        fort->_OnLockTargetAutoShoot.AddPersistentListener(fort, fire);
    }

    platform::SceneObject* panel = FishWeaponsPanel(*s.canvas, "LockSelectPanel", {520, 420});
    FishWeaponsText(*panel, "Title", {480, 40}, {0, 180}, 26)->setText("Lock on fish");
    platform::SceneObject* rows = panel->CreateChild("Rows");
    FishWeaponsRect(*rows, {440, 240}, {0, 30});
    auto* select = panel->AddComponent<LockSelectControl>();
    // The control places its rows under this child, apart from the panel's title and buttons, so
    // the row list does not mix with them.
    select->_root = platform::Ref<platform::Transform>(rows->transform());
    select->_PlayersGroupControl = platform::Ref<PlayersGroupControl>(s.group);
    select->_SpirteList = {"1", "2", "3"};
    // The template is registered under the name the control already holds, so a new prefab name
    // would have to be set before this line.
    scenes::AddPoolTemplate(s.pool, select->_prefabName, FishWeaponsLockRow);
    // The rows stand one below the other as the panel fills them.
    select->_OpenSelectGroupPanelEvent.AddPersistentListener(panel, FishWeaponsShow);
    // Places the rows again when the lock starts. Row 0 stands at y 90, row 1 at 28 and row 2 at
    // -34, a step of 62. An empty list entry is passed over but still takes up its place.
    select->_StartLockEvent.AddPersistentListener(select, [](LockSelectControl& c) {
        for (size_t i = 0; i < c._LockSelectItemList.size(); ++i)
            if (auto& row = c._LockSelectItemList[i])
                if (auto* rect = dynamic_cast<platform::RectTransform*>(row->transform()))
                    rect->setAnchoredPosition({0, 90.0f - 62.0f * static_cast<float>(i)});
    });
    select->_LockSelectOff.AddPersistentListener(manager,
                                                 [](LockTargetManager& m) { m.State(LockTargetManager::kUnlock); });
    select->_LockSelectOn.AddPersistentListener(manager, [](LockTargetManager& m) { m.State("LOCK"); });
    // A seat that the table entry says locks: the own seat takes its kept groups again, another seat
    // mounts its lock cannon by the flag.
    select->_savedOrderKey = "FishLockGroups";
    // Without a machine proxy no seat counts as the own one, so the flag is then handled as
    // another seat's, through CheckCurrentTargetBySync.
    s.proxy->_OnLockTargetCannonSet.AddPersistentListener(manager, [](LockTargetManager& m, int32_t seat) {
        if (FishMachineProxy::IsExist() && seat == FishMachineProxy::Instance()->OwnerFortIndex())
            m.LockInitFromServer(seat);
        else
            m.CheckCurrentTargetBySync(seat);
    });
    manager->_OnLockInitFromServer.AddPersistentListener(select, &LockSelectControl::InitFromServer);

    platform::Ref<LockSelectControl> selectRef(select);
    platform::Ref<LockTargetManager> managerRef(manager);
    platform::Ref<platform::SceneObject> panelRef(panel);
    // Used after each opening, when the list has been filled: it puts the rows in place and binds
    // their clicks anew.
    auto layout = [selectRef] {
        if (!selectRef) return;
        for (size_t i = 0; i < selectRef->_LockSelectItemList.size(); ++i)
            if (auto& row = selectRef->_LockSelectItemList[i]) {
                if (auto* rect = dynamic_cast<platform::RectTransform*>(row->transform()))
                    rect->setAnchoredPosition({0, 90.0f - 62.0f * static_cast<float>(i)});
                // Rows can be the same objects as in the last opening. Without clearing first, a
                // second opening would add a second listener, and one tap would then select and
                // deselect the group in one go or count twice.
                row->_OnClickEvent.RemoveAllListeners();
                LockSelectControl* c = selectRef.get();
                row->_OnClickEvent.AddListener([c](const int32_t& group) { c->ClickSelectItem(group); });
            }
    };
    platform::Button* open = FishWeaponsButton(*s.canvas, "LockButton", "Lock", {120, 56}, {-570, 100});
    open->onClick().AddListener([selectRef, layout] {
        // While the lock is refused because of the waiting weapon icons, the button does nothing
        // and the panel stays closed.
        if (!selectRef || LockTargetManager::RefusedForIcons()) return;
        // The order matters: opening fills the row list, and the layout can only place and bind
        // the rows that are in it.
        selectRef->OpenSelectGroupPanel();
        layout();
    });
    FishWeaponsButton(*panel, "SelectAllButton", "All", {140, 52}, {-160, -160})->onClick().AddListener([selectRef] {
        if (selectRef) selectRef->ClickSelectAllItems();
    });
    FishWeaponsButton(*panel, "ConfirmButton", "OK", {140, 52}, {0, -160})
        ->onClick()
        .AddListener([selectRef, managerRef, panelRef] {
            if (!selectRef || !managerRef) return;
            // Read before ClickConfirm, which works on the same choice. With nothing picked the
            // lock is not requested, but the confirm still runs.
            bool choice = !managerRef->TmpSelectOrderList().empty();
            if (choice) managerRef->ClickBtnLock("LOCK");
            selectRef->ClickConfirm();
            // The panel stays open if the player holds a special weapon icon. Without a proxy
            // there is nothing to ask, so it closes.
            if (panelRef && !(FishMachineProxy::IsExist() && FishMachineProxy::Instance()->IsPlayerHaveSpecIcon()))
                panelRef->SetActive(false);
        });
    FishWeaponsButton(*panel, "CloseButton", "Unlock", {140, 52}, {160, -160})
        ->onClick()
        .AddListener([selectRef, panelRef] {
            // Gives up the chosen groups first and closes the lock after that. The panel is hidden
            // even if the control is gone.
            if (selectRef) {
                selectRef->ClickCancelAllItems();
                selectRef->CloseLockEvent(true);
            }
            if (panelRef) panelRef->SetActive(false);
        });
}

// ---- the draws ----

// A draw's animated title: a skeletal graphic rebuilt from its data each time its panel opens, so an
// updated asset shows from the first frame.
template <class Reload>
void FishWeaponsSkeletonTitle(platform::SceneObject& panel, const std::string& name) {
    // The Reload type differs between the two games, so it is a template parameter; all this
    // function needs of it is a _skeletonGraphic field.
    platform::SceneObject* o = panel.CreateChild("TitleAnimation");
    FishWeaponsRect(*o, {200, 80}, {0, 200});
    auto* graphic = o->AddComponent<platform::spine::SkeletonGraphic>();
    // The data asset is made in place with a single animation "loop" of 2 seconds.
    // startingAnimation must use that same name to find it.
    graphic->skeletonDataAsset = std::make_shared<platform::spine::SkeletonDataAsset>(
        name, platform::Json{{"name", name}, {"animations", {{{"name", "loop"}, {"duration", 2}}}}});
    graphic->startingAnimation = "loop";
    graphic->startingLoop = true;
    // Comes after the asset and the starting values are set, because the graphic builds its
    // skeleton from them; true makes it rebuild even if it was initialized before.
    graphic->Initialize(true);
    o->AddComponent<Reload>()->_skeletonGraphic = platform::Ref<platform::spine::SkeletonGraphic>(graphic);
}

// Wires the pick game as a chain: the trigger's start shows the panel and plays begin, begin's end
// starts choose, choose's end starts end, and end reports the result and closes the panel. The
// show time running out cuts the chain short and reports in the same way.
void BuildFishZurav(const FishWeaponsSetup& s, platform::SceneObject& games, DrawResultProxy& draws,
                    FishMachineBetProcessing& steps) {
    // BuildFishWeapons finds this panel again by the name "Zurav" to hide it at a scene change, so
    // the two names must agree.
    platform::SceneObject* panel = FishWeaponsPanel(games, "Zurav", {620, 360});
    FishWeaponsText(*panel, "Title", {560, 44}, {0, 140}, 28)->setText("Zurav");
    FishWeaponsSkeletonTitle<SkeletonGraphicReloadFish>(*panel, "Title_Zurav");
    platform::Text* total = FishWeaponsText(*panel, "Total", {300, 40}, {0, 90}, 26);
    platform::Text* count = FishWeaponsText(*panel, "CountDown", {120, 40}, {0, -120}, 26);
    auto* begin = panel->AddComponent<ZuravBeginPlayer>();
    auto* choose = panel->AddComponent<ZuravChoosePlayer>();
    auto* end = panel->AddComponent<ZuravEndPlayer>();
    end->_LastEndTimer = 1;
    choose->_LastEndTimer = 2;
    auto* timer = panel->AddComponent<FishWeaponsCountDown>();
    timer->_text = platform::Ref<platform::Text>(count);
    for (int i = 0; i < kFishWeaponsZuravButtons; ++i) {
        // The five buttons stand at x -220, -110, 0, 110 and 220; at 96 wide they leave 14 between
        // them.
        platform::Button* b = FishWeaponsButton(*panel, ("Pick" + std::to_string(i)).c_str(), "?", {96, 96},
                                                {-220.0f + 110.0f * static_cast<float>(i), 0});
        auto* item = b->sceneObject()->AddComponent<ButtonSelectItem>();
        item->_ClickIndex = i;
        platform::Text* label = b->sceneObject()->GetComponentInChildren<platform::Text>();
        // A value of 0 or less shows as "?", so the same event both reveals a win and covers the
        // button again for a new game.
        item->_ShowValueEvent.AddPersistentListener(
            label, [](platform::Text& t, const double& v) { t.setText(v > 0 ? FishWeaponsNumber(v) : "?"); });
        // A tap takes two steps: the index is chosen and then the game checks whether to go on.
        // The automatic pick below ends with the same check, so both ways advance alike.
        item->_ClickIndexEvent.AddPersistentListener(choose, [](ZuravChoosePlayer& c, const int32_t& index) {
            c.ChooseIndex(index);
            c.CheckNext();
        });
        platform::Ref<ButtonSelectItem> itemRef(item);
        b->onClick().AddListener([itemRef] {
            if (itemRef) itemRef->OnClickIndex();
        });
        // Added in the order of i, so a button's _ClickIndex is also its place in the list.
        choose->_ButtonSelectItems.emplace_back(item);
    }
    choose->_ShowValueEvent.AddPersistentListener(
        total, [](platform::Text& t, const double& v) { t.setText(FishWeaponsNumber(v)); });
    // The pick's count-down: its end picks by itself.
    choose->_CountDownTimer.AddPersistentListener(timer, &FishWeaponsCountDown::StartCountDown);
    timer->_OnEnd.AddPersistentListener(choose, [](ZuravChoosePlayer& c) {
        c.RandomSelect();
        c.CheckNext();
    });
    // The result of the draw is handed on from begin to choose. CheckNext closes the set-up, so
    // the game can move on before the first tap.
    begin->_EndEvent.AddPersistentListener(choose, [](ZuravChoosePlayer& c, const DrawResultResponse& r) {
        c.Play(r);
        c.Initial(r);
        c.CheckNext();
    });
    choose->_EndEvent.AddPersistentListener(end, &ZuravEndPlayer::Play);
    // Stops the count as soon as the choosing is over; otherwise its end would still call
    // RandomSelect on a finished game.
    choose->_EndEvent.AddPersistentListener(
        timer, [](FishWeaponsCountDown& t, const DrawResultResponse&) { t.StopCountDown(); });
    end->_StartEvent.AddPersistentListener(end, [](ZuravEndPlayer& e, const DrawResultResponse&) {
        e.PlayScoreIn();
        e.isScoreEnd();  // the total shows at once
    });
    end->_ScoreInEvent.AddPersistentListener(
        total, [](platform::Text& t, const double& v) { t.setText(FishWeaponsNumber(v)); });
    // The result is reported before the second listener below calls End, so the server is told
    // before the end player raises the event that hides the panel.
    end->_ShowEndEffect.AddPersistentListener(&draws, [](DrawResultProxy& d, const DrawResultResponse& r) {
        d.SetResultEndTrigger(r);
        d.SendDrawResultFinish(r);
    });
    end->_ShowEndEffect.AddPersistentListener(end, [](ZuravEndPlayer& e, const DrawResultResponse&) { e.End(); });
    end->_EndEvent.AddPersistentListener(
        panel, [](platform::SceneObject& o, const DrawResultResponse&) { o.SetActive(false); });

    // The id must equal the specId of the weapon's row in kFishWeaponsKinds, since the proxy's
    // triggers are told apart by it.
    DrawTriggerData& t = draws.AddTrigger("Spec_005_1");
    // The start listeners are added in a useful order: the panel is shown, the total is cleared of
    // the last game's value, and only then does begin play.
    t._resultStartEvent.AddPersistentListener(
        panel, [](platform::SceneObject& o, const DrawResultResponse&) { o.SetActive(true); });
    t._resultStartEvent.AddPersistentListener(
        total, [](platform::Text& text, const DrawResultResponse&) { text.setText("0"); });
    t._resultStartEvent.AddPersistentListener(begin, &ZuravBeginPlayer::Play);
    // The show time is over: the game ends where it stands.
    t._resultDoEndEvent.AddPersistentListener(
        choose, [](ZuravChoosePlayer& c, const DrawResultResponse&) { c.ForceDespawn(); });
    // Sends the same two steps as the normal end, because ForceDespawn leaves the chain before the
    // end player can report.
    t._resultDoEndEvent.AddPersistentListener(&draws, [](DrawResultProxy& d, const DrawResultResponse& r) {
        d.SetResultEndTrigger(r);
        d.SendDrawResultFinish(r);
    });
    t._resultEndEvent.AddPersistentListener(
        panel, [](platform::SceneObject& o, const DrawResultResponse&) { o.SetActive(false); });
    t._endUpdateEvent.AddPersistentListener(&steps, &FishMachineBetProcessing::Play);
    // Sets the title's figures to zero at the start of a draw. A seat with no controller, fort or
    // mounted cannon is passed over.
    t._startUpdateEvent.AddPersistentListener(s.group, [](PlayersGroupControl& g, const ShotResultResponse& r) {
        if (PlayController* c = g.ControllerOf(r.clientSeatNumber))
            if (c->_fortShoot && c->_fortShoot->CurCannonControl())
                c->_fortShoot->CurCannonControl()->SetCannonTileScoreUpdate(0, 0);
    });
}

// Wires the tapping game. Begin shows the normal win, click counts taps and asks for a win at each
// reached stage, crit shows those wins, and end shows the total. Unlike the pick game, it closes
// on the server's final answer, not at the end of its own chain.
void BuildFishSeventyTwo(const FishWeaponsSetup& s, platform::SceneObject& games, DrawResultProxy& draws,
                         FishMachineBetProcessing& steps, ChangeControlManager& change) {
    platform::SceneObject* panel = FishWeaponsPanel(games, "SeventyTwoTrans", {620, 360});
    FishWeaponsText(*panel, "Title", {560, 44}, {0, 140}, 28)->setText("72 transformations");
    FishWeaponsSkeletonTitle<SkeletonGraphicReload1>(*panel, "Title_SeventyTwoTrans");
    platform::Text* normal = FishWeaponsText(*panel, "NormalWin", {260, 40}, {-150, 90}, 24);
    platform::Text* total = FishWeaponsText(*panel, "Total", {260, 40}, {150, 90}, 24);
    platform::Text* taps = FishWeaponsText(*panel, "Taps", {120, 40}, {0, 40}, 24);
    auto* begin = panel->AddComponent<SeventyTwoTransBeginPlayer>();
    auto* click = panel->AddComponent<SeventyTwoTransClickPlayer>();
    auto* crit = panel->AddComponent<SeventyTwoTransCritControl>();
    auto* end = panel->AddComponent<SeventyTwoTransEndPlayer>();
    for (int i = 0; i < 2; ++i)
        crit->_critScoreList.emplace_back(
            FishWeaponsText(*panel, ("Crit" + std::to_string(i)).c_str(), {200, 40}, {-120.0f + 240.0f * i, -130}, 24));
    platform::Button* tap = FishWeaponsButton(*panel, "ClickButton", "Tap!", {180, 80}, {0, -40});
    platform::Ref<SeventyTwoTransClickPlayer> clickRef(click);
    tap->onClick().AddListener([clickRef] {
        if (clickRef) clickRef->ClickButton();
    });
    // The normal win counts up from 0 as the game begins.
    auto* normalCount = normal->sceneObject()->AddComponent<DestinationScorePlayer>();
    normalCount->texts.emplace_back(normal);
    normalCount->initialScore = normalCount->desticationScore = 0;
    normalCount->Duration = 1;
    // The counter is wound back to 0 before the win is added, so 500 counts from 0 to 500 within
    // the second. Without the reset a second game would start from the last game's figure.
    begin->_OnTotalScorePlay.AddPersistentListener(normalCount, [](DestinationScorePlayer& d, const double& v) {
        d.Reset();
        d.value(0);
        d.AddContinue(v);
    });
    click->_OnClickEvent.AddPersistentListener(
        taps, [](platform::Text& t, const int32_t& v) { t.setText(std::to_string(v)); });
    // A reached stage asks the server for its win; the win shows in the stage's crit text.
    click->_OnClickUpToStandardEvent.AddPersistentListener(
        click, [](SeventyTwoTransClickPlayer& c, const int32_t&) { c.SendCritical(); });
    click->_OnCriticalPlay.AddPersistentListener(crit, &SeventyTwoTransCritControl::ReceiveCriticalPlay);
    end->_OnTotalWinEvent.AddPersistentListener(
        total, [](platform::Text& t, const double& v) { t.setText(FishWeaponsNumber(v)); });
    // A scene change stops the game's players where they stand.
    for (DrawGamePlayer* player : std::initializer_list<DrawGamePlayer*>{begin, click, end})
        change._OnChangeScene.AddPersistentListener(player, [](DrawGamePlayer& d) { d.Stop(); });
    // The finish is reported from begin's end event, not from the end player, which here only
    // shows the total. Begin is finished by the server's final answer, further down.
    begin->_playEndEvent.AddPersistentListener(&draws, [](DrawResultProxy& d, const DrawResultResponse& r) {
        d.SetResultEndTrigger(r);
        d.SendDrawResultFinish(r);
    });

    DrawTriggerData& t = draws.AddTrigger("Spec_014_1");
    t._resultStartEvent.AddPersistentListener(
        panel, [](platform::SceneObject& o, const DrawResultResponse&) { o.SetActive(true); });
    // The crit texts are cleared and a new map index is drawn at each start, before begin plays,
    // so no win of the last game shows in the new one.
    t._resultStartEvent.AddPersistentListener(crit, [](SeventyTwoTransCritControl& c, const DrawResultResponse&) {
        c.Reset();
        c.SetRandMapIndex();
    });
    t._resultStartEvent.AddPersistentListener(begin, [](SeventyTwoTransBeginPlayer& b, const DrawResultResponse& r) {
        b.Init(r);
        b.Play(r);
    });
    t._resultStartEvent.AddPersistentListener(click, &SeventyTwoTransClickPlayer::Init);
    t._playingUpdateEvent.AddPersistentListener(click, &SeventyTwoTransClickPlayer::ReceiveCriticalResult);
    // Running out of time does not close the panel here. The click player checks whether to tell
    // the server, and the game then waits for the final answer.
    t._resultDoEndEvent.AddPersistentListener(
        click, [](SeventyTwoTransClickPlayer& c, const DrawResultResponse&) { c.CheckSendTimeUp(); });
    t._receiveResultEndEvent.AddPersistentListener(end, &SeventyTwoTransEndPlayer::SetTotalWin);
    // The final response is stored before the play is finished, so the end event that follows can
    // carry the final result and not the one from the start.
    t._receiveResultEndEvent.AddPersistentListener(begin,
                                                   [](SeventyTwoTransBeginPlayer& b, const DrawResultResponse& r) {
                                                       b.FinalResponseUpdate(r);
                                                       b.FinishPlay();
                                                   });
    t._receiveOtherResultEndEvent.AddPersistentListener(&draws, &DrawResultProxy::ReceiveOtherPlayFinish);
    t._resultEndEvent.AddPersistentListener(
        panel, [](platform::SceneObject& o, const DrawResultResponse&) { o.SetActive(false); });
    t._endUpdateEvent.AddPersistentListener(&steps, &FishMachineBetProcessing::Play);
    // A stage's win can bring the seat's new coins while the game still runs. A negative number
    // means no balance to take over; 0 is a real one and is shown.
    t._playingDataUpdateEvent.AddPersistentListener(s.group, [](PlayersGroupControl& g, const ShotResultResponse& r) {
        if (FishMachineProxy::IsExist() && r.remainFishCoins >= 0)
            FishMachineProxy::Instance()->ScoreUpdate2(r.clientSeatNumber, static_cast<double>(r.remainFishCoins));
        (void)g;
    });
}

// ---- the exchange ----

void BuildFishExchange(const FishWeaponsSetup& s) {
    platform::SceneObject* panel = FishWeaponsPanel(*s.canvas, "ExchangePanel", {560, 420});
    FishWeaponsText(*panel, "Title", {500, 40}, {0, 180}, 26)->setText("Exchange");
    platform::Text* gold = FishWeaponsText(*panel, "Gold", {240, 36}, {-130, 120});
    platform::Text* chip = FishWeaponsText(*panel, "Chip", {240, 36}, {130, 120});
    platform::Text* amount = FishWeaponsText(*panel, "Amount", {300, 44}, {0, 10}, 30);
    platform::Text* ratio = FishWeaponsText(*panel, "Ratio", {240, 32}, {0, 60});
    auto* manager = panel->AddComponent<ExchangeCoinManager>();
    auto toggle = [&](const char* name, const char* label, float x) {
        platform::SceneObject* o = panel->CreateChild(name);
        // The height works out to 160 - 90 = 70. With a width of 200 at x 150 and -150, a gap of
        // 100 remains in the middle.
        FishWeaponsRect(*o, {200, 40}, {x, 160 - 90});
        auto* image = o->AddComponent<platform::Image>();
        auto* t = o->AddComponent<platform::Toggle>();
        t->setTargetGraphic(image);
        BuildButtonLabel(*o, label);
        return t;
    };
    // The currency: chips unless the player chose gold (the chip toggle is the one read first); the two
    // stand far enough apart for the ratio between them.
    platform::Toggle* chipToggle = toggle("ChipToggle", "Chips", 150);
    platform::Toggle* goldToggle = toggle("GoldToggle", "Gold", -150);
    manager->_toggleChip = platform::Ref<platform::Toggle>(chipToggle);
    manager->_toggleGold = platform::Ref<platform::Toggle>(goldToggle);
    // The amount text has two roles: the manager holds it as its input, and _OnFishCoins writes
    // the current amount into it.
    manager->_inputGold = platform::Ref<platform::Text>(amount);
    auto number = [](platform::Text& t, const double& v) { t.setText(FishWeaponsNumber(v)); };
    manager->_OnGolds.AddPersistentListener(gold, number);
    manager->_OnChips.AddPersistentListener(chip, number);
    manager->_OnFishCoins.AddPersistentListener(amount, number);
    manager->_RatioEvent.AddPersistentListener(
        ratio, [](platform::Text& t, const int32_t& r) { t.setText("1 : " + std::to_string(r)); });
    manager->_OnShowPanel.AddPersistentListener(panel,
                                                [](platform::SceneObject& o, const bool&) { o.SetActive(true); });
    manager->_OnClosePanel.AddPersistentListener(panel,
                                                 [](platform::SceneObject& o, const bool&) { o.SetActive(false); });
    // The amount is handed over as a whole number, and the cast cuts any fraction: 12.9 would ask
    // for 12.
    manager->_OnExchange.AddPersistentListener(s.proxy,
                                               [](FishMachineProxy& p, const std::string& currency, const double& v) {
                                                   p.ExchangeFishCoin(currency, static_cast<int64_t>(v));
                                               });
    // Done: the panel closes and the seat is released.
    manager->_OnScoreExchangeSuccess.AddPersistentListener(manager, [](ExchangeCoinManager& m, const double&) {
        m.ExchangePanelShow(false);
        m.ExchangePanelClose();
    });
    platform::Ref<ExchangeCoinManager> ref(manager);
    // Makes a button that calls one of the manager's methods without arguments. The listener keeps
    // its own copies of the reference and the method pointer, as it runs long after this function
    // has returned.
    auto bind = [&](platform::SceneObject& parent, const char* name, const char* label, platform::Vector2 size,
                    platform::Vector2 at, void (ExchangeCoinManager::*op)()) {
        platform::Button* button = FishWeaponsButton(parent, name, label, size, at);
        button->onClick().AddListener([ref, op] {
            if (ref) (ref.get()->*op)();
        });
        return button;
    };
    // This one is on the canvas and opens the panel. The panel has a child of the same name that
    // sends the exchange, so a search by name has to start from the right parent.
    bind(*s.canvas, "ExchangeButton", "Exchange", {140, 56}, {-570, 20}, &ExchangeCoinManager::ExchangePanelOpen);
    // The steps can be taken while there is something to step.
    platform::Button* decrease = bind(*panel, "DecreaseButton", "-", {80, 56}, {-200, 10},
                                      &ExchangeCoinManager::ClickDescreaseExchangeFishCoins);
    platform::Button* increase =
        bind(*panel, "IncreaseButton", "+", {80, 56}, {200, 10}, &ExchangeCoinManager::ClickIncreaseExchangeFishCoins);
    manager->_OnDesBtnActive.AddPersistentListener(decrease, &platform::Button::setInteractable);
    manager->_OnIncBtnActive.AddPersistentListener(increase, &platform::Button::setInteractable);
    bind(*panel, "AllButton", "All", {140, 52}, {-170, -100}, &ExchangeCoinManager::ExchangeAll);
    bind(*panel, "ExchangeButton", "Exchange", {160, 52}, {0, -100}, &ExchangeCoinManager::ExchangeFishCoin);
    // Closes with the same two calls as a successful exchange, so the seat is released on both
    // ways out.
    FishWeaponsButton(*panel, "CloseButton", "Close", {140, 52}, {170, -100})->onClick().AddListener([ref] {
        if (!ref) return;
        ref->ExchangePanelShow(false);
        ref->ExchangePanelClose();
    });
    // A toggle reports switching off as well as on; only switching on chooses the currency.
    chipToggle->onValueChanged().AddListener([ref](bool on) {
        if (ref && on) ref->ClickCoinEvent();
    });
    goldToggle->onValueChanged().AddListener([ref](bool on) {
        if (!ref || !on) return;
        // Chips are read first, so gold would lose if both were on. Switching the chip toggle off
        // calls its listener with false, which is ignored, so the two do not trigger each other in
        // a circle.
        if (ref->_toggleChip) ref->_toggleChip->setIsOn(false);
        ref->ClickGoldEvent();
    });

    SocketIOReceiveData preview;
    preview._event = kFishAssetsPreview;
    preview._OnDicReceiveData.AddPersistentListener(manager, &ExchangeCoinManager::ReceiveCheckCreditAccounting);
    // Appended before the loop below starts; growing the list inside the loop could move the rows
    // while it walks over them.
    s.socket->_OnSocketIOReceiveData.push_back(std::move(preview));
    // The exchange's answer goes to the table state first (the seat's coins), then to the panel.
    for (SocketIOReceiveData& row : s.socket->_OnSocketIOReceiveData)
        if (row._event == kFishExchangeResult) {
            // Adds to a row that must already be in the receive table. If none carries this event,
            // the loop binds nothing and the panel gets no answer.
            row._OnDicReceiveData.AddPersistentListener(manager, &ExchangeCoinManager::ExchangeFishCoinResultSuccess);
            row._OnReceiveError.AddPersistentListener(manager, &ExchangeCoinManager::ExchangeFishCoinResultError);
        }
}

// ---- the seats' weapons ----

void BuildFishSeatWeapons(const FishWeaponsSetup& s, DrawResultProxy& draws,
                          std::shared_ptr<const BasicPrefabParameter> icons,
                          std::shared_ptr<const TargetTypeParameter> groups) {
    // The place in the list is used as the seat's number throughout this loop, for names, sides
    // and draws, so the list must stay in seat order. Empty entries are skipped without shifting
    // the others.
    for (size_t i = 0; i < s.group->_PlayControlList.size(); ++i) {
        PlayController* controller = s.group->_PlayControlList[i].get();
        if (!controller) continue;
        platform::SceneObject* seat = controller->sceneObject();
        // The waiting weapons beside the seat's labels.
        platform::SceneObject* line = seat->CreateChild("IconLine");
        FishWeaponsRect(*line, {112, 52}, {0, i < 2 ? 90.0f : -90.0f});
        auto* icon = seat->AddComponent<IconInLineController>();
        icon->_parameter = icons;
        for (int slot = 0; slot < kFishWeaponsIconSlots; ++slot) {
            platform::SceneObject* o = line->CreateChild("Slot" + std::to_string(slot));
            // The two slots stand at x -28 and 28. At 52 wide they leave 4 between them and fit
            // the 112 of the line.
            icon->_trans.emplace_back(FishWeaponsRect(*o, {52, 52}, {-28.0f + 56.0f * static_cast<float>(slot), 0}));
        }
        controller->_IconInLineController = platform::Ref<IconInLineController>(icon);
        // The seat's one bomb of the one-shot weapon: put away among the table's bullets until its
        // cannon launches it.
        if (FortShoot* fort = controller->_fortShoot.get(); fort && fort->_BulletRoot) {
            platform::SceneObject* bomb =
                fort->_BulletRoot->sceneObject()->CreateChild(kFishWeaponsOneShotBullet + std::to_string(i));
            // The bomb is a full normal bullet with just its picture replaced, so it keeps the
            // collider and the rest of what the normal bullet has.
            fish_templates::BuildNormalBullet(*bomb);
            if (auto* bullet = bomb->GetComponent<BulletCollider>())
                bullet->_bulletImage->sprite = platform::Sprite::Create("Bullet_Bomb", 52, 52);
            bomb->SetActive(false);
            // The fort keeps this one object instead of taking one from the pool, so a seat has a
            // single bomb to launch.
            fort->specialBullet = platform::Ref<platform::SceneObject>(bomb);
        }
        PlayerStatusControl* status = controller->_PlayerStatusControl.get();
        // The icon line decides which weapon is on. Turning on changes the seat's status to that
        // weapon, and turning off goes back to the one before.
        icon->_OnSpecWeaponTurnOn.AddPersistentListener(
            status, [](PlayerStatusControl& st, const ShotResultResponse& r) { st.SpecialStatusChange(r); });
        icon->_OnSpecWeaponTurnOff.AddPersistentListener(status, &PlayerStatusControl::WeaponChangeBack);

        // The seat's draw, and the title of a draw running at the seat.
        auto* draw = seat->AddComponent<DrawResultControl>();
        // Lets the draw answers find their seat, so it must be the same number the server uses for
        // it.
        draw->_seatIndex = static_cast<int32_t>(i);
        controller->_DrawResultControl = platform::Ref<DrawResultControl>(draw);
        // The proxy keeps a list of the seats' draw controls; a seat left out here would not be in
        // it.
        draws._controls.emplace_back(draw);
        platform::SceneObject* titleRoot = seat->CreateChild("TitleRoot");
        FishWeaponsRect(*titleRoot, {280, 92}, {0, i < 2 ? 150.0f : -150.0f});
        if (controller->_fortShoot)
            controller->_fortShoot->_TitleRoot = platform::Ref<platform::Transform>(titleRoot->transform());

        // The aim: a marker in the world on the locked fish.
        platform::SceneObject* marker = s.world->CreateChild("Aim" + std::to_string(i));
        marker->AddComponent<platform::SpriteRenderer>()->sprite =
            platform::Sprite::Create("Aim_" + std::to_string(i), 70, 70);
        marker->SetActive(false);
        auto* aim = seat->AddComponent<AimControl>();
        aim->_fortShoot = controller->_fortShoot;
        aim->cam = platform::Ref<platform::Camera>(s.camera);
        aim->_targetGroupParameter = groups;
        aim->_Aim = platform::Ref<platform::SceneObject>(marker);
        controller->_AimControl = platform::Ref<AimControl>(aim);
        // The fort and the aim refer to each other. The lock's firing handler reads the locked
        // fish through this field at each shot; while it is empty, the lock view gets no target.
        if (controller->_fortShoot) controller->_fortShoot->_aimControl = platform::Ref<AimControl>(aim);
    }
    // A draw's title stands on its seat's cannon from its start to its end, for every seat to see.
    auto cannonOf = [](const PlayersGroupControl& g, int32_t seat) -> CannonControl* {
        // Gives null for an unknown seat, a seat without a fort or a fort without a cannon, so the
        // two listeners below need just one test.
        PlayController* c = g.ControllerOf(seat);
        return c && c->_fortShoot ? c->_fortShoot->CurCannonControl() : nullptr;
    };
    // Covers the triggers registered so far, which is why BuildFishWeapons builds both games
    // before the seats' weapons. A game added after this loop would show no title on the cannon,
    // and its icon would stay in the line.
    for (auto& trigger : draws._DrawTriggerDatas) {
        trigger->_startUpdateEvent.AddPersistentListener(
            s.group, [cannonOf](PlayersGroupControl& g, const ShotResultResponse& r) {
                if (CannonControl* cannon = cannonOf(g, r.clientSeatNumber)) cannon->SetCannonTile();
            });
        trigger->_endUpdateEvent.AddPersistentListener(s.group,
                                                       [cannonOf](PlayersGroupControl& g, const ShotResultResponse& r) {
                                                           if (CannonControl* cannon = cannonOf(g, r.clientSeatNumber))
                                                               cannon->CannonTitleFinish();
                                                           // The draw was the seat's weapon: its icon leaves the line.
                                                           if (PlayController* c = g.ControllerOf(r.clientSeatNumber))
                                                               if (c->_IconInLineController)
                                                                   c->_IconInLineController->FinishPlay();
                                                       });
    }
}

}  // namespace

// ---- the parts of the table canvas ----

platform::RectTransform* FishWeaponsRect(platform::SceneObject& o, platform::Vector2 size, platform::Vector2 at) {
    // Ensures the object has a canvas rectangle before sizing it, so it works on a fresh child as
    // well as on one that has been set up already.
    platform::RectTransform* rect = platform::EnsureRectTransform(o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return rect;
}

platform::Text* FishWeaponsText(platform::SceneObject& parent, const char* name, platform::Vector2 size,
                                platform::Vector2 at, int fontSize) {
    platform::SceneObject* o = parent.CreateChild(name);
    FishWeaponsRect(*o, size, at);
    auto* text = o->AddComponent<platform::Text>();
    // Tags in a text are shown as plain characters and not read as formatting.
    text->setSupportRichText(false);
    text->setFontSize(fontSize);
    text->setColor(platform::Color::white());
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    // Shrinks long text to fit its rectangle, down to size 10. The size asked for is the upper
    // limit, so short text does not grow beyond it.
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(10);
    text->setResizeTextMaxSize(fontSize);
    return text;
}

platform::Button* FishWeaponsButton(platform::SceneObject& parent, const char* name, const char* label,
                                    platform::Vector2 size, platform::Vector2 at) {
    platform::SceneObject* o = parent.CreateChild(name);
    FishWeaponsRect(*o, size, at);
    auto* button = o->AddComponent<platform::Button>();
    // The image is both what is drawn and what the button tints, and it gives the button an area
    // to be tapped.
    button->setTargetGraphic(o->AddComponent<platform::Image>());
    BuildButtonLabel(*o, label);
    return button;
}

CannonControl* BuildFishCannonLook(platform::SceneObject& o, const std::string& sprite, float width, float height,
                                   PlayerStatusControl::FortStatus status,
                                   const std::shared_ptr<platform::AnimatorController>& animator) {
    auto look = platform::Sprite::Create(sprite, width, height);
    // The pivot is 30 percent up from the bottom edge: a cannon 140 high turns around a point 42
    // above its base.
    look->setPivot({0.5f, 0.3f});
    o.AddComponent<platform::SpriteRenderer>()->sprite = std::move(look);
    auto* animation = o.AddComponent<platform::Animator>();
    animation->setRuntimeAnimatorController(animator);
    auto* cannon = o.AddComponent<CannonControl>();
    cannon->_status = status;
    // The cannon keeps the animator it will trigger, so the controller passed in must know the
    // triggers that cannon uses.
    cannon->_animator = platform::Ref<platform::Animator>(animation);
    return cannon;
}

// Call this once per table, after the proxy, the seats, the socket's receive rows and the other
// objects in the setup exist, since it reads and extends them directly. Calling it twice would
// bind the listeners a second time.
void BuildFishWeapons(const FishWeaponsSetup& s) {
    auto icons = SceneParameter<BasicPrefabParameter>("FishWeaponIconParameter");
    auto groups = SceneParameter<TargetTypeParameter>("FishTargetTypeParameter");
    std::shared_ptr<const PrefabNameParameter> names = s.proxy->_prefabNameParameter;

    // ---- templates: weapon cannons, their icons in the line and in flight ----
    for (const FishWeaponsKind& kind : kFishWeaponsKinds) {
        // Copies for the templates' lambdas, which run later, when the pool makes an object. The
        // setup is just a reference here and may be gone by then.
        FishWeaponsKind k = kind;
        PlayersGroupControl* group = s.group;
        platform::Camera* camera = s.camera;
        scenes::AddPoolTemplate(s.pool, k.cannon, [k, group, names, camera](platform::SceneObject& o) {
            FishWeaponsCannonTemplate(o, k, group, names, camera);
        });
        // Only draws have a title; for the present table that gives two title templates to six
        // cannons.
        if (k.weaponType == 2)
            scenes::AddPoolTemplate(s.pool, FishWeaponsTitleName(k), [k](platform::SceneObject& o) {
                FishWeaponsTitleTemplate(o, FishWeaponsBonusName(k.specId));
            });
        std::string icon = icons ? icons->GetPrefabNameByName(k.specId) : std::string();
        // Without an icon parameter, or without a name for this weapon, the cannon stays
        // registered but no icon templates are made.
        if (icon.empty()) continue;
        // The same name goes into two pools with different contents: this one holds the icon for
        // the seat's line, the effects pool the one that flies there.
        scenes::AddPoolTemplate(s.pool, icon, [icon](platform::SceneObject& o) { FishWeaponsIconTemplate(o, icon); });
        scenes::AddPoolTemplate(s.effects, icon,
                                [icon, group](platform::SceneObject& o) { FishWeaponsFlyingIcon(o, icon, group); });
    }
    s.rewards->_specIconParameter = icons;
    // The free-bullet weapon's bullet: a normal bullet that names its weapon in its catch.
    scenes::AddPoolTemplate(s.pool, "Bullet_Special_FreeSpin", [](platform::SceneObject& o) {
        fish_templates::BuildNormalBullet(o);
        auto* bullet = o.GetComponent<BulletCollider>();
        // Set after the normal bullet is built, since that step adds the BulletCollider this flag
        // belongs to.
        bullet->isSpecialFreeSpin = true;
        bullet->_bulletImage->sprite = platform::Sprite::Create("Bullet_Special_FreeSpin", 44, 44);
    });

    // ---- won weapons: into the seat's line; a settled weapon leaves it ----
    auto* itemDrops = s.machine->AddComponent<ItemDropControl>();
    itemDrops->_OnIconDrop.AddPersistentListener(s.rewards, &RewardController::RewardPlay);
    if (auto* drops = s.machine->GetComponent<FishDropItemStepControl>()) {
        // A won weapon's icon drops from its fish through the item drop.
        drops->_OnIconDrop.AddPersistentListener(
            itemDrops, [](ItemDropControl& d, const ShotResultResponse& r, const RewardPlayData& data) {
                // The response and the starting point must be in place before DropItem, which
                // takes no arguments and works from these fields.
                d._response = r;
                d._trans = data._StartTran;
                d.DropItem();
            });
    }
    s.proxy->_OnSpecialWeaponFeatureResponse.AddPersistentListener(s.group, &PlayersGroupControl::AddSpecialIcon);
    // A weapon of the table entry is ready as it comes.
    s.proxy->_OnSpecialWeaponResponseEntry.AddPersistentListener(s.group, &PlayersGroupControl::AddSpecialIcon);
    s.proxy->_OnRefundSpecialWeaponCount.AddPersistentListener(s.group,
                                                               &PlayersGroupControl::RefundSpecialWeaponUseCount);
    auto* settle = s.machine->AddComponent<SpecialKeepScoreControl>();
    // Each special shot's answer is kept here until its score has been played out, so the weapon's
    // icon does not vanish while wins are still being counted.
    s.proxy->_OnShootingSpecialResponse.AddPersistentListener(settle, &SpecialKeepScoreControl::AddSpecialKeepData);
    for (ShootingResponseEvent* ended :
         {&s.finish->_OnScoreFinishBySpinIdEvent, &s.finish->_OnScoreFinishByCheckIdEvent,
          &s.finish->_OnScoreFinishByFishIdEvent})
        ended->AddPersistentListener(settle, [](SpecialKeepScoreControl& k, const ShotResultResponse& r) {
            // The three finish events also come for normal shots. Those were not added to the
            // settling list, so they must not be taken off it.
            if (!r.IsNormalWeapon()) k.RemoveScoreCount(r);
        });
    // Both endings, the usual one and the one by kill, take the icon out of the seat's line.
    for (ShootingResponseEvent* shown :
         {&settle->_OnReceiveFinishToShowEvent, &settle->_OnReceiveFinishToShowEventByKill})
        shown->AddPersistentListener(s.group, &PlayersGroupControl::RemoveSpecicalIcon);
    s.proxy->_OnPlayerKeepReset.AddPersistentListener(settle, &SpecialKeepScoreControl::RemoveCoroutineDic);

    // ---- draws ----
    platform::SceneObject* games = s.canvas->CreateChild("DrawGames");
    // The parent of both game panels needs a canvas rectangle too, or its children could not be
    // laid out inside it.
    platform::EnsureRectTransform(*games);
    // A scene change closes the games the table left open.
    auto* change = games->AddComponent<ChangeControlManager>();
    auto* draws = s.machine->AddComponent<DrawResultProxy>();
    draws->_prefabNameParameter = names;
    draws->_PlayersGroupControl = platform::Ref<PlayersGroupControl>(s.group);
    // A draw's end reaches the seat's fish coins through the bet steps.
    auto* steps = s.machine->AddComponent<FishMachineBetProcessing>();
    steps->_OnPlay.AddPersistentListener(s.proxy, [](FishMachineProxy& p, const ShotResultResponse& r) {
        // A negative count means the answer brings no balance, so the shown coins stay as they
        // are; 0 is passed on.
        if (r.remainFishCoins >= 0) p.ScoreUpdate2(r.clientSeatNumber, static_cast<double>(r.remainFishCoins));
    });
    BuildFishZurav(s, *games, *draws, *steps);
    BuildFishSeventyTwo(s, *games, *draws, *steps, *change);
    BuildFishSeatWeapons(s, *draws, icons, groups);
    SocketIOReceiveData drawRow;
    drawRow._event = kFishDrawResult;
    drawRow._OnDicReceiveData.AddPersistentListener(draws, &DrawResultProxy::ReceiveDrawResultByStart);
    // Joins the socket's receive table, so the event is handled like the table's own ones. The row
    // is moved in and must not be used afterwards.
    s.socket->_OnSocketIOReceiveData.push_back(std::move(drawRow));
    s.proxy->_OnDrawGameDataEvent.AddPersistentListener(draws, &DrawResultProxy::ReceiveOtherInit);

    // ---- the relays of the other seats ----
    for (SocketIOReceiveData& row : s.socket->_OnSocketIOReceiveNotificationData) {
        // Adds a handler to relay rows that already exist; it makes no new ones. A row with
        // another name is left untouched, and a relay whose row is absent stays without a handler.
        if (row._event == "lockTargetAimData")
            row._OnDicReceiveData.AddPersistentListener(s.group, &PlayersGroupControl::ReceiveLockTargetData);
        else if (row._event == "specWeaponFirstAttack")
            row._OnDicReceiveData.AddPersistentListener(s.group, &PlayersGroupControl::ReceiveSpecialWeaponTargetSet);
        else if (row._event == "specWeaponMovingToTarget")
            row._OnDicReceiveData.AddPersistentListener(s.group, &PlayersGroupControl::ReceiveSpecialWeaponPositionSet);
        else if (row._event == "drawResultFinish")
            row._OnDicReceiveData.AddPersistentListener(draws, &DrawResultProxy::ReceiveOtherDrawResultFinish);
    }

    BuildFishLock(s, groups);
    BuildFishExchange(s);

    // ---- the tester's seat switch: shown only while the player holds more than one seat ----
    platform::SceneObject* seatSwitch = s.canvas->CreateChild("PlayerChange");
    FishWeaponsRect(*seatSwitch, {140, 56}, {570, 100});
    auto* switcher = seatSwitch->AddComponent<PlayerChangeController>();
    platform::Button* mainButton = FishWeaponsButton(*seatSwitch, "MainButton", "Seats", {140, 56}, {0, 0});
    platform::SceneObject* list = seatSwitch->CreateChild("List");
    FishWeaponsRect(*list, {140, 240}, {0, -160});
    list->SetActive(false);
    switcher->_mainButton = platform::Ref<platform::SceneObject>(mainButton->sceneObject());
    switcher->_listPanel = platform::Ref<platform::SceneObject>(list);
    for (int seat = 0; seat < 4; ++seat) {
        // Buttons read "Seat 1" to "Seat 4" while the index passed on runs from 0 to 3. They stand
        // at y 90, 30, -30 and -90, which leaves 12 between them at a height of 48.
        platform::Button* b =
            FishWeaponsButton(*list, ("Seat" + std::to_string(seat)).c_str(),
                              ("Seat " + std::to_string(seat + 1)).c_str(), {120, 48}, {0, 90.0f - 60.0f * seat});
        // Pushed in seat order, so a button's place in the list is the seat it stands for.
        switcher->_listChangeButton.emplace_back(b->sceneObject());
        platform::Ref<PlayerChangeController> ref(switcher);
        b->onClick().AddListener([ref, seat] {
            if (ref) ref->ChangeClick(seat);
        });
    }
    // Stays hidden until the switch is initialized by the seat group's event, bound below.
    mainButton->sceneObject()->SetActive(false);
    platform::Ref<PlayerChangeController> switchRef(switcher);
    mainButton->onClick().AddListener([switchRef] {
        if (switchRef) switchRef->OpenButtonList();
    });
    // The proxy changes the controlled seat first, then the list closes; the main button stays for
    // the next change.
    switcher->_OnClickEvent.AddPersistentListener(s.proxy, [list](FishMachineProxy& p, const int32_t& seat) {
        p.ChangeControlSeat(seat);
        list->SetActive(false);
    });
    s.proxy->_OnSeatGroupInit.AddPersistentListener(switcher, &PlayerChangeController::Init);
    // Looks up the two panels by the names their builders gave them. The tapping game's players
    // were bound to this event earlier, so they are stopped before their panel is hidden.
    for (const char* name : {"Zurav", "SeventyTwoTrans"})
        if (platform::Transform* o = games->transform()->Find(name))
            change->_OnChangeScene.AddPersistentListener(o->sceneObject(), FishWeaponsHide);
}

}  // namespace scenes

/*
 * Builds the whole fish table scene in code, registers its builder under the scene's name, and
 * gives the lobby its button to the table. The builder goes from the table's state to the world
 * (pools, edges, cannons), the socket rows, the canvas with its seats and score boards, and last
 * the weapons and backgrounds. This order is needed: each step binds listeners to objects that
 * earlier steps made, and the seats take the cannons that the world step put into a shared list.
 * In play, a server event enters through a socket row, changes the proxy, the seats' group or the
 * path proxy, and goes on from there to the views through their events.
 */
#include "scenes/FishTableScene.h"
#include "scenes/GroupChatScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/SceneLoad.h"
#include "content/ShortCuter.h"
#include "fish/draw/KeepScorePlayer.h"
#include "fish/draw/RewardControl.h"
#include "fish/draw/RewardController.h"
#include "fish/draw/RewardScoreShowController.h"
#include "fish/draw/ScoreGroupControl.h"
#include "fish/net/FishGameEntryProxy.h"
#include "fish/net/FishMachineEntry.h"
#include "fish/net/FishMachineInfoProxy.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/net/NormalErrorManager.h"
#include "fish/seat/BetManager.h"
#include "fish/seat/CannonControl.h"
#include "fish/seat/FishScoreSteps.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/LockTargetManager.h"
#include "fish/seat/LockView.h"
#include "fish/seat/PlayController.h"
#include "fish/seat/Player2DView.h"
#include "fish/seat/PlayerStatusControl.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/seat/PowerCannonControl.h"
#include "fish/seat/PowerCannonManager.h"
#include "fish/seat/RoleControl.h"
#include "fish/table/BulletCollider.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishMachineEventSystem.h"
#include "fish/table/FishSceneMarkers.h"
#include "fish/table/FishTableParameters.h"
#include "fish/table/FishTableTemplates.h"
#include "fish/table/PathProxy.h"
#include "foundation/assets/GameNameParameter.h"
#include "foundation/effects/DynamicEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/GameIdleProxy.h"
#include "net/http/RpcRequester.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketInitializer.h"
#include "net/socket/SocketManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/anim/Timeline.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/VisibilityNotifier2D.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/FishBackgroundsScene.h"
#include "scenes/FishWeaponsScene.h"
#include "scenes/LanguageScenes.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PoolTemplates.h"
#include "scenes/ProfileFriendsScene.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SceneData.h"
#include "social/profile/OtherProfileInfoRequest.h"

namespace scenes {

namespace {

// The address that the exit button hands to ShortCuter when the player leaves the table.
constexpr const char* kFishTableLobbyAddress = "lobby";
// A seat's plate in canvas units. Its three labels each take a third of the height, 40 units, and
// stand at y = 40, 0 and -40, so together they fill the plate exactly; a change of height moves
// them along.
constexpr float kFishSeatWidth = 300.0f;
constexpr float kFishSeatHeight = 120.0f;

// The seats' places on the 1280 × 720 canvas: seats 0 and 1 in the bottom corners, 2 and 3 in the top
// ones, beside the cannons (which stand a third of the way in from each side) rather than over them.
constexpr float kFishSeatPlaces[4][2] = {{-470, -300}, {470, -300}, {470, 300}, {-470, 300}};
// The table's world, in world units: 18 × 11 inside its edges; the cannons stand on the long sides.
constexpr float kFishWorldHalfWidth = 9.0f;
constexpr float kFishWorldHalfHeight = 5.5f;
// One row per seat: x, y and the turn about z in degrees. Seats 2 and 3 are turned by 180 so that
// their muzzles, which lie along the cannon's own up axis, point down into the table. At y = 5 or
// -5 the cannons stand half a unit inside the world's edge.
constexpr float kFishCannonPlaces[4][3] = {{-4, -5, 0}, {4, -5, 0}, {4, 5, 180}, {-4, 5, 180}};
// The fish types of the stand-in's scripts, with their capsules' length and width.
struct FishSceneType {
    // Serves twice, as the name of the fish's pool template and as the name of its sprite, so both
    // must exist under it.
    const char* name;
    // In world units; BuildFishWorld multiplies them by 100 for the sprite's pixels.
    float length, width;
};
// Each row becomes one pool template. Fish03, for example, gets a capsule of 2.6 by 1.2 units and
// under the same measures a sprite of 260 by 120 pixels, so what the player sees and what a bullet
// hits stay the same size.
constexpr FishSceneType kFishSceneTypes[] = {{"Fish01", 1.2f, 0.6f}, {"Fish02", 1.8f, 0.9f}, {"Fish03", 2.6f, 1.2f}};

// Writes whole numbers with grouped thousands, whatever the device's language: 1234567 becomes
// 1,234,567. Coins, bets and score boards all go through here and so look alike.
std::string FishSceneNumber(double value) {
    return platform::FormatDouble(value, "N0", platform::CultureInfo::InvariantCulture());
}

// Makes one centred line of text as wide as the seat and a third of its height. The label comes
// back hidden, so a caller that wants it seen at once must switch it on, as the free-seat caption
// does.
platform::Text* FishSceneLabel(platform::SceneObject& parent, const char* name, float y) {
    platform::SceneObject* object = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setSizeDelta({kFishSeatWidth, kFishSeatHeight / 3});
    rect->setAnchoredPosition({0, y});
    object->SetActive(false);  // shown while a player sits there
    auto* text = object->AddComponent<platform::Text>();
    // With rich text on, markup inside a nickname would be taken as styling instead of being shown
    // as plain letters.
    text->setSupportRichText(false);  // players write their nicknames
    // light on the seat's dark blue, large enough to read across the table
    text->setFontSize(26);
    text->setColor(platform::Color::white());
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    // Long text shrinks from size 26 down to 14 to stay in the label's box; below 14 it shrinks no
    // further.
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(14);
    text->setResizeTextMaxSize(26);
    return text;
}

// Gives a shared pointer to const, so a pool template that captures the table keeps it alive and
// cannot change it. The code that walks a table's rows tests the pointer first and does without
// the rows when it is null.
template <class T>
std::shared_ptr<const T> FishSceneParameter(std::string_view name) {
    return SceneParameter<T>(name);
}

// A small button with a label, on a seat or the canvas.
platform::Button* FishSceneButton(platform::SceneObject& parent, const char* name, const char* label,
                                  platform::Vector2 size, platform::Vector2 at) {
    platform::SceneObject* object = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    auto* button = object->AddComponent<platform::Button>();
    button->setTargetGraphic(object->AddComponent<platform::Image>());
    BuildButtonLabel(*object, label);
    return button;
}

// What one seat is made of: its controller and its companions on the canvas seat, its cannon in the world.
struct FishSeatParts {
    platform::Ref<PlayController> controller;
    // Made by BuildFishWorld, one per seat in seat order, so the place in the vector is the seat's
    // index. BuildFishSeats uses it without a test and therefore has to run after the world
    // stands.
    platform::Ref<FortShoot> fort;
};

// The seats on the canvas: each seat's controller, status control, view, power-cannon answer and figure,
// with its labels (nickname, fish coins, bet) and, for the own seat, its bet buttons.
void BuildFishSeats(platform::SceneObject& canvas, FishMachineProxy& proxy, PlayersGroupControl& group,
                    const std::vector<FishSeatParts>& parts, FishGameEntryProxy& entry, platform::Camera& camera) {
    platform::SceneObject* seats = canvas.CreateChild("Seats");
    platform::EnsureRectTransform(*seats);
    auto statusLooks = FishSceneParameter<CannonStatusParameter>("FishCannonStatusParameter");
    auto levelLooks = FishSceneParameter<NormalCannonLevelParameter>("FishNormalCannonLevelParameter");
    // The index also picks a row of kFishSeatPlaces, which has four. BuildFishWorld makes at most
    // four parts, and that limit is what keeps this loop in range.
    for (size_t i = 0; i < parts.size(); ++i) {
        platform::SceneObject* seat = seats->CreateChild("Seat" + std::to_string(i));
        platform::RectTransform* rect = platform::EnsureRectTransform(*seat);
        rect->setSizeDelta({kFishSeatWidth, kFishSeatHeight});
        rect->setAnchoredPosition({kFishSeatPlaces[i][0], kFishSeatPlaces[i][1]});
        auto* plate = seat->AddComponent<platform::Image>();
        plate->setColor(platform::Color::FromBytes(20, 60, 110));
        // A tap on a seat asks for its player's profile (another player's opens over the table; an empty
        // seat gives nothing).
        auto* profile = seat->AddComponent<platform::Button>();
        profile->setTargetGraphic(plate);
        // The click handlers hold a Ref and test it before use, not a bare pointer, so a tap that
        // comes after the group is gone does nothing.
        platform::Ref<PlayersGroupControl> groupRef(&group);
        profile->onClick().AddListener([groupRef, i] {
            if (groupRef) groupRef->ProfileOpen(static_cast<int32_t>(i));
        });
        FortShoot* fort = parts[i].fort.get();

        auto* controller = seat->AddComponent<PlayController>();
        controller->_seatIndex = static_cast<int32_t>(i);
        controller->_SeatDirectType = i < 2 ? 0 : 1;  // seats 0 and 1 at the bottom, 2 and 3 at the top
        controller->_groupControl = platform::Ref<PlayersGroupControl>(&group);
        controller->_entryProxy = platform::Ref<FishGameEntryProxy>(&entry);
        controller->_fortShoot = platform::Ref<FortShoot>(fort);
        // The turning part goes to the controller here and to the status control as _cannonRoot
        // below. Both must get the same one: a cannon standing under it then turns whenever the
        // controller turns the part.
        controller->_controlTransform = platform::Ref<platform::Transform>(fort->RotateRoot());
        controller->UGUICanvas = platform::Ref<platform::Transform>(canvas.transform());
        controller->mainCamera = platform::Ref<platform::Camera>(&camera);
        // A catch's coins fly to the seat's cannon.
        controller->_rewardRoot = platform::Ref<platform::Transform>(fort->transform());
        controller->_rewardTargetRoots = {platform::Ref<platform::Transform>(fort->transform())};
        controller->_activityRewardRoot = platform::Ref<platform::Transform>(fort->transform());
        // Five shots a second at most; normal cannons are never forced, special weapons after 30 idle seconds.
        controller->_FortSetting = {FortSetting{FortShoot::FortType::NormalType, 0.2f, 30.0f, 5.0f, 0}};
        // Controller and cannon point at each other. The cannon was made first, in BuildFishWorld,
        // when there was no controller yet, so its half of the link is set here.
        fort->_PlayController = platform::Ref<PlayController>(controller);
        // The event list is indexed by the enum's value. The number that the event carries is not
        // needed, because the listener is bound to this seat's own cannon.
        controller->_EventList[static_cast<size_t>(FishMachineEventEnum::Shoot)]._OnEvent.AddPersistentListener(
            fort, [](FortShoot& f, const int32_t&) { f.DoClickFire(); });
        controller->_EventList[static_cast<size_t>(FishMachineEventEnum::AutoShoot)]._OnEvent.AddPersistentListener(
            fort, [](FortShoot& f, const int32_t&) { f.DoAutoFire(); });
        // The direction crosses the proxy as a number, 1 for up and 0 for down. The listener of
        // _OnBetClick in BuildFishTable turns such a number back into a bool for BetManager, so
        // both ends must keep to this meaning.
        controller->_OnBetChangeClick.AddPersistentListener(
            &proxy, [](FishMachineProxy& p, const int32_t& s, const bool& up) { p.ClickAddBetValue(s, up ? 1 : 0); });

        auto* status = seat->AddComponent<PlayerStatusControl>();
        status->_cannonStatusParameter = statusLooks;
        status->_cannonNormalParameter = levelLooks;
        status->_cannonRoot = platform::Ref<platform::Transform>(fort->RotateRoot());
        status->_playController = platform::Ref<PlayController>(controller);
        controller->_PlayerStatusControl = platform::Ref<PlayerStatusControl>(status);

        auto* view = seat->AddComponent<Player2DView>();
        view->_playController = platform::Ref<PlayController>(controller);
        view->_fortShoot = platform::Ref<FortShoot>(fort);
        controller->_Player2DControl = platform::Ref<Player2DView>(view);
        // The last argument is true for the seats on the right half of the canvas, where x is
        // above zero: seats 1 and 2.
        BuildSeatCannedPlayer(*seat, *view, kFishSeatPlaces[i][0] > 0);

        auto* power = seat->AddComponent<PowerCannonControl>();
        power->_fortShoot = platform::Ref<FortShoot>(fort);
        controller->_PowerCannonControl = platform::Ref<PowerCannonControl>(power);
        auto* role = seat->AddComponent<RoleControl>();
        role->_RoleRoot = platform::Ref<platform::Transform>(seat->transform());
        controller->_RoleController = platform::Ref<RoleControl>(role);
        // Added once per turn of the loop, so the group's list runs in seat order like the parts
        // and the score anchors. Skipping a seat here would shift the ones after it.
        group._PlayControlList.emplace_back(controller);

        platform::Text* nickname = FishSceneLabel(*seat, "Nickname", kFishSeatHeight / 3);
        platform::Text* coins = FishSceneLabel(*seat, "FishCoins", 0);
        platform::Text* bet = FishSceneLabel(*seat, "Bet", -kFishSeatHeight / 3);
        // a long nickname ends in "..." rather than lose its end past the seat
        view->_OnName.AddPersistentListener(nickname, &panel_widgets::SetOnOneLine);
        auto showCoins = [](platform::Text& t, const double& v) { t.setText(FishSceneNumber(v)); };
        view->_OnScoreModifyDouble.AddPersistentListener(coins, showCoins);
        // The bet arrives as a 64-bit integer and is cast because FishSceneNumber takes a double.
        // Whole numbers stay exact in a double up to 2 to the power of 53, far more digits than
        // the label can show legibly.
        view->_OnBet.AddPersistentListener(
            bet, [](platform::Text& t, const int64_t& v) { t.setText(FishSceneNumber(static_cast<double>(v))); });
        // A seat shows its labels while a player sits there, and nothing while it is empty.
        for (platform::Text* label : {nickname, coins, bet}) {
            view->_OnSeatUsing.AddPersistentListener(label->sceneObject(),
                                                     [](platform::SceneObject& o) { o.SetActive(true); });
            view->_OnSeatEmpty.AddPersistentListener(label->sceneObject(),
                                                     [](platform::SceneObject& o) { o.SetActive(false); });
            // Hiding alone would keep the last player's text, and the label would show it again
            // when the next player sits down, until the new values arrive.
            view->_OnSeatEmpty.AddPersistentListener(label, [](platform::Text& t) { t.setText(""); });
        }
        // An empty seat says so; the caption leaves when a player sits there.
        platform::Text* free = FishSceneLabel(*seat, "FreeSeat", 0);
        free->setText("Free seat");
        free->setColor(platform::Color::FromBytes(150, 180, 210));
        // FishSceneLabel hands its label over hidden, but a new seat has no player yet, so the
        // caption is switched on by hand. Its two listeners below do the reverse of those on the
        // player's labels, so caption and labels take turns.
        free->sceneObject()->SetActive(true);
        FetchCaption(*free->sceneObject(), "fishFreeSeat");
        view->_OnSeatUsing.AddPersistentListener(free->sceneObject(),
                                                 [](platform::SceneObject& o) { o.SetActive(false); });
        view->_OnSeatEmpty.AddPersistentListener(free->sceneObject(),
                                                 [](platform::SceneObject& o) { o.SetActive(true); });
        // The bet buttons stand on the own seat only.
        platform::Button* up =
            FishSceneButton(*seat, "BetUpButton", "+", {56, 36}, {kFishSeatWidth / 2 - 32, -kFishSeatHeight / 3});
        // The two buttons mirror each other at x = 118 and -118. With a width of 56 each spans 90
        // to 146 from the middle and ends 4 units inside the plate; y is -40, the line of the bet
        // label, whose centred number stands between them.
        platform::Button* down =
            FishSceneButton(*seat, "BetDownButton", "-", {56, 36}, {-kFishSeatWidth / 2 + 32, -kFishSeatHeight / 3});
        platform::Ref<PlayController> self(controller);
        up->onClick().AddListener([self] {
            if (self) self->ClickBetChange(true);
        });
        down->onClick().AddListener([self] {
            if (self) self->ClickBetChange(false);
        });
        // Both start hidden because the own seat is not known until the seat's init event comes.
        // The event for other players' seats hides them again, which matters when a seat that was
        // the own one passes to somebody else.
        for (platform::Button* b : {up, down}) {
            b->sceneObject()->SetActive(false);
            view->_OnSelfSeatInit.AddPersistentListener(b->sceneObject(),
                                                        [](platform::SceneObject& o) { o.SetActive(true); });
            view->_OnOthersSeatInit.AddPersistentListener(b->sceneObject(),
                                                          [](platform::SceneObject& o) { o.SetActive(false); });
        }
    }
}

// The table's world: the pools of paths, fish, bullets and nets; the path proxy that the directors and
// their fish stand under; the table's edges; each seat's cannon.
// The cannons' animations: a shot and a catch play and return; a cannon that gives way fades out and goes
// back to its pool.
const std::shared_ptr<platform::AnimatorController>& FishCannonAnimator() {
    // The function-local static is built at the first call and shared by each cannon afterwards.
    // The triggers act from any state, so a shot can cut into a catch. Fire lasts 0.1 seconds,
    // half of the 0.2 seconds between two shots, so the cannon is back in Idle before the next
    // one. FadeOut has no way back: its event at 0.2 seconds, the state's end, calls Remove.
    static const std::shared_ptr<platform::AnimatorController> controller =
        platform::AnimatorController::FromJsonText(R"({
        "name": "Cannon",
        "parameters": [{"name": "Fire", "type": "Trigger"}, {"name": "Catch", "type": "Trigger"},
                       {"name": "FadeOut", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Idle", "length": 1, "loop": true},
                               {"name": "Fire", "length": 0.1, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
                               {"name": "Catch", "length": 0.2, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
                               {"name": "FadeOut", "length": 0.2, "events": [{"time": 0.2, "function": "Remove"}]}],
                    "anyState": [{"to": "Fire", "conditions": [{"parameter": "Fire", "mode": "If"}]},
                                 {"to": "Catch", "conditions": [{"parameter": "Catch", "mode": "If"}]},
                                 {"to": "FadeOut", "conditions": [{"parameter": "FadeOut", "mode": "If"}]}]}]
    })");
    return controller;
}

// The lock animation: the lock ring while the cannon locks, the sight on the locked fish, and the firing
// state while the lock's shots are answered.
const std::shared_ptr<platform::AnimatorController>& FishLockViewAnimator() {
    // Fire is a number that holds its value, not a trigger: the view stays in Firing while it is 1
    // and goes back to Idle when it is 0. Another value starts no transition and leaves the view
    // in its present state.
    static const std::shared_ptr<platform::AnimatorController> controller =
        platform::AnimatorController::FromJsonText(R"({
        "name": "LockView",
        "parameters": [{"name": "Fire", "type": "Int"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Idle", "length": 1, "loop": true,
                                "transitions": [{"to": "Firing", "conditions": [{"parameter": "Fire", "mode": "Equals", "threshold": 1}]}]},
                               {"name": "Firing", "length": 0.3, "loop": true,
                                "transitions": [{"to": "Idle", "conditions": [{"parameter": "Fire", "mode": "Equals", "threshold": 0}]}]}]}]
    })");
    return controller;
}

// Both ranges include their ends, so 104 and 171 are lock cannons while 105 and 170 are not. The
// answer decides whether a cannon template gets a lock view; a new locking status outside these
// ranges would get a cannon without ring, sight and LockTargetControl.
bool FishIsLockCannon(PlayerStatusControl::FortStatus status) {
    const int32_t v = static_cast<int32_t>(status);
    return (v >= 101 && v <= 104) || (v >= 171 && v <= 174);
}

// Adds a child with the animated view, its ring and its sight, and puts the control on the cannon
// object itself. The view's events drive the two sprites, and the cannon's own events switch the
// lock on and off, so the caller has nothing to wire.
void BuildFishLockView(platform::SceneObject& cannonObject, CannonControl& cannon) {
    platform::SceneObject* viewObject = cannonObject.CreateChild("LockView");
    auto* animator = viewObject->AddComponent<platform::Animator>();
    animator->setRuntimeAnimatorController(FishLockViewAnimator());
    auto* view = viewObject->AddComponent<LockView>();
    view->_animator = platform::Ref<platform::Animator>(animator);
    platform::SceneObject* ring = viewObject->CreateChild("LockRing");
    ring->AddComponent<platform::SpriteRenderer>()->sprite = platform::Sprite::Create("Lock_Ring", 110, 110);
    // Ring and sight start hidden; a freshly mounted cannon shows neither until the view's events
    // ask for them.
    ring->SetActive(false);
    platform::SceneObject* sight = viewObject->CreateChild("Sight");
    sight->AddComponent<platform::SpriteRenderer>()->sprite = platform::Sprite::Create("Lock_Sight", 50, 50);
    sight->SetActive(false);
    auto* control = cannonObject.AddComponent<LockTargetControl>();
    control->_lockView = platform::Ref<LockView>(view);
    // The ring follows the bool that the event carries and not the event's name, which is why one
    // loop can bind the same listener to both events.
    for (BoolEvent* shown : {&view->_OnLockTargetOn, &view->_OnLockTargetOff})
        shown->AddPersistentListener(ring, [](platform::SceneObject& o, bool on) { o.SetActive(on); });
    // Here the bool is ignored on purpose: once the lock goes off the sight disappears in either
    // case, and it takes a new target to bring it back.
    view->_OnLockTargetOff.AddPersistentListener(sight, [](platform::SceneObject& o, bool) { o.SetActive(false); });
    // The sight stands on the locked fish.
    view->_OnTargetSet.AddPersistentListener(sight, [](platform::SceneObject& o, platform::Transform* target) {
        // A null target means that nothing is locked, and it hides the sight. Otherwise the fish's
        // position is copied at this moment; the sight is no child of the fish, so this listener
        // moves it again only when the event comes again.
        o.SetActive(target != nullptr);
        if (target) o.transform()->setPosition(target->position());
    });
    // Mounted, the cannon locks; given back, it stops.
    cannon._OnInit.AddPersistentListener(view, [](LockView& v) { v.IsLockMode(true); });
    cannon._OnResetCannon.AddPersistentListener(control, [](LockTargetControl& c) {
        // The lock's firing ends first, then the view leaves lock mode. The cannon goes back to a
        // pool and can be mounted again, so a lock left on here would still be there at its next
        // use.
        c.LockTargetFireEnd();
        if (c._lockView) c._lockView->IsLockMode(false);
    });
}

// One cannon template per look of the status table: its look's sprite turns with the seat's turning part,
// its barrel pointing the way it fires.
void AddFishCannonTemplates(platform::Transform* pool, const CannonStatusParameter* looks) {
    // Without a status table there are no looks to build, and the pool simply gets no cannon
    // templates from here.
    if (!looks) return;
    for (const CannonStatusType& row : looks->_CannonType) {
        // The special weapons' cannons are built with the weapons.
        if (row._PrefabName.empty() || static_cast<int32_t>(row._status) >= 200) continue;
        // Status and name are copied out of the row, so the builder below holds its own values and
        // does not depend on how long the table lives.
        PlayerStatusControl::FortStatus status = row._status;
        std::string name = row._PrefabName;
        scenes::AddPoolTemplate(pool, name, [status, name](platform::SceneObject& o) {
            CannonControl* cannon = BuildFishCannonLook(o, name, 80, 130, status, FishCannonAnimator());
            // A row with status 103 gets the lock view on top of its look, one with status 105
            // just the look. Rows from 200 up have already been skipped and do not reach this
            // test.
            if (FishIsLockCannon(status)) BuildFishLockView(o, *cannon);
        });
    }
}

// A score board: its kept win counts up beside the seat, and when its animation ends the win is released.
const std::shared_ptr<platform::AnimatorController>& FishScoreBoardAnimator() {
    // The board's life is a timetable of two seconds: the start value at 0, the kept win at 0.05,
    // the end at 2. PlayEnd is listed before RemoveItem at the same time; keep that order, because
    // the end is what releases the win and the board should still stand for it. The functions are
    // named by text, so a renamed handler must be renamed here as well.
    static const std::shared_ptr<platform::AnimatorController> controller =
        platform::AnimatorController::FromJsonText(R"({
        "name": "ScoreBoard",
        "layers": [{"name": "Base Layer", "defaultState": "Play",
                    "states": [{"name": "Play", "length": 2,
                                "events": [{"time": 0, "function": "SetInitScore"},
                                           {"time": 0.05, "function": "SetKeepScore"},
                                           {"time": 2, "function": "PlayEnd"},
                                           {"time": 2, "function": "RemoveItem"}]}]}]
    })");
    return controller;
}

// Builds the plate, its number and the animation, and lets KeepScorePlayer feed the text. The
// finish control comes in as a Ref, so a board that ends after the control is gone just ends
// without releasing anything.
void BuildFishScoreBoard(platform::SceneObject& o, platform::Ref<FishScoreFinishControl> finish) {
    platform::RectTransform* rect = platform::EnsureRectTransform(o);
    rect->setSizeDelta({200, 56});
    o.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(200, 150, 20, 230));
    platform::SceneObject* amount = o.CreateChild("Score");
    platform::EnsureRectTransform(*amount)->setSizeDelta({200, 56});
    auto* text = amount->AddComponent<platform::Text>();
    text->setFontSize(30);
    text->setColor(platform::Color::FromBytes(40, 30, 10));  // dark on the board's gold
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    o.AddComponent<platform::Animator>()->setRuntimeAnimatorController(FishScoreBoardAnimator());
    auto* player = o.AddComponent<KeepScorePlayer>();
    auto show = [](platform::Text& t, const int64_t& v) { t.setText(FishSceneNumber(static_cast<double>(v))); };
    player->_OnScore.AddPersistentListener(text, show);
    // The running count uses the same lambda as the plain score, so the number does not change its
    // format between counting and standing still.
    player->_OnScorePlay.AddPersistentListener(text, show);
    // The board's end picks the key of the kept win it releases.
    player->_OnResponseEnd.AddPersistentListener(player, [finish](KeepScorePlayer&, const ShotResultResponse& r) {
        // This closes the circle of a win: DoFinishResponse leads to the finish events that
        // BuildFishTable binds, and those end the kept win in ScoreGroupControl and finish the
        // response in FishScoreStepControl.
        if (finish) finish->DoFinishResponse(r);
    });
}

// A coin that flies from the caught fish to the seat's cannon and is gone when it arrives.
void BuildFishRewardCoin(platform::SceneObject& o) {
    o.AddComponent<platform::SpriteRenderer>()->sprite = platform::Sprite::Create("Win_Coin_L", 50, 50);
    o.AddComponent<platform::Animator>();
    auto* flying = o.AddComponent<DynamicEffect>();
    // The flight takes 0.8 seconds whatever the distance, so a coin from a far fish flies faster
    // than one from a near fish.
    flying->setSpendTime(0.8f);
    auto* reward = o.AddComponent<RewardControl>();
    reward->_dynamicEffect = platform::Ref<DynamicEffect>(flying);
    flying->_OnMoveStop.AddPersistentListener(reward, [](RewardControl& r) {
        // The reward is finished before the coin is despawned. After Despawn the object belongs to
        // its pool and may be handed out again, so nothing should be done with it later than that.
        r.FinishGet();
        if (auto* e = r.GetComponent<DynamicEffect>()) e->Despawn();
    });
}

// Makes the pools, the camera, the edges and the cannons. It returns the path proxy, hands the
// camera out through cameraOut and appends one entry per cannon to parts. The proxy's object must
// already carry the FishScoreFinishControl and the proxy its prefab name parameter, because both
// are read here and passed on to the score boards and cannons.
PathProxy* BuildFishWorld(FishMachineProxy& proxy, PlayersGroupControl& group, std::vector<FishSeatParts>& parts,
                          platform::Camera*& cameraOut) {
    platform::SceneObject* poolObject = platform::SceneObject::Create("FishPool");
    poolObject->AddComponent<GameObjectPool>();
    scenes::AddPoolTemplate(poolObject->transform(), PathProxy::kPathDirectorTemplate,
                            fish_templates::BuildPathDirector);
    for (const FishSceneType& type : kFishSceneTypes) {
        FishSceneType t = type;
        scenes::AddPoolTemplate(poolObject->transform(), t.name, [t](platform::SceneObject& o) {
            fish_templates::BuildFish(o, t.length, t.width);
            // the fish's look: its type's sprite over its capsule (100 pixels to a unit)
            o.AddComponent<platform::SpriteRenderer>()->sprite =
                platform::Sprite::Create(t.name, t.length * 100.0f, t.width * 100.0f);
            // A dying fish plays its death, whose end hands it back to the pool.
            AddFishBodyAnimator(o, false);
        });
    }
    // the nets open under their own root, each seat's bullet in its seat's colours
    platform::Ref<platform::Transform> nets(platform::SceneObject::Create("FishNets")->transform());
    // The bullet template below captures this shared pointer and so keeps the table alive; the net
    // templates further down read their names from the same table.
    std::shared_ptr<const BulletsParameter> looks = FishSceneParameter<BulletsParameter>("FishBulletsParameter");
    scenes::AddPoolTemplate(poolObject->transform(), "Bullet_Normal", [nets, looks](platform::SceneObject& o) {
        // Has to come first: the BulletCollider and its image, which the next lines use without a
        // test, are there only once this builder has run.
        fish_templates::BuildNormalBullet(o);
        auto* bullet = o.GetComponent<BulletCollider>();
        bullet->_bulletImage->sprite = platform::Sprite::Create("Bullet_Normal", 40, 40);
        bullet->_bulletParameter = looks;
        // Despite its name this is the root under which the nets open. Flying bullets stand under
        // the object "Bullets", which each FortShoot gets as a _BulletRoot of its own.
        bullet->_bulletRoot = nets;
    });
    // The bare pointer is good for this call only: the temporary shared pointer behind get() lives
    // until the statement ends, and AddFishCannonTemplates keeps copies of the rows' values, not
    // the pointer.
    AddFishCannonTemplates(poolObject->transform(),
                           FishSceneParameter<CannonStatusParameter>("FishCannonStatusParameter").get());
    platform::Ref<FishScoreFinishControl> finish(proxy.GetComponent<FishScoreFinishControl>());
    scenes::AddPoolTemplate(poolObject->transform(), "ScoreBoardNormal",
                            [finish](platform::SceneObject& o) { BuildFishScoreBoard(o, finish); });
    platform::SceneObject* effects = platform::SceneObject::Create("EffectPool");
    effects->AddComponent<EffectPool>();
    scenes::AddPoolTemplate(effects->transform(), "Win_Coin_L", BuildFishRewardCoin);
    // Collects each net name once, the default net first. Rows named A, empty, A and B would give
    // the default, A and B. The default is there even when the table is missing, so a bullet has
    // at least that net to open.
    std::vector<std::string> netNames{BulletCollider::kBulletDefaultNet};
    if (looks)
        for (const NetType& row : looks->_bulletNet)
            if (!row._netName.empty() && std::find(netNames.begin(), netNames.end(), row._netName) == netNames.end())
                netNames.push_back(row._netName);
    for (const std::string& name : netNames)
        scenes::AddPoolTemplate(effects->transform(), name, fish_templates::BuildNet);
    // Turns a timeline's name into its packaged file, so "Path01" would be read from
    // timelines/Path01.json. When there is no such JSON object the loader gives null, and whoever
    // calls it has to expect that.
    proxy._timelineLoader = [](const std::string& name) -> std::shared_ptr<platform::TimelineAsset> {
        std::optional<platform::Json> json = PackagedJsonObject("timelines/" + name + ".json");
        return json ? platform::TimelineAsset::FromJson(*json) : nullptr;
    };

    platform::SceneObject* world = platform::SceneObject::Create("FishWorld");
    // The camera that sees the table: its whole height and a little more, the canvas drawn over it.
    platform::SceneObject* eye = platform::SceneObject::Create("FishCamera");
    // The table lies in the plane z = 0, and the camera stands 10 units in front of it; at z = 0
    // itself it would be in the plane it has to show.
    eye->transform()->setPosition({0, 0, -10});
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->setOrthographic(true);
    // The orthographic size is half the visible height: 5.5 + 0.5 = 6, so 12 units are seen for a
    // table of 11. On a 16 to 9 screen the half width is then about 10.7, which is more than the
    // table's 9.
    camera->setOrthographicSize(kFishWorldHalfHeight + 0.5f);
    cameraOut = camera;
    // The bounds are those of the table, 18 by 11, and not the slightly larger ones of the camera.
    // A fish therefore counts as out of view when it leaves the table, even though the camera
    // shows a strip beyond it.
    platform::VisibilityNotifier2D::SetView(
        platform::Bounds2D{{-kFishWorldHalfWidth, -kFishWorldHalfHeight}, {kFishWorldHalfWidth, kFishWorldHalfHeight}});
    auto* path = world->CreateChild("PathProxy")->AddComponent<PathProxy>();
    path->_DirectorRoot = platform::Ref<platform::Transform>(path->transform());
    path->_DeadPlayRoot = platform::Ref<platform::Transform>(world->CreateChild("DeadFish")->transform());
    struct Edge {
        const char* name;
        // Left and right share one tag, top and bottom the other, so a check by tag tells the axis
        // of the edge and not its side.
        const char* tag;
        // Centre and full size of the edge's box.
        float x, y, w, h;
    };
    // Each edge is one unit thick and lies wholly outside the table. The left one has its centre
    // at -9.5 and so spans -10 to -9, with its inner face on the limit. Lengths are 2 more than
    // the table's, 13 and 20, so the boxes overlap at the corners and leave no gap there.
    const float w = kFishWorldHalfWidth, h = kFishWorldHalfHeight;
    for (const Edge& e : {Edge{"EdgeLeft", "BoundaryRightLeft", -w - 0.5f, 0, 1, 2 * h + 2},
                          Edge{"EdgeRight", "BoundaryRightLeft", w + 0.5f, 0, 1, 2 * h + 2},
                          Edge{"EdgeTop", "BoundaryUpDown", 0, h + 0.5f, 2 * w + 2, 1},
                          Edge{"EdgeBottom", "BoundaryUpDown", 0, -h - 0.5f, 2 * w + 2, 1}}) {
        platform::SceneObject* edge = world->CreateChild(e.name);
        edge->setTag(e.tag);
        edge->transform()->setPosition({e.x, e.y, 0});
        edge->AddComponent<platform::BoxCollider2D>()->setSize({e.w, e.h});
        edge->AddComponent<Done_DestroyByBoundary>();
    }
    platform::SceneObject* bullets = world->CreateChild("Bullets");
    // The limit of four belongs to kFishCannonPlaces and kFishSeatPlaces, which have four rows
    // each. The player count is read once, while the scene is built; the number of cannons made
    // here also decides how many seats and score anchors the canvas gets.
    for (int i = 0; i < proxy.PlayerMaxCount() && i < 4; ++i) {
        platform::SceneObject* cannon = world->CreateChild("FortShoot" + std::to_string(i));
        cannon->transform()->setPosition({kFishCannonPlaces[i][0], kFishCannonPlaces[i][1], 0});
        cannon->transform()->setRotation(platform::Quaternion::Euler(0, 0, kFishCannonPlaces[i][2]));
        auto* fort = cannon->AddComponent<FortShoot>();
        cannon->AddComponent<FrotTargetSystem>();
        fort->_seatIndex = i;
        // the turning part: the seat's mounted cannon stands under it
        platform::SceneObject* rotate = cannon->CreateChild("Rotate");
        platform::SceneObject* muzzle = rotate->CreateChild("Muzzle");
        // The muzzle lies 0.8 units up the turning part. For seat 2, at (4, 5) and turned by 180
        // degrees, that is (4, 4.2), inside the table.
        muzzle->transform()->setLocalPosition({0, 0.8f, 0});
        fort->_RotateRoot = platform::Ref<platform::Transform>(rotate->transform());
        fort->_BulletStartRoot = platform::Ref<platform::Transform>(muzzle->transform());
        // The fire effect starts at the muzzle as well. This line copies the Ref, so it has to
        // follow the one that sets _BulletStartRoot.
        fort->_FireRoot = fort->_BulletStartRoot;
        // All seats share one root that does not move. Bullets parented to the turning part would
        // swing along with the cannon after they had left it.
        fort->_BulletRoot = platform::Ref<platform::Transform>(bullets->transform());
        fort->_TitleRoot = platform::Ref<platform::Transform>(cannon->transform());
        fort->_prefabNameParameter = proxy._prefabNameParameter;
        fort->_playersGroupControl = platform::Ref<PlayersGroupControl>(&group);
        parts.push_back(FishSeatParts{{}, platform::Ref<FortShoot>(fort)});
    }
    return path;
}

// One receive row bound to a handler of a component.
template <class C>
void FishReceiveRow(SocketIOManager& socket, const char* event, C* target, void (C::*handler)(const platform::Json&)) {
    // Binds just the event's data. Rows that also need an answer for errors or empty data, or more
    // than one listener, are put together by hand in BuildFishTable. C is deduced from both target
    // and handler, so the handler must be declared by the target's own class, not by a base of it.
    SocketIOReceiveData row;
    row._event = event;
    row._OnDicReceiveData.AddPersistentListener(target, handler);
    socket._OnSocketIOReceiveData.push_back(std::move(row));
}

void BuildFishTable(platform::Scene& scene) {
    BuildSceneChangeKit(scene);

    // ---- the table state ----
    platform::SceneObject* machine = platform::SceneObject::Create("FishMachineProxy");
    platform::SceneObject* group = machine->CreateChild("PlayersGroupControl");
    auto* seatsGroup = group->AddComponent<PlayersGroupControl>();
    auto* proxy = machine->AddComponent<FishMachineProxy>();
    proxy->_GameId = "9101";
    proxy->_groupControl = platform::Ref<PlayersGroupControl>(seatsGroup);
    proxy->_prefabNameParameter = FishSceneParameter<PrefabNameParameter>("FishPrefabNameParameter");
    proxy->_directorParameter = FishSceneParameter<DirectorParameter>("FishDirectorParameter");
    auto* info = machine->AddComponent<FishMachineInfoProxy>();
    proxy->_FishMachineInfoEvent.AddPersistentListener(info, &FishMachineInfoProxy::SetFishMachineInfo);
    // Has to be on the machine object before the canvas is built, since that part fetches it with
    // GetComponent and binds to it without a test.
    machine->AddComponent<FishMachineEventSystem>();
    platform::SceneObject* lockTargets = platform::SceneObject::Create("LockTargetManager");
    lockTargets->AddComponent<LockTargetManager>();
    lockTargets->AddComponent<DrawCircle>();
    auto* power = platform::SceneObject::Create("PowerCannonManager")->AddComponent<PowerCannonManager>();

    auto* scores = group->AddComponent<ScoreGroupControl>();
    // Results in play, and the key by which each one's score board ends.
    auto* steps = machine->AddComponent<FishScoreStepControl>();
    machine->AddComponent<ResponseController>();
    auto* finish = machine->AddComponent<FishScoreFinishControl>();
    finish->_OnScoreFinishBySpinIdEvent.AddPersistentListener(scores, &ScoreGroupControl::ScoreBoardPlayEndBySpinId);
    finish->_OnScoreFinishByCheckIdEvent.AddPersistentListener(scores, &ScoreGroupControl::ScoreBoardPlayEndByFishId);
    finish->_OnScoreFinishByFishIdEvent.AddPersistentListener(scores, &ScoreGroupControl::ScoreBoardPlayEndByFishId);
    // Whichever key ends a win, its response must also be finished in the step control. A further
    // finish event would have to join this list, or its responses would stay open there.
    for (ShootingResponseEvent* ended : {&finish->_OnScoreFinishBySpinIdEvent, &finish->_OnScoreFinishByCheckIdEvent,
                                         &finish->_OnScoreFinishByFishIdEvent})
        ended->AddPersistentListener(steps, &FishScoreStepControl::FinishResponse);
    seatsGroup->_ScoreGroupControl = platform::Ref<ScoreGroupControl>(scores);
    seatsGroup->_specialWeaponParameter = proxy->_prefabNameParameter;
    // Taken by reference: a listener added to a copy of the ledger would be lost with the copy.
    // Only the ledgers already in the list are bound, each so that a changed score makes the proxy
    // update that seat.
    for (ScoreController& ledger : scores->_ScoreControlList)
        ledger._OnScoreUpdate.AddPersistentListener(
            proxy, [](FishMachineProxy& p, const int32_t& seat) { p.ScoreUpdate(seat); });
    proxy->_OnPlayerKeepReset.AddPersistentListener(
        scores, [](ScoreGroupControl& s, const int32_t& seat) { s.RemoveKeepItem(seat); });

    std::vector<FishSeatParts> seatParts;
    platform::Camera* camera = nullptr;
    // Fills seatParts and camera, which BuildFishSeats and the weapons use later. It must come
    // after the finish control and the name parameter above, because the world reads both.
    PathProxy* path = BuildFishWorld(*proxy, *seatsGroup, seatParts, camera);
    proxy->_OnMainShootingResponse.AddPersistentListener(proxy, &FishMachineProxy::FishStatusChange);

    // ---- the seat log-in ----
    auto* entry = platform::SceneObject::Create("FishGameEntryProxy")->AddComponent<FishGameEntryProxy>();

    // ---- seats and bets ----
    auto* bets = machine->AddComponent<BetManager>();
    proxy->_OnBetListInit.AddPersistentListener(bets, &BetManager::BetListSet);
    proxy->_OnBetInit.AddPersistentListener(bets, &BetManager::BetInit);
    proxy->_OnBetClick.AddPersistentListener(
        bets, [](BetManager& b, const int32_t& seat, const UseBetData& data, const int32_t& isAdd) {
            b.BetValueChange(seat, data, isAdd != 0);
        });
    // A bet goes round in a circle: the proxy passes the click to BetManager, whose update comes
    // back to the proxy and then to the seats' group. The proxy is bound first, so its bet data
    // are already new when the group reacts.
    bets->_OnBetUpdate.AddPersistentListener(proxy, &FishMachineProxy::UpdateBetData);
    bets->_OnBetUpdate.AddPersistentListener(seatsGroup, &PlayersGroupControl::BetUpdate);
    bets->_OnPowerBetUpdate.AddPersistentListener(proxy, &FishMachineProxy::GetPowerBetValueEvent);
    proxy->_OnSeatGroupInit.AddPersistentListener(seatsGroup, [](PlayersGroupControl& g) {
        // The seats are set up before the group is marked ready; the other way round, something
        // waiting for that mark could meet seats without their data.
        g.AllSeatInit();
        g.IsPlayersReady(true);
    });
    proxy->_OnPlayerSingleSeatInit.AddPersistentListener(seatsGroup, &PlayersGroupControl::PlayerSeatDataSet);
    proxy->_OnSeatHoldInit.AddPersistentListener(seatsGroup, &PlayersGroupControl::SetPlayerGroupHoldList);
    proxy->_OnScoreUpdateDouble.AddPersistentListener(seatsGroup, &PlayersGroupControl::ScoreUpdate);
    // A seat whose player left shows nothing and loses its cannon.
    proxy->_OnOtherPlayerLeave.AddPersistentListener(seatsGroup, [](PlayersGroupControl& g, const int32_t& seat) {
        // The cannon goes first, then an empty player record takes the place of the one who left.
        // With the record alone the cannon would stay mounted at a seat without a player.
        g.FortCannotReset(seat);
        g.PlayerSeatDataSet(FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->OwnerFortIndex() : 0, seat,
                            FishMachinePlayerInfo{});
    });
    proxy->_OnPowerCannonInit.AddPersistentListener(power, &PowerCannonManager::PowerCannonInit);

    // ---- the socket service ----
    platform::SceneObject* socketObject = platform::SceneObject::Create("SocketIOManager");
    auto* socket = socketObject->AddComponent<SocketIOManager>();
    socket->_BuildVersion = BuildVersion::BuildGlixServerVersion;
    platform::SceneObject* connection = socketObject->CreateChild("Connection");
    connection->AddComponent<socket_io::SocketManager>();
    connection->AddComponent<socket_io::SocketInitializer>();
    socket->_OnServerTimeOffset.AddPersistentListener(proxy, &FishMachineProxy::SetServerTimeStampDiff);
    socket->_OnSocketConnectResult.AddPersistentListener(entry, [](FishGameEntryProxy& e, const std::string&) {
        // The connection is marked as standing before the log-in starts. The text that comes with
        // the result is not used.
        e.IsConnect(true);
        e.StartConnect();
    });
    auto* errors = socketObject->AddComponent<NormalErrorManager>();
    socket->_OnNormalError.AddPersistentListener(errors, [](NormalErrorManager& m, const platform::Json& envelope) {
        // The requester is looked up when an error arrives, not while the scene is built, and
        // again at each later error as long as none was found. It therefore does not matter
        // whether ShortCuter has its scene loader ready at this point.
        if (!m._RpcRequester && ShortCuter::IsExist() && ShortCuter::Instance()->_SceneLoad)
            m._RpcRequester = ShortCuter::Instance()->_SceneLoad->_rpc;
        m.ReceiveNormalSocketError(envelope);
    });
    socket->_OnGotoExitRoom.AddPersistentListener(socket, [](SocketIOManager&, const std::string& message) {
        // Each link of the chain is tested in turn. If one is missing the message is dropped and
        // the player stays where they are.
        if (ShortCuter::IsExist() && ShortCuter::Instance()->_SceneLoad && ShortCuter::Instance()->_SceneLoad->_rpc)
            ShortCuter::Instance()->_SceneLoad->_rpc->ShowErrorAndGoToExitRoom(message);
    });
    // Developer log rows: what the seats send and hear, tokens redacted by the log.
    for (const char* name : {"seat_entry", "seat_exit", "exc_fishCoins", "fire", "catch_fish"})
        socket->_SocketIOLogApiSendDataList.push_back(SocketIOLogApiData{false, name});
    for (const char* name : {kFishTableEntry, kFishDirectorUpdate, kFishCatchResult, kFishSceneChange})
        socket->_SocketIOLogApiReceiveDataList.push_back(SocketIOLogApiData{false, name});

    // Built by hand because the log-in has three outcomes. An answer with data and one without
    // both count as success and run the same two calls; an error alone goes to
    // ReceivedSeatEntryError.
    SocketIOReceiveData seatEntry;
    seatEntry._event = kFishSeatEntryResult;
    seatEntry._OnDicReceiveData.AddPersistentListener(entry, [](FishGameEntryProxy& e, const platform::Json&) {
        // The ready state is set before the success is reported, here and for the empty answer;
        // keep the two in step when one of them changes.
        e.StateReady();
        e.EntrySuccess();
    });
    seatEntry._OnReceiveEmptyData.AddPersistentListener(entry, [](FishGameEntryProxy& e, const platform::Json&) {
        e.StateReady();
        e.EntrySuccess();
    });
    seatEntry._OnReceiveError.AddPersistentListener(entry, &FishGameEntryProxy::ReceivedSeatEntryError);
    socket->_OnSocketIOReceiveData.push_back(std::move(seatEntry));
    // From here each plain row sends one server event to the component that keeps the matching
    // state: seats and coins to the proxy, bets to BetManager, the power weight to the seats'
    // group, the fish paths to the path proxy.
    FishReceiveRow(*socket, kFishTableEntry, proxy, &FishMachineProxy::ReceivePlayersDataEntryInit);
    FishReceiveRow(*socket, kFishPlayerEntry, proxy, &FishMachineProxy::ReceiveOtherPlayersEntry);
    FishReceiveRow(*socket, kFishPlayerInterrupt, proxy, &FishMachineProxy::ReceiveOtherPlayersInterrupt);
    FishReceiveRow(*socket, kFishChangeSeat, proxy, &FishMachineProxy::ReceiveChangeSeat);
    FishReceiveRow(*socket, kFishBulletRefund, proxy, &FishMachineProxy::ReceiveBulletRefund);
    FishReceiveRow(*socket, kFishExchangeResult, proxy, &FishMachineProxy::ExchangeFishCoinResult);
    FishReceiveRow(*socket, kFishDepositResult, proxy, &FishMachineProxy::UpdatePlayerDepositResult);
    // The outer envelope of the relayed moves. The socket takes it itself; the rows for the events
    // inside it stand in a list of their own, _OnSocketIOReceiveNotificationData, filled further
    // down.
    FishReceiveRow(*socket, "notification", socket, &SocketIOManager::ReceiveNotificationData);
    FishReceiveRow(*socket, kFishBetUpdate, bets, &BetManager::ReceiveBetUpdate);
    FishReceiveRow(*socket, kFishWeightUpdate, seatsGroup, &PlayersGroupControl::ReceivePowerCannonChangeSet);
    FishReceiveRow(*socket, kFishDirectorInit, path, &PathProxy::ReceiveFishDirectorDataInit);
    FishReceiveRow(*socket, kFishDirectorUpdate, path, &PathProxy::ReceiveFishDirectorData);
    SocketIOReceiveData fire;
    fire._event = kFishFireResult;
    fire._OnDicReceiveData.AddPersistentListener(seatsGroup, &PlayersGroupControl::BulletShoot);
    fire._OnReceiveError.AddPersistentListener(seatsGroup, &PlayersGroupControl::ReceiveFireResultError);
    socket->_OnSocketIOReceiveData.push_back(std::move(fire));
    SocketIOReceiveData shot;
    shot._event = kFishCatchResult;
    // Two listeners share this event and their order counts: the proxy books the result first, and
    // the second one then shows a score that already includes it.
    shot._OnDicReceiveData.AddPersistentListener(proxy, &FishMachineProxy::ReceiveShotResultNew);
    // The seat shows its fish coins less the wins that its score boards still hold.
    shot._OnDicReceiveData.AddPersistentListener(proxy, [](FishMachineProxy& p, const platform::Json& result) {
        // A negative seat means that the result fits none here. The second test covers a seat
        // whose player left while the shot was still being answered; in both cases no score is
        // sent out.
        int32_t seat = p.SeatFromServer(result, "ShotResultScore");
        if (seat >= 0 && p.CheckPlayInfoByIndex(seat)) p._OnScoreUpdateDouble.Invoke(seat, p.PlayerCurrentScore(seat));
    });
    socket->_OnSocketIOReceiveData.push_back(std::move(shot));
#ifdef GLIX_TESTER_TOOLS
    FishReceiveRow(*socket, "get_seat_result", entry, &FishGameEntryProxy::GetSeatResult);
#endif
    // The relayed moves of the other seats; their listeners are the seats' components.
    for (const char* sub : {"delayFortRotation", "lockTargetAimData", "lockTargetAimAutoFireData", "lockTargetSwitch",
                            "specWeaponFirstAttack", "specWeaponMovingToTarget", "drawResultFinish"}) {
        SocketIOReceiveData row;
        row._event = sub;
        // The view is needed for the comparison: two plain char pointers would be compared by
        // address and not by their letters.
        if (std::string_view(sub) == "delayFortRotation")
            row._OnDicReceiveData.AddPersistentListener(seatsGroup, &PlayersGroupControl::ReceiveSyncPlayerDelayRotate);
        if (std::string_view(sub) == "lockTargetSwitch")
            row._OnDicReceiveData.AddPersistentListener(seatsGroup,
                                                        &PlayersGroupControl::ReceiveSyncPlayerLockTargetSwitch);
        socket->_OnSocketIOReceiveNotificationData.push_back(std::move(row));
    }

    // ---- what the player sees ----
    platform::SceneObject* canvas = platform::SceneObject::Create("FishCanvas");
    canvas->AddComponent<UIRoot>();
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas)->setSizeDelta({1280, 720});
    // A tap anywhere on the table (behind the seats and buttons) shoots the own seat's cannon.
    auto* events = machine->GetComponent<FishMachineEventSystem>();
    // The canvas's first child, made before anything else on it. Later children are drawn over it
    // and are hit first, so seats and buttons keep their own taps; created after them, this area
    // would swallow those taps.
    platform::SceneObject* shootArea = canvas->CreateChild("ShootArea");
    platform::EnsureRectTransform(*shootArea)->setSizeDelta({1280, 720});
    auto* shoot = shootArea->AddComponent<platform::Button>();
    auto* shootImage = shootArea->AddComponent<platform::Image>();
    // The area needs an image to be hit by a tap at all, and alpha 0 keeps that image from hiding
    // the table.
    shootImage->setColor(platform::Color::FromBytes(0, 0, 0, 0));
    shoot->setTargetGraphic(shootImage);
    platform::Ref<FishMachineEventSystem> eventRef(events);
    shoot->onClick().AddListener([eventRef] {
        if (eventRef) eventRef->EventShoot();
    });
    using E = FishMachineEventEnum;
    // The return type is spelled out because a plain lambda would return the event by value, and
    // the listeners below would be added to a copy that is thrown away.
    auto row = [events](E which) -> IntEvent& { return events->_OnEventList[static_cast<size_t>(which)]._OnEvent; };
    row(E::Shoot).AddPersistentListener(seatsGroup, &PlayersGroupControl::EventShoot);
    row(E::Auto_Turn_On).AddPersistentListener(seatsGroup, &PlayersGroupControl::StatusAutoFireTurnOn);
    row(E::Auto_Turn_Off).AddPersistentListener(seatsGroup, &PlayersGroupControl::StatusAutoFireTurnOff);
    row(E::PowerCannon_Shoot_On).AddPersistentListener(seatsGroup, &PlayersGroupControl::StatusPowerCannonTurnOn);
    row(E::PowerCannon_Shoot_Off).AddPersistentListener(seatsGroup, &PlayersGroupControl::StatusPowerCannonTurnOff);
    BuildFishSeats(*canvas, *proxy, *seatsGroup, seatParts, *entry, *camera);

    // ---- wins: the coins fly to the seat, a score board counts the win beside it ----
    platform::SceneObject* scoreShow = canvas->CreateChild("ScoreShow");
    platform::EnsureRectTransform(*scoreShow);
    auto* boards = machine->AddComponent<RewardScoreShowController>();
    boards->_prefabNameParameter = proxy->_prefabNameParameter;
    boards->_groupControl = platform::Ref<PlayersGroupControl>(seatsGroup);
    for (size_t i = 0; i < seatParts.size(); ++i) {
        platform::SceneObject* anchor = scoreShow->CreateChild("Seat" + std::to_string(i));
        platform::RectTransform* rect = platform::EnsureRectTransform(*anchor);
        // Boards are turned half round as they come; the anchor turns them upright again (its upper side is
        // the screen's lower).
        rect->setLocalRotation(platform::Quaternion::Euler(0, 0, 180));
        // Boards that count at once stand one after another from the seat toward the table's middle, the
        // first nearest the seat: the anchor grows with them from its side at the seat (a fixed rect would
        // let a stack larger than itself run from its far side back over the seat).
        const bool bottom = i < 2;
        // For seat 0 the fixed side is at y = -300 + 72 = -228, which is 12 units above the
        // plate's top at -240. The half turn puts the rect's upper side at the screen's bottom, so
        // one board reaches from -228 up to -172. The top seats mirror this from 228 down to 172.
        rect->setPivot({0.5f, bottom ? 1.0f : 0.0f});
        rect->setSizeDelta({200, 56});
        rect->setAnchoredPosition({kFishSeatPlaces[i][0], kFishSeatPlaces[i][1] + (bottom ? 72.0f : -72.0f)});
        auto* stack = anchor->AddComponent<platform::VerticalLayoutGroup>();
        stack->setSpacing(4);
        // The layout leaves the boards at the size that BuildFishScoreBoard gave them, 200 by 56,
        // and just stacks them. Two boards with the spacing of 4 make the anchor 56 + 4 + 56 = 116
        // high, which the size fitter below applies.
        stack->setChildControlWidth(false);
        stack->setChildControlHeight(false);
        stack->setChildForceExpandWidth(false);
        stack->setChildForceExpandHeight(false);
        stack->setChildAlignment(platform::TextAnchor::UpperCenter);
        // (the anchor's upper side is the bottom seats' side; at the top seats the first board goes last)
        stack->setReverseArrangement(!bottom);
        anchor->AddComponent<platform::ContentSizeFitter>()->setVerticalFit(
            platform::ContentSizeFitter::FitMode::PreferredSize);
        boards->_playerScoreShow.emplace_back(anchor->transform());
    }
    auto* rewards = machine->AddComponent<RewardController>();
    rewards->_groupControl = platform::Ref<PlayersGroupControl>(seatsGroup);
    // The first of four listeners that this function binds to the response. They run in the order
    // in which they are added: the win is kept, the step notes the response, the reward drops, the
    // board is made. The board comes last so that it finds its win already kept.
    proxy->_OnShootingScoreFeatureResponse.AddPersistentListener(
        scores, [](ScoreGroupControl& s, const ShotResultResponse& r) { s.AddKeepScoreItem(r); });
    // The drop of a win by its kind: its reward flies from the caught fish to the seat.
    auto* drops = machine->AddComponent<FishDropItemStepControl>();
    // (A won weapon's icon drops through the weapons' item drop, BuildFishWeapons.)
    for (RewardPlayDataEvent* drop :
         {&drops->_OnGoldDrop, &drops->_OnItemDrop, &drops->_OnStageItemDrop, &drops->_OnTriggerEvent})
        drop->AddPersistentListener(rewards, &RewardController::RewardPlay);
    proxy->_OnShootingScoreFeatureResponse.AddPersistentListener(steps, &FishScoreStepControl::ReceiveResponse);
    proxy->_OnShootingScoreFeatureResponse.AddPersistentListener(
        drops, [](FishDropItemStepControl& d, const ShotResultResponse& r) {
            // The start of the flight is filled in only while the fish and its control still
            // exist. Otherwise _StartTran stays empty and the drop is still checked, so a win is
            // not skipped because its fish has gone.
            RewardPlayData data;
            if (FishMachineProxy::IsExist())
                if (FishData* fish = FishMachineProxy::Instance()->GetFishDataByFishID(r.fishId);
                    fish && fish->_fishControl)
                    data._StartTran = platform::Ref<platform::Transform>(fish->_fishControl->transform());
            d.CheckDropItemType(r, data);
        });
    proxy->_OnShootingScoreFeatureResponse.AddPersistentListener(boards, &RewardScoreShowController::CreateScoreBoard);

    // Automatic fire: the own cannon fires at its pace without a tap until it is switched off.
    platform::Button* autoFire = FishSceneButton(*canvas, "AutoFireButton", "Auto", {120, 56}, {-200, 310});
    platform::Ref<PlayersGroupControl> groupRef(seatsGroup);
    autoFire->onClick().AddListener([groupRef, eventRef] {
        if (!groupRef || !eventRef || !FishMachineProxy::IsExist()) return;
        PlayController* own = groupRef->ControllerOf(FishMachineProxy::Instance()->OwnerFortIndex());
        // The state is read from the own seat at each tap and not remembered by the button, so the
        // button stays right when something else switches automatic fire. Without an own
        // controller it counts as off, and the tap asks for on.
        bool on = own && own->_PlayerStatusControl && own->_PlayerStatusControl->IsAutoFire();
        if (on)
            eventRef->EventAutoTurnOff();
        else
            eventRef->EventAutoTurnOn();
    });
    // The power cannon: the own seat asks for the power weight, or back to 1.
    platform::Button* powerButton = FishSceneButton(*canvas, "PowerCannonButton", "Power", {120, 56}, {200, 310});
    platform::Ref<PowerCannonManager> powerRef(power);
    powerButton->onClick().AddListener([powerRef] {
        if (!powerRef || !FishMachineProxy::IsExist()) return;
        // The present weight decides the request: at 1 the tap asks for the power cannon, at
        // anything higher it asks to go back. With no player record yet the test gives false, so
        // the request is again for on.
        const FishMachinePlayerInfo* own = FishMachineProxy::Instance()->OwnerPlayInfo();
        powerRef->ClickBtnPowerCannon(!(own && own->betData.powerCannonBet > 1));
    });
    // The manager's answer goes through the event system rather than straight to the seats, and
    // the rows bound above pass it on to the group's StatusPowerCannonTurnOn and
    // StatusPowerCannonTurnOff.
    power->_OnPowerCannonClickOn.AddPersistentListener(events,
                                                       [](FishMachineEventSystem& e) { e.EventPowerCannonOn(); });
    power->_OnPowerCannonClickOff.AddPersistentListener(events,
                                                        [](FishMachineEventSystem& e) { e.EventPowerCannonOff(); });
    platform::SceneObject* exit = canvas->CreateChild("ExitButton");
    platform::EnsureRectTransform(*exit)->setSizeDelta({160, 64});
    platform::EnsureRectTransform(*exit)->setAnchoredPosition({0, 310});  // at the top, clear of the fish
    auto* exitButton = exit->AddComponent<platform::Button>();
    exitButton->setTargetGraphic(exit->AddComponent<platform::Image>());
    BuildButtonLabel(*exit, "Lobby");
    platform::Ref<FishGameEntryProxy> leaving(entry);
    exitButton->onClick().AddListener([leaving] {
        // The seat is left before the scene changes. The two tests are separate, so the way to the
        // lobby still works when the entry proxy is already gone.
        if (leaving) leaving->Exit();
        if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(kFishTableLobbyAddress);
    });

    // ---- the lock, the special weapons and their draws, the exchange ----
    FishWeaponsSetup weapons;
    weapons.proxy = proxy;
    weapons.group = seatsGroup;
    weapons.machine = machine;
    weapons.canvas = canvas;
    // World and pools are found by the names that BuildFishWorld gave them. The two pools are used
    // without a test, so a name changed there has to be changed here too.
    weapons.world = platform::SceneObject::Find("FishWorld");
    weapons.camera = camera;
    weapons.pool = platform::SceneObject::Find("FishPool")->transform();
    weapons.effects = platform::SceneObject::Find("EffectPool")->transform();
    weapons.socket = socket;
    weapons.rewards = rewards;
    weapons.finish = finish;
    BuildFishWeapons(weapons);

    // ---- the backgrounds and bosses, the event count-down, the gates, the tools ----
    BuildFishBackgrounds(weapons, *path, *entry);
    // The idle watch hears the table's answers: those that come without the player's doing (the paths,
    // the other seats' comings and goings, the scene changes, the relayed notices) are no activity.
    if (GameIdleProxy::IsExist())
        GameIdleProxy::Instance()->_webSocketMethods = {
            kFishDirectorInit, kFishDirectorUpdate,     kFishPlayerEntry, kFishPlayerInterrupt,
            kFishChangeSeat,   kFishPrepareSceneChange, kFishSceneChange, "notification"};

    // ---- the table's chat and canned messages ----
    BuildFishGroupChat(*canvas, *seatsGroup);
    // another seat's player's profile, over the table
    seatsGroup->_OnProfileOthers.AddPersistentListener(seatsGroup, [](PlayersGroupControl&, const std::string& uid) {
        // The end of a tap on another player's seat: the seat's button calls ProfileOpen, the
        // group sends this event with the player's id, and the request is made if its service
        // exists. Without the service the tap does nothing.
        if (OtherProfileInfoRequest::IsExist()) OtherProfileInfoRequest::Instance()->GetOtherUserData(uid);
    });
    BuildMachineProfiles(*canvas);
}

}  // namespace

// Puts the entry logic on an object of its own and only the button on the canvas. A tap asks
// FishMachineEntry for a random table, and the entry's events then name the scene to go to.
void BuildLobbyFishEntry(platform::SceneObject& canvas) {
    platform::SceneObject* root = platform::SceneObject::Create("FishMachineEntry");
    BuildRpcRequester(*root);
    auto* entry = root->AddComponent<FishMachineEntry>();
    entry->_rpcRequester = platform::Ref<RpcRequester>(root->GetComponent<RpcRequester>());
    // When the packaged file is missing or is no JSON object, the entry keeps its
    // _GameNameParameter as it was and the rest of the lobby entry is still built.
    if (auto table = PackagedJsonObject("parameters/GameNameParameter.json")) {
        auto games = std::make_shared<GameNameParameter>();
        platform::FromJsonOverwrite(*table, *games);
        entry->_GameNameParameter = games;
    }
    // Coming from the lobby and coming from another game both end in the same step, a change to
    // the scene that the event names, so one lambda serves both events.
    auto goTo = [](FishMachineEntry&, const std::string& bundle) {
        if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(bundle);
    };
    entry->_enteringFromLobby.AddPersistentListener(entry, goTo);
    entry->_enteringFromGame.AddPersistentListener(entry, goTo);
    root->AddComponent<FishReconnectProxy>()->_FishMachineEntry = platform::Ref<FishMachineEntry>(entry);

    platform::SceneObject* button = canvas.CreateChild("FishTableButton");
    platform::EnsureRectTransform(*button)->setSizeDelta({240, 96});
    platform::EnsureRectTransform(*button)->setAnchoredPosition({0.0f, 150.0f});
    auto* click = button->AddComponent<platform::Button>();
    click->setTargetGraphic(button->AddComponent<platform::Image>());
    BuildButtonLabel(*button, "Fish table");
    platform::Ref<FishMachineEntry> target(entry);
    // The handler holds a Ref because the entry lives on a different object from the button, and
    // one can be gone before the other.
    click->onClick().AddListener([target] {
        if (target) target->RandomEntryByRoot(std::string(kFishTableLobbyRoot));
    });
}

// Hands over the builder without running it; no object of the table is made here. It has to be
// called before the scene is asked for by its name.
void RegisterFishTableScene() {
    platform::SceneRegistry::Register(std::string(kFishTable), BuildFishTable);
}

}  // namespace scenes

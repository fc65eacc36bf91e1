/*
 * Builds the lobby's row of seven event entrances with the panels, services and pool templates
 * behind them, and puts two of them, heart time and the money bag, into a machine as well. The
 * code is mostly wiring: a tap calls a proxy, the proxy's events feed layout and list components,
 * and these set texts and visibility through bound listeners. Listeners hold Ref handles and test
 * them, since an object may be gone when an answer arrives. BuildLobbyWheels looks up what it
 * needs by name (the balance text, the proxies, the pop-up chain, the daily bonus button), so
 * those objects must exist before it runs. First requests that ask or read state at the start are
 * put into LobbyStartHook, so that they run after the listeners are bound.
 */
#include "scenes/LobbyWheelsScene.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "boot/CountDownDisplay.h"
#include "boot/GameStarter.h"
#include "content/ShortCuter.h"
#include "events/rewards/minigames/FreeSpinLittleMarry.h"
#include "events/rewards/minigames/LittleMaryProxy.h"
#include "events/rewards/minigames/LittleMaryViews.h"
#include "events/rewards/minigames/LittleMaryWheelRunPlayer.h"
#include "events/rewards/timed/BulletinBoard.h"
#include "events/rewards/timed/FlashMissionViews.h"
#include "events/rewards/timed/HeartTimePanels.h"
#include "events/rewards/timed/HeartTimeViews.h"
#include "events/rewards/timed/LobbyLuckyCoin.h"
#include "events/rewards/timed/LuckyCoinPick.h"
#include "events/rewards/timed/LuckyCoinTimer.h"
#include "events/rewards/timed/MoneyBagProxy.h"
#include "events/rewards/timed/MoneyBagViews.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/GameObjectSubPool.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/GameUserDataProxy.h"
#include "lobby/LobbyPanelOrderManager.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/ChampionshipScene.h"
#include "scenes/DailyBonusScene.h"
#include "scenes/EntranceLock.h"
#include "scenes/FeatureDownload.h"
#include "scenes/LanguageScenes.h"
#include "scenes/LobbyLayout.h"
#include "scenes/LobbyStartHook.h"
#include "scenes/MachineHallScene.h"
#include "scenes/PlayerSceneBuilders.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "services/realtime/ActionAllDataBaseProxy.h"
#include "slot/core/GameEntryProxy.h"
#include "slot/present/BetLevelAPI.h"

namespace scenes {

// Restarts the count-down from a whole number of seconds and shows it at once, without waiting for
// the next frame. Zero or a negative value leaves the clock stopped at 0 and does not fire
// _OnZero: Set(90) counts down and fires once, while Set(0) just shows 0. A caller that needs the
// end event must therefore pass a positive value.
void LobbyWheelsCountDown::Set(int64_t seconds) {
    _left = seconds > 0 ? static_cast<double>(seconds) : 0;
    _running = _left > 0;
    Show();
}

// Takes the frame's time off the rest while the clock runs. At the end the rest is clamped to 0,
// so that a long frame can't show a negative time, and the clock is stopped before _OnZero fires:
// a listener may call Set again to start a new run without its state being overwritten. Nothing
// touches the members after the event, because a listener may also remove the object the clock
// sits on.
void LobbyWheelsCountDown::Update() {
    if (!_running) return;
    _left -= platform::Time::deltaTime();
    if (_left <= 0) {
        _left = 0;
        _running = false;
        Show();
        _OnZero.Invoke();
        return;
    }
    Show();
}

// Passes the rest to up to three optional targets. The check comes first and may recolour the
// text; then a display, where there is one, takes the place of the plain text, so a clock with
// both writes through the display. In the plain case a rest that gives no float is shown as the
// largest float.
void LobbyWheelsCountDown::Show() {
    if (check) check->CheckTimeState(_left);
    if (display)
        display->Display(_left);
    else if (text)
        text->setText(LuckyCoinTimer::TimeText(AnswerValue::Float(_left).value_or(std::numeric_limits<float>::max())));
}

namespace {

using platform::Ref;
using platform::SceneObject;

constexpr float kLobbyWheelsRowY = 40.0f;  // the row between the machine buttons and the game list
// The row's seven entries, right of the news panel: their width and the step from one to the next.
constexpr float kLobbyWheelsWidth = 106.0f;
// With a width of 106 the step of 116 leaves a gap of 10 between neighbours. Entry n stands at
// -127 + n * 116, so entry 0 is at -127, entry 3 at 221 and entry 6 at 569. Changing the width
// without the step makes the entries overlap or drift apart.
constexpr float kLobbyWheelsStep = 116.0f;
constexpr float kLobbyWheelsFirstX = -127.0f;
// Has to stay even: the ring is split into two rows of half this count, and the runner's start
// cells are indexes below it.
constexpr int kLobbyWheelsRingCells = 12;
constexpr int32_t kLobbyWheelsCoinRow = 5;  // the points row: one point per collection of the server's cycle
constexpr int32_t kLobbyWheelsMissionLastMinutes = 5;  // a flash mission's count-down shows red from here

// The base of the objects laid out here: a child with a rect transform, sized and then placed by
// its anchored position. The name matters, since several objects are found again by name, such as
// the row's buttons in BuildLobbyWheels and the bet columns of the heart-time table.
SceneObject* LobbyWheelsNode(SceneObject& parent, const std::string& name, platform::Vector2 at,
                             platform::Vector2 size = {160, 64}) {
    SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

// The image added here is the button's target graphic and gives it its plate; the caption is a
// label of its own on top. The caller adds the tap listener.
platform::Button* LobbyWheelsButton(SceneObject& parent, const std::string& name, platform::Vector2 at,
                                    const std::string& caption, platform::Vector2 size = {160, 64}) {
    SceneObject* o = LobbyWheelsNode(parent, name, at, size);
    auto* button = o->AddComponent<platform::Button>();
    button->setTargetGraphic(o->AddComponent<platform::Image>());
    BuildButtonLabel(*o, caption);
    return button;
}

// the colour of a text on an entrance's light plate
constexpr platform::Color kLobbyWheelsOnButton = platform::Color::FromBytes(40, 40, 48);

// Shrinks long texts to fit, between sizes 10 and 26. Raycasts are off because many of these texts
// lie on top of a button, such as a count-down on its entrance, and would otherwise take the tap
// meant for the button beneath.
platform::Text* LobbyWheelsText(SceneObject& parent, const std::string& name, platform::Vector2 at,
                                platform::Vector2 size = {300, 48}) {
    auto* text = LobbyWheelsNode(parent, name, at, size)->AddComponent<platform::Text>();
    text->setColor(platform::Color::white());
    text->setFontSize(26);
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(10);
    text->setResizeTextMaxSize(26);
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
}

// A column of rows (a list of a panel): the rows keep their sizes and stand one under the other.
void LobbyWheelsColumn(SceneObject& list) {
    auto* column = list.AddComponent<platform::VerticalLayoutGroup>();
    column->setSpacing(8);
    column->setChildControlWidth(false);
    column->setChildControlHeight(false);
    column->setChildForceExpandHeight(false);
}

// A panel over the lobby with its ground and a close button; hidden until opened.
SceneObject* LobbyWheelsPanel(SceneObject& canvas, const std::string& name) {
    SceneObject* panel = LobbyWheelsNode(canvas, name, {0, 0}, {1000, 620});
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(28, 32, 58));
    // a window, in the lobby or over a machine: it comes to the front on a backdrop that hides what lies under it
    LayOutLobbyWindow(*panel);
    // The listener keeps a Ref to the panel, not the raw pointer, and tests it at the tap. Closing
    // just deactivates the panel, so its contents and bindings stay for the next opening.
    Ref<SceneObject> self = panel;
    LobbyWheelsButton(*panel, "CloseButton", {400, -260}, "Close")->onClick().AddListener([self] {
        if (self) self->SetActive(false);
    });
    panel->SetActive(false);
    return panel;
}

// Creates a root object of the given name with a requester and the service component on it. The
// requester is added first, and callers rely on finding it with GetComponent to hand it to the
// service. Being outside the canvas, the service stays active while its panel is hidden.
template <class T>
T* LobbyWheelsService(const char* name) {
    SceneObject* o = SceneObject::Create(name);
    BuildRpcRequester(*o);
    return o->AddComponent<T>();
}

// Does nothing when the object is gone, so listeners can call it without a test of their own.
void LobbyWheelsShow(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Groups thousands and drops decimals, the same in every language of the player: 1234567 becomes
// 1,234,567.
std::string LobbyWheelsAmount(double value) {
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", value);
}

// ---- the pool's templates ----

// One row of a heart-time list: its game and room, the most diamonds and the time left.
void LobbyWheelsHeartTimeRow(SceneObject& o) {
    platform::EnsureRectTransform(o)->setSizeDelta({900, 70});
    auto* row = o.AddComponent<HeartTimeGameInfo>();
    auto* game = LobbyWheelsText(o, "Game", {-250, 0}, {300, 40});
    // The event carries just the room; the game id is read from the row's data at that moment. The
    // row must therefore have its data set before it fires the event. Game 12 in room 3 reads "12
    // room 3".
    row->_OnSelectType.AddPersistentListener(
        game, [row = Ref<HeartTimeGameInfo>(row)](platform::Text& t, int32_t room) {
            if (row) t.setText(platform::Format("{0} room {1}", row->_data.gameId, room));
        });
    auto* diamonds = LobbyWheelsText(o, "MaxDiamond", {100, 0}, {200, 40});
    row->_OnDiamondEvent.AddPersistentListener(diamonds, &platform::Text::setText);
    auto* time = LobbyWheelsText(o, "Time", {330, 0}, {200, 40});
    row->_OnTimeEvent.AddPersistentListener(
        time, [](platform::Text& t, int32_t s) { t.setText(LuckyCoinTimer::TimeText(static_cast<float>(s))); });
}

// Registers the objects that the lists and the ring take from the pool, by the names their users
// ask for. A pool already in the scene is used again; otherwise one is created. This runs before
// the entrances are built, so the templates are there when the first list is filled.
void LobbyWheelsTemplates(SceneObject& canvas) {
    SceneObject* pool = SceneObject::Find("GameObjectPool");
    if (!pool) {
        pool = SceneObject::Create("GameObjectPool");
        pool->AddComponent<GameObjectPool>();
    }
    platform::Transform* at = pool->transform();
    // The four award cells differ in name and plate colour alone. The size class is worked out
    // from the name's prefix and captured by value, so the builder does not depend on the loop
    // variable: "BigAwardChip" gives the brown plate, "AwardChip" the blue one.
    for (const char* name : {"AwardChip", "BigAwardChip", "AwardFreeSpin", "BigAwardFreeSpin"}) {
        const bool big = std::string(name).starts_with("Big");
        AddPoolTemplate(at, name, [big](SceneObject& o) {
            platform::EnsureRectTransform(o)->setSizeDelta({110, 70});
            auto* image = o.AddComponent<platform::Image>();
            image->setColor(big ? platform::Color::FromBytes(150, 90, 30) : platform::Color::FromBytes(60, 70, 120));
            auto* cell = o.AddComponent<LittleMaryAwardItem>();
            auto* value = LobbyWheelsText(o, "Value", {0, 0}, {100, 40});
            cell->_OnValue.AddPersistentListener(value,
                                                 [](platform::Text& t, double v) { t.setText(LobbyWheelsAmount(v)); });
            // The bar under the value starts dark and follows the cell's lit event, which passes
            // its flag straight to SetActive.
            SceneObject* light = LobbyWheelsNode(o, "Light", {0, -28}, {90, 10});
            light->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(255, 230, 80));
            light->SetActive(false);
            cell->_OnLit.AddPersistentListener(light, [](SceneObject& l, bool on) { l.SetActive(on); });
        });
    }
    AddPoolTemplate(at, FlashMissionEntranceCtrl::kCountDownTemplate, [](SceneObject& o) {
        // as large as the entrance it shows on (the pool places it on the entrance's middle), its time
        // along the bottom, under the entrance's caption
        platform::RectTransform* rect = platform::EnsureRectTransform(o);
        // Anchors at 0 and 1 stretch the object over its parent, and the offsets pull it in by 2
        // at the sides and 1 at top and bottom. On an entrance of 106 by 64 that gives 102 by 62,
        // so it follows the entrance's size without numbers of its own.
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setOffsetMin({2, 1});
        rect->setOffsetMax({-2, -1});
        auto* item = o.AddComponent<FlashMissionCountDownObject>();
        auto* clock = o.AddComponent<LobbyWheelsCountDown>();
        clock->text = o.AddComponent<platform::Text>();
        clock->text->setRaycastTarget(false);
        clock->text->setAlignment(platform::TextAnchor::LowerCenter);
        clock->text->setFontSize(14);
        // the time left as hours, minutes and seconds, in red for a mission's last five minutes
        auto* display = o.AddComponent<CountDownDisplay>();
        display->_OnDisplay.AddPersistentListener(clock->text.get(), &platform::Text::setText);
        clock->display = display;
        auto* check = o.AddComponent<CountDwonTimeCheckControl>();
        // One threshold entry is enough here: its event turns the text red, and the else event
        // puts the normal colour back. Without the second binding, a count-down that had once
        // turned red would stay red when it is set to a longer time.
        check->_remainTimeData.resize(1);
        check->_remainTimeData[0]._checkTimeState = kLobbyWheelsMissionLastMinutes;
        check->_remainTimeData[0]._OnTimeEvent.AddPersistentListener(
            clock->text.get(), [](platform::Text& t) { t.setColor(platform::Color::FromBytes(180, 30, 30)); });
        check->_OnElseTimeEvent.AddPersistentListener(clock->text.get(),
                                                      [](platform::Text& t) { t.setColor(kLobbyWheelsOnButton); });
        clock->check = check;
        // Item and clock work as a pair: the item hands its seconds to the clock, and the clock's
        // zero event goes back to the item, which removes the mission. Both sit on the same pooled
        // object, so the bindings made in the template serve it for as long as it lives.
        item->_OnCountDownEvent.AddPersistentListener(clock, [](LobbyWheelsCountDown& c, int32_t s) { c.Set(s); });
        clock->_OnZero.AddPersistentListener(item, &FlashMissionCountDownObject::RemoveMission);
    });
    AddPoolTemplate(at, FlashMissionContent::kRowTemplate, [](SceneObject& o) {
        platform::EnsureRectTransform(o)->setSizeDelta({900, 90});
        auto* row = o.AddComponent<FlashMissionObjectInfo>();
        auto* body = LobbyWheelsText(o, "Body", {-200, 15}, {460, 40});
        row->_OnBodyEvent.AddPersistentListener(body, &platform::Text::setText);
        auto* bar = LobbyWheelsText(o, "Bar", {-200, -25}, {300, 30});
        // The fill is a fraction and is shown in percent: 0.5 reads 50%.
        row->_OnProgressFillEvent.AddPersistentListener(bar, [](platform::Text& t, float f) {
            t.setText(platform::Format("{0}%", AnswerValueHeld<int32_t>(f * 100.0f)));
        });
        platform::Button* go = LobbyWheelsButton(o, "GoButton", {150, 0}, "Go", {120, 60});
        go->onClick().AddListener([row = Ref<FlashMissionObjectInfo>(row)] {
            if (row) row->GoTo();
        });
        // The row decides which of its buttons can be seen: its two flag events go straight to
        // SetActive of the Go and the Collect button. The tap listeners call back into the row,
        // which knows its mission.
        row->_OnRedirectEvent.AddPersistentListener(go->sceneObject(), &SceneObject::SetActive);
        platform::Button* collect = LobbyWheelsButton(o, "CollectButton", {330, 0}, "Collect", {140, 60});
        collect->onClick().AddListener([row = Ref<FlashMissionObjectInfo>(row)] {
            if (row) row->Collect();
        });
        row->_OnShowCollentEvent.AddPersistentListener(collect->sceneObject(), &SceneObject::SetActive);
    });
    // The same builder also makes the template of the machine's own pool in BuildMachineHeartTime,
    // so a change to the row shows in both lists.
    AddPoolTemplate(at, "HeartTimeGame", LobbyWheelsHeartTimeRow);
    AddPoolTemplate(at, "BulletinActivity", [](SceneObject& o) {
        platform::EnsureRectTransform(o)->setSizeDelta({900, 90});
        auto* entry = o.AddComponent<BulletinBoardSingleActivity>();
        auto* title = LobbyWheelsText(o, "Title", {-250, 20}, {380, 36});
        entry->_OnActivityTitleEvent.AddPersistentListener(title, &platform::Text::setText);
        auto* text = LobbyWheelsText(o, "Text", {-250, -20}, {380, 36});
        entry->_OnActivityTextEvent.AddPersistentListener(text, &platform::Text::setText);
        // between the texts and the info button
        auto* end = LobbyWheelsText(o, "EndTime", {85, 0}, {266, 36});
        entry->_OnEndTimeTextEvent.AddPersistentListener(end, &platform::Text::setText);
        platform::Button* go = LobbyWheelsButton(o, "GoButton", {380, 0}, "Go", {110, 60});
        // Both buttons of the entry call back into the entry itself, so they act on the activity
        // it holds at the time of the tap and not on the one it had when it was built.
        go->onClick().AddListener([entry = Ref<BulletinBoardSingleActivity>(entry)] {
            if (entry) entry->DirectToSomeWhere();
        });
        entry->_OnShowGoButtonEvent.AddPersistentListener(go->sceneObject(), &SceneObject::SetActive);
        platform::Button* info = LobbyWheelsButton(o, "InfoButton", {270, 0}, "Info", {90, 60});
        info->onClick().AddListener([entry = Ref<BulletinBoardSingleActivity>(entry)] {
            if (entry) entry->PassInfoWindowContent();
        });
        entry->_OnShowInfoWindowEvent.AddPersistentListener(info->sceneObject(), &SceneObject::SetActive);
    });
    (void)canvas;
}

// ---- the lucky coin ----

void LobbyWheelsLuckyCoin(SceneObject& canvas, SceneObject& lobbyServices) {
    // The cycle of the free chips: the timer's stop shows the collect button, the tap sends the
    // request, the answer's events feed the timer, the points row and the balance, and success
    // starts the timer again. A full points row opens the coin pick, whose result empties the row.
    SceneObject* node =
        LobbyWheelsNode(canvas, "LuckyCoin", {kLobbyWheelsFirstX, kLobbyWheelsRowY}, {kLobbyWheelsWidth, 64});
    BuildRpcRequester(*node);
    auto* request = node->AddComponent<LobbyLuckyCoinRequest>();
    request->_rpcRequester = node->GetComponent<RpcRequester>();
    request->_CollectStartPos = node;
    auto* points = node->AddComponent<LobbyLuckyCoinManager>();
    points->_limitPoint = kLobbyWheelsCoinRow;
    platform::Text* time = LobbyWheelsText(*node, "TimeText", {0, 0}, {kLobbyWheelsWidth - 6, 56});
    // The collect button covers the same spot as the time text. It starts hidden, and the timer's
    // stop and play events swap the two, so that the player sees either the time left or the
    // button.
    platform::Button* collect = LobbyWheelsButton(*node, "CollectButton", {0, 0},
                                                  CaptionOr("lobbyFreeChips", "Free chips"), {kLobbyWheelsWidth, 64});
    collect->sceneObject()->SetActive(false);
    Ref<SceneObject> collectRef = collect->sceneObject(), timeRef = time->sceneObject();

    // An existing timer under the lobby services is used again, and so is its component. Creating
    // a second one would leave two clocks counting for the same entrance.
    platform::Transform* timerAt = lobbyServices.transform()->Find("LuckyCoinTimer");
    SceneObject* timerObject = timerAt ? timerAt->sceneObject() : lobbyServices.CreateChild("LuckyCoinTimer");
    LuckyCoinTimer* timer = timerObject->GetComponent<LuckyCoinTimer>();
    if (!timer) timer = timerObject->AddComponent<LuckyCoinTimer>();
    timer->_OnTimeChanged.AddPersistentListener(time, &platform::Text::setText);
    // at zero the count-down gives way to the collect button
    timer->_OnStop.AddListener([collectRef, timeRef] {
        LobbyWheelsShow(collectRef, true);
        LobbyWheelsShow(timeRef, false);
    });
    timer->_OnPlay.AddListener([collectRef, timeRef] {
        LobbyWheelsShow(collectRef, false);
        LobbyWheelsShow(timeRef, true);
    });
    Ref<LuckyCoinTimer> t = timer;
    // The answer's parts arrive as separate events. The number of collections goes to two
    // receivers: the timer, and the points row, which adds its point from it.
    request->_maxChipTotalEvent.AddPersistentListener(timer, [](LuckyCoinTimer& c, int64_t v) { c.ChipTotal(v); });
    request->_chipSecEvent.AddPersistentListener(timer, [](LuckyCoinTimer& c, float v) { c.TargetSecends(v); });
    request->_chipTimesEvent.AddPersistentListener(timer, [](LuckyCoinTimer& c, int32_t v) { c.ChipTimes(v); });
    request->_chipTimesEvent.AddPersistentListener(points, &LobbyLuckyCoinManager::AddPoint);
    request->_chip.AddListener([](double chip) {
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Chip(chip);
    });
    // The points row is checked even if the timer is gone. The old time stamp is cleared before
    // Play, so that the new count-down does not go on from the stored one.
    request->_requestSuccess.AddListener([t, p = Ref<LobbyLuckyCoinManager>(points)] {
        if (p) p->PointCheck();
        if (!t) return;
        t->ClearTimeStamp();
        t->Play();
    });
    // The tap has hidden the button, so a failure must bring it back; otherwise the player could
    // not ask again. The time text stays hidden, as the timer's stop left it.
    request->_requestFail.AddListener([collectRef] { LobbyWheelsShow(collectRef, true); });
    // a coin flies from the lucky coin to the balance with the collected chips; it leaves from under the
    // coin's own texts (drawn first of them), which the count-down going on again reads over
    SceneObject* coinObject = LobbyWheelsNode(*node, "FlyingCoin", {0, 0}, {40, 40});
    coinObject->transform()->SetAsFirstSibling();
    coinObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(250, 200, 40));
    coinObject->GetComponent<platform::Image>()->setRaycastTarget(false);
    auto* coin = coinObject->AddComponent<CoinController>();
    coin->_endFrameCount = 30;
    // The coin is a child of the entry, so its target is the balance's position seen from the
    // entry: with the entry at (-127, 40) and a balance at (-400, 300), the target is (-273, 260).
    // The position is read once here, so the balance text must already stand in its place. Without
    // a balance text the coin keeps its default target.
    if (platform::Transform* balance = canvas.transform()->Find("BalanceText"))
        coin->_targetPos = balance->localPosition() - node->transform()->localPosition();
    // The landed coin goes back to the entry's middle and hides, which makes it ready for the next
    // collection.
    coin->_OnStop.AddPersistentListener(coinObject, [](SceneObject& o) {
        o.transform()->setLocalPosition({0, 0, 0});
        o.SetActive(false);
    });
    coinObject->SetActive(false);
    // Position and total of the event are not used: the path is fixed above. The coin is activated
    // before Play, because it was hidden at the build or by its last landing.
    request->_chipTotalEvent.AddPersistentListener(coin, [](CoinController& c, platform::Vector3, double) {
        c.sceneObject()->SetActive(true);
        c.Play();
    });
    // The button goes before the request is sent, so a second tap can't send another one while the
    // first is under way. The failure listener or the timer's next stop shows it again.
    collect->onClick().AddListener([r = Ref<LobbyLuckyCoinRequest>(request), collectRef] {
        if (!r) return;
        LobbyWheelsShow(collectRef, false);
        r->Request();
    });
    // the pick's prize that waits is shown once, beside the coin
    platform::Text* prize = LobbyWheelsText(*node, "PrizeText", {0, 44}, {160, 26});
    points->_OnPrize.AddPersistentListener(prize,
                                           [](platform::Text& t, double v) { t.setText("+" + LobbyWheelsAmount(v)); });

    // a full points row opens the coin pick
    SceneObject* pickPanel = LobbyWheelsPanel(canvas, "LuckyCoinPick");
    auto* pick = pickPanel->AddComponent<LuckyCoinRequest>();
    // The pick borrows the entry's requester, which stays on the entry and not on the panel that
    // is hidden between picks.
    pick->_rpcRequester = node->GetComponent<RpcRequester>();
    auto* show = pickPanel->AddComponent<LuckyCoinManager>();
    // the pick's animation: the chosen coin turns, all coins show their chips, and the pick ends when its
    // reveal is over
    LuckyCoinExit::Register();
    // A function-local static, so the text is parsed at the first build and shared by later ones.
    // Click leads from Wait, or from Done after an earlier pick, to Reveal, which lasts 1.4
    // seconds and moves on to Done at its end. Reveal names the behaviour LuckyCoinExit by its
    // type, which is why that type is registered before this text is read.
    static const auto pickLook = platform::AnimatorController::FromJsonText(R"({"name": "LuckyCoinPick",
      "parameters": [{"name": "Target", "type": "Int"}, {"name": "Click", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Wait", "states": [
        {"name": "Wait", "length": 1, "loop": true,
         "transitions": [{"to": "Reveal", "conditions": [{"parameter": "Click"}]}]},
        {"name": "Reveal", "length": 1.4, "behaviours": [{"type": "LuckyCoinExit"}],
         "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Done", "length": 1, "loop": true,
         "transitions": [{"to": "Reveal", "conditions": [{"parameter": "Click"}]}]}]}]})");
    // One look serves the five coins; each coin's animator keeps its own state. From whatever
    // state it is in, a Click sends a coin to Chosen when Choose is 1 and to Shown when it is 0.
    // Choose must therefore be set before Click fires, or the coin goes by the value of the last
    // pick.
    static const auto coinLook = platform::AnimatorController::FromJsonText(R"({"name": "LuckyCoin",
      "parameters": [{"name": "Choose", "type": "Int"}, {"name": "Click", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "FaceDown", "anyState": [
          {"to": "Chosen", "conditions": [{"parameter": "Click"}, {"parameter": "Choose", "mode": "Equals", "threshold": 1}]},
          {"to": "Shown", "conditions": [{"parameter": "Click"}, {"parameter": "Choose", "mode": "Equals", "threshold": 0}]}],
        "states": [{"name": "FaceDown", "length": 1, "loop": true},
                   {"name": "Chosen", "length": 0.6}, {"name": "Shown", "length": 0.6}]}]})");
    auto* pickAnimator = pickPanel->AddComponent<platform::Animator>();
    pickAnimator->setRuntimeAnimatorController(pickLook);
    show->_luckyCoinAni = Ref<platform::Animator>(pickAnimator);
    // the reveal over, the pick closes; the win waits in the lobby
    show->_OnExit.AddPersistentListener(pickPanel, [](SceneObject& o, double) { o.SetActive(false); });
    platform::Text* total = LobbyWheelsText(*pickPanel, "TotalText", {0, 180});
    show->_OnChipTotal.AddPersistentListener(total,
                                             [](platform::Text& t, double v) { t.setText(LobbyWheelsAmount(v)); });
    platform::Text* bonus = LobbyWheelsText(*pickPanel, "BonusText", {0, 130});
    // The fraction is cut off before formatting, which would otherwise round: a bonus of 12.7
    // reads "VIP +12%" and not 13.
    show->_OnChipBonus.AddPersistentListener(
        bonus, [](platform::Text& t, double v) { t.setText("VIP +" + LobbyWheelsAmount(std::trunc(v)) + "%"); });
    Ref<LuckyCoinRequest> pickRef = pick;
    // Coins are numbered from 1 for PickUpCoin, while the manager's two arrays count from 0 and
    // are filled in the same order. Coin 3 is thus index 2 in both and stands at -360 + 144 * 2 =
    // -72. Text and animator must be added together for each coin, or the arrays no longer match.
    for (int i = 1; i <= 5; ++i) {
        platform::Button* coin = LobbyWheelsButton(*pickPanel, platform::Format("Coin{0}", i),
                                                   {-360.0f + 144.0f * static_cast<float>(i - 1), 20}, "?", {120, 90});
        // the coin's chips once the server reveals them, under its face
        platform::Text* chips = LobbyWheelsText(*coin->sceneObject(), "ChipText", {0, -28}, {116, 30});
        show->_coinArray.emplace_back(chips);
        auto* coinAnimator = coin->sceneObject()->AddComponent<platform::Animator>();
        coinAnimator->setRuntimeAnimatorController(coinLook);
        show->_coinAni.emplace_back(coinAnimator);
        coin->onClick().AddListener([pickRef, i] {
            if (pickRef) pickRef->PickUpCoin(i);
        });
    }
    Ref<SceneObject> pickPanelRef = pickPanel;
    // The panel is shown first, so that the manager initializes the pick on an active panel.
    points->_OnPointFull.AddListener([pickPanelRef, m = Ref<LuckyCoinManager>(show)] {
        LobbyWheelsShow(pickPanelRef, true);
        if (m) m->Initialize();
    });
    pick->_OnLuckyCoinPickInfoEvent.AddPersistentListener(show, &LuckyCoinManager::SetRequestInfo);
    // the pick's result: the server's chips, the points row empty again, the win kept for the lobby
    pick->_OnLuckyCoinPickInfoEvent.AddListener(
        [m = Ref<LuckyCoinManager>(show), p = Ref<LobbyLuckyCoinManager>(points), t](const LuckyCoinPickInfo& info) {
            // The balance is set first and does not depend on the panel's objects still being
            // there. An answer without a chip figure leaves the balance as it is. The manager then
            // takes the total and adds the result, and only after that is the points row emptied
            // and given the prize to show.
            if (info.chip && PlayerProxy::IsExist()) PlayerProxy::Instance()->Chip(*info.chip);
            if (!m || !p) return;
            m->ResultChip(info.chipTotal);
            m->AddResult();
            p->ClearCurrentPoint();
            p->Prize(info.chipTotal);
            if (t) t->ClearTimeStamp();
        });
    // Covers seconds that the profile reports after the lobby has started: each report restarts
    // the count-down from the new figure.
    if (PlayerProxy::IsExist())
        PlayerProxy::Instance()->_OnChipSec.AddListener(timer, [t](int32_t left) {
            if (t) t->StartFrom(static_cast<float>(left));
        });
    LobbyStartHook(
        *node,
        [t, p = Ref<LobbyLuckyCoinManager>(points)] {
            if (p) p->Initialize();
            if (!t) return;
            t->Initialize();
            // the server's seconds to the next free chips (the profile's) rule over the stored count-down
            if (PlayerProxy::IsExist())
                t->StartFrom(static_cast<float>(PlayerProxy::Instance()->_GamePlayInfo.GetChipSec));
        },
        false);
}

// ---- Zovavu Vozu ----

void LobbyWheelsLittleMary(SceneObject& canvas) {
    // The path of a round: the button opens the panel and asks for the board, the awards are
    // created in the ring's cells, and the runner is readied. The game entry's answer offers the
    // spin button, the spin's response sets the wheel running, its stop shows the award on the
    // card, and the card's button clears the stored result.
    auto* proxy = LobbyWheelsService<LittleMaryProxy>("LittleMaryProxy");
    proxy->_RpcRequester = proxy->sceneObject()->GetComponent<RpcRequester>();
    // This game has an entry service of its own, with its own requester, so its entry answers
    // reach the listeners bound here.
    auto* entry = LobbyWheelsService<GameEntryProxy>("LittleMaryGameEntry");
    entry->_RpcRequester = entry->sceneObject()->GetComponent<RpcRequester>();

    platform::Button* open =
        LobbyWheelsButton(canvas, "LittleMaryButton", {kLobbyWheelsFirstX + 1 * kLobbyWheelsStep, kLobbyWheelsRowY},
                          "Zovavu Vozu", {kLobbyWheelsWidth, 64});
    LockableEntrance(*open, "littleMary");
    // the lobby's user data closes the button for -1 and opens it for a count-down
    auto* lobbyControl = open->sceneObject()->AddComponent<LittleMaryLobbyControl>();
    lobbyControl->_OnLittleMaryOn.AddPersistentListener(open->sceneObject(), [](SceneObject& o) { o.SetActive(true); });
    lobbyControl->_OnLittleMaryOff.AddPersistentListener(open->sceneObject(),
                                                         [](SceneObject& o) { o.SetActive(false); });
    // The user data service is looked up once, so it must exist by now. Without it the button
    // simply stays as it was built.
    if (SceneObject* userData = SceneObject::Find("GameUserDataProxy"))
        if (auto* data = userData->GetComponent<GameUserDataProxy>())
            data->_OnLittleMary.AddPersistentListener(lobbyControl, &LittleMaryLobbyControl::CheckLittleMaryStart);
    SceneObject* panel = LobbyWheelsPanel(canvas, "LittleMaryPanel");
    SceneObject* ring = LobbyWheelsNode(*panel, "Ring", {0, 60}, {900, 400});
    proxy->_root = platform::EnsureRectTransform(*ring);
    for (int i = 0; i < kLobbyWheelsRingCells; ++i) {
        // the cells in ring order: the top row left to right, then the bottom row right to left
        const bool top = i < kLobbyWheelsRingCells / 2;
        // With 12 cells, cells 0 to 5 take columns 0 to 5 of the top row, and cell i of the bottom
        // row takes column 11 - i. Cell 5 stands at x 375 on top, cell 6 right below it, and cell
        // 11 at x -375 below cell 0. Neighbouring numbers are therefore neighbours on screen, and
        // the light runs round without a jump.
        const int column = top ? i : kLobbyWheelsRingCells - 1 - i;
        SceneObject* cell =
            LobbyWheelsNode(*ring, platform::Format("Cell{0}", i),
                            {-375.0f + 150.0f * static_cast<float>(column), top ? 110.0f : -110.0f}, {120, 80});
        // The number stored with the cell is its place in the ring, the same count that the
        // runner's start cells use.
        proxy->_rootItem.push_back({i, platform::EnsureRectTransform(*cell)});
    }
    auto* runner = panel->AddComponent<LittleMaryWheelRunPlayer>();
    // Indexes into the ring, spread evenly over its 12 cells. They have to stay below
    // kLobbyWheelsRingCells.
    runner->_startGrids = {0, 3, 6, 9};
    runner->_runingNextTime = 0.05f;
    runner->_roundTimes = 2;
    runner->_stopWaitTime = 0.3f;
    platform::Button* spin = LobbyWheelsButton(*panel, "SpinButton", {0, -180}, "Spin", {200, 72});
    // Hidden until the game entry has been answered; the listener on _OnGameEntry below shows it.
    spin->sceneObject()->SetActive(false);
    // in the ring's middle, between its two rows, which stay seen (the lit cell is the award's)
    SceneObject* cardObject = LobbyWheelsNode(*panel, "Card", {0, 60}, {500, 130});
    cardObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(90, 40, 110));
    auto* card = cardObject->AddComponent<LittleMaryAwardPerformance>();
    // the award, its kind and the button one under the other, inside the card
    platform::Text* award = LobbyWheelsText(*cardObject, "AwardText", {0, 38}, {460, 44});
    platform::Text* kind = LobbyWheelsText(*cardObject, "KindText", {0, 2}, {460, 28});
    card->_OnValueSet.AddPersistentListener(award,
                                            [](platform::Text& t, double v) { t.setText(LobbyWheelsAmount(v)); });
    card->_OnChipShow.AddPersistentListener(kind, [](platform::Text& t) { t.setText("chips"); });
    card->_OnFreeSpinShow.AddPersistentListener(kind, [](platform::Text& t) { t.setText("free spins"); });
    platform::Button* take = LobbyWheelsButton(*cardObject, "OkButton", {0, -38}, "OK", {140, 44});
    cardObject->SetActive(false);

    Ref<LittleMaryProxy> p = proxy;
    Ref<LittleMaryWheelRunPlayer> r = runner;
    Ref<SceneObject> panelRef = panel, spinRef = spin->sceneObject(), cardRef = cardObject;
    proxy->_OnOpenPanel.AddListener([panelRef] { LobbyWheelsShow(panelRef, true); });
    proxy->_OnClosePanel.AddListener([panelRef] { LobbyWheelsShow(panelRef, false); });
    // The proxy answers its own event here: received awards go to CreateItem, which works with the
    // root and the cells assigned above. The runner is initialized from the separate finish event.
    proxy->_OnAwardReceive.AddPersistentListener(proxy, &LittleMaryProxy::CreateItem);
    proxy->_OnInitFinish.AddPersistentListener(runner, &LittleMaryWheelRunPlayer::Intialize);
    proxy->_OnPrepareGameEntry.AddPersistentListener(
        entry, [](GameEntryProxy& e, const std::string& uri, const std::string& type) { e.GameEntry(uri, type); });
    entry->_OnGameEntry.AddListener([spinRef](const platform::Json&) { LobbyWheelsShow(spinRef, true); });
    proxy->_OnSpinStored.AddPersistentListener(proxy, &LittleMaryProxy::ButtonClick);
    proxy->_OnSpinResponse.AddListener([r](const LittleMarySpinResponse& response) {
        if (r) r->Go(response);
    });
    runner->_WheelStop.AddPersistentListener(runner, &LittleMaryWheelRunPlayer::AwardShowGet);
    // The card is activated before it is given the award, so its texts are set on a visible card.
    // The reconnect path below keeps the same order but shows the stored response without running
    // the wheel.
    runner->_OnAwardShow.AddListener(
        [cardRef, c = Ref<LittleMaryAwardPerformance>(card)](const LittleMaryAwardData& a) {
            LobbyWheelsShow(cardRef, true);
            if (c) c->AwardPerformanceShow(a);
        });
    // a stored result comes back at the next start: the panel opens on its card
    proxy->_ShowReconnectInfo.AddListener(
        [p, cardRef, c = Ref<LittleMaryAwardPerformance>(card)](const LittleMarySpinResponse& response) {
            if (p) p->OpenPanel();
            LobbyWheelsShow(cardRef, true);
            if (c) c->ShowReconnectData(response);
        });
    // the board's free-spin rewards, listed beside the ring
    SceneObject* freeObject = LobbyWheelsNode(*panel, "FreeSpinRewards", {-300, -260}, {360, 40});
    BuildRpcRequester(*freeObject);
    freeObject->AddComponent<FreeSpinLittleMarryProxy>();
    freeObject->AddComponent<FreeSpinLittleMarryPanel>();
    auto* freeRequest = freeObject->AddComponent<FreeSpinRequest>();
    freeRequest->_RpcRequester = freeObject->GetComponent<RpcRequester>();
    platform::Text* freeText = LobbyWheelsText(*freeObject, "Count", {0, 0}, {360, 40});
    // The event carries no data, so the number is read from the singleton's list when the event
    // comes. If the singleton is missing, the text shows 0.
    freeRequest->_OnReceiveEntry.AddPersistentListener(freeText, [](platform::Text& t) {
        const size_t n = FreeSpinLittleMarryProxy::IsExist()
                             ? FreeSpinLittleMarryProxy::Instance()->_FreeSpinRewardInfoList.size()
                             : 0;
        t.setText(platform::Format("{0} free-spin rewards", n));
    });
    // The tap starts two separate requests once the panel is open: the board's entry and the list
    // of free-spin rewards. The second can be missing without stopping the game.
    open->onClick().AddListener([p, f = Ref<FreeSpinRequest>(freeRequest)] {
        if (!p) return;
        p->OpenPanel();
        p->Entry();
        if (f) f->GetFreeSpinLittleMarryRewardRequest();
    });
    // The button is hidden before the spin is sent, so one tap gives one spin. The callback handed
    // to Spin is what brings the button back.
    spin->onClick().AddListener([p, spinRef] {
        if (!p) return;
        LobbyWheelsShow(spinRef, false);
        p->Spin([spinRef] { LobbyWheelsShow(spinRef, true); });
    });
    // the card has been seen: the stored result goes, the marquee goes out
    take->onClick().AddListener([p, cardRef] {
        LobbyWheelsShow(cardRef, false);
        if (!p) return;
        p->RemoveLittleMarySpinData();
        p->SendMarqueeSend();
    });
    // A stored result is looked for only at the lobby's start, when the reconnect listener above
    // is bound. Checked any earlier, its event would find no card to show it on.
    LobbyStartHook(
        *proxy->sceneObject(),
        [p] {
            if (p) p->CheckSpinResult();
        },
        false);
}

// ---- the lucky wheel's button ----

void LobbyWheelsLuckyWheel(SceneObject& canvas) {
    // This entrance has no panel or service of its own: it hands the feature's name to the shared
    // shortcut object and does nothing while that object does not exist.
    LobbyWheelsButton(canvas, "LuckyWheelButton", {kLobbyWheelsFirstX + 2 * kLobbyWheelsStep, kLobbyWheelsRowY},
                      "Lucky wheel", {kLobbyWheelsWidth, 64})
        ->onClick()
        .AddListener([] {
            if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo("LuckyWheel");
        });
}

// ---- the money bag ----

// The money bag's service, icon and panel under `canvas`, the icon at `at`. Without a bet panel (the
// lobby) the room's event is asked when the lobby starts; in a machine the service asks when it is
// created, and tells the machine's bet panel whether the event runs.
MoneyBagProxy* LobbyWheelsMoneyBagParts(SceneObject& canvas, BetLevelAPI* bets, platform::Vector2 at) {
    auto* proxy = LobbyWheelsService<MoneyBagProxy>("MoneyBagProxy");
    proxy->rpcRequester = proxy->sceneObject()->GetComponent<RpcRequester>();
    // Null in the lobby, and the same null decides below who sends the first request. The
    // requester is set before either case, since the request needs it.
    proxy->betLevelAPI = bets;
    if (!bets) {
        // the room's event is asked when the lobby starts, with the player's room
        proxy->NeedCallApi = false;
        LobbyStartHook(
            *proxy->sceneObject(),
            [p = Ref<MoneyBagProxy>(proxy)] {
                if (p) p->GetMoneyBagShowRequest();
            },
            true);
    }
    platform::Button* icon =
        LobbyWheelsButton(canvas, "MoneyBagIcon", at, CaptionOr("lobbyMoneyBag", "Money bag"), {kLobbyWheelsWidth, 64});
    auto* info = icon->sceneObject()->AddComponent<MoneyBagIconInfo>();
    platform::Text* count = LobbyWheelsText(*icon->sceneObject(), "CountDown", {0, -44}, {160, 26});
    auto* clock = icon->sceneObject()->AddComponent<LobbyWheelsCountDown>();
    clock->text = count;
    // The icon passes its seconds to the clock, and the clock's end goes back to the icon as
    // TimeOut. As the clock does not fire for a start at zero, TimeOut comes only after a
    // count-down that really ran.
    info->_OnCurrentSecond.AddPersistentListener(clock, [](LobbyWheelsCountDown& c, int64_t s) { c.Set(s); });
    clock->_OnZero.AddPersistentListener(info, &MoneyBagIconInfo::TimeOut);
    // the bags left in the room's pool, as the room's pushes count them down
    platform::Text* remain = LobbyWheelsText(*icon->sceneObject(), "Remain", {0, 44}, {160, 26});
    remain->sceneObject()->SetActive(false);
    // Hidden until the first count arrives, since the number is not known before. One reads "1 bag
    // left", while 0 and 12 read "0 bags left" and "12 bags left".
    proxy->_OnRemainEvent.AddPersistentListener(remain, [](platform::Text& t, int32_t count) {
        t.setText(platform::Format(count == 1 ? "{0} bag left" : "{0} bags left", count));
        t.sceneObject()->SetActive(true);
    });
    icon->sceneObject()->SetActive(false);
    Ref<SceneObject> iconRef = icon->sceneObject();
    // The icon is shown first, then SetValue refreshes its data, and only then is CurrentSecond
    // read. A rest of zero or less is not passed on, so the clock is left as it was.
    proxy->_OnIcon.AddListener([iconRef, i = Ref<MoneyBagIconInfo>(info)](bool on) {
        LobbyWheelsShow(iconRef, on);
        if (on && i) i->SetValue();
        if (on && i && i->CurrentSecond > 0) i->_OnCurrentSecond.Invoke(i->CurrentSecond);
    });

    SceneObject* panel = LobbyWheelsPanel(canvas, "MoneyBagPanel");
    auto* manager = panel->AddComponent<MoneyBagManager>();
    platform::Text* gold = LobbyWheelsText(*panel, "GoldText", {0, 150});
    // each figure says what it is: the bag's gold, and the diamonds its opening costs
    manager->_OnGold.AddPersistentListener(
        gold, [](platform::Text& t, double v) { t.setText("Bag gold " + LobbyWheelsAmount(v)); });
    platform::Text* cost = LobbyWheelsText(*panel, "CostText", {0, 80});
    manager->_OnDiamond.AddPersistentListener(
        cost, [](platform::Text& t, double v) { t.setText("Costs " + LobbyWheelsAmount(v) + " diamonds"); });
    Ref<MoneyBagProxy> p = proxy;
    // The five buttons share one spot, one caption and one action. What tells them apart is the
    // type kept with each in the manager's group, so a new type needs an entry in this list.
    for (const char* type : {"diamond", "gold", "gem", "ePoint", "prop"}) {
        platform::Button* b =
            LobbyWheelsButton(*panel, std::string("Collect_") + type, {0, -60}, "Open the bag", {220, 72});
        b->onClick().AddListener([p] {
            if (p) p->GetCollect();
        });
        manager->_MoneyBagButtonGroup.push_back({type, b->sceneObject(), {}});
    }
    Ref<SceneObject> panelRef = panel;
    proxy->_OnShow.AddPersistentListener(manager, &MoneyBagManager::SetValue);
    // the panel opens for the player's tap on the icon; the refresh after a collect only fills it
    auto asked = std::make_shared<bool>(false);
    // The flag is shared with the icon's tap below and lives on the heap, since both listeners
    // outlast this function. Traced: the tap sets it, the answer opens the panel and clears it; a
    // collect then refreshes the figures, the same event comes with the flag down, and a panel the
    // player has closed stays closed.
    manager->_OnOpenPanel.AddListener([panelRef, asked] {
        if (*asked) LobbyWheelsShow(panelRef, true);
        *asked = false;
    });
    // collecting is offered while the bag holds gold; after a collect the panel shows the emptied bag
    for (auto& group : manager->_MoneyBagButtonGroup)
        manager->_OnClickPanel.AddListener(
            [b = Ref<platform::Button>(group.button->GetComponent<platform::Button>())](bool on) {
                // Each button in the group gets its own listener and its own handle, so one that
                // has gone does not stop the others from being switched.
                if (b) b->setInteractable(on);
            });
    // the collected gold reaches the balance
    proxy->_OnCollectGold.AddListener([](double value) {
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Gold(value);
    });
    // The flag is raised before the request goes out, so that it already stands when the answer
    // comes, however soon that is.
    icon->onClick().AddListener([p, asked] {
        *asked = true;
        if (p) p->GetShowPlayerRequest();
    });
    return proxy;
}

// The room's pushes of the scene's dispatcher reach the money bag: a start asks for the event, a count of
// the pool shows on the icon, an emptied pool asks for the event again (which then ends it).
void LobbyWheelsMoneyBagPushes(MoneyBagProxy* proxy, ActionAllDataBaseProxy* actions) {
    // Without a dispatcher the money bag still works from its own requests; it just gets no
    // pushes.
    if (!actions) return;
    Ref<MoneyBagProxy> p = proxy;
    actions->_OnMoneyBagStartEvent.AddListener([p] {
        if (p) p->MoneyBagStart(true);
    });
    actions->_OnMoneyBagRemainEvent.AddListener([p](const platform::Json& data) {
        if (p) p->Remain(data);
    });
    actions->_OnMoneyBagNoRemainEvent.AddListener([p] {
        if (p) p->GetMoneyBagShowRequest();
    });
}

// The null bet panel selects the lobby's way of asking. The icon is entry 3 of the row, at x 221.
void LobbyWheelsMoneyBag(SceneObject& canvas, ActionAllDataBaseProxy* actions) {
    LobbyWheelsMoneyBagPushes(
        LobbyWheelsMoneyBagParts(canvas, nullptr, {kLobbyWheelsFirstX + 3 * kLobbyWheelsStep, kLobbyWheelsRowY}),
        actions);
}

// ---- the flash missions ----

void LobbyWheelsFlashMissions(SceneObject& canvas, ActionAllDataBaseProxy* actions) {
    // Two paths meet here. The entrance status goes from the proxy to the entrance control, which
    // shows or hides the icon and counts the missions; the mission list goes from the proxy
    // through the layout, which opens the panel, to the content, which makes the rows.
    auto* proxy = LobbyWheelsService<FlashMissionProxy>("FlashMissionProxy");
    proxy->_rpcRequester = proxy->sceneObject()->GetComponent<RpcRequester>();
    platform::Button* icon =
        LobbyWheelsButton(canvas, "FlashMissionEntrance", {kLobbyWheelsFirstX + 4 * kLobbyWheelsStep, kLobbyWheelsRowY},
                          "Flash missions", {kLobbyWheelsWidth, 64});
    LockableEntrance(*icon, "flashMission");
    auto* entrance = icon->sceneObject()->AddComponent<FlashMissionEntranceCtrl>();
    platform::Text* count = LobbyWheelsText(*icon->sceneObject(), "Count", {70, 26}, {40, 24});
    entrance->_OnMissionCountEvent.AddPersistentListener(count, &platform::Text::setText);
    Ref<SceneObject> iconRef = icon->sceneObject();
    // The entrance control decides whether the icon is seen; the icon itself keeps no state.
    entrance->_OnShowEvent.AddListener([iconRef] { LobbyWheelsShow(iconRef, true); });
    entrance->_OnCloseEvent.AddListener([iconRef] { LobbyWheelsShow(iconRef, false); });
    proxy->_OnFlashMissionEntranceStatusEvent.AddPersistentListener(entrance, &FlashMissionEntranceCtrl::Initialize);

    SceneObject* panel = LobbyWheelsPanel(canvas, "FlashMissionPanel");
    auto* layout = panel->AddComponent<FlashMissionLayout>();
    // the pop-up chain opens the list when a mission waits to be collected; closing it ends that step
    // (the chain is found by its object: it registers as a singleton only once the scene runs)
    if (SceneObject* chainObject = SceneObject::Find(kLobbyPanelOrderManager))
        if (auto* chain = chainObject->GetComponent<LobbyPanelOrderManager>()) {
            chain->_FlashMissionProxy = proxy;
            panel->AddComponent<LobbyPanelOrderItem>()->key = chain->_FlashMissionKey;
        }
    SceneObject* list = LobbyWheelsNode(*panel, "List", {0, 60}, {920, 420});
    LobbyWheelsColumn(*list);
    auto* content = list->AddComponent<FlashMissionContent>();
    Ref<FlashMissionProxy> p = proxy;
    content->_OnRowMade.AddListener([p](FlashMissionObjectInfo* row) {
        // Without this, a row used for the second time would hold two listeners, and one tap on
        // Collect would ask for the reward twice.
        row->_OnCollectEvent.RemoveAllListeners();  // a row comes back from the pool with its binding
        row->_OnCollectEvent.AddListener([p](FlashMissionObjectInfo* r) {
            if (p) p->FlashCollectReward(r);
        });
    });
    Ref<SceneObject> panelRef = panel;
    // Rows of an earlier opening go back to the pool as the panel opens, so that the new list does
    // not pile up on the old one. This relies on the layout firing its show event before its list
    // event; the other way round, the new rows would be the ones removed.
    layout->_OnShowEvent.AddListener([panelRef, c = Ref<FlashMissionContent>(content)] {
        LobbyWheelsShow(panelRef, true);
        if (c) c->Despawn();
    });
    layout->_OnFlashMissionListDataEvent.AddPersistentListener(content, &FlashMissionContent::Initialize);
    proxy->_OnFlashMissionListDataEvent.AddPersistentListener(layout, &FlashMissionLayout::Open);
    // a collected mission leaves the icon, the list and the panel
    proxy->_OnRemoveMissionEvent.AddPersistentListener(entrance,
                                                       &FlashMissionEntranceCtrl::RemoveMissionAndCountDownObject);
    proxy->_OnRemoveMissionEvent.AddPersistentListener(content, &FlashMissionContent::RemoveMissionData);
    // The listener above drops the mission from the content's data; this one takes its row off the
    // list. Inactive rows are searched as well, so a row is found even while the panel is closed.
    proxy->_OnRemoveMissionEvent.AddListener([c = Ref<FlashMissionContent>(content)](const std::string& id) {
        if (!c) return;
        for (auto* row : c->sceneObject()->GetComponentsInChildren<FlashMissionObjectInfo>(true))
            if (row->Data().id == id) row->Despawn();
    });
    icon->onClick().AddListener([p] {
        if (p) p->GetFlashInfo();
    });
    // Pushed mission changes go straight to the entrance and do not pass through the proxy or an
    // open list.
    if (actions)
        actions->_OnFlashMissionRealTimeDataEvent.AddPersistentListener(
            entrance, &FlashMissionEntranceCtrl::ProcessRealTimeFlashMissionEvent);
    LobbyStartHook(
        *proxy->sceneObject(),
        [p] {
            if (p) p->GetFlashEntrance();
        },
        true);
}

// ---- the bulletin board ----

void LobbyWheelsBulletinBoard(SceneObject& canvas) {
    platform::Button* open =
        LobbyWheelsButton(canvas, "BulletinBoardButton", {kLobbyWheelsFirstX + 5 * kLobbyWheelsStep, kLobbyWheelsRowY},
                          "News", {kLobbyWheelsWidth, 64});
    SceneObject* panel = LobbyWheelsPanel(canvas, "BulletinBoard");
    auto* proxy = panel->AddComponent<BulletinBoardProxy>();
    // the requester stays active while the board is closed, so that opening it can ask
    SceneObject* requester = SceneObject::Create("BulletinBoardRequester");
    BuildRpcRequester(*requester);
    proxy->_RpcRequester = requester->GetComponent<RpcRequester>();
    auto* layout = panel->AddComponent<BulletinBoardLayOutController>();
    SceneObject* bonusObject = LobbyWheelsNode(*panel, "BannerBonus", {0, 230}, {900, 70});
    auto* bonus = bonusObject->AddComponent<BulletinBoaedBonusManager>();
    platform::Button* take = LobbyWheelsButton(*bonusObject, "CollectButton", {350, 0}, "Collect", {160, 60});
    bonus->_OnShowCollectBtnEvent.AddPersistentListener(take->sceneObject(), &SceneObject::SetActive);
    bonus->_OnBannerBonusObjEvent.AddPersistentListener(bonusObject, &SceneObject::SetActive);
    SceneObject* list = LobbyWheelsNode(*panel, "Activities", {0, 0}, {920, 360});
    LobbyWheelsColumn(*list);
    auto* activities = list->AddComponent<BulletinBoardAllActivities>();
    // Both activity kinds use the one pool template registered in LobbyWheelsTemplates. The names
    // must agree, or the list has nothing to build its entries from.
    activities->_bulletinBoardPrefabMatchTable = {{"1", "BulletinActivity"}, {"2", "BulletinActivity"}};
    // the information window of an activity, of the kind "text"
    SceneObject* infoCtrlObject = LobbyWheelsNode(*panel, "InfoWindow", {0, 0}, {700, 300});
    SceneObject* textWindow = LobbyWheelsNode(*infoCtrlObject, "TextWindow", {0, 0}, {700, 300});
    textWindow->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(50, 60, 90));
    auto* textType = textWindow->AddComponent<BulletinBoardInfoWindowType>();
    textType->_windowType = "text";
    platform::Text* infoContent = LobbyWheelsText(*textWindow, "Content", {0, 40}, {640, 120});
    textType->_OnExpressInfoContentEvent.AddPersistentListener(infoContent, &platform::Text::setText);
    platform::Text* infoTime = LobbyWheelsText(*textWindow, "Time", {0, -40}, {640, 40});
    textType->_OnExpressInfoTimeEvent.AddPersistentListener(infoTime, &platform::Text::setText);
    // The window type opens itself through its own show event. The controller picks the type by
    // its name, "text" here, and a further kind would need its own object with the same bindings.
    textType->_OnShowInfoWindowEvent.AddPersistentListener(textType, &BulletinBoardInfoWindowType::OpenInfoWindow);
    LobbyWheelsButton(*textWindow, "OkButton", {0, -110}, "OK", {120, 56})
        ->onClick()
        .AddListener([t = Ref<BulletinBoardInfoWindowType>(textType)] {
            if (t) t->CloseInfoWindow();
        });
    textWindow->SetActive(false);
    auto* infoCtrl = infoCtrlObject->AddComponent<BulletinBoardInfoWindowCtrl>();
    activities->_OnEntryMade.AddListener(
        [c = Ref<BulletinBoardInfoWindowCtrl>(infoCtrl)](BulletinBoardSingleActivity* e) {
            e->_OnPassInfoWindowDataEvent.RemoveAllListeners();  // an entry comes back from the pool with its binding
            e->_OnPassInfoWindowDataEvent.AddListener([c](const InfoWindowData& d) {
                if (c) c->ShowInfoWindowType(d);
            });
        });
    // Text and visibility come as two separate events, so the message can be set while the line is
    // still hidden.
    platform::Text* none = LobbyWheelsText(*panel, "NoActivity", {0, -120});
    layout->_OnShowNoActivityMessageEvent.AddPersistentListener(none, &platform::Text::setText);
    layout->_OnShowNoActivityNowTextEvent.AddPersistentListener(none->sceneObject(), &SceneObject::SetActive);

    // The path of an answer: the proxy hands the board's data to the layout, which stores it and
    // fires the open event. That event shows the panel and makes the layout pass the activities on
    // to the list, while the tab and the bonus data go to the bonus manager.
    Ref<SceneObject> panelRef = panel;
    Ref<BulletinBoaedBonusManager> b = bonus;
    proxy->_OnPassBulletionBoardDataEvent.AddPersistentListener(
        layout, &BulletinBoardLayOutController::SaveBulletinBoardConstructionData);
    layout->_OnOpenBulletinBoardEvent.AddListener([panelRef] { LobbyWheelsShow(panelRef, true); });
    layout->_OnPassCurrentTabEvent.AddPersistentListener(bonus, &BulletinBoaedBonusManager::SetCurrentTab);
    layout->_OnPassBannerBonusDataEvent.AddPersistentListener(bonus, &BulletinBoaedBonusManager::SetBonusInfo);
    bonus->_OnBannerBonusInitEvent.AddPersistentListener(bonus, &BulletinBoaedBonusManager::Init);
    layout->_OnOpenBulletinBoardEvent.AddPersistentListener(layout,
                                                            &BulletinBoardLayOutController::PassAllActivitiesData);
    layout->_OnPassActivityListEvent.AddPersistentListener(activities, &BulletinBoardAllActivities::Initialize);
    // A change of the bonus alone takes a shorter way: the layout refreshes the bonus part without
    // the board being asked for again.
    proxy->_OnPassBannerBonusInfoEvent.AddPersistentListener(
        layout, &BulletinBoardLayOutController::RefreshBannerBonusInfoThroughLayOut);
    Ref<BulletinBoardProxy> p = proxy;
    take->onClick().AddListener([p] {
        if (p) p->BannerBonusCollect();
    });
    // The gate opens the board for the lobby's pop-up chain (with the answer the chain fetched) once the
    // board's bundle has come down. Closing the board ends the chain's banner-bonus step.
    SceneObject* gateObject = SceneObject::Create("BannerBonusDownloadCtrl");
    // The gate sits on an object of its own, outside the panel, so it is there while the board is
    // still hidden. It gets the proxy to ask with and the panel to show.
    auto* gate = gateObject->AddComponent<BannerBonusDownloadCtrl>();
    gate->_systamProxy = proxy;
    gate->_systemBundleName = kBulletinBoardBundle;
    AssignOnDownload<BannerBonusDownloadCtrl>(*gate, kBulletinBoardBundle, panelRef);
    proxy->_OnBulletinBoardSystemStartEvent.AddPersistentListener(
        proxy, [](BulletinBoardProxy& b) { b.AskBulletionBoardInfo(1); });
    // the chain is found by its object: the lobby's components register as singletons only once the
    // scene runs, after its builders
    SceneObject* chainObject = SceneObject::Find(kLobbyPanelOrderManager);
    LobbyPanelOrderManager* chain = chainObject ? chainObject->GetComponent<LobbyPanelOrderManager>() : nullptr;
    // The panel gets its chain item even without a chain, under a fallback key, so closing the
    // board works the same in both cases. The chain is given the gate only if it exists.
    panel->AddComponent<LobbyPanelOrderItem>()->key = chain ? chain->_BannerBonusKey : "bannerBonus";
    if (chain) chain->_BannerBonusDownloadCtrl = gate;
    // the player's own tap asks the on-going tab
    open->onClick().AddListener([p] {
        if (p) p->AskBulletionBoardInfo(1);
    });
}

// ---- heart time ----

void LobbyWheelsHeartTime(SceneObject& canvas) {
    // The lobby's side of heart time: the data comes from a HeartTimeProxy that already stands in
    // the scene, and this function adds only the button, the panel and the list.
    platform::Button* open =
        LobbyWheelsButton(canvas, "HeartTimeLobby", {kLobbyWheelsFirstX + 6 * kLobbyWheelsStep, kLobbyWheelsRowY},
                          "Heart time", {kLobbyWheelsWidth, 64});
    auto* lobby = open->sceneObject()->AddComponent<HeartTimeLobby>();
    SceneObject* panel = LobbyWheelsPanel(canvas, "HeartTimePanel");
    SceneObject* listObject = LobbyWheelsNode(*panel, "GameList", {0, 40}, {920, 420});
    LobbyWheelsColumn(*listObject);
    auto* list = listObject->AddComponent<HeartTimeGameList>();
    platform::Text* empty = LobbyWheelsText(*panel, "NoHeartTime", {0, -200});
    empty->setText("No heart time now");
    Ref<SceneObject> panelRef = panel, emptyRef = empty->sceneObject();
    lobby->_OnShowHeartUIEvent.AddListener([panelRef](bool on) { LobbyWheelsShow(panelRef, on); });
    lobby->_OnInitGameListEvent.AddPersistentListener(list, &HeartTimeGameList::Initialize);
    lobby->_OnDataIsEmpty.AddListener([emptyRef] { LobbyWheelsShow(emptyRef, true); });
    lobby->_OnDataNotEmpty.AddListener([emptyRef] { LobbyWheelsShow(emptyRef, false); });
    // The same data that fills the list also triggers the check for an empty list, whose two
    // outcomes show or hide the line "No heart time now".
    lobby->_OnInitGameListEvent.AddPersistentListener(
        lobby, [](HeartTimeLobby& l, const HeartTimeMain&) { l.CheckIsDataEmpty(); });
    SceneObject* heartObject = SceneObject::Find("HeartTimeProxy");
    auto* heart = heartObject ? heartObject->GetComponent<HeartTimeProxy>() : nullptr;
    // Without the proxy the button stays without a tap listener and the panel stays hidden; there
    // is nothing to bind.
    if (!heart) return;
    // The player's tap and the server's own news take different ways: a click goes to Initialize,
    // while received and real-time data both go to RecvInitialize.
    heart->_OnClickEvent.AddPersistentListener(lobby, &HeartTimeLobby::Initialize);
    heart->_OnRecvEvent.AddPersistentListener(lobby, &HeartTimeLobby::RecvInitialize);
    heart->_OnRealTimeEvent.AddPersistentListener(lobby, &HeartTimeLobby::RecvInitialize);
    open->onClick().AddListener([h = Ref<HeartTimeProxy>(heart)] {
        if (h) h->ClickInitialize();
    });
}

}  // namespace

// Unlike the lobby, a machine creates its own heart-time proxy here. Its received data goes two
// ways: to the button's count-down for this machine and to the panel that lists the other
// machines.
void BuildMachineHeartTime(SceneObject& canvas, platform::Vector2 at) {
    auto* heart = LobbyWheelsService<HeartTimeProxy>("HeartTimeProxy");
    heart->_RpcRequester = heart->sceneObject()->GetComponent<RpcRequester>();
    // the rows of the machine's list: a template lent to the machine scene's pool
    SceneObject* rows = SceneObject::Create("HeartTimePool");
    AddPoolTemplate(rows->transform(), "HeartTimeGame", LobbyWheelsHeartTimeRow);
    // The sub-pool is given the object that holds the template, so the machine scene's pool can
    // reach the row under the name the list asks for.
    rows->AddComponent<GameObjectSubPool>()->setSubPools({Ref<SceneObject>(rows)});

    // the button: the machine's count-down while its own heart time runs, and the other machines' list
    platform::Button* open = LobbyWheelsButton(canvas, "HeartTimeInGame", at, "Heart time");
    auto* countDown = open->sceneObject()->AddComponent<HeartTimeCountDownUI>();
    platform::Text* left = LobbyWheelsText(*open->sceneObject(), "CountDown", {0, -44}, {160, 26});
    left->sceneObject()->SetActive(false);
    auto* clock = open->sceneObject()->AddComponent<LobbyWheelsCountDown>();
    clock->text = left;
    countDown->_OnTimeEvent.AddPersistentListener(clock, [](LobbyWheelsCountDown& c, int32_t s) { c.Set(s); });
    // The time text under the button starts hidden and appears only when the count-down says so,
    // so no empty clock is seen outside a heart time.
    countDown->_OnShowEvent.AddPersistentListener(left->sceneObject(), &SceneObject::SetActive);
    // the spin request asks the proxy whether its spin is a heart-time spin
    countDown->_OnHeartTimeEvent.AddPersistentListener(heart, [](HeartTimeProxy& h, bool on) { h.IsInHeartTime(on); });
    heart->_OnRecvInGameEvent.AddPersistentListener(countDown, &HeartTimeCountDownUI::Initialize);
    heart->_OnRealTimeEvent.AddPersistentListener(countDown, &HeartTimeCountDownUI::RealTimeInitialize);

    SceneObject* panelObject = LobbyWheelsPanel(canvas, "HeartTimeListPanel");
    auto* panel = panelObject->AddComponent<HeartTimeInGame>();
    SceneObject* listObject = LobbyWheelsNode(*panelObject, "GameList", {0, 40}, {920, 420});
    LobbyWheelsColumn(*listObject);
    auto* list = listObject->AddComponent<HeartTimeListInGame>();
    platform::Text* none = LobbyWheelsText(*panelObject, "NoOtherGame", {0, -200});
    none->setText("No heart time in other machines");
    list->_OnNoGameUIEvent.AddPersistentListener(none->sceneObject(), &SceneObject::SetActive);
    Ref<SceneObject> panelRef = panelObject;
    panel->_OnListUIShowEvent.AddListener([panelRef](bool on) { LobbyWheelsShow(panelRef, on); });
    panel->_OnHeartTimeListEvent.AddPersistentListener(list, &HeartTimeListInGame::Initialize);
    // while the machine's own heart time runs, the panel shows the hearts each of the room's sub-bets earns
    SceneObject* tableObject = LobbyWheelsNode(*panelObject, "BetTable", {0, 272}, {920, 72});
    auto* reward = tableObject->AddComponent<HeartTimeReward>();
    reward->_OnShowUI.AddPersistentListener(tableObject, &SceneObject::SetActive);
    constexpr int kHeartTimeBets = 5;
    // Makes the layouts for 3, 4 and 5 sub-bets, whose status values are n - 3, that is 0, 1 and
    // 2. The order of the enum therefore has to match the growing number of columns.
    for (int n = 3; n <= kHeartTimeBets; ++n) {
        // a layout per count of sub-bets: its columns are spread over the table's width
        HeartTimeReward::HeartRewardStatusEvent layout;
        layout.Status = static_cast<HeartTimeReward::eHeartRewardStatus>(n - 3);
        layout.OnLayout.AddPersistentListener(tableObject, [n](SceneObject& table) {
            for (int i = 0; i < kHeartTimeBets; ++i) {
                // Columns are looked up by name when the layout event fires, since they are
                // created further down, after this listener is bound. A column that is missing is
                // skipped.
                platform::Transform* column = table.transform()->Find("Bet" + std::to_string(i));
                if (!column) continue;
                column->sceneObject()->SetActive(i < n);
                // Centres the n visible columns in steps of 170. For n = 3 they stand at -170, 0
                // and 170; for n = 4 at -255, -85, 85 and 255. The division by 2.0f keeps the half
                // step that an even count needs.
                platform::EnsureRectTransform(*column->sceneObject())
                    ->setAnchoredPosition({(static_cast<float>(i) - (n - 1) / 2.0f) * 170.0f, 0});
            }
        });
        reward->_layouts.push_back(std::move(layout));
    }
    // The largest number of columns is built once, and the layouts above switch off those not
    // needed. Entry i of both event lists belongs to column i, so the two lists must grow
    // together.
    for (int i = 0; i < kHeartTimeBets; ++i) {
        SceneObject* column = LobbyWheelsNode(*tableObject, "Bet" + std::to_string(i), {0, 0}, {160, 80});
        platform::Text* bet = LobbyWheelsText(*column, "Bet", {0, 18}, {160, 36});
        platform::Text* hearts = LobbyWheelsText(*column, "Heart", {0, -18}, {160, 36});
        reward->_OnTextBet.emplace_back();
        reward->_OnTextBet.back().AddPersistentListener(bet,
                                                        [](platform::Text& t, const std::string& v) { t.setText(v); });
        reward->_OnHeart.emplace_back();
        // The value arrives as text, so the singular is chosen by comparing with "1": "1 heart",
        // but "5 hearts".
        reward->_OnHeart.back().AddPersistentListener(
            hearts, [](platform::Text& t, const std::string& v) { t.setText(v + (v == "1" ? " heart" : " hearts")); });
    }
    tableObject->SetActive(false);
    list->_OnBetTableEvent.AddPersistentListener(reward, &HeartTimeReward::Initialize);
    heart->_OnClickInGameEvent.AddPersistentListener(panel, &HeartTimeInGame::InitializeList);
    heart->_OnRecvInGameEvent.AddPersistentListener(panel, &HeartTimeInGame::RecvInitializeList);
    open->onClick().AddListener([h = Ref<HeartTimeProxy>(heart)] {
        if (h) h->ClickInitializeInGame();
    });
    // The machine's heart time is asked for at the start, when the count-down and the panel are
    // bound and can take the data.
    LobbyStartHook(
        *heart->sceneObject(),
        [h = Ref<HeartTimeProxy>(heart)] {
            if (h) h->RecvInitializeInGame();
        },
        true);
}

// Passing the bet panel selects the machine's way of asking in LobbyWheelsMoneyBagParts. The
// dispatcher is the one of the machine's hall, and if there is none the pushes are simply not
// bound.
void BuildMachineMoneyBag(SceneObject& canvas, BetLevelAPI& bets, platform::Vector2 at) {
    LobbyWheelsMoneyBagPushes(LobbyWheelsMoneyBagParts(canvas, &bets, at),
                              HallRootComponent<ActionAllDataBaseProxy>(canvas, kTitleActions));
}

// Builds the whole row. The push dispatcher is optional: without it the money bag and the flash
// missions work from their own requests. The templates come first, because the entrances' lists
// draw on them, and the draw order is settled last, when the seven buttons exist.
void BuildLobbyWheels(SceneObject& canvas, SceneObject& lobbyServices) {
    platform::Transform* child = lobbyServices.transform()->Find("ActionAllDataBaseProxy");
    auto* actions = child ? child->sceneObject()->GetComponent<ActionAllDataBaseProxy>() : nullptr;
    LobbyWheelsTemplates(canvas);
    LobbyWheelsLuckyCoin(canvas, lobbyServices);
    LobbyWheelsLittleMary(canvas);
    LobbyWheelsLuckyWheel(canvas);
    LobbyWheelsMoneyBag(canvas, actions);
    LobbyWheelsFlashMissions(canvas, actions);
    LobbyWheelsBulletinBoard(canvas);
    LobbyWheelsHeartTime(canvas);
    // The row's buttons stand beside the daily bonus's, under the lobby's menus and panels built after
    // it (the settings menu, the store) that cover the row while they are open.
    platform::Transform* daily = canvas.transform()->Find(kDailyBonusButton);
    if (!daily) return;
    // Each button found moves to the place right after the one before it: with the daily bonus at
    // index 4, the lucky coin gets 5 and heart time 11. The index rises only for a button that
    // exists, so a missing one leaves no gap. This counts on the buttons having been created after
    // the daily bonus button, since moving one from before it would shift the indexes.
    int at = daily->GetSiblingIndex();
    for (const char* name : {"LuckyCoin", "LittleMaryButton", "LuckyWheelButton", "MoneyBagIcon",
                             "FlashMissionEntrance", "BulletinBoardButton", "HeartTimeLobby"})
        if (platform::Transform* button = canvas.transform()->Find(name)) button->SetSiblingIndex(++at);
}

}  // namespace scenes

/*
 * Builds four event windows over the lobby (season pass, main quest, bingo, monthly collection)
 * with their entries, and joins the events of their proxies and panels to labels, buttons and
 * requests. A tap on an entry leads, through a download gate for the first three, to an open event
 * that asks the server; the answer's event then fills the panels with pooled rows. The pass and
 * the quest use proxies that must already stand under the social services, while bingo and the
 * monthly collection create their own. Each window is built shown and handed to EventWindowsReady
 * after its last template is added, which fills its pools and hides it. Pooled rows are bound to
 * their proxy once, after a spawn, and a SceneStarter component on a row marks that this was done.
 */
#include "scenes/EventWindowsScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "boot/CountDownDisplay.h"
#include "content/SceneStarter.h"
#include "events/boards/bingo/BingoQuestCard.h"
#include "events/boards/bingo/BingoQuestPanels.h"
#include "events/boards/bingo/BingoQuestProxy.h"
#include "events/boards/main_quest/MainQuestConfigPanelItem.h"
#include "events/boards/main_quest/MainQuestDownloadCtrl.h"
#include "events/boards/main_quest/MainQuestGetMissionInfo.h"
#include "events/boards/main_quest/MainQuestPanels.h"
#include "events/boards/main_quest/MainQuestProxy.h"
#include "events/boards/mission_pass/MissionPassConfigPanel.h"
#include "events/boards/mission_pass/MissionPassGetMissionInfo.h"
#include "events/boards/mission_pass/MissionPassProxy.h"
#include "events/boards/mission_pass/MissionPassTaskPage.h"
#include "events/boards/monthly/MonthlyTaskFrame.h"
#include "events/boards/monthly/MonthlyTaskPage.h"
#include "events/boards/monthly/MonthlyTaskProxy.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectState.h"
#include "foundation/effects/IntCounter.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/BingoQuestIntermediary.h"
#include "lobby/LobbyPanelOrderManager.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/AccountPanelsScene.h"
#include "scenes/ChampionshipScene.h"
#include "scenes/EntranceLock.h"
#include "scenes/FeatureDownload.h"
#include "scenes/LanguageScenes.h"
#include "scenes/LobbyArrivalScene.h"
#include "scenes/LobbyStartHook.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SocialScene.h"
#include "services/GoogleMobileAdsObject.h"
#include "services/realtime/ActionAllDataBaseProxy.h"
#include "social/mail/FreeSpinBoxItem.h"

namespace scenes {

namespace {

namespace w = panel_widgets;
using platform::Ref;
using platform::SceneObject;
using platform::Text;

constexpr int kEventWindowsPassShownLevels = 8;
// The number of room slots on the choose panel. The slots are named Room0 and Room1, and the
// listener that blanks their level texts lists those two names itself, so a change here has to be
// carried over there.
constexpr int kEventWindowsQuestRooms = 2;
// Sizes the two per-ball event lists of a bingo task row.
constexpr int kEventWindowsBingoBalls = 5;
// Counts both the BINGO marks beside the card and the steps of the schedule below it, so the two
// change together.
constexpr int kEventWindowsBingoLines = 5;
// Cells are 56 wide with gaps of 4, so five in a row take 5 * 56 + 4 * 4 = 296 and fit, while a
// sixth would need 356 and wraps to the next row. The upgrade effect uses the same side to cover
// the whole card.
constexpr float kEventWindowsBingoCard = 310;  // the card's side
// the pass bars' fill when experience is bought: points per step and seconds per step
constexpr int32_t kMissionPassExpStep = 5;
// With steps of 5 points, 100 bought points take 20 steps, about one second of filling.
constexpr float kMissionPassExpStepSeconds = 0.05f;
// the buy-experience effect's own animations (the bars' step ends when the bars have filled)
constexpr float kMissionPassMoveCameraSeconds = 0.45f;
constexpr float kMissionPassUnlockSeconds = 0.55f;
constexpr float kMissionPassExpTextSeconds = 0.7f;

// The pass bars' step of the buy-experience effect ends when the bars have filled.
class MissionPassAddExpWatch : public platform::Component {
  public:
    // Both references are tested on use: a panel that is gone counts as finished, so the step
    // still gets its end, and an effect that is gone is simply not told.
    Ref<MissionPassConfigPanel> _panel;
    Ref<MissionPassBuyExpPlayer> _effect;
    // Arms the watch for one step. Call it after the fill has started, because the next update
    // with IsAddingExp false ends the step.
    void Watch() { _watching = true; }

  protected:
    // Polls the panel each frame while armed, since the filling time depends on how much
    // experience was bought and no fixed animation length could stand for it.
    void Update() override {
        if (!_watching || (_panel && _panel->IsAddingExp())) return;
        // Disarmed before the end is sent, so one Watch gives one end, and a Watch made from
        // inside SetEffectEnd is not wiped out afterwards.
        _watching = false;
        if (_effect) _effect->SetEffectEnd("AddExpAndExpBar");
    }

  private:
    // True from Watch until the end of the bars' step has been sent.
    bool _watching = false;
};

// The buy-experience effect's animations: one state per step, named after it, whose end sends
// "SetEffectEnd" with that name.
std::shared_ptr<platform::AnimatorController> MissionPassBuyExpLook() {
    // Built on first use and shared by later builds of the lobby; the controller holds no
    // per-window data.
    static const auto look = [] {
        platform::Json parameters = platform::Json::array();
        platform::Json idleTo = platform::Json::array();
        platform::Json states = platform::Json::array();
        // The bars' step has no state here because MissionPassAddExpWatch ends it. Each name
        // serves as trigger, state and event text at once, so it has to equal what
        // MissionPassBuyExpPlayer::StateName gives for the step and what SetEffectEnd expects.
        const std::pair<const char*, float> steps[] = {{"MoveCamera", kMissionPassMoveCameraSeconds},
                                                       {"UnlockRewardCollect", kMissionPassUnlockSeconds},
                                                       {"ShowBuyExpTextEffect", kMissionPassExpTextSeconds}};
        for (const auto& [name, seconds] : steps) {
            parameters.push_back({{"name", name}, {"type", "Trigger"}});
            // A step is entered from Idle by the trigger of its own name.
            idleTo.push_back({{"to", name}, {"conditions", platform::Json::array({{{"parameter", name}}})}});
            // The event sits at the very end of the state: MoveCamera, 0.45 seconds long, sends
            // its end at 0.45. The state then falls back to Idle by its exit time, ready for the
            // next trigger.
            states.push_back(
                {{"name", name},
                 {"length", seconds},
                 {"events",
                  platform::Json::array({{{"time", seconds}, {"function", "SetEffectEnd"}, {"string", name}}})},
                 {"transitions", platform::Json::array({{{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}}})}});
        }
        // Idle is put together after the loop because it carries the transitions to every step.
        const platform::Json idle = {{"name", "Idle"}, {"length", 1}, {"loop", true}, {"transitions", idleTo}};
        states.insert(states.begin(), idle);
        const platform::Json controller = {
            {"name", "MissionPassBuyExp"},
            {"parameters", parameters},
            {"layers",
             platform::Json::array({{{"name", "Base Layer"}, {"defaultState", "Idle"}, {"states", states}}})}};
        return platform::AnimatorController::FromJsonText(controller.dump());
    }();
    return look;
}

// ---- small widgets ----

Text* EventText(SceneObject& parent, const std::string& name, platform::Vector2 at, platform::Vector2 size = {300, 36},
                const std::string& text = "") {
    Text* label = w::Label(parent, name, text, at, size);
    label->setSupportRichText(false);  // server texts show as they are
    label->setColor(platform::Color::white());
    return label;
}

// w::Button takes no size, so the size is set on its rectangle afterwards. Callers that pass an
// empty click add their own listener to onClick later, once the object it needs exists.
platform::Button* EventButton(SceneObject& parent, const std::string& name, const std::string& caption,
                              platform::Vector2 at, platform::Vector2 size, std::function<void()> click) {
    platform::Button* button = w::Button(parent, name, caption, at, std::move(click));
    platform::EnsureRectTransform(*button->sceneObject())->setSizeDelta(size);
    return button;
}

// SetText and Show accept an empty Ref and then do nothing. Event listeners can be called after
// the label or object they write to is gone, and going through these two spares each of them its
// own test.
void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A window over the lobby: a backdrop that keeps the lobby's taps, a title and its close button. The
// pop-up chain's step of `key` lasts while it is shown.
SceneObject* EventWindow(SceneObject& canvas, const char* name, const std::string& title, const std::string& key,
                         std::function<void()> close) {
    // built shown, so that its pools find their templates (EventWindowsReady hides it)
    SceneObject* window = w::Panel(canvas, name, {1280, 720}, true);
    window->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(24, 30, 54));
    EventText(*window, "Title", {-380, 320}, {460, 44}, title);
    EventButton(*window, "CloseButton", "Close", {560, 320}, {130, 50}, std::move(close));
    // A window with an empty key takes no part in the pop-up chain; the monthly window and the
    // quest's completion window are such. Both main-quest windows carry the same key, so the chain
    // sees one step whichever of them is open.
    if (!key.empty()) window->AddComponent<LobbyPanelOrderItem>()->key = key;
    return window;
}

// A window opens over the lobby and its other windows, but under the reward display and the chest, which
// show what the window's collects won.
void RaiseWindow(SceneObject& window) {
    // The window goes last first, then ChestDisplay, then RewardPanel, so the final order is
    // window, chest, reward display on top. Moving the two overlays before the window would leave
    // it covering them.
    window.transform()->SetAsLastSibling();
    if (platform::Transform* canvas = window.transform()->parent())
        for (const char* over : {"ChestDisplay", "RewardPanel"})
            if (platform::Transform* t = canvas->Find(over)) t->SetAsLastSibling();
    // Shown after the order is settled, so it comes up in its right place.
    window.SetActive(true);
}

// A wait layer over a window while its request runs: it takes the window's taps, so that nothing is asked
// of a page the answer is about to replace.
SceneObject* WaitLayer(SceneObject& window, const char* name) {
    // The layer starts shown. Its builder hides it after EventWindowsReady, and from then on the
    // panel or proxy that holds it switches it.
    SceneObject* layer = w::Panel(window, name, {1280, 720}, true);
    layer->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(0, 0, 0, 80));
    EventText(*layer, "Label", {0, 0}, {300, 50}, "Loading...");
    return layer;
}

// A window's pools take in their templates while it is shown; then it hides until opened.
void EventWindowsReady(SceneObject& window) {
    // The search includes inactive children, so a pool on a hidden panel is set up as well. Call
    // this as the last step of a builder: the templates must all be in place, and the window is
    // hidden when it returns.
    for (PrefabObjectPool* pool : window.GetComponentsInChildren<PrefabObjectPool>(true)) pool->Initialize();
    // the wait layer stands over everything of its window
    for (const char* layer : {"Loading", "Wait"})
        if (platform::Transform* t = window.transform()->Find(layer)) t->SetAsLastSibling();
    window.SetActive(false);
}

// A lobby entry in the free space right of the balance (the monthly one right of the lower reward block).
platform::Button* EventEntry(SceneObject& canvas, const char* name, const std::string& caption, platform::Vector2 at,
                             std::function<void()> click) {
    platform::Button* entry = EventButton(canvas, name, caption, at, {128, 38}, std::move(click));
    w::UnderLobbyOverlays(*entry->sceneObject());
    return entry;
}

// A mark on an entry (a small label at its right end), hidden until raised.
SceneObject* EntryMark(SceneObject& entry, const std::string& name, const std::string& text, float x) {
    // The entries are 128 wide, so their right edge is at 64. A mark 22 wide at x = 52 spans 41 to
    // 63 and stays inside; a second one at x = 30 spans 19 to 41 and ends where the first begins.
    Text* mark = EventText(entry, name, {x, 12}, {22, 18}, text);
    mark->setColor(platform::Color::FromBytes(230, 60, 60));
    mark->sceneObject()->SetActive(false);
    return mark->sceneObject();
}

// The requester is a child of its owner, so it is switched off and destroyed along with it, and
// each owner's requests run apart from the others'.
RpcRequester* EventRequester(SceneObject& owner) {
    SceneObject* requester = owner.CreateChild("RpcRequester");
    BuildRpcRequester(*requester);
    return requester->GetComponent<RpcRequester>();
}

// Pooled rows are renamed by their place once a build has made them ("Level0", "Stage1", ...).
void NameRows(platform::Transform* layout, const std::string& prefix) {
    // Names follow the current order of the children, so this has to run again after each spawn.
    // With three children and the prefix "Level" they become Level0, Level1 and Level2.
    if (!layout) return;
    for (int i = 0; i < layout->childCount(); ++i)
        layout->GetChild(i)->sceneObject()->setName(prefix + std::to_string(i));
}

// Puts a reward into one line and leaves out kinds whose amount is zero or below. Gold 1500 and
// Gem 2 give "1,500 gold 2 gems"; a null reward or one with nothing in these four kinds gives an
// empty text.
std::string RewardText(const CollectRewardDataRef& reward) {
    if (!reward) return "";
    std::string out;
    auto add = [&out](const char* kind, double v) {
        if (v > 0) out += (out.empty() ? "" : " ") + platform::Format("{0:N0} {1}", v, kind);
    };
    add("gold", reward->Gold);
    // Ticket is the field that the player sees as diamonds.
    add("diamonds", reward->Ticket);
    add("gems", reward->Gem);
    add("points", reward->ePoint);
    return out;
}

// An award that is missing or not an object gives an empty text instead of being parsed.
std::string JsonRewardText(const platform::Json& reward) {
    return reward.is_object() ? RewardText(std::make_shared<CollectRewardData>(reward)) : std::string();
}

// Looks a component up by its path under the social services. It returns null when the object or
// the component is not there, and the builders that use it then add nothing to the lobby, so those
// services have to be built before this scene part.
template <class T>
T* ProxyAt(const char* name) {
    SceneObject* o = SceneObject::Find(std::string(kSocialServices) + "/" + name);
    return o ? o->GetComponent<T>() : nullptr;
}

// ---- the season pass ----

void BuildPassRow(SceneObject& root, bool big) {
    platform::EnsureRectTransform(root)->setSizeDelta({big ? 1100.0f : 1100.0f, 40});
    root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 48, 80));
    // The same row serves the pooled levels and the fixed last level; `big` adds the last level's
    // own mark at the end.
    auto* row = root.AddComponent<MissionPassConfigItem>();
    Ref<Text> threshold = EventText(root, "Threshold", {-480, 0}, {120, 36});
    Ref<Text> bar = EventText(root, "Bar", {-370, 0}, {80, 36});
    // left to right: the level's experience, its bar, the bought experience's mark (BuyExpEffectAt), the
    // free reward and its button, the paid reward and its button, the free reward's state; each in a
    // place of its own
    Ref<Text> free = EventText(root, "Free", {-120, 0}, {180, 36});
    Ref<Text> paid = EventText(root, "Paid", {180, 0}, {180, 36});
    Ref<MissionPassConfigItem> ref(row);
    // The buttons report which list was tapped by number, 0 for the free reward and 1 for the paid
    // one. The number arrives as listType in the reward request.
    platform::Button* freeButton = EventButton(root, "FreeButton", "Free", {30, 0}, {100, 34}, [ref] {
        if (ref) ref->ClickListType(0);
    });
    platform::Button* paidButton = EventButton(root, "PaidButton", "Paid", {330, 0}, {100, 34}, [ref] {
        if (ref) ref->ClickListType(1);
    });
    Ref<platform::Button> freeRef(freeButton), paidRef(paidButton);
    Ref<Text> freeState = EventText(root, "FreeState", {455, 0}, {130, 36});
    row->_thresholdEvent.AddListener([threshold](int32_t v) { SetText(threshold, platform::Format("{0:N0} exp", v)); });
    // The ratio is clamped and then cut, not rounded: 0.999 shows 99%, so 100% appears once the
    // level is really full, and 1.2 also shows 100%.
    row->_barRatioEvent.AddListener(
        [bar](float r) { SetText(bar, std::to_string(static_cast<int>(std::clamp(r, 0.0f, 1.0f) * 100.0f)) + "%"); });
    row->_freeRewardEvent.AddListener([free](const CollectRewardDataRef& r) { SetText(free, RewardText(r)); });
    row->_paidRewardEvent.AddListener([paid](const CollectRewardDataRef& r) { SetText(paid, RewardText(r)); });
    // the looks of the reward states: 1 ready, 2 collected, 0 not reached; an unpaid pass's 98 and 99
    for (int32_t status : {0, 1, 2}) {
        // One entry per state, each with a listener that knows its state by value; the row picks
        // the entry whose status matches. A state without an entry here would leave the look of
        // the previous state in place.
        RewardStatusStruct entry;
        entry.status = status;
        entry._LayoutEvent.AddListener([freeRef, freeState, status] {
            if (freeRef) freeRef->setInteractable(status == 1);
            SetText(freeState, status == 1 ? "Ready" : status == 2 ? "Collected" : "Locked");
        });
        row->_freeRewardStatusEvent.push_back(std::move(entry));
    }
    // The paid list has two more states for a pass that was not paid. Their button cannot be
    // tapped, since status 1 alone enables it; a level reached without the paid pass is captioned
    // "Gold pass", and one not reached keeps "Paid".
    for (int32_t status : {0, 1, 2, MissionPassConfigItem::kPaidReachedState, MissionPassConfigItem::kPaidBelowState}) {
        RewardStatusStruct entry;
        entry.status = status;
        entry._LayoutEvent.AddListener([paidRef, status] {
            if (!paidRef) return;
            paidRef->setInteractable(status == 1);
            if (auto* t = paidRef->sceneObject()->GetComponentInChildren<Text>())
                t->setText(status == MissionPassConfigItem::kPaidReachedState ? "Gold pass"
                           : status == 2                                      ? "Taken"
                                                                              : "Paid");
        });
        row->_paidRewardStatusEvent.push_back(std::move(entry));
    }
    // Both buttons stay off until a state event arrives, so a row that has not been filled yet
    // cannot ask for a reward.
    freeButton->setInteractable(false);
    paidButton->setInteractable(false);
    // An empty object that gives the place for the bought experience's mark. The bar's text ends
    // at -330 and the free reward's begins at -210; a mark 96 wide centred at -270 spans -318 to
    // -222 and touches neither.
    SceneObject* effectAt = root.CreateChild("BuyExpEffectAt");
    platform::EnsureRectTransform(*effectAt)->setAnchoredPosition({-270, 0});
    row->_BuyExpEffectTrasform = effectAt->transform();
    // the last level's own mark of bought experience, shown once every level is reached
    if (big) {
        SceneObject* reached = EventText(root, "BigBuyExpEffect", {-270, 0}, {96, 30}, "+exp")->sceneObject();
        reached->SetActive(false);
        row->_BigMissionPassBuyExpEffect = reached;
    }
}

void BuildPassTaskRow(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({560, 36});
    auto* row = root.AddComponent<MissionPassTaskItem>();
    Ref<Text> title = EventText(root, "Title", {-120, 0}, {300, 34});
    Ref<Text> progress = EventText(root, "Progress", {110, 0}, {140, 34});
    Ref<Text> state = EventText(root, "State", {230, 0}, {100, 34});
    // The threshold and the value come as separate events, so the threshold is kept here for the
    // value's text. It has to arrive first: 20 and then 5 shows "5/20", while a value that came
    // first would show "5/0" or the previous task's threshold.
    auto threshold = std::make_shared<int64_t>(0);
    row->_titleEvent.AddListener([title](const std::string& t) { SetText(title, t); });
    row->_thresholdEvent.AddListener([threshold](int64_t v) { *threshold = v; });
    row->_valueEvent.AddListener(
        [progress, threshold](int64_t v) { SetText(progress, std::to_string(v) + "/" + std::to_string(*threshold)); });
    row->_LockStageEvent.AddListener([state] { SetText(state, "Locked"); });
    // A clear of false empties the label, which also removes a "Locked" or "Done" that the pooled
    // row still carried.
    row->_ClearStageEvent.AddListener([state](bool clear) { SetText(state, clear ? "Done" : ""); });
    for (const char* key : {"dailyTask", "rushTask"}) {
        MissionPassTaskItem::TriggerStruct trigger;
        trigger.key = key;
        const std::string kind = key;
        // The kind is written into the same label as the progress, so whichever event comes later
        // is what the player reads. A daily task clears the label, which removes a "rush" left
        // from an earlier use of the row.
        trigger.layoutEvent.AddListener([progress, kind] { SetText(progress, kind == "rushTask" ? "rush" : ""); });
        row->_TypeTriggerStructs.push_back(std::move(trigger));
    }
}

void BuildMissionPass(SceneObject& canvas, SceneObject& services, ActionAllDataBaseProxy* actions,
                      LobbyPanelOrderManager* chain) {
    // Without the proxy neither the window nor the gate nor the icon is built.
    MissionPassProxy* proxy = ProxyAt<MissionPassProxy>(kMissionPassProxy);
    if (!proxy) return;
    Ref<MissionPassProxy> p(proxy);
    // The close button asks the proxy instead of hiding the window itself. The window is hidden by
    // the listener of _ClosePanelEvent, so a close that starts elsewhere takes the same way.
    SceneObject* window = EventWindow(canvas, kMissionPassPanel, "Season pass", "missionPass", [p] {
        if (p) p->ClosePanel();
    });
    Ref<SceneObject> windowRef(window);
    Ref<Text> remaining = EventText(*window, "Remaining", {0, 320}, {260, 40});
    Ref<Text> exp = EventText(*window, "Exp", {-380, 270}, {460, 36});
    Ref<Text> timesUp = EventText(*window, "TimesUp", {0, 0}, {500, 60}, "The season is over");
    timesUp->sceneObject()->SetActive(false);

    // the level track
    SceneObject* track = window->CreateChild("Track");
    platform::EnsureRectTransform(*track)->setSizeDelta({1280, 560});
    auto* config = track->AddComponent<MissionPassConfigPanel>();
    SceneObject* levels = track->CreateChild("Levels");
    platform::RectTransform* levelsRect = platform::EnsureRectTransform(*levels);
    levelsRect->setSizeDelta({1100, 400});
    levelsRect->setAnchoredPosition({0, 30});
    // Heights are neither controlled nor expanded, so rows keep their own 40. Nine of them with
    // gaps of 4 take 9 * 40 + 8 * 4 = 392 of the list's 400.
    auto* list = levels->AddComponent<platform::VerticalLayoutGroup>();
    list->setSpacing(4);
    list->setChildForceExpandHeight(false);
    list->setChildControlHeight(false);
    SceneObject* poolObject = track->CreateChild("RowTemplates");
    auto* pool = poolObject->AddComponent<PrefabObjectPool>();
    // The panel spawns by these two names, and both get the same look. Each name needs a template
    // in the pool before EventWindowsReady sets the pool up.
    AddPoolTemplate(poolObject->transform(), config->RewardItem, [](SceneObject& r) { BuildPassRow(r, false); });
    AddPoolTemplate(poolObject->transform(), config->_FirstMissionPassConfigItem,
                    [](SceneObject& r) { BuildPassRow(r, false); });
    config->_PrefabObjectPool = pool;
    config->RewardItemLayout = levels->transform();
    config->_contentScrollRect = levelsRect;
    // The last level is not pooled: it is built once, stays below the list and is bound directly
    // further down.
    SceneObject* last = track->CreateChild("LastLevel");
    BuildPassRow(*last, true);
    platform::EnsureRectTransform(*last)->setAnchoredPosition({0, -200});
    config->_BigMissionPassConfigItem = last->GetComponent<MissionPassConfigItem>();
    // The single mark for bought experience of the pooled levels; its text is filled later by the
    // effect's experience event.
    SceneObject* mark = EventText(*track, "BuyExpMark", {0, 0}, {96, 30}, "+exp")->sceneObject();
    mark->SetActive(false);
    config->_BuyExpEffectObject = mark;
    Ref<MissionPassConfigPanel> c(config);
    Ref<Text> count = EventText(*track, "CollectCount", {430, 260}, {80, 36});
    platform::Button* all = EventButton(*track, "CollectAllButton", "Collect all", {300, 260}, {170, 44}, [p] {
        if (p) p->RpcGetAllMissionPassGetReward();
    });
    // Off until the panel says that something can be collected.
    all->setInteractable(false);
    // turned off, while nothing waits, a plain grey whose caption still reads (the usual half see-through
    // grey of a button turned off dimmed it into the dark window)
    platform::ColorBlock colors = all->colors();
    colors.disabledColor = platform::Color::FromBytes(170, 172, 180);
    all->setColors(colors);
    Ref<platform::Button> allRef(all);
    // Turning the button off also clears the count beside it. Turning it on leaves the count
    // alone, because the number comes through its own event.
    config->_CanCollectAllBtnEvent.AddListener([allRef, count](bool on) {
        if (allRef) allRef->setInteractable(on);
        if (!on) SetText(count, "");
    });
    config->_CanCollectCountEvent.AddListener([count](int32_t n) { SetText(count, std::to_string(n)); });
    config->_OnRemainingEvent.AddListener([remaining](int32_t s) { SetText(remaining, CountDownClock(s) + " left"); });
    config->_OnNoLimitTimeEvent.AddListener([remaining] { SetText(remaining, ""); });
    config->_OnNoRemainingEvent.AddListener([remaining](int32_t) { SetText(remaining, "Ended"); });
    // the season's description and its banner, under the level track
    Ref<Text> description = EventText(*track, "Description", {-320, -250}, {560, 32});
    Ref<Text> banner = EventText(*track, "Banner", {320, -250}, {560, 32});
    config->_descriptionEvent.AddListener([description](const std::string& t) { SetText(description, t); });
    config->_bannerEvent.AddListener([banner](const std::string& t) { SetText(banner, t); });
    // The detail is joined to the banner text already shown: "Spring" and then "Double points"
    // gives "Spring: Double points", and a detail without a banner stands alone. The banner event
    // replaces the whole line, so a refresh has to send the banner before its detail.
    config->_bannerDetailEvent.AddListener([banner](const std::string& t) {
        if (banner && !t.empty()) SetText(banner, banner->text().empty() ? t : banner->text() + ": " + t);
    });
    // An empty title from the season keeps the caption the window was built with.
    config->_titleEvent.AddListener([windowRef](const std::string& t) {
        if (!windowRef || t.empty()) return;
        if (auto* title = windowRef->transform()->Find("Title")) title->sceneObject()->GetComponent<Text>()->setText(t);
    });
    config->_OnStopSpawnEvent.AddListener([c] {
        if (c) NameRows(c->RewardItemLayout.get(), "Level");
    });
    // Passes a row's list and index on to the proxy. The last level gets it at once, the pooled
    // rows after they are spawned.
    auto bindRow = [p](MissionPassConfigItem& row) {
        row._GetMissionPassRewardEvent.AddListener([p](int32_t listType, int64_t index) {
            if (p) p->RpcGetMissionPassGetReward(listType, index);
        });
    };
    bindRow(*config->_BigMissionPassConfigItem);
    // pooled rows: bound when taken (the pool hands back the same rows afterwards)
    config->_OnStopSpawnEvent.AddListener([c, bindRow] {
        if (!c || !c->RewardItemLayout) return;
        for (MissionPassConfigItem* row : c->Rows()) {
            // The SceneStarter has no listener here and serves as a mark. Without it each refresh
            // would add the listener again to the same pooled row, and after three refreshes one
            // tap would send three requests.
            if (row->sceneObject()->GetComponent<SceneStarter>()) continue;  // bound already
            row->sceneObject()->AddComponent<SceneStarter>();
            bindRow(*row);
        }
    });

    // the task page and the experience purchase
    SceneObject* page = window->CreateChild("TaskPage");
    platform::EnsureRectTransform(*page)->setSizeDelta({1280, 560});
    // This panel sits on the window and not on the task page, because it also feeds the experience
    // line and the purchase, which are seen beside the level track.
    auto* progress = window->AddComponent<MissionPassPlayerMissionPassPanel>();
    auto* daily = page->AddComponent<MissionPassDailyConfigPanel>();
    SceneObject* rush = page->CreateChild("RushTasks");
    platform::EnsureRectTransform(*rush)->setAnchoredPosition({300, 60});
    rush->AddComponent<platform::VerticalLayoutGroup>()->setChildControlHeight(false);
    SceneObject* dailyList = page->CreateChild("DailyTasks");
    platform::EnsureRectTransform(*dailyList)->setAnchoredPosition({-300, 60});
    dailyList->AddComponent<platform::VerticalLayoutGroup>()->setChildControlHeight(false);
    // The rush and the daily list draw their rows from this one pool, each into its own layout.
    SceneObject* taskPool = page->CreateChild("TaskTemplates");
    auto* tasks = taskPool->AddComponent<PrefabObjectPool>();
    AddPoolTemplate(taskPool->transform(), progress->TaskItem, BuildPassTaskRow);
    progress->_PrefabObjectPool = tasks;
    progress->TaskItemLayout = rush->transform();
    daily->_PrefabObjectPool = tasks;
    daily->TaskItemLayout = dailyList->transform();
    Ref<Text> day = EventText(*page, "Day", {-380, 220}, {300, 36});
    Ref<Text> refresh = EventText(*page, "Refresh", {300, 220}, {300, 36});
    progress->_currentDayEvent.AddListener([day](int32_t d) { SetText(day, platform::Format("Day {0}", d)); });
    // Kept between two events like a task's threshold: the experience line prints both numbers, so
    // the threshold must come before the experience.
    auto threshold = std::make_shared<int64_t>(0);
    progress->_passExpThresholdEvent.AddListener([threshold](int64_t t) { *threshold = t; });
    progress->_passExpEvent.AddListener([exp, threshold](int64_t e) {
        SetText(exp, platform::Format("Pass experience {0:N0} / {1:N0}", e, *threshold));
    });
    daily->_OnRemainingEvent.AddListener(
        [refresh](int32_t s) { SetText(refresh, "New tasks in " + CountDownClock(s)); });
    Ref<SceneObject> trackRef(track), pageRef(page);
    // The two tabs are each other's opposite, so exactly one of the track and the task page is
    // shown after a tap.
    EventButton(*window, "TaskTab", "Tasks", {-80, 270}, {130, 44}, [trackRef, pageRef] {
        Show(trackRef, false);
        Show(pageRef, true);
    });
    EventButton(*window, "TrackTab", "Levels", {60, 270}, {130, 44}, [trackRef, pageRef] {
        Show(pageRef, false);
        Show(trackRef, true);
    });
    Ref<MissionPassPlayerMissionPassPanel> pr(progress);
    Ref<MissionPassDailyConfigPanel> d(daily);
    // left of the close button (at 440 the two met)
    EventButton(*window, "BuyExpButton", "Buy exp", {415, 320}, {130, 50}, [pr] {
        // The panel answers through its events: the open event shows the confirmation, the full
        // event shows the line at the window's bottom instead.
        if (pr) pr->OpenPayForExpPanel();
    });
    SceneObject* confirm = w::Panel(*window, "BuyExpConfirm", {520, 220}, false);
    confirm->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(60, 60, 90));
    Ref<Text> price = EventText(*confirm, "Price", {0, 50}, {480, 40});
    Ref<SceneObject> confirmRef(confirm);
    EventButton(*confirm, "ConfirmButton", "Buy", {-90, -60}, {140, 50}, [pr, confirmRef] {
        // The confirmation is hidden before the purchase is passed on, so its button cannot be
        // tapped a second time while the request runs.
        Show(confirmRef, false);
        if (pr) pr->ComfirmPayForExpPanel();
    });
    EventButton(*confirm, "CancelButton", "Cancel", {90, -60}, {140, 50}, [confirmRef] { Show(confirmRef, false); });
    Ref<Text> full = EventText(*window, "BuyExpFull", {0, -300}, {500, 36}, "This level's experience is full");
    full->sceneObject()->SetActive(false);
    progress->_payForExpEvent.AddListener(
        [price](const CollectRewardDataRef& r) { SetText(price, "Missing experience for " + RewardText(r)); });
    progress->_OpenPayForExpPanelEvent.AddListener([confirmRef] {
        if (confirmRef) {
            // Brought to the front, since the widgets built after it would otherwise be drawn over
            // it.
            confirmRef->transform()->SetAsLastSibling();
            confirmRef->SetActive(true);
        }
    });
    // The line stays until the pass is opened again, where it is switched off with the season's
    // end notice.
    progress->_OpenFullPayForExpPanelEvent.AddListener([full] {
        if (full) full->sceneObject()->SetActive(true);
    });
    // The price object is handed on as the panel gave it, so the request names the same price the
    // player confirmed.
    progress->_ComfirmPayForExpPanelEvent.AddListener([p](const platform::Json& priceObject, int64_t t) {
        if (p) p->RpcGetMissionPassBuyExp(priceObject, t);
    });

    // the buy-experience effect's steps: the bars' step ends when the bars have filled, each other step
    // at the end of its own animation on the window, whose last event names the step
    auto* effect = window->AddComponent<MissionPassBuyExpPlayer>();
    // The animator stands on the same object as the effect, because the events of its states call
    // SetEffectEnd there.
    auto* steps = window->AddComponent<platform::Animator>();
    steps->setRuntimeAnimatorController(MissionPassBuyExpLook());
    Ref<platform::Animator> stepsRef(steps);
    Ref<MissionPassBuyExpPlayer> e(effect);
    // Sets the pace of the bars; the level panel takes the counter through addExpCounterDuration.
    auto* counter = track->AddComponent<IntCounter>();
    counter->AddAverage(kMissionPassExpStep);
    counter->Duration(kMissionPassExpStepSeconds);
    config->addExpCounterDuration = Ref<IntCounter>(counter);
    // the bought experience's mark shows the pass's experience as it fills the bars
    effect->_passExpEvent.AddPersistentListener(
        mark->GetComponent<Text>(), [](Text& t, int32_t v) { t.setText(platform::Format("Exp {0}", v)); });
    auto* barsWatch = track->AddComponent<MissionPassAddExpWatch>();
    barsWatch->_panel = c;
    barsWatch->_effect = e;
    using S = MissionPassBuyExpPlayer::eEffectState;
    // One entry per step of the effect. A step ends when SetEffectEnd is called with its name, so
    // a step added here needs a sender too: either a state in MissionPassBuyExpLook or a watch
    // like the bars' one.
    for (S state : {S::MoveCamera, S::AddExpAndExpBar, S::UnlockRewardCollect, S::ShowBuyExpTextEffect}) {
        MissionPassBuyExpPlayer::EffectStateEvent step;
        step.key = state;
        step.effectDuration = 0;  // each step waits for its end
        step.effectStartEvent.AddListener([c, e, stepsRef, watch = Ref<MissionPassAddExpWatch>(barsWatch), state] {
            if (!c) return;
            // The bars' step has no animation state, so no trigger is set for it.
            if (state != S::AddExpAndExpBar && stepsRef)
                stepsRef->SetTrigger(MissionPassBuyExpPlayer::StateName(state));
            if (state == S::MoveCamera) c->ShowMoveCamera();
            if (state == S::AddExpAndExpBar) {
                // The order matters here: the experience and the bars are started before the watch
                // is armed, because a watch that saw IsAddingExp false would end the step before
                // any filling.
                if (e) e->ShowAddExp();
                c->ShowAddExpBar();
                if (watch) watch->Watch();
            }
            if (state == S::UnlockRewardCollect) c->ShowUnlockRewardCollect();
            if (state == S::ShowBuyExpTextEffect) c->ShowBuyExpTextEffect();
        });
        effect->_StateEvents.push_back(std::move(step));
    }
    // When the last step has ended the panels are filled again from the proxy's data, with false
    // so that the level rows are not asked to despawn first.
    effect->_OnEndEvent.AddListener([p] {
        if (p) p->SetMissionPassPanelInfo(false);
    });

    // the proxy's events
    proxy->_OpenPanelEvent.AddListener([windowRef, p, trackRef, pageRef, timesUp, full] {
        // Opening goes back to the level track and clears the notices of the last visit. The
        // request is sent at the end; its answer fills the panels through
        // _SetMissionPassPanelInfoEvent.
        if (!windowRef || !p) return;
        RaiseWindow(*windowRef);
        Show(pageRef, false);
        Show(trackRef, true);
        if (timesUp) timesUp->sceneObject()->SetActive(false);
        if (full) full->sceneObject()->SetActive(false);
        p->RpcGetMissionPassInfo();
    });
    proxy->_ClosePanelEvent.AddListener([windowRef] { Show(windowRef, false); });
    // The level panel handles the despawn by the flag, while the two task panels give their rows
    // back every time. Showing them without DespawnObject would add the new rows to the old ones.
    proxy->_SetMissionPassPanelInfoEvent.AddListener([p, c, pr, d](bool needDespawn) {
        if (c) c->ShowMissionPassConfigPanel(needDespawn);
        if (pr) {
            pr->DespawnObject();
            pr->ShowMissionPassPlayerMissionPassPanel();
        }
        if (d) {
            d->DespawnObject();
            d->ShowMissionPassDailyConfigPanel();
        }
        if (p) {
            // The wait panel goes away after the rows have been replaced, so no tap reaches the
            // old ones.
            if (p->_LoadingWaitPanel) p->_LoadingWaitPanel->SetActive(false);
            // Runs last because it may switch to the task page, whose rows have to be there by
            // then.
            p->CheckOpenMissionPage();
        }
    });
    proxy->_CheckOpenMissionPageEvent.AddListener([trackRef, pageRef] {
        Show(trackRef, false);
        Show(pageRef, true);
    });
    proxy->_DespawnMissionPassEvent.AddListener([c] {
        if (c) c->DespawnObject();
    });
    proxy->_OnShowBuyExpEffectEvent.AddListener([e] {
        if (e) e->ShowBuyExpEffect();
    });
    proxy->_OpenTimesUpPanel.AddListener([timesUp] {
        if (timesUp) timesUp->sceneObject()->SetActive(true);
    });

    // the gate and the entry icon
    auto* gate = canvas.CreateChild("MissionPassDownloadCtrl")->AddComponent<MissionPassDownloadCtrl>();
    gate->_systemBundleName = "missionpass";
    // The window goes to the gate under the same bundle name that the gate was just given.
    AssignOnDownload<MissionPassDownloadCtrl>(*gate, "missionpass", windowRef);
    Ref<MissionPassDownloadCtrl> gateRef(gate);
    // The icon is made without a click, since its handler needs the entry component that is added
    // to the icon afterwards.
    platform::Button* icon = EventEntry(canvas, kMissionPassIcon, "Season pass", {12, 334}, {});
    auto* entry = icon->sceneObject()->AddComponent<MissionPassGetMissionInfo>();
    entry->_RpcRequester = EventRequester(*icon->sceneObject());
    Ref<MissionPassGetMissionInfo> en(entry);
    icon->onClick().AddListener([en] {
        if (en) en->OpenMissionPassPanel();
    });
    // The way from the icon is: tap, entry, this event, gate, and then the proxy's open event. The
    // two flags travel along so that the pass can open on its tasks.
    entry->_OpenMissionPassPanelEvent.AddListener([gateRef](const std::string& bundle, bool awardable, bool openTasks) {
        if (gateRef) gateRef->OpenPanel(bundle, awardable, openTasks);
    });
    Ref<SceneObject> iconRef(icon->sceneObject());
    entry->_GameIconActiveEvent.AddListener([iconRef](bool on) { Show(iconRef, on); });
    Ref<SceneObject> completed = EntryMark(*icon->sceneObject(), "CompletedMark", "!", 52);
    Ref<SceneObject> uncollected = EntryMark(*icon->sceneObject(), "UnCollectedMark", "*", 30);
    entry->_MissionCompletedEvent.AddListener([completed](bool on) { Show(completed, on); });
    entry->_UnCollectedEvent.AddListener([uncollected](bool on) { Show(uncollected, on); });
    // the marks go out once the pass is opened
    proxy->_OpenPanelEvent.AddListener([completed, uncollected] {
        Show(completed, false);
        Show(uncollected, false);
    });
    // The state of the icon is asked once the lobby has started, and just for a signed-in player;
    // with no player or an empty id no request goes out.
    icon->sceneObject()->AddComponent<SceneStarter>()->_OnStart.AddListener([en] {
        if (en && PlayerProxy::IsExist() && !PlayerProxy::Instance()->Id().empty()) en->RpcGetMissionPassInfo();
    });
    // Pushes from the server reach the entry here. Without the action proxy the marks change by
    // the entry's own requests alone.
    if (actions)
        actions->_OnMissionPassRealTimeDataEvent.AddListener([en](bool awardable, bool openTasks) {
            if (en) en->SetMissionPassPanel(awardable, openTasks);
        });
    // the purchase of the paid pass reaches the pass through its gate
    (void)services;
    // Lets the pop-up chain open the pass through the same gate as the icon.
    if (chain) chain->_MissionPassDownloadCtrl = platform::Ref<MissionPassDownloadCtrl>(gate);
    EventWindowsReady(*window);
    // The task page stays shown until its pool has taken in the row template, and is hidden after
    // that so that the window first opens on the levels.
    page->SetActive(false);
}

// ---- the main quest ----

void BuildQuestStageRow(SceneObject& root, const char* kind) {
    platform::EnsureRectTransform(root)->setSizeDelta({200, 300});
    root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(44, 52, 86));
    auto* row = root.AddComponent<MainQuestConfigPanelItem>();
    EventText(root, "Kind", {0, 120}, {180, 36}, kind);
    Ref<Text> state = EventText(root, "State", {0, 80}, {180, 36});
    Ref<Text> reward = EventText(root, "Reward", {0, 30}, {180, 36});
    Ref<Text> room = EventText(root, "Room", {0, -10}, {180, 36});
    Ref<MainQuestConfigPanelItem> ref(row);
    platform::Button* collect = EventButton(root, "RewardButton", "Collect", {0, -70}, {160, 44}, [ref] {
        if (ref) ref->ClickReward();
    });
    platform::Button* go = EventButton(root, "GoButton", "Go", {0, -120}, {160, 44}, [ref] {
        if (ref) ref->GoToDirect();
    });
    Ref<platform::Button> collectRef(collect), goRef(go);
    // Both buttons are made for each kind and one is shown: a task sends the player to play, a
    // reward or the final stage is collected.
    const bool isTask = std::string(kind) == "Task";
    collect->sceneObject()->SetActive(!isTask);
    go->sceneObject()->SetActive(isTask);
    // The three stage events share this. The buttons answer on the current stage alone, so
    // finished and coming stages can be seen but not used.
    auto setState = [state, collectRef, goRef](const char* text, bool current) {
        SetText(state, text);
        if (collectRef) collectRef->setInteractable(current);
        if (goRef) goRef->setInteractable(current);
    };
    row->_OnStageCompleteEvent.AddListener([setState] { setState("Done", false); });
    row->_OnCurrentStageEvent.AddListener([setState] { setState("Now", true); });
    row->_OnStageComingSoonEvent.AddListener([setState] { setState("Coming", false); });
    row->_OnSetRewardEvent.AddListener([reward](const CollectRewardDataRef& r) { SetText(reward, RewardText(r)); });
    // the room by its name ("Novice room"), as the free-spin box names it
    row->_OnRoomLimitEvent.AddListener([room](int32_t r) { SetText(room, FreeSpinBoxItem::RoomName(r)); });
}

void BuildMainQuest(SceneObject& canvas, ActionAllDataBaseProxy* actions, LobbyPanelOrderManager* chain) {
    MainQuestProxy* proxy = ProxyAt<MainQuestProxy>(kMainQuestProxy);
    MainQuestGetMissionInfo* entry = ProxyAt<MainQuestGetMissionInfo>(kMainQuestGetMissionInfo);
    // Both the proxy and the entry are needed; with either missing the lobby goes without the main
    // quest.
    if (!proxy || !entry) return;
    Ref<MainQuestProxy> p(proxy);
    Ref<MainQuestGetMissionInfo> en(entry);

    // the check and the rooms
    SceneObject* choose =
        EventWindow(canvas, kMainQuestChooseStagePanel, "Main quest: choose a room", "mainQuest", [p] {
            if (p) p->ClosePanel();
        });
    Ref<SceneObject> chooseRef(choose);
    // The trigger sits on the room window but decides for both windows, so it is also called while
    // that window is hidden.
    auto* trigger = choose->AddComponent<MainQuestCheckTrigger>();
    auto* rooms = choose->AddComponent<MainQuestChooseStagePanel>();
    Ref<MainQuestChooseStagePanel> rm(rooms);
    // Slot centres are 400 apart, at -200 and 200. With a width of 320 the slots span -360 to -40
    // and 40 to 360, which leaves 80 between them.
    for (int i = 0; i < kEventWindowsQuestRooms; ++i) {
        // Holds the room the slot stands for. It starts at -1 and a tap is ignored below 0,
        // because 0 is a valid room and could not mark a slot without one.
        auto room = std::make_shared<int32_t>(-1);
        platform::Button* slot =
            EventButton(*choose, platform::Format("Room{0}", i), "", {-200.0f + 400.0f * i, 0}, {320, 200}, [rm, room] {
                if (rm && *room >= 0) rm->ChooseStage(*room);
            });
        slot->sceneObject()->GetComponent<platform::Image>()->setColor(platform::Color::FromBytes(44, 52, 86));
        Ref<Text> caption = slot->sceneObject()->GetComponentInChildren<Text>();
        caption->setColor(platform::Color::white());
        Ref<Text> level = EventText(*slot->sceneObject(), "Level", {0, -40}, {280, 36});
        Ref<Text> reward = EventText(*slot->sceneObject(), "LastReward", {0, -80}, {280, 36});
        // Each of the three lists grows by one event per slot, so entry i of every list belongs to
        // slot i. Leaving one out for a slot would shift the later ones.
        rooms->_OnSetRoomEvents.emplace_back();
        rooms->_OnSetRoomEvents.back().AddListener([room, caption](int32_t r) {
            *room = r;
            SetText(caption, FreeSpinBoxItem::RoomName(r));
        });
        rooms->_OnSetLevelEvents.emplace_back();
        rooms->_OnSetLevelEvents.back().AddListener(
            [level](int32_t lv) { SetText(level, platform::Format("Level {0} needed", lv)); });
        rooms->_OnSetLastRewardEvent.emplace_back();
        rooms->_OnSetLastRewardEvent.back().AddListener(
            [reward](const CollectRewardDataRef& r) { SetText(reward, RewardText(r)); });
    }
    // The level texts are blanked before a fill, so a room that gets no level event does not show
    // the requirement from the last opening.
    rooms->_OnInitialEvent.AddListener([chooseRef] {
        if (!chooseRef) return;
        for (const char* name : {"Room0/Level", "Room1/Level"})
            if (auto* t = chooseRef->transform()->Find(name)) t->sceneObject()->GetComponent<Text>()->setText("");
    });
    // The choice sends the start request; its answer runs the check, which closes this window and
    // opens the route.
    rooms->_OnChooseStageEvent.AddListener([p](int32_t room) {
        if (p) p->RpcGetMainQuestStart(room);
    });

    // the route
    SceneObject* route = EventWindow(canvas, kMainQuestConfigPanel, "Main quest", "mainQuest", [p] {
        if (p) p->ClosePanel();
    });
    Ref<SceneObject> routeRef(route);
    auto* config = route->AddComponent<MainQuestConfigPanel>();
    SceneObject* stages = route->CreateChild("Stages");
    platform::RectTransform* stagesRect = platform::EnsureRectTransform(*stages);
    stagesRect->setSizeDelta({1100, 320});
    // Widths are left to the rows. Five stages of 200 with gaps of 10 take 5 * 200 + 4 * 10 = 1040
    // of the 1100, and a longer route is moved by the panel's scrolling.
    auto* row = stages->AddComponent<platform::HorizontalLayoutGroup>();
    row->setSpacing(10);
    row->setChildForceExpandWidth(false);
    row->setChildControlWidth(false);
    SceneObject* poolObject = route->CreateChild("StageTemplates");
    auto* pool = poolObject->AddComponent<PrefabObjectPool>();
    // The three templates differ by their kind, which sets the caption and decides which of the
    // two buttons is shown.
    AddPoolTemplate(poolObject->transform(), config->MainQuestTaskSample,
                    [](SceneObject& r) { BuildQuestStageRow(r, "Task"); });
    AddPoolTemplate(poolObject->transform(), config->MainQuestRewardSample,
                    [](SceneObject& r) { BuildQuestStageRow(r, "Reward"); });
    AddPoolTemplate(poolObject->transform(), config->MainQuestFianlRewardSample,
                    [](SceneObject& r) { BuildQuestStageRow(r, "Final"); });
    config->_PrefabObjectPool = pool;
    config->StageItemLayout = stages->transform();
    config->_contentScrollRect = stagesRect;
    // the route scrolls the current stage to the middle of the screen (further right, the next one ran
    // off its edge)
    config->scrollOffsetVector2 = {150, 0};
    Ref<MainQuestConfigPanel> c(config);
    Ref<Text> remaining = EventText(*route, "Remaining", {0, 320}, {260, 40});
    Ref<Text> finalReward = EventText(*route, "FinalReward", {0, -250}, {500, 40});
    config->_OnRemainingEvent.AddListener([remaining](int32_t s) { SetText(remaining, CountDownClock(s) + " left"); });
    config->_OnSetFinalRewardEvent.AddListener(
        [finalReward](const CollectRewardDataRef& r) { SetText(finalReward, "Final: " + RewardText(r)); });
    // Runs after each spawn: all stages are named again, and the ones not yet marked by a
    // SceneStarter are bound, so that reused rows do not send a request twice.
    auto bindRows = [c, p] {
        if (!c) return;
        NameRows(c->StageItemLayout.get(), "Stage");
        for (MainQuestConfigPanelItem* item : c->Rows()) {
            if (item->sceneObject()->GetComponent<SceneStarter>()) continue;  // bound already
            item->sceneObject()->AddComponent<SceneStarter>();
            Ref<MainQuestConfigPanelItem> itemRef(item);
            // The row passes itself along, so the proxy knows which stage asked when the answer
            // comes.
            item->_OnClickRewardEvent.AddListener([p](MainQuestConfigPanelItem* asking) {
                if (p) p->RpcGetMainQuestGetReward(asking);
            });
            item->_OnOpenRewardShowEvent.AddListener([p] {
                if (p) p->PayToShowBegin();
            });
        }
    };
    config->_OnStopSpawnEvent.AddListener(bindRows);
    // A reward collected without a tap goes through the same request as the button.
    config->_AutoClickRewardEvent.AddListener([p](MainQuestConfigPanelItem* item) {
        if (p) p->RpcGetMainQuestGetReward(item);
    });

    // the completion panel
    SceneObject* complete = EventWindow(canvas, kMainQuestCompletePanel, "Main quest complete", "", {});
    // The completion window closes itself. Its handler needs a reference to the window, which
    // exists after EventWindow has returned, so it is added to the close button below. The bingo
    // and monthly windows do it the same way.
    Ref<SceneObject> completeRef(complete);
    if (auto* close = complete->transform()->Find("CloseButton"))
        close->sceneObject()->GetComponent<platform::Button>()->onClick().AddListener(
            [completeRef] { Show(completeRef, false); });

    // the flow: the event's answer runs the check, which opens the rooms or the route
    auto check = [trigger = Ref<MainQuestCheckTrigger>(trigger)] {
        if (trigger) trigger->CheckMainQuestShowPanel(true);
    };
    // Opening shows nothing by itself. It sends the info request, and the answer decides between
    // the room choice and the route.
    proxy->_OpenPanelEvent.AddListener([p] {
        if (p) p->RpcGetMainQuestInfo();
    });
    // Info, start and reward answers all run the same check, so after each of them the player sees
    // the window that fits the new state.
    proxy->_RpcGetMainQuestInfoEvent.AddListener(check);
    proxy->_RpcGetMainQuestStartEvent.AddListener(check);
    proxy->_RpcGetMainQuestGetRewardEvent.AddListener(check);
    trigger->_OnOpenChooseStageEvent.AddListener([chooseRef, routeRef, rm] {
        // The other window is hidden first, so the rooms and the route are not shown together.
        Show(routeRef, false);
        if (!chooseRef) return;
        RaiseWindow(*chooseRef);
        if (rm) rm->ShowMainQuestChooseStagePanel();
    });
    trigger->_OnOpenMainPanelEvent.AddListener([chooseRef, routeRef, c](bool needSpawn) {
        Show(chooseRef, false);
        if (!routeRef || !c) return;
        RaiseWindow(*routeRef);
        // The rows are made first, then the list is moved to the current stage, then a waiting
        // reward is collected; the last two work on rows that OpenPanel has to have spawned.
        c->OpenPanel(needSpawn);
        c->MoveConfigPanelToLevel();
        c->CheckAutoClickReward();
    });
    // A single close event serves both windows, since either may be the open one.
    proxy->_ClosePanelEvent.AddListener([chooseRef, routeRef] {
        Show(chooseRef, false);
        Show(routeRef, false);
    });
    proxy->_OpenTimesUpPanel.AddListener([] {
        // The notice goes through the scene's dialog service and is dropped when the scene has
        // none.
        if (WindowManager::IsExist()) WindowManager::Instance()->Prompt("The main quest is over");
    });
    // Both variants of the event open this one window.
    for (Event<>* opened : {&proxy->_OpenMainQuestCompletePanelEvent, &proxy->_OpenMainQuestCompletePanelEvent_V})
        opened->AddListener([completeRef] {
            if (!completeRef) return;
            RaiseWindow(*completeRef);
        });

    // the gate and the entry icon
    auto* gate = canvas.CreateChild("MainQuestDownloadCtrl")->AddComponent<MainQuestDownloadCtrl>();
    gate->_systemBundleName = "mainquest";
    // The route is the window handed to the gate; the rooms are opened by the check.
    AssignOnDownload<MainQuestDownloadCtrl>(*gate, "mainquest", routeRef);
    Ref<MainQuestDownloadCtrl> gateRef(gate);
    platform::Button* icon = EventEntry(canvas, kMainQuestIcon, "Main quest", {146, 334}, [en] {
        if (en) en->OpenMainQuestPanel();
    });
    entry->_OpenMainQuestPanelEvent.AddListener([gateRef](const std::string& bundle) {
        if (gateRef) gateRef->OpenPanel(bundle);
    });
    entry->_OnOpenMainQuestCompletePanelEvent.AddListener([gateRef](const std::string& bundle) {
        if (gateRef) gateRef->OpenMainQuestCompletePanel(bundle);
    });
    Ref<SceneObject> iconRef(icon->sceneObject());
    entry->_GameIconActiveEvent.AddListener([iconRef](bool on) { Show(iconRef, on); });
    Ref<SceneObject> redPoint = EntryMark(*icon->sceneObject(), "RedPoint", "!", 52);
    entry->_OnOpenRedPointEvent.AddListener([redPoint] { Show(redPoint, true); });
    // A second listener on the open event, which takes the mark off as soon as the quest is opened
    // and does not wait for the answer.
    proxy->_OpenPanelEvent.AddListener([redPoint] { Show(redPoint, false); });
    icon->sceneObject()->AddComponent<SceneStarter>()->_OnStart.AddListener([en] {
        if (en && PlayerProxy::IsExist() && !PlayerProxy::Instance()->Id().empty()) en->RpcGetMainQuestInfo();
    });
    if (actions)
        actions->_OnMainQuestCompleteRealTimeDataEvent.AddListener([gateRef, redPoint](const std::string& bundle) {
            // A push marks the icon in any case. The completion window is opened just when the
            // push names a bundle, because the gate needs one.
            Show(redPoint, true);
            if (gateRef && !bundle.empty()) gateRef->OpenMainQuestCompletePanel(bundle);
        });
    if (chain) chain->_MainQuestDownloadCtrl = gateRef;
    // Three windows, three calls: pools are searched below one window at a time.
    EventWindowsReady(*choose);
    EventWindowsReady(*route);
    EventWindowsReady(*complete);
}

// ---- the bingo quest ----

void BuildBingoCell(SceneObject& root) {
    // The size matches the grid's cells and the flash effect that is laid over a cell.
    platform::EnsureRectTransform(root)->setSizeDelta({56, 56});
    auto* image = root.AddComponent<platform::Image>();
    auto* cell = root.AddComponent<BingoQuestRollObject>();
    Ref<Text> number = EventText(root, "Number", {0, 0}, {52, 52});
    number->setColor(platform::Color::black());  // on the cell's light face
    Ref<platform::Image> im(image);
    cell->_RollObjectNumber.AddListener([number](int32_t n) { SetText(number, std::to_string(n)); });
    // The two colour events undo each other, so a cell that returns from the pool takes the look
    // of its new number.
    cell->_RollObjectReached.AddListener([im] {
        if (im) im->setColor(platform::Color::FromBytes(240, 190, 60));
    });
    cell->_RollObjectUnReached.AddListener([im] {
        if (im) im->setColor(platform::Color::white());
    });
}

void BuildBingoTaskRow(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({560, 44});
    root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(44, 52, 86));
    auto* task = root.AddComponent<BingoQuestTaskObject>();
    Ref<BingoQuestTaskObject> t(task);
    Ref<Text> title = EventText(root, "Title", {-170, 0}, {220, 40});
    Ref<Text> progress = EventText(root, "Progress", {-20, 0}, {90, 40});
    Ref<Text> balls = EventText(root, "Balls", {60, 0}, {70, 40});
    platform::Button* collect = EventButton(root, "CollectButton", "Collect", {150, 0}, {110, 40}, [t] {
        if (t) t->CollectBall();
    });
    platform::Button* ad = EventButton(root, "AdButton", "Ad", {240, 0}, {60, 40}, [t] {
        if (t) t->OpenMovieAd();
    });
    Ref<platform::Button> collectRef(collect);
    Ref<SceneObject> adRef(ad->sceneObject());
    task->_OnTitle.AddListener([title](const std::string& s) { SetText(title, s); });
    task->_ProgressContent.AddListener([progress](const std::string& s) { SetText(progress, s); });
    task->_OnBallCount.AddListener([balls](int32_t n) { SetText(balls, platform::Format("{0} balls", n)); });
    task->_OnGetButtonEnable.AddListener([collectRef] {
        if (collectRef) collectRef->setInteractable(true);
    });
    task->_OnGetButtonDisable.AddListener([collectRef] {
        if (collectRef) collectRef->setInteractable(false);
    });
    task->_OnMovieBtn.AddListener([adRef](bool on) { Show(adRef, on); });
    // One event per ball without a listener: the row shows its balls as a number and has no
    // picture for each.
    task->_OnBallsEvent.resize(kEventWindowsBingoBalls);
    task->_OnBallCollectEvent.resize(kEventWindowsBingoBalls);
    // a rewarded ad in place of the task: the ad request goes only after the reward was earned
    auto* video = root.AddComponent<GoogleMobileAdsObject>();
    video->adKey = "bingoAD";
    // The chain of an ad is: button, OpenMovieAd, the video, this event, SendBingoAd, and then
    // _OnSendBingoAd to the proxy.
    video->_OnFinished.AddListener([t] {
        if (t) t->SendBingoAd();
    });
    task->_OnOpenMovieAd.AddListener([v = Ref<GoogleMobileAdsObject>(video)] {
        if (v) v->WatchRewardVideo();
    });
    // Hidden until _OnMovieBtn says that the task can be done by an ad.
    ad->sceneObject()->SetActive(false);
}

// Joins a finished row to the proxy and the collect sequence. It is kept apart from the building
// of the row because the pool's template builder knows neither, and it must run once per row or a
// tap would collect twice.
void BindBingoTaskRow(BingoQuestTaskObject& task, Ref<BingoQuestProxy> p, Ref<BingoQuestCollectEffect> effect) {
    task._OnSendBingoCollect.AddListener([p](int32_t id) {
        if (p) p->BingoCollect(id);
    });
    task._OnSendBingoAd.AddListener([p](int32_t id) {
        if (p) p->SendBingoAd(id);
    });
    // the change step has no animation here: it ends when the row has decided
    for (Event<>* end : {&task._ChangeTaskEffectStart, &task._ChangeTaskEffectStop})
        end->AddListener([effect] {
            if (effect) effect->SetEffectEnd("ChangeTaskEffect");
        });
}

// Adds the entry for one request path. Use the returned reference before the next row is added,
// since a growing list may move its entries; later code finds an entry again by its path.
CallAPI::APIEventSwitcher& ApiRow(CallAPI& proxy, const char* path) {
    proxy._apiEventSwitchers.emplace_back();
    proxy._apiEventSwitchers.back().EventName = path;
    return proxy._apiEventSwitchers.back();
}

// The card's effects in its pool: a drawn number's flash on its cell, and the upgrade over the card
// ("Level up!"), whose first part tells the sequence its end and whose second part ("Continue") ends it.
void BuildBingoCardEffects(SceneObject& pool, const BingoQuestRollPanel& roll, Ref<BingoQuestCollectEffect> e) {
    // Registered before the controllers below are read, because their states name these
    // behaviours.
    RegisterEffectStateBehaviours();
    // A flash lasts 0.3 seconds and then rests; the end of its EffectState state stops the effect.
    static const auto flash = platform::AnimatorController::FromJsonText(R"({"name": "BingoCellFlash",
      "layers": [{"defaultState": "Flash", "states": [
        {"name": "Flash", "length": 0.3, "behaviours": [{"type": "EffectState"}],
         "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Rest", "length": 1, "loop": true}]}]})");
    // The upgrade plays for 1.2 seconds and sends tag 1 at 1.1, which ends the first step of the
    // sequence. It then waits in Hold for as long as the award step in between needs. The Continue
    // trigger starts the last 0.6 seconds, after which the effect ends. Continue can also be taken
    // from the first state, so a trigger that comes before Hold works too.
    static const auto upgrade = platform::AnimatorController::FromJsonText(R"({"name": "BingoUpgrade",
      "parameters": [{"name": "Continue", "type": "Trigger"}, {"name": "Upgrade", "type": "Int"}],
      "layers": [{"defaultState": "Upgrade", "states": [
        {"name": "Upgrade", "length": 1.2, "behaviours": [{"type": "EffectStateEnter"}],
         "events": [{"time": 1.1, "function": "TriggerAniEvents", "int": 1}],
         "transitions": [{"to": "Continue", "conditions": [{"parameter": "Continue"}]},
                         {"to": "Hold", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Hold", "length": 1, "loop": true,
         "transitions": [{"to": "Continue", "conditions": [{"parameter": "Continue"}]}]},
        {"name": "Continue", "length": 0.6, "behaviours": [{"type": "EffectStateExit"}],
         "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Rest", "length": 1, "loop": true}]}]})");
    auto effectOf = [](SceneObject& root, const std::shared_ptr<platform::AnimatorController>& controller) {
        root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
        auto* effect = root.AddComponent<AnimationEffect>();
        // An effect that has stopped goes back to its pool by itself.
        effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& a, Effect*) { a.Despawn(); });
        return effect;
    };
    AddPoolTemplate(pool.transform(), roll.RollObjectHitEffect, [effectOf](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({56, 56});
        auto* image = root.AddComponent<platform::Image>();
        image->setColor(platform::Color::FromBytes(255, 240, 120, 120));
        image->setRaycastTarget(false);
        effectOf(root, flash);
    });
    AddPoolTemplate(pool.transform(), roll.BingoUpgradeEffect, [effectOf, e](SceneObject& root) {
        // over the whole card, no wider: the lines' marks stand beside it (over a band of it, the cut
        // numbers of the rows around it read as other numbers)
        platform::EnsureRectTransform(root)->setSizeDelta({kEventWindowsBingoCard, kEventWindowsBingoCard});
        auto* image = root.AddComponent<platform::Image>();
        image->setColor(platform::Color::FromBytes(90, 40, 120));
        image->setRaycastTarget(false);
        EventText(root, "Text", {0, 0}, {kEventWindowsBingoCard - 20, 100}, "Level up!");
        AnimationEffect* effect = effectOf(root, upgrade);
        // The tag has to be the 1 that the upgrade animation sends with TriggerAniEvents; with
        // another number the sequence would wait at this step.
        effect->_TagEvents.push_back({1, {}});
        effect->_TagEvents.back().Event.AddListener([e] {
            if (e) e->SetEffectEnd("BingoUpgradeEffect");
        });
    });
}

void BuildBingo(SceneObject& canvas, SceneObject& services, LobbyPanelOrderManager* chain) {
    // Bingo makes its own proxy here, under the lobby's services, instead of looking for one.
    SceneObject* proxyObject = services.CreateChild("BingoQuestProxy");
    auto* proxy = proxyObject->AddComponent<BingoQuestProxy>();
    proxy->_rpcRequester = EventRequester(*proxyObject);
    Ref<BingoQuestProxy> p(proxy);
    // Each path gets an entry with the same error handling. The success listeners are added to
    // these entries further down, once the panels they fill exist.
    for (const char* path : {BingoQuestProxy::kLobbyPath, BingoQuestProxy::kInfoPath, BingoQuestProxy::kAdPath,
                             BingoQuestProxy::kResetPath, BingoQuestProxy::kCollectPath}) {
        CallAPI::APIEventSwitcher& row = ApiRow(*proxy, path);
        row.DefaultError.AddListener([p](const ErrorInfo& error) {
            if (p) p->AlertErrorMessage(error);
        });
    }
    // Finds the entry of a path while the scene is being built. A path that is not in the list
    // above would get the first entry, so a new request has to be added there first.
    auto row = [p](const char* path) -> CallAPI::APIEventSwitcher& {
        for (auto& r : p->_apiEventSwitchers)
            if (r.EventName == path) return r;
        return p->_apiEventSwitchers.front();
    };

    SceneObject* window = EventWindow(canvas, kBingoQuestMainPanel, "Bingo", "bingo", {});
    Ref<SceneObject> windowRef(window);
    auto* panel = window->AddComponent<BingoQuestMainPanel>();
    Ref<BingoQuestMainPanel> mp(panel);
    if (auto* close = window->transform()->Find("CloseButton"))
        close->sceneObject()->GetComponent<platform::Button>()->onClick().AddListener([mp] {
            if (mp) mp->ClosePanel();
        });
    panel->LayoutWaitPanel = WaitLayer(*window, "Wait");
#ifdef GLIX_TESTER_TOOLS
    // the tester's button: every incomplete task through the ad request
    SceneObject* hacker = EventButton(*window, "HackerTool", "All ads", {560, -320}, {130, 44}, {})->sceneObject();
    panel->HackerTool = hacker;
#endif

    // the card
    SceneObject* card = window->CreateChild("Card");
    platform::RectTransform* cardRect = platform::EnsureRectTransform(*card);
    cardRect->setSizeDelta({kEventWindowsBingoCard, kEventWindowsBingoCard});
    cardRect->setAnchoredPosition({-380, 40});
    auto* grid = card->AddComponent<platform::GridLayoutGroup>();
    grid->setCellSize({56, 56});
    grid->setSpacing({4, 4});
    auto* roll = window->AddComponent<BingoQuestRollPanel>();
    SceneObject* cellPool = window->CreateChild("CellTemplates");
    roll->_RollObjectPool = cellPool->AddComponent<PrefabObjectPool>();
    AddPoolTemplate(cellPool->transform(), roll->RollObjectSample, BuildBingoCell);
    roll->RollObjectLayout = card->transform();
    SceneObject* lines = window->CreateChild("Lines");
    // the lines' marks at the card's right, clear of its edge
    platform::EnsureRectTransform(*lines)->setAnchoredPosition({-185, 40});
    // One set of marks is built and then copied into the entries of all three levels, so every
    // level lights the same five marks.
    BingoQuestRollPanel::BingoRollLevelStruct layout;
    layout.LineLayout = lines;
    for (int j = 0; j < kEventWindowsBingoLines; ++j) {
        // The marks stand at heights 160, 100, 40, -20 and -80. They are 60 wide around x = -185
        // and so begin at -215, while the card, centred at -380, ends at -225.
        Text* mark = EventText(*lines, platform::Format("Line{0}", j), {0, 160.0f - 60.0f * j}, {60, 40}, "BINGO");
        auto* line = mark->sceneObject()->AddComponent<BingoQuestLineObject>();
        line->LineKey(j);
        mark->sceneObject()->SetActive(false);
        layout.LineObjects.emplace_back(line);
    }
    for (int level = 0; level < 3; ++level) roll->_BingoRollLevelStruct.push_back(layout);
    Ref<BingoQuestRollPanel> rp(roll);
    // the card's effects: a drawn number's flash, and the upgrade over the card
    SceneObject* upgradeLayout = window->CreateChild("Upgrade");
    platform::EnsureRectTransform(*upgradeLayout)->setAnchoredPosition({-380, 40});
    // The upgrade's place has the card's own position, so moving the card means moving both.
    roll->BingoUpgradeEffectLayout = upgradeLayout->transform();
    SceneObject* effectPool = window->CreateChild("CardEffects");
    roll->_EffectObjectPool = effectPool->AddComponent<PrefabObjectPool>();
    roll->_EffectObjectPool->isEffect = true;

    // the schedule
    auto* schedule = window->AddComponent<BingoQuestSchedulePanel>();
    Ref<BingoQuestSchedulePanel> sp(schedule);
    SceneObject* steps = window->CreateChild("Schedule");
    // its first step inside the screen's left edge
    platform::EnsureRectTransform(*steps)->setAnchoredPosition({-320, -200});
    // The first step lies at -320 - 240 = -560 and is 116 wide, so it begins at -618, inside the
    // left edge at -640. Steps follow every 120, which leaves 4 between them.
    for (int j = 0; j < kEventWindowsBingoLines; ++j) {
        Ref<Text> step = EventText(*steps, platform::Format("Step{0}", j), {-240.0f + 120.0f * j, 0}, {116, 40});
        // Keeps the award's text, so that a finished step can still say what it gave, as in "Done
        // 500 gold".
        auto reward = std::make_shared<std::string>();
        schedule->_ScheduleObjectSetting.emplace_back();
        BingoQuestSchedulePanel::ScheduleObject& entry = schedule->_ScheduleObjectSetting.back();
        entry._SetAwardObjectEvent.AddListener([reward, step](const platform::Json& award) {
            *reward = JsonRewardText(award);
            SetText(step, *reward);
        });
        entry.questComplete.AddListener([step, reward] { SetText(step, "Done " + *reward); });
        // There is no hit animation to wait for, so the panel is told at once to go on to the next
        // reward. The award events below do the same; without these calls the schedule's part of
        // the sequence would not end.
        entry.PlayHitEffect.AddListener([sp] {
            if (sp) sp->PlayNextGetRewardEffect();
        });
    }
    Ref<Text> awardShown = EventText(*window, "Award", {-380, -260}, {400, 40});
    schedule->_OnGetAwardObjectEvent.AddListener([awardShown, sp](const platform::Json& award) {
        SetText(awardShown, "You won " + JsonRewardText(award));
        if (sp) sp->PlayGetScheduleEffect();
    });
    schedule->_OnGetExtraAwardObjectEvent.AddListener([awardShown, sp](const platform::Json& award) {
        SetText(awardShown, "Extra " + JsonRewardText(award));
        if (sp) sp->PlayNextGetRewardEffect();
    });
    schedule->_GetTextureValue.AddListener([sp] {
        if (sp) sp->PlayGetScheduleEffect();
    });

    // the tasks
    SceneObject* tasks = window->CreateChild("Tasks");
    platform::EnsureRectTransform(*tasks)->setAnchoredPosition({300, 100});
    auto* tasksLayout = tasks->AddComponent<platform::VerticalLayoutGroup>();
    tasksLayout->setSpacing(6);
    tasksLayout->setChildControlHeight(false);
    auto* taskPanel = window->AddComponent<BingoQuestTaskPanel>();
    SceneObject* taskPool = window->CreateChild("TaskTemplates");
    taskPanel->_RowPool = taskPool->AddComponent<PrefabObjectPool>();
    AddPoolTemplate(taskPool->transform(), taskPanel->NoramlBingoTaskSample, BuildBingoTaskRow);
    taskPanel->NoramlBingoTaskLayout = tasks->transform();
    // The premium task is one fixed row, not a pooled one. It is built by the same function and
    // bound by hand below, since the binding after a spawn goes through the pooled rows.
    SceneObject* premium = window->CreateChild("PremiumTask");
    BuildBingoTaskRow(*premium);
    platform::EnsureRectTransform(*premium)->setAnchoredPosition({300, -200});
    auto* premiumTask = premium->GetComponent<BingoQuestTaskObject>();
    premiumTask->isPremiumOnly = true;
    taskPanel->SpecialTaskObject = premiumTask;
    Ref<BingoQuestTaskPanel> tp(taskPanel);

    // the collect sequence
    auto* effect = window->AddComponent<BingoQuestCollectEffect>();
    Ref<BingoQuestCollectEffect> e(effect);
    BindBingoTaskRow(*premiumTask, p, e);
    using S = BingoQuestCollectEffect::eEffectState;
    // Each step of the sequence gets an entry, and each has to end with SetEffectEnd and its own
    // name, spelled as in the enumeration; a missing or misspelt end stops the sequence there.
    for (S state : {S::GetTaskBallEffect, S::RollAndLineObject, S::GetAwardAndScehdule, S::ChangeTaskEffect,
                    S::BingoUpgradeEffect, S::BingoUpgradeEffect2, S::BingoUpgradeGetAwardAndScehdule}) {
        BingoQuestCollectEffect::EffectStateEvent step;
        step.EffectState = state;
        step._PlayEvent.AddListener([state, e, tp, rp, sp] {
            switch (state) {
                // The balls have no animation, so this step ends right after it was played.
                case S::GetTaskBallEffect:
                    if (tp) tp->PlayGetTaskBallEffect();
                    if (e) e->SetEffectEnd("GetTaskBallEffect");
                    break;
                // Ends through _RollAndLineObjectEffectEnd, when the panel is done with the drawn
                // numbers and lines.
                case S::RollAndLineObject:
                    if (rp) rp->ShowRollObjectHitEffect();
                    break;
                // The flag tells the schedule which of its two end events to raise: true is for
                // the plain collect, false for the one during an upgrade. Each end event sends the
                // name of its own step.
                case S::GetAwardAndScehdule:
                    if (sp) sp->InitialPlayGetRewardEffect(true);
                    break;
                case S::ChangeTaskEffect:
                    if (tp) tp->PlayChangeTaskEffect();
                    break;
                case S::BingoUpgradeEffect:
                    // the upgrade's first part ends by its animation; without the effect the step ends here
                    if (rp) rp->ShowBingoUpGrade();
                    // Tested after the effect was asked for: if none was spawned there is no
                    // animation to send the tag, and the end is sent here.
                    if (e && (!rp || !rp->UpgradeEffect)) e->SetEffectEnd("BingoUpgradeEffect");
                    break;
                case S::BingoUpgradeEffect2: {
                    // its second part ends with the effect
                    Effect* upgrade = rp && rp->UpgradeEffect ? rp->UpgradeEffect->GetComponent<Effect>() : nullptr;
                    // The listener is added before ContinueUpgrade runs, so that a stop that
                    // follows at once is not missed.
                    if (upgrade)
                        upgrade->OnStop().AddListener([e] {
                            if (e) e->SetEffectEnd("BingoUpgradeEffect2");
                        });
                    if (rp) rp->ContinueUpgrade();
                    // Without an upgrade effect nothing would stop later, so the step ends here.
                    if (e && !upgrade) e->SetEffectEnd("BingoUpgradeEffect2");
                    break;
                }
                case S::BingoUpgradeGetAwardAndScehdule:
                    if (sp) sp->InitialPlayGetRewardEffect(false);
                    break;
                case S::None:
                    break;
            }
        });
        effect->_StateEvents.push_back(std::move(step));
    }
    roll->_RollAndLineObjectEffectEnd.AddListener([e] {
        if (e) e->SetEffectEnd("RollAndLineObject");
    });
    // Comes after the roll panel and the sequence exist: the templates take their names from the
    // one and report to the other.
    BuildBingoCardEffects(*effectPool, *roll, e);
    schedule->_GetAwardAndScehduleEffectEnd.AddListener([e] {
        if (e) e->SetEffectEnd("GetAwardAndScehdule");
    });
    schedule->_BingoUpgradeGetAwardAndScehduleEffectEnd.AddListener([e] {
        if (e) e->SetEffectEnd("BingoUpgradeGetAwardAndScehdule");
    });
    // The refresh takes the data of the collect's answer, not a new request, so the card, the
    // schedule and the tasks change together.
    effect->_RefreshBingoInfo.AddListener([rp, sp, tp] {
        if (rp) rp->ShowBingoQuestRollValueByCollect();
        if (sp) sp->ShowBingoQuestScheduleValueByCollect();
        if (tp) tp->ShowBingoQuestTaskValueByCollect();
    });
    // The lobby widget shows its own answer, so it is asked again after a collect.
    effect->_RefreshCLobbyInfo.AddListener([p] {
        if (p) p->GetLobbyBingo();
    });
    // the upgrade's road deals a new card: the detail is asked again
    auto upgraded = std::make_shared<bool>(false);
    // Decided as the sequence starts and kept until it ends. An empty status or "close" means no
    // new card; any other status does.
    effect->_Initial.AddListener([upgraded, p] {
        *upgraded =
            p && !p->_bingoCollectData.BingoInfoStatus.empty() && p->_bingoCollectData.BingoInfoStatus != "close";
    });
    // The detail request waits for the end of the sequence, so that its answer does not replace
    // the card while the effects still play on it.
    effect->_End.AddListener([upgraded, p] {
        if (*upgraded && p) p->GetBingoDetail();
    });

    // the answers
    auto bindNewRows = [tp, p, e] {
        if (!tp) return;
        NameRows(tp->NoramlBingoTaskLayout.get(), "Task");
        for (const auto& r : tp->Rows()) {
            // Rows that carry the mark were bound after an earlier spawn and are passed over.
            if (!r || r->sceneObject()->GetComponent<SceneStarter>()) continue;
            r->sceneObject()->AddComponent<SceneStarter>();
            BindBingoTaskRow(*r, p, e);
        }
    };
    row(BingoQuestProxy::kInfoPath)
        .APISuccess.AddListener([mp, rp, sp, tp, bindNewRows, card = Ref<SceneObject>(card)] {
            // The card is filled before its cells are named, and the task rows are made before
            // they are bound. The main panel is told last, when everything it uncovers is ready.
            if (rp) rp->ShowBingoQuestRollValueByInitial();
            if (card) NameRows(card->transform(), "Cell");
            if (sp) sp->ShowBingoQuestScheduleValueByInitial();
            if (tp) tp->ShowBingoQuestTaskValueByInitial();
            bindNewRows();
            if (mp) mp->isGetBingoInfo(true);
        });
    // An ad changes a task and not the card, so just the tasks are filled again.
    row(BingoQuestProxy::kAdPath).APISuccess.AddListener([tp, bindNewRows] {
        if (tp) tp->ShowBingoQuestTaskValueByAdBack();
        bindNewRows();
    });
    row(BingoQuestProxy::kCollectPath).APISuccess.AddListener([p, e] {
        // the collect's rewards: the balances the server booked with them
        if (p && PlayerProxy::IsExist() && !p->_bingoCollectData.PlayerInfo.empty())
            PlayerProxy::Instance()->SetPlayerAssets(p->_bingoCollectData.PlayerInfo);
        if (e) e->ShowCollectEffectState();
    });
    // Added after the listener that refreshes the three panels, so that it finds the rows that one
    // has just spawned.
    effect->_RefreshBingoInfo.AddListener([card = Ref<SceneObject>(card), bindNewRows] {
        if (card) NameRows(card->transform(), "Cell");
        bindNewRows();
    });
    // The window is raised at once and the detail is asked each time it opens; until the answer it
    // shows what the last visit left.
    panel->_OpenPanel.AddListener([windowRef, p] {
        if (!windowRef) return;
        RaiseWindow(*windowRef);
        if (p) p->GetBingoDetail();
    });
    panel->_ClosePanel.AddListener([windowRef] { Show(windowRef, false); });

    // the gate and the lobby widget
    auto* gate = canvas.CreateChild("BingoQuestDownloadCtrl")->AddComponent<BingoQuestDownloadCtrl>();
    gate->_systemBundleName = "bingoquest";
    AssignOnDownload<BingoQuestDownloadCtrl>(*gate, "bingoquest", windowRef);
    Ref<BingoQuestDownloadCtrl> gateRef(gate);
    platform::Button* widget = EventEntry(canvas, kBingoWidget, "Bingo", {146, 292}, [gateRef] {
        if (gateRef) gateRef->OpenSystem();
    });
    // The name has to match the record in the server's lock list. Call this on a finished entry:
    // it looks up the caption there in order to hide it while the entry is locked.
    LockableEntrance(*widget, "bingo");
    auto* info = widget->sceneObject()->AddComponent<BingoQuestLobbyInfo>();
    info->_LevelAwardSetting = {{0, "bingoLevelNormal"}, {1, "bingoLevelSilver"}, {2, "bingoLevelGold"}};
    Ref<BingoQuestLobbyInfo> li(info);
    // The caption is the first Text below the entry. The lock's own texts were added after it and
    // sit under a cover that is hidden.
    Ref<Text> caption = widget->sceneObject()->GetComponentInChildren<Text>();
    info->_Line.AddListener([caption](const std::string& line) { SetText(caption, line); });
    Ref<SceneObject> glow = EntryMark(*widget->sceneObject(), "Glow", "!", 52);
    info->_OnGetEffect.AddListener([glow](bool on) { Show(glow, on); });
    row(BingoQuestProxy::kLobbyPath).APISuccess.AddListener([li] {
        if (li) li->ShowBingoQuestLobbyInfoByInitial();
    });
    // this lobby's bridge (the singleton may still be the last lobby's while this one is built)
    SceneObject* bridgeObject = SceneObject::Find(std::string(kLobbyArrivalServices) + "/BingoQuestIntermediary");
    // The bridge is optional. With it, task counts that arrive elsewhere in the lobby reach the
    // widget without a request.
    if (BingoQuestIntermediary* bridge =
            bridgeObject ? bridgeObject->GetComponent<BingoQuestIntermediary>() : nullptr) {
        bridge->_NormalTaskCountEvent.AddListener([li](int32_t n) {
            if (li) li->NormalTaskCount(n);
        });
        bridge->_PremiumTaskCountEvent.AddListener([li](int32_t n) {
            if (li) li->PremiumTaskCount(n);
        });
        bridge->_ShowBingoQuestLobbyInfoByInitialEvent.AddListener([li] {
            if (li) li->ShowBingoQuestLobbyInfoByInitial();
        });
    }
    // As with the other entries, the widget asks when the lobby starts and a player is signed in.
    widget->sceneObject()->AddComponent<SceneStarter>()->_OnStart.AddListener([li] {
        if (li && PlayerProxy::IsExist() && !PlayerProxy::Instance()->Id().empty()) li->GetLobbyBingo();
    });
    if (chain) chain->_BingoQuestDownloadCtrl = platform::Ref<SystemDownloadCtrl>(gate);
    EventWindowsReady(*window);
    // The wait layer was shown with the window while the pools were set up; hidden now, it comes
    // up when the panel asks for it.
    panel->LayoutWaitPanel->SetActive(false);
}

// ---- the monthly collection ----

void BuildMonthlyReward(SceneObject& root, bool allClear) {
    platform::EnsureRectTransform(root)->setSizeDelta({200, 160});
    auto* image = root.AddComponent<platform::Image>();
    image->setColor(platform::Color::FromBytes(44, 52, 86));
    auto* button = root.AddComponent<platform::Button>();
    button->setTargetGraphic(image);
    auto* object = root.AddComponent<MonthlyTaskObject>();
    Ref<MonthlyTaskObject> o(object);
    Ref<Text> reward = EventText(root, "Reward", {0, 40}, {190, 36}, allClear ? "All clear" : "");
    Ref<Text> times = EventText(root, "Times", {0, 0}, {190, 36});
    Ref<Text> points = EventText(root, "Points", {0, -40}, {190, 36});
    Ref<platform::Button> b(button);
    object->_ChangeSprites.emplace_back(image);
    // The all-clear reward is a sign and not an offer: it cannot be tapped and skips the wiring of
    // states, times and points.
    if (allClear) {
        button->setInteractable(false);
        object->_OnAllClear.AddListener([reward](bool all) { SetText(reward, all ? "All clear!" : "All clear"); });
        return;
    }
    // The state is checked again at the tap, so just an available reward can raise the exchange.
    button->onClick().AddListener([o] {
        if (o && o->ObjectType() == MonthlyTaskObjectType::available) o->OnClick();
    });
    object->_OnCollectRewardDataEvent.AddListener(
        [reward](const CollectRewardDataRef& r) { SetText(reward, RewardText(r)); });
    object->rewardPanel._OnTimes.AddListener([times](const std::string& t) { SetText(times, t); });
    object->rewardPanel._OnCollectionCount.AddListener(
        [points](int64_t n) { SetText(points, platform::Format("{0:N0} points", n)); });
    for (MonthlyTaskObjectType type :
         {MonthlyTaskObjectType::conduct, MonthlyTaskObjectType::available, MonthlyTaskObjectType::finish}) {
        MonthlyTaskObject::ObjectPanel entry;
        entry._Type = type;
        // Conduct and finish both turn the button off; they need entries all the same, because a
        // pooled object may still be on from its last use.
        entry._Event.AddListener([b, type] {
            if (b) b->setInteractable(type == MonthlyTaskObjectType::available);
        });
        object->_objectPanel.push_back(std::move(entry));
    }
}

void BuildMonthly(SceneObject& canvas, SceneObject& services) {
    // The collection asks the server as it starts: it starts once the lobby has a signed-in player.
    SceneObject* proxyObject = services.CreateChild("MonthlyTaskProxy");
    // Switched off before the proxy component is added, so that its start, which sends the first
    // request, waits for the hook below.
    proxyObject->SetActive(false);
    LobbyStartHook(services, [o = Ref<SceneObject>(proxyObject)] {
        if (o) o->SetActive(true);
    });
    auto* proxy = proxyObject->AddComponent<MonthlyTaskProxy>();
    proxy->_rpcRequester = EventRequester(*proxyObject);
    // Makes the proxy ask as soon as it starts, which feeds the entrance's tip and caption before
    // the window is ever opened.
    proxy->_StartCallApi = true;
    Ref<MonthlyTaskProxy> p(proxy);
    for (const char* path : {MonthlyTaskProxy::kInfoPath, MonthlyTaskProxy::kCollectTaskPath,
                             MonthlyTaskProxy::kChangeRewardPath, MonthlyTaskProxy::kChangeTaskPath}) {
        CallAPI::APIEventSwitcher& row = ApiRow(*proxy, path);
        row.DefaultError.AddListener([p](const ErrorInfo& error) {
            if (p) {
                // An exchange that failed opens no chest, and it is the chest's closing that
                // otherwise takes this flag back, so it is cleared here before the message.
                p->IsGetChest(false);
                p->AlertErrorMessage(error);
            }
        });
    }
    auto row = [p](const char* path) -> CallAPI::APIEventSwitcher& {
        for (auto& r : p->_apiEventSwitchers)
            if (r.EventName == path) return r;
        return p->_apiEventSwitchers.front();
    };

    SceneObject* window = EventWindow(canvas, kMonthlyTaskPanel, "Monthly collection", "", {});
    Ref<SceneObject> windowRef(window);
    auto* frame = window->AddComponent<MonthlyTaskInfoController>();
    Ref<MonthlyTaskInfoController> f(frame);
    if (auto* close = window->transform()->Find("CloseButton"))
        close->sceneObject()->GetComponent<platform::Button>()->onClick().AddListener([f] {
            if (f) f->ClosePanel();
        });
    // EventWindowsReady looks for the layer by this name to put it over the rest of the window.
    SceneObject* loading = WaitLayer(*window, "Loading");
    proxy->_LoadingPanel = loading;
    Ref<Text> title = window->transform()->Find("Title")->sceneObject()->GetComponent<Text>();
    Ref<Text> description = EventText(*window, "Description", {-380, 280}, {460, 36});
    frame->_SetTitle.AddListener([title](const std::string& t) { SetText(title, t); });
    frame->_SetDescription.AddListener([description](const std::string& t) { SetText(description, t); });
#ifdef GLIX_TESTER_TOOLS
    frame->_testBtn = EventButton(*window, "TestButton", "Test", {560, -320}, {130, 44}, [p] {
                          if (p) p->CountDownTest();
                      })->sceneObject();
#endif

    // the task
    auto* page = window->AddComponent<MonthlyTaskTaskPanel>();
    Ref<MonthlyTaskTaskPanel> pg(page);
    SceneObject* task = window->CreateChild("Task");
    platform::EnsureRectTransform(*task)->setAnchoredPosition({0, 150});
    Ref<Text> taskTitle = EventText(*task, "Title", {-250, 40}, {500, 36});
    Ref<Text> progress = EventText(*task, "Progress", {-250, 0}, {200, 36});
    Ref<Text> points = EventText(*task, "Points", {300, 40}, {300, 36});
    Ref<Text> taskPoints = EventText(*task, "TaskPoints", {-50, 0}, {200, 36});
    platform::Button* collect = EventButton(*task, "CollectButton", "Collect", {150, -50}, {150, 44}, [p] {
        if (p) p->CollectTask();
    });
    platform::Button* swap = EventButton(*task, "SwapButton", "Swap", {320, -50}, {150, 44}, [pg] {
        if (pg) pg->ClickChangeTaskPanel();
    });
    platform::Button* go = EventButton(*task, "GoButton", "Go", {-20, -50}, {150, 44}, [pg] {
        if (!pg) return;
        // A task may name several rooms, one or none. The first one is taken, so rooms 3 and 5
        // lead to 3; with no list or an empty one the call without a room is used.
        const auto& rooms = pg->_task.Room;
        if (rooms && !rooms->empty()) {
            pg->GoRedirect(rooms->front());
        } else {
            pg->GoRedirect();
        }
    });
    Ref<platform::Button> collectRef(collect), swapRef(swap), goRef(go);
    page->_OnTitle.AddListener([taskTitle](const std::string& t) { SetText(taskTitle, t); });
    page->_ProgressContent.AddListener([progress](const std::string& t) { SetText(progress, t); });
    page->_OnCollectionCount.AddListener([points](double n) { SetText(points, platform::Format("{0:N0} points", n)); });
    page->_OnTaskCollectionCount.AddListener(
        [taskPoints](const std::string& n) { SetText(taskPoints, "+" + n + " points"); });
    // Collect is on for complete alone and Swap for change alone. With insufficient or cd both are
    // off, so the page never offers the two at once.
    for (MonthlyTaskStatusType type : {MonthlyTaskStatusType::change, MonthlyTaskStatusType::insufficient,
                                       MonthlyTaskStatusType::cd, MonthlyTaskStatusType::complete}) {
        MonthlyTaskTaskPanel::TypeEvent<MonthlyTaskStatusType> entry;
        entry.type = type;
        entry._Event.AddListener([collectRef, swapRef, type] {
            if (collectRef) collectRef->setInteractable(type == MonthlyTaskStatusType::complete);
            if (swapRef) swapRef->setInteractable(type == MonthlyTaskStatusType::change);
        });
        page->_OnTaskStatus.push_back(std::move(entry));
    }
    // Each kind of target turns Go on except none, where there is no place to go to.
    for (MonthlyTaskRedirectType type :
         {MonthlyTaskRedirectType::game, MonthlyTaskRedirectType::allgame, MonthlyTaskRedirectType::luckywheel,
          MonthlyTaskRedirectType::piggybank, MonthlyTaskRedirectType::store, MonthlyTaskRedirectType::none}) {
        MonthlyTaskTaskPanel::TypeEvent<MonthlyTaskRedirectType> entry;
        entry.type = type;
        entry._Event.AddListener([goRef, type] {
            if (goRef) goRef->setInteractable(type != MonthlyTaskRedirectType::none);
        });
        page->_OnRedirect.push_back(std::move(entry));
    }
    SceneObject* confirm = w::Panel(*window, "SwapConfirm", {520, 220}, false);
    confirm->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(60, 60, 90));
    w::Backdrop(*confirm);
    Ref<Text> cost = EventText(*confirm, "Cost", {0, 50}, {480, 40});
    Ref<SceneObject> confirmRef(confirm);
    // The page gets the panel too, so that CloseChangeTaskPanel can close it from either button.
    page->_Confirm = confirm;
    EventButton(*confirm, "ConfirmButton", "Swap", {-90, -60}, {140, 50}, [p, pg] {
        // Closed before the request, so that a second tap cannot pay for another swap.
        if (pg) pg->CloseChangeTaskPanel();
        if (p) p->ChangeTask();
    });
    EventButton(*confirm, "CancelButton", "Cancel", {90, -60}, {140, 50}, [pg] {
        if (pg) pg->CloseChangeTaskPanel();
    });
    page->_OnClickChangeTask.AddListener([cost, confirmRef](int64_t diamonds) {
        SetText(cost, platform::Format("Swap the task for {0} diamonds?", diamonds));
        if (confirmRef) {
            confirmRef->transform()->SetAsLastSibling();
            confirmRef->SetActive(true);
        }
    });

    // the reward row
    // centred on the window (from its middle to the right, the all-clear reward ran off the screen)
    SceneObject* rewards = window->CreateChild("Rewards");
    platform::RectTransform* rewardsRect = platform::EnsureRectTransform(*rewards);
    rewardsRect->setSizeDelta({1200, 160});
    rewardsRect->setAnchoredPosition({0, -120});
    // Control and expansion are off in both directions, so the rewards keep their 200 by 160 and
    // stay together in the middle, however few there are.
    auto* rewardsLayout = rewards->AddComponent<platform::HorizontalLayoutGroup>();
    rewardsLayout->setSpacing(12);
    rewardsLayout->setChildAlignment(platform::TextAnchor::MiddleCenter);
    rewardsLayout->setChildControlHeight(false);
    rewardsLayout->setChildForceExpandHeight(false);
    rewardsLayout->setChildControlWidth(false);
    rewardsLayout->setChildForceExpandWidth(false);
    SceneObject* poolObject = window->CreateChild("RewardTemplates");
    page->_ObjectPool = poolObject->AddComponent<PrefabObjectPool>();
    // The plain rewards and the all-clear reward have separate templates, as the second is built
    // without its click.
    AddPoolTemplate(poolObject->transform(), page->_OnTaskObject, [](SceneObject& r) { BuildMonthlyReward(r, false); });
    AddPoolTemplate(poolObject->transform(), page->_OnTaskAllObject,
                    [](SceneObject& r) { BuildMonthlyReward(r, true); });
    page->_Root = rewards->transform();
    auto* themes = window->AddComponent<MonthlyConfigManager>();
    page->monthlyConfigManager = themes;
    // the reward objects are named by place; each one's click exchanges it
    auto nameRewards = [pg, p] {
        if (!pg || !pg->_Root) return;
        // Counts live objects and skips empty references, so the names run Reward0, Reward1 and on
        // without a gap.
        int n = 0;
        for (const auto& o : pg->monthlyTaskObjects) {
            if (!o) continue;
            o->sceneObject()->setName(platform::Format("Reward{0}", n++));
            if (o->sceneObject()->GetComponent<SceneStarter>()) continue;
            o->sceneObject()->AddComponent<SceneStarter>();
            // The click carries the reward's id and not its place, so it stays right when a
            // refresh puts the object elsewhere in the row.
            o->_OnClick.AddListener([p](const std::string& id) {
                if (p) p->CallChangeReward(id);
            });
        }
        for (const auto& o : pg->monthlyTaskAllClearObjects)
            if (o) o->sceneObject()->setName("AllClear");
    };

    // the chest
    SceneObject* chestObject = w::Panel(*window, "Chest", {520, 260}, false);
    chestObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(70, 50, 30));
    w::Backdrop(*chestObject);  // it opens over the rewards and the task
    auto* chest = chestObject->AddComponent<MonthlyTaskChest>();
    Ref<MonthlyTaskChest> ch(chest);
    Ref<SceneObject> chestRef(chestObject);
    Ref<Text> chestReward = EventText(*chestObject, "Reward", {0, 60}, {480, 40});
    // Both buttons go through the chest's OnClick, which tells them apart by these words.
    EventButton(*chestObject, "ShareButton", "Share", {-90, -70}, {140, 50}, [ch] {
        if (ch) ch->OnClick("share");
    });
    EventButton(*chestObject, "ChestClose", "OK", {90, -70}, {140, 50}, [ch] {
        if (ch) ch->OnClick("close");
    });
    chest->_OnInit.AddListener([chestRef] {
        if (!chestRef) return;
        // Raised above the window's other parts each time it opens, because the swap confirmation
        // also moves itself to the front.
        chestRef->transform()->SetAsLastSibling();
        chestRef->SetActive(true);
    });
    chest->_OnCollectRewardDataEvent.AddListener(
        [chestReward](const CollectRewardDataRef& r) { SetText(chestReward, RewardText(r)); });
    // There is no closing animation, so the chest is closed straight away where the animation's
    // end would do it.
    chest->_OnCloseAni.AddListener([ch] {
        if (ch) ch->ClosePanel();
    });
    // Closing also takes back the flag that a chest is being fetched.
    chest->_OnClose.AddListener([chestRef, p] {
        Show(chestRef, false);
        if (p) p->IsGetChest(false);
    });
    frame->_OnAllClear.AddListener([ch] {
        if (ch) ch->OpenAllClearPanel();
    });

    // the frame's hand-over to the page
    frame->_infoEvent.AddListener([pg, nameRewards](const MonthlyTaskInfo& info) {
        if (!pg) return;
        // The view is set first, as it makes the reward objects; they are named and bound at the
        // end.
        pg->SetView(info);
        pg->SetGameIdType();
        nameRewards();
    });
    // A new task leaves the reward row as it is, so nothing has to be named again.
    frame->_changeTaskEvent.AddListener([pg](const MonthlyTaskInfo& info) {
        if (pg) pg->ChangeTask(info);
    });
    frame->_changeRewardEvent.AddListener([pg, nameRewards](const MonthlyTaskInfo& info) {
        if (!pg) return;
        // The row may get other objects from the pool here, so they are named again and new ones
        // bound.
        pg->ChangeReward(info);
        nameRewards();
    });
    frame->_OnClose.AddListener([windowRef] { Show(windowRef, false); });
    // The answers go to the frame, which hands them to the page through the events above.
    row(MonthlyTaskProxy::kInfoPath).APISuccess.AddListener([f] {
        if (f) f->SetPage();
    });
    row(MonthlyTaskProxy::kCollectTaskPath).APISuccess.AddListener([f, pg, nameRewards] {
        if (!f) return;
        // The frame takes in the answer first; its info is then used for the rewards as well.
        f->ChangeTaskPage();
        // the points rose: the rewards they buy now
        if (pg) pg->ChangeReward(f->monthlyTaskInfo);
        nameRewards();
    });
    row(MonthlyTaskProxy::kChangeTaskPath).APISuccess.AddListener([f] {
        if (f) f->ChangeTaskPage();
    });
    // The page shows the exchanged reward before the chest opens over it.
    row(MonthlyTaskProxy::kChangeRewardPath).APISuccess.AddListener([f, ch] {
        if (f) f->ChangeRewardPage();
        if (ch) ch->OpenPanel();
    });
    // The window comes up at once, and its data is asked at every opening.
    proxy->_OnOpen.AddListener([windowRef, p] {
        if (!windowRef) return;
        RaiseWindow(*windowRef);
        if (p) p->CallInfo();
    });
    proxy->_OnClose.AddListener([windowRef] { Show(windowRef, false); });
    // The theme is chosen by the bundle and then applied, in this order.
    proxy->_OnInfoTitle.AddListener([t = Ref<MonthlyConfigManager>(themes)](const std::string& bundle) {
        if (!t) return;
        t->SetTitle(bundle);
        t->SetView();
    });

    // the entrance
    platform::Button* entrance = EventEntry(canvas, kMonthlyEntrance, "Monthly", {456, 233}, {});
    auto* entry = entrance->sceneObject()->AddComponent<MonthlyTaskEntranceInfo>();
    entry->_EntranceRoot = entrance->sceneObject();
    Ref<MonthlyTaskEntranceInfo> en(entry);
    entrance->onClick().AddListener([en] {
        if (en) en->OnClick();
    });
    // The monthly entrance has no download gate: its tap goes from the entry component straight to
    // the proxy.
    entry->_OnClick.AddListener([p] {
        if (p) p->OpenPanel();
    });
    Ref<SceneObject> tip = EntryMark(*entrance->sceneObject(), "Tip", "!", 52);
    proxy->_CollectTaskFinEvent.AddListener([tip](bool on) { Show(tip, on); });
    // The proxy tells whether the event is open, and the entrance then shows either its name or
    // the "soon" caption.
    proxy->_OnEventEnd.AddListener([en](bool open) {
        if (en) en->CheckComingSoon(open);
    });
    Ref<Text> caption = entrance->sceneObject()->GetComponentInChildren<Text>();
    entry->_OnComingSoon.AddListener([caption](bool soon) {
        SetText(caption, soon ? CaptionOr("lobbySoon", "Soon") : CaptionOr("lobbyMonthly", "Monthly"));
    });
    EventWindowsReady(*window);
    // Hidden after the pools are set up, like the bingo wait layer; the proxy shows it around its
    // requests.
    loading->SetActive(false);
}

}  // namespace

// Lets other code open the quest by its gate. The gate is found by its name under the lobby
// canvas, so the name has to stay the one used when it was created; outside the lobby, or where
// the quest was not built, the call does nothing.
void OpenLobbyMainQuest(const std::string& bundle) {
    SceneObject* gate = SceneObject::Find(std::string(kLobbyCanvas) + "/MainQuestDownloadCtrl");
    if (auto* g = gate ? gate->GetComponent<MainQuestDownloadCtrl>() : nullptr) g->OpenPanel(bundle);
}

// Works like the quest's opener. The two flags are left at the gate's defaults, so the call does
// not choose a page.
void OpenLobbyMissionPass(const std::string& bundle) {
    SceneObject* gate = SceneObject::Find(std::string(kLobbyCanvas) + "/MissionPassDownloadCtrl");
    if (auto* g = gate ? gate->GetComponent<MissionPassDownloadCtrl>() : nullptr) g->OpenPanel(bundle);
}

void BuildLobbyEventWindows(SceneObject& canvas, SceneObject& services) {
    // The search is made below the given services. If the proxy is not there the windows are still
    // built, without the server's pushes.
    platform::Transform* child = services.transform()->Find("ActionAllDataBaseProxy");
    auto* actions = child ? child->sceneObject()->GetComponent<ActionAllDataBaseProxy>() : nullptr;
    // the chain of this lobby (found as the arrival's builder finds it; the singleton may still be the last
    // lobby's while this one is built)
    SceneObject* chainObject = SceneObject::Find(kLobbyPanelOrderManager);
    // May be null as well; the gates are then not handed to a pop-up chain, and the entries work
    // as usual.
    LobbyPanelOrderManager* chain = chainObject ? chainObject->GetComponent<LobbyPanelOrderManager>() : nullptr;
    // The builders do not depend on each other. The first two add nothing when their proxies are
    // missing, and the others follow regardless.
    BuildMissionPass(canvas, services, actions, chain);
    BuildMainQuest(canvas, actions, chain);
    BuildBingo(canvas, services, chain);
    BuildMonthly(canvas, services);
}

}  // namespace scenes

/*
 * Builds two sample machine scenes, one with a tier activity and one with a team activity, plus
 * the jackpot meter of a title scene and the small activity objects on lobby tiles. The builders
 * create the objects and connect components through persistent listeners, so data flows from a
 * proxy or controller event into a text, a panel or another component's method. The activity views
 * are pool templates: their builder functions run on a given root and look up what they need
 * through captured references. In both sample scenes the attach is joined to the setup first, then
 * the title scene is built, then the bundle pool whose object ranks complete the attach, and last
 * the view templates.
 */
#include "scenes/MachineActivityScenes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "boot/GameStarter.h"
#include "foundation/assets/SpriteParameter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/ActivityDynamicLoadController.h"
#include "hall/MechActivityProxy.h"
#include "hall/TeamInfoItems.h"
#include "hall/TeamInfoMainPanel.h"
#include "hall/TeamInfoProxy.h"
#include "hall/TierPanels.h"
#include "hall/TierSystemProxy.h"
#include "lobby/JackpotManager.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Addressables.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Template.h"
#include "platform/text/Format.h"
#include "platform/time/TimeSpan.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/LobbyGameList.h"
#include "scenes/LobbyLayout.h"
#include "scenes/LobbyWheelsScene.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PoolTemplates.h"
#include "scenes/PooledAnimationEffect.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SampleMainGameScene.h"
#include "scenes/SampleWinShows.h"
#include "scenes/SceneData.h"
#include "scenes/SlotTitleScene.h"
#include "services/realtime/GameGroupDataBaseProxy.h"
#include "slot/core/SlotMachineProxy.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"

namespace scenes {

namespace {

namespace w = panel_widgets;
using platform::SceneObject;
using SlotModule::SlotModule_SymbolRank;

// These names serve twice: as the template's key in the effect pool and as the name passed for its
// animation controller. Code that spawns an effect has to ask for the same string.
constexpr const char* kActivityTierObjectEffect = "TierObjectGet";
constexpr const char* kActivityTeamGetEffect = "TeamObjectGet";
constexpr const char* kActivityTeamMissEffect = "TeamObjectMiss";
constexpr float kActivityEffectSeconds = 0.7f;    // an object effect of a spin
constexpr float kActivitySeatGlowSeconds = 0.9f;  // the own seat's glow of a collect
// Shared by the template added to the group's effect pool and by the group's _SimpleGetTeamObject,
// so both sides change together.
constexpr const char* kActivityTeamHint = "TeamSeatHint";
constexpr const char* kActivityCollectRow = "TeamCollectRow";
constexpr const char* kActivityRewardRow = "TeamRewardRow";
constexpr int32_t kActivitySeats = 5;
// Upper limit of the bonus rows on the tier panel. The rows are built once and reused, so a longer
// bonus list shows its first three entries.
constexpr int32_t kActivityBonusRows = 3;
// Upper limit of the rank rows, used in the same way: a list of seven ranks shows the first five.
constexpr int32_t kActivityRankRows = 5;

// The position is relative to the rect's anchors, not to the canvas, so nested objects are placed
// from their parent. The rect transform is ensured first because size and position live on it.
SceneObject* ActRect(SceneObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at) {
    SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

// A text on the activities' dark strips and panels: light, where the default dark text would not read.
platform::Text* ActLabel(SceneObject& parent, const std::string& name, platform::Vector2 at, platform::Vector2 size) {
    // Created with empty text: the caller sets it or binds an event that fills it.
    platform::Text* label = w::Label(parent, name, "", at, size);
    label->setColor(platform::Color::FromBytes(235, 235, 245));
    return label;
}

// The click may be empty, as for the reward row's and the jackpot's collect buttons, whose
// listeners are added to the returned button afterwards.
platform::Button* ActButton(SceneObject& parent, const std::string& name, const std::string& caption,
                            platform::Vector2 size, platform::Vector2 at, std::function<void()> click) {
    platform::Button* button = w::Button(parent, name, caption, at, std::move(click));
    platform::EnsureRectTransform(*button->sceneObject())->setSizeDelta(size);
    // The caption gets a margin of 4 on each side, so a button of 180 by 56 has a label of 172 by
    // 48. Without this the label would keep the size it was made with, whatever size the button
    // got.
    if (auto* label = button->sceneObject()->GetComponentInChildren<platform::Text>())
        platform::EnsureRectTransform(*label->sceneObject())->setSizeDelta({size.x - 8, size.y - 8});
    return button;
}

// Gives the dark background that ActLabel's light text is meant for. The returned object is the
// panel itself, and callers add their components and contents to it.
SceneObject* ActPanel(SceneObject& parent, const char* name, platform::Vector2 size) {
    SceneObject* panel = w::Panel(parent, name, size, false);
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(24, 40, 48));
    return panel;
}

// An opened panel draws over the machine's other parts (its holder too, where it has one).
void ActShow(SceneObject& o) {
    o.SetActive(true);
    // The last sibling is drawn last and so lies on top. The same is then done one level up, but
    // only if the holder has a parent of its own, so a holder at the scene's root keeps its place.
    o.transform()->SetAsLastSibling();
    if (platform::Transform* holder = o.transform()->parent(); holder && holder->parent()) holder->SetAsLastSibling();
}

std::string ActNumber(double value) {
    return w::WholeAmount(value);  // grouped as the balance is
}

// An amount of gold as the balance shows it: whole, with its digit groups ("1,234,567"), however large.
std::string ActGold(double value) {
    // The fraction is cut off before formatting because N0 would round: 1234.9 gives "1,234" here,
    // not "1,235". The invariant culture keeps the comma as separator on any machine.
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", std::trunc(value));
}

// A time left as a clock, "00:59:57" (whole seconds; none below 0).
std::string ActClock(double seconds) {
    // Clamped first, then floored: -5 becomes "00:00:00", and 3597.8 becomes 3597 seconds, shown
    // as "00:59:57".
    return platform::TimeSpan::FromSeconds(std::floor(std::max(0.0, seconds))).ToString();
}

// Finds a component on a root object of the scene that the given object belongs to. Name and
// component type must both match; a root with the right name but no T is passed over and the
// search goes on. Children are not searched, and the result is null without a scene or a match, so
// callers test it.
template <class T>
T* ActRoot(const SceneObject& any, const std::string& name) {
    platform::Scene* scene = any.scene();
    if (!scene) return nullptr;
    for (SceneObject* root : scene->GetRootGameObjects())
        if (root->name() == name)
            if (T* found = root->GetComponent<T>()) return found;
    return nullptr;
}

// The tier table is read into the same parameter type as the team table; the two differ in the
// file they come from.
std::shared_ptr<const TeamInfoParameter> ActTierTable() {
    return PackagedParameter<TeamInfoParameter>("parameters/TierInfoParameter.json");
}

std::shared_ptr<const TeamInfoParameter> ActTeamTable() {
    return PackagedParameter<TeamInfoParameter>("parameters/TeamInfoParameter.json");
}

// The objects of a bundle type, each a picture named after it.
ActivityBundleReelData ActObjects(const std::string& type,
                                  const std::vector<std::pair<std::string, SlotModule_SymbolRank>>& objects,
                                  const std::string& picture) {
    // Each number is appended to the picture name to find two sprites: picture "TierSpring" with
    // number "1" gives "TierSpring1" and "TierSpring1Dark". The order of the input is kept, and
    // ActObjectRanks relies on it for the order of the ranks.
    ActivityBundleReelData row;
    row.TypeName = type;
    for (const auto& [number, rank] : objects)
        row.ReelAttachDatas.push_back({number, rank, platform::Sprite::Create(picture + number, 60, 60),
                                       platform::Sprite::Create(picture + number + "Dark", 60, 60)});
    return row;
}

// An effect template: a tile with a number label.
// An object effect of a spin: a short animation labelled with a score, back to its pool when it ends.
void ActEffectTemplate(SceneObject& pool, const std::string& name) {
    // Created once, outside the builder, so the objects built from this template share one
    // controller instead of making their own.
    auto controller = PassingEffectController(name, kActivityEffectSeconds);
    AddPoolTemplate(pool.transform(), name, [controller](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({60, 30});
        // An effect passes over other controls, so it must not take their clicks.
        root.AddComponent<platform::Image>()->setRaycastTarget(false);
        ActLabel(root, "Score", {0, 0}, {60, 30})
            ->setColor(platform::Color::FromBytes(50, 50, 50));  // on the white tile
        AddPooledAnimationEffect<AnimationEffect>(root, controller);
    });
}

// The ranks of a pool's collect objects.
std::vector<SlotModule_SymbolRank> ActObjectRanks(const std::vector<ActivityBundleReelData>& rows) {
    // Flattens the rows in order, bundle type by bundle type, and keeps duplicates. The result
    // goes to BuildSampleAttach, so the attach works with the ranks the pool has pictures for.
    std::vector<SlotModule_SymbolRank> ranks;
    for (const ActivityBundleReelData& row : rows)
        for (const ReelAttachData& object : row.ReelAttachDatas) ranks.push_back(object.Rank);
    return ranks;
}

// ---- the tier game ----

void BuildTierStrip(CheckPrizeDataPlayer* chainEnd, TierSlotMacController& strip) {
    // Lays out the labels first and then binds the strip's events to them. The labels hold no
    // state of their own: each shows the last value its event sent and stays empty until then.
    SceneObject& view = *strip.sceneObject();
    view.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 60, 30));
    platform::Text* status = ActLabel(view, "Status", {-80, 22}, {140, 24});
    platform::Text* count = ActLabel(view, "TierCount", {60, 22}, {140, 24});
    platform::Text* multi = ActLabel(view, "Multi", {-80, -2}, {140, 24});
    platform::Text* time = ActLabel(view, "Remaining", {60, -2}, {140, 24});
    platform::Text* score = ActLabel(view, "Score", {-80, -26}, {140, 24});
    platform::Text* bet = ActLabel(view, "OpenBet", {-130, 46}, {40, 20});
    SceneObject* low = ActRect(view, "BetTooLow", {120, 20}, {-80, 46});
    platform::Text* lowText = low->AddComponent<platform::Text>();
    lowText->setText("Bet too low");
    lowText->setColor(platform::Color::FromBytes(235, 235, 245));
    // Hidden until _OnOpenBetStatus sends true, and hidden again on false.
    low->SetActive(false);
    strip._OnStatus.AddPersistentListener(status,
                                          [](platform::Text& t, bool on) { t.setText(on ? "Tier on" : "Tier off"); });
    // This event and _OnTierCount write to the same label in the same form, so whichever fires
    // last is what the player sees.
    strip._OnCurrentTierCount.AddPersistentListener(
        count, [](platform::Text& t, int32_t c) { t.setText(platform::Format("Objects {0}", c)); });
    strip._OnTierCount.AddPersistentListener(
        count, [](platform::Text& t, int32_t c) { t.setText(platform::Format("Objects {0}", c)); });
    strip._OnMulti.AddPersistentListener(multi,
                                         [](platform::Text& t, int32_t m) { t.setText(platform::Format("x{0}", m)); });
    // Shares the multiplier label with _OnMulti; both write for instance "x3".
    strip._OnMechInfoMulti.AddPersistentListener(
        multi, [](platform::Text& t, int32_t m) { t.setText(platform::Format("x{0}", m)); });
    // the activity's time left counts down; at its end the activity ends (the hub reloads the machine)
    auto* clock = time->sceneObject()->AddComponent<LobbyWheelsCountDown>();
    // The countdown writes its remaining time into this text, so nothing else should set the
    // label.
    clock->text = time;
    // The event carries a double while the countdown is given a whole number. A value that yields
    // no whole number counts as 0.
    strip._OnRemaining.AddPersistentListener(
        clock, [](LobbyWheelsCountDown& c, double s) { c.Set(AnswerValue::Whole(s).value_or(0)); });
    clock->_OnZero.AddPersistentListener(&strip, &TierSlotMacController::TierEnd);
    strip._OnTotalScore.AddPersistentListener(score,
                                              [](platform::Text& t, double s) { t.setText("Score " + ActNumber(s)); });
    strip._OnOpenBet.AddPersistentListener(bet, [](platform::Text& t, double b) { t.setText(ActNumber(b)); });
    strip._OnOpenBetStatus.AddPersistentListener(low, [](SceneObject& o, bool below) { o.SetActive(below); });
    // The button's click holds a reference that is tested on each click, not a bare pointer to the
    // strip.
    platform::Ref<TierSlotMacController> ref = &strip;
    ActButton(view, "MainButton", "Tier", {100, 40}, {90, -30}, [ref] {
        if (ref) ref->OpenMainPanel();
    });
    // the attachment player shows the objects of each spin in its chain; after the chain the strip's
    // counts and the reward it reached
    if (chainEnd)
        chainEnd->OnResponse.AddPersistentListener(
            &strip, [](TierSlotMacController& s, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
                // (the pool's template of the strip hears the chain too, and shows nothing)
                if (!r || !s.sceneObject()->activeInHierarchy()) return;
                // Count, multiplier and score are brought up to date before the reward is shown,
                // so a reward appears over figures that already include the spin. A null response
                // or a strip that is not active in the hierarchy has returned above.
                s.ShowTierCount();
                s.ShowMechInfoMulti();
                s.ShowTotalScore();
                s.ShowReward();
            });
    // The strip listens to its own event here: the end of the display releases its wait for the
    // object.
    strip._OnEndShowMechInfo.AddPersistentListener(&strip, &TierSlotMacController::StopWaitGetObj);
}

// Builds the tier window on a holder that carries the controller, with the visible part in a child
// panel. Opening, closing and hiding act on that child. The canvas may be null, in which case the
// window works without the link to the collect result.
void BuildTierMainPanel(SceneObject& holder, SceneObject* canvas) {
    // the service stays active, so that the tier answers find it; its panel shows while it is open
    platform::EnsureRectTransform(holder)->setSizeDelta({900, 560});
    // Placed on the holder and not on the panel, so hiding the panel does not deactivate the
    // controller.
    auto* main = holder.AddComponent<TierMainPanelController>();
    SceneObject* panel = ActPanel(holder, "Panel", {900, 560});
    // a window over the machine, on a backdrop that hides the machine's buttons
    LayOutLobbyWindow(*panel);
    // The click handlers and the continuation text reach the controller through this reference and
    // do nothing once it is empty.
    platform::Ref<TierMainPanelController> ref = main;
    platform::Ref<SceneObject> panelRef = panel;
    main->_OnMainStart.AddPersistentListener(panel, ActShow);
    platform::Text* score = ActLabel(*panel, "Score", {-300, 240}, {260, 30});
    platform::Text* multi = ActLabel(*panel, "Multi", {-60, 240}, {160, 30});
    platform::Text* rank = ActLabel(*panel, "Rank", {160, 240}, {240, 30});
    platform::Text* next = ActLabel(*panel, "NextTier", {-300, 200}, {300, 30});
    main->_OnScore.AddPersistentListener(score,
                                         [](platform::Text& t, double s) { t.setText("Score " + ActNumber(s)); });
    main->_OnMulti.AddPersistentListener(multi,
                                         [](platform::Text& t, int32_t m) { t.setText(platform::Format("x{0}", m)); });
    main->_OnRank.AddPersistentListener(
        rank, [](platform::Text& t, int32_t r) { t.setText(platform::Format("Rank {0}", r)); });
    // A missing reward or one without positive gold is shown as 0. For example, tier 40 with
    // 1234567.8 gold reads "Next 40: 1,234,567 gold".
    main->_OnNextTierBonus.AddPersistentListener(next, [](platform::Text& t, const BonusList& b) {
        const double gold = b.Reward && b.Reward->Gold > 0 ? b.Reward->Gold : 0;
        t.setText(platform::Format("Next {0}: {1} gold", b.Tier, ActGold(gold)));
    });
    // the bonus rows
    SceneObject* bonuses = ActRect(*panel, "BonusList", {380, 150}, {-220, 90});
    // Filled in the loop and then copied into the listener, which outlives this function.
    std::vector<platform::Ref<TierBonusRewardItem>> bonusRows;
    for (int32_t i = 0; i < kActivityBonusRows; ++i) {
        // The rows stand at y 50, 0 and -50. With a height of 40 that leaves gaps of 10, and the
        // three rows fill 140 of the list's 150.
        SceneObject* rowObject = ActRect(*bonuses, "BonusRow" + std::to_string(i), {380, 40}, {0, 50.0f - 50 * i});
        auto* row = rowObject->AddComponent<TierBonusRewardItem>();
        platform::Text* text = ActLabel(*rowObject, "Text", {0, 0}, {380, 40});
        auto shown = std::make_shared<BonusList>();
        // The row object starts inactive and is made visible by this event, so a row that gets no
        // data stays hidden.
        row->_OnStart.AddPersistentListener(rowObject, [](SceneObject& o) { o.SetActive(true); });
        row->_OnEnd.AddPersistentListener(text, [row](platform::Text& t) {
            static const char* const kStates[] = {"reached", "next", "later"};
            // Read from the row when the event fires, so the row must have stored its entry before
            // it sends _OnEnd.
            const BonusList& b = row->_bonusList;
            // States 0, 1 and 2 select a word; a value outside that range gives an empty one
            // instead of reading past the array. Tier 20 with 5000 gold and state 1 reads "20
            // objects: 5,000 gold (next)".
            const char* state = b.State >= 0 && b.State <= 2 ? kStates[b.State] : "";
            t.setText(platform::Format("{0} objects: {1} gold ({2})", b.Tier,
                                       ActGold(b.Reward && b.Reward->Gold > 0 ? b.Reward->Gold : 0), state));
        });
        rowObject->SetActive(false);
        bonusRows.emplace_back(row);
    }
    // Refills the fixed rows for a new list. With a count of 2, rows 0 and 1 are set and row 2
    // stays hidden; with a count of 0 they are hidden altogether.
    main->_OnBonusListCount.AddPersistentListener(bonuses, [bonusRows](SceneObject&, int32_t count) {
        for (int32_t i = 0; i < static_cast<int32_t>(bonusRows.size()); ++i) {
            if (!bonusRows[i]) continue;
            // Hidden before it is filled, so a list shorter than the last one leaves no old entry
            // on screen.
            bonusRows[i]->sceneObject()->SetActive(false);
            if (i < count) bonusRows[i]->SetIndex(i);
        }
    });
    // The panel's own end event opens the reward list. The continuation's text and the machine's
    // reload hang on the same event further down.
    main->_OnMainEnd.AddPersistentListener(main, &TierMainPanelController::OpenRewardList);
    // the rank rows
    SceneObject* ranks = ActRect(*panel, "RankList", {380, 260}, {220, 40});
    std::vector<platform::Ref<TierRankItem>> rankRows;
    for (int32_t i = 0; i < kActivityRankRows; ++i) {
        // The rows stand at y 100, 52, 4, -44 and -92, a step of 48 for a height of 40.
        SceneObject* rowObject = ActRect(*ranks, "RankRow" + std::to_string(i), {380, 40}, {0, 100.0f - 48 * i});
        auto* row = rowObject->AddComponent<TierRankItem>();
        platform::Text* text = ActLabel(*rowObject, "Text", {0, 0}, {380, 40});
        // The text is composed from the row's stored rank when the event fires. Rank 2, nickname
        // Fox and tier 35 on the player's own row read "2. Fox 35 (you)".
        row->_OnEnd.AddPersistentListener(text, [row](platform::Text& t) {
            const TierRank& r = row->_tierRank;
            t.setText(platform::Format("{0}. {1} {2}{3}", r.Rank, r.NickName, r.Tier, row->_mySelf ? " (you)" : ""));
            // The text is a direct child of the row object, so its parent is the row to show.
            // Another level between them would leave the row hidden.
            t.sceneObject()->parent()->SetActive(true);
        });
        rowObject->SetActive(false);
        rankRows.emplace_back(row);
    }
    // Same scheme as the bonus rows: hide each row, then set the data of those below the count.
    // Here the row comes back through its _OnEnd listener, after its text is written.
    main->_OnRankList.AddPersistentListener(ranks, [rankRows](SceneObject&, int32_t count) {
        for (int32_t i = 0; i < static_cast<int32_t>(rankRows.size()); ++i) {
            if (!rankRows[i]) continue;
            rankRows[i]->sceneObject()->SetActive(false);
            if (i < count) rankRows[i]->SetRankData(i);
        }
    });
    platform::Text* position = ActLabel(*panel, "RankPosition", {220, -110}, {380, 30});
    // Two decimals are fixed, so 0.5 reads "Position 0.50".
    main->_OnRankPosY.AddPersistentListener(
        position, [](platform::Text& t, float y) { t.setText(platform::Format("Position {0:0.00}", y)); });
    // the continuation with its price
    platform::Text* more = ActLabel(*panel, "Continue", {-220, -60}, {380, 30});
    main->_OnContinueEnd.AddPersistentListener(more, [ref](platform::Text& t) {
        if (!ref) return;
        // Taken from the controller's current tier info at the time of the event, not from the
        // event itself. Use 1, limit 3 and value 50 read "Continue 1/3 for 50", followed by the
        // type.
        const TierContinue& c = ref->_tierInfo.Continue;
        t.setText(platform::Format("Continue {0}/{1} for {2} {3}", c.Use, c.Limit, c.Value, c.Type));
    });
    main->_OnMainEnd.AddPersistentListener(main, &TierMainPanelController::ShowContinue);
    platform::Text* notice = ActLabel(*panel, "Notice", {0, -150}, {600, 30});
    // The shortage and the successful continuation share this line, so the later message replaces
    // the earlier one.
    main->_OnValueNotEnough.AddPersistentListener(notice, [](platform::Text& t) { t.setText("Not enough diamonds"); });
    main->_OnContinue.AddPersistentListener(notice, [](platform::Text& t) { t.setText("Continued"); });
    // after a continuation or a collect the panel asks for the tier again, and once that answer is shown
    // for the machine's tier: the service sends one request at a time
    auto reloadMachine = std::make_shared<bool>(false);
    // The flag is shared through a pointer because both lambdas are copied into listeners and must
    // see one value. It is set before the request goes out, so the answer finds it set however
    // soon it comes.
    auto refresh = [reloadMachine](TierMainPanelController&) {
        *reloadMachine = true;
        if (TierSystemProxy::IsExist()) TierSystemProxy::Instance()->GetMainTierInfo();
    };
    // Runs at the end of each display of the panel but acts only after a refresh; simply opening
    // the panel leaves the flag false and causes no reload. The flag is cleared before the call,
    // so one refresh gives one reload.
    main->_OnMainEnd.AddPersistentListener(main, [reloadMachine](TierMainPanelController& m) {
        if (!*reloadMachine) return;
        *reloadMachine = false;
        m.ReloadSlotMacTierInfo();
    });
    main->_OnContinue.AddPersistentListener(main, refresh);
    ActButton(*panel, "ContinueButton", "Continue", {180, 56}, {-320, -220}, [ref] {
        if (ref) ref->ClickContinue();
    });
    ActButton(*panel, "CollectButton", "Collect", {180, 56}, {-120, -220}, [ref] {
        if (ref) ref->ClickCollect();
    });
    ActButton(*panel, "RankButton", "Ranks", {180, 56}, {80, -220}, [ref] {
        if (ref) ref->OpenRankList();
    });
    // The controller is told to close, and the panel is hidden here by hand since the holder above
    // it has to stay active.
    ActButton(*panel, "CloseButton", "Close", {180, 56}, {300, -220}, [ref, panelRef] {
        if (ref) ref->Close();
        if (panelRef) panelRef->SetActive(false);
    });

    // the collect result, on the canvas over the panel
    platform::Transform* found = canvas ? canvas->transform()->Find("TierCollectPanel") : nullptr;
    // The result panel is looked up by name each time this builder runs. It has to be a child of
    // the canvas by then, or this window gets no link to it.
    if (auto* collect = found ? found->sceneObject()->GetComponent<TierCollectPanelController>() : nullptr)
        main->_OnShowCollect.AddPersistentListener(collect, &TierCollectPanelController::ShowCollectPanel);
    // Bound whether or not a result panel was found, so a collect refreshes the figures in either
    // case.
    main->_OnShowCollect.AddPersistentListener(main, refresh);
}

// The object's name is what BuildTierMainPanel searches for under the canvas, so the two strings
// must stay the same. The panel is a child of the canvas and not of the tier window, which lets it
// lie over that window.
void BuildTierCollectPanel(SceneObject& canvas) {
    SceneObject* result = ActPanel(canvas, "TierCollectPanel", {520, 260});
    // the result opens over the tier panel's lists: a backdrop keeps them from showing half covered
    w::Backdrop(*result);
    auto* collect = result->AddComponent<TierCollectPanelController>();
    platform::Text* total = ActLabel(*result, "TotalScore", {0, 50}, {480, 50});
    // Shown through ActShow, which also moves it to the front: the tier window moves itself
    // forward on opening and would otherwise cover the result.
    collect->_OnStart.AddPersistentListener(result, ActShow);
    collect->_OnTotalScore.AddPersistentListener(
        total, [](platform::Text& t, double s) { t.setText("Collected " + ActNumber(s)); });
    platform::Ref<SceneObject> resultRef = result;
    // Closing just hides the object. It is kept for the next collect and opened again by the
    // _OnStart event.
    ActButton(*result, "CloseButton", "OK", {160, 56}, {0, -70}, [resultRef] {
        if (resultRef) resultRef->SetActive(false);
    });
}

// The roots the activity's bundle pool spawns its views under: the group's strip where it stands on the
// machine, the main panel over the whole screen.
void ActBundleRoots(SceneObject& canvas, platform::Ref<platform::Transform>& slotGameGroup,
                    platform::Ref<platform::Transform>& mainPanel) {
    // The sizes match those that the tier and team templates give their own roots: 300 by 110 for
    // the group's strip, 900 by 560 for the main panel. The main panel's root is created second
    // and so is the later sibling, which draws it above the strip.
    slotGameGroup =
        platform::Ref<platform::Transform>(ActRect(canvas, "SlotGameGroupRoot", {300, 110}, {270, 280})->transform());
    mainPanel = platform::Ref<platform::Transform>(ActRect(canvas, "MainPanelRoot", {900, 560}, {0, 0})->transform());
}

// Puts together the tier scene. The order matters: the pool's objects must be listed before
// BuildSampleAttach asks for their ranks, and the bundle roots must exist before a view can be
// spawned under them.
void BuildSampleTierGame(platform::Scene& scene) {
    SlotTitleSceneSetup setup;
    setup.sceneName = kSampleTierGame;
    setup.bundleName = std::string(kSampleMainGame);
    setup.gameId = "9004";
    // The attach is joined to the setup before the scene is built from that setup, and is
    // completed further down once the scene and the ranks are there.
    auto attach = JoinSampleAttach(setup);
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    SceneObject& canvas = *title.canvas;

    SceneObject* proxyObject = SceneObject::Create("TierSystemProxy");
    BuildRpcRequester(*proxyObject);
    auto* proxy = proxyObject->AddComponent<TierSystemProxy>();
    // BuildRpcRequester has to run first, since this picks up the component it put on the object.
    proxy->_RpcRequester = proxyObject->GetComponent<RpcRequester>();
    proxy->_tierParameter = ActTierTable();
    // Effects of the proxy are placed under the canvas, as interface objects need a canvas above
    // them to be drawn.
    proxy->_effectRoot = canvas.transform();

    SceneObject* poolObject = SceneObject::Create("TierBundlePool");
    auto* pool = poolObject->AddComponent<TierBundlePool>();
    // One bundle type with two objects; ActObjectRanks turns it into the list Temp1, Temp2 for the
    // attach. A further object needs its two sprites as well as its rank.
    pool->_tierBundleReelData.push_back(
        ActObjects("Spring", {{"1", SlotModule_SymbolRank::Temp1}, {"2", SlotModule_SymbolRank::Temp2}}, "TierSpring"));
    BuildSampleAttach(title, attach, ActObjectRanks(pool->_tierBundleReelData));

    // The activity's views are the pool's templates, spawned under their roots once the tier's type is
    // known (the tier table names them).
    pool->_prefabObjectPool = poolObject->AddComponent<PrefabObjectPool>();
    ActBundleRoots(canvas, pool->_slotGameGroupRoot, pool->_mainPanelRoot);
    platform::Ref<CheckPrizeDataPlayer> chainEnd(title.chainEnd);
    // The builder may run after this function has returned, so it captures a reference and no
    // local variable. An empty reference becomes a null player, which BuildTierStrip accepts.
    AddPoolTemplate(poolObject->transform(), "TierSlotMacController", [chainEnd](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({300, 110});
        auto* controller = root.AddComponent<TierSlotMacController>();
        // The effect pool is a child of the strip, so each strip built from this template has its
        // own pool and its own effects.
        SceneObject* effects = root.CreateChild("TierEffectPool");
        controller->_prefabObjectPool = effects->AddComponent<PrefabObjectPool>();
        ActEffectTemplate(*effects, kActivityTierObjectEffect);
        BuildTierStrip(chainEnd.get(), *controller);
    });
    platform::Ref<SceneObject> canvasRef(&canvas);
    AddPoolTemplate(poolObject->transform(), "TierMainPanel",
                    [canvasRef](SceneObject& root) { BuildTierMainPanel(root, canvasRef.get()); });
    // Built once on the canvas, apart from the tier window, which comes from a pool template.
    BuildTierCollectPanel(canvas);
}

// ---- the team game ----

void BuildTeamRowTemplates(SceneObject& pool, TeamInfoMainPanel& panel) {
    // Each template builds a row whose listeners live on that row's own components. What a row
    // must remember between two events is allocated inside the builder, so rows do not share it.
    AddPoolTemplate(pool.transform(), kActivityCollectRow, [](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({160, 40});
        auto* item = root.AddComponent<TeamInfoCollectItem>();
        platform::Text* text = ActLabel(root, "Text", {0, 0}, {160, 40});
        // Holds the object number until the count arrives. The number event just stores it and the
        // count event writes the text, so the number has to be sent first: "2" and then "7" read
        // "Object 2: 7".
        auto number = std::make_shared<std::string>();
        item->_objNoEvent.AddPersistentListener(text, [number](platform::Text&, const std::string& n) { *number = n; });
        item->_objCountEvent.AddPersistentListener(
            text, [number](platform::Text& t, const std::string& c) { t.setText("Object " + *number + ": " + c); });
    });
    AddPoolTemplate(pool.transform(), kActivityRewardRow, [](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({700, 50});
        auto* item = root.AddComponent<TeamInfoRewardItem>();
        platform::Text* text = ActLabel(root, "Text", {-120, 0}, {440, 50});
        for (int32_t i = 0; i < 3; ++i) {
            // The three markers stand at x 110, 130 and 150. The text ends at x 100 and the button
            // begins at 220, so they fit between the two.
            SceneObject* ghost = ActRect(root, "Other" + std::to_string(i), {16, 16}, {110.0f + 20 * i, 0});
            ghost->AddComponent<platform::Image>()->setRaycastTarget(false);
            item->_OtherGhostObjects.emplace_back(ghost);
        }
        auto reward = std::make_shared<double>(0);
        // Null data or gold that is not positive counts as 0, and a negative amount of the others
        // is shown as 0. The amounts and the status are read from the item, which must have set
        // them before it sends this event. Gold 5000, own 12, others 30 and a true status read
        // "5,000 gold, own 12, others 30 ready".
        item->_OnCollectRewardDataEvent.AddPersistentListener(
            text, [reward, item](platform::Text& t, const CollectRewardDataRef& r) {
                *reward = r && r->Gold > 0 ? r->Gold : 0;
                t.setText(platform::Format("{0} gold, own {1}, others {2}{3}", ActGold(*reward), item->_ownAmount,
                                           std::max<int64_t>(0, item->_otherAmount), item->_status ? " ready" : ""));
            });
        platform::Button* collect = ActButton(root, "CollectButton", "Collect", {120, 40}, {280, 0}, {});
        platform::Ref<TeamInfoRewardItem> ref = item;
        collect->onClick().AddListener([ref] {
            if (ref) ref->ClickRewardId();
        });
        // The status comes as two separate events. Which one fires decides whether the button can
        // be pressed, and the bool they carry is ignored.
        item->_statusTrueEvent.AddPersistentListener(collect,
                                                     [](platform::Button& b, bool) { b.setInteractable(true); });
        item->_statusFalseEvent.AddPersistentListener(collect,
                                                      [](platform::Button& b, bool) { b.setInteractable(false); });
        // The row passes on its reward id and leaves the request to the main panel, found as the
        // single instance. If there is no panel, the click has no effect.
        item->_ClickRewardId.AddPersistentListener(item, [](TeamInfoRewardItem&, const std::string& id) {
            if (TeamInfoMainPanel::IsExist()) TeamInfoMainPanel::Instance()->GetCollectInfo(id);
        });
    });
    // The panel asks its pool for rows by these names, so they must equal the keys of the two
    // templates above.
    panel._CollectItemName = kActivityCollectRow;
    panel._RewardItemName = kActivityRewardRow;
}

// Takes just the root it builds on, which lets it be passed directly as a template builder. The
// holder carries the service and the requester; the window the player sees is a child of it.
void BuildTeamMainPanel(SceneObject& root) {
    // the service stays active, so that the group view finds it; its panel shows while it is open
    SceneObject* holder = &root;
    platform::EnsureRectTransform(root)->setSizeDelta({900, 560});
    BuildRpcRequester(*holder);
    auto* panel = holder->AddComponent<TeamInfoMainPanel>();
    panel->_RpcRequester = holder->GetComponent<RpcRequester>();
    SceneObject* panelObject = ActPanel(*holder, "Panel", {900, 560});
    LayOutLobbyWindow(*panelObject);
    // the collected objects in a row, the rewards one under another, each at its own size
    SceneObject* collects = ActRect(*panelObject, "CollectList", {800, 50}, {0, 200});
    auto* collectLayout = collects->AddComponent<platform::HorizontalLayoutGroup>();
    SceneObject* rewards = ActRect(*panelObject, "RewardList", {800, 200}, {0, 20});
    auto* rewardLayout = rewards->AddComponent<platform::VerticalLayoutGroup>();
    // Both layouts are cast to their common base so that one loop can set them. With size control
    // and forced expansion off, a row keeps the size from its template, 160 by 40 or 700 by 50,
    // and the layout just positions it.
    for (platform::HorizontalOrVerticalLayoutGroup* layout :
         {static_cast<platform::HorizontalOrVerticalLayoutGroup*>(collectLayout),
          static_cast<platform::HorizontalOrVerticalLayoutGroup*>(rewardLayout)}) {
        layout->setSpacing(6);
        layout->setChildControlWidth(false);
        layout->setChildControlHeight(false);
        layout->setChildForceExpandWidth(false);
        layout->setChildForceExpandHeight(false);
    }
    panel->_CollectParent = collects->transform();
    panel->_RewardParent = rewards->transform();
    panel->LoadingWaitPanel = ActRect(*panelObject, "LoadingWait", {60, 60}, {400, 240});
    // The waiting mark starts hidden; the panel receives the object itself and so can switch it.
    panel->LoadingWaitPanel->SetActive(false);
    SceneObject* poolObject = holder->CreateChild("TeamRowPool");
    panel->_PrefabObjectPool = poolObject->AddComponent<PrefabObjectPool>();
    BuildTeamRowTemplates(*poolObject, *panel);
    // Show and close act on the inner panel. The holder stays active throughout, so the instance
    // can still be reached while the window is closed.
    panel->_ShowTeamInfoMainEvent.AddPersistentListener(panelObject, ActShow);
    panel->_CloseTeamInfoMainEvent.AddPersistentListener(panelObject, w::HideObject);
    platform::Text* time = ActLabel(*panelObject, "Remaining", {300, 240}, {200, 30});
    // Formatted here from a number of seconds, so 3600 reads "01:00:00" and a negative value reads
    // "00:00:00".
    panel->_CountDownTimer.AddPersistentListener(
        time, [](platform::Text& t, int64_t s) { t.setText(ActClock(static_cast<double>(s))); });
    platform::Text* reward = ActLabel(*panelObject, "RewardNotice", {0, -150}, {600, 30});
    panel->_TeamInfoRewardEvent.AddPersistentListener(reward, [](platform::Text& t, const platform::Json& answer) {
        double gold = 0;
        // The shape is tested before anything is read. An answer that is no object, or that has no
        // reward object in it, leaves the amount at 0 and reads "Collected 0 gold"; so does a
        // reward without readable gold.
        if (answer.is_object() && answer.contains("reward") && answer["reward"].is_object())
            gold = AnswerValue::Read<double>(answer["reward"], "gold").value_or(0);
        t.setText("Collected " + ActNumber(gold) + " gold");
    });
    platform::Ref<TeamInfoMainPanel> ref = panel;
    // Closing goes through the service, whose close event then hides the window. This differs from
    // the tier window, whose button hides its panel itself.
    ActButton(*panelObject, "CloseButton", "Close", {180, 56}, {300, -220}, [ref] {
        if (ref) ref->CloseTeamInfoMain();
    });
}

// Builds the team's strip on the machine: seats with hints and glows, a reward badge, the bet
// note, the status and the time left. It ties together the group component on this root, the team
// proxy, the main panel and the group's realtime topic.
void BuildTeamGroupView(SceneObject& root, SceneObject& canvas, TeamInfoProxy& team) {
    SceneObject* view = &root;
    platform::EnsureRectTransform(root)->setSizeDelta({300, 110});
    view->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 30, 70));
    BuildRpcRequester(*view);
    auto* group = view->AddComponent<TeamInfoSlotGameGroupUI>();
    group->_RpcRequester = view->GetComponent<RpcRequester>();
    // Names the hint template added to the effect pool a few lines below. The group looks for it
    // there, so the two must use the same constant.
    group->_SimpleGetTeamObject = kActivityTeamHint;
    group->_getTeamInfoObjectRoot = canvas.transform();
    group->LoadingWaitPanel = ActRect(*view, "LoadingWait", {20, 20}, {-140, 45});
    group->LoadingWaitPanel->SetActive(false);
    SceneObject* effects = view->CreateChild("TeamEffectPool");
    group->_PrefabObjectPool = effects->AddComponent<PrefabObjectPool>();
    // Both object effects have the same build and differ in their name and the controller made
    // under it.
    for (const char* name : {kActivityTeamGetEffect, kActivityTeamMissEffect}) ActEffectTemplate(*effects, name);
    AddPoolTemplate(effects->transform(), kActivityTeamHint, [](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({34, 18});
        auto* item = root.AddComponent<TeamInfoCollectItem>();
        platform::Text* text = ActLabel(root, "Text", {0, 0}, {34, 18});
        text->setFontSize(14);
        // Shows the collected object's number with a plus sign, so object "3" reads "+3".
        item->_objNoEvent.AddPersistentListener(text,
                                                [](platform::Text& t, const std::string& n) { t.setText("+" + n); });
    });
    auto* collect = view->AddComponent<TeamInfoGetCollectEffect>();
    group->_TeamInfoGetCollectEffect = collect;
    // One controller serves the glows of the five seats. Each glow has its own animator, so they
    // still play independently.
    auto glowController = PassingEffectController("SeatGlow", kActivitySeatGlowSeconds);
    for (int32_t i = 0; i < kActivitySeats; ++i) {
        // The seats stand at x -112, -56, 0, 56 and 112. At a width of 52 they leave gaps of 4 and
        // stay within the view's width of 300.
        SceneObject* seatObject = ActRect(*view, "Seat" + std::to_string(i), {52, 40}, {-112.0f + 56 * i, 10});
        // a seat of the team, numbered (a blank white box read as a missing picture)
        auto* seatImage = seatObject->AddComponent<platform::Image>();
        seatImage->setRaycastTarget(false);
        seatImage->setColor(platform::Color::FromBytes(60, 70, 130));
        // in the seat's upper left corner, clear of the collect hints shown in its middle and of the glow
        // along its bottom
        platform::Text* number = ActLabel(*seatObject, "Number", {-17, 11}, {16, 16});
        number->setFontSize(12);
        // Players see seats numbered from 1, while the lists of the group and the collect effect
        // count from 0.
        number->setText(std::to_string(i + 1));
        number->setColor(platform::Color::FromBytes(230, 230, 240));
        auto* seat = seatObject->AddComponent<TeamInfoSeat>();
        // the seat's hints one under another from its top, right of its number (two collected at once drew
        // in one place)
        SceneObject* hints = ActRect(*seatObject, "Hints", {34, 40}, {8, 0});
        auto* stack = hints->AddComponent<platform::VerticalLayoutGroup>();
        // Two hints of height 18 with this gap take 38 of the 40 available, so a pair fits into
        // one seat.
        stack->setSpacing(2);
        stack->setChildControlWidth(false);
        stack->setChildControlHeight(false);
        stack->setChildForceExpandWidth(false);
        stack->setChildForceExpandHeight(false);
        stack->setChildAlignment(platform::TextAnchor::UpperCenter);
        // Hints are spawned under the stacking object and not under the seat, otherwise the layout
        // would not arrange them and they would lie on top of each other.
        seat->_EffectRoot = hints->transform();
        group->_TeamInfoSeats.emplace_back(seat);
        // the seat's glow of a collect plays its animation each time it is shown; its end ends the collect
        // effect and puts the glow out
        SceneObject* glow = ActRect(*seatObject, "Collected", {52, 6}, {0, -18});
        glow->AddComponent<platform::Image>()->setRaycastTarget(false);
        glow->AddComponent<platform::Animator>()->setRuntimeAnimatorController(glowController);
        auto* glowEffect = glow->AddComponent<AnimationEffect>();
        // The glow is put out before the collect effect is told to end, so whatever follows from
        // End finds it inactive and can show it again. The glow is captured as a reference and
        // tested first.
        glowEffect->_OnStop.AddPersistentListener(
            collect, [lit = platform::Ref<SceneObject>(glow)](TeamInfoGetCollectEffect& c) {
                if (lit) lit->SetActive(false);
                c.End();
            });
        // Must start inactive, because being shown is what plays its animation.
        glow->SetActive(false);
        // Filled in the same loop as the group's seats, so entry i of both lists belongs to the
        // same seat. A change to one list has to be made to the other.
        collect->EffectObject.emplace_back(glow);
    }
    SceneObject* badge = ActRect(*view, "CollectHint", {90, 20}, {100, 45});
    platform::Text* badgeText = badge->AddComponent<platform::Text>();
    badgeText->setText("Reward!");
    badgeText->setColor(platform::Color::FromBytes(235, 235, 245));
    badge->SetActive(false);
    group->_OpenCollectHintEvnet.AddPersistentListener(badge, [](SceneObject& o, bool on) { o.SetActive(on); });
    SceneObject* low = ActRect(*view, "BetTooLow", {120, 20}, {-60, 45});
    platform::Text* lowText = low->AddComponent<platform::Text>();
    lowText->setText("Bet too low");
    lowText->setColor(platform::Color::FromBytes(235, 235, 245));
    low->SetActive(false);
    // Here the group gets the object and switches it itself, unlike the tier strip, which sends an
    // event for its note.
    group->_OpenBetObject = low;
    // whether a team runs on the machine, and its time left counting down; at its end the team ends (the
    // hub reloads the machine)
    platform::Text* status = ActLabel(*view, "Status", {-105, -30}, {80, 24});
    // each activity record applied (the entry's, the stored one, the group answer's) says whether it runs
    platform::Ref<TeamInfoProxy> teamRef = &team;
    // The event serves as a signal: its number is ignored and the running state is asked from the
    // proxy at that moment. If the proxy is gone, the text reads "Team off".
    team._OnTeamRemainingEvent.AddPersistentListener(status, [teamRef](platform::Text& t, int64_t) {
        t.setText(teamRef && teamRef->TeamStatus() ? "Team on" : "Team off");
    });
    platform::Text* time = ActLabel(*view, "Remaining", {-10, -30}, {90, 24});
    auto* clock = time->sceneObject()->AddComponent<LobbyWheelsCountDown>();
    clock->text = time;
    // This event can be bound to Set directly; the tier strip's comes as a double and needs a
    // conversion.
    group->_CountDownTimer.AddPersistentListener(clock, &LobbyWheelsCountDown::Set);
    // Reaching zero is reported to the team proxy and not to this view, since the proxy holds the
    // team's state.
    clock->_OnZero.AddPersistentListener(&team, &TeamInfoProxy::TeamInfoEnd);
    platform::Ref<TeamInfoSlotGameGroupUI> ref = group;
    ActButton(*view, "MainButton", "Team", {100, 36}, {90, -32}, [ref] {
        if (ref) ref->ShowTeamInfoMain();
    });
    // The way from the button to the window runs over the group: the click calls its
    // ShowTeamInfoMain, and the group's event opens the main panel. Without a panel instance the
    // event has no effect.
    group->_OnShowTeamInfoMain.AddPersistentListener(group, [](TeamInfoSlotGameGroupUI&) {
        if (TeamInfoMainPanel::IsExist()) TeamInfoMainPanel::Instance()->ShowTeamInfoMain();
    });
    // the own object of each spin is shown by the attachment player in the spin's chain
    // the other seats' collects through the group's topic
    if (auto* topic = ActRoot<GameGroupDataBaseProxy>(canvas, "GameGroupDataBaseProxy"))
        topic->_OnTeamHintEvent.AddPersistentListener(
            group, [](TeamInfoSlotGameGroupUI& g, const std::string& slotMacId, const std::string& objNo) {
                // (the pool's template of the view hears the topic too, and shows nothing)
                if (g.sceneObject()->activeInHierarchy()) g.GetRealTimeTeamHint(slotMacId, objNo);
            });
}

// Follows the same order as the tier scene, with the team proxy created before the templates
// because the group view's builder needs it.
void BuildSampleTeamGame(platform::Scene& scene) {
    SlotTitleSceneSetup setup;
    setup.sceneName = kSampleTeamGame;
    setup.bundleName = std::string(kSampleMainGame);
    setup.gameId = "9007";
    auto attach = JoinSampleAttach(setup);
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    auto* team = SceneObject::Create("TeamInfoProxy")->AddComponent<TeamInfoProxy>();
    team->_TeamInfoParameter = ActTeamTable();
    SceneObject* poolObject = SceneObject::Create("TeamInfoBundlePool");
    auto* pool = poolObject->AddComponent<TeamInfoBundlePool>();
    // Five objects under one bundle type, with sprites "TeamSpring1" to "TeamSpring5" and their
    // dark forms. Their ranks reach the attach in this order.
    pool->_TeamInfoBundleDatas.push_back(ActObjects("Spring",
                                                    {{"1", SlotModule_SymbolRank::Temp1},
                                                     {"2", SlotModule_SymbolRank::Temp2},
                                                     {"3", SlotModule_SymbolRank::Jackpot2},
                                                     {"4", SlotModule_SymbolRank::Extra1},
                                                     {"5", SlotModule_SymbolRank::Extra2}},
                                                    "TeamSpring"));
    BuildSampleAttach(title, attach, ActObjectRanks(pool->_TeamInfoBundleDatas));
    // The activity's views are the pool's templates, spawned under their roots once the team's type is
    // known (the team table names them).
    pool->_PrefabObjectPool = poolObject->AddComponent<PrefabObjectPool>();
    ActBundleRoots(*title.canvas, pool->_SlotGameGroupRoot, pool->_MainPanelRoot);
    platform::Ref<SceneObject> canvasRef(title.canvas);
    platform::Ref<TeamInfoProxy> teamRef(team);
    // Canvas and proxy are tested when the builder runs. If either is gone, the root stays empty
    // instead of being half connected.
    AddPoolTemplate(poolObject->transform(), "TeamInfoSlotGameGroupUI", [canvasRef, teamRef](SceneObject& root) {
        if (canvasRef && teamRef) BuildTeamGroupView(root, *canvasRef, *teamRef);
    });
    AddPoolTemplate(poolObject->transform(), "TeamInfoMainPanel", BuildTeamMainPanel);
}

// ---- the lobby tiles' activity objects ----

// On a lobby tile, the activity's object shows in the right part of the tile's top strip, beside the
// activity's mark (see LobbyGameList.cpp), inside the tile.
void BuildLobbyActivityObject(SceneObject& root, const std::string& caption) {
    // The anchors run from the mark's width, a fraction of the tile, to its right edge, and both
    // lie on the top edge. The offsets then give the strip its height downwards and a margin of 1
    // on the right. With a fraction of 0.25 on a tile 200 wide, the text spans x 50 to 199, so it
    // follows the tile's width.
    platform::RectTransform* rect = platform::EnsureRectTransform(root);
    rect->setAnchorMin({kLobbyTileMarkWidth, 1});
    rect->setAnchorMax({1, 1});
    rect->setPivot({0.5f, 1});
    rect->setOffsetMin({0, -kLobbyTileMarkStripHeight});
    rect->setOffsetMax({-1, 0});
    auto* text = root.AddComponent<platform::Text>();
    text->setText(caption);
    text->setFontSize(12);
    // A caption too long for the strip is shrunk down to size 7, and a short one is not enlarged
    // beyond 12.
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(7);
    text->setResizeTextMaxSize(12);
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    // The text lies on the tile, so it must let clicks through to it.
    text->setRaycastTarget(false);
}

}  // namespace

// Builds the meter, its collect button and the reward panel, then connects them to the machine and
// the starter. The title must have a canvas. The machine proxy and the starter are optional, and
// without them the parts are built but get no data from those sources.
void BuildTitleJackpotManager(const SlotTitleScene& title) {
    SceneObject& canvas = *title.canvas;
    SceneObject* area = ActRect(canvas, "JackpotManager", {300, 60}, {-120, 305});
    BuildRpcRequester(*area);
    auto* manager = area->AddComponent<JackpotManager>();
    manager->_RpcRequester = area->GetComponent<RpcRequester>();
    SceneObject* logo = ActRect(*area, "GameLogo", {120, 28}, {-80, 14});
    // light on the dark screen, as the meter
    const platform::Color light = platform::Color::FromBytes(210, 210, 220);
    logo->AddComponent<platform::Text>()->setText("Logo");
    logo->GetComponent<platform::Text>()->setColor(light);
    // Takes the same place as the logo. Each has its own event, so the sender has to switch one
    // off when it switches the other on; at first the logo is visible and this is not.
    SceneObject* premium = ActRect(*area, "PremiumJackpot", {120, 28}, {-80, 14});
    premium->AddComponent<platform::Text>()->setText("Premium jackpot");
    premium->SetActive(false);
    manager->_OnGameLogoEvent.AddPersistentListener(logo, [](SceneObject& o, bool on) { o.SetActive(on); });
    manager->_OnPremiumJackpotEvent.AddPersistentListener(premium, [](SceneObject& o, bool on) { o.SetActive(on); });
    premium->GetComponent<platform::Text>()->setColor(light);
    platform::Text* meter = ActLabel(*area, "DiamondMeter", {-80, -14}, {140, 28});
    meter->setColor(light);
    // under the meter, clear of the game's jackpot and the balance
    SceneObject* button = ActButton(*area, "CollectButton", "Collect", {110, 44}, {-80, -50}, {})->sceneObject();
    // Hidden until the manager's collect button event sends true.
    button->SetActive(false);
    // the meter's maximum and amount; a full meter of a machine that has one brings the collect button
    auto state = std::make_shared<std::pair<int64_t, int64_t>>(0, 0);
    // The maximum is just stored, and the text changes with the next amount. It should therefore
    // arrive before the amount it belongs to, or that text and the test for a full meter use the
    // old maximum.
    manager->_OnDiamondJpMaxEvent.AddPersistentListener(meter,
                                                        [state](platform::Text&, int64_t max) { state->first = max; });
    // Shared by the three amount events. With a maximum of 100, an amount of 100 reads "Diamonds
    // 100/100" and asks the manager for the button; 99 does not. A maximum of 0 means the machine
    // has no such meter, so the button is not asked for even though 0 reaches 0.
    auto show = [state](JackpotManager& m, platform::Text& t, int64_t amount, bool check) {
        state->second = amount;
        t.setText(platform::Format("Diamonds {0}/{1}", amount, state->first));
        if (check && state->first > 0 && amount >= state->first) m.ShowCollectBtn(true);
    };
    manager->_OnDiamondJpCurInitEvent.AddPersistentListener(
        meter, [show, manager](platform::Text& t, int64_t a) { show(*manager, t, a, true); });
    manager->_OnDiamondJpCurEvent.AddPersistentListener(
        meter, [show, manager](platform::Text& t, int64_t a) { show(*manager, t, a, true); });
    // After a clear the text is renewed without the test, so clearing the meter cannot bring the
    // button back.
    manager->_OnDiamondJpClearEvent.AddPersistentListener(
        meter, [show, manager](platform::Text& t, int64_t a) { show(*manager, t, a, false); });
    manager->_OnDiamondJpCollectBtnEvent.AddPersistentListener(button,
                                                               [](SceneObject& o, bool on) { o.SetActive(on); });
    platform::Ref<JackpotManager> ref = manager;
    platform::Ref<SceneObject> buttonRef = button;
    // The button is hidden before the request is sent, so a second click cannot send another while
    // the first is under way. It returns through the manager's event.
    button->GetComponent<platform::Button>()->onClick().AddListener([ref, buttonRef] {
        if (buttonRef) buttonRef->SetActive(false);
        if (ref) ref->rpcCollectJackpot();
    });

    // the reward of a collect; its close adds the gold to the balance
    SceneObject* effectPanel = ActPanel(canvas, "CollectJackpotEffect", {480, 240});
    auto* effect = effectPanel->AddComponent<CollectJackpotEffect>();
    // The effect picks its icon from this list, in which the one entry has the key "1".
    auto icons = std::make_shared<SpriteParameter>();
    icons->_SpriteList.push_back({"1", platform::Sprite::Create("DiamondJackpot1", 80, 80), ""});
    effect->_OnSpriteParameter = icons;
    SceneObject* icon = ActRect(*effectPanel, "Icon", {80, 80}, {-150, 30});
    icon->AddComponent<platform::Image>();
    // The image component has to be on the icon object already, as the listener uses it without a
    // test; it is added just above.
    effect->_OnIconEvent.AddPersistentListener(icon, [](SceneObject& o, const std::shared_ptr<platform::Sprite>& s) {
        o.GetComponent<platform::Image>()->setSprite(s);
    });
    platform::Text* gold = ActLabel(*effectPanel, "Gold", {40, 30}, {300, 60});
    effect->_OnGoldEvent.AddPersistentListener(gold,
                                               [](platform::Text& t, double g) { t.setText(ActNumber(g) + " gold"); });
    // Showing goes through ActShow to bring the panel to the front, while hiding needs no change
    // of order.
    effect->_OnShowEvent.AddPersistentListener(effectPanel, [](SceneObject& o, bool on) {
        if (on)
            ActShow(o);
        else
            o.SetActive(false);
    });
    // Gold reaches the balance here and nowhere else in this function. An amount of 0 or below, or
    // a missing player, changes nothing.
    effect->_OnAddGoldEvent.AddPersistentListener(effect, [](CollectJackpotEffect&, double g) {
        if (PlayerProxy::IsExist() && g > 0) PlayerProxy::Instance()->AddGold(g);
    });
    // Joins the two halves: the manager's collect result starts the reward panel.
    manager->_OnCollectJackpotEffectDataEvent.AddPersistentListener(effect, &CollectJackpotEffect::ShowEffect);
    platform::Ref<CollectJackpotEffect> effectRef = effect;
    ActButton(*effectPanel, "CloseButton", "OK", {160, 56}, {0, -70}, [effectRef] {
        if (effectRef) effectRef->Close();
    });

    // the machine's state at the scene's start and after each spin
    if (auto* machine = ActRoot<SlotMachineProxy>(canvas, "SlotMachineProxy")) {
        // The first event sets up the meter from the machine's data, the second updates it. Both
        // go to the manager, which passes the amounts on to the listeners above.
        machine->_OnDiamondJackpotDataEvent.AddPersistentListener(manager, &JackpotManager::InitDiamondJackpotUpdate);
        machine->_OnDiamondJackpotUpdateEvent.AddPersistentListener(manager, &JackpotManager::DiamondJackpotUpdate);
    }
    if (title.starter)
        title.starter->_OnStart.AddPersistentListener(manager, [](JackpotManager& m) {
            // The manager is given the bet level before the machine is initialised, so data the
            // machine sends from then on meets a manager that is ready. Without a player the level
            // is 0.
            m.Initializ(PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0);
            if (SlotMachineProxy::IsExist()) SlotMachineProxy::Instance()->Initialize();
        });
}

// Connects a tile's loader to the object that will hold the activity's prefab. An object without
// the loader component is left as it is.
void BindLobbyActivityObject(SceneObject& loaderObject) {
    auto* loader = loaderObject.GetComponent<ActivityDynamicLoadController>();
    if (!loader) return;
    loader->_OnStartLoad.AddPersistentListener(&loaderObject, [](SceneObject& o, const std::string& address) {
        // one object per tile: a later load of the same tile takes the place of the last
        for (int i = o.transform()->childCount() - 1; i >= 0; --i)
            platform::Addressables::ReleaseInstance(o.transform()->GetChild(i)->sceneObject());
        // The new instance becomes a child of the loader's object, where the loop above finds it
        // at the next load. The loop runs from the last child to the first, so removing one does
        // not shift those still to be visited.
        platform::Addressables::InstantiateAsync(address, o.transform());
    });
}

// Has to run before the scenes or lobby prefabs are asked for by name. The support shared by title
// scenes is registered first, since both sample scenes are built on it.
void RegisterMachineActivityScenes() {
    RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(kSampleTierGame, BuildSampleTierGame);
    platform::SceneRegistry::Register(kSampleTeamGame, BuildSampleTeamGame);
    // The string is the address under which the prefab is instantiated, so it must match what a
    // loader sends with _OnStartLoad. The three entries share one builder and differ in their
    // caption.
    platform::PrefabRegistry::Register("tier_spring_Lobby",
                                       [](SceneObject& root) { BuildLobbyActivityObject(root, "Spring tier"); });
    platform::PrefabRegistry::Register("team_spring_Lobby",
                                       [](SceneObject& root) { BuildLobbyActivityObject(root, "Spring team"); });
    platform::PrefabRegistry::Register("TeamInfoPool_Lobby",
                                       [](SceneObject& root) { BuildLobbyActivityObject(root, "Team pool"); });
}

}  // namespace scenes

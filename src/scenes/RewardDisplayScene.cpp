/*
 * Builds the reward display: a hidden panel that lists reward items, a chest picture shown ahead
 * of it, and the proxy through which other code opens them. Open requests reach the proxy's
 * events, which are wired to the group's open methods or, for a lone chest, to the chest picture
 * and a timer that then starts the panel. The group's events fill the title and show or hide the
 * panel, while each item turns its own reward events into two lines of text. Closing the panel, or
 * having no reward to show, runs the proxy's callback.
 */
#include "scenes/RewardDisplayScene.h"

#include <cmath>
#include <string>

#include "foundation/assets/DelayInvokeController.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "platform/core/Prefab.h"
#include "platform/core/Template.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "social/rewards/AchievementRewardManager.h"
#include "social/rewards/ChestShowProxy.h"
#include "social/rewards/RewardGroupManager.h"

namespace scenes {

namespace {

using platform::SceneObject;
using platform::Text;

// Creates a named child with its rect set and returns its text component, which the new child
// object owns. The text is left unset, so callers write it themselves or keep the pointer for
// later events.
Text* RewardDisplayLabel(SceneObject& parent, const char* name, platform::Vector2 position, platform::Vector2 size) {
    SceneObject* object = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setAnchoredPosition(position);
    rect->setSizeDelta(size);
    return object->AddComponent<Text>();
}

std::string RewardDisplayAmount(double value) {
    // Rounds before the whole-number conversion, with halves going away from zero: 2.5 counts as
    // 3. When the conversion yields no value, the item shows 0.
    return platform::Format("{0:N0}", AnswerValue::Whole(std::round(value)).value_or(0));
}

// One reward item: a kind line and an amount line, filled by the item's events.
void BuildRewardItem(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({180, 180});
    root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(250, 210, 90));
    Text* kind = RewardDisplayLabel(root, "Kind", {0, 40}, {170, 50});
    Text* amount = RewardDisplayLabel(root, "Amount", {0, -30}, {170, 60});
    auto* reward = root.AddComponent<AchievementRewardManager>();
    // Holds both label pointers by value, because the listeners below run long after this function
    // has returned. Each call writes both lines, so no line is left over from a previous reward.
    auto show = [kind, amount](const std::string& k, const std::string& a) {
        kind->setText(k);
        amount->setText(a);
    };
    // Blanks both lines at init, so an item whose next event writes nothing does not keep old
    // text.
    reward->_OnInitEvent.AddPersistentListener(kind, [show](Text&) { show("", ""); });
    // Captures by reference, which is fine only because it is called within this function. The
    // listener it adds copies the name pointer instead, so the names passed must outlive the item,
    // as string literals do.
    auto currency = [&](DoubleEvent& event, const char* name) {
        event.AddPersistentListener(kind, [show, name](Text&, double v) { show(name, RewardDisplayAmount(v)); });
    };
    currency(reward->_OnGoldEvent, "gold");
    currency(reward->_OnGemEvent, "gem");
    currency(reward->_OnTicketEvent, "diamond");
    currency(reward->_OnEPointEvent, "ePoint");
    reward->_OnSpecTextureAmountEvent.AddPersistentListener(
        kind, [show](Text&, int64_t v) { show("stamps", std::to_string(v)); });
    reward->_OnPremiumDayEvent.AddPersistentListener(
        kind, [show](Text&, int32_t v) { show("premium days", std::to_string(v)); });
    reward->_OnVipPointEvent.AddPersistentListener(kind, [show](Text&, int32_t v) { show("vip", std::to_string(v)); });
    reward->_OnPresentDataEvent.AddPersistentListener(kind, [show](Text&, const PresentBoxElementData& p) {
        show("present " + p.presentId, std::to_string(p.amount));
    });
    reward->_OnTextureDataEvent.AddPersistentListener(kind,
                                                      [show](Text&, const std::optional<StampAlbumTextureData>& s) {
                                                          // An empty optional leaves both lines as they were.
                                                          if (s) show("stamp " + s->id, std::to_string(s->amount));
                                                      });
    reward->_OnPropDataEvent.AddPersistentListener(
        kind, [show](Text&, const PropBoxElementData& p) { show("prop " + p.propId, std::to_string(p.amount)); });
    reward->_OnLuxuryDataEvent.AddPersistentListener(
        kind, [show](Text&, const LuxuryBoxElementData& l) { show("luxury " + l.luxuryId, std::to_string(l.amount)); });
    // A medal has no amount here; the second line carries its game id.
    reward->_OnMedalItemDataEvent.AddPersistentListener(
        kind, [show](Text&, const MedalItemData& m) { show("medal " + m.iconId, m.gameId); });
    reward->_OnTreasureLevelEvent.AddPersistentListener(
        kind, [show](Text&, int32_t level) { show("chest", "level " + std::to_string(level)); });
}

// The chest of the chest display: its picture and the chest's type line.
void BuildChestDisplay(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({300, 300});
    root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(150, 90, 30));
    RewardDisplayLabel(root, "Level", {0, 0}, {280, 60});
}

}  // namespace

void BuildRewardDisplay(SceneObject& canvas) {
    // Created on its own rather than under the canvas, so its lifetime is not tied to the panel's.
    auto* proxy = SceneObject::Create("ChestShowProxy")->AddComponent<ChestShowProxy>();

    SceneObject* panel = canvas.CreateChild(kRewardPanel);
    platform::EnsureRectTransform(*panel)->setSizeDelta({900, 560});
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 20, 60));
    auto* group = panel->AddComponent<RewardGroupManager>();
    proxy->_RewardGroupManager = group;
    Text* title = RewardDisplayLabel(*panel, "Title", {0, 220}, {800, 60});
    title->setColor(platform::Color::FromBytes(236, 236, 244));  // light on the panel's dark plate
    group->_SetTitleEvent.AddPersistentListener(title, &Text::setText);

    SceneObject* items = panel->CreateChild(kRewardItems);
    group->_RewardItemParent = platform::EnsureRectTransform(*items);
    items->transform()->setLocalPosition({0, 20, 0});
    // The pool stays outside the panel, which is hidden between displays: a pool registers the templates
    // of the active objects under it.
    SceneObject* poolObject = canvas.CreateChild("RewardItemPool");
    group->_PrefabObjectPool = poolObject->AddComponent<PrefabObjectPool>();
    PrefabPool* itemPool = AddPoolTemplate(poolObject->transform(), kRewardItemTemplate);
    // Without a pool for the template, the group's item name keeps its default.
    if (itemPool) group->_RewardItemName = itemPool->Prefab;

    // The panel shows when its items are in; closing it ends the display and runs the caller's callback.
    SceneObject* close = panel->CreateChild(kRewardCloseButton);
    platform::RectTransform* closeRect = platform::EnsureRectTransform(*close);
    closeRect->setSizeDelta({240, 80});
    closeRect->setAnchoredPosition({0, -220});
    auto* button = close->AddComponent<platform::Button>();
    button->setTargetGraphic(close->AddComponent<platform::Image>());
    RewardDisplayLabel(*close, "Label", {0, 0}, {220, 70})->setText("OK");
    platform::Ref<RewardGroupManager> groupRef(group);
    platform::Ref<ChestShowProxy> proxyRef(proxy);
    // Both references are tested at click time, since either object may be gone by then. The group
    // closes before the callback runs, so the caller's code starts after the close call.
    button->onClick().AddListener([groupRef, proxyRef] {
        if (groupRef) groupRef->Close();
        if (proxyRef) proxyRef->RunCallBack();
    });
    group->_AnimationStart.AddPersistentListener(panel,
                                                 [](SceneObject& o, const platform::Json&) { o.SetActive(true); });
    group->_AnimationEnd.AddPersistentListener(panel, [](SceneObject& o) { o.SetActive(false); });
    // Nothing to show ends the display at once.
    group->_NoRewardEvent.AddPersistentListener(proxy,
                                                [](ChestShowProxy& p, const platform::Json&) { p.RunCallBack(); });

    // The proxy's four open events go straight to the group; the chest-only event is handled
    // separately below.
    proxy->_OpenNormalAndChestEvent.AddPersistentListener(group, &RewardGroupManager::OpenNormalAndChest);
    proxy->_OpenNotNormalButChestEvent.AddPersistentListener(group, &RewardGroupManager::OpenNotNormalButChest);
    proxy->_OpenNormalWithTextEvent.AddPersistentListener(group, &RewardGroupManager::OpenNormalWithText);
    proxy->_OpenGameObjectArrayEvent.AddPersistentListener(group, &RewardGroupManager::OpenGameObjectArray);

    // The chest display: the chest shows while it opens, then the panel shows the rest.
    SceneObject* chest = nullptr;
    // Prefers the registered template and builds the chest directly when none is found, so the
    // display does not depend on the registration having run.
    if (auto prefab = platform::PrefabRegistry::Find(kChestDisplay))
        chest = platform::Object::Instantiate(*prefab, canvas.transform());
    if (!chest) chest = platform::BuildTemplate(kChestDisplay, BuildChestDisplay, canvas.transform());
    chest->setName(kChestDisplay);
    // Any template registered under this name must have a child "Level" with a text component,
    // because the result of the lookup is used unchecked.
    Text* chestLevel = chest->transform()->Find("Level")->sceneObject()->GetComponent<Text>();
    SceneObject* chestTimer = SceneObject::Create("ChestTimer");
    auto* delay = chestTimer->AddComponent<DelayInvokeController>();
    delay->_keyAndInvokes.resize(1);
    // Must match the key passed to PlayDelayInvoke below, which picks the entry to run.
    delay->_keyAndInvokes[0].Key = "open";
    delay->_keyAndInvokes[0].DelayTime = kChestOpenSeconds;
    // When the delay ends, the chest is hidden and the group's start is called, so the picture
    // gives way to the panel.
    delay->_keyAndInvokes[0].Invoke.AddPersistentListener(chest, [](SceneObject& o) { o.SetActive(false); });
    delay->_keyAndInvokes[0].Invoke.AddPersistentListener(group, &RewardGroupManager::AnimationStart);
    // Writes the chest's id before showing it: an id of "gold" reads "chest gold". This replaces
    // any text from an earlier opening.
    proxy->_OnlyOpenChestEvent.AddPersistentListener(chest, [chestLevel](SceneObject& o, const platform::Json& t) {
        chestLevel->setText("chest " + SafeJsonRead::Text(t, "id"));
        o.SetActive(true);
    });
    // The same event starts the timer that hides the chest again; without it the chest would stay
    // up and the panel would not follow.
    proxy->_OnlyOpenChestEvent.AddPersistentListener(delay, &DelayInvokeController::PlayDelayInvoke,
                                                     std::string("open"));
    // Both start hidden, once everything under them is built and wired: the start event shows the
    // panel, the chest-only event shows the chest.
    panel->SetActive(false);
    chest->SetActive(false);
}

// Registers the item and chest builders by name; for the chest this makes the lookup in
// BuildRewardDisplay succeed, so it should run first.
void RegisterRewardDisplayTemplates() {
    platform::PrefabRegistry::Register(kRewardItemTemplate, BuildRewardItem);
    platform::PrefabRegistry::Register(kChestDisplay, BuildChestDisplay);
}

}  // namespace scenes

#include "scenes/GameActivityScene.h"

#include <string>

#include "events/boards/activities/GameActivityDetail.h"
#include "events/boards/activities/GameActivityItem.h"
#include "events/boards/activities/GameActivityObjectPool.h"
#include "events/boards/activities/GameActivityProxy.h"
#include "events/boards/activities/GameActivityRequest.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/GameObjectPool.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"

namespace scenes {

namespace {

using platform::SceneObject;
using platform::Text;

constexpr const char* kActivityDetailRow = "ActivityDetailRow";

// The button's states: it opens or starts with a short animation, then idles; its end animation sends
// "Despawn" when it is over.
constexpr const char* kActivityButtonController = R"({
  "name": "ActivityIcon",
  "parameters": [{"name": "ActivityIcon_Open", "type": "Trigger"}, {"name": "ActivityIcon_Action", "type": "Trigger"},
                 {"name": "ActivityIcon_End", "type": "Trigger"}],
  "layers": [{
    "name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1, "loop": true},
      {"name": "Open", "length": 0.3, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Action", "length": 0.3, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
      {"name": "End", "length": 0.5, "events": [{"time": 0.5, "function": "Despawn"}]}],
    "anyState": [
      {"to": "Open", "conditions": [{"parameter": "ActivityIcon_Open", "mode": "If"}]},
      {"to": "Action", "conditions": [{"parameter": "ActivityIcon_Action", "mode": "If"}]},
      {"to": "End", "conditions": [{"parameter": "ActivityIcon_End", "mode": "If"}]}]
  }]
})";

std::shared_ptr<platform::AnimatorController> ActivityButtonController() {
    static std::shared_ptr<platform::AnimatorController> controller = [] {
        std::string error;
        auto made = platform::AnimatorController::FromJsonText(kActivityButtonController, &error);
        if (!made) Debug::LogError("activity button controller: " + error);
        return made;
    }();
    return controller;
}

Text* ActivityLabel(SceneObject& parent, const char* name, platform::Vector2 position) {
    SceneObject* object = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setAnchoredPosition(position);
    rect->setSizeDelta({150, 36});
    return object->AddComponent<Text>();
}

// A text of an activity's page, light on the page's dark plate.
Text* ActivityPageLabel(SceneObject& parent, const char* name, platform::Vector2 position) {
    Text* t = ActivityLabel(parent, name, position);
    t->setColor(platform::Color::FromBytes(235, 235, 245));
    return t;
}

// An activity's name by its type, as its button shows it ("Spin race"); another type as it came.
std::string ActivityName(const std::string& type) {
    if (type == "spinRace") return "Spin race";
    return type;
}

// grouped as the balance is ("1,000/10,000")
std::string ActivityNumber(double v) {
    return panel_widgets::WholeAmount(v);
}

// An activity's button: a square that fits the machine's column beside the money bag.
constexpr platform::Vector2 kActivityButtonSize{104, 104};

void BuildActivityButton(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta(kActivityButtonSize);
    auto* picture = root.AddComponent<platform::Image>();
    picture->setColor(platform::Color::FromBytes(80, 160, 220));
    auto* button = root.AddComponent<platform::Button>();
    button->setTargetGraphic(picture);
    auto* animator = root.AddComponent<platform::Animator>();
    if (auto controller = ActivityButtonController()) animator->setRuntimeAnimatorController(controller);
    root.AddComponent<AnimationEffect>();
    auto* item = root.AddComponent<GameActivityItem>();
    item->_animator = animator;
    item->_EnterButtonActive = button;
    // the score at the bottom, the bar's "progress/goal" at the top, each on a line of the button's width
    auto line = [&root](const char* name, float y) {
        Text* t = ActivityLabel(root, name, {0, y});
        platform::EnsureRectTransform(*t->sceneObject())->setSizeDelta({kActivityButtonSize.x - 6, 28});
        t->setAlignment(platform::TextAnchor::MiddleCenter);
        t->setResizeTextForBestFit(true);
        t->setResizeTextMinSize(9);
        t->setResizeTextMaxSize(14);
        return t;
    };
    Text* score = line("Score", -34);
    item->_ScoreActive = score->sceneObject();
    Text* bar = line("Bar", 34);
    // between them the activity's name, which says what the figures count
    Text* name = line("Name", 0);
    item->_OnSprite.AddPersistentListener(picture, &platform::Image::setSprite);
    item->_OnBar.AddPersistentListener(bar->sceneObject(), [](SceneObject& o) { o.SetActive(true); });
    item->_OnBar.AddPersistentListener(name, [item = platform::Ref<GameActivityItem>(item)](Text& t) {
        if (item) t.setText(ActivityName(item->type));
    });
    item->_OnNoBar.AddPersistentListener(bar->sceneObject(), [](SceneObject& o) { o.SetActive(false); });
    // The bar shows "progress/goal".
    item->_OnMax.AddPersistentListener(bar, [](Text& t, double max) { t.setText("/" + ActivityNumber(max)); });
    item->_OnValue.AddPersistentListener(bar, [](Text& t, double v) { t.setText(ActivityNumber(v) + t.text()); });
    item->_OnScoreEvent.AddPersistentListener(score, [](Text& t, double v) { t.setText(ActivityNumber(v)); });
    platform::Ref<GameActivityItem> ref(item);
    button->onClick().AddListener([ref] {
        if (!ref) return;
        ref->ButtonClick();
        // The activity's page: asked for with the activity's type, id and kind.
        if (!GameActivityProxy::IsExist()) return;
        auto* request = GameActivityProxy::Instance()->sceneObject()->GetComponentInChildren<GameActivityRequest>(true);
        if (request) request->GetGameActivityDetail(ref->type, ref->eventId, ref->provider);
    });
}

// One row of an activity page's table: up to three columns of text.
void BuildActivityDetailRow(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({520, 40});
    auto* item = root.AddComponent<GameActivityDetailItem>();
    for (int c = 0; c < 3; ++c) {
        Text* cell = ActivityPageLabel(root, ("Cell" + std::to_string(c)).c_str(), {-170.0f + 170.0f * c, 0});
        cell->setSupportRichText(false);
        auto event = std::make_shared<StringEvent>();
        event->AddPersistentListener(
            cell, [](Text& t, const std::string& v) { t.setText(panel_widgets::GroupedIfWhole(v)); });
        item->_OnColumnText.push_back(event);
    }
}

// The page of one activity: its title, two bar slots, the information text, the table and the close.
void BuildActivityDetailPage(SceneObject& canvas, GameActivityProxy& proxy, GameActivityRequest& request) {
    SceneObject* page = canvas.CreateChild(kGameActivityDetail);
    platform::RectTransform* rect = platform::EnsureRectTransform(*page);
    rect->setSizeDelta({640, 560});
    page->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 40, 70));
    // the page opens over the machine's controls: a backdrop keeps them from showing half covered
    panel_widgets::Backdrop(*page);
    page->SetActive(false);
    auto* detail = page->AddComponent<GameActivityDetail>();
    auto table = std::make_shared<GameActivityDetailTableParameter>();
    for (const char* kind : {"winSpin", "rushCity", "asyncRushCity", "rushBoss"})
        table->Table.push_back({kind, kActivityDetailRow, kActivityDetailRow});
    detail->_gameActivityDetailTableParameter = table;
    Text* title = ActivityPageLabel(*page, "Title", {0, 240});
    platform::EnsureRectTransform(*title->sceneObject())->setSizeDelta({560, 40});
    title->setSupportRichText(false);
    detail->_OnTitle.AddPersistentListener(title, &Text::setText);
    for (int b = 0; b < 2; ++b) {
        SceneObject* slot = page->CreateChild("Bar" + std::to_string(b));
        platform::RectTransform* slotRect = platform::EnsureRectTransform(*slot);
        slotRect->setSizeDelta({560, 40});
        slotRect->setAnchoredPosition({0, 180.0f - 50.0f * b});
        Text* label = ActivityPageLabel(*slot, "Value", {0, 0});
        platform::EnsureRectTransform(*label->sceneObject())->setSizeDelta({560, 40});
        detail->_barInfo.emplace_back(slot);
        auto events = std::make_shared<GameActivityDetail::GameActivityDetailBarEvent>();
        auto shown = std::make_shared<std::pair<std::string, std::pair<float, float>>>();
        auto draw = [shown](Text& t) {
            std::string text = shown->first + " " + ActivityNumber(shown->second.first);
            if (shown->second.second >= 0) text += "/" + ActivityNumber(shown->second.second);
            t.setText(text);
        };
        events->_OnBarTitle.AddPersistentListener(label, [shown](Text&, const std::string& v) { shown->first = v; });
        events->_OnBarMax.AddPersistentListener(label, [shown](Text&, float v) { shown->second.second = v; });
        events->_OnLattice.AddPersistentListener(label, [shown](Text&) { shown->second.second = -1; });
        events->_OnBarValue.AddPersistentListener(label, [shown, draw](Text& t, float v) {
            shown->second.first = v;
            draw(t);
        });
        detail->_gameActivityDetailBarEvent.push_back(events);
        // A move has no animation here: the bar takes its new values at once, and the player keeps them.
        platform::Ref<GameActivityDetail> detailRef(detail);
        const int index = b;
        auto settle = [detailRef, index](Text&, float) {
            if (!detailRef) return;
            detailRef->UpdatePlayData(index);
            detailRef->UpdateValue(index);
        };
        events->_OnPlayStrip.AddPersistentListener(label, settle);
        events->_OnPlayLattice.AddPersistentListener(label, settle);
    }
    Text* info = ActivityPageLabel(*page, "Info", {0, 70});
    platform::EnsureRectTransform(*info->sceneObject())->setSizeDelta({560, 80});
    info->setSupportRichText(false);
    detail->_OnInfo.AddPersistentListener(info, &Text::setText);
    SceneObject* rows = page->CreateChild("Table");
    platform::RectTransform* rowsRect = platform::EnsureRectTransform(*rows);
    rowsRect->setSizeDelta({560, 200});
    rowsRect->setAnchoredPosition({0, -100});
    auto* layout = rows->AddComponent<platform::VerticalLayoutGroup>();
    layout->setChildControlHeight(false);
    layout->setChildForceExpandHeight(false);
    detail->_detailRoot = rowsRect;
    detail->rtContent = rowsRect;
    request._CreateActivityDetailItemEvent.AddPersistentListener(detail, &GameActivityDetail::SetDetailData);
#ifdef GLIX_TESTER_TOOLS
    request._CreateActivityDetailItemEventForTest.AddPersistentListener(detail, &GameActivityDetail::SetFakeDetailData);
#endif
    detail->_OnOpen.AddPersistentListener(page, [](SceneObject& o) {
        o.transform()->SetAsLastSibling();
        o.SetActive(true);
    });
    SceneObject* close = page->CreateChild("CloseButton");
    platform::RectTransform* closeRect = platform::EnsureRectTransform(*close);
    closeRect->setSizeDelta({140, 50});
    closeRect->setAnchoredPosition({220, -240});
    auto* closeImage = close->AddComponent<platform::Image>();
    auto* closeButton = close->AddComponent<platform::Button>();
    closeButton->setTargetGraphic(closeImage);
    // the caption in the middle of its plate, not at its corner
    Text* closeLabel = ActivityLabel(*close, "Label", {0, 0});
    platform::EnsureRectTransform(*closeLabel->sceneObject())->setSizeDelta({140, 50});
    closeLabel->setAlignment(platform::TextAnchor::MiddleCenter);
    closeLabel->setText("Close");
    platform::Ref<SceneObject> pageRef(page);
    closeButton->onClick().AddListener([pageRef] {
        if (pageRef) pageRef->SetActive(false);
    });
    (void)proxy;
}

}  // namespace

GameActivityRequest* BuildGameActivityColumn(SceneObject& canvas) {
    // The scene-wide pool and the activities' pool, each lending the button.
    SceneObject* scenePool = SceneObject::Create("GameObjectPool");
    scenePool->AddComponent<GameObjectPool>();
    AddPoolTemplate(scenePool->transform(), GameActivityProxy::kButtonTemplate);
    SceneObject* activityPool = SceneObject::Create("GameActivityObjectPool");
    activityPool->AddComponent<GameActivityObjectPool>();
    AddPoolTemplate(activityPool->transform(), GameActivityProxy::kButtonTemplate);
    AddPoolTemplate(activityPool->transform(), kActivityDetailRow, BuildActivityDetailRow);

    SceneObject* root = canvas.CreateChild(kGameActivityRoot);
    platform::RectTransform* layout = platform::EnsureRectTransform(*root);
    // between the reels' right edge and the money bag, from under the machine's number and VIP level down
    // to the auto button's row: room for three buttons (over the money bag the first covered its button)
    layout->setSizeDelta({kActivityButtonSize.x + 6, 330});
    layout->setAnchoredPosition({446, -75});
    auto* proxy = root->AddComponent<GameActivityProxy>();
    proxy->_MainLayout = layout;
    SceneObject* column = root->CreateChild(kGameActivityColumn);
    proxy->_rightContentRoot = platform::EnsureRectTransform(*column);
    proxy->_rightContentRoot->setSizeDelta({kActivityButtonSize.x + 6, 330});
    // the buttons at their own size, one under another from the column's top (stretched over the
    // column's whole height, one covered every button at the screen's right)
    auto* stack = column->AddComponent<platform::VerticalLayoutGroup>();
    stack->setSpacing(10);
    stack->setChildAlignment(platform::TextAnchor::UpperCenter);
    stack->setChildControlWidth(false);
    stack->setChildControlHeight(false);
    stack->setChildForceExpandWidth(false);
    stack->setChildForceExpandHeight(false);
    proxy->_OnCreate.AddPersistentListener(proxy, &GameActivityProxy::CreateActivityRightBtton);

    SceneObject* requestObject = root->CreateChild("GameActivityRequest");
    BuildRpcRequester(*requestObject);
    auto* request = requestObject->AddComponent<GameActivityRequest>();
    request->_rpcRequester = requestObject->GetComponent<RpcRequester>();
    proxy->_gameActivityPlayer = root->AddComponent<GameActivityPlayer>();
    BuildActivityDetailPage(canvas, *proxy, *request);
    return request;
}

void RegisterGameActivityTemplates() {
    platform::PrefabRegistry::Register(GameActivityProxy::kButtonTemplate, BuildActivityButton);
}

}  // namespace scenes

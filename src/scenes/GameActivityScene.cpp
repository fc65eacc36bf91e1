#include "scenes/GameActivityScene.h"

#include <string>

#include "events/boards/activities/GameActivityItem.h"
#include "events/boards/activities/GameActivityObjectPool.h"
#include "events/boards/activities/GameActivityProxy.h"
#include "events/boards/activities/GameActivityRequest.h"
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
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"

namespace scenes {

namespace {

using platform::SceneObject;
using platform::Text;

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

std::string ActivityNumber(double v) {
    return std::to_string(static_cast<long long>(v));
}

void BuildActivityButton(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({160, 160});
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
    Text* score = ActivityLabel(root, "Score", {0, -50});
    item->_ScoreActive = score->sceneObject();
    Text* bar = ActivityLabel(root, "Bar", {0, 50});
    item->_OnSprite.AddPersistentListener(picture, &platform::Image::setSprite);
    item->_OnBar.AddPersistentListener(bar->sceneObject(), [](SceneObject& o) { o.SetActive(true); });
    item->_OnNoBar.AddPersistentListener(bar->sceneObject(), [](SceneObject& o) { o.SetActive(false); });
    // The bar shows "progress/goal".
    item->_OnMax.AddPersistentListener(bar, [](Text& t, double max) { t.setText("/" + ActivityNumber(max)); });
    item->_OnValue.AddPersistentListener(bar, [](Text& t, double v) { t.setText(ActivityNumber(v) + t.text()); });
    item->_OnScoreEvent.AddPersistentListener(score, [](Text& t, double v) { t.setText(ActivityNumber(v)); });
    platform::Ref<GameActivityItem> ref(item);
    button->onClick().AddListener([ref] {
        if (ref) ref->ButtonClick();
    });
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

    SceneObject* root = canvas.CreateChild(kGameActivityRoot);
    platform::RectTransform* layout = platform::EnsureRectTransform(*root);
    layout->setSizeDelta({200, 700});
    layout->setAnchoredPosition({540, 0});
    auto* proxy = root->AddComponent<GameActivityProxy>();
    proxy->_MainLayout = layout;
    SceneObject* column = root->CreateChild(kGameActivityColumn);
    proxy->_rightContentRoot = platform::EnsureRectTransform(*column);
    proxy->_rightContentRoot->setSizeDelta({200, 700});
    column->AddComponent<platform::VerticalLayoutGroup>()->setSpacing(10);
    proxy->_OnCreate.AddPersistentListener(proxy, &GameActivityProxy::CreateActivityRightBtton);

    SceneObject* requestObject = root->CreateChild("GameActivityRequest");
    BuildRpcRequester(*requestObject);
    auto* request = requestObject->AddComponent<GameActivityRequest>();
    request->_rpcRequester = requestObject->GetComponent<RpcRequester>();
    return request;
}

void RegisterGameActivityTemplates() {
    platform::PrefabRegistry::Register(GameActivityProxy::kButtonTemplate, BuildActivityButton);
}

}  // namespace scenes

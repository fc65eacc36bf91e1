/*
 * Builds the widgets, animator state machines and bonus title scenes that the pick-and-wheel
 * titles put together, and reads or moves the feature index of the main result. The widget helpers
 * stack: a button is built on a picture, and pictures and labels on a plain rect. State machines
 * are written as a JSON document and parsed by the platform, then attached through an animator.
 * FeatureScene sets the feature index on the response, and CurrentFeature later reads the feature
 * from that same index.
 */
#include "titles/pick_wheel/PickWheelSceneKit.h"

#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"

namespace scenes::pick_wheel_kit {

using platform::SceneObject;

SceneObject* Rect(SceneObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at) {
    SceneObject* o = parent.CreateChild(name);
    auto* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

platform::Image* Picture(SceneObject& parent, const std::string& name, const std::string& sprite,
                         platform::Vector2 size, platform::Vector2 at) {
    auto* image = Rect(parent, name, size, at)->AddComponent<platform::Image>();
    image->setSprite(platform::Sprite::Create(sprite, size.x, size.y));
    return image;
}

platform::Text* Label(SceneObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at,
                      const std::string& text) {
    auto* t = Rect(parent, name, size, at)->AddComponent<platform::Text>();
    t->setColor(platform::Color::white());  // light on the titles' dark screens
    t->setText(text);
    return t;
}

platform::Button* PictureButton(SceneObject& parent, const std::string& name, const std::string& sprite,
                                platform::Vector2 size, platform::Vector2 at, const std::string& caption) {
    platform::Image* image = Picture(parent, name, sprite, size, at);
    auto* button = image->sceneObject()->AddComponent<platform::Button>();
    button->setTargetGraphic(image);
    if (!caption.empty()) BuildButtonLabel(*image->sceneObject(), caption);
    return button;
}

// Each clip adds a state and, if it has a trigger, a parameter and an any-state transition. For
// example, a clip "Open" with trigger "open" and length 0.3 becomes a state "Open" entered from
// any state on "open", which leaves for "Idle" when it ends.
std::shared_ptr<platform::AnimatorController> Controller(const std::string& owner, const std::string& name,
                                                         const std::vector<Clip>& clips,
                                                         const std::vector<std::string>& ints,
                                                         const std::string& entry) {
    platform::Json parameters = platform::Json::array();
    platform::Json states = platform::Json::array();
    platform::Json any = platform::Json::array();
    // Idle loops without an exit of its own, so the machine rests here until a trigger fires. It
    // is always present because it is the default `next` of a clip and the default entry.
    states.push_back({{"name", "Idle"}, {"length", 1}, {"loop", true}});
    // No transition built here tests the ints; they start at 0 and only hold values.
    for (const auto& i : ints) parameters.push_back({{"name", i}, {"type", "Int"}, {"default", 0}});
    for (const auto& c : clips) {
        platform::Json state = {{"name", c.state}, {"length", c.length}, {"loop", c.loop}};
        platform::Json events = platform::Json::array();
        for (const auto& [at, function] : c.events) events.push_back({{"time", at}, {"function", function}});
        if (!events.empty()) state["events"] = events;
        if (!c.behaviour.empty()) state["behaviours"] = platform::Json::array({{{"type", c.behaviour}}});
        // A looping clip gets no exit, so its `next` is ignored and it stays until another state
        // is triggered or played.
        if (!c.loop)
            state["transitions"] = platform::Json::array({{{"to", c.next}, {"hasExitTime", true}, {"exitTime", 1}}});
        states.push_back(state);
        // A clip without a trigger is already in the states, so it can still be the entry or
        // another clip's `next`.
        if (c.trigger.empty()) continue;
        parameters.push_back({{"name", c.trigger}, {"type", "Trigger"}});
        any.push_back({{"to", c.state}, {"conditions", platform::Json::array({{{"parameter", c.trigger}}})}});
    }
    platform::Json layer = {{"name", "Base Layer"}, {"defaultState", entry}, {"states", states}};
    if (!any.empty()) layer["anyState"] = any;
    const platform::Json doc = {{"name", name}, {"parameters", parameters}, {"layers", platform::Json::array({layer})}};
    std::string error;
    auto controller = platform::AnimatorController::FromJsonText(doc.dump(), &error);
    if (!controller) Debug::LogError(owner + ": " + name + ": " + error);
    return controller;
}

// The animator is added even when the controller is null, so callers get a component back after a
// failed build.
platform::Animator* Animate(SceneObject& o, std::shared_ptr<platform::AnimatorController> controller) {
    auto* animator = o.AddComponent<platform::Animator>();
    if (controller) animator->setRuntimeAnimatorController(controller);
    return animator;
}

platform::Animator* AnimateFromTitle(SceneObject& o, const SlotTitleScene& title, const std::string& controller) {
    return Animate(o, LoadTitleAnimator(title, controller));
}

Reports* ReportsOf(SceneObject& o) {
    auto* r = o.GetComponent<Reports>();
    return r ? r : o.AddComponent<Reports>();
}

// The function is taken by value so that it lives in the coroutine across the wait; a reference
// could dangle by then. Whatever it captures must still be alive when the time is up.
platform::Routine After(float seconds, std::function<void()> fn) {
    co_await platform::WaitForSeconds{seconds};
    fn();
}

platform::Routine LoadLater(std::string scene, float seconds) {
    co_await platform::WaitForSeconds{seconds};
    platform::SceneManager::LoadScene(scene);
}

std::shared_ptr<SlotModule::SlotModule_SlotsResponse> MainResponse() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
}

// The pointer leads into the response's own list, so it holds only while the response lives and
// the list is not changed. An index equal to the size, such as 2 with two features, gives null;
// that is where the index stands once it has moved past the last feature.
const SlotModule::SlotModule_FeatureGameResult* CurrentFeature(const SlotModule::SlotModule_SlotsResponse& r) {
    const int32_t at = r.FeatureGameResultIndex;
    if (at < 0 || static_cast<size_t>(at) >= r.FeatureGameResult.size()) return nullptr;
    return &r.FeatureGameResult[static_cast<size_t>(at)];
}

std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> RankTable(platform::AssetBundle* bundle,
                                                                            const char* name) {
    if (!bundle) return nullptr;
    auto j = ReadTitleParameter(*bundle, name);
    if (!j) return nullptr;
    return std::make_shared<SlotModule::SlotModule_SymbolRankParameter>(
        SlotModule::SlotModule_SymbolRankParameter::FromJson(*j));
}

// The scene name and the bundle are separate so that a bonus scene can use the assets of its main
// title.
SlotTitleScene BonusTitle(platform::Scene& scene, const char* name, const char* bundle) {
    SlotTitleSceneSetup setup;
    setup.sceneName = name;
    setup.bundleName = bundle;
    setup.slotType = SlotModule::SlotType::BonusGame;
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (title.spinButton) title.spinButton->SetActive(false);
    if (title.canvas)
        if (auto* exit = title.canvas->transform()->Find(kSlotTitleExitButton)) exit->sceneObject()->SetActive(false);
    return title;
}

// Features are tried in the result's order, from 0 whatever the index was, and the table's order
// matters only within one feature. With features {id 3, 0 plays} and {id 2, 5 plays} and a row for
// kind 2, the first is skipped, the index becomes 1 and that row's scene is returned. If nothing
// matches, the index stays as it was.
std::string FeatureScene(SlotModule::SlotModule_SlotsResponse& r,
                         const SlotModule::SlotModule_PayTableParameter* payTable, bool rowsWithoutScene) {
    if (!payTable) return {};
    for (size_t i = 0; i < r.FeatureGameResult.size(); ++i) {
        const auto& f = r.FeatureGameResult[i];
        if (f.PlayTimes < 1) continue;
        for (const auto& row : payTable->FeatureGameSceneTable())
            if (row.KindID == f.FeatureID && (rowsWithoutScene || !row.FeatureGameScene.empty())) {
                // With `rowsWithoutScene` the index can move while the returned name is empty, so
                // an empty name alone does not tell that no feature was found.
                r.FeatureGameResultIndex = static_cast<int32_t>(i);
                return row.FeatureGameScene;
            }
    }
    return {};
}

}  // namespace scenes::pick_wheel_kit

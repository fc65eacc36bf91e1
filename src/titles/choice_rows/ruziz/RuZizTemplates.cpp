#include "titles/choice_rows/ruziz/RuZizTemplates.h"

#include <memory>
#include <string>

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/SlotModule_Symbol.h"
#include "titles/choice_rows/ruziz/RuZizReSpinReelState.h"
#include "titles/choice_rows/ruziz/RuZiz_ReReelPlayer.h"

namespace ruziz {

namespace {

std::shared_ptr<platform::AnimatorController> RuZizController(const platform::Json& json) {
    std::string error;
    auto controller = platform::AnimatorController::FromJson(json, &error);
    if (!controller) Debug::LogError("RuZiz: controller: " + error);
    return controller;
}

platform::Json RuZizState(const char* name, double length, platform::Json behaviours, platform::Json transitions,
                          bool loop = false) {
    platform::Json s = {{"name", name},
                        {"length", length},
                        {"behaviours", std::move(behaviours)},
                        {"transitions", std::move(transitions)}};
    if (loop) s["loop"] = true;
    return s;
}

platform::Json RuZizExit(const char* to) {
    return platform::Json::array({{{"to", to}, {"hasExitTime", true}, {"exitTime", 1}}});
}
platform::Json RuZizOn(const char* to, const char* trigger) {
    return platform::Json::array({{{"to", to}, {"conditions", {{{"parameter", trigger}}}}}});
}

// The respin reel: idle until "StartReSpin", a start, a loop of one strip step per turn until
// "StopReSpin", a stop; RuZizReSpinReelState on each state.
std::shared_ptr<platform::AnimatorController> RuZizReelController() {
    platform::Json parameters = platform::Json::array({{{"name", "ReelSpeed"}, {"type", "Float"}, {"default", 1}},
                                                       {{"name", "StopNum"}, {"type", "Int"}, {"default", 2}}});
    for (const char* t : {"StartReSpin", "StopReSpin", "FirstStop", "SecStop", "ThirdStop"})
        parameters.push_back({{"name", t}, {"type", "Trigger"}});
    const platform::Json state = platform::Json::array({{{"type", "RuZizReSpinReelState"}}});
    platform::Json keep = RuZizState("ReKeepSpin", 0.08, state, RuZizOn("ReStopSpin", "StopReSpin"), true);
    keep["speedParameter"] = "ReelSpeed";
    platform::Json json = {{"name", "RuZizReReel"},
                           {"parameters", parameters},
                           {"layers",
                            {{{"name", "Base Layer"},
                              {"defaultState", "ReIdle"},
                              {"states",
                               {RuZizState("ReIdle", 1, state, RuZizOn("ReStartSpin", "StartReSpin"), true),
                                RuZizState("ReStartSpin", 0.1, state, RuZizExit("ReKeepSpin")), keep,
                                RuZizState("ReStopSpin", 0.3, state, RuZizExit("ReIdle"))}}}}}};
    return RuZizController(json);
}

// An effect that begins at once and ends after `seconds`, or (`untilStop`) when its trigger "Stop" comes.
std::shared_ptr<platform::AnimatorController> RuZizEffectController(const char* name, double seconds, bool untilStop) {
    platform::Json parameters = platform::Json::array(
        {{{"name", "Boost"}, {"type", "Float"}, {"default", 1}}, {{"name", "Stop"}, {"type", "Trigger"}}});
    platform::Json show =
        untilStop
            ? RuZizState("Show", 1, platform::Json::array({{{"type", "EffectStateEnter"}}}), RuZizOn("Out", "Stop"),
                         true)
            : RuZizState("Show", seconds, platform::Json::array({{{"type", "EffectStateEnter"}}}), RuZizExit("Out"));
    platform::Json out =
        RuZizState("Out", 0.2, platform::Json::array({{{"type", "EffectStateExit"}}}), RuZizExit("Done"));
    platform::Json done = RuZizState("Done", 0.1, platform::Json::array(), RuZizExit("Idle"));
    done["events"] = platform::Json::array({{{"time", 0.05}, {"function", "AnimationEnd"}}});
    platform::Json idle = RuZizState("Idle", 1, platform::Json::array(), platform::Json::array(), true);
    platform::Json json = {
        {"name", name},
        {"parameters", parameters},
        {"layers", {{{"name", "Base Layer"}, {"defaultState", "Show"}, {"states", {show, out, done, idle}}}}}};
    return RuZizController(json);
}

void RuZizAddEffect(platform::Transform* parent, const char* name, std::shared_ptr<platform::AnimatorController> c,
                    platform::Vector2 size, platform::Color color) {
    scenes::AddPoolTemplate(parent, name, [c, size, color](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta(size);
        root.AddComponent<platform::Image>()->setColor(color);
        auto* animator = root.AddComponent<platform::Animator>();
        if (c) animator->setRuntimeAnimatorController(c);
        auto* effect = root.AddComponent<AnimationEffect>();
        effect->_OnAnimationEnd.AddPersistentListener(effect, &Effect::Despawn);
    });
}

void RuZizAddReel(platform::Transform* parent, const char* name, bool revert,
                  std::shared_ptr<platform::AnimatorController> c) {
    scenes::AddPoolTemplate(parent, name, [c, revert](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({150.0f, 420.0f});
        auto* animator = root.AddComponent<platform::Animator>();
        if (c) animator->setRuntimeAnimatorController(c);
        root.AddComponent<AnimationEffect>();
        // the views from the top: one above the window, the window, then the strip that turns in
        for (int v = 0; v < kRuZizReReelViews; ++v) {
            platform::SceneObject* cell = root.CreateChild("Cell" + std::to_string(v));
            platform::EnsureRectTransform(*cell)->setAnchoredPosition({0.0f, (2.0f - static_cast<float>(v)) * 140.0f});
            platform::SceneObject* view = cell->CreateChild("Symbol");
            platform::EnsureRectTransform(*view)->setSizeDelta({140.0f, 130.0f});
            view->AddComponent<platform::Image>();
            view->AddComponent<SlotModule_Symbol>();
        }
        auto* reel = root.AddComponent<RuZiz_ReReelPlayer>();
        reel->ShouldRevert = revert;
    });
}

}  // namespace

void AddRuZizTemplates(platform::Transform* poolParent) {
    RegisterEffectStateBehaviours();
    RegisterRuZizReSpinReelState();
    auto reel = RuZizReelController();
    RuZizAddReel(poolParent, kRuZizReReel0, false, reel);
    RuZizAddReel(poolParent, kRuZizReReel1, true, reel);
    RuZizAddEffect(poolParent, kRuZizFadein, RuZizEffectController(kRuZizFadein, 0.8, false), {760.0f, 200.0f},
                   platform::Color::FromBytes(255, 230, 120, 160));
    RuZizAddEffect(poolParent, kRuZizReReelFrame, RuZizEffectController(kRuZizReReelFrame, 0, true), {160.0f, 430.0f},
                   platform::Color::FromBytes(255, 80, 200, 90));
    RuZizAddEffect(poolParent, kRuZizSymbolFrame, RuZizEffectController(kRuZizSymbolFrame, 1.0, false),
                   {140.0f, 130.0f}, platform::Color::FromBytes(255, 255, 255, 90));
}

}  // namespace ruziz

/*
 * Builds in code the animator state machines and pooled objects that the RuZiz effects run on. The
 * small JSON helpers describe states and transitions, the controller builders join them into whole
 * machines, and the two Add helpers register builder callbacks that fit out the root of a pooled
 * object. AddRuZizTemplates ties this together: it registers the state behaviours the JSON names
 * by type, then puts the templates into the pool. The light and pick item machines go to the
 * caller instead. Timing matters throughout, because animation events and state behaviours decide
 * when an object reports its end and is despawned.
 */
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

// A definition that cannot be read is logged and comes back as null. The two Add helpers test for
// that, so the template is still registered, with an Animator that has no controller.
std::shared_ptr<platform::AnimatorController> RuZizController(const platform::Json& json) {
    std::string error;
    auto controller = platform::AnimatorController::FromJson(json, &error);
    if (!controller) Debug::LogError("RuZiz: controller: " + error);
    return controller;
}

// An empty `transitions` array makes a state the machine never leaves by itself. The "loop" key is
// written only when asked for.
platform::Json RuZizState(const char* name, double length, platform::Json behaviours, platform::Json transitions,
                          bool loop = false) {
    platform::Json s = {{"name", name},
                        {"length", length},
                        {"behaviours", std::move(behaviours)},
                        {"transitions", std::move(transitions)}};
    if (loop) s["loop"] = true;
    return s;
}

// The exit time counts in lengths of the state, not in seconds: a state of 0.3 s with exit time 1
// is left after 0.3 s.
platform::Json RuZizExit(const char* to) {
    return platform::Json::array({{{"to", to}, {"hasExitTime", true}, {"exitTime", 1}}});
}
// The condition names the parameter alone, without a comparison or threshold, so this helper suits
// triggers and not the Int or Float parameters.
platform::Json RuZizOn(const char* to, const char* trigger) {
    return platform::Json::array({{{"to", to}, {"conditions", {{{"parameter", trigger}}}}}});
}

// The respin reel: idle until "StartReSpin", a start, a loop of one strip step per turn until
// "StopReSpin", a stop; RuZizReSpinReelState on each state.
std::shared_ptr<platform::AnimatorController> RuZizReelController() {
    platform::Json parameters = platform::Json::array({{{"name", "ReelSpeed"}, {"type", "Float"}, {"default", 1}},
                                                       {{"name", "StopNum"}, {"type", "Int"}, {"default", 2}}});
    // The names here must match the triggers used by the transitions below, since both sides are
    // plain strings.
    for (const char* t : {"StartReSpin", "StopReSpin", "FirstStop", "SecStop", "ThirdStop"})
        parameters.push_back({{"name", t}, {"type", "Trigger"}});
    // The same behaviour list goes on all four states, so RuZizReSpinReelState has to tell from
    // the state which phase the reel is in.
    const platform::Json state = platform::Json::array({{{"type", "RuZizReSpinReelState"}}});
    // Built apart from the other states because it needs an extra key that RuZizState does not
    // write. At the default ReelSpeed of 1 one turn lasts 0.08 s.
    platform::Json keep = RuZizState("ReKeepSpin", 0.08, state, RuZizOn("ReStopSpin", "StopReSpin"), true);
    keep["speedParameter"] = "ReelSpeed";
    // The states form a ring: ReIdle, ReStartSpin for 0.1 s, ReKeepSpin until the stop trigger,
    // ReStopSpin for 0.3 s and ReIdle again. A reel can therefore be started again without
    // resetting its animator.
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

// An effect that begins at once and ends after `seconds`, or (`untilStop`) when its trigger "Stop" comes;
// `winCount` gives it the integer "WinCount" its variants are chosen by.
std::shared_ptr<platform::AnimatorController> RuZizEffectController(const char* name, double seconds, bool untilStop,
                                                                    bool winCount = false) {
    platform::Json parameters = platform::Json::array(
        {{{"name", "Boost"}, {"type", "Float"}, {"default", 1}}, {{"name", "Stop"}, {"type", "Trigger"}}});
    if (winCount) parameters.push_back({{"name", "WinCount"}, {"type", "Int"}, {"default", 0}});
    // With `untilStop` the state loops over a length of 1 and `seconds` is not used, which is why
    // the column frame can pass 0. Otherwise the state plays once and leaves by exit time.
    platform::Json show =
        untilStop
            ? RuZizState("Show", 1, platform::Json::array({{{"type", "EffectStateEnter"}}}), RuZizOn("Out", "Stop"),
                         true)
            : RuZizState("Show", seconds, platform::Json::array({{{"type", "EffectStateEnter"}}}), RuZizExit("Out"));
    // Both kinds of effect leave through this state, so EffectStateExit runs whether the time ran
    // out or "Stop" came.
    platform::Json out =
        RuZizState("Out", 0.2, platform::Json::array({{{"type", "EffectStateExit"}}}), RuZizExit("Done"));
    platform::Json done = RuZizState("Done", 0.1, platform::Json::array(), RuZizExit("Idle"));
    // AnimationEnd is raised after the fade out, not at the end of "Show". With 0.8 seconds it
    // comes at 0.8 + 0.2 + 0.05 = 1.05 s, and RuZizAddEffect ties the despawn to it, so an earlier
    // event would cut the fade off.
    done["events"] = platform::Json::array({{{"time", 0.05}, {"function", "AnimationEnd"}}});
    // A resting state with no way out, so the effect does not start over while it waits to be
    // despawned.
    platform::Json idle = RuZizState("Idle", 1, platform::Json::array(), platform::Json::array(), true);
    platform::Json json = {
        {"name", name},
        {"parameters", parameters},
        {"layers", {{{"name", "Base Layer"}, {"defaultState", "Show"}, {"states", {show, out, done, idle}}}}}};
    return RuZizController(json);
}

// A hint: its animation's end (which lights the row) comes before the effect stops and goes back to the
// pool, so that the light is told while the hint is still counted.
std::shared_ptr<platform::AnimatorController> RuZizHintController() {
    platform::Json parameters = platform::Json::array({{{"name", "WinCount"}, {"type", "Int"}, {"default", 0}}});
    platform::Json show =
        RuZizState("Show", 0.6, platform::Json::array({{{"type", "EffectStateEnter"}}}), RuZizExit("Out"));
    // Raised at 0.55 s, while "Out" begins at 0.6 s. Moving it to or past the end of "Show" would
    // lose the lead of 0.05 s that the light row depends on.
    show["events"] = platform::Json::array({{{"time", 0.55}, {"function", "AnimationEnd"}}});
    platform::Json out =
        RuZizState("Out", 0.2, platform::Json::array({{{"type", "EffectStateExit"}}}), RuZizExit("Idle"));
    platform::Json idle = RuZizState("Idle", 1, platform::Json::array(), platform::Json::array(), true);
    platform::Json json = {
        {"name", kRuZizHint},
        {"parameters", parameters},
        {"layers", {{{"name", "Base Layer"}, {"defaultState", "Show"}, {"states", {show, out, idle}}}}}};
    return RuZizController(json);
}

// The callback captures its arguments by value, so it can run after this function has returned.
// The controller is a shared pointer, so objects built from one template share one definition
// while each has its own Animator.
void RuZizAddEffect(platform::Transform* parent, const char* name, std::shared_ptr<platform::AnimatorController> c,
                    platform::Vector2 size, platform::Color color, bool despawnOnStop = false) {
    scenes::AddPoolTemplate(parent, name, [c, size, color, despawnOnStop](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta(size);
        root.AddComponent<platform::Image>()->setColor(color);
        auto* animator = root.AddComponent<platform::Animator>();
        if (c) animator->setRuntimeAnimatorController(c);
        auto* effect = root.AddComponent<AnimationEffect>();
        // Exactly one of the two events despawns the object. Hints must use the stop event,
        // because their AnimationEnd comes first and is still needed by the light row; the other
        // effects raise AnimationEnd last and go back on that.
        if (despawnOnStop)
            effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
        else
            effect->_OnAnimationEnd.AddPersistentListener(effect, &Effect::Despawn);
    });
}

// Both reel templates differ only in `revert`. Unlike RuZizAddEffect, no despawn is hooked to the
// AnimationEffect here, so the template itself does not return the reel at an animation's end.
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
            // Views are 140 apart with view 2 at the centre: view 0 sits at 280, views 1 to 3 at
            // 140, 0 and -140, and view 9 at -980. The three window views thus fill the root's
            // height of 420 exactly.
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

// States and triggers share their names, so one loop can build the transitions. Each state gets
// the full list, its own name included, and a light can go from any look to any other without
// passing through "Stay".
std::shared_ptr<platform::AnimatorController> RuZizLightController() {
    platform::Json parameters = platform::Json::array();
    for (const char* t : {"Start", "Into", "Stay"}) parameters.push_back({{"name", t}, {"type", "Trigger"}});
    platform::Json toAll = platform::Json::array();
    for (const char* to : {"Start", "Into", "Stay"})
        toAll.push_back({{"to", to}, {"conditions", {{{"parameter", to}}}}});
    platform::Json json = {{"name", "RuZizLight"},
                           {"parameters", parameters},
                           {"layers",
                            {{{"name", "Base Layer"},
                              {"defaultState", "Stay"},
                              {"states",
                               {RuZizState("Stay", 1, platform::Json::array(), toAll, true),
                                RuZizState("Start", 1, platform::Json::array(), toAll, true),
                                RuZizState("Into", 1, platform::Json::array(), toAll, true)}}}}}};
    return RuZizController(json);
}

// The two reveals are exclusive and both end in "Shown". Their event sits at the very end of each
// state, 0.4 s and 0.3 s, and reaches the "EffectStop" message that RuZiz_BonusGameItem registers,
// on which its coroutines wait.
std::shared_ptr<platform::AnimatorController> RuZizItemController() {
    platform::Json parameters = platform::Json::array(
        {{{"name", "Select"}, {"type", "Trigger"}}, {{"name", "NonSelect"}, {"type", "Trigger"}}});
    platform::Json covered =
        RuZizState("Covered", 1, platform::Json::array(),
                   platform::Json::array({{{"to", "Select"}, {"conditions", {{{"parameter", "Select"}}}}},
                                          {{"to", "NonSelect"}, {"conditions", {{{"parameter", "NonSelect"}}}}}}),
                   true);
    platform::Json select = RuZizState("Select", 0.4, platform::Json::array(), RuZizExit("Shown"));
    select["events"] = platform::Json::array({{{"time", 0.4}, {"function", "EffectStop"}}});
    platform::Json nonSelect = RuZizState("NonSelect", 0.3, platform::Json::array(), RuZizExit("Shown"));
    nonSelect["events"] = platform::Json::array({{{"time", 0.3}, {"function", "EffectStop"}}});
    // No transition leads out, so a later trigger cannot turn or cover an item that has been
    // revealed.
    platform::Json shown = RuZizState("Shown", 1, platform::Json::array(), platform::Json::array(), true);
    platform::Json json = {
        {"name", "RuZizItem"},
        {"parameters", parameters},
        {"layers",
         {{{"name", "Base Layer"}, {"defaultState", "Covered"}, {"states", {covered, select, nonSelect, shown}}}}}};
    return RuZizController(json);
}

// The behaviour types are registered before any controller that names them is built. Keep new
// templates below these two calls.
void AddRuZizTemplates(platform::Transform* poolParent) {
    RegisterEffectStateBehaviours();
    RegisterRuZizReSpinReelState();
    // One controller serves both reel templates, as its definition does not depend on the
    // direction.
    auto reel = RuZizReelController();
    RuZizAddReel(poolParent, kRuZizReReel0, false, reel);
    RuZizAddReel(poolParent, kRuZizReReel1, true, reel);
    RuZizAddEffect(poolParent, kRuZizFadein, RuZizEffectController(kRuZizFadein, 0.8, false), {760.0f, 200.0f},
                   platform::Color::FromBytes(255, 230, 120, 160));
    // The only effect here that runs until "Stop"; its length of 0 is ignored.
    RuZizAddEffect(poolParent, kRuZizReReelFrame, RuZizEffectController(kRuZizReReelFrame, 0, true), {160.0f, 430.0f},
                   platform::Color::FromBytes(255, 80, 200, 90));
    RuZizAddEffect(poolParent, kRuZizSymbolFrame, RuZizEffectController(kRuZizSymbolFrame, 1.0, false),
                   {140.0f, 130.0f}, platform::Color::FromBytes(255, 255, 255, 90));
    // The last argument selects the despawn on stop, which goes together with the hint
    // controller's early AnimationEnd.
    RuZizAddEffect(poolParent, kRuZizHint, RuZizHintController(), {140.0f, 130.0f},
                   platform::Color::FromBytes(120, 220, 255, 120), true);
    RuZizAddEffect(poolParent, kRuZizWildReel, RuZizEffectController(kRuZizWildReel, 1.0, false, true),
                   {150.0f, 420.0f}, platform::Color::FromBytes(255, 200, 60, 110));
    // Its despawn comes at 1.2 + 0.2 + 0.05 = 1.45 s, against 1.25 s for the single wild above.
    RuZizAddEffect(poolParent, kRuZizWild3, RuZizEffectController(kRuZizWild3, 1.2, false, true), {450.0f, 420.0f},
                   platform::Color::FromBytes(255, 160, 40, 90));
}

}  // namespace ruziz

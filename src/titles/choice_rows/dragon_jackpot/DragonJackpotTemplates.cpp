/*
 * Registers the title's effects, overlays, banner and fire balls as pool templates, building their
 * state machines and components in code. A timed effect runs through the states Play, Done and
 * Idle; the end reported from Done reaches _OnAnimationEnd, whose listener despawns the effect. A
 * fire ball gets a flight component instead, with the pool name of the effect it leaves on
 * landing. Both public functions register the effect-state behaviours before building a
 * controller, because its Play state names one.
 */
#include "titles/choice_rows/dragon_jackpot/DragonJackpotTemplates.h"

#include <memory>
#include <type_traits>

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "titles/choice_rows/dragon_jackpot/DJPAnimationEffect.h"
#include "titles/choice_rows/dragon_jackpot/DJPKindOfKind.h"
#include "titles/choice_rows/dragon_jackpot/FireBallChangeWild.h"
#include "titles/choice_rows/dragon_jackpot/FireBallExplosion.h"
#include "titles/choice_rows/dragon_jackpot/Textureoverride.h"

namespace dragon_jackpot {

namespace {

// A state machine that begins its effect, ends it after `seconds` (with `seconds` 0: when its trigger
// "Stop" is set), then reports the animation's end. `extra` adds parameters (bools, triggers) to the list.
std::shared_ptr<platform::AnimatorController> DragonJackpotTimedController(
    const std::string& name, float seconds, platform::Json extra = platform::Json::array()) {
    platform::Json parameters = platform::Json::array({{{"name", "Boost"}, {"type", "Float"}, {"default", 1}}});
    for (auto& p : extra) parameters.push_back(p);
    // Zero or less picks the open-ended form: Play loops and the trigger "Stop" leads out of it.
    // With 1.5, Play runs once for 1.5 s and leaves at its exit time, and no "Stop" is added.
    const bool untilStop = seconds <= 0;
    if (untilStop) parameters.push_back({{"name", "Stop"}, {"type", "Trigger"}});
    const platform::Json toDone = untilStop ? platform::Json{{"to", "Done"}, {"conditions", {{{"parameter", "Stop"}}}}}
                                            : platform::Json{{"to", "Done"}, {"hasExitTime", true}, {"exitTime", 1}};
    // Done lasts 0.1 s and fires AnimationEnd halfway, so with Boost at 1 a 1.5 s effect reports
    // its end about 1.55 s after it began. Idle loops with no way out, so the end is reported once
    // per run of Play. Boost sets the speed of Play, not of Done.
    platform::Json json = {{"name", name},
                           {"parameters", parameters},
                           {"layers",
                            {{{"name", "Base Layer"},
                              {"defaultState", "Play"},
                              {"states",
                               {{{"name", "Play"},
                                 {"length", untilStop ? 1.0f : seconds},
                                 {"loop", untilStop},
                                 {"speedParameter", "Boost"},
                                 {"behaviours", {{{"type", "EffectState"}}}},
                                 {"transitions", platform::Json::array({toDone})}},
                                {{"name", "Done"},
                                 {"length", 0.1},
                                 {"events", {{{"time", 0.05}, {"function", "AnimationEnd"}}}},
                                 {"transitions", {{{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}}}}},
                                {{"name", "Idle"}, {"length", 1}, {"loop", true}}}}}}}};
    std::string error;
    auto controller = platform::AnimatorController::FromJson(json, &error);
    if (!controller) Debug::LogError("Rideru Zezedov: controller " + name + ": " + error);
    return controller;
}

platform::Json DragonJackpotBools() {
    platform::Json out = platform::Json::array();
    for (const char* b : {"FishA", "FishB", "FishC", "DragonA", "DragonB", "DragonC"})
        out.push_back({{"name", b}, {"type", "Bool"}, {"default", false}});
    return out;
}

template <class E>
void DragonJackpotAddTimed(platform::Transform* parent, const char* name, float seconds, platform::Color color,
                           platform::Json extra = platform::Json::array()) {
    auto controller = DragonJackpotTimedController(name, seconds, std::move(extra));
    // The builder holds its own share of the controller, so the state machine outlives this call
    // and the objects built from the template use the same one.
    scenes::AddPoolTemplate(parent, name, [controller, color](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({120.0f, 120.0f});
        root.AddComponent<platform::Image>()->setColor(color);
        auto* animator = root.AddComponent<platform::Animator>();
        // A controller that failed to parse arrives as null; the template is still registered,
        // without a state machine.
        if (controller) animator->setRuntimeAnimatorController(controller);
        auto* effect = root.AddComponent<E>();
        effect->_OnAnimationEnd.AddPersistentListener(effect, &Effect::Despawn);
        // the wild-change effect leaves its cell as soon as it is stopped (the scene clears it)
        if constexpr (std::is_same_v<E, DJPAnimationEffect>)
            effect->_OnStop.AddPersistentListener(effect, &Effect::Despawn);
    });
}

// A fire ball: an effect that flies (it has no timed end; it goes back to the pool on landing).
template <class Flight>
void DragonJackpotAddBall(platform::Transform* parent, const char* name, const char* landing) {
    // Just the pointer `landing` is captured, so the text must live as long as the builder; the
    // callers pass string constants with static storage.
    scenes::AddPoolTemplate(parent, name, [landing](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({40.0f, 40.0f});
        root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(255, 110, 20));
        // ReturnToPool looks for an Effect on the ball and destroys the object if there is none,
        // so this component is what lets the ball be reused.
        root.AddComponent<AnimationEffect>();
        auto* flight = root.AddComponent<Flight>();
        // Each flight class has one of the two name fields, so the choice is made at compile time;
        // with a plain `if` the other branch would not compile.
        if constexpr (std::is_same_v<Flight, FireBallExplosion>) {
            flight->Explosion = landing;
        } else {
            flight->ChangeWild = landing;
        }
    });
}

}  // namespace

void AddDragonJackpotShowTemplates(platform::Transform* effectPool, platform::Transform* objectPool) {
    RegisterEffectStateBehaviours();
    const std::pair<const char*, platform::Color> overlays[] = {
        {kDJPDragonA, platform::Color::FromBytes(220, 60, 60, 150)},
        {kDJPDragonB, platform::Color::FromBytes(60, 160, 220, 150)},
        {kDJPDragonC, platform::Color::FromBytes(60, 200, 90, 150)}};
    // Length 0 makes this the controller that waits for "Stop". Being static, it is built on the
    // first call, shared by the three overlays and by later calls, and usable in the builder
    // without a capture.
    static const auto overlay = DragonJackpotTimedController("DJPOverlay", 0);
    // The colour is copied into the builder, since the `overlays` array is gone once this function
    // returns.
    for (const auto& [name, color] : overlays)
        scenes::AddPoolTemplate(effectPool, name, [c = color](platform::SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta({140.0f, 130.0f});
            root.AddComponent<platform::Image>()->setColor(c);
            root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(overlay);
            auto* effect = root.AddComponent<AnimationEffect>();
            effect->_OnAnimationEnd.AddPersistentListener(effect, &Effect::Despawn);
            root.AddComponent<DJP_Symbols>();
        });
    // Without an object pool the overlays stay registered and just the banner is left out.
    if (!objectPool) return;
    scenes::AddPoolTemplate(objectPool, kDJPKindBanner, [](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({600.0f, 220.0f});
        root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(160, 40, 20, 230));
        platform::SceneObject* picture = root.CreateChild("Kind");
        // With centred anchors and pivots the picture covers 10 to 90 above the banner's middle
        // and the prize 10 to 90 below it, which leaves 20 units between them.
        platform::EnsureRectTransform(*picture)->setSizeDelta({560.0f, 80.0f});
        platform::EnsureRectTransform(*picture)->setAnchoredPosition({0.0f, 50.0f});
        picture->AddComponent<platform::Image>();
        platform::SceneObject* prize = root.CreateChild("Prize");
        platform::EnsureRectTransform(*prize)->setSizeDelta({560.0f, 80.0f});
        platform::EnsureRectTransform(*prize)->setAnchoredPosition({0.0f, -50.0f});
        auto* text = prize->AddComponent<platform::Text>();
        root.AddComponent<DJPAnimationEffect>();
        auto* banner = root.AddComponent<DJPKindOfKindEffect>();
        banner->SourceText = text;
        banner->_AudioSource = root.AddComponent<platform::AudioSource>();
    });
}

// The 30 s length of the wild-change effect is an upper limit on its stay: at Boost 1 it reports
// its end after about 30.05 s and despawns, even if nothing has stopped it.
void AddDragonJackpotTemplates(platform::Transform* poolParent) {
    RegisterEffectStateBehaviours();
    DragonJackpotAddTimed<AnimationEffect>(poolParent, kDJPChange, 1.5f, platform::Color::FromBytes(200, 40, 40, 160),
                                           DragonJackpotBools());
    DragonJackpotAddTimed<AnimationEffect>(poolParent, kDJPLogo, 2.0f, platform::Color::FromBytes(250, 200, 40, 200));
    DragonJackpotAddTimed<AnimationEffect>(poolParent, kDJPTip, 0.8f, platform::Color::FromBytes(80, 200, 250, 160));
    DragonJackpotAddTimed<AnimationEffect>(poolParent, kDJPExplosion, 0.5f,
                                           platform::Color::FromBytes(255, 140, 0, 180));
    // the wild-change effect stays on its cell until the scene clears it
    DragonJackpotAddTimed<DJPAnimationEffect>(poolParent, kDJPChangeWild, 30.0f,
                                              platform::Color::FromBytes(120, 255, 120, 120));
    // A ball carries the name of its landing effect, not the effect itself. SpawnAtBall asks the
    // pool for that name on landing, so the order of registration here does not matter, but the
    // names must match.
    DragonJackpotAddBall<FireBallExplosion>(poolParent, kDJPScatterFireBall, kDJPExplosion);
    DragonJackpotAddBall<FireBallChangeWild>(poolParent, kDJPFireBall, kDJPChangeWild);
}

}  // namespace dragon_jackpot

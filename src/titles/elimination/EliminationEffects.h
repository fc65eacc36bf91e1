// The pooled effects the elimination titles build on their hit-effect animation: an object of a given
// size, lit by a tinted picture or not, whose effect returns it to its pool 0.1 s after the animation ends.
// Their pictures catch no taps (they play over the board and the controls).
#pragma once

#include <memory>
#include <optional>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PooledAnimationEffect.h"

namespace elimination {

// Sizes `root`, adds the light (when given), the animator on `controller` and the effect of type
// `EffectType`; gives the animator, which the effect's views may follow.
template <typename EffectType>
platform::Animator* AddEliminationHitEffect(platform::SceneObject& root, platform::Vector2 size,
                                            std::optional<platform::Color> light,
                                            const std::shared_ptr<platform::AnimatorController>& controller) {
    platform::EnsureRectTransform(root)->setSizeDelta(size);
    if (light) {
        auto* picture = root.AddComponent<platform::Image>();
        picture->setColor(*light);
        picture->setRaycastTarget(false);
    }
    return scenes::AddPooledAnimationEffect<EffectType>(root, controller);
}

// A falling copy's symbol view: a child "Symbol" of `size` whose picture catches no taps, its `ViewType`
// following `animator`.
template <typename ViewType>
void AddEliminationSymbolView(platform::SceneObject& root, platform::Vector2 size, platform::Animator* animator) {
    platform::SceneObject* view = root.CreateChild("Symbol");
    platform::EnsureRectTransform(*view)->setSizeDelta(size);
    view->AddComponent<platform::Image>()->setRaycastTarget(false);
    view->AddComponent<ViewType>()->animator = animator;
}

}  // namespace elimination

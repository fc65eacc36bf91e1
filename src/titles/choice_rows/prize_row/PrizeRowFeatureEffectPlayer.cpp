/*
 * Decides whether a spin result starts the title's feature step or goes straight to the _OnSkip
 * listeners, and turns two animation messages into flags for that step. Play only reads
 * _IsEffectIng and does not set it.
 */
#include "titles/choice_rows/prize_row/PrizeRowFeatureEffectPlayer.h"

#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotsMachine.h"
#include "titles/choice_rows/prize_row/PrizeRowData.h"

namespace SlotModule {

PrizeRowFeatureEffectPlayer::PrizeRowFeatureEffectPlayer() {
    RegisterMessage("ShootStart", [this] { ShootStart(); });
    RegisterMessage("StopFeatureEffect", [this] { StopFeatureEffect(); });
}

void PrizeRowFeatureEffectPlayer::Text() {
    if (GameProxy::IsExist()) Play(GameProxy::Instance()->SlotModule_Response());
}

void PrizeRowFeatureEffectPlayer::Play(Response response) {
    if (!response) {
        _OnSkip.Invoke(response);
        return;
    }
    // _OnSkip still carries the refused result, so the flow behind this step goes on.
    if (!prize_row::TakesResult(*response, _rank, _IsEffectIng)) {
        _OnSkip.Invoke(response);
        return;
    }
    // Cleared before the coroutine starts, so a skip left from the spin does not carry over into
    // the feature step.
    if (SlotsMachine::IsExist()) SlotsMachine::Instance()->Skip(false);
    StartCoroutine(_Play(std::move(response)));
}

void PrizeRowFeatureEffectPlayer::StopAnimation(int32_t Index) {
    if (!_EffectRoot) return;
    for (int32_t i = 0; i < _EffectRoot->childCount(); ++i) {
        platform::Transform* child = _EffectRoot->GetChild(i);
        if (!child) continue;
        auto* effect = child->sceneObject()->GetComponent<Effect>();
        // Children without an Effect, or with another Zorder, keep playing.
        if (!effect || effect->Zorder() != Index) continue;
        if (auto* animator = child->sceneObject()->GetComponent<platform::Animator>())
            animator->SetTrigger("Arrow_Exit_0");
    }
}

}  // namespace SlotModule

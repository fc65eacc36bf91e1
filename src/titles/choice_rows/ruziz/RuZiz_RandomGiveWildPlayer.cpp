/*
 * Hands out animation variants to wild effects from a shuffled list that lasts until ClearData.
 * Play draws the order when there is none, and GiveVariant sets the entry at CurrentEffectIndex on
 * the effect's animator.
 */
#include "titles/choice_rows/ruziz/RuZiz_RandomGiveWildPlayer.h"

#include <algorithm>

#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "titles/choice_rows/ruziz/RuZiz_Wild3ChangeRoot.h"

std::vector<int32_t> RuZiz_RandomGiveWildPlayer::RandomPermutation(std::vector<int32_t> values) {
    std::vector<int32_t> out;
    out.reserve(values.size());
    // Each draw removes its entry: from 4, 5, 6 a draw at index 1 yields 5 and leaves 4, 6.
    while (!values.empty()) {
        const auto at = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(values.size())));
        out.push_back(values[at]);
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return out;
}

void RuZiz_RandomGiveWildPlayer::Play(Effect* WildEffect) {
    _OnStart.Invoke();
    if (_RandomEffectIndex.empty() && !_EffectIndex.empty()) _RandomEffectIndex = RandomPermutation(_EffectIndex);
    if (WildEffect && CurrentEffectIndex < static_cast<int32_t>(_EffectIndex.size()))
        StartCoroutine(GiveVariant(WildEffect));
}

platform::Routine RuZiz_RandomGiveWildPlayer::GiveVariant(platform::Ref<Effect> effect) {
    const auto at = static_cast<size_t>(CurrentEffectIndex);
    if (effect && at < _RandomEffectIndex.size())
        if (auto* animator = effect->GetComponent<platform::Animator>())
            animator->SetInteger("WinCount", _RandomEffectIndex[at]);
    // Advances even when the effect has no animator, so that variant is used up.
    ++CurrentEffectIndex;
    co_await platform::NextFrame{};
}

void RuZiz_RandomGiveWildPlayer::FadeinPlayer(const std::string& effectName) {
    RuZiz_Wild3ChangeRoot::PlayFadein(*this, effectName, _FadeinEffectRoot.get(), _OnFadeinEffectStop);
}

void RuZiz_RandomGiveWildPlayer::ClearData() {
    // The empty list is what makes the next Play draw again, and the index must restart with it.
    _RandomEffectIndex.clear();
    CurrentEffectIndex = 0;
}

/*
 * Runs one coroutine per show: it spawns the hit effects, waits for them to stop, then books the
 * prizes and raises _OnStop. The list running_ ties these steps together: the show fills it, and
 * the stop listener of an effect takes its own entry out again. Without feature results no
 * coroutine starts and the response leaves through _OnPass.
 */
#include "slot/present/pay/ScatterPayResultsPlayer.h"

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/pay/KindOfKindEffect.h"
#include "slot/present/pay/PayCells.h"

namespace SlotModule {

void ScatterPayResultsPlayer::Play(Response response) {
    if (!response) return;
    _skipAnimation = PayMachineSkip();
    if (response->FeatureGameResult.empty()) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(ScatterShow(std::move(response)));
}

platform::Routine ScatterPayResultsPlayer::ScatterShow(Response response) {
    _OnPlay.Invoke(response);
    running_.clear();
    const auto window = PayWindowSymbols();
    const bool otherWins = !response->LinePayResults.empty() || IsKindOfKindId(response->KindOfKindResult.KindID);
    for (const auto& feature : response->FeatureGameResult) {
        // With _alwaysShowEffect a feature with a prize of 0 still shows its hits, but
        // _OnScatterWinPrize stays silent for it.
        if (feature.Prize <= 0 && !_alwaysShowEffect) continue;
        // a skipped spin with other wins leaves its scatters to them
        if (otherWins && _skipAnimation) continue;
        _OnFeatureRanks.Invoke(feature.LineSymbolRanks);
        for (int32_t cell : feature.Position) {
            SlotModule_Symbol* symbol = PaySymbolAt(window, cell);
            if (!symbol) continue;
            if (!_disregardRank && !PayIsScatter(symbol, _ScatterSymbolRank)) continue;
            if (_isSymbolImageEnable && SlotsMachine::IsExist())
                SlotsMachine::Instance()->SlotModule_SymbolTransparent(cell, true);
            Effect* effect = PaySpawn(symbol->HitEffectName(), symbol, _EffectRoot.get(), {}, true);
            _symbols.emplace_back(symbol);
            if (!effect) continue;
            if (auto* animated = dynamic_cast<AnimationEffect*>(effect)) animated->setBoost(_Speed);
            platform::Ref<Effect> ref(effect);
            running_.push_back(ref);
            // Registered before PlayEffect, so that a stop raised at once still takes the effect
            // out of running_ and the wait below can end.
            effect->OnStop().AddListener(this, [this, ref] {
                _OnEndDespawnPointEvent.Invoke();
                PayErase(running_, ref.get());
            });
            EffectPool::Instance()->PlayEffect(effect, _effectDelayTime, 0);
        }
        if (feature.Prize > 0) _OnScatterWinPrize.Invoke(feature.Prize);
    }
    co_await PayWaitEffects(running_, [] { return false; });
    if (_isSymbolImageEnable && SlotsMachine::IsExist())
        SlotsMachine::Instance()->SlotModule_AllSymbolTransparent(false);
    _symbols.clear();
    // Goes over the whole result again, including features the loop above left out: skipping drops
    // the show, not the prize.
    for (const auto& feature : response->FeatureGameResult) PayAddWin(response->CurrentScore, feature.Prize);
    _OnStop.Invoke(response);
}

}  // namespace SlotModule

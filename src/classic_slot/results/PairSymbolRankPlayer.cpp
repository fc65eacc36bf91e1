/*
 * Turns both halves of each pair into one rank, in two stages around a wait. Play copies the left
 * cells out of the response and starts _PlayPairHit, which starts the effects and changes the
 * screen symbols in one go, waits, and then writes the same rank into the response's window before
 * raising _OnStop.
 */
#include "classic_slot/results/PairSymbolRankPlayer.h"

#include <optional>

#include "classic_slot/bonus/ClickGameControl.h"
#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/Symbol.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "slot/core/SlotsMachine.h"

void PairSymbolRankPlayer::Play(std::shared_ptr<SlotsResponse> response) {
    if (!response) return;
    if (!response->BoyGirlIndices || response->BoyGirlIndices->empty()) {
        _OnPass.Invoke(response);
        return;
    }
    std::vector<int32_t> lefts = *response->BoyGirlIndices;
    _Coroutine = StartCoroutine(_PlayPairHit(std::move(response), std::move(lefts)));
}

platform::Routine PairSymbolRankPlayer::_PlayPairHit(std::shared_ptr<SlotsResponse> response,
                                                     std::vector<int32_t> lefts) {
    _PlayPairEffect.Invoke();
    const auto symbols = ClassicWindowSymbols();
    const int32_t rows = SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->WindowRowCount()) : 0;
    ClassicLiveEffects live;
    auto half = [this, &symbols, &live](int32_t cell, const std::string& effectName) {
        Symbol* symbol = ClassicCell(symbols, cell);
        if (!symbol) return;
        Effect* effect = nullptr;
        if (!effectName.empty() && EffectPool::IsExist())
            effect = EffectPool::Instance()->GetEffect(effectName, symbol->transform(),
                                                       _EffectRoot ? _EffectRoot.get() : symbol->transform());
        if (effect) {
            live.Track(effect, this);
            effect->Play();
        }
        // Stands outside the effect test, so a symbol changes even when no effect could be had.
        symbol->Rank(AfterChangeRank);
    };
    // a pair's right half is a reel on from its left one; a partner past what a cell number holds is none
    auto partner = [rows](int32_t left) { return AnswerValue::Sum(left, rows); };
    // With three rows, lefts 1 and 4 give right halves 4 and 7, then left halves 1 and 4; cell 4
    // belongs to both pairs and plays both effects.
    for (int32_t a : lefts)
        if (const std::optional<int32_t> right = partner(a)) half(*right, RightSymbolEffect);
    for (int32_t a : lefts) half(a, LeftSymbolEffect);
    co_await ClickBoundedWait([live] { return live.Empty(); }, _waitLimit, "the pairs' effects");
    // The range test drops partners past the window, and a cell in two pairs simply gets the same
    // rank twice.
    if (auto& window = response->WindowSymbolAndAttachementRanks) {
        for (int32_t a : lefts)
            for (const std::optional<int32_t> cell : {std::optional<int32_t>(a), partner(a)})
                if (cell && *cell >= 0 && static_cast<size_t>(*cell) < window->size())
                    (*window)[static_cast<size_t>(*cell)].Rank = AfterChangeRank;
    }
    _Coroutine = {};
    _OnStop.Invoke(response);
}

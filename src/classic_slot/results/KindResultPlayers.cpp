/*
 * Runs the N-of-a-kind step of a result: hit effects over the window, a card with the win's
 * caption, then the payment. The step starts only when the response carries its state flag;
 * otherwise the response is passed on at once. The card player works from the same response, but
 * by its prizes rather than its flags. The prize is added and the response handed on only after
 * the effects are gone and _IsStop is set.
 */
#include "classic_slot/results/KindResultPlayers.h"

#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/Symbol.h"
#include "classic_slot/results/KindOfKindEffect.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotsMachine.h"

void KindPayResultPlayerBase::Play(Response response) {
    const ProcessState flag = mixed_ ? ProcessState::MixedKindResult : ProcessState::AllOfAKindResult;
    if (!response || !response->HasState(flag)) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(StepRoutine(std::move(response)));
}

platform::Routine KindPayResultPlayerBase::StepRoutine(Response response) {
    SymbolRank rank{};
    double prize = 0;
    if (mixed_ && response->MixedKindPayResult) {
        rank = response->MixedKindPayResult->MixedKindPrize.SymbolRank;
        prize = response->MixedKindPayResult->MixedKindPrize.Prize;
    } else if (!mixed_ && response->AllOfAKindPayResult) {
        rank = response->AllOfAKindPayResult->AllOfAKindPrize.SymbolRank;
        prize = response->AllOfAKindPayResult->AllOfAKindPrize.Prize;
    }
    ClassicLiveEffects live;
    if (static_cast<int32_t>(rank) != 0) {
        const int32_t reels = SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->ReelCount()) : 0;
        // The symbols' ranks are not tested here: each one returned gets its own hit effect. A
        // symbol whose effect cannot be spawned is skipped and does not hold up the step.
        for (Symbol* symbol : ClassicWindowSymbols()) {
            Effect* effect = ClassicSpawnAt(symbol->HitEffectName(), symbol, _EffectRoot.get());
            if (!effect) continue;
            live.Track(effect, this);
            ClassicSetEffectInt(effect, "WinCount", reels);
            effect->Play();
        }
        // the end gate is the card's: without a listener for the card nothing would ever open it
        const bool cardAsked = _OnAllOfKindEffect.GetListenerCount() + _OnAllOfKindEffect.GetPersistentEventCount() > 0;
        // The gate has to be set before the card event is raised. A card that cannot be made ends
        // within that call, and closing the gate afterwards would wipe out that end and leave the
        // step waiting.
        _IsStop = !cardAsked;
        BeforePrize();
        _OnWinPrize.Invoke(prize);
        _OnAllOfKindEffect.Invoke(response);
        co_await platform::WaitUntil{[live] { return live.Empty(); }};
    }
    co_await platform::WaitUntil{[this] { return _IsStop; }};
    _Coroutine = {};
    // _OnWinPrize announced the amount earlier, but CurrentScore changes only here, after both
    // waits. The flag is cleared before _OnStop, so its listeners see the step as done.
    AnswerValue::Add<double>(response->CurrentScore, prize, "a round's win");
    response->RemoveState(mixed_ ? ProcessState::MixedKindResult : ProcessState::AllOfAKindResult);
    _OnStop.Invoke(response);
}

void AllOfKindEffectPlayer::Play(std::shared_ptr<SlotsResponse> response) {
    if (!response) return;
    // An all-of-a-kind prize goes first: 500 and 200 give that row's caption, 0 and 200 the mixed
    // row's, and 0 and 0 no card.
    const double allPrize = response->AllOfAKindPayResult ? response->AllOfAKindPayResult->AllOfAKindPrize.Prize : 0;
    const double mixedPrize = response->MixedKindPayResult ? response->MixedKindPayResult->MixedKindPrize.Prize : 0;
    if (allPrize == 0 && mixedPrize == 0) return;
    platform::SceneObject* object =
        GameObjectPool::IsExist() && _effectRoot
            ? GameObjectPool::Instance()->GetGameObject(_effectName, _effectRoot.get(), _effectRoot.get())
            : nullptr;
    KindOfKindEffect* card = object ? object->GetComponent<KindOfKindEffect>() : nullptr;
    if (!card) {
        // no card to end the step: it counts as ended now
        Stop();
        return;
    }
    if (card->_AudioSource) card->_AudioSource->setClip(_Clip);
    std::string key;
    if (_PayTableParameter) {
        if (allPrize != 0) {
            // The caption key comes from the first pay table row of the same rank, not from the
            // result itself; with no such row the caption stays empty.
            for (const auto& row : _PayTableParameter->AllOfAKindPrizes())
                if (row.SymbolRank == response->AllOfAKindPayResult->AllOfAKindPrize.SymbolRank) {
                    key = row.MultiLanguageKey;
                    break;
                }
        } else {
            for (const auto& row : _PayTableParameter->MixedKindPrizes())
                if (row.SymbolRank == response->MixedKindPayResult->MixedKindPrize.SymbolRank) {
                    key = row.MultiLanguageKey;
                    break;
                }
        }
    }
    // the row's text, its backslash-n pairs as line breaks
    card->KeyString = key.empty() ? std::string() : MultilanguageManager::GetMultiLanguageData(key);
    // Clip and caption must be in place by now, as the card sends its text during this call and
    // takes its showing time from the clip.
    card->Play();
    _Coroutine = {};
}

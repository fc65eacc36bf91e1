/*
 * Plays win effects for winning cells whose rank is in Ranks and removes those cells from the list
 * shared with the caller. Play collects the candidate cells and their drawing orders through
 * CheckList, then starts _Play, which keeps the winning ones and starts an effect for each. A
 * shared counter goes up per started effect and down as each one stops; when it is back to 0, the
 * routine clears its state and raises _OnStop. With no ranks set, Play raises _OnPass at once.
 */
#include "slot/present/win/ArrangementWinPlayer.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

void ArrangementWinPlayer::Start() {
    if (!SlotsMachine::IsExist()) return;
    WindowColumnCount = SlotsMachine::Instance()->SlotModule_WindowColumnCount();
    WindowRowCount = SlotsMachine::Instance()->SlotModule_WindowRowCount();
}

void ArrangementWinPlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response,
                                std::shared_ptr<std::vector<int32_t>> symbolList, bool isblack) {
    _isInState = true;
    // The list is shared, not copied, so the removals in _Play reach the caller.
    _SymbolsList = symbolList ? std::move(symbolList) : std::make_shared<std::vector<int32_t>>();
    if (Ranks.empty()) {
        _isInState = false;
        _OnPass.Invoke(response);
        return;
    }
    std::vector<SlotModule_Symbol*> symbols;
    if (SlotsMachine::IsExist()) symbols = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    std::vector<int32_t> rankPosList = CheckList(symbols);
    if (routine_.isRunning()) return;
    std::vector<platform::Ref<SlotModule_Symbol>> held(symbols.begin(), symbols.end());
    platform::Coroutine started = StartCoroutine(_Play(response, std::move(rankPosList), std::move(held), isblack));
    // A routine that has already finished is not stored, which also keeps a newer one that an
    // _OnStop listener may have started.
    if (started.isRunning()) routine_ = started;
}

// Numbers the cells of a listed rank, winning or not, column by column: with 3 rows, column 1, row
// 2 is position 5. The orders are appended to setSiblingPos in step with the returned positions,
// and _Play clears them when the showing ends.
std::vector<int32_t> ArrangementWinPlayer::CheckList(const std::vector<SlotModule_Symbol*>& symbols) {
    setSilbling = 0;
    std::vector<int32_t> out;
    uint32_t rows = WindowRowCount;
    uint32_t columns = WindowColumnCount;
    if ((rows == 0 || columns == 0) && SlotsMachine::IsExist()) {
        rows = SlotsMachine::Instance()->SlotModule_WindowRowCount();
        columns = SlotsMachine::Instance()->SlotModule_WindowColumnCount();
    }
    for (uint32_t c = 0; c < columns; ++c) {
        for (uint32_t w = 0; w < rows; ++w) {
            const size_t pos = static_cast<size_t>(c) * rows + w;
            const std::optional<int32_t> cell = AnswerValue::Fit<int32_t>(pos);
            if (!cell || pos >= symbols.size() || !symbols[pos]) continue;
            if (std::find(Ranks.begin(), Ranks.end(), symbols[pos]->Rank()) == Ranks.end()) continue;
            out.push_back(*cell);
            setSiblingPos.push_back(setSilbling);
            ++setSilbling;
        }
    }
    return out;
}

platform::Routine ArrangementWinPlayer::_Play(std::shared_ptr<SlotModule_SlotsResponse> response,
                                              std::vector<int32_t> rankPosList,
                                              std::vector<platform::Ref<SlotModule_Symbol>> symbols, bool isblack) {
    // Orders count candidates, not winners, so they can have gaps: candidates 1, 4 and 7 get 0, 1
    // and 2, and if only 1 and 7 win they draw at 0 and 2, or reversed at 2 and 0.
    if (!_IsSetSiblingEffect) std::reverse(setSiblingPos.begin(), setSiblingPos.end());
    std::vector<int32_t>& list = *_SymbolsList;
    for (size_t k = 0; k < rankPosList.size() && k < setSiblingPos.size(); ++k) {
        const int32_t pos = rankPosList[k];
        auto it = std::find(list.begin(), list.end(), pos);
        if (it == list.end()) continue;
        list.erase(it);
        if (static_cast<size_t>(pos) < symbols.size() && symbols[pos])
            PlayEffect(symbols[pos].get(), setSiblingPos[k], isblack);
    }
    if (_effectRoot) {
        for (AnimationEffect* e : _effectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>())
            e->transform()->SetSiblingIndex(e->Zorder());
    }
    // If no effect was started, the count is 0 and nothing holds the routine. Leave list alone
    // after this wait, since another Play may have replaced _SymbolsList.
    co_await platform::WaitUntil{[this] { return effectCount <= 0; }};
    setSiblingPos.clear();
    _isInState = false;
    // Cleared before the event, so that a listener can call Play again without being turned away
    // by the running check.
    routine_ = {};
    _OnStop.Invoke(response);
}

void ArrangementWinPlayer::PlayEffect(SlotModule_Symbol* symbol, int32_t order, bool isblack) {
    if (isblack) symbol->Black(false);
    if (!EffectPool::IsExist()) return;
    Effect* effect = EffectPool::Instance()->GetEffect(symbol->WinEffectName(), symbol->transform(), _effectRoot.get());
    // An effect the pool cannot give is not counted, so the showing still ends.
    if (!effect) return;
    platform::Ref<Effect> handle = effect;
    effect->OnStop().AddListener(this, [this, handle] {
        --effectCount;
        // Effects are pooled, so a listener left behind would lower the count again on a later
        // use.
        if (handle) handle->OnStop().RemoveAllListeners();
    });
    EffectPool::Instance()->PlayEffect(effect, _effectDelayTime, order);
    ++effectCount;
}

// Leaves the count and the state alone; _Play still finishes only when the stop listeners have
// brought the count down.
void ArrangementWinPlayer::StopAllEffect() {
    if (!_effectRoot) return;
    for (AnimationEffect* e : _effectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>()) e->End();
}

}  // namespace SlotModule

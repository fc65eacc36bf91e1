/*
 * Runs two coroutine stages over one spin result: the first announces a press count or a big win
 * and holds until the scene reports back, the second adds the entry's catches to per-cell counts
 * and plays an effect on the cells that need one. The two classes share no state here; a listener
 * has to carry the result from one to the other through the stop events. Each stage raises a wait
 * flag that EndWait lowers, and a wait that runs out of time is logged and the stage carries on,
 * so the stop event still comes.
 */
#include "titles/pick_wheel/RurivovUviv/RurivovUviv_PressStages.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"

namespace {

// Reads the first script entry whichever result entry is playing. A missing entry, missing key,
// null or unconvertible value all give -1, which listeners receive as the count.
int32_t RurivovPressCount(const SlotModule::SlotModule_SlotsResponse& r, const std::string& key) {
    if (r.SCRIPT_DATA_ST.empty()) return -1;
    const auto& sp = r.SCRIPT_DATA_ST.front().sp;
    auto it = sp.find(key);
    if (it == sp.end() || it->second.is_null()) return -1;
    return DimensionalArrayTool::ToInt32(it->second).value_or(-1);
}

// Points at the entry's own list, not a copy, so the result must outlive the pointer. Null means
// the entry carries no list.
const std::vector<int32_t>* RurivovEntrySymbols(const SlotModule::SlotModule_SlotsResponse& r) {
    const auto* entry = r.GetCurSCRIPT_DATA_ST();
    return entry && entry->symbol ? &*entry->symbol : nullptr;
}

}  // namespace

// ---- the stage check ----

double RurivovUviv_BonusGameTypeCheck::ScoreTimes(const SlotModule::SlotModule_SlotsResponse& r) {
    // Also keeps the divisions below from dividing by zero. With a bet of 10, line prizes of 300
    // and 200 give 50, which just reaches the default big prize threshold, while 490 gives 49 and
    // does not. A named kind prize of 600 gives 60 and the lines are ignored.
    if (r.Bet <= 0) return 0;
    if (r.KindOfKindResult.KindID >= 1) return r.KindOfKindResult.Prize / r.Bet;
    double lines = 0;
    for (const auto& line : r.LinePayResults) AnswerValue::Add<double>(lines, line.Prize, "a round's win");
    return lines / r.Bet;
}

void RurivovUviv_BonusGameTypeCheck::Play(const Response& response) {
    if (!response) return;
    StartCoroutine(_Play(response));
}

// The text is read only after the wait has ended, so it must still be valid then; the callers pass
// literals.
platform::Routine RurivovUviv_BonusGameTypeCheck::WaitFor(std::function<bool()> done, const char* what) {
    bool held = false;
    co_await SlotBoundedWait(std::move(done), _MaxWaitSeconds, &held);
    if (!held) Debug::LogError(std::string("RurivovUviv_BonusGameTypeCheck: ") + what + " did not come in time");
}

// The result is taken by value so that the coroutine shares ownership of it across its waits.
platform::Routine RurivovUviv_BonusGameTypeCheck::_Play(Response response) {
    _OnPlay.Invoke(response);
    if (response->DllIndex < 1) {
        _bigPrizeCheck = false;
        const int32_t count = RurivovPressCount(*response, _firstPressCountKey);
        // Raised before the event, so a listener that calls EndWait straight away is not
        // overwritten and the wait finds its condition already met.
        _wait = true;
        _OnClickCount.Invoke(count);
        co_await WaitFor([this] { return !_wait; }, "EndWait");
        _OnStop.Invoke(response);
        co_return;
    }
    const int32_t second = RurivovPressCount(*response, _secondPressCountKey);
    _wait = true;
    if (!response->FeatureGameResult.empty()) {
        // Restarted only when the entry has feature results; otherwise a sum not yet shown stays
        // for ShowPlayTimes.
        _playTimes = 0;
        for (const auto& f : response->FeatureGameResult)
            if (f.FeatureID == 2) AnswerValue::Add(_playTimes, f.PlayTimes, "the fishing game's plays");
    }
    const double times = ScoreTimes(*response);
    // A big prize replaces the press count: listeners get the win and the meter's starting value,
    // and the second count is not announced.
    if (times >= _bigPrizeTimes) {
        _bigPrizeCheck = true;
        _bigPrizePercent = _baseBigPrizePercent;
        _OnScoreTimes.Invoke(times);
        _OnBigPrizePercent.Invoke(_bigPrizePercent);
        if (_fishingAnimation) _fishingAnimation->SetActive(true);
    } else {
        _OnClickCount.Invoke(second);
    }
    if (const auto* symbols = RurivovEntrySymbols(*response);
        symbols && std::find(symbols->begin(), symbols->end(), _topSymbolId) != symbols->end())
        _OnTopSymbolEvnet.Invoke();
    co_await WaitFor([this] { return !_wait; }, "EndWait");
    if (_fishingAnimation) _fishingAnimation->SetActive(false);
    if (_bigPrizeCheck && _gettingAnimation) {
        _gettingAnimation->SetActive(true);
        // The predicate holds its own reference, and a destroyed object ends the wait just as a
        // hidden one does.
        platform::Ref<platform::SceneObject> getting = _gettingAnimation;
        co_await WaitFor([getting] { return !getting || !getting->activeSelf(); }, "the getting animation's end");
    }
    _OnStop.Invoke(response);
}

void RurivovUviv_BonusGameTypeCheck::CheckBigPrizeShow() {
    // With the defaults the meter goes from 40 to 90 in five calls, and a sixth does nothing.
    if (!_bigPrizeCheck || _bigPrizePercent >= _maxBigPrizePercent) return;
    _bigPrizePercent += 10;
    _OnBigPrizePercent.Invoke(_bigPrizePercent);
}

void RurivovUviv_BonusGameTypeCheck::ShowPlayTimes() {
    if (_playTimes <= 0) return;
    _OnPlayTimes.Invoke(_playTimes);
    // Cleared once announced, so a repeated call stays silent until a new entry brings plays.
    _playTimes = 0;
}

// ---- the catch display ----

void RurivovUviv_GetPlayer::Start() {
    _symbolsState.assign(_symbolImages.size(), 0);
}

void RurivovUviv_GetPlayer::CountCatches(std::vector<int32_t>& state, const std::vector<int32_t>& symbols) {
    for (size_t i = 0; i < symbols.size() && i < state.size(); ++i)
        if (symbols[i] != kNoFish) ++state[i];
}

RurivovUviv_GetPlayer::CellShow RurivovUviv_GetPlayer::ShowOf(int32_t count, int32_t id) {
    if (count == 0) return CellShow::NoFish;
    // a count of 1 after an entry without a fish there is a fish caught earlier: the cell keeps it (its
    // id 255 has no symbol, and would blank the cell that a later line win plays)
    return count == 1 && id != kNoFish ? CellShow::FirstFish : CellShow::Kept;
}

void RurivovUviv_GetPlayer::Play(const Response& response) {
    if (!response) return;
    StartCoroutine(_Play(response));
}

platform::Routine RurivovUviv_GetPlayer::_Play(Response response) {
    _wait = _waitBeforePlay;
    _OnWaitBeforePlay.Invoke(response);
    bool held = false;
    co_await SlotBoundedWait([this] { return !_wait; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("RurivovUviv_GetPlayer: EndWait did not come in time");
    _OnPlay.Invoke(response);
    auto* machine = SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
    const auto window = machine ? machine->SlotModule_GetWindowSymbols() : std::vector<SlotModule_Symbol*>{};
    // Must come before the counting, which ignores cells beyond the state's size. It only grows,
    // so counts from earlier entries survive.
    if (_symbolsState.size() < window.size()) _symbolsState.resize(window.size(), 0);
    const auto* symbols = RurivovEntrySymbols(*response);
    if (symbols) CountCatches(_symbolsState, *symbols);
    const auto* ranks = RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->_SymbolRankParameter.get() : nullptr;
    // Shared with the effects' stop listeners, which can still fire after a timed-out wait has let
    // the coroutine finish.
    auto count = std::make_shared<int32_t>(0);
    for (size_t i = 0; i < window.size(); ++i) {
        SlotModule_Symbol* symbol = window[i];
        if (!symbol || i >= _symbolsState.size()) continue;
        std::string effectName;
        // Without a list, or past its end, a cell counts as having no fish in this entry.
        const int32_t id = symbols && i < symbols->size() ? (*symbols)[i] : kNoFish;
        const CellShow show = ShowOf(_symbolsState[i], id);
        if (show == CellShow::FirstFish) {
            symbol->Rank(ranks ? ranks->RankOf(id) : SlotModule::SlotModule_SymbolRank{});
            if (i < _symbolImages.size() && _symbolImages[i]) _symbolImages[i]->sceneObject()->SetActive(true);
            effectName = symbol->WinEffectName();
        } else if (show == CellShow::NoFish) {
            effectName = _noFishEffectName;
        }
        // A kept cell leaves the name empty and so gets no effect.
        if (effectName.empty() || !EffectPool::IsExist()) continue;
        Effect* effect = _effectRoot
                             ? EffectPool::Instance()->GetEffect(effectName, symbol->transform(), _effectRoot.get())
                             : EffectPool::Instance()->GetEffect(effectName, {}, {}, symbol->transform());
        if (!effect) continue;
        // Counted and listened to before it plays, so an effect that stops during Play is still
        // balanced. If none was started, the wait below has nothing to wait for.
        ++*count;
        effect->_OnStop.AddListener([count] { --*count; });
        effect->Play();
    }
    held = false;
    co_await SlotBoundedWait([count] { return *count < 1; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("RurivovUviv_GetPlayer: the catch effects did not end in time");
    _OnStop.Invoke(response);
}

void RurivovUviv_GetPlayer::ResetState() {
    if (SlotsMachine::IsExist())
        for (auto* symbol : SlotsMachine::Instance()->SlotModule_GetWindowSymbols())
            if (symbol) symbol->Rank(SlotModule::SlotModule_SymbolRank{});
    for (auto& image : _symbolImages)
        if (image) image->sceneObject()->SetActive(false);
    // Counts build up over successive Play calls, so without this reset a cell caught earlier
    // would stay kept and its next fish would not show as a first one.
    std::fill(_symbolsState.begin(), _symbolsState.end(), 0);
}

/*
 * Decides how a click bonus goes on after each pick, and passes the spin response through its
 * start, play and end events. CheckGame asks NextState for the next step from the record and the
 * rules, and StateRoutine waits the matching time before raising the event. ClickGameController
 * works on a copy of the response, holding back the window symbols at the start and restoring them
 * when it finishes. BonusGameFinish plays the closing effect and waits, within a limit, for IsStop
 * to be set.
 */
#include "classic_slot/bonus/ClickGameControl.h"

#include <algorithm>

#include "classic_slot/bonus/BonusGameNewProxy.h"
#include "classic_slot/bonus/BonusGameProxy.h"
#include "foundation/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"

// Waits until done() is true or the time is up, and logs only in the second case. The condition is
// tested before the clock, so finishing on the deadline itself does not count as late. An empty
// done waits out the full time. The arguments are taken by value because the coroutine outlives
// the call.
platform::Routine ClickBoundedWait(std::function<bool()> done, float seconds, std::string what) {
    const double until = platform::Time::time() + seconds;
    bool late = false;
    co_await platform::WaitUntil{[&done, &late, until] {
        if (done && done()) return true;
        late = platform::Time::time() >= until;
        return late;
    }};
    if (late) Debug::LogError(what + ": no end after " + std::to_string(seconds) + " s, going on");
}

// ---- the parameter ----

const ItemIdentity* ClickGameParameter::GetItemIdentity(int32_t index) const {
    // Matches on _Index, not on list position; with duplicates the first one wins.
    for (const auto& identity : _itemIdentity)
        if (identity._Index == index) return &identity;
    return nullptr;
}

// ---- the rules ----

void ClickGameControl::Init() {
    // Gives a zero counter to each identity whose _Index lies between 0 and the list size minus 1.
    // Three identities numbered 0, 1 and 5 get counters for 0 and 1 only, and UpdateData ignores
    // results without a counter.
    _OnInit.Invoke();
    _resultCollectDic.clear();
    if (!_clickGameParameter) return;
    for (int32_t i = 0; i < static_cast<int32_t>(_clickGameParameter->_itemIdentity.size()); ++i)
        if (const ItemIdentity* identity = _clickGameParameter->GetItemIdentity(i))
            _resultCollectDic[identity->_Index] = 0;
}

void ClickGameControl::UpdateData(int32_t result) {
    auto it = _resultCollectDic.find(result);
    if (it != _resultCollectDic.end()) ++it->second;
}

// Turns the key into text, maps that to a symbol rank and returns the first identity with the
// rank. Without _symbolRankParameter the default rank is searched for instead.
const ItemIdentity* ClickGameControl::GetItemIdentity(int32_t key) const {
    if (!_clickGameParameter) return nullptr;
    const SymbolRank rank = _symbolRankParameter ? _symbolRankParameter->RankOf(std::to_string(key)) : SymbolRank{};
    for (const auto& identity : _clickGameParameter->_itemIdentity)
        if (identity._Rank == rank) return &identity;
    return nullptr;
}

// True when any single result has been collected often enough; counts of different results are not
// added up. Callers must rule out a limit of -1 first, because any count would reach it.
bool ClickGameControl::CheckMaxCollectCount() const {
    if (!_clickGameParameter) return false;
    int32_t most = 0;
    for (const auto& [index, count] : _resultCollectDic) most = std::max(most, count);
    return !_resultCollectDic.empty() && most >= _clickGameParameter->_rule._FinishCollectCount;
}

void ClickGameControl::asdasdas() {
    if (test) test->setRaycastTarget(false);
}

std::optional<ClickGameControl::ProcessState> ClickGameControl::NextState() const {
    const auto* record =
        BonusGameNewProxy::IsExist() ? BonusGameNewProxy::Instance()->GetBonusGameData<ClickSelectBonusGameData>()
                                     : nullptr;
    if (!record) return std::nullopt;
    const int32_t k = record->nowGameIndex;
    // the pick before revealed an exit: the game ends whatever the other rules say
    if (k >= 1 && static_cast<size_t>(k - 1) < record->data.size()) {
        const ItemIdentity* previous = GetItemIdentity(record->data[static_cast<size_t>(k - 1)].result);
        if (previous && previous->_Reflection.Type == ReflectionType::Exit) return ProcessState::FinishGame;
    }
    const BonusRules rule = _clickGameParameter ? _clickGameParameter->_rule : BonusRules{};
    ProcessState state = ProcessState::PlayNewRound;
    // With 3 picks per round, k = 0 and 3 open a new round while 1, 2 and 4 continue one. A value
    // of 0 keeps everything after the first pick in the same round and is tested before the
    // modulo, which would divide by zero. With -1 each pick is a new round.
    if (k != 0 && rule._PerRoundTimes != -1 && (rule._PerRoundTimes == 0 || k % rule._PerRoundTimes != 0))
        state = ProcessState::PlaySameRound;
    // These limits come after the round choice so that they override it; -1 switches either one
    // off.
    if (rule._PerGameMaxTimes != -1 && k + 1 >= rule._PerGameMaxTimes)
        state = ProcessState::FinishGame;
    else if (rule._FinishCollectCount != -1 && CheckMaxCollectCount())
        state = ProcessState::FinishGame;
    return state;
}

void ClickGameControl::CheckGame(std::shared_ptr<SlotsResponse> response) {
    const std::optional<ProcessState> state = NextState();
    // Without a click-select record no routine starts and no event is raised.
    if (!state) return;
    _Coroutine = StartCoroutine(StateRoutine(*state, std::move(response)));
}

platform::Routine ClickGameControl::StateRoutine(ProcessState state, std::shared_ptr<SlotsResponse> response) {
    switch (state) {
        case ProcessState::PlayNewRound:
            co_await platform::WaitForSeconds{_NewRoundWaitTime};
            // The handle is cleared before the event in each branch. A listener may call CheckGame
            // again, and clearing afterwards would wipe the handle of the routine it had just
            // started.
            _Coroutine = {};
            _OnPlayNextRound.Invoke(response);
            break;
        case ProcessState::PlaySameRound:
            co_await platform::WaitForSeconds{_SameRoundWaitTime};
            _Coroutine = {};
            _OnPlaySameRound.Invoke(response);
            break;
        case ProcessState::FinishGame:
            co_await platform::WaitForSeconds{_FinishGameWaitTime};
            _Coroutine = {};
            _OnEnd.Invoke(response);
            break;
    }
}

// ---- the controller ----

void ClickGameController::Initialize() {
    // Works on a new SlotsResponse, so blanking the window symbols below does not alter the one
    // GameProxy holds. The saved ranks return when the bonus finishes.
    auto response =
        std::make_shared<SlotsResponse>(GameProxy::IsExist() ? GameProxy::Instance()->Response() : SlotsResponse{});
    _symbolAndAttachementRankTemp = response->WindowSymbolAndAttachementRanks;
    response->WindowSymbolAndAttachementRanks = std::vector<SymbolAndAttachementRank>{};
    if (_chipPoolFrameText && response->CurrentScore <= 0) _chipPoolFrameText->setText("GOOD LUCK!");
    _Coroutine = StartCoroutine(PlayStep(std::move(response)));
    // Must stay after StartCoroutine: PlayStep has no wait and reads _PlayTime as it runs, so
    // counting first would turn the first play into a finish.
    ++_PlayTime;
}

// Shares its counter with Initialize, so once Initialize has run, a call here takes the finishing
// path.
void ClickGameController::Play(std::shared_ptr<SlotsResponse> response) {
    _Coroutine = StartCoroutine(PlayStep(std::move(response)));
    ++_PlayTime;
}

platform::Routine ClickGameController::PlayStep(std::shared_ptr<SlotsResponse> response) {
    // read before the count grows: the first play starts the bonus, every later one ends it
    if (_PlayTime == 0) {
        _OnNext.Invoke(response);
    } else if (_PlayTime > 0) {
        if (response) response->WindowSymbolAndAttachementRanks = _symbolAndAttachementRankTemp;
        _OnFinish.Invoke(response);
    }
    co_return;
}

// Play2, PlayEnd and StartPlay raise their event directly and leave _PlayTime alone, so they do
// not affect which path Play takes.
void ClickGameController::Play2(std::shared_ptr<SlotsResponse> response) {
    _Coroutine = StartCoroutine(Raise(&_OnNext, std::move(response), false));
}

void ClickGameController::PlayEnd(std::shared_ptr<SlotsResponse> response) {
    _Coroutine = StartCoroutine(Raise(&_OnFinish, std::move(response), true));
}

void ClickGameController::StartPlay() {
    auto response =
        std::make_shared<SlotsResponse>(GameProxy::IsExist() ? GameProxy::Instance()->Response() : SlotsResponse{});
    _Coroutine = StartCoroutine(Raise(&_OnStartPlay, std::move(response), false));
}

// The event pointer must be valid, as it is not checked. With restore set, the ranks come from
// what Initialize saved, so PlayEnd relies on Initialize having run.
platform::Routine ClickGameController::Raise(SlotsResponseEvent* event, std::shared_ptr<SlotsResponse> response,
                                             bool restore) {
    if (restore && response) response->WindowSymbolAndAttachementRanks = _symbolAndAttachementRankTemp;
    event->Invoke(response);
    co_return;
}

// ---- the end step ----

void BonusGameFinish::Play() {
    // Cleared before the routine starts; a true left from an earlier run would end the wait at
    // once.
    IsStop = false;
    _Coroutine = StartCoroutine(FinishRoutine());
}

platform::Routine BonusGameFinish::FinishRoutine() {
    _OnAudio.Invoke();
    // The kind is fixed before the delay, 0 if either bonus proxy exists and 1 if neither does.
    // The total is read after it, so score changes during the delay are included.
    const int32_t kind = BonusGameProxy::IsExist() || BonusGameNewProxy::IsExist() ? 0 : 1;
    co_await platform::WaitForSeconds{_duration};
    const double total = GameProxy::IsExist() ? GameProxy::Instance()->Response().TotalScore : 0;
    _OnPlayEffect.Invoke(total, kind);
    // If IsStop is never set, the wait gives up after _stopLimit seconds and logs it, so _OnFinish
    // is still raised.
    co_await ClickBoundedWait([this] { return IsStop; }, _stopLimit, "the bonus end");
    _Coroutine = {};
    _OnFinish.Invoke();
}

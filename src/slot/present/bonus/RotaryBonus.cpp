/*
 * Plays a bonus total as a chain of one-reel spins, and separately pays out one round by its outer
 * symbol. Init turns the record into a list of multiples and a parallel list of symbols, then
 * starts the first spin; after that the caller drives the chain, asking for the prize of the
 * current spin before moving to the next. The index shared by both lists is what links a landed
 * symbol to its prize. The pay player is a coroutine that raises its events, holds for a release,
 * and only then books the round.
 */
#include "slot/present/bonus/RotaryBonus.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/bonus/WheelGame.h"

namespace {

constexpr int32_t kRotaryBonusStartRoll = 64;

}  // namespace

// ---- the rotary spins ----

std::vector<int32_t> BonusRotarySlotManager::DrawScoreTimes(int32_t n, platform::RandomStream& random) const {
    std::vector<int32_t> drawn;
    // A result number outside the table gives an empty list, which leaves Init with the exit spin
    // alone.
    if (n < 0 || static_cast<size_t>(n) >= _resultScoreTimes.size()) return drawn;
    int64_t left = _resultScoreTimes[static_cast<size_t>(n)];
    while (left > 0) {
        // only the entries that fit what is left are drawn, uniformly among them
        std::vector<int32_t> fitting;
        // Entries of 0 or less must stay out, or the remainder would never shrink and the loop
        // would not end. With a total of 10 and entries 1, 2 and 5, drawing 5, 2, 2 leaves 1, and
        // then only 1 fits. An entry of 1 guarantees that every positive total is reached.
        for (int32_t m : _scoreTimes)
            if (m > 0 && m <= left) fitting.push_back(m);
        if (fitting.empty()) {
            Debug::LogError("BonusRotarySlotManager: no multiple finishes the total; the spins stop short of it");
            break;
        }
        const int32_t m = fitting[static_cast<size_t>(random.Range(0, static_cast<int32_t>(fitting.size())))];
        drawn.push_back(m);
        left -= m;
    }
    return drawn;
}

void BonusRotarySlotManager::Init(BonusResponse record) {
    if (!record) return;
    _response = record;
    // NextResult advances before it reads, so -1 makes the first spin use entry 0.
    _currentIndex = -1;
    // Result 0 is the fallback when there is no inner symbol, no table, no matching row, or a key
    // that does not parse as a number.
    int32_t n = 0;
    const auto& inner = record->WheelResultData.InnerObj;
    if (!inner.empty() && _innerObjSymbolRankParameter) {
        for (const auto& row : _innerObjSymbolRankParameter->_ServerSymbolRank)
            if (row.Rank == inner.front()) {
                try {
                    n = std::stoi(row.KeyString);
                } catch (const std::exception&) {
                    n = 0;
                }
                break;
            }
    }
    _showScoreTimes = DrawScoreTimes(n, random_);
    _symbolRanks.clear();
    for (int32_t m : _showScoreTimes)
        _symbolRanks.push_back(_slotSymbolRankParameter ? _slotSymbolRankParameter->RankOf(m)
                                                        : SlotModule::SlotModule_SymbolRank{});
    // This makes the symbol list one longer than the multiples, so the last index has a symbol but
    // no prize.
    _symbolRanks.push_back(SlotModule::SlotModule_SymbolRank::Exit);
    // The first spin is raised before Init returns, so listeners have to be attached beforehand.
    NextResult(record);
}

void BonusRotarySlotManager::NextResult(const BonusResponse& record) {
    ++_currentIndex;
    if (_currentIndex >= static_cast<int32_t>(_symbolRanks.size())) {
        _OnFinish.Invoke(record);
        return;
    }
    auto spin = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    SlotModule::SCRIPT_DATA_ST entry;
    entry.scheme = {kRotaryBonusStartRoll};
    spin->SCRIPT_DATA_ST.push_back(std::move(entry));
    spin->DllIndex = 0;
    spin->WindowSymbolAndAttachementRanks = {{_symbolRanks[static_cast<size_t>(_currentIndex)], {}}};
    // the bonus's reel (else the machine's first) lands on this spin's symbol
    if (_reel) {
        SlotModule::SetStartRollReel(*_reel, spin->WindowSymbolAndAttachementRanks[0]);
    } else {
        SlotModule::SetStartRollReel(0, spin->WindowSymbolAndAttachementRanks[0]);
    }
    _OnSlotSpin.Invoke(spin);
    _OnPlay.Invoke(record);
}

void BonusRotarySlotManager::ShowScoreTimes() {
    // On the exit spin the index equals the number of multiples, so no prize is raised. Otherwise
    // a bet of 100 and a multiple of 5 give 500.
    if (_currentIndex < 0 || _currentIndex >= static_cast<int32_t>(_showScoreTimes.size()) || !_response) return;
    _OnPrize.Invoke(_response->Bet * _showScoreTimes[static_cast<size_t>(_currentIndex)]);
}

#ifdef GLIX_TESTER_TOOLS
void BonusRotarySlotManager::Test() {
    if (_resultScoreTimes.empty()) return;
    _showScoreTimes = DrawScoreTimes(random_.Range(0, static_cast<int32_t>(_resultScoreTimes.size())), random_);
}
#endif

// ---- the rotary pay ----

void RotaryPayResultPlayer::Play(BonusResponse record) {
    if (!record) return;
    // A new round replaces one still being held; the replaced round neither books its win nor
    // raises _OnStop.
    StopCoroutine(running_);
    running_ = StartCoroutine(Run(std::move(record)));
}

platform::Routine RotaryPayResultPlayer::Run(BonusResponse record) {
    _OnPlay.Invoke(record);
    // The reference stays valid across the wait because the coroutine holds its own shared pointer
    // to the record.
    const auto& round = record->WheelResultData;
    if (round.OuterObj == SlotModule::SlotModule_SymbolRank::Exit) {
        _OnExit.Invoke(record);
    } else if (round.OuterObj == SlotModule::SlotModule_SymbolRank::Lucky) {
        _OnLucky.Invoke(record);
    } else {
        _OnWin.Invoke(record);
        _OnPrize.Invoke(static_cast<double>(round.Win));
    }
    // The flag is set after the events above, so EndWait has to come once their listeners have
    // returned.
    _wait = true;
    bool held = false;
    co_await SlotBoundedWait([this] { return !_wait; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("RotaryPayResultPlayer: nothing ended the wait");
    _wait = false;
    if (GameProxy::IsExist()) GameProxy::Instance()->BonusGameCurrentCount(round.Times);
    AnswerValue::Add<double>(record->CurrentScore, static_cast<double>(round.Win), "a total score");
    // The handle is cleared before _OnStop so that a listener may call Play for the next round
    // without stopping the coroutine it is called from.
    running_ = {};
    _OnStop.Invoke(record);
}

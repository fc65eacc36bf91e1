/*
 * Steers the playback with one coroutine, Sequence, which raises an event to start a step and then
 * polls a flag that the step sets when it is over. The rounds come from JackAdventureServerData,
 * so the answer has to be stored there before Play. _running marks a live sequence: Play restarts
 * it, StopCoro breaks it off. The balance counters are driven apart from it, by SetPlayerCredit
 * and SkipScorePlayer.
 */
#include "events/boards/ticket_games/JackAdventureGamePlayer.h"

#include <algorithm>
#include <string>

#include "events/boards/ticket_games/JackAdventurePayResults.h"
#include "events/boards/ticket_games/JackAdventureReels.h"
#include "events/boards/ticket_games/JackAdventureUI.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/DoubleCounter.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"

namespace {

const JackAdventureWheelGameParameter* JackAdventureGamePlayerParameter() {
    return JackAdventureGameProxy::IsExist() ? JackAdventureGameProxy::Instance()->_WheelGameParameter.get() : nullptr;
}

// The first entry with the rank wins. Without a table or a match the listeners of _OnMarySpWin get
// -1 in place of a cell.
int32_t JackAdventureGamePlayerGridOf(JackRank rank) {
    if (const auto* p = JackAdventureGamePlayerParameter())
        for (const auto& entry : p->IndexAndPosition())
            if (entry._rank == rank) return entry._GridIndex;
    return -1;
}

// An empty list counts as all zero, so a round that carries no positions also takes the pause
// before the next round.
bool JackAdventureGamePlayerAllZero(const std::vector<int32_t>& v) {
    return std::all_of(v.begin(), v.end(), [](int32_t x) { return x == 0; });
}

}  // namespace

void JackAdventureGamePlayer::Start() {
    _OnAwake.Invoke();
    if (_JackAdventure_Reel.empty())
        for (auto* reel : sceneObject()->GetComponentsInChildren<JackAdventure_Reel>())
            _JackAdventure_Reel.emplace_back(reel);
    SlotInitialize();
}

// Reads _InitialRank as one flat list: the top symbols first, the window from index C, the bottom
// symbols in the last L entries. With 3 reels, C = 3 and 9 ranks, reel 1 takes index 4 for the
// window, 1 for the top and 9 - 3 + 1 = 7 for the bottom.
void JackAdventureGamePlayer::SlotInitialize() {
    if (_InitialRank.empty()) return;
    const int32_t L = static_cast<int32_t>(_JackAdventure_Reel.size());
    const int32_t N = static_cast<int32_t>(_InitialRank.size());
    const auto* machine =
        JackAdventureGameProxy::IsExist() ? JackAdventureGameProxy::Instance()->_SlotsMachineParameter.get() : nullptr;
    const int32_t C = machine ? static_cast<int32_t>(machine->ReelCount()) : L;
    const int32_t S = machine ? static_cast<int32_t>(machine->ReelSymbolCount()) : 1;
    for (int32_t i = 0; i < L; ++i) {
        auto& reel = _JackAdventure_Reel[static_cast<size_t>(i)];
        const int32_t window = C + i, top = i, bottom = N - L + i;
        if (!reel || window >= N || bottom < 0 || bottom >= N) continue;
        // At least one slot exists, even for a symbol count of 0, so that ranks[0] can be set;
        // further slots keep the default rank.
        std::vector<JackRank> ranks(static_cast<size_t>(std::max(S, 1)), JackRank{});
        ranks[0] = _InitialRank[static_cast<size_t>(window)];
        reel->Initialize(ranks, S, _InitialRank[static_cast<size_t>(top)], _InitialRank[static_cast<size_t>(bottom)]);
    }
}

void JackAdventureGamePlayer::SetTopSymbol() {
    const auto* p = JackAdventureGamePlayerParameter();
    if (!p) return;
    std::vector<const JackAdventureSymbolIdentities*> pool;
    for (const auto& id : p->SymbolIdentities())
        if (id._rank != JackRank::ScatterA && id._rank != JackRank::ScatterB) pool.push_back(&id);
    if (pool.empty()) return;
    for (auto& reel : _JackAdventure_Reel)
        if (reel) reel->TopSymbol({pool[platform::Random::Range(0, static_cast<int32_t>(pool.size()))]->_NormalSprite});
}

// StopAllCoroutines is needed here, not a stop of _sequence alone: Sequence starts WinAudio as a
// coroutine of its own, which would go on sounding into the new series.
void JackAdventureGamePlayer::Play() {
    if (_running) StopAllCoroutines();
    _running = true;
    _sequence = StartCoroutine(Sequence());
}

// Breaks off without raising _OnStop, _OnNormalStop or _OnAutoStop, and leaves _FreeSpinTotalTimes
// as it stands; the next Sequence sets it back to 0.
void JackAdventureGamePlayer::StopCoro() {
    if (!_running) return;
    StopAllCoroutines();
    _running = false;
    _sequence = {};
}

void JackAdventureGamePlayer::SetPlayerCredit(float delayTime) {
    if (_OnPlayerGold) _OnPlayerGold->Duration(delayTime);
    if (_OnPlayerTicket) _OnPlayerTicket->Duration(delayTime);
    if (!JackAdventureServerData::IsExist()) return;
    const JackAdventurePlayerInfoData& info = JackAdventureServerData::Instance()->PlayerInfo();
    if (info.gold) _OnPlayerGoldEvent.Invoke(*info.gold);
    if (info.diamond) _OnPlayerTicketEvent.Invoke(*info.diamond);
}

void JackAdventureGamePlayer::SkipScorePlayer() {
    if (_OnPlayerGold) _OnPlayerGold->Stop();
    if (_OnPlayerTicket) _OnPlayerTicket->Stop();
}

// Checks once a frame and returns without waiting if the flag is already set. The flag and the
// step name are used after a suspension, so both must outlive the wait.
platform::Routine JackAdventureGamePlayer::WaitFlag(bool* flag, const char* step) {
    float waited = 0;
    while (!*flag && waited < _StepLimit) {
        co_await platform::NextFrame{};
        waited += platform::Time::deltaTime();
    }
    if (!*flag) Debug::LogError(std::string("[JackAdventure] no end of the ") + step + " within its time");
}

// Started without co_await, so it sounds beside the steps. With the defaults it fires about 0.2,
// 0.4 and 0.6 seconds after its start, the last one after the 0.5 second wait of
// _ToWinSpObjTimeDelay.
platform::Routine JackAdventureGamePlayer::WinAudio() {
    for (int32_t k = 0; k < _MaryWinAudioTimes; ++k) {
        co_await platform::WaitForSeconds{_MaryWinAudioTimeDelay};
        _OnMarySpWinAudio.Invoke();
    }
}

platform::Routine JackAdventureGamePlayer::FreeGameAward(int32_t round) {
    const JackAdventureTicketData* r = JackAdventureServerData::Instance()->Round(round);
    StartCoroutine(WinAudio());
    _OnMarySpWin.Invoke(JackAdventureGamePlayerGridOf(JackRank::ScatterA));
    co_await platform::WaitForSeconds{_ToWinSpObjTimeDelay};
    if (_FreeSpinTotalTimes < 1 && JackAdventureUIController::IsExist())
        JackAdventureUIController::Instance()->FreeSpinStart();
    // fgTotal replaces the count and is not added to it: with 2 spins left and an fgTotal of 7 the
    // display goes to 7.
    _FreeSpinTotalTimes = r ? r->fgTotal : 0;
    _OnFreeSpinPlayAdd.Invoke(_FreeSpinTotalTimes);
    co_await platform::WaitForSeconds{_FreeSpinAddTimeDelay};
}

platform::Routine JackAdventureGamePlayer::Sequence() {
    _OnStart.Invoke();
    _FreeSpinTotalTimes = 0;
    const int32_t R = JackAdventureServerData::IsExist()
                          ? static_cast<int32_t>(JackAdventureServerData::Instance()->Datas().size())
                          : 0;
    // A missing pay player must not stall the series: the steps below that would call it set their
    // stop flag themselves.
    JackAdventurePayResultPlayer* pay =
        JackAdventurePayResultPlayer::IsExist() ? JackAdventurePayResultPlayer::Instance() : nullptr;
    bool anyFreeGame = false;
    for (int32_t i = 0; i < R; ++i) {
        // the record is read afresh each round: a copy keeps the round while the steps run
        const JackAdventureTicketData round = *JackAdventureServerData::Instance()->Round(i);
        anyFreeGame = anyFreeGame || round.fgFlag;
        _OnJackReset.Invoke();
        if (round.spIndex >= 0) {
            co_await platform::WaitForSeconds{_PayResultToSpTimeDelay};
            StartCoroutine(WinAudio());
            _OnMarySpWin.Invoke(JackAdventureGamePlayerGridOf(JackRank::ScatterB));
            co_await platform::WaitForSeconds{_ToWinSpObjTimeDelay};
            // The flags are cleared before _OnMarySpin. Clearing them afterwards could wipe a
            // report made during the event and hold the series for the full _StepLimit.
            _isOuterMaryStop = false;
            _isPayResultStop = false;
            _OnMarySpin.Invoke(i, true);
            co_await WaitFlag(&_isOuterMaryStop, "train run");
            co_await platform::WaitForSeconds{_SpinToPayResultTimeDelay};
            if (pay)
                pay->TrainPlay(i);
            else
                _isPayResultStop = true;
            co_await WaitFlag(&_isPayResultStop, "train result");
            _OnPayResultStop.Invoke();
            if (round.fgFlag) {
                _OnJackReset.Invoke();
                co_await FreeGameAward(i);
            }
            if (i < R - 1 && JackAdventureGamePlayerAllZero(round.spPos))
                co_await platform::WaitForSeconds{_ToDataTimeDelay};
            continue;
        }
        // The spin is taken off as the round begins: after an award of 5, the next wheel round
        // shows 4. Train rounds use up none.
        if (_FreeSpinTotalTimes > 0) {
            --_FreeSpinTotalTimes;
            _OnFreeSpinPlayAdd.Invoke(_FreeSpinTotalTimes);
        }
        _isInnerStop = false;
        _isOuterMaryStop = false;
        _isPayResultStop = false;
        SetTopSymbol();
        _OnSpin.Invoke(i);
        _OnMarySpin.Invoke(i, false);
        // Reels and lamps are started together but waited for in turn, so that the all-same result
        // comes before the wheel result. If the lamps have stopped meanwhile, their wait returns
        // at once.
        co_await WaitFlag(&_isInnerStop, "inner reels");
        if (round.isCommon) {
            _isCommonResultStop = false;
            if (pay)
                pay->CommonPlay(i);
            else
                _isCommonResultStop = true;
            co_await WaitFlag(&_isCommonResultStop, "all-same result");
        }
        co_await WaitFlag(&_isOuterMaryStop, "lamp run");
        if (round.outerWinGold >= 1 || round.outerWinDiamond >= 1)
            co_await platform::WaitForSeconds{_SpinToPayResultTimeDelay};
        if (pay)
            pay->Play(i);
        else
            _isPayResultStop = true;
        co_await WaitFlag(&_isPayResultStop, "wheel result");
        _OnPayResultStop.Invoke();
        // Passes over the free game award and the pause of this round; a train round opens with
        // its own _PayResultToSpTimeDelay.
        if (round.spFlag) continue;
        if (round.fgFlag) {
            _OnJackReset.Invoke();
            co_await platform::WaitForSeconds{_PayResultToSpTimeDelay};
            co_await FreeGameAward(i);
        }
        if (i < R - 1 && JackAdventureGamePlayerAllZero(round.outerPos))
            co_await platform::WaitForSeconds{_ToDataTimeDelay};
    }
    if (anyFreeGame && _FreeSpinTotalTimes < 1 && JackAdventureUIController::IsExist())
        JackAdventureUIController::Instance()->FreeSpinEnd();
    _OnScorePlayerBefore.Invoke();
    // a series without rounds has no score step
    if (R > 0) {
        _isScorePlayer = false;
        _OnScorePlayer.Invoke(R - 1);
        co_await WaitFlag(&_isScorePlayer, "score step");
    }
    // Cleared before _OnStop so that Running() is already false for its listeners.
    _running = false;
    _sequence = {};
    _OnStop.Invoke();
    const int32_t autoCount = GameProxy::IsExist() ? GameProxy::Instance()->AutoCurrentCount() : 0;
    if (autoCount < 1) {
        _OnNormalStop.Invoke();
        co_return;
    }
    co_await platform::WaitForSeconds{_AutoSpinTimeDelay};
    _OnAutoStop.Invoke();
}

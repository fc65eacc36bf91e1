/*
 * Moves the lamp by lighting one ring cell at a time from a coroutine. Intialize reads the ring
 * size and picks the start cell, so it has to come before Go. Prepare then finds the target by
 * award id and works out the run length, and Run steps there, slowing near the end. Both endings
 * raise _OnRunStop, wait, and then pass the result on through _WheelStop.
 */
#include "events/rewards/minigames/LittleMaryWheelRunPlayer.h"

#include "events/rewards/minigames/LittleMaryProxy.h"
#include "events/rewards/minigames/LittleMaryViews.h"
#include "platform/core/Random.h"

namespace {

int32_t LittleMaryRunWrap(int32_t index, int32_t count) {
    return count > 0 ? ((index % count) + count) % count : 0;
}

}  // namespace

int32_t LittleMaryWheelRunPlayer::RunLength(int32_t count, int32_t start, int32_t target, int32_t roundTimes,
                                            int32_t step) {
    // A target at or behind the start needs one more lap. On 23 cells with 2 laps and step 1,
    // going from 3 to 10 takes 46 + 7 = 53 cells, and from 10 to 3 takes 46 - 7 + 23 = 62.
    if (count <= 0 || step <= 0) return -1;
    const int32_t d = target - start;
    int32_t length = d > 0 ? roundTimes * count + d : roundTimes * count + d + count;
    // whole laps until it is a whole number of steps; after `step` laps the remainder repeats
    for (int32_t laps = 0; length % step != 0; ++laps) {
        if (laps >= step) return -1;
        // Adding whole laps keeps the stopping cell the same. With step 2, the 53 above is odd, so
        // one lap makes it 76, or 38 steps.
        length += count;
    }
    return length;
}

void LittleMaryWheelRunPlayer::Intialize() {
    // The ring size is refreshed even when the lamp is running or has no start cells; the lamp
    // itself then stays where it is.
    _awardCount = LittleMaryProxy::IsExist() ? LittleMaryProxy::Instance()->RootCount() : 0;
    if (_running || _startGrids.empty()) return;
    _startIndex = _startGrids[platform::Random::Range(0, static_cast<int32_t>(_startGrids.size()))];
    PlayEffect();
}

void LittleMaryWheelRunPlayer::PlayEffect() {
    LittleMaryAwardItem* cell =
        LittleMaryProxy::IsExist() ? LittleMaryProxy::Instance()->GetRootItem(_startIndex) : nullptr;
    // Becomes null when the place has no cell, so the lamp can pass an empty place and each use of
    // _effect tests it.
    _effect = cell;
    if (cell) cell->FadeIn();
}

void LittleMaryWheelRunPlayer::PlayPerformance() {
    if (_startIndex >= 0 && _startIndex < static_cast<int32_t>(_littleMaryAwardDatum.size()))
        _OnPlayPerformance.Invoke(_littleMaryAwardDatum[_startIndex]);
}

bool LittleMaryWheelRunPlayer::Prepare(const LittleMarySpinResponse& response) {
    // Kept before any check, so that Go without arguments can use it.
    _response = response;
    _littleMaryAwardDatum = LittleMaryProxy::IsExist() ? LittleMaryProxy::Instance()->_LittleMaryAwardData()
                                                       : std::vector<LittleMaryAwardData>{};
    int32_t target = -1;
    for (const auto& cell : _littleMaryAwardDatum) {
        if (cell.id == response.id) {
            target = cell.Index;
            break;
        }
    }
    if (target < 0 || _awardCount <= 0) return false;
    // An index past the ring is taken back by one lap only: on 24 cells, 25 becomes 1, while 48
    // becomes 24 and is refused.
    if (target >= _awardCount) target -= _awardCount;
    if (target < 0 || target >= _awardCount) return false;  // a stop past the ring
    _targetGrid = target;
    _startNextTime = _runingNextTime / static_cast<float>(_startCount > 0 ? _startCount : 1);
    // Measured from the cell where the lamp stands now, so _startIndex must not change between
    // this and the run.
    _gridCount = RunLength(_awardCount, _startIndex, _targetGrid, _roundTimes, Step());
    return true;
}

void LittleMaryWheelRunPlayer::SetSpinResponse(const LittleMarySpinResponse& response) {
    Prepare(response);
}

void LittleMaryWheelRunPlayer::Go(const LittleMarySpinResponse& response) {
    if (!Prepare(response)) {
        StartCoroutine(StopAfterWait(response));
        return;
    }
    _running = true;
    _run = StartCoroutine(Run(response));
}

void LittleMaryWheelRunPlayer::Go() {
    Go(_response);
}

// The response is taken by value because the coroutine goes on after its caller has returned.
platform::Routine LittleMaryWheelRunPlayer::Run(LittleMarySpinResponse response) {
    const int32_t step = Step();
    if (_gridCount < 0) {
        // no whole number of steps reaches the target: the lamp goes there at once
        if (_effect) _effect->FadeOut();
        _startIndex = _targetGrid;
        PlayEffect();
        if (_effect) _effect->Flash();
    } else {
        // the first step, at once
        if (_effect) {
            // Old triggers are cleared before the new ones are set; the other way round, FlashEnd
            // and FadeOut would be lost.
            _effect->ResetTrigger();
            _effect->FlashEnd();
            _effect->FadeOut();
        }
        _startIndex = LittleMaryRunWrap(_startIndex + step, _awardCount);
        // Taking off 1 here and a full step later leaves step - 1 at the target. For 76 cells in
        // steps of 2 the count goes 75, 73 and so on to 1 after 38 steps, where the lamp flashes.
        _gridCount -= 1;
        bool first = true;
        while (true) {
            if (!first) {
                co_await platform::WaitForSeconds{_startNextTime};
                if (_lestCount < static_cast<float>(_gridCount) && _startNextTime > _runingNextTime) {
                    _startNextTime -= _runingNextTime;
                } else if (_lestCount >= static_cast<float>(_gridCount)) {
                    // The longer pause counts from the next step. With step 1 and the default
                    // times, the last five waits are 0.05, 0.10, 0.15, 0.20 and 0.25 seconds.
                    _startNextTime += _lestCountWaitTime;
                }
                _OnRunning.Invoke(_runningAudio);
                // _effect still holds the cell being left; PlayEffect replaces it only after the
                // index has moved.
                if (_effect) _effect->FadeOut();
                _startIndex = LittleMaryRunWrap(_startIndex + step, _awardCount);
                _gridCount -= step;
            }
            first = false;
            if (_gridCount < 0) break;
            PlayEffect();
            PlayPerformance();
            if (_gridCount - step < 0) {
                if (_effect) _effect->Flash();
                break;
            }
        }
    }
    _OnRunStop.Invoke();
    // IsRunning is already false during the closing wait, before _WheelStop is raised.
    _running = false;
    co_await platform::WaitForSeconds{_stopWaitTime};
    _WheelStop.Invoke(response);
}

// Gives a result that cannot be run the same closing events as a finished run, so listeners still
// receive it.
platform::Routine LittleMaryWheelRunPlayer::StopAfterWait(LittleMarySpinResponse response) {
    _OnRunStop.Invoke();
    co_await platform::WaitForSeconds{_stopWaitTime};
    _WheelStop.Invoke(response);
}

void LittleMaryWheelRunPlayer::AwardShowGet(const LittleMarySpinResponse& response) {
    _OnAwardShow.Invoke(LittleMaryProxy::AwardOf(response));
}

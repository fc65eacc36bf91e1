#include "fish/seat/WeaponKeepScoreControl.h"

void SpecialKeepScoreControl::AddSpecialKeepData(const ShotResultResponse& response) {
    ShotResultResponseKeepData entry;
    entry._maxScoreCount = response.hitScoreCount;
    entry._response = response;
    _SpecialKeepScoreResponseList.push_back(entry);
    // Nothing to wait for: the settlement shows a second later.
    if (response.hitScoreCount == 0) {
        platform::Coroutine c = StartCoroutine(SettleDirectly(response));
        if (c.isRunning()) _CoroutineDic.emplace_back(response, c);
    }
}

platform::Routine SpecialKeepScoreControl::SettleDirectly(ShotResultResponse response) {
    co_await platform::WaitForSeconds{1.0f};
    for (auto it = _CoroutineDic.begin(); it != _CoroutineDic.end(); ++it)
        if (it->first.checkUk == response.checkUk && it->first.clientSeatNumber == response.clientSeatNumber) {
            _CoroutineDic.erase(it);
            break;
        }
    // The settlement itself is its last hit, so that it ends even when the record was not a final one.
    response.isSpWeaponFinal = true;
    RemoveScoreCount(response);
}

void SpecialKeepScoreControl::RemoveScoreCount(const ShotResultResponse& response) {
    if (response.isSpWeaponFinal) {
        auto it = _SpecialKeepScoreResponseList.begin();
        for (; it != _SpecialKeepScoreResponseList.end(); ++it)
            if (it->_response.checkUk == response.checkUk) break;
        if (it == _SpecialKeepScoreResponseList.end()) return;
        ++it->_curScoreCount;
        if (it->_curScoreCount >= it->_maxScoreCount) {
            ShotResultResponse settled = it->_response;
            // A settled entry leaves the list, so that a later settlement under the same key waits anew.
            _SpecialKeepScoreResponseList.erase(it);
            _OnReceiveFinishToShowEvent.Invoke(settled);
        }
    }
    _OnSpecialResponseRemove.Invoke(response);
}

void SpecialKeepScoreControl::ShowScoreBoardDirectly(const ShotResultResponse& response) {
    _OnReceiveFinishToShowEventByKill.Invoke(response);
    _OnSpecialResponseRemove.Invoke(response);
}

void SpecialKeepScoreControl::RemoveCoroutineDic(int32_t seat) {
    for (auto it = _CoroutineDic.begin(); it != _CoroutineDic.end();) {
        if (it->first.clientSeatNumber == seat) {
            StopCoroutine(it->second);
            it = _CoroutineDic.erase(it);
        } else {
            ++it;
        }
    }
}

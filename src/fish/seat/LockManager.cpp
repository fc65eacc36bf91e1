/*
 * Stores each input with a flag that it has arrived, then raises the check event; LockChk weighs
 * the stored values and raises the lock event, opens the gate, or does nothing yet.
 */
#include "fish/seat/LockManager.h"

#include <string>

#include "platform/core/SceneObject.h"

void LockManager::SetLevel(int32_t value) {
    _levelPass = true;
    _level = value;
    _checkEvent.Invoke();
}

void LockManager::SetVip(int32_t value) {
    _vipPass = true;
    _vip = value;
    _checkEvent.Invoke();
}

void LockManager::SetUnLevel(int32_t value) {
    _unLockPass = true;
    _unLockLevel = value;
    _OnLockLevel.Invoke("Lv " + std::to_string(value));
    _checkEvent.Invoke();
}

void LockManager::LockChk() {
    switch (checkType) {
        case LockCheckType::LevelCheck:
            if (!_unLockPass || !_levelPass) return;
            if (_level < _unLockLevel) return _lock.Invoke();
            break;
        case LockCheckType::VipCheck:
            if (!_vipPass || !_levelPass) return;
            if (_vip < _unLockVip) return _lock.Invoke();
            break;
        case LockCheckType::BothCheck:
            if (!_vipPass || !_unLockPass || !_levelPass) return;
            // Locked only while both fall short: level 5 of 10 with VIP 3 of 2 opens.
            if (_level < _unLockLevel && _vip < _unLockVip) return _lock.Invoke();
            break;
    }
    UnLock();
}

void LockManager::UnLock() {
    _unLockEvent.Invoke();
    sceneObject()->SetActive(false);
}

void LockManagerProxy::SetBetStatus(const std::vector<int32_t>& Bets) {
    // Adding to i, rather than subtracting from the unsigned size, keeps an empty Bets from
    // wrapping round.
    for (size_t i = 0; i < _OnLevelEvent.size() && i + 1 < Bets.size(); ++i) _OnLevelEvent[i].Invoke(Bets[i + 1]);
}

/*
 * Replays stored bonus steps in order; both checks come before the index moves, so a refused call
 * uses up no step.
 */
#include "slot/flow/bonus/GameProxyStorage.h"

#include "foundation/core/Debug.h"
#include "slot/core/RandEngineProxy.h"

bool GameProxyStorage::CallBonusGameData() {
    if (_BonusGameIndex < 0 || static_cast<size_t>(_BonusGameIndex) >= _BonusGameData.size()) {
        Debug::LogError("GameProxyStorage: no stored bonus step is left");
        return false;
    }
    if (!RandEngineProxy::IsExist()) {
        Debug::LogError("GameProxyStorage: no engine service to hand the bonus step to");
        return false;
    }
    // A copy, so the step stays whole even if the list changes during the call.
    const platform::Json step = _BonusGameData[static_cast<size_t>(_BonusGameIndex)];
    ++_BonusGameIndex;
    return RandEngineProxy::Instance()->SetBonusGameResult(step);
}

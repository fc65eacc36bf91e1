/*
 * Compares the current UTC second with the last counted activity on each update and fires the
 * notice and the kick when their limits are reached.
 */
#include "foundation/state/GameIdleProxy.h"

#include <algorithm>

#include "content/MultilanguageManager.h"
#include "foundation/core/UTC.h"
#include "foundation/dialogs/WindowManager.h"

void GameIdleProxy::UpdateIdelTime(const std::string& path) {
    auto listed = [&](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), path) != list.end();
    };
    if (listed(_methods) || listed(_webSocketMethods)) return;
    _idelTime = UTC::GetUtcTimeStamp(0);
    _checkPromt = false;
    _checkKick = false;
}

// _idelTime stays as it is, so limits that have already passed fire again at the next Update.
void GameIdleProxy::ResetIdelInfo() {
    _checkPromt = false;
    _checkKick = false;
}

void GameIdleProxy::Update() {
    if (_idelTime == 0) return;
    const int64_t now = UTC::GetUtcTimeStamp(0);
    if (!_checkPromt && now >= _idelTime + _promtSec) {
        _checkPromt = true;
        if (WindowManager::IsExist()) {
            WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData("sleep10Mins"));
        }
    }
    // Checked apart from the notice: with the default limits, an update 1000 s after the last
    // activity can raise both.
    if (!_checkKick && now >= _idelTime + _kickSec) {
        _OnKickEvent.Invoke();
        _checkKick = true;
    }
}

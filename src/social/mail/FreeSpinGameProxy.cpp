/*
 * Turns the entry in use into count, tip and open or close events for the slot scene, and into the
 * bet it is played at. Opening sends the counts first and changes the bet last; closing clears the
 * box's flag and entry before the earlier bet is restored.
 */
#include "social/mail/FreeSpinGameProxy.h"

#include "slot/present/BetLevelAPI.h"
#include "social/mail/FreeSpinBoxProxy.h"

void FreeSpinGameProxy::FreeSpinOpen(const std::optional<FreeSpinPlayInfo>& playInfo) {
    if (!playInfo) return;
    _OnCurCount.Invoke(playInfo->remaining);
    _OnMaxCount.Invoke(playInfo->total);
    _OnPrepareOpn.Invoke();
    _OnFreeSpinOpen.Invoke();
    if (!_betLevelAPI) return;
    if (playInfo->bet == "max") {
        _betLevelAPI->FreeSpinMaxBet();
    } else if (playInfo->bet == "min") {
        _betLevelAPI->FreeSpinMinBet();
    }
}

void FreeSpinGameProxy::FreeSpinClose() {
    if (FreeSpinBoxProxy::IsExist()) {
        FreeSpinBoxProxy::Instance()->IsUseFreeSpin(false);
        FreeSpinBoxProxy::Instance()->CurUseFreeSpinInfo(std::nullopt);
    }
    _OnFreeSpinClose.Invoke();
    if (_betLevelAPI) _betLevelAPI->ResetOriginalBet();
}

void FreeSpinGameProxy::UpdatePlayCount() {
    if (!FreeSpinBoxProxy::IsExist()) return;
    auto entry = FreeSpinBoxProxy::Instance()->UpdateUseFreeSpin();
    if (!entry) return;
    // With 1 spin left the spin tip gets true and the close tip false; with 0 the values swap.
    const bool left = entry->remaining != 0;
    _OnSpinTip.Invoke(left);
    _OnCloseTip.Invoke(!left);
    _OnCurCount.Invoke(entry->remaining);
    _OnMaxCount.Invoke(entry->total);
}

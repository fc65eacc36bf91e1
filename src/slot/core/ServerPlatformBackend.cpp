#include "slot/core/ServerPlatformBackend.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/MechActivityProxy.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "social/mail/FreeSpinBoxProxy.h"

void ServerPlatformBackend::ClearSimpleData() {
    _PlatformData = PlatformData{};
}

void ServerPlatformBackend::SetPlatformBackend(const platform::Json& answer) {
    ClearSimpleData();
    if (!answer.is_object()) return;
    auto spinData = answer.find("spinData");
    if (spinData != answer.end() && spinData->is_object()) {
        AnswerValue::Keep(*spinData, "totalWin", _PlatformData.totalWin);
        AnswerValue::Keep(*spinData, "allTotalWin", _PlatformData.allTotalWin);
    }
    auto playerData = answer.find("playerData");
    if (playerData != answer.end() && playerData->is_object()) {
        _PlatformData.chip = AnswerValue::Read<double>(*playerData, "chip");
        _PlatformData.gold = AnswerValue::Read<double>(*playerData, "gold");
        // The refreshed free-spin box: its entries and the count of the one in use.
        auto freeSpinSet = playerData->find("freeSpinSet");
        if (freeSpinSet != playerData->end() && FreeSpinBoxProxy::IsExist())
            FreeSpinBoxProxy::Instance()->ApplySpinAnswer(*playerData);
    }
    // The machine group's activity takes the spin's share of it.
    auto mechInfo = answer.find("mechInfo");
    if (mechInfo != answer.end() && mechInfo->is_object() && MechActivityProxy::IsExist())
        MechActivityProxy::Instance()->SetGamePlayMechInfo(*mechInfo);
}

void ServerPlatformBackend::SetTotalWinScore(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    if (!response) return;
    response->TotalScore = static_cast<double>(_PlatformData.allTotalWin);
    const PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    const double heldChip = player ? player->Chip() : 0.0;
    const double heldGold = player ? player->Gold() : 0.0;
    response->PlayerScore = _PlatformData.chip.value_or(heldChip) + _PlatformData.gold.value_or(heldGold);
}

void ServerPlatformBackend::SetPlayerCredit() {
    if (_PlatformData.chip) _OnPlayerChip.Invoke(*_PlatformData.chip);
    if (_PlatformData.gold) _OnPlayerGold.Invoke(*_PlatformData.gold);
    if (_PlatformData.allTotalWin > 0) _ChipPoolFrameValue.Invoke(0.0);
}

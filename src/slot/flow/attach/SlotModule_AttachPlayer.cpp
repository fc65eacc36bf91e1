#include "slot/flow/attach/SlotModule_AttachPlayer.h"

#include "hall/DartBoardControl.h"
#include "hall/DartBoardProxy.h"
#include "hall/DartBoardReportProxy.h"
#include "platform/core/SceneObject.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

int32_t SlotModule_AttachPlayer::DartCell(const SlotModule_SlotsResponse& response) const {
    const auto& window = response.WindowSymbolAndAttachementRanks;
    for (size_t i = 0; i < window.size(); ++i)
        if (window[i].AttachementRank == SlotModule_SymbolRank::Dart) return static_cast<int32_t>(i);
    if (DartBoardProxy::IsExist() && DartBoardProxy::Instance()->TakeSpinPoke() && _ServerPlatformBackend)
        return _ServerPlatformBackend->DartPokeIndex();
    return -1;
}

void SlotModule_AttachPlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (!response) return;
    const int32_t index = response->SCRIPT_DATA_ST.size() >= 2 ? _dllIndex : 0;
    if (response->DllIndex == index) _OnStart.Invoke(response);
    const int32_t cell = DartCell(*response);
    DartBoardProxy* board = DartBoardProxy::IsExist() ? DartBoardProxy::Instance() : nullptr;
    if (cell < 0 || response->DllIndex != index || !board || !_ServerPlatformBackend) {
        _OnPass.Invoke(response);
        return;
    }
    const bool win = _ServerPlatformBackend->DartStatusWin();
    const std::string& name = win ? board->DartSuccessGetEffectName() : board->DartMissedGetEffectName();
    board->DartGetPlayFinish(false);
    platform::SceneObject* effect = nullptr;
    if (DartBoardObjectPool::IsExist() && SlotsMachine::IsExist()) {
        const auto symbols = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
        const platform::Transform* at = static_cast<size_t>(cell) < symbols.size() && symbols[static_cast<size_t>(cell)]
                                            ? symbols[static_cast<size_t>(cell)]->transform()
                                            : nullptr;
        effect = DartBoardObjectPool::Instance()->Take(name, at, board->EffectPlayRoot());
    }
    if (effect && win)
        if (auto* label = effect->GetComponentInChildren<DartBoardGetItem>(true)) {
            label->DartIndex(_ServerPlatformBackend->DartPokeIndex());
            label->SetScore(static_cast<double>(_ServerPlatformBackend->DartWinScore()));
        }
    StartCoroutine(DartEnd(platform::Ref<platform::SceneObject>(effect), win));
    _OnStop.Invoke(response);
}

platform::Routine SlotModule_AttachPlayer::DartEnd(platform::Ref<platform::SceneObject> effect, bool win) {
    co_await platform::WaitForSeconds{_dartEffectSeconds};
    if (DartBoardProxy::IsExist()) DartBoardProxy::Instance()->DartGetPlayFinish(true);
    DartBoardGetItem* label = effect ? effect->GetComponentInChildren<DartBoardGetItem>(true) : nullptr;
    // the end of the hit's effect tells the board which cell the dart took and what it won
    if (win && label)
        label->SelfWinIndexWin();
    else if (win && DartBoardProxy::IsExist() && _ServerPlatformBackend)
        DartBoardProxy::Instance()->SelfPlayWin(_ServerPlatformBackend->DartPokeIndex(),
                                                static_cast<double>(_ServerPlatformBackend->DartWinScore()));
    else
        _OnDartMiss.Invoke();
    if (effect && DartBoardObjectPool::IsExist()) DartBoardObjectPool::Instance()->Return(effect.get(), 0);
}

}  // namespace SlotModule

#include "slot/core/GlixPlusModuleProxy.h"

#include "foundation/effects/DoubleCounter.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "social/FreeSpinBoxProxy.h"

platform::SceneObject* GlixPlusModuleProxy::CurrentChipPoolFrame() const {
    const bool freeSpin = FreeSpinBoxProxy::IsExist() && FreeSpinBoxProxy::Instance()->IsUseFreeSpin();
    return freeSpin ? _FreeSpinChipPoolFrame.get() : _ChipPoolFrame.get();
}

void GlixPlusModuleProxy::SetChipPoolFrame() {
    _SetChipPoolFrame.Invoke(CurrentChipPoolFrame());
}

void GlixPlusModuleProxy::SetButtonSwitcherState(const std::string& state) {
    _ButtonSwitcherState.Invoke(state);
    if (state == _state) _RefreshButtonSwitcherState.Invoke();
    _state = state;
}

DoubleCounter* GlixPlusModuleProxy::CurrentCounter() const {
    platform::SceneObject* frame = CurrentChipPoolFrame();
    return frame ? frame->GetComponent<DoubleCounter>() : nullptr;
}

void GlixPlusModuleProxy::DoubleCounterPlayAdd(double score) {
    if (auto* counter = CurrentCounter()) counter->PlayAdd(score);
}

void GlixPlusModuleProxy::DoubleCounterPlay(double score) {
    if (auto* counter = CurrentCounter()) counter->Play(score);
}

/*
 * Holds the operations that do more than raise one event. Most of them first ask the free-spin box
 * which win display is in use, then work on the counter or flying-coin player found there. The
 * choice is made anew on each call, so a voucher starting or ending takes effect at the next one.
 * A display or component that isn't found makes the call do nothing.
 */
#include "slot/core/GlixPlusModuleProxy.h"

#include "foundation/effects/DoubleCounter.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "slot/present/effects/DynamicEffectPlayer.h"
#include "social/FreeSpinBoxProxy.h"

platform::SceneObject* GlixPlusModuleProxy::CurrentChipPoolFrame() const {
    const bool freeSpin = FreeSpinBoxProxy::IsExist() && FreeSpinBoxProxy::Instance()->IsUseFreeSpin();
    return freeSpin ? _FreeSpinChipPoolFrame.get() : _ChipPoolFrame.get();
}

void GlixPlusModuleProxy::SetChipPoolFrame() {
    _SetChipPoolFrame.Invoke(CurrentChipPoolFrame());
}

// `_state` is replaced last because the comparison needs the previous value; listeners to either
// event therefore still read the old state.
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

DynamicEffectPlayer* GlixPlusModuleProxy::FlyingCoins(platform::SceneObject* frame,
                                                      platform::Ref<DynamicEffectPlayer>& slot) {
    // Only a hit is kept: while the slot is empty, each call searches again.
    if (!slot && frame) slot = frame->GetComponentInChildren<DynamicEffectPlayer>(true);
    return slot.get();
}

void GlixPlusModuleProxy::SkipAnimation() {
    SkipEffectPosDespawn();
    _OnSkipAnimation.Invoke();
}

// Clears both displays whichever is current, since coins may have started before the voucher state
// changed.
void GlixPlusModuleProxy::SkipEffectPosDespawn() {
    if (auto* coins = FlyingCoins(_ChipPoolFrame.get(), _ChipPoolDynamic)) coins->DespawnAllEffect();
    if (auto* coins = FlyingCoins(_FreeSpinChipPoolFrame.get(), _FreeSpinChipPoolDynamic)) coins->DespawnAllEffect();
}

void GlixPlusModuleProxy::DynamicEffectPlayerPlay(double score) {
    const bool freeSpin = FreeSpinBoxProxy::IsExist() && FreeSpinBoxProxy::Instance()->IsUseFreeSpin();
    auto* coins = freeSpin ? FlyingCoins(_FreeSpinChipPoolFrame.get(), _FreeSpinChipPoolDynamic)
                           : FlyingCoins(_ChipPoolFrame.get(), _ChipPoolDynamic);
    if (coins) coins->Play(score);
}

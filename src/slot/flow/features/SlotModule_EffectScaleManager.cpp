#include "slot/flow/features/SlotModule_EffectScaleManager.h"

#include "slot/core/SlotsMachine.h"

platform::Vector3 SlotModule_EffectScaleManager::GetScaleSize(int32_t pos) const {
    if (!SlotsMachine::IsExist() || pos < 0) return {};
    const uint32_t perReel = SlotsMachine::Instance()->SlotModule_ReelSymbolCount();
    if (perReel == 0) return {};
    const int32_t reel = pos / static_cast<int32_t>(perReel);
    for (const auto& info : _ScaleInfo)
        if (info.reelIndex == reel) return info.size;
    return {};
}

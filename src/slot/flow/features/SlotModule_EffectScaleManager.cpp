#include "slot/flow/features/SlotModule_EffectScaleManager.h"

#include "foundation/core/AnswerValue.h"
#include "slot/core/SlotsMachine.h"

platform::Vector3 SlotModule_EffectScaleManager::GetScaleSize(int32_t pos) const {
    if (!SlotsMachine::IsExist() || pos < 0) return {};
    const uint32_t perReel = SlotsMachine::Instance()->SlotModule_ReelSymbolCount();
    // a machine with no cells per reel, or more than 32 bits count, has no reel to scale
    const std::optional<int32_t> cells = AnswerValue::Fit<int32_t>(perReel);
    const std::optional<int32_t> reel = cells ? AnswerValue::Quotient(pos, *cells) : std::nullopt;
    if (!reel) return {};
    for (const auto& info : _ScaleInfo)
        if (info.reelIndex == *reel) return info.size;
    return {};
}

// SlotModule_EffectScaleManager: the size of the symbol effects of each reel, for machines whose reels
// carry symbols of different sizes. Players set it as the local scale of an effect placed on a cell.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

struct EffectScaleInfo {
    int32_t reelIndex = 0;
    platform::Vector3 size{};
};

class SlotModule_EffectScaleManager : public platform::Component {
  public:
    std::vector<EffectScaleInfo> _ScaleInfo;

    const std::vector<EffectScaleInfo>& ScaleInfo() const { return _ScaleInfo; }
    void ScaleInfo(std::vector<EffectScaleInfo> v) { _ScaleInfo = std::move(v); }

    // The size of the first entry of the cell's reel (cell reel-major); (0, 0, 0) when none has it.
    platform::Vector3 GetScaleSize(int32_t pos) const;
};

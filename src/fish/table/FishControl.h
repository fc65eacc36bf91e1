// FishControl: one fish's scene component. What the table state needs of it so far: whether it is shown,
// the dead statuses, whether it is a boss, and a boss's leaving.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class FishControl : public platform::Component {
  public:
    enum class FishControlType : int32_t { NormalFish = 0, BossFish = 1 };

    FishControlType _fishControlType = FishControlType::NormalFish;
    bool _isVisible = true;
    Event<> _OnFishLeaveShow;

    bool IsVisible() const { return _isVisible; }
    FishControlType Type() const { return _fishControlType; }
    // "dead", "burn", "treasure", "electrocuted", "skillKill" and "specialDead" end a fish.
    static bool IsStatusDead(std::string_view status) {
        return status == "dead" || status == "burn" || status == "treasure" || status == "electrocuted" ||
               status == "skillKill" || status == "specialDead";
    }
    // A boss swims off the table.
    virtual void FishLeaveShow() { _OnFishLeaveShow.Invoke(); }
};

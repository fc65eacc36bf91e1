// FishMachineInfoProxy: holds the table information of the scene and tells the scene whether the table
// takes only gold.
#pragma once

#include "fish/net/FishMachineRecords.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class FishMachineInfoProxy : public platform::Component {
  public:
    FishMachineInfo _fishMachineInfo;
    BoolEvent _isGoldLimitedRoomTrue;
    BoolEvent isGoldLimitedRoomFalse;

    void SetFishMachineInfo(const FishMachineInfo& data) {
        _fishMachineInfo = data;
        if (data.isGoldLimitedRoom) {
            _isGoldLimitedRoomTrue.Invoke(true);
        } else {
            isGoldLimitedRoomFalse.Invoke(false);
        }
    }
};

// RewardPlayData: where a reward starts (the caught fish, a stage anchor or a dropped item), and the event
// that carries it with its shot result.
#pragma once

#include "fish/net/FishMachineRecords.h"
#include "foundation/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class RewardPlayData {
  public:
    platform::Ref<platform::Transform> _StartTran;

    void Clear() { _StartTran = platform::Ref<platform::Transform>(); }
};

class RewardPlayDataEvent : public Event<ShotResultResponse, RewardPlayData> {};

// SpinPlayer: the spin step of a slot scene. On the machine's spin event it starts the reels whose every
// window cell carries the StartRoll flag in the result's current entry; each reel's stop hint is cleared
// before it starts. Reels whose cells the entry does not cover stay still.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class SpinPlayer : public platform::Component {
  public:
    void Play(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response);
};

// SlotModule_AttachPlayer: the player of the spin chain that shows what the attachments riding on the
// window cells brought in one spin. Of its roads this machine holds the dart of the machine group's dart
// board: the spin's dart lands on its cell with the hit or miss effect of the board, whose score label
// takes the cell and the win; once the effect has played, the board shows the own hit. A spin without a
// dart passes.
//
//   chainEnd->OnResponse → attach->Play(response) → _OnStop (dart) or _OnPass
#pragma once

#include <memory>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class ServerPlatformBackend;

namespace SlotModule {

class SlotModule_AttachPlayer : public platform::Component {
  public:
    int32_t _dllIndex = 0;
    platform::Ref<ServerPlatformBackend> _ServerPlatformBackend;
    SlotModule_SlotsResponseEvent _OnStart;
    SlotModule_SlotsResponseEvent _OnStop;
    SlotModule_SlotsResponseEvent _OnPass;
    Event<> _OnDartMiss;              // the own dart missed: the board shows the miss
    float _dartEffectSeconds = 1.0f;  // how long the dart flies before the board shows it

    int32_t DllIndex() const { return _dllIndex; }
    void DllIndex(int32_t value) { _dllIndex = value; }
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    // The window cell of the spin's dart: the first cell whose attachment is the dart, else the cell the
    // platform data names for a spin that carried dart data; -1 for none.
    int32_t DartCell(const SlotModule_SlotsResponse& response) const;

  private:
    platform::Routine DartEnd(platform::Ref<platform::SceneObject> effect, bool win);
};

}  // namespace SlotModule

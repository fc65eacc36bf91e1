// SlotModule::GameStarter: the starter of a slot scene. At creation it sets what a slot scene needs of
// the app (running in the background, 60 frames a second, one touch at a time, a screen that never
// sleeps) and raises _Awake; it raises _OnStart when the scene starts and _OnDestroy when it ends. It
// asks for no profile and releases no assets, unlike the app's scene starter.
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

namespace SlotModule {

class GameStarter : public platform::Component {
  public:
    static constexpr int kFrameRate = 60;

    Event<> _Awake;
    Event<> _OnStart;
    Event<> _OnDestroy;

  protected:
    void Awake() override;
    void Start() override { _OnStart.Invoke(); }
    void OnDestroy() override { _OnDestroy.Invoke(); }
};

}  // namespace SlotModule

// SceneStarter turns its scene's start and end into events; SceneInfoProxy reports the active scene's name
// when its scene starts.
#pragma once

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SceneStarter : public platform::Component {
  public:
    Event<> _OnStart;
    Event<> _OnEnd;

  protected:
    void Start() override { _OnStart.Invoke(); }
    void OnDestroy() override { _OnEnd.Invoke(); }
};

class SceneInfoProxy : public platform::Component {
  public:
    platform::Ref<platform::Scene> _scene;
    StringEvent _OnSceneNameEvent;

  protected:
    void Start() override;
};

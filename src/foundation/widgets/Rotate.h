// Rotate: a constant spin about its own axes, in degrees per second.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class Rotate : public platform::Component {
  public:
    Rotate() = default;

    float speedX = 0;
    float speedY = 0;
    float speedZ = 50;

  protected:
    void Awake() override;
    void Update() override;

  private:
    platform::Ref<platform::Transform> tr;
};

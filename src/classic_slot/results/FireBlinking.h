// An image that flickers like fire: every frame its colour is white with an alpha between minIntensity and
// maxIntensity, taken from gradient noise over time.
#pragma once

#include "platform/core/Component.h"

namespace platform {
class Image;
}

class FireBlinking : public platform::Component {
  public:
    float minIntensity = 0.25f;
    float maxIntensity = 0.5f;

    // The alpha of a noise sample (limited to 0 .. 1).
    float Alpha(float noise) const;

  protected:
    void Start() override;
    void Update() override;

  private:
    platform::Ref<platform::Image> _image;
};

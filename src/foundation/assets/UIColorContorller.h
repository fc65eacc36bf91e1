// UIColorContorller: hides or shows the texts and images of every UIColorContorl in the loaded scenes,
// inactive ones included, through their alpha alone.
#pragma once

#include "platform/core/Component.h"

class UIColorContorller : public platform::Component {
  public:
    // ---- scene data ----
    float _imageAlpha = 0;
    float _textAlpha = 0;

    // ---- operations ----
    // Alpha 0 for true; the configured alphas for false.
    void Play(bool check);
};

// UIColorContorl: changes the colour of the text and the image on its own object, whole or one channel
// at a time. Each operation does nothing when its component is missing. The components are found when
// it starts, or at first use on an object that has not started (an inactive one).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/text/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class UIColorContorl : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Image> image;

    // ---- text ----
    void ChangeTextColor(platform::Color color);
    void ChangeTextColorRedModel(float r);
    void ChangeTextColorGreenModel(float g);
    void ChangeTextColorBlueModel(float b);
    void ChangeTextColorAlphaModel(float a);

    // ---- image ----
    void ChangeImageColor(platform::Color color);
    void ChangeImageColorRedModel(float r);
    void ChangeImageColorGreenModel(float g);
    void ChangeImageColorBlueModel(float b);
    void ChangeImageColorAlphaModel(float a);

  protected:
    void Start() override;

  private:
    platform::Text* Text();
    platform::Image* Image();
    bool found_ = false;
};

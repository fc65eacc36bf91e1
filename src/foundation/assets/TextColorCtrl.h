// TextColorCtrl: colours a text by an HTML colour text ("#RRGGBB", "#RGBA", "red"); a text that is not a
// colour leaves the colour as it was.
#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

class TextColorCtrl : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::Text> _text;

    // ---- operations ----
    void Color(std::string_view hex);
};

// TextFilter: turns the two characters backslash and 'n' of a text from data into line breaks.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class TextFilter : public platform::Component {
  public:
    // ---- scene data ----
    StringEvent _OnText;

    // ---- operations ----
    void SetText(const std::string& content);
};

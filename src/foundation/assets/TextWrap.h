// TextWrap: fills a text with a message broken into lines of a number of UTF-8 bytes. A line ends when
// its running count reaches the limit: after the unit that reached it, or before it when that unit weighs
// 3 bytes (a wide character then opens the next line, whose count still starts at 0). Each unit weighs
// the bytes of that unit alone; a message within the limit is shown unchanged.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

class TextWrap : public platform::Component {
  public:
    // ---- scene data ----
    int32_t _lineLength = 0;  // the byte limit of a line
    platform::Ref<platform::Text> _uiText;

    // ---- operations ----
    void Initialize(const std::string& message);
    // The message as it is shown.
    std::string Wrap(const std::string& message) const;
};

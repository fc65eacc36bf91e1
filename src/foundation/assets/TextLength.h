// TextLength: fills a text with a message cut to a number of UTF-8 bytes, followed by a suffix when it was
// cut. The whole message is measured as UTF-8; while cutting, each UTF-16 unit weighs the bytes of that
// unit alone (so each half of an emoji's surrogate pair weighs 3). The suffix is not counted.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

class TextLength : public platform::Component {
  public:
    // ---- scene data ----
    int32_t _length = 0;  // the byte limit
    platform::Ref<platform::Text> _uiText;
    std::string _suffix = "...";

    // ---- operations ----
    void Initialize(const std::string& message);
    // The message as it is shown.
    std::string Cut(const std::string& message) const;
};

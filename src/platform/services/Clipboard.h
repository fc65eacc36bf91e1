// Clipboard: the device's clipboard for text, held per engine (tests read and set it).
#pragma once

#include <string>

namespace platform {

class Clipboard {
  public:
    static const std::string& text();
    static void setText(std::string text);
};

}  // namespace platform

// OrderPlayer: writes the values it is given into its text components in rotation, the first value into
// the first component, the next into the next, back to the first after the last, and raises each value on
// _OnStringEvent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}

class OrderPlayer : public platform::Component {
  public:
    // ---- fields ----
    std::vector<platform::Ref<platform::Text>> _testList;
    StringEvent _OnStringEvent;
    int32_t _order = 0;  // the index of the next text component to write

    // With no text components: an error in the log, nothing raised or written.
    void SetValue(const std::string& text);
    // The value's default text form, then SetValue(text).
    void SetValue(double value);
    void SetValue(int32_t value);
    void Reset();
};

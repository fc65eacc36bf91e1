// HallTypeController: writes the translated name of a hall (room) into a text element: the text of key
// "room.name", whose form and placeholder the hall's number chooses.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MultiLanguageTextParameter;
namespace platform {
class Text;
}

class HallTypeController : public platform::Component {
  public:
    std::shared_ptr<MultiLanguageTextParameter> _hallNameParameter;  // editor table, not read
    platform::Ref<platform::Text> _text;

    void SetHallTypeText(int32_t index);
    static std::string GetHallType(int32_t index);
};

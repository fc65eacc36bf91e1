/*
 * Passes the hall index as the parameter of a translated text; without a text element nothing is
 * looked up.
 */
#include "slot/core/HallTypeController.h"

#include "content/I18n.h"
#include "platform/ui/Text.h"

std::string HallTypeController::GetHallType(int32_t index) {
    return Mgl::I18n::Instance().__("room.name", {platform::Json(index)});
}

void HallTypeController::SetHallTypeText(int32_t index) {
    if (_text) _text->setText(GetHallType(index));
}

/*
 * Parses before touching the text, so an unset text or a failed parse changes nothing.
 */
#include "foundation/assets/TextColorCtrl.h"

#include "platform/text/ColorUtility.h"

void TextColorCtrl::Color(std::string_view hex) {
    platform::Color color;
    if (!_text || !platform::ColorUtility::TryParseHtmlString(hex, color)) return;
    _text->setColor(color);
}

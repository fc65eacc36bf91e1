// TextWidth: fills a text with a message cut to the pixel width of a target rectangle, followed by a
// suffix when it was cut. Widths are the sums of the font's glyph advances, one per UTF-16 unit, at the
// text's font size; the cut falls on the nearer glyph boundary (a glyph whose overshoot is no larger
// than the room left before it is kept).
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

class TextWidth : public platform::Component {
  public:
    // ---- scene data ----
    int32_t _maxWidth = 0;                           // pixels, set by Initialize
    platform::Ref<platform::SceneObject> targetObj;  // its rectangle gives the width
    platform::Ref<platform::Text> _uiText;           // filled, and measured with its font and size
    std::string _suffix = "...";
    int32_t suffixWidth = 0;  // set by Initialize

    // ---- operations ----
    // Measures the target's width and the suffix, then shows the message cut to fit.
    void Initialize(const std::string& message);
    // The width of a text in whole pixels; 0 for an empty text or without a text component.
    int32_t CalculateLengthOfText(const std::string& message) const;
    // The text as it is shown: unchanged when it fits _maxWidth, else cut to _maxWidth - suffixWidth and
    // followed by the suffix.
    std::string StripLengthWithSuffix(const std::string& input) const;
    // The longest start of the text that fits `maxWidth`.
    std::string StripLength(const std::string& input, int32_t maxWidth) const;
};

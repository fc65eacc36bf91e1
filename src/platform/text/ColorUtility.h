// HTML colour texts: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal digits in any letter case; a
// missing alpha is opaque) and the colour names red, cyan, blue, darkblue, lightblue, purple, yellow,
// lime, fuchsia, white, silver, grey, black, orange, brown, maroon, green, olive, navy, teal, aqua and
// magenta (in any letter case). Anything else does not parse.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/Color.h"

namespace platform {

class ColorUtility {
  public:
    // True and the colour in `color` when the text parses; `color` is left as it was otherwise.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    static std::optional<Color> ParseHtmlString(std::string_view text);
    // "RRGGBB" and "RRGGBBAA" (no "#"), each channel rounded to a byte.
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace platform

// The amounts the titles show (a win, a bet, a prize, a total): the whole part of the value with the
// group separators of the balance ("1,234,567"), however large, so that no amount of an answer passes
// through a cast to a narrower type on its way to a text.
//
//   ShowTitleAmount(*total, won, "WIN ");     // "WIN 1,234,567"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Text;
}

// The whole part of `value` (cut toward zero) written with group separators; nothing when the value is
// not finite.
std::optional<std::string> TitleAmount(double value);
std::string TitleAmount(int64_t value);

// Shows `prefix` and the amount in `text`. A value that is not finite leaves the text as it shows and
// logs the refusal.
void ShowTitleAmount(platform::Text& text, double value, std::string_view prefix = {});
void ShowTitleAmount(platform::Text& text, int64_t value, std::string_view prefix = {});

// A count, a floor or a level of an answer read in 64 bits, held at the ends of 32 bits.
int32_t TitleCount(int64_t value);

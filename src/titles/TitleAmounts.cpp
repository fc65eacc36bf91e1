/*
 * Formats amounts with the invariant culture, so the separators don't depend on the player's
 * locale, and puts them behind a prefix in a text. Doubles can be refused and so come back
 * optional; 64-bit integers always format.
 */
#include "titles/TitleAmounts.h"

#include <cmath>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/data/Json.h"
#include "platform/text/Culture.h"
#include "platform/text/Format.h"
#include "platform/ui/Text.h"

std::optional<std::string> TitleAmount(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // adding zero turns a cut -0.5 (-0) into 0, which shows without a sign
    const double whole = std::trunc(value) + 0.0;
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", whole);
}

// Formats the integer directly: through a double, 9223372036854775807 would round up to
// 9223372036854775808.
std::string TitleAmount(int64_t value) {
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", value);
}

void ShowTitleAmount(platform::Text& text, double value, std::string_view prefix) {
    std::optional<std::string> shown = TitleAmount(value);
    if (!shown) {
        Debug::LogError("an amount that is not a finite number is not shown: " + std::string(prefix) +
                        std::to_string(value));
        // Returning before setText keeps the former amount on screen.
        return;
    }
    text.setText(std::string(prefix) + *shown);
}

int32_t TitleCount(int64_t value) {
    // Both ends are cut before the narrowing read: 2147483648 gives 2147483647, and -2147483649
    // gives -2147483648.
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return AnswerValue::Of<int32_t>(platform::Json(value)).value_or(0);  // in range: always read
}

void ShowTitleAmount(platform::Text& text, int64_t value, std::string_view prefix) {
    text.setText(std::string(prefix) + TitleAmount(value));
}

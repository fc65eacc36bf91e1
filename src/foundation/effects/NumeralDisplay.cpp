#include "foundation/effects/NumeralDisplay.h"

#include <cmath>
#include <exception>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace {

// The unit forms: the commas scale the number by 1000 each and the letter is a literal.
constexpr const char* kNumeralGigaFormat = "{0:###,G,,}";
constexpr const char* kNumeralMegaFormat = "{0:###,M,}";
constexpr const char* kNumeralKiloFormat = "{0:###,K}";

}  // namespace

std::string NumeralDisplay::Plain(int64_t n) const {
    try {
        return platform::Format(_format, n);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("NumeralDisplay: ") + e.what());
        return std::to_string(n);
    }
}

std::string NumeralDisplay::DisPlayNumber(int64_t n) const {
    // Whole units only: the number is cut to its whole billions, millions or thousands first.
    if (n >= 1000000000 && _giga) return platform::Format(kNumeralGigaFormat, n / 1000000000 * 1000000000);
    if (n >= 1000000 && _mega) return platform::Format(kNumeralMegaFormat, n / 1000000 * 1000000);
    if (n >= 10000 && _kilo) return platform::Format(kNumeralKiloFormat, n / 1000 * 1000);
    return Plain(n);
}

void NumeralDisplay::DisPlay(int64_t n) {
    std::string text = DisPlayNumber(n);
    if (n >= 10000 && !text.empty()) {
        // The number part of a unit form gets the plain format too (1234K becomes 1,234K). A text whose
        // number part does not parse (no unit letter applied) is shown as it is.
        int64_t a = 0;
        if (platform::TryParseInt64(std::string_view(text).substr(0, text.size() - 1), a)) {
            std::string digits = std::to_string(a);
            std::string formatted = Plain(a);
            std::string replaced;
            size_t from = 0;
            for (size_t at = text.find(digits); at != std::string::npos; at = text.find(digits, from)) {
                replaced.append(text, from, at - from);
                replaced += formatted;
                from = at + digits.size();
            }
            replaced.append(text, from, std::string::npos);
            text = std::move(replaced);
        }
    }
    _OnDisplay.Invoke(text);
}

void NumeralDisplay::DisPlay(const std::string& n) {
    int64_t value = 0;
    if (!platform::TryParseInt64(n, value)) {
        Debug::LogErrorFormat("NumeralDisplay: {0} is not a whole number", n);
        return;
    }
    DisPlay(value);
}

void NumeralDisplay::DisPlay(double n) {
    // not finite, or beyond 64 bits (2^63 is the first double outside int64_t): nothing is shown
    const std::optional<int64_t> whole = AnswerValue::Whole(n);
    if (!whole) {
        Debug::LogErrorFormat("NumeralDisplay: {0} cannot be shown", n);
        return;
    }
    DisPlay(*whole);
}

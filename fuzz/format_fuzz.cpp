// Composite formatting and the text readers with hostile formats and texts: each either gives a text
// or throws the error the original throws (FormatException and its kin), never anything else.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/text/Base64.h"
#include "platform/text/ColorUtility.h"
#include "platform/text/Errors.h"
#include "platform/text/Format.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Numbers.h"
#include "platform/text/Uri.h"
#include "platform/text/Utf16.h"
#include "platform/time/DateTime.h"
#include "platform/time/WallClock.h"

// Runs once before the first input. The fixed offset of eight hours keeps local times independent
// of the machine's zone, so a saved input replays the same way elsewhere.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::WallClock::SetLocalOffset(platform::TimeSpan(8, 0, 0));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One byte for the culture and eight for the number; an input of exactly nine bytes goes on
    // with an empty text.
    if (size < 9) return 0;
    // The first byte picks the culture, the next eight make a number; the rest is the text.
    static const char* const cultures[] = {"", "en-US", "es-ES", "zh-TW", "zh-CN"};
    // The divisor must equal the length of the list: a first byte of 7 picks entry 2, es-ES.
    const platform::CultureInfo& culture = platform::CultureInfo::GetCultureInfo(cultures[data[0] % 5]);
    uint64_t bits = 0;
    std::memcpy(&bits, data + 1, 8);
    // The same eight bytes serve as integer and as double, so NaN, infinities and denormals turn
    // up too. Copying avoids an unaligned read.
    double d = 0;
    std::memcpy(&d, &bits, 8);
    std::string_view text(reinterpret_cast<const char*>(data + 9), size - 9);

    // The remainders keep the ticks from 0 to just below MaxTicks and the kind from 0 to 2,
    // whatever the bits.
    platform::DateTime date(static_cast<int64_t>(bits % static_cast<uint64_t>(platform::DateTime::MaxTicks)),
                            static_cast<platform::DateTimeKind>(bits % 3));
    // Nine arguments follow the text, so placeholders 0 to 8 have a value. Only FormatException is
    // caught; another exception escapes and ends the run as a finding.
    try {
        platform::Format(culture, text, static_cast<int32_t>(bits), static_cast<int64_t>(bits), bits, d,
                         static_cast<float>(d), true, "text", nullptr, date);
    } catch (const platform::FormatException&) {
    }
    // Each call gets its own guard, so a format refused by one formatter still reaches the others.
    auto guarded = [](auto&& f) {
        try {
            f();
        } catch (const platform::FormatException&) {
        }
    };
    guarded([&] { platform::FormatDouble(d, text, culture); });
    guarded([&] { platform::FormatFloat(static_cast<float>(d), text, culture); });
    guarded([&] { platform::FormatInt64(static_cast<int64_t>(bits), text, culture); });
    guarded([&] { platform::FormatUInt64(bits, text, culture); });
    guarded([&] { date.ToString(text, culture); });

    platform::DateTime parsed;
    // The Try readers stand outside the guard: they have to report bad text by their result, and a
    // throw counts as a failure.
    platform::DateTime::TryParse(text, parsed);
    double dv = 0;
    float fv = 0;
    int32_t iv = 0;
    int64_t lv = 0;
    platform::TryParseDouble(text, dv);
    platform::TryParseFloat(text, fv);
    platform::TryParseInt32(text, iv);
    platform::TryParseInt64(text, lv);
    std::string bytes;
    // The decoded bytes are compared, not the texts, so the round trip doesn't depend on how the
    // input spelled them.
    if (platform::TryFromBase64(text, bytes) && platform::FromBase64(platform::ToBase64(bytes)) != bytes)
        __builtin_trap();
    platform::Uri uri;
    if (platform::Uri::TryCreate(text, uri)) (void)uri.AbsoluteUri();
    platform::Uri::UnescapeDataString(platform::Uri::EscapeDataString(text));
    platform::Color color;
    platform::ColorUtility::TryParseHtmlString(text, color);
    size_t units = platform::Utf16Length(text);
    // Takes the second half up to the very end: 5 units give start 2 and length 3. The cut may
    // fall inside a surrogate pair.
    if (units > 0) platform::Utf16Substring(text, units / 2, units - units / 2);
    return 0;
}

/*
 * Turns a request's parts into what goes over the wire. Query values become plain text in
 * QueryPairs, SetPair lets the caller of this code override or add single pairs, and BuildUri
 * escapes and joins the result last, so pairs hold unescaped text until then. EncodeBody packs the
 * body separately, and IsFatalTransportError classifies a failed transfer by its text. Nothing
 * here keeps state between calls.
 */
#include "net/http/RpcRequestForm.h"

#include <array>
#include <charconv>

#include "foundation/core/AnswerValueHeld.h"
#include "platform/data/JsonText.h"
#include "platform/data/MsgPack.h"
#include "platform/net/HttpErrors.h"
#include "platform/text/Uri.h"

namespace rpc_form {

namespace errors = platform::http_errors;

std::string ValueText(const platform::Json& value) {
    // Taken out directly, because the JSON dump at the end would put quotes round a text.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_integer()) return AnswerValueNumberText(value);
    if (value.is_number_float()) {
        // to_chars writes the shortest digits that read back as the same number and ignores the
        // locale, so 1.5 is "1.5" even where the decimal sign is a comma.
        std::array<char, 64> buffer{};
        const double number = AnswerValue::Of<double>(value).value_or(0);
        auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
        return ec == std::errc() ? std::string(buffer.data(), end) : std::string();
    }
    if (value.is_null()) return {};
    return platform::DumpJson(value);
}

Pairs QueryPairs(const platform::Json& query) {
    Pairs pairs;
    if (!query.is_object()) return pairs;
    for (const auto& [key, value] : query.items()) pairs.emplace_back(key, ValueText(value));
    return pairs;
}

void SetPair(Pairs& pairs, std::string_view key, std::string value) {
    // Only the first pair with the key changes, and it keeps its place; a later duplicate would
    // stay as it is.
    for (auto& pair : pairs) {
        if (pair.first == key) {
            pair.second = std::move(value);
            return;
        }
    }
    pairs.emplace_back(std::string(key), std::move(value));
}

std::string BuildUri(std::string_view base, std::string_view path, const Pairs& query) {
    std::string uri;
    uri.reserve(base.size() + path.size() + 16 * query.size());
    uri.append(base);
    // A request name such as "leaderBoard.chip" is a path of its own below the base.
    if (!path.empty() && path.front() != '/' && !base.empty() && base.back() != '/') uri += '/';
    uri.append(path);
    bool first = true;
    for (const auto& [key, value] : query) {
        uri += first ? '?' : '&';
        first = false;
        uri += platform::Uri::EscapeDataString(key);
        uri += '=';
        uri += platform::Uri::EscapeDataString(value);
    }
    return uri;
}

std::vector<uint8_t> EncodeBody(const platform::Json& body) {
    std::string text = body.is_null() ? std::string() : platform::DumpJson(body);
    // The text is wrapped as a JSON string so that the encoder writes a string, not a map: {"a":1}
    // is 7 bytes of text and becomes 0xA7 followed by those bytes.
    std::string bytes = platform::EncodeMsgPack(platform::Json(std::move(text)));
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool IsFatalTransportError(std::string_view description) {
    // Keep the size equal to the number of entries: a larger one would leave empty views at the
    // end, and an empty description would then count as fatal.
    static constexpr std::array<std::string_view, 27> kFatal = {
        errors::kGeneric,
        errors::kAborted,
        errors::kSslShutdown,
        errors::kSslCertificate,
        errors::kOutOfMemory,
        errors::kUnsupportedProtocol,
        errors::kSendBody,
        errors::kRedirectLimit,
        errors::kTimeout,
        errors::kAccessDenied,
        errors::kCannotConnect,
        errors::kContentEncoding,
        errors::kCannotResolveProxy,
        errors::kSslUnsupported,
        errors::kCannotResolveHost,
        errors::kAuthentication,
        errors::kMalformedUrl,
        errors::kSslCipher,
        errors::kSendTerminated,
        errors::kReceiveTerminated,
        errors::kReceiveBody,
        errors::kUnknown,
        errors::kSslConnect,
        errors::kPostBody,
        errors::kInternal,
        errors::kSslAuthority,
        errors::kEmptyResponse,
    };
    for (std::string_view fatal : kFatal) {
        if (description == fatal) return true;
    }
    return false;
}

}  // namespace rpc_form

// The request form of the HTTP API, shared by both requesters and the token refresh: the address with its
// query pairs, the standard header pair, the body as one MessagePack string of JSON text, and the texts of
// the transfer failures after which a request is not worth sending again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/Json.h"

namespace rpc_form {

// Query pairs and header pairs in the order they are sent.
using Pairs = std::vector<std::pair<std::string, std::string>>;

// The plain text form of a query value: texts as they are, integers in decimal, flags "True" or "False",
// fractions in their shortest decimal form, null as "".
std::string ValueText(const platform::Json& value);

// The caller's query map (a JSON object, in its order; null for none) as pairs.
Pairs QueryPairs(const platform::Json& query);

// Sets `key` to `value`, in place when the key is there already, else at the end.
void SetPair(Pairs& pairs, std::string_view key, std::string value);

// base + path + "?k=v&k=v...", every key and value escaped (letters, digits and "-_.~" stay as they are,
// so the plain values the servers send go out unchanged). A request name without a leading "/" (such as
// "leaderBoard.chip") is joined to the base with one.
std::string BuildUri(std::string_view base, std::string_view path, const Pairs& query);

// The body of a request: the JSON text of `body` (nothing for null) as one MessagePack string; no body
// gives the single byte 0xA0.
std::vector<uint8_t> EncodeBody(const platform::Json& body);

// Whether a transfer failure, by the HTTP client's exact description, sends the player to the error scene.
bool IsFatalTransportError(std::string_view description);

}  // namespace rpc_form

#include "platform/data/JsonText.h"

#include "platform/data/JsonTreeBuilder.h"
#include "platform/text/Utf16.h"

namespace platform {
namespace {

// nlohmann's event reader in front of the tree builder, which holds the value to the limits.
class JsonTextEvents {
  public:
    JsonTextEvents(const DecodeLimits& limits, size_t inputBytes) : tree(limits, inputBytes, "JSON") {}
    JsonTreeBuilder tree;
    std::string error;

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool v) { return Put(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Put(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(Json(v)); }
    bool string(Json::string_t& v) {
        tree.PutText(std::move(v));
        return true;
    }
    bool binary(Json::binary_t& v) {
        tree.PutBinary(Json(std::move(v)));
        return true;
    }
    bool start_object(std::size_t) {
        tree.StartObject(0);
        return true;
    }
    bool key(Json::string_t& v) {
        tree.Key(std::move(v));
        return true;
    }
    bool end_object() {
        tree.End();
        return true;
    }
    bool start_array(std::size_t) {
        tree.StartArray(0);
        return true;
    }
    bool end_array() {
        tree.End();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

  private:
    bool Put(Json&& value) {
        tree.Put(std::move(value));
        return true;
    }
};

Json ParseValidUtf8(std::string_view text, const DecodeLimits& limits) {
    JsonTextEvents events(limits, text.size());
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &events);
    } catch (const Json::exception& e) {
        throw DecodeError(e.what());
    }
    if (!ok) throw DecodeError(events.error.empty() ? "malformed JSON" : events.error);
    return std::move(events.tree.root);
}

}  // namespace

Json ParseJson(std::string_view text, const DecodeLimits& limits) {
    if (text.size() > limits.maxBytes) throw DecodeError("JSON text larger than the limit");
    // The library's reader takes a NUL for the end of the text and would ignore what follows it; a NUL is
    // no part of any JSON text (not even inside a string), so the text is malformed.
    if (text.find('\0') != std::string_view::npos) throw DecodeError("malformed JSON: a NUL byte in the text");
    if (IsValidUtf8(text)) return ParseValidUtf8(text, limits);
    std::string repaired = SanitizeUtf8(text);
    return ParseValidUtf8(repaired, limits);
}

bool TryParseJson(std::string_view text, Json& result, const DecodeLimits& limits) {
    try {
        result = ParseJson(text, limits);
        return true;
    } catch (const DecodeError&) {
        return false;
    }
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform

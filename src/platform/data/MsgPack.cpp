#include "platform/data/MsgPack.h"

#include <msgpack.hpp>

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_set>

#include "platform/data/DecodeBudget.h"
#include "platform/data/JsonTreeBuilder.h"
#include "platform/text/Errors.h"
#include "platform/text/Utf16.h"

namespace platform {
namespace {

std::string Text(const char* v, uint32_t size) {
    std::string_view s(v ? v : "", v ? size : 0);
    // Most keys and texts are short and ASCII: one pass over their bytes settles it.
    unsigned char high = 0;
    for (char c : s) high |= static_cast<unsigned char>(c);
    return high < 0x80 || IsValidUtf8(s) ? std::string(s) : SanitizeUtf8(s);
}

std::vector<uint8_t> Bytes(const char* v, uint32_t size) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(v);
    return p ? std::vector<uint8_t>(p, p + size) : std::vector<uint8_t>();
}

// The parts of a visitor of libmsgpack-cxx's parser that both builders share: depth, errors, the end.
struct VisitorBase {
    explicit VisitorBase(const DecodeLimits& l) : limits(l) {}
    const DecodeLimits& limits;
    size_t depth = 0;
    std::string error;

    void Enter() {
        if (++depth > limits.maxDepth)
            throw DecodeError("MessagePack nesting deeper than " + std::to_string(limits.maxDepth));
    }
    void parse_error(size_t, size_t offset) { error = "malformed MessagePack at byte " + std::to_string(offset); }
    void insufficient_bytes(size_t, size_t offset) {
        error = "truncated MessagePack at byte " + std::to_string(offset);
    }
};

template <class Visitor>
void Run(std::string_view bytes, Visitor& v) {
    if (bytes.size() > v.limits.maxBytes) throw DecodeError("MessagePack input larger than the limit");
    if (bytes.empty()) throw DecodeError("empty MessagePack input");
    size_t offset = 0;
    bool ok = false;
    try {
        ok = msgpack::parse(bytes.data(), bytes.size(), offset, v);
    } catch (const DecodeError&) {
        throw;
    } catch (const std::exception& e) {
        throw DecodeError(std::string("malformed MessagePack: ") + e.what());
    }
    if (!ok) throw DecodeError(v.error.empty() ? "malformed MessagePack" : v.error);
    if (offset != bytes.size())
        throw DecodeError("bytes after the MessagePack value at byte " + std::to_string(offset));
}

// Builds a Json straight from the parser's events. A map key arrives between start_map_key and
// end_map_key; anything but a text there fails.
class JsonBuilder : public VisitorBase {
  public:
    JsonBuilder(const DecodeLimits& l, size_t inputBytes) : VisitorBase(l), tree(l, inputBytes, "MessagePack") {}
    JsonTreeBuilder tree;

    bool visit_nil() { return Put(Json(nullptr)); }
    bool visit_boolean(bool v) { return Put(Json(v)); }
    bool visit_positive_integer(uint64_t v) {
        return v <= static_cast<uint64_t>(INT64_MAX) ? Put(Json(static_cast<int64_t>(v))) : Put(Json(v));
    }
    bool visit_negative_integer(int64_t v) { return Put(Json(v)); }
    bool visit_float32(float v) { return Put(Json(static_cast<double>(v))); }
    bool visit_float64(double v) { return Put(Json(v)); }
    bool visit_str(const char* v, uint32_t size) {
        if (inKey_) {
            tree.Key(Text(v, size));
        } else {
            tree.PutText(Text(v, size));
        }
        return true;
    }
    bool visit_bin(const char* v, uint32_t size) {
        NotAKey();
        tree.PutBinary(Json::binary(Bytes(v, size)));
        return true;
    }
    bool visit_ext(const char* v, uint32_t size) {
        NotAKey();
        // The first byte is the type, the rest the data.
        std::vector<uint8_t> data = size > 0 ? Bytes(v + 1, size - 1) : std::vector<uint8_t>();
        tree.PutBinary(Json::binary(std::move(data), size > 0 ? static_cast<uint8_t>(v[0]) : 0));
        return true;
    }
    bool start_array(uint32_t n) {
        NotAKey();
        tree.StartArray(n);
        return true;
    }
    bool start_array_item() { return true; }
    bool end_array_item() { return true; }
    bool end_array() {
        tree.End();
        return true;
    }
    bool start_map(uint32_t n) {
        NotAKey();
        tree.StartObject(n);
        return true;
    }
    bool start_map_key() {
        inKey_ = true;
        return true;
    }
    bool end_map_key() {
        inKey_ = false;
        return true;
    }
    bool start_map_value() { return true; }
    bool end_map_value() { return true; }
    bool end_map() {
        tree.End();
        return true;
    }

  private:
    void NotAKey() const {
        if (inKey_) throw DecodeError("a MessagePack map key is not a text");
    }
    bool Put(Json&& value) {
        NotAKey();
        tree.Put(std::move(value));
        return true;
    }

    bool inKey_ = false;
};

// Whether two keys of one map are the same: keys that are texts, numbers, flags, nil, bin or ext, found
// through a hash set in large maps. Keys that are arrays or maps are not compared (a deep comparison of
// every pair could be made to cost far more than the input).
bool IsScalarMsgKey(const MsgValue& key) {
    return key.type() != MsgValue::Type::Array && key.type() != MsgValue::Type::Map;
}

struct MsgScalarKeyHash {
    size_t operator()(const MsgValue* key) const {
        size_t kind = static_cast<size_t>(key->type()) * 0x9E3779B97F4A7C15ull;
        switch (key->type()) {
            case MsgValue::Type::Boolean:
                return kind ^ std::hash<bool>{}(key->AsBool());
            case MsgValue::Type::Integer:
                return kind ^ std::hash<int64_t>{}(key->AsInt64());
            case MsgValue::Type::UnsignedInteger:
                return kind ^ std::hash<uint64_t>{}(key->AsUInt64());
            case MsgValue::Type::Float: {
                double d = key->AsDouble();
                return kind ^ std::hash<double>{}(d == 0 ? 0.0 : d);  // 0.0 and -0.0 are the same key
            }
            case MsgValue::Type::String:
                return kind ^ std::hash<std::string_view>{}(key->AsString());
            case MsgValue::Type::Binary: {
                const auto& bytes = key->AsBinary().bytes;
                return kind ^ std::hash<std::string_view>{}(
                                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            }
            case MsgValue::Type::Extension: {
                const auto& bytes = key->AsExtension().bytes;
                return kind ^ static_cast<size_t>(key->AsExtension().type) ^
                       std::hash<std::string_view>{}(
                           std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            }
            default:
                return kind;
        }
    }
};

struct MsgScalarKeyEqual {
    bool operator()(const MsgValue* a, const MsgValue* b) const { return *a == *b; }
};

void RefuseRepeatedMsgKeys(const MsgValue::Map& map) {
    constexpr size_t kScanned = 8;
    if (map.size() <= kScanned) {
        for (size_t i = 1; i < map.size(); ++i) {
            if (!IsScalarMsgKey(map[i].first)) continue;
            for (size_t j = 0; j < i; ++j)
                if (map[j].first == map[i].first) throw DecodeError("a MessagePack map holds a key twice");
        }
        return;
    }
    std::unordered_set<const MsgValue*, MsgScalarKeyHash, MsgScalarKeyEqual> seen;
    seen.reserve(map.size());
    for (const auto& [key, value] : map) {
        if (IsScalarMsgKey(key) && !seen.insert(&key).second) throw DecodeError("a MessagePack map holds a key twice");
    }
}

// Builds a MsgValue, keeping keys of any kind.
class MsgBuilder : public VisitorBase {
  public:
    MsgBuilder(const DecodeLimits& l, size_t inputBytes)
        : VisitorBase(l), inputBytes_(inputBytes), budget_(l, inputBytes, "MessagePack") {
        budget_.Charge(sizeof(MsgValue));
    }
    MsgValue root;

    bool visit_nil() { return Put(MsgValue()); }
    bool visit_boolean(bool v) { return Put(MsgValue(v)); }
    bool visit_positive_integer(uint64_t v) { return Put(MsgValue(v)); }
    bool visit_negative_integer(int64_t v) { return Put(MsgValue(v)); }
    bool visit_float32(float v) { return Put(MsgValue(static_cast<double>(v))); }
    bool visit_float64(double v) { return Put(MsgValue(v)); }
    bool visit_str(const char* v, uint32_t size) {
        budget_.Charge(DecodeBudget::TextHeap(size));
        return Put(MsgValue(Text(v, size)));
    }
    bool visit_bin(const char* v, uint32_t size) {
        budget_.Charge(size + DecodeBudget::kHeapBlock);
        return Put(MsgValue(MsgValue::Binary{Bytes(v, size)}));
    }
    bool visit_ext(const char* v, uint32_t size) {
        budget_.Charge(size + DecodeBudget::kHeapBlock);
        MsgValue::Extension ext;
        if (size > 0) {
            ext.type = static_cast<int8_t>(v[0]);
            ext.bytes = Bytes(v + 1, size - 1);
        }
        return Put(MsgValue(std::move(ext)));
    }
    bool start_array(uint32_t n) {
        Enter();
        MsgValue& slot = Slot();
        slot = MsgValue(MsgValue::Array{});
        budget_.Reserve(slot.AsArray(), n, inputBytes_, sizeof(MsgValue));
        frames_.push_back(Frame{&slot, false});
        return true;
    }
    bool start_array_item() { return true; }
    bool end_array_item() { return true; }
    bool end_array() { return Leave(); }
    bool start_map(uint32_t n) {
        Enter();
        MsgValue& slot = Slot();
        slot = MsgValue(MsgValue::Map{});
        budget_.Reserve(slot.AsMap(), n, inputBytes_, sizeof(MsgValue::Map::value_type));
        frames_.push_back(Frame{&slot, false});
        return true;
    }
    bool start_map_key() {
        auto& map = frames_.back().node->AsMap();
        budget_.Grow(map, sizeof(MsgValue::Map::value_type));
        map.emplace_back();
        frames_.back().inKey = true;
        return true;
    }
    bool end_map_key() {
        frames_.back().inKey = false;
        return true;
    }
    bool start_map_value() { return true; }
    bool end_map_value() { return true; }
    bool end_map() {
        RefuseRepeatedMsgKeys(frames_.back().node->AsMap());
        return Leave();
    }

  private:
    // An open container. Its place stays put while it is open: its parent takes no other element before
    // it ends.
    struct Frame {
        MsgValue* node;
        bool inKey;
    };

    MsgValue& Slot() {
        if (frames_.empty()) return root;
        Frame& f = frames_.back();
        if (f.node->type() == MsgValue::Type::Array) {
            auto& items = f.node->AsArray();
            budget_.Grow(items, sizeof(MsgValue));
            return items.emplace_back();
        }
        auto& pair = f.node->AsMap().back();
        return f.inKey ? pair.first : pair.second;
    }
    bool Put(MsgValue value) {
        Slot() = std::move(value);
        return true;
    }
    bool Leave() {
        frames_.pop_back();
        --depth;
        return true;
    }

    size_t inputBytes_;
    DecodeBudget budget_;
    std::vector<Frame> frames_;
};

// The packer, and its buffer for what the packer would write otherwise.
struct Packer : msgpack::packer<msgpack::sbuffer> {
    explicit Packer(msgpack::sbuffer& b) : msgpack::packer<msgpack::sbuffer>(b), buffer(b) {}
    msgpack::sbuffer& buffer;
};

// Always float64: libmsgpack-cxx writes whole doubles as integers, which would turn 1.0 into 1.
void PackDouble(Packer& p, double d) {
    uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    char buf[9];
    buf[0] = static_cast<char>(0xCB);
    for (int i = 0; i < 8; ++i) buf[1 + i] = static_cast<char>(bits >> (56 - 8 * i));
    p.buffer.write(buf, sizeof buf);
}

void PackText(Packer& p, const std::string& s) {
    p.pack_str(static_cast<uint32_t>(s.size()));
    p.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
}

void PackBytes(Packer& p, const std::vector<uint8_t>& bytes, bool extension, int8_t type) {
    const char* data = reinterpret_cast<const char*>(bytes.data());
    uint32_t size = static_cast<uint32_t>(bytes.size());
    if (extension) {
        p.pack_ext(size, type);
        p.pack_ext_body(data, size);
    } else {
        p.pack_bin(size);
        p.pack_bin_body(data, size);
    }
}

void Pack(Packer& p, const MsgValue& v) {
    switch (v.type()) {
        case MsgValue::Type::Nil:
            p.pack_nil();
            break;
        case MsgValue::Type::Boolean:
            v.AsBool() ? p.pack_true() : p.pack_false();
            break;
        case MsgValue::Type::Integer:
            p.pack_int64(v.AsInt64());
            break;
        case MsgValue::Type::UnsignedInteger:
            p.pack_uint64(v.AsUInt64());
            break;
        case MsgValue::Type::Float:
            PackDouble(p, v.AsDouble());
            break;
        case MsgValue::Type::String:
            PackText(p, v.AsString());
            break;
        case MsgValue::Type::Binary:
            PackBytes(p, v.AsBinary().bytes, false, 0);
            break;
        case MsgValue::Type::Extension:
            PackBytes(p, v.AsExtension().bytes, true, v.AsExtension().type);
            break;
        case MsgValue::Type::Array:
            p.pack_array(static_cast<uint32_t>(v.AsArray().size()));
            for (const MsgValue& item : v.AsArray()) Pack(p, item);
            break;
        case MsgValue::Type::Map:
            p.pack_map(static_cast<uint32_t>(v.AsMap().size()));
            for (const auto& [key, value] : v.AsMap()) {
                Pack(p, key);
                Pack(p, value);
            }
            break;
    }
}

void Pack(Packer& p, const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            p.pack_nil();
            break;
        case Json::value_t::boolean:
            j.get<bool>() ? p.pack_true() : p.pack_false();
            break;
        case Json::value_t::number_integer:
            p.pack_int64(j.get<int64_t>());
            break;
        case Json::value_t::number_unsigned:
            p.pack_uint64(j.get<uint64_t>());
            break;
        case Json::value_t::number_float:
            PackDouble(p, j.get<double>());
            break;
        case Json::value_t::string:
            PackText(p, j.get_ref<const std::string&>());
            break;
        case Json::value_t::binary: {
            const auto& bin = j.get_binary();
            PackBytes(p, bin, bin.has_subtype(), static_cast<int8_t>(bin.subtype()));
            break;
        }
        case Json::value_t::array:
            p.pack_array(static_cast<uint32_t>(j.size()));
            for (const Json& item : j) Pack(p, item);
            break;
        case Json::value_t::object:
            p.pack_map(static_cast<uint32_t>(j.size()));
            for (const auto& [key, value] : j.items()) {
                PackText(p, key);
                Pack(p, value);
            }
            break;
    }
}

template <class T>
std::string Encode(const T& value) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    Pack(packer, value);
    return std::string(buffer.data(), buffer.size());
}

}  // namespace

int64_t MsgValue::AsInt64() const {
    if (std::holds_alternative<uint64_t>(value_))
        throw OverflowException("Value was either too large or too small for an Int64.");
    return std::get<int64_t>(value_);
}

uint64_t MsgValue::AsUInt64() const {
    if (const int64_t* i = std::get_if<int64_t>(&value_)) {
        if (*i < 0) throw OverflowException("Value was either too large or too small for a UInt64.");
        return static_cast<uint64_t>(*i);
    }
    return std::get<uint64_t>(value_);
}

double MsgValue::AsDouble() const {
    if (const int64_t* i = std::get_if<int64_t>(&value_)) return static_cast<double>(*i);
    if (const uint64_t* u = std::get_if<uint64_t>(&value_)) return static_cast<double>(*u);
    return std::get<double>(value_);
}

const MsgValue* MsgValue::Find(std::string_view key) const {
    const Map* map = std::get_if<Map>(&value_);
    if (!map) return nullptr;
    for (const auto& [k, v] : *map)
        if (k.type() == Type::String && k.AsString() == key) return &v;
    return nullptr;
}

const MsgValue* MsgValue::Find(const MsgValue& key) const {
    const Map* map = std::get_if<Map>(&value_);
    if (!map) return nullptr;
    for (const auto& [k, v] : *map)
        if (k == key) return &v;
    return nullptr;
}

Json MsgValue::ToJson() const {
    switch (type()) {
        case Type::Nil:
            return Json(nullptr);
        case Type::Boolean:
            return Json(AsBool());
        case Type::Integer:
            return Json(AsInt64());
        case Type::UnsignedInteger:
            return Json(AsUInt64());
        case Type::Float:
            return Json(AsDouble());
        case Type::String:
            return Json(AsString());
        case Type::Binary:
            return Json::binary(AsBinary().bytes);
        case Type::Extension:
            return Json::binary(AsExtension().bytes, static_cast<uint8_t>(AsExtension().type));
        case Type::Array: {
            Json out = Json::array();
            for (const MsgValue& item : AsArray()) out.push_back(item.ToJson());
            return out;
        }
        case Type::Map: {
            Json out = Json::object();
            for (const auto& [key, value] : AsMap()) {
                if (key.type() != Type::String) throw DecodeError("a MessagePack map key is not a text");
                if (out.contains(key.AsString())) throw DecodeError("a MessagePack map holds a key twice");
                out[key.AsString()] = value.ToJson();
            }
            return out;
        }
    }
    return Json();
}

MsgValue MsgValue::FromJson(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            return MsgValue();
        case Json::value_t::boolean:
            return MsgValue(j.get<bool>());
        case Json::value_t::number_integer:
            return MsgValue(j.get<int64_t>());
        case Json::value_t::number_unsigned:
            return MsgValue(j.get<uint64_t>());
        case Json::value_t::number_float:
            return MsgValue(j.get<double>());
        case Json::value_t::string:
            return MsgValue(j.get<std::string>());
        case Json::value_t::binary: {
            const auto& bin = j.get_binary();
            std::vector<uint8_t> bytes(bin.begin(), bin.end());
            if (bin.has_subtype()) return MsgValue(Extension{static_cast<int8_t>(bin.subtype()), std::move(bytes)});
            return MsgValue(Binary{std::move(bytes)});
        }
        case Json::value_t::array: {
            Array out;
            out.reserve(j.size());
            for (const Json& item : j) out.push_back(FromJson(item));
            return MsgValue(std::move(out));
        }
        case Json::value_t::object: {
            Map out;
            out.reserve(j.size());
            for (const auto& [key, value] : j.items()) out.emplace_back(MsgValue(key), FromJson(value));
            return MsgValue(std::move(out));
        }
    }
    return MsgValue();
}

MsgValue DecodeMsgPack(std::string_view bytes, const DecodeLimits& limits) {
    MsgBuilder builder(limits, bytes.size());
    Run(bytes, builder);
    return std::move(builder.root);
}

Json DecodeMsgPackToJson(std::string_view bytes, const DecodeLimits& limits) {
    JsonBuilder builder(limits, bytes.size());
    Run(bytes, builder);
    return std::move(builder.tree.root);
}

std::string EncodeMsgPack(const MsgValue& value) {
    return Encode(value);
}
std::string EncodeMsgPack(const Json& value) {
    return Encode(value);
}

}  // namespace platform

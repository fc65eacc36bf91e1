#include "platform/data/MsgPack.h"

#include <msgpack.hpp>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <unordered_set>

#include "platform/data/DecodeBudget.h"
#include "platform/data/JsonTreeBuilder.h"
#include "platform/text/Errors.h"
#include "platform/text/Utf16.h"

namespace platform {
namespace {

// Whether a text is plain ASCII (most keys and texts of an answer are), eight bytes at a time.
[[gnu::always_inline]] inline bool IsAscii(std::string_view s) {
    const char* p = s.data();
    size_t n = s.size();
    uint64_t high = 0;
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        high |= word;
    }
    for (; n > 0; ++p, --n) high |= static_cast<unsigned char>(*p);
    return (high & 0x8080808080808080ull) == 0;
}

std::string Text(const char* v, uint32_t size) {
    std::string_view s(v ? v : "", v ? size : 0);
    return IsAscii(s) || IsValidUtf8(s) ? std::string(s) : SanitizeUtf8(s);
}

std::vector<uint8_t> Bytes(const char* v, uint32_t size) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(v);
    return p ? std::vector<uint8_t>(p, p + size) : std::vector<uint8_t>();
}

// The parts of a visitor of libmsgpack-cxx's parser (MsgBuilder's) apart from the value: depth, errors, the end.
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

// Reads MessagePack bytes straight into a Json. Each container's head gives its size, so its places are
// reserved and charged once, before its elements are read (an announcement beyond what the bytes left can
// hold is truncated input, refused before anything is reserved); keys and texts are made in their places
// from the bytes; the open containers are a list of frames, not the call stack, so nesting costs no stack.
class MsgPackJsonReader {
  public:
    MsgPackJsonReader(std::string_view bytes, const DecodeLimits& limits)
        : begin_(bytes.data()),
          p_(bytes.data()),
          end_(bytes.data() + bytes.size()),
          limits_(limits),
          budget_(limits, bytes.size(), "MessagePack"),
          region_(bytes.size() >= JsonTreeBuilder::kRegionInput) {
        budget_.Charge(sizeof(Json));
        frames_.reserve(16);
    }

    // One loop, with the steps of each element inlined into it.
    [[gnu::flatten, gnu::noinline]] Json Read() {
        Json root;
        ReadValue([&root](auto&&... args) -> Json& {
            root = Json(std::forward<decltype(args)>(args)...);
            return root;
        });
        while (!frames_.empty()) {
            Frame& frame = frames_.back();
            if (frame.left == 0) {
                frames_.pop_back();
                continue;
            }
            --frame.left;
            if (Json::array_t* items = frame.items) {
                ReadValue([items](auto&&... args) -> Json& {
                    return items->emplace_back(std::forward<decltype(args)>(args)...);
                });
            } else {
                ReadMember(*frame.members);
            }
        }
        if (p_ != end_) throw DecodeError("bytes after the MessagePack value at byte " + std::to_string(p_ - begin_));
        return root;
    }

  private:
    // An open container with elements still to read (its node stays put while its parent grows).
    struct Frame {
        Json::array_t* items;     // when an array
        Json::object_t* members;  // when an object
        size_t left;
    };

    [[noreturn, gnu::cold, gnu::noinline]] void Truncated(const char* at) const {
        throw DecodeError("truncated MessagePack at byte " + std::to_string(at - begin_));
    }
    [[noreturn, gnu::cold, gnu::noinline]] void Malformed(const char* at) const {
        throw DecodeError("malformed MessagePack at byte " + std::to_string(at - begin_));
    }

    size_t Left() const { return static_cast<size_t>(end_ - p_); }

    // A big-endian number of the value that began at `at`.
    template <class T>
    [[gnu::always_inline]] T Take(const char* at) {
        if (Left() < sizeof(T)) Truncated(at);
        T v = 0;
        for (size_t i = 0; i < sizeof(T); ++i) v = static_cast<T>((v << 8) | static_cast<unsigned char>(p_[i]));
        p_ += sizeof(T);
        return v;
    }

    // A size of one, two or four bytes (`form` 0, 1 or 2: the order of the 8, 16 and 32-bit heads).
    [[gnu::always_inline]] size_t TakeSize(int form, const char* at) {
        if (form == 0) return Take<uint8_t>(at);
        if (form == 1) return Take<uint16_t>(at);
        return Take<uint32_t>(at);
    }

    // A text's bytes, as they are when they are UTF-8, else with U+FFFD for the broken parts in `repaired`.
    [[gnu::always_inline]] std::string_view TextOf(size_t size, const char* at, std::string& repaired) {
        if (Left() < size) Truncated(at);
        std::string_view raw(p_, size);
        p_ += size;
        if (IsAscii(raw) || IsValidUtf8(raw)) return raw;
        repaired = SanitizeUtf8(raw);
        return repaired;
    }

    // Reads one value and makes it through `place` (which constructs the Json in its place from the
    // arguments given and answers it); a container with elements opens a frame.
    template <class Place>
    [[gnu::always_inline]] void ReadValue(Place&& place) {
        const char* at = p_;
        if (p_ == end_) Truncated(at);
        const auto head = static_cast<unsigned char>(*p_++);
        if (head <= 0x7F) {
            place(static_cast<int64_t>(head));
        } else if (head >= 0xE0) {
            place(static_cast<int64_t>(static_cast<int8_t>(head)));
        } else if (head >= 0xA0 && head <= 0xBF) {
            PutText(place, head & 0x1F, at);
        } else if (head <= 0x8F) {
            StartObject(place, head & 0x0F, at);
        } else if (head <= 0x9F) {
            StartArray(place, head & 0x0F, at);
        } else {
            switch (head) {
                case 0xC0:
                    place(nullptr);
                    break;
                case 0xC2:
                case 0xC3:
                    place(head == 0xC3);
                    break;
                case 0xC4:
                case 0xC5:
                case 0xC6:
                    PutBinary(place, TakeSize(head - 0xC4, at), at);
                    break;
                case 0xC7:
                case 0xC8:
                case 0xC9:
                    PutExtension(place, TakeSize(head - 0xC7, at), at);
                    break;
                case 0xCA:
                    place(static_cast<double>(std::bit_cast<float>(Take<uint32_t>(at))));
                    break;
                case 0xCB:
                    place(std::bit_cast<double>(Take<uint64_t>(at)));
                    break;
                case 0xCC:
                case 0xCD:
                case 0xCE:
                    place(static_cast<int64_t>(TakeSize(head - 0xCC, at)));
                    break;
                case 0xCF:
                    if (const uint64_t v = Take<uint64_t>(at); v <= static_cast<uint64_t>(INT64_MAX))
                        place(static_cast<int64_t>(v));
                    else
                        place(v);
                    break;
                case 0xD0:
                    place(static_cast<int64_t>(static_cast<int8_t>(Take<uint8_t>(at))));
                    break;
                case 0xD1:
                    place(static_cast<int64_t>(static_cast<int16_t>(Take<uint16_t>(at))));
                    break;
                case 0xD2:
                    place(static_cast<int64_t>(static_cast<int32_t>(Take<uint32_t>(at))));
                    break;
                case 0xD3:
                    place(static_cast<int64_t>(Take<uint64_t>(at)));
                    break;
                case 0xD4:  // fixext 1, 2, 4, 8 and 16
                case 0xD5:
                case 0xD6:
                case 0xD7:
                case 0xD8:
                    PutExtension(place, size_t{1} << (head - 0xD4), at);
                    break;
                case 0xD9:
                case 0xDA:
                case 0xDB:
                    PutText(place, TakeSize(head - 0xD9, at), at);
                    break;
                case 0xDC:
                case 0xDD:
                    StartArray(place, TakeSize(head - 0xDC + 1, at), at);
                    break;
                case 0xDE:
                case 0xDF:
                    StartObject(place, TakeSize(head - 0xDE + 1, at), at);
                    break;
                default:
                    Malformed(at);  // 0xC1, never used
            }
        }
    }

    // One member of an object: its key (a text, held once in the object), then its value.
    [[gnu::always_inline]] void ReadMember(Json::object_t& members) {
        const char* at = p_;
        if (p_ == end_) Truncated(at);
        const auto head = static_cast<unsigned char>(*p_++);
        size_t size = 0;
        if (head >= 0xA0 && head <= 0xBF)
            size = head & 0x1F;
        else if (head >= 0xD9 && head <= 0xDB)
            size = TakeSize(head - 0xD9, at);
        else if (head == 0xC1)
            Malformed(at);
        else
            throw DecodeError("a MessagePack map key is not a text");
        std::string repaired;
        const std::string_view key = TextOf(size, at, repaired);
        budget_.Charge(DecodeBudget::TextHeap(key.size()));
        ReadValue([&members, key](auto&&... args) -> Json& {
            Json* value = members.EmplaceIfNew(key, std::forward<decltype(args)>(args)...);
            if (!value) throw DecodeError("a MessagePack map holds a key twice");
            return *value;
        });
    }

    template <class Place>
    [[gnu::always_inline]] void PutText(Place& place, size_t size, const char* at) {
        std::string repaired;
        const std::string_view text = TextOf(size, at, repaired);
        budget_.Charge(sizeof(std::string) + DecodeBudget::kHeapBlock + DecodeBudget::TextHeap(text.size()));
        place(text);
    }

    // A bin value of `size` bytes: a binary value.
    template <class Place>
    void PutBinary(Place& place, size_t size, const char* at) {
        place(Json::binary(TakeBytes(size, at)));
    }
    // An extension of `size` bytes of data after its type byte: a binary value whose subtype is the type.
    template <class Place>
    void PutExtension(Place& place, size_t size, const char* at) {
        const auto type = Take<uint8_t>(at);
        place(Json::binary(TakeBytes(size, at), type));
    }
    std::vector<uint8_t> TakeBytes(size_t size, const char* at) {
        if (Left() < size) Truncated(at);
        budget_.Charge(sizeof(Json::binary_t) + 2 * DecodeBudget::kHeapBlock + size);
        const auto* bytes = reinterpret_cast<const uint8_t*>(p_);
        p_ += size;
        return std::vector<uint8_t>(bytes, bytes + size);
    }

    [[gnu::always_inline]] void Enter() {
        if (frames_.size() >= limits_.maxDepth)
            throw DecodeError("MessagePack nesting deeper than " + std::to_string(limits_.maxDepth));
    }

    template <class Place>
    [[gnu::always_inline]] void StartArray(Place& place, size_t count, const char* at) {
        Enter();
        if (count > Left()) Truncated(at);  // an element takes a byte at least
        budget_.Charge(sizeof(Json::array_t) + DecodeBudget::kHeapBlock);
        Json& array = place(Json::value_t::array);
        if (count == 0) return;
        budget_.Charge(count * sizeof(Json) + DecodeBudget::kHeapBlock);
        auto* items = array.template get_ptr<Json::array_t*>();
        items->reserve(count);
        frames_.push_back(Frame{items, nullptr, count});
    }

    template <class Place>
    [[gnu::always_inline]] void StartObject(Place& place, size_t count, const char* at) {
        Enter();
        if (count > Left() / 2) Truncated(at);  // a member takes two bytes at least
        budget_.Charge(sizeof(Json::object_t) + DecodeBudget::kHeapBlock);
        Json& object = place(Json::value_t::object);
        if (count == 0) return;
        budget_.Charge(count * JsonTreeBuilder::MemberCost(count) + DecodeBudget::kHeapBlock);
        auto* members = object.template get_ptr<Json::object_t*>();
        members->reserve(count);
        frames_.push_back(Frame{nullptr, members, count});
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    const DecodeLimits& limits_;
    DecodeBudget budget_;
    JsonRegion region_;
    std::vector<Frame> frames_;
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
    if (bytes.size() > limits.maxBytes) throw DecodeError("MessagePack input larger than the limit");
    if (bytes.empty()) throw DecodeError("empty MessagePack input");
    try {
        MsgPackJsonReader reader(bytes, limits);
        return reader.Read();
    } catch (const DecodeError&) {
        throw;
    } catch (const std::exception& e) {
        throw DecodeError(std::string("malformed MessagePack: ") + e.what());
    }
}

std::string EncodeMsgPack(const MsgValue& value) {
    return Encode(value);
}
std::string EncodeMsgPack(const Json& value) {
    return Encode(value);
}

}  // namespace platform

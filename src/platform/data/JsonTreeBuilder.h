// Builds a platform::Json from a decoder's events, for the MessagePack and the JSON text decoders alike,
// and holds the value to DecodeLimits while it grows: nesting no deeper than the limit, memory charged to a
// DecodeBudget, and one member per key in an object (a key twice is malformed input). Every fault is a
// DecodeError.
//
//   JsonTreeBuilder b(limits, bytes.size(), "JSON");
//   b.StartObject(0); b.Key("a"); b.Put(Json(1)); b.End();
//   Json value = std::move(b.root);
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/DecodeBudget.h"
#include "platform/data/Json.h"

namespace platform {

class JsonTreeBuilder {
  public:
    // An input of this many bytes or more is built in a region of its own (JsonRegion): a smaller one
    // would hold most of a chunk unused for as long as it is kept.
    static constexpr size_t kRegionInput = size_t{16} << 10;

    JsonTreeBuilder(const DecodeLimits& limits, size_t inputBytes, const char* format)
        : limits_(limits),
          inputBytes_(inputBytes),
          budget_(limits, inputBytes, format),
          region_(inputBytes >= kRegionInput) {
        budget_.Charge(sizeof(Json));
    }

    Json root;

    // ---- values ----
    void Put(Json&& value) { Place(std::move(value)); }
    void PutText(std::string&& text) {
        budget_.Charge(sizeof(std::string) + DecodeBudget::kHeapBlock + DecodeBudget::TextHeap(text.size()));
        Place(Json(std::move(text)));
    }
    void PutBinary(Json::binary_t&& bytes) {
        budget_.Charge(sizeof(Json::binary_t) + 2 * DecodeBudget::kHeapBlock + bytes.size());
        Place(Json(std::move(bytes)));
    }

    // ---- containers; `expected` is the number of elements the input announces (0 when it does not) ----
    void StartArray(size_t expected) {
        Enter();
        budget_.Charge(sizeof(Json::array_t) + DecodeBudget::kHeapBlock);
        Json& array = Place(Json(Json::value_t::array));
        auto& items = array.get_ref<Json::array_t&>();
        budget_.Reserve(items, expected, inputBytes_, sizeof(Json));
        frames_.push_back(Frame{&items, nullptr, {}});
    }
    void StartObject(size_t expected) {
        Enter();
        budget_.Charge(sizeof(Json::object_t) + DecodeBudget::kHeapBlock);
        Json& object = Place(Json(Json::value_t::object));
        auto& members = object.get_ref<Json::object_t&>();
        budget_.Reserve(members, expected, inputBytes_, MemberCost(expected));
        frames_.push_back(Frame{nullptr, &members, {}});
    }
    // The key of the object's next member.
    void Key(std::string&& key) {
        Frame& frame = frames_.back();
        if (Holds(*frame.members, key))
            throw DecodeError(std::string("a ") + budget_.format() + " map holds a key twice");
        budget_.Charge(DecodeBudget::TextHeap(key.size()));
        frame.key = std::move(key);
    }
    void End() { frames_.pop_back(); }

    bool inObject() const { return !frames_.empty() && frames_.back().members; }

    // A member's place in an object of `members` members, with its share of the index once the object is
    // large enough to have one.
    static size_t MemberCost(size_t members) {
        return sizeof(Json::object_t::value_type) + (members > Json::object_t::kScanLimit ? 16 : 0);
    }

  private:
    // An open container: its elements live on the heap, so these stay valid while its parent grows.
    struct Frame {
        Json::array_t* items;     // when an array
        Json::object_t* members;  // when an object
        std::string key;          // of the member to come
    };

    // Whether `members` holds `key`. An object small enough to be scanned (most records of an answer) is
    // scanned here, its keys told apart by their size and first byte before their bytes are compared.
    static bool Holds(const Json::object_t& members, std::string_view key) {
        if (members.size() > Json::object_t::kScanLimit) return members.contains(key);
        for (const auto& member : members) {
            const std::string& held = member.first;
            if (held.size() == key.size() && (key.empty() || (held[0] == key[0] && held.compare(key) == 0)))
                return true;
        }
        return false;
    }

    void Enter() {
        if (frames_.size() >= limits_.maxDepth)
            throw DecodeError(std::string(budget_.format()) + " nesting deeper than " +
                              std::to_string(limits_.maxDepth));
    }

    Json& Place(Json&& value) {
        if (frames_.empty()) {
            root = std::move(value);
            return root;
        }
        Frame& frame = frames_.back();
        if (frame.items) {
            budget_.Grow(*frame.items, sizeof(Json), KeptRoom());
            return frame.items->emplace_back(std::move(value));
        }
        budget_.Grow(*frame.members, MemberCost(frame.members->size() + 1), KeptRoom());
        return frame.members->EmplaceNew(std::move(frame.key), std::move(value));
    }

    // The largest old room of a container that stays taken while the value is built: the region's blocks.
    size_t KeptRoom() const { return region_.open() ? JsonAllocator<char>::kMaxKeptBlock : 0; }

    const DecodeLimits& limits_;
    size_t inputBytes_;
    DecodeBudget budget_;
    JsonRegion region_;
    std::vector<Frame> frames_;
};

}  // namespace platform

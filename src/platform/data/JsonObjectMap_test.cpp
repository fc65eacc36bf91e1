#include "platform/data/JsonObjectMap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "platform/data/Json.h"

namespace platform {
namespace {

std::string KeysOf(const Json& object) {
    std::string keys;
    for (const auto& [key, value] : object.items()) keys += key + ",";
    return keys;
}

TEST(JsonObjectMap, KeepsInsertionOrderAndFindsEveryKeyAsItGrowsAndShrinks) {
    // Sizes on both sides of the scanned range and of the index's growth steps.
    for (int size : {3, 8, 9, 13, 100, 1000}) {
        SCOPED_TRACE(size);
        Json object = Json::object();
        std::string expected;
        for (int i = size - 1; i >= 0; --i) {
            object["k" + std::to_string(i)] = i;
            expected += "k" + std::to_string(i) + ",";
        }
        EXPECT_EQ(KeysOf(object), expected);
        object["k0"] = -1;  // an existing key keeps its place
        EXPECT_EQ(KeysOf(object), expected);
        for (int i = 0; i < size; ++i) ASSERT_EQ(object.value("k" + std::to_string(i), 0), i == 0 ? -1 : i);
        EXPECT_FALSE(object.contains("k" + std::to_string(size)));

        // Erasing by key and by iterator moves the later members up; the rest are still found.
        EXPECT_EQ(object.erase("k" + std::to_string(size - 1)), 1u);
        object.erase(object.find("k0"));
        EXPECT_EQ(object.size(), static_cast<size_t>(size - 2));
        for (int i = 1; i < size - 1; ++i) ASSERT_EQ(object.at("k" + std::to_string(i)), i);
        EXPECT_FALSE(object.contains("k0"));
        object["k0"] = 0;
        EXPECT_EQ(object.back(), 0);  // appended at the end

        Json copy = object;
        EXPECT_EQ(copy, object);
        copy["k0"] = 5;
        EXPECT_NE(copy, object);
        EXPECT_EQ(copy.at("k1"), 1);
    }
}

TEST(JsonObjectMap, AnInsertionOfANewKeyOnlyMakesTheMemberOnceAndFindsItAfter) {
    using Map = JsonObjectMap<std::string, int>;
    // Sizes on both sides of the scanned range, the index grown as it fills or reserved up front; keys of
    // one size and first byte, and the empty key.
    for (int size : {3, 8, 9, 100, 1000}) {
        for (bool reserved : {false, true}) {
            SCOPED_TRACE(std::to_string(size) + (reserved ? " reserved" : ""));
            Map map;
            if (reserved) map.reserve(static_cast<size_t>(size));
            auto key = [](int i) { return i == 0 ? std::string() : "k" + std::to_string(i); };
            for (int i = 0; i < size; ++i) {
                int* value = map.EmplaceIfNew(key(i), i);
                ASSERT_NE(value, nullptr);
                EXPECT_EQ(*value, i);
            }
            for (int i = 0; i < size; ++i) ASSERT_EQ(map.EmplaceIfNew(std::string_view(key(i)), -1), nullptr);
            ASSERT_EQ(map.size(), static_cast<size_t>(size));
            int i = 0;
            for (const auto& [k, v] : map) {  // in the order inserted, the first values kept
                ASSERT_EQ(k, key(i));
                ASSERT_EQ(v, i);
                ++i;
            }
            for (i = 0; i < size; ++i) ASSERT_EQ(map.at(key(i)), i);
            EXPECT_FALSE(map.contains("k" + std::to_string(size)));
        }
    }
}

TEST(JsonObjectMap, OffersTheLookupsOfTheJsonApi) {
    Json j = {{"b", 1}, {"a", {{"x", true}}}, {"c", "t"}};
    EXPECT_EQ(j.dump(), R"({"b":1,"a":{"x":true},"c":"t"})");
    std::string_view key = "c";
    EXPECT_EQ(j[key], "t");
    EXPECT_EQ(j.count("a"), 1u);
    EXPECT_EQ(j.value("missing", 7), 7);
    EXPECT_THROW(j.at("missing"), Json::out_of_range);
    j.update(Json{{"c", "u"}, {"d", 2}});
    EXPECT_EQ(j.dump(), R"({"b":1,"a":{"x":true},"c":"u","d":2})");
    // The same members in another order are another object.
    EXPECT_NE(Json::parse(R"({"a":1,"b":2})"), Json::parse(R"({"b":2,"a":1})"));
    JsonObjectMap<std::string, int> plain{{"z", 1}, {"z", 2}, {"y", 3}};  // the first of a key wins
    EXPECT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain.at("z"), 1);
}

// Keys of 16 bytes that share one value of the standard library's string hash (libstdc++'s 64-bit
// MurmurHash form: each 8-byte block is mixed by an invertible step and folded into the state, so the
// second block can be chosen to cancel whatever the first one made).
std::vector<std::string> JsonObjectMapSharedStdHashKeys(size_t count) {
    constexpr uint64_t kMul = 0xc6a4a7935bd1e995ull, kSeed = 0xc70f6907ull;
    uint64_t inverse = kMul;  // kMul's inverse modulo 2^64, by Newton's steps
    for (int i = 0; i < 6; ++i) inverse *= 2 - kMul * inverse;
    auto shiftMix = [](uint64_t v) { return v ^ (v >> 47); };  // its own inverse
    auto mix = [&](uint64_t block) { return shiftMix(block * kMul) * kMul; };
    auto unmix = [&](uint64_t mixed) { return shiftMix(mixed * inverse) * inverse; };
    const uint64_t start = kSeed ^ (16 * kMul), target = 0x0123456789abcdefull;
    std::vector<std::string> keys;
    for (uint64_t first = 1; keys.size() < count; ++first) {
        uint64_t second = unmix(((start ^ mix(first)) * kMul) ^ target);
        std::string key(16, '\0');
        std::memcpy(key.data(), &first, 8);
        std::memcpy(key.data() + 8, &second, 8);
        keys.push_back(std::move(key));
    }
    return keys;
}

TEST(JsonObjectMap, KeysChosenToShareTheStandardHashSpreadOverTheIndex) {
    using Map = JsonObjectMap<std::string, int>;
    const std::vector<std::string> keys = JsonObjectMapSharedStdHashKeys(2000);
    std::set<size_t> standard;
    for (const std::string& key : keys) standard.insert(std::hash<std::string_view>{}(key));
    ASSERT_EQ(standard.size(), 1u) << "the keys no longer share the standard library's hash";

    // The index places a key by the low bits of its hash: spread over 2048 places, 2000 keys of a good
    // hash take about 1,300 of them, keys of one hash a single one (and every lookup walks them all).
    std::set<uint32_t> hashes, places;
    for (const std::string& key : keys) {
        hashes.insert(Map::KeyHash(key));
        places.insert(Map::KeyHash(key) & 2047);
    }
    EXPECT_GE(hashes.size(), 1995u);
    EXPECT_GE(places.size(), 1000u);

    Map map;
    for (size_t i = 0; i < keys.size(); ++i) map.emplace(keys[i], static_cast<int>(i));
    ASSERT_EQ(map.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(map.at(keys[i]), static_cast<int>(i));
}

}  // namespace
}  // namespace platform

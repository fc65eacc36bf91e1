#include "platform/data/JsonObjectMap.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform

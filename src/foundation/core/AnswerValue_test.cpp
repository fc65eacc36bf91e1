#include "foundation/core/AnswerValue.h"

#include <gtest/gtest.h>

#include <string>

using platform::Json;

TEST(AnswerValue, OnlyAUsableMemberGivesAValue) {
    const Json answer = Json::parse(R"({
        "int": 7, "intText": "8", "big": 6000000000, "frac": 1.5, "flag": true, "zero": 0,
        "null": null, "empty": "", "word": "abc", "list": [1], "map": {"a": 1}, "text": "hi", "huge": 1e300})");
    struct Case {
        const char* key;
        std::optional<int32_t> asInt;
        std::optional<int64_t> asLong;
        std::optional<double> asDouble;
        std::optional<std::string> asText;
    };
    const Case cases[] = {
        {"int", 7, 7, 7.0, "7"},
        {"intText", 8, 8, 8.0, "8"},
        {"big", std::nullopt, 6'000'000'000, 6e9, "6000000000"},
        {"frac", 2, 2, 1.5, "1.5"},  // integers round half to even
        {"zero", 0, 0, 0.0, "0"},
        {"missing", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"empty", std::nullopt, std::nullopt, std::nullopt, ""},  // an empty text is a text
        {"word", std::nullopt, std::nullopt, std::nullopt, "abc"},
        {"list", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"map", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"huge", std::nullopt, std::nullopt, 1e300, "1E+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(AnswerValue::Read<int32_t>(answer, c.key), c.asInt);
        EXPECT_EQ(AnswerValue::Read<int64_t>(answer, c.key), c.asLong);
        EXPECT_EQ(AnswerValue::Read<double>(answer, c.key), c.asDouble);
        if (std::string(c.key) != "huge") EXPECT_EQ(AnswerValue::Read<std::string>(answer, c.key), c.asText);
    }
    EXPECT_EQ(AnswerValue::Read<bool>(answer, "flag"), true);
    EXPECT_EQ(AnswerValue::Read<bool>(answer, "word"), std::nullopt);
    // Not an object at all.
    EXPECT_EQ(AnswerValue::Read<int32_t>(Json::array({1}), "int"), std::nullopt);
    EXPECT_EQ(AnswerValue::Read<std::string>(Json(), "text"), std::nullopt);
}

TEST(AnswerValue, KeepAndTakeTouchNothingWithoutAValue) {
    const Json answer = {{"room", nullptr}, {"number", 3}};
    int32_t room = 4, number = 0;
    EXPECT_FALSE(AnswerValue::Keep(answer, "room", room));
    EXPECT_TRUE(AnswerValue::Keep(answer, "number", number));
    EXPECT_EQ(room, 4);
    EXPECT_EQ(number, 3);
    int calls = 0;
    EXPECT_FALSE(AnswerValue::Take<double>(answer, "room", [&](double) { ++calls; }));
    EXPECT_TRUE(AnswerValue::Take<double>(answer, "number", [&](double v) { calls += static_cast<int>(v); }));
    EXPECT_EQ(calls, 3);
}

/*
 * Checks how result values are read and how the two titles' stores keep them. The first test feeds
 * JSON texts straight to ChoiceResultValues::Read; the fixture tests put one store of each title
 * into a scene and drive them through Set and SetRpc, observing the static values, the events and
 * the error log.
 */
#include "titles/choice_rows/dedidazu/ChoiceResultValues.h"

#include <gtest/gtest.h>

#include "platform/testing/EngineFixture.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUStore.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_Store.h"

namespace {

using SlotModule::ChoiceResultValues;
using SlotModule::DEDIDAZUStore;
using SlotModule::SCRIPT_DATA_ST;
using SlotModule::VazoZezoZezovi_Store;

// Builds the first entry from a JSON object text and adds a second one as a decoy: its 9 would
// show up as HitTimes if Read went past the first entry, most visibly in the case with an empty
// object.
std::vector<SCRIPT_DATA_ST> ChoiceValuesEntries(const char* spJson) {
    SCRIPT_DATA_ST e;
    const platform::Json sp = platform::Json::parse(spJson);
    for (const auto& [k, v] : sp.items()) e.sp[k] = v;
    SCRIPT_DATA_ST second;
    second.sp["hit_times"] = 9;  // only the first entry counts
    return {e, second};
}

TEST(ChoiceResultValues, ReadsTheFourKeysOfTheFirstEntryWithZeroForWhatIsMissing) {
    struct Case {
        const char* name;
        const char* sp;
        ChoiceResultValues want;
        std::vector<std::string> missing;
    };
    // A text such as "3" counts as missing, while a cut fraction or a clamped number does not. The
    // lowest 32-bit value is written as -2147483647 - 1 because 2147483648, the literal that the
    // minus would apply to, does not fit a 32-bit int.
    const Case cases[] = {
        {"all four", R"({"hit_times": 2, "wild_index": 3, "wild_multi": 5, "wild_times": 4})", {2, 3, 5, 4}, {}},
        {"none", R"({})", {0, 0, 0, 0}, {"hit_times", "wild_index", "wild_multi", "wild_times"}},
        {"null and text",
         R"({"hit_times": null, "wild_index": "3", "wild_multi": 2, "wild_times": 1})",
         {0, 0, 2, 1},
         {"hit_times", "wild_index"}},
        {"fraction cut",
         R"({"hit_times": 1.9, "wild_index": 1, "wild_multi": 3.0, "wild_times": 0})",
         {1, 1, 3, 0},
         {}},
        {"beyond 32 bits",
         R"({"hit_times": 5000000000, "wild_index": -5000000000, "wild_multi": 1, "wild_times": 1})",
         {2147483647, -2147483647 - 1, 1, 1},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> missing;
        auto v = ChoiceResultValues::Read(ChoiceValuesEntries(c.sp), &missing);
        EXPECT_EQ(v.HitTimes, c.want.HitTimes);
        EXPECT_EQ(v.WildIndex, c.want.WildIndex);
        EXPECT_EQ(v.WildMulti, c.want.WildMulti);
        EXPECT_EQ(v.WildTimes, c.want.WildTimes);
        EXPECT_EQ(missing, c.missing);
    }
    // No entry at all is a different path from an entry without keys: there is no dictionary to
    // search, yet the outcome is the same four missing keys.
    std::vector<std::string> missing;
    auto none = ChoiceResultValues::Read({}, &missing);
    EXPECT_EQ(none.HitTimes, 0);
    EXPECT_EQ(missing.size(), 4u);
}

class ChoiceStoreTest : public platform::testing::EngineFixture {
  protected:
    // The values are static and outlive the scene, so without this reset a test would start with
    // whatever the previous one left behind.
    void SetUp() override {
        DEDIDAZUStore::ResetValues();
        VazoZezoZezovi_Store::ResetValues();
        LoadScene([this](platform::Scene& s) {
            dedidazu = s.CreateObject("Store")->AddComponent<DEDIDAZUStore>();
            vazo = s.CreateObject("VazoStore")->AddComponent<VazoZezoZezovi_Store>();
        });
    }
    DEDIDAZUStore* dedidazu = nullptr;
    VazoZezoZezovi_Store* vazo = nullptr;
};

TEST_F(ChoiceStoreTest, SetKeepsTheValuesClassWideAndThenRaisesSetScatterCount) {
    // Starting from -1 lets the later check for 2 prove two things: the listener ran, and HitTimes
    // was already assigned when the event was raised.
    int32_t seen = -1;
    dedidazu->_SetScatterCount.AddListener([&] { seen = DEDIDAZUStore::HitTimes; });
    dedidazu->Set(ChoiceValuesEntries(R"({"hit_times": 2, "wild_index": 3, "wild_multi": 5, "wild_times": 4})"));
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(DEDIDAZUStore::WildIndex, 3);
    EXPECT_EQ(DEDIDAZUStore::WildMulti, 5);
    EXPECT_EQ(DEDIDAZUStore::WildTimes, 4);
    // each title keeps its own values
    EXPECT_EQ(VazoZezoZezovi_Store::HitTimes, 0);
    // The three keys left out here read 0 and are logged; the point is that this 1 does not
    // replace the other title's 2.
    vazo->Set(ChoiceValuesEntries(R"({"hit_times": 1})"));
    EXPECT_EQ(VazoZezoZezovi_Store::HitTimes, 1);
    EXPECT_EQ(DEDIDAZUStore::HitTimes, 2);
    // a result without the keys reads 0 and says so, without failing
    dedidazu->Set({});
    EXPECT_EQ(DEDIDAZUStore::HitTimes, 0);
    EXPECT_EQ(DEDIDAZUStore::WildMulti, 0);
    EXPECT_TRUE(LoggedError("DEDIDAZUStore: the result lacks hit_times"));
    // The two overloads share a name: with an argument it writes the value, without one it returns
    // it.
    DEDIDAZUStore::SetHitTimes(7);
    EXPECT_EQ(DEDIDAZUStore::SetHitTimes(), 7);
}

TEST_F(ChoiceStoreTest, SetRpcHandsOnOnlyAReelObject) {
    std::vector<platform::Json> reels;
    dedidazu->_ReelEvent.AddListener([&](const platform::Json& j) { reels.push_back(j); });
    dedidazu->SetRpc(platform::Json{{"reel", {{"a", 1}}}});
    // From here on no call may raise the event: the key holds null, then a number, then is absent,
    // and at last the answer is an array instead of an object.
    dedidazu->SetRpc(platform::Json{{"reel", nullptr}});
    dedidazu->SetRpc(platform::Json{{"reel", 3}});
    dedidazu->SetRpc(platform::Json{{"spinData", {}}});
    dedidazu->SetRpc(platform::Json::array());
    // An assertion rather than an expectation, because the next line reads the first element and
    // must not run on an empty list.
    ASSERT_EQ(reels.size(), 1u);
    EXPECT_EQ(reels[0], (platform::Json{{"a", 1}}));
}

}  // namespace

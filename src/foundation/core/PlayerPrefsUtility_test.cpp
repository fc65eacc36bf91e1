/*
 * Checks PlayerPrefsUtility against the platform's preference store. The tests save through the
 * utility and read the raw entry through PlayerPrefs, or plant a raw text and load it, so both the
 * key and the exact stored text are pinned. The key prefix is a static that each call reads
 * afresh, so the order of setting it and saving decides where an entry lands. The name-value
 * conversions at the end need no store and run without the fixture.
 */
#include "foundation/core/PlayerPrefsUtility.h"

#include "foundation/core/DeletePlayerPrefsKey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/JsonText.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PreferenceStore.h"
#include "platform/testing/EngineFixture.h"
#include "platform/text/Errors.h"

namespace {

using platform::PlayerPrefs;

struct Settings {
    // The default is true, so a stored false shows that the field was really read.
    bool music = true;
    static constexpr auto Fields() { return std::tuple{platform::Field("music", &Settings::music)}; }
};

struct Outer {
    // Stored under its own short name, not the enclosing class's.
    struct PlayerAccount {
        std::string name;
        int32_t level = 1;
        int64_t gold = 0;
        std::vector<int32_t> seats;
        Settings options;
        std::map<std::string, int64_t> notStored;  // not declared: maps are left out
        // The order listed here is the order of members in the stored text, which one test
        // compares as a whole string.
        static constexpr auto Fields() {
            return std::tuple{
                platform::Field("name", &PlayerAccount::name), platform::Field("level", &PlayerAccount::level),
                platform::Field("gold", &PlayerAccount::gold), platform::Field("seats", &PlayerAccount::seats),
                platform::Field("options", &PlayerAccount::options)};
        }
    };
};

// A record whose map carries data lists it with MapField.
struct CoolDowns {
    std::map<std::string, int64_t> ends;
    static constexpr auto Fields() { return std::tuple{platform::MapField("ends", &CoolDowns::ends)}; }
};

// Element type of the array tests. Its short name becomes the data name when SaveArrayData is
// given none.
struct Jackpot {
    std::string id;
    double value = 0;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("id", &Jackpot::id), platform::Field("value", &Jackpot::value)};
    }
};

// The underlying type is int, and FromStored checks a stored number against the range of that type
// before it casts.
enum class ChoiceSymbol { W1 = 1, W2 = 2 };

// The uid is static and outlives a test, so it is cleared before and after each one. Otherwise a
// prefix left by one test would change the keys of the next.
class PlayerPrefsUtilityTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override { PlayerPrefsUtility::uid.clear(); }
    void TearDown() override {
        PlayerPrefsUtility::uid.clear();
        EngineFixture::TearDown();
    }
    // True while the store holds a change that no flush has written out, which tells a flushed
    // save from a pending delete.
    static bool Unsaved() { return PlayerPrefs::Store().HasUnsavedChanges(); }
};

// One data name gives two entries here: "LoadInBootData" while the uid is empty and
// "77LoadInBootData" afterwards. Setting the uid moves nothing, so the boot text stays under its
// bare key.
TEST_F(PlayerPrefsUtilityTest, PerPlayerKeysCarryTheUidOnceItIsKnown) {
    PlayerPrefsUtility::SaveData(std::string("boot"), "LoadInBootData");
    PlayerPrefsUtility::uid = "77";
    PlayerPrefsUtility::SaveData(std::string("player"), "LoadInBootData");
    PlayerPrefsUtility::SaveDataWithoutUid(Settings{}, "Device");

    EXPECT_EQ(PlayerPrefs::GetString("LoadInBootData"), "boot");
    EXPECT_EQ(PlayerPrefs::GetString("77LoadInBootData"), "player");
    EXPECT_TRUE(PlayerPrefs::HasKey("Device"));
    // Both entries exist at this point; the uid in force during the read picks the player's.
    EXPECT_EQ(PlayerPrefsUtility::LoadDataString("LoadInBootData"), "player");
    EXPECT_FALSE(Unsaved());  // every save is flushed
}

TEST_F(PlayerPrefsUtilityTest, TextIsStoredAsItIsAndRecordsAsTheirFields) {
    PlayerPrefsUtility::SaveData(std::string("3"), "ZuduzUzevoBetLevel");
    // The gold value does not fit 32 bits, so it shows that 64-bit numbers are stored whole. The
    // entry "x" fills the undeclared map and must not turn up in the text.
    Outer::PlayerAccount account{"ann", 7, 5'000'000'000, {1, 2}, {false}, {{"x", 1}}};
    PlayerPrefsUtility::SaveData(account);
    PlayerPrefsUtility::SaveData(CoolDowns{{{"wheel", 1'700'000'000}}});
    // SaveDataWithoutUid has no text branch: the value goes through Dump and gains JSON quotes,
    // while SaveData above writes the bare 3.
    PlayerPrefsUtility::SaveDataWithoutUid(std::string("3"), "Bare");  // not special without the uid

    EXPECT_EQ(PlayerPrefs::GetString("ZuduzUzevoBetLevel"), "3");
    EXPECT_EQ(PlayerPrefsUtility::LoadDataString("ZuduzUzevoBetLevel"), "3");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerAccount"),
              R"({"name":"ann","level":7,"gold":5000000000,"seats":[1,2],"options":{"music":false}})");
    EXPECT_EQ(PlayerPrefs::GetString("CoolDowns"), R"({"ends":{"wheel":1700000000}})");
    EXPECT_EQ(PlayerPrefs::GetString("Bare"), R"("3")");
    // An absent key gives an empty text here, whereas LoadData reports absence with std::nullopt.
    EXPECT_EQ(PlayerPrefsUtility::LoadDataString("Missing"), "");
}

TEST_F(PlayerPrefsUtilityTest, LoadsFillRecordsByMemberName) {
    // Planted directly, because no save of this record gives such a text: name, gold and seats are
    // absent and "unknown" has no field.
    PlayerPrefs::SetString("PlayerAccount", R"({"level":9,"unknown":1,"options":{"music":false}})");

    // Level and options differ from the stored text, and name and gold from the defaults, so a
    // field that was overwritten, kept or reset can be told apart.
    Outer::PlayerAccount kept{"bob", 2, 10, {4}, {true}, {}};
    PlayerPrefsUtility::LoadDataOverwrite(kept);
    EXPECT_EQ(kept.name, "bob");  // the text lacks it
    EXPECT_EQ(kept.level, 9);
    EXPECT_EQ(kept.gold, 10);
    EXPECT_FALSE(kept.options.music);

    // LoadData starts from a new record, so a member the text lacks takes its default: name is ""
    // here, where the overwrite kept "bob".
    auto fresh = PlayerPrefsUtility::LoadData<Outer::PlayerAccount>();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->level, 9);
    EXPECT_EQ(fresh->name, "");
    EXPECT_FALSE(PlayerPrefsUtility::LoadData<Outer::PlayerAccount>("Absent"));

    Outer::PlayerAccount untouched{"cy", 3, 0, {}, {}, {}};
    PlayerPrefsUtility::LoadDataOverwrite(untouched, "Absent");
    PlayerPrefsUtility::LoadDataOverwriteWithoutUid(untouched, "Absent");
    EXPECT_EQ(untouched.level, 3);
}

TEST_F(PlayerPrefsUtilityTest, ArraysAreWrapped) {
    PlayerPrefsUtility::uid = "9";
    // An empty vector still writes its wrapper, so loading gives a present but empty vector,
    // distinct from the std::nullopt of an absent key.
    PlayerPrefsUtility::SaveArrayData(std::vector<Jackpot>{}, "Empty");
    PlayerPrefsUtility::SaveArrayData(std::vector<Jackpot>{{"grand", 1.5}, {"mini", 2}});

    EXPECT_EQ(PlayerPrefs::GetString("9Empty"), R"({"array":[]})");
    EXPECT_EQ(PlayerPrefs::GetString("9Jackpot"),
              R"({"array":[{"id":"grand","value":1.5},{"id":"mini","value":2.0}]})");
    auto empty = PlayerPrefsUtility::LoadArrayData<Jackpot>("Empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    auto two = PlayerPrefsUtility::LoadArrayData<Jackpot>();
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2u);
    EXPECT_EQ((*two)[1].id, "mini");
    EXPECT_FALSE(PlayerPrefsUtility::LoadArrayData<Jackpot>("Absent"));
}

TEST_F(PlayerPrefsUtilityTest, DeleteIsNotFlushedAndIgnoresMissingKeys) {
    PlayerPrefsUtility::uid = "5";
    PlayerPrefsUtility::Delete("NeverStored");
    // Checked before the second Delete, which does leave an unsaved change.
    EXPECT_FALSE(Unsaved());

    // This save flushes, so the unsaved change seen at the end can only come from the Delete after
    // it. The key itself is gone from the store at once.
    PlayerPrefsUtility::SaveData(Settings{}, "Setting");
    PlayerPrefsUtility::Delete("Setting");
    EXPECT_FALSE(PlayerPrefs::HasKey("5Setting"));
    EXPECT_TRUE(Unsaved());
}

TEST_F(PlayerPrefsUtilityTest, SceneComponentDeletesItsNamedKeys) {
    PlayerPrefsUtility::uid = "5";
    PlayerPrefsUtility::SaveData(std::string("a"), "First");
    PlayerPrefsUtility::SaveData(std::string("b"), "Second");
    PlayerPrefsUtility::SaveData(std::string("c"), "Kept");
    auto* deleter = platform::SceneObject::Create("Reset")->AddComponent<DeletePlayerPrefsKey>();
    // These are bare data names, yet the entries to remove are "5First" and "5Second", so the uid
    // prefix has to be added on the way. The last name has no entry behind it.
    deleter->_targetKeys = {"First", "Second", "NeverStored"};
    deleter->DeleteTargetKeys();
    EXPECT_FALSE(PlayerPrefs::HasKey("5First"));
    EXPECT_FALSE(PlayerPrefs::HasKey("5Second"));
    EXPECT_TRUE(PlayerPrefs::HasKey("5Kept"));
}

TEST_F(PlayerPrefsUtilityTest, BareEnumerationRoundTrips) {
    PlayerPrefsUtility::SaveData(ChoiceSymbol::W2, "ChoiceSymbol");
    EXPECT_EQ(PlayerPrefs::GetString("ChoiceSymbol"), "2");
    EXPECT_EQ(PlayerPrefsUtility::LoadData<ChoiceSymbol>("ChoiceSymbol"), ChoiceSymbol::W2);
}

// The texts are well-formed JSON, so the refusal is a matter of conversion, not of parsing. The
// second one is one below the least 64-bit integer.
TEST_F(PlayerPrefsUtilityTest, StoredEnumerationBeyondItsTypeIsNoValue) {
    // 2^32 + 2 would wrap to W2 by a cast; a fraction or a text is no enumeration either
    for (const char* stored : {"4294967298", "-9223372036854775809", "2.5", "\"2\""}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString("ChoiceSymbol", stored);
        EXPECT_EQ(PlayerPrefsUtility::LoadData<ChoiceSymbol>("ChoiceSymbol"), std::nullopt);
    }
}

TEST_F(PlayerPrefsUtilityTest, DamagedTextLeavesTheRecordAndIsReported) {
    PlayerPrefs::SetString("Settings", "{broken");
    // False is the opposite of the default, so a failed load that reset the record would be
    // noticed.
    Settings o{false};
    PlayerPrefsUtility::LoadDataOverwrite(o);
    EXPECT_FALSE(o.music);
    // Tests whether a record came back at all, not its flag: a text that fails to parse gives
    // std::nullopt, not a default record.
    EXPECT_FALSE(PlayerPrefsUtility::LoadData<Settings>());
    EXPECT_TRUE(LoggedError("Settings"));
}

TEST_F(PlayerPrefsUtilityTest, MapsAndListsAreReplacedFromTheStoredJson) {
    // "z" is put before "a" so that a container sorting its keys would show up in the order check
    // below.
    platform::Json dic = {{"z", 1}, {"a", "text"}};
    PlayerPrefsUtility::SaveDicDataWithoutUid(dic, "Dic");
    PlayerPrefsUtility::SaveListDataWithoutUid(std::vector<int64_t>{3, 1, 2}, "List");

    // The old member must vanish, because a load empties the container first and does not merge.
    platform::Json loaded = {{"old", true}};
    PlayerPrefsUtility::LoadDicDataOverwriteWithoutUid(loaded, "Dic");
    EXPECT_EQ(platform::DumpJson(loaded), R"({"z":1,"a":"text"})");  // stored order
    // With Json as the mapped type, FromStored accepts the number as well as the text, so both
    // members arrive.
    std::map<std::string, platform::Json> asMap{{"old", 1}};
    PlayerPrefsUtility::LoadDicDataOverwriteWithoutUid(asMap, "Dic");
    EXPECT_EQ(asMap.size(), 2u);
    std::vector<int64_t> list{9};
    PlayerPrefsUtility::LoadListDataOverwriteWithoutUid(list, "List");
    EXPECT_EQ(list, (std::vector<int64_t>{3, 1, 2}));

    // A key that holds the wrong kind of JSON empties the container and is reported.
    PlayerPrefsUtility::LoadListDataOverwriteWithoutUid(list, "Dic");
    EXPECT_TRUE(list.empty());
    PlayerPrefsUtility::LoadDicDataOverwriteWithoutUid(loaded, "List");
    EXPECT_TRUE(loaded.empty());
    // One error for each of the two mismatched loads; the matching loads before them logged
    // nothing.
    EXPECT_EQ(errors().size(), 2u);

    std::vector<int64_t> untouched{7};
    // The missing key is noticed before the list is emptied, so the 7 stays.
    PlayerPrefsUtility::LoadListDataOverwriteWithoutUid(untouched, "Absent");
    EXPECT_EQ(untouched, (std::vector<int64_t>{7}));
}

TEST(NameValueText, LinesAndMapsConvertBothWays) {
    using Map = std::map<std::string, int64_t>;
    struct Case {
        const char* name;
        std::string text;
        Map map;
    };
    const Case cases[] = {
        {"two entries", "a:1,b:2", {{"a", 1}, {"b", 2}}},
        {"empty", "", {}},
        {"beyond 32 bits",
         "wheel:1700000000123,debt:-3000000000",
         {{"debt", -3'000'000'000}, {"wheel", 1'700'000'000'123}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerPrefsUtility::GetDicLong(c.text), c.map);
        // Compares maps, not texts, because GetLine writes in map order: the third case starts
        // with "wheel" but is written with "debt" first.
        EXPECT_EQ(PlayerPrefsUtility::GetDicLong(PlayerPrefsUtility::GetLine(c.map)), c.map);
    }
    EXPECT_EQ(PlayerPrefsUtility::GetLine(Map{{"a", 1}, {"b", 2}}), "a:1,b:2");
    // The repeated name is summed, 1 + 3 = 4.
    EXPECT_EQ(PlayerPrefsUtility::GetDicLong("a:1,b:2,a:3"), (Map{{"a", 4}, {"b", 2}}));
    // A sum beyond 64 bits stays at the largest value and does not wrap.
    EXPECT_EQ(PlayerPrefsUtility::GetDicLong("a:9223372036854775807,a:1"), (Map{{"a", INT64_MAX}}));
    // Spaces around a number, a plus sign, an empty entry and a trailing comma are all accepted.
    EXPECT_EQ(PlayerPrefsUtility::GetDicLong("a: +5 ,,b:-1,"), (Map{{"a", 5}, {"b", -1}}));
}

// The texts hold a name without a value, a word and a fraction. In the first, the valid "a:1" does
// not lead to a partial map; the whole call throws.
TEST(NameValueText, BrokenTextsFailWithAFormatError) {
    for (const char* text : {"a:1,b", "a:x", "a:1.5"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(PlayerPrefsUtility::GetDicLong(text), platform::FormatException);
    }
}

}  // namespace

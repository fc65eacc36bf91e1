/*
 * Checks the record serialiser by writing sample records to JSON text, reading them back and
 * overwriting records that already hold values. One write passes through lists, fixed arrays, a
 * map, an enumeration and nested records. The first test fixes the exact text and the round trip,
 * the second which values reading leaves alone, and the third the member order of a derived
 * record.
 */
#include "platform/data/Record.h"

#include <gtest/gtest.h>

#include "platform/data/JsonText.h"

namespace platform {
namespace {

// The numbers are what gets stored, Gold as 2, so renumbering would change the meaning of stored
// data.
enum class Tier { Bronze = 0, Silver = 1, Gold = 2 };

struct Settings {
    bool Music = true;
    float Volume = 0.5f;
    static constexpr auto Fields() {
        return std::tuple{Field("Music", &Settings::Music), Field("Volume", &Settings::Volume)};
    }
};

struct Account {
    std::string Name;
    int32_t Level = 1;
    int64_t Coins = 0;
    Tier Rank = Tier::Bronze;
    double Rate = 0;
    std::vector<int32_t> Items;
    std::array<int32_t, 3> Slots{};
    int32_t Lines[2] = {0, 0};
    Settings Options;
    std::vector<Settings> History;
    std::map<std::string, int64_t> Extra;
    std::map<std::string, int64_t> Unwritten;  // not declared: never stored
    static constexpr auto Fields() {
        return std::tuple{
            Field("Name", &Account::Name),       Field("Level", &Account::Level),   Field("Coins", &Account::Coins),
            Field("Rank", &Account::Rank),       Field("Rate", &Account::Rate),     Field("Items", &Account::Items),
            Field("Slots", &Account::Slots),     Field("Lines", &Account::Lines),   Field("Options", &Account::Options),
            Field("History", &Account::History), MapField("Extra", &Account::Extra)};
    }
};

// Fields() has to be declared again here: the inherited one would still satisfy Record, and Vip
// would silently be left out. The base's member pointers work on a VipAccount as they stand.
struct VipAccount : Account {
    int32_t Vip = 0;
    static constexpr auto Fields() {
        return std::tuple_cat(Account::Fields(), std::tuple{Field("Vip", &VipAccount::Vip)});
    }
};

TEST(Record, WritesFieldsInDeclarationOrder) {
    Account a;
    a.Name = "Ann";
    a.Level = 7;
    // 5 * 2^33 is 42949672960, beyond 32 bits, so a narrowing on the way would show.
    a.Coins = int64_t{5} << 33;
    a.Rank = Tier::Gold;
    a.Rate = 0.25;
    a.Items = {1, 2};
    a.Slots = {4, 5, 6};
    a.Lines[1] = 9;
    // Widened directly to double this would print as 0.10000000149011612; the expected 0.1 depends
    // on the shortest-text conversion.
    a.Options.Volume = 0.1f;
    a.History = {Settings{false, 1.0f}};
    // Inserted b first, but written a first, because std::map iterates in key order.
    a.Extra = {{"b", 2}, {"a", 1}};
    a.Unwritten = {{"x", 1}};
    EXPECT_EQ(DumpJson(ToJson(a)),
              R"({"Name":"Ann","Level":7,"Coins":42949672960,"Rank":2,"Rate":0.25,"Items":[1,2],"Slots":[4,5,6],)"
              R"("Lines":[0,9],"Options":{"Music":true,"Volume":0.1},"History":[{"Music":false,"Volume":1.0}],)"
              R"("Extra":{"a":1,"b":2}})");
    Account back = FromJson<Account>(ToJson(a));
    EXPECT_EQ(back.Coins, a.Coins);
    EXPECT_EQ(back.Options.Volume, 0.1f);
    EXPECT_EQ(back.Slots, a.Slots);
    EXPECT_EQ(back.Lines[1], 9);
    EXPECT_EQ(back.Extra, a.Extra);
    EXPECT_TRUE(back.Unwritten.empty());
    EXPECT_EQ(back.Rank, Tier::Gold);
}

TEST(Record, ReadingKeepsMissingAndMismatchedFields) {
    Account a;
    a.Name = "kept";
    a.Level = 3;
    a.Items = {9};
    a.Options.Music = false;
    FromJsonOverwrite(ParseJson(R"({"Level":"12","Coins":2.5,"Rate":3,"Items":[1,"x",3],"Slots":[7],)"
                                R"("Options":{"Volume":0.75},"Unknown":1,"Name":null})"),
                      a);
    EXPECT_EQ(a.Name, "kept");  // null for a text: skipped
    EXPECT_EQ(a.Level, 3);      // a text for a number: skipped
    EXPECT_EQ(a.Coins, 0);      // a fraction for an integer: skipped
    EXPECT_EQ(a.Rate, 3.0);     // an integer for a double: taken
    // An element that cannot be read keeps its place as a default value: "x" becomes 0 and 3 stays
    // at index 2.
    EXPECT_EQ(a.Items, (std::vector<int32_t>{1, 0, 3}));
    EXPECT_EQ(a.Slots, (std::array<int32_t, 3>{7, 0, 0}));
    EXPECT_FALSE(a.Options.Music);  // nested records are overwritten member by member
    EXPECT_EQ(a.Options.Volume, 0.75f);
    Account b;
    FromJsonOverwrite(ParseJson(R"({"Level":4294967296,"Coins":4.0})"), b);
    EXPECT_EQ(b.Level, 1);                     // out of the field's range: skipped
    EXPECT_EQ(b.Coins, 4);                     // a whole fraction fits
    FromJsonOverwrite(ParseJson("[1,2]"), b);  // not an object: nothing changes
    EXPECT_EQ(b.Coins, 4);
}

TEST(Record, DerivedRecordsWriteTheirBaseFirst) {
    VipAccount v;
    v.Vip = 3;
    v.Name = "V";
    Json j = ToJson(v);
    // Sorted by name, Coins would come first, so this also relies on Json objects keeping
    // insertion order.
    EXPECT_EQ(j.begin().key(), "Name");
    EXPECT_EQ(j.back(), 3);
    EXPECT_EQ(FromJson<VipAccount>(j).Vip, 3);
}

}  // namespace
}  // namespace platform

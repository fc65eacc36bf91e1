/*
 * Checks the reward record in two stages: first what its constructors put into the fields, then
 * which events an AchievementRewardManager raises when it is handed such a record. Both stages
 * turn the result into text, a line of fields or a log of events, so that a table row can state
 * the expected outcome as one string. The rows of a table run in one loop under SCOPED_TRACE,
 * which names the failing row. The event tests need a loaded scene and share one item and one log,
 * which Show clears before each record.
 */
#include "social/rewards/CollectRewardData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "social/rewards/AchievementRewardManager.h"

namespace {

using platform::Json;

// The fields of a record as one line, so that a table row states every field at once.
std::string CollectRewardFields(const CollectRewardData& r) {
    // The cast drops the six decimals that std::to_string gives a double, so 5000.0 prints as
    // 5000; a fraction would be cut off unseen. Each number passes through double, so whole values
    // print exactly only up to 2^53.
    auto n = [](double v) { return std::to_string(static_cast<long long>(v)); };
    return std::string(r.includes ? "includes" : "empty") + " gold=" + n(r.Gold) + " ticket=" + n(r.Ticket) +
           " ePoint=" + n(r.ePoint) + " gem=" + n(r.Gem) + " premium=" + n(r.PremiumDays) + " present=" + r.PresentId +
           "/" + n(r.PresentAmount) + " texture=" + r.TextureId + "/" + n(r.TextureAmount) +
           " specialTexture=" + n(r.SpecTextureAmount) + " treasure=" + r.TreasureType + "/" + n(r.TreasureLevel) +
           " prop=" + r.PropId + "/" + n(r.PropAmount) + " luxury=" + r.LuxuryId + "/" + n(r.LuxuryAmount) +
           " medal=" + r.MedalId + "/" + r.MedalIconId + "/" + r.GameId + "/" + n(r.Room) + " vip=" + n(r.Vip);
}

// Everything that follows the gold value when no other kind is set. A row puts its own start in
// front, such as "includes gold=5000"; a row that expects any other field to be filled has to
// write the whole line out.
const std::string kCollectRewardAbsent =
    " ticket=0 ePoint=0 gem=0 premium=0 present=/0 texture=/0 specialTexture=0 treasure=/0 prop=/0 luxury=/0 "
    "medal=///0 vip=0";

// The whole line is compared, so a row also fails when a key reaches a field that it should leave
// alone.
TEST(CollectRewardData, ReadsOneRewardByTheReadingRule) {
    struct Case {
        const char* name;
        Json dic;
        std::string fields;
    };
    // Some results here are easy to misread. 3'000'000'000 premium days exceed the int32_t maximum
    // of 2147483647 and read as 0. 1e300 does not fit int64_t, so presentAmount reads as 0, and
    // that in turn clears the id "p1". A propAmount of -2 clears the id "h" but stays in its own
    // field, hence "prop=/-2". The treasure object without a "typeId" replaces only the level, so
    // "a" and 1 become "a/3".
    const std::vector<Case> cases = {
        {"gold alone", {{"gold", 5000}}, "includes gold=5000" + kCollectRewardAbsent},
        {"numeric text",
         {{"diamond", "12"}},
         "includes gold=0 ticket=12 ePoint=0 gem=0 premium=0 present=/0 texture=/0 specialTexture=0 treasure=/0 "
         "prop=/0 luxury=/0 medal=///0 vip=0"},
        {"text that is no number reads as absent",
         {{"gold", "lots"}, {"gem", Json::object()}},
         "includes gold=0" + kCollectRewardAbsent},
        {"64-bit gold", {{"gold", int64_t{5000000000}}}, "includes gold=5000000000" + kCollectRewardAbsent},
        {"treasure object overrides level only",
         {{"treasureType", "a"}, {"treasureLevel", 1}, {"treasure", {{"level", 3}}}},
         "includes gold=0 ticket=0 ePoint=0 gem=0 premium=0 present=/0 texture=/0 specialTexture=0 treasure=a/3 "
         "prop=/0 luxury=/0 medal=///0 vip=0"},
        {"treasure that is no object is absent",
         {{"treasureType", "a"}, {"treasureLevel", 1}, {"treasure", "big"}},
         "includes gold=0 ticket=0 ePoint=0 gem=0 premium=0 present=/0 texture=/0 specialTexture=0 treasure=a/1 "
         "prop=/0 luxury=/0 medal=///0 vip=0"},
        {"medal",
         {{"medalId", "m1"}, {"medalIconId", "i7"}, {"gameId", "g"}, {"room", 2}},
         "includes gold=0 ticket=0 ePoint=0 gem=0 premium=0 present=/0 texture=/0 specialTexture=0 treasure=/0 "
         "prop=/0 luxury=/0 medal=m1/i7/g/2 vip=0"},
        {"amounts that do not fit their fields are none",
         {{"premiumDays", 3'000'000'000}, {"presentId", "p1"}, {"presentAmount", 1e300}, {"treasureLevel", "high"}},
         "includes gold=0" + kCollectRewardAbsent},
        {"an item without an amount above 0 is none",
         {{"presentId", "p1"},
          {"textureId", "t1"},
          {"textureAmount", 0},
          {"propId", "h"},
          {"propAmount", -2},
          {"luxuryId", "w"},
          {"luxuryAmount", 1}},
         "includes gold=0 ticket=0 ePoint=0 gem=0 premium=0 present=/0 texture=/0 specialTexture=0 treasure=/0 "
         "prop=/-2 luxury=w/1 medal=///0 vip=0"},
        {"no keys", Json::object(), "empty gold=0" + kCollectRewardAbsent},
        {"not an object", Json::array({1, 2}), "empty gold=0" + kCollectRewardAbsent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // "includes" tells only whether the dictionary had keys, not whether anything in it could
        // be read: gold given as "lots" still prints "includes", while the array prints "empty"
        // although it has elements.
        EXPECT_EQ(CollectRewardFields(CollectRewardData(c.dic)), c.fields);
    }
}

// Every row passes the same id "p" and value 30, so the type alone decides where they go; the
// currencies and "premium" take the value and ignore the id.
TEST(CollectRewardData, TheTypeConstructorSetsOneKindAndNoInclude) {
    struct Case {
        const char* type;
        std::string fields;
    };
    // These texts are fragments of the line, looked up with find, so most rows say nothing about
    // the other fields. The "chip" row is the exception: it holds the full line of a default
    // record, so an unknown type must leave every printed field at its default.
    const std::vector<Case> cases = {
        {"gold", "empty gold=30 ticket=0"},
        {"diamond", "empty gold=0 ticket=30"},
        {"present", "present=p/30"},
        {"texture", "texture=p/30"},
        {"prop", "prop=p/30"},
        {"luxury", "luxury=p/30"},
        {"premium", "premium=30"},
        {"chip", CollectRewardFields(CollectRewardData())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CollectRewardData record(c.type, "p", 30);
        EXPECT_FALSE(record.includes);
        EXPECT_NE(CollectRewardFields(record).find(c.fields), std::string::npos) << CollectRewardFields(record);
    }
    EXPECT_EQ(CollectRewardData("chip", "p", 30).PresentId, "");
}

// An item whose every event writes one line into the log.
class CollectRewardShowTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            item = platform::SceneObject::Create("Item")->AddComponent<AchievementRewardManager>();
            // The listeners run long after this callback has returned, so they hold copies of line
            // and n; captured by reference, both would dangle. The copy of line still writes to
            // the fixture's log, because it holds the fixture's this pointer.
            auto line = [this](std::string text) { log.push_back(std::move(text)); };
            auto n = [](double v) { return std::to_string(static_cast<long long>(v)); };
            item->_OnInitEvent.AddListener([line] { line("init"); });
            item->_OnGoldEvent.AddListener([=](double v) { line("gold " + n(v)); });
            item->_OnGemEvent.AddListener([=](double v) { line("gem " + n(v)); });
            item->_OnTicketEvent.AddListener([=](double v) { line("diamond " + n(v)); });
            item->_OnEPointEvent.AddListener([=](double v) { line("ePoint " + n(v)); });
            item->_OnPresentDataEvent.AddListener(
                [=](const PresentBoxElementData& p) { line("present " + p.presentId + " " + n(p.amount)); });
            item->_OnMedalItemDataEvent.AddListener([=](const MedalItemData& m) {
                line("medal " + m.id + " " + m.iconId + " " + m.gameId + " " + n(m.room));
            });
            item->_OnTreasureLevelEvent.AddListener([=](int32_t v) { line("treasure level " + n(v)); });
            item->_OnTreasureDisplayEvent.AddListener([=](int32_t v) { line("treasure display " + n(v)); });
        });
    }
    // Joins the logged lines in the order in which the events were raised, so a row checks that
    // order as well as the values. Two events give, for example, "init, gold 5000".
    std::string Show(const Json& dic) {
        log.clear();
        item->SetReward(std::make_shared<CollectRewardData>(dic));
        std::string all;
        for (const auto& l : log) all += (all.empty() ? "" : ", ") + l;
        return all;
    }
    platform::Ref<AchievementRewardManager> item;
    std::vector<std::string> log;
};

TEST_F(CollectRewardShowTest, SetRewardRaisesOnlyTheKindsAboveZeroOrNamed) {
    struct Case {
        const char* name;
        Json dic;
        std::string shown;
    };
    // "init" comes first in every row, even when no reward follows. The medal rows print the icon
    // id twice because the item passes it as the medal's id too, and "m1" never shows. In the last
    // row the two spaces before the 0 enclose the empty gameId. The present without an amount
    // raises nothing because SetRewardData has already cleared its id.
    const std::vector<Case> cases = {
        {"gold", {{"gold", 5000}}, "init, gold 5000"},
        {"zero gold", {{"gold", 0}}, "init"},
        {"numeric-text diamonds", {{"diamond", "12"}}, "init, diamond 12"},
        {"present", {{"presentId", "p1"}, {"presentAmount", 2}}, "init, present p1 2"},
        {"present past 32 bits",
         {{"presentId", "p1"}, {"presentAmount", 3'000'000'000}},
         "init, present p1 3000000000"},
        {"medal takes the icon as its id",
         {{"medalId", "m1"}, {"medalIconId", "i7"}, {"gameId", "g"}, {"room", 2}},
         "init, medal i7 i7 g 2"},
        {"treasure display is 0 unless set",
         {{"treasure", {{"typeId", "t1"}, {"level", 2}}}},
         "init, treasure level 2, treasure display 0"},
        {"unknown key", {{"chip", 9}}, "init"},
        {"a present without its amount", {{"presentId", "p1"}}, "init"},
        {"a medal without its room shows room 0", {{"medalId", "m1"}, {"medalIconId", "i7"}}, "init, medal i7 i7  0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Show(c.dic), c.shown);
    }
    log.clear();
    // A null record is accepted and treated like one without rewards: "init" is raised and nothing
    // else.
    item->SetReward(nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"init"});
}

}  // namespace

/*
 * Checks the parameter tables' lookups and the number reading of ParameterJson. Some tables are
 * parsed from JSON and others are filled directly in code. The data holds duplicate ids, empty ids
 * and entries without pictures, so that a lookup with a different matching rule would give a
 * visibly different answer.
 */
#include <gtest/gtest.h>

#include "foundation/assets/FreeSpinGameInfoParameter.h"
#include "foundation/assets/GameNameParameter.h"
#include "foundation/assets/GamePlatformParameter.h"
#include "foundation/assets/LittleMaryAwardtParameter.h"
#include "foundation/assets/LobbyPlatformParameter.h"
#include "foundation/assets/ParameterJson.h"
#include "platform/data/Json.h"
#include "platform/ui/Sprite.h"

using platform::Json;

namespace {

// The table as an editor would write it: read through the asset's own JSON form.
GameNameParameter GameTable() {
    // Id 3001 stands twice with a different kind and bundle, so the answer shows which entry was
    // taken. Members left out, such as GameName, are not checked by the tests.
    Json data = Json::parse(R"({
        "_GameNameParameterInformation": [
            {"GameId": "1001", "gameType": 0, "BundleName": "slot1001"},
            {"GameId": "3001", "gameType": 2, "BundleName": "fish3001"},
            {"GameId": "2001", "gameType": 1, "BundleName": "bet2001",
             "BonusGameBundleInfo": [{"Game_No": 2, "GameBundleName": "bonus2"}]},
            {"GameId": "3001", "gameType": 1, "BundleName": "second"}
        ],
        "_BetLevelCount": 6,
        "_JackpotInformations": [{"MajorInitialization": 1.5, "MinorInitialization": 0.25}]
    })");
    return platform::FromJson<GameNameParameter>(data);
}

}  // namespace

TEST(GameNameParameter, LooksUpTheFirstExactMatchAndTreatsUnknownGamesAsSlotGames) {
    GameNameParameter table = GameTable();
    struct Case {
        const char* name;
        std::string gameId;
        GameType type;
        std::string bundle;
    };
    // "100" is the beginning of "1001", so a prefix match would wrongly give slot1001. The unknown
    // and empty ids expect the defaults of a miss, SlotGame and an empty bundle.
    const Case cases[] = {
        {"slot", "1001", GameType::SlotGame, "slot1001"},
        {"fish, first of two entries", "3001", GameType::FishGame, "fish3001"},
        {"bet", "2001", GameType::BetGame, "bet2001"},
        {"unknown id", "9999", GameType::SlotGame, ""},
        {"empty id", "", GameType::SlotGame, ""},
        {"no partial match", "100", GameType::SlotGame, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(table.GetGameType(c.gameId), c.type);
        EXPECT_EQ(table.GetGameBundle(c.gameId), c.bundle);
    }
    EXPECT_EQ(table.BetLevelCount(), 6);
    // Entry 2 is game 2001, as the table keeps the JSON order. The size is asserted first because
    // the next line reads element 0.
    ASSERT_EQ(table.GameNameParameterInformation()[2].BonusGameBundleInfo.size(), 1u);
    EXPECT_EQ(table.GameNameParameterInformation()[2].BonusGameBundleInfo[0].GameBundleName, "bonus2");
    EXPECT_FLOAT_EQ(table.JackpotInformations()[0].MinorInitialization, 0.25f);
}

TEST(PlatformParameters, EmptyIdsMatchLikeAnyOtherExceptInTheFreeSpinTable) {
    auto enter = platform::Sprite::Create("enter", 10, 10);
    auto icon = platform::Sprite::Create("icon", 10, 10);
    auto news = platform::Sprite::Create("news", 10, 10);

    GamePlatformParameter games;
    // Values go by field order: id, name, main bundle, then the enter, loading, heart-time and
    // small pictures, then the two atlas strings. The first entry has different enter and loading
    // pictures, so mixing up the two getters would show.
    games._GamePlatformParameterInformation = {{"", "", "", enter, icon, nullptr, nullptr, "", ""},
                                               {"1001", "", "", nullptr, nullptr, nullptr, nullptr, "", ""}};
    EXPECT_EQ(games.GetGameEnterImage(""), enter);
    EXPECT_EQ(games.GetLoadingIcon(""), icon);
    // This entry exists but holds no picture, while the id on the next line has no entry; both
    // give null.
    EXPECT_EQ(games.GetGameEnterImage("1001"), nullptr);
    EXPECT_EQ(games.GetLoadingIcon("missing"), nullptr);

    LobbyPlatformParameter lobby;
    lobby._LobbyPlatformParameterInformation = {{"", "emptyBundle", news}, {"1001", "", nullptr}};
    EXPECT_EQ(lobby.GetMainGameBundleName(""), std::optional<std::string>("emptyBundle"));
    // A found entry with an empty bundle gives an optional that holds "", which differs from the
    // nullopt of a missing id.
    EXPECT_EQ(lobby.GetMainGameBundleName("1001"), std::optional<std::string>(""));
    EXPECT_EQ(lobby.GetMainGameBundleName("missing"), std::nullopt);
    EXPECT_EQ(lobby.GetLobbyNewsImage(""), news);

    FreeSpinGameInfoParameter freeSpins;
    // The entry with the empty id has both a name and a picture, so the empty results below can
    // come only from refusing the empty id, not from missing data.
    freeSpins._FreeSpinGameData = {{"", "Nameless", icon}, {"1001", "Lucky", enter}};
    EXPECT_EQ(freeSpins.GetSpite(""), nullptr);
    EXPECT_EQ(freeSpins.GetGameName(""), std::nullopt);
    EXPECT_EQ(freeSpins.GetSpite("1001"), enter);
    EXPECT_EQ(freeSpins.GetGameName("1001"), std::optional<std::string>("Lucky"));
    EXPECT_EQ(freeSpins.GetGameName("missing"), std::nullopt);
}

TEST(LittleMaryAwardtParameter, UsesOnlyTheFirstPlateOfAnIndex) {
    // Plate index 1 stands twice, and its first plate holds award id "a" twice, at index 0 and
    // index 2. Award "c" with index 5 is only on the second plate, and plate 2 has no awards.
    Json data = Json::parse(R"({"_AwardPlateData": [
        {"VipName": "VIP1", "plateIndex": 1, "award": [{"id": "a", "index": 0}, {"id": "b", "index": 1, "isBig": true},
                                                        {"id": "a", "index": 2}]},
        {"VipName": "VIP1b", "plateIndex": 1, "award": [{"id": "c", "index": 5}]},
        {"VipName": "VIP2", "plateIndex": 2, "award": []}
    ]})");
    auto table = platform::FromJson<LittleMaryAwardtParameter>(data);

    // Asserted rather than expected, because the next line dereferences the result.
    ASSERT_NE(table.GetPlateAwardList(1), nullptr);
    EXPECT_EQ(table.GetPlateAwardList(1)->VipName, "VIP1");
    EXPECT_EQ(table.GetPlateAwardList(7), nullptr);

    ASSERT_NE(table.GetAward(1, 1), nullptr);
    // A number as second argument selects by the award's index and a string by its id; index 1 on
    // plate 1 is award "b", the only one marked big.
    EXPECT_TRUE(table.GetAward(1, 1)->isBig);
    EXPECT_EQ(table.GetAward(1, "a")->index, 0);  // the first award with that id
    EXPECT_EQ(table.GetAward(1, 5), nullptr);     // only on the second plate of index 1
    EXPECT_EQ(table.GetAward(1, "c"), nullptr);
    // The plate exists but its award list is empty, unlike plate 9 below, which is not there at
    // all.
    EXPECT_EQ(table.GetAward(2, 0), nullptr);
    EXPECT_EQ(table.GetAward(9, "a"), nullptr);  // no such plate
}

// A sprite's size, a colour's channel or a coordinate beyond a float's range reads as left out (0), as a
// missing one does, instead of an infinity that sizes or places nothing.
TEST(ParameterJsonNumbers, ANumberBeyondAFloatReadsAsLeftOut) {
    // The largest float is about 3.4e38, so 1e300 fits a double but not a float. 64 and 0.5 are
    // exact in both types, which lets the checks below compare with plain equality.
    const struct {
        const char* name;
        platform::Json value;
        float read;
    } cases[] = {
        {"a size", 64, 64.0f},
        {"a fraction", 0.5, 0.5f},
        {"past a float", 1e300, 0.0f},
        {"below a float", -1e300, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One value feeds a size, a colour and a position, so each case covers all three readers.
        const platform::Json asset{{"icon", {{"name", "flag"}, {"width", c.value}, {"height", c.value}}},
                                   {"tint", {{"r", c.value}, {"g", c.value}, {"b", c.value}, {"a", c.value}}},
                                   {"at", {{"x", c.value}, {"y", c.value}}}};
        const auto sprite = ParameterJson::Sprite(asset, "icon");
        // A size that reads as 0 must still give a sprite; only its width and height become 0.
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->width(), c.read);
        EXPECT_EQ(sprite->height(), c.read);
        const platform::Color tint = ParameterJson::Color(asset, "tint");
        EXPECT_EQ(tint.r, c.read);
        EXPECT_EQ(tint.a, c.read);
        const platform::Vector2 at = ParameterJson::Vector2(asset, "at");
        EXPECT_EQ(at.x, c.read);
        EXPECT_EQ(at.y, c.read);
    }
}

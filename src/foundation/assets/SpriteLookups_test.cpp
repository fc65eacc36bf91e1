/*
 * Tests the tables that turn keys, codes, multiples or positions into pictures or names, and two
 * components that put a sprite on an image. Tables are filled from packaged JSON, from JSON
 * written in the test, or by hand, and are then asked for hits, misses and empty keys. Many tests
 * run a list of cases in a loop, with a trace that names the failing case. Sprites are mostly
 * compared by name, so a missing sprite reads as an empty string. Tests that need packaged files,
 * a scene or the error log use the fixture; the others are plain tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/assets/BasicSpriteParameter.h"
#include "foundation/assets/CountrySpriteParameter.h"
#include "foundation/assets/GameIconSpriteParameter.h"
#include "foundation/assets/GameRankSpriteParameter.h"
#include "foundation/assets/GameWinTypeParameter.h"
#include "foundation/assets/ImageSpriteOverrider.h"
#include "foundation/assets/MedalSpriteParameter.h"
#include "foundation/assets/RoomSpriteParameter.h"
#include "foundation/assets/SpriteAtlasLoader.h"
#include "foundation/assets/SpriteCommonParameter.h"
#include "foundation/assets/SpriteParameter.h"
#include "platform/assets/PackagedResources.h"
#include "platform/core/Scene.h"
#include "platform/data/Json.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"

using platform::Json;

namespace {

class SpriteLookupTest : public platform::testing::EngineFixture {
  protected:
    // A packaged parameter asset, parsed.
    static Json Packaged(const char* name) {
        auto text = platform::PackagedResources::ReadText(std::string("parameters/") + name + ".json");
        // A non-fatal check is used because the fatal gtest form needs a function returning void.
        // On a missing file the empty object lets the test run on and fail in its own checks,
        // instead of reading an empty optional.
        EXPECT_TRUE(text.has_value()) << name;
        return text ? Json::parse(*text) : Json::object();
    }
};

// The name of a sprite, "" for none, so tables can say what they expect in one column.
std::string SpriteLookupName(const std::shared_ptr<platform::Sprite>& sprite) {
    return sprite ? sprite->name() : std::string();
}

}  // namespace

TEST_F(SpriteLookupTest, CountryFlagsFallBackToTheDefaultEntryExceptForTheEmptyCode) {
    auto flags = CountrySpriteParameter::FromJson(Packaged("CountrySpriteParameter"));
    flags._countrySpriteData.push_back({"XX", nullptr});  // an entry without a flag
    // Four packaged rows plus the one just added. The fatal check stops the test before the next
    // line could index a table that is too short.
    ASSERT_EQ(flags.CountrySpriteData().size(), 5u);
    EXPECT_EQ(flags.CountrySpriteData()[1].icon->width(), 64.0f);

    struct Case {
        const char* name;
        std::string code;
        std::string flag;
    };
    // The row for "XX" exists but holds no picture, and the default flag is still expected, so a
    // null icon counts as a miss. The empty code is the one case here that skips the fallback.
    const Case cases[] = {
        {"known code", "TW", "flag_tw"},
        {"codes compare exactly", "tw", "flag_default"},
        {"unknown code", "FR", "flag_default"},
        {"entry without a flag", "XX", "flag_default"},
        {"empty code", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpriteLookupName(flags.GetSpite(c.code)), c.flag);
    }

    // With no default row there is nothing to fall back to, so an unknown code gives null.
    CountrySpriteParameter noDefault;
    noDefault._countrySpriteData = {{"TW", platform::Sprite::Create("tw", 1, 1)}};
    EXPECT_EQ(noDefault.GetSpite("FR"), nullptr);
}

TEST_F(SpriteLookupTest, MedalsGatherEveryGroupAndFallBackToCapitalDefault) {
    auto medals = MedalSpriteParameter::FromJson(Packaged("MedalSpriteParameter"));
    struct Case {
        const char* name;
        std::string key;
        std::string medal;
    };
    // "event" names a group rather than an entry, so it misses and ends at the fallback medal,
    // while "event_champion" inside a group is found.
    const Case cases[] = {
        {"first group", "level_50", "medal_level_50"},
        {"second group", "event_champion", "medal_event_champion"},
        {"lower-case default is a key like any other", "default", "medal_default"},
        {"unknown key", "nothing", "medal_default"},
        {"entry without a picture", "event_blank", "medal_default"},
        {"group keys play no part", "event", "medal_default"},
        {"empty key", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpriteLookupName(medals.GetSpite(c.key)), c.medal);
    }
    // The working list holds the entries of every group after a lookup.
    EXPECT_EQ(medals.MedalSpriteData().size(), 5u);

    // A miss gives null both when there are no groups at all and when no group holds the fallback
    // key.
    MedalSpriteParameter empty;
    EXPECT_EQ(empty.GetSpite("level_10"), nullptr);
    MedalSpriteParameter noDefault;
    noDefault._medalDataInfo = {{"g", {{"a", platform::Sprite::Create("a", 1, 1)}}}};
    EXPECT_EQ(noDefault.GetSpite("b"), nullptr);
}

TEST_F(SpriteLookupTest, WinTypeNamesTakeTheFirstCategoryTheMultipleReaches) {
    auto winTypes = platform::FromJson<GameWinTypeParameter>(Packaged("GameWinTypeParameter"));
    struct Case {
        double times;
        std::string name;
    };
    // The bounds are inclusive: 100 is already "SUPER WIN" while 99.9 drops to "MEGA WIN", and 20
    // still earns "BIG WIN" while 19.99 reaches no category and gives an empty name.
    const Case cases[] = {{500, "SUPER WIN"}, {100, "SUPER WIN"}, {99.9, "MEGA WIN"},
                          {50, "MEGA WIN"},   {20, "BIG WIN"},    {19.99, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.times);
        EXPECT_EQ(winTypes.GetWinTypeName(c.times), c.name);
    }
}

TEST(SpriteLookups, KeyTablesTakeTheFirstExactMatch) {
    // One document feeds four assets, since each reader picks out its own member. The rows with an
    // empty key carry a picture on purpose: a null result for an empty key then proves that the
    // lookup refuses it, not that the row is absent.
    Json data = Json::parse(R"({
        "_gameIconSpriteData": [{"gameId": "1001", "icon": "a"}, {"gameId": "1001", "icon": "b"},
                                {"gameId": "", "icon": "empty"}],
        "_roomSpriteData": [{"key": "Room1", "icon": "room1"}, {"key": "", "icon": "empty"}],
        "_spriteCommonData": [{"key": "coin", "icon": "coin"}, {"key": "", "icon": "empty"}],
        "_gameRankSpriteData": [{"room": 1, "rank": 2, "icon": "r1k2"}, {"room": 2, "rank": 1, "icon": "r2k1"},
                                {"room": 1, "rank": 2, "icon": "second"}, {"room": "1", "rank": 3, "icon": "bad"}]
    })");
    auto icons = GameIconSpriteParameter::FromJson(data);
    auto rooms = RoomSpriteParameter::FromJson(data);
    auto common = SpriteCommonParameter::FromJson(data);
    auto ranks = GameRankSpriteParameter::FromJson(data);

    EXPECT_EQ(SpriteLookupName(icons.GetSpite("1001")), "a");
    EXPECT_EQ(icons.GetSpite(""), nullptr);
    // "100" is a prefix of the stored "1001", so a null result shows that whole keys are compared.
    EXPECT_EQ(icons.GetSpite("100"), nullptr);
    EXPECT_EQ(SpriteLookupName(rooms.GetSpite("Room1")), "room1");
    EXPECT_EQ(rooms.GetSpite("room1"), nullptr);
    EXPECT_EQ(rooms.GetSpite(""), nullptr);
    EXPECT_EQ(SpriteLookupName(common.GetSpite("coin")), "coin");
    EXPECT_EQ(common.GetSpite(""), nullptr);
    // Two rows have room 1 and rank 2; the earlier one, "r1k2", is expected over "second".
    EXPECT_EQ(SpriteLookupName(ranks.GetSpite(1, 2)), "r1k2");
    EXPECT_EQ(SpriteLookupName(ranks.GetSpite(2, 1)), "r2k1");
    // Room 2 and rank 2 both occur in the table but not in the same row, so both numbers must
    // match together.
    EXPECT_EQ(ranks.GetSpite(2, 2), nullptr);
    // A room written as text is not a number: the entry keeps room 0.
    EXPECT_EQ(SpriteLookupName(ranks.GetSpite(0, 3)), "bad");

    // Two icon assets give their own pictures for the same game.
    GameIconSpriteParameter logos;
    logos._gameIconSpriteData = {{"1001", platform::Sprite::Create("logo", 1, 1)}};
    EXPECT_EQ(SpriteLookupName(logos.GetSpite("1001")), "logo");
}

TEST(SpriteLookups, BasicSpritesSearchTheEmptyKeyAndContainedKeysInTableOrder) {
    // The "chip" row leaves out its description key; the cases below expect that to read as an
    // empty string.
    auto table = BasicSpriteParameter::FromJson(Json::parse(R"({"_sprites": [
        {"_key": "gold", "_sprite": "gold", "DescriptionKey": "desc_gold"},
        {"_key": "goldbar", "_sprite": "goldbar", "DescriptionKey": "desc_goldbar"},
        {"_key": "chip", "_sprite": "chip"}
    ]})"));
    struct Case {
        const char* name;
        std::string key;
        std::string sprite;
        bool known;
        // Tells two outcomes apart: no value means the key is unknown, while an empty string means
        // the entry exists without a description.
        std::optional<std::string> description;
        // The sprite expected from the containment lookup, which asks which table key occurs
        // inside the given key.
        std::string contained;
    };
    // "chip_goldbar" contains "gold", "goldbar" and "chip", and "gold" wins as the first row. For
    // the same reason "goldbar" gives "gold" in the containment lookup although its exact row
    // exists. The empty key contains none of these keys, so it finds nothing yet.
    const std::vector<Case> cases = {
        {"exact key", "goldbar", "goldbar", true, "desc_goldbar", "gold"},
        {"two contained keys: the first in the table wins", "chip_goldbar", "", false, std::nullopt, "gold"},
        {"entry without a description", "chip", "chip", true, "", "chip"},
        {"case matters", "GOLD", "", false, std::nullopt, ""},
        {"empty key", "", "", false, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpriteLookupName(table.GetSprite(c.key)), c.sprite);
        EXPECT_EQ(table.CheckKey(c.key), c.known);
        EXPECT_EQ(table.GetDescriptionKey(c.key), c.description);
        EXPECT_EQ(SpriteLookupName(table.GetSpriteContentKey(c.key)), c.contained);
    }

    // An entry with an empty key is found by the empty key and is contained in every key.
    table._sprites.insert(table._sprites.begin(), {"", platform::Sprite::Create("blank", 1, 1), ""});
    EXPECT_EQ(SpriteLookupName(table.GetSprite("")), "blank");
    EXPECT_TRUE(table.CheckKey(""));
    EXPECT_EQ(SpriteLookupName(table.GetSpriteContentKey("chip")), "blank");
}

TEST_F(SpriteLookupTest, SpriteParameterReadsTheTitleKindAndLogsPositionsBeyondIt) {
    // The first group has an empty kind and a pair with an empty key, so a lookup with empty keys
    // would find "blank" if the lookup did not refuse them. The second "Title" group is there to
    // show that it is ignored.
    auto table = SpriteParameter::FromJson(Json::parse(R"({
        "_Table": [
            {"_kind": "", "_valuePair": [{"_key": "", "_sprite": "blank"}]},
            {"_kind": "Page", "_valuePair": [{"_key": "p1", "_sprite": "page1"}]},
            {"_kind": "Title", "_valuePair": [{"_key": "t0", "_sprite": "title0"}, {"_key": "t1", "_sprite": "title1"},
                                              {"_key": "t2", "_sprite": "title2"}]},
            {"_kind": "Title", "_valuePair": [{"_key": "t9", "_sprite": "later"}]}
        ],
        "_animatorControllerTable": [{"_kind": "Title", "_valuePair": [{"_key": "a"}]}],
        "_BonusGameLoadingInfoPic": [{"_kind": "Title", "_valuePair": [{"_key": "b", "_sprite": "bonus0"}]}],
        "_FreeGameLoadingInfoPic": [{"_kind": "Title", "_valuePair": [{"_key": "f", "_sprite": "free0"}]}],
        "_SpriteList": [{"_Key": "x", "_Sprite": "listX", "_memo": "for the editor"}]
    })"));

    // Counts the pairs t0, t1 and t2 of the first "Title" group; t9 in the later one is not added.
    EXPECT_EQ(table.GetSpriteLengh(), 3);
    EXPECT_EQ(SpriteLookupName(table.GetSprite(1)), "title1");
    EXPECT_EQ(SpriteLookupName(table.GetSprite("t2")), "title2");
    EXPECT_EQ(table.GetSprite("t9"), nullptr);  // only the first "Title" kind is read
    EXPECT_EQ(table.GetSprite(""), nullptr);
    EXPECT_EQ(SpriteLookupName(table.GetSprite("Page", "p1")), "page1");
    EXPECT_EQ(table.GetSprite("", ""), nullptr);
    EXPECT_EQ(table.GetSprite("Page", ""), nullptr);
    // "t0" exists under "Title" only, so the lookup must stay inside the kind it was asked for.
    EXPECT_EQ(table.GetSprite("Page", "t0"), nullptr);
    EXPECT_EQ(SpriteLookupName(table.GetGameBonusGameInfoSprite(0)), "bonus0");
    EXPECT_EQ(SpriteLookupName(table.GetGameFreeGameInfoSprite(0)), "free0");
    // Position 0 exists in the controller table, so this null comes from an unset controller and
    // logs no error.
    EXPECT_EQ(table.GetAnimatorController(0), nullptr);  // controllers are set by the scene
    EXPECT_EQ(SpriteLookupName(table.GetSpriteFromSpriteList("x")), "listX");
    EXPECT_EQ(table.GetSpriteFromSpriteList(""), nullptr);
    // The misses so far were unknown or empty keys, or an unset controller, and those are silent.
    // The log has to be empty here to show it.
    EXPECT_TRUE(errors().empty());

    struct Case {
        const char* name;
        // The lookup is wrapped in a function so that it runs inside the loop, between the two
        // readings of the error count, and not while the case list is being built.
        std::function<bool()> gavesNothing;
    };
    // The first "Title" group has three pairs, so 3 is the first position beyond its end. The
    // other tables hold one pair each, which makes 1 already too far.
    const std::vector<Case> cases = {
        {"past the title pairs", [&] { return table.GetSprite(3) == nullptr; }},
        {"negative position", [&] { return table.GetSprite(-1) == nullptr; }},
        {"past the controllers", [&] { return table.GetAnimatorController(1) == nullptr; }},
        {"past the bonus pictures", [&] { return table.GetGameBonusGameInfoSprite(5) == nullptr; }},
        {"past the free-game pictures", [&] { return table.GetGameFreeGameInfoSprite(1) == nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        size_t before = errors().size();
        EXPECT_TRUE(c.gavesNothing());
        // Exactly one new error is expected per call, so a lookup that stays silent or logs twice
        // fails.
        EXPECT_EQ(errors().size(), before + 1);
    }

    // The table has a group, but none of kind "Title": lookups by position and by key then give
    // null, and the length is 0.
    SpriteParameter noTitle;
    noTitle._Table = {{"Page", {}}};
    EXPECT_EQ(noTitle.GetSprite(0), nullptr);
    EXPECT_EQ(noTitle.GetSpriteLengh(), 0);
    EXPECT_EQ(noTitle.GetSprite("t0"), nullptr);
    EXPECT_TRUE(LoggedError("no \"Title\" kind"));
}

TEST_F(SpriteLookupTest, OverriderShowsTheWholeTextureOverTheImagesOwnSprite) {
    ImageSpriteOverrider* overrider = nullptr;
    platform::Image* image = nullptr;
    auto own = platform::Sprite::Create("own", 10, 10);
    // An unusual pivot makes it possible to recognise below that the replacement sprite took its
    // pivot from the image's own sprite.
    own->setPivot({0.25f, 0.75f});
    LoadScene([&](platform::Scene&) {
        auto* root = platform::SceneObject::Create("Photo");
        image = root->AddComponent<platform::Image>();
        image->setSprite(own);
        overrider = root->CreateChild("Loader")->AddComponent<ImageSpriteOverrider>();
    });
    ASSERT_EQ(overrider->_Image.get(), image);  // found on the parent

    // Without a texture there is nothing to show, and the image keeps displaying its own sprite.
    overrider->Override(nullptr);
    EXPECT_EQ(image->overrideSprite(), own);
    overrider->Override(platform::Texture::Create("avatar", 128, 64));
    const auto& shown = image->overrideSprite();
    ASSERT_NE(shown, own);
    // The size is that of the whole 128 by 64 texture, not the 10 by 10 of the sprite it covers.
    EXPECT_EQ(shown->size(), (platform::Vector2{128, 64}));
    EXPECT_EQ(shown->pivot(), (platform::Vector2{0.25f, 0.75f}));
    EXPECT_EQ(shown->texture()->name(), "avatar");
    // The override lies over the image's sprite and does not replace it, so the original is still
    // there.
    EXPECT_EQ(image->sprite(), own);
}

TEST_F(SpriteLookupTest, AtlasLoaderShowsItsNamedSpriteWhenItStarts) {
    auto atlas = std::make_shared<platform::SpriteAtlas>(
        "icons", std::vector<std::shared_ptr<platform::Sprite>>{platform::Sprite::Create("coin", 8, 8),
                                                                platform::Sprite::Create("gem", 8, 8)});
    platform::Image* image = nullptr;
    LoadScene([&](platform::Scene&) {
        auto* o = platform::SceneObject::Create("Icon");
        image = o->AddComponent<platform::Image>();
        auto* loader = o->AddComponent<SpriteAtlasLoader>();
        // The fields are filled while the scene is being built, because the loader reads them
        // once, when it starts.
        loader->_SpriteAtlas = atlas;
        loader->_SpriteName = "gem";
    });
    // Adding the component is not enough: the image stays empty until the step below lets the
    // loader start.
    EXPECT_EQ(image->sprite(), nullptr);
    Step();
    EXPECT_EQ(SpriteLookupName(image->sprite()), "gem");
}

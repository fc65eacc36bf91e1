// The content formats read from disk and network: hashes, catalogs, bundles, manifests and the names
// that become file names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/BundleCache.h"
#include "platform/assets/ContentCatalog.h"
#include "platform/assets/Hash128.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Sprite.h"
#include "platform/video/VideoClip.h"

namespace platform {
namespace {

// A well-formed hash of 32 digits for documents whose hash is not under test. It belongs to no
// real content, since parsing checks only its form.
const std::string kHash = "0123456789abcdef0123456789abcdef";

TEST(Hash128Test, ContentHashIsTheFirstHalfOfSha256AndParsesBack) {
    // SHA-256("abc") = ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad
    EXPECT_EQ(Hash128::Of("abc").ToString(), "ba7816bf8f01cfea414140de5dae2223");
    // Upper case on purpose: parsing ignores case, while ToString above writes lower case.
    auto parsed = Hash128::Parse("BA7816BF8F01CFEA414140DE5DAE2223");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, Hash128::Of("abc"));
    // In order: empty, too short with 8 digits, too long with 34, and the right length with a
    // letter that is not hexadecimal.
    for (const char* bad : {"", "ba7816bf", "ba7816bf8f01cfea414140de5dae2223aa", "zz7816bf8f01cfea414140de5dae2223"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Hash128::Parse(bad));
    }
    // A default hash is the "no hash" value; the cache functions and the catalog parser refuse it
    // through isValid.
    EXPECT_FALSE(Hash128().isValid());
}

TEST(BundleNamesTest, OnlyPlainFileNamesAreTaken) {
    struct Case {
        std::string name;
        bool safe;
    };
    // The name with a NUL is built with an explicit length of 3, as the literal alone would end at
    // the NUL and become the acceptable "a". The run of 129 letters is one over the limit of 128,
    // and the last name holds the two UTF-8 bytes of an accented letter.
    const Case cases[] = {{"ui_shared", true},
                          {"multilanguageload_ui.tw", true},
                          {"Lobby-2", true},
                          {"", false},
                          {".", false},
                          {"..", false},
                          {".hidden", false},
                          {"../escape", false},
                          {"a/b", false},
                          {"a\\b", false},
                          {std::string("a\0b", 3), false},
                          {std::string(129, 'a'), false},
                          {"caf\xc3\xa9", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsSafeBundleName(c.name), c.safe);
    }
    // The dots in the folder "Android2.1.0" play no part, as only the text between the last '/'
    // and the '?' is judged.
    EXPECT_EQ(detail::BundleNameOfUrl("http://h/Android2.1.0/assetbundles/lobby?v=1"), "lobby");
    // The escape is not decoded: the last segment is the literal "..%2Fx", refused for its leading
    // dot and for the '%'.
    EXPECT_EQ(detail::BundleNameOfUrl("http://h/assetbundles/..%2Fx"), "");
    // Nothing follows the last slash, and an empty segment is no name.
    EXPECT_EQ(detail::BundleNameOfUrl("http://h/assetbundles/"), "");
}

TEST(ContentCatalogTest, RejectsWhatCouldEscapeOrMislead) {
    // Builds a catalog from JSON fragments. `extra` lands directly after the id, so it has to
    // bring its own leading comma.
    auto catalog = [](const std::string& bundles, const std::string& entries = "{}", const std::string& extra = "") {
        return R"({"id": "main")" + extra + R"(, "bundles": )" + bundles + R"(, "entries": )" + entries + "}";
    };
    const std::string good = R"({"ui": {"hash": ")" + kHash + R"(", "size": 10}})";
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // "" when it is valid
    };
    // Each refused document has one defect in otherwise acceptable content, so the expected text
    // shows which check caught it. Parse stops at the first error, so a second defect could hide
    // the one meant.
    const Case cases[] = {
        {"valid", catalog(good, R"({"icon": {"bundle": "ui", "kind": "sprite"}})"), ""},
        {"not JSON", "{\"id\": \"main\", ", "not a JSON object"},
        {"path in a bundle name", catalog(R"({"../x": {"hash": ")" + kHash + R"(", "size": 1}})"), "file name"},
        {"short hash", catalog(R"({"ui": {"hash": "abc", "size": 1}})"), "valid \"hash\""},
        {"negative size", catalog(R"({"ui": {"hash": ")" + kHash + R"(", "size": -1}})"), "valid \"size\""},
        {"fractional size", catalog(R"({"ui": {"hash": ")" + kHash + R"(", "size": 1.5}})"), "valid \"size\""},
        {"unknown dependency", catalog(R"({"ui": {"hash": ")" + kHash + R"(", "size": 1, "dependencies": ["gone"]}})"),
         "does not list"},
        {"entry in an unknown bundle", catalog(good, R"({"icon": {"bundle": "gone", "kind": "sprite"}})"),
         "needs a \"kind\""},
        {"absolute remote", catalog(good, "{}", R"(, "remote": "/etc/x")"), "relative path"},
        {"remote going up", catalog(good, "{}", R"(, "remote": "a/../../x")"), "relative path"},
        {"id with a path", R"({"id": "a/b", "bundles": {}})", "usable \"id\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto parsed = ContentCatalog::Parse(c.text, error);
        // The empty string marks the valid row; comparing the first character avoids comparing
        // pointers.
        if (*c.error == '\0') {
            ASSERT_TRUE(parsed) << error;
        } else {
            EXPECT_FALSE(parsed);
            // Matches a fragment of the message, so the wording around it may change, but these
            // fragments must stay in step with Parse.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST(ContentCatalogTest, KeysResolveToBundlesWithDependenciesFirst) {
    // The dependencies form a cycle: lobby needs ui and fonts, ui needs fonts, and fonts needs
    // lobby. "ui" is both a label and a bundle name, and "Lobby" and "lobby" differ only in case,
    // which tests how keys are told apart. The three bundles can share one hash because Parse does
    // not compare hashes with each other.
    std::string text = R"({"id": "main",
        "bundles": {"lobby": {"hash": ")" +
                       kHash + R"(", "size": 3, "dependencies": ["ui", "fonts"]},
                    "ui": {"hash": ")" +
                       kHash + R"(", "size": 2, "dependencies": ["fonts"]},
                    "fonts": {"hash": ")" +
                       kHash + R"(", "size": 1, "dependencies": ["lobby"]}},
        "entries": {"Lobby": {"bundle": "lobby", "kind": "scene", "labels": ["scenes"]},
                    "icon": {"bundle": "ui", "kind": "sprite", "name": "icon_coin", "labels": ["ui"]}}})";
    std::string error;
    auto catalog = ContentCatalog::Parse(text, error);
    ASSERT_TRUE(catalog) << error;
    // "ui" appears once, at its place as a label, and is not repeated among the bundles. "lobby"
    // is listed beside "Lobby" because keys are compared exactly. The order also relies on Json
    // keeping object members in document order.
    EXPECT_EQ(catalog->Keys(), (std::vector<std::string>{"Lobby", "icon", "scenes", "ui", "lobby", "fonts"}));
    // The entry gives its own "name", so the address is not used in its place.
    EXPECT_EQ(catalog->FindEntry("icon")->name, "icon_coin");
    EXPECT_EQ(catalog->FindEntry("scenes")->address, "Lobby");  // a label finds its first entry
    EXPECT_EQ(catalog->hash(), Hash128::Of(text));

    struct Case {
        const char* key;
        std::vector<std::string> bundles;
    };
    // The cycle fonts -> lobby is cut where it closes.
    const Case cases[] = {{"Lobby", {"fonts", "ui", "lobby"}},
                          {"icon", {"lobby", "fonts", "ui"}},
                          {"fonts", {"ui", "lobby", "fonts"}},
                          {"scenes", {"fonts", "ui", "lobby"}}};
    // For "icon" the walk goes ui, fonts, lobby. Both needs of lobby are already on the path, so
    // lobby is finished first, then fonts, then ui. Starting from "fonts" cuts the same cycle
    // elsewhere and gives ui, lobby, fonts. "scenes" reaches the lobby bundle through a label and
    // so matches "Lobby".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Fresh for each key, because BundlesFor appends and would skip bundles found for the key
        // before.
        std::vector<const BundleInfo*> found;
        ASSERT_TRUE(catalog->BundlesFor(c.key, found));
        std::vector<std::string> names;
        for (auto* b : found) names.push_back(b->name);
        EXPECT_EQ(names, c.bundles);
    }
    std::vector<const BundleInfo*> none;
    EXPECT_FALSE(catalog->BundlesFor("missing", none));
}

TEST(AssetBundleTest, MakesEachAssetOnceByItsKindAndKeepsTakenAssetsAfterUnload) {
    std::string error;
    // The list mixes assets that load with ones that cannot: an unregistered kind, a width that is
    // text, an unknown prefab builder and an animator without its controller. Parsing still
    // succeeds, because these faults come up only when the asset is loaded.
    auto bundle = AssetBundle::Parse(R"({"name": "ui",
        "assets": [{"name": "coin", "kind": "sprite", "width": 64, "height": 32},
                   {"name": "Tips", "kind": "text", "text": "hello"},
                   {"name": "Table", "kind": "text", "json": {"a": 1}},
                   {"name": "Layout", "kind": "parameter", "data": {"rows": 3}},
                   {"name": "Strange", "kind": "hologram"},
                   {"name": "Broken", "kind": "sprite", "width": "wide"},
                   {"name": "Panel", "kind": "prefab", "builder": "NoSuchPrefab"},
                   {"name": "Spin", "kind": "audio", "length": 1.5},
                   {"name": "Intro", "kind": "video", "length": 12, "frameRate": 25},
                   {"name": "Door", "kind": "animator"}],
        "scenes": [{"path": "Lobby", "builder": "LobbyScene"}, {"builder": "Hall"}]})",
                                     error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->GetAllAssetNames().size(), 10u);
    // The second scene gives no path, so its builder's name, "Hall", serves as the path.
    EXPECT_EQ(bundle->GetAllScenePaths(), (std::vector<std::string>{"Lobby", "Hall"}));
    EXPECT_EQ(bundle->SceneBuilderOf("Lobby"), "LobbyScene");

    auto coin = bundle->LoadAsset<Sprite>("coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name(), "coin");
    EXPECT_EQ(coin->size().x, 64);
    // Compares the pointers, not the contents: the second load has to answer the very same object.
    EXPECT_EQ(bundle->LoadAsset<Sprite>("coin"), coin);  // made once
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Tips")->text(), "hello");
    // The "json" value comes out as compact text, without the space that the document has after
    // the colon.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Table")->text(), R"({"a":1})");
    EXPECT_EQ(bundle->LoadAsset<ParameterAsset>("Layout")->data()["rows"], 3);
    EXPECT_FLOAT_EQ(bundle->LoadAsset<AudioClip>("Spin")->length(), 1.5f);
    // 12 seconds at 25 frames per second make 300 frames.
    EXPECT_EQ(bundle->LoadAsset<VideoClip>("Intro")->frameCount(), 300u);

    struct Case {
        const char* asset;
        std::type_index type;
        const char* error;
    };
    // The last row asks for an asset that exists and was already made above, but as another class;
    // the message names both kinds. The other rows fail because the asset is unknown or its loader
    // cannot make it.
    const Case failures[] = {{"missing", typeid(Sprite), "has no asset"},
                             {"Strange", typeid(Sprite), "cannot load"},
                             {"Broken", typeid(Sprite), "number of pixels"},
                             {"Panel", typeid(Prefab), "no prefab builder"},
                             {"Door", typeid(RuntimeAnimatorController), "needs an object \"controller\""},
                             {"coin", typeid(TextAsset), "is a sprite, not a text"}};
    for (const auto& c : failures) {
        SCOPED_TRACE(c.asset);
        std::string why;
        EXPECT_FALSE(bundle->LoadAsset(c.asset, c.type, why));
        EXPECT_NE(why.find(c.error), std::string::npos) << why;
    }

    // `coin` is a shared pointer of its own, so the sprite outlives the unloading, while the
    // bundle forgets its assets and their names.
    bundle->Unload();
    EXPECT_EQ(coin->name(), "coin");  // still with its holder
    EXPECT_FALSE(bundle->LoadAsset<Sprite>("coin"));
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());

    // In order: not an object, no bundle name, an asset without a kind, and two assets with one
    // name.
    for (const char* bad :
         {"[]", R"({"assets": []})", R"({"name": "x", "assets": [{"name": "a"}]})",
          R"({"name": "x", "assets": [{"name": "a", "kind": "text"}, {"name": "a", "kind": "text"}]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AssetBundle::Parse(bad, error));
    }
}

TEST(AssetBundleTest, UnusedAssetsAreForgottenAndMadeAgainWhileHeldOnesStay) {
    std::string error;
    auto bundle = AssetBundle::Parse(R"({"name": "icons",
        "assets": [{"name": "coin", "kind": "sprite", "width": 8, "height": 8},
                   {"name": "gem", "kind": "sprite", "width": 4, "height": 4}]})",
                                     error);
    auto closed =
        AssetBundle::Parse(R"({"name": "old", "assets": [{"name": "a", "kind": "text", "text": "x"}]})", error);
    ASSERT_TRUE(bundle && closed) << error;
    auto coin = bundle->LoadAsset<Sprite>("coin");
    // The temporary shared pointer ends with this statement, so from here on only the bundle keeps
    // the sprite alive. The weak pointer observes it without counting as a holder.
    std::weak_ptr<Sprite> gem = bundle->LoadAsset<Sprite>("gem");  // taken and let go
    std::weak_ptr<TextAsset> gone = closed->LoadAsset<TextAsset>("a");
    // Has to come before the sweep: the bundle's end frees its text asset, so that asset adds
    // nothing to the count below.
    closed.reset();  // a bundle nobody holds is not reached
    // Shows that letting go of an asset does not free it by itself; it takes the sweep.
    ASSERT_FALSE(gem.expired());

    // Only gem is counted. The test's own pointer still holds coin, and the other bundle is
    // already gone.
    EXPECT_EQ(AssetBundle::UnloadUnusedAssetsOfOpenBundles(), 1);
    EXPECT_TRUE(gem.expired());
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(bundle->LoadAsset<Sprite>("coin"), coin);  // held: the same asset
    auto again = bundle->LoadAsset<Sprite>("gem");       // made again at its next load
    ASSERT_TRUE(again);
    // The size is right on the second making too, so the bundle keeps an asset's entry after
    // dropping the object made from it.
    EXPECT_EQ(again->size().x, 4);
    EXPECT_EQ(bundle->UnloadUnusedAssets(), 0);  // both are held now
}

TEST(AssetBundleManifestTest, ListsHashesAndEveryDependencyOnce) {
    // "fonts" has no "dependencies" field, which is allowed and means none. It is needed by both
    // other bundles, so a plain walk from lobby would meet it twice.
    Json data = Json::parse(R"({"bundles": {
        "lobby": {"hash": ")" +
                            kHash + R"(", "dependencies": ["ui", "fonts"]},
        "ui": {"hash": "ffffffffffffffffffffffffffffffff", "dependencies": ["fonts"]},
        "fonts": {"hash": ")" +
                            kHash + R"("}}})");
    std::string error;
    auto manifest = AssetBundleManifest::FromJson(data, error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"lobby", "ui", "fonts"}));
    // Dependencies come before what needs them, without lobby itself: ui leads to fonts, which is
    // finished first, and the second mention of fonts adds nothing. The direct list on the next
    // line keeps the written order instead.
    EXPECT_EQ(manifest->GetAllDependencies("lobby"), (std::vector<std::string>{"fonts", "ui"}));
    EXPECT_EQ(manifest->GetDirectDependencies("lobby"), (std::vector<std::string>{"ui", "fonts"}));
    EXPECT_EQ(manifest->GetAssetBundleHash("ui").ToString(), "ffffffffffffffffffffffffffffffff");
    // An unknown bundle gives an invalid hash and no error, so callers have to test isValid.
    EXPECT_FALSE(manifest->GetAssetBundleHash("missing").isValid());

    // A name with a path, a hash of two digits, and a dependency that is not listed. All three are
    // well-formed JSON, so the refusal comes from FromJson and not from the parser.
    for (const char* bad :
         {R"({"bundles": {"../x": {"hash": "0123456789abcdef0123456789abcdef"}}})",
          R"({"bundles": {"a": {"hash": "12"}}})",
          R"({"bundles": {"a": {"hash": "0123456789abcdef0123456789abcdef", "dependencies": ["b"]}}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AssetBundleManifest::FromJson(Json::parse(bad), error));
    }
}

}  // namespace
}  // namespace platform

// The older bundle pipeline: bundle addresses, the size texts and sizes learned by HEAD, and the loader's
// stack order with its language names, fetched through a scripted HTTP client.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/AssetBundleLoader.h"
#include "content/AssetBundleManifestLoader.h"
#include "content/AssetBundleParameter.h"
#include "content/AssetBundleSizeControl.h"
#include "content/AssetBundleUrl.h"
#include "net/http/RpcTestKit.h"
#include "platform/app/Application.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/BundleCache.h"
#include "platform/assets/Hash128.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

// The two hosts differ so that an address shows which source chose it, and port 0 keeps a port out
// of the expected texts.
std::shared_ptr<AssetBundleParameter> PipelineTestParameter() {
    auto parameter = std::make_shared<AssetBundleParameter>();
    parameter->_WebInformation = {WebScheme::Http, "rd.example", "cdn.example", 0};
    return parameter;
}

// Scene with a size control and a language loader that share one parameter object. Requests go to
// the scripted client, which leaves them open until a test answers them, so each test decides when
// and how an exchange ends.
class AssetBundlePipelineTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // Selects the second host, so the addresses in these tests start with cdn.example.
        AssetBundleUrl::Bundle = "prod";
        // The manifest is static and would otherwise carry over from a test that ran before.
        AssetBundleManifestLoader::_Manifest.reset();
        LoadScene([this](platform::Scene&) {
            platform::SceneObject* o = platform::SceneObject::Create("Bundles");
            sizes = o->AddComponent<AssetBundleSizeControl>();
            sizes->_AssetBundleParameter = PipelineTestParameter();
            loader = o->AddComponent<AssetBundleLoaderForMultiLanguage>();
            loader->_AssetBundleParameter = sizes->_AssetBundleParameter;
        });
        Step();
    }
    void TearDown() override {
        // The source is static too; cleared, it can't decide the addresses of a later test.
        AssetBundleUrl::Bundle.clear();
        EngineFixture::TearDown();
    }

    // A bundle document of that name and its manifest entry.
    static std::string BundleText(const std::string& name) {
        // The same text serves as the GET body, as the source of the HEAD length and as the input
        // of the manifest hash, so the three agree for a given name.
        return Json{{"name", name}, {"assets", Json::array({{{"name", "pic"}, {"kind", "sprite"}}})}}.dump();
    }
    // Answers every open request: HEAD with the body's length, GET with the bundle named by the address.
    void AnswerAll() {
        // A fetch starts its request a frame or two after the answer before it: a few quiet frames end it.
        for (int round = 0, quiet = 0; round < 200 && quiet < 5; ++round) {
            // Any open request restarts the count, so the loop ends after five frames in a row
            // without one. The limit of 200 rounds ends it even if requests never stop coming.
            quiet = http.open() > 0 ? 0 : quiet + 1;
            for (size_t i = 0; i < http.sent().size(); ++i) {
                const auto& s = http.sent()[i];
                // Requests stay in the list after their answer; without this check an old one
                // would be answered and recorded again in the next round.
                if (!s.live) continue;
                const std::string name = s.url.substr(s.url.rfind('/') + 1);
                // Records the method and the bundle name in the order of answering, for example
                // "HEAD d1", which the tests compare as a whole sequence.
                seen.push_back(s.method + " " + name);
                const std::string body = BundleText(name);
                if (s.method == "HEAD") {
                    // The body stays empty as for a real HEAD, and the length is that of the body
                    // a GET would bring.
                    http.Answer(200, "", {{"Content-Length", std::to_string(body.size())}}, static_cast<int>(i));
                } else {
                    http.Answer(200, body, {}, static_cast<int>(i));
                }
            }
            Step();
        }
    }

    rpc_test::ScriptedHttp http;
    platform::Ref<AssetBundleSizeControl> sizes;
    platform::Ref<AssetBundleLoaderForMultiLanguage> loader;
    std::vector<std::string> seen;
};

// Needs no scene: the address depends on the parameter, the source and the version alone. An empty
// expected text stands for a refused address.
TEST(AssetBundleParameterTest, AddressesBySourceVersionAndName) {
    platform::testing::TestEngine engine;
    struct Case {
        const char* name;
        const char* source;
        const char* version;
        const char* bundle;
        std::string expected;
    } cases[] = {
        {"rd takes the first host", "rd", "1.0.0", "lobby", "http://rd.example/Android1.0.0/assetbundles/lobby"},
        {"prod takes the second host", "prod", "1.0.0", "lobby", "http://cdn.example/Android1.0.0/assetbundles/lobby"},
        {"the version loses its prefix", "prod", "prod_2.1.0", "a.es",
         "http://cdn.example/Android2.1.0/assetbundles/a.es"},
        {"local has no server host", "local", "1.0.0", "lobby", ""},
        {"a name never leaves the folder", "prod", "1.0.0", "../secret", ""},
        {"a name with a slash is no bundle name", "prod", "1.0.0", "a/b", ""},
    };
    // One object serves all cases, which also shows that source and version are read anew at each
    // call and not kept from the first.
    auto parameter = PipelineTestParameter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetBundleUrl::Bundle = c.source;
        platform::Application::setVersion(c.version);
        // Build throws for the last three cases; GetUri is expected to turn that into an empty
        // text.
        EXPECT_EQ(parameter->GetUri(c.bundle, "", "", ""), c.expected);
    }
    AssetBundleUrl::Bundle.clear();
}

// Covers both sides of the change of unit. 1048575 bytes are one short of 1 MiB and give 1023
// whole kilobytes, cut and not rounded; 5000000 / 1048576 is 4.768, shown as 4.77. A negative size
// reads as 0, and sizes past 32 bits keep their value.
TEST(AssetBundleSizeControlTest, ConvertSizeType) {
    struct Case {
        int64_t bytes;
        const char* text;
    } cases[] = {{0, "0KB"},          {1023, "0KB"}, {1048575, "1023KB"},        {1048576, "1.00MB"},
                 {5000000, "4.77MB"}, {-5, "0KB"},   {6000000000LL, "5722.05MB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(AssetBundleSizeControl::ConvertSizeType(c.bytes), c.text);
    }
}

TEST(AssetBundleSizeControlTest, SizeOfReadsOnlyWhatSixtyFourBitsHoldAndTheTotalStopsAtTheirEnd) {
    struct Case {
        const char* value;
        int64_t bytes;
    };
    // Each value is JSON text, so the quoted ones arrive as strings and the others as numbers,
    // null or an array. The limit is 2^63 - 1: that value is read exactly, one more gives 0. An
    // exponent form counts when it is a whole number that fits, as 1e12 does.
    const Case cases[] = {
        {"123456789012", 123456789012LL},
        {"\"123456789012\"", 123456789012LL},
        {"3000000000", 3000000000LL},
        {"1e12", 1000000000000LL},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", 0},  // 2^63: an unsigned past the signed range, not a negative size
        {"18446744073709551615", 0},
        {"\"9223372036854775808\"", 0},
        {"1e300", 0},
        {"-1e300", 0},
        {"-5", 0},
        {"\"\"", 0},
        {"null", 0},
        {"[1]", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(AssetBundleSizeControl::SizeOf(Json::parse(c.value)), c.bytes);
    }
}

TEST_F(AssetBundlePipelineTest, TheTotalOfHugeHeaderSizesStopsAtTheEndOfSixtyFourBits) {
    std::string total, progress;
    sizes->_OnAssetBundleTotalSizeSet.AddListener([&](const std::string& t) { total = t; });
    sizes->_OnAssetBundleProgressSizeSet.AddListener([&](const std::string& t) { progress = t; });
    // Passed as text, as a header's value would be. Two times 9.0e18 is 1.8e19, past the limit of
    // about 9.22e18, so the sum has to stop there instead of wrapping to a negative total.
    sizes->ReceiveAddListData("a", "9000000000000000000");
    sizes->ReceiveAddListData("b", "9000000000000000000");
    sizes->SetTotalSize();
    EXPECT_EQ(total, AssetBundleSizeControl::ConvertSizeType(INT64_MAX));
    // the whole of the largest size: as a fraction it is 2^63, one past the end
    sizes->ReceiveAddListData("c", "9223372036854775807");
    sizes->SetData("c");
    // The argument is a fraction, so 1.0 means the whole bundle and not one percent.
    sizes->SetProgressSize(1.0f);
    EXPECT_EQ(progress, AssetBundleSizeControl::ConvertSizeType(INT64_MAX));
}

TEST_F(AssetBundlePipelineTest, EstimatesAreShownForTheRunButNeverStored) {
    std::vector<std::string> shown;
    sizes->_OnAssetBundleMaxSizeSet.AddListener([&](const std::string& t) { shown.push_back(t); });
    sizes->SetData("unknown");
    // The second call has to find the estimate of the first; a fresh random one could change the
    // size on screen while the same bundle loads.
    sizes->SetData("unknown");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_FALSE(sizes->_AssetBundleSizeList.contains("unknown"));

    std::string text;
    sizes->_OnAssetBundleTotalSizeSet.AddListener([&](const std::string& t) { text = t; });
    sizes->_OnAssetBundleProgressSizeSet.AddListener([&](const std::string& t) { text = t; });
    // Replaces everything known so far, including the estimate for "unknown". The fakes are
    // 500000, 1000000 and 1500000 bytes, together 3000000, which is 2.86 MiB.
    sizes->SetFakeListData({"a", "b", "c"});
    sizes->SetTotalSize();
    EXPECT_EQ(text, "2.86MB");
    sizes->ReceiveAddListData("big", Json("3000000"));
    // Makes "big" the bundle whose progress is reported; SetProgressSize takes no name. Half of
    // 3000000 bytes is 1500000, or 1.43 MiB.
    sizes->SetData("big");
    sizes->SetProgressSize(0.5f);
    EXPECT_EQ(text, "1.43MB");

    // What is stored at the end holds the learned size only.
    platform::Object::Destroy(sizes->sceneObject());
    // The list is written when the component is destroyed, so the stored text is read after this
    // frame.
    Step();
    Json stored = Json::parse(platform::PlayerPrefs::GetString(AssetBundleSizeControl::kSizeListKey));
    // The fakes "a", "b" and "c" are absent, and the learned size is still text, as it was
    // received.
    EXPECT_EQ(stored, (Json{{"big", "3000000"}}));
}

TEST_F(AssetBundlePipelineTest, HeadSizesAndTheirFailures) {
    int ok = 0, failed = 0;
    auto success = [&] { ++ok; };
    auto failure = [&] { ++failed; };
    sizes->GetSingleBundleSize("lobby", success, failure);
    // Lets the coroutine run up to its wait, so the request is out and can be inspected before it
    // is answered.
    Step();
    ASSERT_EQ(http.count(), 1u);
    EXPECT_EQ(http.last().method, "HEAD");
    EXPECT_EQ(http.last().url, "http://cdn.example/Android1.0.0/assetbundles/lobby");
    http.Answer(200, "", {{"Content-Length", "123456789012"}});
    Step(2);
    EXPECT_EQ(ok, 1);
    // The length is past 32 bits, so a narrower type on the way from header to list would show
    // here.
    EXPECT_EQ(sizes->KnownSize("lobby"), 123456789012LL);

    // No "Content-Length": an empty value, read as 0 bytes, and an error line.
    sizes->GetSingleBundleSize("nolength", success, failure);
    Step();
    http.Answer(200, "");
    Step(2);
    // A missing header still counts as success; only the error line tells it from an empty bundle.
    EXPECT_EQ(ok, 2);
    EXPECT_EQ(sizes->KnownSize("nolength"), 0);
    EXPECT_TRUE(LoggedError("no Content-Length"));

    // A pass over several names stops at the first failure.
    sizes->GetBundleSize({"a", "b", "c"}, success, failure);
    Step();
    http.Answer(200, "", {{"Content-Length", "10"}});
    Step(2);
    // Answers the request for "b"; "a" has already succeeded.
    http.Answer(404, "missing");
    Step(3);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ok, 2);
    // No request for "c" follows the failure. The size of "a" stays listed although the pass
    // failed, and the success callback isn't called, so ok keeps its 2.
    EXPECT_EQ(http.open(), 0u);
    EXPECT_EQ(sizes->KnownSize("a"), 10);
    EXPECT_FALSE(sizes->KnownSize("c").has_value());
}

TEST_F(AssetBundlePipelineTest, DependenciesComeOffFirstInManifestOrderWithTheirLanguageNames) {
    // The hash is taken from the very text that AnswerAll sends for the name.
    auto hash = [](const std::string& name) { return platform::Hash128::Of(BundleText(name)).ToString(); };
    Json bundles = Json::object();
    // Both language forms have an entry, so the loader could fetch either; the sequence of
    // requests shows which one it chose.
    for (const char* name : {"d1", "multilanguageload_ui.en", "multilanguageload_ui.tw", "multilanguageload", "other"})
        bundles[name] = {{"hash", hash(name)}, {"dependencies", Json::array()}};
    // The manifest names the ".en" form while the loader runs with "TW", so the ending has to be
    // exchanged, in lower case. "multilanguageload" has no ending to exchange and "other" is no
    // language bundle; both keep their names.
    bundles["main"] = {{"hash", hash("main")},
                       {"dependencies", {"d1", "multilanguageload_ui.en", "multilanguageload", "other"}}};
    std::string error;
    auto manifest = platform::AssetBundleManifest::FromJson(
        Json{{"name", "AssetBundleManifest"}, {"kind", "manifest"}, {"bundles", bundles}}, error);
    ASSERT_TRUE(manifest) << error;

    // The base loader, through the language loader's object: the plain algorithm.
    auto* base = loader->sceneObject()->AddComponent<AssetBundleLoader>();
    base->_AssetBundleParameter = sizes->_AssetBundleParameter;
    base->_AssetBundleName = "main";
    base->_Variant = "TW";
    float total = 0;
    std::shared_ptr<platform::AssetBundle> last;
    base->_OnTotalCount.AddListener([&](float n) { total = n; });
    base->_OnAssetBundle.AddListener([&](std::shared_ptr<platform::AssetBundle> b) { last = std::move(b); });
    base->Load(manifest);
    AnswerAll();
    // Four dependencies and the bundle itself.
    EXPECT_EQ(total, 5.0f);
    // One bundle is finished before the next begins, each with its HEAD ahead of its GET. The
    // dependencies keep the manifest's order and "main" comes last, when everything it needs is
    // loaded.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"HEAD d1", "GET d1", "HEAD multilanguageload_ui.tw",
                                        "GET multilanguageload_ui.tw", "HEAD multilanguageload",
                                        "GET multilanguageload", "HEAD other", "GET other", "HEAD main", "GET main"}));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->name(), "main");
    EXPECT_EQ(base->_AssetBundles.size(), 5u);
    // Fetched bundles are in the cache by their version, and their sizes are known.
    EXPECT_TRUE(platform::Caching::IsVersionCached("main", manifest->GetAssetBundleHash("main")));
    // The loader's HEAD requests fed the size control of the same scene.
    EXPECT_EQ(sizes->KnownSize("main"), static_cast<int64_t>(BundleText("main").size()));

    // Loaded again, every name is found in the cache: no HEAD, no download.
    base->UnloadAssetBundles();
    seen.clear();
    base->Load(manifest);
    // Nothing is there to answer; the call just gives the load its frames.
    AnswerAll();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(base->_AssetBundles.size(), 5u);
}

TEST_F(AssetBundlePipelineTest, LanguageLoaderNamesAndAnnouncesItsBundle) {
    struct Case {
        const char* variant;
        const char* name;
        const char* expected;
    } cases[] = {{"", "banner", "banner"}, {"ES", "banner", "banner.es"}, {"tw", "ui", "ui.tw"}};
    for (const Case& c : cases) {
        loader->_Variant = c.variant;
        EXPECT_EQ(loader->GetMultiLanguageNewName(c.name), c.expected) << c.variant;
    }

    auto hash = [](const std::string& name) { return platform::Hash128::Of(BundleText(name)).ToString(); };
    std::string error;
    auto manifest = platform::AssetBundleManifest::FromJson(
        Json{{"name", "AssetBundleManifest"},
             {"kind", "manifest"},
             {"bundles",
              {{"common", {{"hash", hash("common")}, {"dependencies", Json::array()}}},
               {"banner.es", {{"hash", hash("banner.es")}, {"dependencies", {"common"}}}}}}},
        error);
    ASSERT_TRUE(manifest) << error;
    loader->_Variant = "es";
    loader->_multiBundleData.resize(1);
    // The entry holds the plain name; the manifest knows the bundle only as "banner.es".
    loader->_multiBundleData[0]._bundleName = "banner";
    std::string announced;
    int stops = 0;
    loader->_multiBundleData[0]._OnAssetBundle.AddListener(
        [&](std::shared_ptr<platform::AssetBundle> b) { announced = b ? b->name() : "-"; });
    loader->_OnStop.AddListener([&] { ++stops; });
    loader->Load(manifest);
    // Checked before any answer is given: Load itself raises the stop event, without waiting for a
    // download.
    EXPECT_EQ(stops, 1);
    AnswerAll();
    EXPECT_EQ(seen, (std::vector<std::string>{"HEAD common", "GET common", "HEAD banner.es", "GET banner.es"}));
    // The entry's own event hands over the bundle under its language name.
    EXPECT_EQ(announced, "banner.es");
    ASSERT_EQ(loader->_multiBundleDataNormal.size(), 1u);
    // The dependency has no entry in _multiBundleData and is kept in the separate list instead.
    EXPECT_EQ(loader->_multiBundleDataNormal[0]._bundleName, "common");
}

TEST_F(AssetBundlePipelineTest, ManifestBundleWithoutItsManifestIsRefused) {
    auto* manifestLoader = loader->sceneObject()->AddComponent<AssetBundleManifestLoader>();
    int handed = 0;
    manifestLoader->_OnManifest.AddListener([&](std::shared_ptr<platform::AssetBundleManifest>) { ++handed; });
    std::string error;
    // The document parses as a bundle, but its one asset is a sprite, so the refusal comes from
    // the search for the manifest and not from parsing.
    manifestLoader->HandleManifest(platform::AssetBundle::Parse(BundleText("assetbundles"), error));
    EXPECT_EQ(handed, 0);
    // SetUp emptied the static manifest, so a value here could only come from the refused bundle.
    EXPECT_FALSE(AssetBundleManifestLoader::_Manifest);
    EXPECT_TRUE(LoggedError("holds no AssetBundleManifest"));
}

}  // namespace

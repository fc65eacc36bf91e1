/*
 * Checks how addresses are built from the asset-bundle source, how the address table is searched,
 * and how JsonLoader requests a built address. The source is the global AssetBundleUrl::Bundle,
 * which a test sets before the call and both fixtures clear afterwards. In the loader tests Load
 * makes the request, Answer supplies the reply, and Step must run before the body shows up in
 * bodies_.
 */
#include "net/http/WebParameter.h"

#include <gtest/gtest.h>

#include "content/AssetBundleUrl.h"
#include "net/http/JsonLoader.h"
#include "net/http/RpcTestKit.h"
#include "net/http/WebAddressPathParameter.h"
#include "platform/core/Scene.h"

namespace {

class WebParameterTest : public ::testing::Test {
  protected:
    // Bundle outlives the test object, so a source left at "rd" would pick the host in whichever
    // test runs next.
    void TearDown() override { AssetBundleUrl::Bundle.clear(); }
};

TEST_F(WebParameterTest, TheSourceChoosesTheHostAndTheOtherPartsAreOptional) {
    struct Case {
        const char* name;
        const char* source;
        WebInformation info;
        const char* path;
        const char* query;
        const char* user;
        const char* password;
        const char* uri;
    };
    // The row with user information uses every part: scheme http, "me:pw@", Host2 "rd.test",
    // ":81", a "/" added before "a", then "?v=2". An empty uri means that no address can be built.
    const Case cases[] = {
        {"rd takes Host2",
         "rd",
         {WebScheme::Https, "cdn.test", "rd.test", 0},
         "texts.json",
         "",
         "",
         "",
         "https://rd.test/texts.json"},
        {"prod takes Host",
         "prod",
         {WebScheme::Https, "cdn.test", "rd.test", 0},
         "texts.json",
         "",
         "",
         "",
         "https://cdn.test/texts.json"},
        {"a port above 0",
         "prod",
         {WebScheme::Http, "127.0.0.1", "", 8080},
         "/a/b.json",
         "",
         "",
         "",
         "http://127.0.0.1:8080/a/b.json"},
        {"a query and user information",
         "rd",
         {WebScheme::Http, "", "rd.test", 81},
         "a",
         "v=2",
         "me",
         "pw",
         "http://me:pw@rd.test:81/a?v=2"},
        {"a user without password", "rd", {WebScheme::Wss, "", "rd.test", 0}, "", "", "me", "", "wss://me@rd.test/"},
        {"no host under local", "local", {WebScheme::Https, "cdn.test", "rd.test", 0}, "texts.json", "", "", "", ""},
        {"no host before the boot sets a source",
         "",
         {WebScheme::Https, "cdn.test", "rd.test", 0},
         "x",
         "",
         "",
         "",
         ""},
        {"the source's host is empty", "rd", {WebScheme::Https, "cdn.test", "", 0}, "x", "", "", "", ""},
        {"a host that is no host", "prod", {WebScheme::Https, "a b", "", 0}, "x", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AssetBundleUrl::Bundle = c.source;
        WebParameter web;
        web._WebInformation = c.info;
        // GetUri turns the exception of a failed build into "", so failing rows compare like the
        // others. The host "a b" passes the check for an empty host and is refused when the
        // finished text is parsed.
        EXPECT_EQ(web.GetUri(c.path, c.query, c.user, c.password), c.uri);
        // The base class gives "" here even in rows where GetUri succeeds.
        EXPECT_EQ(web.GetUriBase(c.path, c.query, c.user, c.password), "");
    }
}

TEST_F(WebParameterTest, TheAddressTableGivesTheFirstRowOfAKey) {
    WebAddressPathParameter table;
    // The rows share a key and differ only in the fourth member, ProductionAndroid, so the address
    // found tells which row was taken.
    table._Address = {{"FAQ", "", "", "https://faq.test/1", "", "", ""},
                      {"FAQ", "", "", "https://faq.test/2", "", "", ""}};
    ASSERT_NE(table.Find("FAQ"), nullptr);
    EXPECT_EQ(table.Find("FAQ")->ProductionAndroid, "https://faq.test/1");
    EXPECT_EQ(table.Find("faq"), nullptr);
}

// A JsonLoader beside the transport of the request scene, on the scripted HTTP client.
class JsonLoaderTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        auto web = std::make_shared<WebParameter>();
        web->_WebInformation = {WebScheme::Https, "cdn.test", "rd.test", 0};
        loader_ = web_->sceneObject()->AddComponent<JsonLoader>();
        loader_->_WebParameter = web;
        loader_->_JsonName = "zqv2-new-static/notice.json";
        // Collects each delivered body as text, so a test can compare both the content and the
        // number of deliveries.
        web_->_OnBytes.AddPersistentListener(loader_.get(), [this](const std::vector<uint8_t>& bytes) {
            bodies_.emplace_back(bytes.begin(), bytes.end());
        });
        Step();
    }
    void TearDown() override {
        RpcFixture::TearDown();
        AssetBundleUrl::Bundle.clear();
    }

    platform::Ref<JsonLoader> loader_;
    std::vector<std::string> bodies_;
};

TEST_F(JsonLoaderTest, LoadsTheFileOfTheSourcesHostWithAPlainGet) {
    AssetBundleUrl::Bundle = "rd";
    loader_->Load();
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_EQ(http_.last().method, "GET");
    EXPECT_EQ(http_.last().url, "https://rd.test/zqv2-new-static/notice.json");
    http_.Answer(200, R"({"a":1})");
    Step();
    EXPECT_EQ(bodies_, (std::vector<std::string>{R"({"a":1})"}));
}

TEST_F(JsonLoaderTest, ABusyTransportOrAnUnknownSourceIsLoggedAndNothingIsRequested) {
    AssetBundleUrl::Bundle = "prod";
    loader_->Load();
    loader_->Load();  // the transport is still busy with the first
    EXPECT_EQ(http_.count(), 1u);
    EXPECT_TRUE(LoggedError(" Failed to query Json https://cdn.test/zqv2-new-static/notice.json"));
    // Finishes the pending request, so that the next Load is stopped by the unknown source and not
    // by a busy transport.
    http_.Answer(200, "{}");
    Step();

    ClearLog();
    AssetBundleUrl::Bundle = "local";
    loader_->Load();
    // The count runs on from the first half: still 1 means that this Load sent nothing.
    EXPECT_EQ(http_.count(), 1u);
    // With no address built, the message names the JSON file instead.
    EXPECT_TRUE(LoggedError(" Failed to query Json zqv2-new-static/notice.json"));
}

}  // namespace

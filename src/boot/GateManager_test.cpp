/*
 * Exercises GateManager at two levels. The static parser and the API address check are called
 * directly with tables of documents and addresses. The fetch and the server check run inside a
 * built scene, where a gate document enters through a scripted HTTP answer or straight through
 * Parse. CheckServerInfo then either raises the check event and publishes addresses to the shared
 * proxies, or opens an alert whose text and target address are compared. Table tests share one
 * scene, so counters, proxies and alerts left by one case have to be reset before the next.
 */
#include "boot/GateManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/I18n.h"
#include "foundation/dialogs/Window.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/app/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/DialogTemplates.h"
#include "scenes/StateServices.h"

namespace {

// ---- parsing ----

TEST(GateDocumentParse, ReadsEntriesInDocumentOrder) {
    // The check receives the parsed list after the loop has made sure that parsing succeeded, so
    // it can index the entries once it has asserted the list size.
    struct Case {
        const char* name;
        std::string document;
        std::function<void(const std::vector<GateData>&)> check;
    };
    const std::vector<Case> cases = {
        {"members of an entry and of its server",
         R"({"prod": {"server": {"title": 5, "festival": "xmas", "hex": "#fff", "status": "open",
              "maintainUrl": "https://m", "updateUrl": {"android": "https://a", "ios": "https://i"},
              "languagePack": {"en": {"maintainInfo": "Back soon"}}, "realtimeDbEndPoint": "https://db",
              "whiteList": ["1.2.3.4"], "textColor": null, "buttonImage": "https://b", "other": 1},
            "version2": {"a": {"1.0.0": "https://api"}}, "websiteUrl": "https://web", "privacyPolicy": "https://pp",
            "termsConditions": "https://tc", "websitePageList": {"customer": "/customer"}},
            "dev": {"version2": {"a": {"0.0.0": "https://dev"}}}})",
         [](const std::vector<GateData>& list) {
             // A failed ASSERT inside this lambda leaves the lambda alone, so the loop still goes
             // on to the remaining documents.
             ASSERT_EQ(list.size(), 2u);
             const GateData& prod = list[0];
             EXPECT_EQ(prod.serverType, "prod");
             // The document gives the title as the number 5; scalar numbers are kept as their text
             // here, whereas a null such as textColor becomes the empty string.
             EXPECT_EQ(prod._serverInformation.title, "5");
             EXPECT_EQ(prod._serverInformation.festival, "xmas");
             EXPECT_EQ(prod._serverInformation.status, "open");
             EXPECT_EQ(prod._serverInformation.mainainUrl, "https://m");
             EXPECT_EQ(prod._serverInformation.updateUrlList.at("ios"), "https://i");
             EXPECT_EQ(prod._serverInformation.languagePackList.at("en").at("maintainInfo"), "Back soon");
             EXPECT_EQ(prod._serverInformation.whiteList, std::vector<std::string>{"1.2.3.4"});
             EXPECT_EQ(prod._serverInformation.textColor, "");
             EXPECT_EQ(prod._serverInformation.buttonImageUrl, "https://b");
             // The key of IpList is the version found under version2.a, so a lookup needs the
             // exact version text.
             EXPECT_EQ(prod.IpList.at("1.0.0"), "https://api");
             EXPECT_EQ(prod.websiteReportUrl, "https://web/customer");
             EXPECT_EQ(prod.termsConditions, "https://tc");
             EXPECT_EQ(list[1].serverType, "dev");
             EXPECT_EQ(list[1].IpList.at("0.0.0"), "https://dev");
         }},
        {"customer page before the web site",
         R"({"prod": {"websitePageList": {"customer": "/customer"}, "websiteUrl": "https://web"}})",
         [](const std::vector<GateData>& list) {
             ASSERT_EQ(list.size(), 1u);
             // Members take effect in document order. When the customer page is read the web site
             // is still empty, so the join gives just "/customer", and the later websiteUrl does
             // not repair it.
             EXPECT_EQ(list[0].websiteReportUrl, "/customer");
             EXPECT_EQ(list[0].websiteUrl, "https://web");
         }},
        {"extra end point of the running version wins before and after the server",
         R"({"a": {"extra2": {"a": {"1.0.0": {"realtimeDbEndPoint": "https://x1"}}},
                  "server": {"realtimeDbEndPoint": "https://s"}},
             "b": {"server": {"realtimeDbEndPoint": "https://s"},
                  "extra2": {"a": {"2.0.0": {"realtimeDbEndPoint": "https://other"}}}}})",
         [](const std::vector<GateData>& list) {
             ASSERT_EQ(list.size(), 2u);
             EXPECT_EQ(list[0]._serverInformation.realtimeDbEndPoint, "https://x1");
             EXPECT_EQ(list[1]._serverInformation.realtimeDbEndPoint, "https://s");
             EXPECT_EQ(list[1]._ExtraData.at("2.0.0").at("realtimeDbEndPoint"), "https://other");
         }},
        {"a web site that is not text stores no address",
         R"({"prod": {"websiteUrl": 7, "privacyPolicy": ["x"]}})",
         [](const std::vector<GateData>& list) {
             ASSERT_EQ(list.size(), 1u);
             // A number or a list in place of these addresses is not an error: the document is
             // accepted and the field stays empty, unlike the wrongly shaped objects of the next
             // test.
             EXPECT_EQ(list[0].websiteUrl, "");
             EXPECT_EQ(list[0].privacyPolicy, "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = GateManager::ParseDocument(c.document, "1.0.0");
        // This has to be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(list.has_value());
        c.check(*list);
    }
}

TEST(GateDocumentParse, RefusesDocumentsOfTheWrongShape) {
    // One badly shaped part is enough to refuse the document, even deep inside an entry: the
    // number 3 in place of a version's extra2 settings yields no list, not a list without that
    // setting.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "<html>"},
        {"an array", "[]"},
        {"an entry that is text", R"({"prod": "open"})"},
        {"server not an object", R"({"prod": {"server": []}})"},
        {"version2 without a", R"({"prod": {"version2": {"b": {}}}})"},
        {"extra2 settings not an object", R"({"prod": {"extra2": {"a": {"1.0.0": 3}}}})"},
        {"white list of numbers", R"({"prod": {"server": {"whiteList": [1]}}})"},
        {"language pack of text", R"({"prod": {"server": {"languagePack": {"en": "x"}}}})"},
    };
    for (const auto& [name, document] : cases) {
        SCOPED_TRACE(name);
        // Declared inside the loop so that a message from an earlier case cannot satisfy the check
        // for a non-empty error.
        std::string error;
        EXPECT_FALSE(GateManager::ParseDocument(document, "1.0.0", &error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST(GateDocumentParse, ApiBaseMustCarryTokensSafely) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://api.example", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost:1/api", true},
        {"http://api.example", false},
        {"ftp://api.example", false},
        {"", false},
        {"https://", false},
        {"javascript:alert(1)", false},
        // a host that only begins like the loopback address, and a user part that hides the host
        {"http://127.attacker.example/", false},
        {"http://localhost:1@attacker.example/", false},
    };
    for (const auto& [url, safe] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(GateManager::IsSafeApiBase(url), safe);
    }
}

// ---- fetch and server check ----

constexpr const char* kGateTestTexts = R"({"ok": "OK", "confirm": "Retry", "noNetWork": "No network",
    "go": "Go", "newVersionUpdate": "Please\\nupdate"})";

// Gives each test a fresh scene holding the state services, a window manager under a canvas and
// one gate, whose two events are counted in received_ and passed_.
class GateManagerTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // The text table is static and outlives a scene, so it is emptied before this fixture's
        // own texts are loaded.
        Mgl::I18n::reInit();
        Mgl::I18n::InitConfig(kGateTestTexts);
        // The running version has to match the default version key of Document(); otherwise a
        // "prod" check would end in the update dialog.
        platform::Application::setVersion("1.0.0");
        // An empty "Boot" scene is enough for the restart test, which looks at the name of the
        // active scene and not at its content.
        platform::SceneRegistry::Register("Boot", [](platform::Scene&) {});
        LoadScene([this](platform::Scene&) {
            scenes::BuildStateServices(*platform::SceneObject::Create("StateServices"));
            platform::SceneObject* canvas = platform::SceneObject::Create("Canvas");
            canvas->AddComponent<platform::Canvas>();
            scenes::BuildWindowManager(*canvas->CreateChild(scenes::kWindowManager));
            gate_ = platform::SceneObject::Create("Gate")->AddComponent<GateManager>();
            gate_->GateUrl = "https://static.test/zqv2-new-static/gate.json";
            gate_->_OnGateRecvEvent.AddListener([this] { ++received_; });
            gate_->_OnServerCheckEvent.AddListener([this] { ++passed_; });
        });
        Step();
        // Set after the first step, so that start-up work done in that step cannot replace the
        // language the tests rely on.
        SystemProxy::Instance()->LanguageCode("en");
    }
    void TearDown() override {
        // The scene goes first and the texts after it, so the next test does not inherit this
        // table.
        EngineFixture::TearDown();
        Mgl::I18n::reInit();
    }

    static std::string Document(const std::string& status, const std::string& whiteList,
                                const std::string& version = "1.0.0") {
        return R"({"prod": {"server": {"status": ")" + status + R"(", "maintainUrl": "https://maintain",
            "festival": "xmas", "realtimeDbEndPoint": "https://db", "whiteList": )" + whiteList + R"(,
            "updateUrl": {"android": "https://store/android", "ios": "https://store/ios"},
            "languagePack": {"en": {"maintainInfo": "Down\\nfor work"}, "tw": {"maintainInfo": "TW down"}}},
            "version2": {"a": {")" + version + R"(": "https://api.test"}},
            "websiteUrl": "https://web", "privacyPolicy": "https://pp", "termsConditions": "https://tc"}})";
    }
    // Runs the whole fetch path: request, answer, then a step in which the answer is delivered.
    // The listeners are expected to have run when this returns. A failed ASSERT ends this helper
    // but not the test that called it.
    void Receive(const std::string& document) {
        gate_->GetGateList();
        ASSERT_EQ(http_.count(), 1u);
        EXPECT_EQ(http_.last().url, "https://static.test/zqv2-new-static/gate.json");
        http_.Answer(200, document);
        Step();
    }
    // Returns the live pool by reference, so a caller sees alerts opened or closed later without
    // asking again.
    static std::vector<platform::Ref<Window>>& Alerts() { return WindowManager::Instance()->alertPool; }
    // The child may be a path such as "OkButton/Text". A missing child yields "(none)", which
    // makes the comparison fail with a readable value and avoids a null dereference.
    static std::string TextOf(const platform::Ref<Window>& window, const char* child) {
        platform::Transform* t = window->transform()->Find(child);
        return t ? t->sceneObject()->GetComponent<platform::Text>()->text() : "(none)";
    }

    rpc_test::ScriptedHttp http_;
    platform::Ref<GateManager> gate_;
    int received_ = 0;
    int passed_ = 0;
};

TEST_F(GateManagerTest, ServerCheckPassesOpenAndWhiteListedDevicesOnly) {
    struct Case {
        const char* name;
        std::string status;
        std::string whiteList;
        std::string ip;
        std::string language;
        bool passes;
        std::string message;  // the maintenance text when it does not pass
    };
    // "open" passes whatever the list says, "close" passes a listed address, and the other status
    // stops even a listed one. In the fourth case both the list entry and the device address are
    // empty; they are equal as text, yet that does not count as listed.
    const std::vector<Case> cases = {
        {"open ignores the white list", "open", R"([])", "9.9.9.9", "en", true, ""},
        {"close with the address listed", "close", R"(["1.2.3.4", "5.6.7.8"])", "5.6.7.8", "en", true, ""},
        {"close with another address", "close", R"(["1.2.3.4"])", "1.2.3.5", "en", false, "Down\nfor work"},
        {"close without an address", "close", R"([""])", "", "en", false, "Down\nfor work"},
        {"other status stops the listed address", "maintain", R"(["1.2.3.4"])", "1.2.3.4", "tw", false, "TW down"},
        {"an unknown language takes the English pack", "maintain", R"([])", "", "jp", false, "Down\nfor work"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        passed_ = 0;
        SharedInformationProxy::Instance()->SpecificUri("");
        SystemProxy::Instance()->IpAddr(c.ip);
        SystemProxy::Instance()->LanguageCode(c.language);
        // The branch for stopped devices expects exactly one alert, so the one from the previous
        // case has to go first.
        WindowManager::Instance()->CloseAllAlert();
        // Parse stores the document without a request, so the check can follow at once with no
        // step between.
        gate_->Parse(Document(c.status, c.whiteList));
        gate_->CheckServerInfo("prod");
        EXPECT_EQ(passed_, c.passes ? 1 : 0);
        if (c.passes) {
            EXPECT_TRUE(Alerts().empty());
            // The address comes from the version2.a entry of the running version, 1.0.0; the other
            // values come from the server block and the entry itself.
            EXPECT_EQ(SharedInformationProxy::Instance()->SpecificUri(), "https://api.test");
            EXPECT_EQ(SharedInformationProxy::Instance()->Festival(), "xmas");
            EXPECT_EQ(SharedInformationProxy::Instance()->RealtimeDbEndPoint(), "https://db");
            EXPECT_EQ(SystemProxy::Instance()->WebSiteUrl(), "https://web");
            EXPECT_EQ(SystemProxy::Instance()->TermsConditions(), "https://tc");
        } else {
            EXPECT_EQ(SharedInformationProxy::Instance()->SpecificUri(), "");
            ASSERT_EQ(Alerts().size(), 1u);
            // After JSON decoding, the maintenance text holds a backslash and the letter n; the
            // dialog is expected to show them as a real line break.
            EXPECT_EQ(TextOf(Alerts().back(), "Content"), c.message);
            EXPECT_EQ(TextOf(Alerts().back(), "OkButton/Text"), "Go");
            Alerts().back()->Confirm();
            // Guards the call to back() on the next line, which is undefined for an empty list.
            ASSERT_FALSE(platform::Application::openedUrls().empty());
            EXPECT_EQ(platform::Application::openedUrls().back(), "https://maintain");
        }
    }
}

TEST_F(GateManagerTest, FetchRaisesTheReceiveEventAndAnUnknownServerIsOnlyLogged) {
    Receive(Document("open", "[]"));
    EXPECT_EQ(received_, 1);
    ASSERT_EQ(gate_->GateDataList().size(), 1u);
    // The document holds "prod" alone, so the lookup of "dev" finds nothing: no event and no
    // alert, just a log line.
    gate_->CheckServerInfo("dev");
    EXPECT_EQ(passed_, 0);
    EXPECT_TRUE(Alerts().empty());
    ASSERT_FALSE(errors().empty());
    // Searches for a part of the message, so text around it in the log does not matter.
    EXPECT_NE(errors().back().find("[Log] CheckServerInfo Error server key = dev"), std::string::npos);
}

TEST_F(GateManagerTest, AnOldVersionGetsTheUpdateDialogAndPublishesNothing) {
    struct Case {
        const char* name;
        std::string updateUrl;
        std::string opened;
    };
    // On an iPhone the gate code is "ios".
    platform::Application::setPlatform(platform::RuntimePlatform::IPhonePlayer);
    // The first two cases differ in how the "ios" address is absent, missing or empty, and both
    // fall back to the "android" one. With both present, the device's own entry wins.
    const std::vector<Case> cases = {
        {"no entry for the device", R"({"android": "https://store/android"})", "https://store/android"},
        {"an empty entry for the device", R"({"ios": "", "android": "https://store/android"})", "https://store/android"},
        {"the device's own entry", R"({"ios": "https://store/i", "android": "https://store/android"})",
         "https://store/i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowManager::Instance()->CloseAllAlert();
        // The status is "open", yet the running version 1.0.0 has no entry beside "0.9.0". That
        // missing key is what leads to the update dialog.
        gate_->Parse(R"({"prod": {"server": {"status": "open", "updateUrl": )" + c.updateUrl +
                     R"(}, "version2": {"a": {"0.9.0": "https://api.test"}}}})");
        gate_->CheckServerInfo("prod");
        // The counter needs no reset in this loop, since no case is expected to raise the event.
        EXPECT_EQ(passed_, 0);
        EXPECT_EQ(SharedInformationProxy::Instance()->SpecificUri(), "");
        ASSERT_EQ(Alerts().size(), 1u);
        EXPECT_EQ(TextOf(Alerts().back(), "Content"), "Please\nupdate");
        Alerts().back()->Confirm();
        EXPECT_EQ(platform::Application::openedUrls().back(), c.opened);
    }
}

TEST_F(GateManagerTest, OtherServerTypesUseTheAnyVersionBaseAndRefuseUnsafeOnes) {
    struct Case {
        const char* name;
        std::string version2;
        bool passes;
        std::string message;
    };
    // For "dev" the base is read from the key "0.0.0" whatever version is running. The third case
    // shows it: it offers an address for 1.0.0, which is the running version, and is still refused
    // as unreadable. The last one has the right key but an http address off the loopback host.
    const std::vector<Case> cases = {
        {"any-version base", R"({"0.0.0": "https://dev.test"})", true, ""},
        {"loopback over http", R"({"0.0.0": "http://127.0.0.1:9000"})", true, ""},
        {"no any-version base", R"({"1.0.0": "https://dev.test"})", false, GateManager::kUnreadableGateMessage},
        {"plain http elsewhere", R"({"0.0.0": "http://dev.test"})", false, GateManager::kUnsafeServerMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        passed_ = 0;
        WindowManager::Instance()->CloseAllAlert();
        gate_->Parse(R"({"dev": {"server": {"status": "open"}, "version2": {"a": )" + c.version2 + "}}}");
        gate_->CheckServerInfo("dev");
        EXPECT_EQ(passed_, c.passes ? 1 : 0);
        if (!c.passes) {
            ASSERT_EQ(Alerts().size(), 1u);
            EXPECT_EQ(TextOf(Alerts().back(), "Content"), c.message);
        }
    }
}

TEST_F(GateManagerTest, FailuresOfTheFetchShowADialogThatRestartsTheBoot) {
    struct Case {
        const char* name;
        bool transport;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"transport failure", true, "No network"},
        {"a document that is not an object", false, GateManager::kUnreadableGateMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Confirming the dialog leads to "Boot", so a second pass would begin there. Moving to
        // another scene first makes the final name check prove that this case caused the restart.
        LoadScene([](platform::Scene&) {}, "Elsewhere");
        Step();
        platform::SceneObject* canvas = platform::SceneObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        // The scene change removed what SetUp built, so every case needs its own canvas, window
        // manager and gate, and a local counter in place of received_.
        scenes::BuildWindowManager(*canvas->CreateChild(scenes::kWindowManager));
        GateManager* gate = platform::SceneObject::Create("Gate")->AddComponent<GateManager>();
        gate->GateUrl = "https://static.test/gate.json";
        int received = 0;
        gate->_OnGateRecvEvent.AddListener([&received] { ++received; });
        gate->GetGateList();
        if (c.transport) {
            http_.Fail("Cannot resolve destination host");
        } else {
            // The request itself succeeds with status 200; the failure comes from the parser,
            // which refuses an array at the top level.
            http_.Answer(200, "[1, 2]");
        }
        Step();
        EXPECT_EQ(received, 0);
        EXPECT_TRUE(gate->GateDataList().empty());
        ASSERT_EQ(Alerts().size(), 1u);
        EXPECT_EQ(TextOf(Alerts().back(), "Content"), c.message);
        // The label comes from the "confirm" text, unlike the maintenance dialog, whose button
        // reads "Go".
        EXPECT_EQ(TextOf(Alerts().back(), "OkButton/Text"), "Retry");
        Alerts().back()->Confirm();
        // The scene change is not expected to be complete when Confirm returns; two steps are
        // given before the active scene is read.
        Step();
        Step();
        EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Boot");
    }
}

}  // namespace

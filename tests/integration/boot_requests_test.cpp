// The boot's requests against the stand-in server: the gate document served with the stand-in's own
// address (open, maintenance, closed with a white list, a version without an API base, a transport
// failure), the country lookup, and the device registration followed by the guest log-in (one uid per
// device, the "003.008" refusal). The gate and the log-in path are shared by the whole server, so each
// test scripts them in sequence and puts them back.
#include <gtest/gtest.h>

#include "IntegrationSupport.h"

#include <string>

#include "RpcRoadFixture.h"
#include "boot/CheckCountryCode.h"
#include "boot/CheckVertivication.h"
#include "boot/GateManager.h"
#include "platform/app/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRegistry.h"

namespace {

using platform::Json;

class BootRequestsTest : public rpc_road::RpcRoadFixture {
  protected:
    // The gate document and the log-in paths are the whole stand-in's: these tests take turns with
    // each other.
    glix::integration::OwnServer serverState_;

    void Build() override {
        RpcRoadFixture::Build();
        platform::SceneObject* boot = platform::SceneObject::Create("BootChecks");
        gate_ = boot->AddComponent<GateManager>();
        gate_->_OnGateRecvEvent.AddListener([this] { ++received_; });
        gate_->_OnServerCheckEvent.AddListener([this] { ++passed_; });
        country_ = boot->AddComponent<CheckCountryCode>();
        country_->_OnCheckCountry.AddListener([this] { ++countryDone_; });
        check_ = rpc_->sceneObject()->AddComponent<CheckVertivication>();
        check_->_OnInitReg.AddListener([this] { ++registered_; });
        check_->_OnLoginSuccess.AddListener([this] { ++loggedIn_; });
    }
    void TearDown() override {
        Control("POST", GateManager::kGatePath,
                Json{{"status", "open"}, {"whiteList", Json::array()}, {"versions", {"1.0.0"}}, {"body", nullptr}});
        RpcRoadFixture::TearDown();
    }

    // Fetches the gate and checks "prod"; true when the check passed.
    bool FetchAndCheck() {
        int before = received_;
        passed_ = 0;
        WindowManager::Instance()->CloseAllAlert();
        gate_->GetGateList();
        if (!StepUntil([&] { return received_ > before || !Alerts().empty(); })) return false;
        if (received_ == before) return false;
        gate_->CheckServerInfo("prod");
        return passed_ == 1;
    }

    platform::Ref<GateManager> gate_;
    platform::Ref<CheckCountryCode> country_;
    platform::Ref<CheckVertivication> check_;
    int received_ = 0, passed_ = 0, countryDone_ = 0, registered_ = 0, loggedIn_ = 0;
};

TEST_F(BootRequestsTest, GateServesTheStandInAddressStopsTheBootWhenClosedAndFailsWithADialog) {
    platform::Application::setVersion("1.0.0");
    gate_->GateUrl = server().Url(GateManager::kGatePath);
    SharedInformationProxy::Instance()->SpecificUri("");
    ASSERT_TRUE(FetchAndCheck());
    EXPECT_EQ(SharedInformationProxy::Instance()->SpecificUri(), server().Url(""));
    EXPECT_EQ(SystemProxy::Instance()->WebSiteUrl(), server().Url("/web"));

    // The country lookup gives the address that the white list is matched with. Other tests may script
    // the lookup's answer meanwhile, so the address is taken as the lookup gave it.
    country_->countrycodeUrl = server().Url("/outside/geolocation/");
    SystemProxy::Instance()->CountryCode("US");
    SystemProxy::Instance()->IpAddr("");
    country_->GetUserCountryCode();
    ASSERT_TRUE(StepUntil([&] { return countryDone_ == 1; }));
    EXPECT_EQ(SystemProxy::Instance()->CountryCode().size(), 2u);
    EXPECT_EQ(SystemProxy::Instance()->CountryCode(), SystemProxy::Instance()->CountryCodeBackup());
    const std::string ip = SystemProxy::Instance()->IpAddr();
    ASSERT_FALSE(ip.empty());

    struct Case {
        const char* name;
        Json gate;
        bool passes;
    };
    const std::vector<Case> cases = {
        {"maintenance", Json{{"status", "maintain"}, {"whiteList", {ip}}}, false},
        {"closed, the device listed", Json{{"status", "close"}, {"whiteList", {"10.9.9.9", ip}}}, true},
        {"closed, the device not listed", Json{{"status", "close"}, {"whiteList", {"10.9.9.9"}}}, false},
        {"no API base for the version", Json{{"status", "open"}, {"versions", {"0.9.0"}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Control("POST", GateManager::kGatePath,
                Json{{"status", "open"}, {"whiteList", Json::array()}, {"versions", {"1.0.0"}}});
        Control("POST", GateManager::kGatePath, c.gate);
        EXPECT_EQ(FetchAndCheck(), c.passes);
        EXPECT_EQ(Alerts().empty(), c.passes);
    }

    // A gate that cannot be reached or read shows a dialog and raises nothing.
    struct FailCase {
        const char* name;
        std::string url;
        Json gate;
        std::string message;
    };
    const std::vector<FailCase> failures = {
        {"transport failure", "http://127.0.0.1:1/zqv2-new-static/gate.json", Json::object(), "No network"},
        {"not a document", "", Json{{"body", "<html>busy</html>"}}, GateManager::kUnreadableGateMessage},
    };
    received_ = 0;
    for (const FailCase& c : failures) {
        SCOPED_TRACE(c.name);
        Control("POST", GateManager::kGatePath, c.gate);
        gate_->GateUrl = c.url.empty() ? server().Url(GateManager::kGatePath) : c.url;
        WindowManager::Instance()->CloseAllAlert();
        gate_->GetGateList();
        ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
        EXPECT_EQ(Content(Alerts().back()), c.message);
        EXPECT_EQ(received_, 0);
    }
}

TEST_F(BootRequestsTest, AGateOrLookupThatNeverAnswersEndsAtTheTimeOutOnItsFailurePath) {
    // The server takes both requests and answers neither within their time-out.
    platform::Application::setVersion("1.0.0");
    gate_->GateUrl = server().Url(GateManager::kGatePath);
    gate_->TimeOut = 1;
    Fault(GateManager::kGatePath, Json{{"delayMs", 5000}});
    WindowManager::Instance()->CloseAllAlert();
    gate_->GetGateList();
    ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }, std::chrono::seconds(4)));
    EXPECT_EQ(Content(Alerts().back()), "No network");
    EXPECT_EQ(received_, 0);

    const std::string lookup = "/outside/geolocation/";
    country_->countrycodeUrl = server().Url(lookup);
    country_->TimeOut = 1;
    SystemProxy::Instance()->CountryCode("US");
    SystemProxy::Instance()->IpAddr("10.0.0.1");
    Fault(lookup, Json{{"delayMs", 5000}});
    country_->GetUserCountryCode();
    ASSERT_TRUE(StepUntil([&] { return countryDone_ == 1; }, std::chrono::seconds(4)));
    EXPECT_EQ(SystemProxy::Instance()->CountryCode(), "");
    EXPECT_EQ(SystemProxy::Instance()->CountryCodeBackup(), "unknown");
    EXPECT_EQ(SystemProxy::Instance()->IpAddr(), "");
}

TEST_F(BootRequestsTest, RegistrationAndGuestLogInGiveOneUidPerDeviceAndABusyRefusalEndsOnTheErrorScene) {
    SystemProxy::Instance()->_GlixToken("");
    SharedInformationProxy::Instance()->LoginType("playnow");
    check_->InitReg();
    ASSERT_TRUE(StepUntil([&] { return registered_ == 1; }));
    EXPECT_FALSE(SystemProxy::Instance()->_GlixToken().empty());
    check_->InitLogin(true);
    ASSERT_TRUE(StepUntil([&] { return loggedIn_ == 1; }));
    std::string uid = SharedInformationProxy::Instance()->UID();
    EXPECT_FALSE(uid.empty());
    EXPECT_FALSE(PlayerProxy::Instance()->ChatLobby().empty());

    // The same device registering again is the same guest.
    check_->InitReg();
    ASSERT_TRUE(StepUntil([&] { return registered_ == 2; }));
    check_->InitLogin(true);
    ASSERT_TRUE(StepUntil([&] { return loggedIn_ == 2; }));
    EXPECT_EQ(SharedInformationProxy::Instance()->UID(), uid);

    // A busy server's refusal shows its own text on the error scene (scripted here, in sequence with the
    // log-ins above, since the path is shared by the whole server).
    Mgl::I18n::reInit();
    Mgl::I18n::InitConfig(R"({"ok": "OK", "registerBusy": "Registration is busy"})");
    Fault("/api/auth/login", Json{{"code", "003.008"}, {"message", "busy"}});
    check_->InitLogin(true);
    ASSERT_TRUE(StepUntil([&] { return platform::SceneManager::GetActiveScene()->name() == "ExitRoom"; }));
    EXPECT_EQ(RpcRequester::_SaveData.errorMsg, "Registration is busy");
    EXPECT_EQ(loggedIn_, 2);
}

}  // namespace

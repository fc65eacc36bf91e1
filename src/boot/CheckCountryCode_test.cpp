#include "boot/CheckCountryCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/state/SystemProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/Scene.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/StateServices.h"

namespace {

class CheckCountryCodeTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            scenes::BuildStateServices(*platform::SceneObject::Create("StateServices"));
            check_ = platform::SceneObject::Create("Country")->AddComponent<CheckCountryCode>();
            check_->countrycodeUrl = "https://geo.test/json";
            check_->_OnCheckCountry.AddListener([this] { ++finished_; });
        });
        Step();
    }

    rpc_test::ScriptedHttp http_;
    platform::Ref<CheckCountryCode> check_;
    int finished_ = 0;
};

TEST_F(CheckCountryCodeTest, LookupKeepsAStoredCodeOtherThanUsAndTakesOnlyWellFormedValues) {
    struct Case {
        const char* name;
        std::string storedCode, storedBackup, storedIp;
        int status;  // 0: transport failure
        std::string body;
        bool forceFailed;
        std::string code, backup, ip;
    };
    const std::vector<Case> cases = {
        {"stored TW, lookup JP", "TW", "TW", "", 200, R"({"country": "JP", "ip": "1.2.3.4"})", false, "TW", "JP",
         "1.2.3.4"},
        {"stored US, lookup CA", "US", "US", "", 200, R"({"country": "CA", "ip": "::1"})", false, "CA", "CA", "::1"},
        {"nothing stored", "", "", "", 200, R"({"country": "TW", "ip": "2001:db8::5"})", false, "TW", "TW",
         "2001:db8::5"},
        {"stored TW, lookup fails", "TW", "JP", "9.9.9.9", 0, "", false, "TW", "JP", ""},
        {"stored US, server error", "US", "US", "9.9.9.9", 500, "{}", false, "", "unknown", ""},
        {"forced failure", "", "", "9.9.9.9", 200, R"({"country": "JP", "ip": "1.2.3.4"})", true, "", "unknown", ""},
        {"no ip keeps the address", "", "", "9.9.9.9", 200, R"({"country": "JP"})", false, "JP", "JP", "9.9.9.9"},
        {"a country that is not two letters", "", "KR", "9.9.9.9", 200, R"({"country": "J'; --", "ip": 5})", false,
         "", "KR", "9.9.9.9"},
        {"an ip that is no address", "US", "US", "9.9.9.9", 200, R"({"country": "jp", "ip": "1.2.3.4\r\nX: y"})",
         false, "jp", "jp", "9.9.9.9"},
        {"an answer that is no object", "US", "US", "9.9.9.9", 200, "<html>", false, "US", "US", "9.9.9.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemProxy* system = SystemProxy::Instance();
        system->CountryCode(c.storedCode);
        system->CountryCodeBackup(c.storedBackup);
        system->IpAddr(c.storedIp);
        check_->forceFailed(c.forceFailed);
        finished_ = 0;
        check_->GetUserCountryCode();
        EXPECT_EQ(http_.last().url, "https://geo.test/json");
        if (c.status == 0) {
            http_.Fail("Cannot connect to destination host");
        } else {
            http_.Answer(c.status, c.body);
        }
        Step();
        EXPECT_EQ(finished_, 1);
        EXPECT_EQ(system->CountryCode(), c.code);
        EXPECT_EQ(system->CountryCodeBackup(), c.backup);
        EXPECT_EQ(system->IpAddr(), c.ip);
    }
}

}  // namespace

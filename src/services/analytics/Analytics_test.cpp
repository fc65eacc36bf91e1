#include "services/analytics/AnalyticsElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/http/RpcTestKit.h"
#include "platform/services/SocialAppEvents.h"
#include "platform/services/SocialLogin.h"
#include "services/FirebaseAnalyticsManager.h"
#include "services/analytics/FBLogEventElement.h"
#include "services/pictures/PhotoShareProxy.h"
#include "services/social_network/FacebookProxy.h"

namespace {

using platform::Json;
using platform::services::SocialAppEventsStandIn;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// A component of the test with one property of each kind the table reads.
class AnalyticsTestReadings : public platform::Component {
  public:
    int32_t count = 7;
    float share = 0.5f;
    bool on = true;
};

class AnalyticsTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        // The fixture is set up again for each test, but the property table lives as long as the
        // process, so the test's own getters are registered once.
        static const bool registered = [] {
            AnalyticsProperties::Integer<AnalyticsTestReadings>("count", [](const AnalyticsTestReadings& c) { return c.count; });
            AnalyticsProperties::Float<AnalyticsTestReadings>("share", [](const AnalyticsTestReadings& c) { return c.share; });
            AnalyticsProperties::Flag<AnalyticsTestReadings>("on", [](const AnalyticsTestReadings& c) { return c.on; });
            return true;
        }();
        (void)registered;
        PlayerProxy::Instance()->Id("p-9");
        object = platform::SceneObject::Create("Panel");
        readings = object->AddComponent<AnalyticsTestReadings>();
        share = object->AddComponent<PhotoShareProxy>();
        share->_ePhotoShareType = ePhotoShareType::eVertical;
    }
    // Walks the whole list without stopping, so of several events with the same name the latest is
    // returned, and null if there is none. The pointer refers to an entry of that list: use it
    // before sending another event.
    static const FirebaseAnalyticsManager::LoggedEvent* Last(const std::string& name) {
        const FirebaseAnalyticsManager::LoggedEvent* found = nullptr;
        for (const auto& e : FirebaseAnalyticsManager::SentEvents())
            if (e.name == name) found = &e;
        return found;
    }
    void LogIn() {
        auto& sdk = platform::services::SocialSdkStandIn::Current();
        sdk.Init({});
        Step();
        sdk.SetLoggedIn({"tok", "fb-1", {}});
    }
    platform::SceneObject* object = nullptr;
    platform::Ref<AnalyticsTestReadings> readings;
    platform::Ref<PhotoShareProxy> share;
};

TEST_F(AnalyticsTest, PropertiesAreReadByNameThroughTheTable) {
    auto* element = object->AddComponent<AnalyticsElement>();
    element->_fbLog = true;
    element->_LogName = "panel_shown";
    // An entry with a component has its third text looked up as a property name. An entry without
    // one sends that text itself as a constant, here "lobby".
    element->_EventParameters = {{"count", readings.get(), "count"},
                                 {"share", readings.get(), "share"},
                                 {"on", readings.get(), "on"},
                                 {"shot", share.get(), "_ePhotoShareType"},
                                 {"constant", {}, "lobby"},
                                 {"empty", {}, ""}};
    ASSERT_TRUE(element->SendLogEvent());
    const auto* sent = Last("panel_shown");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->parameters, (Pairs{{"count", "7"}, {"share", "0.5"}, {"on", "True"}, {"shot", "eVertical"},
                                       {"constant", "lobby"}, {"empty", "None"}}));
    // Sending writes the replacement for an empty constant back into the element's own entry.
    EXPECT_EQ(element->_EventParameters[5]._ValueProperty, "None");
    const auto& app = SocialAppEventsStandIn::Current().appEvents().back();
    EXPECT_EQ(app.name, "panel_shown");
    // The app event keeps the JSON type, the number 7, where the Firebase pairs above hold the
    // text "7".
    EXPECT_EQ(app.parameters->at("count"), Json(7));
    EXPECT_EQ(app.parameters->at("share"), Json(0.5));

    // a name the table does not know for that component fails the event
    const size_t before = FirebaseAnalyticsManager::SentEvents().size();
    // Names match by exact case, so "Count" does not find "count". "_countDownTime" is in the
    // table, but for CannedMsgCDTimeCtrl and not for this component.
    for (const char* unknown : {"Count", "_countDownTime", "sceneObject"}) {
        element->_EventParameters = {{"x", readings.get(), unknown}};
        EXPECT_FALSE(element->SendLogEvent()) << unknown;
    }
    // Two entries with the same parameter name fail the whole event, even though both constants
    // are valid.
    element->_EventParameters = {{"a", {}, "1"}, {"a", {}, "2"}};
    EXPECT_FALSE(element->SendLogEvent());
    EXPECT_EQ(FirebaseAnalyticsManager::SentEvents().size(), before);
}

TEST_F(AnalyticsTest, ControlsReplaceTheParametersAndThePlayerIdFollows) {
    auto* control = object->AddComponent<AnalyticsParameterCtrl>();
    control->_parameterName = "level";
    control->SetValue(5);
    auto* element = object->AddComponent<AnalyticsElement>();
    element->_LogName = "level_up";
    // "nothing" is not in the table and would fail the event if it were read. The successful send
    // shows that one control is enough to leave these entries unread.
    element->_EventParameters = {{"ignored", readings.get(), "nothing"}};
    element->_analyticsParameterCtrl.emplace_back(control);
    ASSERT_TRUE(element->SendLogEvent());
    // The player id comes after the controls' own parameters; "p-9" was set in SetUp.
    EXPECT_EQ(Last("level_up")->parameters, (Pairs{{"level", "5"}, {"player_uid", "p-9"}}));
    control->SetValue(true);
    EXPECT_EQ(control->Value(), "True");
    control->SetValue(0.25);
    EXPECT_EQ(control->Value(), "0.25");
}

TEST_F(AnalyticsTest, AStartElementSendsOnEveryEnable) {
    platform::SceneObject* panel = platform::SceneObject::Create("Shown");
    // Switched off before the components are added, so that the loop's two activations are the
    // enables that count.
    panel->SetActive(false);
    auto* element = panel->AddComponent<AnalyticsElement>();
    element->_ControlType = AnalyticsElement::ControlType::TypeStart;
    element->_LogName = "shown";
    // Keeps its default TypeClick, so enabling the panel must not send it.
    auto* click = panel->AddComponent<FBLogEventElement>();
    click->_LogName = "clicked";
    for (int i = 0; i < 2; ++i) {
        panel->SetActive(true);
        panel->SetActive(false);
    }
    int shown = 0;
    for (const auto& e : FirebaseAnalyticsManager::SentEvents()) shown += e.name == "shown";
    EXPECT_EQ(shown, 2);
    for (const auto& e : SocialAppEventsStandIn::Current().appEvents()) EXPECT_NE(e.name, "clicked");
}

TEST_F(AnalyticsTest, CheckersMatchTextsAndDecimalIntegers) {
    auto* checker = object->AddComponent<AnalyticsChecker>();
    checker->_value = "3";
    int raised = 0;
    checker->_OnAnalyticsEvent.AddListener([&](const std::string&) { ++raised; });
    checker->checkerValueEqual(std::string("3"));
    checker->checkerValueEqual(int64_t{3});
    checker->checkerValueEqual(std::string("03"));
    checker->checkerValueEqual(int64_t{4});
    checker->_value = "three";
    checker->checkerValueEqual(int64_t{3});
    // The text "3" and the integer 3 raise the event. "03" differs as text, 4 differs as a number,
    // and "three" is no decimal integer, which leaves two.
    EXPECT_EQ(raised, 2);
}

TEST_F(AnalyticsTest, AppEventsPairTheirValuesAndPurchasesNameTheCurrency) {
    auto& events = SocialAppEventsStandIn::Current();
    FacebookProxy::FBEvent("before_login", 0, {"a", "1"});
    LogIn();
    // Taken after the login, so the count below does not depend on what became of "before_login".
    const size_t start = events.appEvents().size();
    // A name without its value drops the event, which is why three calls add two events.
    FacebookProxy::FBEvent("odd", 0, {"a"});
    FacebookProxy::FBEvent("empty", 0, std::vector<Json>{});
    // The list is read in pairs, positions 0 and 1, then 2 and 3. The values keep their types: 10
    // stays a number and true a boolean.
    FacebookProxy::FBEvent("typed", 2, {"level", 10, "vip", true});
    ASSERT_EQ(events.appEvents().size(), start + 2);
    EXPECT_EQ(events.appEvents()[start].name, "empty");
    // An empty list still sends the event, with the parameters absent and not an empty object.
    EXPECT_FALSE(events.appEvents()[start].parameters.has_value());
    EXPECT_EQ(*events.appEvents()[start + 1].parameters, (Json{{"level", 10}, {"vip", true}}));

    struct Case {
        const char* code;
        const char* sent;
    };
    // "NT" is sent as "TWD" while the other codes pass unchanged. The replaced code must appear
    // both as the currency and in the parameters.
    for (const Case& c : {Case{"NT", "TWD"}, Case{"USD", "USD"}, Case{"TWD", "TWD"}}) {
        platform::services::Product product;
        product.definitionId = "gold.1";
        product.metadata.isoCurrencyCode = c.code;
        product.metadata.localizedPrice = 30;
        FacebookProxy::FBLogPurchase(product);
        const auto& purchase = events.purchases().back();
        EXPECT_EQ(purchase.currency, c.sent);
        EXPECT_EQ(purchase.parameters, (Json{{"fb_platform", "android"}, {"mygame_purchased_item", "gold.1"},
                                            {"purchase_currency", c.sent}}));
        EXPECT_FLOAT_EQ(purchase.amount, 30.0f);
    }
}

TEST_F(AnalyticsTest, TheStayTimeCountsFromTheLastStart) {
    auto* stay = object->AddComponent<StaySceneTimeProxy>();
    std::vector<float> seconds;
    stay->_OnStaySceneTimeEvent.AddListener([&](float s) { seconds.push_back(s); });
    stay->CalculateStaySceneTime();
    stay->UpdateSceneStartTime();
    stay->CalculateStaySceneTime();
    ASSERT_EQ(seconds.size(), 2u);
    // The clock is real time, so the test checks order and sign and no exact seconds.
    EXPECT_GE(seconds[0], seconds[1]);  // before any start: the seconds since the app started
    EXPECT_GE(seconds[1], 0.0f);
}

}  // namespace

// The redeem-code panel: what typing keeps as the code, what an answer raises, and which errors the player
// sees.
#include "store/RedeemProxy.h"

#include <gtest/gtest.h>

#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// Builds a panel with a real input field and loading cover, and records the proxy's events as
// texts in one list, so a comparison checks their order as well as their values.
class RedeemProxyTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        platform::SceneObject* object = platform::SceneObject::Create("RedeemProxy");
        redeem = object->AddComponent<RedeemProxy>();
        redeem->_RpcRequester = rpc_;
        redeem->_maxLength = 16;
        platform::SceneObject* fieldObject = object->CreateChild("Input");
        field = fieldObject->AddComponent<platform::InputField>();
        field->setTextComponent(fieldObject->CreateChild("Text")->AddComponent<platform::Text>());
        // Wires the field as the scene does, so setText in a test reaches CheckString the way
        // typing would.
        field->onValueChanged().AddListener([this](const std::string& t) { redeem->CheckString(t); });
        redeem->inputField = platform::Ref<platform::InputField>(field);
        loading = object->CreateChild("Loading");
        // Hidden at first, so a cover found active later was raised by the proxy.
        loading->SetActive(false);
        redeem->_LoadingPanel = platform::Ref<platform::SceneObject>(loading);
        redeem->_getPremiumDay.AddListener([this](int32_t d) { events.push_back("days " + std::to_string(d)); });
        redeem->_PremiumSuccess.AddListener([this](const Json&) { events.push_back("premium"); });
        redeem->_storeLvBefore.AddListener([this](int32_t v) { events.push_back("before " + std::to_string(v)); });
        redeem->_storeLvAfter.AddListener([this](int32_t v) { events.push_back("after " + std::to_string(v)); });
        redeem->_storeLvSub.AddListener([this](int32_t v) { events.push_back("sub " + std::to_string(v)); });
        redeem->_VipPointSuccess.AddListener([this](const Json&) { events.push_back("vip"); });
        redeem->_Success.AddListener([this](const std::string& m) { events.push_back("message " + m); });
    }
    // Answers the latest request with an envelope for the redeem path, then steps once so the
    // callbacks run. A request must have been sent before, because its d is read from the url and
    // repeated in the answer.
    void Answer(const std::string& code, Json members, const std::string& message = "") {
        const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
        Json map = {
            {"code", code}, {"p", RedeemProxy::kRedeemPath}, {"d", d}, {"message", message}, {"data", Json::object()}};
        // Members given by the test are written last and replace a default of the same name.
        for (auto& [k, v] : members.items()) map[k] = v;
        http_.Answer(200, rpc_test::Envelope(map));
        Step();
    }
    RedeemProxy* redeem = nullptr;
    platform::InputField* field = nullptr;
    platform::SceneObject* loading = nullptr;
    std::vector<std::string> events;
};

TEST_F(RedeemProxyTest, TypingKeepsTheLongestTextUntilItGrowsAgain) {
    redeem->Show();
    EXPECT_EQ(field->characterLimit(), 16);
    struct Typed {
        const char* text;
        const char* kept;
    };
    // The cut to 6 characters and the emptied field both keep the 12-character code. Emptying also
    // sets the length seen to 0, so the single "X" counts as growth and becomes the new code.
    for (Typed s : {Typed{"ABCD1234EFGH", "ABCD1234EFGH"}, Typed{"ABCD12", "ABCD1234EFGH"}, Typed{"", "ABCD1234EFGH"},
                    Typed{"X", "X"}, Typed{"XY", "XY"}}) {
        SCOPED_TRACE(s.text);
        field->setText(s.text);
        EXPECT_EQ(redeem->InputRedeem(), s.kept);
    }
    field->setText("ABCD1234EFGH");
    // The caret stands behind the last of the 12 characters, since accepting a text moves it to
    // the end.
    EXPECT_EQ(field->caretPosition(), 12);
    // Setting the code directly bypasses the field, and Redeem must send this value rather than
    // the text still shown.
    redeem->InputRedeem("WRITTEN");
    redeem->Redeem();
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_EQ(rpc_test::JsonBody(http_.last())["sn"], "WRITTEN");
    // No answer has come yet, so the cover is still up.
    EXPECT_TRUE(loading->activeSelf());
}

TEST_F(RedeemProxyTest, AnAnswerRaisesThePremiumDaysTheStoreLevelsAndTheMessage) {
    redeem->RpcRedeem("CODE");
    Answer("200",
           {{"premiumInfo", {{"getPremiumDays", 7}}},
            {"vipInfo", {{"storeLvBefore", 3}, {"storeLvAfter", 5}, {"isLevelUp", true}}}},
           "Enjoy");
    // The premium part is reported before the VIP part and the message comes last; 5 less 3 gives
    // the "sub 2".
    EXPECT_EQ(events,
              (std::vector<std::string>{"days 7", "premium", "before 3", "after 5", "sub 2", "vip", "message Enjoy"}));
    EXPECT_FALSE(loading->activeSelf());
    // the premium days made the player state ask for the profile again
    ASSERT_EQ(http_.count(), 2u);
    EXPECT_NE(http_.last().url.find("/api/me/profile"), std::string::npos);
    // Ends the profile request, so that the next answer belongs to the second redeem call.
    http_.Fail("test over");
    Step();

    events.clear();
    redeem->RpcRedeem("NOTHING");
    // Zero days, no VIP part and an empty message: each branch of RedeemBack is passed without an
    // event.
    Answer("200", {{"premiumInfo", {{"getPremiumDays", 0}}}});
    EXPECT_TRUE(events.empty());
    // Two requests from the first half and this redeem call make three.
    EXPECT_EQ(http_.count(), 3u);  // no profile request
}

TEST_F(RedeemProxyTest, TheRedeemErrorsShowTheServersMessageAndAnEmptyMessageShowsNothing) {
    struct Case {
        const char* code;
        const char* message;
        size_t alerts;
    };
    // The same code appears with and without a message, which shows that the text, not only the
    // code, decides whether an alert opens.
    for (const Case& c : {Case{"701.002", "Used already", 1}, Case{"701.002", "", 0}, Case{"701.001", "Unknown", 1}}) {
        SCOPED_TRACE(std::string(c.code) + " " + c.message);
        // Alerts are counted as a difference, so those left by earlier cases do not matter.
        const size_t before = Alerts().size();
        redeem->RpcRedeem("CODE");
        Answer(c.code, Json::object(), c.message);
        // The cover must come down in every case, also when no alert is shown.
        EXPECT_FALSE(loading->activeSelf());
        EXPECT_EQ(Alerts().size() - before, c.alerts);
        if (c.alerts) EXPECT_EQ(Content(Alerts().back()), c.message);
    }
}

}  // namespace

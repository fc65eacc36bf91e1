// The account panels and the settings menu: the terms panel's events by log-in type and mode, the first
// nickname, the recovery number, the phone binding's error texts, the deletion guard, the Facebook
// binding's gold, the log-out's tokens, the menu's pages, the web addresses and the FAQ's bad input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/AccountBind.h"
#include "boot/AccountPanelSupport.h"
#include "boot/CellPhoneParameter.h"
#include "boot/DeleteAccountProxy.h"
#include "boot/FeatureMainUI.h"
#include "boot/FeatureMainUI_Setting_FAQ.h"
#include "boot/FirstLogin.h"
#include "boot/LoginAccount.h"
#include "boot/LogoutProxy.h"
#include "boot/OpenWebAddressPath.h"
#include "boot/PhoneBindRequest.h"
#include "boot/RulePrivacyPolicy.h"
#include "content/I18n.h"
#include "foundation/core/UTC.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcTestKit.h"
#include "net/http/WebAddressPathParameter.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Clipboard.h"
#include "platform/testing/TestEngine.h"

namespace {

using platform::Json;

// Base of the panel tests: each test starts with a signed-in player and a small text table, sends
// requests through the scripted HTTP object and answers them by hand. Nothing is answered by
// itself, so a test can check the state between sending and answer.
class AccountPanelsTest : public rpc_test::RpcFixture {
  protected:
    // The base set-up and the sign-in come first; the text table is loaded last, after a reset, so
    // the texts below are the ones the tests read.
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        // The texts with a place for a date.
        Mgl::I18n::reInit();
        // "{0}" is where the date goes: key 11016 with a date gives "Bind again after " and the
        // date, and without one it ends after the space. Tests of keys that are not listed here
        // compare against account_panels::Text of the same key, so they do not depend on what an
        // unlisted key gives.
        Mgl::I18n::InitConfig(R"({"ok": "OK", "11016": "Bind again after {0}", "deleteAccountCD": "Deleted at {0}"})");
    }
    // Answers the oldest open request with code `code` and the extra top-level members.
    void AnswerOldest(const std::string& code, Json extra = Json::object()) {
        // The first live entry is the oldest open request. With several requests open, a test must
        // therefore answer them in the order in which they were sent.
        const rpc_test::ScriptedHttp::Sent* open = nullptr;
        for (const auto& s : http_.sent()) {
            if (s.live) {
                open = &s;
                break;
            }
        }
        // A fatal assertion in a helper ends the helper, not the test that called it: the test
        // runs on, without an answer having been given.
        ASSERT_NE(open, nullptr);
        // The envelope must carry the same number as the request it answers, so it is read back
        // from the request's address. A value that is not a number throws and fails the test.
        int64_t d = std::stoll(rpc_test::Query(open->url, "d"));
        // The HTTP status stays 200 for error codes too: "009.004" arrives as a delivered answer
        // with a failing code, not as a failed transfer. The path in the envelope is the same for
        // each request.
        http_.Answer(200, rpc_test::Envelope(code, d, "/api/test", std::move(extra)));
        // Runs the engine once, so that callers can check the effects of the answer directly after
        // this helper.
        Step();
    }
    // Counts answered requests as well as open ones, and matches any address that contains the
    // path. The count never falls within a test, so a repeated check has to compare it with an
    // earlier count.
    size_t SentTo(const std::string& path) const {
        size_t n = 0;
        for (const auto& s : http_.sent()) n += s.url.find(path) != std::string::npos ? 1 : 0;
        return n;
    }
    // Searches from the newest alert back and skips those that are destroyed or hidden. The text
    // for "no alert" makes a failed comparison readable.
    std::string LastAlert() {
        for (auto it = Alerts().rbegin(); it != Alerts().rend(); ++it) {
            if (*it && (*it)->sceneObject()->activeSelf()) return Content(*it);
        }
        return "(none)";
    }
};

// ---- the terms panel ----

TEST_F(AccountPanelsTest, TermsPanelRaisesTheEventOfTheLogInTypeAndModeAndSendsTheAgreementOnlyWhenDue) {
    // One row is one panel, clicked twice: first agree, then close. The event names are joined by
    // spaces in the order they are raised, so a row fixes the order as well as the set.
    struct Case {
        const char* name;
        const char* loginType;
        bool checkdata;
        bool createAccount;
        bool alreadyLogin;
        const char* agree;  // the events of an agree click
        const char* close;  // the events of a close click
        size_t agreements;  // agreement requests of the agree click
    };
    // Three rows differ from the simple pattern. "line" has no confirm or cancel event of its own.
    // An own account that logged in before closes with the fast log-in's cancel, though its agree
    // click still raises glixLoginConfirm. The checkdata mode wins over both the log-in type and
    // the registration form, and like the registration it sends no agreement.
    const std::vector<Case> cases = {
        {"guest", "playnow", false, false, false, "agreeClick playNowConfirm", "playNowCancel cancelBasic", 1},
        {"facebook", "fb", false, false, false, "agreeClick fbConfirm", "fbCancel cancelBasic", 1},
        {"apple", "apple", false, false, false, "agreeClick appleConfirm", "appleCancel cancelBasic", 1},
        {"line", "line", false, false, false, "agreeClick", "cancelBasic", 1},
        {"google", "google", false, false, false, "agreeClick fastConfirm", "fastCancel cancelBasic", 1},
        {"own account, first", "glix", false, false, false, "agreeClick glixLoginConfirm",
         "glixLoginCancel cancelBasic", 1},
        {"own account, logged in before", "glix", false, false, true, "agreeClick glixLoginConfirm",
         "fastCancel cancelBasic", 1},
        {"own account registration", "glix", false, true, false, "agreeClick glixCreateConfirm",
         "glixCreateCancel cancelBasic", 0},
        {"checkdata", "playnow", true, false, false, "checkDataConfirm", "checkDataCancel cancelBasic", 0},
        {"checkdata with the registration form", "glix", true, true, false, "checkDataConfirm",
         "checkDataCancel cancelBasic", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new panel for each row keeps listeners and modes of one row out of the next.
        auto* policy =
            platform::SceneObject::Create(std::string("Policy ") + c.name)->AddComponent<RulePrivacyPolicy>();
        policy->_RpcRequester = rpc_;
        // The listeners hold this string by reference while the panel stays in the scene after the
        // loop turn. The open requests are answered at the end of the turn, so a late event would
        // still find the string alive.
        std::string events;
        // Builds a listener that appends one name, with a space before it unless it is the first.
        // The name is captured as a pointer, which is enough because the callers pass literals.
        auto note = [&events](const char* name) {
            return [&events, name] { events += (events.empty() ? "" : " ") + std::string(name); };
        };
        policy->_OnAgreeClickClick.AddListener(note("agreeClick"));
        policy->_OnGlixCreateConfirm.AddListener(note("glixCreateConfirm"));
        policy->_OnGlixLoginConfirm.AddListener(note("glixLoginConfirm"));
        policy->_OnPlayNowLoginConfirm.AddListener(note("playNowConfirm"));
        policy->_OnFastLoginConfirm.AddListener(note("fastConfirm"));
        policy->_OnFBLoginConfirm.AddListener(note("fbConfirm"));
        policy->_OnAppleLoginConfirm.AddListener(note("appleConfirm"));
        policy->_OnCheckDataConfirm.AddListener(note("checkDataConfirm"));
        policy->_OnGlixCreateCancel.AddListener(note("glixCreateCancel"));
        policy->_OnGlixLoginCancel.AddListener(note("glixLoginCancel"));
        policy->_OnPlayNowLoginCancel.AddListener(note("playNowCancel"));
        policy->_OnFastLoginCancel.AddListener(note("fastCancel"));
        policy->_OnFBLoginCancel.AddListener(note("fbCancel"));
        policy->_OnAppleLoginCancel.AddListener(note("appleCancel"));
        policy->_OnCheckDataCancel.AddListener(note("checkDataCancel"));
        policy->_OnCancelBasic.AddListener(note("cancelBasic"));
        // The log-in type and the logged-in mark belong to shared objects that outlive the row, so
        // each row sets both, including the false ones.
        SharedInformationProxy::Instance()->LoginType(c.loginType);
        PlayerProxy::Instance()->AlreadyLogin(c.alreadyLogin);

        // Requests of earlier rows stay in the list; only the difference belongs to this click.
        const size_t before = SentTo(RulePrivacyPolicy::kAgreePath);
        // The mode is entered before the registration flag is set, so the last row shows that
        // setting the flag afterwards does not end the checkdata mode.
        if (c.checkdata) policy->OpenPanelDirectly();
        policy->IsCreateAccount(c.createAccount);
        policy->ButtonAgreeClick();
        EXPECT_EQ(events, c.agree);
        EXPECT_EQ(SentTo(RulePrivacyPolicy::kAgreePath) - before, c.agreements);
        // The checkdata mode ends with its first click.
        EXPECT_TRUE(policy->_loginType.empty());

        events.clear();
        // The agree click has ended the checkdata mode, so it is entered again for the close
        // click. The registration flag is not set again: the registration row expects
        // glixCreateCancel, so that flag has to survive the agree click.
        if (c.checkdata) policy->OpenPanelDirectly();
        policy->ButtonCloseClick();
        EXPECT_EQ(events, c.close);
        while (http_.open() > 0) AnswerOldest("200");
    }
}

TEST_F(AccountPanelsTest, TermsAddressesComeFromTheAnswerAndTheAgreementIsReportedOnlyOnceSent) {
    auto* policy = platform::SceneObject::Create("Policy")->AddComponent<RulePrivacyPolicy>();
    policy->_RpcRequester = rpc_;
    std::vector<std::string> shown;
    policy->_OnReceiveUrl.AddListener([&shown](const std::string& url) { shown.push_back(url); });
    int sent = 0;
    policy->_OnAgreeSent.AddListener([&sent] { ++sent; });

    // An answer without the addresses still shows the held terms address (empty at first).
    policy->GetRulePrivacyPolicy();
    AnswerOldest("200");
    policy->GetRulePrivacyPolicy();
    // The clause address is a number here. It is read as empty, while the two well-formed
    // addresses beside it are still taken.
    AnswerOldest("200", {{"policyWebViewUrl",
                          {{"gameRegulations", "https://r"}, {"privacyClause", 5}, {"termOfService", "https://t"}}}});
    // One event for each answer, and it carries the terms address alone; the other two addresses
    // are just stored.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "https://t"}));
    EXPECT_EQ(policy->_policyWebViewUrl.gameRegulations, "https://r");
    EXPECT_EQ(policy->_policyWebViewUrl.privacyClause, "");

    policy->SendAgree();
    // Sending is not enough: the event waits for the answer, so a listener can rely on the server
    // having replied.
    EXPECT_EQ(sent, 0);
    AnswerOldest("200");
    EXPECT_EQ(sent, 1);
}

// ---- the first nickname ----

TEST_F(AccountPanelsTest, FirstNicknameStoresTheServersNameAndContinuesWhenThePromptCloses) {
    auto* first = platform::SceneObject::Create("FirstLogin")->AddComponent<FirstLogin>();
    first->_rpcRequester = rpc_;
    std::vector<bool> shown;
    first->_OnShowEvent.AddListener([&shown](bool on) { shown.push_back(on); });
    int continued = 0;
    first->_OnContinueLogin.AddListener([&continued] { ++continued; });

    // Showing the panel comes from this call; it is the "true" in the list checked below. The
    // "false" comes with the answer.
    first->InitializeNickName("Guest7");
    first->NickName("Ann");
    first->rpcUpdateNickname();
    // The typed name goes out with the mark of a first naming. The answer below gives "Ann!"
    // instead of "Ann", which proves that the stored name is the server's.
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"nickname", "Ann"}, {"rookie", 1}}));
    AnswerOldest("200", {{"data", {{"nickname", "Ann!"}, {"nicknameUpdateMsg", "Hi Ann"}}}});
    EXPECT_EQ(PlayerProxy::Instance()->Name(), "Ann!");
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(continued, 0);
    // Nobody clicks the prompt: letting ten seconds pass is enough for it to close and for the
    // log-in to continue.
    Advance(10);
    EXPECT_EQ(continued, 1);

    // With no gold the text stops after "You Got ". With an amount a second space follows, then
    // the grouped number and " Golds"; the double space is part of the expected text.
    EXPECT_EQ(FirstLogin::GreetingText(0), std::string(FirstLogin::kGreeting) + "\n\nYou Got ");
    EXPECT_EQ(FirstLogin::GreetingText(1234567), std::string(FirstLogin::kGreeting) + "\n\nYou Got  1,234,567 Golds");
}

// ---- the own-account recovery ----

TEST_F(AccountPanelsTest, RecoveryDropsOneLeadingZeroAndSendsTheDiallingCodeDirectlyBeforeTheNumber) {
    auto* form = platform::SceneObject::Create("Forget")->AddComponent<ForgetAccountPasswordControl>();
    std::vector<std::string> sent;
    form->_OnSend.AddListener(
        [&sent](const std::string& type, const std::string& tel) { sent.push_back(type + " " + tel); });
    struct Case {
        const char* typed;
        const char* type;
        const char* expected;
    };
    // "0912345678" loses its zero and becomes +886912345678. "00912" loses just the first one and
    // becomes +8860912. An empty type is sent as "account". The test sets no dialling code before
    // this, so +886 is the form's starting value.
    for (const Case& c : {Case{"0912345678", "", "account +886912345678"}, Case{"00912", "account", "account +8860912"},
                          Case{"912", "phone", "phone +886912"}}) {
        SCOPED_TRACE(c.typed);
        sent.clear();
        form->ForgetType(c.type);
        form->CellNumber(c.typed);
        form->SendForgetAccountPassword();
        EXPECT_EQ(sent, (std::vector<std::string>{c.expected}));
    }
    // An empty number is refused here.
    sent.clear();
    form->CellNumber("");
    form->SendForgetAccountPassword();
    EXPECT_TRUE(sent.empty());

    // A typed dialling code not in the table keeps the code and names the "OTHER" row.
    form->_CellPhoneParameter = std::make_shared<CellPhoneParameter>();
    // The "OTHER" row has an empty dialling code, which is why looking up its number below gives
    // an empty text.
    form->_CellPhoneParameter->_CellPhoneTable = {{"TW", "Taiwan", "+886", "country_TW"},
                                                  {"OTHER", "Other", "", "country_OTHER"}};
    std::vector<std::string> numbers;
    form->_OnNumberSet.AddListener([&numbers](const std::string& n) { numbers.push_back(n); });
    form->CheckOtherInput("+886");
    form->CheckOtherInput("+99");
    EXPECT_EQ(numbers, (std::vector<std::string>{"+886", "+99"}));
    EXPECT_EQ(form->_CellPhoneParameter->GetNumber(""), "");
    EXPECT_EQ(form->_CellPhoneParameter->GetCountry("TW"), "Taiwan");
}

// ---- phone binding ----

TEST_F(AccountPanelsTest, PhoneErrorCodesMapToTheirTextsAndTheDateOfTheNextChange) {
    ErrorInfo withDate;
    withDate.Code = "008.003";
    withDate.errorData = Json{{"nextUpdateTelTime", 1706718600}};
    // The same code without its data still gives the text, with nothing in the place of the date.
    ErrorInfo withoutData;
    withoutData.Code = "008.003";
    // A code without a text of its own falls back to the message the server sent.
    ErrorInfo other;
    other.Code = "008.099";
    other.Message = "server says no";
    // Without a text table the texts are their keys.
    const std::string date = UTC::GetDate(1706718600, "{0:yyyy/MM/dd HH:mm}");
    EXPECT_EQ(PhoneBindRequest::SendErrorText(withDate), "Bind again after " + date);
    EXPECT_EQ(PhoneBindRequest::SendErrorText(withoutData), "Bind again after ");
    EXPECT_EQ(PhoneBindRequest::SendErrorText(other), "server says no");
    struct Case {
        const char* code;
        const char* key;
    };
    // 127.001 and 127.005 share one text, as the ends of a run of codes; 127.006 below lies one
    // past it and gives the server's message.
    for (const Case& c : {Case{"008.002", "a0501"}, Case{"008.004", "a091"}, Case{"008.005", "a050"},
                          Case{"127.001", "a141"}, Case{"127.005", "a141"}}) {
        SCOPED_TRACE(c.code);
        ErrorInfo e;
        e.Code = c.code;
        EXPECT_EQ(PhoneBindRequest::SendErrorText(e), account_panels::Text(c.key));
    }
    ErrorInfo beyond;
    beyond.Code = "127.006";
    beyond.Message = "m";
    EXPECT_EQ(PhoneBindRequest::SendErrorText(beyond), "m");
    // Codes 009.001 and 009.005 share a text. They are also the two that leave the player in the
    // verifying status in the next test.
    for (const Case& c : {Case{"009.004", "a0161"}, Case{"009.006", "a0501"}, Case{"009.007", "a050"},
                          Case{"009.001", "a016"}, Case{"009.005", "a016"}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(PhoneBindRequest::CertificationErrorText(c.code), account_panels::Text(c.key));
    }
}

TEST_F(AccountPanelsTest, ACertificationErrorKeepsTheVerifyingStatusOnlyForTheCodesThatLetThePlayerRetype) {
    auto* request = platform::SceneObject::Create("PhoneBind")->AddComponent<PhoneBindRequest>();
    request->_RpcRequester = rpc_;
    for (const char* code : {"009.005", "009.001", "009.004"}) {
        SCOPED_TRACE(code);
        // Set again for each code, because an answer may change the status and the next code must
        // start from "verifying".
        PlayerProxy::Instance()->GetTelStatus("verifying");
        request->CellPhoneCertification("1234");
        AnswerOldest(code);
        EXPECT_EQ(PlayerProxy::Instance()->GetTelStatus(), std::string(code) == "009.004" ? "unverified" : "verifying");
    }
    // The loop ends with 009.004, so this request starts from "unverified"; a successful answer
    // still leads to "verified". The stored phone is the one in the answer, since the request gave
    // just the code.
    request->CellPhoneCertification("1234");
    AnswerOldest("200", {{"tel", "+886912"}, {"message", "ok"}});
    EXPECT_EQ(PlayerProxy::Instance()->GetTelStatus(), "verified");
    EXPECT_EQ(PlayerProxy::Instance()->GetTel(), "+886912");
}

// ---- deletion ----

TEST_F(AccountPanelsTest, DeletionIsRefusedWithinThirtyDaysOfTheLastOneOnTheDevice) {
    auto* proxy = platform::SceneObject::Create("Delete")->AddComponent<DeleteAccountProxy>();
    // Read once, so all rows are measured from the same moment. If the clock moves on during the
    // loop, the elapsed times grow, and the row of exactly 30 days still holds.
    const int64_t now = UTC::GetUtcTimeStamp();
    struct Case {
        const char* name;
        int64_t last;
        bool can;
    };
    // The limit is 2592000 seconds, 30 times 86400, and a deletion exactly that old no longer
    // blocks. Zero means that there was none. A time 1000 seconds ahead gives a negative age,
    // which counts as too recent.
    for (const Case& c :
         {Case{"never", 0, true}, Case{"just now", now, false}, Case{"29 days ago", now - 29 * 86400, false},
          Case{"30 days ago", now - 2592000, true}, Case{"in the future", now + 1000, false}}) {
        SCOPED_TRACE(c.name);
        proxy->lastTimeStamp(c.last);
        EXPECT_EQ(proxy->CanDelete(), c.can);
    }
    // A refused deletion shows the time of the last one and opens no panel.
    auto* manager = platform::SceneObject::Create("DeletePanel")->AddComponent<DeleteAccountManager>();
    int shown = 0;
    manager->_OnShowUIEvent.AddListener([&shown] { ++shown; });
    proxy->lastTimeStamp(now - 3600);
    // The refusal is checked on both sides: the show event stays at zero and the alert contains
    // the stored time. Clearing that time afterwards lets the same call open the panel.
    manager->Initialize();
    EXPECT_EQ(shown, 0);
    Step();
    EXPECT_NE(LastAlert().find(UTC::GetDate(now - 3600, "{0:yyyy/MM/dd HH:mm}")), std::string::npos) << LastAlert();
    proxy->lastTimeStamp(0);
    manager->Initialize();
    EXPECT_EQ(shown, 1);
}

// ---- binding ----

TEST_F(AccountPanelsTest, AFacebookBindingWithoutAnAmountAddsNoGold) {
    // The answers are handed in directly, so no sign-in, request or requester is needed.
    auto* bind = platform::SceneObject::Create("Bind")->AddComponent<AccountBind>();
    PlayerProxy::Instance()->Gold(1000);
    // A missing amount does not undo the binding: the account counts as linked although the gold
    // stays at 1000.
    bind->OnBindFBAnswer(Json{{"code", "200"}});
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 1000);
    EXPECT_TRUE(PlayerProxy::Instance()->getIsFacebookConnected());
    bind->OnBindFBAnswer(Json{{"bindFbGold", "x"}});
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 1000);
    // The amount is larger than 32 bits can hold, so a narrowing anywhere on the way would show:
    // 1000 + 5000000000 = 5000001000.
    bind->OnBindFBAnswer(Json{{"bindFbGold", 5000000000}});
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 5000001000);
    // a bonus below 0 takes nothing, and is logged
    EXPECT_FALSE(LoggedError("AccountBind: the binding bonus"));
    bind->OnBindFBAnswer(Json{{"bindFbGold", -4000}});
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 5000001000);
    EXPECT_TRUE(LoggedError("AccountBind: the binding bonus -4000 is below 0; ignored"));
}

// ---- log-out ----

TEST_F(AccountPanelsTest, ALogOutAnswerWithoutTokensLeavesNoCredentialOfThePlayer) {
    auto* logout = platform::SceneObject::Create("Logout")->AddComponent<LogoutProxy>();
    logout->_RpcRequester = rpc_;
    PlayerProxy::Instance()->AlreadyLogin(true);
    PlayerProxy::Instance()->Id("123");
    int ran = 0;
    logout->Logout([&ran] { ++ran; });
    // The callback of the dropped call is dropped too: after the answer the counter stands at 1,
    // not 2.
    logout->Logout([&ran] { ++ran; });  // a second click while the first is in flight sends nothing
    EXPECT_EQ(SentTo(LogoutProxy::kLogoutPath), 1u);
    AnswerOldest("200");
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(SystemProxy::Instance()->_GlixToken(), "");
    EXPECT_EQ(SystemProxy::Instance()->_RefreshToken(), "");
    EXPECT_FALSE(PlayerProxy::Instance()->AlreadyLogin());
    EXPECT_EQ(PlayerProxy::Instance()->Id(), "");

    // Tokens that the answer gives replace the held ones.
    logout->Logout({});
    AnswerOldest("200", {{"glixToken", "fresh"}, {"refreshToken", "fresh-refresh"}});
    EXPECT_EQ(SystemProxy::Instance()->_GlixToken(), "fresh");
    EXPECT_EQ(SystemProxy::Instance()->_RefreshToken(), "fresh-refresh");
}

// ---- the settings menu ----

TEST_F(AccountPanelsTest, MenuPagesCloseTheCurrentAndOpenTheChosenOneAndAnUnknownTagOpensTheSettings) {
    auto* menu = platform::SceneObject::Create("Menu")->AddComponent<FeatureMainUI>();
    std::string events;
    // The list gets its full size before listeners are added; growing it later could move the
    // entries and their events.
    menu->_StateEvents.resize(2);
    menu->_StateEvents[0].UIState = FeatureMainUI::eFeatureState::Setting;
    menu->_StateEvents[1].UIState = FeatureMainUI::eFeatureState::QA;
    menu->_StateEvents[0].OnOpenEvent.AddListener([&events] { events += " +setting"; });
    menu->_StateEvents[0].OnCloseEvent.AddListener([&events] { events += " -setting"; });
    menu->_StateEvents[1].OnOpenEvent.AddListener([&events] { events += " +qa"; });
    menu->_StateEvents[1].OnCloseEvent.AddListener([&events] { events += " -qa"; });
    menu->_OpenMainFeatureUI.AddListener([&events] { events += " open"; });
    menu->_CloseMainFeatureUI.AddListener([&events] { events += " close"; });

    menu->OpenMainFeatureUI();
    menu->OpenSpecialPanel("Setting");  // already current: nothing
    menu->OpenSpecialPanel("QA");
    menu->OpenSpecialPanel("anything");
    menu->CloseMainFeatureUI();
    // Opening raises the menu's event before the page's, and closing does the reverse. "QA" gives
    // " -setting +qa", the unknown tag gives " -qa +setting", and the second call for "Setting"
    // adds nothing.
    EXPECT_EQ(events, " open +setting -setting +qa -qa +setting -setting close");
    EXPECT_EQ(menu->CurrentState(), FeatureMainUI::eFeatureState::Setting);
}

TEST_F(AccountPanelsTest, WebAddressesFollowTheServerTypeAndOnlyWebAddressesOpen) {
    auto* web = platform::SceneObject::Create("Web")->AddComponent<OpenWebAddressPath>();
    web->_parameter = std::make_shared<WebAddressPathParameter>();
    // After the name, the rd address is first, the prod address third and the dev address fifth.
    // The "Bad" row has an unsuitable scheme in both of its filled places.
    web->_parameter->_Address = {{"Fans", "https://rd", "", "https://prod", "", "https://dev", ""},
                                 {"Bad", "javascript:alert(1)", "", "file:///etc/passwd", "", "", ""},
                                 {"FacebookMessager", "https://rd/m", "", "https://prod/m", "", "", ""}};
    struct Case {
        const char* server;
        const char* expected;
    };
    // "review" shares the address of "prod", and an empty server type falls back to the one of
    // "rd".
    for (const Case& c : {Case{"review", "https://prod"}, Case{"prod", "https://prod"}, Case{"dev", "https://dev"},
                          Case{"rd", "https://rd"}, Case{"", "https://rd"}}) {
        SCOPED_TRACE(c.server);
        EXPECT_EQ(web->AddressOf("Fans", c.server), c.expected);
    }
    SharedInformationProxy::Instance()->RpcServerString("prod");
    // The list of opened addresses is not owned by this test, so the check counts from here.
    const size_t before = platform::Application::openedUrls().size();
    web->OpenWebAddress("Fans");
    // Neither a scheme other than the web's nor a name without a row opens anything, so of these
    // three calls just the first adds an address.
    web->OpenWebAddress("Bad");
    web->OpenWebAddress("Missing");
    ASSERT_EQ(platform::Application::openedUrls().size(), before + 1);
    EXPECT_EQ(platform::Application::openedUrls().back(), "https://prod");

    // The messenger contact copies the id and device on two lines, then opens after 2 seconds.
    PlayerProxy::Instance()->Id("777");
    web->OpenWebAddress("FacebookMessager");
    // A search that may start only at position 0 tests the beginning of the text. The device part
    // differs between machines and is left open.
    EXPECT_EQ(platform::Clipboard::text().rfind("ID : 777\nDEVICE : ", 0), 0u) << platform::Clipboard::text();
    EXPECT_EQ(platform::Application::openedUrls().size(), before + 1);
    Advance(2.5f);
    EXPECT_EQ(platform::Application::openedUrls().back(), "https://prod/m");
}

// The FAQ page waits for its banner table before it asks for its list: a table that fails to load ends the
// wait too (the list shows without banners), and the cover comes down with the list's answer.
TEST_F(AccountPanelsTest, TheFaqPageGoesOnWhenItsBannerTableFailsToLoad) {
    platform::SceneObject* page = platform::SceneObject::Create("Faq");
    auto* faq = page->AddComponent<FeatureMainUI_Setting_FAQ>();
    faq->_faqBannerAddressable = "no-such-banner-table";
    faq->_RpcRequester = rpc_;
    platform::SceneObject* loading = page->CreateChild("Loading");
    // Set before the first steps, so that the page has its cover when its start runs.
    faq->LoadingWaitPanel = loading;
    Step(3);  // its start asks for the table, which is not there
    faq->OpenPanel();
    Step(3);
    // The list request is out but unanswered, so the cover is still up. An empty list is a
    // complete answer and takes it down.
    EXPECT_TRUE(loading->activeSelf());
    ASSERT_EQ(SentTo(FeatureMainUI_Setting_FAQ::kListPath), 1u);
    AnswerOldest("200", {{"list", Json::array()}});
    EXPECT_FALSE(loading->activeSelf());
}

TEST(FaqQuestion, BlocksOfAWrongShapeOrTypeAreSkipped) {
    // This test has no fixture, so it brings its own engine. The engine must exist, with a scene
    // loaded, before an object is created, and must live until the checks are done.
    platform::testing::TestEngine engine;
    engine.LoadScene([](platform::Scene&) {});
    auto* question = platform::SceneObject::Create("Q")->AddComponent<FeatureMainUI_Setting_FAQ_Detail>();
    // Of five blocks two stay. The plain text is no object, "2" is a text instead of a number, and
    // 9 is not an accepted type. A wrong "extra" does not cost the block: 7 is read as an empty
    // text. "yes" is not a boolean, so the light stays off.
    question->SetData(Json{{"id", "q"},
                           {"name", "N"},
                           {"light", "yes"},
                           {"content",
                            {Json{{"type", 1}, {"value", "text"}, {"extra", ""}}, Json("not a block"),
                             Json{{"type", "2"}, {"value", "x"}}, Json{{"type", 9}, {"value", "x"}},
                             Json{{"type", 3}, {"value", "https://l"}, {"extra", 7}}}}},
                      nullptr);
    // Fatal on purpose: the lines below index the list and need both entries.
    ASSERT_EQ(question->contents.size(), 2u);
    EXPECT_EQ(question->contents[0].value, "text");
    EXPECT_EQ(question->contents[1].type, 3);
    EXPECT_EQ(question->contents[1].extra, "");
    EXPECT_FALSE(question->_DetailLight);
    // A question without a list of blocks has none.
    question->SetData(Json{{"id", "q"}, {"content", "none"}}, nullptr);
    EXPECT_TRUE(question->contents.empty());
}

}  // namespace

#include "platform/services/SocialLogin.h"

#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/testing/EngineFixture.h"

namespace {

using namespace platform::services;

class SocialLoginTest : public platform::testing::EngineFixture {
  protected:
    static SocialSdkStandIn& sdk() { return SocialSdkStandIn::Current(); }
};

TEST_F(SocialLoginTest, TheSdkInitialisesLogsInWithATokenAndLogsOut) {
    bool ready = false;
    SocialSdk::Current().Init([&] { ready = true; });
    // Init must not finish inside the call: the SDK still counts as uninitialised until the next
    // step runs the callback.
    EXPECT_FALSE(SocialSdk::Current().IsInitialized());
    Step();
    EXPECT_TRUE(ready);
    EXPECT_TRUE(SocialSdk::Current().IsInitialized());

    sdk().Script("LogIn", StandInReply::Answer({{"userId", "10001"}}));
    std::optional<SocialLoginResult> result;
    SocialSdk::Current().LogInWithReadPermissions({"public_profile", "email"},
                                                  [&](const SocialLoginResult& r) { result = r; });
    Step();
    // An ASSERT, because the lines below dereference the optional; without a callback the test has
    // to stop here.
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->error.empty());
    EXPECT_FALSE(result->cancelled);
    ASSERT_TRUE(result->accessToken.has_value());
    EXPECT_EQ(result->accessToken->userId, "10001");
    EXPECT_FALSE(result->accessToken->tokenString.empty());
    EXPECT_TRUE(SocialSdk::Current().IsLoggedIn());
    EXPECT_EQ(SocialSdk::Current().CurrentAccessToken()->tokenString, result->accessToken->tokenString);
    // Two plain strings in braces make a JSON array, so this checks the permissions and their
    // order.
    EXPECT_EQ(sdk().LastArgs("LogIn")["permissions"], (platform::Json{"public_profile", "email"}));
    // The record may show that a log-in took place, but its text must not contain the token just
    // issued.
    EXPECT_EQ(sdk().Printout().find(result->accessToken->tokenString), std::string::npos);

    SocialSdk::Current().LogOut();
    EXPECT_FALSE(SocialSdk::Current().IsLoggedIn());
    EXPECT_FALSE(SocialSdk::Current().CurrentAccessToken().has_value());
}

TEST_F(SocialLoginTest, ALogInEndsInAnErrorOrACancelWithoutAToken) {
    struct Case {
        const char* name;
        StandInReply reply;
        bool cancelled;
        std::string error;
    };
    // A cancel leaves the error text empty, so only the flag tells it from a success; a failure is
    // the reverse, with text and no flag.
    const std::vector<Case> cases = {
        {"cancel", StandInReply::Cancel(), true, ""},
        {"error", StandInReply::Fail("network down"), false, "network down"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk().Script("LogIn", c.reply);
        int calls = 0;
        SocialLoginResult seen;
        SocialSdk::Current().LogInWithReadPermissions({"public_profile"}, [&](const SocialLoginResult& r) {
            ++calls;
            seen = r;
        });
        // Three steps instead of one, so that a callback wrongly repeated in a later step would
        // raise the count to 2.
        Step(3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(seen.cancelled, c.cancelled);
        EXPECT_EQ(seen.error, c.error);
        EXPECT_FALSE(seen.accessToken.has_value());
        EXPECT_FALSE(SocialSdk::Current().IsLoggedIn());
    }
}

TEST_F(SocialLoginTest, InvitesAndTheFriendQuery) {
    // The callback may be null, and the arguments are in the record at once, before any step.
    SocialSdk::Current().AppRequest("Come play", "Invite Friends", nullptr);
    EXPECT_EQ(sdk().LastArgs("AppRequest")["message"], "Come play");
    EXPECT_EQ(sdk().LastArgs("AppRequest")["title"], "Invite Friends");

    std::vector<SocialGraphResult> results;
    auto keep = [&](const SocialGraphResult& r) { results.push_back(r); };
    // The reply is picked when API is called, not when it is delivered: this call finds nothing
    // queued and gets the default empty list, although Ann's answer is queued before Step runs.
    SocialSdk::Current().API("/me/friends", "GET", keep);
    sdk().Script("API", StandInReply::Answer({{"data", {{{"id", "7"}, {"name", "Ann"}}}}}));
    SocialSdk::Current().API("/me/friends", "GET", keep);
    sdk().Script("API", StandInReply::Fail("(#200) permissions"));
    SocialSdk::Current().API("/me/friends", "GET", keep);
    // With nothing queued, a path other than the friend query has no default data and ends in an
    // error.
    SocialSdk::Current().API("/me/photos", "GET", keep);
    Step();
    ASSERT_EQ(results.size(), 4u);
    // One step delivers all four results, in the order of the calls.
    EXPECT_EQ(results[0].rawResult, R"({"data":[]})");
    EXPECT_EQ(results[1].rawResult, R"({"data":[{"id":"7","name":"Ann"}]})");
    EXPECT_EQ(results[2].error, "(#200) permissions");
    EXPECT_FALSE(results[3].error.empty());
    EXPECT_EQ(sdk().CountOf("API"), 4);
}

TEST_F(SocialLoginTest, GamesSignInKeepsTheAccountAndHidesTheTokenOnceSignedOut) {
    auto& games = GamesSignInStandIn::Current();
    // The failure comes first, so the later success also shows that a failed attempt does not
    // block another one.
    games.Script("Authenticate", StandInReply::Fail("no account"));
    std::vector<bool> outcomes;
    GamesSignIn::Current().Authenticate([&](bool ok) { outcomes.push_back(ok); });
    Step();
    games.Script("Authenticate", StandInReply::Answer({{"userName", "Ann"}, {"userId", "g7"}, {"idToken", "idt"}}));
    GamesSignIn::Current().Authenticate([&](bool ok) { outcomes.push_back(ok); });
    Step();
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(GamesSignIn::Current().IsAuthenticated());
    EXPECT_EQ(GamesSignIn::Current().UserName(), "Ann");
    EXPECT_EQ(GamesSignIn::Current().UserId(), "g7");
    EXPECT_EQ(GamesSignIn::Current().IdToken(), "idt");

    games.SignOut();
    // SignOut clears only the signed-in flag. IdToken checks that flag and turns empty, while
    // UserId returns the stored value regardless, so a caller can't take a user id as proof of a
    // sign-in.
    EXPECT_EQ(GamesSignIn::Current().IdToken(), "");
    EXPECT_EQ(GamesSignIn::Current().UserId(), "g7");
}

TEST_F(SocialLoginTest, SignInWithAppleGivesTheCredentialsBytesOrAnError) {
    auto& apple = AppleSignInStandIn::Current();
    // Until setSupported is called the answer follows the running platform, so the expected value
    // is computed instead of fixed.
    EXPECT_EQ(AppleSignIn::Current().IsSupported(),
              platform::Application::platform() == platform::RuntimePlatform::IPhonePlayer);
    apple.setSupported(true);
    EXPECT_TRUE(AppleSignIn::Current().IsSupported());

    apple.Script("LogIn", StandInReply::Answer(
                              {{"userId", "001.abc"}, {"authorizationCode", "c0de"}, {"identityToken", "eyJ"}}));
    apple.Script("LogIn", StandInReply::Answer({{"credential", false}}));
    apple.Script("LogIn", StandInReply::Fail("canceled by user"));
    std::vector<std::optional<AppleCredential>> successes;
    std::vector<std::string> errors;
    // Each call takes the next queued reply: the first two end in the success callback, the third
    // in the error callback.
    for (int i = 0; i < 3; ++i)
        AppleSignIn::Current().LoginWithAppleId(
            true, true, [&](const std::optional<AppleCredential>& c) { successes.push_back(c); },
            [&](const std::string& e) { errors.push_back(e); });
    Step();
    ASSERT_EQ(successes.size(), 2u);
    ASSERT_TRUE(successes[0].has_value());
    EXPECT_EQ(successes[0]->userId, "001.abc");
    EXPECT_EQ(successes[0]->authorizationCode, (std::vector<uint8_t>{'c', '0', 'd', 'e'}));
    EXPECT_EQ(std::string(successes[0]->identityToken.begin(), successes[0]->identityToken.end()), "eyJ");
    // An answer without a credential still counts as a success, so callers must test the optional
    // before they use it.
    EXPECT_FALSE(successes[1].has_value());
    EXPECT_EQ(errors, (std::vector<std::string>{"canceled by user"}));
    EXPECT_EQ(apple.LastArgs("LogIn")["fullName"], true);
}

}  // namespace

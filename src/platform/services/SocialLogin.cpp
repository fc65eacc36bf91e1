#include "platform/services/SocialLogin.h"

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/Services.h"
#include "platform/services/StandInServer.h"

namespace platform::services {

namespace {

std::string SocialReplyText(const StandInReply& reply, const char* key, std::string fallback = "") {
    if (reply.value.is_object() && reply.value.contains(key) && reply.value[key].is_string())
        return reply.value[key].get<std::string>();
    return fallback;
}

std::vector<uint8_t> SocialAsciiBytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Has the stand-in server issue the access token of a network's sign-in, so that it can check it later;
// `done` gets the token text, or "" when it could not be issued.
void SocialIssueToken(const std::string& server, const std::string& userId, const char* network,
                      std::vector<std::unique_ptr<HttpRequest>>& requests, std::shared_ptr<bool> alive,
                      std::function<void(const std::string&)> done) {
    std::erase_if(requests, [](const std::unique_ptr<HttpRequest>& r) { return r->isDone(); });
    Json body = {{"userId", userId}};
    if (std::string_view(network) != "fb") body["network"] = network;
    auto request = PostToStandInServer(server, "/api/standin/social/issue", body, [alive, done](const Json* data) {
        if (!*alive) return;
        if (data && data->contains("token") && (*data)["token"].is_string())
            return done((*data)["token"].get<std::string>());
        done("");
    });
    if (request) requests.push_back(std::move(request));
}

}  // namespace

// ---- the social network's SDK ----

SocialSdk& SocialSdk::Current() {
    return Services::Get<SocialSdk>([] { return std::make_unique<SocialSdkStandIn>(); });
}

SocialSdkStandIn::SocialSdkStandIn() : ServiceStandIn("SocialSdk") {}

SocialSdkStandIn::~SocialSdkStandIn() {
    *alive_ = false;
}

SocialSdkStandIn& SocialSdkStandIn::Current() {
    return dynamic_cast<SocialSdkStandIn&>(SocialSdk::Current());
}

void SocialSdkStandIn::Init(std::function<void()> done) {
    Record("Init");
    Deliver(NextReply("Init"), [this, alive = alive_, done](const StandInReply& reply) {
        if (!*alive || !reply.answered()) return;
        initialized_ = true;
        if (done) done();
    });
}

void SocialSdkStandIn::ActivateApp() {
    Record("ActivateApp");
}

std::optional<SocialAccessToken> SocialSdkStandIn::CurrentAccessToken() const {
    if (!loggedIn_) return std::nullopt;
    return token_;
}

void SocialSdkStandIn::SetLoggedIn(SocialAccessToken token) {
    token_ = std::move(token);
    loggedIn_ = true;
}

void SocialSdkStandIn::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                std::function<void(const SocialLoginResult&)> done) {
    Record("LogIn", {{"permissions", permissions}});
    Deliver(NextReply("LogIn"), [this, alive = alive_, permissions, done](const StandInReply& reply) {
        if (!*alive) return;
        SocialLoginResult result;
        if (reply.cancelled() || reply.failed()) {
            result.cancelled = reply.cancelled();
            result.error = reply.failed() ? (reply.error.empty() ? "log-in failed" : reply.error) : "";
            if (done) done(result);
            return;
        }
        SocialAccessToken token;
        token.permissions = permissions;
        token.userId = SocialReplyText(reply, "userId", "social-user-" + std::to_string(++issued_));
        const std::string server = StandInServerBase(server_);
        if (server.empty()) {
            token.tokenString = "local-social-" + token.userId;
            return LoggedIn(std::move(token), done);
        }
        // The stand-in server issues the access token, so that it can check it later.
        SocialIssueToken(server, token.userId, "fb", requests_, alive,
                         [this, token, done](const std::string& issued) mutable {
                             if (!issued.empty()) {
                                 token.tokenString = issued;
                                 return LoggedIn(std::move(token), done);
                             }
                             Log::Warning("SocialSdk: the log-in was not issued");
                             SocialLoginResult failed;
                             failed.error = "the log-in could not reach the network";
                             if (done) done(failed);
                         });
    });
}

void SocialSdkStandIn::LoggedIn(SocialAccessToken token, std::function<void(const SocialLoginResult&)> done) {
    SetLoggedIn(token);
    SocialLoginResult result;
    result.accessToken = std::move(token);
    if (done) done(result);
}

void SocialSdkStandIn::LogOut() {
    Record("LogOut");
    loggedIn_ = false;
    token_ = {};
}

void SocialSdkStandIn::AppRequest(std::string message, std::string title,
                                  std::function<void(const std::string&)> done) {
    Record("AppRequest", {{"message", message}, {"title", title}});
    Deliver(NextReply("AppRequest", StandInReply::Answer({{"request", "request-1"}})),
            [alive = alive_, done](const StandInReply& reply) {
                if (*alive && done) done(reply.answered() ? reply.value.dump() : std::string());
            });
}

void SocialSdkStandIn::API(std::string query, std::string method, std::function<void(const SocialGraphResult&)> done) {
    Record("API", {{"query", query}, {"method", method}});
    const StandInReply fallback = query == "/me/friends" ? StandInReply::Answer({{"data", Json::array()}})
                                                         : StandInReply::Fail("unknown graph path " + query);
    Deliver(NextReply("API", fallback), [alive = alive_, done](const StandInReply& reply) {
        if (!*alive || !done) return;
        SocialGraphResult result;
        if (reply.answered())
            result.rawResult = reply.value.dump();
        else
            result.error = reply.error.empty() ? "the query was cancelled" : reply.error;
        done(result);
    });
}

void SocialSdkStandIn::SetAdvertiserTrackingEnabled(bool enabled) {
    Record("SetAdvertiserTrackingEnabled", {{"enabled", enabled}});
    advertiserTracking_ = enabled;
}

// ---- the games platform ----

GamesSignIn& GamesSignIn::Current() {
    return Services::Get<GamesSignIn>([] { return std::make_unique<GamesSignInStandIn>(); });
}

GamesSignInStandIn::GamesSignInStandIn() : ServiceStandIn("GamesSignIn") {}

GamesSignInStandIn::~GamesSignInStandIn() {
    *alive_ = false;
}

GamesSignInStandIn& GamesSignInStandIn::Current() {
    return dynamic_cast<GamesSignInStandIn&>(GamesSignIn::Current());
}

void GamesSignInStandIn::Activate(bool debugLog) {
    Record("Activate", {{"debugLog", debugLog}});
    ++activations_;
}

void GamesSignInStandIn::Authenticate(std::function<void(bool success)> done) {
    Record("Authenticate");
    StandInReply fallback =
        StandInReply::Answer({{"userName", "Player"}, {"userId", "g-player-1"}, {"idToken", "local-games-id-token"}});
    Deliver(NextReply("Authenticate", fallback), [this, alive = alive_, done](const StandInReply& reply) {
        if (!*alive) return;
        if (reply.answered()) {
            userName_ = SocialReplyText(reply, "userName");
            userId_ = SocialReplyText(reply, "userId");
            idToken_ = SocialReplyText(reply, "idToken");
            authenticated_ = true;
        }
        if (done) done(reply.answered());
    });
}

// ---- the LINE sign-in ----

LineLogin& LineLogin::Current() {
    return Services::Get<LineLogin>([] { return std::make_unique<LineLoginStandIn>(); });
}

LineLoginStandIn::LineLoginStandIn() : ServiceStandIn("LineLogin") {}

LineLoginStandIn::~LineLoginStandIn() {
    *alive_ = false;
}

LineLoginStandIn& LineLoginStandIn::Current() {
    return dynamic_cast<LineLoginStandIn&>(LineLogin::Current());
}

void LineLoginStandIn::LogIn(std::function<void(const SocialLoginResult&)> done) {
    Record("LogIn");
    Deliver(NextReply("LogIn"), [this, alive = alive_, done](const StandInReply& reply) {
        if (!*alive) return;
        SocialLoginResult result;
        if (reply.cancelled() || reply.failed()) {
            result.cancelled = reply.cancelled();
            result.error = reply.failed() ? (reply.error.empty() ? "sign-in failed" : reply.error) : "";
            if (done) done(result);
            return;
        }
        SocialAccessToken token;
        token.userId = SocialReplyText(reply, "userId", "line-user-" + std::to_string(++issued_));
        auto signedIn = [this, done](SocialAccessToken signed_) {
            token_ = signed_;
            SocialLoginResult ok;
            ok.accessToken = std::move(signed_);
            if (done) done(ok);
        };
        const std::string server = StandInServerBase(server_);
        if (server.empty()) {
            token.tokenString = "local-line-" + token.userId;
            return signedIn(std::move(token));
        }
        SocialIssueToken(server, token.userId, "line", requests_, alive,
                         [token, signedIn, done](const std::string& issued) mutable {
                             if (issued.empty()) {
                                 Log::Warning("LineLogin: the sign-in was not issued");
                                 SocialLoginResult failed;
                                 failed.error = "the sign-in could not reach the network";
                                 if (done) done(failed);
                                 return;
                             }
                             token.tokenString = issued;
                             signedIn(std::move(token));
                         });
    });
}

void LineLoginStandIn::LogOut() {
    Record("LogOut");
    token_.reset();
}

// ---- Sign in with Apple ----

AppleSignIn& AppleSignIn::Current() {
    return Services::Get<AppleSignIn>([] { return std::make_unique<AppleSignInStandIn>(); });
}

AppleSignInStandIn::AppleSignInStandIn() : ServiceStandIn("AppleSignIn") {}

AppleSignInStandIn::~AppleSignInStandIn() {
    *alive_ = false;
}

AppleSignInStandIn& AppleSignInStandIn::Current() {
    return dynamic_cast<AppleSignInStandIn&>(AppleSignIn::Current());
}

bool AppleSignInStandIn::IsSupported() const {
    return supported_ ? *supported_ : Application::platform() == RuntimePlatform::IPhonePlayer;
}

void AppleSignInStandIn::LoginWithAppleId(bool fullName, bool email,
                                          std::function<void(const std::optional<AppleCredential>&)> success,
                                          std::function<void(const std::string&)> error) {
    Record("LogIn", {{"fullName", fullName}, {"email", email}});
    StandInReply fallback = StandInReply::Answer(
        {{"userId", "apple-user-1"}, {"authorizationCode", "local-apple-code"}, {"identityToken", "local-apple-id"}});
    Deliver(NextReply("LogIn", fallback), [alive = alive_, success, error](const StandInReply& reply) {
        if (!*alive) return;
        if (!reply.answered()) {
            if (error) error(reply.error.empty() ? "the sign-in was cancelled" : reply.error);
            return;
        }
        if (!success) return;
        if (reply.value.is_object() && reply.value.contains("credential") && reply.value["credential"] == false)
            return success(std::nullopt);
        AppleCredential credential;
        credential.userId = SocialReplyText(reply, "userId");
        credential.authorizationCode = SocialAsciiBytes(SocialReplyText(reply, "authorizationCode"));
        credential.identityToken = SocialAsciiBytes(SocialReplyText(reply, "identityToken"));
        success(credential);
    });
}

}  // namespace platform::services

// SystemProxy: the state of the device and of the log-in session that every request needs: the app
// language and country, the public IP address, the push token, the three access tokens with the account
// token's expiry, and the web site, privacy policy and terms addresses. It owns the shared requester of
// the player-state requests, answers the platform's low-memory notices and offers a few device services
// (screen capture for sharing, text sharing, restart, the local-push id list). A scene singleton created
// with every scene; its record `Service` is stored per player.
//
// The account, game and refresh tokens live only in the platform's protected credential store, under the
// uid prefix; the stored `Service` JSON holds them empty, and no token is ever written to a log.
//
// The account token's expiry counts seconds since the start of the run in which it was set. A value
// read back in a later run would count from another start, so the first load of a run takes it as
// unknown (0): the token is then sent as it is and an answer "401" renews it.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "content/VexloSystemLanguage.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Record.h"
#include "platform/time/TimeSpan.h"

class RpcRequester;

class SystemProxy : public MonoSingleton<SystemProxy> {
  public:
    class Service {
      public:
        std::string LanguageCode;  // lower-case two-letter code ("en", "es", "tw", "cn")
        std::string CountryCode;
        std::string CountryCodeBackup;
        std::string FireBaseToken;
        std::string glixToken;      // account token; in the credential store only
        std::string glixGameToken;  // game token; in the credential store only
        std::string refreshToken;   // in the credential store only
        float expiredTime = 0;      // seconds since the start of the run that set it; 0 = unknown
        float gameExpiredTime = 0;
        std::string websiteUrl;
        std::string privacyPolicy;
        std::string termsConditions;
        std::string ipAddr;

        static constexpr auto Fields() {
            using S = Service;
            using platform::Field;
            return std::tuple{Field("LanguageCode", &S::LanguageCode),
                              Field("CountryCode", &S::CountryCode),
                              Field("CountryCodeBackup", &S::CountryCodeBackup),
                              Field("FireBaseToken", &S::FireBaseToken),
                              Field("glixToken", &S::glixToken),
                              Field("glixGameToken", &S::glixGameToken),
                              Field("refreshToken", &S::refreshToken),
                              Field("expiredTime", &S::expiredTime),
                              Field("gameExpiredTime", &S::gameExpiredTime),
                              Field("websiteUrl", &S::websiteUrl),
                              Field("privacyPolicy", &S::privacyPolicy),
                              Field("termsConditions", &S::termsConditions),
                              Field("ipAddr", &S::ipAddr)};
        }
    };

    // The record layout of an older version of the app; the device registration reads it once to carry an
    // old device id over.
    class LegacyService {
      public:
        std::string Dxid;
        std::string DxidAk;
        std::string LanguageCode;
        std::string CountryCode;
        std::string Mxid;
        std::string MxidAk;
        std::string FireBaseToken;
        int64_t RpcServer = -1;

        static constexpr auto Fields() {
            using L = LegacyService;
            using platform::Field;
            return std::tuple{Field("Dxid", &L::Dxid),
                              Field("DxidAk", &L::DxidAk),
                              Field("LanguageCode", &L::LanguageCode),
                              Field("CountryCode", &L::CountryCode),
                              Field("Mxid", &L::Mxid),
                              Field("MxidAk", &L::MxidAk),
                              Field("FireBaseToken", &L::FireBaseToken),
                              Field("RpcServer", &L::RpcServer)};
        }
    };

    static constexpr const char* ScreenshotName = "Screenshot.png";

    // ---- state ----
    Service _Service;
    platform::Ref<::RpcRequester> _RpcRequester;  // the requester beside it in the scene
    float _TokenExpireEachTime = 300;             // life of an account token that arrives in an answer header
    std::string _GameId;                          // the scene that was active when the component started
    std::string _GlixPlusPlatform;
    bool ScreenSharing = false;  // a screen capture for sharing is under way

    // ---- events ----
    VexloSystemLanguageEvent _OnLanguage;
    StringEvent _OnCountry;
    TimeSpanEvent _OnUtcOffset;
    Event<> _OnLoad;
    StringEvent _OnWebsiteUrl, _OnPrivacyPolicy, _OnTermsConditions;

    // ---- tokens ----
    const std::string& _GlixToken() const { return _Service.glixToken; }
    void _GlixToken(const std::string& value);
    const std::string& _RefreshToken() const { return _Service.refreshToken; }
    void _RefreshToken(const std::string& value);
    const std::string& _GlixGameToken() const { return _Service.glixGameToken; }
    void _GlixGameToken(const std::string& value) { _Service.glixGameToken = value; }
    float ExpireTime() const { return _Service.expiredTime; }
    void ExpireTime(float value) { _Service.expiredTime = value; }
    float GameExpireTime() const { return _Service.gameExpiredTime; }
    void GameExpireTime(float value) { _Service.gameExpiredTime = value; }

    // ---- device facts ----
    const std::string& FireBaseToken() const { return _Service.FireBaseToken; }
    void FireBaseToken(const std::string& value) { _Service.FireBaseToken = value; }
    const std::string& CountryCode() const { return _Service.CountryCode; }
    void CountryCode(const std::string& value) { _Service.CountryCode = value; }
    const std::string& CountryCodeBackup() const { return _Service.CountryCodeBackup; }
    void CountryCodeBackup(const std::string& value) { _Service.CountryCodeBackup = value; }
    const std::string& IpAddr() const { return _Service.ipAddr; }
    void IpAddr(const std::string& value) { _Service.ipAddr = value; }
    // Each setter stores and raises its event, changed or not.
    const std::string& WebSiteUrl() const { return _Service.websiteUrl; }
    void WebSiteUrl(const std::string& value);
    const std::string& PrivacyPolicy() const { return _Service.privacyPolicy; }
    void PrivacyPolicy(const std::string& value);
    const std::string& TermsConditions() const { return _Service.termsConditions; }
    void TermsConditions(const std::string& value);

    // ---- language and country ----
    // The stored code; when none is stored, the code of `Language`, which is stored from then on.
    std::string LanguageCode();
    void LanguageCode(const std::string& value) { _Service.LanguageCode = value; }
    // The stored language code's language; without one, the device language (an unknown device language
    // replaced by the stored country's language, English when none matches).
    VexloSystemLanguage Language() const;
    // In the editor the device language's two-letter code; on a device the locale's country, or "Other".
    std::string Country() const;
    // "native" while no country code is stored, "reverse" once one is.
    std::string CountryCodeFrom() const { return _Service.CountryCode.empty() ? "native" : "reverse"; }
    // The device's current offset from UTC.
    platform::TimeSpan UtcOffset() const;

    // ---- the rest ----
    ::RpcRequester* RpcRequester() const { return _RpcRequester.get(); }
    const std::string& GameId() const { return _GameId; }
    void GameId(const std::string& value) { _GameId = value; }
    float TokenExpireEachTime() const { return _TokenExpireEachTime; }
    void TokenExpireEachTime(float value) { _TokenExpireEachTime = value; }
    const std::string& GlixPlusPlatform() {
        _GlixPlusPlatform = "apk";
        return _GlixPlusPlatform;
    }
    // The capture's file: the data folder, "/" and ScreenshotName.
    std::string _ScreenshotPath() const;

    // ---- operations ----
    void DeleteServiceToken();
    // Clears the language and country codes, the account and refresh tokens and the expiry.
    void DeleteServiceData();
    // Bound in scene data: raises the language, country, UTC offset, web site and load events in turn.
    void Initialize();
    std::string GetMultiLanguageData(const std::string& key) const;
    void ShareText(const std::string& title, const std::string& message);
    void Screenshot();
    void EndScreenAndShare() { ScreenSharing = false; }
    void RestartGame();
    void _SaveLocalPushData();
    void _LoadLocalPushData();
    void ReceiveMemoryWarning(const std::string& message);

    // ---- storage ----
    void LoadService();
    void SaveService();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    void OnLowMemoryNotice();

    int lowMemoryListener_ = -1;
};

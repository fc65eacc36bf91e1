// What the request layer uses of the rest of the client: the tokens and request facts of the device and
// player state, the text table, the dialog service, the path router, analytics and the answer watchers.
// Each call does nothing (or answers empty) while its service does not exist in the scene.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace rpc_services {

// ---- text table ----
std::string Text(std::string_view key);

// ---- tokens (device state) ----
std::string AccountToken();
std::string GameToken();
std::string RefreshToken();
void SetAccountToken(const std::string& token);
void SetGameToken(const std::string& token);
void SetRefreshToken(const std::string& token);
// Expiry of the account token in seconds since the app started; 0 or less: unknown.
float ExpireTime();
void SetExpireTime(float seconds);
// The life given to an account token that arrives in an answer header.
float TokenExpireEachTime();
void DeleteServiceToken();
void DeleteServiceData();

// ---- request facts ----
std::string LanguageCode();
std::string CountryCode();  // the backup code when the first one is empty
std::string IpAddr();
std::string PlatformCode();
std::string SpecificUri();      // the shared API base, "" when not set
std::string RpcServerString();  // the chosen server environment
std::string GameEndPoint();     // the game server's base, "" when not set

// ---- services that exist in the scene ----
bool SystemExists();
// The source of asset bundles: "rd", "prod", "local", or "" before the boot sets it.
std::string AssetBundleSource();

// ---- player state ----
void ResetPlayerData();
void ClearAlreadyLogin();
void ClearPlayerCache();

// ---- dialogs ----
void Alert(const std::string& content, const std::string& btnName = {}, std::function<void()> next = {});
void Confirm(const std::string& content, const std::string& btnName, const std::string& btnName2,
             std::function<void()> next, std::function<void()> next2);

// ---- routes ----
void GoToErrorScene();  // "/exitroom"
void RestartAtBoot();   // "/"
// Loads the boot scene in place of all open scenes, without the router.
void LoadBootScene();
void CancelLocalPushes();

// ---- analytics and answer watchers ----
void SendLogEvent(const std::string& name, const std::map<std::string, std::string>& parameters);
// After a successful answer: the idle watch and the scene-start wait see its path.
void AnswerArrived(const std::string& path);

}  // namespace rpc_services

// LogoutProxy: ends the player's log-in on the device. It tells the server, forgets the local log-in and
// returns to the boot scene, which decides how to log in again. One log-out request at a time.
#pragma once

#include <functional>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

class LogoutProxy : public MonoSingleton<LogoutProxy> {
  public:
    static constexpr const char* kLogoutPath = "/api/auth/logout";
    using RunLogoutEvent = std::function<void()>;

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;  // found on the same object at creation when left empty
    bool _IsLogout = false;                     // a log-out request is in flight

    // ---- operations called by the scene ----
    void Logout(RunLogoutEvent runEvent);
    void LogoutToBoot();
    void GotoBoot();
    void LogoutToBootByKick();

    // The tokens of a log-out answer: each one given replaces the stored one, and one not given is
    // cleared, so that a signed-out device keeps no live credential of the player.
    static void ApplyLogoutTokens(const platform::Json& answer);
    // Forgets the local log-in: not logged in, no uid, the social log-ins closed.
    static void ForgetLocalLogin();

  protected:
    void Awake() override;
};

// BootReloadPref: the boot scene's services load their stored records when they are created, before the
// log-in has given the player's uid and with it the prefix of every per-player key. Once the server
// log-in has set the uid, ReloadAllData (bound in the boot scene) reloads them under the new prefix: the
// classic bonus games' records, the slot game state, the loading-screen record, the guide's record, the
// social-connect reminder's record and the spin's platform data. A service without a stored record keeps
// a fresh one.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ConnectFacebookHint;
class ServerPlatformBackend;

class BootReloadPref : public platform::Component {
  public:
    platform::Ref<ConnectFacebookHint> _ConnectFacebookHint;
    platform::Ref<ServerPlatformBackend> _ServerPlatformBackend;

    void ReloadAllData();
};

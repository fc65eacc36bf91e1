#include "boot/BootReloadPref.h"

#include "classic_slot/bonus/BonusGameProxy.h"
#include "content/LoadingScreens.h"
#include "lobby/GuideFingerProxy.h"
#include "services/social_network/ConnectFacebookHint.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ServerPlatformBackend.h"

void BootReloadPref::ReloadAllData() {
    // The device and player states are not reloaded: the log-in has just written the tokens and the
    // account into them, which a reload from the store would lose before the lobby log-in needs them.
    if (BonusGameProxy::IsExist()) BonusGameProxy::Instance()->Load();
    if (GameProxy::IsExist()) GameProxy::Instance()->LoadData();
    if (LoadingControl::IsExist()) LoadingControl::Instance()->LoadData();
    if (GuideFingerProxy::IsExist()) GuideFingerProxy::Instance()->_LoadData();
    if (_ConnectFacebookHint) _ConnectFacebookHint->_LoadData();
    if (_ServerPlatformBackend) _ServerPlatformBackend->LoadData();
}

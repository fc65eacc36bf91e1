#include "boot/BootReloadPref.h"

#include "content/LoadingScreens.h"
#include "lobby/GuideFingerProxy.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ServerPlatformBackend.h"

void BootReloadPref::ReloadAllData() {
    // The device and player states are not reloaded: the log-in has just written the tokens and the
    // account into them, which a reload from the store would lose before the lobby log-in needs them.
    if (GameProxy::IsExist()) GameProxy::Instance()->LoadData();
    if (LoadingControl::IsExist()) LoadingControl::Instance()->LoadData();
    if (_ServerPlatformBackend) _ServerPlatformBackend->LoadData();
    if (GuideFingerProxy::IsExist()) GuideFingerProxy::Instance()->_LoadData();
}

/*
 * Builds the version label and runs the quit confirmation.
 */
#include "boot/AppVersion.h"

#include "content/MultilanguageManager.h"
#include "net/http/RpcServices.h"
#include "platform/app/Application.h"

std::string AppVersion::VersionText() {
    return platform::Application::version() + ".1";
}

void BasicFunctionControl::QuitGame() {
    // The player may answer long after this call returns, so the callback holds a Ref and tests
    // it: with the component gone, _OnQuit is skipped but the app still quits.
    platform::Ref<BasicFunctionControl> self(this);
    rpc_services::Confirm(MultilanguageManager::GetMultiLanguageData("QuitGame"),
                          MultilanguageManager::GetMultiLanguageData("confirm"),
                          MultilanguageManager::GetMultiLanguageData("cancel"),
                          [self] {
                              if (self) self->_OnQuit.Invoke();
                              platform::Application::Quit();
                          },
                          {});
}

/*
 * Notes in PanelType which panel is wanted and calls OpenSystem; Initialize turns the number into
 * a call on the proxy. PanelType has to be set before OpenSystem, since Initialize has nothing
 * else to tell the two requests apart.
 */
#include "events/boards/main_quest/MainQuestDownloadCtrl.h"

#include "events/boards/main_quest/MainQuestProxy.h"
#include "platform/core/SceneObject.h"

void MainQuestDownloadCtrl::OpenPanel() {
    PanelType = 0;
    OpenSystem();
}

void MainQuestDownloadCtrl::OpenPanel(const std::string& bundle) {
    _systemBundleName = bundle;
    OpenPanel();
}

void MainQuestDownloadCtrl::OpenMainQuestCompletePanel() {
    PanelType = 1;
    OpenSystem();
}

void MainQuestDownloadCtrl::OpenMainQuestCompletePanel(const std::string& bundle) {
    _systemBundleName = bundle;
    OpenMainQuestCompletePanel();
}

MainQuestProxy* MainQuestDownloadCtrl::Proxy() {
    // The search takes in inactive children and is repeated only while no proxy has been found.
    if (!_systamProxy && _object) _systamProxy = _object->GetComponentInChildren<MainQuestProxy>(true);
    // the lobby keeps the quest's service beside its windows
    if (!_systamProxy && MainQuestProxy::IsExist()) _systamProxy = MainQuestProxy::Instance();
    return _systamProxy.get();
}

void MainQuestDownloadCtrl::Initialize() {
    MainQuestProxy* proxy = Proxy();
    if (!proxy) return;
    if (PanelType == 1) {
        proxy->OpenMainQuestCompletePanel();
    } else if (PanelType == 0) {
        proxy->OpenPanel();
    }
}

/*
 * Finds views inside a downloaded object and opens them. In MailDownloadCtrl the plain Initialize
 * has to run before the one with an event string, unless the references are already set, because
 * the latter skips a view it has no reference to.
 */
#include "social/mail/MailDownloadCtrl.h"

#include "events/boards/bingo/BingoQuestPanels.h"
#include "foundation/widgets/PageControl.h"
#include "platform/core/SceneObject.h"
#include "store/PresentBoxProxy.h"

void MailDownloadCtrl::Initialize() {
    if (!_object) return;
    // A reference that is already set is kept.
    if (!_systamProxy) _systamProxy = _object->GetComponentInChildren<PageControl>(true);
    if (!_presentBoxProxy) _presentBoxProxy = _object->GetComponentInChildren<PresentBoxProxy>(true);
}

void MailDownloadCtrl::Initialize(const std::string& eventString) {
    if (eventString == "mail") {
        if (_systamProxy) _systamProxy->OpenButton();
    } else if (eventString == "presentBox") {
        if (_presentBoxProxy) _presentBoxProxy->Initialize();
    }
}

void MailProxyDownloadCtrl::Initialize() {
    if (!_systamProxy && _object) _systamProxy = _object->GetComponentInChildren<BingoQuestMainPanel>(true);
    if (_systamProxy) _systamProxy->OpenPanel();
}

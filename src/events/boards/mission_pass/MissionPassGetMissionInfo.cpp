/*
 * Asks the server for the pass, shows or hides the icon by the answer, and on a tap sends the
 * bundle name with two flags to the open event. On the download side the same kind of flags are
 * stored first, and Initialize hands them to the proxy.
 */
#include "events/boards/mission_pass/MissionPassGetMissionInfo.h"

#include "events/boards/mission_pass/MissionPassProxy.h"
#include "foundation/core/SafeJsonRead.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"

using platform::Json;

// ---- the entry icon ----

void MissionPassGetMissionInfo::RpcGetMissionPassInfo() {
    // One request at a time: a call during another is dropped.
    if (!_RpcRequester || _busy) return;
    _busy = true;
    platform::Ref<MissionPassGetMissionInfo> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kInfoPath, "GET", Json::object(), Json::object(),
        [self](const Json& answer) {
            if (!self) return;
            // Lowered before the answer is read, so a listener may ask again.
            self->_busy = false;
            self->ReadAnswer(answer);
        },
        [self](const ErrorInfo&) {
            if (!self) return;
            self->_busy = false;
            self->_GameIconActiveEvent.Invoke(false);
        },
        // refused or settled without an answer: the next ask goes out
        [self] {
            if (self) self->_busy = false;
        });
}

void MissionPassGetMissionInfo::ReadAnswer(const Json& answer) {
    // An answer without a config object hides the icon and leaves the earlier bundle name in
    // place.
    const Json* config = answer.is_object() ? SafeJsonRead::Object(answer, "config") : nullptr;
    if (!config) {
        _GameIconActiveEvent.Invoke(false);
        return;
    }
    _bundle = SafeJsonRead::Text(*config, "bundle");
    _GameIconActiveEvent.Invoke(true);
}

void MissionPassGetMissionInfo::OpenMissionPassPanel() {
    if (!_bundle.empty()) _OpenMissionPassPanelEvent.Invoke(_bundle, _awardable, _isOpenMissionPanel);
    // the push's flags serve one tap: a later plain tap opens the level track
    _awardable = true;
    _isOpenMissionPanel = false;
}

void MissionPassGetMissionInfo::SetMissionPassPanel(bool awardable, bool isOpenMissionPanel) {
    // Kept until the next tap, which passes them on and then resets them.
    _awardable = awardable;
    _isOpenMissionPanel = isOpenMissionPanel;
    _MissionCompletedEvent.Invoke(isOpenMissionPanel);
    _UnCollectedEvent.Invoke(awardable);
}

// ---- the gate ----

void MissionPassDownloadCtrl::OpenPanel(const std::string& bundleName) {
    // This overload leaves the flags as last set.
    _systemBundleName = bundleName;
    OpenSystem();
}

void MissionPassDownloadCtrl::OpenPanel(const std::string& bundleName, bool awardable, bool isOpenMissionPanel) {
    // The flags must be stored before the panel opens, since Initialize reads them.
    _awardable = awardable;
    _isOpenMissionPanel = isOpenMissionPanel;
    OpenPanel(bundleName);
}

void MissionPassDownloadCtrl::Initialize() {
    // A proxy found earlier is kept; otherwise the object's children are searched before the
    // global instance is used.
    if (!_systamProxy && _object) _systamProxy = _object->GetComponentInChildren<MissionPassProxy>(true);
    // the lobby keeps the pass's service beside its window
    if (!_systamProxy && MissionPassProxy::IsExist()) _systamProxy = MissionPassProxy::Instance();
    if (_systamProxy) _systamProxy->OpenPanel(_awardable, _isOpenMissionPanel);
}

void MissionPassDownloadCtrl::GetMissionPassBuy() {
    if (_systamProxy) _systamProxy->GetMissionPassBuy();
}

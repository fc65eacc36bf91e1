/*
 * Runs a feature's opening through three states: waiting, downloading and ready. The first request
 * starts the download, AssignObject makes the feature ready, and later requests call Initialize.
 */
#include "content/SystemDownloadCtrl.h"

#include "platform/core/SceneObject.h"

void SystemDownloadCtrl::BeginDownload() {
    // Set before the event, so a listener that calls AssignObject at once is not overwritten.
    _downloadStatus = eDownloadStatus::Downloading;
    _OnBeginDownloadEvent.Invoke(_systemBundleName);
}

void SystemDownloadCtrl::OpenSystem() {
    switch (_downloadStatus) {
        case eDownloadStatus::Wait:
            BeginDownload();
            break;
        case eDownloadStatus::Success:
            Initialize();
            break;
        case eDownloadStatus::Downloading:
            break;
    }
}

void SystemDownloadCtrl::OpenSystemByEventString(const std::string& eventString) {
    // Stored in every state, so the last request made during a download is the one CheckEvent
    // opens.
    _eventString = eventString;
    switch (_downloadStatus) {
        case eDownloadStatus::Wait:
            BeginDownload();
            break;
        case eDownloadStatus::Success:
            Initialize(eventString);
            break;
        case eDownloadStatus::Downloading:
            break;
    }
}

void SystemDownloadCtrl::AssignObject(platform::SceneObject* obj) {
    _downloadStatus = eDownloadStatus::Success;
    _object = platform::Ref<platform::SceneObject>(obj);
    _OnEndDownloadEvent.Invoke();
}

void SystemDownloadCtrl::CheckEvent() {
    if (!_eventString.empty()) Initialize(_eventString);
}

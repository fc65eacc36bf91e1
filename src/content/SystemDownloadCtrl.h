// SystemDownloadCtrl: the base of the lobby component that stands in for a feature whose panels come in a
// bundle. The first opening asks the scene (through _OnBeginDownloadEvent) to download the bundle and
// create the feature's object; the scene's downloader hands the object back through AssignObject, and
// from then on every opening goes straight to the feature. Openings during the download are dropped.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class SceneObject;
}

class SystemDownloadCtrl : public platform::Component {
  public:
    enum class eDownloadStatus { Success = 0, Downloading = 1, Wait = 2 };

    // ---- fields ----
    eDownloadStatus _downloadStatus = eDownloadStatus::Wait;
    std::string _systemBundleName;
    std::string _eventString;  // the sub-page asked for last
    StringEvent _OnBeginDownloadEvent;
    Event<> _OnEndDownloadEvent;
    platform::Ref<platform::SceneObject> _object;

    // ---- opening ----
    void OpenSystem();
    void OpenSystemByEventString(const std::string& eventString);
    // The created object has arrived.
    void AssignObject(platform::SceneObject* obj);
    // Opens the sub-page asked for during the download, if any.
    void CheckEvent();

  protected:
    // Opens the feature inside _object.
    virtual void Initialize() = 0;
    // Opens a named sub-page; nothing here.
    virtual void Initialize(const std::string& eventString) { (void)eventString; }

  private:
    void BeginDownload();
};

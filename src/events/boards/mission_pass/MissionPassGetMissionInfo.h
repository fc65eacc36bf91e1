// The mission pass's entry: MissionPassGetMissionInfo is the controller of its icon in the lobby and the
// game scenes (whether a season runs, its bundle name, the completed and uncollected marks of the pushes,
// the tap that asks for the pass); MissionPassDownloadCtrl is its download gate, which opens the pass with
// the two flags of the last request and passes a bought paid pass on to the proxy.
#pragma once

#include <string>

#include "content/SystemDownloadCtrl.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class RpcRequester;
class MissionPassProxy;

class MissionPassGetMissionInfo : public platform::Component {
  public:
    static constexpr const char* kInfoPath = "/api/missionPass/info";

    platform::Ref<RpcRequester> _RpcRequester;
    BoolEvent _GameIconActiveEvent;
    StringBoolBoolEvent _OpenMissionPassPanelEvent;  // bundle name, awardable, isOpenMissionPanel
    BoolEvent _MissionCompletedEvent;
    BoolEvent _UnCollectedEvent;

    const std::string& bundle() const { return _bundle; }
    void RpcGetMissionPassInfo();
    void OpenMissionPassPanel();
    void SetMissionPassPanel(bool awardable, bool isOpenMissionPanel);
    // An entry answer (step after the request).
    void ReadAnswer(const platform::Json& answer);

  private:
    std::string _bundle;
    bool _awardable = true;
    bool _isOpenMissionPanel = false;
    bool _busy = false;
};

class MissionPassDownloadCtrl : public SystemDownloadCtrl {
  public:
    platform::Ref<MissionPassProxy> _systamProxy;

    void OpenPanel(const std::string& bundleName);
    void OpenPanel(const std::string& bundleName, bool awardable, bool isOpenMissionPanel);
    void GetMissionPassBuy();

  protected:
    void Initialize() override;

  private:
    bool _awardable = true;
    bool _isOpenMissionPanel = false;
};

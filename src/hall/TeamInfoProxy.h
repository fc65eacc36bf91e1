// The team activity of a machine group, in the form the activity hub calls it: the state service
// (TeamInfoProxy) that takes the entry's activity object and sets the activity up in the slot scene, the
// group view in the slot scene (TeamInfoSlotGameGroupUI) with its opening bet, the spin's collect flags and
// the group's player changes, and the template pool (TeamInfoBundlePool). Each operation announces itself
// through its event, which the scene binds.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "hall/SimpleChatPlayerStatus.h"
#include "hall/TeamInfoParameter.h"
#include "platform/data/Json.h"

class TeamInfoProxy : public MonoSingleton<TeamInfoProxy> {
  public:
    DictionaryEvent _OnTeamInfoData;  // an activity object of the machine entry
    Event<> _OnTeamInfoDataByNull;    // the stored record applied again at scene start
    Event<> _OnInitialTeamGroup;      // the activity set up in the slot scene

    void SetTeamInfoData(const platform::Json& mechInfo) { _OnTeamInfoData.Invoke(mechInfo); }
    void SetTeamInfoDataByNull() { _OnTeamInfoDataByNull.Invoke(); }
    void InitialTeamGroup() { _OnInitialTeamGroup.Invoke(); }
};

class TeamInfoSlotGameGroupUI : public MonoSingleton<TeamInfoSlotGameGroupUI> {
  public:
    int64_t _openBet = -1;            // the lowest bet at which the activity counts; -1 for none yet
    bool getTeamInfoObject = false;   // the last spin collected an activity object
    BoolEvent _OpenCollectHintEvnet;  // the badge that a reward can be collected
    Event<> _OnCheckSubBetInfo;       // the bet changed: the bet notice is checked again
    SimpleChatPlayerStatusEvent _OnPlayerStatus;

    int64_t openBet() const { return _openBet; }
    void OpenCollectHint(bool show) { _OpenCollectHintEvnet.Invoke(show); }
    void CheckSubBetInfo() { _OnCheckSubBetInfo.Invoke(); }
    void PlayerDataUpdate(const SimpleChatPlayerStatus& status) { _OnPlayerStatus.Invoke(status); }
};

class TeamInfoBundlePool : public MonoSingleton<TeamInfoBundlePool> {
  public:
    StringEvent _OnSetBundlePool;  // the bundle type whose templates are to be spawned

    void SetBundlePool(const std::string& teamType) { _OnSetBundlePool.Invoke(teamType); }
};

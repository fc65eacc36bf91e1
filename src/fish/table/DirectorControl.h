// DirectorControl: the scene component of one path director. It plays a path timeline whose output
// tracks "Actor_<slot>" carry the director's fish: it places the fish of its script, binds each to its
// slot's track, starts the timeline at the time already elapsed since the script's start, lets the table
// pull a lagging timeline forward, and returns itself and its fish to the pool when the timeline ends.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fish/net/FishMachineRecords.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Events.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

class FishControl;

class DirectorControl : public platform::Component {
  public:
    // A timeline that lags more than this behind the server's time is set to it.
    static constexpr double kDirectorControlMaxLag = 1.5;

    // The name of the output track of actor slot `order`.
    static std::string ActorTrackName(int32_t order) { return "Actor_" + std::to_string(order); }

    bool _isEndDestroy = true;
    std::string _DirectorIndex;
    std::string _groupId;
    platform::Ref<platform::PlayableDirector> _director;
    float _waitTimeToDestroy = 0;
    Event<> _OnComplete;
    std::map<std::string, platform::PlayableBinding> bindingDic;
    std::map<std::string, platform::Ref<FishControl>> bindingFishDic;
    std::string _playableID;
    bool isBossDirector = false;
    double _time = 0;        // the play time while no timeline player is set
    double _speed = 1;       // the playing speed of the timeline's root
    int32_t _speedSign = 0;  // the speed-up mark handed to the bound fish

    bool IsBossDirector() const { return isBossDirector; }
    const std::string& GroupId() const { return _groupId; }
    const std::string& Index() const { return _DirectorIndex; }
    platform::PlayableDirector* CurrentDirector() const { return _director.get(); }

    double CurrentTime() const { return _director ? _director->time() : _time; }
    void InitSecSet(double time);
    // True when `time` is more than 1.5 s ahead of the player: a player ahead is never pulled back, nor
    // one whose lag does not fit.
    bool CheckDerectorTime(double time) const {
        const std::optional<double> lag = AnswerValue::Difference(time, CurrentTime());
        return lag && *lag > kDirectorControlMaxLag;
    }
    void Play();
    void DirectSpeedModify(double speed);
    void SetSpeedSign(int32_t value);

    // Loads the timeline of `playableID`, places and binds the fish under `parent`, starts the timeline.
    void SetBindData(const std::string& groupIndex, const std::string& playableID, std::vector<FishData> fishList,
                     platform::Transform* parent);
    // Frees the track of actor slot `order`: its fish stays where it is and is no longer moved.
    void RemoveBindData(int32_t order);
    void RemoveBindFishData(const std::string& fishId) { bindingFishDic.erase(fishId); }
    // Frees every actor track and clears the timeline.
    void RemoveAllBindData();
    // Returns the fish and the director to the pool.
    void ReturnToPool();

  protected:
    void Awake() override;
    void Start() override;

  private:
    void HookStopped();
    void UnhookStopped();
    void OnPlayableDirectorStopped(platform::PlayableDirector& director);
    platform::Routine DirectorComplete();
    void Complete();

    int stoppedHook_ = 0;
    platform::Coroutine completeWait_;
    bool waiting_ = false;
};

// DirectorControl: the scene component of one path director, which plays a timeline that carries its
// fish. What the table state needs of it so far: its play time, the lag check against the server clock,
// the speed-up, freeing a fish's actor slot and going away.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

class DirectorControl : public platform::Component {
  public:
    // A timeline that lags more than this behind the server's time is set to it.
    static constexpr double kDirectorControlMaxLag = 1.5;

    bool isBossDirector = false;
    double _time = 0;        // the timeline player's time, seconds
    double _speed = 1;       // the playing speed of the timeline's root
    int32_t _speedSign = 0;  // the speed-up mark handed to the bound fish
    std::set<int32_t> _freeSlots;
    std::set<std::string> _bindFish;

    double CurrentTime() const { return _time; }
    void InitSecSet(double time) { _time = time; }
    // True when `time` is more than 1.5 s ahead of the player: a player ahead is never pulled back.
    bool CheckDerectorTime(double time) const { return time - _time > kDirectorControlMaxLag; }
    void DirectSpeedModify(double speed) { _speed = speed; }
    void SetSpeedSign(int32_t value) { _speedSign = value; }
    void RemoveBindData(int32_t orderInGroup) { _freeSlots.insert(orderInGroup); }
    void RemoveBindFishData(const std::string& fishId) { _bindFish.erase(fishId); }
    void DestroyObject() { platform::Object::Destroy(sceneObject()); }
};

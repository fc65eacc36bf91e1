// LuckyCoinTimer: the lobby's count-down to the next free chips. The count-down's start is kept per
// player ("LuckyCoinTimerData"), so it goes on across restarts; at zero the scene offers the collection.
// When the app goes to the background it asks for a reminder at the end of the count-down: "3hrGetFree"
// while more free collections remain in the cycle, "LuckyCoinNotice" when the next one brings the coin
// pick.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/data/Record.h"

class LuckyCoinTimer : public platform::Component {
  public:
    static constexpr const char* kTimerDataName = "LuckyCoinTimerData";

    struct LuckyCoinTimerData {
        float PlaySecends = 0;  // seconds left
        double TimeStamp = 0;   // Unix seconds at which the running count-down started; 0: none
        static constexpr auto Fields() {
            return std::tuple{platform::Field("PlaySecends", &LuckyCoinTimerData::PlaySecends),
                              platform::Field("TimeStamp", &LuckyCoinTimerData::TimeStamp)};
        }
    };

    float _targetSecends = 0;  // length of a count-down
    int32_t _chipTimes = 0;    // collections done in the cycle
    int64_t _chipTotal = 0;    // collections of a cycle
    LuckyCoinTimerData _luckyCoinTimerData;
    StringEvent _OnTimeChanged;
    Event<> _OnPlay, _OnStop, _OnNeedCountdown, _OnNoNeedCountdown;
    PushDataEvent _OnPush;

    float TargetSecends() const { return _targetSecends; }
    void TargetSecends(float value) { _targetSecends = value; }
    int32_t ChipTimes() const { return _chipTimes; }
    void ChipTimes(int32_t value) { _chipTimes = value; }
    int64_t ChipTotal() const { return _chipTotal; }
    void ChipTotal(int64_t value) { _chipTotal = value; }
    bool IsRunning() const { return _running; }

    void Initialize();
    void Play();
    void ClearTimeStamp() { _luckyCoinTimerData.TimeStamp = 0; }
    // A count-down of `secondsLeft` from now, as the server gives it (the profile's seconds to the next
    // free chips); nothing for none.
    void StartFrom(float secondsLeft);
    void CheckNeedCountDown();
    // "{0}:{1:D2}:{2:D2}" of the hours, minutes and seconds of `seconds`.
    static std::string TimeText(float seconds);

  protected:
    void OnApplicationPause(bool paused) override;
    void OnDisable() override { _running = false; }  // its routine stops with the object
    void OnDestroy() override;

  private:
    platform::Routine CountDown();
    bool _running = false;
};

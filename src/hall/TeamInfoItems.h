// The pieces of the team activity's views: a seat of the group view (TeamInfoSeat: its machine and where
// its hints appear), the collect effect of a spin that shows the own object (TeamInfoGetCollectEffect:
// a collect shows the seat's effect until its animation ends, a miss waits for the spawned effect's end),
// and an object row or hint (TeamInfoCollectItem: the object's number, picture and count, "99+" above 99).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class Effect;

class TeamInfoSeat : public platform::Component {
  public:
    std::string _slotMacId;  // the seat's machine, from the group answer
    platform::Ref<platform::Transform> _EffectRoot;
};

class TeamInfoGetCollectEffect : public platform::Component {
  public:
    std::vector<platform::Ref<platform::SceneObject>> EffectObject;  // one seat effect per seat position
    Event<> _OnIntialEvent, _StartEvent, _RepeatEvent, _StopEvent, _PassEvent;
    bool _isGetEffectStop = false;
    bool _isMissedEffectStop = false;
    bool _isPlayEffect = false;

    // Plays the spawned effect (may be null) and the seat's effect of a collect; a seat past the list shows
    // no seat effect.
    void Play(bool isGet, Effect* effect, int32_t seatIndex);
    // The seat effect's animation ended.
    void End();

  private:
    platform::Routine PlayRoutine(bool isGet);
    void ShowSeat(int32_t seatIndex);
};

class TeamInfoCollectItem : public platform::Component {
  public:
    std::string _objNo;
    int64_t _objCount = 0;
    StringEvent _objNoEvent;
    StringEvent _objCountEvent;
    SpriteEvent _objNoSpriteEvent;
    BoolEvent _objMyself;

    const std::string& objNo() const { return _objNo; }
    void objNo(const std::string& value);
    int64_t objCount() const { return _objCount; }
    void objCount(int64_t value);
    void SetData(const platform::Json& result, const std::string& mySelfObjectNumber);
    void SetData(const std::string& number) { objNo(number); }
    // The count as the row shows it: "99+" above 99.
    static std::string CountText(int64_t count);
};

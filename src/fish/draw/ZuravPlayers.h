// The Zurav pick game of a "bonusGame" draw, for the own seat: ZuravBeginPlayer opens it, ZuravChoosePlayer
// runs the picks (each pick shows the next prize of the reveal order, whichever button is pressed; a
// count-down picks by itself), reveals the prizes of the buttons not picked, and ZuravEndPlayer shows the
// total. Every value comes from the server's draw message. ButtonSelectItem is one pick button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fish/draw/DrawResultProxy.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class ButtonSelectItem : public platform::Component {
  public:
    enum class ButtonStatus : int32_t { INIT = 0, SELECTED = 1, NOTSELECTED = 2 };
    struct ButtonEvent {
        ButtonStatus Status = ButtonStatus::INIT;
        Event<> _DoEvent;
    };

    double _ShowValue = 0;
    std::string _ShowString;
    int32_t _ClickIndex = 0;
    bool _isSelected = false;
    std::vector<ButtonEvent> _ButtonEvents = std::vector<ButtonEvent>(3);
    BoolEvent _ButtonActiveEvent, _ButtonEnabledEvent;
    DoubleEvent _ShowValueEvent, _ClickShowValueEvent;
    StringEvent _ShowStringEvent;
    IntEvent _ClickIndexEvent;

    ButtonSelectItem();
    void Initial();
    double ShowValue() const { return _ShowValue; }
    void ShowValue(double value) {
        _ShowValue = value;
        _ShowValueEvent.Invoke(value);
    }
    const std::string& ShowString() const { return _ShowString; }
    void ShowString(const std::string& value) {
        _ShowString = value;
        _ShowStringEvent.Invoke(value);
    }
    int32_t ClickIndex() const { return _ClickIndex; }
    bool isSelected() const { return _isSelected; }
    void isSelected(bool value);
    void OnClickShowValue() { _ClickShowValueEvent.Invoke(_ShowValue); }
    void OnClickIndex() { _ClickIndexEvent.Invoke(_ClickIndex); }
    void ButtonActive(bool active) { _ButtonActiveEvent.Invoke(active); }
    void ButtonEnabled(bool enabled) { _ButtonEnabledEvent.Invoke(enabled); }
    void SetState(int32_t status);
};

class ZuravBeginPlayer : public platform::Component {
  public:
    DrawResultResponseEvent _InitEvent, _StartEvent, _EndEvent;
    Event<> _ForceDespawnEvent;

    void Play(const DrawResultResponse& response);
    void Stop();
    void ForceDespawn();

  private:
    platform::Routine Run(DrawResultResponse response);
    platform::Coroutine _routine;
};

class ZuravChoosePlayer : public platform::Component {
  public:
    struct ZuravData {
        int32_t index = 0;
        int32_t bgScore = 0;
        double scriptInfo = 0;
    };

    DrawResultResponseEvent _InitEvent, _StartEvent, _EndEvent;
    std::vector<platform::Ref<ButtonSelectItem>> _ButtonSelectItems;
    int32_t _TimerDuration = 5;
    int32_t _TotalCount = 3;
    float _LastEndTimer = 5;
    IntEvent _CountDownTimer, _ChooseIndex;
    DoubleEvent _ShowValueEvent;
    bool isSkip = false;
    int32_t _CurrentCount = 0;
    DrawResultResponse _response;
    std::vector<ZuravData> ZuravDatas;

    void Play(const DrawResultResponse& response);
    void Initial(const DrawResultResponse& response);
    void ChooseIndex(int32_t index);
    void CheckNext();
    void RandomSelect();
    void SetButtonGroupEnabled(bool enabled);
    void Stop();
    void ForceDespawn();
    // The prizes of a draw message in reveal order: shuffled, then by "bgScore", highest first (stable).
    static std::vector<ZuravData> RevealOrder(const platform::Json& result, uint64_t seed);

  private:
    platform::Routine PickRoutine();
    platform::Routine EndRoutine();
    platform::Coroutine _routine;
    bool _running = false;
};

class ZuravEndPlayer : public platform::Component {
  public:
    DrawResultResponseEvent _InitEvent, _StartEvent, _EndEvent, _ShowEndEffect;
    DoubleEvent _ScoreInEvent;
    float _LastEndTimer = 3;
    // The most the closing waits for the scene's count-up of the total (the draw's show time).
    float _MaxScoreWait = 20;
    DrawResultResponse _response;
    bool _isScoreEnd = false;

    void Play(const DrawResultResponse& response);
    void PlayScoreIn() { _ScoreInEvent.Invoke(_response.totalWinGold); }
    void isScoreEnd() { _isScoreEnd = true; }
    void End();
    void Stop();
    void ForceDespawn();

  private:
    platform::Routine Run();
    platform::Coroutine _routine;
    bool _running = false;
};

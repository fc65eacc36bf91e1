// The small displays of RevizUre: the frames that mark a winning group on the 5 x 5 board, the fire
// spots whose chance and speed follow the band of the combo count, the pay-line relay with its corner
// point data, and the flying score.
//
//   RevizUreUIController.PayLine(cells)  the frame of every listed cell shown; CloseAllLine() hides them
//   RevizUreUIController.Play(spot)      every band the combo lies in raises its _invoke (the last one
//                                        sets interval and speed); a draw below the interval fires the spot
//   RevizUrePayLineParameter.SetSymbolPoint()  each cell's four corners in the 6 x 6 corner grid
//   RevizUreScorePlayer.Play(amount)     the amount flies when playing is on
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
class Image;
class LineRenderer;
class Transform;
}  // namespace platform

class RevizUreUIController : public platform::Component {
  public:
    struct RevizUreUIInfo {
        int32_t min = 0;
        int32_t max = -1;  // -1: no upper bound
        int32_t _interval = 1;
        float _speed = 1.0f;
        Event<> _invoke;
    };

    int32_t _Max = 100;
    int32_t _Combo = 0;
    std::vector<RevizUreUIInfo> _UIInfos;
    std::vector<Event<>> _OnFire;
    std::vector<platform::Ref<platform::Animator>> _OnFireAni;  // float "Boost"
    Event<> _OnInit;
    std::vector<platform::Ref<platform::Image>> _Line;  // one frame per cell

    int32_t Combo() const { return _Combo; }
    void Combo(int32_t value) { _Combo = value; }
    void Init() {
        _Combo = 0;
        _OnInit.Invoke();
    }
    void Play(int32_t index);
    // Plays with the given draw in [0, _Max) in place of a random one.
    void PlayWithDraw(int32_t index, int32_t draw);
    void PayLine(const std::vector<int32_t>& cells);
    void CloseAllLine();

  protected:
    void Awake() override;
};

class RevizUrePayLineParameter {
  public:
    struct RevizUrePayLinePointData {
        int32_t line = 0;
        std::vector<int32_t> point, neighboring, around;
    };
    std::vector<RevizUrePayLinePointData> _PayLinePoint, _SymbolToPoint;
    std::vector<int32_t> _IgnoreSymbolIndex;
    float _StartPosX = 0, _StartPosY = 0, _StartPosZ = 0, _distanceX = 0, _distanceY = 0;

    float StartPosX() const { return _StartPosX; }
    float StartPosY() const { return _StartPosY; }
    float StartPosZ() const { return _StartPosZ; }
    float DistanceX() const { return _distanceX; }
    float DistanceY() const { return _distanceY; }
    void SetSymbolPoint();
};

class RevizUrePayLinePlayer : public platform::Component {
  public:
    RevizUrePayLineParameter _PayLineParameter;
    platform::Ref<platform::LineRenderer> _LineRenderer;
    IntArrEvent _OnPayLinePos;

    void PayLine(const std::vector<int32_t>& cells) { _OnPayLinePos.Invoke(cells); }
    void StopPayLine();
    void Test() { PayLine({0}); }
    void Test1();
    void Test2();
    void Test3();
    void Test4();
    void Test5();
};

class RevizUreScorePlayer : public platform::Component {
  public:
    platform::Ref<platform::Transform> _Transform;
    std::string _EffectName;
    bool _isPlay = false;

    const std::string& EffectName() const { return _EffectName; }
    void EffectName(std::string value) { _EffectName = std::move(value); }
    bool IsPlay() const { return _isPlay; }
    void IsPlay(bool value) { _isPlay = value; }
    void Play(double amount);
    void StopEffect();
};

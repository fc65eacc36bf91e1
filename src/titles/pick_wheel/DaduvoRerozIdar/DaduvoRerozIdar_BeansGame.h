// DaduvoRerozIdar_SpecialGamePlayer: the beans game of DaduvoRerozIdar. A spin whose "scatter_count"
// reaches _beansCount carries two script entries: at entry 0 the beans glow on the reels (_ScorePlay);
// at entry 1 every cell its scheme marks (SchemeType) becomes a golden bean that the player opens by
// touch, each holding "beans_sequence"[k] / _ToRealWinRatio; their sum is added to the spin's win.
// A spin that also wins free games plays the glow and the game back to back at entry 0.
//
//   chain step: Play(response) → _OnPass | _OnScoreStop (glow only) | _OnStop (after the game)
//   the beans: DaduvoRerozIdar_SpecialBeansItem on the bean effect, touched by the player; a timer may
//   call RandOpenGold / AllOpenGold.
//
// A "beans_sequence" shorter than the beans gives the beans without a value 0 (logged). The waits on the
// effects and on the beans' opening end after _MaxWaitSeconds (logged; the beans left are opened).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/input/PointerEvents.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class SlotModule_EffectScaleManager;

namespace SlotModule {

struct DaduvoRerozIdarSpecialGameInfo {
    int32_t beans_Count = 0;
    int32_t beans_Real_Win = 0;
    std::vector<int32_t> beans_Sequence;
    int32_t beans_Win = 0;
};

class DaduvoRerozIdar_SpecialBeansItem : public platform::Component,
                                         public platform::IPointerDownHandler,
                                         public platform::IPointerUpHandler,
                                         public platform::IPointerExitHandler,
                                         public platform::IDropHandler {
  public:
    platform::Ref<platform::Animator> animator;  // "Click", "End"
    int32_t _Index = 0;
    bool isCanOpen = false;
    bool isOpen = false;
    double _Value = 0;
    bool _isClick = false;
    bool _isOpenedClick = false;
    DoubleEvent _OnValue;

    int32_t Index() const { return _Index; }
    void Index(int32_t v) { _Index = v; }
    bool IsCanOpen() const { return isCanOpen; }
    void IsCanOpen(bool v) { isCanOpen = v; }
    bool IsOpen() const { return isOpen; }
    void IsOpen(bool v) { isOpen = v; }
    double Value() const { return _Value; }
    void Value(double v) {
        _Value = v;
        _OnValue.Invoke(v);
    }

    void CanOpenTrigger();
    void OpenGold();
    void EndGoldEffect();
    void PlayerPointerDown() { _isClick = true; }
    void PlayerPointerUp() { _isClick = false; }
    // the touch notifications (enter and drag do nothing)
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnDrop(platform::PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void OnEnable() override;
};

class DaduvoRerozIdar_SpecialGamePlayer : public MonoSingleton<DaduvoRerozIdar_SpecialGamePlayer> {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    DaduvoRerozIdarSpecialGameInfo _SpecialGameInfo;
    SlotModule_SymbolRank _Rank = SlotModule_SymbolRank::Zero;
    Scheme SchemeType = Scheme::Symbol_Change;
    float _WinEffectDelayTime = 0.016f;
    bool _ChangeScaleWithSymbol = false;                            // each glow takes its reel's scale
    platform::Ref<SlotModule_EffectScaleManager> _EffectScaleManager;  // the scale of each reel
    int32_t _beansCount = 0;
    int32_t _EffectTimes = 0;
    std::string _EffectName;
    platform::Ref<platform::Transform> _EffectRoot;
    platform::Ref<platform::Transform> _GoldEffectRoot;
    float _StartDelayTime = 0, _EffectDelayTime = 0, _StopDelayTime = 0;
    int32_t _ToRealWinRatio = 1;
    std::vector<platform::Ref<DaduvoRerozIdar_SpecialBeansItem>> _SpecialBeansItems;
    double currentGameTotalWin = 0;
    float _MaxWaitSeconds = 60.0f;

    Event<> _OnEffectStart, _OnEffectTimesAudio, _OnGameStart, _OnGameStop, _OnGameEfectStop, _OnGameClickStart,
        _OnGameClickStop, _OnGameAllClickStop;
    SlotModule_SlotsResponseEvent _OnStart, _OnScoreStop, _OnStop, _OnPass;
    DoubleEvent _OnPayResult, _OnAllScorePayResult, _OnAllScorePlayAdd;

    void Play(const Response& response);
    void RandOpenGold();
    void AllOpenGold();
    void CheckClickStop();
    void SetChipPool() { _OnAllScorePlayAdd.Invoke(currentGameTotalWin); }
    void RootBroadCast(const std::string& key);
    void OpenGold(double value) { _OnPayResult.Invoke(value); }
    void OpenGoldChangeParent(platform::SceneObject& bean);

    // The bean values of a sequence, one per bean (missing values 0), and the game's total.
    static std::vector<double> BeanValues(const std::vector<int32_t>& sequence, size_t beans, int32_t ratio);
    static double BeansTotal(const std::vector<int32_t>& sequence, int32_t ratio);
    // The bean cells of an entry's scheme: row by row, reel by reel (cell = row + reel × N).
    static std::vector<int32_t> BeanCells(const std::vector<Scheme>& scheme, Scheme type, int32_t cellsPerReel,
                                          int32_t reels);

  private:
    bool AllOpen() const;
    platform::Routine _ScorePlay(Response response, bool hasPlayTimes);
    platform::Routine _Play(Response response, int32_t index);
    platform::Routine WaitCount(std::shared_ptr<int32_t> count, const char* what);
};

}  // namespace SlotModule

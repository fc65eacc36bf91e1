// Vadavirav's three bonus games, each in its own scene, chosen by the door of the main game:
// VadaviravJackAPlayer, the treasure game (three boxes whose clocks show how many rounds it lasts),
// VadaviravJackPlayer, the door game (Jack steals behind one of five doors while a fire hides behind
// another), and VadaviravJackCPlayer, the cloth game (cloths are taken one by one until the giant wakes).
// Each reads the round's pick (the bonus response's BonusChooseData: Win, Exit), asks for the next one
// through _OnCallNext (bound to the round controller's NextRoundResult) and ends with _OnGameEnd.
// VadaviravWomanPlayer reports the end of its animation; VadaviravState is the animation-state callback
// that tells an animated object's components when a state starts, ends and is left.
//
// Animation events reach these components as messages of their operations' names. Waits on the round's
// result end after _MaxWaitSeconds; a clock face or an item past the scene's lists changes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/flow/SlotModule_BonusResponse.h"

class VadaviravBonusGameController;
namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace platform

// The bonus response in play (the game state's) and its pick.
std::shared_ptr<SlotModule::SlotModule_BonusResponse> VadaviravBonusInPlay();

class VadaviravJackAPlayer : public platform::Component {
  public:
    platform::Ref<VadaviravBonusGameController> _bonusGameController;
    std::vector<platform::Ref<platform::Animator>> Treasures;  // each box: a button and its prize text
    std::vector<platform::Ref<platform::Image>> timer;         // the clock of each box
    int32_t _TreasureIndex = 0;
    platform::Ref<platform::Text> _timesText;
    std::vector<std::shared_ptr<platform::Sprite>> clocks;
    std::vector<std::shared_ptr<platform::AudioClip>> _audios;  // 0-3 prize sounds by size, 4 the time
    platform::Ref<platform::AudioSource> _audioSource;
    IntEvent _SelectItem;
    SlotModule::SlotModule_BonusResponseEvent _OnCallNext, _OnGameEnd;
    DoubleEvent _OnTotlaWin;
    Event<> _OnGiantUp, _OnStart, _OnReConnect;
    platform::Ref<platform::Image> _Times;
    int32_t _PlayTime = 0;
    platform::Ref<platform::Text> _WinText;
    bool isSceneInitializing = false;
    float _MaxWaitSeconds = 30.0f;

    VadaviravJackAPlayer();
    int32_t TreasureIndex() const { return _TreasureIndex; }
    void TreasureIndex(int32_t v) { _TreasureIndex = v; }
    bool IsSceneInitializing() const { return isSceneInitializing; }
    void IsSceneInitializing(bool v) { isSceneInitializing = v; }

    void Init();
    void JackSelect();
    void Begin();
    void End();
    void OpenTreasures();
    void WinPrize();
    void GiantUp() { _OnGiantUp.Invoke(); }
    void GameEnd();
    void AutoSelect();
    void PlayTimeAudio();
    void ReconnectRound(const platform::Json& lastRounds);
    void ReconnecyData(int32_t rounds, int32_t selectItem);
    // The prize sound of a win on a bet: 0 below 10 bets, 1 below 20, 2 below 30, else 3.
    static size_t PrizeSound(int64_t win, double bet);
    // Shows face `face` on a clock; a face past the list changes nothing.
    void ShowClock(platform::Image* image, int32_t face);

  private:
    void LayOut(int32_t rounds);
    platform::Routine CheckResult();
    platform::Routine CountDown();
};

class VadaviravJackPlayer : public platform::Component {
  public:
    platform::Ref<platform::Transform> _jackobj;
    platform::Ref<platform::SceneObject> _jackhide;
    platform::Ref<platform::Transform> _fire;
    std::vector<platform::Ref<platform::Animator>> _Buttons;  // the five doors, each with a button
    platform::Ref<platform::Text> Timer;
    bool isInit = true;
    bool _startMove = false;
    bool _IsApiFinish = false;
    platform::Vector3 _endPos{};
    float _EndX = 0;
    float _spendTime = 1;
    int32_t _buttonIndex = 0;
    Event<> _OnInit, _OnBack, _OnStop, _OnNext, _OnSteal, _OnJackBurn, _OnBurn, _OnPlayRunAudio;
    StringEvent _OnWinText;
    DoubleEvent _OnTotalWinText;
    SlotModule::SlotModule_BonusResponseEvent _OnCallNext, _OnGameEnd;
    float _MaxWaitSeconds = 30.0f;

    VadaviravJackPlayer();
    bool IsInit() const { return isInit; }
    void IsInit(bool v) { isInit = v; }
    bool IsApiFinish() const { return _IsApiFinish; }
    void IsApiFinish(bool v) { _IsApiFinish = v; }
    float EndX() const { return _EndX; }
    void EndX(float v) { _EndX = v; }
    float SpendTime() const { return _spendTime; }
    void SpendTime(float v) { _spendTime = v; }
    int32_t ButtonIndex() const { return _buttonIndex; }
    void ButtonIndex(int32_t v) { _buttonIndex = v; }

    void SetInitState(const platform::Json& lastRoll);
    void SetInitState();
    void AnimationStart();
    void StartMove();
    void PlayRunAudio();
    void AnimationEnd() {}
    void AnimationeExit() {}
    void JackBackCenter();
    void JackReady() { _OnNext.Invoke(); }
    void JackStartSteal() { _OnSteal.Invoke(); }
    void JackSelect();
    void ShowWinPrize();
    void GameEnd();
    void ButtonIdle();
    void ButtonFlash();
    void OpenDoor();
    void AutoSelece();
    // The fire's door beside the chosen one k: k + a, less the door count past the last (a from 1 to 3).
    static int32_t FireDoor(int32_t k, int32_t a, int32_t doors);
    bool Moving() const { return _startMove; }

  protected:
    void Update() override;

  private:
    void MoveTo(platform::Vector3 target);
    platform::Routine Steal();
};

class VadaviravJackCPlayer : public platform::Component {
  public:
    std::vector<platform::Ref<platform::Animator>> Cloths;  // each with a button among its children
    std::vector<platform::Ref<platform::Text>> ScoreTexts;
    platform::Ref<platform::Text> _times;
    int32_t _ClothesIndex = 0;
    platform::Ref<platform::Animator> _MaskAnimator;
    float _JackPosX = 0, _JackPosY = 0;
    int32_t _TakeNo = 0;
    std::vector<int32_t> randarr = std::vector<int32_t>(7, 0);
    IntEvent _SelectItem;
    DoubleEvent _OnTotlaWin;
    SlotModule::SlotModule_BonusResponseEvent _OnCallNext, _OnGameEnd;
    Event<> _OnGiantUp, _OnGiantUpAudio, _OnVineUp, _OnVineDown, _OnScream, _OnSing, _OnTack, _OnCountDown;

    VadaviravJackCPlayer();
    int32_t ClothesIndex() const { return _ClothesIndex; }
    void ClothesIndex(int32_t v);
    platform::Animator* MaskAnimator() const;
    void MaskAnimator(platform::Animator* a);
    float JackPosX() const { return _JackPosX; }
    void JackPosX(float v) { _JackPosX = v; }
    float JackPosY() const { return _JackPosY; }
    void JackPosY(float v) { _JackPosY = v; }

    void InitCountDown() { _OnCountDown.Invoke(); }
    void OpenCloth();
    void WinPrize();
    void TakeCloth();
    void HideMaskCltoh();
    void JackStartSteal();
    void End();
    void GameEnd();
    void AutoSelece();
    void PlayVineUp() { _OnVineUp.Invoke(); }
    void PlayVineDown() { _OnVineDown.Invoke(); }
    void InitState(const platform::Json& lastRoll);
    // A random order of 0 … count-1: the i-th pick is drawn from the values not yet picked.
    template <class Draw>
    static std::vector<int32_t> PickOrder(int32_t count, Draw draw) {
        std::vector<int32_t> values(static_cast<size_t>(std::max(0, count)));
        for (int32_t i = 0; i < count; ++i) values[static_cast<size_t>(i)] = i;
        std::vector<int32_t> out;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t last = count - 1 - i;
            const int32_t r = draw(last + 1);
            out.push_back(values[static_cast<size_t>(r)]);
            values[static_cast<size_t>(r)] = values[static_cast<size_t>(last)];
        }
        return out;
    }

  protected:
    void Start() override;

  private:
    platform::Routine Later(float seconds, int32_t what);
};

class VadaviravWomanPlayer : public platform::Component {
  public:
    Event<> _AnimationEnd;
    VadaviravWomanPlayer();
    void AnimationEnd() { _AnimationEnd.Invoke(); }
    void AnimationStart() {}
    void AnimationeExit() {}
};

class VadaviravState : public platform::StateMachineBehaviour {
  public:
    bool First = false;
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
    static void Register();
};

// DaduvoRerozIdar's bonus choice and bonus A.
//
// DaduvoRerozIdar_SelectGamePlayer shows the choice of bonus game; GoToScene adds the chosen game's
// BonusID to the spin's feature ids, so that the pay table's feature scene table names the chosen game's
// scene, and asks for that scene. The offset is added to each feature id once: a second call (a second
// tap, a timer after the tap) sets the same ids again.
//
// DaduvoRerozIdar_BonusGameAPlayer runs bonus A, a single pick: the player opens one item
// (DaduvoRerozIdar_BonusGameAItem), the bonus controller's answer (BonusChooseData: Result, Win, RemainId,
// RemainWin) tells what it held, and the others then show theirs.
//
//   controller start → OnInit; StageInit → _OnStageInitStart … _OnStageInitStop
//   item Click / RandomClick → ClickIndex → _OnCallApi (the controller's request) → Play + IsApiDone
//   → the reveal → _OnPayResult → _OnStop
//
// Waits on the scene's gates (CanDoStage, CanInit, IsApiDone, an item's IsOpen) end after _MaxWaitSeconds
// (logged). A result id without a look in _GameInfos is logged and shown without one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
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
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace SlotModule {

struct DaduvoRerozIdarSelectGameEvent {
    std::string indexTitle;
    Event<> indexEvent;
};

class DaduvoRerozIdar_SelectGamePlayer : public platform::Component {
  public:
    int32_t _bonusID = 0;
    std::vector<platform::Ref<platform::Animator>> animators;  // one per choice: "Select", "NoSelect"
    std::vector<DaduvoRerozIdarSelectGameEvent> _GameEvent;
    std::shared_ptr<const SlotModule_PayTableParameter> _PayTableParameter;
    Event<> OnInit, OnClick, OnCommon;
    StringEvent _GoToFeatureScene;

    int32_t BonusID() const { return _bonusID; }
    void BonusID(int32_t v) { _bonusID = v; }

    void OnInitial() { OnInit.Invoke(); }
    void Click(int32_t index);
    void GoToScene();
    void RandButtomClick();

    // The feature ids of a record from its FeatureGameResultIndex on, offset by bonusID from `original`
    // (the ids before any offset); the first scene the table names for them, "" when none.
    static std::string OffsetFeatures(SlotModule_SlotsResponse& response, const std::vector<int32_t>& original,
                                      int32_t bonusID, const SlotModule_PayTableParameter& table);

  private:
    const SlotModule_SlotsResponse* _offsetRecord = nullptr;
    std::vector<int32_t> _originalIds;
};

struct DaduvoRerozIdarBGAItemInfo {
    std::string index;
    std::vector<platform::Ref<platform::Image>> _images;
    Event<> indexEvent;
};

class DaduvoRerozIdar_BonusGameAItem : public platform::Component {
  public:
    int32_t _index = 0;
    bool _isOpen = false;
    bool _isClick = false;
    platform::Ref<platform::Animator> _Animator;
    platform::Ref<platform::Text> _WinPoint, _LosePoint;
    Event<> OnInit;
    IntEvent _OnPoint;
    BoolEvent _OnLose;
    std::vector<DaduvoRerozIdarBGAItemInfo> _GameInfos;

    int32_t Index() const { return _index; }
    void Index(int32_t v) { _index = v; }
    bool IsOpen() const { return _isOpen; }
    void IsOpen(bool v) { _isOpen = v; }
    bool IsClick() const { return _isClick; }
    void IsClick(bool v) { _isClick = v; }

    void Click();
    void SetView(int32_t result, bool isClick, int64_t point);

  protected:
    void Awake() override;
    void OnEnable() override { OnInit.Invoke(); }
};

class DaduvoRerozIdar_BonusGameAPlayer : public MonoSingleton<DaduvoRerozIdar_BonusGameAPlayer> {
  public:
    using BonusResponse = std::shared_ptr<SlotModule_BonusResponse>;

    int32_t _clickIndex = -1;
    std::vector<platform::Ref<DaduvoRerozIdar_BonusGameAItem>> _GameItems;
    float _PayResultDelaySecond = 0.5f;
    std::shared_ptr<platform::AudioClip> _WinAudio, _LoseAudio;
    bool _canDoStage = false, _canInit = false, _isApiDone = false;
    BonusResponse bonusResponse;
    float _MaxWaitSeconds = 30.0f;

    Event<> _OnInitEvent, _OnStageInitStart, _OnStageInitDo, _OnStageInitStop, _OnTimeKill, _OnWinEvent, _OnLoseEvent;
    AudioClipEvent _OnAudio;
    SlotModule_BonusResponseEvent _OnCallApi, _OnPayResult, _OnStop;

    int32_t ClickIndex() const { return _clickIndex; }
    void ClickIndex(int32_t index);
    bool CanDoStage() const { return _canDoStage; }
    void CanDoStage(bool v) { _canDoStage = v; }
    bool CanInit() const { return _canInit; }
    void CanInit(bool v) { _canInit = v; }
    bool IsApiDone() const { return _isApiDone; }
    void IsApiDone(bool v) { _isApiDone = v; }

    void OnInit(const BonusResponse& response);
    void Play(const BonusResponse& response) { bonusResponse = response; }
    void StageInit();
    void Click(int32_t index);
    void RandomClick();

  protected:
    void Awake() override;

  private:
    platform::Routine _OnStageInit();
    platform::Routine _Click(int32_t index);
    platform::Routine Gate(std::function<bool()> done, const char* what);
};

}  // namespace SlotModule

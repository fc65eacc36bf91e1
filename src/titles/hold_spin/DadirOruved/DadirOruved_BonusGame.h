// DadirOruved's pick bonus (feature id 2): every bonus symbol of the window becomes an item that flies to
// its place on the bonus backdrop; the player picks one, the pick's answer tells the prize of the picked
// item and the values of the others; the picked item counts up in three speeds, the others show their
// values, the bonus total joins the spin's score and the game goes back to the main game. After a
// reconnect the bonus is rebuilt from the main-game window the server reports.
//
//   DadirOruved_BonusGamePlayer      the flow, the reveal and the reconnect
//   DadirOruved_BonusGameItem        one pickable item with its count-up
//   DadirOruved_BonusGameItemMove    flies an item from a start to an end position
//   DadirOruved_BonusGameItemMoveFlag  starts a move (bound to an animation event)
//
// The waits on the scene (the count-up's end, the backdrop's close) are bounded (kDadirOruvedWaitLimit).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"

namespace platform {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace platform
class Effect;
class IndexInvokeController;
class DoubleCounter;
class DadirOruved_BonusGameItem;

struct BonusGameItemIndex {
    int32_t ItemIndex = 0;
    platform::Ref<Effect> _Effect;
    platform::Ref<DadirOruved_BonusGameItem> BonusGameItem;
};

struct ParticalRotation {
    int32_t ItemIndex = 0;
    platform::Vector3 _Rotate{};
};

class DadirOruved_BonusGamePlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    using BonusResponse = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
    static constexpr int32_t kDadirOruvedBonusSymbol = 14;  // the server's number of the bonus symbol

    // ---- scene data ----
    int32_t FeatureCheck = 2;
    std::vector<platform::Ref<platform::Transform>> BounusGameEndPosition;
    platform::Ref<platform::Transform> BonusGameItemRoot;
    platform::Ref<platform::SceneObject> BGBackground;
    std::string _BonusItemEffectName;
    float WaitForSecStartBgBackground = 1.0f;
    float WaitForSecShowOtherScore = 1.0f;
    float WaitForSecCloseBgBackground = 1.0f;
    std::vector<ParticalRotation> _ParticalRotations;
    SlotModule::SlotModule_SlotsResponseEvent _ReConnectToBonusGame;
    DoubleEvent _ReConnectToBonusGameSetSocre;
    SlotModule::SlotModule_SlotsResponseEvent _ReConnectToFeatureGameResult;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart;
    SlotModule::SlotModule_SlotsResponseEvent _OnStartBgBackground;
    IntEvent _OnEffectStartOutputIndex;
    IntEvent _OnSelectBonusItem;
    DoubleEvent _OnEffectStop;
    Event<> _OnCloseBgBackground;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;
    SlotModule::SlotModule_SlotsResponseEvent _OnPass;

    // ---- run-time state ----
    bool WaitUntilBonusScoreStop = false;
    bool WaitUntilBonusGameStop = false;
    bool WaitForBgBackgroundCloseStop = false;
    std::vector<BonusGameItemIndex> EffectList;

    int32_t SelectIndex() const { return _SelectIndex; }
    void SelectIndex(int32_t v) { _SelectIndex = v; }
    const Response& _ReConnectResponse() const { return reConnectResponse_; }
    void _ReConnectResponse(Response r) { reConnectResponse_ = std::move(r); }
    bool _MainScriptInitialComplete() const { return mainScriptInitialComplete_; }
    void _MainScriptInitialComplete(bool v) { mainScriptInitialComplete_ = v; }
    bool IsRunning() const { return _routine.isRunning(); }

    void Play(Response response);
    void SelectItemIndex(int32_t Index);
    void SelectItemEffectPlay(BonusResponse BonusResponse);
    void ShowOtherScore();
    void RandSelectItem();
    void RevertFeatureGameResult(Response response);
    void WaitUntilBonusScoreStopState(bool v) { WaitUntilBonusScoreStop = v; }
    void WaitUntilBonusGameStopState(bool v) { WaitUntilBonusGameStop = v; }
    void WaitForBgBackgroundCloseStopState(bool v) { WaitForBgBackgroundCloseStop = v; }
    void BonusGameReConnectCheck(const platform::Json& Rpcresult);
    void ClearData();

    // EffectList in pick order: the picked item first, the others after it in list order.
    std::vector<BonusGameItemIndex> PickOrder() const;

  protected:
    void Update() override;

  private:
    platform::Routine BonusRoutine(Response response);
    int32_t _SelectIndex = -1;
    Response reConnectResponse_;
    bool mainScriptInitialComplete_ = false;
    platform::Coroutine _routine;
};

class DadirOruved_BonusGameItem : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::Text> ScoreText;
    platform::Ref<DoubleCounter> intCounter;  // money: counted as a double
    platform::Ref<platform::Button> CocoButton;
    platform::Ref<IndexInvokeController> IndexInvokeRoot;
    platform::Ref<DadirOruved_BonusGamePlayer> CurrentBonusGamePlayer;
    platform::Ref<platform::Transform> PartiaclItem;
    float FastScorePercent = 0.6f;
    float SlowScorePercent = 0.9f;
    float FastScoreDuration = 0.5f;
    float SlowScoreDuration = 0.5f;
    float SlowSlowScoreDuration = 0.5f;
    Event<> _BeforeSelectStart;
    DoubleEvent _OnSelect;  // the next count-up target
    Event<> _OnSelectScoreSetStop;
    DoubleEvent _OnNonSelect;  // the value of an item not picked
    Event<> _OnNonSelectScore;

    int32_t ItemIndex() const { return _ItemIndex; }
    void ItemIndex(int32_t v) { _ItemIndex = v; }

    void SelectObj();
    void PlaySelect(int64_t score);
    void PlayNonSelect(int64_t score) { _OnNonSelect.Invoke(static_cast<double>(score)); }
    void ShowNonSelectScore() { _OnNonSelectScore.Invoke(); }
    void OnScoreAddStop();

  private:
    platform::Routine CountUp(int64_t score);
    int32_t _ItemIndex = -1;
};

class DadirOruved_BonusGameItemMove : public platform::Component {
  public:
    bool _immediatelyStart = true;
    platform::Ref<platform::SceneObject> _startPosObj;
    platform::Ref<platform::SceneObject> _endPosObj;
    platform::Vector3 _startPos{};
    platform::Vector3 _endPos{};
    float _spendTime = 1.0f;
    float startTime = 0.0f;
    bool _startMove = false;

    void StartMove() { _startMove = true; }
    void SetStartEnd(platform::SceneObject* startObj, platform::SceneObject* endObj);
    void SetStartEnd(platform::Vector3 startPos, platform::Vector3 endPos);

    // The spherical interpolation of a towards b: the direction turned about the origin, the length
    // interpolated, t clamped to [0, 1].
    static platform::Vector3 Slerp(platform::Vector3 a, platform::Vector3 b, float t);

  protected:
    void OnEnable() override;
    void Update() override;
};

class DadirOruved_BonusGameItemMoveFlag : public platform::Component {
  public:
    platform::Ref<DadirOruved_BonusGameItemMove> DadirOruvedObjectMove;

    void StartMove() {
        if (DadirOruvedObjectMove) DadirOruvedObjectMove->StartMove();
    }
};

// The ReverAdevu title's tower bonus: four floors (0 the ground, 3 the top), on each a row of doors of
// which the player opens one. The server's pick names the symbol behind the chosen door and its prize;
// the other doors show the floor's remaining symbols at random. Symbols 0 to 3 show their win on floors 0
// to 2, symbol 4 its own effect and closes the floor's doors; on the top floor symbol 0 shows the top win
// with a special effect. The server's Next says whether another pick follows.
//   ReverAdevu_BonusPlayer             floors, doors, symbols, totals, the restore after a reconnect
//   ReverAdevu_BonusNextPlayer         the next pick or the end
//   ReverAdevu_BonusGameInit           the bet and total texts as the bonus scene starts
//   ReverAdevu_BonusFeatureGameFinish  the pause before leaving
// Every wait ends: the pick's answer is waited for at most _AnswerWaitLimit seconds and the door effects
// at most _EffectWaitLimit; a pick that gets no answer, or a step outside the tables, ends the bonus with
// its total so far (the bonus response's Next set to 0, _OnStop raised).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/flow/SlotModule_BonusResponse.h"

namespace platform {
class Animator;
class AudioSource;
class SceneObject;
class Text;
class Transform;
}  // namespace platform
class Effect;

namespace SlotModule {

struct ReverAdevu_SymbolIdentity {
    int32_t _ResultID = 0;
    std::string _BlackEffect;
    std::string _WinEffect;
    std::string _TopFloorWinEffect;
    std::string _TopFloorLoseEffect;
    std::string _SpecialEffect;

    int32_t ResultID() const { return _ResultID; }
    const std::string& BlackEffect() const { return _BlackEffect; }
    const std::string& WinEffecrt() const { return _WinEffect; }
    const std::string& TopFloorWinEffect() const { return _TopFloorWinEffect; }
    const std::string& TopFloorLoseEffect() const { return _TopFloorLoseEffect; }
    const std::string& SpecialEffect() const { return _SpecialEffect; }
};

struct TimesArray {
    std::vector<int32_t> times;
};

struct ReverAdevu_BonusParameters {
    std::vector<ReverAdevu_SymbolIdentity> _symbols;
    std::vector<TimesArray> _times;       // one per step
    std::vector<std::string> _sceneName;  // one tower state per step

    const std::vector<ReverAdevu_SymbolIdentity>& Symbol() const { return _symbols; }
    const std::vector<TimesArray>& Times() const { return _times; }
    const std::vector<std::string>& SceneName() const { return _sceneName; }
};

struct DoorButton {
    int32_t ID = 0;
    platform::Ref<platform::SceneObject> _door;
    std::vector<platform::Ref<platform::Animator>> _button;  // one per door of the floor
};

struct FloorEvents {
    int32_t _floor = 0;
    SlotModule_BonusResponseEvent _OnStart;
};

class ReverAdevu_BonusPlayer : public platform::Component {
  public:
    using BonusResponse = std::shared_ptr<SlotModule_BonusResponse>;
    static constexpr int32_t kTopFloor = 3;

    // ---- editor settings ----
    ReverAdevu_BonusParameters _BonusParameters;
    bool isIdOrResult = true;  // the revealed symbol is Id (true) or Result
    platform::Ref<platform::Animator> _SceneAni;
    platform::Ref<platform::Transform> _EffectRoot;
    platform::Ref<platform::Transform> _SpecialEffectRoot;
    platform::Ref<platform::Transform> _ScoreRoot;
    platform::Ref<platform::AudioSource> _doorAudio;
    std::vector<DoorButton> _Door;
    std::vector<platform::Ref<platform::Animator>> _symbolWinLight;
    std::vector<platform::Ref<platform::Text>> _TimesText;
    std::vector<FloorEvents> _Floor;
    float _DespawnDelayTime = 0;
    float _OpenDoorDelayTime = 0;
    bool _WasCallApi = false;
    bool _UseCheat = false;
    float _AnswerWaitLimit = 30.0f;
    float _EffectWaitLimit = 10.0f;

    // ---- events ----
    DoubleEvent _OnWinPrize;
    Event<> _OnOpenDoor;
    SlotModule_BonusResponseEvent _OnPlay, _OnCallNext, _OnStop;

    // ---- run-time state ----
    bool _IsApiFinish = false;
    int32_t _buttonIndex = 0;
    int32_t floorIndex = 0;
    bool _CanOpenDoor = false;
    bool _IsReconnect = false;
    std::vector<int32_t> symbolID;
    platform::Ref<platform::SceneObject> selectDoor, noSelectDoor;
    int32_t _effectCount = 0;
    platform::Ref<Effect> effect;
    bool isSceneInitializing = false;
    int32_t dllstate = 0;

    float OpenDoorDelayTime() const { return _OpenDoorDelayTime; }
    void OpenDoorDelayTime(float v) { _OpenDoorDelayTime = v; }
    bool WasCallApi() const { return _WasCallApi; }
    void WasCallApi(bool v) { _WasCallApi = v; }
    bool UseChear() const { return _UseCheat; }
    void UseChear(bool v) { _UseCheat = v; }
    bool IsApiFinish() const { return _IsApiFinish; }
    void IsApiFinish(bool v) { _IsApiFinish = v; }
    int32_t ButtonIndex() const { return _buttonIndex; }
    void ButtonIndex(int32_t v) { _buttonIndex = v; }

    // ---- operations ----
    void InitState(const platform::Json& lastRoll);
    void InitState(int32_t state);
    void Init(BonusResponse response);
    void OpenDoor();
    void RandomOpenDoor();
    void SetFloorSymbolID(BonusResponse response);
    void TimesTextInit(BonusResponse response);
    void CloseSymbolWinAni();
    static int32_t CheckFloor(int32_t state);
    // The symbols of a floor for the coming step v.
    static std::vector<int32_t> FloorSymbols(int32_t step);
    void CallDllCheat(BonusResponse response);
    void PlayTestData();
    platform::RandomStream& random() { return random_; }

  private:
    platform::Routine _InitState(int32_t state);
    platform::Routine _Init(BonusResponse response);
    platform::Routine _OpenDoor();
    platform::Routine SetSymbol(int32_t floor);
    platform::Routine _CloseDoorAni(int32_t floor);
    void SetNoSelectSymbol(int32_t floor);
    const ReverAdevu_SymbolIdentity* Identity(int32_t symbol) const;
    int32_t Revealed(const SlotModule_BonusResponse& r) const;
    Effect* Spawn(const std::string& name, platform::Transform* parent, platform::SceneObject* at);
    // Ends the bonus with its total so far.
    void EndEarly(const std::string& why);
    static BonusResponse Bonus();
    platform::RandomStream random_;
};

class ReverAdevu_BonusNextPlayer : public platform::Component {
  public:
    using BonusResponse = std::shared_ptr<SlotModule_BonusResponse>;
    bool isIdOrResult = true;
    platform::Ref<platform::Animator> _sceneAni;
    float _DelayTime = 0;
    SlotModule_BonusResponseEvent _OnFinish, _OnNext;

    void Play(BonusResponse response);

  private:
    platform::Routine NextRoutine(BonusResponse response);
};

class ReverAdevu_BonusGameInit : public platform::Component {
  public:
    StringEvent _OnBetText;
    DoubleEvent _OnTotalText;
    void Init(std::shared_ptr<SlotModule_BonusResponse> response);
};

class ReverAdevu_BonusFeatureGameFinish : public platform::Component {
  public:
    float _FaHaiDelayTime = 0, _XuXianDelayTime = 0;
    Event<> _OnFinish;
    void DespawnTotalWinText();

  private:
    platform::Routine Finish();
};

}  // namespace SlotModule

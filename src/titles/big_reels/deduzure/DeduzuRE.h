// The components of DeduzuRE (game 9708): a character beside the reels with a money pile of four levels,
// a pig bank that fills with the coins landing on the reels and is knocked open for a six-bank pick, a
// coin bonus of twelve coins that reveals game jackpots pick by pick, gliding game jackpots, reel hints and
// the out-frame scatter, and the gold looks and line count of each sub-bet level.
//
//   answer ("spinData") → character level ("gameSpecial"), bank level and prize ("extraOutPut"."moneybox"),
//                         coin bonus kinds ("dfdcJpSignIndex", "dfdcJpPrizeType", "dfdcWin")
//   reels stop → hints, one bank coin per reel with a pig-bank coin → pays → DeduzuRE_PigBankPlayer (the
//   coin bonus when a jackpot was won) → the bank's pick when the bank pays → the prize check
//
// Amounts are 64-bit or double. Every wait of a routine ends: a flag that never comes is waited for at most
// kDeduzuREMaxWait seconds of real time (logged), so a panel that stops the game clock cannot hold it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Canvas;
class Dropdown;
class Image;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace platform
class DoubleCounter;
class RpcRequester;
class SlotModule_Reel;
class SlotModule_Symbol;
class SpinPlayer;

namespace SlotModule {

inline constexpr float kDeduzuREMaxWait = 30.0f;  // the longest wait of any DeduzuRE routine (real seconds)

// ---- reading the answer ----
// A whole number (64-bit) of a JSON value: nullopt when it holds none.
std::optional<int64_t> DeduzuREInt(const platform::Json* value);
// A list of whole numbers with the engine's filler 255 dropped; nullopt when it is no list or an element
// holds no number.
std::optional<std::vector<int64_t>> DeduzuREList(const platform::Json* value);
// The member `key` of an object, or null.
const platform::Json* DeduzuREMember(const platform::Json& object, const char* key);

class AudioClipEvent : public Event<std::shared_ptr<platform::AudioClip>> {};
class Int64ArrEvent : public Event<std::vector<int64_t>> {};

// ================= the character =================

enum class DeduzuRE_Status : int32_t {
    Idle = 0, Bath = 1, Play = 2, Sing = 3, Spray = 4, Jump = 5, Roll = 6, SprayFin = 7, Hammer = 8, HammerLoop = 9
};

struct DeduzuREPayTableMagnification {
    SlotModule_SymbolRank _rank{};
    int32_t _SetScoreNum = 0;
    int32_t _5magnification = 0, _4magnification = 0, _3magnification = 0;
};
struct DeduzuREPayTableMagnificationList {
    int32_t BetLevel = 0;
    std::vector<DeduzuREPayTableMagnification> PayTableParameter;
};
struct DeduzuREEachPayTableParameter {
    std::vector<DeduzuREPayTableMagnificationList> _PayTableMagnification;
    const std::vector<DeduzuREPayTableMagnificationList>& PayTableMagnification() const { return _PayTableMagnification; }
    static DeduzuREEachPayTableParameter FromJson(const platform::Json& data);
};

class DeduzuREPayTableItem : public platform::Component {
  public:
    SlotModule_SymbolRank _Rank{};
    IntEvent _5Magnification, _4Magnification, _3Magnification;
    SlotModule_SymbolRank Rank() const { return _Rank; }
    void SetView(int32_t xFive, int32_t xFour, int32_t xThree);
};

struct DeduzuREAudioPlayer {
    DeduzuRE_Status status = DeduzuRE_Status::Idle;
    std::shared_ptr<platform::AudioClip> Audio;
};

class DeduzuRE_PigPlayer : public MonoSingleton<DeduzuRE_PigPlayer> {
  public:
    platform::Ref<platform::SceneObject> _PayTable;
    std::vector<platform::Ref<DeduzuREPayTableItem>> _payTableItems;
    std::shared_ptr<const DeduzuREEachPayTableParameter> _gameParameter;
    int32_t _BonusCount = 0;
    int32_t _Status = 0;
    int32_t _spinStatus = 0;
    int32_t _interval = 0;
    platform::Ref<platform::Animator> _characterAnimator, _moneyAnimator, _shineAnimator;
    int32_t _lookProportion = 50, _bathProportion = 50;
    DeduzuRE_Status _piggy_Status = DeduzuRE_Status::Idle;
    std::vector<DeduzuREAudioPlayer> AudioPlayers;
    AudioClipEvent _OnAudio;
    Event<> OnSingStop;
    int32_t WildIndex = 0;
    bool _IsSpecial = false;
    bool _IsFeature = false;
    platform::Json SpinData_ = platform::Json::object();
    bool _inPlay = false;  // the setters of the proportions change nothing while the scene plays
    // the draw of the idle choice (0 to 100 inclusive); a test sets its own
    std::function<int32_t()> _draw;

    DeduzuRE_PigPlayer();
    void SpinData(const platform::Json& data);
    void ServerLastRollToZuduzUzevo(const platform::Json& lastrRollData);
    void StartInitPayTableScore();
    void Initial() { Status(1); }
    void SetIdle(const std::string& status);
    void GetCoin();
    void GetCoinFinish();
    void ActerUp();
    void PlayMoney();
    void CharacterSing(int32_t type);
    void SingStop();
    void CharacterSpray();
    void CheckScoreAni(int32_t Key);
    void CharacterScore();
    void CharacterRoll();
    void ScoreFinish();
    void CharacterExit();
    void PigHammer();
    void PlayAudio();
    void IsSpecialOpen();

    int32_t Status() const { return _Status; }
    void Status(int32_t value);
    int32_t SpinStatus() const { return _spinStatus; }
    void SpinStatus(int32_t v) { _spinStatus = v; }
    int32_t Interval() const { return _interval; }
    void Interval(int32_t v) { _interval = v; }
    DeduzuRE_Status Piggy_Status() const { return _piggy_Status; }
    void Piggy_Status(DeduzuRE_Status v) { _piggy_Status = v; }
    int32_t BonusCount() const { return _BonusCount; }
    void BonusCount(int32_t v) { _BonusCount = v; }
    int32_t LookProportion() const { return _lookProportion; }
    void LookProportion(int32_t v);
    int32_t BathProportion() const { return _bathProportion; }
    void BathProportion(int32_t v);
    const DeduzuREEachPayTableParameter* EachPayTableParameter() const { return _gameParameter.get(); }

  protected:
    void Start() override { _inPlay = true; }

  private:
    void Trigger(platform::Animator* animator, const char* name);
    platform::Routine SprayRoutine();
    platform::Coroutine spray_;
};

// The state hook of the character's and the pile's state machines.
class DeduzuRE_PigAnimationState : public platform::StateMachineBehaviour {
  public:
    // The status a state's name stands for; nullopt for a state of no row.
    static std::optional<DeduzuRE_Status> StatusOf(std::string_view stateName);
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
};

class DeduzuRE_EventInstruction : public platform::Component {
  public:
    platform::Ref<platform::Image> _characterMoney;
    platform::Ref<platform::Animator> _animator;
    StringEvent OnIdle;
    Event<> OnSpray, OnAudio;

    DeduzuRE_EventInstruction();
    void IdleRandonm();
    void CheckStatus();
    void RollAndJumpCloseAlpha() { Alpha(0); }
    void RollAndJumpOpenAlpha() { Alpha(1); }
    void CheckUpStatus();
    void SprayCoin() { OnSpray.Invoke(); }
    void PlayAudio() { OnAudio.Invoke(); }

  private:
    void Alpha(float a);
};

// ================= the pig bank =================

class DeduzuRE_PigBankGamePlayer;

class DeduzuRE_PigBankAniPlayer : public platform::Component {
  public:
    platform::Ref<DeduzuRE_PigBankGamePlayer> PigBankGamePlayer;
    int32_t _Status = 0;
    int32_t _spinStatus = 0;
    int32_t _interval = 0;
    platform::Ref<platform::Animator> _acterRootAni, _acterAni;
    std::string _coinEffectName;
    platform::Ref<platform::Transform> _coinEffectRoot;
    Event<> OnGetCoinAudio, OnPigFatAudio, OnPigKnock, OnWin;
    LongEvent WinEvent;
    Int64ArrEvent WinArrEvent;
    int32_t CoinIndex = 0;
    int32_t originInterval = 0;
    // the canvas whose drawing order CanvasOrder switches; left empty, the stage's own at start (none:
    // the bank draws in the scene's order)
    platform::Ref<platform::Canvas> _canvas;
    platform::Json SpinData_ = platform::Json::object();

    DeduzuRE_PigBankAniPlayer();
    void Start() override;
    // drawing order 1 when `check`, else 10
    void CanvasOrder(bool check);
    void SpinData(const platform::Json& data);
    void ServerLastRollToPigBank(const platform::Json& lastrRollData);
    void Initial() { Status(1); }
    void GetCoin();
    void ActerStatusUp();
    void KnockPig();
    void KnockFinish();
    void ActerRootMove();
    void ActerRootDown();
    void TestGet();
    void TestWin();

    int32_t Status() const { return _Status; }
    void Status(int32_t value);
    int32_t SpinStatus() const { return _spinStatus; }
    int32_t Interval() const { return _interval; }
    void Interval(int32_t value);

  private:
    void Raise(int32_t level);
};

class DeduzuRE_PigBankSymbol : public platform::Component {
  public:
    int32_t ButtonIndex = 0;
    double _Score = 0;
    IntEvent OnClick;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Animator> animator;
    Event<> _OnAnimationEnd;  // the animation's end ("AnimationEnd" of its clips)

    DeduzuRE_PigBankSymbol();
    void ButtonClick() { OnClick.Invoke(ButtonIndex); }
    void SetScore();
    double Score() const { return _Score; }
    void Score(double v) { _Score = v; }

  protected:
    void Awake() override;
};

class DeduzuRE_PigBankGamePlayer : public platform::Component {
  public:
    int32_t _clickPigIndex = 99;
    int64_t _Win = 0;
    std::vector<int64_t> _WinArray;
    bool WaitHammerEffect = false;
    bool HasTransitionEffect = false;
    Event<> OnStart, OnSelect, OnAudio, OnStop;
    DoubleEvent OnScorePlayer;
    std::vector<platform::Ref<DeduzuRE_PigBankSymbol>> varuzUrudo_PigBankSymbols;
    bool IsClick = false;
    bool _TransitionEffectStop = false, _HammerEffectStop = false;
    platform::Ref<platform::Canvas> _openShowCanvas;  // none: the pick draws in the scene's order
    std::function<int32_t(int32_t)> _draw;  // a uniform draw in [0, n); a test sets its own

    int64_t Win() const { return _Win; }
    void Win(int64_t v) { _Win = v; }
    const std::vector<int64_t>& WinArray() const { return _WinArray; }
    void WinArray(std::vector<int64_t> v) { _WinArray = std::move(v); }
    int32_t ClickPigIndex() const { return _clickPigIndex; }
    void ClickPigIndex(int32_t index);
    void Initial();
    void RandGetPigBank();
    void StopHammerEffect() { _HammerEffectStop = true; }
    void StopHasTransitionEffect() { _TransitionEffectStop = true; }
    // drawing order of _openShowCanvas: 1 when `check`, else 10
    void CanvasOrder(bool check);
    bool Opening() const { return opening_.isRunning(); }
    // The prize of each bank after a pick of `index` (bank `index` the prize; the others the rest of the
    // prizes in order, 0 where the list runs short).
    static std::vector<int64_t> BankPrizes(int64_t win, const std::vector<int64_t>& winArray, size_t banks, int32_t index);

  private:
    platform::Routine OpenRoutine();
    platform::Routine PickRoutine(int32_t index);
    platform::Coroutine opening_, pick_;
};

// ================= the coin bonus =================

class DeduzuRE_JpInfomation;
class DeduzuRE_BonusGamePlayer;

class DeduzuRE_PigBankPlayer : public platform::Component {
  public:
    platform::Ref<DeduzuRE_BonusGamePlayer> BonusGamePlayer;
    platform::Ref<DeduzuRE_PigBankGamePlayer> PigBankGamePlayer;
    platform::Ref<DeduzuRE_PigBankAniPlayer> _PigBankAniPlayer;
    platform::Ref<platform::Transform> _CoinRoot;
    SlotModule_SlotsResponseEvent OnJpGame, OnPigBankGame, OnStop;
    bool _IsJpGame = false, _IsPigBank = false;

    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    void JpGameFinish() { _IsJpGame = true; }
    void PigBankGameFinish() { _IsPigBank = true; }
    // developer hooks, empty in every build
    void TestJp1() {}
    void TestJp2() {}
    void TestJp3() {}
    void TestJp4() {}
    void TestPIGBANK() {}
    void HackerClick(int32_t) {}
    void HackerBoolClick(int32_t) {}
    void JpPosToResponse(std::shared_ptr<SlotModule_SlotsResponse>) {}
    void DeBugHacker() {}

  private:
    platform::Routine StepRoutine(std::shared_ptr<SlotModule_SlotsResponse> response);
    platform::Coroutine step_;
};

class DeduzuRE_BonusCoinSymbol : public platform::Component {
  public:
    int32_t index = 0;
    int32_t _SelectItem = 0;
    IntEvent OnClick;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Animator> animator;

    void ClickCoin() { OnClick.Invoke(index); }
    int32_t Index() const { return index; }
    void Index(int32_t v) { index = v; }
    int32_t SelectItem() const { return _SelectItem; }
    void SelectItem(int32_t v) { _SelectItem = v; }

  protected:
    void Awake() override;
};

class DeduzuRE_BonusGamePlayer : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> JpInfo;
    float _SparyAfterDelayTime = 1, _SelectDelayTime = 1, _FinishDelayTime = 1;
    std::shared_ptr<platform::AudioClip> _Audio;
    platform::Ref<platform::AudioSource> _audioSource;
    bool HasTransitionEffect = false;
    Event<> OnStart, OnSelect, OnTimer, OnStop;
    IntEvent OnScore;
    DoubleEvent OnScorePlayer;
    int32_t _clickIndex = 99;
    std::vector<platform::Ref<DeduzuRE_BonusCoinSymbol>> _BonusCoinSymbols;
    std::vector<platform::Ref<DeduzuRE_JpInfomation>> _JpInfomation;
    std::vector<int32_t> _JpWinArr;
    int32_t _scoreJpKind = 0;
    double _jpWin = 0;
    platform::Ref<platform::Animator> BGAnimator;
    bool IsClick = true, CheckFinish = false, IsFinish = false, _TransitionEffectStop = false, _IsSprayFinish = false;
    int32_t indexPos = 0;
    std::vector<int32_t> clickList, JpIndexes, JpListenIndex;
    platform::Json SpinData_ = platform::Json::object();
    std::function<int32_t(int32_t)> _draw;  // a uniform draw in [0, n); a test sets its own

    void SpinData(const platform::Json& data);
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    int32_t ClickIndex() const { return _clickIndex; }
    void ClickIndex(int32_t value);
    // A coin number not picked in this bonus; −1 when every coin was picked.
    int32_t RandomCoin();
    void PickRandomCoin() {
        const int32_t c = RandomCoin();
        if (c >= 0) ClickIndex(c);
    }
    void SprayFinish() { _IsSprayFinish = true; }
    void StopHasTransitionEffect() { _TransitionEffectStop = true; }
    void JpResetState();
    void JpStateLight();
    void CheckAniSpray();
    void TestPlay();
    int32_t ScoreJpKind() const { return _scoreJpKind; }
    void ScoreJpKind(int32_t v) { _scoreJpKind = v; }
    double JpWin() const { return _jpWin; }
    void JpWin(double v) { _jpWin = v; }
    const std::vector<int32_t>& JpWinArr() const { return _JpWinArr; }
    void JpWinArr(std::vector<int32_t> v) { _JpWinArr = std::move(v); }
    bool Running() const { return start_.isRunning() || win_.isRunning() || finish_.isRunning(); }

    // The kinds revealed so far, grouped by first appearance: a kind seen twice to listen for, or the
    // first kind seen three times (the won kind); the scan of step E.
    struct KindCount {
        std::vector<int32_t> listen;  // kinds reaching two, not listened for yet, in order
        int32_t won = 0;              // the first kind reaching three; 0 when none
    };
    static KindCount CountKinds(const std::vector<int32_t>& revealed, const std::vector<int32_t>& listening);

  protected:
    void Awake() override;

  private:
    void Init();
    void ShowCoins(bool shown, bool interactable);
    void Listen(int32_t key);
    platform::Routine StartRoutine();
    platform::Routine SelectDelay();
    platform::Routine WinRoutine(int32_t key);
    platform::Routine FinishRoutine();
    platform::Coroutine start_, select_, win_, finish_;
};

class DeduzuRE_BonusScorePlayer : public platform::Component {
  public:
    enum class DeduzuRE_BonusType : int32_t { None = 0, Jp = 1, PigBank = 2 };
    bool HasBasicEffect = true;
    platform::Ref<platform::Transform> _effectRoot;
    std::vector<std::string> Titles;
    std::string effectName;
    int32_t _PigKind = 0;
    DeduzuRE_BonusType _IsGameType = DeduzuRE_BonusType::None;
    std::vector<std::shared_ptr<platform::AudioClip>> audios;
    AudioClipEvent OnAudio;
    Event<> OnStop;
    platform::Ref<DoubleCounter> _CountrolChip, _FreeSpinCountrolChip;
    platform::Ref<platform::Animator> _Animator;
    StringEvent _OnStringKey;
    DoubleEvent _TotalWin;
    Event<> _OnEffectStop;

    DeduzuRE_BonusScorePlayer();
    // The sound of a big win of `score` at `bet`: the index into audios, −1 for none.
    static int32_t AudioIndex(DeduzuRE_BonusType type, double score, double bet, int32_t pigKind);
    void PlayBasicEffect(double score);
    void Play(double score, const std::string& title);
    void End() { _OnEffectStop.Invoke(); }
    int32_t PigKind() const { return _PigKind; }
    void PigKind(int32_t v) { _PigKind = v; }
    Event<>& OnEffectStop() { return _OnEffectStop; }
};

// ================= the game jackpots =================

class DeduzuRE_JpInfomation : public platform::Component {
  public:
    int32_t _index = 0;
    double _JPScore = 0;
    platform::Ref<platform::Animator> animator;
    platform::Ref<DoubleCounter> _Score, _CurrentScore;
    bool _IsAvailable = false;
    platform::Ref<platform::Image> _Dark;
    platform::Ref<platform::SceneObject> _Light;

    int32_t Index() const { return _index; }
    void Index(int32_t v) { _index = v; }
    double JPScore() const { return _JPScore; }
    void JPScore(double v);
    bool IsAvailable() const { return _IsAvailable; }
    void IsAvailable(bool v) { _IsAvailable = v; }
    void BonusScore(double currentScore);
    void ClearBonusScore(double score);
    bool Frozen() const { return frozen_; }

  protected:
    void Awake() override;

  private:
    bool frozen_ = false;
};

class DeduzuRE_JackpotProxy : public MonoSingleton<DeduzuRE_JackpotProxy> {
  public:
    struct DeduzuRE_Jackpot {
        int32_t BetLevel = 0;
        int32_t Id = 0;
        double Score = 0;
        double CurrentScore = 0;
        double Default = 0;
    };
    struct DeduzuRE_JackpotMagnification {
        int32_t Key = 0;
        float Magnification = 0;
    };

    platform::Ref<DeduzuRE_BonusGamePlayer> _BonusGamePlayer;
    std::vector<platform::Ref<DeduzuRE_JpInfomation>> varuzUrudo_JpInfomations;
    std::string GameID = "1031";
    std::vector<DeduzuRE_Jackpot> VaruzUrudo_Jackpots;
    std::vector<DeduzuRE_Jackpot> VaruzUrudo_ServerJackpots;
    std::vector<DeduzuRE_Jackpot> VaruzUrudo_NextJackpots, VaruzUrudo_PreviousJackpots, VaruzUrudo_CurrentJackpots;
    std::vector<DeduzuRE_JackpotMagnification> _JPMaxMagnification;
    float _TimeInterval = 1;
    int32_t _PigKind = 0;
    float _DelayDuration = 5;
    bool IsSpinningHacker = false;
    int32_t betLevel = 0, subLevel = 0;
    float _DeltaTime = 0;
    bool IsJpInit = false;
    bool _IsApiFinish = false;
    platform::Ref<RpcRequester> _RpcRequester;
    float _ListDuration = 10;  // the jackpot-list service's period (its Duration)
    Event<> OnPauseRequest;    // a pause's list was asked for (the fresh list after a win)

    void SetJpBase();
    void SetJpInfoDefult();
    void SetJackPot(int32_t jackpotID, double score);
    void ServerJpList(const std::vector<platform::Json>& result);
    void ServerJpInitial();
    void SetServerJpScore();
    std::vector<DeduzuRE_Jackpot> GetInitializationJackpot() const;
    std::vector<DeduzuRE_Jackpot> GetNextJackpot() const;
    void SetBonusPauseScore();
    void ClearBonusScore();
    void SetJPArray();
    float TimeInterval() const { return _TimeInterval; }
    void TimeInterval(float v) { _TimeInterval = v; }
    int32_t PigKind() const { return _PigKind; }
    void PigKind(int32_t v) { _PigKind = v; }
    // The glide at `ratio` from `start` to `target`, paired by position.
    static std::vector<DeduzuRE_Jackpot> Glide(const std::vector<DeduzuRE_Jackpot>& start,
                                               const std::vector<DeduzuRE_Jackpot>& target, float ratio);
    // Reads one server list into records; a bad entry is skipped.
    std::vector<DeduzuRE_Jackpot> ReadServerList(const std::vector<platform::Json>& result) const;
    // Freezes the displays of the pause for the records of the current bet level (reversed, below subLevel).
    void Freeze(std::vector<DeduzuRE_Jackpot> work);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    DeduzuRE_JpInfomation* DisplayOf(int32_t index) const;
    platform::Routine GlideTimer();
    platform::Routine GrowRoutine();
    platform::Routine PauseRoutine();
    platform::Coroutine glide_, grow_, pause_;
};

// The panel that stops the game clock while it is shown; its drop-down list resets without its listeners.
class DeduzuRE_SpecialJPPanel : public platform::Component {
  public:
    platform::Ref<platform::Dropdown> _dropdown;  // found among the children
    IntEvent _OnToggle;                           // the drop-down's choice, to the scene's listeners
    // The listeners the scene stored with `event` are switched off, and back on.
    static void Mute(IntEvent& event) { event.MutePersistentListeners(); }
    static void Unmute(IntEvent& event) { event.UnmutePersistentListeners(); }
    void InitToggle();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// ================= reel hints and the out-frame scatter =================

class DeduzuRE_HintEffectPlayer : public platform::Component {
  public:
    platform::Ref<SpinPlayer> _SpinPlayer;
    platform::Ref<platform::Transform> _EffectRoot, _HintEffectRoot;
    std::string _effectName, _FlyCoinEffectName;
    SlotModule_SymbolRank _SymbolRank = SlotModule_SymbolRank::Zero;
    SlotModule_SymbolRank _PigBankSymbolRank = SlotModule_SymbolRank::Zero;
    float _getCoinDelayTime = 0;
    Event<> OnStart, OnSpecialEffect, OnSpecialEffectStop, _PigBankHint;
    int32_t _ReelSymbolCount = 0;

    void PlayAllHintEffect(int32_t orderIndex) { PlayScatterHintEffect(orderIndex); }
    void PlayScatterHintEffect(int32_t orderIndex);
    void PlayPigBankHintEffect();
    // The reels of a reel-major window whose cells carry the attachment `rank` (each reel counted once).
    static int32_t PigBankReels(const std::vector<SlotModule_SymbolAndAttachementRank>& window, int32_t rows,
                                SlotModule_SymbolRank rank);

  protected:
    void Start() override;

  private:
    platform::Routine HintRoutine(int32_t orderIndex);
    platform::Routine PigBankRoutine(int32_t n);
};

class DeduzuRE_NoFlawPlayer : public platform::Component {
  public:
    platform::Ref<platform::Transform> _WinRoot, _FeatureRoot;
    SlotModule_SymbolRank _rank = SlotModule_SymbolRank::ScatterA;
    std::vector<platform::Ref<SlotModule_Reel>> _Reels;
    bool isWinPlayer = false;

    void CheckHintSymbol(int32_t orderIndex);
    void CheckWinSymbol(int32_t orderIndex);
    void ChangeSymbolIndexToReelIndex(int32_t symbolIndex);
    void WinPlayerToReelIndex();
    // The reels a feature win's positions lie on, in ascending position order (repeats kept).
    static std::vector<int32_t> WinReels(std::vector<int32_t> positions, int32_t rows);

  private:
    std::vector<int32_t> RowsOf(int32_t orderIndex) const;
    void Show(int32_t orderIndex, const std::vector<int32_t>& rows, bool shown);
    platform::Routine HintRoutine(int32_t orderIndex);
    platform::Routine WinRoutine(int32_t orderIndex);
};

// ================= bet-level looks and line count =================

struct DeduzuRESprite {
    std::shared_ptr<platform::Sprite> normal, dark, roll;
    std::string hitEffect, winEffect;
};
struct DeduzuRERankTexture {
    SlotModule_SymbolRank rank{};
    DeduzuRESprite original, change;
    platform::Ref<platform::Image> Normal, Gold;
};

class DeduzuRE_RankChangeTexture : public MonoSingleton<DeduzuRE_RankChangeTexture> {
  public:
    struct RoomPayTable {
        int32_t roomID = 0;
        std::shared_ptr<platform::Sprite> roomPayTable;
    };
    // the machine's symbol looks, shared with the machine
    std::shared_ptr<SlotModule_SlotsMachineParameter> slotsMachineParameter;
    platform::Ref<platform::SceneObject> JpInfo;
    std::vector<DeduzuRERankTexture> VaruzUrudoRankTexture;
    std::vector<platform::Ref<DeduzuRE_JpInfomation>> varuzUrudo_JpInfomations;
    std::vector<RoomPayTable> zuduzUzevoPayTable;
    int32_t changeSpriteIndex = 0;
    BoolEvent _HackerOpen, _HackerClose;
    std::vector<platform::Ref<platform::Image>> JPinfoImages;

    void Initial();
    void ChangeBetAndSprite(int32_t SubBetLevel);
    void HackerOpen(bool check);
    void SetRankSprite();
    void SetPayTable() {}

  protected:
    void Awake() override;
};

struct DeduzuRE_Customize {
    int32_t SubBetLevel = 0;
    int32_t BetLine = 0;
};

class DeduzuRE_RandEngineCustomize : public platform::Component {
  public:
    std::vector<DeduzuRE_Customize> varuzUrudo_Customize;
    // Sets the local engine's line count for the player's sub-bet level; false when nothing changed.
    bool SetMaxLineNum();
};

}  // namespace SlotModule

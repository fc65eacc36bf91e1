// The components of DerarAdido (game 9709): a big reel that spins one big symbol over the whole reels a
// result marks with Symbol_Expand, gold reels named per reel in "sp" "pos" (a strip change before the
// spin, a symbol change after the pays), a special game of three or more neighbouring gold reels that
// lands the gold win ("sp" "win") on digit reels one digit after another, and the lights of the sub-bet
// level.
//
//   reels stop → DerarAdidoRowPlayer (the big reel over the marked reels) → pays →
//   DerarAdidoSpecialPlayer.PayResultAfterPlay → Play (x3/x4 frame and the normal game, or the all-gold
//   game: DerarAdidoSpecialGamePlayer adds the gold win to the spin's total once) → the prize check
//
// Amounts are 64-bit or double; every wait of a routine ends after kDerarAdidoMaxWait seconds (logged).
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
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
// Names are enough here, because the members below hold these types through Ref, shared_ptr or raw
// pointers. A source file that calls into them has to include their full headers itself.
class Animator;
class AudioClip;
class AudioSource;
class Image;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace platform
class Effect;
class SlotModule_Reel;
class SpinPlayer;

namespace SlotModule {

class GiveSymbolChangePlayer;

// Being inline constexpr, the limit is one shared constant for all source files that include this
// header, so a change here moves every wait that uses it.
inline constexpr float kDerarAdidoMaxWait = 30.0f;

// ================= the big reel =================

struct VadideZavidorarBigRankData {
    std::shared_ptr<platform::Sprite> sprite;
    SlotModule_SymbolRank rank{};
};
// One step of the big strip: a picture together with a strip position, handed back by
// CallGetNextRoll.
struct VadideZavidorarBigReelData {
    std::shared_ptr<platform::Sprite> sprite;
    int32_t reelStartPos = 0;
};

class DerarAdidoBigReelSlotMachine : public platform::Component {
  public:
    platform::Ref<platform::Animator> _animator;
    SlotModule_SymbolRank _finalRank = SlotModule_SymbolRank::Zero;
    // The cell flag that marks a reel for the big symbol. Under the WholeReels rule every cell of
    // the reel must carry it: with three rows, cells 3, 4 and 5 are reel 1, and if cell 5 lacks
    // the flag, reel 1 is left out.
    Scheme _schemeType = Scheme::Symbol_Expand;
    std::vector<VadideZavidorarBigRankData> allBigSprites;
    std::vector<platform::Ref<platform::Image>> images;
    std::vector<std::shared_ptr<platform::Sprite>> reelInfos;
    // A plain number beside the strip vector. The language does not tie it to reelInfos.size(), so
    // code that replaces the strip has to keep both in step.
    int32_t reelInfoCount = 0;
    std::vector<std::shared_ptr<platform::AudioClip>> _audios;
    platform::Ref<platform::AudioSource> audioSource;
    Event<> _OnLoopUpdate, _OnLoopStop, _OnSpinStop, _OnIK;
    int32_t _ReelStartPos = 0;
    // Raised by SetStopped, which sets this flag and fires no event. _InteranlOnSpinStop is the
    // other half: it fires _OnSpinStop and leaves the flag alone, so code that needs both has to
    // call both.
    bool _isStop = false;
    int32_t _ReelSymbolCount = 0;
    int32_t audioIndex = 0, audioPlayIndex = 0, playLimitCount = 0;
    std::vector<std::shared_ptr<platform::Sprite>> _NewBackSymbols;

    int32_t ReelStartPos() const { return _ReelStartPos; }
    void ReelStartPos(int32_t v) { _ReelStartPos = v; }
    bool IsStop() const { return _isStop; }
    int32_t ReelSymbolCount() const { return _ReelSymbolCount; }
    void ReelSymbolCount(int32_t v) { _ReelSymbolCount = v; }
    // Getter and setter share one name here and in the pairs below. A call without arguments reads
    // and a call with an argument writes, so a forgotten argument still compiles and merely reads.
    std::shared_ptr<platform::Sprite> FinalSymbols() const;
    void FinalSymbols(std::shared_ptr<platform::Sprite> s);
    std::shared_ptr<platform::Sprite> FrontSymbols() const;
    void FrontSymbols(std::shared_ptr<platform::Sprite> s);
    // Hands out the Image component itself, where the accessors around it deal in sprites. The raw
    // pointer carries no ownership, so do not keep it beyond the reel's life.
    platform::Image* BackSymbols() const;
    std::vector<std::shared_ptr<platform::Sprite>> BigReelSymbols() const;
    void BigReelSymbols(const std::vector<std::shared_ptr<platform::Sprite>>& s);
    std::shared_ptr<platform::Sprite> SpriteOf(SlotModule_SymbolRank rank) const;

    DerarAdidoBigReelSlotMachine();
    void InitReel();
    void StartSpin();
    void StopSpin();
    void TurnSymbol(int32_t index);
    // The method is const and cannot move _ReelStartPos. The position comes back in the result's
    // reelStartPos, and a caller that wants the strip to advance has to store it through
    // ReelStartPos(v).
    VadideZavidorarBigReelData CallGetNextRoll(int32_t startpos, int32_t maxrange) const;
    void _InternalOnLoopStop();
    void _InteranlOnSpinStop() { _OnSpinStop.Invoke(); }
    // Whether a clip plays at this call (advances the counters).
    bool PlayAudio();
    void IKAudio() { _OnIK.Invoke(); }
    void SetStopped() { _isStop = true; }
    // The reels whose N cells all carry `flag` in a reel-major scheme.
    static std::vector<int32_t> WholeReels(const std::vector<Scheme>& scheme, int32_t rows, Scheme flag);
};

// Driven by the animator, which calls the three hooks as the state is entered, updated and left.
// The reel's turning therefore follows the animation and its speed, not a timer of its own.
class DerarAdidoBigState : public platform::StateMachineBehaviour {
  public:
    int32_t _Turn = 0;
    // The hooks receive just the animator, so this reference is the state's way to the reel it
    // turns. It can be empty, which the hooks have to allow for.
    platform::Ref<DerarAdidoBigReelSlotMachine> _vadideZavidorarBigReelSlotMachine;
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
};

class DerarAdidoRowPlayer : public platform::Component {
  public:
    platform::Ref<SpinPlayer> _spinPlayer;
    Scheme _schemeType = Scheme::Symbol_Expand;
    bool isStopAllReeltoBigReel = false;
    float _stopBigReelDelaySecond = 0;
    float _rollSecond = 0;
    std::string _bigFrameEffectName, _bigReelEffectName;
    platform::Ref<platform::Transform> _effectRoot, _effectReelRoot;
    IntEvent StopOutFrameReel;
    SlotModule_SlotsResponseEvent OnStart, OnStop, OnPass, OnBigStop;
    std::vector<platform::Ref<SlotModule_Reel>> expandReels;
    platform::Ref<Effect> _effectReel;
    bool isStop = false;

    const std::vector<platform::Ref<SlotModule_Reel>>& ExpandReels() const { return expandReels; }
    Effect* EffectReel() const { return _effectReel.get(); }
    // No member stores the big reel, so it is looked up at each call. Take the pointer afresh
    // after a wait instead of keeping it.
    DerarAdidoBigReelSlotMachine* BigReel() const;

    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    // Const, so the reels found are returned and expandReels is not changed by it. The pointers do
    // not own the reels.
    std::vector<SlotModule_Reel*> GetNineCenterReel(const SlotModule_SlotsResponse& response) const;
    void StopBigReel(std::shared_ptr<SlotModule_SlotsResponse> response);
    void StopReel(const std::vector<SlotModule_Reel*>& reels);
    void ExpandReelsAudio(bool check);
    void SetSymbolTransparent();
    void StopFrameEffect();
    void EffectStop();
    void ReelNextSpin();

  private:
    // The response is taken by value on purpose: a coroutine copies its parameters into its frame,
    // so the shared pointer keeps the result alive across every wait, even when the caller lets go
    // of its own.
    platform::Routine PlayRoutine(std::shared_ptr<SlotModule_SlotsResponse> response);
    platform::Routine _StopBigReel(std::shared_ptr<SlotModule_SlotsResponse> response);
    // Handle of the running routine. It is what lets the player tell a spin still in progress from
    // a finished one, or stop it.
    platform::Coroutine play_;
};

struct DerarAdidoSymbolChangeData {
    SlotModule_SymbolRank SymbolRank = SlotModule_SymbolRank::Zero;
    SlotModule_SymbolRank SymbolAfterRank = SlotModule_SymbolRank::Zero;
    std::string EffectName;
};
// Pairs a rank with an event, so that the sound for a changed symbol is wired up as data and not
// chosen in code.
struct SymbolChangeClipData {
    SlotModule_SymbolRank SymbolRank = SlotModule_SymbolRank::Zero;
    Event<> rankEvent;
};

class DerarAdidoBigSymbolChangePlayer : public platform::Component {
  public:
    platform::Ref<DerarAdidoRowPlayer> _rowPlayer;
    platform::Ref<GiveSymbolChangePlayer> changePlayer;
    std::vector<DerarAdidoSymbolChangeData> changeData;
    std::vector<SymbolChangeClipData> changeClipData;
    platform::Ref<platform::Transform> _effectRoot;
    SlotModule_SlotsResponseEvent OnStop, OnPass;

    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    void ClearNineSchemeList();
    void SetBigReelRank(SlotModule_SymbolRank rank);
    void PlayClip();

  private:
    // The row is a copy, not a reference into changeData. The vector may be refilled or
    // reallocated while the routine waits, and a reference would then dangle.
    platform::Routine ChangeRoutine(std::shared_ptr<SlotModule_SlotsResponse> response, DerarAdidoSymbolChangeData row);
};

class DerarAdidoBigSymbolPayResultPlayer : public platform::Component {
  public:
    std::string _BigFrameEffectName;
    platform::Ref<platform::Transform> _effectRoot;
    void Play();
    Effect* PlayEffect(platform::Transform* root);
};

// ================= the digit reels =================

class DerarAdidoTextSlotMachine : public platform::Component {
  public:
    platform::Ref<platform::Animator> _animator, _hintAnimator;
    std::vector<platform::Ref<platform::Text>> texts, _text;
    int32_t finalNumber = 0;
    std::vector<std::shared_ptr<platform::AudioClip>> _audios;
    platform::Ref<platform::AudioSource> audioSource;
    Event<> _OnLoopStart, _OnLoopUpdate, _OnLoopStop, _OnSpinStop, _OnIK;
    bool _isStop = false;
    // Number of faces on the strip, held apart from the texts themselves. Turning code must keep
    // its index inside this range.
    int32_t _ReelSymbolCount = 0;
    int32_t audioIndex = 0;
    std::vector<std::string> _NewBackSymbols;

    bool IsStop() const { return _isStop; }
    int32_t ReelSymbolCount() const { return _ReelSymbolCount; }
    std::string FinalSymbols() const;
    void FinalSymbols(const std::string& s);
    std::string FrontSymbols() const;
    void FrontSymbols(const std::string& s);
    std::vector<std::string> BigReelSymbols() const;
    void BigReelSymbols(const std::vector<std::string>& s);

    void InitReel();
    void StartSpin();
    void StopSpin();
    void TurnSymbol(int32_t index);
    void _InternalOnLoopStop();
    void _InteranlOnSpinLoopStart() { _OnLoopStart.Invoke(); }
    void _InteranlOnSpinStop() { _OnSpinStop.Invoke(); }
    void IKAudio() { _OnIK.Invoke(); }
    // The clip index played at this call.
    int32_t PlayAudio();
    void PlayStopHint();
    void SetFinSymbol(const std::string& fin);
    void SetStopped() { _isStop = true; }
};

// Same arrangement as DerarAdidoBigState, with the digit reel in place of the picture reel: the
// animator's enter, update and exit calls reach the reel through the reference below.
class DerarAdidoTextReelState : public platform::StateMachineBehaviour {
  public:
    int32_t _Turn = 0;
    platform::Ref<DerarAdidoTextSlotMachine> _vadideZavidorarTextSlotMachine;
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
};

class DerarAdidoTextSymbol : public platform::Component {
  public:
    platform::Ref<DerarAdidoTextSlotMachine> _slotMachine;
    platform::Ref<platform::Animator> _animator;
    void Play();
};

class DerarAdidoSpecialGamePlayer : public platform::Component {
  public:
    platform::Ref<platform::Animator> _animator;
    // Digits as text, most significant first when they come from Digits. The order matters because
    // the reels land one digit after another.
    std::vector<std::string> numbers;
    float _delayTime = 0, _rollTime = 0;
    bool isOtherEffect = false;
    Event<> OnOtherEffectScore;
    float _OtherEffectDelayTime = 0;
    Event<> OnOtherEffectScoreAfter;
    float _endDelayTime = 0;
    std::string _effect;  // the pool name of the digit reel template
    platform::Ref<platform::Transform> root;
    Event<> OnEffectStart, OnEffectStop;
    // Carries a double, while win is a 64-bit integer. A whole amount passed from one to the other
    // stays exact up to 2^53, that is 9007199254740992; above that, neighbouring amounts can
    // merge.
    DoubleEvent _OnScore;
    int64_t win = 0;
    bool isClick = false, isPlay = false, isStop = false;
    std::vector<platform::Ref<platform::SceneObject>> objlist;
    // Raised from outside through StopOtherEffect, which does nothing else. A routine waiting for
    // the other effect has to poll it, and it must be lowered before the next game, or that wait
    // would end at once.
    bool isOtherEffectStop = false;
    IntEvent OnDigit;  // a digit has landed (its value)

    int64_t Win() const { return win; }
    void Win(int64_t v) { win = v; }
    bool IsClick() const { return isClick; }
    // Defined out of line, unlike the setters for isPlay and isStop, which are plain assignments.
    // Go through this setter and do not write isClick directly, or whatever its body does is
    // skipped.
    void IsClick(bool v);
    bool IsPlay() const { return isPlay; }
    void IsPlay(bool v) { isPlay = v; }
    bool IsStop() const { return isStop; }
    void IsStop(bool v) { isStop = v; }

    void PlaySpGame();
    void StopAllObject();
    void StopOtherEffect() { isOtherEffectStop = true; }

  private:
    platform::Routine GameRoutine();
    // Handle of the running game, kept so that a second start can be told from the first.
    platform::Coroutine game_;
};

// ================= gold reels, the special game and the bet lights =================

class DerarAdidoSpecialPlayer : public MonoSingleton<DerarAdidoSpecialPlayer> {
  public:
    float _delayTime = 0;
    std::string _effectName;
    platform::Ref<platform::Transform> _effectRoot;
    SlotModule_SlotsResponseEvent OnWindowSymbolChange;
    IntEvent OnReelIndex;
    SlotModule_SlotsResponseEvent OnDataStop, OnSpinStop, OnSpinPass, OnPayResultStop, OnPayResultPass;
    std::string _frameeX3ffectName, _frameeX4ffectName;
    float _loopTime = 0, _X5DelayTime = 0;
    std::vector<std::shared_ptr<platform::AudioClip>> _audios;
    platform::Ref<platform::AudioSource> _source;
    platform::Ref<platform::Transform> _frameeffectRoot;
    platform::Ref<platform::SceneObject> _NormalObj, _SpObj;
    SlotModule_SlotsResponseEvent OnNormalStart, OnSpStart, OnSpStop, OnSpPass;
    // Three states: unset means no gold data was read, an empty list means data that names no
    // reel, and a filled list names the gold reels. Test the optional before using its content.
    std::optional<std::vector<int32_t>> goldPos;
    int64_t goldWin = 0;
    // The win split for the digit reels: a goldWin of 1250 gives "1", "2", "5", "0", and a win of
    // 0 gives an empty list. It has to be rebuilt whenever goldWin changes.
    std::vector<std::string> _goldWinSub;
    std::vector<platform::Ref<SlotModule_Reel>> reels;
    bool isEffectStop = false, isAllPlay = false;
    IntEvent OnFrame;  // the frame shown: 3 or 4

    const std::optional<std::vector<int32_t>>& GoldPos() const { return goldPos; }
    int64_t GoldWin() const { return goldWin; }
    const std::vector<std::string>& GoldWinSub() const { return _goldWinSub; }
    bool IsAllPlay() const { return isAllPlay; }
    void IsAllPlay(bool v) { isAllPlay = v; }

    void ResponseData(std::shared_ptr<SlotModule_SlotsResponse> response);
    // The gold data of the current entry (ResponseData without its event).
    void ReadData(std::shared_ptr<SlotModule_SlotsResponse> response);
    void Dispose();
    void SpinBeforePlay(std::shared_ptr<SlotModule_SlotsResponse> response);
    void ChangeReelInfo(int32_t index);
    void PayResultAfterPlay(std::shared_ptr<SlotModule_SlotsResponse> response);
    // Passes the response on to listeners and changes no symbol itself. ChangeWindowsSymbol is the
    // separate call that works on the reel named by orderIndex.
    void SymbolChange(std::shared_ptr<SlotModule_SlotsResponse> response) { OnWindowSymbolChange.Invoke(response); }
    void ChangeWindowsSymbol(const std::shared_ptr<SlotModule_SlotsResponse>& response, int32_t orderIndex);
    void StopGoldReelEffect();
    static int32_t CheckGoldReel(const std::vector<int32_t>& goldArr);
    static std::vector<int32_t> CheckGoldReels(const std::vector<int32_t>& goldArr);
    // Takes the list by non-const reference and returns a reference, so a temporary cannot be
    // passed and the caller's own list may be altered. Pass a copy of goldPos if the original has
    // to survive.
    static std::vector<int32_t>& IsContinuouGold(std::vector<int32_t>& list);
    bool CheckPos() const;
    bool CheckX3() const;
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    // Sets the flag and returns. A routine that waits for the effect's end sees it at its next
    // check, so the rest of that routine does not run inside this call.
    void EffectStop() { isEffectStop = true; }
    void PlayAudiosFrame(bool check);
    void Test3();
    void Test5();
    // The decimal digits of a win, most significant first (empty below 1).
    static std::vector<std::string> Digits(int64_t win);
    // The entry the gold steps run on.
    static int32_t GoldEntry(const SlotModule_SlotsResponse& response);
    static bool IsFeatureGame(const SlotModule_SlotsResponse& response);

  private:
    void ReadWin(const SlotSpDictionary& sp);
    platform::Routine _SpinBeforePlay(std::shared_ptr<SlotModule_SlotsResponse> response);
    platform::Routine _PayResultAfterPlay(std::shared_ptr<SlotModule_SlotsResponse> response, bool isFeatureGame);
    platform::Routine _AllSpecialGame(std::shared_ptr<SlotModule_SlotsResponse> response);
    // Takes a Ref where RunDigits takes a raw pointer. The Ref can be tested again after a wait,
    // in case the game object went away meanwhile.
    platform::Routine TestEnd(platform::Ref<DerarAdidoSpecialGamePlayer> game);
    platform::Routine _NormalSpecialGame(std::shared_ptr<SlotModule_SlotsResponse> response);
    platform::Routine FrameRoutine();
    // The frame copies the pointer, not the object, so the holder has to exist for as long as the
    // routine uses it.
    platform::Routine RunDigits(platform::SceneObject* holder);
};

class DerarAdidoGoldReelController : public platform::Component {
  public:
    platform::Ref<SpinPlayer> spinPlayer;
    std::vector<platform::Ref<platform::Animator>> _goldAnis;
    // Unset and empty are different here too: unset means there is nothing to go by yet, so check
    // for a value before searching for a reel index.
    std::optional<std::vector<int32_t>> showIndexs;

    const std::optional<std::vector<int32_t>>& ShowIndexs() const { return showIndexs; }
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    void StartSpin(int32_t orderIndex);
    void StopSpin(int32_t orderIndex);

  private:
    bool Shows(int32_t orderIndex) const;
};

class DerarAdidoBetController : public platform::Component {
  public:
    std::vector<platform::Ref<platform::SceneObject>> lights;
    Event<> OnChange;
    std::vector<platform::Ref<platform::SceneObject>> lightList;
    int32_t betLevel = 0, childLevel = 0;
    bool changeBetLevel = false;
    // Indexed by bet level, so a level has to be checked against the size before it is used to
    // read the number of sub-bets.
    std::vector<int32_t> _subBets;  // sub-bets per bet level (the pay table's)

    int32_t BetLevel() const { return betLevel; }
    // Defined out of line because a new level concerns more than the number. Assigning betLevel
    // directly bypasses that work and can leave childLevel and the lights on the old level.
    void BetLevel(int32_t v);
    int32_t ChildLevel() const { return childLevel; }
    void ChildLevel(int32_t v);
    void Init(bool isShow);
    void Initialized();
    void SetLight();
    void SetChildLevel();
    void LightEffect(int32_t reelIndex);

  protected:
    // Called by the engine, not by other components, hence protected.
    void Start() override;
};

}  // namespace SlotModule

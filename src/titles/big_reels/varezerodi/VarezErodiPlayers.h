// VarezErodi: a slot of one reel per window cell (reel-major), with a combo level per bet, the combo party
// (Symbol_Change cells framed while the reels still spin), the crown respin party and the multi-kind-of-kind
// party over several result entries, a big reel of its own strips, the crown award, the win multiplier and
// the pay-table plates of the background.
//
//   VarezErodi_SpDataParameter            the entry's "sp" values, the combo lists per bet (kept per player)
//   VarezErodi_BigReelPlayer / _Reel      the big reel walking its own strips; VarezErodi_ReelState drives it
//   VarezErodi_SpecialPlayCheck           which party an entry starts or continues; the crown cell frames
//   VarezErodi_SpecialPlayerStopCheckPlayer  closes a party at its last entry
//   VarezErodi_ComboPartyPlayer           the combo party
//   VarezErodi_CrownWinEffectPlayer       the crown award; _CrownWinScoreSetPlayer its amount
//   VarezErodi_WinMultiEffectPlayer       the win multiplier
//   RoyalFurit_BackgroundController       the plates of the background's pay table
#pragma once

#include <cstdint>
#include <map>
#include <memory>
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
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Animator;
class AudioClip;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace platform
class Effect;
class SlotModule_Reel;
class SpinPlayer;

struct BetComboIndexData {
    double _CurrentBet = 0;
    int32_t _ComboIndex = 0;
};

class VarezErodi_SpDataParameter : public MonoSingleton<VarezErodi_SpDataParameter> {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    std::string SaveDataGameId;
    std::vector<SlotModule::SlotModule_LinePayResult> _CurrentLinePayResult;
    bool _HasLinePayResult = false;
    SlotModule::PRIZE_DATA_ST _PRIZE_DATA_ST;
    platform::Ref<platform::Animator> _ComboAnimator;
    std::vector<BetComboIndexData> _BetComboIndexList;
    double _SpecialBigAwardMulti = 0, _SpecialMidAwardMulti = 0, _SpecialMinAwardMulti = 0;
    std::vector<platform::Ref<platform::Image>> _LineWinImage;
    DoubleEvent _SpecialBigAward, _SpecialMidAward, _SpecialMinAward;
    Event<> _OnComboMax;
    IntEvent _OnComboSet;

    bool ComboParty() const { return _ComboParty; }
    void ComboParty(bool v) { _ComboParty = v; }
    bool MultiKindOfKindParty() const { return _MultiKindOfKindParty; }
    void MultiKindOfKindParty(bool v) { _MultiKindOfKindParty = v; }
    bool CrownParty() const { return _CrownParty; }
    void CrownParty(bool v) { _CrownParty = v; }
    int32_t Add_combo_count() const { return _Add_combo_count; }
    int32_t All_plate_count() const { return _All_plate_count; }
    int32_t Game_jp_times() const { return _Game_jp_times; }
    int32_t Game_jp_type() const { return _Game_jp_type; }
    int64_t Game_jp_win() const { return _Game_jp_win; }
    int32_t Multi() const { return _Multi; }
    int32_t BetCashIndex() const { return _BetCashIndex; }
    const std::vector<int32_t>& CurrentComboTimes() const { return _CurrentComboTimes; }
    const std::vector<int32_t>& NextComboTimes() const { return _NextComboTimes; }
    const std::vector<std::vector<int32_t>>& NextComboTimesList() const { return _NextComboTimesList; }

    void SpDataInit(Response response);
    void ClearData();
    void DeserializeData(const std::string& json);
    void ReConnectCheck(const platform::Json& Rpcresult);
    int32_t ComboCount() const { return _ComboCount; }
    void ComboCount(int32_t value);
    void ComboCountSet();
    void CurrentComboCountCheckBeforeFinal();
    void ComboCountFinalCheck();
    void ComboCountInit(int32_t InitComboCount) { ComboCount(InitComboCount); }
    void ComboTimesSet();
    double CurrentBet();
    void CurrentBet(double bet);
    void SpecialAwardsScoreSet(double bet);
    void LineWinImageOpen(int32_t index);
    void LineWinImageClose(int32_t index);
    const std::vector<SlotModule::SlotModule_LinePayResult>* GetCurrentLinePayresult();
    const std::vector<SlotModule::SlotModule_LinePayResult>* CurrentLinePayResult() const {
        return _HasLinePayResult ? &_CurrentLinePayResult : nullptr;
    }
    static int32_t CheckLineCountType(const std::vector<int32_t>& array);
    // The reel-by-reel cell of a row-by-row one; -1 for one past what a cell number holds.
    static int32_t SymbolOrderHorizontalToVertical(int32_t CurrentIndex);
    static Effect* SpownPartyTimeEffect(const std::string& EffectName, platform::Transform* EffectRoot);
    void SaveData();
    void LoadData();

    // The list of one bet index ([main game, free game]); empty past the list.
    static std::vector<int32_t> ListAt(const platform::Json& lists, int32_t index);
    static bool IsMainGame();

  private:
    bool _ComboParty = false, _MultiKindOfKindParty = false, _CrownParty = false;
    int32_t _Add_combo_count = 0, _All_plate_count = 0, _Game_jp_times = 0, _Game_jp_type = 0;
    int64_t _Game_jp_win = 0;
    int32_t _Multi = 0;
    int32_t _BetCashIndex = 0;
    std::vector<int32_t> _CurrentComboTimes;
    std::vector<std::vector<int32_t>> _NextComboTimesList;
    std::vector<int32_t> _NextComboTimes;
    int32_t _ComboCount = 0;
    double _CurrentBet = -1;
};

class VarezErodi_BigReelPlayer;

class VarezErodi_Reel : public platform::Component {
  public:
    int32_t _OrderIndex = 0;
    bool _IsSpin = false, _IsKeep = false;
    int32_t _ReelSymbolCount = 0, _ReelIndex = 0, _ReelMode = 0, _ReelStartPos = 0, _ReelMaxRange = 0;
    IntEvent _OnFirstSpinStart, _OnSpinStart;
    Event<> _OnSpinStop;
    IntEvent _OnFeatureEvent, _OnLoopStart, _OnLoopStop, _OnStartStop;
    Event<int32_t, int32_t, int32_t, int32_t> _OnTurnSymbol;
    platform::Ref<platform::Animator> _Animator;
    platform::Ref<platform::Image> _NewBackSymbols;
    std::vector<platform::Ref<platform::Image>> _Images;
    bool _BigReelIsRolling = false;
    platform::Ref<VarezErodi_BigReelPlayer> _Player;

    void Awake() override;
    platform::Image* TopSymbol() const { return ImageAt(0); }
    platform::Image* FinalSymbols() const { return ImageAt(1); }
    platform::Image* WindoiwTopSymbol() const { return ImageAt(_ReelSymbolCount + 1); }
    platform::Image* BottonSymbol() const { return ImageAt(static_cast<int32_t>(_Images.size()) - 1); }
    platform::Image* FrontSymbols() const { return ImageAt(static_cast<int32_t>(_Images.size()) - 1 - _ReelSymbolCount); }
    platform::Image* BackSymbols() const { return ImageAt(static_cast<int32_t>(_Images.size()) - 2 - _ReelSymbolCount); }

    SlotModule::SlotModule_ReelData CallGetNextRoll(int32_t index, int32_t mode, int32_t startpos, int32_t maxrange) const;
    void ChangeBigRank();
    void _InteranlOnSpinStop();
    void _InternalOnSpinStart() { _OnSpinStart.Invoke(_OrderIndex); }
    void _InternalOnLoopStart() { _OnLoopStart.Invoke(_OrderIndex); }
    void _InternalOnLoopStop() { _OnLoopStop.Invoke(_OrderIndex); }
    void StopSpinOutFrame() { _OnStartStop.Invoke(_OrderIndex); }
    void SymbolRolling(bool isRolling) { _BigReelIsRolling = isRolling; }

  private:
    platform::Image* ImageAt(int32_t i) const;
};

// The state callback of the big reel's state machine: one strip step per completed loop cycle.
class VarezErodi_ReelState : public platform::StateMachineBehaviour {
  public:
    int32_t _Turn = 0;
    platform::Ref<VarezErodi_Reel> _SlotModule_Reel;
    platform::Ref<VarezErodi_BigReelPlayer> _BigReelPlayer;

    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    // The whole cycles of a normalized time; an infinite time counts as the lowest integer.
    static int32_t Cycles(float normalizedTime);
};

class VarezErodi_BigReelPlayer : public MonoSingleton<VarezErodi_BigReelPlayer> {
  public:
    Event<> _BigReelStartSpin, _NoKindOfKindParty, _BigReelStopSpin;
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> BigReelSlotMachineParameter;
    platform::Ref<VarezErodi_Reel> BigSlotModule_Reel;
    platform::Ref<SlotModule_Reel> OriginalSlotModule_Reel;
    platform::Ref<SpinPlayer> _SpinPlayer;  // not read by the operations
    float _SpinSpeed = 0, _LoopDuration = 0, _SpinStopAfterDuration = 0;
    platform::Ref<platform::Animator> _Animator;
    int32_t Index = 0, Mode = 0, StartPos = 0, MaxRange = 0;

    void Start() override;
    void Update() override;
    void _StartSpin();
    void InitReelParameter(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
    void ClearData() { StartPos = MaxRange = Index = Mode = 0; }
    void CheckKindOfKindPlay();
    bool IsSpin() const { return _IsSpin; }
    std::shared_ptr<platform::Sprite> SpriteOf(SlotModule::SlotModule_SymbolRank rank) const;
    // The stop key of tester builds (key A).
    void StopKey();

  private:
    platform::Routine StartSpin();
    platform::Coroutine _routine;
    bool _IsSpin = false;
};

class VarezErodi_SpecialPlayCheck : public MonoSingleton<VarezErodi_SpecialPlayCheck> {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    bool _Skip = false, _IsTipStop = false, _CanStartCrownReSpinTip = false, _CanStartMultiKindOfKindTip = false,
         _AllMultiKindOfKindPlayTip = false, _IsStartCrownReSpinSpin = false;
    std::string _PartyTimeEffect;
    platform::Ref<platform::Transform> _PartyTimeRoot;
    std::string _BigReelFrameEffectName;
    platform::Ref<platform::Transform> _BigReeoFrameRoot;
    std::string _CrownPartySymbolFrameEffect;
    platform::Ref<platform::Transform> _CrownPartySymbolFrameEffectRoot;
    float _KindOfKindPartySpinWaitForSec = 0;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnEffectStop, _OnPass, _OnPlayMultiKindOfKindTipStart,
        _OnCrownReSpinTipStart, _OnCrownReSpinStart;
    Event<> _OnPlayMultiKindOfKindProcessStart;
    SpriteEvent _OnPlayMultiKindOfKindStart;
    std::vector<SlotModule::SlotModule_FeatureGameResult> CurrentFeatureGameResult;
    int32_t Current_All_plate_count = -1, Current_Game_jp_times = -1;
    std::map<SlotModule_Reel*, platform::Ref<Effect>> FrameDictionary;
    std::vector<platform::Ref<SlotModule_Reel>> ReelList;

    bool CanStartMultiKindOfKindTip() const { return _CanStartMultiKindOfKindTip; }
    void Play(Response response);
    void CrownReSpinFeatureGameResultSL(Response response);
    void MultiKindOfKindFeatureGameResultSL(Response response);
    void CrownPartyReelFrameSet(Response response);
    void CrownPartyReelFrameDespown(int32_t ReelIndex);
    void CrownPartyReelFrameDespownAll();
    static Effect* SpownEffect(const std::string& EffectName, platform::Transform* EffectRoot);
    void DespownPartyTimeRootEffect();

  private:
    platform::Routine _PlayCrownReSpin(Response response);
    platform::Routine _PlayMultiKindOfKind(Response response);
    platform::Routine PartyTime();
    platform::Coroutine _routine;
};

// The crown party's respin of one entry: the reels whose cells the entry starts again (StartRoll) spin,
// then stop one by one on the entry's symbols (their final symbols written beforehand); each stop raises
// _OnReelStop with the reel's order, the last one's _OnStop. An entry that starts no reel stops at once.
// Every wait is bounded.
class VarezErodi_CrownReSpinReels : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    float _LoopDuration = 0.4f;      // the reels turn this long before the first stop
    float _StopSpinDuration = 0.15f;  // between two stops
    IntEvent _OnReelStop;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;
    void Play(Response response);
    bool IsPlaying() const { return _routine.isRunning(); }

  private:
    platform::Routine _Play(Response response);
    platform::Coroutine _routine;
    size_t _stopped = 0;
};

class VarezErodi_SpecialPlayerStopCheckPlayer : public platform::Component {
  public:
    SlotModule::SlotModule_SlotsResponseEvent _OnCrownReSpinStop, _OnPlayMultiKindOfKindStop, _OnStop, _OnPass;
    void ClearData(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
};

class VarezErodi_ComboPartyPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    bool _Skip = false, _IsTipStop = false;
    platform::Ref<SpinPlayer> _SpinPlayer;
    std::string _PartyTimeEffect;
    platform::Ref<platform::Transform> _PartyTimeRoot;
    std::string _ComboSymbolFrameEffect;
    platform::Ref<platform::Transform> _ComboSymbolFrameEffectRoot;
    float ComboPartyFrameEffectWaitingDuration = 0, WaitForSecStopComboReel = 0, WaitForSecStopComboParty = 0;
    SlotModule::SlotModule_SlotsResponseEvent _OnPartyTimeStart, _OnStart, _OnStop, _OnPass;
    Event<> _OnComboSymbolFrameStart, _OnComboSymbolFrameReelStop;
    std::vector<platform::Ref<Effect>> FrameList;
    IntEvent _OnReelStopped;  // each reel the party stops, its cell reel-major

    void Play(Response response);
    platform::Routine _Stop(std::vector<SlotModule_Reel*> reels);
    platform::Routine _StopSymbolChangeReel(std::vector<SlotModule_Reel*> reels);
    void DespownFrameList();
    bool IsRunning() const { return _routine.isRunning(); }

  private:
    platform::Routine _Play(Response response);
    platform::Routine StopReels(std::vector<SlotModule_Reel*> reels, bool pause);
    platform::Coroutine _routine;
};

// A marker of the combo meter's object.
class VarezErodi_GiveCombo : public platform::Component {};

struct CrownEffectData {
    int32_t _Game_jp_type = 0;
    std::string _CrownEffectName;
    std::shared_ptr<platform::AudioClip> _Clip;
    float SpecialWinScoreTipTime = 0;
};

class VarezErodi_CrownWinEffectPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    std::vector<CrownEffectData> _CrownEffectData;
    platform::Ref<platform::Transform> CrownEffectRoot;
    bool _isSymbolImageEnable = false;
    float SpecialWinScoreTipTime = 0;
    SlotModule::SlotModule_SlotsResponseEvent _OnSymbolWinEffectStart;
    AudioClipEvent _OnSpecialWinEffectStart;
    DoubleEvent _OnSpecialWinSetScore;
    SlotModule::SlotModule_SlotsResponseEvent _OnEffectStop, _OnStop, _OnPass;

    void Play(Response response);
    static Effect* SpownEffect(const std::string& EffectName, platform::Transform* EffectRoot);
    // The award shown by the last routine is held until its entry has been paid (the pay step clears the
    // entry's score): BookAward adds it to that entry's score once; another entry, or a second call,
    // adds nothing.
    void BookAward(const Response& response);
    double PendingAward() const { return _pendingAward; }

  private:
    platform::Routine _Play(Response response);
    platform::Coroutine _routine;
    double _pendingAward = 0;
    int32_t _pendingEntry = -1;
};

class VarezErodi_CrownWinScoreSetPlayer : public platform::Component {
  public:
    platform::Ref<platform::Text> _ScoreText;
    LongEvent _OnValue;  // the award, 64-bit
    void EffectStart();
};

struct MultiNumIndex {
    int32_t _MultiNum = 0;
    platform::Ref<platform::Animator> MultiAnimator;
    std::shared_ptr<Event<>> _OnStart = std::make_shared<Event<>>();
};

class VarezErodi_WinMultiEffectPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    platform::Ref<platform::Transform> WinMultiEffectRoot;
    std::vector<MultiNumIndex> _MultiNumIndex;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    bool IsMultiEffectStop = false;

    void Play(Response response);
    void IsMultiEffectStopState(bool State) { IsMultiEffectStop = State; }
    void EffectStop();

  private:
    platform::Routine _Play(Response response);
    platform::Coroutine _routine;
};

struct LineWinImageIndex {
    platform::Ref<platform::Image> _Image;
    SlotModule::SlotModule_SymbolRank _SymbolRank{};
    int32_t _SymbolIndex = 0;
    int32_t SymbolCount = 0;
};
struct KindofKindIndex {
    platform::Ref<platform::Image> _Image;
    int32_t _KindIDIndex = 0;
    int32_t _thisIndex = 0;
};
struct SpecialAwards {
    platform::Ref<platform::Image> _Image;
    int32_t SpecialIndex = 0;
};

class RoyalFurit_BackgroundController : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    std::vector<LineWinImageIndex> _LineWinImageIndex;
    std::vector<KindofKindIndex> _KindOfKindIndex;
    std::vector<SpecialAwards> _SpecialAwards;

    void LineWinImageOpen(int32_t Index) { LineWinImage(Index, true); }
    void LineWinImageClose(int32_t Index) { LineWinImage(Index, false); }
    void LinePayResultImageOpen() { LinePayResultImage(true); }
    void LinePayResultImageClose() { LinePayResultImage(false); }
    void KindOfKindImageOpen(Response response);
    void KindoOfKindImageClose(Response response);
    void SpecialAwardsImageOpen() { SpecialAwardsImage(true); }
    void SpecialAwardsImageClose() { SpecialAwardsImage(false); }

  private:
    const LineWinImageIndex* PlateOf(const SlotModule::SlotModule_LinePayResult& result) const;
    void LineWinImage(int32_t index, bool open);
    void LinePayResultImage(bool open);
    void KindOfKind(const Response& response, bool open);
    void SpecialAwardsImage(bool open);
};

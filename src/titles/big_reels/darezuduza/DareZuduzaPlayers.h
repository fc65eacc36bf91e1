// DareZuduza's spreading wilds and its locked rows.
//
//   DareZuduzaGiveWild        on a result whose scheme holds Wild_Rand (the whole value), every wild cell
//                             gets a centre effect and two chains run along its reel, a cell a step
//   DareZuduzaRowController   which cells are open at the current level (LockData entry k opens at k + 1)
//   DareZuduzaScatterAni      the main game's level step ("cur_state" -> "next_state"): the window grows or
//                             shrinks once the expansion has ended; then the spin may go on
//   DareZuduzaReconnect       the level and the main game's total win of the last roll, after the reconnect
//                             notice has closed
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"
#include "slot/flow/spin/ReelListenPlayer.h"

namespace platform {
class Animator;
class AudioSource;
class SceneObject;
class Transform;
}  // namespace platform

class DareZuduzaGiveWild : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    enum class EffectPath : int32_t { Up = 0, Down = 1 };
    struct EffectNameData {
        std::string _EffectUpName, _EffectMidName, _EffectDownName;
    };
    // The cells a wild at window index k spreads to, per path: Up the cells below it (nearest first),
    // Down those above it.
    struct Reach {
        std::vector<int32_t> up, down;
    };

    SlotModule::Scheme _SchemeType = SlotModule::Scheme::Wild_Rand;
    SlotModule::SlotModule_SymbolRank _EffectRank = SlotModule::SlotModule_SymbolRank::WildAll;
    float _DelayTime = 0;
    EffectNameData _EffectData;
    platform::Ref<platform::Transform> EffectRoot;
    float _PlaySpeed = 0.1f;
    bool _HasFrontAni = false;
    platform::Ref<platform::SceneObject> _FrontObject;
    float GiveWildDelayTime = 0;
    int32_t _MidEffectCount = 0, _OtherEffectCount = 0;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnStop, _OnChangeScatter;

    void Play(Response response);
    void ChangeWildToScatter(Response response);
    void ResetAllEffect();
    static Reach ReachOf(int32_t k, int32_t rows, int32_t columns);

  private:
    platform::Routine Spread(Response response);
};

class DareZuduzaRowController : public MonoSingleton<DareZuduzaRowController> {
  public:
    struct LockSymbbol {
        std::vector<int32_t> SymbolList;
    };
    std::vector<LockSymbbol> LockData;

    void Start() override;
    bool IsOpenRow(int32_t symbol) const;
    void SetNowOpenRow(int32_t level) { nowOpen_ = level; }
    void SetMiniFgType(bool type) { miniFg_ = type; }
    int32_t _NowOpenIndex() const { return nowOpen_; }
    bool _IsMiniFgType() const { return miniFg_; }
    // Fills the cell -> level table from LockData (done at start).
    void BuildLockTable();

  private:
    std::map<int32_t, int32_t> _DixLockData;
    int32_t nowOpen_ = 0;
    bool miniFg_ = false;
};

class DareZuduzaScatterAni : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    IntEvent _OnStart;
    Event<> _OnPlayExpendUp, _OnPlayExpendDown, _OnCanSpin, _OnCanAutoSpin, _ReconnectAniStart;
    DoubleEvent _OnSetWinText;
    bool _HaveFrontAni = false;
    platform::Ref<platform::SceneObject> _ForntAni;
    Response _Response;
    double _dMgTotalScore = 0;
    bool IsAniEnd = false;
    void _IsAniEnd(bool v) { IsAniEnd = v; }

    void SaveResponse(Response response) { _Response = std::move(response); }
    void SaveMgTotalScore();
    void SetMgTotalScore();
    void Play();
    void AniPlay(Response response);
    void CanStop();
    void ReconnectExpend(int32_t now, int32_t next);
    void ReconnectSocre(int64_t total) { _dMgTotalScore = static_cast<double>(total); }
    // "cur_state" and "next_state" of the first entry; false unless both are there.
    static bool ReadStates(const SlotModule::SlotModule_SlotsResponse& response, int32_t& cur, int32_t& next);

  private:
    platform::Routine Expend(int32_t now, int32_t next);
};

class DareZuduzaReconnect : public platform::Component {
  public:
    IntIntEvent RowState;
    LongEvent TotalScore;  // the main game's total win: 64 bits
    float MaxAlertSeconds = 30;
    void ReconnectData(const platform::Json& data);

  private:
    platform::Routine AfterAlert(int32_t cur, int32_t next, int64_t total);
};

// The main game's expansion: its start, the animation of the level (its "StateIndex"), its end.
// The main game's expansion: the window's state machine plays the level's expansion (its int "StateIndex"),
// whose animation effect ends with it.
class DareZuduzaExpendReel : public platform::Component {
  public:
    Event<> _OnExtendStart, _OnExtendEnd;
    platform::Ref<platform::Animator> _ExpendAnimator;  // with an animation effect on its object
    void Start() override;
    void PlayExtendAni(int32_t PlayAniIndex);

  private:
    platform::Routine Extend(int32_t index);
};

// The free game's level step: the same as the main game's, ending with _OnStop.
class DareZuduzaFreeGameScatterAni : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    IntEvent _OnStart;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;
    bool _HaveFrontAni = false;
    platform::Ref<platform::SceneObject> _ForntAni;
    bool IsAniEnd = false;
    void _IsAniEnd(bool v) { IsAniEnd = v; }
    void Play(Response response);

  private:
    platform::Routine AniPlay(Response response, int32_t cur, int32_t next);
};

// The free game's rows: the first `count` still shown play their opening in turn.
// The free game's expansion: each row's cover plays "out" with its sound, one after another.
class DareZuduzaFreeGameExpendReel : public platform::Component {
  public:
    struct ExpendReelData {
        platform::Ref<platform::Animator> _ExpendAnimator;  // a row's cover, with an animation effect
        platform::Ref<platform::AudioSource> _ExpendAudio;
    };
    std::vector<ExpendReelData> _ArrExpendAnimator;
    Event<> _OnExtendStart, _OnExtendEnd;
    void Start() override;
    void PlayExtendAni(int32_t count);
    void ReconnectAniPlay(int32_t now, int32_t next);

  private:
    platform::Routine Extend(int32_t count);
};

// The scatter hint of an open cell only.
class DareZuduzaPlayHint : public platform::Component {
  public:
    struct ScatterData {
        SlotModule::SlotModule_SymbolRank symbolRank{};
        int32_t ScatterCount = 0;
    };
    std::vector<ScatterData> _scatterData;
    SlotModule::ScatterHintEvent _OnHint;
    void Play(int32_t symbolIndex, SlotModule::SlotModule_SymbolRank rank);
};

// Raises _OnPlay when the framework's listen check marks a reel.
class DareZuduzaCheckListenReel : public platform::Component {
  public:
    platform::Ref<ReelListenPlayer> _ReelListenPlayer;
    Event<> _OnPlay;
    void Play(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response);
};

// The mini free game's score: OnPlay while it runs, OnPass always.
class DareZuduzaSetMiniFgScore : public platform::Component {
  public:
    SlotModule::SlotModule_SlotsResponseEvent OnPlay, OnPass;
    void Play(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response);
};

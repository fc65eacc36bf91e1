// The click-select bonus: the player opens items of a board one at a time; every pick reveals the item
// the server decided (ClickSelectData.result of BonusGameNewProxy's record) and pays its prize. Picks
// are grouped into rounds of _PerRoundTimes, and the game ends on an exit item, after
// _PerGameMaxTimes picks or once one item was revealed _FinishCollectCount times (−1 switches a rule off).
//
//   control->Init();                 // empty collection
//   control->UpdateData(result);     // after a pick is shown
//   proxy->GoNextRound();
//   control->CheckGame(response);    // _OnPlayNextRound, _OnPlaySameRound or _OnEnd after its wait
//
// ClickGameController hides the main game's window while a bonus shows and puts it back at the end;
// BonusGameFinish is the end step that waits for the transition banner; BonusGameScorePlayer relays
// scores to the scene's texts.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classic_slot/core/SlotsMachineParameter.h"
#include "classic_slot/core/SlotsResponse.h"
#include "classic_slot/core/SymbolRank.h"
#include "classic_slot/wheel/WheelResponse.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Math.h"

namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

// A kind of item a pick can reveal: the server's result number, its rank, the effect played on a picked
// item of this kind, its kind and prizes (Value: the prize, Value2: the collection prize, both multiples
// of the bet) and the image shown when revealed.
struct ItemIdentity {
    int32_t _Index = 0;
    SymbolRank _Rank = SymbolRank::Zero;
    std::string _ItemEffectName;
    Reflection _Reflection;
    std::shared_ptr<platform::Sprite> _sprite;
};

// One board position.
struct ItemObject {
    int32_t ObjId = 0;
    platform::Vector3 Pos;
    bool useContainer = false;
    std::shared_ptr<platform::Sprite> _sprite;  // the closed image
    std::string _Name;
};

// A prize effect and its weight in percent.
struct EffectKindObject {
    std::string _EffectName;
    int32_t _Rate = 0;
};

struct BonusRules {
    int32_t _PerRoundTimes = 0;
    int32_t _PerGameMaxTimes = 0;
    int32_t _FinishCollectCount = 0;
    bool _ForceOpenOtherChoice = true;
};

class ClickGameParameter {
  public:
    std::string _GameId;
    std::vector<ItemIdentity> _itemIdentity;
    std::string _effectName;
    std::vector<ItemObject> _item;
    BonusRules _rule;
    std::vector<int32_t> _itemResultCount;  // the results unopened positions may show
    std::vector<EffectKindObject> _EffectKindObj;

    // The identity whose _Index is `index`; null when none.
    const ItemIdentity* GetItemIdentity(int32_t index) const;
};

class ClickGameControl : public MonoSingleton<ClickGameControl> {
  public:
    enum class ProcessState : int32_t { PlayNewRound = 1, PlaySameRound = 2, FinishGame = 4 };

    platform::Ref<platform::Image> test;
    float _NewRoundWaitTime = 0, _SameRoundWaitTime = 0, _FinishGameWaitTime = 0;
    std::shared_ptr<const ClickGameParameter> _clickGameParameter;
    std::shared_ptr<const SymbolRankParameter> _symbolRankParameter;
    Event<> _OnInit;
    SlotsResponseEvent _OnPlayNextRound, _OnPlaySameRound, _OnEnd;
    std::map<int32_t, int32_t> _resultCollectDic;

    const std::shared_ptr<const ClickGameParameter>& ClickGameParameter() const { return _clickGameParameter; }

    void Init();
    void CheckGame(std::shared_ptr<SlotsResponse> response);
    void UpdateData(int32_t result);
    // The identity of a server result: its key's rank in the symbol-rank table, then the first identity
    // of that rank. Null when none has it.
    const ItemIdentity* GetItemIdentity(int32_t key) const;
    bool CheckMaxCollectCount() const;
    static bool IsFinishState(ProcessState state) { return state == ProcessState::FinishGame; }
    // The state CheckGame runs for pick count `k` (the record's nowGameIndex); none without a record.
    std::optional<ProcessState> NextState() const;
    void asdasdas();
    bool Waiting() const { return _Coroutine.isRunning(); }

  private:
    platform::Routine StateRoutine(ProcessState state, std::shared_ptr<SlotsResponse> response);
    platform::Coroutine _Coroutine;
};

class ClickGameController : public platform::Component {
  public:
    platform::Ref<platform::Text> _chipPoolFrameText;
    SlotsResponseEvent _OnNext, _OnFinish, _OnStartPlay;
    int32_t _PlayTime = 0;
    std::optional<std::vector<SymbolAndAttachementRank>> _symbolAndAttachementRankTemp;

    void Initialize();
    void Play(std::shared_ptr<SlotsResponse> response);
    void Play2(std::shared_ptr<SlotsResponse> response);
    void PlayEnd(std::shared_ptr<SlotsResponse> response);
    void StartPlay();

  private:
    platform::Routine PlayStep(std::shared_ptr<SlotsResponse> response);
    platform::Routine Raise(SlotsResponseEvent* event, std::shared_ptr<SlotsResponse> response, bool restore);
    platform::Coroutine _Coroutine;
};

class BonusGameFinish : public platform::Component {
  public:
    float _duration = 1.0f;
    float _stopLimit = 10.0f;  // seconds the step waits for Stop before it ends on its own (logged)
    Event<> _OnAudio;
    PlaySceneChangeEffect _OnPlayEffect;
    Event<> _OnFinish;
    bool IsStop = false;

    void Play();
    void Stop() { IsStop = true; }
    bool Playing() const { return _Coroutine.isRunning(); }

  private:
    platform::Routine FinishRoutine();
    platform::Coroutine _Coroutine;
};

class BonusGameScorePlayer : public platform::Component {
  public:
    DoubleEvent _OnBoardScoreSet, _OnGetScoreSet, _OnGetScorePlay;
    Event<> _OnGetScoreZeroPlay, _OnAniPlay;

    void BoardScoreSet(double score) { _OnBoardScoreSet.Invoke(score); }
    void GetScoreSet(double score) { _OnGetScoreSet.Invoke(score); }
    void GetScorePlay(double score) { _OnGetScorePlay.Invoke(score); }
    void GetScoreZeroPlay() { _OnGetScoreZeroPlay.Invoke(); }
    void AniPlay() { _OnAniPlay.Invoke(); }
};

// Waits until `done` holds, at most `seconds` (then logs `what` and goes on): a bonus step never hangs on
// an animation or a callback that does not come.
platform::Routine ClickBoundedWait(std::function<bool()> done, float seconds, std::string what);

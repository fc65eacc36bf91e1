// The VadavIrav pick bonus (game "1002"): three items, each with a clock. The player picks one (or one is
// picked at random); the picked clock starts at twice the rounds the server gave, the others at twice
// what they would have given, and each round lowers the picked clock by two while a prize is taken from
// the item into the current classic response; the last round is the exit. The rounds come from
// BonusGameProxy's VadavIravBonusGameData.
//
//   player->SelectIndex(2);   // the player's pick, 1 to 3
//   player->Play(response);   // _OnWinPrize per prize, _OnStop(response) at the end
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classic_slot/core/SlotsResponse.h"
#include "classic_slot/core/SymbolRank.h"
#include "classic_slot/wheel/WheelResponse.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class Effect;
class PayTableParameter;
namespace platform {
class AudioClip;
class SceneObject;
class Text;
class Transform;
}  // namespace platform

// One clock: its faces run from the highest count to the lowest; the face of a count c is
// _sprites[size - c]. The faces here are the count's text.
class VadavIravTimerController : public platform::Component {
  public:
    int32_t _startSecend = 0;
    platform::Ref<platform::Text> _image;
    std::vector<std::string> _sprites;
    int32_t _currentSec = 0;

    int32_t StartSecend() const { return _startSecend; }
    void StartSecend(int32_t v) { _startSecend = v; }
    void InitClockSprite() { Show(static_cast<int32_t>(_sprites.size()) - _startSecend); }
    void SetSelectClockTime() {
        _currentSec = static_cast<int32_t>(_sprites.size()) - _startSecend;
        Show(_currentSec);
    }
    void ReduceSomeSecned(int32_t sec) {
        _currentSec += sec;
        Show(_currentSec);
    }
    // The face index shown, kept inside the list.
    int32_t ShownFace() const { return _shown; }

  private:
    void Show(int32_t index);
    int32_t _shown = -1;
};

// A kind of item the pick can show: its rank, the effect played for it and its prize (Value: a multiple
// of the line bet).
struct VadavIravItemIdentity {
    int32_t _Index = 0;
    SymbolRank _Rank = SymbolRank::Zero;
    std::string _ItemEffectName;
    Reflection _Reflection;
};

struct AudioWithRank {
    SymbolRank Rank = SymbolRank::Zero;
    std::shared_ptr<platform::AudioClip> Audio;
};

class VadavIravWinPlayer : public platform::Component {
  public:
    std::vector<VadavIravItemIdentity> _itemIdentity;
    std::shared_ptr<const PayTableParameter> _PayTableParameter;
    int32_t _selectIndex = 0;
    int32_t _winPrizeCount = 0;
    std::string _boxAnimationName;  // the picked item's opening state; empty: no opening
    float _jackAppearWait = 0, _boxAnimationWait = 0;
    std::shared_ptr<platform::AudioClip> _boxOpenAudio;
    std::string _firstJackAnimationName;     // the character appearing on the picked item
    std::string _jackStealingAnimationName;  // the character stealing, before each prize and the exit
    std::string _finishJackAnimationName;    // played at the end; empty: none
    float _getPrizeWait = 0;
    std::vector<AudioWithRank> _audioWithRanks;
    std::vector<platform::Ref<platform::SceneObject>> _canSelecteItems;
    std::vector<platform::Ref<VadavIravTimerController>> _clocks;
    DoubleEvent _OnWinPrize;
    Event<> _OnPlay;
    Event<std::shared_ptr<platform::AudioClip>> _audioClipEvent;
    SlotsResponseEvent _OnStop;
    platform::Ref<platform::Transform> _effectRoot;  // run time: the picked item's first child
    std::vector<platform::Ref<platform::SceneObject>> _selectedItems;

    int32_t SelectIndex() const { return _selectIndex; }
    void SelectIndex(int32_t v) { _selectIndex = v; }
    int32_t WinPrizeCount() const { return _winPrizeCount; }
    void WinPrizeCount(int32_t v) { _winPrizeCount = v; }
    bool Playing() const { return _Coroutine.isRunning(); }

    void Play(std::shared_ptr<SlotsResponse> response);
    // The identity of a round's prize: the first whose value is prize / (bet / lines), else the first.
    static const VadavIravItemIdentity* PrizeIdentity(const std::vector<VadavIravItemIdentity>& identities,
                                                      double prize, double bet, int64_t lines);

    // the longest the sequence waits for one of its effects to stop (then logged, and it goes on)
    static constexpr float kVadavIravEffectWaitLimit = 8.0f;

  private:
    platform::Routine Sequence(std::shared_ptr<SlotsResponse> response);
    void PlayRankAudio(SymbolRank rank);
    // The effect `name` from the pool at zero offset under `parent`, played; `stopped` turns true when it
    // stops (at once when there is none).
    Effect* PlayEffectUnder(const std::string& name, platform::Transform* parent, std::shared_ptr<bool> stopped);
    // Waits until the effect stopped, then returns it to the pool.
    platform::Routine WaitAndDespawn(platform::Ref<Effect> effect, std::shared_ptr<bool> stopped, std::string what);
    platform::Coroutine _Coroutine;
};

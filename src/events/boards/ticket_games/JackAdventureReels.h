// JackAdventure's own inner reels: a short column of images moved by an animation state machine (start,
// a looping spin, a plain stop and the slower "listen" stop). JackAdventure_Reel swaps the sprites of its
// images once per loop so that its strip scrolls past; JackAdventure_ReelState reports the loops and the
// stops; JackAdventure_SpinPlayer spins every reel for one round and stops them on the round's symbols.
//
// The image roles of a reel of N images and a window of S symbols: image 0 the top, 1..S the final
// images, 2 and 3 the window-top images, N-4 and N-3 the back images, N-1-S..N-2 the window, N-1 the
// bottom. A reel needs at least 6 images (fewer: the roles it lacks are left out).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/boards/ticket_games/JackAdventureModel.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class Effect;
namespace platform {
class Animator;
class Image;
class Sprite;
class Transform;
}  // namespace platform

class JackAdventure_Reel : public platform::Component {
  public:
    struct JackAdventureReelData {
        JackRank rank{}, nextRank{};
        std::shared_ptr<platform::Sprite> sprite, nextSprite;
        int32_t reelStartPos = 0;
    };

    int32_t _OrderIndex = 0;
    std::vector<JackRank> _CurrentReelRank = std::vector<JackRank>(6, JackRank{});
    bool _IsSpin = false;
    bool _IsKeep = false;
    int32_t _ReelStartPos = 0;
    int32_t _ReelSymbolCount = 1;
    int32_t _ReelMode = 0;
    platform::Ref<platform::Animator> _Animator;
    std::vector<platform::Ref<platform::Image>> _Symbols;
    Event<> _OnSpinStop;
    IntEvent _OnLoopStop;
    IntEvent _OnFeatureEvent;
    std::vector<std::shared_ptr<platform::Sprite>> _NewBackSymbols;

    bool IsSpin() const { return _IsSpin; }
    void IsSpin(bool v) { _IsSpin = v; }
    bool IsKeep() const { return _IsKeep; }
    void IsKeep(bool v) { _IsKeep = v; }
    int32_t ReelStartPos() const { return _ReelStartPos; }
    void ReelStartPos(int32_t v) { _ReelStartPos = v; }
    int32_t ReelSymbolCount() const { return _ReelSymbolCount; }
    int32_t ReelMode() const { return _ReelMode; }
    void ReelMode(int32_t v) { _ReelMode = v; }

    // ---- image roles ----
    std::vector<std::shared_ptr<platform::Sprite>> TopSymbol() const { return Sprites(TopIndexes()); }
    void TopSymbol(const std::vector<std::shared_ptr<platform::Sprite>>& s) { SetSprites(TopIndexes(), s); }
    std::vector<std::shared_ptr<platform::Sprite>> FinalSymbols() const { return Sprites(FinalIndexes()); }
    void FinalSymbols(const std::vector<std::shared_ptr<platform::Sprite>>& s) { SetSprites(FinalIndexes(), s); }
    std::vector<std::shared_ptr<platform::Sprite>> WindoiwTopSymbol() const { return Sprites(WindowTopIndexes()); }
    void WindoiwTopSymbol(const std::vector<std::shared_ptr<platform::Sprite>>& s) {
        SetSprites(WindowTopIndexes(), s);
    }
    std::vector<std::shared_ptr<platform::Sprite>> BackSymbols() const { return Sprites(BackIndexes()); }
    void BackSymbols(const std::vector<std::shared_ptr<platform::Sprite>>& s) { SetSprites(BackIndexes(), s); }
    std::vector<std::shared_ptr<platform::Sprite>> FrontSymbols() const { return Sprites(FrontIndexes()); }
    void FrontSymbols(const std::vector<std::shared_ptr<platform::Sprite>>& s) { SetSprites(FrontIndexes(), s); }
    std::vector<std::shared_ptr<platform::Sprite>> BottonSymbol() const { return Sprites(BottomIndexes()); }
    void BottonSymbol(const std::vector<std::shared_ptr<platform::Sprite>>& s) { SetSprites(BottomIndexes(), s); }
    std::vector<platform::Image*> GetWindowSymbols() const;

    // ---- operations ----
    void Initialize(const std::vector<JackRank>& ranks, int32_t GetReelSymbolCount, JackRank topRank,
                    JackRank buttonRank);
    void StartSpin();
    void StopSpin();
    void ToListenStopSpin();
    void SetFinalSymbol(const std::vector<JackRank>& ranks);
    static std::shared_ptr<platform::Sprite> GetSprite(JackRank rank, const std::string& type);
    static std::vector<std::shared_ptr<platform::Sprite>> GetSprites(const std::vector<JackRank>& ranks,
                                                                     const std::string& type);
    void TurnSymbol(int32_t index);
    JackAdventureReelData CallGetNextRoll(int32_t startpos, int32_t maxrange) const;
    static int32_t GetNextStartPos(int32_t pos, int32_t arrayLength) { return pos + 1 < arrayLength ? pos + 1 : 0; }
    void _InteranlOnSpinStop();
    void _InternalOnLoopStop() { _OnLoopStop.Invoke(_OrderIndex); }

    // Finds the animator and the images (direct children, in child order).
    void FindParts();

  protected:
    void Awake() override { FindParts(); }

  private:
    std::vector<int32_t> TopIndexes() const;
    std::vector<int32_t> FinalIndexes() const;
    std::vector<int32_t> WindowTopIndexes() const;
    std::vector<int32_t> BackIndexes() const;
    std::vector<int32_t> FrontIndexes() const;
    std::vector<int32_t> BottomIndexes() const;
    std::vector<std::shared_ptr<platform::Sprite>> Sprites(const std::vector<int32_t>& at) const;
    void SetSprites(const std::vector<int32_t>& at, const std::vector<std::shared_ptr<platform::Sprite>>& sprites);
};

class JackAdventure_ReelState : public platform::StateMachineBehaviour {
  public:
    static constexpr const char* kLoopState = "JackAdventure_Reel_KeepSpin_Animation";
    static constexpr const char* kStopState = "JackAdventure_Reel_StopSpin_Animation";
    static constexpr const char* kListenStopState = "JackAdventure_Reel_ListenStopSpin_Animation";

    int32_t _Turn = 0;
    platform::Ref<JackAdventure_Reel> _JackAdventure_Reel;

    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

class JackAdventure_SpinPlayer : public platform::Component {
  public:
    float _StartSpinDuration = 0.1f;
    float _StopSpinDuration = 0.2f;
    float _SpinSpeed = 4;
    float _LoopDuration = 0.5f;
    float ReelMulti = 0.5f;
    float _ListenDuration = 1.0f;
    float _FinalDuration = 0.2f;
    bool WaitScatterHintEnd = false;
    std::string _EffectName;
    platform::Ref<platform::Transform> _EffectRoot;
    Event<> _OnStopInJack, _OnListen, _OnAllStopReel, _OnStop;
    float InitialReelSpeed = 4;
    int32_t currentRound = 0;
    std::vector<platform::Ref<JackAdventure_Reel>> _curStopReel;

    void Play(int32_t round);
    void ReelStopEvent(int32_t orderIndex);
    Effect* PlayEffect(const std::string& _effectName, platform::SceneObject* gameObject);

  private:
    platform::Routine Spin(int32_t round);
    platform::Routine StopReels(bool listen);
    platform::Routine Listen(platform::Ref<JackAdventure_Reel> reel);
};

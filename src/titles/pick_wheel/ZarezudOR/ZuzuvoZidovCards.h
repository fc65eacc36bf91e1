// The card bonus of ZarezudOR on screen, fed the step records (ZuzuvoZidovData) by the scene:
//
//   ZuzuvoZidovRoundPlayer       a round step (Result 255): the player picks a face-down card, is dealt
//                                one and, on an offer, sees the golden card and answers the offer.
//   ZuzuvoZidovSwapPlayer        a swap step (any other Result): the kept card is revealed (the golden
//                                one when Change is set) and moved to the score board.
//   ZuzuvoZidovScoreController   the board of digit positions with its arrow (the next position) and
//                                lock (the last one, opened by the card 10).
//   ZuzuvoZidovCardData          the deck: cards of each kind left, the face-down row, the wait highlight.
//   ZuzuvoZidovManSoundController the announcer's clips.
//
// Both step players listen to every record: each passes the kind it does not play. Tables indexed by a
// server value (a card, a digit) give nothing, logged, for a value past them. Every wait on the player
// or on the scene (EndWait) ends after _waitLimit seconds, logged: an untouched pick or answer is then
// the one already set (slot 0, no swap).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovData.h"

class Effect;
namespace platform {
class AudioClip;
class Image;
class Sprite;
}  // namespace platform

namespace SlotModule {

class ZuzuvoZidovRoundPlayer : public platform::Component {
  public:
    static constexpr int32_t kRoundResult = 255;

    platform::Ref<platform::SceneObject> _zuzuvoZidov;     // shown during the golden offer
    platform::Ref<platform::Transform> _zuzuvoZidovCards;  // the offer's card; the golden effect takes its place
    platform::Ref<Effect> _zuzuvoZidovEffect;              // the golden card effect on screen
    std::vector<std::string> _effectNames;                 // golden card effect per card value
    TransformEvent _OnZuzuvoZidov;
    Event<> _OnWaitCard;
    Event<> _noSelect;
    IntEvent _OnPlayerResult;
    IntEvent _OnSelectGold, _OnSelectNormal;
    ZuzuvoZidovDataEvent _OnWaitSelect;
    ZuzuvoZidovDataEvent _OnPlay, _OnStop, _OnPass;
    int32_t _selectIndex = 0;
    bool _wait = false;
    float _waitLimit = 30.0f;

    int32_t SelectIndex() const { return _selectIndex; }
    void SelectIndex(int32_t v) { _selectIndex = v; }
    void Play(const ZuzuvoZidovData& data);
    void EndWait() { _wait = false; }
    bool IsWaiting() const { return _wait; }
    void DespawnZuzuvoZidovEffect();
    void ZuzuvoZidovBack();
#ifdef GLIX_TESTER_TOOLS
    // tester builds: the round step of a golden offer (golden card 2, dealt card 1)
    void Test();
#endif

  private:
    platform::Routine RoundRoutine(ZuzuvoZidovData data);
    platform::Routine WaitEnd(const char* what);
    platform::Coroutine routine_;
};

class ZuzuvoZidovSwapPlayer : public platform::Component {
  public:
    static constexpr int32_t kLockCard = 10;

    platform::Ref<platform::Transform> _effectRoot;
    platform::Ref<Effect> _cardEffect;
    bool _change = false;
    float _showWait = 1;
    float _prepareSoundTime = 3;
    float _resultSoundWait = 0.5f;
    int32_t _selectIndex = 0;
    int32_t _playerResult = 0;
    std::vector<platform::Ref<platform::SceneObject>> _cards;  // the face-down row's slots
    std::vector<std::string> _effectNames;                     // reveal effect per card value
    Event<> _OnShow, _OnGolden, _OnPrepareSound, _OnWaitGoldenMove, _OnWaitNormalMove, _OnEffectPlay;
    IntEvent _OnPlayerResult, _OnFinalResult;
    TransformEvent _OnPlayerCardTransform;
    ZuzuvoZidovDataEvent _OnCardShowing, _OnCardShowed, _OnPlay, _OnStop, _OnPass;
    bool _wait = false;
    float _waitLimit = 30.0f;

    bool Change() const { return _change; }
    void Change(bool v) { _change = v; }
    int32_t SelectIndex() const { return _selectIndex; }
    void SelectIndex(int32_t v) { _selectIndex = v; }
    int32_t PlayerResult() const { return _playerResult; }
    void PlayerResult(int32_t v) { _playerResult = v; }
    void Play(const ZuzuvoZidovData& data);
    void EndWait() { _wait = false; }
    void DespawnCard();
    // Reconnect: hides the slots whose entry is 1.
    void InitializeCards(const std::vector<int32_t>& results);

  private:
    platform::Routine SwapRoutine(ZuzuvoZidovData data);
    platform::Routine WaitEnd(const char* what);
    platform::Routine WaitStopped(std::shared_ptr<bool> stopped);
    platform::Coroutine routine_;
};

class ZuzuvoZidovScoreController : public platform::Component {
  public:
    std::vector<std::string> _cardNames;                            // card effect per card value
    std::vector<platform::Ref<platform::Transform>> _digitObjects;  // the positions; the last is locked
    ZuzuvoZidovData _zuzuvoZidovData;
    bool _chooseZuzuvoZidov = false;
    platform::Ref<platform::SceneObject> _arrow;
    platform::Ref<platform::SceneObject> _lock;
    Event<> _OnGetZuzuvoZidov, _OnGetNormalCard, _OnEndShow;
    TransformEvent _OnScoringTransform;

    bool ChooseZuzuvoZidov() const { return _chooseZuzuvoZidov; }
    void ChooseZuzuvoZidov(bool v) { _chooseZuzuvoZidov = v; }
    void SetData(const ZuzuvoZidovData& data);
    void Show();
    // Reconnect: the card on each filled position, the arrow on the first empty one (-1).
    void ReShow(const std::vector<int32_t>& result);

  private:
    Effect* PlaceCard(int32_t card, size_t position);
    void MoveArrow(size_t position);
};

struct CardImageAndCount {
    int32_t Count = 0;
    std::shared_ptr<platform::Sprite> CardImage;
};

class ZuzuvoZidovCardData : public MonoSingleton<ZuzuvoZidovCardData> {
  public:
    platform::Ref<platform::Transform> _waitCardRoot;
    std::string _normalWaitCardEffectName;
    std::string _holdWaitCardEffectName;
    std::vector<CardImageAndCount> _cardImageAndCounts;  // per card value
    std::vector<platform::Ref<platform::Image>> _cardImages;
    SpriteEvent _OnImage;
    IntEvent _OnUseCard;
    platform::Ref<Effect> _waitEffect;

    void UseCard(int32_t index);
    void GetCardImage(int32_t index);
    void SetAllCardImage();
    void ShowNormalWaitCard(int32_t index) { ShowWaitCard(_normalWaitCardEffectName, index); }
    void ShowGoldWaitCard(int32_t index) { ShowWaitCard(_holdWaitCardEffectName, index); }
    void DespawnWaitCardEffect();
    // Reconnect: each entry up to the first -1 leaves the deck.
    void InitUsed(const std::vector<int32_t>& results);

  private:
    void ShowWaitCard(const std::string& name, int32_t index);
    bool Lower(int32_t index);
};

struct ActionSound {
    std::shared_ptr<platform::AudioClip> ActionCountAudio;
    std::shared_ptr<platform::AudioClip> ResultPromptAudio;
};

class ZuzuvoZidovManSoundController : public platform::Component {
  public:
    std::vector<ActionSound> _actionSounds;                           // per digit
    std::vector<std::shared_ptr<platform::AudioClip>> _numberSounds;  // per card value
    int32_t _digit = 0;
    ZuzuvoZidovData _zuzuvoZidovData;
    AudioClipEvent _OnAudio;

    void SetData(const ZuzuvoZidovData& data) {
        _zuzuvoZidovData = data;
        _digit = data.Digit;
    }
    void PlayActionCountSound();
    void PlayDigitPromptSound();
    void PlayResultSound(const ZuzuvoZidovData& data);
};

}  // namespace SlotModule

// Rezarezid's two-stage pick bonus. In the first stage each pick reveals a credit amount or the exit;
// when the stage ends the items not picked show what they held ("remain_win", over the enabled buttons in
// board order). In the second stage one pick reveals a multiplier and every other item plays the reveal
// its value selects. The keys show the stages won; the scene-change effect books the collected win once.
//
//   item button → Rezarezid_BonusItem::SelectObj / SelecePrize → _NextRoundResult(index)
//   → the scene asks for the step → Rezarezid_ChooseGamePlayer::PlaySelectObj / PlaySelectPrize
//   → the item's animation → _OnStop → ChooseRoundEnd / ChoosePrizeEnd at the stage's end
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/flow/SlotModule_BonusResponse.h"
#include "slot/flow/bonus/BonusGameController.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Font;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace platform

namespace SlotModule {

using RezarezidBonus = std::shared_ptr<SlotModule_BonusResponse>;

// The bonus response of the pick in play (the game state's), or null.
RezarezidBonus RezarezidCurrentBonus();

class Rezarezid_BonusItem : public platform::Component {
  public:
    int32_t _selectItemIndex = -1;
    IntEvent _NextRoundResult;
    // the scene's pick controller, whose data gives the reveal's triggers and sounds: [0] a credit
    // revealed, [1] the exit
    platform::Ref<BonusGameController> _BonusController;
    std::vector<std::string> PrizeTriggers;  // second-stage reveal of an item not picked, by its value
    bool HasEffect = false;
    Event<> _OnStop;
    bool _EffectStop = false;
    float _MaxEffectSeconds = 5.0f;  // a pick animation that never reports its end ends after this

    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::AudioSource> audio;
    platform::Ref<platform::Text> text;

    void SelectObj() { _NextRoundResult.Invoke(_selectItemIndex); }
    void SelecePrize() { _NextRoundResult.Invoke(_selectItemIndex); }
    void PlaySelect();
    void PlaySelectPrize();
    void PlayNotSelectTrigger(int64_t TriggerIndex);
    void EffectStop() { _EffectStop = true; }

  private:
    platform::Routine WaitEffect();
};

class Rezarezid_ChooseGamePlayer : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> _BonusRoot;
    std::vector<platform::Ref<platform::Button>> _ChooseButtons;
    std::vector<platform::Ref<Rezarezid_BonusItem>> _Rezarezid_BonusItems;
    std::vector<platform::Ref<platform::Animator>> _ItemAnimator;
    std::shared_ptr<platform::Font> _font, _blackfont;

    int32_t selectItemIndex() const { return _selectItemIndex; }
    void selectItemIndex(int32_t index) { _selectItemIndex = index; }

    // Collects the buttons, items and their animations under _BonusRoot in board order.
    void CollectBoard();
    void ButtonItemEnable(bool enable);
    void ChooseRoundEnd(const RezarezidBonus& response);
    void ChoosePrizeEnd(const RezarezidBonus& response);
    void AutoChooseRound();
    void PlaySelectObj();
    void PlaySelectPrize();
    void RebuildResponseInASelectedItemList(const platform::Json& record) { RebuildResponse(record, 0); }
    void RebuildResponseInBSelectedItemList(const platform::Json& record) { RebuildResponse(record, 1); }
    // False when the record has no list of that stage.
    bool RebuildResponse(const platform::Json& record, int32_t type);
    void SetRebuildItem(const std::vector<int32_t>& itemsArray);

  protected:
    void Awake() override { CollectBoard(); }

  private:
    int32_t _selectItemIndex = -1;
    Rezarezid_BonusItem* ItemAt(int32_t index) const;
};

class Rezarezid_BonusItemInit : public platform::Component {
  public:
    int32_t CurrentStage = 0;
    float _DelayTime = 0.5f;
    std::vector<platform::Ref<platform::SceneObject>> keySprite;
    IntEvent _OnTotalWin;
    DoubleEvent _OnBet;

    void Play(const RezarezidBonus& response);
    void HideKey();
    void ClearBonusGameReponse();
};

class Rezarezid_BonusKey : public platform::Component {
  public:
    std::vector<platform::Ref<platform::SceneObject>> keySprite;
    Event<> _OnStop;  // the keys were shown and the first hidden

    void showKey();
    void PlayAudio();

  private:
    platform::Routine ShowKeyRoutine(int32_t count);
};

class Rezarezid_ChangeSceneEffect : public platform::Component {
  public:
    platform::Ref<platform::Transform> _EffectRoot;
    std::vector<std::string> _changeEffectName;  // by the next scene's number; "" for none
    IntEvent _OnStart, _OnStop, _OnPass;
    std::string effectName;
    int32_t NextSceneId = 0;
    int64_t _CurrentTotalWin = 0;
    float _MaxEffectSeconds = 5.0f;  // an effect that never ends lets the change go on after this

    // Sums held at the end of 64 bits: two large wins of answers make no overflow.
    void AddScore(int64_t score) {
        if (__builtin_add_overflow(_CurrentTotalWin, score, &_CurrentTotalWin))
            _CurrentTotalWin = score > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    void Play();
    int64_t Booked() const { return booked_; }

  private:
    int64_t booked_ = 0;  // of _CurrentTotalWin, what is on the main-game result already
    int32_t running_ = 0;
    platform::Routine EffectRoutine(int32_t next);
};

class Rezarezid_PlayEffectAudio : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> _audio;
    std::vector<std::shared_ptr<platform::AudioClip>> _audionClip;

    void PlayAudio(int32_t index);

  private:
    platform::Routine Twice(std::shared_ptr<platform::AudioClip> clip);
};

class Rezarezid_SpinAudioPlayer : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> _audio;
    std::vector<std::shared_ptr<platform::AudioClip>> _audionClip;
    bool audioindex = false;

    void PlaySpinAudio();
};

}  // namespace SlotModule

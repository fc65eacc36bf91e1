// DozevUvorad's dice double-up: after a winning spin the player may stake the whole win on a throw of two
// dice. Three bet fields lie on the table, three animated characters throw and reveal the dice, a row of
// ten icons shows where the last throws fell. A win replaces the stake by what the result source grants;
// a loss sets it to zero and closes the game with a fade. The result comes from the game server (its
// "doubleGameSpin" answer) or from the local engine; the client only shows it.
//
//   DozevUvoradDoubleGameCheckPlayer  offers the double-up after a win (the spin chain's last step)
//   DozevUvoradDoubleGame             the game; its scene below it (read at start-up):
//                                       child 0 the characters (child 0 the thrower), child 2 the bet
//                                       fields, child 3 the stake markers (each with a text child),
//                                       child 1 of child 5 the ten history icons
//   ManAState, ManBCState, HRRQueue   callbacks of the characters' and the history row's state machines
//   Fade                              the fade after a loss; hands the response back to the slot flow
//
// Every wait ends: a refused or failed request, an answer that cannot be read (a key missing, dice that
// are not two faces 0..5, a result other than 0 and 1) or no answer within _AnswerWaitLimit seconds end
// the game through _OnFault with the response as it stands (the balance is the server's).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/ui/Selectable.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace platform
class DoubleCounter;

namespace SlotModule {

// The picture of an unordered dice pair joined as text in answer order ("05", "50"): its index in the
// 21 pair pictures and its announcement (the sum); nullopt for a text that is not a pair of faces 0..5.
struct DozevUvoradDicePair {
    int32_t picture = 0;
    int32_t sum = 0;
};
std::optional<DozevUvoradDicePair> DozevUvoradDicePairOf(const std::string& faces);

// One throw's answer: "current_dice" (two faces 0..5), "rate", "result" (0 or 1), "type" (0..2), "win".
struct DozevUvoradThrow {
    std::array<int32_t, 2> dice{0, 0};
    int64_t rate = 0;
    int32_t result = 0;
    int32_t type = 0;
    int64_t win = 0;
};
// nullopt (reason in `error`) for an answer the game cannot show.
std::optional<DozevUvoradThrow> DozevUvoradReadThrow(const platform::Json& data, std::string* error = nullptr);

class DozevUvoradDoubleGameCheckPlayer : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> Button;  // the offer
    bool Select = false;                          // a choice was made (set by the offer's controls)
    int32_t Result = 0;                           // non-zero: double up; zero: collect
    SlotModule_SlotsResponseEvent _OnDoubleGame;
    SlotModule_SlotsResponseEvent _OnGetScore;
    // Offers a double-up only where its result source throws: the random-window backend has none.
    bool _Offer = true;
    platform::Ref<platform::SceneObject> HighScoreEffectRoot;  // child 0 carries the high-score effect

    // The chain step after a spin's win presentation.
    void DoubleGameCheck(const std::shared_ptr<SlotModule_SlotsResponse>& response);
    // The high-score effect's end stops the audio of the scene object "FeatureGamePlayer" (each call adds
    // the handler once more).
    void HighScoreBGMStop();

  private:
    platform::Routine WaitChoice(std::shared_ptr<SlotModule_SlotsResponse> response);
};

class DozevUvoradDoubleGame : public platform::Component {
  public:
    static constexpr const char* kDoubleGameFunction = "Rand_GetDoubleGameResult";
    static constexpr size_t kHistorySlots = 10;

    DozevUvoradDoubleGame();

    // ---- scene parts (filled at start-up from the children, see above) ----
    std::vector<platform::Ref<platform::Animator>> Man;
    std::vector<platform::Ref<platform::Button>> BetPoint;
    std::vector<platform::Ref<platform::SceneObject>> GoldImage;
    std::vector<platform::Ref<platform::Animator>> GoldAnimator;
    std::vector<platform::Ref<platform::Image>> HistoryRecordImage;

    // ---- scene data ----
    platform::Ref<platform::Image> Dice;
    std::vector<std::shared_ptr<platform::Sprite>> DiceImage;        // 21 pair pictures
    std::vector<platform::Ref<platform::Image>> DiceResult;          // 8 small dice and doubles marks
    std::vector<std::shared_ptr<platform::Sprite>> DiceResultImage;  // per face 0..5
    // 0 the banner, 1 the win display (its button collects), 2 the stake display (its button doubles
    // again, a DoubleCounter on it); displays have a highlight child 0 and a text child 1
    std::vector<platform::Ref<platform::SceneObject>> ResultObject;
    std::vector<std::shared_ptr<platform::Sprite>> ResultImage;  // 0 win, 1 loss
    platform::Ref<platform::SceneObject> Fade;
    platform::Ref<platform::SceneObject> ChoosePrompt;  // shown while the bet choice is open; may be empty
    platform::Ref<platform::Animator> HistoryRecordAnimator;
    std::vector<std::shared_ptr<platform::Sprite>> HistoryRecordSprite;  // per code 0..6
    std::vector<platform::Ref<platform::AudioSource>> AudioSource;       // 0 effects, 1 the waiting noise
    std::shared_ptr<platform::AudioClip> StartClip, DiscloseEnd;
    std::vector<std::shared_ptr<platform::AudioClip>> OSClip;         // at least 5
    std::vector<std::shared_ptr<platform::AudioClip>> Noisy2Clip;     // at least 11
    std::vector<std::shared_ptr<platform::AudioClip>> WaitNoisyClip;  // at least 6
    std::vector<std::shared_ptr<platform::AudioClip>> ResultClip;     // 11, per dice sum
    std::vector<std::shared_ptr<platform::AudioClip>> WinLoseClip;    // 0..2 win calls, 3 the loss call
    DoubleEvent _SetScoreToWin, _SetScoreTotalScore, _SetTotalWin;
    Event<> OnNext, CanDoubleEvent, CanNotDoubleEvent;
    IntEvent _CallDoubleGameAPI;  // the chosen field, to the server backend
    Event<> _OnFault;             // the game ended on a fault (see the file's head)
    float _AnswerWaitLimit = 30.0f;

    // ---- run-time state ----
    std::array<int32_t, 2> CurrentDice{0, 0};
    int64_t Rate = 0;
    int32_t Result = 0;
    int32_t Type = 0;
    int64_t Win = 0;
    bool _NoSelect = true;
    bool Selected = false;
    bool StartGet = false;
    int32_t Multishow = 0;
    int32_t ResultAudioNumber = 0;
    std::array<int32_t, kHistorySlots> HistoryRecordState{};
    int32_t HistoryRecordCount = 0;

    bool IsApiFinish() const { return _isApiFinish; }
    void IsApiFinish(bool v) { _isApiFinish = v; }
    bool CanDouble() const { return _canDoubleGame; }
    void CanDouble(bool v) { _canDoubleGame = v; }

    // ---- operations (bound to scene events, buttons and animation events) ----
    void StartDoubleGame();
    void StartAnimation();
    void PublicBefore();
    void SelectButton(int32_t Select);
    void GetDoubleGameResult(int32_t Select);
    void CheckDoubleGameResult(const std::string& json);
    void CheckDoubleGameResult(const platform::Json& data);
    // The result source failed or refused the throw.
    void DoubleGameFailed();
    void NextRound();
    void GetScoreStop();
    void SetScoreTotalScore();
    void CheckBetScoreZero(double value);
    void ButtonAlphaZero();
    void HistoryRecordStateOld();
    void HistoryRecordStateSort();
    void HistoryRecordStateSet();
    void SetServerHistoryInformation(std::vector<int32_t> type);
    void RandomSounds(int32_t Mode, int32_t Long);
    void WaitNoisy();
    void ResultAudios();
    void CancelInvokeWaitNoisy();
    // The pair picture and announcement of the current dice (left as they were for faces out of range).
    void ShowDicePair();
    // The stake marker's multiple and the small dice shown for the current throw.
    void ShowThrowOnField();
    bool Ended() const { return ended_; }
    platform::RandomStream& random() { return random_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine Opening();
    platform::Routine Blinking();
    platform::Routine Reveal();
    platform::Routine ShowResult();
    platform::Routine NextThrow();
    platform::Routine LateNoisy(float delay);
    void FindParts();
    void EndOnFault(const std::string& reason);
    std::shared_ptr<SlotModule_SlotsResponse> Response() const;
    void SetDisplay(size_t index, bool interactable, const std::string& text);
    void SetDisplayButton(size_t index, bool interactable);
    void SetHighlight(size_t index, bool shown);
    void SetFieldColors(size_t field, const platform::ColorBlock& colors);
    void PlayClip(size_t source, const std::shared_ptr<platform::AudioClip>& clip);

    bool _isApiFinish = false;
    bool _canDoubleGame = true;
    bool ended_ = false;
    bool partsFound_ = false;
    platform::Coroutine opening_, blinking_;
    bool openingStarted_ = false;
    std::array<platform::ColorBlock, 3> bright_{}, dim_{};
    platform::ColorBlock keptField_{};
    platform::RandomStream random_;
};

// The fade after a loss. Its animation's events are timed here: _Duration seconds after the fade is
// shown it hands the response back (SetRespon) and ends (End).
class Fade : public platform::Component {
  public:
    std::vector<platform::Ref<platform::RectTransform>> MainLayout;
    Event<> _OnFade;
    SlotModule_SlotsResponseEvent _DoubleGameFinish;
    float _Duration = 1.0f;

    void End();
    void SetRespon();
    void HideMainLayout(bool hide);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace SlotModule

// The thrower's state callback: the sounds and the opening of the bet choice.
class ManAState : public platform::StateMachineBehaviour {
  public:
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    platform::Ref<SlotModule::DozevUvoradDoubleGame> DoubleGame;

  private:
    SlotModule::DozevUvoradDoubleGame* Game(platform::Animator* animator);
};

// The other two characters' state callback.
class ManBCState : public platform::StateMachineBehaviour {
  public:
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
};

// The history row's state callback: entering "HRREnqueue" refreshes the icons.
class HRRQueue : public platform::StateMachineBehaviour {
  public:
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    platform::Ref<SlotModule::DozevUvoradDoubleGame> DoubleGame;
};

namespace SlotModule {
// Registers the three state callbacks by their type names.
void RegisterDozevUvoradDoubleGameStates();
}  // namespace SlotModule

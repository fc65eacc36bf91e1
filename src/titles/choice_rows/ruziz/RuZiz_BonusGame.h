// The RuZiz pick bonus, a board of covered items in its own scene. Each pick is sent to the server by the
// bonus-game controller; the answer's choose result names what the item was: "id" 9 the extra picks
// ("times" the new count), 1 and 0 the total-win multipliers (×2 and ×5 faces), any other id a score
// ("win"). "exit" above 0 ends the game: the items left are revealed from "remain_id" with the bet × their
// magnification, and the pay step shows the prize.
//
//   RuZiz_BonusGamePlayer        the board: the reveal of a pick and of the rest, the count of picks
//                                left, the multiplier text, the automatic pick, the reconnect
//   RuZiz_BonusGameItem          one item: its button, faces and reveal
//   RuZiz_BonusGameInit          the scene's start: bet, total, picks, timer and music
//   RuZiz_BonusGameTotalScoreCheck  raises the bonus total to the server's "total_win"
//   RuZiz_BonusPayResultPlayer   the prize: the spin's own win and the bonus's total
//
// Every wait on an item's reveal ends after at most kRuZizBonusWaitLimit seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/text/Color.h"
#include "slot/flow/SlotModule_BonusResponse.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace platform
class RuZiz_BonusGamePlayer;

inline constexpr float kRuZizBonusWaitLimit = 10.0f;  // seconds

struct BonusGameLayoutInfo {
    platform::Ref<platform::SceneObject> _WinScoreText, _MultiplyNum, _BetScore, _PlayCount;
    platform::Ref<platform::Animator> _PlayCountAnimation;
    platform::SceneObject* WinScoreText() const { return _WinScoreText.get(); }
    platform::SceneObject* MultiplyNum() const { return _MultiplyNum.get(); }
    platform::SceneObject* BetScore() const { return _BetScore.get(); }
    platform::SceneObject* PlayCount() const { return _PlayCount.get(); }
    platform::Animator* PlayCountAnimation() const { return _PlayCountAnimation.get(); }
};

struct RuZizBonusGameInfo {
    std::string key;  // an item id as decimal text
    int32_t magnification = 0;
};

struct RuZiz_BonusGameDataParameter {
    std::vector<RuZizBonusGameInfo> magnificationArray;
    std::shared_ptr<platform::AudioClip> _AudioBGM, _AudioSelect, _AudioSelectMultipy;
    // The magnification of an item id; 0 when no entry names it.
    int32_t Magnification(int32_t id) const;
};

class RuZiz_BonusGameItem : public platform::Component {
  public:
    RuZiz_BonusGameItem();

    // ---- scene data ----
    int32_t _selectItemIndex = -1;
    platform::Ref<RuZiz_BonusGamePlayer> _BonusGamePlayer;
    platform::Ref<platform::SceneObject> _ScoreTextRoot, _TimeAddTextRoot, _TotalWin2Root, _TotalWin5Root,
        _ItemImageRoot;
    platform::Ref<platform::Animator> _Animator;
    platform::Ref<platform::AudioSource> _Audio;
    IntEvent _NextRoundResult;
    Event<> _OnStop;

    // ---- run-time state ----
    bool _EffectStop = false;

    int32_t selectItemIndex() const { return _selectItemIndex; }
    void SelectObj() { _NextRoundResult.Invoke(_selectItemIndex); }
    void PlaySelect();
    void PlayNonSelect();
    void EffectStop() { _EffectStop = true; }
    void ReconnectItem(int32_t id, double score);
    // The score text of the item (under _ScoreTextRoot); null without one.
    platform::Text* ScoreText() const;
    // Shows the face of an item id: 9 the extra picks, 1 the ×2, 0 the ×5, any other the score.
    void ShowFace(int32_t id);

  private:
    platform::Routine SelectRoutine();
    platform::Routine NonSelectRoutine();
};

class RuZiz_BonusGamePlayer : public platform::Component {
  public:
    struct DataSetting {
        int32_t Id = 0;
        int32_t ScoreTimes = 0;
    };

    // ---- scene data ----
    std::vector<DataSetting> _dataSettings;
    int32_t _selectItemIndex = -1;
    platform::Color _NonSelectTextMaterial = platform::Color::FromBytes(150, 150, 150, 255);
    float _NonSelectItemAudioVolume = 0.5f;
    BonusGameLayoutInfo _BonusGameLayoutInfo;
    RuZiz_BonusGameDataParameter _BonusGameDataParameter;
    platform::Ref<platform::SceneObject> _BonusItemRoot;
    IntEvent _PlayCountAlter;
    Event<> _PlayCountAddAnimationPlay, _PlayMultiplyAddAnimationPlay, _SelectObjEffectOnStop;
    DoubleEvent _OnReconnectWin;

    // ---- found at creation, run-time state ----
    std::vector<platform::Ref<RuZiz_BonusGameItem>> _ListRuZiz_BonusGameItem;
    std::vector<platform::Ref<platform::Button>> _ListItemButton;
    platform::Ref<platform::Text> PlayCountText, MultiplyText;
    platform::Ref<platform::Animator> MultiplyTextAnimator;
    int32_t _CurrectPlayCount = 0;
    int32_t _NonSelectPlayerCount = 0;
    bool _SelectObjEffectStop = false;

    int32_t selectItemIndex() const { return _selectItemIndex; }
    void selectItemIndex(int32_t i) { _selectItemIndex = i; }
    int32_t CurrectPlayCount() const { return _CurrectPlayCount; }
    const RuZiz_BonusGameDataParameter& BonusGameDataParameter() const { return _BonusGameDataParameter; }

    void Awake() override;
    // Collects the items below _BonusItemRoot and the texts below the layout's anchors.
    void Collect();
    void PlaySelectObj();
    void SelectObjEffectState(bool state) { _SelectObjEffectStop = state; }
    void PlayCountAlter(int32_t AfterReduceCount);
    void PlayCountAdd();
    void MultiplyTextAdd();
    void PlayCountAndMultiplyAlter();
    void ButtonInteractable(bool Bool);
    void NonSelectPlayer();
    void CheckTotalScore(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& BGResponse);
    void AutoChoose();
    void ReconnectInit(const platform::Json& lastRoll);
    bool NonSelectRunning() const { return nonSelect_.isRunning(); }

  private:
    platform::Routine SelectRoutine();
    platform::Routine NonSelectRoutine(std::vector<int32_t> remain);
    platform::Coroutine nonSelect_;
};

class RuZiz_BonusGameInit : public platform::Component {
  public:
    int32_t _StartPlayCount = 0;
    double _totalWin = 0;
    platform::Ref<platform::AudioSource> BGM_AudioClip;
    platform::Ref<RuZiz_BonusGamePlayer> BonusGamePlayer;
    Event<int64_t> _InitTotalWin;
    DoubleEvent _InitBet;
    IntEvent _InitPlayCount;
    Event<> _InitTimer;

    int32_t StartPlayCount() const { return _StartPlayCount; }
    double TotalWin() const { return _totalWin; }
    void TotalWin(double v) { _totalWin = v; }
    void Init(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& Bresponse);
};

class RuZiz_BonusGameTotalScoreCheck : public platform::Component {
  public:
    SlotModule::SlotModule_BonusResponseEvent _OnCheckStop;
    void CheckTotalScore(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& BGResponse);
};

class RuZiz_BonusPayResultPlayer : public platform::Component {
  public:
    std::shared_ptr<SlotModule::SlotModule_BonusResponse> _GameResponse;
    Event<int64_t> _OnWinPrize;
    DoubleEvent _OnDoubleWinPrize;
    SlotModule::SlotModule_BonusResponseEvent _OnStop;

    const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& GameResponse() const { return _GameResponse; }
    void GameResponse(std::shared_ptr<SlotModule::SlotModule_BonusResponse> r) { _GameResponse = std::move(r); }
    void Play();
    // The prize: the spin's total and current score (each truncated) and the bonus's total. The server's
    // "total_win" already holds the last pick's "win"; the pick's win counts on its own only when the
    // answer carries no total.
    static int64_t Prize(double mainTotal, double mainCurrent, const ChooseResult& choose);
};

// RevedoZidid's coin shots, train bonus and queue of waiting trains.
//
//   RevedoZidid_GetCoinPlayer   shows each coin of "score_obj_prize"/"score_obj_win" in turn (its value text or
//                               its jackpot badge), shoots it into the counter and adds its value
//   RevedoZidid_TrainController builds the train of one bonus result ("game_no" the colour, "sp" "prize" and
//                               "score" car by car), spreads its cars over pooled templates of TrainBodyCount
//                               cars, whose animations reveal them one by one, and ends with OnNext (more
//                               trains) or OnEnd
//   RevedoZidid_SetTrainHead    the queue of waiting train heads, rebuilt from "bgRemainType"
//   RevedoZidid_SetTrainTime    the train count of a spin answer ("bgRemainTimes" + 1)
//   RevedoZidid_CheckBonusCount the bonus count that decides between the train bonus and the main game
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"

class Effect;
namespace platform {
class Animator;
class HorizontalLayoutGroup;
class SceneObject;
class Text;
class Transform;
namespace spine {
class SkeletonRenderer;
}
}  // namespace platform

enum class TRAIN_STATE : int32_t { BLACK = 1, GREEN = 2, BLUE = 3, RED = 4, GOLD = 5 };
enum class REVEDOZIDID_PRIZE_TYPE : int32_t { None = 0, Normal = 1, JP1 = 2, JP2 = 3, JP3 = 4, JP4 = 5 };

// A list of integers of a free-form dictionary with every 255 (the engine's filler) dropped; empty when
// the key is absent or not a list.
std::vector<int64_t> RevedoZididList(const platform::Json& dict, const char* key);

struct RevedoZidid_SpData {
    int64_t cur_screen_score = 0;
    std::vector<int64_t> cur_screen_sp_awards;
    int64_t next_screen_score = 0;
    std::vector<int64_t> next_screen_sp_awards;
    std::deque<int32_t> prize;
    std::deque<int64_t> score;
    int32_t prize_total_count = 0;
    int32_t remain_times = 0;
    std::vector<int64_t> remain_type;

    // From the "sp" of a bonus result. "prize" and "score" of unequal length keep only the cars both hold.
    static RevedoZidid_SpData From(const platform::Json& sp);
};

struct TrainScore {
    int64_t Score = 0;
    int32_t Prize = 0;
    bool IsJp = false;
};

class TrainScoreData {
  public:
    TrainScoreData() = default;
    TrainScoreData(std::vector<TrainScore> score, int32_t length) : score_(std::move(score)), length_(length) {}
    const std::vector<TrainScore>& Score() const { return score_; }
    int32_t MaxTrainLength() const { return length_; }

  private:
    std::vector<TrainScore> score_;
    int32_t length_ = 0;
};

// The score text (or the jackpot badge) of one car index of a template.
struct OnScoreData {
    int32_t TrainCount = 0;  // the car index it serves, from 0
    DoubleEvent Score;
    void SetScore(double value) { Score.Invoke(value); }
};

// The set-up of a template that carries this many cars.
struct TrainInitEvent {
    int32_t TrainCount = 0;
    Event<> TrainEvent;
};

// The skin prefix of a train colour.
struct ColorNameData {
    TRAIN_STATE State = TRAIN_STATE::BLACK;
    std::string ColorName;
};

// One skinned part of a template: it wears the colour's skin followed by its own name.
class RevedoZidid_SpineManager {
  public:
    std::string ObjectName;
    platform::Ref<platform::spine::SkeletonRenderer> Spin;
    void TurnSkin(const std::string& ColorName);
};

// One pooled train template: its cars, shown by its animation, which calls SetScoreInvoke once per car,
// CheckEnd with the car count at its end, TrainAniIsEnd and InitTrainObject by name.
class RevedoZidid_TrainScore : public platform::Component {
  public:
    RevedoZidid_TrainScore();

    // ---- scene data ----
    int32_t NowPlayScore = 0;                                                // the next car to reveal
    std::vector<platform::Ref<platform::HorizontalLayoutGroup>> SortLayout;  // the rows that place the cars
    Event<> InitTrain;
    std::vector<ColorNameData> Color;
    std::vector<TrainInitEvent> TrainInit;
    IntIntBoolEvent SetScore;  // a reveal: score, prize, is-jackpot
    std::vector<RevedoZidid_SpineManager> Spine;
    std::vector<OnScoreData> Score;   // the score text of each car index
    std::vector<OnScoreData> GameJp;  // the jackpot badge of each car index
    bool IsLastTrain = false;

    // ---- properties ----
    const TrainScoreData& TrainScore() const { return data_; }
    bool IsTrainAniEnd() const { return aniEnd_; }

    // ---- set-up ----
    void Init(TrainScoreData InitData, bool _IsLastTrain);
    void TurnTrain(TRAIN_STATE state);
    void InitScore(const std::vector<::TrainScore>& scoredata);
    void SetSortObject(bool isopen);
    // The colour name of a state; empty (an error in the log) when the table has none.
    std::string GetColor(TRAIN_STATE state) const;

    // ---- animation events ----
    void SetScoreInvoke();
    void CheckEnd(int32_t TrainCount);
    void TrainAniIsEnd() { aniEnd_ = true; }
    void InitTrainObject();

  private:
    platform::Routine Sort();
    TrainScoreData data_;
    bool aniEnd_ = false;
};

class RevedoZidid_TrainController : public platform::Component {
  public:
    using BonusResponse = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

    // ---- scene data ----
    platform::Ref<platform::Transform> Root;  // parent and pose of every spawned template
    std::string TrainPrefab = "RevedoZidid_TrainHead";
    int32_t TrainBodyCount = 3;
    std::string TrainTwoPrefab = "RevedoZidid_TrainBody";
    std::vector<int32_t> GetNormalPrize{1};
    Event<> AudioGetNomral, AudioGetBigScore, OnCreateTrainHead;
    float DelayEndTime = 0;
    IntEvent OnShowJp;
    DoubleEvent ScoreEvent, ScoreBoardEvent;
    Event<> OnPlayUpObject, OnOutNumber, OnEndPlay, OnNext;
    SlotModule::SlotModule_BonusResponseEvent OnEnd;
    DoubleEvent OnLastGameTotalWin;

    RevedoZidid_SpData NowShowData;  // run time: the bonus result being shown

    // ---- bound in the scene ----
    void Play(BonusResponse response);
    void CheckValue(double value) {
        if (value >= 1000) OnOutNumber.Invoke();
    }
#ifdef GLIX_TESTER_TOOLS
    // Plays the head template, then body templates over and over, without data.
    void Test();
#endif

    // ---- the cars ----
    // At most TrainBodyCount values from the front of the data's "prize" (or "score") queue; the data keeps
    // the rest.
    std::deque<int32_t> GetPrizeQueue(RevedoZidid_SpData& data) const;
    std::deque<int64_t> GetScoreQueue(RevedoZidid_SpData& data) const;
    // The next cars of the data, at most `count`; the data keeps the rest.
    static std::vector<TrainScore> TakeCars(RevedoZidid_SpData& data, int32_t count);
    // The car counts of the templates a train of `cars` cars takes.
    static std::vector<int32_t> CarsPerTemplate(int32_t cars, int32_t bodyCount);

  private:
    platform::Routine CreateTrainHead(BonusResponse response);
    platform::Routine CreateTrain(BonusResponse response);
    platform::Routine SetObject(int64_t Score, int32_t Prize, bool IsJp);
    // A template taken from the effect pool under Root at Root's pose and played; `stopped` turns true
    // when its effect stops.
    RevedoZidid_TrainScore* SpawnTemplate(const std::string& name, std::shared_ptr<bool> stopped);
    std::vector<TrainScore> NextCars();
    void Listen(RevedoZidid_TrainScore& train);
#ifdef GLIX_TESTER_TOOLS
    platform::Routine TestLoop();
#endif
};

// One jackpot badge of a coin.
struct RevedoZidid_CoinJp {
    REVEDOZIDID_PRIZE_TYPE Type = REVEDOZIDID_PRIZE_TYPE::None;
    platform::Ref<platform::SceneObject> Object;
};

// The jackpot badges of one coin: a value coin hides them all, a jackpot coin shows its own.
class RevedoZidid_SetOnCoinJP : public platform::Component {
  public:
    std::vector<RevedoZidid_CoinJp> Jp;
    void SetJP(REVEDOZIDID_PRIZE_TYPE Type);
};

// The value text of a symbol view, hidden on the ranks that must not show one.
class RevedoZidid_SymbolScore : public platform::Component {
  public:
    std::vector<SlotModule::SlotModule_SymbolRank> NeedRandomScoreRank;
    platform::Ref<platform::Text> _Score;
    void ShowScore(SlotModule::SlotModule_SymbolRank rank);
};

class RevedoZidid_GetCoinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    struct CoinShotShowData {
        std::vector<int64_t> score_obj_win;
        std::vector<int32_t> score_obj_prize;
        int64_t score_obj_total_win = 0;
    };

    std::vector<platform::Ref<platform::SceneObject>> Coin, CoinShot;
    std::vector<platform::Ref<platform::Text>> ScoreText;
    std::vector<platform::Ref<RevedoZidid_SetOnCoinJP>> ScoreJP;  // the jackpot badges of each coin
    std::vector<int32_t> NeedGetScore{1, 2, 3, 4, 5};
    bool HasBeforeCoinShotAni = false;
    bool IsBeforeCoinShotAniEnd = false;
    bool IsCoinShotAniEnd = false;
    float CoinShowDelayTime = 0, CoinShowEndDelayTime = 0, ShotInHightLightDelay = 0;
    DoubleEvent AddScore;
    Event<> OnPlayCoinAni, SocreHightLight, KSoceSize;
    SlotModule::SlotModule_SlotsResponseEvent OnBeforeOneShotAni, OnEnd;
    CoinShotShowData CoinShotData;

    void Play(Response response);
    void IsBeforeAniEnd() { IsBeforeCoinShotAniEnd = true; }
    void CoinShotAniEnd() { IsCoinShotAniEnd = true; }
    void ReSetAllCoin();
    void CheckIsMoreK(double value) {
        if (value >= 1000) KSoceSize.Invoke();
    }
    static std::string ToK(double value);
    static CoinShotShowData Read(const SlotModule::SlotModule_SlotsResponse& response);

  private:
    platform::Routine _Play(CoinShotShowData data, Response response);
};

// One train colour of a scene table: the effect-pool template that shows that train.
struct TrainType {
    TRAIN_STATE bouns_type = TRAIN_STATE::BLACK;
    std::string BonusEffectName;
};

class RevedoZidid_SetTrainHead : public platform::Component {
  public:
    std::vector<TrainType> TrainHeadType;                  // the head template of each colour
    std::vector<platform::Ref<platform::Transform>> Root;  // the queue's slots, slot 0 first
    platform::Ref<platform::Animator> QueueAni;            // moves the queue ("Play")
    platform::Ref<platform::SceneObject> Glow;
    float DelayOpenGlow = 0;
    bool IsInit = true;
    std::vector<TRAIN_STATE> TrainState;
    std::deque<platform::Ref<Effect>> TrainHeadEffect;  // the spawned heads not yet lit
    IntEvent OnLight;                                   // a head is lit (its colour)

    void SetTrain();
    void QueueTrainAni();
    void Reconnect(const platform::Json& lastroll);
    // The colours of "bgRemainType" (first five entries above 0).
    static std::vector<TRAIN_STATE> RemainTypes(const platform::Json& lastroll);

  private:
    void CreateTrainHead();
    void SetTrainHeadLight();
    platform::Routine PlayGlow();
    std::deque<TRAIN_STATE> headColours_;  // the colour of each head of TrainHeadEffect
};

class RevedoZidid_SetTrainTime : public platform::Component {
  public:
    IntEvent TotalTime;
    void Play(const platform::Json& apiResult);
};

class RevedoZidid_CheckBonusCount : public platform::Component {
  public:
    int32_t BonusCount() const { return count_; }
    bool HasTurnBGSceneAni = false;
    float _DelayAni = 0;
    Event<> OnGoBG, OnPlayBGAni, OnGoMG;
    void AddBonusCount() { ++count_; }
    void Play();

  private:
    platform::Routine PlayBG();
    int32_t count_ = 0;
};

// The pick bonuses of Dezur and VarurIzoru.
//
//   EgpytBG2ItemController / HeadItem   Dezur's door bonus: one door opened per level, the prize behind it
//                                       lit, the other doors showing the remaining prizes in random order,
//                                       the prize's head shining, then the next level
//   VarurIzoruClickController           VarurIzoru's click bonus: the touched item wins or ends the bonus
//   VarurIzoruTrainDaimondController    VarurIzoru's diamond train: three trains collect diamonds block by
//                                       block; the chosen train shows the server's first entry
#pragma once

#include <cstdint>
#include <functional>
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

namespace platform {
class Animator;
class Image;
class SceneObject;
class Sprite;
class Transform;
}  // namespace platform
class DoubleCounter;

class HeadItem : public platform::Component {
  public:
    int32_t _result = 0;
    int32_t _scoreTimes = 0;
    platform::Ref<platform::Image> _headImage, _shineImage;
    platform::Ref<platform::SceneObject> _scoreTimesText, _exitText;
    IntEvent _OnScoreTimes;
    platform::Ref<platform::Animator> _animator;

    void SetData(int32_t result, std::shared_ptr<platform::Sprite> lightImage, std::shared_ptr<platform::Sprite> normalImage,
                 int32_t scoreTimes);
    // true when the head stands for the result (its shine starts)
    bool CheckShine(int32_t result);

  protected:
    void Start() override;
};

class EgpytBG2ItemController : public platform::Component {
  public:
    struct ImageAndIndex {
        int32_t ResultIndex = 0;
        std::shared_ptr<platform::Sprite> LightImage, DarkImage;
    };
    struct ItemAndLevel {
        int32_t Level = 0;
        std::vector<int32_t> ScoreTimes;
        std::vector<std::string> ResultAudioKeys;
        std::vector<ImageAndIndex> HeadItems, DoorItems;
        std::vector<platform::Ref<HeadItem>> CurrentHeadItems, NextHeadItems;
        std::vector<platform::Ref<platform::Animator>> DoorsAnimator;
        std::vector<platform::Ref<platform::Image>> CurrentBottles;
    };

    int32_t _currentLevel = 0;
    ItemAndLevel* _currentItemAndLevel = nullptr;
    std::vector<ItemAndLevel> _itemAndLevels;
    platform::Ref<platform::SceneObject> _currentNormalPanel, _currentFinalPanel, _nextNormalPanel, _nextFinalPanel;
    Event<> _OnDoorStartOpen, _OnSetCurrentDataEnd, _OnSetNextDataEnd;
    StringEvent _OnResultAudioKey;
    DoubleEvent _OnWinPrize;
    int32_t _result = -1;
    double _winPrize = -1;

    void SetResult(int32_t result) { _result = result; }
    void SetWinPrize(double winPrize) { _winPrize = winPrize; }
    void ShowWinPrize();
    void DoorOpen(int32_t targetIndex);
    void DoorClose();
    void DoorEnable();
    void HeadShine();
    void PlayResultAudio();
    void SetCurrentLevelData();
    void SetNextLevelData();
    void InitState(const platform::Json& lastRoll);

    // the pictures the doors show for a pick: the target's light picture, the others' dark ones (in order of
    // `others`, the other doors' random order); the last remaining entry repeats when they run out
    static std::vector<std::shared_ptr<platform::Sprite>> DoorPictures(const std::vector<ImageAndIndex>& doorItems, int32_t result,
                                                                       size_t doors, int32_t targetIndex,
                                                                       const std::vector<size_t>& others);

  private:
    ItemAndLevel* Current();
    void FillHeads(std::vector<platform::Ref<HeadItem>>& heads, const ItemAndLevel& from);
};

class VarurIzoruClickController : public platform::Component {
  public:
    std::string _winKey, _normalKey, _outKey;
    std::string _ResetKey = "Reset";
    std::string _CloseKey = "Close";
    bool _checkWin = false;
    std::vector<std::string> _effectNames;
    std::vector<platform::Ref<platform::Animator>> _animators;
    std::vector<std::shared_ptr<BoolEvent>> _ButtonEnabled;
    StringEvent _settingEffectName;
    DoubleEvent _gotScore;
    Event<> _OnShow;
    // the trigger fired on each item (for the scene's own reading and the tests)
    std::function<void(int32_t item, const std::string& trigger)> _onTrigger;

    int32_t SelectIndex() const { return _SelectIndex; }
    void SelectIndex(int32_t v) { _SelectIndex = v; }
    void SetBonusResponse(std::shared_ptr<SlotModule::SlotModule_BonusResponse> response) { _response = std::move(response); }
    void SetEffectName();
    void GotScore();
    void Show() { Show(_SelectIndex); }
    void Show(int32_t index);
    void InitState(const platform::Json& lastRoll);
    // a position of 0 .. count - 1 other than `index`, drawn uniformly; -1 when there is none
    static int32_t OtherItem(int32_t count, int32_t index);

  private:
    void Fire(int32_t item, const std::string& trigger);
    int32_t _SelectIndex = -1;
    std::shared_ptr<SlotModule::SlotModule_BonusResponse> _response;
};

class VarurIzoruTrainDaimondController : public platform::Component {
  public:
    struct MultiPic {
        std::shared_ptr<platform::Sprite> NormalPic, WinPic;
    };
    struct Path {
        std::vector<int32_t> PathData;
    };
    struct TrainData {
        std::vector<int32_t> Multi;
        std::vector<Path> Path;
        double Worth = 0;
    };
    // the longest the train waits for its data and the player's choice (logged, then it runs what it has)
    static constexpr float kTrainWaitLimit = 30.0f;

    float _startWait = 0, _eachTimeWait = 0, _eachBlockWait = 0;
    int32_t _oneBlockMaxCount = 10;
    int32_t _index = -1;
    platform::Ref<platform::Transform> _daimondRoot;
    // the diamond templates, one per train: each makes one diamond under the root
    std::vector<std::function<platform::SceneObject*(platform::Transform&)>> _normalDaimondSamples, _winDaimondSamples;
    std::vector<platform::Ref<DoubleCounter>> _scoreCounters;
    std::vector<MultiPic> _multiPics;
    std::vector<platform::Ref<platform::Image>> _normalMultiPic, _winMultiPic;
    std::vector<platform::Ref<platform::Animator>> _multiPicAnimators;
    TrainData _trainData;
    bool _gotTrainData = false;
    SlotModule::SlotModule_BonusResponseEvent _OnPlay, _OnStop;
    IntEvent _OnDiamond;  // a train got a diamond (its index)

    void SetTrainData(const std::string& data);
    void SetIndex(int32_t index) { _index = index; }
    void Play(std::shared_ptr<SlotModule::SlotModule_BonusResponse> response);
    void AddScore(int32_t index);
    void PlayMulti(int32_t index);
    void ShowMultiPic();

    // the server's data read from the bonus script text; nullopt when it holds no "bg_script"
    static std::optional<TrainData> ParseTrainData(const std::string& data);
    // the trains in order: train `index` takes entry 0, the others entries 1 and 2
    static TrainData Arrange(const TrainData& server, int32_t index);

  private:
    platform::Routine TrainRoutine(std::shared_ptr<SlotModule::SlotModule_BonusResponse> response);
};

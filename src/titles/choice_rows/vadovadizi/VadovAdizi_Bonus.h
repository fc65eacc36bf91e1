// The VadovAdizi bonus: the choice of the bonus game and its picture pick.
//
//   VadovAdizi_BonusSelectGame  the choice: the chosen button's number (BonusID) is added once to the
//                               feature results' ids from the current one on, and the first id the
//                               feature-scene table names a scene for is the scene to load
//   BonusChooseImagePlayer      the board of covered pictures: a click asks for the pick, the answer's
//                               "result" names the picture the item shows (counted down in the board's
//                               stock), and at the end the stock left is dealt onto the items not picked
//   VadovAdizi_BonusNextPlayer  another pick stage ("next" ≥ 1) or the end
//   VadovAdizi_BonusInitInfo    the bet and total-win displays
//
// A reveal waits for the pick's answer at most kVadovAdiziAnswerWaitLimit seconds.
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
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"

namespace platform {
class Animator;
class Image;
class Sprite;
}  // namespace platform
namespace SlotModule {
class BonusGameSelectController;
}

inline constexpr float kVadovAdiziAnswerWaitLimit = 30.0f;  // seconds

class BonusChooseImagePlayer : public platform::Component {
  public:
    struct ResultAndCount {
        int32_t Result = 0;
        int32_t Count = 0;
    };
    struct ResultSprite {
        std::shared_ptr<platform::Sprite> LightSprite, DarkSprite;
    };
    struct TargetImage {
        platform::Ref<platform::Image> LightImage, DarkImage;
    };

    // ---- scene data ----
    std::vector<ResultAndCount> _resultAndCounts;
    std::vector<ResultSprite> _resultSprites;  // by result number
    std::vector<TargetImage> _targetImages;    // by board position
    std::vector<platform::Ref<platform::Animator>> _symbols;
    Event<> _OnInit;
    Event<int32_t, int32_t> _Init;
    DoubleEvent _OnPrize, _OnBonusPrize;
    IntEvent _OnResult;
    Event<> _OnShow, _OnShowAll;
    IntEvent _OnShowIndex, _OnCallAPI;

    // ---- run-time state ----
    std::vector<ResultAndCount> _originResultAndCounts;
    std::shared_ptr<SlotModule::SlotModule_BonusResponse> _response;
    bool _isApiDone = false;
    std::vector<int32_t> _usedIndex;

    bool IsApiDone() const { return _isApiDone; }
    void IsApiDone(bool v) { _isApiDone = v; }

    void Start() override { _originResultAndCounts = _resultAndCounts; }
    void Click(int32_t index) { _OnCallAPI.Invoke(index); }
    void SetResponse(std::shared_ptr<SlotModule::SlotModule_BonusResponse> response) {
        _response = std::move(response);
    }
    void Show(int32_t index);
    void ShowPrize();
    void SetBonusPrize();
    void ShowResult();
    void ShowAll();
    void Reset();
    void InitState(const platform::Json& lastRoll);
    void InitBonusWin(const platform::Json& lastRoll);

  private:
    platform::Routine ShowRoutine(int32_t index);
    // Steps 3 to 5 of a reveal: the stock, the pictures, the item's "Select".
    void Reveal(int32_t index, int32_t result);
};

class VadovAdizi_BonusNextPlayer : public platform::Component {
  public:
    SlotModule::SlotModule_BonusResponseEvent OnNoNext, OnNext;
    void Play(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response);
};

class VadovAdizi_BonusInitInfo : public platform::Component {
  public:
    Event<std::string> _OnBet;
    DoubleEvent _OnTotalWin;
    void Init();
    void Init(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response);
};

class VadovAdizi_BonusSelectGame : public platform::Component {
  public:
    int32_t _bonusID = 0;
    std::vector<SlotModule::FeatureGameSceneTable> _FeatureGameSceneTable;
    platform::Ref<SlotModule::BonusGameSelectController> _SelectController;
    Event<std::string> _GoToFeatureScene;

    int32_t BonusID() const { return _bonusID; }
    void BonusID(int32_t id) { _bonusID = id; }
    // Chooses the scene on the main response; a response already chosen on is not offset again.
    void GoToScene();
    void ButtonClick(int32_t index);
    void RandButtomClick();
#ifdef GLIX_TESTER_TOOLS
    // A tester's check: the main response's feature results become one of feature 2.
    void TestFeatureBounsID();
#endif

  private:
    std::weak_ptr<SlotModule::SlotModule_SlotsResponse> chosen_;
};

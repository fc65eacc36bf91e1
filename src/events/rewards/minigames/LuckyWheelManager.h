// LuckyWheelManager: the lucky wheel's prize tables and cells. The game entry's answer gives one tier per
// bet ("data"."virtual": {"<bet>": {"1": outer, "2": inner, "3": core}}); the chosen tier's cells are
// laid on the rings; a spin's three stops (outer, inner, core; -1 where the spin does not get to that
// wheel) name the prize hit and the targets of the ring rolls; after the roll the win events pay out
// the display. A tier key that is not a decimal number is skipped, and so is a cell whose index lies
// past its ring.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/rewards/minigames/LuckyWheelRecords.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "social/rewards/CollectRewardData.h"

class WheelRollController;
class BasicSpriteParameter;
namespace platform {
class Animator;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace platform

// One prize cell (a pooled template: "PrizeSampleOuter", "PrizeSampleLucky", "PrizeSampleInner").
class LuckyWheelPrizeItem : public platform::Component {
  public:
    enum class AwardItemType : int32_t {
        AwardTypeNormal = 0,
        AwardTypeBig = 1,
        AwardTypeSuperBig = 2,
        AwardTypeSN = 3
    };

    AwardItemType _AwardItemType = AwardItemType::AwardTypeNormal;
    std::map<std::string, std::shared_ptr<platform::Sprite>> _spriteParameter;  // real-world prize pictures
    Event<std::shared_ptr<platform::Sprite>> _OnGameSprite;
    StringEvent _OnNormalValue, _OnBigValue, _OnSuperBiglValue;

    void SetAwardItemType(bool isBig);
    void SetAwardItemType(int32_t level);
    void SetValue(const std::string& value);
};

// A marker of the big-prize cells.
class LuckyWheelPrizeRoot : public platform::Component {};

class LuckyWheelManager : public MonoSingleton<LuckyWheelManager> {
  public:
    static constexpr const char* _NormalAwardPrefabName = "PrizeSampleOuter";
    static constexpr const char* _SpecialAwardPrefabName = "PrizeSampleLucky";
    static constexpr const char* _InnerNormalAwardPrefabName = "PrizeSampleInner";
    static constexpr const char* _InnerSpecialAwardPrefabName = "PrizeSampleInnerLucky";

    // ---- tables and state ----
    std::vector<LuckyWheelPrizeDataList> LuckyWheelPrizeDataAllList;
    int32_t _curWheelIndex = 0;
    std::array<int32_t, 3> _indexArr{-1, -1, -1};
    std::string _rewardTypeGetString;
    std::string _awardType;
    double _thePrize = 0;
    double _theAwardPrize = 0;
    std::string _awardContent;
    // the wheel's animation parameters ("OuterLucky", "InnerLucky", "RankUpdate", "Reward", "TargetFrame")
    std::map<std::string, int32_t> _wheelParameters;

    // ---- scene references ----
    std::map<std::string, std::shared_ptr<platform::Sprite>> _spriteAwardBackParameter;  // backgrounds by key
    platform::Ref<platform::Transform> _normalOuterRoot, _normalInnerRoot, _bigAwardRoot, _wheelPanel;
    // the "next" face, which shows the new tier's cells while the wheel turns to it
    platform::Ref<platform::Transform> _nextNormalOuterRoot, _nextNormalInnerRoot, _nextBigAwardRoot;
    std::vector<platform::Ref<platform::Transform>> _wheelItems, _wheelInnerItems;
    std::vector<platform::Ref<platform::Transform>> _wheelNextItems, _wheelNextInnerItems;
    platform::Ref<WheelRollController> _wheelRollController, _wheelRollInnerController;
    platform::Ref<platform::Animator> _animator;
    std::vector<platform::Ref<platform::Text>> _BtnBetText;
    std::vector<platform::Ref<platform::Image>> _curBackImages, _nextBackImages;
    platform::Ref<platform::SceneObject> _entityAwardCurBack, _entityAwardNextBack;
    float _winPrizeDuration = 0.5f, _changeRankBoardDuration = 0.2f, _changeWheelPanelDuration = 0.2f,
          _wheelShiningDuration = 0.2f;
    // the legacy text ring: a ring of local prize texts per ticket (100, 1000, 10000), the one in use, and
    // the big cells' pictures and rank texts by ring
    std::vector<std::string> _prizeArray, _100_TicketPrizes, _1000_TicketPrizes, _10000_TicketPrizes;
    std::vector<std::shared_ptr<platform::Sprite>> _bigWinImages;
    std::vector<std::string> _bigWinRankText;
    platform::Ref<platform::Text> _bigRank;
    double _legacyPrize = 0;  // the prize the legacy ring was told

    // ---- events ----
    DoubleEvent _getPrize, _getPrizeGold, _getPrizeEntity, _getPrizeDiamond, _getPrizeEPoint, _getPrizeGem;
    FloatEvent _getPrizeDiamondFloat;
    Event<> _OnStart, _OnChangeWheelType, _OnCoreWheelPlay, _OnChangeStart, _OnChangeEnd;
    IntEvent _OnDiamondUseSet, _OnChangeRankBoardStart;
    StringCollectRewardDataEvent _OnCoreWheelDataSet;
    std::vector<Event<>> _OnBtnChangeWheel;  // one per tier button

    // ---- properties ----
    int32_t CurWheelIndex() const { return _curWheelIndex; }
    void CurWheelIndex(int32_t value);
    const std::string& AwardContent() const { return _awardContent; }
    void AwardContent(const std::string& value) { _awardContent = value; }
    // The chosen tier; none before the tables arrive.
    const LuckyWheelPrizeDataList* GetCurPrizeList() const;
    int32_t CurrentBet() const;
    const std::array<int32_t, 3>& IndexArr() const { return _indexArr; }

    // ---- tables and cells ----
    void OpenLuckyWheel() { _OnStart.Invoke(); }
    void SetLuckyWheelAwardList(const platform::Json& response);
    void SetPrizeDataSingleList(const platform::Json& data, int32_t bet, bool isSpecial);
    void AddAwardToList(LuckyWheelPrizeDataList dataList) { LuckyWheelPrizeDataAllList.push_back(std::move(dataList)); }
    void ClearAwardToList();
    void SetPrizeItem();
    void CreatePrizeItem(int32_t bet, bool isSN);
    // The same on the "next" face: always the plain background of the bet, the tier found by its bet alone.
    void SetNextPrizeItem();
    void CreateNextPrizeItem(int32_t bet, bool isSN);
    void ChangeWheelType(int32_t wheelIndex);
    void SetNextWheelItem(int32_t prizeIndex);
    void ResetRotation();

    // ---- a spin ----
    void SetPrizeIndex(const std::vector<int32_t>& index);
    // The cell hit by the last stops; none when a stop names no cell.
    const LuckyWheelPrizeData* PrizeHit() const;
    void SetCoreWheelData(const CollectRewardDataRef& reward);
    void WinPrize();
    void SetRewardType(const std::string& type) { _rewardTypeGetString = type; }
    void SetAwardType(const std::string& type) { _awardType = type; }
    void SetPrizeCount(double value) { _thePrize = value; }
    void SetAwardPrizeCount(double value) { _theAwardPrize = value; }
    void SetAnimatorTragetFrame(int32_t value) { SetWheelInt("TargetFrame", value); }
    void SetAnimatorReward(int32_t value) { SetWheelInt("Reward", value); }
    void ShowAwardContent();
    int32_t WheelInt(const std::string& name) const;

    // ---- the legacy text ring (local texts; the server's tables do not use it) ----
    static constexpr int32_t kLegacyRingSize = 48;
    void Set_100_TicketPrizes(const std::vector<std::string>& array);
    void Set_1000_TicketPrizes(const std::vector<std::string>& array);
    void Set_10000_TicketPrizes(const std::vector<std::string>& array);
    // The ring of the ticket (0, 1, 2: 100, 1000, 10000) written on the current cells.
    void SetPrizeTextsToItems(int32_t prizeIndex);
    // The ring of the ticket written on `items`: every cell's text but the two big cells' (the first and
    // the middle one), which show the ring's big picture; the ring becomes the one in use.
    void SetItem(const std::vector<platform::Ref<platform::Transform>>& items, int32_t prizeIndex);
    void SetPrizeText(const std::vector<platform::Ref<platform::Transform>>& items,
                      const std::vector<std::string>& ring);
    // Keeps the prize, marks a big one for the rank board and aims the outer roll at a cell of its text.
    void SetPrizeAndIndex(double prize);
    void SetPrizeTest(double value) { SetPrizeAndIndex(value); }
    // The ring's first (big) prize, or a random other one, rolled on the outer wheel.
    void GetBigPrize();
    void GetOtherPrize();
    // Six sample tiers: bets 10, 20, 30 plain and real-world, 16 outer cells each.
    void SetFakeData();
    void BulltoClick(bool isaBig);
    void ReverseWheelItem();
    void ReverseWheelNextItem();
    void PlayNextAnimation() {}
    double LegacyPrize() const { return _legacyPrize; }

  private:
    const std::vector<std::string>* LegacyRing(int32_t prizeIndex) const;
    // A ring text ("50k") as its amount (50000); none for a text that is no such amount.
    static std::optional<double> LegacyAmount(const std::string& text);
    void RollLegacyPrize(const std::string& text);
    void SetWheelInt(const std::string& name, int32_t value);
    // One face of the wheel: its roots, cell positions and backgrounds.
    struct Face {
        const platform::Ref<platform::Transform>& outerRoot;
        const platform::Ref<platform::Transform>& innerRoot;
        const platform::Ref<platform::Transform>& bigAwardRoot;
        const std::vector<platform::Ref<platform::Transform>>& items;
        const std::vector<platform::Ref<platform::Transform>>& innerItems;
        const std::vector<platform::Ref<platform::Image>>& backImages;
        const platform::Ref<platform::SceneObject>& entityBack;
    };
    void FillFace(const Face& face, const std::string& backName, bool entityBack, const LuckyWheelPrizeDataList* tier);
    void LayCells(const std::vector<LuckyWheelPrizeData>& cells,
                  const std::vector<platform::Ref<platform::Transform>>& at, bool inner);
    platform::Routine WinPrizeRoutine();
    platform::Routine ChangeRoutine(int32_t prizeIndex);
};

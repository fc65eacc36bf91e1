// DartBoardControl and its views: the dart board of a machine group drawn in the slot scene. The 15 cell
// views show their owner ("Mine", "Thiers", "NoOwner"), the seats show the group's players and their
// scores, the target background follows the number of owned cells, and each poke plays its dart effect on
// the cell and its score effect at the poking player's seat. Every value comes from DartBoardProxy and
// the own spin's dart values (ServerPlatformBackend).
//
//   control->UpdateDartBoard();                     // bound to the board's show and refresh events
//   control->UpdateDartBoardSelfData(index, win);   // the end of the own hit's effect
//   control->UpdateSingleOtherPlayerWinData(poke);  // bound to the board's other-win event
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/SpriteParameter.h"
#include "foundation/core/Events.h"
#include "hall/DartBoardData.h"
#include "hall/SimpleChatPlayerStatus.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

// One cell view.
class DartBoardItem : public platform::Component {
  public:
    SpriteEvent _OwnerImageSet;
    void SetOwnerSprite(std::shared_ptr<platform::Sprite> sprite) { _OwnerImageSet.Invoke(std::move(sprite)); }
};

// One seat view of a machine of the group.
class DartBoardSeat : public platform::Component {
  public:
    std::string _slotMacId;
    platform::Ref<platform::Transform> _scoreRoot;
    StringEvent _OnPlayerAvatar;
    SpriteEvent _OnOwnerBG;
    DoubleEvent _OnOwnerScore;

    void SetOwnerSprite(std::shared_ptr<platform::Sprite> sprite) { _OnOwnerBG.Invoke(std::move(sprite)); }
    void SetOwnerScore(double score) { _OnOwnerScore.Invoke(score); }
    // The seat takes the avatar address and shows nothing of it.
    void SetPlayerAvatar(const std::string&) {}
};

// The score label inside a dart or score effect.
class DartBoardGetItem : public platform::Component {
  public:
    struct ScoreLevelCheck {
        std::string level;
        int64_t levelScore = 0;
    };
    int32_t _DartIndex = 0;
    double _Win = 0;
    std::vector<ScoreLevelCheck> _ScoreLevel;  // ascending
    std::vector<Event<>> _OnScoreLevel;        // parallel to _ScoreLevel
    DoubleEvent _OnScoreSet;
    IntEvent _OnPlayWin;
    Event<int32_t, double> _OnPlayIndexWin;

    int32_t DartIndex() const { return _DartIndex; }
    void DartIndex(int32_t value) { _DartIndex = value; }
    void SetScore(double score);
    void SelfWinIndex() { _OnPlayWin.Invoke(_DartIndex); }
    void SelfWinIndexWin() { _OnPlayIndexWin.Invoke(_DartIndex, _Win); }
};

class DartBoardControl : public platform::Component {
  public:
    static constexpr const char* kSeatScoreEffect = "SimpleGetDart";

    // ---- fields ----
    std::shared_ptr<const SpriteParameter> _boardParameter;   // "Mine", "Thiers", "NoOwner"
    std::shared_ptr<const SpriteParameter> _playerParameter;  // "Mine", "Thiers"
    std::vector<platform::Ref<DartBoardItem>> _DartBoardItemList;
    std::vector<platform::Ref<DartBoardSeat>> _DartBoardSeat;
    std::string _selfEffectName;
    std::string _otherEffectName;
    LongEvent _OnBetLimit;
    Event<> _OnBetLimitLegal;
    Event<> _OnBetLimitillegal;
    std::array<Event<>, 3> _OnTargetSet;  // 11 owned cells or more, 6 to 10, 5 or fewer
    LongEvent _OnIslandScorePlay;
    LongEvent _OnIslandScoreSet;
    Event<> _OnDartSelfPlay;

    // ---- seats and cells ----
    void Init();
    void InitSlotMacId(const std::vector<DartBoardPlayerData>& players);
    void UpdateDartBoard();
    void UpdateDartBoardInfo();
    void UpdateDartBoardItem();
    void UpdateDartBoardItem(const std::vector<DartBoardItemData>& cells);
    void UpdateDartBoardPlayerData();
    void UpdateDartBoardPlayerData(const std::vector<DartBoardPlayerData>& players);
    void UpdateTopTargetBG();
    // The background index of `owned` cells: 0 for 11 or more, 1 for 6 to 10, 2 for 5 or fewer.
    static int32_t TargetBackground(int32_t owned);
    void OtherPlayerEntry(const SimpleChatPlayerStatus& status);
    void OtherPlayerLeave(const SimpleChatPlayerStatus& status);

    // ---- pokes ----
    void UpdateSingleOtherPlayerWinData(const DartBoardPlayerRealTimeData& poke);
    void UpdateDartBoardSelfData();
    void UpdateDartBoardSelfData(int32_t index);
    void UpdateDartBoardSelfData(int32_t index, double win);
    void PlayMissEffect();
    void UpdateDartBoardSingleBoadeData(int32_t index, bool isSelf);
    void UpdateDartBoardSinglePlayerData(const DartBoardPlayerRealTimeData& poke);
    void UpdateDartBoardSinglePlayerData(const std::string& slotMacId, double score);
    void AddDartBoardSinglePlayerData(const std::string& slotMacId, int64_t score);
    void PlayWin(const DartBoardPlayerRealTimeData& poke);
    void PlayWin(const std::string& uid, int32_t index, bool statusWin, double winScore);
    // The trigger of a dart effect: "AllGet" for a hit that finished the board, "Get" for a hit, "Miss".
    static const char* DartTrigger(bool statusWin, bool finished);
    platform::SceneObject* PlayDartEffect(const std::string& name, int32_t index, bool statusWin, double winScore);
    void PlayerScoreHit(const std::string& slotMacId, double score);
    void UpdateIslandScorePlay();
    void SetIslandScore();

  private:
    DartBoardSeat* SeatOf(const std::string& slotMacId) const;
    DartBoardItem* CellView(int32_t index) const;
    std::shared_ptr<platform::Sprite> BoardSprite(const char* key) const;
    std::shared_ptr<platform::Sprite> PlayerSprite(const char* key) const;
};

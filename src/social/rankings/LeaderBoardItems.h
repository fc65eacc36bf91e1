// The rows of the lobby's leaderboard (a chip-list row and a jackpot-hero row, each filled by index from
// the board as the recycling list shows it, the player's row highlighted), the rank badge animator and
// the score flash.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/rankings/LeaderBoardRecords.h"

namespace platform {
class Animator;
class SceneObject;
class Text;
}  // namespace platform

class TextWidth;

// What the two row kinds share: the texts, the highlight and the avatar and flag events.
class LeaderBoardItemBase : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::Text> _rankText;  // optional
    platform::Ref<TextWidth> _nameText;
    platform::Ref<platform::Text> _chipText;
    std::string _highLightName;  // the highlight's template in the scene's pool
    platform::Ref<platform::SceneObject> _highLight;
    StringEvent _gettingPicture;
    SpriteEvent _gettingCountrySprite;

    void SetHighLight();
    void DespawnHighLight();

  protected:
    void OnDisable() override { DespawnHighLight(); }
    // Highlights the row when it holds the player's place.
    void HighlightWhenOwn(int32_t index);
    void ShowTexts(const std::string& rank, const std::string& name, const std::string& amount);
};

class LeaderBoardRegalItem : public LeaderBoardItemBase {
  public:
    LeaderBoardRegalItemDate _leaderBoardRegalItemDate;

    // The recycling list's index event of the row.
    void GetDate(int32_t index);
    void SetItem(const LeaderBoardRegalItemDate& record);
};

class LeaderBoardJackpotItem : public LeaderBoardItemBase {
  public:
    platform::Ref<platform::Text> _timeText;
    LeaderBoardJackpotItemDate _jackpotItemDate;

    void GetDate(int32_t index);
    void SetItem(const LeaderBoardJackpotItemDate& record);
    // A jackpot's time: Unix milliseconds in local time, "MM/dd/yy" for English, else "yy/MM/dd".
    static std::string TimeText(const std::optional<std::string>& milliseconds, const std::string& languageCode);
};

// A chip amount as the rows show it: the whole number with group separators and "k".
std::string LeaderBoardChipText(const std::string& chip);

class LeaderBoardRankController : public platform::Component {
  public:
    platform::Ref<platform::Animator> _animtor;
    IntEvent _gettingGlobalRank, _gettingLocalRank;

    void SetGlobalRank(int32_t rank);
    void SetLocalRank(int32_t rank);
#ifdef GLIX_TESTER_TOOLS
    void TestRank1() {
        SetGlobalRank(10), SetLocalRank(3);
    }
    void TestRank2() {
        SetGlobalRank(0), SetLocalRank(0);
    }
    void TestRank3() {
        SetGlobalRank(0), SetLocalRank(10);
    }
    void TestRank4() {
        SetGlobalRank(10), SetLocalRank(0);
    }
#endif

  protected:
    void Awake() override;

  private:
    platform::Animator* Animator();
};

class PlayerScoreEffect : public platform::Component {
  public:
    platform::Ref<platform::Animator> _FlashScoreAnimator;
    int32_t EffectType = 0;  // the kind played last

    void Play(int32_t kind);
    void Stop();
};

// The in-game information panel of a slot machine. GameInformControlDataManager keeps, per game, a
// history of the player's own spins on the phone (bet and win, with counters of the spins since the last
// big win and the last feature game, and the markers that invite a look after a big or jackpot win).
// GameInformControlPanel shows it as two line charts (the win multiple of the last 500 spins with a moving
// average; the return rate per group of 50 spins) and, from the server's "game.board", the game's biggest
// wins and jackpot wins of a chosen bet room as WinnerSample rows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

namespace platform {
class Animator;
class Button;
class Prefab;
class LineChart;
class SceneObject;
class Text;
class Transform;
}  // namespace platform
class GreenHandControl;
class RpcRequester;

struct GameInformationUnit {
    double Bet = 0;  // -1 with Win 0: a placeholder
    double Win = 0;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("Bet", &GameInformationUnit::Bet),
                          platform::Field("Win", &GameInformationUnit::Win)};
    }
};

struct GameInformationRecord {
    std::vector<GameInformationUnit> GameRecord;  // oldest first
    int32_t LastSuperWinCount = 0;
    int32_t LastFeatureCount = 0;
    bool MainGameControlGreenHand = false;
    bool MEGAWINGreenHand = false;
    bool JAPOTWINGreenHand = false;
    static constexpr auto Fields() {
        using R = GameInformationRecord;
        return std::tuple{platform::Field("GameRecord", &R::GameRecord),
                          platform::Field("LastSuperWinCount", &R::LastSuperWinCount),
                          platform::Field("LastFeatureCount", &R::LastFeatureCount),
                          platform::Field("MainGameControlGreenHand", &R::MainGameControlGreenHand),
                          platform::Field("MEGAWINGreenHand", &R::MEGAWINGreenHand),
                          platform::Field("JAPOTWINGreenHand", &R::JAPOTWINGreenHand)};
    }
};

class GameInformControlDataManager : public MonoSingleton<GameInformControlDataManager> {
  public:
    GameInformationRecord _GameInformationRecord;
    std::string _GameId;
    float SuperWinGate = 50;
    float MEGAWinGate = 100;
    int32_t TotalCountLimit = 550;
    int32_t GroupCount = 50;
    platform::Ref<GreenHandControl> MainGameControlTip;
    bool MainGameGreenHandPrepare = false;

    GameInformationRecord& GetGameInformationRecord() { return _GameInformationRecord; }
    const std::string& GameId() const { return _GameId; }
    bool ControlMainGameGreenHand() const { return _GameInformationRecord.MainGameControlGreenHand; }
    void ControlMainGameGreenHand(bool v);
    bool ControlMEGAWINGGreenHand() const { return _GameInformationRecord.MEGAWINGreenHand; }
    void ControlMEGAWINGGreenHand(bool v);
    bool ControlJAPOTWINGreenHand() const { return _GameInformationRecord.JAPOTWINGreenHand; }
    void ControlJAPOTWINGreenHand(bool v);

    // One spin from its data: "totalBet", "totalWin", "fg" / "bg" (a feature started), "jpResult".
    void AddGameSpinRecord(const platform::Json& Record);
    void AddScoreToLastRecord(double score);
    void CheckMainGameGreenHandPrepare();
#ifdef GLIX_TESTER_TOOLS
    void RandomData();
#endif
    void Save();
    void Load();
    void FillUpData();
    void DeleteOverFlow();
    // The machine shows no spin: the marker may be shown.
    static bool MachineIdle();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    void AddUnit(double bet, double win);
};

struct Win500MultiGateAndPos {
    double Gate = 0;
    float Pos = 0;
};

class WinnerSample : public platform::Component {
  public:
    struct Hero {
        std::string Pic, Date, ID;
        double Chip = 0;
        std::string Type;
        double bet = 0;
    } HeroValue;
    Event<> _Initial;
    StringEvent _ItemDate, _ItemID, _ItemBet;
    DoubleEvent _ItemChip;
    IntEvent _ItemTypeSprite;

    void Initial() { _Initial.Invoke(); }
    void SetVipValueItem();
    // "yy/MM/dd HH:mm:ss" (tw, cn) or "MM/dd/yy HH:mm:ss" (en) of the Unix seconds, local time; empty for
    // other languages or a text that is no number.
    static std::string DateText(const std::string& unixSeconds, const std::string& languageCode);
};

class GameInformControlPanel : public platform::Component {
  public:
    static constexpr const char* kBoardPath = "game.board";
    static constexpr int32_t kHighestRoom = 5;

    platform::Ref<RpcRequester> _GameBoardRPC;
    platform::Ref<platform::Animator> _OpenAnimator;
    platform::Ref<platform::Text> _MultiLanguageTitle;
    Event<> OpenPanel, ClosePanel;
    IntEvent _BetLevel;
    platform::Ref<platform::Button> MinusButton, PlusButton;
    platform::Ref<platform::Transform> MegaAndJackpotItemRoot;
    std::vector<Win500MultiGateAndPos> YGateAndPos;  // ascending gates
    Win500MultiGateAndPos HighestYGateAndPos, LowestYGateAndPos;
    int32_t Take500BetCount = 500;
    float X500BetPosDuration = -1.46f;
    platform::Ref<platform::LineChart> Win500BetRenderer;
    float X500BetPosMADuration = -1.46f;
    int32_t MAGroup = 10;
    platform::Ref<platform::LineChart> Win500BetMARenderer;
    StringEvent LastSuperWin, LastFeatureGame;
    std::vector<Win500MultiGateAndPos> YReturnGateAndPos;
    Win500MultiGateAndPos HighestYReturnGateAndPos, LowestYReturnGateAndPos;
    int32_t GroupCount = 50;
    float XReturnPosDuration = -32;
    platform::Ref<platform::LineChart> ReturnBetRenderer;
    platform::Ref<platform::Transform> RedPointRect;
    platform::Ref<platform::Transform> CloneText500BetRoot, CloneTextReturnRoot;
    float Show500BetGate = 500;
    float ShowReturnGate = 1.5f;
    platform::Ref<GreenHandControl> MegaWinTip, JackpotTip;
    // the templates of the rows and the value labels, built under their roots
    std::shared_ptr<const platform::Prefab> MegaHeroTemplate, JackpotHeroTemplate, ShowGateTextTemplate;
    bool _IsLoadGameBoardStart = false;
    int32_t _OpenIndex = -1;
    platform::Vector3 originPos;
    int32_t _ShowBetLevel = 0;
    platform::Json Storage;

    int32_t OpenIndex() const { return _OpenIndex; }
    int32_t ShowBetLevel() const { return _ShowBetLevel; }
    void ShowBetLevel(int32_t value);

    void OpenGameInfoPanel();
    void OpenSpecialPanel(int32_t Index);
    void CloseGameInfoPanel();
    void BetLevelUp() { ShowBetLevel(_ShowBetLevel + 1); }
    void BetLevelDown() { ShowBetLevel(_ShowBetLevel - 1); }
    void Reload();
    void CheckButtonActive(int32_t BetLevel);
    void GetGameBoardAPI();
    void SetGameBoardPrefab(int32_t index);
    void SetMegaWinnerValue(WinnerSample& Scripts, const std::string& time, const std::string& mxid,
                            const std::string& nickname, const std::string& pic, double score, const std::string& style,
                            double totalBet);
    void DrawWin500bet();
    void DrawReturnbet();
    void DestroyItemRootCloneObject();
    void DestroyShowTextCloneObject();

    // The vertical place of value v on a scale of rows in ascending gate order, between its lowest and
    // highest rows.
    static float Scale(double v, const std::vector<Win500MultiGateAndPos>& rows, const Win500MultiGateAndPos& lowest,
                       const Win500MultiGateAndPos& highest);
    // The return rates of the complete groups of `group` units, oldest first.
    static std::vector<double> ReturnRates(const std::vector<GameInformationUnit>& units, int32_t group);

  private:
    platform::Routine RowRoutine(int32_t page);
    void Label(platform::Transform* root, platform::Vector3 at, const std::string& text);
    platform::Coroutine _RowRoutine;
};

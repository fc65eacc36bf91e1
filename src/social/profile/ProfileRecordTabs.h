// The profile's two game tabs: the game record tab lists the player's last slot spins as the slot game
// state keeps them on the phone (no request), the lucky-time tab asks the server for the player's
// lucky-time wins ("profile.getLuckyTimeRecord") and adds one row per entry, cleared at every opening.
// Rows come from the scene's row builders.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "platform/text/Color.h"
#include "social/profile/ProfileRequestGate.h"
#include "slot/core/GameProxy.h"

class RpcRequester;
namespace platform {
class SceneObject;
class Text;
}  // namespace platform

// The tab labels: white when open, a faded pink when closed.
inline constexpr platform::Color kProfileTabOpenColor{1, 1, 1, 1};
inline constexpr platform::Color kProfileTabClosedColor{241 / 255.0f, 174 / 255.0f, 254 / 255.0f, 150 / 255.0f};

// A row of the game record list.
class GameRecordBoardItem : public platform::Component {
  public:
    StringEvent _OnGameNameText, _OnRoomInfoText, _OnBetText, _OnWinText, _OnTimeText;
    IntEvent _OnSelectType;  // the room

    void GetDate(int32_t index);
    void SetItem(const GameRecordDate& date);
    // The player's spin records, newest first.
    static std::vector<GameRecordDate> Records();
    // The play-type suffix of a record's game type ("Free Game", "Bonus Game", "GAMBLE", else "").
    static std::string PlayTypeSuffix(const std::string& gameType);
    // A record's win: a number, negative values as 0, in its shortest decimal form.
    static std::string WinText(const std::string& win);
};

class ProfileGameRecord : public platform::Component {
  public:
#ifdef GLIX_TESTER_TOOLS
    bool _useFakeData = false;  // a tester's five made-up records instead of the player's
#endif
    platform::Ref<platform::Text> ButtonText;
    int32_t _recordDateLimitCount = 1000;
    Event<> OpenGameRecord, CloseGameRecord;
    IntEvent _OnSetRecordCount;
    Event<> _OnGameSpinRecordShow;
    bool _IsGetAPIDone = false;

    std::vector<platform::Ref<platform::SceneObject>> _gameRecordObjects;  // the list's rows, from the pool

    void OpenProfileGameRecord();
    void GetGameRecordAPI();
    void CloseProfileGameRecord();
    // A record of a spin's answer ("totalBet", "totalWin", "time"), the newest of the history.
    void AddGameSpinRecord(const platform::Json& spinDate);
    // The win of the record added last (the newest), written whole; nothing without records.
    void AddScoreToLastRecord(double score);
    // The list's rows go back to the pool.
    void DestroyGameRecord();
#ifdef GLIX_TESTER_TOOLS
    void AddFakeData();
    void AddFakeSpinRecord();
#endif

  private:
    // Adds a record of the player's machine as the newest, dropping the oldest at the limit.
    void AddRecord(GameRecordDate record);
};

// A row of the lucky-time list.
class ProfileLuckyTimeRecordText : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> TextBackColor;  // the lit row's background
    Event<> InitialEvent;
    StringEvent SetGameNameText, SetWinTicketText, SetWinExpText, SetTimeText;
    std::string NameText, LuckyID, WinTicketText, WinExpText, TimeText;
    bool OpenLightColor = false;

    void Initial() { InitialEvent.Invoke(); }
    void ShowText();
    // The row's time: "MM/dd/yy HH:mm:ss" in English, "yy/MM/dd HH:mm:ss" otherwise, local time.
    static std::string TimeOf(int64_t seconds, const std::string& languageCode);
};

class ProfileLuckyTimeRecord : public platform::Component {
  public:
    static constexpr const char* kPath = "profile.getLuckyTimeRecord";
    using RowBuilder = std::function<ProfileLuckyTimeRecordText*(platform::SceneObject& root)>;

    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::Text> ButtonText;
    platform::Ref<platform::SceneObject> MainLayoutRootRect;
    RowBuilder _rowBuilder;  // makes a row under the root
    Event<> OpenLuckyTimeRecord, CloseLuckyTimeRecord, _OnRootResize;
    bool OpenLightColor = false;  // the shading of the next row; it survives from one load to the next
    bool _IsGetAPIDone = false;
    int32_t dataCount = 0;

    // Clears the rows of an earlier opening, asks for the records, and opens the tab once they are in.
    void OpenProfileLuckyTimeRecord();
    void GetLuckyGameTimeRecordAPI();
    void SetLuckyGameRecordValue(const std::string& name, const std::string& luckyId, const std::string& ticket,
                                 const std::string& lvPoint, const std::string& time, bool openLightColor);
    void CloseProfileLuckyTimeRecord();
    void DestroyLuckyGameRecord();
    // Adds the rows of an answer.
    void ReadAnswer(const platform::Json& answer);
    int32_t RowCount() const;

  private:
    ProfileRequestGate _gate;
};

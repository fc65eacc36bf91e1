// The weekly win rank of a game per room. GameWinRankProxy asks POST "/api/activity/getRoutineRank"
// {"gameId", "room"} for its key and raises the built answer; GameWinRankLayout shows it in its row slots
// (a slot without a row is reset); GameWinRankPlayerElement is one row; GameWeeklyRankDownloadCtrl is the
// lobby's download gate of the panel, which hands the key on once the panel is there.
//
// An answer whose rows are not lists, or whose numbers do not convert, keeps what the panel shows.
#pragma once

#include <memory>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "foundation/assets/GameIconSpriteParameter.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/effects/AnimatorCtrl.h"
#include "hall/GameWinRankData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/profile/ProfileRecordEvents.h"

class RpcRequester;

class GameWinRankProxy : public platform::Component {
  public:
    static constexpr const char* kRoutineRankPath = "/api/activity/getRoutineRank";

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;
    GameWinRankMainDataEvent _OnGameWinRankMainDataEvent;
    StringEvent _OnOpenPlayerInfoEvent;
    GameWinRankData _gameWinRankData;  // the current key

    // ---- requests ----
    void Initialize(const GameWinRankData& key);
    // In a title's scene: the room and game of the machine the player sits at.
    void Initialize();
    void changeRoom(int32_t room);
    void OpenPlayerInfo(const std::string& uid) { _OnOpenPlayerInfoEvent.Invoke(uid); }

    // ---- answers ----
    // Builds the answer for the current key; false (nothing raised) when it is not "200" or of the wrong
    // shape.
    bool OnAnswer(const platform::Json& answer);

  private:
    void Send();
};

class GameWinRankPlayerElement : public platform::Component {
  public:
    GameWinRankPlayerData _gameWinRankPlayerData;
    BoolEvent _OnNotRankEvent;
    StringEvent _OnAvatarEvent;
    StringEvent _OnNickNameEvent;
    StringEvent _OnCountryEvent;
    DoubleEvent _OnScoreEvent;
    TitleItemDataEvent _OnTitleEvent;
    StringEvent _OnOtherPlayerEvent;

    void Initialize(const GameWinRankPlayerData& row);
    void Reset();
    void OnClickOpenOtherPlayer() { _OnOtherPlayerEvent.Invoke(_gameWinRankPlayerData.uid); }
};

class GameWinRankLayout : public platform::Component {
  public:
    std::shared_ptr<const GameIconSpriteParameter> _gameIconSpriteParameter;
    Event<std::shared_ptr<platform::Sprite>> _OnGameIconEvent;
    BoolEvent _OnLayoutEvent;
    AnimatorCtrlInfoEvent _OnLayoutAnimatorEvent;
    DoubleEvent _OnTopBonusEvent;
    IntEvent _OnTimeEvent;
    std::vector<GameWinRankPlayerDataEvent> _OnLastWeekRanksEvent;  // one per row slot
    std::vector<GameWinRankPlayerDataEvent> _OnThisWeekRanksEvent;
    std::vector<Event<>> _OnLastWeekRankResetEvent;
    std::vector<Event<>> _OnThisWeekRankResetEvent;

    void Initialize(const GameWinRankMainData& data);
    void Close() { _OnLayoutEvent.Invoke(false); }
};

class GameWeeklyRankDownloadCtrl : public SystemDownloadCtrl {
  public:
    platform::Ref<GameWinRankProxy> _systamProxy;
    GameWinRankData _gameWinRankData;

    void OpenSystem(const GameWinRankData& key);
    void Initialize() override;
};

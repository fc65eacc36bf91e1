// LeaderBoardManager: the lobby's leaderboard board. Three lists, one on show at a time, each fetched
// when its tab is chosen: the global chip ranking and the local one ("leaderBoard.chip" with type "g" or
// "l" and the device's country), and the jackpot heroes ("leaderBoard.jp"). Rows show in the recycling
// list (the first places in rows of their own, the rest in two alternating templates); the player's row
// is highlighted and the player's own rank stands outside the list, or the not-connected state for a
// player without a social-network account. Only the list of the tab chosen last fills the list.
//
// A failed fetch, or an answer without "ranking", "player" or "board", ends the fetch: the loading panel
// hides and the list keeps what it showed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "social/rankings/LeaderBoardRecords.h"

namespace platform {
class Image;
class ScrollRect;
class SceneObject;
}  // namespace platform

class RpcRequester;
class DynamicScrollContent;
class DynamicScrollElement;
class LeaderBoardRegalItem;
class LeaderBoardJackpotItem;

class LeaderBoardManager : public MonoSingleton<LeaderBoardManager> {
  public:
    static constexpr const char* kChipPath = "leaderBoard.chip";
    static constexpr const char* kJackpotPath = "leaderBoard.jp";
    static constexpr float kShowDelaySeconds = 0.5f;

    // ---- scene data ----
    platform::Ref<RpcRequester> _rpcRequester;
    platform::Ref<platform::ScrollRect> _scrollRect;
    platform::Ref<DynamicScrollContent> _scrollContent;
    platform::Ref<platform::Image> _playerCountryImage;
    std::shared_ptr<platform::Sprite> _defultCountrySprite;
    std::vector<std::shared_ptr<platform::Sprite>> _countrySprites;
    platform::Ref<platform::SceneObject> _loadingPanel;
    platform::Ref<platform::SceneObject> _highLighPrefab;

    int32_t _limitGlobalCount = 100;
    platform::Ref<DynamicScrollElement> _globalRegalSingularItem, _globalRegalDoubleItem;
    std::vector<platform::Ref<LeaderBoardRegalItem>> _constGlobalRegalItems;
    int32_t _limitLocalCount = 100;
    platform::Ref<DynamicScrollElement> _localRegalSingularItem, _localRegalDoubleItem;
    std::vector<platform::Ref<LeaderBoardRegalItem>> _constLocalRegalItems;
    int32_t _limitJackpotCount = 100;
    platform::Ref<DynamicScrollElement> _jackpotHeroSingularItem, _jackpotHeroDoubleItem;
    std::vector<platform::Ref<LeaderBoardJackpotItem>> _constJackpotHeroItems;

    // ---- events ----
    Event<> _gettingGlobalRegal, _gettingLocalRegal, _gettingJackpotHero;  // a fetch starts
    Event<> _gettedGlobalRegal, _gettedLocalRegal, _gettedJackpotHero;     // a list is on show
    StringEvent _gettedJackpotWin;                                         // the player's best jackpot win
    StringEvent _inRankBoard, _notInRankBoard;      // the own rank of a chip list, inside or outside its places
    StringEvent _inJPRankBoard, _notInJPRankBoard;  // the same for the jackpot list
    Event<> _notFBLogin;                            // no social-network account connected

    // ---- tabs ----
    void StartGetGlobalRegal();
    void StartGetLocalRegal();
    void StartGetJackpotHero();
    void ClearJackpotDates() { _stopJackpot = true; }

    // ---- the list on show ----
    LeaderBoardState State() const { return _state; }
    // The player's rank in the list on show (kept in _currentRank); the kept one in state None.
    int32_t CurrentRank();
    LeaderBoardRegalItemDate GetRegalDate(int32_t index) const;
    LeaderBoardJackpotItemDate GetJackpotDate(int32_t index) const;
    const std::vector<LeaderBoardRegalItemDate>& GlobalDates() const { return _globalDates; }
    const std::vector<LeaderBoardRegalItemDate>& LocalDates() const { return _localDates; }
    const std::vector<LeaderBoardJackpotItemDate>& JackpotDates() const { return _jackpotDates; }
    void ShiftToCurrentRank();
    // The vertical scroll value (1 = top) that shows rank `currentRank` of `arrayCount` rows.
    static float CheckRankToScrollbarValue(float currentRank, int32_t arrayCount);
    // The flag of a country code: the first sprite whose name, from its first "_" on, holds the code.
    std::shared_ptr<platform::Sprite> CountrySpriteOf(const std::string& countryCode) const;
    // The own-rank text: "--" for a rank of 0 or less, else the rank with group separators.
    static std::string RankText(float rank);
    // The same for a whole rank: every digit of it (a rank held at INT32_MAX shows as 2,147,483,647).
    static std::string RankText(int32_t rank);

#ifdef GLIX_TESTER_TOOLS
    void TestRank100();
    void TestRank50();
    void TestRank1();
#endif

    // ---- answers (the routines' steps, public for the scene's tests) ----
    // False when the answer lacks "ranking" or "board".
    bool ReadChipAnswer(const platform::Json& answer, bool global);
    // False when the answer lacks "player" or "board".
    bool ReadJackpotAnswer(const platform::Json& answer);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::Routine GetRegal(bool global);
    platform::Routine GetJackpotHero();
    // Sends one request and waits until it ended; false when it failed or the answer did not read.
    platform::Routine Fetch(std::string path, platform::Json body, std::shared_ptr<platform::Json> answer,
                            std::shared_ptr<bool> ok);
    void CheckFBLogin();
    void ShowOwnChipRank();
    void ShowLoading(bool shown);
    std::string DeviceCountryCode() const;

    LeaderBoardState _state = LeaderBoardState::None;
    bool _isFB = false;
    int32_t _globleRank = 0, _localRank = 0, _jackpotRank = 0;
    int32_t _currentRank = 0;
    bool _stopGlobal = false, _stopLocal = false, _stopJackpot = false;
    std::vector<LeaderBoardRegalItemDate> _globalDates, _localDates;
    std::vector<LeaderBoardJackpotItemDate> _jackpotDates;
    std::vector<std::pair<Event<>*, int>> _listeners;  // added at enable, removed at disable
};

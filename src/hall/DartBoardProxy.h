// DartBoardProxy: the dart board of a machine group (the group's shared board of 15 cells, one per cell
// of the 5 x 3 window). It holds the cells, the group's players and the island score, reads the board's
// answers ("/api/slotMac/pokeInfo"), applies the own spin's hits and the other players' pokes, queues
// the settlements of a finished board (last in, first out; one display at a time) and ends the board,
// which asks the activity hub to reload the scene with the text of the activity that follows.
//
//   board->SetDartBoardData(pokeData);          // "sessionId", "pokeCell": [{"score", "uid"}, ...]
//   board->SpinUpdateCellItemData(300);         // the own dart hit the cell of DartPokeIndex
//   board->PlayerDataUpdate(poke);              // another player's hit from the group's topic
//   board->SpinFinishPlaySet(gold); board->AccountingData();   // the settlement after the wait
#pragma once

#include <cstdint>
#include <memory>
#include <stack>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "hall/DartBoardData.h"
#include "hall/SimpleChatPlayerStatus.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

namespace platform {
class Transform;
}
class BetLevelAPI;
class RpcExchange;
class RpcRequester;
class ServerPlatformBackend;

class DartBoardProxy : public MonoSingleton<DartBoardProxy> {
  public:
    static constexpr const char* kInfoPath = "/api/slotMac/pokeInfo";
    static constexpr const char* kJpListPath = "/api/game/jpList";
    enum class OrderType { VerticalFirst = 0, HorizontalFirst = 1 };

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;
    bool _isInMainGame = true;
    bool _isDartFinish = false;  // the last own spin finished the board ("pokeFinish")
    double _selfWinGold = 0;     // the own board gold from the last realtime poke
    bool _islandScoreInit = false;
    float _AccountingWaitingTime = 1.0f;
    platform::Ref<ServerPlatformBackend> _ServerPlatformBackend;
    platform::Ref<platform::Transform> _effectPlayRoot;
    platform::Ref<BetLevelAPI> _betLevelAPI;  // the bet panel, whose items are built once the opening bet is known
    std::string _DartSuccessGetEffectName = "DartItAll_Symbol_Get";
    std::string _DartMissedGetEffectName = "DartItAll_Symbol_Missed";
    int32_t _SlotColumnCount = 5;
    int32_t _SlotRowCount = 3;
    bool isFakeData = false;
    std::string _FakeDataSlotMacId;
    OrderType _orderType = OrderType::VerticalFirst;
    std::stack<DartBoardFinishShowData> _finishPlayStack;
    bool _DartGetPlayFinish = false;
    bool _spinPoked = false;  // the last spin answer carried dart data not yet shown
    DartBoardMainData _dartBoardMainData;
    std::vector<DartBoardPlayerData> _dartBoardPlayerData;

    // ---- events ----
    IntEvent _OnIslandScoreInit;
    IntEvent _OnIslandScoreUpdate;
    IntEvent _RemainingEvent;
    Event<> _OnDartBoardUI;
    Event<> _OnDartBoardUIRefresh;
    SimpleChatPlayerStatusEvent _OnOtherPlayerEntry;
    SimpleChatPlayerStatusEvent _OnOtherPlayerLeave;
    DartBoardRealTimeDataEvent _OnOtherWin;
    Event<> _OnSelfWin;
    IntEvent _OnSelfIndexWin;
    Event<int32_t, double> _OnSelfIndexWinEvent;
    LongEvent _OnGameAccounting;
    SimpleChatPlayerStatusEvent _OnPlayerStatus;  // every player change of the group that reached the board
    Event<> _OnDartBoardEnd;

    // ---- properties ----
    bool IsDartFinish() const { return _isDartFinish; }
    bool DartGetPlayFinish() const { return _DartGetPlayFinish; }
    void DartGetPlayFinish(bool value) { _DartGetPlayFinish = value; }
    int64_t IslandScore() const { return _dartBoardMainData.islandScore; }
    void IslandScore(int64_t value) { _dartBoardMainData.islandScore = value; }
    int64_t OpenBetValue() const { return _dartBoardMainData.minBetLimit; }
    void OpenBetValue(int64_t value) { _dartBoardMainData.minBetLimit = value; }
    platform::Transform* EffectPlayRoot() const { return _effectPlayRoot.get(); }
    ServerPlatformBackend* GetServerPlatformBackend() const { return _ServerPlatformBackend.get(); }
    const std::string& DartSuccessGetEffectName() const { return _DartSuccessGetEffectName; }
    const std::string& DartMissedGetEffectName() const { return _DartMissedGetEffectName; }
    const DartBoardMainData& _DartBoardMainData() const { return _dartBoardMainData; }
    const std::vector<DartBoardPlayerData>& _DartBoardPlayerData() const { return _dartBoardPlayerData; }

    // ---- the board's answers ----
    void SetDartBoardPlayerData(const platform::Json& list);
    void SetDartBoardData(const platform::Json& pokeData);
    void Entry() { _OnDartBoardUI.Invoke(); }
    void SetDartRemainingTime(int32_t seconds) { _RemainingEvent.Invoke(seconds); }
    // The board has ended: the activity hub reloads the scene.
    void DartBoardEnd();
    // Asks for the board again (after a settlement); only for the main game's board.
    void RefreshDartBoard();
    // The board answer of a refresh.
    void OnRefreshAnswer(const platform::Json& answer);
    // Asks for the group's island score.
    void ScoreProcessingInit();
    void IslandScoreUpdate(int32_t score) { _OnIslandScoreUpdate.Invoke(score); }

    // ---- spins and pokes ----
    void SpinUpdateCellItemData(int64_t score);
    // A spin answer carried dart data; TakeSpinPoke reads the mark once.
    void MarkSpinPoke() { _spinPoked = true; }
    bool TakeSpinPoke() { return std::exchange(_spinPoked, false); }
    void SpinFinishPlaySet(int64_t gold) { _finishPlayStack.push({true, gold}); }
    void OtherFinishPlaySet(int64_t gold) { _finishPlayStack.push({false, gold}); }
    void AccountingData();
    void PlayerDataUpdate(const SimpleChatPlayerStatus& status);
    void PlayerDataUpdate(const DartBoardPlayerRealTimeData& poke);
    void SelfPlayWin() { _OnSelfWin.Invoke(); }
    void SelfPlayWin(int32_t index) { _OnSelfIndexWin.Invoke(index); }
    void SelfPlayWin(int32_t index, double win) { _OnSelfIndexWinEvent.Invoke(index, win); }

    // ---- queries ----
    int32_t GetCurrentCellGetCount() const;
    std::string GetSlotMacID(const std::string& uid) const;
    std::string GetMySlotMacId() const;
    int32_t GetRandomEmptyPos() const;
    int32_t GetSlotReelIndex(int32_t index) const;
    bool GetIsFinishShow() const { return !_finishPlayStack.empty(); }
    bool IsAccounting() const { return static_cast<bool>(_accounting); }
    // The cell whose index text is `index`; null when the board holds none.
    DartBoardItemData* Cell(int32_t index);

#ifdef GLIX_TESTER_TOOLS
    // ---- developer hooks ----
    void SetFakeData();
    void FakeOtherWin();
    void FakeAccounting() {
        AccountingData();
    }
#endif

  private:
    platform::Routine Accounting(int64_t gold);
    platform::Routine AwaitRefresh(std::shared_ptr<RpcExchange> exchange);
    bool HeldWhileBusy(platform::Coroutine& held, void (DartBoardProxy::*send)());
    platform::Routine SendWhenFree(platform::Coroutine& held, void (DartBoardProxy::*send)());
    platform::Routine AwaitIslandScore(std::shared_ptr<RpcExchange> exchange);
    platform::Coroutine _accounting;
    platform::Coroutine _heldRefresh;      // a refresh waiting for the board's request under way to end
    platform::Coroutine _heldIslandScore;  // an island score request waiting the same way
};

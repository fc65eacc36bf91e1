// JackAdventure, the diamond ticket game of server type "bean": its symbol parameter, its model (the stake
// table and the spending of the chosen stake), the info and play requests and the record of the play
// answer, which every step of the series' presentation reads by round index.
//
//   JackAdventureGameProxy::OnSpin  ->  _OnCallAPI(stake)  ->  JackAdventureServerPlayer::StartCallApi
//   answer  ->  JackAdventureServerData::SetData  ->  _EndCallApi  ->  JackAdventureGamePlayer::Play
//
// The stake is taken off the local diamond balance before the play is sent; a play that the server
// refuses or that fails gives it back, so the shown balance never stays below the server's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/state/AnswerBalances.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SymbolRank.h"

class RpcRequester;
class ErrorInfo;
namespace SlotModule {
class SlotModule_SlotsMachineParameter;
class SlotModule_SymbolRankParameter;
}  // namespace SlotModule
namespace platform {
class Sprite;
class RectTransform;
class InputField;
class Transform;
}  // namespace platform

using JackRank = SlotModule::SlotModule_SymbolRank;

// ---- the symbol parameter ----
struct JackAdventureSymbolIdentities {
    JackRank _rank = JackRank::Zero;
    std::vector<int32_t> _GridIndex;  // the ring grids that show this symbol
    std::string _MaryWinEffectName;   // the lamp effect on the ring
    std::string _SymbolEffectName;    // the win effect on an inner reel
    std::shared_ptr<platform::Sprite> _NormalSprite, _BlackSprite, _RollSprite, _MarySprite;
};

struct JackAdventureIndexAndPosition {
    JackRank _rank = JackRank::Zero;
    platform::Ref<platform::RectTransform> _position;
    platform::Vector2 _Pos{};
    int32_t _GridIndex = 0;
};

struct JackAdventureRankData {
    std::vector<JackRank> _Ranks;  // the reel's strip
};

class JackAdventureWheelGameParameter {
  public:
    std::vector<JackAdventureSymbolIdentities> _SymbolIdentities;
    std::vector<JackAdventureIndexAndPosition> _IndexAndPosition;
    std::vector<JackAdventureRankData> _RollInfo;

    const std::vector<JackAdventureSymbolIdentities>& SymbolIdentities() const { return _SymbolIdentities; }
    const std::vector<JackAdventureIndexAndPosition>& IndexAndPosition() const { return _IndexAndPosition; }
    const std::vector<JackAdventureRankData>& RollInfo() const { return _RollInfo; }

    // ---- authoring ----
    void SetRank();
    void SetPos();
    void SetRoll();

    // ---- lookups ----
    // The first identity of that symbol; null when none has it.
    const JackAdventureSymbolIdentities* IdentityOf(JackRank rank) const;
    // The first identity whose grid list holds the grid; null when none does.
    const JackAdventureSymbolIdentities* IdentityOfGrid(int32_t grid) const;

    // Sprites are named in the JSON form and made as pictures of the given size.
    static JackAdventureWheelGameParameter FromJson(const platform::Json& data);
};

// ---- the stake table ----
struct JackAdvebtureReward {
    JackRank _Rank{};  // 0 when the answer gave no symbol
    std::string type;  // "gold", "diamond" or ""
    double point = 0;
};

struct JackAdventureGameInfo {
    int32_t Bet = 0;
    std::vector<JackAdvebtureReward> _Reward;
};

class JackAdventureGameProxy : public MonoSingleton<JackAdventureGameProxy> {
  public:
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> _SlotsMachineParameter;
    std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> _SymbolRankParameter;
    std::shared_ptr<const JackAdventureWheelGameParameter> _WheelGameParameter;
    std::vector<JackAdventureGameInfo> _GameInfoList;
    int32_t _PlayerDiamond = 0;
    IntEvent _OnCallAPI;
    Event<> _OnOutOfTicket;

    int32_t PlayerDiamond() const { return _PlayerDiamond; }
    void PlayerDiamond(int32_t value) { _PlayerDiamond = value; }

    void Initial() { _GameInfoList.clear(); }
    void SetTicketGameInfo(int32_t bet, std::vector<JackAdvebtureReward> rewards);
    const std::vector<JackAdvebtureReward>* GetCurrentDiamondReward(int32_t diamond) const;
    void OnSpin();
    void OutOfTicket() { _OnOutOfTicket.Invoke(); }
    // Gives back what OnSpin took for plays that did not reach the server's books: `amount`, or all of
    // it when negative.
    void RefundStake(int32_t amount = -1);

    // A server symbol number through the symbol-rank table; 0 when no row has it.
    JackRank MapServerSymbol(int32_t number) const;

  private:
    int32_t _spentStake = 0;  // taken by OnSpin and not yet settled by an answer
    friend class JackAdventureServerPlayer;
};

// ---- the play answer ----
// The balances of the last play answer's "playerInfo": only those it carried reach the player.
using JackAdventurePlayerInfoData = AnswerBalances;

struct JackAdventureTicketData {
    std::vector<JackRank> innerObj;
    bool isCommon = false;
    bool isListen = false;
    int64_t innerWinGold = 0;
    int64_t innerWinDiamond = 0;
    int32_t outerIndex = 0;
    int64_t outerWinGold = 0;
    int64_t outerWinDiamond = 0;
    std::vector<int32_t> outerPos;
    bool fgFlag = false;
    int32_t fgTotal = 0;
    bool spFlag = false;
    int32_t spIndex = -1;
    int64_t spWinGold = 0;
    int64_t spWinDiamond = 0;
    std::vector<int32_t> spPos;
    int64_t gold = 0;
    int64_t totalGold = 0;
    int64_t diamond = 0;
    int64_t totalDiamond = 0;
};

struct JackAdventureAllData {
    JackAdventurePlayerInfoData playerInfo;
    std::vector<JackAdventureTicketData> datas;
};

class JackAdventureServerData : public MonoSingleton<JackAdventureServerData> {
  public:
    JackAdventureAllData _allPlayData;

    JackAdventureAllData& AllPlayData() { return _allPlayData; }
    void AllPlayData(JackAdventureAllData v) { _allPlayData = std::move(v); }
    JackAdventurePlayerInfoData& PlayerInfo() { return _allPlayData.playerInfo; }
    void PlayerInfo(JackAdventurePlayerInfoData v) { _allPlayData.playerInfo = v; }
    std::vector<JackAdventureTicketData>& Datas() { return _allPlayData.datas; }
    void Datas(std::vector<JackAdventureTicketData> v) { _allPlayData.datas = std::move(v); }

    // Fills the record from a whole play answer. False (the record left as it was) when the answer does
    // not have the answer's shape (a value of the wrong kind).
    bool SetData(const platform::Json& result);
    // The round at an index; null outside the rounds.
    const JackAdventureTicketData* Round(int32_t index) const;
};

// ---- the info request ----
class JackAdventureTicketMainPanel : public platform::Component {
  public:
    static constexpr const char* kInfoPath = "/api/ticketGame/info";

    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OpenPanel, _ClosePanel, _OnAPISuccess;
    IntArrEvent _UseDiamond;
    platform::Coroutine _Coroutine;
    std::vector<JackAdvebtureReward> _RewardList;
    std::vector<int32_t> _useDiamondList;

    void OpenPanel();
    void ClosePanel();
    void StopGetInfo();
    void SetInfo(const platform::Json& answer);
    void InfoError(const ErrorInfo& error);

  private:
    platform::Routine GetInfo();
    bool _running = false;
};

// ---- the play request ----
class JackAdventureServerPlayer : public platform::Component {
  public:
    static constexpr const char* kPlayPath = "/api/ticketGame/play";

    platform::Ref<RpcRequester> _RpcRequester;
#ifdef GLIX_TESTER_TOOLS
    // the developer's test answer, played without a request
    bool isTestResult = false;
    std::string _TestResultStr;
#endif
    bool _isPlay = false;
    Event<> _StartCallApi, _EndCallApi, _APIERROR;
    platform::Coroutine _Coroutine;

    void IsPlay(bool value) {
        _isPlay = value;
    }
    bool Playing() const {
        return _isPlay;
    }
    bool InFlight() const {
        return _running;
    }

    void StartCallApi(int32_t useDiamond);
    void StopGetPlay();
    void PlayAnswer(const platform::Json& answer);
    void PlayError(const ErrorInfo& error);

#ifdef GLIX_TESTER_TOOLS
    // ---- the developer test inputs: collected, kept and cleared only ----
    bool _isHacker = false;
    std::optional<std::vector<int32_t>> _innerObj, _fgInnerObj, _fgOuterIndex, _spIndex;
    int32_t _outerIndex = -1;
    std::vector<platform::Ref<platform::InputField>> _HackerInnerObjText, _HackerFgInnerObjText,
        _HackerFgOuterIndexText, _HackerSpIndexText;
    platform::Ref<platform::InputField> _HackerOuterIndexText;

    bool IsHacker() const {
        return _isHacker;
    }
    void HackerSet();
    void SetHackerInnerObjText();
    void SetHackerOuterIndex();
    void SetHackerFgInnerObj();
    void SetHackerFgOuterIndex();
    void SetHackerSpIndex();
    void SetFgOuterIndexArray(const std::string& text);
    void SetSpIndexArray(const std::string& text);
    void ClearHackerFgOuterIndex();
    void ClearHackerSpIndex();
    void EndHacker();
#endif

  private:
    platform::Routine Play(int32_t useDiamond);
    bool _running = false;
};

// Back to the lobby: through the router when the scene holds one, else by the scene change.
void JackAdventureToLobby();

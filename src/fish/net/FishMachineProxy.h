// FishMachineProxy: the central state of one fish table, a scene singleton of the table scene: the seats
// and their players, the own seat, every seat's fish coins, held-back score, bet and bullets, the table
// information and the developer tool settings; the registries of the fish, the bullets in flight and the
// path directors, and the timing that keeps the directors in step with the server clock.
//
// It parses the received seat events (bound in the scene's receive table), sends the table-level events
// ("switch_mode", "set_weights", "exc_fishCoins", "unlock", "start_activity") and raises typed events for
// the seats, bets, weapons and scores. A received seat number outside the table's seats is logged and
// ignored: it never becomes a seat of the table.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fish/net/FishMachineEvents.h"
#include "fish/net/FishMachinePlayerInfo.h"
#include "fish/net/FishMachineRecords.h"
#include "fish/seat/PlayersGroupControl.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

namespace platform {
class TimelineAsset;
}
class BulletCollider;
class PrefabNameParameter;
class DirectorParameter;

enum class FishPlatformType : int32_t { GLIX_PLUS = 0, TOLVARIA = 1 };

class FishMachineProxy : public MonoSingleton<FishMachineProxy> {
  public:
    // ---- scene data and state ----
    double _serverTimeOffset = 0;  // local Unix time minus server Unix time, seconds
    FishPlatformType _fishPlatformType = FishPlatformType::GLIX_PLUS;
    std::string _GameId;
    int32_t _playerMaxCount = 4;
    int32_t _playerMaxBulletCount = 15;
    bool isNetwork = true;
    bool _isMustDead = false;
    std::shared_ptr<const PrefabNameParameter> _prefabNameParameter;
    std::shared_ptr<const DirectorParameter> _directorParameter;
    platform::Ref<PlayersGroupControl> _groupControl;
    // Reads a path timeline asset by its name in the director parameter (set by the scene).
    std::function<std::shared_ptr<platform::TimelineAsset>(const std::string&)> _timelineLoader;
    std::map<std::string, std::shared_ptr<platform::TimelineAsset>> _timelineCache;
    std::map<int32_t, FishMachinePlayerInfo> _PlayersDic;  // the seats by index
    std::map<std::string, double> _ActivityValueDic;
    std::vector<FishMachineCompetitionReward> _CompetitionDataList;
    FishMachineInfo _fishMachineInfo;
    FishMachineToolSetting _fishMachineToolSetting;
    std::vector<int32_t> _ownerFortList;
#ifdef GLIX_TESTER_TOOLS
    std::string testActivityname = "fish_test_activity";
#endif
    int32_t _OwnerFortIndex = 0;

    // ---- registries ----
    std::map<std::string, FishData> _fishDic;
    std::map<std::string, platform::Ref<BulletCollider>> _BulletDic;
    std::map<std::string, DirectorInfo> _DirectorDic;

    // ---- events ----
    Event<> _OnSeatGroupInit;
    PlayerSingleSeatSetEvent _OnPlayerSingleSeatInit;
    DictionaryEvent _OnSeatHoldInit;
    FishMachineInfoEvent _FishMachineInfoEvent;
    IntEvent _OnOtherPlayerLeave;
    PlayerBetClickEvent _OnBetClick;
    std::vector<IntEvent> _OnPlayerBulletCount;  // one per seat
    IntDoubleEvent _OnScoreUpdateDouble;
    Event<> _OnExchangeFinish;
    IntEvent _OnPlayerKeepReset;
    DictionaryEvent _OnBetListInit;
    PlayerBetUpdateEvent _OnBetInit;
    IntEvent _OnLockTargetCannonSet;
    IntEvent _OnLockTargetSync;
    IntEvent _OnSpecialWeaponEntryReset;
    ShootingResponseEvent _OnSpecialWeaponResponseEntry;
    ShootingResponseEvent _OnShootingScoreFeatureResponse;
    ShootingResponseEvent _OnRefundSpecialWeaponCount;
    Event<> _OnExchangerCoins;
    MainShootingResponseEvent _OnMainShootingResponse;
    ShootingResponseEvent _OnSpecialWeaponFeatureResponse;
    ShootingResponseEvent _OnShootingSpecialResponse;
    ShootingResponseEvent _OnSpecialWeaponTmpScoreSet;
    ShootingResponseEvent _OnSpecialUnSettingWeaponTmpScoreSet;
    ShootingResponseEvent _OnFeatureResponse;
    FishMachineActivityDropEvent _OnActivityDropPlay;
    StringListDoubleEvent _OnCompetitionDataEventStringListDouble;
    FishMachineCompetitonRewardEvent _OnCompetitionRewardEvent;
    Event<> _OnConnectDelay;
    IntEvent _OnPowerCannonInit;
    LongEvent _OnPreviewPowerCannonBet;
    DictionaryEvent _OnDrawGameDataEvent;

    // ---- properties ----
    const std::string& GameID() const {
        return _GameId;
    }
    void GameID(const std::string& value) {
        _GameId = value;
    }
    int32_t PlayerMaxCount() const {
        return _playerMaxCount;
    }
    bool ISNetwork() const {
        return isNetwork;
    }
    bool IsMustDead() const {
        return _isMustDead;
    }
    const DirectorParameter* GetDirectorParameter() const {
        return _directorParameter.get();
    }
    // The path timeline of a "directorId"; none when the key is not in the director parameter or its
    // asset cannot be read.
    std::shared_ptr<platform::TimelineAsset> GetPathTimeline(const std::string& key);
    int32_t OwnerFortIndex() const {
        return _OwnerFortIndex;
    }
    void OwnerFortIndex(int32_t value) {
        _OwnerFortIndex = value;
    }
    const std::vector<int32_t>& OwnerFortList() const {
        return _ownerFortList;
    }
    FishMachinePlayerInfo* OwnerPlayInfo();
    void OwnerPlayInfo(const FishMachinePlayerInfo& info) {
        _PlayersDic[_OwnerFortIndex] = info;
    }
    int32_t PlayerCount() const {
        return static_cast<int32_t>(_PlayersDic.size());
    }
    const FishMachineInfo& _FishMachineInfo() const {
        return _fishMachineInfo;
    }
    FishMachineInfoDetail& _FishMachineInfoDetail() {
        return _fishMachineInfo.Detail;
    }
    const std::string& CurrentState() const {
        return _fishMachineInfo.Detail.CurrentState;
    }
    FishMachineToolSetting& FishMachineToolSettingData() {
        return _fishMachineToolSetting;
    }
    bool FishMachineToolSettingShowFishUsing() const {
        return _fishMachineToolSetting.showFishUsing;
    }
    bool FishMachineToolSettingRandomEventUsing() const {
        return _fishMachineToolSetting.isRandEvent;
    }
    double TimeStampDiffWithServer() const {
        return _serverTimeOffset;
    }
    // Seconds since the server's Unix time `ts` by the local clock and this table's offset; nothing when
    // the time does not fit (see AnswerValue::Difference), so that no path is placed at a made-up time.
    std::optional<double> ElapsedSince(double ts) const {
        return ElapsedSince(ts, _serverTimeOffset);
    }
    static std::optional<double> ElapsedSince(double ts, double offset);

    // ---- seat queries (client seat indexes) ----
    bool CheckPlayInfoByIndex(int32_t index) const {
        return _PlayersDic.count(index) > 0;
    }
    const FishMachinePlayerInfo* GetPlayInfoByIndex(int32_t index) const;
    FishMachinePlayerInfo* GetPlayInfoByIndex(int32_t index);
    double PlayerCurrentScore(int32_t index) const;
    // The playable fish coins: fish coins less the held-back score, never below 0.
    double CurrentScore(int32_t index) const;
    double CurrentScore() const {
        return CurrentScore(_OwnerFortIndex);
    }
    bool IsKeepingScore(int32_t index) const;
    bool IsKeepingScore() const {
        return IsKeepingScore(_OwnerFortIndex);
    }
    double GetPlayerKeepScore(int32_t seat) const;
    bool IsPlayerHaveKeepScore() const {
        return IsKeepingScore(_OwnerFortIndex);
    }
    bool IsPlayerHaveBulletInScene(int32_t seat) const;
    bool IsPlayerHaveBulletInScene() const {
        return IsPlayerHaveBulletInScene(_OwnerFortIndex);
    }
    bool IsPlayerHaveSpecIcon(int32_t seat) const;
    bool IsPlayerHaveSpecIcon() const {
        return IsPlayerHaveSpecIcon(_OwnerFortIndex);
    }
    bool CheckBulletIsFull(int32_t playerIndex) const;
    int32_t CurrentBetLevel(int32_t playerIndex) const;
    bool CheckTableId(const std::string& tableId) const;

    // ---- seat updates ----
    void ScoreUpdate(int32_t index);
    void ScoreUpdate(int32_t index, int64_t newScore);
    void ScoreUpdate2(int32_t index, double newScore);
    // The seat's fish coins, without an event.
    void ScoreUpdateSilently(int32_t index, int64_t fishCoins) {
        if (auto* seat = GetPlayInfoByIndex(index)) seat->currentScore = static_cast<double>(fishCoins);
    }
    void ScoreUpdate(const ShotResultResponse& response);
    void SetScoreByShotResultResponse(const ShotResultResponse& response);
    void UpdateKeepScore(int32_t index, double keepScore);
    void ResetKeepScore(int32_t playerEntryIndex) {
        _OnPlayerKeepReset.Invoke(playerEntryIndex);
    }
    void UpdateBetData(int32_t index, const UseBetData& data);
    void ClickAddBetValue(int32_t index, int32_t isAdd);
    void GetPowerBetValueEvent();
    void BulletCountUpdate(int32_t playerIndex, int32_t count);
    // The seat's bullets from an answer's "playerBulletCount" and its coins from "remainFishCoins". An
    // answer that leaves one out, or holds no count that fits (null, a text, a negative, beyond 32 bits
    // for bullets or 2^53 for coins), keeps what the seat shows and logs the line `where`.
    void BulletCountFromAnswer(int32_t seat, const platform::Json& answer, const char* where);
    void ScoreFromAnswer(int32_t seat, const platform::Json& answer, const char* where);
    void ChangeControlSeat(int32_t index) {
        _OwnerFortIndex = index;
    }
#ifdef GLIX_TESTER_TOOLS
    void AddPlayerList() {
        for (int32_t seat = 0; seat < 3; ++seat) _ownerFortList.push_back(seat);
    }
#endif
    void SetServerTimeStampDiff(double value) {
        _serverTimeOffset = value;
    }

    // ---- events sent ----
    void SyncLockTargetToServer(int32_t seatNumber, bool isLockTarget);
    void SyncPowerCannonToServer(int32_t seatNumber, bool usingPowerCannon);
    void ExchangeFishCoin(const std::string& type, int64_t fishCoin);
    void UnLockFort();
#ifdef GLIX_TESTER_TOOLS
    void ActivityTurnOnDefault();
    void ActivityTurnOnSpecified();
#endif

    // ---- events received ----
    void ReceivePlayersDataEntryInit(const platform::Json& resultDic);
    void ReceiveOtherPlayersEntry(const platform::Json& resultDic);
    void ReceiveChangeSeat(const platform::Json& resultDic);
    void ReceiveOtherPlayersInterrupt(const platform::Json& resultDic);
    void ReceiveBulletRefund(const platform::Json& resultDic);
    void ExchangeFishCoinResult(const platform::Json& resultDic);
    void UpdatePlayerDepositResult(const platform::Json& resultDic) {
        ExchangeFishCoinResult(resultDic);
    }

    // ---- shot results (every seat's) ----
    void ReceiveShotResultNew(const platform::Json& resultDic);
    void ProcessingSpecialBulletResult(const platform::Json& resultDic);
    void ProcessingShootBulletResult(const platform::Json& resultDic);
    void ProcessingShootExtraResult(const platform::Json& resultDic);
    // True when the text before the first "_" of `key` is "fg".
    static bool CanFishGameUpdateCompetition(const std::string& key);
    void ReceiveSpecialResult(const platform::Json& resultDic);
    // Applies a fish's new status to its scene component.
    void FishStatusChange(const MainShotResultResponse& response);
    // The reward kind and keep key of a feature result by its action type.
    static void SetRewardCheck(ShotResultResponse& r, int32_t actType);

    // ---- registries ----
    void AddFishData(const FishData& fishdata);
    void RemoveFishData(const std::string& fishId) {
        _fishDic.erase(fishId);
    }
    FishData* GetFishDataByFishID(const std::string& fishId);
    FishData* GetFishData(const std::string& key);
    FishData* GetVisibleFishData(const std::string& key);
    void AddDirectorData(const DirectorInfo& data);
    void RemoveDirectorPlayer(const std::string& id) {
        _DirectorDic.erase(id);
    }
    void RemoveBindData(const std::string& fishId);
    void BulletDataAdd(const std::string& bulletId, BulletCollider* collider, int32_t ownerId);
    void RemoveBulletData(const std::string& bulletId, int32_t ownerId);
    void BulletStatusChange(const std::string& bulletId, int32_t isNetOpen);
    void ClearAllData();

    // ---- path timing ----
    // Sets every director that is not a boss director to the server's time since it started, when it lags.
    void RefreshDirector();
    void RefreshFishTimeLine(float difTime);
    void DirectSpeedAdd();
    void DirectSpeedAddBossLeave();

    // The seat index of a received "seatNumber"; -1 (logged) when it is missing or not a seat of the
    // table.
    int32_t SeatFromServer(const platform::Json& dic, const char* where) const;

  protected:
    void Awake() override;

  private:
    // A seat read from a player entry, with its weapons raised; false when the entry has no valid seat.
    // An entry without readable "fishCoins" takes the coins `held` shows for the same player (0 for a
    // player not held).
    bool ReadPlayerEntry(const platform::Json& entry, FishMachinePlayerInfo& info,
                         const std::map<int32_t, FishMachinePlayerInfo>& held) const;
    // Raises the weapons of a seat's "weaponList".
    void RaiseWeapons(const platform::Json& entry, int32_t seat, bool fromEntryData);
    void DestroyBullets(const platform::Json& dic);
    bool OwnSeatSendable() const;
    platform::Routine RefreshDirectorLoop();
    // The lost-connection alert of a shot that names a fish the table does not have.
    void LostFishAlert();
};

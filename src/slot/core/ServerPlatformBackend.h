// ServerPlatformBackend: the player's side of a spin answer of the game server (the spin type, totals won,
// free-game and bonus-game counters, jackpot, experience, level, VIP, balances, marquee lines and realtime
// messages, the dart board's data), kept in one record and handed to the slot scene's presentation steps
// when they need it. The scene wires the spin backend's answer event to SetPlatformBackend; the score
// steps call SetTotalWinScore before the count-up and SetPlayerCredit once it is over, whose events set
// the player's balances; the other steps are wired where the scene shows their values.
//
// The record outlives the scene: it is stored per player under "PlatformData" (loaded at creation, stored
// on pause and at destruction), so that the next start knows whether the last spin was answered
// (IsReconnect) and which counters it left.
//
// Amounts are held in 64 bits (wins, jackpots, experience and dart scores as whole numbers, balances as
// doubles): the servers send values above 2^31.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

namespace platform {
class SceneObject;
}
namespace SlotModule {
class SlotModule_SlotsResponse;
}
class VipLevelUpData;

class ServerPlatformBackend : public platform::Component {
  public:
    static constexpr const char* kRecordName = "PlatformData";
    static constexpr const char* kMarqueePath = "/api/marquee/send";
    static constexpr const char* kRealtimePath = "/api/realtime/send";

    // The platform data of the last spin answer; "cleared" fields are reset by ClearSimpleData.
    struct PlatformData {
        std::string spinId;                // not filled from the answer
        std::string randType;              // "Normal", "FreeGame", "BonusGame" or "Gamble"
        int32_t allPlate = 0;              // all-plate value of this spin
        int32_t maxAllPlate = 0;           // smallest all-plate value (1 to 254) since the last main-game spin
        int64_t heartValue = 0;            // heart-time reward of the spin
        int64_t totalWin = 0;              // the win of this spin
        int64_t allTotalWin = 0;           // the win of the spin with its features
        int32_t bgTotalTimes = 0;          // bonus games granted
        int32_t bgRemainder = 0;           // bonus games left
        int32_t fgTotalTimes = 0;          // free games granted
        int32_t fgRemainder = 0;           // free games left according to the server
        int32_t fgClientCurrentTimes = 0;  // free games left according to the client
        int32_t gameSpecial = 0;           // not filled from the answer
        int64_t jpWin = 0;                 // jackpot won
        int32_t jpType = 0;                // kind of jackpot won
        int64_t onceSpinExp = 0;           // experience gained by this spin
        bool finishSpin = true;            // not filled from the answer
        int64_t lvNextExp = 0;             // experience needed for the next level
        int64_t lvExp = 0;                 // experience within the level
        int32_t vip = 0;
        int64_t vipBetExp = 0;
        int64_t vipExp = 0;
        platform::Json lvUpgrade;  // level-up reward ("gold", "chip", "diamond"); not stored
        int32_t lv = 0;
        // the balances after the spin; empty when the answer leaves one out, so that the player keeps the
        // value held
        std::optional<double> gold;
        std::optional<double> chip;
        std::optional<double> diamond;     // the player state's Ticket
        std::vector<std::string> marquee;  // marquee lines to pass on; empty once sent
        std::string realtimeMsg;           // realtime message to pass on, as JSON text
        std::string realtimeFeatureGame;   // realtime message of a feature start, as JSON text
        bool canDoubleGame = true;         // the gamble is allowed
        int64_t jpDiamonds = 0;            // diamond jackpot of the machine
        bool dartStatus = false;           // the dart hit a cell this spin
        int64_t dartScore = 0;
        bool dartFinish = false;   // the dart board game is finished
        int32_t dartOnScreen = 0;  // darts on the board
        int64_t dartPlayerTotalScore = 0;
        int64_t dartPlayerWinGold = 0;  // gold won when the dart board game finished
        int32_t dartPokeIndex = -1;     // window cell of the dart attachment
        bool IsReconnect = false;       // a spin answer was applied and its reconnect notice is pending

        static constexpr auto Fields() {
            using R = PlatformData;
            using platform::Field;
            return std::tuple{Field("spinId", &R::spinId),
                              Field("randType", &R::randType),
                              Field("allPlate", &R::allPlate),
                              Field("maxAllPlate", &R::maxAllPlate),
                              Field("heartValue", &R::heartValue),
                              Field("totalWin", &R::totalWin),
                              Field("allTotalWin", &R::allTotalWin),
                              Field("bgTotalTimes", &R::bgTotalTimes),
                              Field("bgRemainder", &R::bgRemainder),
                              Field("fgTotalTimes", &R::fgTotalTimes),
                              Field("fgRemainder", &R::fgRemainder),
                              Field("fgClientCurrentTimes", &R::fgClientCurrentTimes),
                              Field("gameSpecial", &R::gameSpecial),
                              Field("jpWin", &R::jpWin),
                              Field("jpType", &R::jpType),
                              Field("onceSpinExp", &R::onceSpinExp),
                              Field("finishSpin", &R::finishSpin),
                              Field("lvNextExp", &R::lvNextExp),
                              Field("lvExp", &R::lvExp),
                              Field("vip", &R::vip),
                              Field("vipBetExp", &R::vipBetExp),
                              Field("vipExp", &R::vipExp),
                              Field("lv", &R::lv),
                              Field("gold", &R::gold),
                              Field("chip", &R::chip),
                              Field("diamond", &R::diamond),
                              Field("marquee", &R::marquee),
                              Field("realtimeMsg", &R::realtimeMsg),
                              Field("realtimeFeatureGame", &R::realtimeFeatureGame),
                              Field("canDoubleGame", &R::canDoubleGame),
                              Field("jpDiamonds", &R::jpDiamonds),
                              Field("dartStatus", &R::dartStatus),
                              Field("dartScore", &R::dartScore),
                              Field("dartFinish", &R::dartFinish),
                              Field("dartOnScreen", &R::dartOnScreen),
                              Field("dartPlayerTotalScore", &R::dartPlayerTotalScore),
                              Field("dartPlayerWinGold", &R::dartPlayerWinGold),
                              Field("dartPokeIndex", &R::dartPokeIndex),
                              Field("IsReconnect", &R::IsReconnect)};
        }
    };

    // ---- fields ----
    Event<> _OnUpdateCreditEvent;                                    // after UpdateCredit changed a balance
    LongEvent _OnSetNextMaxValue;                                    // lvNextExp, by SetPlayerValue when it is above 0
    LongEvent _OnExpAddPlay;                                         // lvExp, whenever the answer holds "playerData"
    LongEvent _OnPlayAddExpValue;                                    // onceSpinExp, by SetPlayerValue
    DoubleEvent _OnPlayerChip;                                       // the chip balance, by SetPlayerCredit
    DoubleEvent _OnPlayerGold;                                       // the gold balance, by SetPlayerCredit
    DoubleEvent _ChipPoolFrameValue;                                 // 0, by SetPlayerCredit after a spin that won
    BoolEvent _CanDoubleGameEvent;                                   // every new value of CanDoubleGame
    platform::Ref<platform::SceneObject> _HeartTimeGetEffectObject;  // holds the heart-time DynamicEffect
    FloatEvent _CollectDimond;                                       // heartValue, by TicketTimeGet
    platform::Ref<platform::SceneObject> _LevelUpEffecObject;        // holds the level-up panel LevelUpEffect
    IntEvent _OnLvUpgradeEvent;                                      // the new level after a level-up
    PlatformData _PlatformData;

    // ---- properties ----
    const std::string& SpinId() const { return _PlatformData.spinId; }
    void SpinId(std::string v) { _PlatformData.spinId = std::move(v); }
    const std::string& RandType() const { return _PlatformData.randType; }
    void RandType(std::string v) { _PlatformData.randType = std::move(v); }
    int32_t AllPlate() const { return _PlatformData.allPlate; }
    void AllPlate(int32_t v) { _PlatformData.allPlate = v; }
    int32_t MaxAllPlate() const { return _PlatformData.maxAllPlate; }
    void MaxAllPlate(int32_t v) { _PlatformData.maxAllPlate = v; }
    int64_t HeartValue() const { return _PlatformData.heartValue; }
    void HeartValue(int64_t v) { _PlatformData.heartValue = v; }
    int64_t TotalWin() const { return _PlatformData.totalWin; }
    void TotalWin(int64_t v) { _PlatformData.totalWin = v; }
    int64_t AllTotalWin() const { return _PlatformData.allTotalWin; }
    void AllTotalWin(int64_t v) { _PlatformData.allTotalWin = v; }
    int32_t FgRemainder() const { return _PlatformData.fgRemainder; }
    void FgRemainder(int32_t v) { _PlatformData.fgRemainder = v; }
    int32_t FgTotalTimes() const { return _PlatformData.fgTotalTimes; }
    void FgTotalTimes(int32_t v) { _PlatformData.fgTotalTimes = v; }
    int32_t FgClientCurrentCount() const { return _PlatformData.fgClientCurrentTimes; }
    void FgClientCurrentCount(int32_t v) { _PlatformData.fgClientCurrentTimes = v; }
    int32_t BgRemainder() const { return _PlatformData.bgRemainder; }
    void BgRemainder(int32_t v) { _PlatformData.bgRemainder = v; }
    int32_t BgTotalTimes() const { return _PlatformData.bgTotalTimes; }
    void BgTotalTimes(int32_t v) { _PlatformData.bgTotalTimes = v; }
    int32_t GameSpecial() const { return _PlatformData.gameSpecial; }
    void GameSpecial(int32_t v) { _PlatformData.gameSpecial = v; }
    int64_t JpWin() const { return _PlatformData.jpWin; }
    void JpWin(int64_t v) { _PlatformData.jpWin = v; }
    int32_t JpType() const { return _PlatformData.jpType; }
    void JpType(int32_t v) { _PlatformData.jpType = v; }
    int64_t OnceSpinExp() const { return _PlatformData.onceSpinExp; }
    void OnceSpinExp(int64_t v) { _PlatformData.onceSpinExp = v; }
    bool FinishSpin() const { return _PlatformData.finishSpin; }
    void FinishSpin(bool v) { _PlatformData.finishSpin = v; }
    int64_t LvNextExp() const { return _PlatformData.lvNextExp; }
    void LvNextExp(int64_t v) { _PlatformData.lvNextExp = v; }
    int64_t LvExp() const { return _PlatformData.lvExp; }
    void LvExp(int64_t v) { _PlatformData.lvExp = v; }
    int32_t Vip() const { return _PlatformData.vip; }
    void Vip(int32_t v) { _PlatformData.vip = v; }
    int64_t VipBetExp() const { return _PlatformData.vipBetExp; }
    void VipBetExp(int64_t v) { _PlatformData.vipBetExp = v; }
    int64_t VipExp() const { return _PlatformData.vipExp; }
    void VipExp(int64_t v) { _PlatformData.vipExp = v; }
    const platform::Json& LvUpgrade() const { return _PlatformData.lvUpgrade; }
    void LvUpgrade(platform::Json v) { _PlatformData.lvUpgrade = std::move(v); }
    int32_t Lv() const { return _PlatformData.lv; }
    void Lv(int32_t v) { _PlatformData.lv = v; }
    std::optional<double> Gold() const { return _PlatformData.gold; }
    void Gold(double v) { _PlatformData.gold = v; }
    std::optional<double> Chip() const { return _PlatformData.chip; }
    void Chip(double v) { _PlatformData.chip = v; }
    std::optional<double> Diamond() const { return _PlatformData.diamond; }
    void Diamond(double v) { _PlatformData.diamond = v; }
    const std::vector<std::string>& Marquee() const { return _PlatformData.marquee; }
    void Marquee(std::vector<std::string> v) { _PlatformData.marquee = std::move(v); }
    const std::string& RealTimeMsg() const { return _PlatformData.realtimeMsg; }
    void RealTimeMsg(std::string v) { _PlatformData.realtimeMsg = std::move(v); }
    const std::string& RealtimeFeatureGame() const { return _PlatformData.realtimeFeatureGame; }
    void RealtimeFeatureGame(std::string v) { _PlatformData.realtimeFeatureGame = std::move(v); }
    bool CanDoubleGame() const { return _PlatformData.canDoubleGame; }
    void CanDoubleGame(bool v);
    int64_t JpDiamonds() const { return _PlatformData.jpDiamonds; }
    void JpDiamonds(int64_t v) { _PlatformData.jpDiamonds = v; }
    bool DartStatusWin() const { return _PlatformData.dartStatus; }
    void DartStatusWin(bool v) { _PlatformData.dartStatus = v; }
    int64_t DartWinScore() const { return _PlatformData.dartScore; }
    void DartWinScore(int64_t v) { _PlatformData.dartScore = v; }
    int32_t DartOnScreen() const { return _PlatformData.dartOnScreen; }
    void DartOnScreen(int32_t v) { _PlatformData.dartOnScreen = v; }
    int64_t DartPlayerTotalScore() const { return _PlatformData.dartPlayerTotalScore; }
    void DartPlayerTotalScore(int64_t v) { _PlatformData.dartPlayerTotalScore = v; }
    int64_t DartPlayerWinGold() const { return _PlatformData.dartPlayerWinGold; }
    void DartPlayerWinGold(int64_t v) { _PlatformData.dartPlayerWinGold = v; }
    int32_t DartPokeIndex() const { return _PlatformData.dartPokeIndex; }
    void DartPokeIndex(int32_t v) { _PlatformData.dartPokeIndex = v; }
    bool IsReconnect() const { return _PlatformData.IsReconnect; }
    void IsReconnect(bool v) { _PlatformData.IsReconnect = v; }

    // ---- answers ----
    // Takes the platform data of a spin answer. The values of the last answer are cleared first; a key
    // that is absent, null or does not convert leaves the cleared value (no balance, for the balances).
    void SetPlatformBackend(const platform::Json& answer);
    // Resets the values one answer brings (CanDoubleGame true, IsReconnect false).
    void ClearSimpleData();
    // The free-game count check, run whenever "fgRemainder" arrives.
    void CheckFreeGameTimes();

    // ---- presentation steps ----
    // Level and experience into the player state.
    void SetPlayerValue();
    // Announces the balances the answer carried; one it left out is not announced.
    void SetPlayerCredit();
    // The spin's total win and the player's credit after it, into the result record (a balance the answer
    // left out counts as the player holds it).
    void SetTotalWinScore(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
    // The jackpot won, into the game state's current main-game result.
    void GetJackpotWinScore();
    // One spin of the game history, with the pay table's bet of the player's room.
    void SetGameDataRecord(double win);
    // One spin of the game history, with the result's bet.
    void SetGameDataRecord(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
    // The heart-time reward's effect and event.
    void TicketTimeGet();
    // Adds to gold for a player who has paid before, else to chip (from the held balance when the answer
    // carried none).
    void UpdateCredit(double score);
    void UpdateCredit(const VipLevelUpData& data);
    // The machine's diamond jackpot, announced by the entered-machine service.
    void GetJpDiamonds();
    // Pass the marquee lines and realtime messages on to the server; an error keeps them for the next call.
    void SendMarqueeSend();
    void SendRealTimeSend();
    void SendRealTimeFeatureGameSend();

    // ---- helpers ----
    // The last position j with allowAttach[j] == i; `index` without a list or such a position.
    static int32_t CheckAllowAttach(const std::vector<int32_t>* allowAttach, int32_t i, int32_t index);
    static int32_t GetFoolProofDardIndex(int32_t index) { return index < 0 ? 0 : index; }

    // ---- storage ----
    void SaveData();
    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    void SetSpinData(const platform::Json& spinData);
    void SetPokeData(const platform::Json& pokeData, const platform::Json* spinData);
    // The dart values of "pokeData" and the dart's window cell.
    void SetPokeIndex(const platform::Json& pokeData, const platform::Json* spinData);
    void SetPlayerResult(const platform::Json& playerData);
    // One realtime send of `message` (JSON text); `sent` runs on success.
    void SendRealTime(const std::string& message, void (*sent)(ServerPlatformBackend&));
};

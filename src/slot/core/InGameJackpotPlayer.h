// InGameJackpotPlayer: the older in-game jackpot of one title (see InGameJackpotProxy.h): the list's
// entries of its game id under fixed keys, records by tier and number, and, on a machine of the
// local-engine backend, values that grow by 1 every 1 / _timeInterval seconds up to their default times
// the jackpot's magnification.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

class DoubleCounter;
class RpcRequester;

class InGameJpItemInfomation : public platform::Component {
  public:
    int32_t _index = 0;
    double _jPScore = 0;
    platform::Ref<DoubleCounter> _Score;
    platform::Ref<DoubleCounter> _CurrentScore;

    int32_t Index() const { return _index; }
    double JPScore() const { return _jPScore; }
    void JPScore(double v);
    void BonusScore(double currentScore);
    void ClearBonusScore();
};

class InGameJackpotPlayer : public MonoSingleton<InGameJackpotPlayer> {
  public:
    struct InGame_Jackpot {
        int32_t BetLevel = 0;
        int32_t Id = 0;  // the jackpot number, from 1
        double Score = 0;
        double CurrentScore = 0;
        double Default = 0;
        static constexpr auto Fields() {
            using R = InGame_Jackpot;
            return std::tuple{platform::Field("BetLevel", &R::BetLevel), platform::Field("Id", &R::Id),
                              platform::Field("Score", &R::Score), platform::Field("CurrentScore", &R::CurrentScore),
                              platform::Field("Default", &R::Default)};
        }
    };
    struct InGame_JackpotMagnification {
        int32_t Key = 0;  // a jackpot number
        float Magnification = 0;
    };

    // ---- scene data and state ----
    std::vector<platform::Ref<InGameJpItemInfomation>> _jpItemInfo;
    std::string _gameID;
    std::string _jPKey;
    std::string _defaultJPKey;
    std::vector<InGame_Jackpot> _jackpots;
    std::vector<InGame_JackpotMagnification> _jPMaxMagnification;
    float _timeInterval = 1;
    float _DelayDuration = 5;
    bool IsSpinningHacker = false;
    int32_t betLevel = 0;
    int32_t subLevel = 0;
    platform::Ref<RpcRequester> _rpcRequester;

    float TimeInterval() const { return _timeInterval; }
    void TimeInterval(float v) { _timeInterval = v; }

    // ---- operations ----
    // The list's entries of the game: values under _jPKey, defaults under _defaultJPKey, by tier.
    void ServerJpList(const std::vector<platform::Json>& result);
    void SetBonusPauseScore();
    void ClearBonusScore();
    void SetJpBase();
    void SetJpInfoDefult();
    void SetJackPot(int32_t jackpotID, double score);
    void SetJPArray();

  protected:
    void Awake() override;
    void Start() override;
    // Stores the records and the tier, for the next visit.
    void OnDestroy() override;

  private:
    // The stored records of the last visit, when it played the current tier, over the configured ones.
    void LoadStored();
    // Each display item shows its record's value of the tier `betLevel`.
    void ShowScores();
    const InGame_Jackpot* RecordOf(int32_t tier, int32_t id) const;
    float MagnificationOf(int32_t id) const;
    platform::Routine Grow();
    platform::Routine AskList();
};

// The in-game jackpot of a slot title: one rolling value per jackpot of the player's bet tier, shown by
// display items among the component's descendants. Between two jackpot lists of the server the values
// roll from the previous list's to the new one's over the list period, so they keep climbing; a jackpot
// that was won (its new value below the previous one) restarts from its default instead of rolling
// down. A won jackpot's amount is held on its item until the win has been shown.
//
// InGameJackpotProxy takes the title's jackpots from the list by game id and key prefix (entries of
// "jpClass" "gameJp"). InGameJackpotPlayer is the older variant of one title: fixed keys, fixed record
// names and, with the local-engine backend, values that grow by themselves up to a magnification of
// their defaults.
//
// Values and wins are doubles throughout: jackpots exceed 32 bits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

class DoubleCounter;
class RpcRequester;

namespace SlotModule {

// One jackpot of the title in the lobby's jackpot-list form: `gameId` holds the jackpot's number within
// the title, from 1, in decimal.
struct Jackpot {
    std::string key;
    std::string jpClass;
    int32_t room = 0;
    std::string gameId;
    double jpDefault = 0;
    double jp = 0;
    double CurrentScore = 0;
    static constexpr auto Fields() {
        using R = Jackpot;
        return std::tuple{platform::Field("key", &R::key),
                          platform::Field("jpClass", &R::jpClass),
                          platform::Field("room", &R::room),
                          platform::Field("gameId", &R::gameId),
                          platform::Field("jpDefault", &R::jpDefault),
                          platform::Field("jp", &R::jp),
                          platform::Field("CurrentScore", &R::CurrentScore)};
    }
};

}  // namespace SlotModule

// One displayed jackpot: the rolling value, or the held value of a win.
class InGameJpInformation : public platform::Component {
  public:
    int32_t _index = 0;  // the jackpot number it shows
    double _jpScore = 0;
    platform::Ref<DoubleCounter> _Score;
    platform::Ref<DoubleCounter> _CurrentScore;

    int32_t Index() const { return _index; }
    double JPScore() const { return _jpScore; }
    void JPScore(double v);
    void GetCurrentScore(double currentScore);
    void ClearCurrentScore(double score);
};

class InGameJackpotProxy : public MonoSingleton<InGameJackpotProxy> {
  public:
    static constexpr const char* kJpListPath = "/api/game/jpList";
    // the start value's share of the first list's value, in single precision as the list service's
    static constexpr double kStartRatio = static_cast<double>(0.99f);

    // ---- scene data and state ----
    std::vector<platform::Ref<InGameJpInformation>> _jpInformation;
    std::string _gameId;
    std::string _jsonKey;
    std::vector<SlotModule::Jackpot> _jackpots;
    std::vector<SlotModule::Jackpot> _serverJackpots;
    std::vector<SlotModule::Jackpot> _nextJackpots;
    std::vector<SlotModule::Jackpot> _previousJackpots;
    std::vector<SlotModule::Jackpot> _currentJackpots;
    double _jpWin = 0;
    int32_t _jpPrizeType = 0;
    float _delayDuration = 5;
    int32_t betLevel = 0;
    int32_t subLevel = 0;
    float _deltaTime = 0;
    bool _isJpInit = false;
    bool _isApiFinish = false;
    platform::Coroutine _coroutine;
    platform::Ref<RpcRequester> _rpcRequester;

    // ---- the list and the win ----
    void ServerJpList(const std::vector<platform::Json>& result);
    void SetPauseScore(const platform::Json& spinResult);
    void ClearBonusScore();
    void Response(std::vector<SlotModule::Jackpot> jackpots);
    void SetJPArray();
    // The roll at t of the previous values towards the next ones, paired by room and number.
    std::vector<SlotModule::Jackpot> Roll(float t) const;
    // Seconds of one roll: the list service's period and the delay.
    float RollDuration() const;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ServerJpInitial();
    platform::Routine RollTimer();
    platform::Routine WinRoutine();
    void Show();
    InGameJpInformation* ItemOf(const std::string& number) const;
    std::string StoreKey(const char* suffix) const { return _gameId + suffix; }
    bool waitingForList_ = false;
};

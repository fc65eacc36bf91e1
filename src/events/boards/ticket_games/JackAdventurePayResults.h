// JackAdventure's three ways to win, shown by JackAdventurePayResultPlayer when the round sequencer asks:
// the all-same inner result, the outer light's grid and the train round; JackAdventureWinItem shows one
// reel's share of an all-same win; JackAdventureScorePlayer compares the series' total with the stake
// and raises the big-win tier it reaches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/boards/ticket_games/JackAdventureModel.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class Effect;
namespace platform {
class Transform;
}

class JackAdventurePayResultPlayer : public MonoSingleton<JackAdventurePayResultPlayer> {
  public:
    std::string _frameEffectName;
    std::string _frameWinEffectName;
    float _frameWinEffectDelayTime = 0.2f;
    platform::Ref<platform::Transform> _EffectRoot;
    // the longest wait for the results' effects to end
    float _EffectLimit = 30.0f;
    Event<> _OnCommonStart, _OnCommonStop, _OnStart, _OnStop;
    IntArrEvent _OnTrainStart;
    Event<> _OnPass;
    DoubleEvent _OnGold, _OnTicket;

    void CommonPlay(int32_t round);
    void Play(int32_t round);
    void TrainPlay(int32_t round);
    int32_t CheckSpPos(int32_t spIndex) const;
    Effect* PlayEffect(const std::string& _effectName, platform::SceneObject* gameObject);
    void SetScore(double gold, double diamond);

    // The train's car symbols that a winning list holds, by car position.
    static std::vector<int32_t> MatchedCars(const std::vector<JackRank>& cars, const std::vector<JackRank>& winning);
    // The greatest symbol by value, leaving out the two scatters; nullopt when none remains.
    static std::optional<JackRank> GreatestSymbol(const std::vector<JackRank>& symbols);

  private:
    platform::Routine Common(int32_t round);
    platform::Routine Wheel(int32_t round);
    platform::Routine Train(int32_t round);
    platform::Routine WaitEffects();
    platform::SceneObject* ReelImage(size_t k) const;
    bool _running = false;
};

class JackAdventureWinItem : public platform::Component {
  public:
    Event<> _OnInit;
    DoubleEvent _OnGold, _OnTicket;

    void SetView(double gold, double ticket);
};

struct JackAdventureBigWinEvent {
    std::string Name;
    double Gate = 0;
    bool NeedBonusItem = false;
    ::Event<> Event;
};

class JackAdventureScorePlayer : public platform::Component {
  public:
    bool _isAutoShot = false;
    int32_t _TicketRatio = 1;
    std::vector<JackAdventureBigWinEvent> _BigWinEventList;
    Event<> _PlayEvent, _ScoreEffectEnd;
    DoubleEvent _goldEvent, _diamondEvent, _totalWinEvent;
    Event<> _PhotoScreenShot, _OnPass;

    bool IsAutoShot() const { return _isAutoShot; }
    void IsAutoShot(bool v) { _isAutoShot = v; }

    void StartEffectPlay(int32_t index) { SetData(index); }
    void SetData(int32_t index);
    void AutoScreenShot() {
        if (_isAutoShot) _PhotoScreenShot.Invoke();
    }
    void ScoreEffectEnd() { _ScoreEffectEnd.Invoke(); }

    // The win as a multiple of the stake; 0 for a stake below 1.
    static double Ratio(double gold, double diamond, int64_t stake, int64_t ticketRatio);
};

// JackpotProxy: one jackpot display. It finds its jackpot in the updater's current list by class, game id
// and room (BetLevel) once, and raises _OnScore with the value every frame for the widgets bound to it.
// An empty game id of a game jackpot stands for the game the player sits at.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "lobby/Jackpot.h"
#include "platform/core/Component.h"

class JackpotProxy : public platform::Component {
  public:
    // ---- fields ----
    JackpotClass jpClass = JackpotClass::gameJp;
    int32_t _BetLevel = -1;      // the room shown
    std::string _Id;             // the game id
    double _Score = 0;           // the value shown
    int32_t _jackpotIndex = -1;  // its jackpot's position in the current list, -1 while unknown
    DoubleEvent _OnScore;
    IntEvent _OnBetLevel;

    // ---- values ----
    double Score() const { return _Score; }
    void Score(double value) {
        _Score = value;
        _OnScore.Invoke(value);
    }
    int32_t BetLevel() const { return _BetLevel; }
    void BetLevel(int32_t value);
    const std::string& ID();
    void ID(const std::string& value);

  protected:
    void Update() override;

  private:
    void LookUp(const std::string& id, int32_t room);
    uint64_t _generation = 0;  // the updater's list the position was found in
};

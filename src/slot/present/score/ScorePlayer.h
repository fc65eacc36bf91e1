// ScorePlayer: the last player of a spin's chain. It works out what the spin paid, reports the win and
// its multiple of the bet, picks the big-win tier the multiple reaches, waits for the big-win show, the
// player's gamble-or-collect choice and a closing special effect, reports the player's balance after the
// spin, and ends the spin with ReadyNext, or with AutoNext while auto spins remain.
//
// The routine, per Play: win and balance by the result's backend → OnScoreTimes → _OnGetScore → tier
// scan (from the highest tier down, at most one fires: its Event, then HighScoreAutoEvent) → gamble gate →
// _OnNormal/_OnNothing → wait for the show and the choice → delays and OnPlayerChip → special effect →
// OnStop → ReadyNext or AutoNext. The waits are released through StopBigWinEffect, StopWaitGambleState,
// StopGetScoreState and StopSpecailEffectStop, which the scene wires.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

// One big-win tier.
struct BigWinEvent {
    std::string Name;   // looked up by GetScorePlayerKeyTimes
    double Times = 0;   // the least multiple of the bet that reaches the tier
    DoubleEvent Event;  // raised with the win when the tier fires
};

class ScorePlayer : public platform::Component {
  public:
    // ---- fields (public: the scene binds them) ----
    std::vector<::BigWinEvent> BigWinEvent;            // tiers, in ascending order of Times
    SlotModule::SlotModule_SlotsResponseEvent _Start;  // raised by Play before the routine starts
    ::HighScoreAutoEvent HighScoreAutoEvent;           // (win, auto spin running) when a tier fires
    DoubleEvent OnScoreTimes;                          // the win multiple, on every spin
    DoubleEvent _OnGetScore;                           // the win, when above 0
    DoubleEvent _OnNormalScore;                        // the win, when above 0 and no tier fired
    DoubleEvent OnPlayerChip;                          // the player's balance after the spin
    Event<> _OnNormal;                                 // a win that fired no tier
    Event<> _OnNothing;                                // a spin that won nothing
    bool WaitBigEffect = false;                        // tiers are looked up (and waited for) only when set
    bool SkipSettlement = false;                       // the gamble-or-collect choice does not hold the routine
    bool WaitGambleOrGetScoreState = false;            // offer the choice after a manual win and wait for it
    DoubleEvent _OnGamState;                           // the choice is offered for this win
    bool BigWinEffectGetDirectly = true;               // after a big-win show: no balance report, no delays
    float DelayStartTime = 0;                          // pause before the balance report (wins only)
    float DelayEndTime = 0;                            // pause after it (wins only); reset by every Play
    bool WaitSpecialEffect = false;                    // wait for the closing special effect
    SlotModule::SlotModule_SlotsResponseEvent _OnPlaySpecialEffect;
    DoubleEvent OnStop;  // the routine ended, with the win
    Event<> ReadyNext;   // the spin is over and no auto spins remain
    Event<> AutoNext;    // the spin is over and auto spins remain
    platform::Coroutine _routine;
    bool _BigWinEffectIsStop = true;
    bool WaitGambleOrGetScoreStateStop = true;
    bool PlayerPressGamble = false;
    bool _SpecailEffectIsStop = false;

    void SetDelayEndTime(float seconds) { DelayEndTime = seconds; }

    // ---- operations ----
    // Plays the free-game result outside the main game, else the main-game result.
    void Play();
    void Play(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
    void StopBigWinEffect() { _BigWinEffectIsStop = true; }
    // The player chose to gamble.
    void StopWaitGambleState() {
        WaitGambleOrGetScoreStateStop = true;
        PlayerPressGamble = true;
    }
    // The player chose to collect.
    void StopGetScoreState() {
        WaitGambleOrGetScoreStateStop = true;
        PlayerPressGamble = false;
    }
    void StopSpecailEffectStop() { _SpecailEffectIsStop = true; }
    // The Times of the first tier named `key`; 0 when there is none.
    double GetScorePlayerKeyTimes(const std::string& key) const;

  private:
    platform::Routine Score(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
};

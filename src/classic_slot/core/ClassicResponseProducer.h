// ClassicResponseProducer: puts a classic title's spins into the older layer's chain. The title's server
// backend hands it each usable spin answer (TakeAnswer): the builder reads it into the main-game result;
// an answer that does not fit the machine is refused, so the spin ends on the backend's error path with
// nothing debited or played. Once the slot core has booked the spin (its spin event, after the debit),
// Play makes the result, with the spin's bet, the game state's GameProxy.Response and hands it to the
// chain's first step (_OnResponse); Finish, at the chain's end, keeps the presented result there.
// During a free-game run (_FreeGame) the results are the free spins': kept in GameProxy.FreeGameResponse
// (the main result collects the run) and scored by the chain's free-game score step.
#pragma once

#include <memory>

#include "classic_slot/core/ClassicResponseBuilder.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class ClassicResponseProducer : public platform::Component {
  public:
    ClassicResponseBuilder _Builder;
    SlotsResponseEvent _OnResponse;  // the chain's first step
    SlotsResponseEvent _OnFinish;    // a spin's result has been presented
    bool _FreeGame = false;          // the spins are a free-game run's

    bool TakeAnswer(const platform::Json& answer);
    void Play(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& booked);
    void Finish(const std::shared_ptr<SlotsResponse>& response);
    const std::shared_ptr<SlotsResponse>& Pending() const { return pending_; }
    // A result is in the chain (from Play to Finish).
    bool Playing() const { return playing_; }

  private:
    void Keep(const SlotsResponse& response) const;
    std::shared_ptr<SlotsResponse> pending_;
    bool playing_ = false;
};

/*
 * Carries one result at a time from the server's answer to the end of its presentation. TakeAnswer
 * leaves it in pending_, Play moves it out and starts the chain, and Finish closes the span that
 * playing_ marks.
 */
#include "classic_slot/core/ClassicResponseProducer.h"

#include "foundation/core/Debug.h"
#include "slot/core/GameProxy.h"

bool ClassicResponseProducer::TakeAnswer(const platform::Json& answer) {
    std::string error;
    // A refused answer also replaces the earlier result, since Build then returns null.
    pending_ = _Builder.Build(answer, error);
    if (!pending_) {
        Debug::LogError("ClassicResponseProducer: the spin answer is refused: " + error);
        return false;
    }
    return true;
}

void ClassicResponseProducer::Keep(const SlotsResponse& response) const {
    if (!GameProxy::IsExist()) return;
    if (_FreeGame)
        GameProxy::Instance()->FreeGameResponse(response);
    else
        GameProxy::Instance()->Response(response);
}

void ClassicResponseProducer::Play(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& booked) {
    // Moving the result out means a second Play without a new answer finds nothing.
    std::shared_ptr<SlotsResponse> response = std::move(pending_);
    pending_ = {};
    // a booked spin without an answer of this producer (a stored or replayed result) has nothing to show
    if (!response) return;
    if (booked) {
        response->BetLevel = booked->BetLevel;
        response->Bet = booked->Bet;
    }
    if (_FreeGame) response->State(response->State() | ProcessState::Score);
    // The result is stored before the event, so the chain's steps can already read it from
    // GameProxy.
    Keep(*response);
    playing_ = true;
    _OnResponse.Invoke(response);
}

void ClassicResponseProducer::Finish(const std::shared_ptr<SlotsResponse>& response) {
    playing_ = false;
    if (response) Keep(*response);
    _OnFinish.Invoke(response);
}

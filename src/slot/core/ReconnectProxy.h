// ReconnectProxy: brings the player back into a slot machine left in the middle of a spin or a feature.
// What the titles use of it: once the title's scene runs, the game entry's last-roll record ("lastRoll")
// goes to GameLastSpin, which first raises _LastRollEvent with it; the titles bind their restore
// operations (prize rows, standing wilds) to that event.
//
//   entry->_OnGameEntry.AddPersistentListener(reconnect, &ReconnectProxy::GameLastSpin);
//   reconnect->_LastRollEvent.AddPersistentListener(row, &RIraVedaz_SpecialReelPlayer::ServerInitializd);
#pragma once

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"

class ReconnectProxy : public MonoSingleton<ReconnectProxy> {
  public:
    DictionaryEvent _LastRollEvent;  // raised first with "lastRoll" in GameLastSpin

    // The last-roll record of the machine entry: a record that is no object, or an empty one (nothing
    // was left unfinished), raises nothing.
    void GameLastSpin(const platform::Json& Rpcresult);
};

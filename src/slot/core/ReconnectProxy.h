// ReconnectProxy: hands a slot title scene the last-roll record of the machine the player has just
// entered. The machine entry keeps its answer's "lastRoll" (an object) for the game it seated the player
// at; when the title's scene starts, the proxy takes the record kept for the scene's game (once) and
// raises _LastRollEvent with it, to which the title binds its restore operations. Nothing is raised when
// the entry brought no record, or one of another game.
//
//   ReconnectProxy::KeepLastRoll("9401", answer["data"]["lastRoll"]);   // machine entry
//   reconnect->_LastRollEvent → title.ReconnectPlay(lastRoll)           // scene data
#pragma once

#include <optional>
#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"

class ReconnectProxy : public MonoSingleton<ReconnectProxy> {
  public:
    DictionaryEvent _LastRollEvent;

    // Keeps the record for the game's next scene; anything but an object keeps nothing.
    static void KeepLastRoll(const std::string& gameId, const platform::Json& lastRoll);
    // The record kept for the game, taken out; nullopt when none is kept for it.
    static std::optional<platform::Json> TakeLastRoll(const std::string& gameId);

  protected:
    void Start() override;
};
